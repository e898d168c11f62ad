// The concrete, longitudinal bar, confinement and moment-curvature option lines of a concrete
// section of the SECTIONS block. Generated bar layouts are placed here by the bar placers.
// Writes the current Pile_Section record, the report and run-message file (progress lines and
// error blocks) and i_Error_Code; reads Run_Options (units).
#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "input/input_errors.h"
#include "input/section_readers.h"
#include "base/run_status.h"
#include "records/bar_placement.h"

namespace {

// The explanations before an Input Error 99 block. Values of the sequence error: the line
// number expected, the number read.
const Message_Block Curve_Sequence_Error{
    Message_Kind::Input_Error, 99, Message_Files::Report_Then_Messages,
    {"", "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve", "",
     "Expecting line no. {I0} but line no. {I0} was read", "", ""}};
const Message_Block Unknown_Curve_Option{Message_Kind::Input_Error, 99, Message_Files::Report_Then_Messages,
                                         {"", "INPUT ERROR - Unrecognized input for concrete stress-strain option"}};
const Message_Block Unknown_Tensile_Option{
    Message_Kind::Input_Error, 99, Message_Files::Report_Only,
    {"", "INPUT ERROR - Unrecognized command for concrete tensile strength option"}};

// The blocks of Input Error 95, on the report. Values of the bar count: the bundles, the bars per
// bundle; of the grid: the bundles, the bundles along the width and along the depth.
const Message_Block Too_Many_Bars{
    Message_Kind::Input_Error, 95, Message_Files::Report_Only,
    {"", "INPUT ERROR - Number of rebars = {I0} bundles x {I0} bars per bundle is more than 300"}};
const Message_Block Bundles_Off_The_Grid{
    Message_Kind::Input_Error, 95, Message_Files::Report_Only,
    {"",
     "INPUT ERROR - Number of rebar bundles = {I0} does not match the number of positions on the perimeter of the rectangular layout of {I0} by {I0} bundles"}};
const Message_Block Unknown_Continuation{
    Message_Kind::Input_Error, 95, Message_Files::Report_Only,
    {"", "INPUT ERROR - Unrecognized command for rebar continuation from section above option"}};
const Message_Block Unknown_Layout{Message_Kind::Input_Error, 95, Message_Files::Report_Only,
                                   {"", "INPUT ERROR - Unrecognized command for rebar layout option"}};
const Message_Block Unknown_Confinement{Message_Kind::Input_Error, 95, Message_Files::Report_Only,
                                        {"", "INPUT ERROR - Unrecognized command for confined option"}};
const Message_Block Unknown_Elastoplastic_Option{Message_Kind::Input_Error, 95, Message_Files::Report_Only,
                                                 {"", "INPUT ERROR - Unrecognized command for elastoplastic option"}};
const Message_Block Unknown_Softening_Option{Message_Kind::Input_Error, 95, Message_Files::Report_Only,
                                             {"", "INPUT ERROR - Unrecognized command for adjust softening option"}};

// The user stress-strain curve of the concrete: a count, then numbered points in order. Errors
// quote the option line that announced the curve.
void Read_Concrete_Curve(Pile_Section_Type& section, const std::string& option_line) {
    int points = 0;
    if (!Read_Table_Count(points, Max_Conc_Curve_Points, "points of a concrete stress-strain curve")) return;
    section.i_Conc_Curve_Points = points;
    for (int k = 1; k <= points; ++k) {
        int number = 0;
        if (!Read_Statement({number, section.Conc_Curve_Strain(k), section.Conc_Curve_Stress(k)})) return;
        if (number != k) {
            Write_Message_Block(Curve_Sequence_Error, {k, number});
            Report_Unrecognized_Line(option_line);
            return;
        }
    }
}

// Diameter, area, cover and cage offset of the bars of a generated layout.
bool Read_Generated_Bar_Lines(Pile_Section_Type& section) {
    if (!Read_Lines({section.Bar_Diameter, section.Bar_Area, section.Cover, section.Cage_Offset})) return false;
    // the placers refuse a cover below zero themselves; the offset may lie either way
    Check_Section_Values(Input_Ranges.Bar_Diameter, {section.Bar_Diameter});
    Check_Section_Values(Input_Ranges.Bar_Area, {section.Bar_Area});
    Scale_Length(section.Bar_Diameter);
    Scale_Area(section.Bar_Area);
    Scale_Length(section.Cover);
    Scale_Length(section.Cage_Offset);
    return true;
}

// The yield stress and modulus of the longitudinal bars.
void Check_Bar_Steel(const Pile_Section_Type& section) {
    Check_Section_Values(Input_Ranges.Rebar_Fy, {section.Rebar_Fy});
    Check_Section_Values(Input_Ranges.Rebar_E, {section.Rebar_E});
}

// Bundles times bars per bundle must fit the bar lists. Counts outside the placers' own ranges
// (no bundle, bundles of more than three bars) are left to the placers to report; a negative
// product is kept only as far as an integer holds it.
bool Set_Generated_Bar_Count(Pile_Section_Type& section) {
    const long long bars = static_cast<long long>(section.i_Number_of_Bundles) * section.i_Bars_per_Bundle;
    if (bars > Max_Section_Bars) {
        Report_Message_Block(Too_Many_Bars, {section.i_Number_of_Bundles, section.i_Bars_per_Bundle});
        return false;
    }
    section.i_Number_of_Bars = static_cast<int>(std::max<long long>(bars, INT_MIN));
    for (int k = 1; k <= section.i_Number_of_Bars; ++k) {
        section.Section_Bar_Diameter(k) = section.Bar_Diameter;
        section.Section_Bar_Area(k) = section.Bar_Area;
    }
    return true;
}

void Apply_Cage_Offset(Pile_Section_Type& section) {
    if (section.Cage_Offset == 0.0) return;
    for (int k = 1; k <= section.i_Number_of_Bars; ++k)
        section.Section_Bar_Y(k) = section.Section_Bar_Y(k) + section.Cage_Offset;
}

void Read_Circle_Layout(Pile_Section_Type& section) {
    section.b_Rebar_Circle = L_True;
    section.b_Rebar_Rectangular = L_False;
    if (!Read_Lines({section.Rebar_Fy, section.Rebar_E, section.i_Number_of_Bundles, section.i_Bars_per_Bundle,
                     section.i_Rebar_Reserved}))
        return;
    Check_Bar_Steel(section);
    if (!Read_Generated_Bar_Lines(section)) return;
    if (!Set_Generated_Bar_Count(section)) return;
    // a rectangular pile holds its circle within its smaller side
    const double diameter = section.i_Section_Type == Section_Rectangular_Concrete
                                ? std::min(section.Section_Depth, section.Section_Diameter)
                                : section.Section_Diameter;
    Logical placed = L_False;
    Position_Rebar_Circular(section.Section_Bar_X, section.Section_Bar_Y, diameter, section.Cover, section.Bar_Diameter,
                            section.i_Number_of_Bundles, section.i_Bars_per_Bundle, placed);
    if (Is_True(placed)) Apply_Cage_Offset(section);
}

// Bundles at the perimeter positions of the grid: every position of a grid two or fewer wide,
// the border of a larger one.
long long Grid_Perimeter_Positions(int along_width, int along_depth) {
    if (along_width < 1 || along_depth < 1) return 0;
    if (along_width > 2 && along_depth > 2) return 2LL * along_width + 2LL * along_depth - 4;
    return static_cast<long long>(along_width) * along_depth;
}

void Read_Rectangular_Layout(Pile_Section_Type& section) {
    section.b_Rebar_Circle = L_False;
    section.b_Rebar_Rectangular = L_True;
    if (!Read_Lines({section.Rebar_Fy, section.Rebar_E, section.i_Number_of_Bundles, section.i_Bars_per_Bundle,
                     section.i_Bundles_Along_Width, section.i_Bundles_Along_Depth, section.i_Rebar_Reserved}))
        return;
    Check_Bar_Steel(section);
    if (!Read_Generated_Bar_Lines(section)) return;
    if (!Set_Generated_Bar_Count(section)) return;
    // The grid places one bundle per perimeter position; a different bundle count would leave
    // counted bars without a position or place bars that are not counted.
    const long long positions = Grid_Perimeter_Positions(section.i_Bundles_Along_Width, section.i_Bundles_Along_Depth);
    if (positions != section.i_Number_of_Bundles) {
        Report_Message_Block(Bundles_Off_The_Grid, {section.i_Number_of_Bundles, section.i_Bundles_Along_Width,
                                                    section.i_Bundles_Along_Depth});
        return;
    }
    Logical placed = L_False;
    Position_Rebar_Rectangular(section.Section_Bar_X, section.Section_Bar_Y, section.Section_Width,
                               section.Section_Depth, section.Cover, section.Bar_Diameter, section.i_Number_of_Bundles,
                               section.i_Bundles_Along_Width, section.i_Bundles_Along_Depth, section.i_Bars_per_Bundle,
                               placed);
    if (Is_True(placed)) Apply_Cage_Offset(section);
}

// Bars given one by one; the second manual form gives a cage offset before the count.
void Read_Manual_Bars(Pile_Section_Type& section, bool with_offset) {
    section.b_Rebar_Circle = L_False;
    section.b_Rebar_Rectangular = L_False;
    if (!Read_Lines({section.Rebar_Fy, section.Rebar_E})) return;
    Check_Bar_Steel(section);
    if (with_offset) {
        if (!Read_Lines({section.Cage_Offset})) return;
        Scale_Length(section.Cage_Offset);
    }
    int bars = 0;
    if (!Read_Table_Count(bars, Max_Section_Bars, "bars of a section")) return;
    section.i_Number_of_Bars = bars;
    for (int k = 1; k <= bars; ++k) {
        int number = 0;  // not checked
        if (!Read_Statement({number, section.i_Bar_Size_Code(k), section.Section_Bar_Diameter(k),
                             section.Section_Bar_Area(k), section.Section_Bar_X(k), section.Section_Bar_Y(k)}))
            return;
        Check_Bar_Value(Input_Ranges.Bar_Diameter, section.Section_Bar_Diameter(k), k);
        Check_Bar_Value(Input_Ranges.Bar_Area, section.Section_Bar_Area(k), k);
        Scale_Length(section.Section_Bar_Diameter(k));
        Scale_Area(section.Section_Bar_Area(k));
        Scale_Length(section.Section_Bar_X(k));
        Scale_Length(section.Section_Bar_Y(k));
    }
    if (with_offset) Apply_Cage_Offset(section);
}

// A line that turns an option of the section off or on; any other text is refused and leaves
// the option as it was.
void Read_Section_Switch(std::string_view progress, std::string_view off_text, std::string_view on_text,
                         const Message_Block& refusal, Logical& option) {
    Write_Section_Progress(progress);
    std::string line;
    if (!Read_Section_Text(line)) return;
    const std::string text = Trimmed(line);
    if (text == off_text) {
        option = L_False;
    } else if (text == on_text) {
        option = L_True;
    } else {
        Report_Message_Block(refusal);
    }
}

}  // namespace

