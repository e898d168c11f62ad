// The summary of the pile-head responses after the load cases: one row per solved case with its
// head loads and responses (conventional runs: the definitions of the load types and a table in
// the normal or narrow columns; LRFD runs: fixed headers), plot Line 13 of every solved case, the
// largest head deflection and rotation of the run, and in LRFD runs the performance section.
// Writes the report, the plot file, Summary_Column_Codes, LRFD_Column_Codes and
// Head_Response_Extremes; reads Case_Summary, Load_Case_Table, LRFD_Factored_Loads, Pile_Section
// and the options.
#include "analysis/head_summary.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "analysis/analysis_phases.h"
#include "analysis/case_results.h"
#include "analysis/lrfd_tables.h"
#include "base/edit_format.h"
#include "base/report_writer.h"
#include "records/lrfd_factored_loads.h"
#include "records/pile_section.h"
#include "records/problem_data.h"

namespace {

const char* const Title_LRFD = "Summary of Pile Responses for LRFD Analyses";
const char* const Title_Conventional = "Summary of Pile-head Responses for Conventional Analyses";
const char* const Title_Performance = "LRFD Performance by Load Case Combination";

const char* const Definitions_Heading = "Definitions of Pile-head Loading Conditions:";
const char* const Definitions_US[5] = {
    "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs",
    "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians",
    "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.",
    "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs",
    "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians",
};
const char* const Definitions_SI[5] = {
    "Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ",
    "Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians",
    "Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.",
    "Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m",
    "Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians",
};

// The header cells of the conventional table's column codes 1..11: rows 1 and 2, row 3 in US
// and in SI units.
struct Summary_Column_Text {
    const char* Row_1;
    const char* Row_2;
    const char* Row_3_US;
    const char* Row_3_SI;
};

const char* const Blank_Cell = "          ";

const Summary_Column_Text Summary_Columns[11] = {
    {"Load", "Case", " No.", " No."},
    {"Load ", "Type ", " 1   ", " 1   "},
    {Blank_Cell, " Pile-head", "  Load 1  ", "  Load 1  "},
    {"   Load   ", "   Type   ", "    2     ", "    2     "},
    {Blank_Cell, " Pile-head", "  Load 2  ", "  Load 2  "},
    {"   Axial  ", "  Loading ", "    lbs   ", "    kN    "},
    {" Pile-head", "Deflection", "  inches  ", "  meters  "},
    {"Max Moment", "  in Pile ", "  in-lbs  ", "   kN-m   "},
    {" Max Shear", "  in Pile ", "    lbs   ", "    kN    "},
    {" Pile-head", " Rotation ", "  radians ", "  radians "},
    {"    ", "Load", "Type", "Type"},
};

// The kind of each load by load type 1..5: load 1 (5 characters) and load 2 (10 characters).
struct Load_Labels {
    const char* Load_1_US;
    const char* Load_1_SI;
    const char* Load_2_US;
    const char* Load_2_SI;
};

const Load_Labels Load_Type_Labels[5] = {
    {"V, lb", "V, kN", " M, in-lb ", "  M, kN-m "},
    {"V, lb", "V, kN", "  S, rad  ", "  S, rad  "},
    {"V, lb", "V, kN", "R, in-lb/r", " R, kN-m/r"},
    {"y, in", "y, m ", " M, in-lb ", "  M, kN-m "},
    {"y, in", "y, m ", "  S, rad  ", "  S, rad  "},
};

const int Normal_Codes[Summary_Column_Slots] = {1, 2, 3, 4, 5, 6, 7, 10, 9, 8};
const int Narrow_Codes[Summary_Column_Slots] = {1, 11, 7, 10, 9, 8, 0, 0, 0, 0};

const char* const LRFD_Narrow_Header[3] = {
    "                         Maximum        Maximum                 ",
    "Load     Pile-head       Moment          Shear        Pile-Head ",
    "Case    Deflection       in Pile        in Pile       Rotation  ",
};
const char* const LRFD_Narrow_Units_US = " No.      inches         in-lbs           lbs          radians  ";
const char* const LRFD_Narrow_Units_SI = " No.      meters          kN-m            kN           radians  ";
const char* const LRFD_Narrow_Rule = "----   ------------   ------------   ------------   ------------";
const char* const LRFD_Wide_Header_US[4] = {
    "                                                                          Maximum        Maximum                    ",
    "Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear          Pile-Head  ",
    "Case       Shear           Moment        Loading       Deflection         in Pile        in Pile         Rotation   ",
    " No.        lbs            in-lbs          lbs           inches            in-lbs          lbs            radians   ",
};
const char* const LRFD_Wide_Header_SI[4] = {
    "                                                                          Maximum        Maximum                    ",
    "Load     Pile-head       Pile-head        Axial         Pile-head         Moment          Shear          Pile-Head  ",
    "Case       Shear           Moment        Loading        Deflection        in Pile        in Pile         Rotation   ",
    " No.        kN              kN-m           kN             meters           kN-m            kN             radians   ",
};
const char* const LRFD_Wide_Rule =
    "----  --------------  --------------  --------------  --------------  --------------  --------------  --------------";

const char* const Label_Line_13_US =
    "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)";
const char* const Label_Line_13_SI =
    "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)";

const char* const Label_Max_Deflection = "Maximum pile-head deflection = ";
const char* const Label_Max_Rotation = "Maximum pile-head rotation   = ";

constexpr double Pi_Nine_Decimals = 3.141592654;  // the degrees of the rotation line

// The cases the tables hold.
int Case_Count() { return std::clamp(Load_Case_Table.i_Number_of_Loads, 0, Max_Load_Cases); }
bool Case_Solved(int lc) { return Is_True(Case_Summary.b_Case_Solved(lc)); }
bool Narrow() { return Is_True(Run_Status.ib_PrintNarrowReport); }

void Write_Text(std::string_view text) { Write_Formatted(Unit_Report, "(A,$)", {text}); }

// --- conventional runs ---

void Write_Definitions() {
    Write_Text_Line(Unit_Report, Definitions_Heading);
    Write_Blank_Line(Unit_Report);
    for (int k = 0; k < 5; ++k) {
        if (US_Units()) Write_Text_Line(Unit_Report, Definitions_US[k]);
        if (Summary_In_SI_Units()) Write_Text_Line(Unit_Report, Definitions_SI[k]);
    }
    Write_Blank_Line(Unit_Report);
    Write_Blank_Line(Unit_Report);
}

void Set_Summary_Columns() {
    auto& cc = Summary_Column_Codes;
    const int* codes = Narrow() ? Narrow_Codes : Normal_Codes;
    for (int k = 1; k <= Summary_Column_Slots; ++k) cc.Code(k) = codes[k - 1];
    cc.Width = Narrow() ? 12 : 10;
    cc.Spacing = Narrow() ? 3 : 1;
}

// Header row 1..3 or the rule (row 4) of one column code.
void Write_Summary_Header_Cell(int code, int row, int w) {
    if (row == 4) {
        if (code == 1 || code == 11) {
            Write_Text("----");
        } else if (code == 2) {
            Write_Text("-----");
        } else {
            Write_Text(std::string(static_cast<std::size_t>(code == 4 ? 10 : w), '-'));
        }
        return;
    }
    const Summary_Column_Text& t = Summary_Columns[code - 1];
    const char* text = row == 1 ? t.Row_1 : (row == 2 ? t.Row_2 : (US_Units() ? t.Row_3_US : t.Row_3_SI));
    if (code == 1 || code == 2 || code == 11) {
        Write_Text(text);
        return;
    }
    // These cells are 10 columns whatever w, which is 10 wherever the codes occur.
    const bool ten_columns = (code == 3 && row == 1) || (code == 4 && row >= 2);
    Write_Centred_Text_10(text, ten_columns ? 10 : w);
}

void Write_Summary_Header() {
    const auto& cc = Summary_Column_Codes;
    const bool unit_row = US_Units() || Summary_In_SI_Units();
    for (int row = 1; row <= 4; ++row) {
        if (row == 3 && !unit_row) continue;
        bool first = true;
        for (int k = 1; k <= Summary_Column_Slots; ++k) {
            const int code = cc.Code(k);
            if (code < 1 || code > 11) continue;
            if (!first) Write_Indent(cc.Spacing);
            first = false;
            Write_Summary_Header_Cell(code, row, cc.Width);
        }
        Write_Line_End();
    }
}

// The load labels of a case's load type; blanks for a type outside 1..5.
std::string Load_Label(int lc, bool second) {
    const int type = Load_Case_Table.i_Load_Type(lc);
    if (type < 1 || type > 5) return std::string(second ? 10 : 5, ' ');
    const Load_Labels& l = Load_Type_Labels[type - 1];
    if (US_Units()) return second ? l.Load_2_US : l.Load_1_US;
    return second ? l.Load_2_SI : l.Load_1_SI;
}

void Write_Summary_Data_Cell(int code, int lc, int w) {
    switch (code) {
        case 1:
        case 11:
            Write_Integer_Field(code == 1 ? lc : Load_Case_Table.i_Load_Type(lc), 3);
            Write_Indent(1);
            break;
        case 2: Write_Text(Load_Label(lc, false)); break;
        case 3: Write_Real_Field(Load_Case_Table.Load_Condition1(lc), w); break;
        case 4: Write_Centred_Text_10(Load_Label(lc, true), w); break;
        case 5: Write_Real_Field(Load_Case_Table.Load_Condition2(lc), w); break;
        case 6: Write_Real_Field(Load_Case_Table.Axial_Thrust_Load(lc), w); break;
        case 7: Write_Real_Field(Case_Summary.Case_Head_Deflection(lc), w); break;
        case 8: Write_Real_Field(Case_Summary.Case_Max_Moment(lc), w); break;
        case 9: Write_Real_Field(Case_Summary.Case_Max_Shear(lc), w); break;
        case 10: Write_Real_Field(Case_Summary.Case_Head_Rotation(lc), w); break;
        default: break;
    }
}

void Write_Conventional_Row(int lc) {
    const auto& cc = Summary_Column_Codes;
    bool first = true;
    for (int k = 1; k <= Summary_Column_Slots; ++k) {
        const int code = cc.Code(k);
        if (code < 1 || code > 11) continue;
        if (!first) Write_Indent(cc.Spacing);
        first = false;
        Write_Summary_Data_Cell(code, lc, cc.Width);
    }
}

// --- LRFD runs ---

void Write_LRFD_Header() {
    const bool us = US_Units();
    if (Narrow()) {
        for (const char* line : LRFD_Narrow_Header) Write_Text_Line(Unit_Report, line);
        Write_Text_Line(Unit_Report, us ? LRFD_Narrow_Units_US : LRFD_Narrow_Units_SI);
        Write_Text_Line(Unit_Report, LRFD_Narrow_Rule);
        return;
    }
    for (const char* line : us ? LRFD_Wide_Header_US : LRFD_Wide_Header_SI) Write_Text_Line(Unit_Report, line);
    Write_Text_Line(Unit_Report, LRFD_Wide_Rule);
}

void Write_LRFD_Row(int lc) {
    constexpr int s = 2;
    Write_Integer_Field(lc, 3);
    Write_Indent(1);
    const auto& cs = Case_Summary;
    if (Narrow()) {
        constexpr int w = 13;
        for (double v : {cs.Case_Head_Deflection(lc), cs.Case_Max_Moment(lc), cs.Case_Max_Shear(lc),
                         cs.Case_Head_Rotation(lc)}) {
            Write_Indent(s);
            Write_Real_Field(v, w);
        }
        return;
    }
    constexpr int w = 14;
    const auto& f = LRFD_Factored_Loads;
    for (double v : {f.LRFD_Factored_Shear(lc), f.LRFD_Factored_Moment(lc), f.LRFD_Factored_Axial(lc),
                     cs.Case_Head_Deflection(lc), cs.Case_Max_Moment(lc), cs.Case_Max_Shear(lc),
                     cs.Case_Head_Rotation(lc)}) {
        Write_Indent(s);
        Write_Real_Field(v, w);
    }
}

// --- both ---

// The row of every solved case, in case order, with the running extremes; a case of greater
// magnitude takes over only when strictly greater, so the first such case wins.
void Write_Rows(bool lrfd) {
    auto& ex = Head_Response_Extremes;
    for (int lc = 1; lc <= Case_Count(); ++lc) {
        if (!Case_Solved(lc)) continue;
        if (lrfd) {
            Write_LRFD_Row(lc);
        } else {
            Write_Conventional_Row(lc);
        }
        Write_Line_End();
        const double y = Case_Summary.Case_Head_Deflection(lc);
        const double rotation = Case_Summary.Case_Head_Rotation(lc);
        if (std::fabs(y) > std::fabs(ex.Max_Head_Deflection)) ex.Max_Head_Deflection = y;
        if (std::fabs(rotation) > std::fabs(ex.Max_Head_Rotation)) ex.Max_Head_Rotation = rotation;
    }
}

void Write_Line_13_Records() {
    const char* label = US_Units() ? Label_Line_13_US : Label_Line_13_SI;
    const auto& cs = Case_Summary;
    for (int lc = 1; lc <= Case_Count(); ++lc) {
        if (!Case_Solved(lc)) continue;
        Write_Formatted(Unit_Plot, "(5E15.7,T120,A)",
                        {cs.Case_Head_Shear(lc), cs.Case_Head_Deflection(lc), cs.Case_Max_Moment(lc),
                         cs.Case_Max_Shear(lc), cs.Case_Head_Rotation(lc), label});
    }
}

void Write_Extremes() {
    const auto& ex = Head_Response_Extremes;
    if (US_Units() || Summary_In_SI_Units()) {
        Write_Blank_Line(Unit_Report);
        Write_Blank_Line(Unit_Report);
        Write_Text_Line(Unit_Report, Label_Max_Deflection + Stripped_Number("(F15.10)", ex.Max_Head_Deflection) +
                                         (US_Units() ? " inches" : " meters"));
    }
    const double degrees = 180.0 * ex.Max_Head_Rotation / Pi_Nine_Decimals;
    Write_Text_Line(Unit_Report, Label_Max_Rotation + Stripped_Number("(F15.10)", ex.Max_Head_Rotation) +
                                     " radians = " + Stripped_Number("(F15.6)", degrees) + " deg. ");
}

void Set_LRFD_Columns(const int (&codes)[15], int width, int spacing) {
    auto& cc = LRFD_Column_Codes;
    for (int k = 1; k <= 15; ++k) cc.Code(k) = codes[k - 1];
    cc.Width = width;
    cc.Spacing = spacing;
}

// The performance section: one table (wide), or a moment table and, with shear capacities, a
// shear table (narrow); then the governing cases.
void Write_Performance_Section() {
    Write_Section_Header(Title_Performance, static_cast<int>(std::string_view(Title_Performance).size()));
    const bool shear = Is_True(Pile_Section(1).b_Shear_Capacity_Given);
    auto& cc = LRFD_Column_Codes;
    cc.Code.Fill(0);
    if (!Narrow()) {
        if (shear) {
            Set_LRFD_Columns({1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11}, 12, 1);
            cc.Code(16) = 16;
        } else {
            Set_LRFD_Columns({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 17, 17, 17}, 12, 1);
        }
        Write_LRFD_Performance_Table();
    } else {
        if (shear) cc.Code(16) = 16;
        Set_LRFD_Columns({1, 2, 3, 4, 5, 7, 17, 17, 17, 17, 17, 17, 17, 17, 17}, 12, 4);
        Write_LRFD_Performance_Table();
        Write_Line_End();
        if (shear) {
            cc.Code(3) = 12;
            cc.Code(4) = 13;
            cc.Code(5) = 8;
            cc.Code(6) = 15;
            Write_LRFD_Performance_Table();
        }
    }
    Write_LRFD_Governing_Cases();
}

}  // namespace

void Write_Pile_Head_Response_Summary() {
    const bool lrfd = Is_True(Run_Status.ib_UseLRFD);
    Head_Response_Extremes.Max_Head_Deflection = 0.0;
    Head_Response_Extremes.Max_Head_Rotation = 0.0;
    const char* title = lrfd ? Title_LRFD : Title_Conventional;
    Write_Section_Header(title, static_cast<int>(std::string_view(title).size()));
    if (lrfd) {
        Write_LRFD_Header();
    } else {
        Write_Definitions();
        Set_Summary_Columns();
        Write_Summary_Header();
    }
    Write_Rows(lrfd);
    Write_Line_13_Records();
    Write_Extremes();
    if (lrfd) Write_Performance_Section();
}
