// The working bar list of a reinforced concrete section from its section record: the bars of a
// generated layout all alike, the positions of a circle placed again within the pile (or within
// its casing), those of other layouts as read. Also the working data all concrete sections with
// bars load alike, and the computing and storing of the axial capacities.
// Writes the bar list and bar data of Section_Geometry, the concrete and bar strengths of
// Section_Materials, Section_Bar_X and Section_Bar_Y of the section record
// (circle layouts) and its capacities; refuses a bar area below zero and an aggregate size the
// bar spacings cannot be divided by (Runtime Error 71); reads the section record,
// Section_Strain_State and the section units.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/edit_format.h"
#include "base/message_block.h"
#include "base/run_status.h"
#include "records/bar_placement.h"
#include "records/section_codes.h"
#include "section/axial_capacities.h"
#include "section/bar_positions_report.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_messages.h"
#include "section/section_report_labels.h"
#include "section/section_strain_state.h"
#include "section/sliced_sections.h"

namespace {

double Centre_Distance(const Pile_Section_Type& section, int p, int q) {
    const double dx = section.Section_Bar_X(p) - section.Section_Bar_X(q);
    const double dy = section.Section_Bar_Y(p) - section.Section_Bar_Y(q);
    return std::sqrt(dx * dx + dy * dy);
}

// The clear spacing of neighbouring bundles on the circle: bars 1 and 2 of single bars, 2 and 3
// of pairs, 2 and 4 of three-bar bundles (the outer bars of two bundles).
double Circle_Bar_Spacing(const Pile_Section_Type& section) {
    const int m = section.i_Bars_per_Bundle;
    const int p = m == 1 ? 1 : 2;
    const int q = m == 1 ? 2 : m == 2 ? 3 : 4;
    return Centre_Distance(section, p, q) - section.Bar_Diameter;
}

// No bar of the working list has a negative area: the steel area, the capacities and every
// curve would mean nothing. (A bar of no area carries nothing and changes nothing.) False after
// the refusal (Runtime Error 71).
bool Bar_Areas_Accepted(bool uniform, int listed) {
    const Section_Geometry_Type& g = Section_Geometry;
    const int s = Run_Status.i_Current_Section;
    for (int k = 1; k <= listed; ++k) {
        if (g.BarArea(k) >= 0.0) continue;
        const std::string name =
            uniform ? std::string("area of each reinforcing bar") : Format_Text("(A,I0)", {"area of reinforcing bar ", k});
        Report_Message_Block(Section_Messages.Error_71_Negative, {name, s, g.BarArea(k)});
        return false;
    }
    return true;
}

// The aggregate size is zero (not given) or a length the bar spacings of the report (the
// spacing on the circle, the least clear spacing) can be divided by. False after the refusal.
bool Aggregate_Size_Accepted(double circle_spacing) {
    const Section_Geometry_Type& g = Section_Geometry;
    const double a = g.Aggregate_Size;
    if (a == 0.0) return true;
    double least = 0.0;
    int i = 0;
    int j = 0;
    if (g.NumBars >= 2) fn_Min_Bar_Clear_Spacing(least, i, j);
    if (a > 0.0 && std::isfinite(circle_spacing / a) && std::isfinite(least / a)) return true;
    Report_Message_Block(Section_Messages.Error_71_Aggregate,
                         {Run_Status.i_Current_Section, a, Trimmed(Section_Report_Labels.Label_Section_Length)});
    return false;
}

}  // namespace

bool Load_Working_Bar_List(Pile_Section_Type& section, bool uniform, bool place_on_circle, double circle_diameter,
                           double& total_area, double& spacing) {
    Section_Geometry_Type& g = Section_Geometry;
    const int n = section.i_Number_of_Bars;
    g.NumBars = n;
    total_area = 0.0;
    spacing = 0.0;
    if (n < 1) return true;
    // the readers keep a section within its bar lists
    const int listed = std::min(n, Max_Section_Bars);
    for (int k = 1; k <= listed; ++k) {
        g.Dbar(k) = uniform ? section.Bar_Diameter : section.Section_Bar_Diameter(k);
        g.BarArea(k) = uniform ? section.Bar_Area : section.Section_Bar_Area(k);
        if (!uniform) total_area += g.BarArea(k);
    }
    if (uniform) total_area = n * section.Bar_Area;
    if (!Bar_Areas_Accepted(uniform, listed)) return false;
    if (place_on_circle) {
        // the bundle count is the bar count over the bars per bundle, which must be one of 1..3
        if (!Bars_Per_Bundle_Accepted(section.i_Bars_per_Bundle)) return false;
        Logical placed = L_False;
        Position_Rebar_Circular(section.Section_Bar_X, section.Section_Bar_Y, circle_diameter, section.Cover,
                                section.Bar_Diameter, n / section.i_Bars_per_Bundle, section.i_Bars_per_Bundle,
                                placed);
        if (!Is_True(placed)) return false;
        for (int k = 1; k <= listed; ++k) {
            g.Xbar(k) = section.Section_Bar_X(k);
            g.Ybar(k) = section.Section_Bar_Y(k) + section.Cage_Offset;
        }
        spacing = Circle_Bar_Spacing(section);
        return Aggregate_Size_Accepted(spacing);
    }
    for (int k = 1; k <= listed; ++k) {
        g.Xbar(k) = section.Section_Bar_X(k);
        g.Ybar(k) = section.Section_Bar_Y(k);
    }
    return Aggregate_Size_Accepted(spacing);
}

void Load_Bar_Concrete_Data(const Pile_Section_Type& section) {
    Section_Geometry_Type& g = Section_Geometry;
    Section_Materials_Type& m = Section_Materials;
    g.Aggregate_Size = section.Max_Aggregate;
    g.Bar_Cover = section.Cover;
    g.Single_Bar_Area = section.Bar_Area;
    // The bundling of the bars drives the clear spacing of the bar report; every section takes its
    // own, not that of the section before it.
    g.i_Work_Bars_per_Bundle = section.i_Bars_per_Bundle;
    g.i_Work_Bundles = section.i_Number_of_Bundles;
    m.Conc_Fc = Section_Working_Stress(section.Concrete_Fc);
    m.Bar_Fy = Section_Working_Stress(section.Rebar_Fy);
    m.Bar_Es = Section_Working_Stress(section.Rebar_E);
}

void Compute_Axial_Capacities(Pile_Section_Type& section) {
    Compute_Axial_Capacity();
    Compute_Tensile_Capacity();
    Store_Axial_Capacities(section);
}

void Store_Axial_Capacities(Pile_Section_Type& section) {
    const Section_Strain_State_Type& st = Section_Strain_State;
    const double scale = Section_Codes.i_MC_Units == MC_Units_US ? 1000.0 : 1.0;
    section.Pn_Compression = st.Nominal_Axial_Capacity * scale;
    section.Pn_Tension = st.Nominal_Tensile_Capacity * scale;
}
