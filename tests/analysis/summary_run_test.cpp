// The summaries through the entry point on small runs written for them (tests/data/summary): three
// conventional cases on a long elastic pile in the normal and narrow tables, and three LRFD
// combinations on a pile of elastic-plastic, user-curve and elastic sections in the wide and
// narrow layouts. Head values against the closed forms of a long pile on a Winkler foundation
// (Hetenyi 1946); factored capacities by hand from the input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/case_results.h"
#include "analysis/head_summary.h"
#include "analysis/lrfd_tables.h"
#include "base/error_records.h"
#include "base/report_writer.h"
#include "run/case_run_helpers.h"
#include "support/data_file_run.h"
#include "support/expected_text.h"

namespace {

using case_run::Count_Lines;
using case_run::Find_Line;
using case_run::Find_Prefix;
using case_run::Not_Found;
using case_run::Plot_Records;
using case_run::Replaced;
using case_run::Slice;

// b = 1 m, E = 25 GPa, I = pi b^4 / 64, Ks = 20000 kN/m3: beta = (k / 4 EI)^(1/4).
const double Input_EI = 25000000.0 * 0.0490873852123;
const double Input_k = 20000.0;
double Beta() { return std::pow(Input_k / (4.0 * Input_EI), 0.25); }

std::string N(double x, int w) { return Real_Field_Text(x, w, false); }
std::string I3(int i) { return Right(std::to_string(i), 3) + " "; }
// A 10-character cell centred in 12 columns.
std::string C12(const std::string& ten) { return " " + ten + " "; }

std::string Joined(const std::vector<std::string>& cells, int spacing) {
    std::string line;
    for (std::size_t k = 0; k < cells.size(); ++k) line += (k > 0 ? Blank(spacing) : "") + cells[k];
    return line;
}

class Summary_Run : public Data_File_Run_Test {
protected:
    Summary_Run() : Data_File_Run_Test("summary") {}
    int Run_Text(const std::string& input) {
        EXPECT_FALSE(input.empty());
        return Folder.Run_Input(input);
    }
    std::vector<std::string> Report() const { return Folder.Lines("report.txt"); }
    std::vector<std::string> Plot() const { return Folder.Lines("plot.txt"); }
};

// The normal table of three solved cases: the definitions, the header of the normal columns and
// one row per case; the head deflections against the closed forms (free head y = 2 V beta / k,
// head fixed against rotation y = V beta / k, the prescribed 5 mm).
TEST_F(Summary_Run, ThreeConventionalCasesInTheNormalTable) {
    EXPECT_EQ(Run_Fixture("three_cases_si.vin"), 0);
    const auto r = Report();
    const std::size_t at = Find_Line(r, "Load Load                Load                  Axial    Pile-head  Pile-head  Max Shear Max Moment");
    ASSERT_NE(at, Not_Found);
    EXPECT_EQ(r[at - 9], "Definitions of Pile-head Loading Conditions:");
    EXPECT_EQ(r[at - 12], Blank(12) + "Summary of Pile-head Responses for Conventional Analyses");
    EXPECT_EQ(r[at + 1], "Case Type   Pile-head    Type     Pile-head   Loading  Deflection  Rotation    in Pile    in Pile ");
    EXPECT_EQ(r[at + 2], " No.  1      Load 1       2        Load 2       kN       meters     radians      kN        kN-m   ");
    EXPECT_EQ(r[at + 3], "---- ----- ---------- ---------- ---------- ---------- ---------- ---------- ---------- ----------");
    const auto& cs = Case_Summary;
    const std::string labels[3][2] = {{"V, kN", "  M, kN-m "}, {"V, kN", "  S, rad  "}, {"y, m ", "  M, kN-m "}};
    const double loads[3][3] = {{100.0, 0.0, 0.0}, {50.0, 0.0, 0.0}, {0.005, 0.0, 300.0}};
    for (int lc = 1; lc <= 3; ++lc) {
        SCOPED_TRACE(lc);
        const int k = lc - 1;
        const std::string row = I3(lc) + " " + labels[k][0] + " " + N(loads[k][0], 10) + " " + labels[k][1] + " " +
                                N(loads[k][1], 10) + " " + N(loads[k][2], 10) + " " + N(cs.Case_Head_Deflection(lc), 10) +
                                " " + N(cs.Case_Head_Rotation(lc), 10) + " " + N(cs.Case_Max_Shear(lc), 10) + " " +
                                N(cs.Case_Max_Moment(lc), 10);
        EXPECT_EQ(r[at + 3 + static_cast<std::size_t>(lc)], row);
    }
    EXPECT_NEAR(cs.Case_Head_Deflection(1), 2.0 * 100.0 * Beta() / Input_k, 0.01 * 2.0 * 100.0 * Beta() / Input_k);
    EXPECT_NEAR(cs.Case_Head_Deflection(2), 50.0 * Beta() / Input_k, 0.01 * 50.0 * Beta() / Input_k);
    EXPECT_DOUBLE_EQ(cs.Case_Head_Deflection(3), 0.005);
    // the largest deflection is the prescribed 5 mm of case 3; its rotation the largest too
    EXPECT_EQ(r[at + 9], "Maximum pile-head deflection = 0.0050000000 meters");
    EXPECT_EQ(Head_Response_Extremes.Max_Head_Rotation, cs.Case_Head_Rotation(3));
    EXPECT_EQ(Plot_Records(Plot(), "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)").size(), 3u);
}

// The narrow table: load case, load type, deflection, rotation, shear and moment, 12 wide with
// three blanks between; a case switched off has no row and no Line 13.
TEST_F(Summary_Run, NarrowTableLeavesOutACaseNotAnalysed) {
    std::string input = Replaced(Test_Data_Text("summary/three_cases_si.vin"), "END OPTIONS", "PrintNarrowReport YES\nEND OPTIONS");
    input = Replaced(input, "2 2 50.0 0.0 0.0 1 1", "2 2 50.0 0.0 0.0 1 0");
    EXPECT_EQ(Run_Text(input), 0);
    const auto r = Report();
    const std::string d12(12, '-');
    const std::vector<std::string> header = {
        Joined({"Load", "    ", C12(" Pile-head"), C12(" Pile-head"), C12(" Max Shear"), C12("Max Moment")}, 3),
        Joined({"Case", "Load", C12("Deflection"), C12(" Rotation "), C12("  in Pile "), C12("  in Pile ")}, 3),
        Joined({" No.", "Type", C12("  meters  "), C12("  radians "), C12("    kN    "), C12("   kN-m   ")}, 3),
        Joined({"----", "----", d12, d12, d12, d12}, 3),
    };
    const std::size_t at = Find_Line(r, header[0]);
    ASSERT_NE(at, Not_Found);
    EXPECT_EQ(Slice(r, at, 4), header);
    const auto& cs = Case_Summary;
    for (int lc : {1, 3}) {
        SCOPED_TRACE(lc);
        const std::string row = I3(lc) + "   " + I3(lc == 1 ? 1 : 4) + "   " + N(cs.Case_Head_Deflection(lc), 12) + "   " +
                                N(cs.Case_Head_Rotation(lc), 12) + "   " + N(cs.Case_Max_Shear(lc), 12) + "   " +
                                N(cs.Case_Max_Moment(lc), 12);
        EXPECT_EQ(r[at + (lc == 1 ? 4u : 5u)], row);
    }
    EXPECT_EQ(r[at + 6], "");
    EXPECT_EQ(Plot_Records(Plot(), "Line 13:").size(), 2u);
}

// Capacities of the LRFD run, by hand from the input (phi M = 0.9, phi V = 0.75):
// section 1, elastic-plastic: 0.9 x Mp = 0.9 x 800 = 720 kN-m; shear 0.75 x 200 = 150 kN;
// section 2, user curves of 3000 and 3600 kN-m at 0 and 500 kN: factored axial 1.25 x 200 = 250
// and 0.9 x 200 = 180 kN give 0.9 x 3000 + P x 600 / 500 = 3000 and 2916 kN-m; shear 187.5 kN;
// section 3, elastic: no capacity.
TEST_F(Summary_Run, LrfdCombinationsOnElasticPlasticUserCurveAndElasticSections) {
    EXPECT_EQ(Run_Fixture("lrfd_three_sections_si.vin"), -400);
    const auto& lp = LRFD_Performance;
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_DOUBLE_EQ(lp.LRFD_Moment_Capacity(1, c), 720.0);
        EXPECT_DOUBLE_EQ(lp.LRFD_Shear_Capacity(1, c), 150.0);
        EXPECT_NEAR(lp.LRFD_Moment_Capacity(2, c), c == 3 ? 2916.0 : 3000.0, 1e-9);
        EXPECT_DOUBLE_EQ(lp.LRFD_Shear_Capacity(2, c), 187.5);
        EXPECT_FALSE(Is_True(lp.b_Moment_Capacity_Set(3, c)));
    }
    // the largest moment of the free-head pile, 0.3224 V / beta at 3.1 m, lies in section 1
    EXPECT_NEAR(lp.LRFD_Moment_Developed(1, 1), 0.3224 * 100.0 / Beta(), 0.01 * 0.3224 * 100.0 / Beta());
    EXPECT_EQ(lp.LRFD_Moment_Developed(1, 1), Case_Summary.Case_Max_Moment(1));
    EXPECT_NEAR(lp.LRFD_Shear_Fraction(1, 2), 156.0 / 150.0, 1e-6);
    EXPECT_EQ(Warning_Log.Warning_Count(400), 1);
    EXPECT_EQ(lp.i_Governing_Moment_Case, 2);
    EXPECT_EQ(lp.i_Governing_Moment_Section, 1);
    EXPECT_EQ(lp.i_Governing_Shear_Case, 2);
    EXPECT_EQ(lp.i_Governing_Shear_Section, 1);

