// The shared resistances of sand against hand calculations from the published equations: the
// wedge and flow resistances of Reese, Cox and Koop (1974) on level and sloping ground, their A
// and B tables and fits, the API RP 2A coefficients and resistances, and the default k of sands
// with Runtime Error 13 in generic units.
// Hand values: b = 24 in, phi = 35 deg (alpha = 17.5, beta = 62.5 deg), gamma' = 60 pcf =
// 0.0347222 pci. Ka = tan^2(27.5) = 0.27099, Kp = tan^2(62.5) = 3.69017.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/run_status.h"
#include "soil/sand_resistance.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;

constexpr double Pi = 3.141592653589793;
constexpr double Width = 24.0;              // in
constexpr double Gamma = 60.0 / 1728.0;     // pci
double Radians(double degrees) { return degrees * Pi / 180.0; }

class Sand_Resistance : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units();
    }
};

// At z = 5 ft (60 in): Pst = 542.27 and Psd = 2689.67 lb/in; at 10 ft the API values
// Pus = (C1 H + C2 b) gamma H = (2.97045 x 120 + 3.41918 x 24) x 120 x 0.0347222 = 1827.14 and
// Pud = C3 b gamma z = 53.79345 x 24 x 0.0347222 x 120 = 5379.35 lb/in.
TEST_F(Sand_Resistance, LevelGroundResistancesMatchTheHandValues) {
    const Sand_Wedge_Angles a = Sand_Angles(Radians(35.0));
    EXPECT_DOUBLE_EQ(a.alpha, Radians(17.5));
    EXPECT_DOUBLE_EQ(a.beta, Radians(62.5));
    EXPECT_EQ(a.K0, 0.4);
    EXPECT_NEAR(a.Ka, 0.270990, 5e-7);
    EXPECT_NEAR(a.tan2beta, 3.690172, 5e-7);
    EXPECT_NEAR(Reese_Sand_Wedge_Resistance(a, Gamma, 60.0, Width, a.Ka), 542.27, 0.005);
    EXPECT_NEAR(Reese_Sand_Flow_Resistance(a, Gamma, 60.0, Width), 2689.67, 0.005);

    const API_Sand_Coefficients c = API_Sand_C(a, a.Ka);
    EXPECT_NEAR(API_Sand_Shallow_Resistance(c, Gamma, 120.0, Width), 1827.14, 0.005);
    EXPECT_NEAR(API_Sand_Deep_Resistance(c, Gamma, 120.0, Width), 5379.35, 0.005);
    // Level ground written in the sloping-ground forms: the same values.
    EXPECT_NEAR(API_Sand_Sloped_Base_Resistance(a, Gamma, 120.0, Width, a.Ka),
                Reese_Sand_Wedge_Resistance(a, Gamma, 120.0, Width, a.Ka), 1e-9);
    EXPECT_NEAR(API_Sand_Sloped_Deep_Resistance(a, Gamma, 120.0, Width), 5379.35, 0.005);
}

// API RP 2A: C1 = tan(beta) (Kp tan(alpha) + K0 (tan(phi) sin(beta) (1/cos(alpha) + 1) - tan(alpha))),
// C2 = Kp - Ka, C3 = Kp^2 (Kp + K0 tan(phi)) - Ka.
TEST_F(Sand_Resistance, APICoefficientsAt30To40Degrees) {
    const struct {
        double Phi, C1, C2, C3;
    } cases[] = {{30.0, 1.912, 2.667, 28.75}, {35.0, 2.970, 3.419, 53.79}, {40.0, 4.624, 4.381, 104.15}};
    for (const auto& c : cases) {
        const Sand_Wedge_Angles a = Sand_Angles(Radians(c.Phi));
        const API_Sand_Coefficients C = API_Sand_C(a, a.Ka);
        EXPECT_NEAR(C.C1, c.C1, 0.0005) << c.Phi;
        EXPECT_NEAR(C.C2, c.C2, 0.0005) << c.Phi;
        EXPECT_NEAR(C.C3, c.C3, 0.005) << c.Phi;
    }
}

