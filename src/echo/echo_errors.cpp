// The message blocks of the input echo's errors, one table entry per block. A "{...}" in a line
// is a field in edit notation that takes the next value; "" is an empty line.
#include "echo/echo_errors.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

struct Echo_Error_Text {
    Echo_Error_Block Block;
    std::initializer_list<const char*> Lines;
};

const Echo_Error_Text Echo_Error_Texts[] = {
    {Echo_Error_Block::Error_17,
     {"", "", "**** Input Data Error No. 17 ****", "",
      "The number of points to define the pile properties is 2 to 40, not the input value of {I0}", ""}},
    {Echo_Error_Block::Error_17_One_Point,
     {"The number of input values for pile diameter = 1 ", "Please add the properties for the tip of the pile.", ""}},
    {Echo_Error_Block::Error_18,
     {"**** Input Data Error No. 18 ****", "",
      "Problem: The depth at the bottom of the lowermost soil layer is {E12.4}",
      "         This depth is higher than the tip of the pile at {E12.4}.",
      "Solution: Increase the depth of the soil profile or shorten the pile length.", ""}},
    {Echo_Error_Block::Error_19,
     {"**** Input Data Error No. 19 ****", "", "The depth of the first point of the data for effective unit",
      "is located at {F12.4} below the top of the pile.", "The ground surface is located at {F12.4}.",
      "The first point for the effective unit weight should be located",
      "at the same elevation as the ground surface.", ""}},
    {Echo_Error_Block::Error_20,
     {"**** Input Data Error No. 20 ****", "", "Problem:  The first depth of the soil profile is located at {F0.4}",
      "          below the top of the pile.", "          The ground surface is elevation is located at {F0.4}.",
      "Solution: Correct the input data so that the first depth of the soil profile ",
      "          data is be located at the same elevation as the ground surface.", ""}},
    {Echo_Error_Block::Error_21,
     {"**** Input Data Error No. 21 ****", "", "Problem:  The depth for the first data for p-multipliers is ",
      "          located at {E12.4} below the top of the pile.", "          The ground surface is located at {E12.4}.",
      "Solution: Correct the input data so that the first depth for ",
      "          the p-multiplier data is the same as the elevation as the ", "          ground surface.", ""}},
    {Echo_Error_Block::Error_22,
     {"**** Input Data Error No. 22 ****", "", "Loading was specified as cyclic, but the number of cycles of ",
      "loading was specified as {I12} (must range from 2 to 5000).", ""}},
    // A pile analysis needs a soil profile down to the tip; without any layer there is no
    // lowest layer whose bottom could be compared with the tip.
    {Echo_Error_Block::Error_24,
     {"**** Input Data Error No. 24 ****", "", "Problem:  No soil layers were entered for the analysis of the pile.",
      "          The tip of the pile is at {E12.4}.",
      "Solution: Enter the soil layers of the profile down to the tip of the pile or deeper.", ""}},
    // The curvature of a moment-stiffness point is the moment over the stiffness.
    {Echo_Error_Block::Error_26_Zero_EI,
     {"", "**** Input Data Error No. 26 ****", "",
      "Problem:  Point {I0} of user-defined bending curve {I0} of pile section {I0}",
      "          has a bending stiffness of zero, so its curvature cannot be computed.", "",
      "Solution: Enter a bending stiffness greater than zero for every point.", ""}},
    // A first point of zero stiffness (the origin of a moment-curvature curve) takes the
    // stiffness of the second point, which a one-point curve does not have.
    {Echo_Error_Block::Error_26_No_Second,
     {"", "**** Input Data Error No. 26 ****", "",
      "Problem:  User-defined bending curve {I0} of pile section {I0} has only one point,",
      "          and the bending stiffness of that point is zero. A first point of zero",
      "          stiffness takes the stiffness of the second point, which is missing.", "",
      "Solution: Enter at least two points on every moment-curvature curve.", ""}},
    {Echo_Error_Block::Error_27,
     {"", "**** Input Data Error No. 27 ****", "",
      "Problem:  Zero values for one of the following values were entered for ",
      "          one or more values of pile diameter.", "",
      "Solution: NONE of these values may be zero. Correct the pile property ", "          data in your input data.",
      ""}},
    {Echo_Error_Block::Error_28,
     {"", "", "**** Input Data Error No. 28 ****", "",
      "Problem:  Cyclic loading type was specified and the number of cycles of loading",
      "are outside the valid range of 2 to 5,000.", "",
      "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
      "or specify static loading.", "Number of cycles of loading = {I0}", "", ""}},
};

const Echo_Error_Text* Find_Text(Echo_Error_Block block) {
    for (const Echo_Error_Text& text : Echo_Error_Texts) {
        if (text.Block == block) return &text;
    }
    return nullptr;
}

}  // namespace

void Write_Echo_Error_Block(Output_Unit& unit, Echo_Error_Block block, Edit_Values values) {
    const Echo_Error_Text* text = Find_Text(block);
    if (text == nullptr) return;
    const Edit_Value* value = values.begin();
    for (const char* line : text->Lines) {
        // The line becomes a format of its literal pieces and fields, written with the values
        // its fields take.
        const std::string pattern = line;
        std::string format = "(";
        std::vector<Edit_Value> taken;
        std::size_t start = 0;
        bool first = true;
        auto add_literal = [&](const std::string& piece) {
            if (piece.empty()) return;
            std::string quoted = "'";
            for (char c : piece) {
                quoted += c;
                if (c == '\'') quoted += '\'';
            }
            quoted += "'";
            format += (first ? "" : ",") + quoted;
            first = false;
        };
        for (std::size_t open = pattern.find('{'); open != std::string::npos; open = pattern.find('{', start)) {
            const std::size_t close = pattern.find('}', open);
            add_literal(pattern.substr(start, open - start));
            if (value != values.end()) {
                format += (first ? "" : ",") + pattern.substr(open + 1, close - open - 1);
                first = false;
                taken.push_back(*value++);
            }
            start = close + 1;
        }
        add_literal(pattern.substr(start));
        format += ")";
        if (first) {
            Write_Blank_Line(unit);
        } else {
            Write_Formatted_List(unit, format, taken);
        }
    }
}

const Message_Block Tip_Above_Ground_Error{
    Message_Kind::Input_Error, 69, Message_Files::Messages_Then_Report,
    {"**** Input Data Error No. 69 ****", "",
     "Problem:  The ground surface is located at {E12.4} below the top of the pile.",
     "          The tip of the pile at {E12.4} lies above it, and no soil supports the pile.",
     "Solution: Lengthen the pile or correct the depth of the top of the first soil layer,",
     "          so that the pile reaches the ground surface.", ""}};
