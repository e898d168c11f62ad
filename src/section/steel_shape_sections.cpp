// Steel H-piles (section types 15 and 16) and rolled shapes (types 17 and 18) bent about their
// strong or weak axis; a rolled shape of the pipe family is analysed as a steel pipe. Their codes
// and the values of the first curvature step, their working data (US stresses in ksi), the
// property block with the elastic and plastic properties, and the axial capacities.
// Writes Section_Codes, MC_Request, i_Section_Kind, Section_Geometry, Section_Materials, the
// section's capacities and the report; reads the section record.
#include "records/section_codes.h"
#include "section/mc_request.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_report_labels.h"
#include "section/section_report_lines.h"
#include "section/sliced_sections.h"

namespace {

constexpr int Kind_H_Strong = 15;
constexpr int Kind_H_Weak = 16;

bool Rolled(const Pile_Section_Type& section) {
    return section.i_Section_Type == Section_AISC_Strong_Axis || section.i_Section_Type == Section_AISC_Weak_Axis;
}

bool Weak_Axis(const Pile_Section_Type& section) {
    return section.i_Section_Type == Section_H_Weak_Axis || section.i_Section_Type == Section_AISC_Weak_Axis;
}

struct Shape_Properties {
    double Area;
    double Inertia;
    double Plastic_Modulus;
};

// H-piles from their plates; rolled shapes as the input gives them.
Shape_Properties Properties_Of(const Pile_Section_Type& section) {
    if (Rolled(section)) return {section.Shape_Area_Top, section.Shape_Inertia_Top, section.Plastic_Modulus};
    const double W = section.Section_Width;
    const double D = section.Section_Depth;
    const double tf = section.Flange_Thickness;
    const double tw = section.Web_Thickness;
    const double d_web = D - 2.0 * tf;
    Shape_Properties p{};
    p.Area = 2.0 * W * tf + tw * d_web;
    if (Weak_Axis(section)) {
        p.Inertia = 2.0 * tf * (W * W * W) / 12.0 + d_web * (tw * tw * tw) / 12.0;
        p.Plastic_Modulus = tf * (W * W) / 2.0 + d_web * 2.0 * (tw * tw) / 8.0;
    } else {
        p.Inertia = (W * (D * D * D) - (W - tw) * (d_web * d_web * d_web)) / 12.0;
        p.Plastic_Modulus = (D - tf) / 2.0 * 2.0 * W * tf + (d_web * d_web) * 2.0 * tw / 8.0;
    }
    return p;
}

const char* Title_Of(const Pile_Section_Type& section) {
    if (Rolled(section) && Is_True(section.b_Pipe_Shape)) return "Dimensions and Properties of Steel AISC Pipe:";
    switch (section.i_Section_Type) {
        case Section_H_Strong_Axis: return "Dimensions and Properties of Steel H Strong Axis:";
        case Section_H_Weak_Axis: return "Dimensions and Properties of Steel H Weak Axis:";
        case Section_AISC_Strong_Axis: return "Dimensions and Properties of Steel AISC Strong Axis:";
        default: return "Dimensions and Properties of Steel AISC Weak Axis:";
    }
}

void Write_Property_Block(const Pile_Section_Type& section, const Shape_Properties& p) {
    const Section_Report_Labels_Type& l = Section_Report_Labels;
    const double Fy = Section_Working_Stress(section.Steel_Fy);
    const double E = Section_Working_Stress(section.Steel_E);
    Write_Block_Heading(Title_Of(section), 45);
    Write_Rft_Line("Length of Section", section.Section_Length, Section_Units_Are_US(), 12);
    if (Rolled(section) && Is_True(section.b_Pipe_Shape)) {
        Write_R_Line("Outer Diameter of Pipe", section.Section_Diameter, l.Label_Section_Length);
        Write_R_Line("Pipe Wall Thickness", section.Wall_Thickness, l.Label_Section_Length);
    } else {
        Write_R_Line("Flange Width       ", section.Section_Width, l.Label_Section_Length);
        Write_R_Line("Section Depth      ", section.Section_Depth, l.Label_Section_Length);
        Write_R_Line("Flange Thickness   ", section.Flange_Thickness, l.Label_Section_Length);
        Write_R_Line("Web Thickness      ", section.Web_Thickness, l.Label_Section_Length);
    }
    Write_Steel_Property_Lines(Fy, E, p.Area, p.Inertia, p.Plastic_Modulus);
}

}  // namespace

void Set_Steel_Shape_Codes(const Pile_Section_Type& section) {
    if (Rolled(section) && section.i_AISC_Family == AISC_Pipe_Family) {
        Set_Steel_Pipe_Codes(section);
    } else {
        const bool weak = Weak_Axis(section);
        Set_Steel_Section_Codes(section, weak ? Kind_H_Weak : Kind_H_Strong,
                                weak ? Shape_Steel_H_Weak_Pile : Shape_Steel_H_Strong_Pile);
        const double b = section.Section_Width;
        const double d = section.Section_Depth;
        const double tf = section.Flange_Thickness;
        MC_Request.MC_Steel_Area = 2.0 * b * tf + (d - 2.0 * tf) * section.Web_Thickness;
        // the first curvature step takes half the flange width for the strong axis and half the
        // depth for the weak axis
        MC_Request.MC_Steel_Half_Depth = weak ? d / 2.0 : b / 2.0;
    }
    Section_Codes.i_Concrete_Model = Concrete_Model_None;
}

void Load_Steel_Shape(int s) {
    Pile_Section_Type& section = Pile_Section(s);
    Section_Geometry_Type& g = Section_Geometry;
    Section_Materials_Type& m = Section_Materials;
    Load_Steel_Materials(section);
    const double Fy = Section_Working_Stress(section.Steel_Fy);
    const double E = Section_Working_Stress(section.Steel_E);
    m.Insert_Fy = Fy;
    m.Insert_E = E;
    if (Rolled(section) && Is_True(section.b_Pipe_Shape)) {
        g.Outer_Depth = section.Section_Diameter;
        g.Casing_Wall = section.Wall_Thickness;
    } else {
        g.Outer_Depth = section.Section_Depth;
        g.Outer_Width = section.Section_Width;
        g.HP_Flange_Thickness = section.Flange_Thickness;
        g.HP_Web_Thickness = section.Web_Thickness;
    }
    const Shape_Properties p = Properties_Of(section);
    g.Insert_Steel_Area = p.Area;
    Write_Property_Block(section, p);
    Compute_Axial_Capacities(section);
}
