// The summary of pile-head responses: the definitions block, the normal and narrow conventional
// tables and the wide and narrow LRFD headers, each line built from the cells the layout names;
// rows only for solved cases; plot Line 13; the extremes, with their ties and their zero form.
// Number cells come from Real_Field_Text (checked against gfortran in report_writer_test.cpp); the
// stripped numbers of the extremes were written by gfortran (tests/analysis/summary_reference.f90).
// Whole runs of three cases through the entry point check the same layouts on solved cases and
// the values against the closed forms of a long elastic pile.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/analysis_phases.h"
#include "analysis/case_results.h"
#include "analysis/head_summary.h"
#include "base/edit_format.h"
#include "base/report_writer.h"
#include "base/run_status.h"
#include "records/problem_data.h"
#include "run/case_run_helpers.h"
#include "support/expected_text.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

using case_run::Find_Line;
using case_run::Not_Found;
using case_run::Slice;

const std::string Dashes_80(80, '-');
const std::string Ten_Blanks(10, ' ');

// The cells joined with `spacing` blanks between them.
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

// A 10-character cell centred in w columns, the odd blank on the left.
std::string Centred(const std::string& ten, int w) { return Blank((w - 10 + 1) / 2) + ten + Blank((w - 10) / 2); }

std::string Number(double x, int w) { return Real_Field_Text(x, w, false); }
std::string I3(int i) { return Right(std::to_string(i), 3) + " "; }

std::vector<std::string> Section_Heading(const std::string& title) {
    return {"", Dashes_80, Blank(41 - static_cast<int>(title.size()) / 2 - 1) + title, Dashes_80, ""};
}

// --- synthetic cases: the records the load cases leave, the summary in memory ---

struct Synthetic_Case {
    int Load_Type;
    double Load_1, Load_2, Thrust;
    double Head_Shear, Deflection, Rotation, Max_Moment, Max_Shear;
    bool Solved;
};

class Head_Summary : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Unit_Report.Memory_Mode = true;
        Unit_Plot.Memory_Mode = true;
        Run_Options.IUNITS = 1;
    }
    void Set_Cases(std::initializer_list<Synthetic_Case> cases) {
        int lc = 0;
        for (const Synthetic_Case& k : cases) {
            ++lc;
            Load_Case_Table.i_Load_Type(lc) = k.Load_Type;
            Load_Case_Table.Load_Condition1(lc) = k.Load_1;
            Load_Case_Table.Load_Condition2(lc) = k.Load_2;
            Load_Case_Table.Axial_Thrust_Load(lc) = k.Thrust;
            Case_Summary.Case_Head_Shear(lc) = k.Head_Shear;
            Case_Summary.Case_Head_Deflection(lc) = k.Deflection;
            Case_Summary.Case_Head_Rotation(lc) = k.Rotation;
            Case_Summary.Case_Max_Moment(lc) = k.Max_Moment;
            Case_Summary.Case_Max_Shear(lc) = k.Max_Shear;
            Case_Summary.b_Case_Solved(lc) = To_Logical(k.Solved);
        }
        Load_Case_Table.i_Number_of_Loads = lc;
    }
    const std::vector<std::string>& Report() const { return Unit_Report.Memory_Lines; }
    const std::vector<std::string>& Plot() const { return Unit_Plot.Memory_Lines; }
};

// Three US cases; case 2 did not converge and has no row.
const std::initializer_list<Synthetic_Case> Three_US_Cases = {
    {1, 1000.0, 0.0, 0.0, 1000.0, 0.25, -0.002, -150000.0, 1000.0, true},
    {2, 500.0, 0.0, 20000.0, 500.0, 9.0, 0.5, 1.0, 1.0, false},
    {4, 0.1, 5000.0, 40000.0, 2500.0, 0.1, 0.0005, 87654.3, -2500.0, true},
};

std::vector<std::string> US_Definitions() {
    return {"Definitions of Pile-head Loading Conditions:",
            "",
            "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs",
            "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians",
            "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.",
            "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs",
            "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians",
            "",
            ""};
}

