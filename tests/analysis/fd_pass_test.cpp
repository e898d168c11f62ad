// The finite-difference pass on small meshes: every load type against the whole difference
// system solved independently, hand-checkable piles, the tip curves, the side-resistance
// couples, the change of deflection and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/fd_pass.h"
#include "records/node_arrays.h"
#include "fd_test_pile.h"
#include "records/problem_data.h"
#include "records/tip_and_side_curves.h"
#include "base/edit_format.h"
#include "base/run_status.h"
#include "support/reset_records.h"

namespace {

using fd_test::Pile;

class FD_Pass : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Unit_Report.Memory_Mode = true;
        Unit_Messages.Memory_Mode = true;
    }
};

double Largest_Deflection(int n) {
    double m = 0.0;
    for (int k = 1; k <= n; ++k) m = std::max(m, std::fabs(Node_Arrays.Y_Node(k)));
    return m;
}

// A pile whose stiffness, soil and load all vary along it, with a thrust.
Pile Varied_Pile(int n) {
    Pile p;
    p.n = n;
    p.Length = 240.0;
    p.EI = [](int k) { return 4.0e9 * (1.0 + 0.05 * k); };
    p.Es = [](int k) { return k < 3 ? 0.0 : 150.0 * k; };
    p.W = [](int k) { return k == 4 ? 35.0 : (k == 5 ? -12.0 : 0.0); };
    p.Thrust = 20000.0;
    return p;
}

struct Head_Case {
    int Type;
    double First, Second;
};

const Head_Case Head_Cases[] = {
    {1, 1500.0, 2.0e5}, {1, -800.0, 0.0},  {2, 1500.0, 0.002}, {2, 1500.0, 0.0},
    {3, 1500.0, 3.0e8}, {4, 0.25, 2.0e5},  {4, -0.1, 0.0},     {5, 0.25, -0.003},
};

TEST_F(FD_Pass, EveryLoadTypeMatchesTheWholeDifferenceSystem) {
    for (const int n : {7, 12, 41}) {
        for (const Head_Case& c : Head_Cases) {
            SCOPED_TRACE("n = " + std::to_string(n) + ", load type " + std::to_string(c.Type));
            Reset_All_Records();
            const Pile p = Varied_Pile(n);
            fd_test::Load_Pile(p);
            fd_test::Set_Head(c.Type, c.First, c.Second);
            Solve_Pile_Deflection_FD(1);
            ASSERT_EQ(Run_Status.i_Error_Code, 0);
            const fd_test::Reference_Solution ref = fd_test::Solve_Reference(p, c.Type, c.First, c.Second);
            const double scale = Largest_Deflection(n);
            ASSERT_GT(scale, 0.0);
            for (int k = 1; k <= n; ++k) EXPECT_NEAR(Node_Arrays.Y_Node(k), ref.At(k), 1e-9 * scale) << "node " << k;
            EXPECT_NEAR(Analysis_Scalars.Y_Node_0, ref.At(0), 1e-9 * scale);
            EXPECT_NEAR(Analysis_Scalars.Y_Node_Minus_1, ref.At(-1), 1e-9 * scale);
        }
    }
}

TEST_F(FD_Pass, TipShearAndMomentEnterAsTheTipEquilibriumSays) {
    // Constant tip curves: every deflection gives the same shear and moment.
    Tip_And_Side_Curves.i_Tip_Shear_Points = 2;
    Tip_And_Side_Curves.Tip_Shear_Y(2) = 10.0;
    Tip_And_Side_Curves.Tip_Shear_V(1) = Tip_And_Side_Curves.Tip_Shear_V(2) = 400.0;
    Tip_And_Side_Curves.i_Tip_Moment_Points = 2;
    Tip_And_Side_Curves.Tip_Moment_Rotation(2) = 1.0;
    Tip_And_Side_Curves.Tip_Moment_M(1) = Tip_And_Side_Curves.Tip_Moment_M(2) = 9000.0;
    Run_Status.ib_UseTipShear = L_True;
    Run_Status.ib_UseTipMoment = L_True;
    const Pile p = Varied_Pile(12);
    fd_test::Load_Pile(p);
    fd_test::Set_Head(1, 1500.0, 2.0e5);
    Solve_Pile_Deflection_FD(1);
    // zero previous deflections: positive tip shear, and a tip rotation of 0 keeps the moment's sign
    EXPECT_EQ(Analysis_Scalars.Tip_Shear, 400.0);
    EXPECT_EQ(Analysis_Scalars.Tip_Moment, 9000.0);
    const fd_test::Reference_Solution ref = fd_test::Solve_Reference(p, 1, 1500.0, 2.0e5, 400.0, 9000.0);
    const double scale = Largest_Deflection(p.n);
    for (int k = 1; k <= p.n; ++k) EXPECT_NEAR(Node_Arrays.Y_Node(k), ref.At(k), 1e-9 * scale) << "node " << k;
}

