// Stand-ins for the input subsystem while the keyword reader, the unit labels and the unit
// conversion are not built yet. The reader accepts only the line "END"; any other line is
// refused as unrecognised.
#include <string>

#include "input/free_form_reader.h"
#include "input/input_file.h"
#include "input/input_reader.h"
#include "input/unit_conversion.h"
#include "report/edit_format.h"
#include "run/error_records.h"
#include "run/run_status.h"

void Read_Input_File() {
    Write_Formatted(Unit_Messages, "(A,/)", {"Input of data begun"});
    Run_Status.ib_Use_Opposite_Direction = L_True;
    std::string line;
    while (Read_Text_Line(line)) {
        const std::string text = Trim_Trailing_Blanks(line);
        if (text == "END") return;
        Report_Unrecognized_Line(line);
        return;
    }
    Report_Unrecognized_Line("");
}

void Convert_Units_US() {}
void Convert_Units_SI() {}
