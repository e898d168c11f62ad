// The section moment: one row per slice shape lists the component moments it sums, in the order
// they are added, and whether the curve's moment is kept from falling (concrete shapes only).
// Writes the component moments of Section_Strain_State and the point of MC_Work_Curves; reads
// the stresses and forces of the strain state, Section_Geometry, Section_Codes, MC_Request and
// Conc_Prestrain.
#include "section/section_moment.h"

#include <algorithm>

#include "records/section_codes.h"
#include "section/mc_request.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_strain_state.h"
#include "section/shape_rows.h"

namespace {

using Moment_Field = Component_Field;

constexpr int Max_Row_Shapes = 4;
constexpr int Max_Row_Moments = 5;

struct Shape_Moment_Row {
    int Shapes[Max_Row_Shapes];             // the slice shapes of the row, 0 beyond them
    Shape_Step Steps[Max_Row_Moments];      // component routines in order, nullptr beyond them
    Moment_Field Total[Max_Row_Moments];    // components added in order, nullptr beyond them
    bool Monotone;                          // the monotone adjustment applies
};

using S = Section_Strain_State_Type;

// Mc concrete, Mr bars or strands, Ms casing or pipe, Mk core, Mi inner concrete, Mh H section.
constexpr Moment_Field Mc = &S::Moment_Concrete;
constexpr Moment_Field Mr = &S::Moment_Rebar;
constexpr Moment_Field Ms = &S::Moment_Casing;
constexpr Moment_Field Mk = &S::Moment_Core;
constexpr Moment_Field Mi = &S::Moment_Inner;
constexpr Moment_Field Mh = &S::Moment_HP;

const Shape_Moment_Row Moment_Rows[] = {
    {{Shape_Square_Pile, Shape_Drilled_Shaft, Shape_Noncircular_Pile, Shape_Composite_Pile},
     {Compute_Concrete_Moment, Compute_Rebar_Moment},
     {Mc, Mr},
     true},
    {{Shape_Square_Pile_With_Core},
     {Compute_Concrete_Moment, Compute_Rebar_Moment, Compute_Core_Moment},
     {Mc, Mr, Mk},
     true},
    {{Shape_Drilled_Shaft_With_Pipe_Insert},
     {Compute_Concrete_Moment, Compute_Rebar_Moment, Compute_Core_Moment, Compute_Inner_Concrete_Moment},
     {Mc, Mr, Mk, Mi},
     true},
    {{Shape_Drilled_Shaft_With_Casing},
     {Compute_Concrete_Moment, Compute_Rebar_Moment, Compute_Casing_Moment},
     {Mc, Mr, Ms},
     true},
    {{Shape_Drilled_Shaft_With_Casing_And_Core},
     {Compute_Concrete_Moment, Compute_Rebar_Moment, Compute_Casing_Moment, Compute_Core_Moment,
      Compute_Inner_Concrete_Moment},
     {Mc, Mr, Ms, Mk, Mi},
     true},
    {{Shape_Steel_Pipe_Pile}, {Compute_Pipe_Moment}, {Ms}, false},
    {{Shape_Rectangular_Pile_Confined, Shape_Drilled_Shaft_Confined},
     {Compute_Confined_Concrete_Moment, Compute_Rebar_Moment},
     {Mc, Mr},
     true},
    {{Shape_Casing_And_H_Strong_Core, Shape_Casing_And_H_Weak_Core},
     {Compute_Concrete_Moment, Compute_Rebar_Moment, Compute_Casing_Moment, Compute_HP_Moment},
     {Mc, Mr, Ms, Mh},
     true},
    {{Shape_Steel_H_Strong_Pile, Shape_Steel_H_Weak_Pile}, {Compute_HP_Moment}, {Mh}, false},
};

int Slices() { return Section_Codes.i_Number_of_Slices; }

// Lever arm of slice k about mid-depth, positive towards the compression face.
double Arm(int k) { return Section_Geometry.rd_Depth / 2.0 - Section_Geometry.Slice_Yc(k); }

// Sum over slices first..last of the per-slice force times its arm.
double Force_Moment(const Slice_List& forces, int first, int last) {
    double sum = 0.0;
    for (int k = first; k <= last; ++k) sum += forces(k) * Arm(k);
    return sum;
}

// Sum over all slices of the stress times the area times the arm, multiplied in that order.
double Stress_Moment(const Slice_List& stresses, const Slice_List& areas) {
    double sum = 0.0;
    for (int k = 1; k <= Slices(); ++k) sum += stresses(k) * areas(k) * Arm(k);
    return sum;
}

}  // namespace

