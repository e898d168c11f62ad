// The criterion of user-input p-y curves in solution mode: the hand values of two curves read at
// one deflection and interpolated in depth, the initial slope at tiny deflections, the reading
// rules of one curve, the vertical depth of a battered pile, soil movements, and the refusal of
// curves that cannot be read (fewer than two points, deflections not increasing, a bottom curve
// not below the top one). Hand values by linear interpolation.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "records/problem_data.h"
#include "records/user_py_curves.h"
#include "soil/layer_dispatch.h"
#include "soil/py_criteria.h"
#include "soil/user_input_py.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;

using Points = std::vector<std::pair<double, double>>;

void Set_User_Curve(int c, double depth, const Points& points) {
    User_PY_Curves.UserPY_P(c, 0) = depth;
    User_PY_Curves.i_UserPY_Num_Points(c) = static_cast<int>(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        User_PY_Curves.UserPY_Y(c, static_cast<int>(k) + 1) = points[k].first;
        User_PY_Curves.UserPY_P(c, static_cast<int>(k) + 1) = points[k].second;
    }
}

class User_Input_PY : public ::testing::Test {
protected:
    // The curves of the hand values: top (0,0), (0.5,500), (2,1000) at 0 in and bottom (0,0),
    // (1,2000), (3,3000) at 240 in; nodes every 24 in, node 6 at mid-depth.
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units(1);
        Set_PY_Type_Names();
        Set_Mesh(11, 24.0);
        Set_Pile_Width(24.0, 240.0);
        Set_Layers({{PY_User_Curves, 0.0, 240.0}});
        Set_User_Curve(1, 0.0, {{0.0, 0.0}, {0.5, 500.0}, {2.0, 1000.0}});
        Set_User_Curve(2, 240.0, {{0.0, 0.0}, {1.0, 2000.0}, {3.0, 3000.0}});
        Assign_Nodes_To_Layers(11);
    }
    static double P_at(int i, double y) {
        Node_Arrays.Y_Node(i) = y;
        Compute_PY_Curves_By_Layer(1);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        return Node_Arrays.Es_Node(i) * y;
    }
};

// Mid-depth: p(1) = (666.67 + 2000) / 2 = 1333.33; p(5) = (1000 + 3000) / 2 = 2000 (both flat
// beyond their last points); initial slope (1000 + 2000) / 2 = 1500.
TEST_F(User_Input_PY, HandValues) {
    const struct {
        int Node;
        double y, p;
    } cases[] = {
        {6, 1.0, 4000.0 / 3.0}, {6, 5.0, 2000.0}, {6, 0.5, 750.0},
        {1, 0.5, 500.0},   // the top depth: the top curve alone, at an interior point
        {11, 2.0, 2500.0}, // the bottom depth: the bottom curve alone
        {3, 1.25, 0.8 * 750.0 + 0.2 * 2125.0},
    };
    for (const auto& c : cases) EXPECT_NEAR(P_at(c.Node, c.y), c.p, 1e-9) << "node " << c.Node << " y " << c.y;
    Node_Arrays.Y_Node.Fill(1, 11, 0.0);
    Compute_PY_Curves_By_Layer(1);
    EXPECT_DOUBLE_EQ(Node_Arrays.Es_Node(6), 1500.0);
    EXPECT_DOUBLE_EQ(Node_Arrays.Es_Node(1), 1000.0);
    Node_Arrays.Y_Node(6) = 5.0e-15;  // below 1e-14: the initial slope too
    Compute_PY_Curves_By_Layer(1);
    EXPECT_DOUBLE_EQ(Node_Arrays.Es_Node(6), 1500.0);
}