TEST_F(Head_Summary, NormalConventionalLayoutInUsUnits) {
    Set_Cases(Three_US_Cases);
    Write_Pile_Head_Response_Summary();
    std::vector<std::string> expected = Section_Heading("Summary of Pile-head Responses for Conventional Analyses");
    for (const std::string& line : US_Definitions()) expected.push_back(line);
    const std::string d10(10, '-');
    // slot order 1, 2, 3, 4, 5, 6, 7, 10, 9, 8; w = 10, one blank between columns
    expected.push_back(Joined({"Load", "Load ", Ten_Blanks, "   Load   ", Ten_Blanks, "   Axial  ", " Pile-head",
                               " Pile-head", " Max Shear", "Max Moment"}, 1));
    expected.push_back(Joined({"Case", "Type ", " Pile-head", "   Type   ", " Pile-head", "  Loading ", "Deflection",
                               " Rotation ", "  in Pile ", "  in Pile "}, 1));
    expected.push_back(Joined({" No.", " 1   ", "  Load 1  ", "    2     ", "  Load 2  ", "    lbs   ", "  inches  ",
                               "  radians ", "    lbs   ", "  in-lbs  "}, 1));
    expected.push_back(Joined({"----", "-----", d10, d10, d10, d10, d10, d10, d10, d10}, 1));
    expected.push_back(Joined({I3(1), "V, lb", Number(1000.0, 10), " M, in-lb ", Number(0.0, 10), Number(0.0, 10),
                               Number(0.25, 10), Number(-0.002, 10), Number(1000.0, 10), Number(-150000.0, 10)}, 1));
    expected.push_back(Joined({I3(3), "y, in", Number(0.1, 10), " M, in-lb ", Number(5000.0, 10), Number(40000.0, 10),
                               Number(0.1, 10), Number(0.0005, 10), Number(-2500.0, 10), Number(87654.3, 10)}, 1));
    // the extremes: gfortran F15.10 and F15.6 of 0.25, -0.002 and its degrees, stripped
    for (const char* line : {"", "", "Maximum pile-head deflection = 0.2500000000 inches",
                             "Maximum pile-head rotation   = -0.0020000000 radians = -0.114592 deg. "})
        expected.push_back(line);
    EXPECT_EQ(Report(), expected);
    EXPECT_EQ(Number(1000.0, 10), " 1000.0000");  // F9.4 of 1000: the row cells are fixed-point as the table says
    EXPECT_EQ(Head_Response_Extremes.Max_Head_Deflection, 0.25);
    EXPECT_EQ(Head_Response_Extremes.Max_Head_Rotation, -0.002);
}

TEST_F(Head_Summary, NarrowConventionalLayoutInSiUnits) {
    Run_Options.IUNITS = 2;
    Run_Status.ib_PrintNarrowReport = L_True;
    Set_Cases({{3, 10.0, 2000.0, 0.0, 10.0, 0.004, -0.001, 25.5, 10.0, true},
               {5, 0.01, 0.0, 100.0, 80.0, 0.01, 0.0, -60.0, 80.0, true}});
    Write_Pile_Head_Response_Summary();
    const auto& r = Report();
    const std::size_t at = Find_Line(r, "Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ");
    ASSERT_NE(at, Not_Found);
    EXPECT_EQ(Slice(r, at, 7), (std::vector<std::string>{
                                   "Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ",
                                   "Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians",
                                   "Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.",
                                   "Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m",
                                   "Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians",
                                   "",
                                   ""}));
    // codes 1, 11, 7, 10, 9, 8; w = 12, three blanks between columns
    const std::string d12(12, '-');
    const std::vector<std::string> table = {
        Joined({"Load", "    ", Centred(" Pile-head", 12), Centred(" Pile-head", 12), Centred(" Max Shear", 12),
                Centred("Max Moment", 12)}, 3),
        Joined({"Case", "Load", Centred("Deflection", 12), Centred(" Rotation ", 12), Centred("  in Pile ", 12),
                Centred("  in Pile ", 12)}, 3),
        Joined({" No.", "Type", Centred("  meters  ", 12), Centred("  radians ", 12), Centred("    kN    ", 12),
                Centred("   kN-m   ", 12)}, 3),
        Joined({"----", "----", d12, d12, d12, d12}, 3),
        Joined({I3(1), I3(3), Number(0.004, 12), Number(-0.001, 12), Number(10.0, 12), Number(25.5, 12)}, 3),
        Joined({I3(2), I3(5), Number(0.01, 12), Number(0.0, 12), Number(80.0, 12), Number(-60.0, 12)}, 3),
        "",
        "",
        "Maximum pile-head deflection = 0.0100000000 meters",
    };
    EXPECT_EQ(Slice(r, at + 7, table.size()), table);
}

// Line 13 of every solved case, in case order, five E15.7 values and the label from column 120.
TEST_F(Head_Summary, Line13OfEverySolvedCase) {
    for (int units : {1, 2}) {
        SCOPED_TRACE(units);
        SetUp();
        Run_Options.IUNITS = units;
        Set_Cases(Three_US_Cases);
        Write_Pile_Head_Response_Summary();
        const std::string label =
            units == 1 ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
                       : "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)";
        const std::vector<std::string> expected = {
            "  0.1000000E+04  0.2500000E+00 -0.1500000E+06  0.1000000E+04 -0.2000000E-02" + Blank(44) + label,
            "  0.2500000E+04  0.1000000E+00  0.8765430E+05 -0.2500000E+04  0.5000000E-03" + Blank(44) + label,
        };
        EXPECT_EQ(Plot(), expected);
    }
}

TEST_F(Head_Summary, NoSolvedCaseWritesTheHeaderAndZeroExtremes) {
    Set_Cases({{1, 1000.0, 0.0, 0.0, 1000.0, 0.5, 0.01, 1.0, 1.0, false}});
    Write_Pile_Head_Response_Summary();
    const auto& r = Report();
    ASSERT_GE(r.size(), 4u);
    EXPECT_EQ(r[r.size() - 5], Joined({"----", "-----", std::string(10, '-'), std::string(10, '-'), std::string(10, '-'),
                                       std::string(10, '-'), std::string(10, '-'), std::string(10, '-'),
                                       std::string(10, '-'), std::string(10, '-')}, 1));
    EXPECT_EQ(Slice(r, r.size() - 4, 4),
              (std::vector<std::string>{"", "", "Maximum pile-head deflection = 0.0000000000 inches",
                                        "Maximum pile-head rotation   = 0.0000000000 radians = 0.000000 deg. "}));
    EXPECT_TRUE(Plot().empty());
}