void Read_Concrete_Data() {
    Pile_Section_Type& section = Current_Section();
    Write_Section_Progress("Reading concrete property data for Section ");
    if (!Read_Lines({section.Concrete_Fc, section.Max_Aggregate})) return;
    Check_Section_Values(Input_Ranges.Concrete_Fc, {section.Concrete_Fc});
    Check_Section_Values(Input_Ranges.Max_Aggregate, {section.Max_Aggregate});
    Scale_Length(section.Max_Aggregate);

    std::string line;
    if (!Read_Section_Text(line)) return;
    std::string text = Trimmed(line);
    if (text == "Use default concrete tensile strength") {
        section.b_Default_Tensile = L_True;
    } else if (text == "Override concrete tensile strength") {
        section.b_Default_Tensile = L_False;
        // kept but read by nothing, so not checked: the concrete law takes its rupture stress
        // from f'c
        if (!Read_Lines({section.Concrete_Ft})) return;
    } else {
        Report_Input_Error_99(Unknown_Tensile_Option, line);
        return;
    }

    if (!Read_Section_Text(line)) return;
    text = Trimmed(line);
    if (text == "Input stress-strain curve for concrete") {
        section.b_Input_Conc_Curve = L_True;
        Read_Concrete_Curve(section, line);
    } else if (text == "Use internal stress-strain curve for concrete") {
        section.b_Input_Conc_Curve = L_False;
    } else {
        Report_Input_Error_99(Unknown_Curve_Option, line);
    }
}

