// The slice strains of a trial state, the constants of the standard concrete law and the law
// itself (Hognestad's parabola to the peak, a linear descent to 0.85 f'c at a strain of 0.0038,
// a residual stress beyond; the tension branch follows the parabola to the rupture stress).
// Writes Slice_Strain, ConcSliceStress and b_Concrete_Cracked of Section_Strain_State and the
// concrete constants of Section_Materials; reads Section_Geometry, Section_Codes and the current
// curvature of MC_Work_Curves.
#include "section/concrete_laws.h"

#include "records/section_codes.h"
#include "section/mc_work_curves.h"
#include "section/section_materials.h"
#include "section/section_strain_state.h"

namespace {

bool SI_Section() { return Section_Codes.i_MC_Units == MC_Units_SI; }

// ACI 318: the rupture stress is 7.5 root f'c (psi) for reinforced concrete and 4 root f'c for
// prestressed concrete; with f'c in ksi the factors of root (1000 f'c) are these.
double Rupture_Factor(bool bar_reinforced) { return bar_reinforced ? 0.0075 : 0.004; }

}  // namespace

double Current_Curvature() {
    const Section_Strain_State_Type& st = Section_Strain_State;
    return MC_Work_Curves.Work_Curvature(st.i_MC_Point, st.i_MC_Thrust);
}

void Compute_Slice_Strains(double& curvature, double& na_depth) {
    const Section_Geometry_Type& g = Section_Geometry;
    Section_Strain_State_Type& st = Section_Strain_State;
    const int n = Section_Codes.i_Number_of_Slices;
    for (int k = 1; k <= n; ++k) st.Slice_Strain(k) = (na_depth - g.Slice_Yc(k)) * curvature;
}

void Set_Concrete_Model(int& model) {
    Section_Materials_Type& m = Section_Materials;
    // Without concrete only the modulus is cleared: the rupture stress is not computed then, and
    // scaling it by the kPa factor at every set-up would let it grow without end.
    if (model == Concrete_Model_None) {
        m.Conc_Ec = 0.0;
        return;
    }
    if (model != Concrete_Model_Standard) return;
    // The formulas take f'c in ksi: SI strengths and bar values go to ksi and back.
    const bool si = SI_Section();
    if (si) {
        m.Conc_Fc = m.Conc_Fc / Kpa_Per_Ksi;
        m.Bar_Fy = m.Bar_Fy / Kpa_Per_Ksi;
        m.Bar_Es = m.Bar_Es / Kpa_Per_Ksi;
    }
    const double fc = m.Conc_Fc;
    const double s = std::sqrt(1000.0 * fc);  // root of f'c in psi
    m.Conc_Ec = 57.0 * s;
    m.Conc_Fr = -Rupture_Factor(Section_Codes.i_Reinforcement_Kind == Reinforcement_Bars) * s;
    m.Conc_Eps0 = 1.7 * fc / m.Conc_Ec;
    m.Conc_Eps_Cr = -(1.0 - std::sqrt(1.0 + m.Conc_Fr / fc)) * m.Conc_Eps0;
    if (si) {
        m.Conc_Ec = m.Conc_Ec * Kpa_Per_Ksi;
        m.Conc_Fc = m.Conc_Fc * Kpa_Per_Ksi;
        m.Conc_Fr = m.Conc_Fr * Kpa_Per_Ksi;
        m.Bar_Fy = m.Bar_Fy * Kpa_Per_Ksi;
        m.Bar_Es = m.Bar_Es * Kpa_Per_Ksi;
    }
}

bool Concrete_Law_Can_Be_Formed(double fc, bool bar_reinforced) {
    if (!(fc > 0.0) || !std::isfinite(fc)) return false;
    // the arithmetic of the set-up, so that every strength accepted here gives a cracking strain
    const double ksi = SI_Section() ? fc / Kpa_Per_Ksi : fc;
    const double fr = -Rupture_Factor(bar_reinforced) * std::sqrt(1000.0 * ksi);
    return 1.0 + fr / ksi >= 0.0;
}

double Least_Concrete_Strength(bool bar_reinforced) {
    // k root (1000 f'c) = f'c at f'c = 1000 k^2 ksi
    const double k = Rupture_Factor(bar_reinforced);
    const double ksi = 1000.0 * k * k;
    return SI_Section() ? ksi * Kpa_Per_Ksi : ksi;
}

void Standard_Concrete_Law(Slice_List& stress, bool honour_tension_crack, bool keep_crack) {
    const Section_Geometry_Type& g = Section_Geometry;
    const Section_Materials_Type& m = Section_Materials;
    Section_Strain_State_Type& st = Section_Strain_State;
    const int n = Section_Codes.i_Number_of_Slices;
    // Once the extreme tension fibre is past the cracking strain no slice carries tension.
    const double xb = (st.NA_Depth - g.rd_Depth) * Current_Curvature() + m.Conc_Prestrain;
    bool cracked = xb < m.Conc_Eps_Cr;
    if (keep_crack) cracked = cracked || Is_True(st.b_Concrete_Cracked);
    const bool tension_cracked = honour_tension_crack && Is_True(st.b_Tension_Cracked);
    // the search of an uncracked balance: the tests still tell whether the state cracks, the
    // tension branch is not cut, so that the force stays continuous across the crack
    const bool uncracked_trial = Is_True(st.b_Uncracked_Trial);
    const double fc = m.Conc_Fc;
    const double eps0 = m.Conc_Eps0;
    for (int k = 1; k <= n; ++k) {
        const double strain = st.Slice_Strain(k);
        if (strain <= 0.0) {
            // strains fall with depth: below the first cracked slice every slice is cracked too
            double f = 0.0;
            if (!cracked || uncracked_trial) {
                f = Standard_Concrete_Stress(strain, fc, eps0);
                if (f < m.Conc_Fr || tension_cracked) {
                    if (!uncracked_trial) f = 0.0;
                    cracked = true;
                }
            }
            stress(k) = f;
        } else {
            stress(k) = Standard_Concrete_Stress(strain, fc, eps0);
        }
    }
    // in the uncracked search the flag gathers what every law of the evaluation found
    if (uncracked_trial) cracked = cracked || Is_True(st.b_Concrete_Cracked);
    st.b_Concrete_Cracked = To_Logical(cracked);
}

void Concrete_Stress() {
    Section_Strain_State_Type& st = Section_Strain_State;
    if (Section_Codes.i_Concrete_Model == Concrete_Model_Standard) {
        Standard_Concrete_Law(st.ConcSliceStress, true, false);
    } else {
        st.ConcSliceStress.Fill(0.0);
    }
}
