// The pile-head stiffness matrix: its terms against the closed form of a long elastic pile on a
// Winkler foundation for every method and step spacing, the step series, the loads of method 0,
// the report and plot layout, and the failures: a step beyond the deflection limit (no code, and
// the slots of unsolved steps reported as not computed, never divided), the iteration limit
// (Runtime Error 45), deflections that are not numbers (Runtime Error 28), a zero deflection or
// rotation (no division by it) and a method outside the codes (no steps).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/analysis_phases.h"
#include "analysis/case_results.h"
#include "analysis/stiffness_matrix.h"
#include "records/analysis_controls.h"
#include "records/problem_data.h"
#include "run/case_run_helpers.h"
#include "support/run_folder.h"
#include "trial_test_pile.h"

namespace {

// The pile and soil of the elastic-subgrade inputs: b = 1 m, EI = E pi b^4 / 64, Ks = 20000 kN/m3.
const double Input_EI = 25000000.0 * 0.0490873852123;  // kN m2
const double Input_k = 20000.0;                        // Ks b, kN/m2

struct Closed_Form {
    double K22, K23, K33;  // K32 = K23
};

// Hetenyi (1946), a semi-infinite beam of stiffness EI on a foundation of modulus k,
// beta = (k / 4 EI)^(1/4): a head held against rotation takes V = 4 EI beta^3 y and
// M = -2 EI beta^2 y; a head held against deflection takes M = 2 EI beta theta and
// V = -2 EI beta^2 theta.
Closed_Form Long_Pile(double ei, double k) {
    const double beta = std::pow(k / (4.0 * ei), 0.25);
    return {4.0 * ei * beta * beta * beta, 2.0 * ei * beta * beta, 2.0 * ei * beta};
}

const std::string Foundation_Block = "FOUNDATION STIFFNESS\n0\n5\n0\nEND\n";

std::string Kmatrix_Input(const std::string& controls) {
    std::string input = Test_Data_Text("analysis/stiffness_matrix_long_pile_si.vin");
    return case_run::Replaced(input, Foundation_Block, "FOUNDATION STIFFNESS\n" + controls + "END\n");
}

// Every term of every step within 1 % of the closed form at 400 increments of 0.075 m
// (beta h = 0.019), and the matrix symmetric: K[2,3] of each second-series step equals K[3,2] of
// the first-series step it is paired with, within 0.1 %.
TEST(Stiffness_Matrix, LongElasticPileMatchesTheClosedForm) {
    struct Case {
        const char* Name;
        const char* Controls;  // the lines of the FOUNDATION STIFFNESS block
        int Points;
    };
    const Case cases[] = {
        {"loads of case 1, logarithmic", "0\n5\n0\n", 5},
        {"loads of case 1, arithmetic", "0\n3\n1\n", 3},
        {"displacements of case 1, logarithmic", "1\n4\n0\n", 4},
        {"input displacements, arithmetic", "2\n2\n1\n0.01\n0.002\n", 2},
        {"input displacements, one point", "2\n1\n0\n0.01\n0.002\n", 1},
    };
    const Closed_Form exact = Long_Pile(Input_EI, Input_k);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset_All_Records();
        Run_Folder folder;
        const std::string input = Kmatrix_Input(c.Controls);
        ASSERT_FALSE(input.empty());
        EXPECT_EQ(folder.Run_Input(input), 0) << folder.Read("messages.txt");
        const auto& kv = Kmatrix_Values;
        for (int k = 1; k <= c.Points; ++k) {
            SCOPED_TRACE(k);
            ASSERT_TRUE(Is_True(kv.b_Terms_Computed(k)));
            ASSERT_TRUE(Is_True(kv.b_Terms_Computed(c.Points + k)));
            EXPECT_NEAR(kv.K22(k), exact.K22, 0.01 * exact.K22);
            EXPECT_NEAR(kv.K32(k), exact.K23, 0.01 * exact.K23);
            EXPECT_NEAR(kv.K23(c.Points + k), exact.K23, 0.01 * exact.K23);
            EXPECT_NEAR(kv.K33(c.Points + k), exact.K33, 0.01 * exact.K33);
            EXPECT_NEAR(kv.K23(c.Points + k), kv.K32(k), 0.001 * kv.K32(k));
        }
        const std::vector<std::string> plot = folder.Lines("plot.txt");
        const std::vector<std::string> count = case_run::Plot_Records(plot, "Line 14: Number of stiffness matrix K-values computed");
        ASSERT_EQ(count.size(), 1u);
        EXPECT_EQ(std::stoi(count[0]), c.Points);
        int line_15 = 0;
        for (const std::string& line : plot) {
            if (line.find("  Line 15: V, M, K22, K23, K32, K33, ytop, theta") != 120) continue;
            ++line_15;
            EXPECT_EQ(line.size(), 120u + 48u);
        }
        EXPECT_EQ(line_15, c.Points);
        // load case 1 is put back after the study
        EXPECT_EQ(Load_Case_Table.i_Load_Type(1), 1);
        EXPECT_EQ(Load_Case_Table.Load_Condition1(1), 100.0);
        EXPECT_EQ(Load_Case_Table.Load_Condition2(1), 0.0);
        EXPECT_EQ(Kmatrix_Case1(2), 0.0);
        EXPECT_EQ(Run_Status.i_Kmatrix_Step, 2 * c.Points + 1);
    }
}