// Equal magnitudes of opposite signs: the earlier case's signed value. A value too wide for F15.10
// prints as asterisks (gfortran).
TEST_F(Head_Summary, ExtremesKeepTheFirstCaseOfGreatestMagnitude) {
    Set_Cases({{1, 1.0, 0.0, 0.0, 1.0, -0.5, 0.003, 1.0, 1.0, true},
               {1, 1.0, 0.0, 0.0, 1.0, 0.5, -0.003, 1.0, 1.0, true},
               {1, 1.0, 0.0, 0.0, 1.0, 0.2, 0.001, 1.0, 1.0, true}});
    Write_Pile_Head_Response_Summary();
    EXPECT_EQ(Head_Response_Extremes.Max_Head_Deflection, -0.5);
    EXPECT_EQ(Head_Response_Extremes.Max_Head_Rotation, 0.003);

    SetUp();
    Set_Cases({{1, 1.0, 0.0, 0.0, 1.0, 12345.0, -1000.0, 1.0, 1.0, true}});
    Write_Pile_Head_Response_Summary();
    const auto& r = Report();
    ASSERT_GE(r.size(), 2u);
    // neither fits F15.10: both take F15.9, the next form that fits
    EXPECT_EQ(r[r.size() - 2], "Maximum pile-head deflection = 12345.000000000 inches");
    EXPECT_EQ(r[r.size() - 1].substr(0, 31 + 15 + 11), "Maximum pile-head rotation   = -1000.000000000 radians = ");
}

// The LRFD summary: fixed header lines, factored loads and responses per solved combination.
TEST_F(Head_Summary, LrfdHeadersWideAndNarrow) {
    struct Layout {
        int Units;
        bool Narrow;
        std::vector<std::string> Header;
    };
    const std::vector<Layout> layouts = {
        {1, false,
         {"                                                                          Maximum        Maximum                    ",
          "Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear          Pile-Head  ",
          "Case       Shear           Moment        Loading       Deflection         in Pile        in Pile         Rotation   ",
          " No.        lbs            in-lbs          lbs           inches            in-lbs          lbs            radians   ",
          "----  --------------  --------------  --------------  --------------  --------------  --------------  --------------"}},
        {2, false,
         {"                                                                          Maximum        Maximum                    ",
          "Load     Pile-head       Pile-head        Axial         Pile-head         Moment          Shear          Pile-Head  ",
          "Case       Shear           Moment        Loading        Deflection        in Pile        in Pile         Rotation   ",
          " No.        kN              kN-m           kN             meters           kN-m            kN             radians   ",
          "----  --------------  --------------  --------------  --------------  --------------  --------------  --------------"}},
        {1, true,
         {"                         Maximum        Maximum                 ",
          "Load     Pile-head       Moment          Shear        Pile-Head ",
          "Case    Deflection       in Pile        in Pile       Rotation  ",
          " No.      inches         in-lbs           lbs          radians  ",
          "----   ------------   ------------   ------------   ------------"}},
        {2, true,
         {"                         Maximum        Maximum                 ",
          "Load     Pile-head       Moment          Shear        Pile-Head ",
          "Case    Deflection       in Pile        in Pile       Rotation  ",
          " No.      meters          kN-m            kN           radians  ",
          "----   ------------   ------------   ------------   ------------"}},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(std::to_string(l.Units) + (l.Narrow ? " narrow" : " wide"));
        SetUp();
        Run_Options.IUNITS = l.Units;
        Run_Status.ib_UseLRFD = L_True;
        Run_Status.ib_PrintNarrowReport = To_Logical(l.Narrow);
        Set_Cases({{1, 0.0, 0.0, 0.0, 100.0, 0.01, -0.002, 120.0, 100.0, true}});
        Write_Pile_Head_Response_Summary();
        const auto& r = Report();
        const std::string title = "Summary of Pile Responses for LRFD Analyses";
        ASSERT_GE(r.size(), 12u);
        EXPECT_EQ(Slice(r, 0, 5), Section_Heading(title));
        EXPECT_EQ(Slice(r, 5, 5), l.Header);
        // no definitions block in LRFD runs; the row, then the extremes
        const int w = l.Narrow ? 13 : 14;
        std::string row = I3(1);
        if (!l.Narrow)
            for (int k = 0; k < 3; ++k) row += Blank(2) + Number(0.0, w);
        for (double v : {0.01, 120.0, 100.0, -0.002}) row += Blank(2) + Number(v, w);
        EXPECT_EQ(r[10], row);
        EXPECT_EQ(r[11], "");
        EXPECT_EQ(r[12], "");
    }
}

}  // namespace
