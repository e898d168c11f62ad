// The concrete laws of confined sections and of concrete filling a pipe core: the unconfined
// cover follows the standard law; the confined core follows Popovics' curve as Mander, Priestley
// and Park (1988) use it, up to the ultimate strain of the core; concrete inside a core follows
// the standard law from the crack state the outer concrete has just left.
// Writes CoverSliceStress, ConfSliceStress, InnerSliceStress and b_Concrete_Cracked of
// Section_Strain_State; reads Section_Materials, Section_Geometry, Section_Codes and the current
// curvature of MC_Work_Curves.
#include <cmath>

#include "records/section_codes.h"
#include "section/concrete_laws.h"
#include "section/section_materials.h"
#include "section/section_strain_state.h"

double Confined_Concrete_Compression(double strain, double fcc, double eps_cc, double r, double eps_cu) {
    if (strain > eps_cu) return Concrete_Residual_Stress;
    const double x = strain / eps_cc;
    return fcc * x * r / (r - 1.0 + std::pow(x, r));
}

Concrete_Drop_Strains Section_Concrete_Drop_Strains() {
    if (Confined_Shape(Section_Codes.i_Section_Shape)) return {2, {Concrete_Crushing_Strain, Section_Materials.Conf_Eps_cu}};
    return {1, {Concrete_Crushing_Strain, 0.0}};
}

void Cover_Concrete_Stress() { Standard_Concrete_Law(Section_Strain_State.CoverSliceStress, true, false); }

void Confined_Concrete_Stress() {
    const Section_Geometry_Type& g = Section_Geometry;
    const Section_Materials_Type& m = Section_Materials;
    Section_Strain_State_Type& st = Section_Strain_State;
    const int n = Section_Codes.i_Number_of_Slices;
    // the extreme-fibre test of the core carries no prestrain: confined sections have no strands
    bool cracked = (st.NA_Depth - g.rd_Depth) * Current_Curvature() < m.Conc_Eps_Cr;
    const bool tension_cracked = Is_True(st.b_Tension_Cracked);
    const bool uncracked_trial = Is_True(st.b_Uncracked_Trial);  // as in the standard law
    for (int k = 1; k <= n; ++k) {
        const double strain = st.Slice_Strain(k);
        double f = 0.0;
        if (strain <= 0.0) {
            // tension as in the standard law, with the unconfined constants
            if (!cracked || uncracked_trial) {
                f = Standard_Concrete_Stress(strain, m.Conc_Fc, m.Conc_Eps0);
                if (f < m.Conc_Fr || tension_cracked) {
                    if (!uncracked_trial) f = 0.0;
                    cracked = true;
                }
            }
        } else {
            f = Confined_Concrete_Compression(strain, m.Conf_Fcc, m.Conf_Eps_cc, m.Conf_r, m.Conf_Eps_cu);
        }
        st.ConfSliceStress(k) = f;
    }
    if (uncracked_trial) cracked = cracked || Is_True(st.b_Concrete_Cracked);
    st.b_Concrete_Cracked = To_Logical(cracked);
}

void Inner_Concrete_Stress() {
    // without concrete in the core the force routine counts none; the array is left as it is
    if (Section_Codes.i_Core_Concrete_Model != Concrete_Model_Standard) return;
    Standard_Concrete_Law(Section_Strain_State.InnerSliceStress, false, true);
}
