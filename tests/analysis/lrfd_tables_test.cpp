// The LRFD performance tables and governing cases on synthetic results: the factored capacities
// by section kind against hand calculations (interpolation between thrusts, clamping, one thrust,
// the node capacity of elastic-plastic sections, the node search along a tapered one), the
// verdicts at and below a fraction of 1.0 with warning 400 and the count per table, the governing
// pairs and their ties, the table and block layouts, and the mended faults: a combination without
// a solution is never passed, no capacity is read at node 0, shapes 7 to 9 get their node capacity,
// a section without a shear capacity is not failed, and a user-curve section reads its own thrusts.
// The stripped numbers of the governing blocks were written by gfortran
// (tests/analysis/summary_reference.f90); number cells come from Real_Field_Text.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/analysis_phases.h"
#include "analysis/case_results.h"
#include "analysis/head_summary.h"
#include "analysis/lrfd_tables.h"
#include "base/edit_format.h"
#include "base/error_records.h"
#include "base/report_writer.h"
#include "base/run_status.h"
#include "records/lrfd_factored_loads.h"
#include "records/mc_curve_tables.h"
#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "run/case_run_helpers.h"
#include "support/expected_text.h"
#include "support/reset_records.h"

namespace {

using case_run::Count_Lines;
using case_run::Find_Line;
using case_run::Find_Prefix;
using case_run::Not_Found;
using case_run::Slice;

std::string Joined(std::initializer_list<std::string> cells, int spacing) {
    std::string line;
    bool first = true;
    for (const std::string& cell : cells) {
        if (!first) line += Blank(spacing);
        first = false;
        line += cell;
    }
    return line;
}

// A 10-character cell centred in 12 columns.
std::string C12(const std::string& ten) { return " " + ten + " "; }
std::string N12(double x) { return Real_Field_Text(x, 12, false); }
const std::string Pass = C12("   Pass   ");
const std::string Fail = C12("   FAIL   ");
const std::string Not_Applicable = C12("    N/A   ");
const std::string Infinite = C12(" Infinite ");
const std::string Unsolved = C12(" Unsolved ");
const std::string No_Value = C12("    --    ");
const std::string Not_Given = C12(" Not Given");
const std::string Rule_12(12, '-');

int Warning_400_Count() { return Warning_Log.Warning_Count(400); }

class LRFD_Performance_Tables : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Unit_Report.Memory_Mode = true;
        Unit_Plot.Memory_Mode = true;
        Run_Options.IUNITS = 1;
        Run_Status.ib_UseLRFD = L_True;
    }

    // c combinations, all solved, phi M 0.9 and phi V 0.75; s sections of type `type`.
    void Set_Run(int combinations, int sections, int type) {
        Load_Case_Table.i_Number_of_Loads = combinations;
        Pile_Geometry.i_Number_of_Sections = sections;
        for (int c = 1; c <= combinations; ++c) {
            LRFD_Combinations.LRFD_Resist_Factor_Moment(c) = 0.9;
            LRFD_Combinations.LRFD_Resist_Factor_Shear(c) = 0.75;
            LRFD_Combinations.LRFD_Combination_Name(c) = "Combination " + std::to_string(c);
            LRFD_Factored_Loads.LRFD_Thrust_Index(c) = 1;
            Case_Summary.b_Case_Solved(c) = L_True;
        }
        for (int s = 1; s <= sections; ++s) Pile_Section(s).i_Section_Type = type;
        LRFD_Factored_Loads.i_Number_of_LRFD_Thrusts = 1;
        LRFD_Factored_Loads.LRFD_Thrusts(1) = 0.0;
    }
    void Set_Thrusts(std::initializer_list<double> thrusts) {
        int j = 0;
        for (double t : thrusts) LRFD_Factored_Loads.LRFD_Thrusts(++j) = t;
        LRFD_Factored_Loads.i_Number_of_LRFD_Thrusts = j;
    }
    void Set_Nominal_Moments(int s, std::initializer_list<double> mn) {
        int j = 0;
        for (double m : mn) MC_Curve_Tables.MC_Mn(s, ++j) = m;
    }
    // The columns of the wide table, as the summary chooses them.
    void Wide_Columns(bool shear) {
        const std::vector<int> codes = shear ? std::vector<int>{1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11, 16}
                                             : std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 17, 17, 17, 0};
        for (int k = 1; k <= 16; ++k) LRFD_Column_Codes.Code(k) = codes[static_cast<std::size_t>(k - 1)];
        LRFD_Column_Codes.Width = 12;
        LRFD_Column_Codes.Spacing = 1;
    }
    // The moment columns only: 1, 2, 3, 4, 5, 6, 7, one blank between.
    void Moment_Columns() {
        for (int k = 1; k <= 16; ++k) LRFD_Column_Codes.Code(k) = k <= 7 ? k : 17;
        LRFD_Column_Codes.Width = 12;
        LRFD_Column_Codes.Spacing = 1;
    }
    // The shear columns only: 1, 2, 12, 13, 8, 14, 15.
    void Shear_Columns() {
        const int codes[7] = {1, 2, 12, 13, 8, 14, 15};
        for (int k = 1; k <= 16; ++k) LRFD_Column_Codes.Code(k) = k <= 7 ? codes[k - 1] : 17;
        LRFD_Column_Codes.Width = 12;
        LRFD_Column_Codes.Spacing = 1;
    }
    const std::vector<std::string>& Report() const { return Unit_Report.Memory_Lines; }
    // The table row of combination c and section s (header of six lines first).
    const std::string& Row(int c, int s) const {
        return Report()[static_cast<std::size_t>(6 + (c - 1) * Pile_Geometry.i_Number_of_Sections + (s - 1))];
    }
};