TEST_F(FD_Pass, UnloadedFreeHeadPileStaysAtRest) {
    Pile p;
    fd_test::Load_Pile(p);
    fd_test::Set_Head(1, 0.0, 0.0);
    Solve_Pile_Deflection_FD(1);
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    for (int k = 1; k <= p.n + 1; ++k) EXPECT_EQ(Node_Arrays.Y_Node(k), 0.0) << "node " << k;
    EXPECT_EQ(Analysis_Scalars.dY_Max, 0.0);
}

TEST_F(FD_Pass, UniformLoadTranslatesTheFreePileByWOverK) {
    // Constant y = W/k satisfies every difference row exactly, the head and tip rows included.
    Pile p;
    p.n = 101;
    p.Es = [](int) { return 800.0; };
    p.W = [](int) { return 20.0; };
    fd_test::Load_Pile(p);
    fd_test::Set_Head(1, 0.0, 0.0);
    Solve_Pile_Deflection_FD(1);
    for (int k = 1; k <= p.n; ++k) EXPECT_NEAR(Node_Arrays.Y_Node(k), 20.0 / 800.0, 1e-12) << "node " << k;
}

TEST_F(FD_Pass, FixedHeadHasZeroSlope) {
    Pile p;
    fd_test::Load_Pile(p);
    fd_test::Set_Head(2, 5000.0, 0.0);
    Solve_Pile_Deflection_FD(1);
    EXPECT_NEAR(fd_test::Head_Slope_From_Pass(), 0.0, 1e-12 * Largest_Deflection(p.n));
    EXPECT_NEAR(fd_test::Head_Shear_From_Pass(), 5000.0, 1e-6 * 5000.0);
    EXPECT_GT(Node_Arrays.Y_Node(1), 0.0);
}

TEST_F(FD_Pass, HeadRowsHoldTheirConditions) {
    // Each load type's prescribed values come back from the central differences at the head.
    for (const Head_Case& c : Head_Cases) {
        SCOPED_TRACE("load type " + std::to_string(c.Type));
        Reset_All_Records();
        const Pile p = Varied_Pile(41);
        fd_test::Load_Pile(p);
        fd_test::Set_Head(c.Type, c.First, c.Second);
        Solve_Pile_Deflection_FD(1);
        const double v = fd_test::Head_Shear_From_Pass();
        const double m = fd_test::Head_Moment_From_Pass();
        const double s = fd_test::Head_Slope_From_Pass();
        const double y = Node_Arrays.Y_Node(1);
        switch (c.Type) {
            case 1: EXPECT_NEAR(v, c.First, 1e-6 * 1500.0); EXPECT_NEAR(m, c.Second, 1e-6 * 2.0e5); break;
            case 2: EXPECT_NEAR(v, c.First, 1e-6 * 1500.0); EXPECT_NEAR(s, c.Second, 1e-9); break;
            case 3: EXPECT_NEAR(v, c.First, 1e-6 * 1500.0); EXPECT_NEAR(m, c.Second * s, 1e-6 * std::fabs(m)); break;
            case 4: EXPECT_DOUBLE_EQ(y, c.First); EXPECT_NEAR(m, c.Second, 1e-6 * 2.0e5); break;
            case 5: EXPECT_DOUBLE_EQ(y, c.First); EXPECT_NEAR(s, c.Second, 1e-12); break;
            default: break;
        }
    }
}

