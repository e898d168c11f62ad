// Whole input files read through VGO: every field of a small pile problem and of a bending-only
// problem, LF and CR LF line ends, and two runs in one process.
// Neither file has sections, so every run ends in the echo with Input Data Error 17 (no pile
// property points) after the reader has filled the data checked here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/problem_data.h"
#include "records/py_input_tables.h"
#include "records/title_lines.h"
#include "base/run_status.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

const int Status_No_Sections = 117;

std::string Data_File(const std::string& name) { return Test_Data_Text("input/" + name); }

std::string With_Crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string Padded(const std::string& text) {
    std::string line = text;
    line.resize(256, ' ');
    return line;
}

// Every value the reader can set, in one list, for comparing two reads.
std::vector<double> Snapshot() {
    std::vector<double> v;
    const Load_Case_Table_Type& t = Load_Case_Table;
    v.push_back(t.i_Number_of_Loads);
    for (int lc = 1; lc <= 100; ++lc) {
        v.insert(v.end(), {double(t.i_Load_Type(lc)), t.Load_Condition1(lc), t.Load_Condition2(lc),
                           t.Axial_Thrust_Load(lc), double(t.b_Compute_Top_Y_vs_Length(lc)), double(t.b_Run_Analysis(lc))});
    }
    for (int k = 0; k <= 100; ++k) {
        v.push_back(Distributed_Load_Profiles.i_DL_Num_Points(k));
        v.push_back(Soil_Movement.i_Soil_Move_Points(k));
        for (int i = 1; i <= 50; ++i) v.insert(v.end(), {Distributed_Load_Profiles.DL_Depth(i, k), Distributed_Load_Profiles.DL_Value(i, k)});
        for (int i = 1; i <= 100; ++i) v.insert(v.end(), {Soil_Movement.Soil_Move_Depth(i, k), Soil_Movement.Soil_Move_Value(i, k)});
    }
    v.push_back(PY_Modifier_Table.i_Number_of_PYMod_Points);
    for (int k = 1; k <= 80; ++k) v.insert(v.end(), {PY_Modifier_Table.XPYMod(k), PY_Modifier_Table.PMult(k), PY_Modifier_Table.YMult(k)});
    v.push_back(PY_Output_Depths.i_Number_of_PY_Output_Depths);
    for (int k = 1; k <= 100; ++k) v.push_back(PY_Output_Depths.PY_Output_Record(k).Depth);
    v.insert(v.end(), {Pile_Geometry.Ground_Slope_Angle, Pile_Geometry.Pile_Batter_Angle, Pile_Geometry.Effective_Slope_Angle});
    const Run_Options_Type& o = Run_Options;
    v.insert(v.end(), {o.Convergence_Tolerance, o.Max_Deflection_Limit, double(o.i_Interaction_Code),
                       double(o.i_Analysis_Type), double(o.IUNITS), double(o.i_Iterations_Limit),
                       double(o.i_Number_of_Pile_Increments), double(o.i_PrintPYCurves), double(o.i_ExtendPYCurves),
                       double(o.i_Axial_Thrust_Mode), Analysis_Scalars.Number_of_Cycles,
                       double(Analysis_Scalars.i_Print_Increment)});
    const Run_Status_Type& s = Run_Status;
    const Logical flags[] = {s.ib_UseLRFD, s.ib_UseLayeringCorrection, s.ib_UseinSoilsofSameType,
                             s.ib_Use_Opposite_Direction, s.ib_Cyclic_Loading, s.ib_UsePYModifiers, s.ib_UseTipShear,
                             s.ib_UseTipMoment, s.ib_UseSideResistanceMoment, s.ib_Dist_Load_One, s.ib_Dist_Load_All,
                             s.ib_Soil_Move_One, s.ib_Soil_Move_All, s.ib_ComputeKmatrix, s.ib_ComputePushover,
                             s.ib_ComputePileBuckling, s.ib_PrintPYCurves, s.ib_PrintSummaryOnly, s.ib_Full_Output,
                             s.ib_PrintNarrowReport, s.ib_ComputeShearCapacity, s.ib_ComputeInteraction};
    for (Logical flag : flags) v.push_back(flag);
    return v;
}

class Input_File : public ::testing::Test {
protected:
    void SetUp() override { Reset_All_Records(); }
    int Run_Input(const std::string& text) { return Folder.Run_Input(text); }
    Run_Folder Folder;
};

