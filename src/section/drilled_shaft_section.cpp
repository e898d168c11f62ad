// The drilled shaft (section type 1): its codes, its working data from the section record (US
// stresses in ksi), the bars placed on their circle, the property block "Dimensions and
// Properties of Drilled Shaft (Bored Pile):" with the confinement of a confined shaft, the axial
// capacities and the bar positions.
// Writes Section_Codes, MC_Request flags, i_Section_Kind, Section_Geometry, Section_Materials,
// the section's capacities and bar positions, and the report; reads the section record.
#include "base/report_writer.h"
#include "base/run_status.h"
#include "records/section_codes.h"
#include "section/confinement.h"
#include "section/mc_request.h"
#include "section/plane_geometry.h"
#include "section/section_geometry.h"
#include "section/section_report_labels.h"
#include "section/section_report_lines.h"
#include "section/sliced_sections.h"

namespace {

constexpr int Kind_Drilled_Shaft = 2;

void Load_Materials(const Pile_Section_Type& section) {
    Section_Geometry_Type& g = Section_Geometry;
    g.Outer_Depth = section.Section_Diameter;
    g.b_Work_Rebar_Circle = section.b_Rebar_Circle;
    g.i_Number_of_Cores = 0;
    Load_Bar_Concrete_Data(section);
}

void Write_Property_Block(const Pile_Section_Type& section, double total_bar_area, double spacing) {
    const Section_Report_Labels_Type& l = Section_Report_Labels;
    const bool circle = Is_True(section.b_Rebar_Circle);
    const double D = section.Section_Diameter;
    const double gross = Round_Area(D);
    Write_Block_Heading("Dimensions and Properties of Drilled Shaft (Bored Pile):", 56);
    Write_Rft_Line("Length of Section", section.Section_Length, Section_Units_Are_US(), 12);
    Write_R_Line("Shaft Diameter ", D, l.Label_Section_Length);
    if (circle) Write_R_Line("Concrete Cover Thickness (to edge of long. rebar)", section.Cover, l.Label_Section_Length);
    Write_N_Line("Number of Reinforcing Bars", section.i_Number_of_Bars);
    Write_Input_Stress_Line("Yield Stress of Reinforcing Bars", section.Rebar_Fy);
    Write_Input_Stress_Line("Modulus of Elasticity of Reinforcing Bars", section.Rebar_E);
    Write_R_Line("Gross Area of Shaft", gross, l.Label_Section_Area);
    Write_R_Line("Total Area of Reinforcing Steel", total_bar_area, l.Label_Section_Area);
    Write_F_Line("Area Ratio of Steel Reinforcement ", 100.0 * total_bar_area / gross, " percent");
    if (circle) Write_Bar_Spacing_Lines(spacing, section.Max_Aggregate);
    Write_R_Line("Offset of Center of Rebar Cage from Center of Pile", section.Cage_Offset, l.Label_Section_Length);
    if (Is_True(section.b_Confined)) {
        Write_Confinement_Lines(section);
        if (Run_Status.i_Error_Code > 0) return;
    }
    if (Is_True(section.b_Elastoplastic)) Write_Text_Field("Compute Equivalent Elastoplastic (CALTRANS) Moment Curvature");
}

}  // namespace

void Set_Bar_Concrete_Codes(const Pile_Section_Type& section) {
    Section_Codes_Type& c = Section_Codes;
    c.i_Material_Kind = Material_Concrete;
    c.i_Reinforcement_Kind = Reinforcement_Bars;
    c.i_Concrete_Model = Concrete_Model_Standard;
    MC_Request.b_MC_Elastoplastic = section.b_Elastoplastic;
    MC_Request.b_MC_Monotone = section.b_Adjust_Softening;
}

void Set_Drilled_Shaft_Codes(const Pile_Section_Type& section) {
    Section_Codes_Type& c = Section_Codes;
    Run_Status.i_Section_Kind = Kind_Drilled_Shaft;
    c.i_Section_Shape = Is_True(section.b_Confined) ? Shape_Drilled_Shaft_Confined : Shape_Drilled_Shaft;
    c.i_Core_Concrete_Model = Concrete_Model_None;
    Set_Bar_Concrete_Codes(section);
}

void Load_Drilled_Shaft(int s) {
    Pile_Section_Type& section = Pile_Section(s);
    Load_Materials(section);
    const bool circle = Is_True(section.b_Rebar_Circle);
    Report_Bar_Section(section, circle, circle, section.Section_Diameter, [&](double total_bar_area, double spacing) {
        Write_Property_Block(section, total_bar_area, spacing);
    });
}