TEST_F(FD_Pass, RotationalStiffnessSpansFreeToFixedHead) {
    const auto solve = [](int type, double second) {
        Reset_All_Records();
        Pile p;
        fd_test::Load_Pile(p);
        fd_test::Set_Head(type, 3000.0, second);
        Solve_Pile_Deflection_FD(1);
        return std::vector<double>{Node_Arrays.Y_Node(1), fd_test::Head_Moment_From_Pass()};
    };
    const std::vector<double> free_head = solve(1, 0.0);
    const std::vector<double> fixed_head = solve(2, 0.0);
    const std::vector<double> soft = solve(3, 1.0e-3);
    const std::vector<double> stiff = solve(3, 1.0e20);
    EXPECT_NEAR(soft[0], free_head[0], 1e-9 * free_head[0]);
    EXPECT_NEAR(stiff[0], fixed_head[0], 1e-6 * fixed_head[0]);
    EXPECT_NEAR(stiff[1], fixed_head[1], 1e-6 * std::fabs(fixed_head[1]));
    // in between: deflection and moment between the two limits
    const std::vector<double> middle = solve(3, 1.0e8);
    EXPECT_LT(middle[0], free_head[0]);
    EXPECT_GT(middle[0], fixed_head[0]);
    EXPECT_LT(middle[1], 0.0);
    EXPECT_GT(middle[1], fixed_head[1]);
}

TEST_F(FD_Pass, DeflectionTypesReturnTheShearAndMomentThatCausedThem) {
    const Pile p = Varied_Pile(41);
    fd_test::Load_Pile(p);
    fd_test::Set_Head(1, 1500.0, 2.0e5);
    Solve_Pile_Deflection_FD(1);
    const double yt = Node_Arrays.Y_Node(1);
    const double slope = fd_test::Head_Slope_From_Pass();
    for (const int type : {4, 5}) {
        SCOPED_TRACE("load type " + std::to_string(type));
        Reset_All_Records();
        fd_test::Load_Pile(p);
        fd_test::Set_Head(type, yt, type == 4 ? 2.0e5 : slope);
        Solve_Pile_Deflection_FD(1);
        EXPECT_NEAR(fd_test::Head_Shear_From_Pass(), 1500.0, 1e-6 * 1500.0);
        EXPECT_NEAR(fd_test::Head_Moment_From_Pass(), 2.0e5, 1e-6 * 2.0e5);
    }
}

TEST_F(FD_Pass, AxialForceIsTheThrustAtEveryNodeAndZeroBelowTheTip) {
    Node_Arrays.Px_Node.Fill(1, Max_Nodes, 77.0);
    Pile p;
    p.Thrust = 12345.0;
    fd_test::Load_Pile(p);
    fd_test::Set_Head(1, 100.0, 0.0);
    Solve_Pile_Deflection_FD(1);
    for (int k = 1; k <= p.n; ++k) EXPECT_EQ(Node_Arrays.Px_Node(k), 12345.0);
    for (int k = p.n + 1; k <= Max_Nodes; ++k) EXPECT_EQ(Node_Arrays.Px_Node(k), 0.0);
}

TEST_F(FD_Pass, SecondNodeTakesTheHeadStiffnessAndTheTipIsExtrapolated) {
    Pile p;
    p.EI = [](int k) { return k == 2 ? 3.0e9 : 1.0e10; };
    fd_test::Load_Pile(p);
    fd_test::Set_Head(1, 1000.0, 0.0);
    Solve_Pile_Deflection_FD(1);
    EXPECT_EQ(Node_Arrays.EI_Node(2), 1.0e10);
    const int n = p.n;
    EXPECT_EQ(Node_Arrays.Y_Node(n + 1), 2.0 * Node_Arrays.Y_Node(n) - Node_Arrays.Y_Node(n - 1));
}

// ---- tip curves ----

struct Tip_Shear_Case {
    double Y_Tip;      // previous deflection of the tip
    double Expected;   // tip shear
};

