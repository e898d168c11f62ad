// The moment-curvature computation of a sliced section. For each thrust the curvature grows by
// steps that widen along the curve; at each curvature the neutral-axis search balances the
// thrust in the crack state the curve has reached and the section moment gives the point; the
// curve ends when the concrete crushes, the steel of a steel section reaches its strain limit,
// the moment stops being positive, or at 150 points, and at the point before where a cracked
// curve's branch ends or its moment turns non-positive after a positive one; a curvature at which
// no depth balances the thrust otherwise ends the computation (Runtime Error 16). Then the
// nominal moment capacity, and the copy of every curve into the bending tables.
// Writes MC_Work_Curves, MC_Curve_Tables, MC_Thrust, the strain-state flags, Pn_Compression and
// Pn_Tension of prestressed sections, the report (warning 305) and the warning counts; reads the
// section's working data, Section_Codes, MC_Request and the run options.
#include "section/moment_curvature.h"

#include <algorithm>
#include <cmath>

#include "base/edit_format.h"
#include "base/error_records.h"
#include "base/run_status.h"
#include "records/mc_curve_tables.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "records/section_codes.h"
#include "section/concrete_laws.h"
#include "section/mc_reports.h"
#include "section/mc_request.h"
#include "section/mc_work_curves.h"
#include "section/neutral_axis.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_moment.h"
#include "section/section_strain_state.h"
#include "section/sliced_sections.h"

