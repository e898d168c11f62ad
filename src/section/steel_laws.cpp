// The reinforcing bar law and the casing law: elastic to the yield stress and perfectly plastic
// beyond, in tension and compression alike.
// Writes RebarSliceStress, CasingSliceStress and b_Steel_Yielded of Section_Strain_State; reads
// Slice_Strain, Section_Materials, the slice areas and bar count of Section_Geometry and
// Section_Codes.
#include "section/steel_laws.h"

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

}  // namespace

void Bar_Strand_Stress() {
    const int kind = Section_Codes.i_Reinforcement_Kind;
    if (kind == Reinforcement_Bars) {
        Reinforcing_Bar_Stress();  // every slice written
        return;
    }
    Section_Strain_State.RebarSliceStress.Fill(0.0);
    if (kind >= Reinforcement_First_Strand && kind <= Reinforcement_Last_Strand) Strand_Stress();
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
