// The reinforcing bar law and the casing law: elastic to the yield stress and perfectly plastic
// beyond, in tension and compression alike.
// Writes RebarSliceStress, CasingSliceStress and b_Steel_Yielded of Section_Strain_State; reads
// Slice_Strain, Section_Materials, the slice areas and bar count of Section_Geometry and
// Section_Codes.
#include "section/steel_laws.h"

#include <cmath>

#include "records/section_codes.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_strain_state.h"

namespace {

// Reinforcing bars: the strain of the slice's centre line, no initial strain. Slices without
// bars have no stress, held within the yield stress like every other.
void Reinforcing_Bar_Stress() {
    const Section_Geometry_Type& g = Section_Geometry;
    const Section_Materials_Type& m = Section_Materials;
    Section_Strain_State_Type& st = Section_Strain_State;
    const int n = Section_Codes.i_Number_of_Slices;
    const double Es = m.Bar_Es;
    const double fy = m.Bar_Fy;
    bool yielded = false;
    for (int k = 1; k <= n; ++k) {
        double stress = g.RebarSliceArea(k) > 0.0 ? Es * st.Slice_Strain(k) : 0.0;
        if (Hold_At_Yield(stress, fy)) yielded = true;
        st.RebarSliceStress(k) = stress;
    }
    if (yielded && g.NumBars > 0) st.b_Steel_Yielded = L_True;
}

// Elastic-perfectly-plastic steel over slices first..last with the component's modulus and yield
// stress, whatever the steel area of the slice; the range is held within the slices.
void Steel_Over_Slices(Slice_List& stress_out, int first, int last, double E, double fy) {
    Section_Strain_State_Type& st = Section_Strain_State;
    const int n = Section_Codes.i_Number_of_Slices;
    if (first < 1) first = 1;
    if (last > n) last = n;
    bool yielded = false;
    for (int k = first; k <= last; ++k) {
        double stress = E * st.Slice_Strain(k);
        if (Hold_At_Yield(stress, fy)) yielded = true;
        stress_out(k) = stress;
    }
    if (yielded) st.b_Steel_Yielded = L_True;
}

}  // namespace

Park_Hardening_Curve Make_Park_Hardening_Curve(double fy, double Es, double fsu_ratio, double eps_sh, double eps_su) {
    Park_Hardening_Curve c{};
    c.fy = fy;
    c.eps_y = fy / Es;
    c.eps_sh = eps_sh;
    c.eps_su = eps_su;
    c.fsu_ratio = fsu_ratio;
    c.fsu = fy * fsu_ratio;
    c.r = eps_su - eps_sh;
    // An ultimate strain at or below the onset of hardening leaves no hardening branch (r would
    // divide by zero): the stress steps from fy to fsu there, the limit of the curve as r -> 0.
    c.m = 0.0;
    if (c.r > 0.0) {
        const double q = 30.0 * c.r + 1.0;
        c.m = (fsu_ratio * (q * q) - 60.0 * c.r - 1.0) / (15.0 * (c.r * c.r));
    }
    return c;
}

double Park_Hardening_Stress(const Park_Hardening_Curve& c, double Es, double strain) {
    const double a = std::fabs(strain);
    const double s = strain < 0.0 ? -1.0 : 1.0;
    if (a <= c.eps_y) return Es * strain;
    if (a <= c.eps_sh) return s * c.fy;
    if (a <= c.eps_su) {
        const double x = a - c.eps_sh;
        const double q = 30.0 * c.r + 1.0;
        return s * c.fy * ((c.m * x + 2.0) / (60.0 * x + 2.0) + x * (60.0 - c.m) / (2.0 * (q * q)));
    }
    return s * c.fsu;
}

