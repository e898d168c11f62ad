// Loads placed at the nodes: the side resistance at a depth and the couples it gives node
// pairs (a constant side resistance s gives 2 s b^2 / h by hand), and the soil movement of a
// profile at the nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/node_loads.h"
#include "base/run_status.h"
#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "records/tip_and_side_curves.h"
#include "support/reset_records.h"

namespace {

// pi/2 to ten digits times 2/pi: the factor by which the couple differs from 2 s b^2 / h.
constexpr double Couple_Rounding = 1e-9;

void Set_Side_Table(const std::vector<double>& depths, const std::vector<double>& values) {
    auto& t = Tip_And_Side_Curves;
    t.i_Side_Resistance_Points = static_cast<int>(depths.size());
    for (std::size_t k = 0; k < depths.size(); ++k) {
        t.Side_Resistance_Depth(static_cast<int>(k) + 1) = depths[k];
        t.Side_Resistance_Value(static_cast<int>(k) + 1) = values[k];
    }
}

// An SI pile of 10 m, h = 1 m, of p-y width b = 0.6 m, with the side-resistance option on.
void Load_Side_Pile(int nodes) {
    Reset_All_Records();
    Run_Options.IUNITS = 2;
    Run_Status.ib_UseSideResistanceMoment = L_True;
    Pile_Geometry.Pile_Length = 10.0;
    Pile_Geometry.i_Number_of_Sections = 1;
    auto& p = Pile_Property_Points;
    Analysis_Scalars.i_Number_of_Property_Points = 2;
    p.XProp(1) = 0.0;
    p.XProp(2) = 10.0;
    p.Prop_Diameter(1) = p.Prop_Diameter(2) = 0.6;
    Analysis_Scalars.Increment_Length = 1.0;
    Analysis_Scalars.i_Number_of_Nodes = nodes;
}

TEST(Side_Resistance, ValueAtDepthIsLinearInsideTheTableAndZeroOutside) {
    Reset_All_Records();
    EXPECT_EQ(fn_Side_Resistance_at_Depth_X(3.0), 0.0);  // no table
    Set_Side_Table({2.0, 4.0, 8.0}, {10.0, 20.0, 60.0});
    struct Case {
        double X, Expected;
    };
    for (const Case& c : {Case{1.9, 0.0}, Case{2.0, 10.0}, Case{3.0, 15.0}, Case{4.0, 20.0}, Case{6.0, 40.0},
                          Case{7.0, 50.0}, Case{8.0, 60.0}, Case{8.1, 0.0}, Case{-1.0, 0.0}})
        EXPECT_DOUBLE_EQ(fn_Side_Resistance_at_Depth_X(c.X), c.Expected) << c.X;
}

// A constant side resistance s over the whole pile: +2 s b^2 / h at the upper node of every
// pair (k - 1, k), k = 3, 5, ..., and -2 s b^2 / h at the lower; node 1 never carries one, the
// last two nodes none with an odd node count, the tip alone none with an even count.
TEST(Side_Resistance, ConstantSideResistanceGivesTwoSBSquaredOverH) {
    const double s = 50.0;
    const double b = 0.6;
    const double h = 1.0;
    const double couple = 2.0 * s * b * b / h;
    for (const int nodes : {11, 10}) {
        SCOPED_TRACE(nodes);
        Load_Side_Pile(nodes);
        Set_Side_Table({0.0, 20.0}, {s, s});
        for (int i = 1; i <= 505; ++i) Node_Arrays.Side_Couple_Node(i) = 99.0;
        Compute_Side_Resistance_Moments();
        for (int i = 1; i <= 505; ++i) {
            double expected = 0.0;
            if (i >= 2 && i <= 9) expected = (i % 2 == 0) ? couple : -couple;
            EXPECT_NEAR(Node_Arrays.Side_Couple_Node(i), expected, Couple_Rounding * couple) << i;
        }
    }
}

// Pairs near the head whose nodes lie above the table get only the share of the couple that the
// nodes inside it give; by the formula's averaging, in units of s b^2 / h: 1/8 when only the node
// below the pair lies inside, 15/8 when all but the node above it do, 2 when all four do. A
// batter measures the table at vertical depths.
TEST(Side_Resistance, TableBelowTheHeadAndBatter) {
    const double s = 40.0;
    const double unit = s * 0.6 * 0.6 / 1.0;  // s b^2 / h
    struct Case {
        double Table_Top;
        double Batter;  // radians
        std::vector<double> Pair_Weights;  // couple / (s b^2 / h) of the pairs k = 3, 5, 7
    };
    const Case cases[] = {
        {3.5, 0.0, {0.25 * 0.5, 1.875, 2.0}},
        {4.0, 0.0, {0.25 * 0.5, 1.875, 2.0}},  // the table starts at node 5's depth
        {1.9, std::acos(0.5), {0.25 * 0.5, 1.875, 2.0}},  // vertical depths half those along the pile
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Table_Top);
        Load_Side_Pile(11);
        Pile_Geometry.Pile_Batter_Angle = c.Batter;
        Set_Side_Table({c.Table_Top, 20.0}, {s, s});
        Compute_Side_Resistance_Moments();
        for (std::size_t p = 0; p < c.Pair_Weights.size(); ++p) {
            const int k = 3 + 2 * static_cast<int>(p);
            const double expected = c.Pair_Weights[p] * unit;
            EXPECT_NEAR(Node_Arrays.Side_Couple_Node(k - 1), expected, 1e-8 * unit) << k;
            EXPECT_NEAR(Node_Arrays.Side_Couple_Node(k), -expected, 1e-8 * unit) << k;
        }
    }
}

