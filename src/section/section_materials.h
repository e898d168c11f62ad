// The material constants of the pile section being analysed: the concrete strength and the
// constants of its law, the confined-core constants, the bar, casing and insert steels, strain
// hardening and the prestress values. The material codes (concrete models, material and
// reinforcement kinds) are those of Section_Codes.
// Stresses and moduli in ksi (US runs, the input psi divided by 1000) or kPa (SI runs); strains
// dimensionless, compression positive.
// Loaded by the section analysis driver for every section; the derived constants are written by
// the concrete set-up, the confinement, the capacities and the prestress; read by the stress laws.
#pragma once

#include "platform/logical.h"

// kPa in one ksi, the factor between the SI working stresses and the ksi of the laws.
inline constexpr double Kpa_Per_Ksi = 6894.757291;

struct Section_Materials_Type {
    // --- loaded by the section driver ---
    double Conc_Fc;                  // concrete strength f'c
    double Bar_Fy;                   // yield (strands: tensile) strength of the bars or strands
    double Bar_Es;                   // modulus of the bars or strands
    double Casing_E;                 // casing or steel pipe
    double Casing_Fy;
    double Insert_E;                 // pipe core, insert or H-section steel
    double Insert_Fy;
    double Initial_Prestress;        // initial prestressing force, lbs (US) or kN (SI) as input
    double Prestress_Loss_Fraction;  // fraction of the prestress lost
    // --- derived: the concrete set-up and the capacities ---
    double Conc_Ec;                  // initial modulus Ec
    double Conc_Fr;                  // rupture stress fr, negative
    double Conc_Eps0;                // strain at the peak stress
    double Conc_Eps_Cr;              // cracking strain, negative: the tension branch reaches fr there
    double Conc_Prestrain;           // compressive strain of the concrete after prestress losses (0 without strands)
    double Prestress_Steel_Area;     // total strand area of a prestressed section (0 without strands)
    // --- derived: confinement and strain hardening of confined sections ---
    double Conf_Fcc;                 // confined strength f'cc
    double Conf_Eps_cc;              // strain at f'cc
    double Conf_r;                   // exponent of the confined curve
    double Conf_Eps_cu;              // ultimate strain of the confined core
    double Hard_Esu;                 // ultimate strain of the bars
    double Hard_Fsu_Ratio;           // ultimate over yield stress of the bars
    double Hard_Esh;                 // strain at the onset of hardening
    Logical b_Hard_Bars;             // the bars harden beyond the yield plateau
};
inline Section_Materials_Type Section_Materials;
