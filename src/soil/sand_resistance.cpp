// Ultimate lateral resistances of sand and their coefficients: wedge angles, the wedge and flow
// resistances of Reese, Cox and Koop (1974) on level and sloping ground, their A and B tables
// and polynomial fits, the API RP 2A coefficients C1 to C3, and the default subgrade modulus.
// Writes i_Error_Code (Runtime Error 13); reads IUNITS.
#include "soil/sand_resistance.h"

#include <cmath>

#include "base/message_block.h"
#include "base/run_status.h"
#include "soil/py_curve_work.h"
#include "soil/py_frame.h"
#include "soil/soil_averages.h"

namespace {

constexpr double Quarter_Pi = 0.7853981633974483;

double Squared(double x) { return x * x; }

// Reese, Cox and Koop (1974): the coefficients A and B against x / b.
const Table_10 Table_X_over_b = {{0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0}};
const Table_10 A_Static = {{2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88}};
const Table_10 B_Static = {{2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50}};
const Table_10 A_Cyclic = {{0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88}};
const Table_10 B_Cyclic = {{0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55}};

// The default k was fitted in lb/in3 and is scaled to kN/m3 for SI runs.
constexpr double Pci_To_kN_per_m3 = 271.4471378;
// Unit weights above these select the upper (dry) branch of the default k: 77.76 pcf.
constexpr double Dry_Unit_Weight_US = 0.045;     // lb/in3
constexpr double Dry_Unit_Weight_SI = 12.225;    // kN/m3

const Message_Block Runtime_13{
    Message_Kind::Runtime_Error, 13, Message_Files::Report_Then_Messages,
    {"", "", "**** Runtime Error No. 13 ****", "",
     "Problem:  Generic units have been selected for use in computations in      ",
     "combination with default values of k for a layer classified as API sand    ",
     "criteria. This combination of data cannot be used because Veska cannot     ",
     "compute default values of subgrade modulus in generic units.               ", "",
     "Solution:  You must select either US customary for SI units for the        ",
     "units of computation to use a default value for subgrade subgrade modulus  ",
     "for the API sand criteria or enter an appropriate proper value by entering ", "a non-zero for k."}};

// Default k in lb/in3 of the two branches; the straight lines below 27.6423 degrees meet the
// cubic and quadratic fits there, and the constants above 45 degrees equal the fits at 45.
double Default_k_Lower_Branch(double phi_deg) {
    if (phi_deg < 27.6423) return 10.206825192482938 * phi_deg / 27.6423;
    if (phi_deg > 45.0) return 228.76571999999987;
    return ((0.0166 * phi_deg - 1.55262) * phi_deg + 58.42955) * phi_deg - 769.18353;
}

double Default_k_Upper_Branch(double phi_deg) {
    if (phi_deg < 27.6423) return 10.206780684071944 * phi_deg / 27.6423;
    if (phi_deg > 45.0) return 394.71299999999997;
    return (0.4168 * phi_deg - 8.1254) * phi_deg - 83.664;
}

}  // namespace

Sand_Wedge_Angles Sand_Angles(double phi) {
    Sand_Wedge_Angles a{};
    a.phi = phi;
    a.alpha = phi / 2.0;
    a.beta = Quarter_Pi + phi / 2.0;
    a.K0 = 0.4;
    a.Ka = Squared(std::tan(Quarter_Pi - phi / 2.0));
    a.tan2beta = Squared(std::tan(a.beta));
    return a;
}

void Keep_Sand_Angles(const Sand_Wedge_Angles& a) {
    PY_Curve_Work.alpha = a.alpha;
    PY_Curve_Work.beta = a.beta;
    PY_Curve_Work.K0 = a.K0;
    PY_Curve_Work.Ka = a.Ka;
    PY_Curve_Work.tan2beta = a.tan2beta;
}

double Slope_Stability_Term(double theta, double phi) { return Squared(std::cos(theta)) - Squared(std::cos(phi)); }

