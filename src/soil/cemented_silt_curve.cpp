// The p-y curve of cemented silt at one point: the default subgrade modulus, the frictional
// resistance from the sand wedge (with the sloping-ground terms of the wedge) and the sand flow,
// the cohesive resistance with its sloping-ground factor, the curve constants, the shape, the
// resistance at a deflection and the deflections of the printed curve.
// Reads PY_Curve_Work.J_Default, IUNITS and ib_Cyclic_Loading.
#include "soil/cemented_silt.h"

#include <algorithm>
#include <cmath>

#include "base/run_status.h"
#include "soil/py_curve_work.h"
#include "soil/sand_resistance.h"
#include "soil/stiff_clay.h"

namespace {

constexpr double Quarter_Pi = 0.7853981633974483;
constexpr double Root_Half = 0.7071067811865476;
// Slopes at or below this count as level ground.
constexpr double Level_Ground = 1.0e-20;
// The wedge's direction test: a value above counts as positive, below as negative.
constexpr double Wedge_Sign_Threshold = 1.0e-14;

// The default k: cohesive part by the cohesion (1000, 2000 and 4000 psf; 47.8803, 95.7606 and
// 191.5212 kPa) and the loading, frictional part by the friction angle and by whether the soil
// is above (heavier than 77.88 pcf, 12.225 kN/m3) or below the water table.
struct Default_k_Table {
    double c_Bounds[3];
    double kc_Static[4];
    double kc_Cyclic[4];
    double Heavy_Unit_Weight;
    double kf_Heavy[3];
    double kf_Light[3];
};
const Default_k_Table Default_k_US = {{6.944444444444445, 13.88888888888889, 27.77777777777778},
                                      {250.0, 500.0, 1000.0, 2000.0},
                                      {100.0, 200.0, 400.0, 800.0},
                                      0.04507112268518519,
                                      {25.0, 90.0, 225.0},
                                      {20.0, 60.0, 125.0}};
const Default_k_Table Default_k_SI = {{47.8803, 95.7606, 191.5212},
                                      {67861.8, 135723.6, 271447.2, 542894.4},
                                      {27144.71, 54289.4, 108578.9, 217157.7},
                                      12.225,
                                      {6786.18, 24430.24, 61075.6},
                                      {5428.94, 16286.83, 33930.9}};

double Squared(double x) { return x * x; }

// The wedge's divisor D on ground sloping at theta: 1 on level ground; on sloping ground 1 + T
// when the direction indicator s and the signed slope count alike, 1 - T when they differ, 1
// when either lies exactly on the threshold (zero counts as negative).
double Wedge_Divisor(double theta, double slope, double s, double T) {
    if (theta <= Level_Ground) return 1.0;
    if (s == Wedge_Sign_Threshold || slope == Wedge_Sign_Threshold) return 1.0;
    const bool s_positive = s > Wedge_Sign_Threshold;
    const bool slope_positive = slope > Wedge_Sign_Threshold;
    return s_positive == slope_positive ? 1.0 + T : 1.0 - T;
}

// The wedge resistance Pst of the friction: the depth below ground in front of the bracket, the
// equivalent depth H inside it.
double Wedge_Resistance(const Cemented_Silt_Point& r, double D, double T) {
    const double H = r.H, b = r.Point.b;
    const double Tp = T / D;
    const double R = 1.0 / D;
    const double C1 = r.K0 * H * (4.0 * Tp * Tp * Tp - 3.0 * Tp * Tp + 1.0);
    const double tan_phi = std::tan(r.phi), tan_beta = std::tan(r.beta), tan_alpha = std::tan(r.alpha);
    const double sin_beta = std::sin(r.beta), tan_beta_phi = std::tan(r.beta - r.phi);
    return r.gamma_avg * r.Point.z_g *
           (C1 * tan_phi * sin_beta / (tan_beta_phi * std::cos(r.alpha)) +
            tan_beta / tan_beta_phi * R * (b + R * H * tan_alpha * tan_beta) - r.Kas * b +
            C1 * tan_beta * (tan_phi * sin_beta - tan_alpha));
}

// The cohesive resistance: Matlock's Np = 3 + gamma z / c + J H / b (times the sloping-ground
// factor), limited to 9; none without cohesion.
double Cohesive_Resistance(const Cemented_Silt_Point& r, double theta, double s) {
    if (r.c == 0.0) return 0.0;
    const double b = r.Point.b;
    double Np = 3.0 + r.gamma_avg * r.Point.z_g / r.c + PY_Curve_Work.J_Default * r.H / b;
    if (theta > Level_Ground) Np = Np * Stiff_Clay_Slope_Factor(s, Root_Half);
    return std::min(r.c * b * Np, 9.0 * r.c * b);
}

// The constants of the parabola and the shape's intersections.
void Curve_Constants(Cemented_Silt_Point& r) {
    r.m = (r.Pu - r.Pm) / (r.yu - r.ym);
    r.S = r.Pm - r.m * r.ym;
    // Without resistance at ym the parabola is nothing (0 / 0 otherwise).
    r.n = r.Pm == 0.0 ? 0.0 : r.Pm / (std::fabs(r.m) * r.ym);
    r.Cp = r.n == 0.0 ? 0.0 : r.Pm / std::pow(r.ym, 1.0 / r.n);
    if (r.kH == 0.0 || r.Cp == 0.0) {
        r.yk = 0.0;
    } else if (std::isinf(r.n)) {
        // A flat line (m = 0) makes a flat parabola at Pm: the initial line meets it at Pm / kH,
        // the limit of the power n / (n - 1) as n grows.
        r.yk = r.Cp / r.kH;
    } else {
        r.yk = std::pow(r.Cp / r.kH, r.n / (r.n - 1.0));
    }
    r.Ymu = fn_Line_Intersection(r.kH, 0.0, r.m, r.S);
    r.Pmu = r.kH * r.Ymu;
    r.Yur = r.Pu / r.kH;
}

int Curve_Type(const Cemented_Silt_Point& r) {
    if (r.ym <= r.Ymu && r.Ymu < r.yu) return r.Yur >= r.yu ? 3 : 2;
    if (r.Yur >= r.yu) return 3;
    if (0.0 <= r.yk && r.yk < r.ym) return 1;
    return 0;
}

bool Finite_And_Not_Negative(double x) { return std::isfinite(x) && x >= 0.0; }

}  // namespace

