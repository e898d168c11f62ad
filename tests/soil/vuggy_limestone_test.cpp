// The vuggy limestone criterion: the hand values of the curve, the moduli of the solution mode
// (soil movements ignored), warning 308, the printed curve with its stretch, and the refusal of a
// strength of zero. Printed number fields: tests/soil/rock_reference.f90 (gfortran).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/problem_data.h"
#include "base/error_records.h"
#include "soil/layer_dispatch.h"
#include "soil/py_criteria.h"
#include "soil/rock_py_curves.h"
#include "rock_test_profile.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;
using namespace rock_test;

class Vuggy_Limestone_Criterion : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units();
        Set_PY_Type_Names();
        Set_Mesh(21, 12.0);  // nodes at 0 .. 240 in
        Set_Pile_Width(36.0, 240.0);
        One_Layer(2000.0);
    }
    // One layer from the head (the ground) to 240 in: q_u psi, unit weight 0.08 pci.
    static void One_Layer(double q_u) {
        Set_Layers({{PY_Vuggy_Limestone, 0, 240}});
        Set_Points(Soil_Layer_Table.Cohesion_Point, {{q_u, q_u}});
        Set_Points(Soil_Layer_Table.Gamma_Point, {{0.08, 0.08}});
        Assign_Nodes_To_Layers(21);
    }
};

// b = 36 in, q_u = 2000 psi, s_u = 1000 psi: y_1 = 0.0004 x 36 = 0.0144 in, p_1 = 0.8 x 36 x
// 1000 = 28,800 lb/in, k_1 = 2e6 psi; y_u = (36,000 - 28,800) / 100,000 + 0.0144 = 0.0864 in
// (0.0024 b), p(y_u) = b s_u = 36,000 lb/in; beyond, 0.5 x 0.08 x 36 x 120 = 172.8 lb/in at
// 120 in below the ground.
TEST_F(Vuggy_Limestone_Criterion, TheHandValuesOfTheCurve) {
    const Vuggy_Limestone_Curve c = Vuggy_Limestone(36.0, 2000.0, 0.08, 120.0);
    EXPECT_DOUBLE_EQ(c.y_1, 0.0144);
    EXPECT_DOUBLE_EQ(c.y_u, 0.0864);
    EXPECT_DOUBLE_EQ(Vuggy_Limestone_Ultimate(36.0, c.s_u), 36000.0);
    const struct {
        double y, p;
    } points[] = {
        {0.0, 0.0},      {0.0072, 14400.0},  // 2e6 x 0.0072
        {0.0144, 28800.0},                   // 0.8 b s_u
        {0.0504, 32400.0},                   // 100,000 x 0.036 + 28,800
        {0.0865, 172.8}, {1.0, 172.8},
    };
    for (const auto& point : points) EXPECT_NEAR(Vuggy_Limestone_p(c, point.y), point.p, 1e-9) << "y " << point.y;
    // At y_u itself b s_u (the double nearest 0.0864 lies a rounding above the computed y_u).
    EXPECT_NEAR(Vuggy_Limestone_p(c, c.y_u), 36000.0, 1e-9);
}

// Node 11 at 120 in: y' = 0.0504 in gives Es = pmult 32,400 / (ymult y'); a node at rest takes
// k_1 / ymult. Soil movements change neither the deflection read nor the distributed load.
TEST_F(Vuggy_Limestone_Criterion, TheModuliOfTheSolutionModeIgnoreSoilMovements) {
    Set_Multipliers(0.5, 2.0);
    Run_Status.ib_Soil_Move_One = L_True;
    for (int i = 1; i <= 21; ++i) {
        Soil_Movement.Node_Soil_Movement(i) = 0.01;
        Node_Arrays.W_Node(i) = -1.0;
    }
    Node_Arrays.Y_Node(11) = -2.0 * 0.0504;
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_NEAR(Node_Arrays.Es_Node(11), 0.5 * 32400.0 / (2.0 * 0.0504), 1e-6);
    EXPECT_DOUBLE_EQ(Node_Arrays.Es_Node(12), 2.0e6 / 2.0);
    for (int i = 1; i <= 21; ++i) EXPECT_EQ(Node_Arrays.W_Node(i), -1.0) << "node " << i;
}

// Warning 308 once for a strength outside 1,000 to 2,500 psi (6,894.76 to 17,236.89 kPa), tested
// only strictly below the layer top.
TEST_F(Vuggy_Limestone_Criterion, Warning308OnTheStrength) {
    const struct {
        int Units;
        double q_u;
        int Node;
        int Count;
    } cases[] = {
        {1, 1500.0, 5, 0}, {1, 3000.0, 5, 1}, {1, 800.0, 5, 1}, {1, 800.0, 1, 0},
        {2, 10000.0, 5, 0}, {2, 20000.0, 5, 1}, {2, 5000.0, 5, 1},
    };
    for (const auto& c : cases) {
        SetUp();
        Use_Memory_Units(c.Units);
        One_Layer(c.q_u);
        Nodes(c.Node, c.Node);
        Compute_PY_Vuggy_Limestone(1);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_EQ(Warning_Log.Warning_Count(308), c.Count) << c.q_u << " at node " << c.Node;
    }
}

