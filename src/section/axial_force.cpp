// The axial force of a trial state: one row per slice shape lists the stress laws and force sums
// in the order they run and the component forces in the order they are added, so that a shape's
// evaluation reads as one line of the table. The commonest sections, concrete with reinforcing
// bars, are evaluated in one pass over the slices with the same arithmetic in the same order
// (the search evaluates a section some thousand times per curve; one pass is about a third
// faster than five).
// Writes the strains, stresses, per-slice and component forces, Total_Axial_Force and
// b_Steel_Yielded of Section_Strain_State; reads Section_Geometry, Section_Codes and
// MC_Work_Curves.
#include "section/axial_force.h"

#include "records/section_codes.h"
#include "section/concrete_laws.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_strain_state.h"
#include "section/shape_rows.h"
#include "section/steel_laws.h"

namespace {

using Force_Field = Component_Field;

constexpr int Max_Row_Shapes = 3;
constexpr int Max_Row_Steps = 10;
constexpr int Max_Row_Forces = 5;

struct Shape_Force_Row {
    int Shapes[Max_Row_Shapes];          // the slice shapes of the row, 0 beyond them
    Shape_Step Steps[Max_Row_Steps];     // laws and sums in order, nullptr beyond them
    Force_Field Total[Max_Row_Forces];   // components added in order, nullptr beyond them
    bool Single_Pass = false;            // standard concrete with bars may take the one pass
};

int Slices() { return Section_Codes.i_Number_of_Slices; }

// The per-slice products a(k) b(k) of slices first..last into forces, and their sum in slice
// order.
double Sum_Slice_Products(Slice_List& forces, const Slice_List& a, const Slice_List& b, int first, int last) {
    double sum = 0.0;
    for (int k = first; k <= last; ++k) {
        forces(k) = a(k) * b(k);
        sum += forces(k);
    }
    return sum;
}

// The row of concrete with bars in one pass: slice by slice the strain, the standard concrete
// law with its crack tests, the bar law, and the two force sums, each summed in slice order.
// Without Keep_State only the total is formed (the search's trial and slope evaluations, whose
// state the next evaluation replaces), by the same arithmetic.
template <bool Keep_State>
double Concrete_With_Bars_In_One_Pass(double na_depth, double curvature) {
    const Section_Geometry_Type& g = Section_Geometry;
    const Section_Materials_Type& m = Section_Materials;
    Section_Strain_State_Type& st = Section_Strain_State;
    const double xb = (st.NA_Depth - g.rd_Depth) * curvature + m.Conc_Prestrain;
    bool cracked = xb < m.Conc_Eps_Cr;
    const bool tension_cracked = Is_True(st.b_Tension_Cracked);
    const bool uncracked_trial = Is_True(st.b_Uncracked_Trial);  // tests kept, tension not cut
    const double fc = m.Conc_Fc;
    const double eps0 = m.Conc_Eps0;
    const double fr = m.Conc_Fr;
    const double Es = m.Bar_Es;
    const double fy = m.Bar_Fy;
    double concrete = 0.0;
    double bars = 0.0;
    bool yielded = false;
    for (int k = 1; k <= Slices(); ++k) {
        const double strain = (na_depth - g.Slice_Yc(k)) * curvature;
        double f = 0.0;
        if (strain > 0.0) {
            f = Standard_Concrete_Stress(strain, fc, eps0);
        } else if (!cracked || uncracked_trial) {
            f = Standard_Concrete_Stress(strain, fc, eps0);
            if (f < fr || tension_cracked) {
                if (!uncracked_trial) f = 0.0;
                cracked = true;
            }
        }
        const double concrete_force = f * g.ConcSliceArea(k);
        concrete += concrete_force;
        const double area = g.RebarSliceArea(k);
        double stress = area > 0.0 ? Es * strain : 0.0;
        if (Hold_At_Yield(stress, fy)) yielded = true;
        const double bar_force = area * stress;
        if (area != 0.0) bars += bar_force;
        if constexpr (Keep_State) {
            st.Slice_Strain(k) = strain;
            st.ConcSliceStress(k) = f;
            st.ConcSliceForce(k) = concrete_force;
            st.RebarSliceStress(k) = stress;
            st.RebarSliceForce(k) = bar_force;
        }
    }
    if constexpr (Keep_State) {
        st.b_Concrete_Cracked = To_Logical(cracked);
        if (yielded && g.NumBars > 0) st.b_Steel_Yielded = L_True;
        st.Force_Concrete = concrete;
        st.Force_Rebar = bars;
    }
    return concrete + bars;
}

bool Takes_Single_Pass(const Shape_Force_Row& row) {
    return row.Single_Pass && Section_Codes.i_Reinforcement_Kind == Reinforcement_Bars &&
           Section_Codes.i_Concrete_Model == Concrete_Model_Standard;
}

}  // namespace

