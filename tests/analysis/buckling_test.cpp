// The pile buckling analysis: the buckling load of a long elastic free-head pile against the
// closed form sqrt(k EI), the hyperbolic fit against exact hyperbola data and in the cases where
// no fit can be made, the report and plot records, the capacity check of section 1 (warning
// 356), Runtime Error 47 with the zero form of Line 18, a single trial, and a code already set
// on entry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_phases.h"
#include "analysis/buckling.h"
#include "base/error_records.h"
#include "records/analysis_controls.h"
#include "records/mc_curve_tables.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "run/case_run_helpers.h"
#include "support/run_folder.h"
#include "trial_test_pile.h"

namespace {

// A plot record: the values padded to column 119, the label from column 120.
std::string Plot_Line(const std::string& values, const std::string& label) {
    return values + std::string(119 - values.size(), ' ') + label;
}

const std::string Label_17a_SI = "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept";
const std::string Label_18_SI = "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)";
const std::string Estimate = "Pile buckling capacity estimated from hyperbolic curve = ";

// The number after the label of a report line.
double Value_After(const std::vector<std::string>& report, const std::string& label) {
    const std::size_t at = case_run::Find_Prefix(report, label);
    if (at == case_run::Not_Found) return std::nan("");
    return std::stod(report[at].substr(label.size()));
}

// A semi-infinite beam-column of stiffness EI on a foundation of modulus k, free at its head
// (zero moment), deflects without bound under a head shear as the axial thrust reaches
// P = sqrt(k EI) (Hetenyi 1946: the roots of EI r^4 + P r^2 + k = 0 give a free-end deflection
// proportional to sin(2 theta) / sin(3 theta), theta the argument of the decaying root, which
// turns infinite at theta = 2 pi / 3, P / EI = 2 beta^2). The input: b = 1 m, E = 25 GPa,
// Ks = 20000 kN/m3, 400 increments of 0.075 m, V = 100 kN, ten thrusts from 0 to 141000 kN
// (0.9 of the closed form). The fitted asymptote within 2 % of sqrt(k EI) (the same fit of the
// closed-form deflections comes within 0.5 %), R^2 above 0.9999; every trial recorded, the
// capacity limited to the largest load, which is also the peak thrust: both sentences.
TEST(Pile_Buckling, LongElasticFreeHeadPileBucklesAtSqrtKEI) {
    Reset_All_Records();
    Run_Folder folder;
    ASSERT_EQ(folder.Run_Input(Test_Data_Text("analysis/buckling_long_pile_si.vin")), 0) << folder.Read("messages.txt");
    const double ei = 25000000.0 * 0.0490873852123;
    const double critical = std::sqrt(20000.0 * ei);
    const std::vector<std::string> report = folder.Lines("report.txt");
    const double estimate = Value_After(report, Estimate);
    EXPECT_NEAR(estimate, critical, 0.02 * critical);
    EXPECT_GT(estimate, 141000.0);
    ASSERT_EQ(Buckling_Points.i_Buckling_Count, 10);
    EXPECT_EQ(Buckling_Points.BK_Thrust(10), 141000.0);
    EXPECT_NEAR(Buckling_Points.BK_Thrust(2), 141000.0 / 9.0, 1e-9);
    // the head deflection at no thrust: 2 V beta / k
    const double beta = std::pow(20000.0 / (4.0 * ei), 0.25);
    EXPECT_NEAR(Buckling_Points.BK_Ytop(1), 2.0 * 100.0 * beta / 20000.0, 0.005 * 2.0 * 100.0 * beta / 20000.0);
    EXPECT_EQ(Buckling_Fit.Status, Buckling_Fit_Status::Fitted);
    EXPECT_GT(Buckling_Fit.Buckling_R_Squared, 0.9999);
    EXPECT_EQ(Buckling_Fit.Buckling_Capacity, 141000.0);
    EXPECT_EQ(case_run::Count_Lines(report, "Axial Buckling capacity is limited by the axial structural capacity of the "), 1);
    EXPECT_EQ(case_run::Count_Lines(report, "Axial Buckling capacity is limited by the peak axial thrust reached in the "), 1);
    EXPECT_EQ(case_run::Count_Lines(report, "Maximum axial thrust from analysis                     =      141000. kN"), 1);
    // no capacity check and no percentage line for an elastic section
    EXPECT_EQ(case_run::Count_Prefix(report, "Maximum moment is"), 0);
    EXPECT_EQ(case_run::Count_Prefix(report, "WARNING:"), 0);

    const std::vector<std::string> plot = folder.Lines("plot.txt");
    const std::vector<std::string> line_17a = case_run::Plot_Records(plot, Label_17a_SI);
    ASSERT_EQ(line_17a.size(), 1u);
    EXPECT_EQ(line_17a[0].substr(0, 20), "   10  0.1410000E+06");
    const std::vector<std::string> line_18 = case_run::Plot_Records(plot, Label_18_SI);
    ASSERT_EQ(line_18.size(), 10u);
    EXPECT_EQ(line_18[0].substr(0, 15), "  0.0000000E+00");
    EXPECT_EQ(line_18[9].substr(0, 15), "  0.1410000E+06");
    EXPECT_TRUE(case_run::Plot_Records(plot, "Line 18: Number of buckling points computed").empty());
    const std::vector<std::string> messages = folder.Lines("messages.txt");
    EXPECT_EQ(case_run::Count_Prefix(messages, "Computing lateral response of pile buckling trial "), 10);
    EXPECT_EQ(case_run::Count_Lines(messages, "Computing lateral response of pile buckling trial 10"), 1);
}

// Points on TF - TF(1) = u / (b + a u), u = y - y(1), given at chosen thrusts.
void Set_Hyperbola_Points(double a, double b, double tf1, double y1, const std::vector<double>& thrusts) {
    auto& bp = Buckling_Points;
    bp.i_Buckling_Count = static_cast<int>(thrusts.size());
    for (std::size_t c = 0; c < thrusts.size(); ++c) {
        const double dt = thrusts[c] - tf1;
        const long k = static_cast<long>(c + 1);
        bp.BK_Thrust(k) = thrusts[c];
        bp.BK_Ytop(k) = y1 + b * dt / (1.0 - a * dt);
    }
}

// Exact hyperbola data give back their constants: a, b, the asymptote 1/a + TF(1) and R^2 = 1.
TEST(Pile_Buckling, ExactHyperbolaGivesBackItsConstants) {
    struct Case {
        double A, B, TF1, Y1;
        std::vector<double> Thrusts;
    };
    const Case cases[] = {
        {2e-4, 1e-5, 1000.0, 0.01, {1000.0, 2000.0, 3000.0, 4000.0, 5000.0}},
        {1e-6, 2e-7, 0.0, 0.5, {0.0, 1e5, 2e5, 3e5, 5e5, 8e5, 9e5}},
        {5e-3, -1e-4, -50.0, -0.02, {-50.0, 0.0, 50.0, 100.0}},  // pushed the other way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.A);
        Reset_All_Records();
        Set_Hyperbola_Points(c.A, c.B, c.TF1, c.Y1, c.Thrusts);
        const int count = static_cast<int>(c.Thrusts.size());
        Fit_Buckling_Hyperbola(count);
        const auto& fit = Buckling_Fit;
        EXPECT_EQ(fit.Status, Buckling_Fit_Status::Fitted);
        EXPECT_EQ(fit.i_Fit_Count, count);
        EXPECT_NEAR(fit.Buckling_Fit_a, c.A, 1e-9 * c.A);
        EXPECT_NEAR(fit.Buckling_Fit_b, c.B, 1e-9 * std::fabs(c.B));
        EXPECT_NEAR(fit.Buckling_Capacity, c.TF1 + 1.0 / c.A, 1e-9 * (c.TF1 + 1.0 / c.A));
        EXPECT_NEAR(fit.Buckling_R_Squared, 1.0, 1e-12);
    }
}

// Where no line can be fitted the values are those of an undefined fit (a = 0, b = 1, R^2 = 0,
// no capacity) with the reason, never a quotient by zero: three points whose deflection changes
// sign at point 3 (the fit keeps two: one pair), two points, a zero deflection at point 1, all
// points at one thrust (a minimum load equal to the maximum), and all deflections alike. A fitted
// slope that is not positive gives a and b but no capacity, where it once gave a negative one.
TEST(Pile_Buckling, FitsThatGiveNoCapacity) {
    struct Case {
        const char* Name;
        std::vector<double> Thrusts, Deflections;
        Buckling_Fit_Status Status;
        int Fit_Count;
        bool Line;  // a and b stand
    };
    const Case cases[] = {
        {"sign change at point 3", {0, 10, 20}, {0.01, 0.02, -0.01}, Buckling_Fit_Status::Too_Few_Points, 2, false},
        {"two points", {0, 10}, {0.01, 0.02}, Buckling_Fit_Status::Too_Few_Points, 2, false},
        {"zero deflection first", {0, 10, 20, 30}, {0.0, 0.02, 0.03, 0.04}, Buckling_Fit_Status::Too_Few_Points, 1, false},
        {"one thrust", {50, 50, 50, 50}, {0.01, 0.01, 0.01, 0.01}, Buckling_Fit_Status::Equal_Thrusts, 4, false},
        {"deflections alike", {0, 10, 20, 30}, {0.01, 0.01, 0.01, 0.01}, Buckling_Fit_Status::Too_Few_Points, 4, false},
        // w = u / dT grows more slowly than linearly would give a > 0: here it falls
        {"stiffening", {0, 10, 20, 30}, {0.01, 0.02, 0.025, 0.0275}, Buckling_Fit_Status::No_Asymptote, 4, true},
        // the deflection proportional to the thrust: w the same at every point, a = 0 exactly (the
        // values are exact in binary), and no division by it
        {"straight line", {0, 8, 16, 24}, {0.5, 1.0, 1.5, 2.0}, Buckling_Fit_Status::No_Asymptote, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset_All_Records();
        auto& bp = Buckling_Points;
        bp.i_Buckling_Count = static_cast<int>(c.Thrusts.size());
        for (std::size_t k = 0; k < c.Thrusts.size(); ++k) {
            bp.BK_Thrust(static_cast<long>(k + 1)) = c.Thrusts[k];
            bp.BK_Ytop(static_cast<long>(k + 1)) = c.Deflections[k];
        }
        Fit_Buckling_Hyperbola(bp.i_Buckling_Count);
        const auto& fit = Buckling_Fit;
        EXPECT_EQ(fit.Status, c.Status);
        EXPECT_EQ(fit.i_Fit_Count, c.Fit_Count);
        EXPECT_EQ(fit.Buckling_Capacity, 0.0);
        EXPECT_TRUE(std::isfinite(fit.Buckling_Fit_a));
        EXPECT_TRUE(std::isfinite(fit.Buckling_Fit_b));
        EXPECT_TRUE(std::isfinite(fit.Buckling_R_Squared));
        if (!c.Line) {
            EXPECT_EQ(fit.Buckling_Fit_a, 0.0);
            EXPECT_EQ(fit.Buckling_Fit_b, 1.0);
            EXPECT_EQ(fit.Buckling_R_Squared, 0.0);
        } else {
            EXPECT_LE(fit.Buckling_Fit_a, 0.0);
        }
    }
}

// The buckling study run straight on the pile of the trial tests: a linear pile of EI = 1e6 kN m2
// on k = 50000 kN/m2 (sqrt(k EI) = 223607 kN), 100 increments of 0.2 m, an elastic section.
void Load_Study(int head, int steps, double min_load, double max_load) {
    trial_test::Load({});
    Run_Status.ib_ComputePileBuckling = L_True;
    Pile_Section(1).i_Section_Type = 11;
    auto& ac = Analysis_Controls;
    ac.i_Buckling_Head = head;
    ac.i_Buckling_Steps = steps;
    ac.Buckling_Shear = 100.0;
    ac.Buckling_Moment = 50.0;
    ac.Buckling_Slope = 0.001;
    ac.Buckling_Rot_Stiffness = 2.5e6;
    ac.Buckling_Min_Load = min_load;
    ac.Buckling_Max_Load = max_load;
}

// The report of a run whose trials all succeed, head by head: the loads, the head block from slot
// 1 of the load-case table, the points table, the fit, the limits, the labelled values, the
// notes; Line 17a and the Lines 18.
TEST(Pile_Buckling, ReportSectionByHeadCondition) {
    struct Case {
        int Head;
        std::vector<std::string> Head_Block;
    };
    const Case cases[] = {
        {0,
         {"Pile-head Condition 0, Shear Force and Moment", "", "Shear      =            100. kN",
          "Moment     =             50. m-kN"}},
        {1,
         {"Pile-head Condition 1, Shear Force and Pile-head Slope", "", "Shear      =            100. kN",
          "Slope      =         0.00100"}},
        {2,
         {"Pile-head Condition 2, Shear Force and Rotational Restraint", "", "Shear      =            100. kN",
          "Rot. Rest. =   0.2500000E+07 m-kN/Radian"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Head);
        Load_Study(c.Head, 5, 0.0, 100000.0);
        Run_Pile_Buckling_Analysis();
        ASSERT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_EQ(Load_Case_Table.Load_Condition1(5), 100.0);
        const std::vector<std::string>& r = Unit_Report.Memory_Lines;
        const std::vector<std::string> head = {
            "",
            "--------------------------------------------------------------------------------",
            "                        Results of Pile Buckling Analysis",
            "--------------------------------------------------------------------------------",
            "",
            "Minimum Compression Loading for Pile Buckling Analysis =       0.0000 kN",
            "",
            "Maximum Compression Loading for Pile Buckling Analysis =      100000. kN",
            ""};
        EXPECT_EQ(case_run::Slice(r, 0, head.size()), head);
        EXPECT_EQ(case_run::Slice(r, head.size(), 4), c.Head_Block);
        const std::vector<std::string> table = {
            "",
            "",
            "   Trial          Axial        Pile Head        Maximum        Maximum  ",
            "   Thrust         Thrust       Deflection       Moment          Shear   ",
            "   Number           kN           meters          kN-m            kN     ",
            "------------   ------------   ------------   ------------   ------------"};
        EXPECT_EQ(case_run::Slice(r, head.size() + 4, table.size()), table);
        const std::size_t rows = head.size() + 4 + table.size();
        EXPECT_EQ(r[rows].substr(0, 27), "       1             0.0000");
        EXPECT_EQ(r[rows + 4].substr(0, 27), "       5            100000.");
        const std::vector<std::string> fit = {
            "",
            "",
            "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)] + TF(y(1))",
            ""};
        EXPECT_EQ(case_run::Slice(r, rows + 5, fit.size()), fit);
        EXPECT_EQ(r[rows + 9].substr(0, Estimate.size()), Estimate);
        EXPECT_EQ(r[rows + 10], "Maximum axial thrust from analysis                     =      100000. kN");
        const std::vector<std::string> limits = {
            "",
            "Axial Buckling capacity is limited by the axial structural capacity of the ",
            "pile.",
            "",
            "",
            "Axial Buckling capacity is limited by the peak axial thrust reached in the ",
            "buckling analysis.",
            ""};
        EXPECT_EQ(case_run::Slice(r, rows + 11, limits.size()), limits);
        const std::size_t values = rows + 11 + limits.size();
        EXPECT_EQ(r[values].substr(0, 57), "Fitting parameter a (slope)                            = ");
        EXPECT_EQ(r[values].substr(69), " kN");
        EXPECT_EQ(r[values + 1].substr(0, 57), "Fitting parameter b (intercept)                        = ");
        EXPECT_EQ(r[values + 2].substr(0, 57), "Lateral pile deflection at minimum axial thrust, y(1)  = ");
        EXPECT_EQ(r[values + 2].substr(69), " m");
        EXPECT_EQ(r[values + 3].substr(0, 57), "R-squared for fitted curve                             = ");
        EXPECT_EQ(r[values + 3].size(), 69u);
        EXPECT_EQ(r[values + 4], "");
        EXPECT_EQ(r[values + 5], "Note: The axial buckling capacity is a function of pile-head loading, pile-head ");
        EXPECT_EQ(r[values + 10], "");
        EXPECT_EQ(r[values + 11], "The pile buckling capacity estimated from the hyperbolic curve fitting method ");
        EXPECT_EQ(r[values + 17], "axial thrust for which a solution was reported. ");
        EXPECT_EQ(r[values + 18], "");
        EXPECT_EQ(r.size(), values + 19);

        const std::vector<std::string>& plot = Unit_Plot.Memory_Lines;
        ASSERT_EQ(plot.size(), 6u);
        EXPECT_EQ(plot[0].substr(0, 20), "    5  0.1000000E+06");
        EXPECT_EQ(plot[0].substr(119), Label_17a_SI);
        EXPECT_EQ(plot[5].substr(0, 15), "  0.1000000E+06");
        EXPECT_EQ(plot[5].substr(119), Label_18_SI);
    }
}

const std::vector<std::string> Error_47 = {
    "",
    "",
    "**** Runtime Error No. 47 ****",
    "",
    "Problem: No computations for pile buckling were successful.",
    "         This may be due to either no pile-head loading being specified or ",
    "         by specifying pile-head loading that is too high to obtain ",
    "         a solution.",
    "Solution: Please revise the input data for control of pile buckling analyses.",
    ""};

// No recorded point: the loads and the head block, then Runtime Error 47 (code 247) and the zero
// form of Line 18, no Line 17a. Here every trial converges beyond the deflection limit and is
// skipped, so all run.
TEST(Pile_Buckling, NoPointGivesRuntimeError47AndTheZeroLine18) {
    Load_Study(0, 3, 0.0, 1000.0);
    Run_Options.Max_Deflection_Limit = 1e-6;
    Run_Pile_Buckling_Analysis();
    EXPECT_EQ(Run_Status.i_Error_Code, 247);
    const std::vector<std::string>& r = Unit_Report.Memory_Lines;
    ASSERT_EQ(r.size(), 13u + Error_47.size());
    EXPECT_EQ(case_run::Slice(r, 13, Error_47.size()), Error_47);
    EXPECT_EQ(Unit_Plot.Memory_Lines,
              std::vector<std::string>{Plot_Line("    0  0.0000000E+00  0.0000000E+00",
                                                 "Line 18: Number of buckling points computed, Vtop, Mtop")});
    EXPECT_EQ(Unit_Messages.Memory_Lines.size(), 3u);
}

// The report where the fit gives no capacity, from points set by hand: the estimate and a, b
// and R^2 "not computed" with the reason, the capacity limited only by a peak thrust below the
// largest load; a slope that is not positive with a and b printed.
TEST(Pile_Buckling, ReportWithoutACapacity) {
    struct Case {
        const char* Name;
        std::vector<double> Thrusts, Deflections;
        double Max_Load;
        std::vector<std::string> Reason;
        bool Line;
        bool Peak_Sentence;
        const char* Line_17a;
    };
    const Case cases[] = {
        {"one thrust",
         {5000, 5000, 5000},
         {0.01, 0.01, 0.01},
         5000.0,
         {"The hyperbolic curve is not fitted: the recorded points are all at one axial",
          "thrust, so there is no change of thrust to fit."},
         false,
         false,
         "    3  0.0000000E+00  0.0000000E+00  0.1000000E+01"},
        {"two points below the largest load",
         {0, 1000},
         {0.01, 0.02},
         3000.0,
         {"The hyperbolic curve is not fitted: it needs at least three recorded points",
          "whose pile-head deflections have one sign and differ."},
         false,
         true,
         "    2  0.1000000E+04  0.0000000E+00  0.1000000E+01"},
        {"stiffening",
         {0, 10, 20, 30},
         {0.01, 0.02, 0.025, 0.0275},
         30.0,
         {"The fitted curve has a slope a that is not positive: the thrust does not level",
          "off as the deflection grows, so it gives no buckling capacity."},
         true,
         false,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load_Study(0, 3, 0.0, c.Max_Load);
        auto& bp = Buckling_Points;
        bp.i_Buckling_Count = static_cast<int>(c.Thrusts.size());
        for (std::size_t k = 0; k < c.Thrusts.size(); ++k) {
            bp.BK_Thrust(static_cast<long>(k + 1)) = c.Thrusts[k];
            bp.BK_Ytop(static_cast<long>(k + 1)) = c.Deflections[k];
        }
        Write_Buckling_Results();
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        const std::vector<std::string>& r = Unit_Report.Memory_Lines;
        const std::size_t at = case_run::Find_Prefix(r, Estimate);
        ASSERT_NE(at, case_run::Not_Found);
        EXPECT_EQ(r[at], Estimate + "not computed");
        EXPECT_EQ(case_run::Slice(r, at + 1, 2), c.Reason);
        const std::string not_computed = "not computed";
        const std::size_t a_line = case_run::Find_Prefix(r, "Fitting parameter a (slope)");
        ASSERT_NE(a_line, case_run::Not_Found);
        EXPECT_EQ(r[a_line].substr(57) == not_computed, !c.Line) << r[a_line];
        const std::size_t r2_line = case_run::Find_Prefix(r, "R-squared for fitted curve");
        EXPECT_EQ(r[r2_line].substr(57) == not_computed, !c.Line) << r[r2_line];
        EXPECT_EQ(r[r2_line + 1], "");
        EXPECT_EQ(case_run::Count_Prefix(r, "Axial Buckling capacity is limited by the peak"), c.Peak_Sentence ? 1 : 0);
        EXPECT_EQ(case_run::Count_Prefix(r, "Axial Buckling capacity is limited by the axial"), 0);
        for (const std::string& line : r) EXPECT_EQ(line.find("Not-a-Number"), std::string::npos) << line;
        ASSERT_FALSE(Unit_Plot.Memory_Lines.empty());
        if (c.Line_17a != nullptr) {
            EXPECT_EQ(Unit_Plot.Memory_Lines[0].substr(0, 50), c.Line_17a);
        }
        if (c.Line) {
            EXPECT_EQ(Unit_Plot.Memory_Lines[0].substr(5, 15), "  0.0000000E+00");  // no capacity
        }
    }
}

// Section 1 of a type with an axial capacity: a minimum load above it brings both loads down to
// it (one warning block, warning 356 counted once), and every trial runs at that thrust, so the
// fit has one thrust and says so; a maximum load above it alone brings the maximum down. The
// largest moment against the nominal capacity MC_Mn(1, 1), or, for a capacity of 0, a sentence in
// place of a quotient by zero.
TEST(Pile_Buckling, CapacityOfSectionOneLimitsTheLoads) {
    struct Case {
        const char* Name;
        double Min_Load, Max_Load, Mn;
        const char* Word;
        double Min_After, Max_After;
        const char* Moment_Line;
    };
    const Case cases[] = {
        {"minimum above", 20000.0, 30000.0, 1000.0, "minimum", 10000.0, 10000.0, nullptr},
        {"maximum above", 0.0, 30000.0, 0.0, "maximum", 0.0, 10000.0,
         "Maximum moment is not compared: the plastic moment capacity of pile section 1 is 0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load_Study(0, 3, c.Min_Load, c.Max_Load);
        Pile_Section(1).i_Section_Type = 1;
        Pile_Section(1).Pn_Compression = 10000.0;
        MC_Curve_Tables.MC_Mn(1, 1) = c.Mn;
        // The section type only gives the capacity check its axial capacity: the trials keep the
        // elastic stiffness of the test pile, which has no bending curves to update from.
        Run_Options.i_Analysis_Type = 0;
        Run_Pile_Buckling_Analysis();
        ASSERT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_EQ(Analysis_Controls.Buckling_Min_Load, c.Min_After);
        EXPECT_EQ(Analysis_Controls.Buckling_Max_Load, c.Max_After);
        EXPECT_EQ(Warning_Log.Warning_Count(356), 1);
        const std::string word = c.Word;
        const std::vector<std::string> warning = {
            "", "", "", "WARNING:  The " + word + " compression loading specified for the pile buckling ",
            "          analysis exceeds the structural capacity of the pile. The " + word + " ",
            "          compression loading has been reduced to the axial compression ", "          capacity of the pile.",
            ""};
        EXPECT_EQ(case_run::Slice(Unit_Report.Memory_Lines, 0, warning.size()), warning);
        EXPECT_EQ(case_run::Count_Prefix(Unit_Report.Memory_Lines, "WARNING:"), 1);
        EXPECT_EQ(Buckling_Points.BK_Thrust(3), c.Max_After);
        const std::vector<std::string>& r = Unit_Report.Memory_Lines;
        const std::size_t moment_line = case_run::Find_Prefix(r, "Maximum moment is");
        ASSERT_NE(moment_line, case_run::Not_Found);
        if (c.Moment_Line != nullptr) {
            EXPECT_EQ(r[moment_line], c.Moment_Line);
        } else {
            // |100 Mmax / Mn| as F6.2, Mmax the largest |moment| of the points
            double mmax = 0.0;
            for (int k = 1; k <= 3; ++k) mmax = std::fmax(mmax, std::fabs(Buckling_Points.BK_Max_Moment(k)));
            EXPECT_EQ(r[moment_line], "Maximum moment is " + Format_Text("(F6.2)", {100.0 * mmax / c.Mn}) +
                                          "% of the plastic moment capacity of pile section 1");
            EXPECT_EQ(Buckling_Fit.Status, Buckling_Fit_Status::Equal_Thrusts);
        }
        EXPECT_EQ(r[moment_line - 1], "");
        EXPECT_EQ(r[moment_line + 1], "");
    }
}

// A single trial once divided 0/0 for its thrust; it is placed at the minimum load, recorded,
// and the fit says that it has too few points.
TEST(Pile_Buckling, SingleTrialAtTheMinimumLoad) {
    Load_Study(0, 1, 2000.0, 9000.0);
    Run_Pile_Buckling_Analysis();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Buckling_Points.i_Buckling_Count, 1);
    EXPECT_EQ(Buckling_Points.BK_Thrust(1), 2000.0);
    EXPECT_TRUE(std::isfinite(Buckling_Points.BK_Ytop(1)));
    EXPECT_EQ(Buckling_Fit.Status, Buckling_Fit_Status::Too_Few_Points);
    // below the largest load: the single thrust is the capacity the analysis reached
    EXPECT_EQ(Buckling_Fit.Buckling_Capacity, 2000.0);
    EXPECT_EQ(Unit_Messages.Memory_Lines,
              std::vector<std::string>{"Computing lateral response of pile buckling trial 1"});
}

// With the code of an earlier study standing, the analysis checks the loads, sets up its first
// trial with its progress line and returns at the first test of the code, without a report or
// plot record; without the option it does nothing.
TEST(Pile_Buckling, CodeSetOnEntryWritesNothing) {
    Load_Study(0, 3, 0.0, 1000.0);
    Run_Status.i_Error_Code = 248;
    Run_Pile_Buckling_Analysis();
    EXPECT_EQ(Run_Status.i_Error_Code, 248);
    EXPECT_TRUE(Unit_Report.Memory_Lines.empty());
    EXPECT_TRUE(Unit_Plot.Memory_Lines.empty());
    EXPECT_EQ(Unit_Messages.Memory_Lines,
              std::vector<std::string>{"Computing lateral response of pile buckling trial 1"});

    Load_Study(0, 3, 0.0, 1000.0);
    Run_Status.ib_ComputePileBuckling = L_False;
    Run_Pile_Buckling_Analysis();
    EXPECT_TRUE(Unit_Report.Memory_Lines.empty());
    EXPECT_TRUE(Unit_Messages.Memory_Lines.empty());
}

}  // namespace
