// The governing LRFD cases: the load combination and pile section with the greatest fraction of
// developed to factored moment capacity and, when section 1 has a shear capacity, of shear, with
// the governing node where a node search along a tapered section decided the check.
// Writes the report; reads LRFD_Performance, X_Node, Pile_Section, Case_Summary.
#include <string>
#include <string_view>

#include "analysis/case_results.h"
#include "analysis/head_summary.h"
#include "analysis/lrfd_tables.h"
#include "base/edit_format.h"
#include "base/report_writer.h"
#include "records/node_arrays.h"
#include "records/pile_section.h"

namespace {

const char* const Moment_Title_1 = "The load case and pile section with the greatest level of developed moment ";
const char* const Shear_Title_1 = "The load case and pile section with the greatest level of developed shear ";
const char* const Title_2 = "capacity:";
const char* const Label_Case = "LRFD Load Case No.                    = ";
const char* const Label_Section = "Pile Section No.                      = ";
const char* const Note_Tapered = "  (Note this section is tapered)";
const char* const Label_Moment_Node = "Node Number of Max. Developed Moment  = ";
const char* const Label_Moment_Depth = "Depth of Maximum Developed Moment     = ";
const char* const Label_Moment = "Maximum Developed Bending Moment      = ";
const char* const Label_Moment_Capacity = "Factored Moment Capacity at Node      = ";
const char* const Label_Moment_Fraction = "Fraction of Allowable Moment Capacity = ";
const char* const Label_Shear_Node = "Node Number of Maximum Shear Force    = ";
const char* const Label_Shear_Depth = "Depth of Maximum Developed Shear      = ";
const char* const Label_Shear = "Maximum Developed Shear Force         = ";
const char* const Label_Shear_Capacity = "Factored Shear Capacity at Node       = ";
const char* const Label_Shear_Fraction = "Fraction of Allowable Shear Capacity  = ";
const char* const Text_Not_Applicable = "N/A";
// The values that the table marks instead of printing: the capacity of an elastic section, of a
// section without an input shear capacity, and a combination without a solution.
const char* const Text_Infinite = "Infinite";
const char* const Text_Not_Given = "Not Given";
const char* const Text_No_Value = "--";
const char* const Line_No_Solution = "No LRFD load combination has a solution.";

void Write_Line(std::string_view label, std::string_view value, std::string_view unit = "") {
    Write_Text_Line(Unit_Report, std::string(label) + std::string(value) + std::string(unit));
}

void Write_Integer_Line(std::string_view label, int value) { Write_Formatted(Unit_Report, "(A,I0)", {label, value}); }

void Write_Block_Head(const char* title, int c, int s) {
    Write_Blank_Line(Unit_Report);
    Write_Blank_Line(Unit_Report);
    Write_Text_Line(Unit_Report, title);
    Write_Text_Line(Unit_Report, Title_2);
    Write_Blank_Line(Unit_Report);
    Write_Integer_Line(Label_Case, c);
    const std::string note = Is_True(Pile_Section(s).b_Section_Tapered) ? Note_Tapered : "";
    Write_Formatted(Unit_Report, "(A,I0,A)", {Label_Section, s, note});
}

// Feet in US runs, metres in SI runs.
double Node_Depth(int node) {
    const double x = Node_Arrays.X_Node(node);
    return US_Units() ? x / 12.0 : x;
}

bool Is_Elastic(int s) { return Pile_Section(s).i_Section_Type == Section_Elastic; }

void Write_Moment_Block() {
    const auto& lp = LRFD_Performance;
    const int c = lp.i_Governing_Moment_Case;
    const int s = lp.i_Governing_Moment_Section;
    const bool us = US_Units();
    Write_Block_Head(Moment_Title_1, c, s);
    if (!Is_True(Case_Summary.b_Case_Solved(c))) {
        Write_Text_Line(Unit_Report, Line_No_Solution);
        return;
    }
    const int node = lp.i_LRFD_Moment_Node(s, c);
    if (node == 0) return;  // no node search decided the check
    const char* moment_unit = us ? " in-lbs" : " kN-m";
    Write_Integer_Line(Label_Moment_Node, node);
    Write_Line(Label_Moment_Depth, Stripped_Number("(F15.2)", Node_Depth(node)), us ? " ft" : " m");
    Write_Line(Label_Moment, Stripped_Number("(F15.0)", lp.LRFD_Moment_Developed(s, c)), moment_unit);
    Write_Line(Label_Moment_Capacity, Stripped_Number("(F15.0)", lp.LRFD_Moment_Capacity(s, c)), moment_unit);
    Write_Line(Label_Moment_Fraction,
               Is_Elastic(s) ? std::string(Text_Not_Applicable) : Stripped_Number("(F10.4)", lp.LRFD_Moment_Fraction(s, c)));
}

void Write_Shear_Block() {
    const auto& lp = LRFD_Performance;
    const int c = lp.i_Governing_Shear_Case;
    const int s = lp.i_Governing_Shear_Section;
    const int node = lp.i_LRFD_Shear_Node(s, c);
    const bool us = US_Units();
    Write_Block_Head(Shear_Title_1, c, s);
    if (!Is_True(Case_Summary.b_Case_Solved(c))) {
        Write_Text_Line(Unit_Report, Line_No_Solution);
        return;
    }
    const char* force_unit = us ? " lbs" : " kN ";
    const bool elastic = Is_Elastic(s);
    const bool not_given = !elastic && !Is_True(Pile_Section(s).b_Shear_Capacity_Given);
    const bool capacity_set = Is_True(lp.b_Shear_Capacity_Set(s, c));
    Write_Integer_Line(Label_Shear_Node, node);
    Write_Line(Label_Shear_Depth, Stripped_Number("(F15.2)", Node_Depth(node)), us ? " ft" : " m ");
    Write_Line(Label_Shear, Stripped_Number("(F15.2)", lp.LRFD_Shear_Developed(s, c)), force_unit);
    if (elastic) {
        Write_Line(Label_Shear_Capacity, Text_Infinite);
    } else if (not_given) {
        Write_Line(Label_Shear_Capacity, Text_Not_Given);
    } else if (capacity_set) {
        Write_Line(Label_Shear_Capacity, Stripped_Number("(F15.2)", lp.LRFD_Shear_Capacity(s, c)), force_unit);
    } else {
        Write_Line(Label_Shear_Capacity, Text_No_Value);
    }
    if (elastic || not_given) {
        Write_Line(Label_Shear_Fraction, Text_Not_Applicable);
    } else {
        Write_Line(Label_Shear_Fraction,
                   capacity_set ? Stripped_Number("(F10.4)", lp.LRFD_Shear_Fraction(s, c)) : std::string(Text_No_Value));
    }
}

}  // namespace

void Write_LRFD_Governing_Cases() {
    Write_Moment_Block();
    if (Is_True(Pile_Section(1).b_Shear_Capacity_Given)) Write_Shear_Block();
}
