// The p-y curve of fully liquefied sand after Rollins et al. (2005): p = Pd A (B y)^C, with p in
// kN/m and y in mm whatever the unit system, capped at 15 kN/m (before the diameter factor Pd)
// and flat beyond 150 mm. The functions below are shared by the liquefied-sand criterion, the
// hybrid liquefied-sand criterion and the layering correction, which needs the ultimate
// resistance of these layers.
#pragma once

// The coefficients of the curve at the normalized depth z_n (m): A = 3e-7 (1 + z_n)^6.05,
// B = 2.8 (1 + z_n)^0.11, C = 2.85 (1 + z_n)^-0.41 (Rollins et al. 2005).
struct Rollins_Coefficients {
    double A;
    double B;
    double C;
};
Rollins_Coefficients Rollins_Coefficients_at(double z_n);

inline constexpr double Rollins_P_Limit = 15.0;       // kN/m, the cap of the unscaled curve
inline constexpr double Rollins_Y_Limit_mm = 150.0;   // mm, the end of the curve's data

// The unscaled curve at 150 mm, A (150 B)^C, kN/m.
double Rollins_P_150(const Rollins_Coefficients& k);
// The deflection at which A (B y)^C reaches 15 kN/m, mm.
double Rollins_Limit_Deflection_mm(const Rollins_Coefficients& k);

// The diameter factor of the liquefied-sand criterion: 3.81 ln(b) + 5.6 above a width of 0.3 m,
// b / 0.3 at 0.3 m and below (1.0 against 1.0129 at 0.3 m).
double Liquefied_Sand_Diameter_Factor(double b_m);
// The continuous diameter factor of the hybrid criterion and the layering correction:
// 3.81 ln(b) + 5.6 from 0.3 m up, 1.0128636155181834 b / 0.3 below.
double Hybrid_Diameter_Factor(double b_m);

// The curve of the liquefied-sand criterion at one point, in internal units.
struct Liquefied_Sand_Curve {
    double b_m;      // pile width, m
    double z_n;      // normalized depth below the ground, m
    double P_d;      // diameter factor
    Rollins_Coefficients k;
    double P_lim;    // unscaled limit, min(p at 150 mm, 15), kN/m
    double p_max;    // ultimate resistance P_d P_lim, lb/in or kN/m
    double y_u;      // end of the rising branch, in or m
    bool Limited;    // the unscaled curve reaches 15 kN/m at or before 150 mm
};

// The curve of layer l at a point of width b, depth z below the ground and average effective
// unit weight gamma above it (internal units). Layer 1 takes z itself as the normalized depth,
// every deeper layer the vertical effective stress divided by 10 kN/m3.
Liquefied_Sand_Curve Liquefied_Sand_Curve_at(int l, double b, double z, double gamma);
// The resistance at deflection y (internal units): min(p_max, Pd A (B y_mm)^C).
double Liquefied_Sand_P(const Liquefied_Sand_Curve& curve, double y);
