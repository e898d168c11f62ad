// The blocks of the elastic sections in the pile structure echo: elastic piles (type 11) and
// elastic piles with a specified moment capacity (type 12), by cross-sectional shape. The
// bending stiffness lines are E times the inertia named, computed for the print only.
// Reads the Pile_Section record and the unit labels; sets b_User_Curves_Valid of type 12.
#include <initializer_list>
#include <string>

#include "echo/echo_lines.h"
#include "echo/structure_echo.h"

namespace {

enum class Unit_Kind { Length, Dimension, Area, Inertia, Stress, Moment, Stiffness };

// A value line of an elastic shape; Plastic_Only lines belong to type 12 alone.
struct Elastic_Value {
    const char* Label;
    double (*Value)(const Pile_Section_Type&);
    Unit_Kind Unit;
    bool Plastic_Only;
};

using S = const Pile_Section_Type&;

double Length(S s) { return s.Section_Length; }
double Width_Top(S s) { return s.Shape_Width_Top; }
double Width_Bottom(S s) { return s.Shape_Width_Bottom; }
double Depth_Top(S s) { return s.Shape_Depth_Top; }
double Depth_Bottom(S s) { return s.Shape_Depth_Bottom; }
double Area_Top(S s) { return s.Shape_Area_Top; }
double Area_Bottom(S s) { return s.Shape_Area_Bottom; }
double Inertia_Top(S s) { return s.Shape_Inertia_Top; }
double Inertia_Bottom(S s) { return s.Shape_Inertia_Bottom; }
double Modulus(S s) { return s.Elastic_E; }
double Mp_Top(S s) { return s.Mp_Top; }
double Mp_Bottom(S s) { return s.Mp_Bottom; }
double EI_Top(S s) { return s.Elastic_E * s.Shape_Inertia_Top; }
double EI_Bottom(S s) { return s.Elastic_E * s.Shape_Inertia_Bottom; }
double Flange_Thickness(S s) { return s.Flange_Thickness; }
double Web_Thickness(S s) { return s.Web_Thickness; }
double Hole_Diameter(S s) { return s.Section_Diameter; }

using Value_List = std::initializer_list<Elastic_Value>;

const Elastic_Value Length_Line = {"Length of section", Length, Unit_Kind::Length, false};

// Shape 1, rectangular; shapes 2, 3 and 9 replace or drop its two depth lines.
const Value_List Rectangular_Lines = {
    Length_Line,
    {"Width of top of section", Width_Top, Unit_Kind::Dimension, false},
    {"Width of bottom of section", Width_Bottom, Unit_Kind::Dimension, false},
    {"Top Section Depth", Depth_Top, Unit_Kind::Dimension, false},
    {"Bottom Section Depth", Depth_Bottom, Unit_Kind::Dimension, false},
};
const Value_List Round_Lines = {
    Length_Line,
    {"Width of top of section", Width_Top, Unit_Kind::Dimension, false},
    {"Width of bottom of section", Width_Bottom, Unit_Kind::Dimension, false},
};
const Value_List Pipe_Lines = {
    Length_Line,
    {"Width of top of section", Width_Top, Unit_Kind::Dimension, false},
    {"Width of bottom of section", Width_Bottom, Unit_Kind::Dimension, false},
    {"Wall Thickness at Top", Depth_Top, Unit_Kind::Dimension, false},
    {"Wall Thickness at Bottom", Depth_Bottom, Unit_Kind::Dimension, false},
};
// The rest of shapes 1, 2, 3 and 9.
const Value_List Tapered_Lines = {
    {"Top Area", Area_Top, Unit_Kind::Area, false},
    {"Bottom Area", Area_Bottom, Unit_Kind::Area, false},
    {"Moment of Inertia at Top", Inertia_Top, Unit_Kind::Inertia, false},
    {"Moment of Inertia at Bottom", Inertia_Bottom, Unit_Kind::Inertia, false},
    {"Elastic Modulus", Modulus, Unit_Kind::Stress, false},
    {"Plastic Moment Capacity at Top", Mp_Top, Unit_Kind::Moment, true},
    {"Plastic Moment Capacity at Bottom", Mp_Bottom, Unit_Kind::Moment, true},
    {"Top Elastic Bending Stiffness", EI_Top, Unit_Kind::Stiffness, true},
    {"Bot Elastic Bending Stiffness", EI_Bottom, Unit_Kind::Stiffness, true},
};
// Shapes 4 and 5, H-piles.
const Value_List H_Pile_Lines = {
    Length_Line,
    {"Flange Width", Width_Top, Unit_Kind::Dimension, false},
    {"Section Depth", Depth_Top, Unit_Kind::Dimension, false},
    {"Flange Thickness", Flange_Thickness, Unit_Kind::Dimension, false},
    {"Web Thickness", Web_Thickness, Unit_Kind::Dimension, false},
    {"Section Area", Area_Top, Unit_Kind::Area, false},
    {"Moment of Inertia", Inertia_Top, Unit_Kind::Inertia, false},
    {"Elastic Modulus", Modulus, Unit_Kind::Stress, false},
    {"Plastic Moment Capacity", Mp_Top, Unit_Kind::Moment, true},
    {"Top Elastic Bending Stiffness", EI_Top, Unit_Kind::Stiffness, true},
    {"Bot Elastic Bending Stiffness", EI_Bottom, Unit_Kind::Stiffness, true},
};
// Shape 6, a pole embedded in a drilled hole.
const Value_List Embedded_Pole_Lines = {
    Length_Line,
    {"Diameter of drilled hole", Hole_Diameter, Unit_Kind::Dimension, false},
    {"Diameter of pole at top of section", Width_Top, Unit_Kind::Dimension, false},
    {"Diameter of pole at bottom of section", Width_Bottom, Unit_Kind::Dimension, false},
    {"Area of pole at top of section", Area_Top, Unit_Kind::Area, false},
    {"Area of pole area at bottom of section", Area_Bottom, Unit_Kind::Area, false},
    {"Moment of inertia of pole at top of section", Inertia_Top, Unit_Kind::Inertia, false},
    {"Moment of inertia of pole at bottom of section", Inertia_Bottom, Unit_Kind::Inertia, false},
    {"Elastic modulus of pole", Modulus, Unit_Kind::Stress, false},
    {"Computed EI at top of section", EI_Top, Unit_Kind::Stiffness, false},
    {"Computed EI at bottom of section", EI_Bottom, Unit_Kind::Stiffness, false},
    {"Plastic moment capacity at top of section", Mp_Top, Unit_Kind::Moment, true},
    {"Plastic moment capacity at bottom of section", Mp_Bottom, Unit_Kind::Moment, true},
};
// Shapes 7 and 8, AISC sections: the lines after the shape's dimensions.
const Value_List AISC_Pipe_Dimension_Lines = {
    {"Width of section", Width_Top, Unit_Kind::Dimension, false},
    {"Wall Thickness", Depth_Top, Unit_Kind::Dimension, false},
};
const Value_List AISC_Dimension_Lines = {
    {"Flange Width", Width_Top, Unit_Kind::Dimension, false},
    {"Section Depth", Depth_Top, Unit_Kind::Dimension, false},
    {"Flange Thickness", Flange_Thickness, Unit_Kind::Dimension, false},
    {"Web Thickness", Web_Thickness, Unit_Kind::Dimension, false},
};
const Value_List AISC_Property_Lines = {
    {"Section Area", Area_Top, Unit_Kind::Area, false},
    {"Moment of Inertia", Inertia_Top, Unit_Kind::Inertia, false},
    {"Elastic Modulus", Modulus, Unit_Kind::Stress, false},
    {"Plastic Moment Capacity", Mp_Top, Unit_Kind::Moment, true},
    {"Elastic Bending Stiffness", EI_Top, Unit_Kind::Stiffness, true},
};

// The title texts of shapes 1..9, as printed from column 56, for type 11 and type 12.
const char* const Shape_Titles_11[9] = {"=     rectangular",   "=   Circular Pile", "=   Circular Pipe",
                                        "= Strong H-Pile",     "=   Weak H-Pile",   "= Embedded Pole",
                                        "= Strong AISC Section Pile", "=   Weak AISC Section Pile",
                                        "=   General Section"};
const char* const Shape_Titles_12[9] = {"=     rectangular",   "=        Circular", "=   Circular Pipe",
                                        "=   Strong H-Pile",   "=     Weak H-Pile", "=   Embedded Pole",
                                        "= Strong AISC Section Pile", "=   Weak AISC Section Pile",
                                        "=        General Section"};

const std::string& Unit_Text(Unit_Kind kind, const Section_Units& units) {
    switch (kind) {
        case Unit_Kind::Length: return units.Length;
        case Unit_Kind::Dimension: return units.Dimension;
        case Unit_Kind::Area: return units.Area;
        case Unit_Kind::Inertia: return units.Inertia;
        case Unit_Kind::Stress: return units.Stress;
        case Unit_Kind::Moment: return units.Moment;
        case Unit_Kind::Stiffness: return units.Stiffness;
    }
    return units.Dimension;
}

void Write_Lines(const Pile_Section_Type& section, Value_List lines, bool plastic, const Section_Units& units) {
    for (const Elastic_Value& line : lines) {
        if (line.Plastic_Only && !plastic) continue;
        Write_Section_Value(line.Label, line.Value(section), Unit_Text(line.Unit, units));
    }
}

void Write_Shape_Lines(const Pile_Section_Type& section, bool plastic, const Section_Units& units) {
    switch (section.i_Elastic_Shape) {
        case 1:
            Write_Lines(section, Rectangular_Lines, plastic, units);
            Write_Lines(section, Tapered_Lines, plastic, units);
            break;
        case 2:
        case 9:
            Write_Lines(section, Round_Lines, plastic, units);
            Write_Lines(section, Tapered_Lines, plastic, units);
            break;
        case 3:
            Write_Lines(section, Pipe_Lines, plastic, units);
            Write_Lines(section, Tapered_Lines, plastic, units);
            break;
        case 4:
        case 5:
            Write_Lines(section, H_Pile_Lines, plastic, units);
            break;
        case 6:
            Write_Lines(section, Embedded_Pole_Lines, plastic, units);
            break;
        case 7:
        case 8:
            Write_Lines(section, {Length_Line}, plastic, units);
            Write_AISC_Lines(section, "   AISC Section Type          ", "   AISC Section Name          ");
            Write_Lines(section, section.i_AISC_Family == AISC_Pipe_Family ? AISC_Pipe_Dimension_Lines
                                                                           : AISC_Dimension_Lines,
                        plastic, units);
            Write_Lines(section, AISC_Property_Lines, plastic, units);
            break;
        default:
            break;
    }
}

}  // namespace

void Write_Elastic_Section_Block(int s) {
    Pile_Section_Type& section = Pile_Section(s);
    const Section_Units units = Echo_Section_Units();
    const bool plastic = section.i_Section_Type == Section_Elastic_Plastic;
    Write_Section_Sentence(s, plastic ? "is an elastic pile with a specified moment capacity" : "is an elastic pile");
    const int shape = section.i_Elastic_Shape;
    if (shape >= 1 && shape <= 9) {
        const char* const label = !plastic && shape == 1 ? "   Cross-sectional shape" : "   Cross-sectional Shape";
        Write_Text_At_Value_Column(label, plastic ? Shape_Titles_12[shape - 1] : Shape_Titles_11[shape - 1]);
        Write_Shape_Lines(section, plastic, units);
    }
    if (!plastic) return;
    const bool given = section.Shear_Capacity_Top > 0.0;
    Write_Section_Value("Shear Capacity at top of section", given ? section.Shear_Capacity_Top : 0.0, units.Force);
    Write_Section_Value("Shear Capacity at bottom of section", given ? section.Shear_Capacity_Bottom : 0.0,
                        units.Force);
    // The moment capacity makes the section's bending curve elastic-perfectly-plastic.
    section.b_User_Curves_Valid = L_True;
}
