// The message blocks of the soil property functions at a depth, one entry of the table
// Soil_Messages per block, and the list-directed notices of the strength functions. Writes the
// report; reads Unit_Report's decimal symbol.
#include "soil/soil_messages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

const Soil_Message_Table Soil_Messages{
    .Error_3 = {Message_Kind::Input_Error, 3, Message_Files::Report_Then_Messages,
                {"**** Input Data Error No. 3 ****", "", "An error was detected that is related to an incompatibility",
                 "between the input data defining the embedment of the pile and",
                 "the maximum depth of the soil shear strength data.", "",
                 "Problem:  The value for a pile station depth is {E12.4}",
                 "          This depth is {E12.4} below the deepest extent of the ",
                 "          input data for soil shear strength versus depth.", "",
                 "Solution: Please revise the input data by either extending the maximum",
                 "          depth for soil shear strength or shorten the pile to correct", "          this problem.",
                 ""}},
    .Error_4 = {Message_Kind::Input_Error, 4, Message_Files::Report_Then_Messages,
                {"", "**** Input Data Error No. 4 ****", "",
                 "An error was detected that is related to an incompatibility",
                 "between the input data defining the embedment of the pile and",
                 "the maximum depth of the soil shear strength data.", "",
                 "Problem:  The value for a pile station depth is {F0.3}{A}",
                 "This depth is below the deepest extent of the input data for", "soil friction angle versus depth.",
                 "", "Solution:  Please revise the input data by either extending ",
                 "the maximum depth for soil friction angle or shorten the ", "pile to correct this problem.", ""},
                {"", "**** Input Data Error No. 4 ****", "",
                 "An error was detected that is related to an incompatibility                 ",
                 "between the input data defining the embedment of the pile and",
                 "the maximum depth of the soil shear strength data.", "",
                 "Problem:  The value for a pile station depth is {F0.3}{A}",
                 "This depth is below the deepest extent of the input data for", "soil friction angle versus depth.",
                 "", "Solution:  Please revise the input data by either extending ",
                 "the maximum depth for soil friction angle or shorten the ", "pile to correct this problem.", ""}},
    .Error_5_Strength = {Message_Kind::Input_Error, 5, Message_Files::Report_Then_Messages,
                         {"**** Input Data Error No. 5 ****", "",
                          "An error was detected that is related to an incompatibility between ",
                          "the input data defining pile embedment depth and values of shear ",
                          "strength of soil versus depth.", "",
                          "Problem:  The value for a pile station depth is {F0.4} {A}",
                          "          This depth is below the deepest extent of the input curve for ",
                          "          shear strength of soil versus depth at {F0.4} {A}", "",
                          "Solution: Please revise the input data by either extending the ",
                          "          maximum depth for shear strength of soil or shorten the ",
                          "          pile to be entirely within the defined soil layers.", ""}},
    .Error_5_Rock = {Message_Kind::Input_Error, 5, Message_Files::Report_Then_Messages,
                     {"**** Input Data Error No. 5 ****", "",
                      "An error was detected that is related to an incompatibility ",
                      "between the input data defining pile embedment depth and rock ",
                      "uniaxial compressive strength values versus depth.", "",
                      "Problem:  The value for a pile station depth is {F0.4} {A}",
                      "          This depth is below the deepest extent of the input curve for ",
                      "          shear strength of soil versus depth at {F0.4} {A}", "",
                      "Solution: Please revise the input data by either extending the ",
                      "          maximum depth for shear strength of soil or shorten the ",
                      "          pile to be entirely within the defined soil layers.", ""},
                     {"**** Input Data Error No. 5 ****", "",
                      "An error was detected that is related to an incompatibility between ",
                      "the input data defining pile embedment depth and values of uniaxial ",
                      "compressive strength of rock versus depth.", "",
                      "Problem:  The value for a pile station depth is {F0.4} {A}",
                      "          This depth is below the deepest extent of the input curve for ",
                      "          shear strength of soil versus depth at {F0.4} {A}", "",
                      "Solution: Please revise the input data by either extending the ",
                      "          maximum depth for shear strength of soil or shorten the ",
                      "          pile to be entirely within the defined soil layers.", ""}},
    .Error_15 = {Message_Kind::Input_Error, 15, Message_Files::Messages_Then_Report,
                 {"", "**** Input Data Error No. 15 ****", "",
                  "An error was encountered due to an incompatibility between the data ",
                  "defining pile penetration depth and effective unit weights versus depth. ", "",
                  "Problem:  The value for a pile nodal depth is {F0.4}{A}",
                  "          This depth is below the deepest extent of the input data for",
                  "          effective unit weight versus depth.", "",
                  "Solution: Please revise the input data by either extending the maximum",
                  "          depth for effective unit weight or shorten the length of pile",
                  "          to be within the range of defined soil layers.", ""},
                 {"", "**** Input Data Error No. 15 ****", "",
                  "An error was encountered due to an incompatibility between the data ",
                  "defining pile penetration depth and effective unit weights versus depth. ", "",
                  "Problem:  The value for a pile nodal depth is {F0.4}{A}",
                  "          The pile penetration depth is below the deepest extent of the input ",
                  "          data for effective unit weight versus depth.", "",
                  "Solution: Please revise the input data by either extending the maximum",
                  "          depth for effective unit weight or shorten the length of pile",
                  "          to be within the range of defined soil layers.", ""}},
    .Error_31 = {Message_Kind::Input_Error, 31, Message_Files::Report_Then_Messages,
                 {"**** Input Data Error No. 31 ****", "",
                  "An error was detected that is related to an incompatibility",
                  "between the input data defining the embedment of the pile and",
                  "the maximum depth of the soil shear strength data.", "",
                  "Problem:  The value for a pile station depth is {E12.4}",
                  "This depth is below the deepest extent of the input data for", "RQD versus depth.", "",
                  "Solution:  Revise the input data by either extending the ",
                  "maximum depth for RQD or shorten the pile to correct this ", "problem.", ""}},
    .Error_49 = {Message_Kind::Input_Error, 49, Message_Files::Messages_Then_Report,
                 {"**** Input Data Error No. 49 ****", "",
                  "Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
                  "was found to be invalid because it was either less than zero or more than ", "100 percent.", "",
                  "Solution:  Check your input data and revise in the data for RQD.", "",
                  "The interpolated value of RQD = {E12.4} %", ""}},
    .Error_57 = {Message_Kind::Input_Error, 57, Message_Files::Report_Then_Messages,
                 {"**** Input Data Error No. 57 ****", "",
                  "Problem:  The y-multiplier of point {I0} of the p-y modifiers is {E12.4}.",
                  "          Deflections are divided by the y-multiplier, so it must be greater than zero.", "",
                  "Solution: Correct the y-multiplier of this point in the p-y modifier data.", ""}},
    .Error_58 = {Message_Kind::Input_Error, 58, Message_Files::Report_Then_Messages,
                 {"**** Input Data Error No. 58 ****", "",
                  "Problem:  The bottom of soil layer {I0} at {F0.4} {A} is not below its top at {F0.4} {A}.",
                  "          A value that varies over the layer cannot be interpolated in a layer without thickness.",
                  "", "Solution: Give the layer a thickness, or leave it out of the soil profile.", ""}},
    .Error_59 = {Message_Kind::Input_Error, 59, Message_Files::Report_Then_Messages,
                 {"**** Input Data Error No. 59 ****", "",
                  "Problem:  The intact rock modulus of massive rock layer {I0} is needed at a depth of {F0.4} {A},",
                  "          below the bottom of the layer at {F0.4} {A}.", "",
                  "Solution: Extend the massive rock layer down to the pile tip, or shorten the pile.", ""}},
    .Error_60 = {Message_Kind::Input_Error, 60, Message_Files::Report_Then_Messages,
                 {"**** Input Data Error No. 60 ****", "",
                  "An error was found in the strength of soil input data when interpolating ",
                  "to obtain values of cohesion or uniaxial compressive strength.", "",
                  "Problem:  The depth increment between the upper and lower soil depths in a ",
                  "          layer is zero. The depth of computation is {F0.3} {A}", "",
                  "Solution: Examine the program output file to find the depth in question",
                  "          and correct the soil layer depth values. ", ""}},
    .Runtime_20 = {Message_Kind::Runtime_Error, 20, Message_Files::Report_Then_Messages,
                   {"**** Runtime Error No. 20 ****", "",
                    "Problem:  The top and bottom elevations for weak rock layer are equal.",
                    "Solution: Correct the input data for elevations defining weak rock layer.", ""}},
    // The lines of these two are list-directed (Write_Strength_Runtime_Error_30 and
    // Write_Strength_Internal_Error); their entries give the code.
    .Runtime_30 = {Message_Kind::Runtime_Error, 30, Message_Files::Report_Only, {}},
    .Internal_Strength = {Message_Kind::Internal_Error, 999, Message_Files::Report_Only, {}},
};