// Ground sloping at theta = 10 deg: D = cos^2(10) - cos^2(35) = 0.298836, Kas = cos(10)
// (cos(10) - sqrt(D)) / (cos(10) + sqrt(D)) = 0.281751; t = tan(10) tan(62.5) = 0.338721.
// Movement down the slope, F = 1 + t: t2 = t / F, G = 1 / F, Q = (4 t2 - 3) t2^2 + 1, Pst = 359.852;
// up the slope, F = 1 - t: G = (1 + t) / F, Q = 1 + 3 t / (F (1 + t)), Pst = 1701.893 lb/in.
TEST_F(Sand_Resistance, SlopingGroundWedgeMatchesTheHandValues) {
    const Sand_Wedge_Angles a = Sand_Angles(Radians(35.0));
    const double theta = Radians(10.0);
    const double D = Slope_Stability_Term(theta, a.phi);
    EXPECT_NEAR(D, 0.298836, 5e-7);
    const double Kas = Sloped_Active_Coefficient(theta, D);
    EXPECT_NEAR(Kas, 0.281751, 5e-7);
    const double t = std::tan(theta) * std::tan(a.beta);
    EXPECT_NEAR(Reese_Sand_Sloped_Wedge_Resistance(a, Gamma, 60.0, Width, Kas, 1.0 + t, t), 359.852, 0.0005);
    EXPECT_NEAR(Reese_Sand_Sloped_Wedge_Resistance(a, Gamma, 60.0, Width, Kas, 1.0 - t, t), 1701.893, 0.0005);
    EXPECT_NEAR(Reese_Sand_Wedge_Resistance(a, Gamma, 60.0, Width, Kas), 541.727, 0.0005);
    // API keeps G off the depth term when F <= 1: G (b) + H tan(alpha) tan(beta) in the width term.
    const double F = 1.0 - t, G = (1.0 + t) / F, Q = 1.0 + 3.0 * t / (F * (1.0 + t));
    const double H = 60.0, ta = std::tan(a.alpha), tb = std::tan(a.beta), tp = std::tan(a.phi);
    const double sb = std::sin(a.beta), tbp = std::tan(a.beta - a.phi);
    const double expected = Gamma * H *
                            (Q * 0.4 * H * tp * sb / (std::cos(a.alpha) * tbp) + tb / tbp * (G * Width + H * ta * tb) +
                             Q * 0.4 * H * tb * (tp * sb - ta) - Kas * Width);
    EXPECT_NEAR(API_Sand_Sloped_Wedge_Resistance(a, Gamma, H, Width, Kas, F, t), expected, 1e-9 * expected);
    EXPECT_LT(API_Sand_Sloped_Wedge_Resistance(a, Gamma, H, Width, Kas, F, t),
              Reese_Sand_Sloped_Wedge_Resistance(a, Gamma, H, Width, Kas, F, t));
}

// The tables of Reese, Cox and Koop at x / b, and the polynomial fits of the same tables.
TEST_F(Sand_Resistance, CoefficientsAAndBFromTheTablesAndTheFits) {
    const struct {
        double x_over_b;
        bool Cyclic;
        double A, B;
    } tables[] = {
        {0.0, false, 2.83, 2.14}, {2.5, false, 1.23, 0.86}, {3.5, false, 0.98, 0.62}, {6.0, false, 0.88, 0.50},
        {9.0, false, 0.88, 0.50}, {0.25, true, 0.84, 0.625}, {2.5, true, 0.98, 0.77}, {20.0, true, 0.88, 0.55},
    };
    for (const auto& c : tables) {
        const Sand_A_B ab = Reese_Sand_A_B_Tables(c.x_over_b * Width, Width, c.Cyclic);
        EXPECT_NEAR(ab.A, c.A, 1e-12) << c.x_over_b << " " << c.Cyclic;
        EXPECT_NEAR(ab.B, c.B, 1e-12) << c.x_over_b << " " << c.Cyclic;
    }
    const struct {
        double r;
        bool Cyclic;
        double A, B;
    } fits[] = {
        {0.0, false, 2.8640755231, 2.231503527}, {5.0, false, 0.88, 0.5},
        {0.0, true, 0.69106991751, 0.51513983583}, {5.0, true, 0.88, 0.55},
    };
    for (const auto& c : fits) {
        double A = 0.0, B = 0.0;
        Compute_Sand_A_B_Fits(c.r * Width, Width, c.Cyclic, A, B);
        EXPECT_DOUBLE_EQ(A, c.A) << c.r << " " << c.Cyclic;
        EXPECT_DOUBLE_EQ(B, c.B) << c.r << " " << c.Cyclic;
    }
    // the static fit follows the table within a few hundredths
    double A = 0.0, B = 0.0;
    Compute_Sand_A_B_Fits(2.5 * Width, Width, false, A, B);
    EXPECT_NEAR(A, 1.23, 0.03);
    EXPECT_NEAR(B, 0.86, 0.03);
}

