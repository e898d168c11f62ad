// The liquefied sand criterion in solution mode: the hand values of Rollins et al. (2005) at two
// points, the normalized depth of deeper layers, the US curve as the SI curve converted, the
// starting modulus at zero deflection (a pile entirely in liquefied sand is otherwise without
// support on the first pass), soil movements and the end of the layer on an error.
// Hand values from p = Pd A (B y)^C with y in mm, A = 3e-7 (1 + z)^6.05, B = 2.8 (1 + z)^0.11,
// C = 2.85 (1 + z)^-0.41, Pd = 3.81 ln b + 5.6 above 0.3 m and b / 0.3 below.
#include <gtest/gtest.h>

#include <cmath>

#include "records/problem_data.h"
#include "records/py_input_tables.h"
#include "soil/layer_dispatch.h"
#include "soil/liquefied_sand.h"
#include "soil/hybrid_liquefied_sand.h"
#include "soil/py_criteria.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;

constexpr double Metres_per_Inch = 0.0254;
constexpr double Lb_per_In_per_kN_per_M = 5.710147152;

class Liquefied_Sand : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units(2);
        Set_PY_Type_Names();
    }
    // One liquefied-sand layer 0 .. 10 m of unit weight 9 kN/m3, nodes every metre.
    static void SI_Layer(double b) {
        Set_Mesh(11, 1.0);
        Set_Pile_Width(b, 10.0);
        Set_Layers({{PY_Liquefied_Sand, 0.0, 10.0}});
        Set_Points(Soil_Layer_Table.Gamma_Point, {{9.0, 9.0}});
        Assign_Nodes_To_Layers(11);
    }
    // The resistance the criterion gives node i at deflection y: its secant modulus times y.
    static double P_at(int i, double y) {
        Node_Arrays.Y_Node(i) = y;
        Compute_PY_Curves_By_Layer(1);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        return Node_Arrays.Es_Node(i) * y;
    }
};

TEST_F(Liquefied_Sand, HandValues) {
    // b = 0.3 m, z = 1 m: A = 3e-7 x 2^6.05 = 1.98771e-5, B = 2.8 x 2^0.11 = 3.02184,
    // C = 2.85 x 2^-0.41 = 2.14498, Pd = 1; p(50 mm) = A (151.09)^C = 0.9392 kN/m; at 150 mm
    // 9.9126 kN/m, below the cap: the curve rises to 150 mm.
    const Liquefied_Sand_Curve shallow = Liquefied_Sand_Curve_at(1, 0.3, 1.0, 9.0);
    EXPECT_NEAR(shallow.k.A, 1.98771e-5, 1e-10);
    EXPECT_NEAR(shallow.k.B, 3.02184, 1e-5);
    EXPECT_NEAR(shallow.k.C, 2.14498, 1e-5);
    EXPECT_EQ(shallow.P_d, 1.0);
    EXPECT_FALSE(shallow.Limited);
    EXPECT_EQ(shallow.y_u, 0.15);
    // b = 0.6 m, z = 3 m: Pd = 3.81 ln 0.6 + 5.6 = 3.65375; the unscaled curve reaches 15 kN/m
    // at y_u = exp(ln(15 / A) / C - ln B) = 99.86 mm; p_max = 15 Pd = 54.81 kN/m.
    const Liquefied_Sand_Curve deep = Liquefied_Sand_Curve_at(1, 0.6, 3.0, 9.0);
    EXPECT_TRUE(deep.Limited);
    EXPECT_NEAR(deep.p_max, 54.81, 0.005);
    EXPECT_NEAR(deep.y_u, 0.09986, 0.000005);

    const struct {
        double b;
        int Node;  // at z = node - 1 m
        double y, p, tolerance;
    } cases[] = {
        {0.3, 2, 0.05, 0.9392, 0.00005},
        {0.3, 2, 0.15, 9.9126, 0.00005},
        {0.3, 2, 0.30, 9.9126, 0.00005},  // flat beyond 150 mm
        {0.6, 4, 0.05, 17.94, 0.005},
        {0.6, 4, 0.12, 54.81, 0.005},     // beyond y_u: the cap
    };
    for (const auto& c : cases) {
        SetUp();
        SI_Layer(c.b);
        EXPECT_NEAR(P_at(c.Node, c.y), c.p, c.tolerance) << "b " << c.b << " y " << c.y;
    }
}

TEST_F(Liquefied_Sand, DeeperLayersUseTheStressNormalizedDepth) {
    // Layer 1 takes the depth below ground; deeper layers z gamma / 10, even at 10 kN/m3.
    EXPECT_EQ(Liquefied_Sand_Curve_at(1, 0.6, 3.0, 20.0).z_n, 3.0);
    EXPECT_EQ(Liquefied_Sand_Curve_at(2, 0.6, 3.0, 10.0).z_n, 3.0);
    EXPECT_EQ(Liquefied_Sand_Curve_at(2, 0.6, 3.0, 20.0).z_n, 6.0);
    // US: 0.0254 z gamma / 0.0368396 (10 kN/m3 in lb/in3).
    Use_Memory_Units(1);
    EXPECT_NEAR(Liquefied_Sand_Curve_at(2, 24.0, 100.0, 0.0368396).z_n, 2.54, 1e-12);
    EXPECT_NEAR(Liquefied_Sand_Curve_at(1, 24.0, 100.0, 0.0368396).z_n, 2.54, 1e-12);
}

