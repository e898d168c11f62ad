// The hybrid model of liquefied sand after Franke and Rollins (2013): the lower of the dilative
// curve of liquefied sand (Rollins et al. 2005, with the continuous diameter factor) and a
// residual-strength curve, a static soft-clay curve (Matlock 1970, J = 0.5) whose strength is the
// residual shear strength of the sand. All arithmetic in kN, m and kPa. The functions below are
// shared with the layering correction, which needs the ultimate resistance of these layers.
#pragma once

#include "soil/liquefied_sand.h"

// Residual shear strength of liquefied sand from the blow count (N1)60-cs: 0 below 5 blows, the
// fit 0.083467 N^3 + 2.000777 N^2 - 12.642774 N + 90.689977 psf from 5 to 16, and above 16 the
// value of the fit at 16 (742.485337 psf).
struct Residual_Strength {
    double psi;
    double kPa;
    double psf;  // as the fit gives it (the report's value)
};
Residual_Strength Residual_Strength_From_Blowcount(double N);

// Default eps50 of the residual curve from the blow count: 0.1537 exp(-0.229 N), held within
// 0.0005 .. 0.05.
double Hybrid_Default_Eps50(double N);

// Ultimate resistance of the residual curve, kN/m: min(9 Sr b, Sr b (3 + gamma z / Sr + 0.5 z / b))
// with Sr in kPa, b and z (below the ground) in m, gamma in kN/m3; 0 when Sr is not above zero.
double Residual_Ultimate_Resistance(double S_r, double b_m, double gamma_kN, double z_m);

// The two curves of one point, in kN/m and m.
struct Hybrid_Curve {
    double P_d;
    Rollins_Coefficients k;
    double p_u_dil;    // dilative limit, kN/m
    double y_u_dil;    // end of the dilative rise, m
    double p_u_res;    // residual limit, kN/m
    double y50;        // 2.5 eps50 b, m
    double y_u_res;    // 8 y50, m
    double y_i;        // crossing of the two rising branches, m
    double p_i;        // kN/m
};

// The curves at a point of width b_m, normalized depth z_n (m), residual ultimate resistance
// p_u_res (kN/m) and y50 (m).
Hybrid_Curve Hybrid_Curve_at(double b_m, double z_n, double p_u_res, double y50);
// The hybrid curve at deflection y (m), kN/m: the lower of the dilative and the residual curve.
double Hybrid_P(const Hybrid_Curve& curve, double y);
