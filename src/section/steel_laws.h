// The steels of the section analysis, elastic-perfectly-plastic unless said otherwise: bars and
// strands lumped per slice at the slice strain, the casing or steel pipe, the core or H section.
// Each law clears its whole stress array first and sets b_Steel_Yielded whenever it holds a
// stress at the yield stress. Compression positive; ksi (US) or kPa (SI).
// Write the steel stresses and b_Steel_Yielded of Section_Strain_State; read the slice strains,
// Section_Materials, Section_Geometry and Section_Codes.
#pragma once

#include <algorithm>
#include <cmath>

// The stress held within -fy..fy; true when it had to be held.
inline bool Hold_At_Yield(double& stress, double fy) {
    if (stress > fy) {
        stress = fy;
        return true;
    }
    if (stress < -fy) {
        stress = -fy;
        return true;
    }
    return false;
}

// RebarSliceStress by reinforcement kind: zero for structural steel, the bar law for
// reinforcing bars, the strand laws for strand kinds.
void Bar_Strand_Stress();

// The strand and prestressing-bar laws (kinds 4 to 10), with the strand strain after losses.
void Strand_Stress();

// Bars of the confined shapes, with strain hardening where the section has it.
void Confined_Bar_Stress();

// Park's strain-hardening curve of a bar (Park and Paulay 1975): elastic to fy, a plateau to the
// onset of hardening eps_sh, the hardening branch to fsu = fy * fsu_ratio at eps_su, fsu beyond.
struct Park_Hardening_Curve {
    double fy, eps_y, eps_sh, eps_su, fsu_ratio, fsu;
    double r;  // eps_su - eps_sh; no hardening branch when not above 0
    double m;  // shape constant of the branch
};
Park_Hardening_Curve Make_Park_Hardening_Curve(double fy, double Es, double fsu_ratio, double eps_sh, double eps_su);
// The stress at a strain (sign of the strain, compression positive).
double Park_Hardening_Stress(const Park_Hardening_Curve& c, double Es, double strain);

// The slice strains at which the stress of the section's bars or strands jumps, where a law is
// not continuous: a composite cable rupturing, the PCI strand equation taking over from the
// elastic line a little off it, a hardening curve whose onset or end of hardening lies out of
// order. The other steels are continuous.
struct Bar_Jump_Strains {
    int Count = 0;
    double Strain[6]{};
};
Bar_Jump_Strains Section_Bar_Jump_Strains();

// Adds strain e of a law f, taken at the law's own strain, when the law jumps there; offset turns
// it into a slice strain (a strand's strain after losses). The width probed is far below any
// strain that matters and the jump sought far above the law's change across it.
template <typename Law>
void Add_If_Law_Jumps(Bar_Jump_Strains& jumps, const Law& f, double e, double offset) {
    const double d = 1.0e-9 * std::fabs(e);
    const double below = f(e - d);
    const double above = f(e + d);
    const bool jumps_here = std::fabs(above - below) > 1.0e-7 * std::max(std::fabs(above), std::fabs(below));
    const double strain = e - offset;
    for (int k = 0; k < jumps.Count; ++k)
        if (jumps.Strain[k] == strain) return;  // two corners of a law at one strain
    if (jumps_here && jumps.Count < 6) jumps.Strain[jumps.Count++] = strain;
}

// The strand laws' jumps into jumps (kinds 4 to 10).
void Add_Strand_Jump_Strains(Bar_Jump_Strains& jumps);

// CasingSliceStress: Casing_E times the strain, held within Casing_Fy; nothing without a wall.
void Casing_Steel_Stress();

// SteelSliceStress over the slices of a pipe core, and over those of an H section.
void Core_Steel_Stress();
void HP_Steel_Stress();
