// The test of the finite-difference pass for a pile that the axial thrust leaves without lateral
// stiffness, against the critical loads of a long beam-column on an elastic foundation
// (Hetenyi 1946). For EI y'''' + P y'' + k y = 0 the decaying solutions are
// y = exp(-a x) (C1 cos b x + C2 sin b x) with a^2 + b^2 = sqrt(k / EI) = 2 beta^2 and
// a^2 - b^2 = -P / (2 EI); they exist while P < 2 sqrt(k EI), the critical load of the infinite
// beam. At a free end (moment EI y'' = 0, shear EI y''' + P y' = 0) the two conditions give
// C2 = (a^2 - b^2) C1 / (2 a b) and, for a head shear V,
//   V = EI C1 (a^2 + b^2)(3 a^2 - b^2) / (2 a),
// so y(0) = 2 V beta / k * sqrt(1 - q) / (1 - 2 q) with q = P / (2 sqrt(k EI)): the free end
// buckles alone at q = 1/2, P = sqrt(k EI). An end held in slope, in deflection, or in both keeps
// no decaying mode: its critical load is that of the infinite beam, 2 sqrt(k EI). The pile tip is
// a free end as well; a stiffer soil near the tip (k_tip = 16 k) moves its own critical load to
// 4 sqrt(k EI), so that the head condition decides.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/fd_pass.h"
#include "analysis/lateral_stiffness_lost.h"
#include "base/edit_format.h"
#include "base/run_status.h"
#include "fd_test_pile.h"
#include "records/node_arrays.h"
#include "support/reset_records.h"

