// The SECTIONS block: the number of pile sections and, from the pile head down, each section's
// number, type, length, shear capacity and the lines of its type, with the sub-readers of the
// concrete, bars, confinement, strands, elastic shapes and moment-curvature options; the steel
// and user-curve lines are read in steel_and_user_sections.cpp.
// Writes Pile_Section, Pile_Geometry (Pile_Length, i_Number_of_Sections), Pile_Property_Points
// and Analysis_Scalars.i_Number_of_Property_Points; reads Run_Options (units).
#include <initializer_list>

#include "records/node_arrays.h"
#include "input/block_readers.h"
#include "input/input_errors.h"
#include "records/pile_geometry.h"
#include "input/section_readers.h"
#include "base/message_block.h"
#include "base/run_status.h"

namespace {

constexpr double Pi_Over_4 = 0.7853981633974483;
constexpr double Pi_Over_64 = 0.04908738521234052;

double Square(double x) { return x * x; }
double Cube(double x) { return x * x * x; }
double Fourth_Power(double x) { return (x * x) * (x * x); }

// Input Error 99 for a section out of order; the report names the section numbers first. Values:
// the number expected, the number read.
const Message_Block Section_Out_Of_Order{
    Message_Kind::Input_Error, 99, Message_Files::Report_Then_Messages,
    {"", "", "***** Input Error No. 99 *****", "", "The input line was unrecognized or is out-of-order", "", ""},
    {"SECTION DATA OUT-OF-ORDER", "", "Expecting section number {I0}, but section number {I0} was found", "", "",
     "***** Input Error No. 99 *****", "", "The input line was unrecognized or is out-of-order", "", ""}};

// Input Data Error 80: a corner chamfer below zero, or of half the pile width or more, cuts
// corners that cross one another: the outline of the section would cross itself and its areas
// and slices would mean nothing. Values: the section, the chamfer and the width with their unit
// as entered (in, or mm in SI runs).
const Message_Block Chamfer_Error{
    Message_Kind::Input_Error, 80, Message_Files::Report_Then_Messages,
    {"", "**** Input Data Error No. 80 ****", "",
     "Problem:  The corner chamfer of pile section {I0} is {E12.4} {A} and the pile width is {E12.4} {A}.",
     "          A chamfer below zero, or of half the pile width or more, cuts corners that cross",
     "          one another, and the section has no outline.", "",
     "Solution: Enter a corner chamfer of zero or more and less than half the pile width.", ""}};

// Runs the sub-readers of a section in order, stopping at the first that records an error.
void Call_Sub_Readers(std::initializer_list<void (*)()> readers) {
    for (void (*reader)() : readers) {
        reader();
        if (Run_Status.i_Error_Code > 0) return;
    }
}

// The wall and the steel of a casing or pipe; its diameter faces the soil and is the echo's to
// check. The wall is at most half the diameter: half is a solid bar.
void Check_Steel_Tube(const Pile_Section_Type& section) {
    Check_Section_Values(Input_Ranges.Wall_Thickness, {section.Wall_Thickness});
    Check_Section_Relation(Input_Ranges.Wall_Of_Diameter, section.Wall_Thickness, section.Section_Diameter / 2.0);
    Check_Section_Values(Input_Ranges.Steel_Fy, {section.Steel_Fy});
    Check_Section_Values(Input_Ranges.Steel_E, {section.Steel_E});
}

// Types 0 to 3: reinforced concrete, with a casing for types 2 and 3 and a core for type 3.
void Read_Concrete_Shaft_Lines(Pile_Section_Type& section) {
    const int type = section.i_Section_Type;
    if (type == Section_Rectangular_Concrete) {
        if (!Read_Lines({section.Section_Depth, section.Section_Width})) return;
        // the width faces the soil: a width of zero or less is the echo's p-y diameter error
        Check_Section_Values(Input_Ranges.Section_Depth, {section.Section_Depth});
        Scale_Length(section.Section_Depth);
        Scale_Length(section.Section_Width);
        section.Section_Diameter = section.Section_Width;
    } else if (type == Section_Drilled_Shaft) {
        if (!Read_Lines({section.Section_Diameter})) return;
        Scale_Length(section.Section_Diameter);
    } else {
        if (!Read_Lines({section.Section_Diameter, section.Wall_Thickness, section.Steel_Fy, section.Steel_E})) return;
        Check_Steel_Tube(section);
        Scale_Length(section.Section_Diameter);
        Scale_Length(section.Wall_Thickness);
        if (type == Section_Cased_Shaft_With_Core) {
            Read_Core_Lines(section);
            if (Run_Status.i_Error_Code > 0) return;
        }
    }
    // only the uncased shafts have confinement lines
    if (type == Section_Rectangular_Concrete || type == Section_Drilled_Shaft) {
        Call_Sub_Readers({Read_Concrete_Data, Read_Rebar_Data, Read_Confinement_Data, Read_Elastoplastic_Option,
                          Read_Softening_Option});
    } else {
        Call_Sub_Readers({Read_Concrete_Data, Read_Rebar_Data, Read_Elastoplastic_Option, Read_Softening_Option});
    }
}

void Read_Steel_Pipe_Lines(Pile_Section_Type& section) {
    if (!Read_Lines({section.Section_Diameter, section.Wall_Thickness, section.Steel_Fy, section.Steel_E})) return;
    Check_Steel_Tube(section);
    Scale_Length(section.Section_Diameter);
    Scale_Length(section.Wall_Thickness);
    Call_Sub_Readers({Read_Elastoplastic_Option});
}

// Types 5 to 10: the pile's diameter or width, the void and the chamfer where the type has them.
void Read_Prestressed_Lines(Pile_Section_Type& section) {
    const int type = section.i_Section_Type;
    if (!Read_Lines({section.Section_Diameter})) return;
    const double width = section.Section_Diameter;  // as entered
    Scale_Length(section.Section_Diameter);
    const bool has_void = type == Section_Round_Prestressed_Void || type == Section_Square_Prestressed_Void ||
                          type == Section_Octagonal_Prestressed_Void;
    if (has_void) {
        if (!Read_Lines({section.Void_Diameter})) return;
        Check_Section_Values(Input_Ranges.Void_Diameter, {section.Void_Diameter});
        Scale_Length(section.Void_Diameter);
    }
    if (type == Section_Square_Prestressed || type == Section_Square_Prestressed_Void) {
        if (!Read_Lines({section.Corner_Chamfer})) return;
        // a chamfer of zero is a plain square
        const double c = section.Corner_Chamfer;
        if (c != 0.0 && !(c > 0.0 && c < width / 2.0)) {
            const char* const unit = Is_SI_Input() ? "mm" : "in";
            Report_Message_Block(Chamfer_Error, {Run_Status.i_Current_Section, c, unit, width, unit});
            return;
        }
        Scale_Length(section.Corner_Chamfer);
    }
    Call_Sub_Readers({Read_Concrete_Data, Read_Strand_Data, Read_Elastoplastic_Option, Read_Softening_Option});
}

void Read_Type_Lines(Pile_Section_Type& section) {
    switch (section.i_Section_Type) {
        case Section_Rectangular_Concrete:
        case Section_Drilled_Shaft:
        case Section_Cased_Shaft:
        case Section_Cased_Shaft_With_Core:
            Read_Concrete_Shaft_Lines(section);
            return;
        case Section_Steel_Pipe:
            Read_Steel_Pipe_Lines(section);
            return;
        case Section_Elastic:
            Read_Elastic_Section();
            return;
        case Section_Elastic_Plastic:
            Read_Elastic_Plastic_Section();
            return;
        case Section_User_Curves:
            Read_User_Curve_Lines(section);
            return;
        case Section_Micropile:
            return;
        case Section_H_Strong_Axis:
        case Section_H_Weak_Axis:
            Read_H_Pile_Lines(section);
            return;
        case Section_AISC_Strong_Axis:
        case Section_AISC_Weak_Axis:
            Read_AISC_Pile_Lines(section);
            return;
        default:
            Read_Prestressed_Lines(section);
            return;
    }
}

void Set_Property_Pair(Fixed_Array<double, 1, Max_Property_Points>& list, int s, double value) {
    list(2 * s - 1) = value;
    list(2 * s) = value;
}

// The section's two property points, from its dimensions after the SI scaling. Elastic
// sections have set theirs while reading their shape.
void Set_Section_Properties(int s, const Pile_Section_Type& section) {
    Pile_Property_Points_Type& points = Pile_Property_Points;
    switch (section.i_Section_Type) {
        case Section_Rectangular_Concrete:
            Set_Property_Pair(points.Prop_Diameter, s, section.Section_Width);
            return;
        case Section_Steel_Pipe: {
            const double D = section.Section_Diameter;
            const double t = section.Wall_Thickness;
            Set_Property_Pair(points.Prop_Diameter, s, D);
            Set_Property_Pair(points.Prop_Inertia, s, (Fourth_Power(D) - Fourth_Power(D - 2.0 * t)) * Pi_Over_64);
            Set_Property_Pair(points.Prop_Modulus, s, section.Steel_E);
            Set_Property_Pair(points.Prop_Area, s, (Square(D) - Square(D - 2.0 * t)) * Pi_Over_4);
            return;
        }
        case Section_H_Strong_Axis:
        case Section_H_Weak_Axis: {
            const double bf = section.Section_Width;
            const double d = section.Section_Depth;
            const double tf = section.Flange_Thickness;
            const double tw = section.Web_Thickness;
            const bool strong = section.i_Section_Type == Section_H_Strong_Axis;
            // bent about the weak axis, the pile faces the soil with its depth
            Set_Property_Pair(points.Prop_Diameter, s, strong ? bf : d);
            const double inertia = strong ? bf * Cube(d) / 12.0 - (bf - tw) * Cube(d - 2.0 * tf) / 12.0
                                          : 2.0 * tf * Cube(bf) / 12.0 + (d - 2.0 * tf) * Cube(tw) / 12.0;
            Set_Property_Pair(points.Prop_Inertia, s, inertia);
            Set_Property_Pair(points.Prop_Modulus, s, section.Steel_E);
            Set_Property_Pair(points.Prop_Area, s, 2.0 * bf * tf + tw * (d - 2.0 * tf));
            return;
        }
        case Section_AISC_Strong_Axis:
        case Section_AISC_Weak_Axis: {
            const double width = section.i_AISC_Family == AISC_Pipe_Family ? section.Section_Diameter
                                 : section.i_Section_Type == Section_AISC_Strong_Axis ? section.Section_Width
                                                                                        : section.Section_Depth;
            Set_Property_Pair(points.Prop_Diameter, s, width);
            Set_Property_Pair(points.Prop_Inertia, s, section.Shape_Inertia_Top);
            Set_Property_Pair(points.Prop_Modulus, s, section.Steel_E);
            Set_Property_Pair(points.Prop_Area, s, section.Shape_Area_Top);
            return;
        }
        case Section_Elastic:
        case Section_Elastic_Plastic:
            return;
        default:
            Set_Property_Pair(points.Prop_Diameter, s, section.Section_Diameter);
            return;
    }
}

// A micropile or a type code outside the table adds nothing to the pile. Its points get the
// zeros of a fresh process, so the echo's diameter check stops the run (Input Data Error 27)
// whatever an earlier section or call left there, and its counts are cleared so that nothing
// reads bars, strands or curves it does not have.
void Clear_Section_Without_Length(int s, Pile_Section_Type& section) {
    Pile_Property_Points_Type& points = Pile_Property_Points;
    Set_Property_Pair(points.XProp, s, 0.0);
    Set_Property_Pair(points.Prop_Diameter, s, 0.0);
    Set_Property_Pair(points.Prop_Width, s, 0.0);
    Set_Property_Pair(points.Prop_Inertia, s, 0.0);
    Set_Property_Pair(points.Prop_Modulus, s, 0.0);
    Set_Property_Pair(points.Prop_Area, s, 0.0);
    section.i_Number_of_Bars = 0;
    section.i_Number_of_Strands = 0;
    section.i_Number_of_User_Curves = 0;
}

void Read_Shear_Lines(Pile_Section_Type& section) {
    const int type = section.i_Section_Type;
    if (type == Section_Elastic) return;
    if (!Read_Lines({section.Shear_Capacity_Top})) return;
    if (type == Section_Elastic_Plastic && !Read_Lines({section.Shear_Capacity_Bottom})) return;
    section.b_Shear_Capacity_Given = To_Logical(section.Shear_Capacity_Top > 0.0);
}

void Read_Section(int s) {
    Pile_Section_Type& section = Pile_Section(s);
    Write_Section_Progress("Reading section properties for Section ");
    int number = 0;
    if (!Read_Lines({number})) return;
    if (number != s) {
        Report_Message_Block(Section_Out_Of_Order, {s, number});
        return;
    }
    int code = 0;
    if (!Read_Lines({code})) return;
    section.i_Section_Type = code;
    // Flags that steer which lines later readers take start afresh with every section, so that
    // an earlier section or call cannot make a reader take or skip lines.
    section.b_User_Curves = L_False;
    section.b_MEI_Input = L_False;
    section.b_MCurv_Input = L_False;
    section.b_Rebar_Circle = L_False;
    section.b_Rebar_Rectangular = L_False;
    if (code == 13 || code == -13) {
        section.b_User_Curves = L_True;
        section.b_MEI_Input = To_Logical(code == 13);
        section.b_MCurv_Input = To_Logical(code == -13);
        section.i_Section_Type = Section_User_Curves;
    }
    const int type = section.i_Section_Type;
    if (type < Section_Rectangular_Concrete || type > Section_AISC_Weak_Axis) {
        Clear_Section_Without_Length(s, section);
        return;
    }
    if (type == Section_AISC_Strong_Axis || type == Section_AISC_Weak_Axis) section.b_Pipe_Shape = L_False;
    if (!Read_Lines({section.Section_Length})) return;
    // a micropile adds no length, and the echo stops the run on it
    if (type != Section_Micropile) Check_Section_Values(Input_Ranges.Section_Length, {section.Section_Length});
    Read_Shear_Lines(section);
    if (Run_Status.i_Error_Code > 0) return;
    Read_Type_Lines(section);
    if (Run_Status.i_Error_Code > 0) return;

    if (type == Section_Micropile) {
        Clear_Section_Without_Length(s, section);
        return;
    }
    double& length = Pile_Geometry.Pile_Length;
    length = length + section.Section_Length;
    section.Section_Top_Depth = length - section.Section_Length;
    section.Section_Bottom_Depth = length;
    Pile_Property_Points.XProp(2 * s - 1) = section.Section_Top_Depth;
    Pile_Property_Points.XProp(2 * s) = section.Section_Bottom_Depth;
    Set_Section_Properties(s, section);
}

}  // namespace

void Read_Sections_Block() {
    int n = 0;
    if (!Read_Table_Count(n, Max_Sections, "pile sections")) return;
    // A count below zero reads no section, as zero does; kept as read, twice it would overflow.
    if (n < 0) n = 0;
    Pile_Geometry.i_Number_of_Sections = n;
    Pile_Geometry.Pile_Length = 0.0;
    Pile_Property_Points.XProp(1) = 0.0;
    Analysis_Scalars.i_Number_of_Property_Points = 2 * n;
    Run_Status.i_Current_Section = 1;
    for (int s = 1; s <= n; ++s) {
        Run_Status.i_Current_Section = s;
        Read_Section(s);
        if (Run_Status.i_Error_Code > 0) return;
    }
}