std::string Moment_Row(int c, int s, const std::string& capacity, double developed, const std::string& fraction,
                       const std::string& verdict) {
    return Joined({s == 1 ? Right(std::to_string(c), 3) + " " : Blank(4), Right(std::to_string(s), 4) + Blank(3),
                   C12("   0.90   "), capacity, N12(developed), fraction, verdict},
                  1);
}

// phi M times the nominal capacity at P / phi M, interpolated between the thrusts 100, 200 and
// 400 kips (or kN) of nominal capacities 1e6, 2e6 and 3e6, and clamped beyond them.
TEST_F(LRFD_Performance_Tables, CapacityInterpolatedAtTheNominalThrustAndClamped) {
    struct Case {
        int Units;
        double P;         // factored axial force, lbs or kN
        double Capacity;  // by hand
    };
    const Case cases[] = {
        {1, 225000.0, 2025000.0},   // nominal 250 kips: 2e6 + 50/200 x 1e6 = 2.25e6
        {1, 135000.0, 1350000.0},   // nominal 150 kips: 1.5e6
        {1, 180000.0, 1800000.0},   // exactly phi x 200 kips: the second capacity
        {1, 90000.0, 900000.0},     // exactly phi x 100 kips: the first
        {1, 50000.0, 900000.0},     // below the list
        {1, -100000.0, 900000.0},   // tension
        {1, 360000.0, 2700000.0},   // exactly phi x 400 kips: the last
        {1, 1000000.0, 2700000.0},  // above the list
        {2, 225.0, 2025000.0},      // SI: thrusts and forces both in kN
        {2, 500.0, 2700000.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.Units) + " " + std::to_string(k.P));
        SetUp();
        Run_Options.IUNITS = k.Units;
        Set_Run(1, 1, Section_Drilled_Shaft);
        Set_Thrusts({100.0, 200.0, 400.0});
        Set_Nominal_Moments(1, {1.0e6, 2.0e6, 3.0e6});
        LRFD_Factored_Loads.LRFD_Factored_Axial(1) = k.P;
        Section_Case_Maxima.Section_Case_Max_M(1, 1) = -500000.0;
        Moment_Columns();
        Write_LRFD_Performance_Table();
        EXPECT_NEAR(LRFD_Performance.LRFD_Moment_Capacity(1, 1), k.Capacity, 1e-9 * k.Capacity);
        EXPECT_NEAR(LRFD_Performance.LRFD_Moment_Fraction(1, 1), 500000.0 / k.Capacity, 1e-12);
        EXPECT_EQ(Row(1, 1), Moment_Row(1, 1, N12(LRFD_Performance.LRFD_Moment_Capacity(1, 1)), -500000.0,
                                        N12(LRFD_Performance.LRFD_Moment_Fraction(1, 1)), Pass));
    }
}

TEST_F(LRFD_Performance_Tables, OneThrustGivesTheFirstCapacityAtEveryAxialForce) {
    for (double p : {-50000.0, 0.0, 180000.0, 1.0e7}) {
        SCOPED_TRACE(p);
        SetUp();
        Set_Run(1, 1, Section_Steel_Pipe);
        Set_Thrusts({200.0});
        Set_Nominal_Moments(1, {5.0e5, 9.9e9});
        LRFD_Factored_Loads.LRFD_Factored_Axial(1) = p;
        Moment_Columns();
        Write_LRFD_Performance_Table();
        EXPECT_DOUBLE_EQ(LRFD_Performance.LRFD_Moment_Capacity(1, 1), 4.5e5);
    }
}