const Unit_Ending Ending_4_Report{" feet.", " meters."};
const Unit_Ending Ending_4_Messages{" feet", " meters"};
const Unit_Ending Ending_15_Report{" ft", " m "};
const Unit_Ending Ending_15_Messages{" feet.", " meters. "};

// --- list-directed output ---

namespace {

// A real as a list-directed write gives it (G25.17E3): fixed with 17 significant digits and
// five trailing blanks from 0.1 up to 1E17, otherwise d.dddE+ddd.
std::string List_Real_Text(double x, Decimal_Symbol symbol) {
    if (!std::isfinite(x)) return Format_Fixed_Field(x, 25, 16, symbol);
    if (x == 0.0) return Format_Fixed_Field(x, 20, 16, symbol) + "     ";
    // 17 digits d1..d17 of 0.d1...d17 x 10**e, and e.
    const std::string e_form = Format_Exponent_Field(x, 0, 17, Decimal_Symbol::Point);
    const std::size_t point = e_form.find('.');
    const std::string digits = e_form.substr(point + 1, 17);
    std::string exponent_text = e_form.substr(point + 18);
    if (!exponent_text.empty() && exponent_text[0] == 'E') exponent_text.erase(0, 1);
    const int e = std::atoi(exponent_text.c_str());
    if (e >= 0 && e <= 17) return Format_Fixed_Field(x, 20, 17 - e, symbol) + "     ";
    const int power = e - 1;
    const int magnitude = std::abs(power);
    std::string text = std::signbit(x) ? "-" : "";
    text += digits.substr(0, 1) + (symbol == Decimal_Symbol::Comma ? "," : ".") + digits.substr(1);
    text += std::string("E") + (power < 0 ? "-" : "+");
    text += std::string(magnitude < 100 ? (magnitude < 10 ? "00" : "0") : "") + std::to_string(magnitude);
    return std::string(25 - std::min<std::size_t>(25, text.size()), ' ') + text;
}

}  // namespace