// The default k of sands: the submerged (lower) branch at or below 77.76 pcf, the dry (upper)
// branch above; linear below 27.6423 deg and constant above 45 deg; SI values x 271.4471378.
TEST_F(Sand_Resistance, DefaultKOfSandsByBranchAndUnits) {
    const struct {
        int Units;
        double Phi, Gamma, k, Tolerance;
    } cases[] = {
        {1, 35.0, 60.0 / 1728.0, 85.61622, 5e-6},
        {1, 35.0, 110.0 / 1728.0, 142.527, 5e-4},
        {2, 35.0, 9.0, 23240.28, 0.005},
        {2, 35.0, 18.0, 38688.55, 0.005},
        // "about 9.2312" in either branch: 9.23116 and 9.23112
        {1, 25.0, 60.0 / 1728.0, 9.2312, 1e-4},
        {1, 25.0, 110.0 / 1728.0, 9.2312, 1e-4},
        {1, 50.0, 60.0 / 1728.0, 228.76572, 5e-6},
        {1, 50.0, 110.0 / 1728.0, 394.713, 5e-4},
        {2, 50.0, 9.0, 62097.79992075618, 1e-9},
        {2, 50.0, 18.0, 107143.7141024514, 1e-9},
        // 77.76 pcf exactly (0.045 pci) is still the lower branch
        {1, 35.0, 0.045, 85.61622, 5e-6},
        {2, 35.0, 12.225, 23240.28, 0.005},
    };
    for (const auto& c : cases) {
        Run_Options.IUNITS = c.Units;
        EXPECT_NEAR(fn_Default_Sand_k(Radians(c.Phi), c.Gamma, c.Units), c.k, c.Tolerance)
            << c.Units << " " << c.Phi << " " << c.Gamma;
    }
    // The branches are continuous: the straight line and the fit at 27.6423 deg, the fit and the constant at 45.
    Run_Options.IUNITS = 1;
    for (double gamma : {0.03, 0.06}) {
        const double below = fn_Default_Sand_k(Radians(27.6423) * (1.0 - 1e-12), gamma, 1);
        EXPECT_NEAR(fn_Default_Sand_k(Radians(27.6423), gamma, 1), below, 1e-6);
        const double at_45 = fn_Default_Sand_k(Radians(45.0) * (1.0 - 1e-15), gamma, 1);
        EXPECT_NEAR(fn_Default_Sand_k(Radians(45.0) * (1.0 + 1e-12), gamma, 1), at_45, 1e-6);
    }
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    // Another unit code: no default and no error.
    Run_Options.IUNITS = 4;
    EXPECT_EQ(fn_Default_Sand_k(Radians(35.0), 0.05, 4), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_TRUE(Report().empty());
}

TEST_F(Sand_Resistance, GenericUnitsHaveNoDefaultK) {
    Run_Options.IUNITS = 3;
    EXPECT_EQ(fn_Default_Sand_k(Radians(35.0), 0.05, 3), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 213);
    const std::vector<std::string> block = {
        "",
        "",
        "**** Runtime Error No. 13 ****",
        "",
        "Problem:  Generic units have been selected for use in computations in      ",
        "combination with default values of k for a layer classified as API sand    ",
        "criteria. This combination of data cannot be used because Veska cannot     ",
        "compute default values of subgrade modulus in generic units.               ",
        "",
        "Solution:  You must select either US customary for SI units for the        ",
        "units of computation to use a default value for subgrade subgrade modulus  ",
        "for the API sand criteria or enter an appropriate proper value by entering ",
        "a non-zero for k.",
    };
    EXPECT_EQ(Messages(), block);
    // the report has the block, then the sentence of the code
    ASSERT_GE(Report().size(), block.size());
    EXPECT_EQ(std::vector<std::string>(Report().begin(), Report().begin() + block.size()), block);
    EXPECT_EQ(Report().back(), "Veska ended prematurely due to runtime error number RUN00013");
}

}  // namespace
