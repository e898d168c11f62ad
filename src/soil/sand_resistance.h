// The ultimate lateral resistances of sand and their coefficients, shared by the two sand
// criteria and the layering correction: the wedge angles, the wedge (shallow) and flow (deep)
// resistances of Reese, Cox and Koop (1974), the A and B coefficients of their tables and of
// their polynomial fits, the C1, C2 and C3 coefficients of API RP 2A, and the default subgrade
// modulus of sands. Angles in radians; internal units: lb and in (US) or kN and m (SI).
#pragma once

// The angles of the sand wedge at friction angle phi.
struct Sand_Wedge_Angles {
    double phi;       // friction angle, radians
    double alpha;     // phi / 2
    double beta;      // pi/4 + phi / 2
    double K0;        // earth pressure at rest, 0.4
    double Ka;        // active earth pressure on level ground, tan^2(pi/4 - phi/2)
    double tan2beta;  // tan^2(beta), the passive coefficient
};
Sand_Wedge_Angles Sand_Angles(double phi);
// Leaves the wedge angles alpha, beta, K0, Ka and tan2beta in PY_Curve_Work.
void Keep_Sand_Angles(const Sand_Wedge_Angles& a);

// Squared cosine of the slope less the squared cosine of the friction angle; the wedge stands
// only while it is positive (slope below the friction angle).
double Slope_Stability_Term(double theta, double phi);
// The active coefficient of the wedge on ground sloping at theta, from the term above.
double Sloped_Active_Coefficient(double theta, double D);

// Reese sand wedge resistance Pst at depth H on level ground, Kas the active coefficient.
double Reese_Sand_Wedge_Resistance(const Sand_Wedge_Angles& a, double gamma, double H, double b, double Kas);
// The same on sloping ground, with the direction factor F (> 1e-20) and t = tan(theta) tan(beta).
double Reese_Sand_Sloped_Wedge_Resistance(const Sand_Wedge_Angles& a, double gamma, double H, double b,
                                          double Kas, double F, double t);
// Reese sand flow resistance Psd at depth z_g below ground (level-ground Ka).
double Reese_Sand_Flow_Resistance(const Sand_Wedge_Angles& a, double gamma, double z_g, double b);

// A and B of Reese et al. from their tables at x / b (static or cyclic), linear between the
// points, the last value beyond x / b = 6.
struct Sand_A_B {
    double A;
    double B;
};
Sand_A_B Reese_Sand_A_B_Tables(double x, double b, bool cyclic);
// A and B from the polynomial fits of the same tables (the layering correction's integrals).
void Compute_Sand_A_B_Fits(double x, double b, bool cyclic, double& A, double& B);

// C1, C2 and C3 of API RP 2A; Ka_used is the level-ground Ka, or Kas on sloping ground.
struct API_Sand_Coefficients {
    double C1;
    double C2;
    double C3;
};
API_Sand_Coefficients API_Sand_C(const Sand_Wedge_Angles& a, double Ka_used);
// API shallow resistance (C1 H + C2 b) gamma H and deep resistance C3 b gamma z_g.
double API_Sand_Shallow_Resistance(const API_Sand_Coefficients& c, double gamma, double H, double b);
double API_Sand_Deep_Resistance(const API_Sand_Coefficients& c, double gamma, double z_g, double b);
// On sloping ground: the wedge at level ground with Kas, its form with the direction factor F
// (> 1e-20; the H term of the width is not scaled by G when F <= 1), and the deep resistance
// with the level-ground Ka.
double API_Sand_Sloped_Base_Resistance(const Sand_Wedge_Angles& a, double gamma, double H, double b, double Kas);
double API_Sand_Sloped_Wedge_Resistance(const Sand_Wedge_Angles& a, double gamma, double H, double b,
                                        double Kas, double F, double t);
double API_Sand_Sloped_Deep_Resistance(const Sand_Wedge_Angles& a, double gamma, double z_g, double b);

// Default subgrade modulus k of sand, lb/in3 (US) or kN/m3 (SI), from the friction angle phi
// (radians) and the average effective unit weight (lb/in3 or kN/m3; the lighter, submerged
// branch at or below 77.76 pcf or 12.225 kN/m3). Generic units (3): Runtime Error 13 and 0;
// any other unit code: 0. The unit system of the run (IUNITS) selects the branch.
double fn_Default_Sand_k(double phi, double gamma_avg, int units);