// A user-curve section keeps the thrusts of its own curves (0 and 500 kips here); the LRFD list
// (100, 200, 300 kips) would pair its capacities with thrusts they were not computed at and read
// a third capacity the section does not have.
TEST_F(LRFD_Performance_Tables, UserCurveSectionInterpolatesAtItsOwnThrusts) {
    Set_Run(2, 1, Section_User_Curves);
    Set_Thrusts({100.0, 200.0, 300.0});
    Pile_Section(1).i_Number_of_User_Curves = 2;
    Pile_Section(1).User_Thrust(1) = 0.0;
    Pile_Section(1).User_Thrust(2) = 500000.0;  // lbs
    Set_Nominal_Moments(1, {3.0e6, 3.6e6, 9.9e9});
    LRFD_Factored_Loads.LRFD_Factored_Axial(1) = 250000.0;
    LRFD_Factored_Loads.LRFD_Factored_Axial(2) = 1.0e6;
    Moment_Columns();
    Write_LRFD_Performance_Table();
    // 0.9 x 3e6 + 250000 x 0.6e6 / 500000, and clamped at the second curve
    EXPECT_DOUBLE_EQ(LRFD_Performance.LRFD_Moment_Capacity(1, 1), 3.0e6);
    EXPECT_DOUBLE_EQ(LRFD_Performance.LRFD_Moment_Capacity(1, 2), 0.9 * 3.6e6);
}

// |M / capacity| of exactly 1.0 fails and raises warning 400; each FAIL cell counts once.
TEST_F(LRFD_Performance_Tables, FractionOfExactlyOneFailsAndEachFailCounts) {
    Set_Run(2, 2, Section_Drilled_Shaft);
    for (int c = 1; c <= 2; ++c) LRFD_Combinations.LRFD_Resist_Factor_Moment(c) = 0.5;
    Set_Thrusts({200.0});
    Set_Nominal_Moments(1, {2000.0});
    Set_Nominal_Moments(2, {2000.0});
    auto& m = Section_Case_Maxima.Section_Case_Max_M;
    m(1, 1) = -1000.0;  // 1.0
    m(2, 1) = 999.9;    // 0.9999
    m(1, 2) = 500.0;
    m(2, 2) = 1000.5;   // above 1
    Moment_Columns();
    Write_LRFD_Performance_Table();
    const auto& lp = LRFD_Performance;
    EXPECT_EQ(lp.LRFD_Moment_Fraction(1, 1), 1.0);
    EXPECT_EQ(Row(1, 1).substr(Row(1, 1).size() - 12), Fail);
    EXPECT_EQ(Row(1, 2).substr(Row(1, 2).size() - 12), Pass);
    EXPECT_EQ(Row(2, 1).substr(Row(2, 1).size() - 12), Pass);
    EXPECT_EQ(Row(2, 2).substr(Row(2, 2).size() - 12), Fail);
    EXPECT_EQ(lp.i_LRFD_Fail_Count, 2);
    EXPECT_EQ(Warning_400_Count(), 2);
    const auto& r = Report();
    EXPECT_EQ(Slice(r, 10, 3), (std::vector<std::string>{"", "2 LRFD load combinations have failed."}));
    EXPECT_EQ(Find_Prefix(r, "All LRFD"), Not_Found);
    // the governing moment pair: the greatest fraction, 1.0005 of (2, 2)
    EXPECT_EQ(lp.i_Governing_Moment_Case, 2);
    EXPECT_EQ(lp.i_Governing_Moment_Section, 2);
}

// Narrow layout with shear capacities: a moment table and a shear table, each with the verdicts
// and the count of its own columns, separated by a blank line, then one governing block each.
TEST_F(LRFD_Performance_Tables, NarrowTablesCountOnlyTheirOwnVerdicts) {
    Run_Status.ib_PrintNarrowReport = L_True;
    Set_Run(2, 1, Section_Drilled_Shaft);
    Pile_Section(1).b_Shear_Capacity_Given = L_True;
    Pile_Section(1).Shear_Capacity_Top = 1000.0;  // phi V = 750 lbs
    Set_Thrusts({0.0});
    Set_Nominal_Moments(1, {1000.0});               // phi M = 900 in-lbs
    Section_Case_Maxima.Section_Case_Max_M(1, 1) = 950.0;  // FAIL
    Section_Case_Maxima.Section_Case_Max_M(1, 2) = -900.0;  // FAIL at exactly 1.0
    Section_Case_Maxima.Section_Case_Max_V(1, 1) = 100.0;
    Section_Case_Maxima.Section_Case_Max_V(1, 2) = -800.0;  // FAIL
    Write_Pile_Head_Response_Summary();
    const auto& r = Report();
    const std::size_t title = Find_Line(r, Blank(20) + "LRFD Performance by Load Case Combination");
    ASSERT_NE(title, Not_Found);
    const std::size_t moment_table = title + 3;
    // codes 1, 2, 3, 4, 5, 7; four blanks between columns
    EXPECT_EQ(r[moment_table], Joined({Blank(4), Blank(7), C12("          "), C12(" Factored "), C12("  Maximum "),
                                        C12(" Pass/Fail")}, 4));
    EXPECT_EQ(r[moment_table + 4], Joined({Blank(4), Blank(7), C12("          "), C12("  in-lbs  "), C12("  in-lbs  "),
                                            C12("          ")}, 4));
    EXPECT_EQ(r[moment_table + 6],
              Joined({"  1 ", "   1   ", C12("   0.90   "), N12(900.0), N12(950.0), Fail}, 4));
    EXPECT_EQ(Slice(r, moment_table + 8, 4),
              (std::vector<std::string>{"", "2 LRFD load combinations have failed.", "", r[moment_table]}));
    // the shear table: codes 1, 2, 12, 13, 8, 15, whose first header line reads as the moment table's
    const std::size_t shear_table = moment_table + 11;
    EXPECT_EQ(r[shear_table + 1], Joined({"Load", Blank(7), C12("Resistance"), C12("   Shear  "), C12("   Shear  "),
                                          C12(" for LRFD ")}, 4));
    EXPECT_EQ(r[shear_table + 7],
              Joined({"  2 ", "   1   ", C12("   0.75   "), N12(750.0), N12(-800.0), Fail}, 4));
    EXPECT_EQ(Slice(r, shear_table + 8, 2), (std::vector<std::string>{"", "1 LRFD load combinations have failed."}));
    EXPECT_EQ(LRFD_Performance.i_LRFD_Fail_Count, 1);
    EXPECT_EQ(Warning_400_Count(), 3);
    EXPECT_EQ(Count_Lines(r, "The load case and pile section with the greatest level of developed moment "), 1);
    EXPECT_EQ(Count_Lines(r, "The load case and pile section with the greatest level of developed shear "), 1);
}

