// The message blocks of the input readers' errors, one table entry per block, and the reading of
// a count that must fit its table. Writes the report and the run-message file; records codes
// through Record_Error.
#include "input/input_errors.h"

#include "input/free_form_reader.h"
#include "base/message_lines.h"
#include "base/error_records.h"

namespace {

struct Error_Text {
    Input_Error_Block Block;
    std::initializer_list<const char*> Lines;  // "" is an empty line; "{}" takes a value
};

const Error_Text Error_Texts[] = {
    {Input_Error_Block::Error_55,
     {"**** Input Data Error No. 55 ****", "", "Problem:  The number of pile increments is less than 40.", "", "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments."}},
    {Input_Error_Block::Error_56,
     {"**** Input Data Error No. 56 ****", "", "Problem:  The number of pile increments is more than 500.", "", "Solution: Limit the number of pile increments to 500 or less."}},
    {Input_Error_Block::Error_81_Below,
     {"***** Input Data Error No. 81 *****", "", "Problem: Input value for iterations limit = {} and is less than 30 iteractions", "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""}},
    {Input_Error_Block::Error_81_Above,
     {"***** Input Data Error No. 81 *****", "", "Problem: Input value for iterations limit = {} and is more than 1,000 iteractions", "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""}},
    {Input_Error_Block::Error_75,
     {"", "**** Input Data Error No. 75 ****", "", "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.", "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.", ""}},
    {Input_Error_Block::Error_65,
     {"", "**** Input Data Error No. 65 ****", "", "Input value for convergence tolerance is too small (less than 1E-10 inches).", "The recommended value for convergence tolerance is 0.00001 inches.", ""}},
    {Input_Error_Block::Error_66,
     {"", "**** Input Data Error No. 66 ****", "", "Input value for convergence tolerance is too large (more than 0.1 inches). ", "The recommended value for convergence tolerance is 0.00001 inches.", ""}},
    {Input_Error_Block::Error_67,
     {"", "**** Input Data Error No. 67 ****", "", "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ", "The recommended value for convergence tolerance is 2.54E-7 meters.", ""}},
    {Input_Error_Block::Error_68,
     {"", "**** Input Data Error No. 68 ****", "", "Input value of convergence tolerance too large (more than 2.54E-3 meters). ", "The recommended value for convergence tolerance is 2.54E-7 meters.", ""}},
    {Input_Error_Block::Error_53,
     {"**** Input Data Error No. 53 ****", "", "Number of lines specified for soil movement data = {}", "The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""}},
    {Input_Error_Block::Error_99,
     {"", "", "***** Input Error No. 99 *****", "", "The following line is unrecognized or is out-of-order", "", "{}", "", ""}},
    {Input_Error_Block::Error_91,
     {"", "", "***** Input Error No. 91 *****", "", "The count on the following line is above {}, the largest number of {}:", "", "{}", "", ""}},
    {Input_Error_Block::Error_92,
     {"", "", "***** Input Error No. 92 *****", "", "A pile analysis needs this option line, with a valid value, in the OPTIONS block:", "", "{}", "", ""}},
};

const Error_Text* Find_Text(Input_Error_Block block) {
    for (const Error_Text& text : Error_Texts) {
        if (text.Block == block) return &text;
    }
    return nullptr;
}

}  // namespace

void Write_Input_Error_Block(Output_Unit& unit, Input_Error_Block block, std::initializer_list<std::string> values) {
    const Error_Text* text = Find_Text(block);
    if (text == nullptr) return;
    const std::vector<std::string> filling(values);
    std::size_t next = 0;
    for (const char* line : text->Lines) {
        const std::string written = Fill_Message_Line(line, filling, next);
        if (written.empty()) {
            Write_Blank_Line(unit);
        } else {
            Write_Text_Line(unit, written);
        }
    }
}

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
    const std::string limit_text = Format_Text("(I0)", {limit});
    Write_Input_Error_Block(Unit_Report, Input_Error_Block::Error_91, {limit_text, counted, quoted});
    Write_Input_Error_Block(Unit_Messages, Input_Error_Block::Error_91, {limit_text, counted, quoted});
    Record_Error("INP00091", 191);
    return false;
}