// A study run straight on the pile of the trial tests: a linear pile on k = 50000 kN/m2.
void Load_Study(int method, int points, int distribution, double max_deflection = 0.01, double max_rotation = 0.001) {
    trial_test::Load({});
    Run_Status.ib_ComputeKmatrix = L_True;
    auto& ac = Analysis_Controls;
    ac.i_Kmatrix_Method = method;
    ac.i_Kmatrix_Points = points;
    ac.i_Kmatrix_Distribution = distribution;
    ac.Kmatrix_Max_Deflection = max_deflection;
    ac.Kmatrix_Max_Rotation = max_rotation;
    Kmatrix_Case1(1) = 100.0;
    Kmatrix_Case1(2) = 50.0;
    Kmatrix_Case1(3) = 0.0;
}

// The steps of each series: v(1) = X / c and v(j) = v(j - 1) + X / c (arithmetic), or
// v(j) = v(1) + (X - v(1)) log10(j) / log10(c) (logarithmic); a single step takes X.
TEST(Stiffness_Matrix, StepSeriesAreArithmeticOrLogarithmic) {
    struct Case {
        int Points;
        int Distribution;
        std::vector<double> Fractions;  // v(j) / X
    };
    const double l2 = std::log10(2.0) / std::log10(5.0);
    const double l3 = std::log10(3.0) / std::log10(5.0);
    const double l4 = std::log10(4.0) / std::log10(5.0);
    const Case cases[] = {
        {5, 0, {0.2, 0.2 + 0.8 * l2, 0.2 + 0.8 * l3, 0.2 + 0.8 * l4, 1.0}},
        {4, 1, {0.25, 0.5, 0.75, 1.0}},
        {1, 0, {1.0}},
        {1, 1, {1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Points) + (c.Distribution == 0 ? " logarithmic" : " arithmetic"));
        Load_Study(2, c.Points, c.Distribution, 1.0, 0.5);
        Run_Head_Stiffness_Analysis();
        ASSERT_EQ(Run_Status.i_Error_Code, 0);
        for (int j = 1; j <= c.Points; ++j) {
            const double f = c.Fractions[static_cast<std::size_t>(j - 1)];
            EXPECT_NEAR(Load_Case_Table.Load_Condition1(j), f, 1e-15) << j;
            EXPECT_EQ(Load_Case_Table.Load_Condition2(j), 0.0) << j;
            EXPECT_EQ(Load_Case_Table.Load_Condition1(c.Points + j), 0.0) << j;
            EXPECT_NEAR(Load_Case_Table.Load_Condition2(c.Points + j), 0.5 * f, 1e-15) << j;
            EXPECT_EQ(Load_Case_Table.i_Load_Type(j), 5);
            EXPECT_EQ(Load_Case_Table.i_Load_Type(c.Points + j), 5);
            // the prescribed head values are the step's solution
            EXPECT_NEAR(Case_Summary.Case_Ytop(j), f, 1e-12) << j;
            EXPECT_EQ(Case_Summary.Case_Slope_Top(c.Points + j), 0.5 * f) << j;
        }
    }
}

