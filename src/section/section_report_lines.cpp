// The line forms of the section property and capacity blocks, through the shared report cells,
// and the groups of lines that more than one block writes alike.
// Writes the report; reads the unit words of Section_Report_Labels and Unit_Labels.
#include "section/section_report_lines.h"

#include "base/edit_format.h"
#include "base/report_writer.h"
#include "records/section_codes.h"
#include "records/unit_labels.h"
#include "section/section_report_labels.h"

namespace {

void Write_Label(std::string_view label) { Write_Formatted(Unit_Report, "(A,T56,'= ',$)", {label}); }

}  // namespace

std::string_view Unit_Word(std::string_view unit) {
    const std::size_t last = unit.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : unit.substr(0, last + 1);
}

void Write_Block_Heading(std::string_view title, int dashes) {
    Write_Blank_Line(Unit_Report);
    Write_Text_Line(Unit_Report, title);
    Write_Text_Line(Unit_Report, std::string(static_cast<std::size_t>(dashes > 0 ? dashes : 0), '-'));
    Write_Blank_Line(Unit_Report);
}

void Write_R_Line(std::string_view label, double value, std::string_view unit) {
    Write_Rs_Line(label, value, Unit_Word(unit));
}

void Write_Rs_Line(std::string_view label, double value, std::string_view unit) {
    Write_Label(label);
    Write_Real_Field(value, 12);
    if (unit.empty()) {
        Write_Line_End();
    } else {
        // the unit keeps its trailing blanks
        Write_Text_Field_Spaced(unit);
    }
}

void Write_Rft_Line(std::string_view label, double length, bool us, int width) {
    Write_Label(label);
    Write_Real_Field(us ? length / 12.0 : length, width);
    Write_Text_Field(us ? " ft" : " m");
}

void Write_N_Line(std::string_view label, int bars) {
    Write_Formatted(Unit_Report, "(A,T56,'= ',I12,A)", {label, bars, bars == 1 ? " bar    " : " bars   "});
}

void Write_Nx_Line(std::string_view label, int value) {
    Write_Formatted(Unit_Report, "(A,T56,'= ',I12)", {label, value});
}

void Write_F_Line(std::string_view label, double value, std::string_view suffix) {
    Write_Formatted(Unit_Report, "(A,T56,'= ',F12.2,A)", {label, value, suffix});
}

void Write_D3_Line(std::string_view label, double value) {
    Write_Formatted(Unit_Report, "(A,T56,'= ',F10.3,1X,A)", {label, value, Unit_Word(Unit_Labels.Label_Internal_Length)});
}

void Write_Z_Line(std::string_view label, double value, std::string_view unit, std::string_view suffix) {
    Write_Label(label);
    Write_Real_Field(value, 12);
    Write_Formatted(Unit_Report, "(A,A)", {Unit_Word(unit), suffix});
}

void Write_Capacity_Line(std::string_view label, double value, std::string_view unit) {
    Write_Formatted(Unit_Report, "(A,T56,'= ',F12.3,1X,A)", {label, value, unit});
}

const std::string& Input_Stress_Unit() {
    return Section_Units_Are_US() ? Unit_Labels.Label_Stress : Section_Report_Labels.Label_Section_Stress;
}

void Write_Input_Stress_Line(std::string_view label, double value) { Write_R_Line(label, value, Input_Stress_Unit()); }

void Write_Bar_Spacing_Lines(double spacing, double aggregate_size) {
    const Section_Report_Labels_Type& l = Section_Report_Labels;
    Write_R_Line("Edge-to-Edge Bar Spacing", spacing, l.Label_Section_Length);
    Write_R_Line("Maximum Concrete Aggregate Size", aggregate_size, l.Label_Section_Length);
    if (aggregate_size > 0.0) Write_F_Line("Ratio of Bar Spacing to Aggregate Size", spacing / aggregate_size, "");
}

void Write_Steel_Property_Lines(double Fy, double E, double area, double inertia, double plastic_modulus) {
    const Section_Report_Labels_Type& l = Section_Report_Labels;
    Write_R_Line("Yield Stress of Pipe", Fy, l.Label_Section_Stress);
    Write_R_Line("Elastic Modulus", E, l.Label_Section_Stress);
    Write_R_Line("Cross-sectional Area", area, l.Label_Section_Area);
    Write_R_Line("Moment of Inertia", inertia, l.Label_Section_Inertia);
    Write_R_Line("Elastic Bending Stiffness", E * inertia, l.Label_Section_EI);
    Write_Z_Line("Plastic Modulus, Z", plastic_modulus, l.Label_Section_Length, "^3");
    Write_Z_Line("Plastic Moment Capacity = Fy Z", Fy * plastic_modulus, Unit_Labels.Label_Moment_8, "");
}
