// The line forms of the section property and capacity blocks, through the shared report cells.
// Writes the report.
#include "section/section_report_lines.h"

#include <string>

#include "base/edit_format.h"
#include "base/report_writer.h"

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
    Write_Label(label);
    Write_Real_Field(value, 12);
    const std::string_view word = Unit_Word(unit);
    if (word.empty()) {
        Write_Line_End();
    } else {
        Write_Formatted(Unit_Report, "(1X,A)", {word});
    }
}

void Write_Rft_Line(std::string_view label, double length, bool us, int width) {
    Write_Label(label);
    Write_Real_Field(us ? length / 12.0 : length, width);
    Write_Formatted(Unit_Report, "(A)", {us ? " ft" : " m"});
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

void Write_T_Line(std::string_view text) { Write_Text_Line(Unit_Report, text); }

void Write_Z_Line(std::string_view label, double value, std::string_view unit, std::string_view suffix) {
    Write_Label(label);
    Write_Real_Field(value, 12);
    Write_Formatted(Unit_Report, "(A,A)", {Unit_Word(unit), suffix});
}

void Write_Capacity_Line(std::string_view label, double value, std::string_view unit) {
    Write_Formatted(Unit_Report, "(A,T56,'= ',F12.3,1X,A)", {label, value, unit});
}