// Method 0 loads the head of the first series with shears (type 2, slope 0) and rotates it in the
// second with moments (type 4, deflection 0), both from load case 1; a shear or moment below
// 1e-7 is replaced by 10 lb and 1 in-lb (0.0444822 kN and 0.0001129848 kN-m in SI runs), in
// Kmatrix_Case1 too. The steps carry case 1's thrust.
TEST(Stiffness_Matrix, MethodZeroLoadsTheHeadWithTheLoadsOfCaseOne) {
    struct Case {
        int Units;
        double Shear, Moment;
        double Expected_Shear, Expected_Moment;
    };
    const Case cases[] = {{2, 100.0, 50.0, 100.0, 50.0},
                          {2, 0.0, 9e-8, 0.0444822, 0.0001129848},
                          {1, -5e-8, 0.0, 10.0, 1.0},
                          {2, -1e-7, 1e-7, -1e-7, 1e-7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Units) + ": " + std::to_string(c.Shear) + ", " + std::to_string(c.Moment));
        Load_Study(0, 2, 1);
        Run_Options.IUNITS = c.Units;
        Kmatrix_Case1(1) = c.Shear;
        Kmatrix_Case1(2) = c.Moment;
        Kmatrix_Case1(3) = 250.0;
        Run_Head_Stiffness_Analysis();
        EXPECT_EQ(Kmatrix_Case1(1), c.Expected_Shear);
        EXPECT_EQ(Kmatrix_Case1(2), c.Expected_Moment);
        EXPECT_EQ(Load_Case_Table.i_Load_Type(1), 2);
        EXPECT_EQ(Load_Case_Table.Load_Condition1(1), c.Expected_Shear / 2.0);
        EXPECT_EQ(Load_Case_Table.Load_Condition1(2), c.Expected_Shear / 2.0 + c.Expected_Shear / 2.0);
        EXPECT_EQ(Load_Case_Table.i_Load_Type(4), 4);
        EXPECT_EQ(Load_Case_Table.Load_Condition1(4), 0.0);
        EXPECT_EQ(Load_Case_Table.Load_Condition2(4), c.Expected_Moment / 2.0 + c.Expected_Moment / 2.0);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(Load_Case_Table.Axial_Thrust_Load(k), 250.0) << k;
    }
}

const std::string Not_Computed = " not computed";
const std::string Row_Not_Computed = Not_Computed + Not_Computed + Not_Computed + Not_Computed + Not_Computed + Not_Computed;

// The rows of the report after each dashed header line: the first-series rows, the second.
std::vector<std::vector<std::string>> Report_Rows(int points) {
    const std::vector<std::string>& report = Unit_Report.Memory_Lines;
    const std::string dashes = "  -----------  -----------  -----------  -----------  -----------  -----------";
    std::vector<std::vector<std::string>> rows;
    std::size_t at = 0;
    for (int series = 0; series < 2; ++series) {
        at = case_run::Find_Line(report, dashes, at);
        if (at == case_run::Not_Found) return rows;
        rows.push_back(case_run::Slice(report, at + 1, static_cast<std::size_t>(points)));
        ++at;
    }
    return rows;
}

