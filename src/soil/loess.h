// The loess criterion: loess described by the cone tip resistance qc. The ultimate resistance is
// proportional to qc (reduced near the pile head and by the number of load cycles), the initial
// modulus is the ultimate resistance over a reference deflection of 2.9718 mm (0.117 in), and
// the curve is a hyperbola whose curvature term decays with deflection. The functions below are
// shared with the layering correction, which needs the ultimate resistance of these layers.
#pragma once

// The reference deflection, in or m.
double Loess_Reference_Deflection();

// The cone tip resistance in use at depth X along the pile below the head: reduced linearly from
// half its value at the head to its full value at a depth of two widths b.
double Loess_Cone_Resistance_Near_Head(double q_c, double X, double b);

// Resistance per unit width and unit cone resistance: p_u0 = 0.409 qc.
inline constexpr double Loess_Resistance_per_Cone_Resistance = 0.409;

// The curve of one point, internal units.
struct Loess_Curve {
    double q_c;    // cone tip resistance in use (near-head reduction applied), psi or kPa
    double p_u0;   // 0.409 qc, psi or kPa
    double p_u;    // ultimate resistance b p_u0 / (1 + 0.24 log10 |N|), lb/in or kN/m
    double K;      // initial modulus p_u / y_ref, psi or kPa
    double y_ref;  // reference deflection, in or m
};

// The curve at depth X along the pile of width b, cone tip resistance q_c and N load cycles
// (1 <= |N| <= 10.1; the criterion refuses other counts).
Loess_Curve Loess_Curve_at(double q_c, double X, double b, double N);
// p(y) = K y / (1 + (1 + 0.1 exp(-y / y_ref)) y / y_ref): slope K at the origin, tending to p_u.
double Loess_P(const Loess_Curve& curve, double y);