TEST_F(LRFD_Performance_Tables, AllElasticSectionsPassWithoutCapacities) {
    Set_Run(2, 2, Section_Elastic);
    Section_Case_Maxima.Section_Case_Max_M(2, 2) = 1.0e9;
    Wide_Columns(false);
    Write_LRFD_Performance_Table();
    const auto& lp = LRFD_Performance;
    EXPECT_EQ(Row(2, 2), Joined({Blank(4), "   2   ", C12("   0.90   "), Infinite, N12(1.0e9), Not_Applicable,
                                 Not_Applicable, N12(0.0), N12(0.0), N12(0.0),
                                 "Combination 2" + Blank(45 - 13)},
                                1));
    EXPECT_EQ(lp.i_Governing_Moment_Case, 1);
    EXPECT_EQ(lp.i_Governing_Moment_Section, 1);
    EXPECT_EQ(lp.i_LRFD_Fail_Count, 0);
    EXPECT_EQ(Report().back(), "All LRFD load combinations have passed for all pile sections.");
    EXPECT_EQ(Warning_400_Count(), 0);
}

// A combination without a solution: developed values, fractions, head results and verdicts are
// marked, it is never counted as passed, and no pair of it governs while another is solved.
TEST_F(LRFD_Performance_Tables, CombinationWithoutSolutionIsMarkedAndNeverPassed) {
    Set_Run(2, 1, Section_Drilled_Shaft);
    Case_Summary.b_Case_Solved(1) = L_False;
    Set_Thrusts({0.0});
    Set_Nominal_Moments(1, {1000.0});
    Section_Case_Maxima.Section_Case_Max_M(1, 2) = 0.0;
    Wide_Columns(false);
    Write_LRFD_Performance_Table();
    const std::string name_1 = "Combination 1" + Blank(32);
    EXPECT_EQ(Row(1, 1), Joined({"  1 ", "   1   ", C12("   0.90   "), N12(900.0), No_Value, No_Value, Unsolved,
                                 No_Value, No_Value, No_Value, name_1},
                                1));
    const auto& r = Report();
    EXPECT_EQ(Slice(r, r.size() - 2, 2), (std::vector<std::string>{"", "1 LRFD load combinations have no solution."}));
    EXPECT_EQ(Find_Prefix(r, "All LRFD"), Not_Found);
    EXPECT_EQ(LRFD_Performance.i_Governing_Moment_Case, 2);  // fraction 0 of a solved pair outranks (1, 1)
    EXPECT_EQ(Warning_400_Count(), 0);

    // no combination solved: the blocks name (1, 1) and say so
    SetUp();
    Set_Run(1, 1, Section_Drilled_Shaft);
    Case_Summary.b_Case_Solved(1) = L_False;
    Pile_Section(1).b_Shear_Capacity_Given = L_True;
    Pile_Section(1).Shear_Capacity_Top = 100.0;
    Write_Pile_Head_Response_Summary();
    const auto& r2 = Report();
    EXPECT_EQ(Count_Lines(r2, "No LRFD load combination has a solution."), 2);
    EXPECT_EQ(Find_Prefix(r2, "Node Number of Maximum Shear Force"), Not_Found);
    EXPECT_EQ(Count_Lines(r2, "1 LRFD load combinations have no solution."), 1);
}