// The failure block of a first step that ends at the sixth pass (the linear pile converges there)
// with its head values: the shear line, then no moment.
std::vector<std::string> Head_Values_Failure_Block(const std::string& shear_line) {
    return {"",
            "",
            "",
            "A computational error occurred when computing the pile-head stiffness matrix",
            "",
            "Loading step = 1",
            "Iteration Count = 6",
            "",
            shear_line,
            "Moment      =            0.00",
            ""};
}

// A step that reaches the deflection limit ends the study with the failure block and no code;
// the report still writes every slot, and slots whose steps this study did not solve hold the
// load cases' results: they are reported as not computed, not divided into terms.
TEST(Stiffness_Matrix, StepsNotSolvedAreReportedAsNotComputed) {
    Load_Study(2, 3, 1, 30.0);  // first step: a head deflection of 10 m
    Run_Options.Convergence_Tolerance = -1.0;  // no step converges
    Run_Options.Max_Deflection_Limit = 1.0e-9;
    for (int k = 1; k <= 6; ++k) {  // what load cases left in the slots
        Case_Summary.Case_Ytop(k) = 0.01 * k;
        Case_Summary.Case_Slope_Top(k) = 0.001 * k;
        Case_Summary.Case_Vtop(k) = 100.0 * k;
        Case_Summary.Case_Mtop(k) = 50.0 * k;
    }
    Run_Head_Stiffness_Analysis();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Run_Status.i_Kmatrix_Step, 1);
    EXPECT_EQ(Unit_Report.Memory_Lines, Head_Values_Failure_Block("Shear Force =           10.00"));
    EXPECT_EQ(Unit_Messages.Memory_Lines,
              std::vector<std::string>{"Computing pile response for pile-head stiffness matrix case 1"});

    Unit_Report.Memory_Lines.clear();
    Report_Head_Stiffness_Matrix();
    const auto rows = Report_Rows(3);
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& series : rows) {
        ASSERT_EQ(series.size(), 3u);
        for (const std::string& row : series) EXPECT_EQ(row, Row_Not_Computed);
    }
    EXPECT_EQ(case_run::Plot_Records(Unit_Plot.Memory_Lines, "Line 14: Number of stiffness matrix K-values computed"),
              std::vector<std::string>{"    0" + std::string(114, ' ')});
    EXPECT_EQ(case_run::Count_Prefix(Unit_Plot.Memory_Lines, ""), 1);
}

// The linear pile converges at the sixth pass; a step that does so with its head past the
// deflection limit (15 m against 1 m) gives no stiffness: it ends the study as a step that
// reaches the limit in its iterations does, and the step is left unsolved.
TEST(Stiffness_Matrix, StepConvergedPastTheDeflectionLimitEndsTheStudy) {
    Load_Study(2, 2, 1, 30.0);  // first step: a head deflection of 15 m
    Run_Options.Max_Deflection_Limit = 1.0;
    Run_Head_Stiffness_Analysis();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Run_Status.i_Kmatrix_Step, 1);
    EXPECT_FALSE(Is_True(Kmatrix_Values.b_Step_Solved(1)));
    EXPECT_EQ(Unit_Report.Memory_Lines, Head_Values_Failure_Block("Shear Force =           15.00"));
}