std::string List_Directed_Line(std::initializer_list<List_Item> items, Decimal_Symbol symbol) {
    std::string line = " ";
    bool first = true;
    bool after_text = false;
    for (const List_Item& item : items) {
        const bool text = item.Item_Kind == List_Item::Kind::Text;
        if (!first && !(text && after_text)) line += ' ';
        switch (item.Item_Kind) {
            case List_Item::Kind::Text:
                line += item.Text;
                break;
            case List_Item::Kind::Integer:
                line += Format_Integer_Field(item.Integer, 11);
                break;
            case List_Item::Kind::Real:
                line += List_Real_Text(item.Real, symbol);
                break;
            case List_Item::Kind::Truth:
                line += item.Value ? "T" : "F";
                break;
        }
        first = false;
        after_text = text;
    }
    return line;
}

namespace {

const char* const Internal_Title = "Internal error in function C (undrained shear strength)";
const char* const Internal_Cause = "The layer interface cannot be located";
const char* const Internal_Contact = "Please contact Brelin for support";
const char* const Label_Elevation = "Elevation             = ";
const char* const Label_At_Interface = "b_AtInterface         = ";
const char* const Label_In_Middle = "b_InMiddle            = ";
const char* const Label_At_Tip = "b_AtTip               = ";
const char* const Label_At_Node = "b_AtNode              = ";
const char* const Label_Rock_At_Interface = "b_XElevAtLayerInterface         = ";
const char* const Label_Rock_In_Middle = "b_XElevInPileMiddle            = ";
const char* const Label_Rock_At_Tip = "b_XElevAtPileTip               = ";
const char* const Label_Layer_Above = "Layer index above     = ";
const char* const Label_Layer_Below = "Layer index below     = ";
const char* const Label_Gap_Above = "DABS(X-XLayerBottom(KTOP))    = ";
const char* const Label_Gap_Below = "DABS(X-XLayerTop(KBOT))    = ";
const char* const Heading_30 = " ***** Runtime Error No. 30 *****";
const char* const Email_Strength = "Error in fn_c, please report by email to ";
const char* const Email_Rock = " Error in fn_HB_qu_at_Depth_X, please report this error and your data file by email to ";
const char* const Depth_Strength = "X depth value for f(c) = ";
const char* const Depth_Inches = " inches = ";
const char* const Depth_Feet = " ft";
const char* const Depth_Rock = " X value for f(qu) = ";
const char* const Types_Strength = "Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)";
const char* const Types_Rock = " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)";
const char* const Type_Above = "Soil type above        = ";
const char* const Type_Equals = " = ";
const char* const Type_Below = "Soil type below        = ";
const char* const Label_Cohesionless = "cohesionless           = ";
const char* const Label_Cohesive = "cohesive               = ";
const char* const Label_JBot = "JBOT index             = ";
const char* const JBot_Meaning = " = index number of strength value below depth in question";
const char* const Label_Tip = "At tip condition       = ";
const char* const Tip_Meaning = ", T = true, F = false";
const char* const Label_Type_Upper = "i_SoilLayer_py_Type(JBOT/2)   = ";
const char* const Label_Type_Lower = "i_SoilLayer_py_Type(JBOT/2+1) = ";
const char* const Rock_Type_Above = " Soil type above        = ";
const char* const Rock_Label_Type_Upper = " i_SoilLayer_py_Type(JBOT/2)          = ";
const char* const Rock_Type_Below = " Soil type below        = ";
const char* const Rock_Label_Cohesionless = " cohesionless           = ";
const char* const Rock_Label_Cohesive = " cohesive               = ";
const char* const Rock_Label_JBot = " JBOT index             = ";
const char* const Rock_Label_Tip = " At tip condition       = ";
const char* const Rock_Label_Type_Lower = " i_SoilLayer_py_Type(JBOT/2+1)        = ";

// Where a user reports an interface the strength functions cannot settle.
const char* const Support_Email = "support@brelin.example";

void Write_List(std::initializer_list<List_Item> items) {
    Write_Text_Line(Unit_Report, List_Directed_Line(items, Unit_Report.Symbol));
}

}  // namespace

