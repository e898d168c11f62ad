// The input echo through the entry point, on whole input files: the status each check gives,
// the pile tip above and just below the ground surface, the files used and the date in the
// report, and the sections of a bending-only run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/case_results.h"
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

// A pile whose tip lies above the ground surface is refused before any analysis; one whose tip
// lies just below it runs, the soil reacting only at the nodes in the soil and balancing the
// head shear (the free body of the pile: V + integral of p dx = 0, and the moment of the soil
// reactions about the free head is zero; trapezoid sums over h = 0.1 m, as the difference
// equations leave half an increment of soil to the tip node).
TEST_F(Echo_Run, PileTipAboveTheGroundSurfaceIsRefusedJustBelowItRuns) {
    EXPECT_EQ(Run_Fixture("tip_above_ground_si.vin"), 169);
    const Lines messages = Folder.Lines("messages.txt");
    EXPECT_TRUE(Echo_Test::Has_Line(messages, "**** Input Data Error No. 69 ****"));
    EXPECT_TRUE(Echo_Test::Has_Line(Folder.Lines("report.txt"), "**** Input Data Error No. 69 ****"));
    EXPECT_FALSE(Echo_Test::Has_Line(messages, "Output of input data completed"));
    EXPECT_FALSE(Echo_Test::Has_Line(messages, "Computing lateral response of pile for load number 1"));

    Reset_All_Records();
    EXPECT_EQ(Run_Fixture("tip_just_below_ground_si.vin"), 0);
    ASSERT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));
    const double h = 0.1;       // m
    const double shear = 10.0;  // kN
    double force = 0.0;
    double moment = 0.0;
    for (int i = 1; i <= 101; ++i) {
        const double x = (i - 1) * h;
        const double p = Case_Node_Results.Case_P(i, 1);
        if (x < 9.8 - 1e-9) {
            EXPECT_EQ(p, 0.0) << "node " << i << " above the ground surface";
        } else {
            EXPECT_NE(p, 0.0) << "node " << i << " in the soil";
        }
        const double weight = (i == 1 || i == 101) ? 0.5 * h : h;
        force += weight * p;
        moment += weight * p * x;
    }
    EXPECT_NEAR(shear + force, 0.0, 1e-6 * shear);
    EXPECT_NEAR(moment, 0.0, 1e-6 * shear * 10.0);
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
    // The user curves of the one section are the whole analysis: the run ends normally after the
    // echo and the section heading.
    EXPECT_EQ(Run_Fixture("bending_only.vin"), 0);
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
