// The SECTIONS block through the entry point: the keyword reader hands the block to its reader,
// and an error in the block ends the run with its status.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

TEST(Sections_Run, SectionOutOfOrderEndsTheRun) {
    Reset_All_Records();
    Run_Folder folder;
    const std::string input = Test_Data_Text("sections/out_of_order.vin");
    ASSERT_FALSE(input.empty());
    EXPECT_EQ(folder.Run_Input(input), 199);
    const auto report = folder.Lines("report.txt");
    EXPECT_TRUE(Contains(report, "Expecting section number 2, but section number 3 was found"));
    const auto messages = folder.Lines("messages.txt");
    EXPECT_TRUE(Contains(messages, "Reading section properties for Section 2"));
    EXPECT_TRUE(Contains(messages, "The input line was unrecognized or is out-of-order"));
}

TEST(Sections_Run, UnknownBarLayoutEndsTheRun) {
    Reset_All_Records();
    Run_Folder folder;
    const std::string input = Test_Data_Text("sections/rebar_layout_typo.vin");
    ASSERT_FALSE(input.empty());
    EXPECT_EQ(folder.Run_Input(input), 195);
    const auto report = folder.Lines("report.txt");
    EXPECT_TRUE(Contains(report, "INPUT ERROR - Unrecognized command for rebar layout option"));
    EXPECT_TRUE(Contains(report, "The analysis ended due to input error No. 95."));
}

}  // namespace