// Elastic-plastic capacities: shapes 4 and 5 at the combination's thrust; every other shape at
// the node of the section's largest moment (shapes 7 to 9 included), the first node when no
// moment exceeds 0; nothing is read at a node for a combination without a solution.
TEST_F(LRFD_Performance_Tables, ElasticPlasticCapacitiesByShape) {
    struct Case {
        int Shape;
        bool Solved;
        int Node_Max_M;      // 0: no node took the maximum (all moments 0)
        double Max_M;
        bool Capacity_Set;
        double Capacity;     // by hand
    };
    const Case cases[] = {
        {2, true, 3, 2.0e6, true, 0.9 * 5.0e6},   // Mn_Node(3)
        {7, true, 3, 2.0e6, true, 0.9 * 5.0e6},
        {8, true, 2, 2.0e6, true, 0.9 * 4.0e6},   // Mn_Node(2)
        {9, true, 3, -2.0e6, true, 0.9 * 5.0e6},
        {1, true, 0, 0.0, true, 0.9 * 6.0e6},     // all moments 0: the first node of the section
        {4, true, 3, 2.0e6, true, 0.9 * 7.0e6},   // MC_Mn at the thrust index 2
        {5, false, 0, 0.0, true, 0.9 * 7.0e6},    // independent of the solution
        {2, false, 0, 0.0, false, 0.0},           // no node to read: marked
        {9, false, 0, 0.0, false, 0.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.Shape) + (k.Solved ? " solved" : " unsolved"));
        SetUp();
        Set_Run(1, 1, Section_Elastic_Plastic);
        Pile_Section(1).i_Elastic_Shape = k.Shape;
        Case_Summary.b_Case_Solved(1) = To_Logical(k.Solved);
        Section_Node_Map.Section_First_Node(1) = 1;
        Section_Node_Map.Section_Last_Node(1) = 5;
        Node_Arrays.Mn_Node(0) = 1.0e30;  // never read
        Node_Arrays.Mn_Node(1) = 6.0e6;
        Node_Arrays.Mn_Node(2) = 4.0e6;
        Node_Arrays.Mn_Node(3) = 5.0e6;
        Set_Thrusts({10.0, 20.0});
        LRFD_Factored_Loads.LRFD_Thrust_Index(1) = 2;
        Set_Nominal_Moments(1, {1.0e30, 7.0e6});
        Section_Case_Maxima.i_Node_Max_M(1, 1) = k.Node_Max_M;
        Section_Case_Maxima.Section_Case_Max_M(1, 1) = k.Max_M;
        Moment_Columns();
        Write_LRFD_Performance_Table();
        const auto& lp = LRFD_Performance;
        EXPECT_EQ(Is_True(lp.b_Moment_Capacity_Set(1, 1)), k.Capacity_Set);
        EXPECT_DOUBLE_EQ(lp.LRFD_Moment_Capacity(1, 1), k.Capacity);
        const std::string verdict = !k.Solved ? Unsolved : Pass;
        const std::string capacity = k.Capacity_Set ? N12(k.Capacity) : No_Value;
        const std::string fraction = k.Solved ? N12(std::fabs(k.Max_M) / k.Capacity) : No_Value;
        EXPECT_EQ(Row(1, 1), Joined({"  1 ", "   1   ", C12("   0.90   "), capacity,
                                     k.Solved ? N12(k.Max_M) : No_Value, fraction, verdict},
                                    1));
    }
}

// A section without an input shear capacity is not checked for shear: no FAIL, no warning.
TEST_F(LRFD_Performance_Tables, SectionWithoutShearCapacityIsNotChecked) {
    Set_Run(1, 2, Section_Drilled_Shaft);
    Set_Thrusts({0.0});
    Set_Nominal_Moments(1, {1.0e6});
    Set_Nominal_Moments(2, {1.0e6});
    Pile_Section(1).b_Shear_Capacity_Given = L_True;
    Pile_Section(1).Shear_Capacity_Top = 200.0;
    Section_Case_Maxima.Section_Case_Max_V(1, 1) = 60.0;
    Section_Case_Maxima.Section_Case_Max_V(2, 1) = -40.0;
    Shear_Columns();
    Write_LRFD_Performance_Table();
    EXPECT_EQ(Row(1, 1), Joined({"  1 ", "   1   ", C12("   0.75   "), N12(150.0), N12(60.0), N12(0.4), Pass}, 1));
    EXPECT_EQ(Row(1, 2), Joined({Blank(4), "   2   ", C12("   0.75   "), Not_Given, N12(-40.0), Not_Applicable,
                                 Not_Applicable},
                                1));
    EXPECT_EQ(Report().back(), "All LRFD load combinations have passed for all pile sections.");
    EXPECT_EQ(Warning_400_Count(), 0);
}

