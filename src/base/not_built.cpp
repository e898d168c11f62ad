#include "base/not_built.h"

#include "base/edit_format.h"
#include "base/error_records.h"

void Report_Not_Built(const char* what) {
    Output_Unit* const units[2] = {&Unit_Report, &Unit_Messages};
    for (Output_Unit* unit : units) {
        Write_Formatted(*unit, "(/,/,A,/,/,A,A,/,A,/,/,A,/)",
                        {"**** Runtime Error No. 63 ****", "Problem:  The input asks for ", what,
                         "          which this version of the engine does not compute.",
                         "Solution: Remove that option or data from the input file."});
    }
    Record_Error("RUN00063", 263);
}
