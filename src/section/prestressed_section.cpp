// The prestressed concrete piles (section types 5 to 10): round (type 5), round with a void (6),
// square (7), square with a void (8), each square with chamfered corners cut as an eight-sided
// outline, octagonal (9) and octagonal with a void (10). Their codes, outlines and working data
// (US strengths in ksi), the property block and the strand details; the prestress itself is set
// up with the slices of every thrust.
// Writes Section_Codes, MC_Request flags, i_Section_Kind, Section_Geometry, Section_Materials and
// the report; reads the section record.
#include <string_view>

#include "base/edit_format.h"
#include "base/run_status.h"
#include "records/section_codes.h"
#include "records/unit_labels.h"
#include "section/mc_request.h"
#include "section/plane_geometry.h"
#include "section/prestressed_sections.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_report_lines.h"

namespace {

constexpr int Octagon_Points = 8;
constexpr double Octagon_Edge_Fraction = 0.2071;  // half the side of a regular octagon over its width, as tabulated

struct Prestressed_Type {
    int Kind;            // section kind
    int Shape;           // slice shape
    int Chamfer_Shape;   // slice shape with a corner chamfer
    bool Void;           // a round void at the centre
    const char* Title;
    int Dashes;
};

// Types 5 to 10 in order.
constexpr Prestressed_Type Prestressed_Types[6] = {
    {6, Shape_Drilled_Shaft, Shape_Drilled_Shaft, false, "Dimensions and Properties of Circular Prestressed Pile:", 55},
    {7, Shape_Drilled_Shaft_With_Pipe_Insert, Shape_Drilled_Shaft_With_Pipe_Insert, true,
     "Dimensions and Properties of Hollow Core Circular Prestressed Pile:", 67},
    {8, Shape_Square_Pile, Shape_Noncircular_Pile, false, "Dimensions of Square Prestressed Pile Section:", 46},
    {9, Shape_Square_Pile_With_Core, Shape_Composite_Pile, true,
     "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:", 78},
    {8, Shape_Noncircular_Pile, Shape_Noncircular_Pile, false, "Dimensions and Properties of Octagonal Prestressed Pile:",
     56},
    {9, Shape_Composite_Pile, Shape_Composite_Pile, true,
     "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:", 81},
};

const Prestressed_Type& Type_Of(const Pile_Section_Type& section) {
    return Prestressed_Types[section.i_Section_Type - Section_Round_Prestressed];
}

bool Is_Square(int type) { return type == Section_Square_Prestressed || type == Section_Square_Prestressed_Void; }
bool Is_Octagon(int type) {
    return type == Section_Octagonal_Prestressed || type == Section_Octagonal_Prestressed_Void;
}

void Set_Outline(const double (&xs)[Octagon_Points], const double (&ys)[Octagon_Points]) {
    Section_Geometry_Type& g = Section_Geometry;
    Set_Point_List(g.Outline_X, g.Outline_Y, xs, ys);
    g.i_Outline_Points = Octagon_Points;
}

// A square of width D whose corners are cut by c along each side, counter-clockwise.
void Set_Chamfered_Square(double D, double c) {
    const double a = D / 2.0;
    const double xs[] = {a - c, a, a, a - c, c - a, -a, -a, c - a};
    const double ys[] = {-a, c - a, a - c, a, a, a - c, c - a, -a};
    Set_Outline(xs, ys);
}

// The octagon of width D, counter-clockwise.
void Set_Octagon(double D) {
    const double h = 0.5 * D;
    const double e = Octagon_Edge_Fraction * D;
    const double xs[] = {e, h, h, e, -e, -h, -h, -e};
    const double ys[] = {-h, -e, e, h, h, e, -e, -h};
    Set_Outline(xs, ys);
}

void Load_Working_Data(const Pile_Section_Type& section) {
    Section_Geometry_Type& g = Section_Geometry;
    const int type = section.i_Section_Type;
    const bool us = Section_Codes.i_MC_Units == MC_Units_US;
    const double D = section.Section_Diameter;
    g.Outer_Depth = D;
    if (Is_Square(type) || Is_Octagon(type)) g.Outer_Width = D;
    if (Is_Square(type) && section.Corner_Chamfer != 0.0) Set_Chamfered_Square(D, section.Corner_Chamfer);
    if (Is_Octagon(type)) Set_Octagon(D);
    const bool hollow = Type_Of(section).Void;
    g.i_Number_of_Cores = hollow ? 1 : 0;
    g.Core_Dia(1) = hollow ? section.Void_Diameter : 0.0;
    g.Core_X(1) = 0.0;
    g.Core_Y(1) = 0.0;
    g.Core_Wall = 0.0;  // a void, no core steel
    g.Aggregate_Size = section.Max_Aggregate;
    Section_Materials.Conc_Fc = us ? section.Concrete_Fc / 1000.0 : section.Concrete_Fc;
}

void Write_Property_Block(const Pile_Section_Type& section) {
    const Prestressed_Type& t = Type_Of(section);
    const int type = section.i_Section_Type;
    const bool us = Section_Codes.i_MC_Units == MC_Units_US;
    Write_Block_Heading(t.Title, t.Dashes);
    Write_Rft_Line("Length of Section", section.Section_Length, us, type >= Section_Square_Prestressed ? 10 : 12);
    switch (type) {
        case Section_Round_Prestressed:
            Write_R_Line("Diameter", section.Section_Diameter, Unit_Labels.Label_Internal_Length);
            break;
        case Section_Round_Prestressed_Void:
            Write_D3_Line("Outside Diameter", section.Section_Diameter);
            Write_D3_Line("Inside Diameter ", section.Void_Diameter);
            Write_Blank_Line(Unit_Report);
            break;
        case Section_Square_Prestressed:
            Write_D3_Line("Pile Width    ", section.Section_Diameter);
            Write_D3_Line("Corner Chamfer", section.Corner_Chamfer);
            Write_Blank_Line(Unit_Report);
            break;
        case Section_Square_Prestressed_Void:
            Write_D3_Line("Pile Width", section.Section_Diameter);
            Write_D3_Line("Corner Chamfer", section.Corner_Chamfer);
            Write_Blank_Line(Unit_Report);
            Write_D3_Line("Inside Void Diameter", section.Void_Diameter);
            break;
        case Section_Octagonal_Prestressed: Write_D3_Line("Pile Width", section.Section_Diameter); break;
        default:
            Write_D3_Line("Pile Width", section.Section_Diameter);
            Write_D3_Line("Inside Void Diameter", section.Void_Diameter);
            break;
    }
}

}  // namespace

void Set_Prestressed_Codes(const Pile_Section_Type& section) {
    Section_Codes_Type& c = Section_Codes;
    const Prestressed_Type& t = Type_Of(section);
    Run_Status.i_Section_Kind = t.Kind;
    const bool chamfered = Is_Square(section.i_Section_Type) && section.Corner_Chamfer != 0.0;
    c.i_Section_Shape = chamfered ? t.Chamfer_Shape : t.Shape;
    c.i_Material_Kind = Material_Concrete;
    c.i_Concrete_Model = Concrete_Model_Standard;
    c.i_Core_Concrete_Model = Concrete_Model_None;
    MC_Request.b_MC_Elastoplastic = section.b_Elastoplastic;
    MC_Request.b_MC_Monotone = section.b_Adjust_Softening;
}

void Load_Prestressed_Pile(int s) {
    // The driver has refused a concrete strength from which the concrete law cannot be formed.
    const Pile_Section_Type& section = Pile_Section(s);
    Load_Working_Data(section);
    Write_Property_Block(section);
    Write_Strand_Details();
}