// All fractions equal: (1, 1) governs; only a strictly greater fraction takes over.
TEST_F(LRFD_Performance_Tables, GoverningPairsKeepTheFirstOnTies) {
    for (bool later_greater : {false, true}) {
        SCOPED_TRACE(later_greater);
        SetUp();
        Set_Run(2, 2, Section_Drilled_Shaft);
        Set_Thrusts({0.0});
        for (int s = 1; s <= 2; ++s) {
            Set_Nominal_Moments(s, {1000.0});  // phi M = 900
            Pile_Section(s).b_Shear_Capacity_Given = L_True;
            Pile_Section(s).Shear_Capacity_Top = 400.0;  // phi V = 300
            for (int c = 1; c <= 2; ++c) {
                Section_Case_Maxima.Section_Case_Max_M(s, c) = (c + s) % 2 == 0 ? 450.0 : -450.0;
                Section_Case_Maxima.Section_Case_Max_V(s, c) = (c + s) % 2 == 0 ? -150.0 : 150.0;
            }
        }
        if (later_greater) {
            Section_Case_Maxima.Section_Case_Max_M(2, 1) = 451.0;  // section 2, combination 1
            Section_Case_Maxima.Section_Case_Max_V(1, 2) = 151.0;  // section 1, combination 2
        }
        Wide_Columns(true);
        Write_LRFD_Performance_Table();
        const auto& lp = LRFD_Performance;
        EXPECT_EQ(lp.i_Governing_Moment_Case, 1);
        EXPECT_EQ(lp.i_Governing_Moment_Section, later_greater ? 2 : 1);
        EXPECT_EQ(lp.i_Governing_Shear_Case, later_greater ? 2 : 1);
        EXPECT_EQ(lp.i_Governing_Shear_Section, 1);
    }
}

// The node search along a tapered elastic-plastic section: the node of greatest
// |M / (phi Mn_Node)| governs, the first node on a tie, and the blocks name it with its depth.
TEST_F(LRFD_Performance_Tables, TaperedSectionNodeSearchAndItsBlocks) {
    struct Case {
        std::vector<double> Moments;  // nodes 1..5
        int Node;
    };
    const std::vector<Case> cases = {
        {{-100e3, 300e3, -400e3, 320e3, 10e3}, 3},  // ratios 0.11 0.37 0.556 0.508 0.02 of phi x 1000..600e3
        {{500e3, 450e3, 1e3, 2e3, 3e3}, 1},         // the first node has the largest ratio, 5/9, and node 2 ties it
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Node);
        SetUp();
        Set_Run(1, 2, Section_Elastic_Plastic);
        Pile_Section(1).b_Section_Tapered = L_True;
        Pile_Section(1).i_Elastic_Shape = 2;
        Pile_Section(1).b_Shear_Capacity_Given = L_True;
        Pile_Section(2).i_Section_Type = Section_Elastic;
        Section_Node_Map.Section_First_Node(1) = 1;
        Section_Node_Map.Section_Last_Node(1) = 5;
        Section_Node_Map.Section_First_Node(2) = 6;
        Section_Node_Map.Section_Last_Node(2) = 9;
        const double mn[5] = {1000e3, 900e3, 800e3, 700e3, 600e3};
        const double vcap[5] = {5000.0, 4000.0, 3000.0, 2000.0, 1000.0};
        const double shear[5] = {2500.0, -2000.0, 100.0, 10.0, 1.0};  // ratios 0.667 0.667 ... of 0.75 x vcap
        for (int i = 1; i <= 5; ++i) {
            Node_Arrays.X_Node(i) = 12.0 * (i - 1);
            Node_Arrays.Mn_Node(i) = mn[i - 1];
            Node_Arrays.Vcap_Node(i) = vcap[i - 1];
            Case_Node_Results.Case_M(i, 1) = k.Moments[static_cast<std::size_t>(i - 1)];
            Case_Node_Results.Case_V(i, 1) = shear[i - 1];
        }
        Wide_Columns(true);
        Write_LRFD_Performance_Table();
        Write_LRFD_Governing_Cases();
        const auto& lp = LRFD_Performance;
        const int node = k.Node;
        EXPECT_EQ(lp.i_LRFD_Moment_Node(1, 1), node);
        EXPECT_EQ(lp.LRFD_Moment_Developed(1, 1), k.Moments[static_cast<std::size_t>(node - 1)]);
        EXPECT_DOUBLE_EQ(lp.LRFD_Moment_Capacity(1, 1), 0.9 * Node_Arrays.Mn_Node(node));
        EXPECT_EQ(lp.i_LRFD_Shear_Node(1, 1), 1);  // nodes 1 and 2 tie at 2500 / 3750
        EXPECT_EQ(lp.i_LRFD_Shear_Node(2, 1), 1);  // no search: node 1
        EXPECT_EQ(lp.i_Governing_Moment_Section, 1);
        if (node != 3) continue;
        const auto& r = Report();
        const std::size_t block = Find_Line(r, "The load case and pile section with the greatest level of developed moment ");
        ASSERT_NE(block, Not_Found);
        // depth 24 in = 2 ft; gfortran F15.2, F15.0, F15.0, F10.4, stripped
        EXPECT_EQ(Slice(r, block - 2, 21),
                  (std::vector<std::string>{"",
                                            "",
                                            "The load case and pile section with the greatest level of developed moment ",
                                            "capacity:",
                                            "",
                                            "LRFD Load Case No.                    = 1",
                                            "Pile Section No.                      = 1  (Note this section is tapered)",
                                            "Node Number of Max. Developed Moment  = 3",
                                            "Depth of Maximum Developed Moment     = 2.00 ft",
                                            "Maximum Developed Bending Moment      = -400000. in-lbs",
                                            "Factored Moment Capacity at Node      = 720000. in-lbs",
                                            "Fraction of Allowable Moment Capacity = 0.5556",
                                            "",
                                            "",
                                            "The load case and pile section with the greatest level of developed shear ",
                                            "capacity:",
                                            "",
                                            "LRFD Load Case No.                    = 1",
                                            "Pile Section No.                      = 1  (Note this section is tapered)",
                                            "Node Number of Maximum Shear Force    = 1",
                                            "Depth of Maximum Developed Shear      = 0.00 ft"}));
        EXPECT_EQ(Slice(r, block + 19, 3), (std::vector<std::string>{"Maximum Developed Shear Force         = 2500.00 lbs",
                                                                     "Factored Shear Capacity at Node       = 3750.00 lbs",
                                                                     "Fraction of Allowable Shear Capacity  = 0.6667"}));
    }
}