TEST_F(FD_Pass, TipShearCurveLookup) {
    // points (0, 100), (0.5, 300), (1.5, 500)
    const double ys[3] = {0.0, 0.5, 1.5}, vs[3] = {100.0, 300.0, 500.0};
    const Tip_Shear_Case cases[] = {
        {0.0, 100.0},     // exactly zero: the first point, positive
        {0.25, 200.0},    // halfway along the first segment
        {0.5, 300.0},     // on a point: the segment ending there
        {1.0, 400.0},     // halfway along the second segment
        {-1.0, -400.0},   // negative deflection: negated
        {1.5, 500.0},     // the last point
        {9.0, 500.0},     // beyond the curve: the last point's shear
        {-9.0, -500.0},
    };
    for (const Tip_Shear_Case& c : cases) {
        SCOPED_TRACE("y(tip) = " + std::to_string(c.Y_Tip));
        Reset_All_Records();
        Tip_And_Side_Curves.i_Tip_Shear_Points = 3;
        for (int k = 1; k <= 3; ++k) {
            Tip_And_Side_Curves.Tip_Shear_Y(k) = ys[k - 1];
            Tip_And_Side_Curves.Tip_Shear_V(k) = vs[k - 1];
        }
        Run_Status.ib_UseTipShear = L_True;
        Pile p;
        fd_test::Load_Pile(p);
        Node_Arrays.Y_Node(p.n) = c.Y_Tip;
        fd_test::Set_Head(1, 0.0, 0.0);
        Solve_Pile_Deflection_FD(2);
        EXPECT_DOUBLE_EQ(Analysis_Scalars.Tip_Shear, c.Expected);
    }
}

TEST_F(FD_Pass, TipMomentFollowsTheTipRotationWithOppositeSign) {
    Pile p;
    fd_test::Load_Pile(p);
    const double h = Analysis_Scalars.Increment_Length;
    Tip_And_Side_Curves.i_Tip_Moment_Points = 2;
    Tip_And_Side_Curves.Tip_Moment_Rotation(2) = 0.01;
    Tip_And_Side_Curves.Tip_Moment_M(2) = 1000.0;
    Run_Status.ib_UseTipMoment = L_True;
    fd_test::Set_Head(1, 0.0, 0.0);
    // rotation +0.005: half the curve, negated
    Node_Arrays.Y_Node(p.n - 1) = 0.0;
    Node_Arrays.Y_Node(p.n) = 0.005 * h;
    Solve_Pile_Deflection_FD(2);
    EXPECT_NEAR(Analysis_Scalars.Tip_Moment, -500.0, 1e-9);
    // rotation -0.02: beyond the curve, positive
    Node_Arrays.Y_Node(p.n - 1) = 0.0;
    Node_Arrays.Y_Node(p.n) = -0.02 * h;
    Solve_Pile_Deflection_FD(3);
    EXPECT_DOUBLE_EQ(Analysis_Scalars.Tip_Moment, 1000.0);
}

TEST_F(FD_Pass, TipValuesWithoutTheirOptionAreZero) {
    Analysis_Scalars.Tip_Shear = 55.0;
    Analysis_Scalars.Tip_Moment = 66.0;
    Pile p;
    fd_test::Load_Pile(p);
    fd_test::Set_Head(1, 0.0, 0.0);
    Solve_Pile_Deflection_FD(4);
    EXPECT_EQ(Analysis_Scalars.Tip_Shear, 0.0);
    EXPECT_EQ(Analysis_Scalars.Tip_Moment, 0.0);
}

TEST_F(FD_Pass, OnePointTipCurvesKeepTheLastPassValueWithinACaseOnly) {
    Run_Status.ib_UseTipShear = L_True;
    Run_Status.ib_UseTipMoment = L_True;
    Tip_And_Side_Curves.i_Tip_Shear_Points = 1;
    Tip_And_Side_Curves.i_Tip_Moment_Points = 1;
    Pile p;
    fd_test::Load_Pile(p);
    fd_test::Set_Head(1, 0.0, 0.0);
    Analysis_Scalars.Tip_Shear = 55.0;   // left by the set-up of no case
    Analysis_Scalars.Tip_Moment = 66.0;  // left by an earlier case
    Solve_Pile_Deflection_FD(2);
    EXPECT_EQ(Analysis_Scalars.Tip_Shear, 55.0);
    EXPECT_EQ(Analysis_Scalars.Tip_Moment, 66.0);
    // a new case starts with iteration 1: the earlier case's tip moment is gone
    Solve_Pile_Deflection_FD(1);
    EXPECT_EQ(Analysis_Scalars.Tip_Moment, 0.0);
}

// ---- side-resistance couples ----

struct Couple_Case {
    double Y_Above, Y_Below;  // previous deflections at nodes 2 and 4
    double Sign;              // expected sign of the couple of the pair (2, 3)
};