void Read_Rebar_Data() {
    Pile_Section_Type& section = Current_Section();
    Write_Section_Progress("Reading rebar property data for Section ");
    std::string line;
    if (!Read_Section_Text(line)) return;
    std::string text = Trimmed(line);
    if (text == "No rebar") {
        section.i_Number_of_Bars = 0;
        return;
    }
    if (text == "Rebar Arrangement Same As Section Above") {
        section.b_Rebar_Same_As_Above = L_True;
    } else if (text == "Rebar Arrangement Not Same As Section Above") {
        section.b_Rebar_Same_As_Above = L_False;
    } else {
        Report_Message_Block(Unknown_Continuation);
        return;
    }

    if (!Read_Section_Text(line)) return;
    text = Trimmed(line);
    if (text == "Rebar in circle") {
        Read_Circle_Layout(section);
    } else if (text == "Rebar in Rectangular Layout") {
        Read_Rectangular_Layout(section);
    } else if (text == "Rebar in manual layout") {
        Read_Manual_Bars(section, false);
    } else if (text == "Rebar in layout manual") {
        Read_Manual_Bars(section, true);
    } else {
        // taken silently, the bars of an earlier section would stand and the layout's lines
        // would be read by the next reader
        Report_Message_Block(Unknown_Layout);
    }
}