TEST_F(Liquefied_Sand, DiameterFactors) {
    EXPECT_EQ(Liquefied_Sand_Diameter_Factor(0.3), 1.0);  // b / 0.3 at exactly 0.3 m
    EXPECT_DOUBLE_EQ(Liquefied_Sand_Diameter_Factor(0.31), 3.81 * std::log(0.31) + 5.6);
    EXPECT_DOUBLE_EQ(Liquefied_Sand_Diameter_Factor(0.15), 0.5);
    // the hybrid form is continuous at 0.3 m
    EXPECT_NEAR(Hybrid_Diameter_Factor(0.3), 3.81 * std::log(0.3) + 5.6, 1e-14);
    EXPECT_DOUBLE_EQ(Hybrid_Diameter_Factor(0.15), 1.0128636155181834 * 0.5);
}

// The same layer in US units gives the SI curve converted with 25.4 mm per inch and
// 5.710147152 lb/in per kN/m.
TEST_F(Liquefied_Sand, TheUSCurveIsTheSICurveConverted) {
    const double b = 0.6, z = 3.0;
    for (double y_m : {0.01, 0.05, 0.09, 0.2}) {
        Use_Memory_Units(2);
        const double p_si = Liquefied_Sand_P(Liquefied_Sand_Curve_at(1, b, z, 9.0), y_m);
        Use_Memory_Units(1);
        const Liquefied_Sand_Curve us = Liquefied_Sand_Curve_at(1, b / Metres_per_Inch, z / Metres_per_Inch, 9.0 / 271.4471312);
        EXPECT_NEAR(Liquefied_Sand_P(us, y_m / Metres_per_Inch), p_si * Lb_per_In_per_kN_per_M, 1e-9 * p_si) << y_m;
    }
    // and through the criterion at a node 3 m (118.11 in) deep
    Use_Memory_Units(1);
    Set_Mesh(11, 1.0 / Metres_per_Inch);
    Set_Pile_Width(b / Metres_per_Inch, 10.0 / Metres_per_Inch);
    Set_Layers({{PY_Liquefied_Sand, 0.0, 10.0 / Metres_per_Inch}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{9.0 / 271.4471312, 9.0 / 271.4471312}});
    Assign_Nodes_To_Layers(11);
    EXPECT_NEAR(P_at(4, 0.05 / Metres_per_Inch), 17.9415 * Lb_per_In_per_kN_per_M, 0.0005 * Lb_per_In_per_kN_per_M);
}

// The curve leaves the origin with zero slope, so every node of a pile entirely in liquefied sand
// would have a modulus of zero on the first pass of a case, when no node has deflected: a singular
// system. The pass starts instead from the secant modulus of the rising branch, p_max / y_u, with
// the multipliers as at any other deflection.
TEST_F(Liquefied_Sand, ZeroDeflectionStartsFromTheSecantOfTheRisingBranch) {
    SI_Layer(0.6);
    Run_Status.ib_UsePYModifiers = L_True;
    PY_Modifier_Table.i_Number_of_PYMod_Points = 2;
    PY_Modifier_Table.XPYMod(2) = 20.0;
    PY_Modifier_Table.PMult(1) = PY_Modifier_Table.PMult(2) = 0.5;
    PY_Modifier_Table.YMult(1) = PY_Modifier_Table.YMult(2) = 2.0;
    Compute_PY_Curves_By_Layer(1);
    const Liquefied_Sand_Curve deep = Liquefied_Sand_Curve_at(1, 0.6, 3.0, 9.0);
    EXPECT_DOUBLE_EQ(Node_Arrays.Es_Node(4), 0.25 * deep.p_max / deep.y_u);
    EXPECT_NEAR(Node_Arrays.Es_Node(4), 0.25 * 54.806 / 0.099858, 0.01);
    for (int i = 1; i <= 11; ++i) EXPECT_GT(Node_Arrays.Es_Node(i), 0.0) << "node " << i;
}

TEST_F(Liquefied_Sand, SoilMovementsAndTheNumberOfCycles) {
    SI_Layer(0.6);
    Analysis_Scalars.Number_of_Cycles = -3.0;
    Run_Status.ib_Soil_Move_One = L_True;
    for (int i = 1; i <= 11; ++i) Soil_Movement.Node_Soil_Movement(i) = 0.01;
    Node_Arrays.Y_Node(4) = 0.06;  // 50 mm past the soil
    Compute_PY_Curves_By_Layer(1);
    EXPECT_NEAR(Node_Arrays.Es_Node(4) * 0.05, 17.94, 0.005);
    EXPECT_DOUBLE_EQ(Node_Arrays.W_Node(4), 0.01 * Node_Arrays.Es_Node(4));
    EXPECT_EQ(Analysis_Scalars.Number_of_Cycles, 1.0);  // a count not above zero becomes one
}

TEST_F(Liquefied_Sand, ADepthBelowTheUnitWeightDataEndsTheLayer) {
    SI_Layer(0.6);
    Set_Layers({{PY_Liquefied_Sand, 0.0, 5.0}});  // the data end at 5 m, the layer's nodes go on
    Set_Points(Soil_Layer_Table.Gamma_Point, {{9.0, 9.0}});
    Assign_Nodes_To_Layers(11);
    for (int i = 1; i <= 11; ++i) Node_Arrays.Es_Node(i) = 7.0;
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 115);
    EXPECT_NE(Node_Arrays.Es_Node(6), 7.0);  // 5 m: still within the data
    for (int i = 7; i <= 11; ++i) EXPECT_EQ(Node_Arrays.Es_Node(i), 7.0) << "node " << i;
}

}  // namespace