double Sloped_Active_Coefficient(double theta, double D) {
    const double c = std::cos(theta);
    return c * (c - std::sqrt(D)) / (c + std::sqrt(D));
}

double Reese_Sand_Wedge_Resistance(const Sand_Wedge_Angles& a, double gamma, double H, double b, double Kas) {
    const double tan_phi = std::tan(a.phi), tan_beta = std::tan(a.beta), tan_alpha = std::tan(a.alpha);
    const double tan_beta_phi = std::tan(a.beta - a.phi), sin_beta = std::sin(a.beta);
    return gamma * H *
           (a.K0 * H * tan_phi * sin_beta / (tan_beta_phi * std::cos(a.alpha)) +
            tan_beta / tan_beta_phi * (b + H * tan_beta * tan_alpha) +
            a.K0 * H * tan_beta * (tan_phi * sin_beta - tan_alpha) - Kas * b);
}

double Reese_Sand_Sloped_Wedge_Resistance(const Sand_Wedge_Angles& a, double gamma, double H, double b, double Kas,
                                          double F, double t) {
    const double tan_phi = std::tan(a.phi), tan_beta = std::tan(a.beta), tan_alpha = std::tan(a.alpha);
    const double tan_beta_phi = std::tan(a.beta - a.phi), sin_beta = std::sin(a.beta);
    double G = 0.0, Q = 0.0;
    if (F > 1.0) {
        const double t2 = t / F;
        G = 1.0 / F;
        Q = (4.0 * t2 - 3.0) * Squared(t2) + 1.0;
    } else {
        G = (1.0 + t) / F;
        Q = 1.0 + 3.0 * t / (F * (1.0 + t));
    }
    return gamma * H *
           (Q * a.K0 * H * tan_phi * sin_beta / (std::cos(a.alpha) * tan_beta_phi) +
            tan_beta / tan_beta_phi * G * (b + G * H * tan_beta * tan_alpha) +
            Q * a.K0 * H * tan_beta * (tan_phi * sin_beta - tan_alpha) - Kas * b);
}

double Reese_Sand_Flow_Resistance(const Sand_Wedge_Angles& a, double gamma, double z_g, double b) {
    const double tan_beta = std::tan(a.beta);
    const double tan4 = Squared(Squared(tan_beta));
    const double tan8 = Squared(tan4);
    return b * gamma * z_g * (a.Ka * (tan8 - 1.0) + a.K0 * std::tan(a.phi) * tan4);
}

Sand_A_B Reese_Sand_A_B_Tables(double x, double b, bool cyclic) {
    const Table_10& A = cyclic ? A_Cyclic : A_Static;
    const Table_10& B = cyclic ? B_Cyclic : B_Static;
    return {fn_Interpolate_Table_10(x, b, A, Table_X_over_b), fn_Interpolate_Table_10(x, b, B, Table_X_over_b)};
}

void Compute_Sand_A_B_Fits(double x, double b, bool cyclic, double& A, double& B) {
    const double r = x / b;
    if (!cyclic) {
        if (r > 4.5) {
            A = 0.88;
            B = 0.5;
            return;
        }
        A = ((0.0045936285796 * r + 0.074871794968) * r - 0.870099479427) * r + 2.8640755231;
        B = (((0.0025501165889 * r - 0.024445998838) * r + 0.15396620175) * r - 0.81524631159) * r + 2.231503527;
        return;
    }
    if (r > 4.5) {
        A = 0.88;
        B = 0.55;
        return;
    }
    A = ((((0.085777777176 - 0.006414918343 * r) * r - 0.39451281907) * r + 0.66530380578) * r) + 0.69106991751;
    B = ((((0.031137529453 - 0.00022843825948 * r) * r - 0.25846270511) * r + 0.56156876456) * r) + 0.51513983583;
}

