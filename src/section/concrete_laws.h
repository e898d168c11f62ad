// The concrete of the section analysis: the slice strains of a trial state, the constants of the
// concrete law from the strength, and the stress laws of ordinary, cover, confined and core
// concrete. Compression positive; stresses in ksi (US) or kPa (SI).
// Write Section_Strain_State (strains, concrete stresses, the crack flag) and Section_Materials
// (the constants); read Section_Geometry, Section_Codes and MC_Work_Curves.
#pragma once

#include <cmath>

#include "section/section_geometry.h"

inline constexpr double Concrete_Crushing_Strain = 0.0038;  // end of the descending branch
inline constexpr double Concrete_Residual_Stress = 0.001;   // beyond it, ksi or kPa as the run works

// The standard law at one strain, before the crack tests: the parabola in tension and up to the
// peak stress fc at eps0, the linear descent to 0.85 fc at the crushing strain, the residual
// stress beyond.
inline double Standard_Concrete_Stress(double strain, double fc, double eps0) {
    if (strain <= 0.0) {
        const double r = std::fabs(strain / eps0);
        return -fc * (2.0 * r - r * r);
    }
    if (strain <= Concrete_Crushing_Strain) {
        const double r = strain / eps0;
        if (r < 1.0) return fc * (2.0 * r - r * r);
        return fc - 0.15 * fc * (strain - eps0) / (Concrete_Crushing_Strain - eps0);
    }
    return Concrete_Residual_Stress;
}

// Slice_Strain(k) := (na_depth - Slice_Yc(k)) * curvature for every slice.
void Compute_Slice_Strains(double& curvature, double& na_depth);

// The curvature of the point being evaluated: Work_Curvature(i_MC_Point, i_MC_Thrust).
double Current_Curvature();

// The constants Conc_Ec, Conc_Fr, Conc_Eps0 and Conc_Eps_Cr of model 2 (the standard law) from
// Conc_Fc, the rupture stress by reinforcement kind (bars or strands); model 1 (no concrete) only
// clears Conc_Ec. The formulas are in ksi: in SI runs the strength and the bar values are
// converted to ksi for them, and they and the results converted back to kPa.
void Set_Concrete_Model(int& model);

// Whether the standard law can be formed from a concrete strength fc in the working unit (ksi in
// US sections, kPa in SI sections), with the rupture stress of bar-reinforced concrete or of
// prestressed concrete: fc above zero and a rupture stress not larger than fc, whose ratio is
// taken under the root of the cracking strain.
bool Concrete_Law_Can_Be_Formed(double fc, bool bar_reinforced);
// The least such strength in the working unit: 56.25 psi with bars, 16 psi with strands.
double Least_Concrete_Strength(bool bar_reinforced);

// ConcSliceStress by i_Concrete_Model: the standard law, or all zero without concrete.
void Concrete_Stress();

// The standard law into one stress array at the current strains, for ordinary, cover and core
// concrete: the extreme-fibre crack test (with the concrete prestrain), the parabola and the
// tension branch cut off at the rupture stress, the linear descent to 0.85 f'c at 0.0038 and the
// residual 0.001 beyond. honour_tension_crack: a section cracked through by axial tension carries
// no tension. keep_crack: the crack test can set the crack flag but not clear it (concrete
// evaluated after the outer concrete of the same state).
void Standard_Concrete_Law(Slice_List& stress, bool honour_tension_crack, bool keep_crack);

// The compression branch of the confined core (Popovics' curve as Mander et al. 1988 use it):
// fcc x r / (r - 1 + x^r), x = strain / eps_cc, up to eps_cu; the residual stress beyond.
double Confined_Concrete_Compression(double strain, double fcc, double eps_cc, double r, double eps_cu);

// The compression strains past which the concrete of the current section drops to the residual
// stress: the crushing strain of the standard law (ordinary and cover concrete, and concrete
// inside a pipe core) and, in a confined section, the ultimate strain of the confined core.
struct Concrete_Drop_Strains {
    int Count;
    double Strain[2];
};
Concrete_Drop_Strains Section_Concrete_Drop_Strains();

// The laws of confined sections and of concrete inside a pipe core.
void Cover_Concrete_Stress();
void Confined_Concrete_Stress();
void Inner_Concrete_Stress();
