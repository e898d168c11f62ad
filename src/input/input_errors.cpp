// The table of the message blocks that the input readers share, and the reading of a count that
// must fit its table. Writes the report and the run-message file; records the codes of the blocks.
#include "input/input_errors.h"

#include <string>

#include "input/free_form_reader.h"

const Input_Error_Table Input_Errors{
    // The block the echo writes for cycles outside 2 to 5000, here for a value the reader refuses.
    .Error_28 = {Message_Kind::Input_Error, 28, Message_Files::Messages_Then_Report,
                 {"", "", "**** Input Data Error No. 28 ****", "",
                  "Problem:  Cyclic loading type was specified and the number of cycles of loading",
                  "are outside the valid range of 2 to 5,000.", "",
                  "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
                  "or specify static loading.", "Number of cycles of loading = {I0}", "", ""}},
    .Error_53 = {Message_Kind::Input_Error, 53, Message_Files::Messages_Then_Report,
                 {"**** Input Data Error No. 53 ****", "", "Number of lines specified for soil movement data = {I0}",
                  "The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""}},
    .Error_55 = {Message_Kind::Input_Error, 55, Message_Files::Messages_Then_Report,
                 {"**** Input Data Error No. 55 ****", "", "Problem:  The number of pile increments is less than 40.",
                  "",
                  "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments."}},
    .Error_56 = {Message_Kind::Input_Error, 56, Message_Files::Messages_Then_Report,
                 {"**** Input Data Error No. 56 ****", "", "Problem:  The number of pile increments is more than 500.",
                  "", "Solution: Limit the number of pile increments to 500 or less."}},
    .Error_65 = {Message_Kind::Input_Error, 65, Message_Files::Messages_Then_Report,
                 {"", "**** Input Data Error No. 65 ****", "",
                  "Input value for convergence tolerance is too small (less than 1E-10 inches).",
                  "The recommended value for convergence tolerance is 0.00001 inches.", ""}},
    .Error_66 = {Message_Kind::Input_Error, 66, Message_Files::Messages_Then_Report,
                 {"", "**** Input Data Error No. 66 ****", "",
                  "Input value for convergence tolerance is too large (more than 0.1 inches). ",
                  "The recommended value for convergence tolerance is 0.00001 inches.", ""}},
    .Error_67 = {Message_Kind::Input_Error, 67, Message_Files::Messages_Then_Report,
                 {"", "**** Input Data Error No. 67 ****", "",
                  "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
                  "The recommended value for convergence tolerance is 2.54E-7 meters.", ""}},
    .Error_68 = {Message_Kind::Input_Error, 68, Message_Files::Messages_Then_Report,
                 {"", "**** Input Data Error No. 68 ****", "",
                  "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
                  "The recommended value for convergence tolerance is 2.54E-7 meters.", ""}},
    .Error_75 = {Message_Kind::Input_Error, 75, Message_Files::Report_Then_Messages,
                 {"", "**** Input Data Error No. 75 ****", "",
                  "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
                  "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.",
                  ""}},
    .Error_81_Below = {Message_Kind::Input_Error, 81, Message_Files::Report_Only,
                       {"***** Input Data Error No. 81 *****", "",
                        "Problem: Input value for iterations limit = {I0} and is less than 30 iteractions",
                        "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""}},
    .Error_81_Above = {Message_Kind::Input_Error, 81, Message_Files::Report_Only,
                       {"***** Input Data Error No. 81 *****", "",
                        "Problem: Input value for iterations limit = {I0} and is more than 1,000 iteractions",
                        "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""}},
    .Error_91 = {Message_Kind::Input_Error, 91, Message_Files::Report_Then_Messages,
                 {"", "", "***** Input Error No. 91 *****", "",
                  "The count on the following line is above {I0}, the largest number of {A}:", "", "{A}", "", ""}},
    .Error_92 = {Message_Kind::Input_Error, 92, Message_Files::Report_Then_Messages,
                 {"", "", "***** Input Error No. 92 *****", "",
                  "A pile analysis needs this option line, with a valid value, in the OPTIONS block:", "", "{A}", "",
                  ""}},
    .Error_99 = {Message_Kind::Input_Error, 99, Message_Files::Report_Then_Messages,
                 {"", "", "***** Input Error No. 99 *****", "", "The following line is unrecognized or is out-of-order",
                  "", "{A}", "", ""}},
};

bool Read_Table_Count(int& count, int limit, const char* counted) {
    std::string line;
    // The count reaches the caller's field only once accepted: a refused count left in a table
    // that outlives the call would be looped over by the next run in the same process.
    int read = 0;
    const Statement_Result result = Scan_Statement({read}, line);
    if (result != Statement_Result::Read) {
        Report_Unrecognized_Line(result == Statement_Result::End_Of_File ? std::string() : line);
        return false;
    }
    if (read <= limit) {
        count = read;
        return true;
    }
    std::string quoted = line;
    quoted.resize(Input_Line_Length, ' ');
    Report_Message_Block(Input_Errors.Error_91, {limit, counted, quoted});
    return false;
}