TEST_F(Input_File, SmallPileProblemFieldByField) {
    EXPECT_EQ(Run_Input(Data_File("small_pile.vin")), Status_No_Sections);

    const Run_Options_Type& o = Run_Options;
    EXPECT_EQ(o.IUNITS, 1);
    EXPECT_EQ(o.i_Analysis_Type, 3);
    EXPECT_EQ(o.i_Number_of_Pile_Increments, 100);
    EXPECT_EQ(o.i_Iterations_Limit, 500);
    EXPECT_EQ(o.Max_Deflection_Limit, 100.0);
    EXPECT_EQ(o.Convergence_Tolerance, 1.0e-5);
    // The output-depth echo turned the printing off again: without sections the tip lies at the
    // pile head, so the first depth is below it (Input Data Error 30 before the echo's check of
    // the property points ends the run).
    EXPECT_EQ(o.i_PrintPYCurves, 0);
    EXPECT_EQ(Run_Status.ib_PrintPYCurves, L_True);
    EXPECT_EQ(o.i_ExtendPYCurves, 0);
    EXPECT_EQ(Analysis_Scalars.Number_of_Cycles, 100.0);
    EXPECT_EQ(Analysis_Scalars.i_Print_Increment, 2);
    const Run_Status_Type& s = Run_Status;
    EXPECT_EQ(s.ib_Cyclic_Loading, L_True);
    EXPECT_EQ(s.ib_UsePYModifiers, L_True);
    EXPECT_EQ(s.ib_Dist_Load_One, L_False);
    EXPECT_EQ(s.ib_Dist_Load_All, L_True);
    EXPECT_EQ(s.ib_Soil_Move_One, L_True);
    EXPECT_EQ(s.ib_PrintPYCurves, L_True);
    EXPECT_EQ(s.ib_PrintSummaryOnly, L_False);
    EXPECT_EQ(s.ib_Full_Output, L_True);
    EXPECT_EQ(s.ib_ComputeInteraction, L_False);
    EXPECT_EQ(s.ib_Use_Opposite_Direction, L_True);

    EXPECT_EQ(Title_Lines(1), Padded("Reader test: one pile, two load cases"));
    EXPECT_EQ(Title_Lines(2), Padded("Free-form values, commas and continuation lines"));
    EXPECT_EQ(Title_Lines(3), Padded(""));
    EXPECT_EQ(Title_Lines(4), Padded("  indented fourth line"));
    EXPECT_EQ(Title_Lines(5), Padded("last title line"));

    const double pi = 3.141592653589793;
    EXPECT_DOUBLE_EQ(Pile_Geometry.Ground_Slope_Angle, 10.0 * pi / 180.0);
    EXPECT_DOUBLE_EQ(Pile_Geometry.Pile_Batter_Angle, 4.0 * pi / 180.0);
    EXPECT_DOUBLE_EQ(Pile_Geometry.Effective_Slope_Angle, 6.0 * pi / 180.0);

    EXPECT_EQ(PY_Modifier_Table.i_Number_of_PYMod_Points, 2);
    EXPECT_EQ(PY_Modifier_Table.XPYMod(2), 40.0);
    EXPECT_EQ(PY_Modifier_Table.PMult(1), 0.8);

    const Load_Case_Table_Type& t = Load_Case_Table;
    EXPECT_EQ(t.i_Number_of_Loads, 2);
    EXPECT_EQ(t.i_Load_Type(1), 1);
    EXPECT_EQ(t.Load_Condition1(1), 15000.0);
    EXPECT_EQ(t.Axial_Thrust_Load(1), 300000.0);
    EXPECT_EQ(t.b_Compute_Top_Y_vs_Length(1), L_False);
    EXPECT_EQ(t.b_Run_Analysis(1), L_True);
    EXPECT_EQ(t.i_Load_Type(2), 2);
    EXPECT_EQ(t.Load_Condition1(2), 20000.0);
    EXPECT_EQ(t.Load_Condition2(2), 0.0);
    EXPECT_EQ(t.b_Compute_Top_Y_vs_Length(2), L_True);
    EXPECT_EQ(t.b_Run_Analysis(2), L_False);

    const Distributed_Load_Profiles_Type& p = Distributed_Load_Profiles;
    EXPECT_EQ(p.i_DL_Num_Points(1), 2);
    EXPECT_EQ(p.DL_Depth(2, 1), 60.0);  // 5 ft
    EXPECT_EQ(p.DL_Value(1, 1), 50.0);
    EXPECT_EQ(p.i_DL_Num_Points(2), 0);

    EXPECT_EQ(Soil_Movement.i_Soil_Move_Points(0), 2);
    EXPECT_EQ(Soil_Movement.Soil_Move_Depth(2, 0), 20.0);  // feet until the unit conversion
    EXPECT_EQ(Soil_Movement.Soil_Move_Value(1, 0), 1.0);

    // The reader sorted and thinned the depths; the echo kept none of them.
    EXPECT_EQ(PY_Output_Depths.i_Number_of_PY_Output_Depths, 0);
    EXPECT_EQ(PY_Output_Depths.PY_Output_Record(1).Depth, 5.0);
    EXPECT_EQ(PY_Output_Depths.PY_Output_Record(2).Depth, 10.0);

    const auto messages = Folder.Lines("messages.txt");
    const std::vector<std::string> progress = {
        "Input of data begun", "", "Reading analysis options", "Reading title data",
        "Reading pile batter and ground slope angles", "Reading p-y multiplier data", "Reading pile head loading data",
        "Reading soil movement data", "Reading p-y output depths and optional y-values data",
        "Reading of input data completed", ""};
    ASSERT_GE(messages.size(), progress.size());
    EXPECT_EQ(std::vector<std::string>(messages.begin(), messages.begin() + progress.size()), progress);
}

