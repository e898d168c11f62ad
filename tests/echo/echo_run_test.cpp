// The input echo through the entry point, on whole input files: the status each check gives,
// the files used and the date in the report, and the sections of a bending-only run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "echo/echo_fixture.h"
#include "support/data_file_run.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

using Lines = std::vector<std::string>;

class Echo_Run : public Data_File_Run_Test {
protected:
    Echo_Run() : Data_File_Run_Test("echo") {}
};

TEST_F(Echo_Run, StatusOfEachCheck) {
    struct Case {
        const char* File;
        int Status;
        bool Completed;  // "Output of input data completed" written
    };
    const Case cases[] = {
        {"pile_below_soil.vin", 118, false},
        {"no_sections.vin", 117, false},
        {"micropile.vin", 127, true},   // the echo goes on after the structure's error
        {"cycles_6000.vin", 128, true},
    };
    for (const Case& c : cases) {
        Reset_All_Records();
        EXPECT_EQ(Run_Fixture(c.File), c.Status) << c.File;
        EXPECT_EQ(Echo_Test::Has_Line(Folder.Lines("messages.txt"), "Output of input data completed"), c.Completed)
            << c.File;
    }
}

TEST_F(Echo_Run, PileWithinTheSoilProfilePassesTheEcho) {
    const int status = Run_Fixture("pile_within_soil.vin");
    EXPECT_FALSE(status >= 100 && status < 200) << status;
    EXPECT_TRUE(Echo_Test::Has_Line(Folder.Lines("messages.txt"), "Output of input data completed"));
}

TEST_F(Echo_Run, ReportNamesTheFilesAndTheDate) {
    Run_Fixture("pile_within_soil.vin");
    const Lines report = Folder.Lines("report.txt");
    EXPECT_EQ(Echo_Test::Lines_After(report, "Path to file locations:", 1), Lines({Folder.Path + "/"}));
    EXPECT_EQ(Echo_Test::Lines_After(report, "Name of input data file:      ", 1), Lines({"input.vin"}));
    EXPECT_EQ(Echo_Test::Lines_After(report, "Name of runtime message file: ", 1), Lines({"messages.txt"}));
    // The tests' clock stands at 5 March 2024, 09:07:03.
    std::string date = std::string(15, ' ') + "Date:  March 5, 2024";
    date.resize(50, ' ');
    EXPECT_TRUE(Echo_Test::Has_Line(report, date + "Time:   9:07:03"));
    const Lines messages = Folder.Lines("messages.txt");
    EXPECT_EQ(Echo_Test::Lines_After(messages, "Path to file locations:       ", 1), Lines({Folder.Path + "/"}));
    EXPECT_EQ(Echo_Test::Lines_After(messages, "Name of output report file:  ", 1), Lines({"report.txt"}));
}

TEST_F(Echo_Run, BendingOnlyRunEchoesTheStructureOnly) {
    // The moment-curvature analysis of the sections is not built yet: the run stops there with
    // Runtime Error 63 once the echo and the section heading are written.
    EXPECT_EQ(Run_Fixture("bending_only.vin"), 263);
    const Lines report = Folder.Lines("report.txt");
    std::vector<std::string> titles;
    for (std::size_t k = 1; k + 1 < report.size(); ++k) {
        if (report[k - 1] == std::string(80, '-') && report[k + 1] == std::string(80, '-')) {
            titles.push_back(report[k].substr(report[k].find_first_not_of(' ')));
        }
    }
    ASSERT_GE(titles.size(), 5u);
    EXPECT_EQ(Lines(titles.begin(), titles.begin() + 5),
              Lines({"Files Used for Analysis", "Date and Time of Analysis", "Problem Title",
                     "Program Options and Settings", "Pile Structural Properties and Geometry"}));
    // What follows the echo is the section analysis of the run, not another echo section.
    for (std::size_t k = 5; k < titles.size(); ++k) {
        EXPECT_EQ(titles[k], "Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
    }
    EXPECT_TRUE(Echo_Test::Has_Line(report, " - Compute nonlinear bending properties of pile only"));
    const Lines messages = Folder.Lines("messages.txt");
    const int begun = Echo_Test::Find_Line(messages, "Output of input data begun");
    const int completed = Echo_Test::Find_Line(messages, "Output of input data completed");
    EXPECT_GE(begun, 0);
    EXPECT_GT(completed, begun);
}

}  // namespace
