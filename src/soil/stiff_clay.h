// What the three stiff-clay criteria share, and what the layering correction calls of them: the
// coefficient fits As and Ac of stiff clay with free water (Reese, Cox and Koop 1975), the
// ultimate resistances of both stiff clays (wedge and flow), the defaults by strength class, the
// sloping-ground factor, the average strength from the ground, and the error blocks of the three.
// Internal units: lengths in in or m, strengths in psi or kPa, unit weights and k in pci or kN/m3,
// resistances in lb/in or kN/m.
#pragma once

#include "base/message_block.h"
#include "soil/py_frame.h"

// --- the fits and resistances the layering correction calls too ---

// Static coefficient As at x = depth / width: 0.6 beyond x = 3.3, else the cubic fit capped at 0.6.
double fn_Stiff_Clay_As(double x);
// Cyclic coefficient Ac at x = depth / width: 0.3 beyond x = 1.5, else the cubic fit capped at 0.3.
double fn_Stiff_Clay_Ac(double x);

// Stiff clay with free water (Reese, Cox and Koop 1975): the wedge resistance at depth H with the
// average strength c_avg and average unit weight gamma_avg, (gamma_avg b + 2.83 c_avg) H + 2 c_avg b,
// and the flow resistance 11 c b.
double Stiff_Clay_Free_Water_Wedge(double gamma_avg, double c_avg, double b, double H);
double Stiff_Clay_Free_Water_Flow(double c, double b);
// Stiff clay without free water (Welch and Reese 1972): the wedge resistance (3 b + 0.5 H) c +
// gamma_avg H b and the flow resistance 9 c b.
double Stiff_Clay_No_Water_Wedge(double c, double gamma_avg, double b, double H);
double Stiff_Clay_No_Water_Flow(double c, double b);

// --- shared by the three criteria ---

// The smaller of a and b, or not a number when either is: a curve piece that cannot be formed
// stays visible to the guard of the stored modulus instead of giving way to the other piece.
double Stiff_Clay_Min(double a, double b);

// The bounds of the four strength classes on c, in the units of the run.
struct Stiff_Clay_Class_Bounds {
    double US[3];  // psi
    double SI[3];  // kPa
};
// The classes of stiff clay with free water, and the slightly different SI bounds of the two
// criteria without free water.
extern const Stiff_Clay_Class_Bounds Free_Water_Classes;
extern const Stiff_Clay_Class_Bounds No_Water_Classes;

// A value per strength class 1..4 by unit system and loading.
struct Stiff_Clay_Class_Values {
    double Static_US[4], Cyclic_US[4], Static_SI[4], Cyclic_SI[4];
};
extern const Stiff_Clay_Class_Values Free_Water_Default_k;  // pci, kN/m3
extern const Stiff_Clay_Class_Values No_Water_Default_k;

// The strength class 1..4 of c in the units of the run.
int Stiff_Clay_Strength_Class(double c, const Stiff_Clay_Class_Bounds& bounds);
// True in US customary and SI runs: the defaults by class exist only there.
bool Stiff_Clay_Defaults_Apply();
// eps50 by class: 0.011, 0.007, 0.005, 0.004.
double Stiff_Clay_Default_Eps50(int strength_class);
// k by class, static or cyclic by the loading of the run.
double Stiff_Clay_Default_k(int strength_class, const Stiff_Clay_Class_Values& values);

// k of layer k at vertical depth z: first a bottom k of zero or less is replaced (stored) by the
// top k; then the top k, interpolated to z between the layer's top and bottom when they differ.
double Stiff_Clay_Layer_k(int k, double z);

// The average undrained shear strength from the ground surface down to z, as the wedge takes
// it; false when the run error code is set.
bool Take_Stiff_Clay_Average_Strength(double z, double& c_avg);

// The strength warnings of a point off the layer interfaces: below 500 psf (23.94 kPa) and above
// 8000 psf (383.04 kPa), with the warning numbers of the criterion and its SI bounds.
struct Stiff_Clay_Warnings {
    int Below_US, Above_US, Below_SI, Above_SI;
    double SI_Low, SI_High;  // kPa
};
void Raise_Stiff_Clay_Warnings(double c, const Stiff_Clay_Warnings& warnings);

// The first data of point i as the three criteria take them: its depths, multipliers and width,
// then its strength c (kept in PY_Curve_Work); the criterion's block zero_strength for a strength
// below 1e-10 at a point after the layer's first (the strength may be zero at the first point of
// a layer, at the ground surface, not below); the strength warnings off the layer interfaces.
// False when the run error code is set.
bool Take_Stiff_Clay_Strength(int i, const Message_Block& zero_strength, const Stiff_Clay_Warnings& warnings,
                              PY_Point& point, double& c);

// False, after its error block, when the effective slope is 45 degrees or more: the factor of a
// pile moving down the slope, 1 / (1 - tan theta), is then infinite or negative.
bool Stiff_Clay_Slope_Allowed(int k);
// The sloping-ground factor for the direction indicator s: 1 / (1 + tan theta) when s and the
// effective slope point the same way, cos theta sqrt(1/2) / cos(theta + pi/4) when they differ.
// A value counts as positive above 1e-20, as negative otherwise, so every point has its own factor.
double Stiff_Clay_Slope_Factor(double s, double root_half);

// Stores Es as the modulus of node i, with the soil-movement load; false, after Runtime Error 53
// (small-deflection modulus) or 54 (secant modulus) naming the criterion, when Es is not a number
// or negative: such a modulus never reaches the solver, and the node keeps its previous one.
bool Store_Stiff_Clay_Modulus(int i, double Es, bool small_deflection, std::string_view criterion);

// The error blocks of the three criteria.
struct Stiff_Clay_Message_Table {
    Message_Block Error_13_No_Water;    // zero strength in stiff clay without free water
    Message_Block Error_13_No_Water_k;  // the same, in the criterion with k
    Message_Block Error_14;             // zero strength in stiff clay with free water
    Message_Block Error_32;             // effective slope of 45 degrees or more: the angle, the layer
    Message_Block Error_33;             // negative k of stiff clay with k: the layer, the k, its unit
    Message_Block Runtime_53;           // small-deflection modulus not a number or negative: criterion, what, node
    Message_Block Runtime_54;           // secant modulus not a number or negative: criterion, what, node
};
extern const Stiff_Clay_Message_Table Stiff_Clay_Messages;