namespace {

constexpr double Nominal_Strain = 0.003;     // ACI 318 compression strain of the nominal moment
constexpr double Tension_Controlled_Strain = -0.005;  // ACI 318 tension-controlled bar strain
constexpr double Shallow_Axis_Fraction = 0.1;  // prestressed: compression zone under a tenth of the depth

bool Steel_Section() { return Section_Codes.i_Material_Kind == Material_Steel; }
bool Prestressed_Section() { return Section_Codes.i_Reinforcement_Kind >= 3; }

// What a steel section's curve needs: its first step and the strain at which it ends.
struct Steel_Limits {
    double First_Step;   // rad/in or rad/m
    double Strain_Limit; // extreme-fibre strain that ends the curve
};

// The first step puts the yield strain (with a margin of 1.7) at the extreme fibre in 80 steps;
// the curve ends at five times the yield strain, less the thrust's uniform strain.
Steel_Limits Steel_Curve_Limits(double P) {
    const MC_Request_Type& r = MC_Request;
    const double scale = Section_Units_Are_US() ? 1000.0 : 1.0;
    const double Fy = r.MC_Steel_Fy / scale;
    const double E = r.MC_Steel_E / scale;
    const double A = r.MC_Steel_Area;
    const double c = r.MC_Steel_Half_Depth;
    return {((1.7 * Fy / E - P / (A * E)) / c) / 80.0, 5.0 * Fy / E - P / (A * E)};
}

// The signed value of largest magnitude of slices first..last, the first one on ties.
double Largest_Magnitude(const Slice_List& values, int first, int last) {
    double largest = 0.0;
    for (int k = first; k <= last; ++k)
        if (std::fabs(values(k)) > std::fabs(largest)) largest = values(k);
    return largest;
}

double Largest_Value(const Slice_List& values) {
    double largest = values(1);
    for (int k = 2; k <= Section_Codes.i_Number_of_Slices; ++k) largest = std::max(largest, values(k));
    return largest;
}

// The strain of the most tensile bar.
double Most_Tensile_Bar_Strain(double phi, double c) {
    const Section_Geometry_Type& g = Section_Geometry;
    double smallest = 0.0;
    const int n = std::min(g.NumBars, Max_List_Points);
    for (int k = 1; k <= n; ++k) {
        const double strain = phi * (g.Ybar_Work(k) + c - g.rd_Depth / 2.0);
        if (k == 1 || strain < smallest) smallest = strain;
    }
    return smallest;
}

// The extremes that the moment-curvature table shows for the point, by the components of the
// section; a value the section does not show is zero.
void Store_Display_Extremes(int i, int j) {
    MC_Work_Curves_Type& w = MC_Work_Curves;
    const Section_Strain_State_Type& st = Section_Strain_State;
    const int n = Section_Codes.i_Number_of_Slices;
    const int shape = Section_Codes.i_Section_Shape;
    const bool bars = Section_Codes.i_Reinforcement_Kind == Reinforcement_Bars;
    w.Work_Max_Conc_Stress(i, j) = w.Work_Max_Steel_Stress(i, j) = w.Work_Max_Casing_Stress(i, j) = 0.0;
    w.Work_Max_Core_Stress(i, j) = w.Work_Max_Conf_Stress(i, j) = w.Work_Max_Cover_Stress(i, j) = 0.0;
    w.Work_Min_Bar_Strain(i, j) = 0.0;
    const bool concrete_and_steel = ((shape == Shape_Square_Pile || shape == Shape_Drilled_Shaft) && bars) ||
                                    (shape == Shape_Drilled_Shaft_With_Casing && bars) ||
                                    shape == Shape_Drilled_Shaft_With_Casing_And_Core ||
                                    shape == Shape_Casing_And_H_Strong_Core || shape == Shape_Casing_And_H_Weak_Core;
    if (concrete_and_steel) {
        w.Work_Max_Conc_Stress(i, j) = Largest_Value(st.ConcSliceStress);
        w.Work_Max_Steel_Stress(i, j) = Largest_Magnitude(st.RebarSliceStress, 1, n);
    }
    if ((shape == Shape_Square_Pile || shape == Shape_Drilled_Shaft) && bars)
        w.Work_Min_Bar_Strain(i, j) = Most_Tensile_Bar_Strain(w.Work_Curvature(i, j), w.Work_NA_Depth(i, j));
    if (concrete_and_steel && shape != Shape_Square_Pile && shape != Shape_Drilled_Shaft)
        w.Work_Max_Casing_Stress(i, j) = Largest_Magnitude(st.CasingSliceStress, 1, n);
    if (shape == Shape_Drilled_Shaft_With_Casing_And_Core || shape == Shape_Casing_And_H_Strong_Core ||
        shape == Shape_Casing_And_H_Weak_Core)
        w.Work_Max_Core_Stress(i, j) = Largest_Magnitude(st.SteelSliceStress, 1, n);
    if (shape == Shape_Steel_Pipe_Pile) w.Work_Max_Casing_Stress(i, j) = Largest_Magnitude(st.CasingSliceStress, 1, n);
    if (shape == Shape_Steel_H_Strong_Pile || shape == Shape_Steel_H_Weak_Pile)
        w.Work_Max_Casing_Stress(i, j) = Largest_Magnitude(st.SteelSliceStress, 1, n);
    if (Confined_Shape(shape)) {
        w.Work_Max_Steel_Stress(i, j) = Largest_Magnitude(st.RebarSliceStress, 1, n);
        w.Work_Max_Conf_Stress(i, j) = Largest_Value(st.ConfSliceStress);
        w.Work_Max_Cover_Stress(i, j) = Largest_Value(st.CoverSliceStress);
    }
}

// C cracked, T tension-controlled (ACI 318), Y yielded or, for prestressed sections, Z a
// compression zone shallower than a tenth of the depth.
Run_Message_Text Run_Message_Of(int i, int j) {
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    const Section_Strain_State_Type& st = Section_Strain_State;
    Run_Message_Text message{' ', ' ', ' '};
    if (Is_True(st.b_Concrete_Cracked)) message[0] = 'C';
    if (Section_Codes.i_Section_Shape < 9 && w.Work_Min_Bar_Strain(i, j) < Tension_Controlled_Strain &&
        w.Work_Comp_Strain(i, j) >= Nominal_Strain)
        message[1] = 'T';
    if (Is_True(st.b_Steel_Yielded)) message[2] = 'Y';
    if (Prestressed_Section() && w.Work_NA_Depth(i, j) < Shallow_Axis_Fraction * Section_Geometry.rd_Depth)
        message[2] = 'Z';
    return message;
}

bool Point_Ends_Curve(int i, int j, const Steel_Limits& steel) {
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    const int shape = Section_Codes.i_Section_Shape;
    const double comp = w.Work_Comp_Strain(i, j);
    bool stop = false;
    if (!Steel_Section()) {
        stop = Confined_Shape(shape) ? comp >= Section_Materials.Conf_Eps_cu : comp >= Concrete_Crushing_Strain;
        if (Prestressed_Section() && w.Run_Message(i, j)[2] == 'Z') stop = true;
    } else {
        stop = std::max(std::fabs(comp), std::fabs(w.Work_Tens_Strain(i, j))) >= steel.Strain_Limit;
    }
    if (w.Work_Moment(i, j) <= 0.0) stop = true;
    return stop;
}

// The step widens along the curve: doubled at point 40, four times at 80, six times at 120,
// and for the confined shapes also doubled at 15 and 30, whose curves reach larger strains.
double Next_Curvature_Step(int i, double step) {
    if ((i == 15 || i == 30) && Confined_Shape(Section_Codes.i_Section_Shape)) step = step * 2.0;
    if (i == 40) step = step * 2.0;
    if (i == 80) step = step * 4.0;
    if (i == 120) step = step * 6.0;
    return step;
}

// The points of thrust j until the curve ends. A point whose balance has left the branch of the
// point before, or whose moment is no longer positive after a positive one, is not a point of the
// curve: the curve ends at the point before, as at a failure. False after an error.
bool Compute_Curve_Points(int j, double first_step, const Steel_Limits& steel) {
    MC_Work_Curves_Type& w = MC_Work_Curves;
    Section_Strain_State_Type& st = Section_Strain_State;
    bool was_yielded = Is_True(st.b_Steel_Yielded);
    bool was_cracked = Is_True(st.b_Concrete_Cracked);
    int cracked_from = Is_True(st.b_Tension_Cracked) ? 1 : 0;
    double step = first_step;
    int i = 0;
    int last = 0;
    bool stop = false;
    while (!stop && i < Section_Codes.i_Max_MC_Points && i < Max_MC_Points) {
        ++i;
        st.i_MC_Point = i;
        if (i == 1) {
            w.Work_Curvature(1, j) = first_step;
        } else {
            step = Next_Curvature_Step(i, step);
            w.Work_Curvature(i, j) = w.Work_Curvature(i - 1, j) + step;
        }
        const Curve_Balance balance = Find_Curve_Neutral_Axis(j, cracked_from);
        if (balance == Curve_Balance::None) return false;
        if (balance == Curve_Balance::Branch_Ended) {
            stop = true;
            break;
        }
        Compute_Section_Moment(j);
        if (i > 1 && w.Work_Moment(i, j) <= 0.0 && w.Work_Moment(i - 1, j) > 0.0) {
            stop = true;
            break;
        }
        const bool yielded = Is_True(st.b_Steel_Yielded);
        const bool cracked = Is_True(st.b_Concrete_Cracked);
        if (yielded && !was_yielded) w.i_First_Yield_Point(j) = i;
        if (cracked && !was_cracked) w.i_First_Crack_Point(j) = i;
        was_yielded = yielded;
        was_cracked = cracked;
        Store_Display_Extremes(i, j);
        w.Run_Message(i, j) = Run_Message_Of(i, j);
        stop = Point_Ends_Curve(i, j, steel);
        last = i;
    }
    st.b_MC_Stop = To_Logical(stop);
    w.i_Work_Points(j) = last;
    return true;
}

void Write_Warning_305(int j) {
    Write_Formatted(Unit_Report, "(/,A,I0,A,I0,A,/)",
                    {"Warning: ", Max_MC_Points, " values were calculated for moment-curvature for axial thrust ", j,
                     "."});
    Write_Text_Line(Unit_Report, "This usually indicates that the pile is too weak or is under-reinforced,");
    Write_Text_Line(Unit_Report, "where all reinforcing steel has yielded.");
    Write_Text_Line(Unit_Report, "The input data should be examined and the amount of steel reinforcement ");
    Write_Text_Line(Unit_Report, "should be increased if necessary.");
    Write_Blank_Line(Unit_Report);
}

// A concrete curve that ran to its last point under compression or no thrust never reached the
// crushing strain: the section is too weak or under-reinforced.
void Warn_Of_Full_Curve(int j, double P) {
    if (Steel_Section() || Confined_Shape(Section_Codes.i_Section_Shape)) return;
    if (MC_Work_Curves.i_Work_Points(j) != Max_MC_Points || P < 0.0) return;
    if (Is_True(Run_Status.ib_PrintSummaryOnly)) return;
    Write_Warning_305(j);
    Record_Warning(-305);
}

// Thrust j: its first step, the set-up of a changed thrust, the starting flags, the points, the
// nominal moment, the rows and the elastoplastic curve. False after an error.
bool Compute_Thrust_Curve(int j, double concrete_step) {
    MC_Work_Curves_Type& w = MC_Work_Curves;
    Section_Strain_State_Type& st = Section_Strain_State;
    const double P = MC_Request.MC_Input_Thrusts(j);
    st.i_MC_Thrust = j;
    Steel_Limits steel{concrete_step, 0.0};
    if (Steel_Section()) steel = Steel_Curve_Limits(P);
    if (j > 1 && P != MC_Request.MC_Input_Thrusts(j - 1)) {
        Initialize_EI_Vars(Section_Codes.i_Concrete_Model, Section_Codes.i_Core_Concrete_Model);
        if (Run_Status.i_Error_Code > 0) return false;
    }
    Set_Starting_State(P);
    w.i_First_Yield_Point(j) = 0;
    w.i_First_Crack_Point(j) = 0;
    int mode = 1;
    int ep = 0;
    Write_Moment_Curvature_Table(mode, ep);
    if (!Compute_Curve_Points(j, steel.First_Step, steel)) return false;
    Compute_Nominal_Moment(j);
    Write_Moment_Curvature_Rows(j);
    Warn_Of_Full_Curve(j, P);
    if (Is_True(MC_Request.b_MC_Elastoplastic)) {
        Compute_Equivalent_Elastoplastic_Curve(j);
        if (Run_Status.i_Error_Code > 0) return false;
    }
    return true;
}

// Curve j of section s into the bending tables, the elastoplastic curve in place of its first
// four points when the section asks for it.
void Store_Curve(int s, int j, bool us) {
    MC_Curve_Tables_Type& t = MC_Curve_Tables;
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    const int n = w.i_Work_Points(j);
    Axial_Thrust_List.MC_Thrust(j) = MC_Request.MC_Input_Thrusts(j);
    t.i_MC_Num_Points(s, j) = n;
    t.i_MC_EP_Num_Points(s, j) = Max_EP_Points;
    t.MC_Mn(s, j) = us ? w.Work_Mn(j) * 1000.0 : w.Work_Mn(j);
    for (int i = 1; i <= n; ++i) {
        t.MC_Moment(s, j, i) = w.Work_Moment(i, j);
        t.MC_EI(s, j, i) = w.Work_EI(i, j);
        t.MC_Curvature(s, j, i) = w.Work_Curvature(i, j);
    }
    t.i_MC_Yield_Flag(s, j) = 0;
    t.i_MC_Yield_Point(s, j) = 0;
    if (!Is_True(MC_Request.b_MC_Elastoplastic) || !Is_True(w.b_EP_Curve_Made(j))) return;
    for (int k = 1; k <= Max_EP_Points; ++k) {
        t.MC_EP_Moment(s, j, k) = w.EP_Work_Moment(k, j);
        t.MC_EP_EI(s, j, k) = w.EP_Work_EI(k, j);
        t.MC_EP_Curvature(s, j, k) = w.EP_Work_Curvature(k, j);
    }
    t.b_MC_Yield_Curves = L_True;
    t.i_MC_Num_Points(s, j) = Max_EP_Points;
    t.i_MC_Yield_Flag(s, j) = 1;
    t.i_MC_Yield_Point(s, j) = 3;
    for (int k = 1; k <= Max_EP_Points; ++k) {
        t.MC_Moment(s, j, k) = w.EP_Work_Moment(k, j);
        t.MC_EI(s, j, k) = w.EP_Work_EI(k, j);
        t.MC_Curvature(s, j, k) = w.EP_Work_Curvature(k, j);
    }
}

// Thrusts of the section beyond its list have no curve: an earlier section's or run's curves
// there must not be taken for this section's.
void Clear_Curves_Beyond(int s, int n) {
    MC_Curve_Tables_Type& t = MC_Curve_Tables;
    for (int j = n + 1; j <= Max_Thrusts; ++j) {
        t.i_MC_Num_Points(s, j) = 0;
        t.i_MC_EP_Num_Points(s, j) = 0;
        t.MC_Mn(s, j) = 0.0;
        t.i_MC_Yield_Flag(s, j) = 0;
        t.i_MC_Yield_Point(s, j) = 0;
    }
}

}  // namespace

