// The message blocks of the tip-curve, output-depth and pile-head-load echo, one table entry per
// block with the lines of the run-message file and, where its wording differs, those of the
// report. Records the codes through Record_Error.
#include "echo/load_echo_errors.h"

#include <initializer_list>
#include <string>

#include "base/error_records.h"

namespace {

struct Load_Echo_Error_Text {
    Load_Echo_Error Error;
    int Code;
    const char* Code_String;
    std::initializer_list<const char*> Message_Lines;  // "" an empty line; "{...}" a field
    std::initializer_list<const char*> Report_Lines;   // empty: the same as the message lines
};

const Load_Echo_Error_Text Load_Echo_Error_Texts[] = {
    {Load_Echo_Error::Error_50_Shear_First, 150, "INP00050",
     {"**** Input Data Error No. 50 ****", "",
      "Problem:   The input data for shear resistance at the pile tip appears to be in ",
      "           error at point 1.", "",
      "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
      "           increase in deflection and magnitude."},
     {}},
    {Load_Echo_Error::Error_50_Shear_Point, 150, "INP00050",
     {"**** Input Data Error No. 50 ****", "",
      "Problem:   The input data for shear resistance at the pile tip appears to be in ",
      "           error at point {I0}.", "",
      "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
      "           increase in deflection and magnitude."},
     {}},
    {Load_Echo_Error::Error_50_Moment_First, 150, "INP00050",
     {"**** Input Data Error No. 50 ****", "",
      "Problem:   The input data for moment resistance at the pile tip appears to be in ",
      "           error at point 1.", "",
      "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
      "           increase in totation and magnitude."},
     {"**** Input Data Error No. 50 ****", "",
      "Problem:   The input data for moment resistance at the pile tip appears to be in ",
      "           error at point 1.", "",
      "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
      "           increase in rotation and magnitude."}},
    {Load_Echo_Error::Error_50_Moment_Point, 150, "INP00050",
     {"**** Input Data Error No. 50 ****", "",
      "Problem:   The input data for moment resistance at the pile tip appears to be in ",
      "           error at point {I0}.", "",
      "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
      "           increase in rotation and magnitude."},
     {"**** Input Data Error No. 50 ****", "",
      "Problem:   The input data for moment resistance at the pile tip appears to be in ",
      "           error at point {I0}.", "",
      "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
      "           increase in rotationn and magnitude."}},
    {Load_Echo_Error::Error_30, 130, "INP00030",
     {"**** Input Data Error No. 30 ****", "", "",
      "Problem:  Printing of a p-y curve was specified below the pile tip.", "", "",
      "Solution:  Specify printing depths only for depths above the pile tip.", "", "",
      "Input Point {I0} at {F0.2} {A} was not printed because it is below the pile tip, at {F0.2} {A}"},
     {}},
    {Load_Echo_Error::Error_29, 129, "INP00029",
     {"**** Input Data Error No. 29 ****", "",
      "Problem:  A depth above the ground surface was specified for the printing", "of a p-y curve.", "",
      "Solution:  Specify a depth between the ground surface and pile tip.", ""},
     {"**** Input Data Error No. 29 ****", "",
      "Problem:  A depth above the ground surface was specified for the printing ",
      "          of a p-y curve.", "", "Solution: Specify a depth between the ground surface and pile tip.",
      ""}},
    // A load type outside 1..5 names no pair of pile-head conditions: the case could be neither
    // printed nor analysed.
    {Load_Echo_Error::Error_54, 154, "INP00054",
     {"**** Input Data Error No. 54 ****", "",
      "Problem:  The pile-head load type of load case {I0} is {I0}.",
      "          The load type must be 1, 2, 3, 4 or 5.", "",
      "Solution:  Specify a load type from 1 to 5 for every load case.", ""},
     {}},
    // Factored loads past the range of real numbers leave a combination without a thrust of the
    // moment-curvature tables.
    {Load_Echo_Error::Error_52, 152, "INP00052",
     {"", "", "***** Input Data Error No. 52 *****", "",
      "The factored loads of LRFD load combination {I0} are too large to be computed.", "",
      "Solution:  Check the loads, the load factors and the resistance factor for flexure",
      "           of this combination.", "", ""},
     {}},
};

const Load_Echo_Error_Text* Find_Text(Load_Echo_Error error) {
    for (const Load_Echo_Error_Text& text : Load_Echo_Error_Texts) {
        if (text.Error == error) return &text;
    }
    return nullptr;
}

// One line of a block: its literal pieces as they stand and each "{...}" field written in its
// edit notation with the next value, which it uses up.
std::string Render_Line(Output_Unit& unit, const std::string& pattern, const Edit_Value*& value,
                        const Edit_Value* end) {
    std::string line;
    std::size_t start = 0;
    for (std::size_t open = pattern.find('{'); open != std::string::npos; open = pattern.find('{', start)) {
        const std::size_t close = pattern.find('}', open);
        line += pattern.substr(start, open - start);
        if (value != end) {
            const std::string format = "(" + pattern.substr(open + 1, close - open - 1) + ")";
            const Edit_Result field = Format_Edit(format, {*value++}, unit.Symbol);
            if (!field.Lines.empty()) line += field.Lines.front();
        }
        start = close + 1;
    }
    return line + pattern.substr(start);
}

void Write_Lines(Output_Unit& unit, std::initializer_list<const char*> lines, Edit_Values values) {
    const Edit_Value* value = values.begin();
    for (const char* pattern : lines) {
        const std::string line = Render_Line(unit, pattern, value, values.end());
        if (line.empty()) {
            Write_Blank_Line(unit);
        } else {
            Write_Text_Line(unit, line);
        }
    }
}

}  // namespace

void Report_Load_Echo_Error(Load_Echo_Error error, Edit_Values values) {
    const Load_Echo_Error_Text* text = Find_Text(error);
    if (text == nullptr) return;
    Write_Lines(Unit_Messages, text->Message_Lines, values);
    Write_Lines(Unit_Report, text->Report_Lines.size() > 0 ? text->Report_Lines : text->Message_Lines, values);
    Record_Error(text->Code_String, text->Code);
}
