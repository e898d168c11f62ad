// The rectangular reinforced-concrete pile (section type 0), unconfined or confined: its codes,
// its working data from the section record (US stresses in ksi), the bars of the working list at
// their stored positions, the property block "Dimensions and Properties of Rectangular Concrete
// Pile:" with the confinement of a confined pile, the axial capacities and the bar positions.
// Writes Section_Codes, MC_Request flags, i_Section_Kind, Section_Geometry, Section_Materials,
// the section's capacities and the report; reads the section record.
#include <cmath>

#include "base/run_status.h"
#include "records/section_codes.h"
#include "section/confinement.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_report_labels.h"
#include "section/section_report_lines.h"
#include "section/sliced_sections.h"

namespace {

constexpr int Kind_Rectangular = 1;
constexpr double Kpa_Per_Psi_Root = 51.7106796825;  // 7.5 psi in kPa: the rupture factor in SI

void Load_Materials(const Pile_Section_Type& section) {
    Section_Geometry_Type& g = Section_Geometry;
    g.Outer_Depth = section.Section_Depth;
    g.Outer_Width = section.Section_Width;
    Load_Bar_Concrete_Data(section);
}

// ACI 318: 7.5 root f'c in psi, written as the negative (tensile) stress.
double Modulus_Of_Rupture(double fc_input) {
    if (Section_Units_Are_US()) return -7.5 * std::sqrt(fc_input);
    return -(Kpa_Per_Psi_Root * std::sqrt(1000.0 * fc_input / Kpa_Per_Ksi));
}

void Write_Property_Block(const Pile_Section_Type& section, double total_bar_area) {
    const Section_Report_Labels_Type& l = Section_Report_Labels;
    const double gross = section.Section_Depth * section.Section_Width;
    Write_Block_Heading("Dimensions and Properties of Rectangular Concrete Pile:", 55);
    Write_Rft_Line("Length of Section", section.Section_Length, Section_Units_Are_US(), 12);
    Write_R_Line("Depth of Section", section.Section_Depth, l.Label_Section_Length);
    Write_R_Line("Width of Section", section.Section_Width, l.Label_Section_Length);
    if (Is_True(section.b_Rebar_Circle) || Is_True(section.b_Rebar_Rectangular))
        Write_R_Line("Concrete Cover Thickness (to edge of long. rebar)", section.Cover, l.Label_Section_Length);
    Write_N_Line("Number of Reinforcing Bars", section.i_Number_of_Bars);
    Write_Input_Stress_Line("Yield Stress of Reinforcing Bars", section.Rebar_Fy);
    Write_Input_Stress_Line("Modulus of Elasticity of Reinforcing Bars", section.Rebar_E);
    Write_Input_Stress_Line("Compressive Strength of Concrete", section.Concrete_Fc);
    Write_Input_Stress_Line("Modulus of Rupture of Concrete", Modulus_Of_Rupture(section.Concrete_Fc));
    Write_R_Line("Gross Area of Pile", gross, l.Label_Section_Area);
    Write_R_Line("Total Area of Reinforcing Steel", total_bar_area, l.Label_Section_Area);
    Write_R_Line("Area Ratio of Steel Reinforcement", 100.0 * total_bar_area / gross, "percent");
    if (Is_True(section.b_Confined)) Write_Confinement_Lines(section);
}

}  // namespace

void Set_Rectangular_Codes(const Pile_Section_Type& section) {
    Section_Codes_Type& c = Section_Codes;
    Run_Status.i_Section_Kind = Kind_Rectangular;
    c.i_Section_Shape = Is_True(section.b_Confined) ? Shape_Rectangular_Pile_Confined : Shape_Square_Pile;
    c.i_Core_Concrete_Model = Concrete_Model_None;
    Set_Bar_Concrete_Codes(section);
}

void Load_Rectangular(int s) {
    Pile_Section_Type& section = Pile_Section(s);
    Load_Materials(section);
    const bool uniform = Is_True(section.b_Rebar_Circle) || Is_True(section.b_Rebar_Rectangular);
    // the reader has placed generated bars within the rectangle, cage offset included
    Report_Bar_Section(section, uniform, false, 0.0,
                       [&](double total_bar_area, double) { Write_Property_Block(section, total_bar_area); });
}