API_Sand_Coefficients API_Sand_C(const Sand_Wedge_Angles& a, double Ka_used) {
    const double tan_beta = std::tan(a.beta), tan_alpha = std::tan(a.alpha), tan_phi = std::tan(a.phi);
    API_Sand_Coefficients c{};
    c.C1 = tan_beta * (a.tan2beta * tan_alpha +
                       a.K0 * (tan_phi * std::sin(a.beta) * (1.0 / std::cos(a.alpha) + 1.0) - tan_alpha));
    c.C2 = a.tan2beta - Ka_used;
    c.C3 = Squared(a.tan2beta) * (a.tan2beta + a.K0 * tan_phi) - Ka_used;
    return c;
}

double API_Sand_Shallow_Resistance(const API_Sand_Coefficients& c, double gamma, double H, double b) {
    return (c.C1 * H + c.C2 * b) * H * gamma;
}

double API_Sand_Deep_Resistance(const API_Sand_Coefficients& c, double gamma, double z_g, double b) {
    return c.C3 * b * gamma * z_g;
}

double API_Sand_Sloped_Base_Resistance(const Sand_Wedge_Angles& a, double gamma, double H, double b, double Kas) {
    const double tan_phi = std::tan(a.phi), tan_beta = std::tan(a.beta), tan_alpha = std::tan(a.alpha);
    const double tan_beta_phi = std::tan(a.beta - a.phi), sin_beta = std::sin(a.beta);
    return gamma * H *
           (a.K0 * H * tan_phi * sin_beta / (std::cos(a.alpha) * tan_beta_phi) +
            tan_beta / tan_beta_phi * (b + H * tan_alpha * tan_beta) +
            a.K0 * H * tan_beta * (tan_phi * sin_beta - tan_alpha) - Kas * b);
}

double API_Sand_Sloped_Wedge_Resistance(const Sand_Wedge_Angles& a, double gamma, double H, double b, double Kas,
                                        double F, double t) {
    const double tan_phi = std::tan(a.phi), tan_beta = std::tan(a.beta), tan_alpha = std::tan(a.alpha);
    const double tan_beta_phi = std::tan(a.beta - a.phi), sin_beta = std::sin(a.beta);
    double Q = 0.0, width_term = 0.0;
    if (F > 1.0) {
        const double t2 = t / F;
        const double G = 1.0 / F;
        Q = (4.0 * t2 - 3.0) * Squared(t2) + 1.0;
        width_term = tan_beta / tan_beta_phi * G * (b + G * H * tan_alpha * tan_beta);
    } else {
        const double G = (1.0 + t) / F;
        Q = 1.0 + 3.0 * t / (F * (1.0 + t));
        width_term = tan_beta / tan_beta_phi * (G * b + H * tan_alpha * tan_beta);
    }
    return gamma * H *
           (Q * a.K0 * H * tan_phi * sin_beta / (std::cos(a.alpha) * tan_beta_phi) + width_term +
            Q * a.K0 * H * tan_beta * (tan_phi * sin_beta - tan_alpha) - Kas * b);
}

double API_Sand_Sloped_Deep_Resistance(const Sand_Wedge_Angles& a, double gamma, double z_g, double b) {
    const double tan2beta_2 = Squared(a.tan2beta);
    return (a.K0 * std::tan(a.phi) * tan2beta_2 + a.Ka * (Squared(tan2beta_2) - 1.0)) * gamma * b * z_g;
}

double fn_Default_Sand_k(double phi, double gamma_avg, int units) {
    const double phi_deg = PY_Degrees(phi);
    if (units == 3) {
        Report_Message_Block(Runtime_13);
        return 0.0;
    }
    const int run_units = Run_Options.IUNITS;
    if (run_units == 1) {
        return gamma_avg > Dry_Unit_Weight_US ? Default_k_Upper_Branch(phi_deg) : Default_k_Lower_Branch(phi_deg);
    }
    if (run_units == 2) {
        if (gamma_avg > Dry_Unit_Weight_SI) {
            return phi_deg > 45.0 ? 107143.7141024514 : Default_k_Upper_Branch(phi_deg) * Pci_To_kN_per_m3;
        }
        return phi_deg > 45.0 ? 62097.79992075618 : Default_k_Lower_Branch(phi_deg) * Pci_To_kN_per_m3;
    }
    return 0.0;
}