    const auto r = Report();
    const std::size_t rule = Find_Prefix(r, "---- ------- ------------");
    ASSERT_NE(rule, Not_Found);
    const std::string row_2_1 = r[rule + 4];
    EXPECT_EQ(row_2_1.substr(0, 4 + 1 + 7 + 1 + 12 + 1 + 12), "  2 " + Blank(1) + "   1   " + " " + " " + "   0.90   " +
                                                                  " " + " " + N(720.0, 12));
    EXPECT_NE(row_2_1.find(" " + std::string("   FAIL   ") + " "), std::string::npos);
    EXPECT_NE(r[rule + 2].find(N(3000.0, 12)), std::string::npos);
    EXPECT_NE(r[rule + 9].find(" Infinite "), std::string::npos);
    EXPECT_EQ(Slice(r, rule + 10, 2), (std::vector<std::string>{"", "1 LRFD load combinations have failed."}));
    EXPECT_EQ(Count_Lines(r, "Fraction of Allowable Shear Capacity  = 1.0400"), 1);
    EXPECT_EQ(Count_Lines(r, "Factored Shear Capacity at Node       = 150.00 kN "), 1);
    // the LRFD summary rows: one per combination, factored loads first
    const std::size_t summary = Find_Prefix(r, "----  --------------");
    ASSERT_NE(summary, Not_Found);
    EXPECT_EQ(r[summary + 2].substr(0, 4 + 2 + 14), I3(2) + "  " + N(156.0, 14));
}