// The failure block at the last allowed pass (6 here): a step still unconverged there whose head
// is past the deflection limit has used up its iterations, and takes the advice and Runtime
// Error 45 (code 245); a step that converged there past the limit has not, and takes the head
// values without a code.
TEST(Stiffness_Matrix, DeflectionLimitAtTheLastPassIsTheIterationLimitUnlessConverged) {
    struct Case {
        const char* Name;
        double Tolerance;
        int Code;
        const char* Last_Line;
    };
    const Case cases[] = {
        {"not converged", -1.0, 245,
         "The analysis has reached the iterations limit. Please increase the maximum iterations allowed and repeat "
         "the analysis."},
        {"converged", 1.0e-10, 0, "Shear Force =           15.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load_Study(2, 2, 1, 30.0);  // first step: a head deflection of 15 m
        Run_Options.Max_Deflection_Limit = 1.0;
        Run_Options.Convergence_Tolerance = c.Tolerance;
        Run_Options.i_Iterations_Limit = 6;
        Run_Head_Stiffness_Analysis();
        EXPECT_EQ(Run_Status.i_Error_Code, c.Code);
        EXPECT_EQ(Run_Status.i_Kmatrix_Step, 1);
        const std::vector<std::string>& report = Unit_Report.Memory_Lines;
        ASSERT_GE(report.size(), 9u);
        EXPECT_EQ(report[5], "Loading step = 1");
        EXPECT_EQ(report[6], "Iteration Count = 6");
        EXPECT_EQ(report[8], c.Last_Line);
    }
}

// A step that runs out of iterations: the failure block with the advice, and Runtime Error 45
// recorded (code 245); the report routine still writes the section.
TEST(Stiffness_Matrix, IterationLimitEndsTheStudyWithRuntimeError45) {
    Load_Study(2, 2, 1);
    Run_Options.Convergence_Tolerance = -1.0;
    Run_Options.Max_Deflection_Limit = 1.0e9;
    Run_Head_Stiffness_Analysis();
    EXPECT_EQ(Run_Status.i_Error_Code, 245);
    const std::vector<std::string> expected = {
        "",
        "",
        "",
        "A computational error occurred when computing the pile-head stiffness matrix",
        "",
        "Loading step = 1",
        "Iteration Count = 31",
        "",
        "The analysis has reached the iterations limit. Please increase the maximum iterations allowed and repeat the "
        "analysis.",
        "",
        "",
        "Veska ended prematurely due to runtime error number RUN00045"};
    EXPECT_EQ(Unit_Report.Memory_Lines, expected);
    Report_Head_Stiffness_Matrix();
    EXPECT_EQ(case_run::Count_Lines(Unit_Report.Memory_Lines, Row_Not_Computed), 4);
}

// Deflections that are not numbers end the study with Runtime Error 28 (code 228) at once,
// instead of running the step to the iteration limit.
TEST(Stiffness_Matrix, DeflectionsNotANumberEndTheStudyWithRuntimeError28) {
    Load_Study(2, 2, 1);
    Pile_Property_Points.Prop_Modulus(1) = std::numeric_limits<double>::quiet_NaN();
    Pile_Property_Points.Prop_Modulus(2) = std::numeric_limits<double>::quiet_NaN();
    Run_Head_Stiffness_Analysis();
    EXPECT_EQ(Run_Status.i_Error_Code, 228);
    const std::vector<std::string> expected = {
        "**** Runtime Error No. 28 ****", "", "An error has occured in computing pile-head stiffness matrix.",
        "Either top deflection or the maximum change in deflection is not-a-number ",
        "after iteration 1 in the pile-head stiffness computations."};
    EXPECT_EQ(Unit_Report.Memory_Lines, expected);
}

// With a head deflection (or rotation) of 0 there is no stiffness to take: those terms are not
// computed, the others are, and no pair with a missing term goes to the plot file.
TEST(Stiffness_Matrix, ZeroDeflectionGivesNoTerm) {
    Load_Study(2, 2, 1, 0.0, 0.001);
    Run_Head_Stiffness_Analysis();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    Report_Head_Stiffness_Matrix();
    const auto rows = Report_Rows(2);
    ASSERT_EQ(rows.size(), 2u);
    for (const std::string& row : rows[0]) {
        EXPECT_EQ(row.substr(0, 13), "      0.00000");
        EXPECT_EQ(row.substr(52), Not_Computed + Not_Computed);
    }
    for (const std::string& row : rows[1]) EXPECT_EQ(row.find("not computed"), std::string::npos) << row;
    EXPECT_FALSE(Is_True(Kmatrix_Values.b_Terms_Computed(1)));
    EXPECT_TRUE(Is_True(Kmatrix_Values.b_Terms_Computed(3)));
    const Closed_Form exact = Long_Pile(1.0e6, trial_test::Starting_Modulus);
    EXPECT_NEAR(Kmatrix_Values.K33(3), exact.K33, 0.01 * exact.K33);
    EXPECT_EQ(case_run::Count_Prefix(Unit_Plot.Memory_Lines, "    0"), 1);
}

// A method or a spacing outside the codes builds no steps, and none are run on what the slots
// held; the report says that no term was computed.
TEST(Stiffness_Matrix, MethodOutsideTheCodesRunsNoStep) {
    struct Case {
        int Method, Distribution;
    };
    for (const Case c : {Case{3, 0}, Case{-1, 1}, Case{1, 2}}) {
        SCOPED_TRACE(std::to_string(c.Method) + ", " + std::to_string(c.Distribution));
        Load_Study(c.Method, 2, c.Distribution);
        Load_Case_Table.i_Load_Type(1) = 1;
        Load_Case_Table.Load_Condition1(1) = 100.0;
        Run_Head_Stiffness_Analysis();
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_TRUE(Unit_Messages.Memory_Lines.empty());
        EXPECT_EQ(Load_Case_Table.Load_Condition1(1), 100.0);
        Report_Head_Stiffness_Matrix();
        EXPECT_EQ(case_run::Count_Lines(Unit_Report.Memory_Lines, Row_Not_Computed), 4);
    }
}

// The section as laid out for method 2, US and SI headers; a study that is not asked for
// solves nothing.
TEST(Stiffness_Matrix, ReportSectionLayout) {
    for (const int units : {1, 2}) {
        SCOPED_TRACE(units);
        Load_Study(2, 1, 0);
        Run_Options.IUNITS = units;
        Run_Head_Stiffness_Analysis();
        ASSERT_EQ(Run_Status.i_Error_Code, 0);
        Report_Head_Stiffness_Matrix();
        const std::vector<std::string>& r = Unit_Report.Memory_Lines;
        ASSERT_EQ(r.size(), 32u);
        const bool us = units == 1;
        const std::vector<std::string> head = {
            "",
            "",
            "--------------------------------------------------------------------------------",
            "                   Computed Pile-head Stiffness Matrix Values",
            "                  K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head",
            "--------------------------------------------------------------------------------",
            "",
            "Computations are based on input pile-head deflection and rotation values.",
            "",
            "",
            "The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ",
            "and rotation (Type 5) pile-head condition. ",
            "",
            "  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)",
            "",
            "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ",
            "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ",
            us ? "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "
               : "     meters       radians       kN          kN-m          kN/m        kN-m/m  ",
            "  -----------  -----------  -----------  -----------  -----------  -----------"};
        EXPECT_EQ(case_run::Slice(r, 0, head.size()), head);
        EXPECT_EQ(r[19].size(), 78u);
        const std::vector<std::string> second = {
            "",
            "The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ",
            "and rotation (Type 5) pile-head condition. ",
            "",
            "  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)",
            "",
            "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ",
            us ? "   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  "
               : "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ",
            us ? "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad "
               : "     meters       radians       kN           kN-m        kN/rad      kN-m/rad ",
            "  -----------  -----------  -----------  -----------  -----------  -----------"};
        EXPECT_EQ(case_run::Slice(r, 20, second.size()), second);
        EXPECT_EQ(r[30].size(), 78u);
        EXPECT_EQ(r[31], "");
        // the second-series row: deflection 0, the prescribed rotation 0.001 (F12.7)
        EXPECT_EQ(r[30].substr(0, 26), "      0.00000    0.0010000");
    }
    Load_Study(2, 2, 0);
    Run_Status.ib_ComputeKmatrix = L_False;
    Run_Head_Stiffness_Analysis();
    EXPECT_TRUE(Unit_Messages.Memory_Lines.empty());
    EXPECT_EQ(Load_Case_Table.i_Load_Type(1), 0);
}

}  // namespace
