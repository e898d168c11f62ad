// The study of pile-head deflection against pile length: the head deflection of every shortened
// pile against the finite beam on an elastic foundation, a long pile keeping its deflection, a
// short rigid pile tending to 4 V / (k L), the number of trials by the depth of the ground
// (19 with the ground at the head), the length and increment put back, the report and plot
// records, and the trials that are skipped, end the study or stop the run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/analysis_phases.h"
#include "analysis/case_results.h"
#include "analysis/pile_length_study.h"
#include "records/pile_geometry.h"
#include "records/problem_data.h"
#include "records/soil_layer_table.h"
#include "run/case_run_helpers.h"
#include "soil/py_criteria.h"
#include "support/run_folder.h"
#include "trial_test_pile.h"

namespace {

const double Head_Shear = 100.0;  // kN, the load case of every input here
const double Subgrade_k = 20000.0;  // Ks b, kN/m2, of the elastic-subgrade inputs

// Hetenyi (1946): a free-free beam of length L on an elastic foundation of modulus k, loaded by
// V at one end, deflects there by
//   y = (2 V beta / k) (sinh bL cosh bL - sin bL cos bL) / (sinh^2 bL - sin^2 bL),
// beta = (k / 4 EI)^(1/4): 2 V beta / k for a long beam, 4 V / (k L) for a short (rigid) one.
double Finite_Beam_Head_Deflection(double ei, double k, double length) {
    const double beta = std::pow(k / (4.0 * ei), 0.25);
    const double x = beta * length;
    return 2.0 * Head_Shear * beta / k * (std::sinh(x) * std::cosh(x) - std::sin(x) * std::cos(x)) /
           (std::sinh(x) * std::sinh(x) - std::sin(x) * std::sin(x));
}

struct Study_Run {
    int Status;
    std::vector<std::string> Report, Plot, Messages;
};

Study_Run Run_Study(const std::string& input) {
    Reset_All_Records();
    Run_Folder folder;
    Study_Run r;
    r.Status = folder.Run_Input(input);
    r.Report = folder.Lines("report.txt");
    r.Plot = folder.Lines("plot.txt");
    r.Messages = folder.Lines("messages.txt");
    return r;
}

// The long pile (beta L0 = 7.6, 500 increments): 19 trials with the ground at the head, lengths
// (1 - 0.05 (i - 1)) L0; every head deflection within 0.05 % of the finite beam, and within
// 0.1 % of the infinite one while beta L >= 4; the run's length and increment put back.
TEST(Pile_Length_Study, LongPileKeepsItsHeadDeflectionWhileBetaLIsFour) {
    const Study_Run r = Run_Study(Test_Data_Text("analysis/pile_length_long_pile_si.vin"));
    ASSERT_EQ(r.Status, 0);
    const double ei = 25000000.0 * 0.0490873852123;
    const double beta = std::pow(Subgrade_k / (4.0 * ei), 0.25);
    const double y_long = 2.0 * Head_Shear * beta / Subgrade_k;
    const auto& ls = Length_Study_Points;
    ASSERT_EQ(ls.i_Length_Study_Count(1), 19);
    int long_trials = 0;
    for (int k = 1; k <= 19; ++k) {
        SCOPED_TRACE(k);
        const double length = (1.0 - (k - 1) * 0.05) * 30.0;
        EXPECT_NEAR(ls.LS_Pile_Length(k), length, 1e-12);
        const double y = Finite_Beam_Head_Deflection(ei, Subgrade_k, length);
        EXPECT_NEAR(ls.LS_Ytop(k), y, 0.0005 * y);
        if (beta * length >= 4.0) {
            ++long_trials;
            EXPECT_NEAR(ls.LS_Ytop(k), y_long, 0.001 * y_long);
        }
        EXPECT_NEAR(ls.LS_Max_Shear(k), Head_Shear, 1e-6);  // the largest shear is the head's
    }
    EXPECT_EQ(long_trials, 10);
    EXPECT_EQ(Pile_Geometry.Pile_Length, 30.0);
    EXPECT_EQ(Analysis_Scalars.Increment_Length, 30.0 / 500.0);

    EXPECT_EQ(case_run::Count_Prefix(r.Messages, "Computing lateral response of pile for load case number 1, trial length "), 19);
    EXPECT_NE(case_run::Find_Line(r.Messages, "Computing top deflection vs. pile embedment length for load case 1."),
              case_run::Not_Found);
    // Line 11a with the count, then a Line 12 per trial; no zero form of Line 11
    EXPECT_EQ(case_run::Plot_Records(r.Plot, "Line 11a: Num. points on Ytop vs. pile length curve for load case 1"),
              std::vector<std::string>{"   19" + std::string(114, ' ')});
    const auto records = case_run::Plot_Records(r.Plot, "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)");
    ASSERT_EQ(records.size(), 19u);
    EXPECT_EQ(records[0].substr(0, 15), "  0.3000000E+02");
    EXPECT_EQ(records[18].substr(0, 15), "  0.3000000E+01");
    EXPECT_TRUE(case_run::Plot_Records(r.Plot, "Line 11: Num. points on Ytop vs. Length curve for load case 1").empty());

    const std::size_t at = case_run::Find_Line(r.Report, "            Pile-head Deflection vs. Pile Length for Load Case 1");
    ASSERT_NE(at, case_run::Not_Found);
    const std::vector<std::string> expected = {
        "            Pile-head Deflection vs. Pile Length for Load Case 1",
        "--------------------------------------------------------------------------------",
        "",
        "Boundary Condition Type 1, Shear and Moment",
        "",
        "Shear      =            100. kN",  // gfortran (A,F15.0,1X,A)
        "Moment     =              0. m-kN",
        "Axial Load =              0. kN",
        "",
        "",
        "    Pile       Pile Head       Maximum       Maximum",
        "   Length      Deflection      Moment         Shear ",
        "   meters        meters         kN-m           kN  ",
        "------------  ------------  ------------  ------------"};
    EXPECT_EQ(case_run::Slice(r.Report, at, expected.size()), expected);
    EXPECT_EQ(r.Report[at - 1], std::string(80, '-'));
    EXPECT_EQ(r.Report[at + expected.size()].substr(0, 11), "   30.00000");
    EXPECT_EQ(r.Report[at + expected.size() + 18].substr(0, 11), "    3.00000");
}

// The pile of a trial's length run as a load case of its own: its head deflection and the node
// moment and shear of largest magnitude (the first node on a tie), as a trial records them.
struct Case_Of_Length {
    double Ytop = 0.0, Max_Moment = 0.0, Max_Shear = 0.0;
};

Case_Of_Length Run_Case_Of_Length(std::string input, double length) {
    char text[64];
    std::snprintf(text, sizeof text, "\n%.17g\n", length);
    const std::size_t section_length = input.find("\n30.0\n");
    input.replace(section_length, 6, text);
    const std::string with_study = "1 1 0.0 0.0 0.0 0 1";
    input.replace(input.find(with_study), with_study.size(), "1 1 0.0 0.0 0.0 1 1");
    const Study_Run r = Run_Study(input);
    EXPECT_EQ(r.Status, 0);
    Case_Of_Length c;
    c.Ytop = Node_Arrays.Y_Node(1);
    for (int j = 1; j <= Analysis_Scalars.i_Number_of_Nodes; ++j) {
        Compute_Node_Forces(j);
        if (std::fabs(Pile_Maxima.Node_Moment) > std::fabs(c.Max_Moment)) c.Max_Moment = Pile_Maxima.Node_Moment;
        if (std::fabs(Pile_Maxima.Node_Shear) > std::fabs(c.Max_Shear)) c.Max_Shear = Pile_Maxima.Node_Shear;
    }
    return c;
}

// Under "UseSoilMovement ONE" every trial places the one profile on its own mesh: each trial
// equals the load case of a pile of its length (the longest, the case itself), not the movements
// left at the nodes of a longer mesh. The movement (30 mm at the head to 0 at 6 m) bends the pile
// where the trials' meshes differ most.
TEST(Pile_Length_Study, TrialsPlaceTheOneSoilMovementProfileOnTheirOwnMesh) {
    const std::string input = Test_Data_Text("analysis/pile_length_soil_movement_si.vin");
    const Study_Run r = Run_Study(input);
    ASSERT_EQ(r.Status, 0);
    struct Trial {
        int K;
        double Ytop, Max_Moment, Max_Shear;
    };
    std::vector<Trial> trials;
    const auto& ls = Length_Study_Points;
    ASSERT_EQ(ls.i_Length_Study_Count(1), 19);
    for (const int k : {1, 2, 11, 16}) trials.push_back({k, ls.LS_Ytop(k), ls.LS_Max_Moment(k), ls.LS_Max_Shear(k)});
    for (const Trial& t : trials) {
        SCOPED_TRACE(t.K);
        const double length = (1.0 - (t.K - 1) * 0.05) * 30.0;
        const Case_Of_Length c = Run_Case_Of_Length(input, length);
        EXPECT_NEAR(t.Ytop, c.Ytop, 1e-9 * std::fabs(c.Ytop));
        EXPECT_NEAR(t.Max_Moment, c.Max_Moment, 1e-9 * std::fabs(c.Max_Moment));
        EXPECT_NEAR(t.Max_Shear, c.Max_Shear, 1e-9 * std::fabs(c.Max_Shear));
    }
}

// The stiff pile (beta L0 = 1.4): as the pile shortens it turns rigid, and its head deflection
// tends to 4 V / (k L) (a rigid pile turning about a point at 2/3 of its length: V = k y0 L / 4)
// and its largest moment to 4 V L / 27 (at a third of the length). Within 0.1 % and 1 % once
// beta L <= 0.6 (the seven trials of 4 m and less); every trial within 0.1 % of the finite beam.
TEST(Pile_Length_Study, ShortRigidPileTendsToFourVOverKL) {
    const Study_Run r = Run_Study(Test_Data_Text("analysis/pile_length_rigid_pile_si.vin"));
    ASSERT_EQ(r.Status, 0);
    const double ei = 250000000.0 * 0.0490873852123;
    const double beta = std::pow(Subgrade_k / (4.0 * ei), 0.25);
    const auto& ls = Length_Study_Points;
    ASSERT_EQ(ls.i_Length_Study_Count(1), 19);
    int rigid_trials = 0;
    for (int k = 1; k <= 19; ++k) {
        SCOPED_TRACE(k);
        const double length = ls.LS_Pile_Length(k);
        const double y = Finite_Beam_Head_Deflection(ei, Subgrade_k, length);
        EXPECT_NEAR(ls.LS_Ytop(k), y, 0.001 * y);
        const double rigid = 4.0 * Head_Shear / (Subgrade_k * length);
        if (beta * length <= 0.6) {
            ++rigid_trials;
            EXPECT_NEAR(ls.LS_Ytop(k), rigid, 0.001 * rigid);
            const double moment = 4.0 * Head_Shear * length / 27.0;
            EXPECT_NEAR(std::fabs(ls.LS_Max_Moment(k)), moment, 0.01 * moment);
        }
    }
    EXPECT_EQ(rigid_trials, 7);
    // the full-length pile is not yet rigid: the rigid formula is 3.7 % short of it
    EXPECT_GT(ls.LS_Ytop(1), 1.03 * 4.0 * Head_Shear / (Subgrade_k * 10.0));
}

// A study run straight on the pile of the trial tests (20 m, 100 increments, k = 50000 kN/m2)
// for load case 1 of the given head condition.
void Load_Study(double ground, int type = 1, double c1 = 100.0, double c2 = 0.0, double thrust = 0.0) {
    trial_test::Pile pile;
    pile.Ground = ground;
    trial_test::Load(pile);
    Load_Case_Table.i_Load_Type(1) = type;
    Load_Case_Table.Load_Condition1(1) = c1;
    Load_Case_Table.Load_Condition2(1) = c2;
    Load_Case_Table.Axial_Thrust_Load(1) = thrust;
}

// Trials run while 5 % of the full length stays below the ground: with the ground at the head
// the twentieth length, 1 - 19 x 0.05 = 0.04999999999999993 of it, falls just short, so 19 run;
// a ground above the head lets the twentieth run; a ground deeper than 0.95 L0 none.
TEST(Pile_Length_Study, TrialsRunWhileFivePercentStaysInTheGround) {
    struct Case {
        double Ground;
        int Trials;
    };
    for (const Case c : {Case{0.0, 19}, Case{-1e-9, 20}, Case{10.0, 10}, Case{19.0, 1}, Case{19.01, 0}}) {
        SCOPED_TRACE(c.Ground);
        Load_Study(c.Ground, 1, 1.0);  // 1 kN: a pile standing 19 m free still within the limit
        Compute_Ytop_vs_Pile_Length(1);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_EQ(Length_Study_Points.i_Length_Study_Count(1), c.Trials);
        EXPECT_EQ(static_cast<int>(Unit_Messages.Memory_Lines.size()), c.Trials);
        EXPECT_EQ(Pile_Geometry.Pile_Length, 20.0);
        EXPECT_EQ(Analysis_Scalars.Increment_Length, 0.2);
    }
}

// No trial recorded: the heading, the case's condition, the two texts and Line 11b, nothing more.
// The condition block by load type, in gfortran's F15.0, F15.5 and E15.7.
TEST(Pile_Length_Study, ReportWithoutTrialsShowsTheCaseCondition) {
    struct Case {
        int Units;
        int Type;
        double C1, C2, Thrust;
        std::vector<std::string> Condition;
    };
    const Case cases[] = {
        {2, 1, 100.0, -250.0, 1500.0,
         {"Boundary Condition Type 1, Shear and Moment", "", "Shear      =            100. kN",
          "Moment     =           -250. m-kN", "Axial Load =           1500. kN"}},
        {2, 2, 100.0, 0.002, 0.0,
         {"Boundary Condition Type 2, Shear and Slope", "", "Shear      =            100. kN",
          "Slope      =         0.00200", "Axial Load =              0. kN"}},
        {2, 3, 100.0, 5000.0, 0.0,
         {"Boundary Condition Type 3, Shear and Rotational Restraint", "", "Shear      =            100. kN",
          "Rot. Rest. =   0.5000000E+04 m-kN/Radian", "Axial Load =              0. kN"}},
        {2, 4, 0.01, -250.0, 0.0,
         {"Boundary Condition Type 4, Deflection and Moment", "", "Deflection =         0.01000 m",
          "Moment     =           -250. m-kN", "Axial Load =              0. kN"}},
        {2, 5, 0.01, -0.0015, 0.0,
         {"Boundary Condition Type 5, Deflection and Slope", "", "Deflection =         0.01000 m",
          "Slope      =        -0.00150", "Axial Load =              0. kN"}},
        {1, 1, 2500.0, 120000.0, 0.0,
         {"Boundary Condition Type 1, Shear and Moment", "", "Shear      =           2500. lbs",
          "Moment     =         120000. in-lbs", "Axial Load =              0. lbs"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Units) + " type " + std::to_string(c.Type));
        Load_Study(19.5, c.Type, c.C1, c.C2, c.Thrust);
        Run_Options.IUNITS = c.Units;
        Set_Unit_Labels(c.Units);
        Compute_Ytop_vs_Pile_Length(1);
        std::vector<std::string> expected = {"", "", std::string(80, '-'),
                                             "            Pile-head Deflection vs. Pile Length for Load Case 1",
                                             std::string(80, '-'), ""};
        expected.insert(expected.end(), c.Condition.begin(), c.Condition.end());
        for (const char* line : {"", "", "No computations for top deflection vs. pile length were successful for this load case.",
                                 "", "Results of last two iterations:", ""})
            expected.push_back(line);
        EXPECT_EQ(Unit_Report.Memory_Lines, expected);
        EXPECT_EQ(Unit_Plot.Memory_Lines,
                  std::vector<std::string>{"    0" + std::string(114, ' ') +
                                           "Line 11b: Num. points on Ytop vs. pile length curve for load case 1"});
        EXPECT_TRUE(Unit_Messages.Memory_Lines.empty());
    }
}

// US runs: the report's lengths in feet, the plot's in inches.
TEST(Pile_Length_Study, UsRunReportsFeetAndPlotsInches) {
    Load_Study(0.0);
    Run_Options.IUNITS = 1;
    Set_Unit_Labels(1);
    // the trial pile read as 240 in long
    Pile_Geometry.Pile_Length = 240.0;
    Pile_Property_Points.XProp(2) = 240.0;
    Analysis_Scalars.Increment_Length = 2.4;
    Compute_Ytop_vs_Pile_Length(1);
    ASSERT_EQ(Length_Study_Points.i_Length_Study_Count(1), 19);
    const auto& report = Unit_Report.Memory_Lines;
    const std::size_t at = case_run::Find_Line(report, "    feet         inches        ln-lbs          lbs ");
    ASSERT_NE(at, case_run::Not_Found);
    EXPECT_EQ(report[at + 2].substr(0, 11), "   20.00000");
    const auto records =
        case_run::Plot_Records(Unit_Plot.Memory_Lines, "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)");
    ASSERT_EQ(records.size(), 19u);
    EXPECT_EQ(records[0].substr(0, 15), "  0.2400000E+03");
    EXPECT_EQ(Pile_Geometry.Pile_Length, 240.0);
    EXPECT_EQ(Analysis_Scalars.Increment_Length, 2.4);
}

// A converged trial whose head deflection is beyond the limit is skipped and the shorter piles
// still run; a trial that fails (deflection or iteration limit) ends the study with the trials
// before it; a raised error ends it without a report, the run's code standing.
TEST(Pile_Length_Study, SkippedFailedAndStoppingTrials) {
    constexpr int Any_Error = -1;  // whichever error the criterion raises
    struct Case {
        const char* Name;
        double Tolerance, Limit;
        int Layer_Code;  // 0: none
        int Progress_Lines, Code;
        bool Report;
    };
    // the long trials deflect 1.34 mm, the shortest (2 m, nearly rigid) 4 mm
    const double limit = 0.0015;
    const Case cases[] = {
        {"beyond the limit skipped", 1e-10, limit, 0, 19, 0, true},
        {"deflection limit ends the study", -1.0, 1e-9, 0, 1, 0, true},
        {"iteration limit ends the study", -1.0, 2.54, 0, 1, 0, true},
        // a vuggy limestone layer without its data: its criterion refuses it
        {"an error stops without a report", 1e-10, 2.54, PY_Vuggy_Limestone, 1, Any_Error, false},
    };
    // the trials whose head deflection the finite beam puts within the limit
    int within_limit = 0;
    for (int i = 1; i <= 19; ++i)
        if (Finite_Beam_Head_Deflection(1.0e6, trial_test::Starting_Modulus, (1.0 - (i - 1) * 0.05) * 20.0) <= limit)
            ++within_limit;
    ASSERT_GT(within_limit, 5);
    ASSERT_LT(within_limit, 19);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load_Study(0.0);
        Run_Options.Convergence_Tolerance = c.Tolerance;
        Run_Options.Max_Deflection_Limit = c.Limit;
        if (c.Layer_Code != 0) {
            Fill_PY_Type_Names();
            Soil_Layer_Table.i_Number_of_Layers = 1;
            Soil_Layer_Table.i_SoilLayer_py_Type(1) = c.Layer_Code;
            Soil_Layer_Table.XLayerTop(1) = 0.0;
            Soil_Layer_Table.XLayerBottom(1) = 100.0;
        }
        Compute_Ytop_vs_Pile_Length(1);
        if (c.Code == Any_Error) {
            EXPECT_GT(Run_Status.i_Error_Code, 0);
        } else {
            EXPECT_EQ(Run_Status.i_Error_Code, c.Code);
        }
        EXPECT_EQ(case_run::Count_Prefix(Unit_Messages.Memory_Lines, "Computing lateral response of pile for load case number 1, trial length "),
                  c.Progress_Lines);
        const int recorded = c.Limit == limit ? within_limit : 0;
        EXPECT_EQ(Length_Study_Points.i_Length_Study_Count(1), recorded);
        for (int k = 1; k <= recorded; ++k) EXPECT_LE(std::fabs(Length_Study_Points.LS_Ytop(k)), c.Limit) << k;
        const std::size_t heading = case_run::Find_Line(Unit_Report.Memory_Lines,
                                                        "            Pile-head Deflection vs. Pile Length for Load Case 1");
        EXPECT_EQ(heading != case_run::Not_Found, c.Report);
        EXPECT_EQ(Unit_Plot.Memory_Lines.empty(), !c.Report);
    }
}

}  // namespace