TEST_F(FD_Pass, SideCouplesTurnWithTheDeflectionGradient) {
    const Couple_Case cases[] = {{0.1, 0.3, 1.0}, {0.3, 0.1, -1.0}, {0.2, 0.2, 0.0}};
    for (const Couple_Case& c : cases) {
        SCOPED_TRACE("sign " + std::to_string(c.Sign));
        Reset_All_Records();
        Run_Status.ib_UseSideResistanceMoment = L_True;
        Pile p;
        p.n = 8;
        p.W = [](int) { return 4.0; };
        fd_test::Load_Pile(p);
        for (int k = 1; k <= p.n; ++k) Node_Arrays.Side_Couple_Node(k) = (k % 2 == 0) ? 7.0 : -7.0;
        Node_Arrays.Y_Node(2) = c.Y_Above;
        Node_Arrays.Y_Node(4) = c.Y_Below;
        Node_Arrays.Side_Couple_Load_Node(1) = 99.0;  // stale: node 1 carries no couple
        fd_test::Set_Head(1, 0.0, 0.0);
        Solve_Pile_Deflection_FD(2);
        EXPECT_EQ(Node_Arrays.W_Node(2), 4.0 + c.Sign * 7.0);
        EXPECT_EQ(Node_Arrays.W_Node(3), 4.0 - c.Sign * 7.0);
        EXPECT_EQ(Node_Arrays.W_Node(1), 4.0);
        EXPECT_EQ(Node_Arrays.W_Node(p.n), 4.0);
        EXPECT_EQ(Node_Arrays.Side_Couple_Load_Node(1), 0.0);
    }
}

// Where the latest p-y pass stored a soil-movement load, the couple is added to that load; the
// other nodes take it on their distributed load (W_Copy), whatever W_Node held before the pass.
TEST_F(FD_Pass, SideCouplesAreAddedToTheSoilMovementLoadOfTheLatestPyPass) {
    Run_Status.ib_UseSideResistanceMoment = L_True;
    Pile p;
    p.n = 8;
    p.W = [](int) { return 4.0; };
    fd_test::Load_Pile(p);
    for (int k = 1; k <= p.n; ++k) {
        Node_Arrays.Side_Couple_Node(k) = (k % 2 == 0) ? 7.0 : -7.0;
        Node_Arrays.W_Node(k) = 99.0;  // the couples of the pass before, or a load of another mesh
        Node_Arrays.Y_Node(k) = 0.1 * k;  // deflection growing with depth: couples of sign +1
    }
    for (const int k : {2, 5}) {
        Soil_Movement.Node_Soil_Movement_Load(k) = 30.0 + k;
        Soil_Movement.b_Soil_Movement_Load_Stored(k) = L_True;
    }
    Soil_Movement.Node_Soil_Movement_Load(3) = 50.0;  // not stored by the latest pass
    fd_test::Set_Head(1, 0.0, 0.0);
    Solve_Pile_Deflection_FD(2);
    const double expected[] = {4.0, 32.0 + 7.0, 4.0 - 7.0, 4.0 + 7.0, 35.0 - 7.0, 4.0 + 7.0, 4.0 - 7.0, 4.0};
    for (int k = 1; k <= p.n; ++k) EXPECT_EQ(Node_Arrays.W_Node(k), expected[k - 1]) << k;
}

TEST_F(FD_Pass, SideCouplesAreLeftOutOfLRFDRuns) {
    Run_Status.ib_UseSideResistanceMoment = L_True;
    Run_Status.ib_UseLRFD = L_True;
    Pile p;
    p.n = 8;
    fd_test::Load_Pile(p);
    Node_Arrays.Side_Couple_Node(2) = 7.0;
    Node_Arrays.Y_Node(4) = 1.0;
    Node_Arrays.W_Node(2) = 3.0;  // the LRFD load stands as the set-up left it
    fd_test::Set_Head(1, 0.0, 0.0);
    Solve_Pile_Deflection_FD(2);
    EXPECT_EQ(Node_Arrays.W_Node(2), 3.0);
}

