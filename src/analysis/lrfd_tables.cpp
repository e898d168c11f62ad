// The LRFD performance table: five header lines and a rule over the columns that
// LRFD_Column_Codes chooses, one row per load combination and pile section with the capacities,
// developed values, fractions and Pass or FAIL verdicts, and the line that counts the failures.
// A combination without a solution is marked as such in every cell that would need its results
// and is never counted as passed.
// Writes the report, LRFD_Performance (through its computation), i_LRFD_Fail_Count and warning
// 400; reads LRFD_Column_Codes, LRFD_Combinations, Case_Summary, Pile_Section.
#include "analysis/lrfd_tables.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "analysis/case_results.h"
#include "analysis/head_summary.h"
#include "base/edit_format.h"
#include "base/error_records.h"
#include "base/report_writer.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/problem_data.h"

namespace {

// The header cells of a column code: rows 1 to 4, row 5 in US and SI units, and the rule.
struct LRFD_Column_Text {
    const char* Row_1;
    const char* Row_2;
    const char* Row_3;
    const char* Row_4;
    const char* Row_5_US;
    const char* Row_5_SI;
    const char* Rule;  // nullptr: w dashes
};

const char* const Blank_Cell = "          ";
const char* const Name_Blanks = "                                            ";  // 44 blanks

// Codes 1..15. Codes 1, 2 and 11 are written as they stand; every other cell is padded to 10
// columns and centred in w.
const LRFD_Column_Text LRFD_Columns[15] = {
    {"    ", "Load", "Case", " No.", "    ", "    ", "----"},
    {"       ", "       ", "Section", "  No.  ", "       ", "       ", "-------"},
    {Blank_Cell, "Resistance", "  Factor", "for Moment", Blank_Cell, Blank_Cell, nullptr},
    {" Factored", "  Moment", " Capacity", "of Section", "  in-lbs", "   kN-m", nullptr},
    {"  Maximum", "  Moment", " Developed", "in Section", "  in-lbs", "   kN-m", nullptr},
    {"Fact. Mom.", " Fraction", " Developed", "in Section", Blank_Cell, Blank_Cell, nullptr},
    {" Pass/Fail", " for LRFD", "  Moment", "of Section", Blank_Cell, Blank_Cell, nullptr},
    {"  Maximum", "   Shear", " Developed", "in Section", "    lbs", "    kN", nullptr},
    {Blank_Cell, " Pile-top", "Deflection", " Developed", "  inches", "  meters", nullptr},
    {Blank_Cell, " Pile-top", " Rotation", " Developed", "  Radians", "  Radians", nullptr},
    {Name_Blanks, Name_Blanks, Name_Blanks, "        Name of Load Case Combination        ", Name_Blanks, Name_Blanks,
     "---------------------------------------------"},
    {Blank_Cell, "Resistance", "  Factor", " for Shear", Blank_Cell, Blank_Cell, nullptr},
    {" Factored", "   Shear", " Capacity", "of Section", "    lbs", "    kN", nullptr},
    {"Fac. Shear", " Fraction", " Developed", "in Section", Blank_Cell, Blank_Cell, nullptr},
    {" Pass/Fail", " for LRFD", "   Shear", "in Section", Blank_Cell, Blank_Cell, nullptr},
};

const char* const Cell_Pass = "   Pass   ";
const char* const Cell_Fail = "   FAIL   ";
const char* const Cell_Not_Applicable = "    N/A   ";
const char* const Cell_Infinite = " Infinite ";
// The marks of cells that have no value: a combination without a solution, a section without an
// input shear capacity, and a value that could not be formed.
const char* const Cell_Unsolved = " Unsolved ";
const char* const Cell_Not_Given = " Not Given";
const char* const Cell_No_Value = "    --    ";

const char* const Line_All_Passed = "All LRFD load combinations have passed for all pile sections.";
const char* const Line_Failed = " LRFD load combinations have failed.";
const char* const Line_Unsolved = " LRFD load combinations have no solution.";

constexpr int Name_Width = 45;  // characters of a combination name in the table
constexpr int LRFD_Failure_Warning = 400;

bool Is_Placeholder(int code) { return code < 1 || code > 15; }

void Write_Text(std::string_view text) { Write_Formatted(Unit_Report, "(A,$)", {text}); }

// A text of up to 10 characters, padded on the right to 10 and centred in w.
void Write_Centred(std::string_view text, int w) {
    std::string cell(text.substr(0, 10));
    cell.resize(10, ' ');
    Write_Centred_Text_10(cell, w);
}

// The header cell of a code for row 1..5 (5 by the unit system), 6 the rule.
void Write_Header_Cell(int code, int row, int w) {
    const LRFD_Column_Text& t = LRFD_Columns[code - 1];
    const char* text = nullptr;
    switch (row) {
        case 1: text = t.Row_1; break;
        case 2: text = t.Row_2; break;
        case 3: text = t.Row_3; break;
        case 4: text = t.Row_4; break;
        case 5: text = US_Units() ? t.Row_5_US : t.Row_5_SI; break;
        default: text = t.Rule; break;
    }
    if (text == nullptr) {
        Write_Text(std::string(static_cast<std::size_t>(w), '-'));
    } else if (code == 1 || code == 2 || code == 11) {
        Write_Text(text);
    } else {
        Write_Centred(text, w);
    }
}

void Write_Header() {
    const auto& cc = LRFD_Column_Codes;
    for (int row = 1; row <= 6; ++row) {
        for (int k = 1; k <= 15; ++k) {
            const int code = cc.Code(k);
            if (Is_Placeholder(code)) continue;
            if (k > 1) Write_Indent(cc.Spacing);
            Write_Header_Cell(code, row, cc.Width);
        }
        Write_Line_End();
    }
}

// A resistance factor as F7.2 and three blanks, centred (prepared in memory: a decimal point).
void Write_Factor_Cell(double phi, int w) { Write_Centred(Format_Text("(F7.2,3X)", {phi}), w); }

// The verdict of a fraction; a FAIL raises warning 400 and counts in the table.
void Write_Verdict(double fraction) {
    const int w = LRFD_Column_Codes.Width;
    if (fraction < 1.0) {
        Write_Centred(Cell_Pass, w);
        return;
    }
    // 1.0 or more, or a fraction that is not a number
    Write_Centred(Cell_Fail, w);
    Record_Warning(-LRFD_Failure_Warning);
    ++LRFD_Performance.i_LRFD_Fail_Count;
}

// The cells of one check (moment or shear) of section s in combination c.
struct Check_Cells {
    bool Elastic;
    bool Solved;
    bool Not_Given;     // shear check of a section without an input shear capacity
    bool Capacity_Set;
    double Capacity;
    double Developed;
    double Fraction;
};

void Write_Capacity_Cell(const Check_Cells& k) {
    const int w = LRFD_Column_Codes.Width;
    if (k.Elastic) {
        Write_Centred(Cell_Infinite, w);
    } else if (k.Capacity_Set) {
        Write_Real_Field(k.Capacity, w);
    } else {
        Write_Centred(k.Not_Given ? Cell_Not_Given : Cell_No_Value, w);
    }
}

void Write_Developed_Cell(const Check_Cells& k) {
    const int w = LRFD_Column_Codes.Width;
    if (k.Solved) {
        Write_Real_Field(k.Developed, w);
    } else {
        Write_Centred(Cell_No_Value, w);
    }
}

void Write_Fraction_Cell(const Check_Cells& k) {
    const int w = LRFD_Column_Codes.Width;
    if (k.Elastic || k.Not_Given) {
        Write_Centred(Cell_Not_Applicable, w);
    } else if (k.Solved && k.Capacity_Set) {
        Write_Real_Field(k.Fraction, w);
    } else {
        Write_Centred(Cell_No_Value, w);
    }
}

void Write_Verdict_Cell(const Check_Cells& k) {
    const int w = LRFD_Column_Codes.Width;
    if (!k.Solved) {
        Write_Centred(Cell_Unsolved, w);
    } else if (k.Elastic || k.Not_Given) {
        Write_Centred(Cell_Not_Applicable, w);
    } else if (k.Capacity_Set) {
        Write_Verdict(k.Fraction);
    } else {
        Write_Centred(Cell_No_Value, w);
    }
}

Check_Cells Moment_Cells(int s, int c, bool solved) {
    const auto& lp = LRFD_Performance;
    return {Pile_Section(s).i_Section_Type == Section_Elastic,
            solved,
            false,
            Is_True(lp.b_Moment_Capacity_Set(s, c)),
            lp.LRFD_Moment_Capacity(s, c),
            lp.LRFD_Moment_Developed(s, c),
            lp.LRFD_Moment_Fraction(s, c)};
}

Check_Cells Shear_Cells(int s, int c, bool solved) {
    const auto& lp = LRFD_Performance;
    const Pile_Section_Type& section = Pile_Section(s);
    const bool elastic = section.i_Section_Type == Section_Elastic;
    return {elastic,
            solved,
            !elastic && !Is_True(section.b_Shear_Capacity_Given),
            Is_True(lp.b_Shear_Capacity_Set(s, c)),
            lp.LRFD_Shear_Capacity(s, c),
            lp.LRFD_Shear_Developed(s, c),
            lp.LRFD_Shear_Fraction(s, c)};
}

// A result of the combination's solution, or the mark of a combination without one.
void Write_Case_Value(double value, bool solved) {
    const int w = LRFD_Column_Codes.Width;
    if (solved) {
        Write_Real_Field(value, w);
    } else {
        Write_Centred(Cell_No_Value, w);
    }
}

void Write_Name_Cell(int c) {
    std::string name = LRFD_Combinations.LRFD_Combination_Name(c).substr(0, Name_Width);
    name.resize(Name_Width, ' ');
    Write_Text(name);
}

void Write_Data_Cell(int code, int s, int c) {
    const int w = LRFD_Column_Codes.Width;
    const bool solved = Is_True(Case_Summary.b_Case_Solved(c));
    switch (code) {
        case 1:
            if (s == 1) {
                Write_Integer_Field(c, 3);
                Write_Indent(1);
            } else {
                Write_Indent(4);
            }
            break;
        case 2:
            Write_Integer_Field(s, 4);
            Write_Indent(3);
            break;
        case 3: Write_Factor_Cell(LRFD_Combinations.LRFD_Resist_Factor_Moment(c), w); break;
        case 4: Write_Capacity_Cell(Moment_Cells(s, c, solved)); break;
        case 5: Write_Developed_Cell(Moment_Cells(s, c, solved)); break;
        case 6: Write_Fraction_Cell(Moment_Cells(s, c, solved)); break;
        case 7: Write_Verdict_Cell(Moment_Cells(s, c, solved)); break;
        case 8: Write_Developed_Cell(Shear_Cells(s, c, solved)); break;
        case 9: Write_Case_Value(Case_Summary.Case_Head_Deflection(c), solved); break;
        case 10: Write_Case_Value(Case_Summary.Case_Head_Rotation(c), solved); break;
        case 11: Write_Name_Cell(c); break;
        case 12: Write_Factor_Cell(LRFD_Combinations.LRFD_Resist_Factor_Shear(c), w); break;
        case 13: Write_Capacity_Cell(Shear_Cells(s, c, solved)); break;
        case 14: Write_Fraction_Cell(Shear_Cells(s, c, solved)); break;
        case 15: Write_Verdict_Cell(Shear_Cells(s, c, solved)); break;
        default: break;
    }
}

void Write_Rows() {
    const auto& cc = LRFD_Column_Codes;
    const int nc = std::clamp(Load_Case_Table.i_Number_of_Loads, 0, Max_LRFD_Combinations);
    const int ns = std::clamp(Pile_Geometry.i_Number_of_Sections, 0, Max_Sections);
    for (int c = 1; c <= nc; ++c) {
        for (int s = 1; s <= ns; ++s) {
            for (int k = 1; k <= 15; ++k) {
                const int code = cc.Code(k);
                if (Is_Placeholder(code)) continue;
                if (k > 1) Write_Indent(cc.Spacing);
                Write_Data_Cell(code, s, c);
            }
            Write_Line_End();
        }
    }
}

// The count line; "all passed" only when every verdict passed and every combination was solved.
void Write_Count_Lines() {
    const auto& lp = LRFD_Performance;
    Write_Blank_Line(Unit_Report);
    if (lp.i_LRFD_Fail_Count == 0 && lp.i_LRFD_Unsolved_Count == 0) {
        Write_Text_Line(Unit_Report, Line_All_Passed);
        return;
    }
    if (lp.i_LRFD_Fail_Count > 0) Write_Formatted(Unit_Report, "(I0,A)", {lp.i_LRFD_Fail_Count, Line_Failed});
    if (lp.i_LRFD_Unsolved_Count > 0)
        Write_Formatted(Unit_Report, "(I0,A)", {lp.i_LRFD_Unsolved_Count, Line_Unsolved});
}

}  // namespace

void Write_LRFD_Performance_Table() {
    Compute_LRFD_Performance();
    Write_Header();
    Write_Rows();
    Write_Count_Lines();
}
