// The LRFD, tip-curve, side-resistance and optional-analysis blocks through the entry point:
// a whole file fills the records, and errors in the blocks end the run with their status.
// These files have no SECTIONS block, so the run ends after reading; the records are checked
// once VGO has returned.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "records/analysis_controls.h"
#include "records/problem_data.h"
#include "records/tip_and_side_curves.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

int Run_Fixture(Run_Folder& folder, const std::string& name) {
    const std::string input = Test_Data_Text("lrfd/" + name);
    EXPECT_FALSE(input.empty()) << name;
    return folder.Run_Input(input);
}

std::string Name_Field(const std::string& name) {
    std::string field = name;
    field.resize(256, ' ');
    return field;
}

TEST(LRFD_Run, WholeFileFillsTheRecords) {
    Reset_All_Records();
    Run_Folder folder;
    Run_Fixture(folder, "lrfd_run.vin");
    const auto messages = folder.Lines("messages.txt");
    for (const char* line : {"Reading LRFD load data", "Reading LRFD load and resistance factor data ",
                             "Reading tip shear data", "Reading tip moment data", "Reading Side Resistance Data",
                             "Reading of input data completed"}) {
        EXPECT_TRUE(Contains(messages, line)) << line;
    }

    const LRFD_Loads_Type& L = LRFD_Loads;
    EXPECT_EQ(L.i_Number_of_LRFD_Loads, 2);
    EXPECT_EQ(L.LRFD_Load_Type(1), 1);
    EXPECT_EQ(L.LRFD_Load_Moment(1), -50.0);
    EXPECT_EQ(L.LRFD_Load_Axial(1), 400.0);
    EXPECT_EQ(L.LRFD_Load_Type(2), 5);
    EXPECT_EQ(L.LRFD_Load_Dist_Points(2), 3);
    EXPECT_EQ(L.LRFD_Dist_Depth(3, 2), 8.0);
    EXPECT_EQ(L.LRFD_Dist_Load(1, 2), 2.0);

    const LRFD_Combinations_Type& C = LRFD_Combinations;
    EXPECT_EQ(C.i_Number_of_LRFD_Combinations, 2);
    EXPECT_EQ(C.LRFD_Load_Factor(2, 1), 1.75);
    EXPECT_EQ(C.LRFD_Resist_Factor_Moment(1), 0.9);
    EXPECT_EQ(C.LRFD_Resist_Factor_Shear(1), 0.75);
    EXPECT_EQ(C.LRFD_Load_Factor(5, 2), 1.4);
    EXPECT_EQ(C.LRFD_Resist_Factor_Moment(2), 0.75);
    EXPECT_EQ(C.LRFD_Resist_Factor_Shear(2), 0.85);
    EXPECT_EQ(C.LRFD_Combination_Name(1), Name_Field("Strength I"));
    EXPECT_EQ(C.LRFD_Combination_Name(2), Name_Field("Strength III, wind"));

    const Tip_And_Side_Curves_Type& T = Tip_And_Side_Curves;
    EXPECT_EQ(T.i_Tip_Shear_Points, 2);
    EXPECT_EQ(T.Tip_Shear_V(2), 50.0);
    EXPECT_EQ(T.i_Tip_Moment_Points, 2);
    EXPECT_EQ(T.Tip_Moment_Rotation(2), 0.005);
    EXPECT_EQ(T.i_Side_Resistance_Points, 2);
    EXPECT_EQ(T.Side_Resistance_Depth(2), 12.0);  // SI: metres as entered

    const Analysis_Controls_Type& A = Analysis_Controls;
    EXPECT_EQ(A.i_Kmatrix_Method, 2);
    EXPECT_EQ(A.i_Kmatrix_Points, 30);
    EXPECT_EQ(A.Kmatrix_Max_Rotation, 0.01);
    EXPECT_EQ(A.i_Pushover_Fixity, 1);
    EXPECT_EQ(A.i_Pushover_Steps, 3);
    EXPECT_EQ(A.Pushover_Deflections(3), 0.04);
    EXPECT_EQ(A.Pushover_Thrust, 250.0);
    EXPECT_EQ(A.i_Buckling_Steps, 5);
    EXPECT_EQ(A.Buckling_Shear, 10.0);
    EXPECT_EQ(A.Buckling_Max_Load, 4000.0);
}

TEST(LRFD_Run, CombinationsWithoutLoadEndTheRunWithTheirBlocks) {
    Reset_All_Records();
    Run_Folder folder;
    EXPECT_EQ(Run_Fixture(folder, "zero_factors.vin"), 172);
    const auto report = folder.Lines("report.txt");
    EXPECT_TRUE(Contains(report, "The number of the LRFD load combination in error is 1"));
    EXPECT_FALSE(Contains(report, "The number of the LRFD load combination in error is 2"));
    EXPECT_TRUE(Contains(report, "The number of the LRFD load combination in error is 3"));
    EXPECT_EQ(std::count(report.begin(), report.end(), "***** Input Data Error No. 72 *****"), 2);
    EXPECT_TRUE(Contains(report, "The analysis ended due to input error No. 72."));
}

// A step count beyond the analysis's tables once wrote only report lines that the rewind after
// reading discarded; now it ends the run with a block on both files.
TEST(LRFD_Run, PushoverStepsBeyondTheTableEndTheRun) {
    Reset_All_Records();
    Run_Folder folder;
    EXPECT_EQ(Run_Fixture(folder, "pushover_steps.vin"), 178);
    const std::string problem = "Problem:  The number of pushover steps = 102 and exceeds the maximum of 101";
    EXPECT_TRUE(Contains(folder.Lines("report.txt"), problem));
    EXPECT_TRUE(Contains(folder.Lines("messages.txt"), problem));
    EXPECT_TRUE(Contains(folder.Lines("report.txt"), "The analysis ended due to input error No. 78."));
}

}  // namespace