// A section without node search: the moment block ends after the section line; the shear block
// names node 1 and its depth; SI units; no shear block when section 1 has no shear capacity.
TEST_F(LRFD_Performance_Tables, GoverningBlocksOfSectionsWithoutNodeSearch) {
    Run_Options.IUNITS = 2;
    Set_Run(1, 2, Section_Drilled_Shaft);
    Set_Thrusts({0.0});
    Set_Nominal_Moments(1, {100.0});
    Set_Nominal_Moments(2, {100.0});
    Pile_Section(1).b_Shear_Capacity_Given = L_True;
    Pile_Section(1).Shear_Capacity_Top = 200.0;
    Pile_Section(2).b_Shear_Capacity_Given = L_True;
    Pile_Section(2).Shear_Capacity_Top = 200.0;
    Section_Case_Maxima.Section_Case_Max_V(2, 1) = -60.0;
    Wide_Columns(true);
    Write_LRFD_Performance_Table();
    const std::size_t before = Report().size();
    Write_LRFD_Governing_Cases();
    const auto r = Slice(Report(), before, 100);
    const std::vector<std::string> expected = {
        "",
        "",
        "The load case and pile section with the greatest level of developed moment ",
        "capacity:",
        "",
        "LRFD Load Case No.                    = 1",
        "Pile Section No.                      = 1",
        "",
        "",
        "The load case and pile section with the greatest level of developed shear ",
        "capacity:",
        "",
        "LRFD Load Case No.                    = 1",
        "Pile Section No.                      = 2",
        "Node Number of Maximum Shear Force    = 1",
        "Depth of Maximum Developed Shear      = 0.00 m ",
        "Maximum Developed Shear Force         = -60.00 kN ",
        "Factored Shear Capacity at Node       = 150.00 kN ",
        "Fraction of Allowable Shear Capacity  = 0.4000",
    };
    EXPECT_EQ(r, expected);

    // shear capacity on section 2 only: no shear block
    Pile_Section(1).b_Shear_Capacity_Given = L_False;
    Unit_Report.Memory_Lines.clear();
    Write_LRFD_Governing_Cases();
    EXPECT_EQ(Report().size(), 7u);
}

// The wide table's header: five lines and the rule from the cells of each column code, with and
// without the shear columns (US units).
TEST_F(LRFD_Performance_Tables, WideTableHeaderLines) {
    Set_Run(1, 1, Section_Elastic);
    Wide_Columns(false);
    Write_LRFD_Performance_Table();
    const std::string b10 = C12("          ");
    const std::string names = Blank(44);
    const std::vector<std::string> without_shear = {
        Joined({Blank(4), Blank(7), b10, C12(" Factored "), C12("  Maximum "), C12("Fact. Mom."), C12(" Pass/Fail"),
                C12("  Maximum "), b10, b10, names}, 1),
        Joined({"Load", Blank(7), C12("Resistance"), C12("  Moment  "), C12("  Moment  "), C12(" Fraction "),
                C12(" for LRFD "), C12("   Shear  "), C12(" Pile-top "), C12(" Pile-top "), names}, 1),
        Joined({"Case", "Section", C12("  Factor  "), C12(" Capacity "), C12(" Developed"), C12(" Developed"),
                C12("  Moment  "), C12(" Developed"), C12("Deflection"), C12(" Rotation "), names}, 1),
        Joined({" No.", "  No.  ", C12("for Moment"), C12("of Section"), C12("in Section"), C12("in Section"),
                C12("of Section"), C12("in Section"), C12(" Developed"), C12(" Developed"),
                "        Name of Load Case Combination        "}, 1),
        Joined({Blank(4), Blank(7), b10, C12("  in-lbs  "), C12("  in-lbs  "), b10, b10, C12("    lbs   "),
                C12("  inches  "), C12("  Radians "), names}, 1),
        Joined({"----", "-------", Rule_12, Rule_12, Rule_12, Rule_12, Rule_12, Rule_12, Rule_12, Rule_12,
                std::string(45, '-')}, 1),
    };
    EXPECT_EQ(Slice(Report(), 0, 6), without_shear);

    SetUp();
    Set_Run(1, 1, Section_Elastic);
    Wide_Columns(true);
    Write_LRFD_Performance_Table();
    const std::vector<std::string> with_shear_row_2 = {
        Joined({"Load", Blank(7), C12("Resistance"), C12("  Moment  "), C12("  Moment  "), C12(" Fraction "),
                C12(" for LRFD "), C12("Resistance"), C12("   Shear  "), C12("   Shear  "), C12(" Fraction "),
                C12(" for LRFD "), C12(" Pile-top "), C12(" Pile-top "), names}, 1)};
    EXPECT_EQ(Slice(Report(), 1, 1), with_shear_row_2);
}

