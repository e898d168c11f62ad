// The cross-sectional shape of an elastic section (type 11) or of an elastic section with a
// specified moment capacity (type 12): its lines, the section's two property points and whether
// the section tapers.
// Writes the current Pile_Section record, Pile_Property_Points, the report (error line) and
// i_Error_Code; reads Run_Options (units).
#include "input/section_readers.h"
#include "base/run_status.h"

namespace {

// Input Error 95 on the report: the shape code.
const Message_Block Unknown_Shape{Message_Kind::Input_Error, 95, Message_Files::Report_Only,
                                  {"", "INPUT ERROR - Unrecognized cross-sectional shape code {I0}"}};

enum Elastic_Shape_Code : int {
    Shape_Rectangular = 1,
    Shape_Circular = 2,
    Shape_Circular_Pipe = 3,
    Shape_Strong_H = 4,
    Shape_Weak_H = 5,
    Shape_Embedded_Pole = 6,
    Shape_Strong_AISC = 7,
    Shape_Weak_AISC = 8,
    Shape_General = 9,
};

// A dimension at the top and at the bottom. A range of nullptr leaves the two unchecked: they
// face the soil, and the echo checks the p-y diameter (Input Data Error 27).
// With entered, the two values as entered are kept there.
bool Read_Scaled_Lengths(double& top, double& bottom, const Input_Range* range, double* entered = nullptr) {
    if (!Read_Lines({top, bottom})) return false;
    if (range != nullptr) Check_Section_Values(*range, {top, bottom});
    if (entered != nullptr) {
        entered[0] = top;
        entered[1] = bottom;
    }
    Scale_Length(top);
    Scale_Length(bottom);
    return true;
}

// The general shape of an elastic pile takes its top area at both ends, and its bottom area is
// only echoed; the other shapes given at both ends, and the general shape of an elastic-plastic
// pile, take the bottom area at the bottom.
bool Bottom_Area_Used(int shape, bool plastic) { return shape != Shape_General || plastic; }

// Area and inertia at the top and at the bottom, in that order; the bottom area is checked only
// where it is used.
bool Read_Top_And_Bottom_Constants(Pile_Section_Type& section, int shape, bool plastic) {
    if (!Read_Lines({section.Shape_Area_Top, section.Shape_Area_Bottom, section.Shape_Inertia_Top,
                     section.Shape_Inertia_Bottom}))
        return false;
    Check_Section_Values(Input_Ranges.Shape_Area, {section.Shape_Area_Top});
    if (Bottom_Area_Used(shape, plastic)) Check_Section_Values(Input_Ranges.Shape_Area, {section.Shape_Area_Bottom});
    Check_Section_Values(Input_Ranges.Shape_Inertia, {section.Shape_Inertia_Top, section.Shape_Inertia_Bottom});
    Scale_Area(section.Shape_Area_Top);
    Scale_Area(section.Shape_Area_Bottom);
    Scale_Inertia(section.Shape_Inertia_Top);
    Scale_Inertia(section.Shape_Inertia_Bottom);
    return true;
}

// Shapes 1, 2, 3, 6 and 9, which give their dimensions at both ends.
void Read_Tapering_Shape(Pile_Section_Type& section, int shape, bool plastic) {
    if (plastic) {
        if (!Read_Lines({section.Mp_Top, section.Mp_Bottom})) return;
        Check_Section_Values(Input_Ranges.Plastic_Moment, {section.Mp_Top, section.Mp_Bottom});
    }
    // the soil sees the hole around a pole, and the widths of the other shapes
    const Input_Range* width = shape == Shape_Embedded_Pole ? &Input_Ranges.Pole_Diameter : nullptr;
    double diameters[2] = {0.0, 0.0};
    if (!Read_Scaled_Lengths(section.Shape_Width_Top, section.Shape_Width_Bottom, width, diameters)) return;
    if (shape == Shape_Rectangular || shape == Shape_Circular_Pipe) {
        const Input_Range& depth = shape == Shape_Rectangular ? Input_Ranges.Shape_Depth : Input_Ranges.Pipe_Wall;
        double walls[2] = {0.0, 0.0};
        if (!Read_Scaled_Lengths(section.Shape_Depth_Top, section.Shape_Depth_Bottom, &depth, walls)) return;
        // a pipe's wall is at most half its diameter at both ends (half: a solid bar)
        if (shape == Shape_Circular_Pipe) {
            Check_Section_Relation(Input_Ranges.Wall_Of_Diameter, walls[0], diameters[0] / 2.0);
            Check_Section_Relation(Input_Ranges.Wall_Of_Diameter, walls[1], diameters[1] / 2.0);
        }
    }
    if (!Read_Top_And_Bottom_Constants(section, shape, plastic)) return;
    if (shape == Shape_Embedded_Pole) {
        if (!Read_Lines({section.Section_Diameter})) return;
        Scale_Length(section.Section_Diameter);
    }
}

// Shapes 4, 5, 7 and 8, which are prismatic: their bottom values are their top values. The
// plastic moment is given once and holds at both ends.
// The analysis reads their area, inertia and the one dimension that faces the soil, the p-y
// width that the echo checks: the width of a strong-axis shape, the depth of a weak-axis one.
// The other dimension and the flange and web thicknesses (or a pipe's diameter or wall beside
// it) are only echoed, so they are not checked.
void Read_Prismatic_Shape(Pile_Section_Type& section, int shape, bool plastic) {
    if (plastic) {
        if (!Read_Lines({section.Mp_Top})) return;
        Check_Section_Values(Input_Ranges.Plastic_Moment, {section.Mp_Top});
        section.Mp_Bottom = section.Mp_Top;
    }
    bool flanged = true;
    if (shape == Shape_Strong_AISC || shape == Shape_Weak_AISC) {
        if (!Read_Lines({section.i_AISC_Family, section.i_AISC_Index})) return;
        if (!Read_Section_Text(section.AISC_Type)) return;
        if (!Read_Section_Text(section.AISC_Name)) return;
        flanged = section.i_AISC_Family != AISC_Pipe_Family;  // a pipe: diameter and wall only
    }
    if (!Read_Lines({section.Shape_Width_Top, section.Shape_Depth_Top})) return;
    Scale_Length(section.Shape_Width_Top);
    Scale_Length(section.Shape_Depth_Top);
    section.Shape_Depth_Bottom = section.Shape_Depth_Top;
    if (flanged) {
        if (!Read_Lines({section.Flange_Thickness, section.Web_Thickness})) return;
        Scale_Length(section.Flange_Thickness);
        Scale_Length(section.Web_Thickness);
    }
    if (!Read_Lines({section.Shape_Area_Top, section.Shape_Inertia_Top})) return;
    Check_Section_Values(Input_Ranges.Shape_Area, {section.Shape_Area_Top});
    Check_Section_Values(Input_Ranges.Shape_Inertia, {section.Shape_Inertia_Top});
    Scale_Area(section.Shape_Area_Top);
    Scale_Inertia(section.Shape_Inertia_Top);
    section.Shape_Area_Bottom = section.Shape_Area_Top;
    section.Shape_Inertia_Bottom = section.Shape_Inertia_Top;
}

void Set_Elastic_Points(int s, const Pile_Section_Type& section, int shape, bool plastic) {
    Pile_Property_Points_Type& points = Pile_Property_Points;
    const int top = 2 * s - 1;
    const int bottom = 2 * s;
    points.Prop_Inertia(top) = section.Shape_Inertia_Top;
    points.Prop_Inertia(bottom) = section.Shape_Inertia_Bottom;
    points.Prop_Modulus(top) = section.Elastic_E;
    points.Prop_Modulus(bottom) = section.Elastic_E;
    points.Prop_Area(top) = section.Shape_Area_Top;
    points.Prop_Area(bottom) = section.Shape_Area_Bottom;
    switch (shape) {
        case Shape_Strong_H:
        case Shape_Strong_AISC:
            points.Prop_Diameter(top) = section.Shape_Width_Top;
            points.Prop_Diameter(bottom) = section.Shape_Width_Top;
            break;
        case Shape_Weak_H:
        case Shape_Weak_AISC:
            // bent about the weak axis, the shape faces the soil with its depth
            points.Prop_Diameter(top) = section.Shape_Depth_Top;
            points.Prop_Diameter(bottom) = section.Shape_Depth_Top;
            break;
        case Shape_Embedded_Pole:
            // the soil sees the drilled hole; the pole's own width is kept beside it
            points.Prop_Diameter(top) = section.Section_Diameter;
            points.Prop_Diameter(bottom) = section.Section_Diameter;
            points.Prop_Width(top) = section.Shape_Width_Top;
            points.Prop_Width(bottom) = section.Shape_Width_Bottom;
            break;
        default:
            points.Prop_Diameter(top) = section.Shape_Width_Top;
            points.Prop_Diameter(bottom) = section.Shape_Width_Bottom;
            if (!Bottom_Area_Used(shape, plastic)) points.Prop_Area(bottom) = section.Shape_Area_Top;
            break;
    }
}

void Read_Elastic_Shape(bool plastic) {
    Pile_Section_Type& section = Current_Section();
    Write_Section_Progress(plastic ? "Reading elastic-plastic section properties for Section "
                                   : "Reading elastic section properties for Section ");
    if (!Read_Lines({section.i_Elastic_Shape})) return;
    const int shape = section.i_Elastic_Shape;
    // an unknown shape would read no line and leave the section with the points of another
    if (shape < Shape_Rectangular || shape > Shape_General) {
        Report_Message_Block(Unknown_Shape, {shape});
        return;
    }
    if (!Read_Lines({section.Elastic_E})) return;
    Check_Section_Values(Input_Ranges.Elastic_E, {section.Elastic_E});
    const bool prismatic =
        shape == Shape_Strong_H || shape == Shape_Weak_H || shape == Shape_Strong_AISC || shape == Shape_Weak_AISC;
    if (prismatic) {
        Read_Prismatic_Shape(section, shape, plastic);
    } else {
        Read_Tapering_Shape(section, shape, plastic);
    }
    if (Run_Status.i_Error_Code > 0) return;
    Set_Elastic_Points(Run_Status.i_Current_Section, section, shape, plastic);
    const bool may_taper = shape == Shape_Rectangular || shape == Shape_Circular || shape == Shape_Circular_Pipe ||
                           shape == Shape_Embedded_Pole;
    section.b_Section_Tapered = To_Logical(may_taper && section.Shape_Inertia_Top != section.Shape_Inertia_Bottom);
}

}  // namespace

void Read_Elastic_Section() { Read_Elastic_Shape(false); }

void Read_Elastic_Plastic_Section() { Read_Elastic_Shape(true); }
