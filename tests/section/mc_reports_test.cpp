// The moment-curvature reports, capacity tables and equivalent elastoplastic curves: table
// layouts and factored rows against the lines gfortran writes for the same values and edit
// descriptors (tests/section/gfortran_mc_report_lines.f90), the equal-area plastic moment of
// hand-made curves, the summary-only report, the plot records and the elastoplastic curve of a
// computed shaft.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/edit_format.h"
#include "records/mc_curve_tables.h"
#include "records/section_codes.h"
#include "records/unit_labels.h"
#include "section/mc_reports.h"
#include "section/mc_request.h"
#include "section/mc_table_layout.h"
#include "section/mc_work_curves.h"
#include "section/section_materials.h"
#include "section/section_report_labels.h"
#include "section/section_strain_state.h"
#include "section/sliced_section_fixture.h"

namespace {

using Lines = std::vector<std::string>;

std::string Trimmed(const std::string& line) {
    const std::size_t last = line.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : line.substr(0, last + 1);
}

Lines Trimmed(const Lines& lines) {
    Lines trimmed;
    for (const std::string& line : lines) trimmed.push_back(Trimmed(line));
    return trimmed;
}

bool Contains(const Lines& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

class MC_Reports : public Sliced_Section_Test {
public:
    // The codes and labels of a section as the driver sets them, without its working data.
    static void Use_Codes(int units, int shape, int kind, int material) {
        Restart(units);
        Section_Codes.i_MC_Units = units;
        Section_Codes.i_Section_Shape = shape;
        Section_Codes.i_Reinforcement_Kind = kind;
        Section_Codes.i_Material_Kind = material;
        Section_Report_Labels.Label_Section_Force = units == 1 ? "kips    " : "kN      ";
    }

    // Curve j of points (curvature, moment), its yield and crack points.
    static void Use_Curve(int j, const std::vector<double>& phi, const std::vector<double>& M, int yield, int crack) {
        MC_Work_Curves_Type& w = MC_Work_Curves;
        const int n = static_cast<int>(phi.size());
        w.i_Work_Points(j) = n;
        for (int i = 1; i <= n; ++i) {
            w.Work_Curvature(i, j) = phi[i - 1];
            w.Work_Moment(i, j) = M[i - 1];
            w.Work_EI(i, j) = M[i - 1] / phi[i - 1];
        }
        w.i_First_Yield_Point(j) = yield;
        w.i_First_Crack_Point(j) = crack;
    }
};

// SI cased shaft (shape 6 with bars): ten columns of width 13 with a gap of 1, the casing stress
// before the run message, the SI units row alone, each unit centred under its own column.
TEST_F(MC_Reports, CasedShaftSITableAsGfortranWritesIt) {
    Use_Codes(2, Shape_Drilled_Shaft_With_Casing, Reinforcement_Bars, Material_Concrete);
    MC_Request.MC_Input_Thrusts(1) = 100.0;
    Section_Strain_State.i_MC_Thrust = 1;
    int mode = 1;
    int ep = 0;
    Write_Moment_Curvature_Table(mode, ep);
    MC_Work_Curves_Type& w = MC_Work_Curves;
    w.i_Work_Points(1) = 1;
    w.Work_Curvature(1, 1) = 0.0000492;
    w.Work_Moment(1, 1) = 472.2573053;
    w.Work_EI(1, 1) = 9598234.5;
    w.Work_NA_Depth(1, 1) = 0.4572;
    w.Work_Comp_Strain(1, 1) = 0.00012;
    w.Work_Tens_Strain(1, 1) = -0.0025;
    w.Work_Max_Conc_Stress(1, 1) = 25000.5;
    w.Work_Max_Steel_Stress(1, 1) = -413685.4;
    w.Work_Max_Casing_Stress(1, 1) = 1.23456e11;
    w.Run_Message(1, 1) = {'C', ' ', 'Y'};
    Write_Moment_Curvature_Rows(1);
    const Lines expected{
        "",
        "",
        "Axial Thrust Force =    100.000 kN      ",
        "",
        "    Bending       Bending       Bending      Depth to      Max Comp      Max Tens      Max Conc      Max Steel    Max Casing  Run",
        "   Curvature      Moment       Stiffness      N Axis        Strain        Strain        Stress        Stress        Stress    Msg",
        "     rad/m         kN-m          kN-m2          m            m/m            m/m           kPa           kPa           kPa        ",
        "------------- ------------- ------------- ------------- ------------- ------------- ------------- ------------- ------------- ---",
        "   0.00004920   472.2573053      9598234.     0.4572000     0.0001200    -0.0025000        25000.      -413685.   0.12346E+12 C Y",
    };
    EXPECT_EQ(Report(), expected);
    EXPECT_EQ(MC_Table_Layout.i_Cell_Width, 13);
}

// A narrow report: curvature, moment, stiffness and neutral axis in 16 columns with gaps of 3,
// then the run message; the US units row alone.
TEST_F(MC_Reports, NarrowReportTableAsGfortranWritesIt) {
    Use_Codes(1, Shape_Drilled_Shaft, Reinforcement_Bars, Material_Concrete);
    Run_Status.ib_PrintNarrowReport = L_True;
    MC_Request.MC_Input_Thrusts(1) = 0.0;
    Section_Strain_State.i_MC_Thrust = 1;
    int mode = 1;
    int ep = 0;
    Write_Moment_Curvature_Table(mode, ep);
    MC_Work_Curves_Type& w = MC_Work_Curves;
    w.i_Work_Points(1) = 1;
    w.Work_Curvature(1, 1) = 0.00000125;
    w.Work_Moment(1, 1) = 472.2573053;
    w.Work_EI(1, 1) = 377805844.0;
    w.Work_NA_Depth(1, 1) = 5.443897;
    w.Work_Max_Steel_Stress(1, 1) = 99.0;  // not a column of the narrow table
    w.Run_Message(1, 1) = {'C', ' ', ' '};
    Write_Moment_Curvature_Rows(1);
    const Lines expected{
        "",
        "",
        "Axial Thrust Force =      0.000 kips",
        "",
        "     Bending            Bending            Bending           Depth to       Run",
        "    Curvature           Moment            Stiffness           N Axis        Msg",
        "     rad/in.            in-kip             kip-in2              in",
        "----------------   ----------------   ----------------   ----------------   ---",
        "    0.0000012500     472.2573053000         377805844.       5.4438970000   C",
    };
    EXPECT_EQ(Trimmed(Report()), expected);
    // the units row keeps the three blanks of the run-message column
    EXPECT_EQ(Report()[6].size(), 79u);
}

// Every layout of the table, by shape and reinforcement kind; a section matching none keeps the
// columns of the one before it with the normal width.
TEST_F(MC_Reports, ColumnsOfEveryLayout) {
    struct Case {
        int Shape, Kind;
        std::vector<int> Codes;
    };
    const Case cases[] = {
        {1, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {3, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {6, 2, {1, 2, 3, 4, 5, 6, 7, 8, 10, 9}},
        {7, 2, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9}},
        {9, 1, {1, 2, 3, 4, 12, 9}},
        {10, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {2, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {13, 2, {1, 2, 3, 4, 5, 6, 13, 14, 8, 9}},
        {15, 2, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9}},
        {17, 1, {1, 2, 3, 4, 12, 9}},
        // shape 2 with bars has no layout: the columns of the case before
        {2, 2, {1, 2, 3, 4, 12, 9}},
    };
    Restart(1);
    for (const Case& c : cases) {
        Section_Codes.i_Section_Shape = c.Shape;
        Section_Codes.i_Reinforcement_Kind = c.Kind;
        MC_Table_Layout.i_Cell_Width = 16;  // a narrow report before
        int mode = 1;
        int ep = 0;
        Write_Moment_Curvature_Table(mode, ep);
        for (int p = 1; p <= MC_Table_Positions; ++p) {
            const int expected = p <= static_cast<int>(c.Codes.size()) ? c.Codes[static_cast<std::size_t>(p - 1)] : 0;
            EXPECT_EQ(MC_Table_Layout.i_Column_Code(p), expected) << c.Shape << " " << p;
        }
        EXPECT_EQ(MC_Table_Layout.i_Cell_Width, 13) << c.Shape;
        EXPECT_EQ(MC_Table_Layout.i_Cell_Gap, 1) << c.Shape;
    }
}

// The factored rows: 0.65 P = 0.52 Pc and 0.75 P = 0.6375 Pc exactly are printed unchanged and
// unmarked, larger factored thrusts are capped and marked, the 0.90 rows never; EIu
// interpolated on the computed curve at the factored moment. The footnote follows.
TEST_F(MC_Reports, FactoredCapacitiesCappedStrictlyAsGfortranWritesThem) {
    ASSERT_EQ(0.65 * 800.0, 0.52 * 1000.0);
    ASSERT_EQ(0.75 * 850.0, 0.6375 * 1000.0);
    Use_Codes(1, Shape_Drilled_Shaft, Reinforcement_Bars, Material_Concrete);
    Unit_Labels.Label_Moment_8 = "in-kip  ";
    Section_Strain_State.Nominal_Axial_Capacity = 1000.0;
    MC_Request.i_MC_Input_Thrust_Count = 3;
    const double P[] = {800.0, 850.0, 900.0};
    const double Mn[] = {500.0, 600.0, 700.0};
    MC_Work_Curves_Type& w = MC_Work_Curves;
    for (int j = 1; j <= 3; ++j) {
        MC_Request.MC_Input_Thrusts(j) = P[j - 1];
        w.Work_Mn(j) = Mn[j - 1];
        w.Work_Mn_Strain(j) = 0.003;
        w.i_Work_Points(j) = 3;
        const double M[] = {100.0, 1000.0, 2000.0};
        const double EI[] = {6e5, 5e5, 4e5};
        for (int i = 1; i <= 3; ++i) {
            w.Work_Moment(i, j) = M[i - 1];
            w.Work_EI(i, j) = EI[i - 1];
        }
    }
    Run_Status.i_Current_Section = 2;
    Write_Moment_Capacity_Summary();
    const Lines rows{
        "   1       0.65         800.000000    500.000000    520.000000    325.000000       575000.",
        "   2       0.65         850.000000    600.000000    520.000000*   390.000000       567778.",
        "   3       0.65         900.000000    700.000000    520.000000*   455.000000       560556.",
        "",
        "   1       0.75         800.000000    500.000000    600.000000    375.000000       569444.",
        "   2       0.75         850.000000    600.000000    637.500000    450.000000       561111.",
        "   3       0.75         900.000000    700.000000    637.500000*   525.000000       552778.",
        "",
        "   1       0.90         800.000000    500.000000    720.000000    450.000000       561111.",
        "   2       0.90         850.000000    600.000000    765.000000    540.000000       551111.",
        "   3       0.90         900.000000    700.000000    810.000000    630.000000       541111.",
        "",
        "* Maximum axial load including effects of accidental eccentricity (ACI 318)",
        "",
        "",
        "",
    };
    const Lines report = Trimmed(Report());
    ASSERT_GE(report.size(), rows.size());
    EXPECT_EQ(Lines(report.end() - static_cast<long>(rows.size()), report.end()), rows);
    EXPECT_EQ(report[3], "   Summary of Results for Nominal Moment Capacity for Section 2");
    EXPECT_EQ(report[10], "  No.              kips                 in-kip               Strain");
    EXPECT_EQ(report[12], "   1               800.000               500.000           0.00300000");
    // the lines between the blocks hold one blank
    EXPECT_EQ(Report()[Report().size() - 9], " ");
}

// Without a capped row no footnote; a steel section has the plain table of nominal capacities.
TEST_F(MC_Reports, NoFootnoteWithoutCapAndSteelTable) {
    Use_Codes(2, Shape_Steel_Pipe_Pile, Reinforcement_Structural_Steel, Material_Steel);
    Section_Strain_State.Nominal_Axial_Capacity = 1000.0;
    MC_Request.i_MC_Input_Thrust_Count = 1;
    MC_Request.MC_Input_Thrusts(1) = -132.8893692468;
    MC_Work_Curves.Work_Mn(1) = 9732.0;
    Write_Moment_Capacity_Summary();
    EXPECT_TRUE(Contains(Report(), "                    kN                       kN-m      "));
    EXPECT_TRUE(Contains(Report(), "  1           -132.8893692468                     9732."));
    EXPECT_FALSE(Contains(Report(), "Ult. (Fac)"));

    Use_Codes(1, Shape_Drilled_Shaft, Reinforcement_Bars, Material_Concrete);
    Section_Strain_State.Nominal_Axial_Capacity = 1000.0;
    MC_Request.i_MC_Input_Thrust_Count = 1;
    MC_Request.MC_Input_Thrusts(1) = 100.0;
    MC_Work_Curves.Work_Mn(1) = 500.0;
    MC_Work_Curves.i_Work_Points(1) = 1;
    Write_Moment_Capacity_Summary();
    EXPECT_TRUE(Contains(Report(), "Ult. (Fac)"));
    EXPECT_FALSE(Contains(Report(), "* Maximum axial load"));
}

// A bilinear curve (EI 1000 to M = 5, flat after) whose first yield is marked below the knee
// returns its own plastic moment; the first and second points lie on the cracked stiffness.
TEST_F(MC_Reports, BilinearCurveReturnsItsOwnPlasticMoment) {
    Use_Codes(1, Shape_Drilled_Shaft, Reinforcement_Bars, Material_Concrete);
    std::vector<double> phi, M;
    for (int i = 1; i <= 20; ++i) {
        phi.push_back(0.001 * i);
        M.push_back(i < 5 ? 1000.0 * 0.001 * i : 5.0);
    }
    for (int yield : {3, 5}) {
        Section_Materials.Conc_Ec = 3605.0;
        Use_Curve(1, phi, M, yield, 1);
        Compute_Equivalent_Elastoplastic_Curve(1);
        const MC_Work_Curves_Type& w = MC_Work_Curves;
        ASSERT_TRUE(Is_True(w.b_EP_Curve_Made(1)));
        EXPECT_NEAR(w.EP_Work_Moment(3, 1), 5.0, 2e-3) << yield;
        EXPECT_NEAR(w.EP_Work_EI(1, 1), 1000.0, 1e-9) << yield;
        EXPECT_EQ(w.EP_Work_Curvature(2, 1), phi[static_cast<std::size_t>(yield - 1)]);
        EXPECT_EQ(w.EP_Work_Curvature(4, 1), phi.back());
        EXPECT_EQ(w.EP_Work_Moment(4, 1), w.EP_Work_Moment(3, 1));
        EXPECT_NEAR(w.EP_Work_Curvature(3, 1), w.EP_Work_Moment(3, 1) / 1000.0, 1e-15);
    }
}

// A hand-drawn curve that keeps rising after yield: the plastic moment of equal area lies
// between the yield moment and the largest moment, and balances the areas within 1e-4.
TEST_F(MC_Reports, EqualAreaMomentOfAHandDrawnCurveLiesInItsBracket) {
    Use_Codes(1, Shape_Drilled_Shaft, Reinforcement_Bars, Material_Concrete);
    const std::vector<double> phi{1e-5, 2e-5, 3e-5, 5e-5, 8e-5, 12e-5, 20e-5, 30e-5};
    const std::vector<double> M{100.0, 190.0, 260.0, 330.0, 370.0, 395.0, 410.0, 415.0};
    Section_Materials.Conc_Ec = 3605.0;
    Use_Curve(1, phi, M, 3, 1);
    Compute_Equivalent_Elastoplastic_Curve(1);
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    const double Mp = w.EP_Work_Moment(3, 1);
    EXPECT_GE(Mp, 260.0);
    EXPECT_LE(Mp, 415.0);
    // the areas beyond point 4, by the trapezoids of the computed curve and the same differences
    const double EIcr = 260.0 / 3e-5;
    double A = 0.0;
    double D = 0.0;
    for (std::size_t k = 3; k + 1 < phi.size(); ++k) {
        A += 0.5 * (M[k] + M[k + 1]) * (phi[k + 1] - phi[k]);
        const double Me = phi[k + 1] < Mp / EIcr ? EIcr * phi[k + 1] : Mp;
        D += 0.5 * (phi[k + 1] - phi[k]) * (Me - M[k + 1]);
    }
    EXPECT_LT(std::fabs(D) / A, 1e-4);
}

// Yield at the next-to-last point leaves no area beyond it (A = 0, no division 0/0): Mp stays
// the yield moment. Yield at the last point: points 2, 3 and 4 coincide. The block is written
// with the cell width of the table, as gfortran writes it.
TEST_F(MC_Reports, YieldAtTheEndOfTheCurveAsGfortranWritesIt) {
    Use_Codes(1, Shape_Drilled_Shaft, Reinforcement_Bars, Material_Concrete);
    int mode = 1;
    int ep = 0;
    Write_Moment_Curvature_Table(mode, ep);
    Unit_Report.Memory_Lines.clear();
    Section_Materials.Conc_Ec = 3605.0;
    Use_Curve(1, {1e-5, 2.5e-5, 2e-4}, {3600.0, 9000.0, 9000.0}, 2, 1);
    Compute_Equivalent_Elastoplastic_Curve(1);
    EXPECT_EQ(MC_Work_Curves.EP_Work_Moment(3, 1), 9000.0);
    EXPECT_EQ(MC_Work_Curves.EP_Work_Curvature(4, 1), 2e-4);
    const Lines expected{
        "",
        "Equivalent Elastoplastic (CALTRANS) Moment Curvature",
        "",
        "    Bending       Bending       Bending",
        "   Curvature      Moment       Stiffness",
        "    rad/in.       in-kip        kip-in2",
        "------------- ------------- -------------",
        "      0.00000       0.00000    360000000.",
        "   0.00002500         9000.    360000000.",
        "   0.00002500         9000.    360000000.",
        "    0.0002000         9000.     45000000.",
        "",
        "     Mp     =       750.000 kip-ft",
        "     Icr    =     4.8158422 ft^4",
        "     Phi yi =    0.00002500 rad/in",
        "     Phi p  =     0.0001750 rad/in",
    };
    EXPECT_EQ(Trimmed(Report()), expected);

    Use_Codes(2, Shape_Drilled_Shaft, Reinforcement_Bars, Material_Concrete);
    Write_Moment_Curvature_Table(mode, ep);
    Unit_Report.Memory_Lines.clear();
    Section_Materials.Conc_Ec = 3605.0;
    Use_Curve(1, {1e-5, 2.5e-5, 2e-4}, {3600.0, 9000.0, 9000.0}, 3, 1);
    Compute_Equivalent_Elastoplastic_Curve(1);
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    for (int k = 2; k <= 4; ++k) {
        EXPECT_EQ(w.EP_Work_Curvature(k, 1), 2e-4) << k;
        EXPECT_EQ(w.EP_Work_Moment(k, 1), 9000.0) << k;
    }
    EXPECT_TRUE(Contains(Report(), "     Mp     =         9000. kN-m  "));
    EXPECT_TRUE(Contains(Report(), " rad/m ,"));
    // yield at the next-to-last point again, SI: Icr in m^4 without the conversion to ft
    Unit_Report.Memory_Lines.clear();
    Use_Curve(1, {1e-5, 2.5e-5, 2e-4}, {3600.0, 9000.0, 9000.0}, 2, 1);
    Compute_Equivalent_Elastoplastic_Curve(1);
    EXPECT_TRUE(Contains(Report(), "     Icr    =        99861. m^4   "));
    EXPECT_TRUE(Contains(Report(), "     Phi yi =    0.00002500 rad/m ,"));
}

// A curve without a yield point has no elastoplastic curve: a notice names the thrust and the
// section, the computed curve stays and no point 0 is read. Without a crack no Icr line.
TEST_F(MC_Reports, CurveWithoutYieldPointKeepsItsPoints) {
    Use_Codes(1, Shape_Drilled_Shaft, Reinforcement_Bars, Material_Concrete);
    Run_Status.i_Current_Section = 3;
    Use_Curve(2, {1e-5, 2e-5}, {100.0, 150.0}, 0, 0);
    Compute_Equivalent_Elastoplastic_Curve(2);
    EXPECT_FALSE(Is_True(MC_Work_Curves.b_EP_Curve_Made(2)));
    EXPECT_TRUE(Contains(Report(), "The moment-curvature curve for axial thrust 2 of pile section 3 has no yield point."));
    EXPECT_TRUE(Contains(Messages(), "No equivalent elastoplastic curve was computed for it; the computed curve is used."));
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    // a yield point without moment (the last point of a curve that fell to zero) gives no
    // cracked stiffness: no curve rather than a division by zero
    Use_Curve(1, {1e-5, 2e-5, 3e-5}, {100.0, 150.0, 0.0}, 3, 1);
    Compute_Equivalent_Elastoplastic_Curve(1);
    EXPECT_FALSE(Is_True(MC_Work_Curves.b_EP_Curve_Made(1)));
    // a prestressed section yields at its first crack: none here either
    Use_Codes(1, Shape_Drilled_Shaft, Reinforcement_First_Strand, Material_Concrete);
    Use_Curve(1, {1e-5, 2e-5}, {100.0, 150.0}, 1, 0);
    Compute_Equivalent_Elastoplastic_Curve(1);
    EXPECT_FALSE(Is_True(MC_Work_Curves.b_EP_Curve_Made(1)));
    // a steel curve yields without cracking: no Icr line
    Use_Codes(1, Shape_Steel_Pipe_Pile, Reinforcement_Structural_Steel, Material_Steel);
    Use_Curve(1, {1e-5, 2e-5, 3e-5}, {100.0, 150.0, 160.0}, 2, 0);
    Compute_Equivalent_Elastoplastic_Curve(1);
    EXPECT_TRUE(Is_True(MC_Work_Curves.b_EP_Curve_Made(1)));
    EXPECT_FALSE(Contains(Report(), "Icr"));
    EXPECT_TRUE(Contains(Report(), "Phi yi = "));
}

// The shaft with the elastoplastic option: every curve replaced in the tables by its four
// points with the yield point at point 3, the four points also in the elastoplastic tables, and
// the plot records of the computed curve followed by those of the four points.
TEST_F(MC_Reports, ShaftElastoplasticCurvesReplaceTheComputedOnes) {
    Use_Acceptance_Shaft().b_Elastoplastic = L_True;
    ASSERT_TRUE(Compute_For({0.0, 500.0}));
    const MC_Curve_Tables_Type& t = MC_Curve_Tables;
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    EXPECT_TRUE(Is_True(t.b_MC_Yield_Curves));
    for (int j = 1; j <= 2; ++j) {
        ASSERT_TRUE(Is_True(w.b_EP_Curve_Made(j))) << j;
        EXPECT_EQ(t.i_MC_Num_Points(1, j), 4);
        EXPECT_EQ(t.i_MC_Yield_Point(1, j), 3);
        EXPECT_EQ(t.i_MC_Yield_Flag(1, j), 1);
        const int iy = w.i_First_Yield_Point(j);
        ASSERT_GT(iy, 1);
        EXPECT_EQ(t.MC_Moment(1, j, 2), w.Work_Moment(iy, j));
        EXPECT_EQ(t.MC_Curvature(1, j, 4), w.Work_Curvature(w.i_Work_Points(j), j));
        EXPECT_EQ(t.MC_EP_Moment(1, j, 3), t.MC_Moment(1, j, 3));
        EXPECT_GE(t.MC_Moment(1, j, 3), w.Work_Moment(iy, j));
    }
    const Lines ep_counts = Records("Line 4ace");
    ASSERT_EQ(ep_counts.size(), 2u);
    EXPECT_EQ(ep_counts[1].substr(0, 15), "    4          ");
    EXPECT_EQ(ep_counts[1].substr(119), "Line 4ace : Num. ElastoPlastic M-EI-Crv Points Section 1, Thrust 2");
    EXPECT_EQ(Records("Line 5ace").size(), 8u);
    EXPECT_EQ(Records("Line 5acd").size(),
              static_cast<std::size_t>(w.i_Work_Points(1) + w.i_Work_Points(2)));
    // the computed curve's count record comes before its points, the elastoplastic after them
    const Lines& plot = Plot();
    EXPECT_EQ(plot[1].substr(0, 5), Format_Text("(I5)", {w.i_Work_Points(1)}));
    EXPECT_EQ(plot[static_cast<std::size_t>(w.i_Work_Points(1)) + 2].substr(119, 9), "Line 4ace");
    EXPECT_EQ(Lines_Starting(Report(), "Equivalent Elastoplastic (CALTRANS) Moment Curvature ").size(), 2u);
}

// Summary mode: the concrete properties, the thrust list, the capacity summaries and every plot
// record; no run-message legend, no tables, no elastoplastic blocks.
TEST_F(MC_Reports, SummaryOnlyWritesWhatItAllows) {
    Use_Acceptance_Shaft().b_Elastoplastic = L_True;
    Run_Status.ib_PrintSummaryOnly = L_True;
    ASSERT_TRUE(Compute_For({0.0, 500.0}));
    const Lines& report = Report();
    EXPECT_TRUE(Contains(report, "Concrete Properties:"));
    EXPECT_TRUE(Contains(report, "Number of Axial Thrust Force Values Determined from Input Data = 2"));
    EXPECT_TRUE(Contains(report, "   Summary of Results for Nominal Moment Capacity for Section 1"));
    EXPECT_TRUE(Contains(report, "Axial     Resist.       Nominal        Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff."));
    EXPECT_FALSE(Contains(report, "Definitions of Run Messages"));
    EXPECT_FALSE(Contains(report, "Axial Thrust Force ="));
    // the property block still says the option is on
    EXPECT_TRUE(Contains(report, "Compute Equivalent Elastoplastic (CALTRANS) Moment Curvature"));
    EXPECT_TRUE(Lines_Starting(report, "Equivalent Elastoplastic").empty());
    EXPECT_FALSE(Contains(report, "Phi yi"));
    EXPECT_FALSE(Contains(report, "  Bending "));
    EXPECT_EQ(Records("Line 3d").size(), 1u);
    EXPECT_EQ(Records("Line 4acde").size(), 2u);
    EXPECT_EQ(Records("Line 4ace").size(), 2u);
    EXPECT_EQ(MC_Curve_Tables.i_MC_Num_Points(1, 2), 4);
}

// The blocks of a shaft in order: concrete properties of the standard law (US psi), the thrust
// list of a bending-only run with the line of dropped thrusts and plot Line 3d, the legend.
TEST_F(MC_Reports, ShaftBlocksBeforeTheTables) {
    Use_Acceptance_Shaft();
    ASSERT_TRUE(Compute_For({0.0, 5000.0}));
    const Lines report = Trimmed(Report());
    std::size_t at = 0;
    while (at < report.size() && report[at] != "Concrete Properties:") ++at;
    ASSERT_LT(at + 40, report.size());
    const Lines expected{
        "Concrete Properties:",
        "--------------------",
        "",
        "Compressive Strength of Concrete                       =        4000. psi",
        // 57000 sqrt(4000) = 3604996.5 and -7.5 sqrt(4000) = -474.3416490 psi (ACI 318)
        "Modulus of Elasticity of Concrete                      =     3604997. psi",
        "Modulus of Rupture of Concrete                         =  -474.341649 psi",
    };
    EXPECT_EQ(Lines(report.begin() + static_cast<long>(at), report.begin() + static_cast<long>(at + 6)), expected);
    EXPECT_EQ(report[at + 8], "Maximum Coarse Aggregate Size                          =     0.750000 in");
    const Lines thrusts{
        "",
        "The following computations were performed only for the axial thrust values in the valid range.",
        "",
        "",
        "Input Axial Thrust Forces:",
        "--------------------------",
        "",
        "Number of Axial Thrust Force Values Determined from Input Data = 1",
        "",
        "   Number     Axial Thrust Force",
        "                   kips",
        "   ------     ------------------",
        "      1                0.000",
        "",
        "",
        "Definitions of Run Messages and Notes:",
    };
    EXPECT_EQ(Lines(report.begin() + static_cast<long>(at + 9), report.begin() + static_cast<long>(at + 25)), thrusts);
    ASSERT_EQ(Records("Line 3d").size(), 1u);
    EXPECT_EQ(Records("Line 3d")[0].substr(0, 5), "    1");
}

// The curve records of a US elastoplastic curve as gfortran writes them with the same edit
// descriptors: count and thrust values, the labels from column 120, the section, thrust and point.
TEST_F(MC_Reports, CurveRecordsAsGfortranWritesThem) {
    Use_Codes(1, Shape_Drilled_Shaft, Reinforcement_Bars, Material_Concrete);
    MC_Request.b_MC_Elastoplastic = L_True;
    MC_Request.MC_Input_Thrusts(1) = 100.0;
    Section_Strain_State.Nominal_Axial_Capacity = 1234.5678;
    Use_Curve(1, {5e-5, 1e-4}, {1000.0, 2000.0}, 1, 0);
    MC_Work_Curves.Work_Mn(1) = 2500.5;
    MC_Work_Curves.b_EP_Curve_Made(1) = L_True;
    Write_MC_Curve_Records(3, 1);
    const Lines& plot = Plot();
    ASSERT_EQ(plot.size(), 8u);
    // write (*, '(I5,10X,3E15.7,T120,A,I0,A,I0)') 2, 100.0d0, 2500.5d0, 1234.5678d0, ...
    EXPECT_EQ(plot[0], "    2            0.1000000E+03  0.2500500E+04  0.1234568E+04" + std::string(59, ' ') +
                           "Line 4acde : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), "
                           "Axial Compr. Capacity (kips), Section 3, Thrust 1");
    // write (*, '(3E15.7,T120,A,I0,A,I0,A,I0)') 2000.0d0, 2000.0d0/1.0d-4, 1.0d-4, ...
    EXPECT_EQ(plot[2], "  0.2000000E+04  0.2000000E+08  0.1000000E-03" + std::string(74, ' ') +
                           "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=3, AxLd#=1, "
                           "CurvPnt#=2");
    // write (*, '(I5,10X,T120,A,I0,A,I0)') 4, ...
    EXPECT_EQ(plot[3], "    4" + std::string(114, ' ') + "Line 4ace : Num. ElastoPlastic M-EI-Crv Points Section 3, Thrust 1");
    EXPECT_EQ(plot[7].substr(119), "Line 5ace : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=3, AxLd#=1, CurvPnt#=4");
}

// A micropile gives no data to bend: Runtime Error 74 before anything is computed.
TEST_F(MC_Reports, MicropileIsRuntimeError74) {
    Use_Section(1, Section_Micropile, 0.0, 120.0);
    Use_Thrusts({0.0});
    Compute_Section_Properties();
    EXPECT_EQ(Run_Status.i_Error_Code, 274);
    EXPECT_EQ(Run_Status.i_Section_Kind, 14);
    EXPECT_TRUE(Plot().empty());
    EXPECT_EQ(MC_Curve_Tables.i_MC_Num_Points(1, 1), 0);
    EXPECT_TRUE(Contains(Report(), "**** Runtime Error No. 74 ****"));
    EXPECT_TRUE(Contains(Report(), "Problem:  Pile section 1 is a micropile, whose input gives no dimensions,"));
}

}  // namespace
