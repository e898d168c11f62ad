// The line reading that the readers of the SECTIONS block share: one value per line, text lines,
// the SI scaling of millimetre input, the progress line of a section and Input Error 99 with the
// explanation of the reader that raises it, and the range checks of a section's values.
// Reads Unit_Input; writes the report, the run-message file and i_Error_Code.
#include <string>

#include "input/section_readers.h"
#include "base/edit_format.h"
#include "base/run_status.h"

Pile_Section_Type& Current_Section() { return Pile_Section(Run_Status.i_Current_Section); }

bool Is_SI_Input() { return Run_Options.IUNITS == Run_Options.i_Units_SI; }

void Scale_Length(double& value) {
    if (Is_SI_Input()) value = value / 1000.0;
}

void Scale_Area(double& value) {
    if (Is_SI_Input()) value = value / 1.0e6;
}

void Scale_Section_Modulus(double& value) {
    if (Is_SI_Input()) value = value / 1.0e9;
}

void Scale_Inertia(double& value) {
    if (Is_SI_Input()) value = value / 1.0e12;
}

void Check_Section_Values(const Input_Range& range, std::initializer_list<double> values) {
    for (double value : values) {
        Check_Input_Range(range, value,
                          {"('Pile section ',I0,' of the SECTIONS block')", 1, Run_Status.i_Current_Section});
    }
}

void Check_Section_Relation(const Input_Range& range, double value, double limit) {
    Check_Input_Relation(range, value, limit,
                         {"('Pile section ',I0,' of the SECTIONS block')", 1, Run_Status.i_Current_Section});
}

void Check_Bar_Value(const Input_Range& range, double value, int k) {
    const Input_Place place{"('Bar ',I0,' of pile section ',I0,' of the SECTIONS block')", 2, k,
                            Run_Status.i_Current_Section};
    Check_Input_Range(range, value, place);
}

bool Read_Lines(std::initializer_list<Free_Item> items) {
    for (const Free_Item& item : items) {
        if (!Read_Statement({item})) return false;
    }
    return true;
}

bool Read_Section_Text(std::string& line) {
    if (Read_Text_Line(line)) return true;
    Report_Unrecognized_Line(std::string());
    return false;
}

void Write_Section_Progress(std::string_view text) {
    Write_Formatted(Unit_Messages, "(A,I0)", {text, Run_Status.i_Current_Section});
}

void Report_Input_Error_99(const Message_Block& explanation, const std::string& line) {
    Write_Message_Block(explanation);
    Report_Unrecognized_Line(line);
}