TEST_F(Vuggy_Limestone_Criterion, TheReportedCurve) {
    Print_At(120.0);
    Compute_PY_Vuggy_Limestone(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    const std::vector<std::string> expected = {
        "",
        "",
        "p-y Curve for Vuggy Limestone (Strong Rock) Criteria",
        "",
        Block_Line("Soil Layer Number", "           1"),
        Block_Line("Depth of top of Layer 1 below pile head", "       0.000 ft"),
        Block_Line("Depth of p-y curve below pile head", "      10.000 ft"),
        Block_Line("Depth of p-y curve below ground surface", "      10.000 ft"),
        Block_Line("Pile diameter", "      36.000 in"),
        Block_Line("Uniaxial compressive strength", "    2000.000 psi"),
        Block_Line("p-multiplier", "     1.00000"),
        Block_Line("y-multiplier", "     1.00000"),
        "",
        "   y, inches         p, lbs/in   ",
        "---------------   ---------------",
        "       0.00000           0.00000",
        "       0.01440       28800.00000",
        "       0.01920       29280.00000",
        "       0.02400       29760.00000",
        "       0.02880       30240.00000",
        "       0.03360       30720.00000",
        "       0.03840       31200.00000",
        "       0.04320       31680.00000",
        "       0.04800       32160.00000",
        "       0.05280       32640.00000",
        "       0.05760       33120.00000",
        "       0.06240       33600.00000",
        "       0.06720       34080.00000",
        "       0.07200       34560.00000",
        "       0.07680       35040.00000",
        "       0.08160       35520.00000",
        "       0.08640       36000.00000",
    };
    EXPECT_EQ(Report(), expected);
    ASSERT_EQ(Plot().size(), 18u);
    EXPECT_EQ(Plot()[0], Plot_Line("  0.1200000E+03   17",
                                   "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. 1"));
    EXPECT_EQ(Plot()[17], Plot_Line("  0.8640000E-01  0.3600000E+05",
                                    "Line 8(17): y(in), p(lb/in), for vuggy limestone rock"));
}

// Stretched by an envelope of twice y_u, every deflection doubles: the last row lies beyond y_u
// and shows the residual 172.8 lb/in; an envelope within y_u changes nothing. SI labels.
TEST_F(Vuggy_Limestone_Criterion, TheReportedCurveStretchedAndInSIUnits) {
    Print_At(120.0);
    Run_Options.i_ExtendPYCurves = 1;
    PY_Output_Points.PY_Output_YMax(1) = 0.1728;
    Compute_PY_Vuggy_Limestone(1);
    EXPECT_EQ(Report()[16], Row("     0.02880", " 30240.00000"));  // 2 x 0.0144: 100,000 x 0.0144 + 28,800
    EXPECT_EQ(Report()[31], Row("     0.17280", "   172.80000"));
    SetUp();
    Print_At(120.0);
    Run_Options.i_ExtendPYCurves = 1;
    PY_Output_Points.PY_Output_YMax(1) = 0.05;
    Compute_PY_Vuggy_Limestone(1);
    EXPECT_EQ(Report()[31], Row("     0.08640", " 36000.00000"));

    SetUp();
    Use_Memory_Units(2);
    Set_Pile_Width(0.9, 240.0);
    One_Layer(10000.0);
    Print_At(3.0);
    Compute_PY_Vuggy_Limestone(1);
    EXPECT_EQ(Report()[8], Block_Line("Pile diameter", "     900.000 mm"));
    EXPECT_EQ(Report()[9], Block_Line("Uniaxial compressive strength", "   10000.000 kPa"));
    // y_u = 0.0024 x 0.9 = 0.00216 m, p = 0.9 x 5000 = 4500 kN/m.
    EXPECT_EQ(Report()[31], Row("     0.00216", "  4500.00000"));
    EXPECT_EQ(Plot()[0], Plot_Line("  0.3000000E+01   17",
                                   "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. 1"));
    EXPECT_EQ(Plot()[17], Plot_Line("  0.2160000E-02  0.4500000E+04",
                                    "Line 8(17): y(m),  p(kN/m),  for vuggy limestone rock"));
}

// Without strength y_u is 0/0: the layer is refused instead.
TEST_F(Vuggy_Limestone_Criterion, NoStrengthIsInputDataError64) {
    One_Layer(0.0);
    Node_Arrays.Es_Node(5) = 7.0;
    Nodes(5, 5);
    Compute_PY_Vuggy_Limestone(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 164);
    EXPECT_EQ(Node_Arrays.Es_Node(5), 7.0);
    EXPECT_EQ(Warning_Log.Warning_Count(308), 1);
    EXPECT_EQ(Messages()[2], "Problem:  The p-y curve of vuggy limestone cannot be formed in layer 1 at a depth of "
                             "48.000 in:");
    EXPECT_EQ(Messages()[3], "          the uniaxial compressive strength is zero or negative.");
}

}  // namespace