void Compute_Concrete_Moment() {
    Section_Strain_State_Type& st = Section_Strain_State;
    st.Moment_Concrete = Stress_Moment(st.ConcSliceStress, Section_Geometry.ConcSliceArea);
}

void Compute_Confined_Concrete_Moment() {
    const Section_Geometry_Type& g = Section_Geometry;
    Section_Strain_State_Type& st = Section_Strain_State;
    double sum = 0.0;
    for (int k = 1; k <= Slices(); ++k)
        sum += (st.ConfSliceStress(k) * g.ConfSliceArea(k) + st.CoverSliceStress(k) * g.CoverSliceArea(k)) * Arm(k);
    st.Moment_Concrete = sum;
}

void Compute_Inner_Concrete_Moment() {
    Section_Strain_State_Type& st = Section_Strain_State;
    st.Moment_Inner = Stress_Moment(st.InnerSliceStress, Section_Geometry.InnerSliceArea);
}

void Compute_Rebar_Moment() {
    Section_Strain_State.Moment_Rebar = Force_Moment(Section_Strain_State.RebarSliceForce, 1, Slices());
}

void Compute_Core_Moment() {
    const Section_Geometry_Type& g = Section_Geometry;
    Section_Strain_State.Moment_Core =
        Force_Moment(Section_Strain_State.SteelSliceForce, g.i_Core_Top_Slice, g.i_Core_Bottom_Slice);
}

void Compute_Casing_Moment() {
    Section_Strain_State.Moment_Casing = Force_Moment(Section_Strain_State.CasingSliceForce, 1, Slices());
}

void Compute_Pipe_Moment() { Compute_Casing_Moment(); }

void Compute_HP_Moment() {
    const Section_Geometry_Type& g = Section_Geometry;
    Section_Strain_State.Moment_HP =
        Force_Moment(Section_Strain_State.SteelSliceForce, g.i_HP_Top_Slice, g.i_HP_Bottom_Slice);
}

void Compute_Section_Moment(int& j) {
    Section_Strain_State_Type& st = Section_Strain_State;
    MC_Work_Curves_Type& w = MC_Work_Curves;
    const int i = st.i_MC_Point;
    st.Moment_Concrete = st.Moment_Core = st.Moment_HP = 0.0;
    st.Moment_Inner = st.Moment_Rebar = st.Moment_Casing = 0.0;

    const Shape_Moment_Row* row = Row_Of_Shape(Moment_Rows, Section_Codes.i_Section_Shape);
    if (row != nullptr) {
        Run_Shape_Steps(row->Steps);
        const double moment = Sum_Components(row->Total);
        w.Work_Moment(i, j) = moment;
        // a softening curve keeps its largest moment so far
        if (row->Monotone && i > 1 && Is_True(MC_Request.b_MC_Monotone))
            w.Work_Moment(i, j) = std::max(w.Work_Moment(i - 1, j), moment);
    }

    const double phi = w.Work_Curvature(i, j);
    const double c = w.Work_NA_Depth(i, j);
    w.Work_EI(i, j) = w.Work_Moment(i, j) / phi;
    w.Work_Comp_Strain(i, j) = phi * c;
    if (Section_Codes.i_Material_Kind == Material_Concrete)
        w.Work_Comp_Strain(i, j) = w.Work_Comp_Strain(i, j) + Section_Materials.Conc_Prestrain;
    w.Work_Tens_Strain(i, j) = phi * (c - Section_Geometry.rd_Depth);
}

void fn_EI_at_Moment(int& j, double& m, double& ei, const MC_Work_Table& moments, const MC_Work_Table& stiffnesses,
                     int& n) {
    const int points = std::min(n, static_cast<int>(Max_MC_Points));
    // A curve that ended at its first point has no segment to interpolate on.
    if (points < 2) {
        ei = points == 1 ? stiffnesses(1, j) : 0.0;
        return;
    }
    int k = 2;
    while (k < points && m > moments(k, j)) ++k;
    if (k == points) {
        ei = stiffnesses(points, j);
        return;
    }
    ei = stiffnesses(k - 1, j) +
         (m - moments(k - 1, j)) * (stiffnesses(k, j) - stiffnesses(k - 1, j)) / (moments(k, j) - moments(k - 1, j));
}
