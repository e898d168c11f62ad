// The finite-difference pass against the closed-form beam on an elastic (Winkler) foundation
// (Hetenyi 1946): a long elastic pile of constant EI in a soil of constant modulus k, with
// beta = (k / 4 EI)^(1/4). Free head with shear V and moment M:
//   y(0) = 2 V beta / k + 2 M beta^2 / k, slope(0) = -2 V beta^2 / k - 4 M beta^3 / k,
//   moment under V alone (V / beta) exp(-beta x) sin(beta x), largest 0.3224 V / beta at
//   beta x = pi / 4.
// Fixed head (zero slope) with shear V: y(0) = V beta / k, moment at the head -V / (2 beta).
// The difference solution approaches these as (beta h)^2.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/fd_pass.h"
#include "records/node_arrays.h"
#include "fd_test_pile.h"
#include "base/edit_format.h"
#include "base/run_status.h"
#include "support/reset_records.h"

namespace {

constexpr double EI = 2.0e10;       // lb-in^2
constexpr double K = 1500.0;        // lb/in^2
constexpr double V = 5000.0;        // lb
constexpr double M = 2.5e6;         // in-lb
const double Beta = std::pow(K / (4.0 * EI), 0.25);

struct Head_Result {
    double Y0, Slope0, Moment0, Max_Moment;
    double Beta_H;
};

Head_Result Solve_Long_Pile(int increments, double beta_length, int type, double shear, double second) {
    Reset_All_Records();
    Unit_Report.Memory_Mode = true;
    Unit_Messages.Memory_Mode = true;
    fd_test::Pile p;
    p.n = increments + 1;
    p.Length = beta_length / Beta;
    p.EI = [](int) { return EI; };
    p.Es = [](int) { return K; };
    fd_test::Load_Pile(p);
    fd_test::Set_Head(type, shear, second);
    Solve_Pile_Deflection_FD(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    const double h = Analysis_Scalars.Increment_Length;
    const auto& y = Node_Arrays.Y_Node;
    Head_Result r{};
    r.Y0 = y(1);
    r.Slope0 = fd_test::Head_Slope_From_Pass();
    r.Moment0 = fd_test::Head_Moment_From_Pass();
    // Node moments in central differences; the largest between nodes is the vertex of the
    // parabola through the greatest node moment and its two neighbours.
    std::vector<double> moment(static_cast<std::size_t>(p.n + 1), 0.0);
    int peak = 2;
    for (int k = 2; k <= p.n - 1; ++k) {
        moment[static_cast<std::size_t>(k)] = EI * (y(k + 1) - 2.0 * y(k) + y(k - 1)) / (h * h);
        if (std::fabs(moment[static_cast<std::size_t>(k)]) > std::fabs(moment[static_cast<std::size_t>(peak)])) peak = k;
    }
    const double m0 = moment[static_cast<std::size_t>(peak - 1)];
    const double m1 = moment[static_cast<std::size_t>(peak)];
    const double m2 = moment[static_cast<std::size_t>(peak + 1)];
    const double curvature = m0 - 2.0 * m1 + m2;
    r.Max_Moment = (peak > 2 && curvature != 0.0) ? m1 - (m2 - m0) * (m2 - m0) / (8.0 * curvature) : m1;
    r.Beta_H = Beta * h;
    return r;
}

double Relative_Error(double value, double exact) { return std::fabs(value - exact) / std::fabs(exact); }

// The difference error, a constant times (beta h)^2, plus the difference between a pile of
// length L and the semi-infinite one of the closed form, of order exp(-beta L).
double Error_Bound(const Head_Result& r, double beta_length) {
    return 0.5 * r.Beta_H * r.Beta_H + 0.05 * std::exp(-beta_length);
}

struct Mesh_Case {
    int Increments;
    double Beta_Length;
};

// beta L from 5 to 12 and beta h from 0.3 down to 0.012
const Mesh_Case Meshes[] = {{40, 12.0}, {40, 5.6}, {50, 5.0}, {60, 8.4}, {86, 12.0}, {100, 6.0}, {200, 10.0}, {300, 7.5}, {400, 12.0}, {500, 6.0}, {500, 9.0}};

TEST(FD_Closed_Form, FreeHeadShearAndMoment) {
    const double y_exact = 2.0 * V * Beta / K + 2.0 * M * Beta * Beta / K;
    const double slope_exact = -2.0 * V * Beta * Beta / K - 4.0 * M * Beta * Beta * Beta / K;
    for (const Mesh_Case& c : Meshes) {
        const Head_Result r = Solve_Long_Pile(c.Increments, c.Beta_Length, 1, V, M);
        SCOPED_TRACE("N = " + std::to_string(c.Increments) + ", beta h = " + std::to_string(r.Beta_H));
        const double allowed = r.Beta_H <= 0.14 ? 0.01 : 0.05;
        EXPECT_LT(Relative_Error(r.Y0, y_exact), allowed);
        EXPECT_LT(Relative_Error(r.Slope0, slope_exact), allowed);
        EXPECT_NEAR(r.Moment0, M, 1e-6 * M);
        // within a constant times (beta h)^2
        EXPECT_LT(Relative_Error(r.Y0, y_exact), Error_Bound(r, c.Beta_Length));
        EXPECT_LT(Relative_Error(r.Slope0, slope_exact), Error_Bound(r, c.Beta_Length));
    }
}

TEST(FD_Closed_Form, FreeHeadShearAloneAndItsLargestMoment) {
    const double y_exact = 2.0 * V * Beta / K;
    const double slope_exact = -2.0 * V * Beta * Beta / K;
    const double moment_exact = 0.3224 * V / Beta;  // exp(-pi/4) sin(pi/4) = 0.32240
    for (const Mesh_Case& c : Meshes) {
        const Head_Result r = Solve_Long_Pile(c.Increments, c.Beta_Length, 1, V, 0.0);
        SCOPED_TRACE("N = " + std::to_string(c.Increments) + ", beta h = " + std::to_string(r.Beta_H));
        const double allowed = r.Beta_H <= 0.14 ? 0.01 : 0.05;
        EXPECT_LT(Relative_Error(r.Y0, y_exact), allowed);
        EXPECT_LT(Relative_Error(r.Slope0, slope_exact), allowed);
        EXPECT_LT(Relative_Error(r.Max_Moment, moment_exact), allowed);
        EXPECT_GT(r.Max_Moment, 0.0);
    }
}

TEST(FD_Closed_Form, FixedHead) {
    const double y_exact = V * Beta / K;
    const double moment_exact = -V / (2.0 * Beta);
    for (const Mesh_Case& c : Meshes) {
        const Head_Result r = Solve_Long_Pile(c.Increments, c.Beta_Length, 2, V, 0.0);
        SCOPED_TRACE("N = " + std::to_string(c.Increments) + ", beta h = " + std::to_string(r.Beta_H));
        const double allowed = r.Beta_H <= 0.14 ? 0.01 : 0.05;
        EXPECT_LT(Relative_Error(r.Y0, y_exact), allowed);
        EXPECT_LT(Relative_Error(r.Moment0, moment_exact), allowed);
        EXPECT_NEAR(r.Slope0, 0.0, 1e-12 * y_exact);
        EXPECT_LT(Relative_Error(r.Y0, y_exact), Error_Bound(r, c.Beta_Length));
        EXPECT_LT(Relative_Error(r.Moment0, moment_exact), Error_Bound(r, c.Beta_Length));
    }
}

TEST(FD_Closed_Form, ErrorsShrinkAsTheSquareOfTheIncrement) {
    // Halving h on a pile long enough for its tip not to matter quarters the error.
    const double y_free = 2.0 * V * Beta / K;
    const double y_fixed = V * Beta / K;
    for (const int n : {40, 60, 100}) {
        SCOPED_TRACE("N = " + std::to_string(n));
        const double e1 = Relative_Error(Solve_Long_Pile(n, 10.0, 1, V, 0.0).Y0, y_free);
        const double e2 = Relative_Error(Solve_Long_Pile(2 * n, 10.0, 1, V, 0.0).Y0, y_free);
        EXPECT_NEAR(e1 / e2, 4.0, 0.3);
        const double f1 = Relative_Error(Solve_Long_Pile(n, 10.0, 2, V, 0.0).Y0, y_fixed);
        const double f2 = Relative_Error(Solve_Long_Pile(2 * n, 10.0, 2, V, 0.0).Y0, y_fixed);
        EXPECT_NEAR(f1 / f2, 4.0, 0.3);
    }
}

}  // namespace