// Ordinary concrete: stress times net concrete area.
void Compute_Ordinary_Concrete_Force() {
    Section_Strain_State_Type& st = Section_Strain_State;
    st.Force_Concrete =
        Sum_Slice_Products(st.ConcSliceForce, st.ConcSliceStress, Section_Geometry.ConcSliceArea, 1, Slices());
}

namespace {

// The H section over its slices.
void HP_Force() {
    const Section_Geometry_Type& g = Section_Geometry;
    Section_Strain_State_Type& st = Section_Strain_State;
    st.SteelSliceForce.Fill(0.0);
    st.Force_HP = Sum_Slice_Products(st.SteelSliceForce, g.HPSliceArea, st.SteelSliceStress, g.i_HP_Top_Slice,
                                     g.i_HP_Bottom_Slice);
}

using S = Section_Strain_State_Type;

// Fc concrete, Fr bars or strands, Fs casing or pipe, Fk core steel, Fi concrete inside the
// core, Fh H section.
constexpr Force_Field Fc = &S::Force_Concrete;
constexpr Force_Field Fr = &S::Force_Rebar;
constexpr Force_Field Fs = &S::Force_Casing;
constexpr Force_Field Fk = &S::Force_Core;
constexpr Force_Field Fi = &S::Force_Inner;
constexpr Force_Field Fh = &S::Force_HP;

const Shape_Force_Row Force_Rows[] = {
    {{Shape_Square_Pile, Shape_Drilled_Shaft, Shape_Noncircular_Pile},
     {Concrete_Stress, Bar_Strand_Stress, Compute_Ordinary_Concrete_Force, Compute_Rebar_Force},
     {Fc, Fr},
     true},
    {{Shape_Composite_Pile},
     {Concrete_Stress, Compute_Ordinary_Concrete_Force, Bar_Strand_Stress, Compute_Rebar_Force},
     {Fc, Fr}},
    {{Shape_Square_Pile_With_Core},
     {Concrete_Stress, Bar_Strand_Stress, Core_Steel_Stress, Compute_Ordinary_Concrete_Force, Compute_Rebar_Force,
      Compute_Core_Force},
     {Fc, Fr, Fk}},
    {{Shape_Drilled_Shaft_With_Pipe_Insert},
     {Concrete_Stress, Compute_Ordinary_Concrete_Force, Bar_Strand_Stress, Compute_Rebar_Force, Core_Steel_Stress,
      Compute_Core_Force, Inner_Concrete_Stress, Compute_Concrete_Force_Inside_Core},
     {Fc, Fr, Fk, Fi}},
    {{Shape_Drilled_Shaft_With_Casing},
     {Concrete_Stress, Compute_Ordinary_Concrete_Force, Casing_Steel_Stress, Compute_Casing_Force, Bar_Strand_Stress,
      Compute_Rebar_Force},
     {Fc, Fs, Fr}},
    {{Shape_Drilled_Shaft_With_Casing_And_Core},
     {Concrete_Stress, Compute_Ordinary_Concrete_Force, Casing_Steel_Stress, Compute_Casing_Force, Bar_Strand_Stress,
      Compute_Rebar_Force, Core_Steel_Stress, Compute_Core_Force, Inner_Concrete_Stress,
      Compute_Concrete_Force_Inside_Core},
     {Fs, Fk, Fi, Fc, Fr}},
    {{Shape_Steel_Pipe_Pile}, {Casing_Steel_Stress, Compute_Casing_Force}, {Fs}},
    {{Shape_Rectangular_Pile_Confined, Shape_Drilled_Shaft_Confined},
     {Confined_Concrete_Stress, Cover_Concrete_Stress, Confined_Bar_Stress, Compute_Concrete_Force,
      Compute_Rebar_Force},
     {Fc, Fr}},
    {{Shape_Casing_And_H_Strong_Core, Shape_Casing_And_H_Weak_Core},
     {Concrete_Stress, Compute_Ordinary_Concrete_Force, Casing_Steel_Stress, Compute_Casing_Force, Bar_Strand_Stress,
      Compute_Rebar_Force, HP_Steel_Stress, HP_Force},
     {Fc, Fs, Fr, Fh}},
    {{Shape_Steel_H_Strong_Pile, Shape_Steel_H_Weak_Pile}, {HP_Steel_Stress, HP_Force}, {Fh}},
};

}  // namespace

