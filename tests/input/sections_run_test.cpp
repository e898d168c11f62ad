// The SECTIONS block through the entry point: the keyword reader hands the block to its reader,
// and an error in the block ends the run with its status.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(VESKA_TEST_DATA) + "/sections/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

TEST(Sections_Run, SectionOutOfOrderEndsTheRun) {
    Reset_All_Records();
    Run_Folder folder;
    folder.Write_Names();
    const std::string input = Fixture("out_of_order.vin");
    ASSERT_FALSE(input.empty());
    folder.Write_File("input.vin", input);
    EXPECT_EQ(folder.Run(), 199);
    const auto report = folder.Lines("report.txt");
    EXPECT_TRUE(Contains(report, "Expecting section number 2, but section number 3 was found"));
    const auto messages = folder.Lines("messages.txt");
    EXPECT_TRUE(Contains(messages, "Reading section properties for Section 2"));
    EXPECT_TRUE(Contains(messages, "The input line was unrecognized or is out-of-order"));
}

TEST(Sections_Run, UnknownBarLayoutEndsTheRun) {
    Reset_All_Records();
    Run_Folder folder;
    folder.Write_Names();
    const std::string input = Fixture("rebar_layout_typo.vin");
    ASSERT_FALSE(input.empty());
    folder.Write_File("input.vin", input);
    EXPECT_EQ(folder.Run(), 195);
    const auto report = folder.Lines("report.txt");
    EXPECT_TRUE(Contains(report, "INPUT ERROR - Unrecognized command for rebar layout option"));
    EXPECT_TRUE(Contains(report, "The analysis ended due to input error No. 95."));
}

}  // namespace
