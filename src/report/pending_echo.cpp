// Stand-in for the input echo while its sections are not built yet: the circle constant, the
// progress lines and the check of the pile property points that every analysis makes.
#include "analysis/node_arrays.h"
#include "report/edit_format.h"
#include "report/input_echo.h"
#include "run/error_records.h"
#include "section/section_codes.h"

void Write_Input_Echo() {
    Section_Codes.Pi = 3.141592653589793;
    Write_Formatted(Unit_Messages, "(A,/)", {"Output of input data begun"});
    const int count = Analysis_Scalars.i_Number_of_Property_Points;
    if (count < 2 || count > 40) {
        Output_Unit* const units[2] = {&Unit_Messages, &Unit_Report};
        for (Output_Unit* unit : units) {
            Write_Formatted(*unit, "(/,/,A,/,/,A,I0,/)",
                            {"**** Input Data Error No. 17 ****",
                             "The number of points to define the pile properties is 2 to 40, not the input value of ",
                             count});
            if (count == 1) {
                Write_Formatted(*unit, "(A,/,A,/)",
                                {"The number of input values for pile diameter = 1 ",
                                 "Please add the properties for the tip of the pile."});
            }
        }
        Record_Error("INP00017", 117);
        return;
    }
    Write_Formatted(Unit_Messages, "(A,/)", {"Output of input data completed"});
}