// The narrow layout: the moment table passes, the shear table counts its one FAIL.
TEST_F(Summary_Run, NarrowLrfdLayoutWritesAMomentAndAShearTable) {
    const std::string input =
        Replaced(Test_Data_Text("summary/lrfd_three_sections_si.vin"), "END OPTIONS", "PrintNarrowReport YES\nEND OPTIONS");
    EXPECT_EQ(Run_Text(input), -400);
    const auto r = Report();
    const std::size_t moment_end = Find_Line(r, "All LRFD load combinations have passed for all pile sections.");
    ASSERT_NE(moment_end, Not_Found);
    const std::size_t shear_end = Find_Line(r, "1 LRFD load combinations have failed.");
    ASSERT_NE(shear_end, Not_Found);
    EXPECT_GT(shear_end, moment_end);
    // the shear table after a blank line: codes 1, 2, 12, 13, 8, 15, four blanks between
    EXPECT_EQ(r[moment_end + 1], "");
    EXPECT_EQ(r[moment_end + 2], Joined({Blank(4), Blank(7), C12(Blank(10)), C12(" Factored "), C12("  Maximum "),
                                         C12(" Pass/Fail")}, 4));
    EXPECT_EQ(r[moment_end + 3], Joined({"Load", Blank(7), C12("Resistance"), C12("   Shear  "), C12("   Shear  "),
                                         C12(" for LRFD ")}, 4));
    EXPECT_EQ(Warning_Log.Warning_Count(400), 1);
    EXPECT_EQ(Count_Lines(r, "The load case and pile section with the greatest level of developed shear "), 1);
    const std::size_t summary = Find_Line(r, "----   ------------   ------------   ------------   ------------");
    ASSERT_NE(summary, Not_Found);
}

}  // namespace
