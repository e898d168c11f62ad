// Plausibility checks of the effective unit weights of the layering echo: the smallest and the
// largest unit weight of the soil layers and, apart, of the rock layers are compared with the
// range found in practice, and a warning goes to the run-message file and to the report when
// either lies outside. The warnings are advice only: no count, no status, no value changed.
// Generic units carry no scale to compare with, so they get a note that nothing was checked.
// Reads Soil_Layer_Table, PY_Type_Names and IUNITS; writes the report and the run-message file.
#include <initializer_list>
#include <string>
#include <string_view>

#include "records/soil_layer_table.h"
#include "base/edit_format.h"
#include "base/message_block.h"
#include "echo/soil_echo.h"
#include "base/run_status.h"

namespace {

const Soil_Layer_Table_Type& T = Soil_Layer_Table;

bool Is_Rock_Layer(int l) { return Key_Is_One_Of(Layer_Key(l), {"MassRock", "Vuggy LS", "WeakRock"}); }

// One check in one unit system. Its warning holds the run-message file's lines and, as the
// report's own, the lines the report gives before the minimum and maximum lines; the lines after
// them are a block of their own.
struct Weight_Check {
    double Lower_Limit;  // a minimum at or below it is reported
    double Upper_Limit;  // a maximum at or above it is reported
    const char* Unit;    // after the values of the minimum and maximum lines
    Message_Block Warning;
    Message_Block Report_After;
};

const Weight_Check US_Soil = {20.0, 140.0, " pcf",
    {Message_Kind::Notice, 0, Message_Files::Messages_Then_Report,
     {"Values entered for effective unit weights of soil were outside the limits of ", "20 pcf or 140 pcf.", "",
      "This data may be erroneous. Please check your data.", ""},
     {"Values entered for effective unit weights of soil were outside the limits of ", "20 pcf to 140 pcf.", ""}},
    {Message_Kind::Notice, 0, Message_Files::Report_Only,
     {"This data may be erroneous. Please check your data.", ""}}};
const Weight_Check SI_Soil = {3.15, 22.0, " kN/m3",
    {Message_Kind::Notice, 0, Message_Files::Messages_Then_Report,
     {"Values entered for effective unit weight of soil were outside the limits of ", "3.15 kN/m3 to 22 kN/m3.",
      "The input data may be erroneous. Please check your data.", ""},
     {"Values entered for effective unit weights of soil were outside the limits of ", "3.15 kN/m3 to 22 kN/m3.",
      "The input data may be erroneous. Please check your data.", ""}},
    {Message_Kind::Notice, 0, Message_Files::Report_Only, {}}};
const Weight_Check US_Rock = {50.0, 150.0, " pcf",
    {Message_Kind::Notice, 0, Message_Files::Messages_Then_Report,
     {"Values entered for effective unit weight of rock were outside the limits of ", "50 pcf or 150 pcf.", "",
      "This data may be erroneous. Please check your data.", ""},
     {"Values entered for effective unit weight of rock were outside the limits of ", "50 pcf to 150 pcf.", ""}},
    {Message_Kind::Notice, 0, Message_Files::Report_Only,
     {"This data may be erroneous. Please check your data.", ""}}};
const Weight_Check SI_Rock = {7.9, 23.6, " kN/m3",
    {Message_Kind::Notice, 0, Message_Files::Messages_Then_Report,
     {"Values entered for effective unit weight of rock were outside the limits of ", "7.9 kN/m3 to 23.6 kN/m3.",
      "The input data may be erroneous. Please check your data.", ""},
     {"Values entered for effective unit weight of rock were outside the limits of ", "7.9 kN/m3 to 23.6 kN/m3.",
      "The input data may be erroneous. Please check your data.", ""}},
    {Message_Kind::Notice, 0, Message_Files::Report_Only, {}}};

const Message_Block Weight_Warning_Heading{Message_Kind::Notice, 0, Message_Files::Messages_Then_Report,
                                           {"", "**** Warning - Possible Input Data Error ****", ""}};
// Values: the layer, the unit weight (two decimals, no leading blanks) and the unit.
const Message_Block Minimum_Line{Message_Kind::Notice, 0, Message_Files::Report_Only,
                                 {"The minimum input value, in layer {I3}, for effective unit weight = {A}{A}", ""}};
const Message_Block Maximum_Line{Message_Kind::Notice, 0, Message_Files::Report_Only,
                                 {"The maximum input value, in layer {I3}, for effective unit weight = {A}{A}", ""}};
const Message_Block Generic_Units_Note{Message_Kind::Notice, 0, Message_Files::Messages_Then_Report,
                                       {"", "**** Warning ****", "",
                                        "Values of effective unit weight cannot be checked because ",
                                        "generic units have been selected.", ""}};

struct Weight_Range {
    double Min, Max;
    int Min_Layer, Max_Layer;
};

// The range over the layers of one kind (rock or soil) from the first such layer `first` down,
// top value before bottom value; ties keep the earlier layer.
Weight_Range Find_Weight_Range(int first, bool rock) {
    Weight_Range range = {T.Gamma_Point(2 * first - 1), T.Gamma_Point(2 * first - 1), first, first};
    for (int l = first; l <= T.i_Number_of_Layers; ++l) {
        if (Is_Rock_Layer(l) != rock) continue;
        for (int j : {2 * l - 1, 2 * l}) {
            const double gamma = T.Gamma_Point(j);
            if (gamma > range.Max) {
                range.Max = gamma;
                range.Max_Layer = l;
            }
            if (gamma < range.Min) {
                range.Min = gamma;
                range.Min_Layer = l;
            }
        }
    }
    return range;
}

std::string Value_Text(double x) {
    const std::string field = Format_Fixed_Field(x, 15, 2, Unit_Report.Symbol);
    const std::size_t start = field.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : field.substr(start);
}

void Write_Weight_Warning(const Weight_Check& check, const Weight_Range& range) {
    const bool low = range.Min <= check.Lower_Limit;
    const bool high = range.Max >= check.Upper_Limit;
    if (!low && !high) return;
    Write_Message_Block(Weight_Warning_Heading);
    Write_Message_Block(check.Warning);
    if (low) Write_Message_Block(Minimum_Line, {range.Min_Layer, Value_Text(range.Min), check.Unit});
    if (high) Write_Message_Block(Maximum_Line, {range.Max_Layer, Value_Text(range.Max), check.Unit});
    Write_Message_Block(check.Report_After);
}

// The check of one kind of layer, when the profile has one.
void Check_Weights(bool rock, const Weight_Check& us, const Weight_Check& si) {
    int first = 0;
    for (int l = 1; l <= T.i_Number_of_Layers && first == 0; ++l) {
        if (Is_Rock_Layer(l) == rock) first = l;
    }
    if (first == 0) return;
    const int units = Run_Options.IUNITS;
    if (units == 3) {
        Write_Message_Block(Generic_Units_Note);
        return;
    }
    if (units != 1 && units != 2) return;
    Write_Weight_Warning(units == 1 ? us : si, Find_Weight_Range(first, rock));
}

}  // namespace

void Write_Unit_Weight_Checks() {
    Check_Weights(false, US_Soil, SI_Soil);
    Check_Weights(true, US_Rock, SI_Rock);
}