void Set_Starting_State(double P) {
    Section_Strain_State_Type& st = Section_Strain_State;
    const Section_Materials_Type& m = Section_Materials;
    st.b_MC_Stop = L_False;
    st.b_Steel_Yielded = L_False;
    st.b_Concrete_Cracked = L_False;
    st.b_Tension_Cracked = L_False;
    if (Steel_Section() || P >= 0.0 || st.Cracking_Load <= P) return;
    st.b_Concrete_Cracked = L_True;
    st.b_Tension_Cracked = L_True;
    if (Section_Geometry.Bar_Area_Sum > 0.0) st.Initial_Steel_Strain = P / Section_Geometry.Bar_Area_Sum / m.Bar_Es;
    if (m.Prestress_Steel_Area > 0.0) st.Initial_Steel_Strain = P / m.Prestress_Steel_Area / m.Bar_Es;
}

double Initial_Curvature_Step(double D, bool us) {
    if (us) return 1.25e-6 / std::max(1.0, std::round(D / 24.0));
    return 4.9212598425196856e-5 / std::max(1.0, std::round(D / 0.0254 / 24.0));
}

void Compute_Nominal_Moment(int j) {
    MC_Work_Curves_Type& w = MC_Work_Curves;
    const int n = w.i_Work_Points(j);
    const double P = MC_Request.MC_Input_Thrusts(j);
    if (n < 1) {
        w.Work_Mn(j) = 0.0;
        w.Work_Mn_Strain(j) = 0.0;
        return;
    }
    if (Steel_Section()) {
        w.Work_Mn(j) = w.Work_Moment(n, j);
        w.Work_Mn_Strain(j) = w.Work_Comp_Strain(n, j);
        return;
    }
    // A curve that ended at its first point has no pair of points to interpolate between: its
    // one moment stands, as for a curve that never reaches the strain.
    if (n == 1) {
        w.Work_Mn(j) = w.Work_Moment(1, j);
        w.Work_Mn_Strain(j) = w.Work_Comp_Strain(1, j);
        if (P > 0.0) Record_Warning(-355);
        return;
    }
    int k = 1;
    while (k + 1 < n && w.Work_Comp_Strain(k + 1, j) < Nominal_Strain) ++k;
    const double e1 = w.Work_Comp_Strain(k, j);
    const double e2 = w.Work_Comp_Strain(k + 1, j);
    const double m1 = w.Work_Moment(k, j);
    const double m2 = w.Work_Moment(k + 1, j);
    if (e2 > Nominal_Strain && m2 > 0.0) {
        w.Work_Mn(j) = m1 + (m2 - m1) * (Nominal_Strain - e1) / (e2 - e1);
        w.Work_Mn_Strain(j) = Nominal_Strain;
        return;
    }
    w.Work_Mn(j) = m1;
    w.Work_Mn_Strain(j) = e1;
    if (P > 0.0) Record_Warning(-355);
}

