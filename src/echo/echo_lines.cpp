// Line helpers shared by the writers of the input echo. Every line goes through the edit
// formatter and the shared report cells.
#include "echo/echo_lines.h"

#include "base/edit_format.h"
#include "base/report_writer.h"
#include "base/run_status.h"

std::string Padded(std::string_view text, int n) {
    std::string padded(text.substr(0, static_cast<std::size_t>(n)));
    padded.resize(static_cast<std::size_t>(n), ' ');
    return padded;
}

void Write_Heading(std::string_view title) { Write_Section_Header(title, static_cast<int>(title.size())); }

void Write_Value_Line(std::string_view label, double value, std::string_view unit) {
    Write_Formatted(Unit_Report, "(A,T56,'= ',$)", {label});
    Write_Real_Field(value, 12);
    Write_Formatted(Unit_Report, "(1X,A)", {unit});
}

void Write_Count_Line(std::string_view label, int value, int width) {
    const std::string format = "(A,T56,'= ',I" + std::to_string(width) + ")";
    Write_Formatted(Unit_Report, format, {label, value});
}

void Write_Text_At_Value_Column(std::string_view label, std::string_view text) {
    Write_Formatted(Unit_Report, "(A,T56,A)", {label, text});
}

int Count_Within(int count, int limit) {
    if (count < 0) return 0;
    return count > limit ? limit : count;
}

bool Input_Is_US() { return Run_Options.IUNITS == 1; }