TEST_F(User_Input_PY, ReadingOneCurve) {
    // 4 points; below a first deflection above zero the curve is read on the line from the origin
    // to its first point (the search for a segment would otherwise fall to the last segment and
    // extrapolate it, 350 + 30 (0.1 - 2) = 293 at y = 0.1).
    Set_User_Curve(3, 0.0, {{0.2, 100.0}, {1.0, 300.0}, {2.0, 350.0}, {3.0, 380.0}});
    const struct {
        double y, p;
    } cases[] = {{0.2, 100.0}, {0.1, 50.0}, {0.0, 0.0}, {0.6, 200.0}, {1.0, 300.0}, {2.5, 365.0}, {3.0, 380.0},
                 {9.0, 380.0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(User_PY_Curve_P(3, c.y), c.p) << c.y;
    EXPECT_EQ(User_PY_Curve_Last_P(3), 380.0);
}

// Curves of different numbers of points are each read at the deflection, then interpolated.
TEST_F(User_Input_PY, CurvesOfDifferentLengths) {
    Set_User_Curve(2, 240.0, {{0.0, 0.0}, {0.25, 1000.0}, {1.0, 2000.0}, {2.0, 2200.0}, {3.0, 3000.0}});
    // y = 1.5: top 500 + 1 x 500 / 1.5 = 833.33, bottom 2100; mid-depth 1466.67
    EXPECT_NEAR(P_at(6, 1.5), (500.0 + 500.0 / 1.5 + 2100.0) / 2.0, 1e-9);
    Node_Arrays.Y_Node(6) = 0.0;
    Compute_PY_Curves_By_Layer(1);
    EXPECT_DOUBLE_EQ(Node_Arrays.Es_Node(6), (1000.0 + 4000.0) / 2.0);  // slopes to the second points
}

TEST_F(User_Input_PY, TheVerticalDepthOfABatteredPile) {
    // Node 6 lies 120 in along the pile but 60 in below the head: a quarter of the way down.
    Node_Arrays.X_Node(6) = 120.0;
    Node_Arrays.Z_Node(6) = 60.0;
    EXPECT_NEAR(P_at(6, 2.0), 0.75 * 1000.0 + 0.25 * 2500.0, 1e-9);
}

TEST_F(User_Input_PY, SoilMovementsLoadTheNodes) {
    Run_Status.ib_Soil_Move_One = L_True;
    for (int i = 1; i <= 11; ++i) Soil_Movement.Node_Soil_Movement(i) = 0.5;
    Node_Arrays.Y_Node(6) = 1.5;  // 1.0 past the soil
    Compute_PY_Curves_By_Layer(1);
    EXPECT_NEAR(Node_Arrays.Es_Node(6), 4000.0 / 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(Node_Arrays.W_Node(6), 0.5 * Node_Arrays.Es_Node(6));
}

// A curve the criterion cannot read ends the run with Input Data Error 45 before any node; a
// bottom curve not below the top one with Input Data Error 58.
TEST_F(User_Input_PY, CurvesThatCannotBeReadAreRefused) {
    const struct {
        const char* What;
        int Curve;
        Points Curve_Points;
        double Bottom_Depth;
        int Code;
        const char* Problem;
    } cases[] = {
        {"one point", 1, {{0.0, 0.0}}, 240.0, 145,
         "Problem:  The user-input p-y curve at the top of soil layer 1 has 1 points."},
        {"no point", 2, {}, 240.0, 145,
         "Problem:  The user-input p-y curve at the bottom of soil layer 1 has 0 points."},
        {"repeated deflection", 2, {{0.0, 0.0}, {1.0, 10.0}, {1.0, 20.0}}, 240.0, 145,
         "Problem:  The user-input p-y curve at the bottom of soil layer 1 has 3 points."},
        {"negative first deflection", 1, {{-1.0, -10.0}, {0.0, 0.0}, {1.0, 10.0}}, 240.0, 145,
         "Problem:  The user-input p-y curve at the top of soil layer 1 has 3 points."},
        {"curves at one depth", 2, {{0.0, 0.0}, {1.0, 2000.0}}, 0.0, 158,
         "Problem:  The bottom of soil layer 1 at .0000 in is not below its top at .0000 in."},  // gfortran F0.4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        SetUp();
        Set_User_Curve(c.Curve, c.Curve == 1 ? 0.0 : c.Bottom_Depth, c.Curve_Points);
        for (int i = 1; i <= 11; ++i) Node_Arrays.Es_Node(i) = 7.0;
        Compute_PY_Curves_By_Layer(1);
        EXPECT_EQ(Run_Status.i_Error_Code, c.Code);
        for (int i = 1; i <= 11; ++i) EXPECT_EQ(Node_Arrays.Es_Node(i), 7.0) << "node " << i;
        ASSERT_GE(Messages().size(), 3u);
        EXPECT_EQ(Messages()[2], c.Problem);
        if (c.Code == 145) {
            const std::vector<std::string> block = {
                "**** Input Data Error No. 45 ****", "", c.Problem,
                "          A p-y curve is read between its points: it needs at least two, with",
                "          deflections that start at zero or above and increase from point to point.", "",
                "Solution: Give the curve at least two points in the order of increasing deflection,",
                "          starting at zero deflection.", ""};
            EXPECT_EQ(Messages(), block);
        }
    }
}

}  // namespace