void Read_Confinement_Data() {
    Pile_Section_Type& section = Current_Section();
    Write_Section_Progress("Reading confined property data for Section ");
    std::string line;
    if (!Read_Section_Text(line)) return;
    const std::string text = Trimmed(line);
    if (text == "Unconfined Section") {
        section.b_Confined = L_False;
        return;
    }
    if (text == "Confined Section") {
        section.b_Confined = L_True;
    } else {
        Report_Message_Block(Unknown_Confinement);
        return;
    }
    if (!Read_Lines({section.i_Confinement_Type, section.i_Confinement_Reserved, section.i_Transverse_Bars})) return;
    if (Is_True(section.b_Rebar_Rectangular)) {
        if (!Read_Lines({section.i_Transverse_Legs_X, section.i_Transverse_Legs_Y})) return;
    }
    if (!Read_Lines({section.Transverse_Fy, section.Transverse_Bar_Diameter, section.Transverse_Bar_Area,
                     section.Transverse_Spacing}))
        return;
    Check_Section_Values(Input_Ranges.Transverse_Fy, {section.Transverse_Fy});
    Check_Section_Values(Input_Ranges.Transverse_Bar_Diameter, {section.Transverse_Bar_Diameter});
    Check_Section_Values(Input_Ranges.Transverse_Bar_Area, {section.Transverse_Bar_Area});
    Check_Section_Values(Input_Ranges.Transverse_Spacing, {section.Transverse_Spacing});
    Scale_Length(section.Transverse_Bar_Diameter);
    Scale_Area(section.Transverse_Bar_Area);
    Scale_Length(section.Transverse_Spacing);

    // any other text ends the confinement data: the line is consumed and hardening is off
    if (!Read_Section_Text(line)) return;
    if (Trimmed(line) == "Strain Hardening for Longitudinal Reinforcement") {
        section.b_Strain_Hardening = L_True;
        if (!Read_Lines({section.Fsu_Fy_Ratio, section.Hardening_Onset_Strain, section.Ultimate_Steel_Strain})) return;
        Check_Section_Values(Input_Ranges.Fsu_Fy_Ratio, {section.Fsu_Fy_Ratio});
        Check_Section_Values(Input_Ranges.Hardening_Onset_Strain, {section.Hardening_Onset_Strain});
        Check_Section_Values(Input_Ranges.Ultimate_Steel_Strain, {section.Ultimate_Steel_Strain});
    } else {
        section.b_Strain_Hardening = L_False;
    }
}

void Read_Elastoplastic_Option() {
    Read_Section_Switch("Reading elastoplastic property data for Section ",
                        "Do not Compute ElastoPlastic Moment Curvature", "Compute ElastoPlastic Moment Curvature",
                        Unknown_Elastoplastic_Option,
                        Current_Section().b_Elastoplastic);
}

void Read_Softening_Option() {
    Read_Section_Switch("Reading adjust softening property data for Section ",
                        "Do not Adjust Softening of Moment Curvature", "Adjust Softening of Moment Curvature",
                        Unknown_Softening_Option,
                        Current_Section().b_Adjust_Softening);
}
