// The resistance of massive rock after Liang et al. (2009): the Hoek-Brown strength of the rock
// mass turned into equivalent Mohr-Coulomb parameters, the wedge resistance near the rock
// surface and the flow-around resistance at depth, the initial modulus from the rock mass
// modulus and the pile's bending stiffness, and the hyperbolic curve. Reads and writes no record.
#include <cmath>

#include "soil/rock_py_curves.h"

namespace {

constexpr double Pi_Over_4 = 0.7853981633974483;
constexpr double Pi_Over_2 = 1.5707963267948966;
// Largest shear stress on the shaft, 5.4194 sqrt(q_u) with q_u in psi, 14.23025 sqrt(q_u) in kPa
// (Liang et al. 2009).
constexpr double Tau_Max_Factor_US = 5.4194;
constexpr double Tau_Max_Factor_SI = 14.23025;
// The reference width of the initial modulus, one foot: b / D_r is the width in feet.
constexpr double Reference_Width_US = 12.0;
constexpr double Reference_Width_SI = 0.3048;
// Rock mass modulus from the intact modulus when none is given, E_i / 100 exp(GSI / 21.7), the
// correlation Liang et al. (2009) use.
constexpr double GSI_Modulus_Scale = 21.7;
constexpr double K_i_Exponent = 0.284;

double Squared(double x) { return x * x; }

}  // namespace

Equivalent_Mohr_Coulomb Hoek_Brown_To_Mohr_Coulomb(double sigma, double q_u, double m_b, double s, double a) {
    Equivalent_Mohr_Coulomb mc{};
    mc.sigma_1 = sigma + q_u * std::pow(m_b * sigma / q_u + s, a);
    const double d = mc.sigma_1 - sigma;
    mc.sigma_n = sigma + d * d / (2.0 * d + 0.5 * m_b * q_u);
    mc.tau = (mc.sigma_n - sigma) * std::sqrt(1.0 + m_b * q_u / (2.0 * d));
    // 2 tau / d = 2 sqrt(1 + u) / (2 + u) with u = m_b q_u / (2 d): never above 1, but rounding
    // can carry it past 1 when u is tiny, where asin would give not-a-number.
    const double sine = std::fmin(1.0, 2.0 * mc.tau / d);
    mc.phi = Pi_Over_2 - std::asin(sine);
    mc.c = mc.tau - mc.sigma_n * std::tan(mc.phi);
    return mc;
}

Massive_Rock_Resistance Massive_Rock_Ultimate(const Massive_Rock_Inputs& in) {
    Massive_Rock_Resistance r{};
    r.m_b = in.m_i * std::exp((in.GSI - 100.0) / 28.0);
    r.s = std::exp((in.GSI - 100.0) / 9.0);
    r.a = std::fmax(0.5, 0.65 - in.GSI / 200.0);

    // The wedge near the surface, with the strength a third of the way down the socket.
    r.shallow = Hoek_Brown_To_Mohr_Coulomb(in.sigma_3, in.q_u, r.m_b, r.s, r.a);
    const double phi = r.shallow.phi;
    const double c = r.shallow.c;
    const double b = in.b;
    const double H = in.H;
    const double gamma = in.gamma;
    const double sigma_top = in.sigma_top;
    r.theta = phi / 2.0;
    r.beta = Pi_Over_4 + phi / 2.0;
    r.Ka = Squared(std::tan(Pi_Over_4 - phi / 2.0));
    r.K0 = 1.0 - std::sin(phi);
    const double sigma_avg = sigma_top + 0.5 * H * gamma;
    r.Z_o = 2.0 * c / (std::sqrt(r.Ka) * gamma) - sigma_top / gamma;
    const double tan_beta = std::tan(r.beta);
    const double tan_theta = std::tan(r.theta);
    const double cos_theta = std::cos(r.theta);
    const double sin_beta = std::sin(r.beta);
    const double cos_beta = std::cos(r.beta);
    const double spread = b + 2.0 * H * tan_beta * tan_theta;  // width of the wedge at its base
    r.C1 = (H * tan_beta / cos_theta) * (sigma_avg * r.K0 * std::tan(phi) + c);
    r.C2 = (((sigma_top + gamma * H) * b + (2.0 * sigma_top + gamma * H) * H * tan_beta * tan_theta) * tan_beta +
            2.0 * r.C1 * cos_theta * cos_beta + c * spread) /
           (sin_beta - std::tan(phi) * cos_beta);
    r.C3 = c * spread / cos_beta + r.C2 * std::tan(phi);
    r.C4 = H * tan_beta * r.K0 * sigma_avg / cos_theta;
    r.C5 = std::fmax(0.0, (H - r.Z_o) * r.K0 * b * gamma);
    r.p_us = (2.0 * r.C1 * cos_theta + r.C3) * sin_beta + r.C2 * cos_beta - 2.0 * r.C4 * std::sin(r.theta) - r.C5;

    // Flow around the pile at depth, with the strength at the point's overburden.
    r.deep = Hoek_Brown_To_Mohr_Coulomb(in.sigma_v, in.q_u, r.m_b, r.s, r.a);
    r.beta_d = Pi_Over_4 + r.deep.phi / 2.0;
    r.Ka_d = Squared(std::tan(Pi_Over_4 - r.deep.phi / 2.0));
    r.P_active = std::fmax(0.0, in.sigma_v * r.Ka_d - 2.0 * r.deep.c * std::sqrt(r.Ka_d));
    r.tau_max = (in.US ? Tau_Max_Factor_US : Tau_Max_Factor_SI) * std::sqrt(in.q_u);
    r.p_ud = (Pi_Over_4 * r.deep.sigma_1 - r.P_active + 2.0 * r.tau_max / 3.0) * b;

    r.p_u = std::fmin(r.p_us, r.p_ud);
    r.deep_controls = r.p_ud <= r.p_us;

    r.input_modulus = in.E_m_input > 0.0;
    r.E_m = r.input_modulus ? in.E_m_input : (in.E_i / 100.0) * std::exp(in.GSI / GSI_Modulus_Scale);
    const double reference = in.US ? Reference_Width_US : Reference_Width_SI;
    const double b2 = b * b;
    r.K_i = (b / reference) * r.E_m * std::exp(-2.0 * in.nu) * std::pow(in.EI / (r.E_m * (b2 * b2)), K_i_Exponent);
    return r;
}

double Massive_Rock_p(double K_i, double p_u, double y) {
    if (!(y > 0.0)) return 0.0;
    return y / (1.0 / K_i + y / p_u);
}
