// The confined-concrete constants of a confined section (Mander, Priestley and Park 1988) from
// its transverse reinforcement, the strain hardening of its longitudinal bars, and their lines of
// the section's property block.
#pragma once

#include "records/pile_section.h"

// The intermediate values of the confinement, kept for the report and the tests. Stresses in
// ksi (US runs) or kPa (SI runs).
struct Confinement_Values {
    double As;        // longitudinal steel of the working bar list
    double h_prime;   // half the clear spacing of the transverse bars
    double Core;      // ds, the core diameter between bar centres (circular confinement)
    double ke;        // confinement effectiveness, held within 0..1
    double rho_s;     // transverse steel ratio
    double fl;        // lateral confining stress f'l
    double fcc;       // confined strength f'cc
    double eps_cc;    // strain at f'cc
    double eps_cu;    // ultimate strain of the core
    double Ec;        // initial modulus
    double r;         // exponent of Popovics' curve
};

// For the current section: Bar_Area_Sum, the hardening values and the constants Conf_Fcc,
// Conf_Eps_cc, Conf_r, Conf_Eps_cu of Section_Materials, and the seven report lines. Confinement
// data from which no confined law can be made (no spacing, no tie legs, no core inside the
// cover, a core filled with bars, no concrete strength, or a confined peak whose secant modulus
// is not below the initial modulus) are refused with Runtime Error 77 before anything is written.
void Compute_Confinement();

// The values of the confinement of a section with As of longitudinal steel; us: stresses of the
// section record in psi, the results in ksi. Returns the reason of the refusal, or nullptr.
const char* Confinement_Of(const Pile_Section_Type& section, double As, bool us, Confinement_Values& v);

// The confinement lines of the property block of a confined section (its type of transverse
// steel, their count, spacing, yield stress and area), then Compute_Confinement.
void Write_Confinement_Lines(const Pile_Section_Type& section);