void Confined_Bar_Stress() {
    const Section_Geometry_Type& g = Section_Geometry;
    const Section_Materials_Type& m = Section_Materials;
    Section_Strain_State_Type& st = Section_Strain_State;
    if (!Is_True(m.b_Hard_Bars)) {
        Reinforcing_Bar_Stress();
        return;
    }
    st.RebarSliceStress.Fill(0.0);
    const int n = Section_Codes.i_Number_of_Slices;
    const Park_Hardening_Curve c = Make_Park_Hardening_Curve(m.Bar_Fy, m.Bar_Es, m.Hard_Fsu_Ratio, m.Hard_Esh, m.Hard_Esu);
    bool yielded = false;
    for (int k = 1; k <= n; ++k) {
        if (g.RebarSliceArea(k) <= 0.0) continue;
        const double strain = st.Slice_Strain(k);
        st.RebarSliceStress(k) = Park_Hardening_Stress(c, m.Bar_Es, strain);
        if (std::fabs(strain) >= c.eps_y) yielded = true;
    }
    if (yielded) st.b_Steel_Yielded = L_True;
}

void Core_Steel_Stress() {
    const Section_Geometry_Type& g = Section_Geometry;
    const Section_Materials_Type& m = Section_Materials;
    Section_Strain_State.SteelSliceStress.Fill(0.0);
    if (g.Core_Wall <= 0.0) return;
    Steel_Over_Slices(Section_Strain_State.SteelSliceStress, g.i_Core_Top_Slice, g.i_Core_Bottom_Slice, m.Insert_E,
                      m.Insert_Fy);
}

void HP_Steel_Stress() {
    const Section_Geometry_Type& g = Section_Geometry;
    const Section_Materials_Type& m = Section_Materials;
    Section_Strain_State.SteelSliceStress.Fill(0.0);
    Steel_Over_Slices(Section_Strain_State.SteelSliceStress, g.i_HP_Top_Slice, g.i_HP_Bottom_Slice, m.Insert_E,
                      m.Insert_Fy);
}

void Bar_Strand_Stress() {
    const int kind = Section_Codes.i_Reinforcement_Kind;
    if (kind == Reinforcement_Bars) {
        Reinforcing_Bar_Stress();  // every slice written
        return;
    }
    Section_Strain_State.RebarSliceStress.Fill(0.0);
    if (kind >= Reinforcement_First_Strand && kind <= Reinforcement_Last_Strand) Strand_Stress();
}

Bar_Jump_Strains Section_Bar_Jump_Strains() {
    const Section_Materials_Type& m = Section_Materials;
    Bar_Jump_Strains jumps;
    const int kind = Section_Codes.i_Reinforcement_Kind;
    if (kind >= Reinforcement_First_Strand && kind <= Reinforcement_Last_Strand) {
        Add_Strand_Jump_Strains(jumps);
        return jumps;
    }
    // hardening bars: only the confined shapes take the hardening curve
    if (kind != Reinforcement_Bars || !Confined_Shape(Section_Codes.i_Section_Shape) || !Is_True(m.b_Hard_Bars))
        return jumps;
    const Park_Hardening_Curve c = Make_Park_Hardening_Curve(m.Bar_Fy, m.Bar_Es, m.Hard_Fsu_Ratio, m.Hard_Esh, m.Hard_Esu);
    const auto law = [&](double e) { return Park_Hardening_Stress(c, m.Bar_Es, e); };
    for (double e : {c.eps_y, c.eps_sh, c.eps_su})
        for (double sign : {-1.0, 1.0}) Add_If_Law_Jumps(jumps, law, sign * e, 0.0);
    return jumps;
}

void Casing_Steel_Stress() {
    const Section_Geometry_Type& g = Section_Geometry;
    const Section_Materials_Type& m = Section_Materials;
    Section_Strain_State_Type& st = Section_Strain_State;
    st.CasingSliceStress.Fill(0.0);
    if (g.Casing_Wall <= 0.0) return;
    const int n = Section_Codes.i_Number_of_Slices;
    bool yielded = false;
    for (int k = 1; k <= n; ++k) {
        double stress = m.Casing_E * st.Slice_Strain(k);
        if (Hold_At_Yield(stress, m.Casing_Fy)) yielded = true;
        st.CasingSliceStress(k) = stress;
    }
    if (yielded) st.b_Steel_Yielded = L_True;
}