// With LRFD on, the option off or fewer than three nodes, every couple is cleared and none placed.
TEST(Side_Resistance, NoCouplesUnderLrfdOrWithoutTheOption) {
    struct Case {
        bool Lrfd, Option;
        int Nodes;
    };
    for (const Case& c : {Case{true, true, 11}, Case{false, false, 11}, Case{false, true, 2}}) {
        Load_Side_Pile(c.Nodes);
        Run_Status.ib_UseLRFD = c.Lrfd ? L_True : L_False;
        Run_Status.ib_UseSideResistanceMoment = c.Option ? L_True : L_False;
        Set_Side_Table({0.0, 20.0}, {50.0, 50.0});
        for (int i = 1; i <= 505; ++i) Node_Arrays.Side_Couple_Node(i) = 99.0;
        Compute_Side_Resistance_Moments();
        for (int i = 1; i <= 505; ++i) EXPECT_EQ(Node_Arrays.Side_Couple_Node(i), 0.0) << i;
    }
}

// Soil movement at the nodes: 0 above the first and below the last point, linear between
// points, the search going on from node to node. At a step (two points within 1e-5) a node
// whose bracketing point is the lower of the two gets the mean of both: a step at the top of the
// profile, or a node just below a step. A node exactly at a step inside the profile is bracketed
// by the upper point first and gets its movement.
TEST(Soil_Movement_At_Nodes, LinearBetweenPointsZeroOutside) {
    struct Case {
        std::vector<double> Depths, Moves;
        std::vector<double> Nodes, Expected;
    };
    const Case cases[] = {
        {{1.0, 3.0, 3.0, 5.0},
         {0.0, 0.02, 0.04, 0.0},
         {0.0, 0.5, 1.0, 1.5, 2.0, 3.0, 3.5, 4.0, 5.0, 5.5},
         {0.0, 0.0, 0.0, 0.005, 0.01, 0.02, 0.03, 0.02, 0.0, 0.0}},
        {{2.0, 2.0, 6.0}, {0.01, 0.03, 0.03}, {1.0, 2.0, 4.0, 6.0, 7.0}, {0.0, 0.02, 0.03, 0.03, 0.0}},
        {{1.0, 3.0, 3.000005, 5.0}, {0.0, 0.02, 0.04, 0.0}, {3.0, 3.000002, 5.0}, {0.02, 0.03, 0.0}},
    };
    for (const Case& c : cases) {
        Reset_All_Records();
        const int k = 3;
        auto& sm = Soil_Movement;
        sm.i_Soil_Move_Points(k) = static_cast<int>(c.Depths.size());
        for (std::size_t j = 0; j < c.Depths.size(); ++j) {
            sm.Soil_Move_Depth(static_cast<int>(j) + 1, k) = c.Depths[j];
            sm.Soil_Move_Value(static_cast<int>(j) + 1, k) = c.Moves[j];
        }
        const int n = static_cast<int>(c.Nodes.size());
        for (int i = 1; i <= n; ++i) Node_Arrays.X_Node(i) = c.Nodes[i - 1];
        sm.Node_Soil_Movement(n + 1) = 7.0;
        Assign_Soil_Movement_To_Nodes(n, k);
        for (int i = 1; i <= n; ++i)
            EXPECT_NEAR(sm.Node_Soil_Movement(i), c.Expected[i - 1], 1e-15) << "node at " << c.Nodes[i - 1];
        EXPECT_EQ(sm.Node_Soil_Movement(n + 1), 7.0);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
    }
}

// A profile number outside the tables or a node count beyond the node arrays is not followed
// past them.
TEST(Soil_Movement_At_Nodes, CountsOutsideTheTablesStayInside) {
    Reset_All_Records();
    Soil_Movement.i_Soil_Move_Points(0) = 2;
    Soil_Movement.Soil_Move_Depth(1, 0) = 0.0;
    Soil_Movement.Soil_Move_Depth(2, 0) = 1000.0;
    Soil_Movement.Soil_Move_Value(1, 0) = 1.0;
    Soil_Movement.Soil_Move_Value(2, 0) = 1.0;
    Assign_Soil_Movement_To_Nodes(600, 0);
    EXPECT_EQ(Soil_Movement.Node_Soil_Movement(505), 1.0);
    Assign_Soil_Movement_To_Nodes(10, 101);
    Assign_Soil_Movement_To_Nodes(10, -1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

}  // namespace