TEST_F(Input_File, BendingOnlyProblem) {
    EXPECT_EQ(Run_Input(Data_File("small_bending.vin")), Status_No_Sections);
    EXPECT_EQ(Run_Options.IUNITS, 2);
    EXPECT_EQ(Run_Options.i_Analysis_Type, 2);
    EXPECT_EQ(Run_Options.i_Axial_Thrust_Mode, 1);
    EXPECT_EQ(Load_Case_Table.i_Number_of_Loads, 3);
    EXPECT_EQ(Load_Case_Table.Axial_Thrust_Load(1), -100.0);
    EXPECT_EQ(Load_Case_Table.Axial_Thrust_Load(2), 0.0);
    EXPECT_EQ(Load_Case_Table.Axial_Thrust_Load(3), 300.0);
    EXPECT_EQ(Title_Lines(2), Padded("for three axial thrusts"));
    EXPECT_EQ(Title_Lines(5), Padded(""));
}

TEST_F(Input_File, CrLfAndLfGiveTheSameData) {
    for (const char* name : {"small_pile.vin", "small_bending.vin"}) {
        Reset_All_Records();
        EXPECT_EQ(Run_Input(Data_File(name)), Status_No_Sections) << name;
        const std::vector<double> lf = Snapshot();
        std::vector<std::string> lf_titles;
        for (int k = 1; k <= 5; ++k) lf_titles.push_back(Title_Lines(k));
        Reset_All_Records();
        EXPECT_EQ(Run_Input(With_Crlf(Data_File(name))), Status_No_Sections) << name;
        EXPECT_TRUE(Snapshot() == lf) << name;
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(Title_Lines(k), lf_titles[k - 1]) << name;
    }
}

// A second run in the process reads its file as a fresh process does: the options that it leaves
// out are not those of the run before.
TEST_F(Input_File, SecondRunTakesNoOptionItLeavesOutFromTheRunBefore) {
    EXPECT_EQ(Run_Input(Data_File("small_pile.vin")), Status_No_Sections);
    const std::string report = Folder.Read("report.txt");
    EXPECT_EQ(Run_Input(Data_File("small_pile.vin")), Status_No_Sections);
    EXPECT_EQ(Folder.Read("report.txt"), report);

    EXPECT_EQ(Run_Input("DUZAVA11\nOPTIONS\nIterationsLimit\n40\nEND OPTIONS\nEND\n"), Status_No_Sections);
    EXPECT_EQ(Run_Options.i_Iterations_Limit, 40);
    EXPECT_EQ(Run_Options.IUNITS, 0);
    EXPECT_EQ(Run_Options.i_Number_of_Pile_Increments, 0);
    EXPECT_EQ(Run_Status.ib_UsePYModifiers, L_False);
    EXPECT_EQ(Run_Status.ib_PrintPYCurves, L_False);
    EXPECT_EQ(Run_Options.i_PrintPYCurves, 0);
    EXPECT_EQ(Run_Status.ib_Dist_Load_All, L_False);
    EXPECT_EQ(Run_Status.ib_Soil_Move_One, L_False);
    EXPECT_EQ(Run_Status.ib_Cyclic_Loading, L_False);
    EXPECT_EQ(Analysis_Scalars.Number_of_Cycles, 0.0);
}

TEST_F(Input_File, ReaderErrorEndsTheRunWithItsStatus) {
    struct Case {
        const char* Input;
        int Status;
    };
    const Case cases[] = {
        {"DUZAVA11\n TITLE\n", 199},
        {"DUZAVA11\nOPTIONS\nNumberPileIncrements\n501\nEND OPTIONS\nEND\n", 156},
        {"DUZAVA11\nLOADING\n1\n1 1 10 20\n", 199},
        {"DUZAVA11\nLOADING\n101\nEND\n", 191},
    };
    for (const Case& c : cases) {
        Reset_All_Records();
        EXPECT_EQ(Run_Input(c.Input), c.Status) << c.Input;
        const auto messages = Folder.Lines("messages.txt");
        const std::string end_line = "The analysis ended due to input error No. " + std::to_string(c.Status - 100) + ".";
        EXPECT_NE(std::find(messages.begin(), messages.end(), end_line), messages.end()) << c.Input;
    }
}

}  // namespace