bool Shape_Has_Force_Row(int shape) { return Row_Of_Shape(Force_Rows, shape) != nullptr; }

void Compute_Axial_Thrust_Force(double& na_depth) {
    Section_Strain_State_Type& st = Section_Strain_State;
    double curvature = Current_Curvature();
    const Shape_Force_Row* row = Row_Of_Shape(Force_Rows, Section_Codes.i_Section_Shape);
    st.b_Steel_Yielded = L_False;
    // the laws of an uncracked search gather into the flag what each found
    if (Is_True(st.b_Uncracked_Trial)) st.b_Concrete_Cracked = L_False;
    if (row != nullptr && Takes_Single_Pass(*row)) {
        Concrete_With_Bars_In_One_Pass<true>(na_depth, curvature);
    } else {
        Compute_Slice_Strains(curvature, na_depth);
        if (row == nullptr) return;
        Run_Shape_Steps(row->Steps);
    }
    st.Total_Axial_Force = Sum_Components(row->Total);
}

void Compute_Rebar_Force() {
    const Section_Geometry_Type& g = Section_Geometry;
    Section_Strain_State_Type& st = Section_Strain_State;
    double sum = 0.0;
    for (int k = 1; k <= Slices(); ++k) {
        st.RebarSliceForce(k) = g.RebarSliceArea(k) * st.RebarSliceStress(k);
        // a slice without bars adds a zero, which leaves the sum as it is
        if (g.RebarSliceArea(k) != 0.0) sum += st.RebarSliceForce(k);
    }
    st.Force_Rebar = sum;
}

void Compute_Casing_Force() {
    const Section_Geometry_Type& g = Section_Geometry;
    Section_Strain_State_Type& st = Section_Strain_State;
    if (g.Casing_Wall <= 0.0) {
        st.Force_Casing = 0.0;
        st.CasingSliceForce.Fill(0.0);
        return;
    }
    st.Force_Casing = Sum_Slice_Products(st.CasingSliceForce, g.CasingSliceArea, st.CasingSliceStress, 1, Slices());
}

void Compute_Concrete_Force() {
    const Section_Geometry_Type& g = Section_Geometry;
    Section_Strain_State_Type& st = Section_Strain_State;
    double sum = 0.0;
    for (int k = 1; k <= Slices(); ++k) {
        st.ConfSliceForce(k) = st.ConfSliceStress(k) * g.ConfSliceArea(k);
        st.CoverSliceForce(k) = st.CoverSliceStress(k) * g.CoverSliceArea(k);
        sum += st.ConfSliceForce(k) + st.CoverSliceForce(k);
    }
    st.Force_Concrete = sum;
}

void Compute_Core_Force() {
    const Section_Geometry_Type& g = Section_Geometry;
    Section_Strain_State_Type& st = Section_Strain_State;
    st.SteelSliceForce.Fill(0.0);
    st.Force_Core = 0.0;
    if (g.Core_Dia(1) <= 0.0) return;
    st.Force_Core = Sum_Slice_Products(st.SteelSliceForce, g.CoreSliceArea, st.SteelSliceStress, g.i_Core_Top_Slice,
                                       g.i_Core_Bottom_Slice);
}

void Compute_Concrete_Force_Inside_Core() {
    const Section_Geometry_Type& g = Section_Geometry;
    Section_Strain_State_Type& st = Section_Strain_State;
    st.InnerSliceForce.Fill(0.0);
    st.Force_Inner = 0.0;
    if (Section_Codes.i_Core_Concrete_Model == Concrete_Model_None || !Is_True(g.b_FillCoreWithConcrete)) return;
    st.Force_Inner = Sum_Slice_Products(st.InnerSliceForce, st.InnerSliceStress, g.InnerSliceArea, 1, Slices());
}

double Trial_Axial_Force(double& na_depth) {
    Section_Strain_State_Type& st = Section_Strain_State;
    const Shape_Force_Row* row = Row_Of_Shape(Force_Rows, Section_Codes.i_Section_Shape);
    if (row != nullptr && Takes_Single_Pass(*row)) {
        const double curvature = Current_Curvature();
        return Concrete_With_Bars_In_One_Pass<false>(na_depth, curvature);
    }
    Compute_Axial_Thrust_Force(na_depth);
    return st.Total_Axial_Force;
}