void Write_Strength_Internal_Error(const Strength_Interface_Facts& f) {
    const bool rock = f.Rock_Strength;
    Write_List({Internal_Title});
    Write_List({Internal_Cause});
    Write_List({Internal_Contact});
    Write_List({Label_Elevation, f.X});
    // The depth lies on a point (so not inside a layer) yet on no interface.
    Write_List({rock ? Label_Rock_At_Interface : Label_At_Interface, false});
    Write_List({rock ? Label_Rock_In_Middle : Label_In_Middle, false});
    Write_List({rock ? Label_Rock_At_Tip : Label_At_Tip, f.At_Tip});
    Write_List({Label_At_Node, true});
    Write_List({Label_Layer_Above, f.Layer_Above});
    Write_List({Label_Layer_Below, f.Layer_Below});
    Write_List({Label_Gap_Above, f.Gap_Above});
    Write_List({Label_Gap_Below, f.Gap_Below});
}

void Write_Strength_Runtime_Error_30(const Strength_Interface_Facts& f) {
    const bool rock = f.Rock_Strength;
    Write_Blank_Line(Unit_Report);
    Write_Blank_Line(Unit_Report);
    Write_List({Heading_30});
    Write_Blank_Line(Unit_Report);
    Write_List({rock ? Email_Rock : Email_Strength, Support_Email});
    Write_Blank_Line(Unit_Report);
    if (rock) {
        Write_List({Depth_Rock, f.X});
    } else {
        Write_Formatted(Unit_Report, "(A,F6.2,A,F6.2,A)", {Depth_Strength, f.X, Depth_Inches, f.X / 12.0, Depth_Feet});
    }
    Write_List({rock ? Types_Rock : Types_Strength});
    Write_List({rock ? Rock_Type_Above : Type_Above, f.Category_Above, Type_Equals, f.Key_Above});
    Write_List({rock ? Rock_Type_Below : Type_Below, f.Category_Below, Type_Equals, f.Key_Below});
    Write_List({rock ? Rock_Label_Cohesionless : Label_Cohesionless, 2});
    Write_List({rock ? Rock_Label_Cohesive : Label_Cohesive, 1});
    Write_List({rock ? Rock_Label_JBot : Label_JBot, f.JBot, JBot_Meaning});
    Write_List({rock ? Rock_Label_Tip : Label_Tip, f.At_Tip, Tip_Meaning});
    Write_List({rock ? Rock_Label_Type_Upper : Label_Type_Upper, f.Type_Above});
    Write_List({rock ? Rock_Label_Type_Lower : Label_Type_Lower, f.Type_Below});
}