void Compute_MC_Curves(int& mode) {
    const int s = Run_Status.i_Current_Section;
    Pile_Section_Type& section = Pile_Section(s);
    const bool us = Section_Units_Are_US();
    const double concrete_step = Initial_Curvature_Step(section.Section_Diameter, us);

    Initialize_EI_Vars(Section_Codes.i_Concrete_Model, Section_Codes.i_Core_Concrete_Model);
    if (Run_Status.i_Error_Code > 0) return;
    if (Prestressed_Section()) Store_Axial_Capacities(section);
    if (!Steel_Section()) Write_Concrete_Properties();

    if (!Prepare_MC_Thrust_List()) return;
    int definitions = 1;
    Write_Run_Message_Definitions(definitions);
    MC_Work_Curves.Work_Max_Steel_Stress.Fill(0.0);

    const int n = std::clamp(MC_Request.i_MC_Input_Thrust_Count, 0, Max_Thrusts);
    for (int j = 1; j <= n; ++j) {
        if (!Compute_Thrust_Curve(j, concrete_step)) return;
    }
    for (int j = 1; j <= n; ++j) {
        Store_Curve(s, j, us);
        Write_MC_Curve_Records(s, j);
    }
    Clear_Curves_Beyond(s, n);
    Write_Moment_Capacity_Summary();
}
