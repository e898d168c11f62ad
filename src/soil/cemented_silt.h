// The p-y curve of cemented silt, a c-phi soil with both cohesion and friction: the frictional
// resistance is the smaller of the sand wedge and flow resistances, the cohesive resistance
// Matlock's, and the curve one of three shapes chosen from where its initial line meets the
// rest: with a parabola (type 1), tri-linear (type 2) or bi-linear (type 3).
// Internal units: lb, in, psi, pci (US runs) or kN, m, kPa, kN/m3 (SI runs).
#pragma once

#include "soil/py_frame.h"

// The abscissa (p2 - p1) / (m1 - m2) where the lines p = m1 y + p1 and p = m2 y + p2 meet.
double fn_Line_Intersection(double m1, double p1, double m2, double p2);

// The default subgrade modulus, pci or kN/m3: a cohesive part by the cohesion c and the loading
// plus a frictional part by the average effective unit weight and the friction angle (degrees).
// Only US and SI runs have one; in other units it is 0.
double Cemented_Silt_Default_k(double c, double gamma_avg, double phi_deg);

// Everything one point and direction of the curve needs, and what its report block prints.
struct Cemented_Silt_Point {
    PY_Point Point;     // depths, width and multipliers
    double gamma_avg;   // average effective unit weight from the ground, pci or kN/m3
    double c;           // cohesion, psi or kPa
    double phi_deg;     // friction angle
    double phi;         // radians
    double k;           // subgrade modulus, input or default, pci or kN/m3
    double H;           // equivalent depth below ground, length
    double A, B;        // Reese's coefficients at H / b
    double alpha, beta, K0, Ka, Kas, tan2beta;
    double Q;           // cos^2(theta) - cos^2(phi): the wedge stands while it is positive
    double kH;          // initial slope k H, force/length^2
    double Pst, Psd;    // wedge and flow resistances of the friction, force/length
    double Pu_phi;      // min(Pst, Psd)
    double Pu_c;        // cohesive resistance
    double ym, yu;      // b / 60 and 3 b / 80
    double Pu, Pm;      // A Pu,phi and 1.5 Pu,phi + Pu,c
    double m;           // slope of the line from (ym, Pm) to (yu, Pu)
    double S;           // its ordinate at y = 0
    double n;           // exponent of the parabola p = Cp y^(1/n); infinite where the line is flat
    double Cp;
    double yk;          // where the parabola meets the initial line
    double Ymu, Pmu;    // where the initial line meets the line through (ym, Pm), (yu, Pu)
    double Yur;         // where the initial line reaches Pu
    int Type;           // 1, 2 or 3; 0 when none fits
};

// The resistances, curve constants and shape of the point from its soil values (c, gamma_avg,
// phi, k, H, A and the point's depths and width), on ground of the signed effective slope with
// the direction indicator s. Where the wedge has no finite form on ground falling away steeply
// (1 +- tan(beta) tan(theta) at or below 1e-20), the flow resistance stands for it; a zero
// cohesion gives no cohesive part; a flat line from (ym, Pm) (m = 0) makes the parabola flat at
// Pm, meeting the initial line at Pm / kH, and a curve without resistance (Pm = 0) has none.
void Form_Cemented_Silt_Curve(Cemented_Silt_Point& r, double slope, double s);

// False when the curve cannot be formed from its values: an initial slope, resistance or curve
// constant that is negative or not a number (a negative k, slope factor or unit weight).
bool Cemented_Silt_Curve_Is_Formed(const Cemented_Silt_Point& r);

// The resistance at deflection y >= 0 (before the multipliers), force/length.
double Cemented_Silt_P(const Cemented_Silt_Point& r, double y);

// The 17 deflections of the printed curve of the point's shape.
PY_Deflection_Table Cemented_Silt_Deflections(const Cemented_Silt_Point& r);