// A tapered section shorter than one increment holds no node: nothing is searched or read at
// node 0, and its capacity cells are marked.
TEST_F(LRFD_Performance_Tables, TaperedSectionWithoutNodesIsNotSearched) {
    Set_Run(1, 2, Section_Elastic_Plastic);
    for (int s = 1; s <= 2; ++s) {
        Pile_Section(s).b_Section_Tapered = L_True;
        Pile_Section(s).i_Elastic_Shape = 3;
        Pile_Section(s).b_Shear_Capacity_Given = L_True;
    }
    Section_Node_Map.Section_First_Node(1) = 1;
    Section_Node_Map.Section_Last_Node(1) = 1;
    Node_Arrays.Mn_Node(1) = 1000.0;
    Node_Arrays.Vcap_Node(1) = 100.0;
    Case_Node_Results.Case_M(1, 1) = 450.0;
    Case_Node_Results.Case_V(1, 1) = 30.0;
    Section_Node_Map.Section_First_Node(2) = 0;  // no node
    Section_Node_Map.Section_Last_Node(2) = 0;
    Wide_Columns(true);
    Write_LRFD_Performance_Table();
    const auto& lp = LRFD_Performance;
    EXPECT_DOUBLE_EQ(lp.LRFD_Moment_Capacity(1, 1), 900.0);
    EXPECT_DOUBLE_EQ(lp.LRFD_Moment_Fraction(1, 1), 0.5);
    EXPECT_DOUBLE_EQ(lp.LRFD_Shear_Fraction(1, 1), 0.4);
    EXPECT_FALSE(Is_True(lp.b_Moment_Capacity_Set(2, 1)));
    EXPECT_FALSE(Is_True(lp.b_Shear_Capacity_Set(2, 1)));
    EXPECT_EQ(lp.i_LRFD_Moment_Node(2, 1), 0);
    EXPECT_EQ(lp.i_LRFD_Shear_Node(2, 1), 1);
    // codes 1 2 3 4 5 6 7 12 13 8 14 15 ...: capacity, fraction and verdict of both checks marked
    const std::string checks = Joined({Blank(4), "   2   ", C12("   0.90   "), No_Value, N12(0.0), No_Value, No_Value,
                                       C12("   0.75   "), No_Value, N12(0.0), No_Value, No_Value},
                                      1);
    EXPECT_EQ(Row(1, 2).substr(0, checks.size()), checks);
    EXPECT_EQ(Report().back(), "All LRFD load combinations have passed for all pile sections.");
}

// A governing shear pair on an elastic section or on a section without a shear capacity (set by
// hand: with section 1 checked first such a pair never outranks it): the capacity line names it
// instead of printing a cell that was never computed.
TEST_F(LRFD_Performance_Tables, GoverningShearBlockOfASectionWithoutCapacity) {
    struct Case {
        int Type;
        const char* Capacity_Line;
    };
    const Case cases[] = {
        {Section_Elastic, "Factored Shear Capacity at Node       = Infinite"},
        {Section_Drilled_Shaft, "Factored Shear Capacity at Node       = Not Given"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Capacity_Line);
        SetUp();
        Set_Run(1, 2, Section_Drilled_Shaft);
        Pile_Section(1).b_Shear_Capacity_Given = L_True;
        Pile_Section(1).Shear_Capacity_Top = 100.0;
        Pile_Section(2).i_Section_Type = k.Type;
        Wide_Columns(true);
        Write_LRFD_Performance_Table();
        LRFD_Performance.i_Governing_Shear_Section = 2;
        Unit_Report.Memory_Lines.clear();
        Write_LRFD_Governing_Cases();
        const auto& r = Report();
        ASSERT_EQ(r.size(), 19u);
        EXPECT_EQ(r[13], "Pile Section No.                      = 2");
        EXPECT_EQ(r[17], k.Capacity_Line);
        EXPECT_EQ(r[18], "Fraction of Allowable Shear Capacity  = N/A");
    }
}

}  // namespace