double fn_Line_Intersection(double m1, double p1, double m2, double p2) { return (p2 - p1) / (m1 - m2); }

double Cemented_Silt_Default_k(double c, double gamma_avg, double phi_deg) {
    const int units = Run_Options.IUNITS;
    if (units != 1 && units != 2) return 0.0;
    const Default_k_Table& t = units == 1 ? Default_k_US : Default_k_SI;
    int c_class = 3;
    for (int j = 0; j < 3; ++j) {
        if (c < t.c_Bounds[j]) {
            c_class = j;
            break;
        }
    }
    const double kc = Is_True(Run_Status.ib_Cyclic_Loading) ? t.kc_Cyclic[c_class] : t.kc_Static[c_class];
    const int phi_class = phi_deg <= 30.0 ? 0 : (phi_deg <= 36.0 ? 1 : 2);
    const double kf = gamma_avg > t.Heavy_Unit_Weight ? t.kf_Heavy[phi_class] : t.kf_Light[phi_class];
    return kc + kf;
}

void Form_Cemented_Silt_Curve(Cemented_Silt_Point& r, double slope, double s) {
    const double theta = std::fabs(slope);
    const Sand_Wedge_Angles angles = Sand_Angles(r.phi);
    r.alpha = angles.alpha;
    r.beta = angles.beta;
    r.K0 = angles.K0;
    r.Ka = angles.Ka;
    r.tan2beta = angles.tan2beta;
    r.Q = Slope_Stability_Term(theta, r.phi);
    r.Kas = theta > 1.0e-10 ? Sloped_Active_Coefficient(theta, r.Q) : Squared(std::tan(Quarter_Pi - r.alpha));
    r.kH = r.k * r.H;

    double T = std::tan(r.beta) * std::tan(theta);
    if (theta <= Level_Ground) T = 0.0;
    const double D = Wedge_Divisor(theta, slope, s, T);
    r.Psd = Reese_Sand_Flow_Resistance(angles, r.gamma_avg, r.Point.z_g, r.Point.b);
    // The wedge grows without bound as D falls to zero: past it the flow resistance governs.
    r.Pst = D > 1.0e-20 ? Wedge_Resistance(r, D, T) : r.Psd;
    r.Pu_phi = std::min(r.Pst, r.Psd);
    r.Pu_c = Cohesive_Resistance(r, theta, s);

    r.ym = r.Point.b / 60.0;
    r.yu = 3.0 * r.Point.b / 80.0;
    r.Pu = r.A * r.Pu_phi;
    r.Pm = 1.5 * r.Pu_phi + 1.0 * r.Pu_c;
    Curve_Constants(r);
    r.Type = Curve_Type(r);
}

bool Cemented_Silt_Curve_Is_Formed(const Cemented_Silt_Point& r) {
    if (!(r.yu > r.ym)) return false;  // a pile without width
    for (double x : {r.kH, r.Pst, r.Psd, r.Pu_c, r.Pu, r.Pm, r.ym, r.yu}) {
        if (!Finite_And_Not_Negative(x)) return false;
    }
    for (double x : {r.m, r.n, r.Cp, r.yk}) {
        if (std::isnan(x)) return false;
    }
    return true;
}

double Cemented_Silt_P(const Cemented_Silt_Point& r, double y) {
    switch (r.Type) {
        case 1:
            if (y < r.yk) return r.kH * y;
            if (y <= r.ym) return r.Cp == 0.0 ? 0.0 : r.Cp * std::pow(y, 1.0 / r.n);
            if (y <= r.yu) return r.Pm + r.m * (y - r.ym);
            return r.Pu;
        case 2:
            if (y < r.Ymu) return r.kH * y;
            if (y < r.yu) return r.Pmu + r.m * (y - r.Ymu);
            return r.Pu;
        case 3:
            if (y < r.Yur) return r.kH * y;
            return r.Pu;
        default:
            return 0.0;
    }
}

PY_Deflection_Table Cemented_Silt_Deflections(const Cemented_Silt_Point& r) {
    PY_Deflection_Table y{};
    switch (r.Type) {
        case 1:
            y(1) = 0.0;
            y(2) = r.yk;
            for (int j = 1; j <= 12; ++j) y(j + 2) = r.yk + j * (r.ym - r.yk) / 13.0;
            y(15) = r.ym;
            y(16) = r.yu;
            y(17) = 1.05 * r.yu;
            break;
        case 2:
            for (int j = 1; j <= 14; ++j) y(j) = (j - 1) * r.Ymu / 14.0;
            y(15) = r.Ymu;
            y(16) = r.yu;
            y(17) = 1.05 * r.yu;
            break;
        default:
            for (int j = 1; j <= 16; ++j) y(j) = (j - 1) * r.Yur / 15.0;
            y(17) = 1.05 * r.Yur;
            break;
    }
    return y;
}
