// The steel pipe (section type 4): its codes and the values of its first curvature step, its
// wall loaded as a casing without concrete (US stresses in ksi), the property block "Dimensions
// and Properties of Steel Pipe Pile:" with its elastic and plastic properties, and the axial
// capacities. Also the codes and materials every steel section sets alike, and the
// moment-curvature curves of every sliced section.
// Writes Section_Codes, MC_Request, i_Section_Kind, Section_Geometry, Section_Materials, the
// section's capacities and the report; reads the section record.
#include "base/run_status.h"
#include "records/section_codes.h"
#include "section/mc_request.h"
#include "section/moment_curvature.h"
#include "section/plane_geometry.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_report_labels.h"
#include "section/section_report_lines.h"
#include "section/sliced_sections.h"

namespace {

constexpr int Kind_Steel_Pipe = 5;

// The elastic and plastic properties of the ring, for the property block.
struct Pipe_Properties {
    double Area;
    double Inertia;
    double Plastic_Modulus;
};

Pipe_Properties Properties_Of(double D, double t) {
    const double d = D - 2.0 * t;
    return {Ring_Area(D, t), Ring_Inertia(D, t), D * D * D / 6.0 - d * d * d / 6.0};
}

void Write_Property_Block(const Pile_Section_Type& section, const Pipe_Properties& pipe) {
    const Section_Report_Labels_Type& l = Section_Report_Labels;
    const Section_Materials_Type& m = Section_Materials;
    Write_Block_Heading("Dimensions and Properties of Steel Pipe Pile:", 45);
    Write_Rft_Line("Length of Section", section.Section_Length, Section_Units_Are_US(), 12);
    Write_R_Line("Outer Diameter of Pipe", section.Section_Diameter, l.Label_Section_Length);
    Write_R_Line("Pipe Wall Thickness", section.Wall_Thickness, l.Label_Section_Length);
    Write_Steel_Property_Lines(m.Casing_Fy, m.Casing_E, pipe.Area, pipe.Inertia, pipe.Plastic_Modulus);
}

}  // namespace

void Set_Steel_Section_Codes(const Pile_Section_Type& section, int kind, int shape) {
    Section_Codes_Type& c = Section_Codes;
    Run_Status.i_Section_Kind = kind;
    c.i_Section_Shape = shape;
    c.i_Material_Kind = Material_Steel;
    c.i_Reinforcement_Kind = Reinforcement_Structural_Steel;
    c.i_Core_Concrete_Model = Concrete_Model_None;
    MC_Request.b_MC_Elastoplastic = section.b_Elastoplastic;
    MC_Request.MC_Steel_Fy = section.Steel_Fy;
    MC_Request.MC_Steel_E = section.Steel_E;
}

void Set_Steel_Pipe_Codes(const Pile_Section_Type& section) {
    Set_Steel_Section_Codes(section, Kind_Steel_Pipe, Shape_Steel_Pipe_Pile);
    const double D = section.Section_Diameter;
    const double d = D - 2.0 * section.Wall_Thickness;
    MC_Request.MC_Steel_Area = 0.7853981633974483 * (D * D - d * d);
    MC_Request.MC_Steel_Half_Depth = D / 2.0;
}

void Load_Steel_Materials(const Pile_Section_Type& section) {
    Section_Materials_Type& m = Section_Materials;
    // no concrete: the common set-up's standard model does not apply
    Section_Codes.i_Concrete_Model = Concrete_Model_None;
    Section_Geometry.NumBars = 0;
    m.Casing_Fy = Section_Working_Stress(section.Steel_Fy);
    m.Casing_E = Section_Working_Stress(section.Steel_E);
}

void Load_Steel_Pipe(int s) {
    Pile_Section_Type& section = Pile_Section(s);
    Section_Geometry_Type& g = Section_Geometry;
    Load_Steel_Materials(section);
    g.Outer_Depth = section.Section_Diameter;
    g.Casing_Wall = section.Wall_Thickness;
    const Pipe_Properties pipe = Properties_Of(section.Section_Diameter, section.Wall_Thickness);
    g.Insert_Steel_Area = pipe.Area;
    Write_Property_Block(section, pipe);
    Compute_Axial_Capacities(section);
}

void Compute_Sliced_Curves(int s) {
    int mode = 1;
    Compute_MC_Curves(mode);
}
