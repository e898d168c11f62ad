// Stand-ins for the input subsystem while the keyword reader, the unit labels and the unit
// conversion are not built yet. The reader accepts only the line "END"; any other line is
// refused as unrecognised.
#include <string>

#include "input/input_file.h"
#include "input/input_reader.h"
#include "input/unit_conversion.h"
#include "report/edit_format.h"
#include "run/error_records.h"
#include "run/run_status.h"

namespace {
void Refuse_Line(const std::string& line) {
    Output_Unit* const units[2] = {&Unit_Report, &Unit_Messages};
    for (Output_Unit* unit : units) {
        Write_Formatted(*unit, "(/,/,A,/,/,A,/,/,A,/,/)",
                        {"***** Input Error No. 99 *****", "The following line is unrecognized or is out-of-order", line});
    }
    Record_Error("INP00099", 199);
}
}  // namespace

void Read_Input_File() {
    Write_Formatted(Unit_Messages, "(A,/)", {"Input of data begun"});
    Run_Status.ib_Use_Opposite_Direction = L_True;
    std::string line;
    while (Platform_Read_Line(Unit_Input, line)) {
        std::string text = line.substr(0, 256);
        text.erase(text.find_last_not_of(' ') + 1);
        if (text == "END") return;
        Refuse_Line(text);
        return;
    }
    Refuse_Line("");
}

void Set_Unit_Labels() {}
void Convert_Units_US() {}
void Convert_Units_SI() {}