namespace {

constexpr double EI = 2.0e10;  // lb-in^2
constexpr double K = 1500.0;   // lb/in^2
const double Beta = std::pow(K / (4.0 * EI), 0.25);
const double Sqrt_KEI = std::sqrt(K * EI);  // the free end's critical load

constexpr int Increments = 300;
constexpr double Beta_Length = 12.0;

// One pass on a long pile under thrust p; the soil is k, and 16 k over the lowest quarter of the
// pile when stiff_tip is set. Returns the flag the pass set.
bool Pass_Loses_Stiffness(int type, double first, double second, double p, bool stiff_tip) {
    Reset_All_Records();
    Unit_Report.Memory_Mode = true;
    Unit_Messages.Memory_Mode = true;
    fd_test::Pile pile;
    pile.n = Increments + 1;
    pile.Length = Beta_Length / Beta;
    pile.EI = [](int) { return EI; };
    pile.Es = [stiff_tip](int k) { return stiff_tip && k > 3 * Increments / 4 ? 16.0 * K : K; };
    pile.Thrust = p;
    fd_test::Load_Pile(pile);
    fd_test::Set_Head(type, first, second);
    Solve_Pile_Deflection_FD(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    return Lateral_Stiffness_Lost();
}

struct Head_Case {
    const char* What;
    int Type;
    double First, Second;
    double Thrust;  // in sqrt(k EI)
    bool Lost;
};

// Each head condition below and above its critical load, loads of either sign. Past
// 2 sqrt(k EI) a mode of the finite length of soft soil (about 9 / beta) needs some 10 % more
// than the infinite beam: those conditions are tested at 2.5 sqrt(k EI).
const Head_Case Head_Cases[] = {
    {"free head, shear", 1, 5000.0, 0.0, 0.95, false},
    {"free head, shear", 1, 5000.0, 0.0, 1.05, true},
    {"free head, shear and moment of other signs", 1, -5000.0, 2.5e6, 1.05, true},
    {"free head, no load", 1, 0.0, 0.0, 1.05, true},
    {"head slope held", 2, 5000.0, 0.0, 1.5, false},
    {"head slope held", 2, 5000.0, 0.0, 1.9, false},
    {"head slope held", 2, 5000.0, 0.0, 2.5, true},
    {"head slope prescribed, negative shear", 2, -5000.0, 0.001, 2.5, true},
    {"rotational restraint of a free head", 3, 5000.0, 0.0, 0.95, false},
    {"rotational restraint of a free head", 3, 5000.0, 0.0, 1.05, true},
    {"stiff rotational restraint", 3, 5000.0, 1.0e14, 1.5, false},
    {"stiff rotational restraint", 3, 5000.0, 1.0e14, 2.5, true},
    {"pinned head", 4, 0.1, 0.0, 1.5, false},
    {"pinned head", 4, 0.1, 0.0, 2.5, true},
    {"head deflection and moment", 4, -0.1, 2.5e6, 2.5, true},
    {"clamped head", 5, 0.1, 0.0, 1.9, false},
    {"clamped head", 5, 0.1, 0.0, 2.5, true},
};

TEST(Lateral_Stiffness, EachHeadConditionLosesItAtItsCriticalLoad) {
    for (const Head_Case& c : Head_Cases) {
        SCOPED_TRACE(std::string(c.What) + ", type " + std::to_string(c.Type) + ", P = " + std::to_string(c.Thrust) +
                     " sqrt(k EI)");
        EXPECT_EQ(Pass_Loses_Stiffness(c.Type, c.First, c.Second, c.Thrust * Sqrt_KEI, true), c.Lost);
    }
}

TEST(Lateral_Stiffness, TheFreeTipLosesItWhateverTheHead) {
    // Constant soil to the tip: the tip buckles alone at sqrt(k EI), under a clamped head too.
    EXPECT_FALSE(Pass_Loses_Stiffness(5, 0.1, 0.0, 0.95 * Sqrt_KEI, false));
    EXPECT_TRUE(Pass_Loses_Stiffness(5, 0.1, 0.0, 1.05 * Sqrt_KEI, false));
    EXPECT_TRUE(Pass_Loses_Stiffness(2, 5000.0, 0.0, 1.05 * Sqrt_KEI, false));
}

TEST(Lateral_Stiffness, NoThrustOrATensionNeverLosesIt) {
    for (const double p : {0.0, -1.0 * Sqrt_KEI, -1.0e20}) {
        SCOPED_TRACE(std::to_string(p));
        EXPECT_FALSE(Pass_Loses_Stiffness(1, 5000.0, 0.0, p, false));
    }
}

TEST(Lateral_Stiffness, FarPastTheCriticalLoadItStaysLost) {
    for (const double q : {3.0, 10.0, 1.0e6, 1.0e14}) {
        SCOPED_TRACE(std::to_string(q));
        EXPECT_TRUE(Pass_Loses_Stiffness(1, 5000.0, 0.0, q * Sqrt_KEI, false));
    }
}

TEST(Lateral_Stiffness, ANegativeHeadDeflectionBelowTheCriticalLoadIsAResult) {
    // A head moment against the shear turns the head back: y(0) = (2 V beta + 2 M beta^2) / k
    // without thrust is negative, and nothing is lost.
    const double moment = -3.0 * 5000.0 / Beta;
    EXPECT_FALSE(Pass_Loses_Stiffness(1, 5000.0, moment, 0.9 * Sqrt_KEI, false));
    EXPECT_LT(Node_Arrays.Y_Node(1), 0.0);
}

TEST(Lateral_Stiffness, BelowTheCriticalLoadTheHeadDeflectionIsTheClosedForms) {
    // y(0) = 2 V beta / k sqrt(1 - q) / (1 - 2 q); the thrust magnifies the deflection of the
    // pile without thrust 2 V beta / k.
    for (const double q : {0.1, 0.25, 0.319, 0.4}) {
        SCOPED_TRACE(std::to_string(q));
        ASSERT_FALSE(Pass_Loses_Stiffness(1, 5000.0, 0.0, 2.0 * q * Sqrt_KEI, false));
        const double exact = 2.0 * 5000.0 * Beta / K * std::sqrt(1.0 - q) / (1.0 - 2.0 * q);
        EXPECT_NEAR(Node_Arrays.Y_Node(1), exact, 0.01 * exact);
    }
}

}  // namespace