TEST_F(FD_Pass, OddNodeCountLeavesTheLastTwoNodesWithoutACouple) {
    Run_Status.ib_UseSideResistanceMoment = L_True;
    Pile p;
    p.n = 9;  // pairs (2,3), (4,5), (6,7)
    fd_test::Load_Pile(p);
    for (int k = 1; k <= p.n; ++k) {
        Node_Arrays.Side_Couple_Node(k) = 5.0;
        Node_Arrays.Y_Node(k) = 0.1 * k;
    }
    fd_test::Set_Head(1, 0.0, 0.0);
    Solve_Pile_Deflection_FD(2);
    for (int k = 2; k <= 7; ++k) EXPECT_EQ(Node_Arrays.W_Node(k), 5.0) << "node " << k;
    EXPECT_EQ(Node_Arrays.W_Node(1), 0.0);
    EXPECT_EQ(Node_Arrays.W_Node(8), 0.0);
    EXPECT_EQ(Node_Arrays.W_Node(9), 0.0);
}

// ---- the change of deflection ----

class FD_Change : public FD_Pass {
protected:
    // An unloaded free pile solves to zero deflection whatever the previous deflections are
    // (no tip curve or couple in use), so a previous deflection of d at node k is a change of
    // exactly abs(d) there.
    void SetUp() override {
        FD_Pass::SetUp();
        Pile p;
        p.n = 12;
        fd_test::Load_Pile(p);
        fd_test::Set_Head(1, 0.0, 0.0);
    }
    void Place_Changes(const std::vector<std::pair<int, double>>& changes) {
        Node_Arrays.Y_Node.Fill(1, 13, 0.0);
        for (const auto& [k, d] : changes) Node_Arrays.Y_Node(k) = d;
    }
};

struct Change_Case {
    const char* Name;
    std::vector<std::pair<int, double>> Changes;
    double Expected_Max;
    int Expected_Node;
};

TEST_F(FD_Change, LargestChangeAndItsNode) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Change_Case> cases = {
        {"single node", {{7, 0.3}}, 0.3, 7},
        {"tie keeps the upper node", {{5, -0.5}, {9, 0.5}}, 0.5, 5},
        {"node 1 is reported as node 2", {{1, 0.8}, {2, 0.1}}, 0.8, 2},
        {"tie with the head keeps node 2", {{1, 0.25}, {6, -0.25}}, 0.25, 2},
        {"not a number below the head never wins", {{4, nan}, {10, 0.2}}, 0.2, 10},
        {"not a number only", {{4, nan}}, 0.0, 2},
        {"the tip", {{12, 1.0}, {3, 0.999}}, 1.0, 12},
    };
    for (const Change_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Place_Changes(c.Changes);
        Solve_Pile_Deflection_FD(2);
        EXPECT_EQ(Analysis_Scalars.dY_Max, c.Expected_Max);
        EXPECT_EQ(Analysis_Scalars.i_dY_Max_Node, c.Expected_Node);
        for (int k = 1; k <= 12; ++k) ASSERT_EQ(Node_Arrays.Y_Node(k), 0.0);
    }
}

TEST_F(FD_Change, NotANumberAtTheHeadReachesTheCallersTest) {
    Place_Changes({{2, std::numeric_limits<double>::quiet_NaN()}, {5, 0.4}});
    Solve_Pile_Deflection_FD(2);
    EXPECT_TRUE(std::isnan(Analysis_Scalars.dY_Max));
}

TEST_F(FD_Change, FirstPassOfACaseMeasuresItsChangeAgainstZero) {
    Place_Changes({{6, 0.3}});
    Analysis_Scalars.dY_Max_Previous = 5.0;  // left by an earlier case
    Solve_Pile_Deflection_FD(1);
    EXPECT_NEAR(Analysis_Scalars.dY_Max, 0.3, 1e-12);
    EXPECT_EQ(Analysis_Scalars.Delta_dY_Max, Analysis_Scalars.dY_Max);
    EXPECT_EQ(Analysis_Scalars.dY_Max_Previous, Analysis_Scalars.dY_Max);
    Place_Changes({{6, 0.1}});
    Solve_Pile_Deflection_FD(2);
    EXPECT_NEAR(Analysis_Scalars.Delta_dY_Max, 0.2, 1e-12);
    EXPECT_NEAR(Analysis_Scalars.dY_Max_Previous, 0.1, 1e-12);
}

TEST_F(FD_Change, OnlyTheHeadNodesMoving) {
    Place_Changes({{1, 0.02}, {2, 0.01}});
    Solve_Pile_Deflection_FD(2);
    EXPECT_EQ(Analysis_Scalars.i_dY_Max_Node, 2);
    EXPECT_NEAR(Analysis_Scalars.dY_Max, 0.02, 1e-12);
}

}  // namespace
