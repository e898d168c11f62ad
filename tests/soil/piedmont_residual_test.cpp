// The Piedmont residual soil criterion: the hand values of the curve, the initial moduli of the
// four field tests in both unit systems, the moduli of the solution mode, the printed curve, and
// the refusals of a test type outside 1..4, a negative test value and a layer without thickness.
// Printed number fields: tests/soil/rock_reference.f90 (gfortran).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/problem_data.h"
#include "soil/layer_dispatch.h"
#include "soil/py_criteria.h"
#include "soil/rock_py_curves.h"
#include "rock_test_profile.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;
using namespace rock_test;

// lb/in3 to kN/m3: 4.4482216152605 N per lb over (0.0254 m)^3, in kN.
const double Kilonewtons_Per_Cubic_Metre = 4.4482216152605e-3 / (0.0254 * 0.0254 * 0.0254);
const double Kilopascals_Per_Psi = 6.894757293168;

class Piedmont_Residual : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units();
        Set_PY_Type_Names();
        Set_Mesh(21, 12.0);  // nodes at 0 .. 240 in
        Set_Pile_Width(24.0, 240.0);
        One_Layer(1, 10.0);
    }
    // One layer from the head to 240 in of the test type with the value at both points.
    static void One_Layer(int test_type, double value) {
        Soil_Layer_Table_Type& T = Soil_Layer_Table;
        Set_Layers({{PY_Piedmont, 0, 240}});
        T.i_TestType_Point(1) = T.i_TestType_Point(2) = test_type;
        Set_Points(T.SPT_Point, {{value, value}});
        Set_Points(T.Qc_Point, {{2 * value, 2 * value}});
        Set_Points(T.DMT_Point, {{3 * value, 3 * value}});
        Set_Points(T.PMT_Point, {{4 * value, 4 * value}});
        Set_Points(T.Gamma_Point, {{0.07, 0.07}});
        Assign_Nodes_To_Layers(21);
    }
};

// N60 = 10, b = 24 in: Es_i = 22 x 10 = 220 lb/in3; y1 = 0.024 in, y2 = 0.9 in, k1 = 5280 psi;
// p(0.024) = 5280 x 0.024 = 126.72; p(0.24) = 220 x 24 x 0.24 (1 - 0.216247 ln 10) = 1267.2 x
// 0.502073 = 636.23; p_final = 0.00811202840151955 x 576 x 220 = 1027.96 lb/in.
TEST_F(Piedmont_Residual, TheHandValuesOfTheCurve) {
    double Es_i = 0.0;
    ASSERT_TRUE(Piedmont_Initial_Modulus(1, 10.0, true, Es_i));
    EXPECT_DOUBLE_EQ(Es_i, 220.0);
    const Piedmont_Curve c = Piedmont(24.0, Es_i);
    EXPECT_DOUBLE_EQ(c.k1, 5280.0);
    const struct {
        double y, p, tolerance;
    } points[] = {
        {0.0, 0.0, 0.0},        {0.012, 63.36, 1e-9},   {0.024, 126.72, 1e-9}, {0.24, 636.23, 0.005},
        {0.9, 1027.96, 0.005},  {2.0, 1027.96, 0.005},
    };
    for (const auto& point : points) EXPECT_NEAR(Piedmont_p(c, point.y), point.p, point.tolerance) << point.y;
    EXPECT_NEAR(Piedmont_Ultimate(24.0, 220.0), 1027.96, 0.005);
    // Near y2 the logarithmic piece and the plateau differ by less than 0.04 percent.
    const double below = 220.0 * 24.0 * 0.8999999 * (1.0 - 0.21624703162973105 * std::log(1000.0 * 0.8999999 / 24.0));
    EXPECT_NEAR(Piedmont_p(c, 0.8999999), below, 1e-9);
    EXPECT_LT(std::fabs(below - c.p_final) / c.p_final, 0.0004);
}

// 22 lb/in3 per blow is 5971.8 kN/m3 per blow; the cone, dilatometer and pressuremeter moduli
// in SI equal their US moduli turned into kN/m3 when the value is the same stress.
TEST_F(Piedmont_Residual, TheInitialModuliOfTheFourTests) {
    double Es_i = 0.0;
    ASSERT_TRUE(Piedmont_Initial_Modulus(1, 1.0, false, Es_i));
    EXPECT_NEAR(Es_i, 5971.8, 0.05);
    EXPECT_NEAR(Es_i, 22.0 * Kilonewtons_Per_Cubic_Metre, 1e-6);
    const struct {
        int Test;
        double Factor;  // lb/in3 per psi (per blow/ft for the SPT)
    } tests[] = {{1, 22.0}, {2, 0.813581360593824}, {3, 0.076}, {4, 0.235}};
    for (const auto& t : tests) {
        double us = 0.0, si = 0.0;
        ASSERT_TRUE(Piedmont_Initial_Modulus(t.Test, 100.0, true, us));
        EXPECT_DOUBLE_EQ(us, t.Factor * 100.0) << t.Test;
        // The SPT blow count is the same number in both systems; the stresses are turned to kPa.
        const double value_si = t.Test == 1 ? 100.0 : 100.0 * Kilopascals_Per_Psi;
        ASSERT_TRUE(Piedmont_Initial_Modulus(t.Test, value_si, false, si));
        EXPECT_NEAR(si / (us * Kilonewtons_Per_Cubic_Metre), 1.0, 1e-9) << t.Test;
    }
    EXPECT_FALSE(Piedmont_Initial_Modulus(5, 100.0, true, Es_i));
    EXPECT_FALSE(Piedmont_Initial_Modulus(0, 100.0, false, Es_i));
}

// Node 11 at 120 in: y' = 0.24 gives pmult 636.23 / (ymult 0.24); a node at rest takes
// b Es_i / ymult without the p-multiplier. Soil movements shift y' but add no load.
TEST_F(Piedmont_Residual, TheModuliOfTheSolutionMode) {
    Set_Multipliers(0.5, 2.0);
    Run_Status.ib_Soil_Move_One = L_True;
    for (int i = 1; i <= 21; ++i) {
        Soil_Movement.Node_Soil_Movement(i) = 0.02;
        Node_Arrays.W_Node(i) = -1.0;
    }
    Node_Arrays.Y_Node(11) = 0.02 + 2.0 * 0.24;
    Node_Arrays.Y_Node(12) = 0.02;
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_NEAR(Node_Arrays.Es_Node(11), 636.2266630137826 / 0.24 * 0.5 / 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(Node_Arrays.Es_Node(12), 5280.0 / 2.0);
    for (int i = 1; i <= 21; ++i) EXPECT_EQ(Node_Arrays.W_Node(i), -1.0) << "node " << i;
}

TEST_F(Piedmont_Residual, TheReportedCurve) {
    Print_At(60.0);
    Compute_PY_Piedmont_Residual(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    const std::vector<std::string> expected = {
        "",
        "",
        "p-y Curve Computed Using the Piedmont Residual Soil Criteria",
        "",
        Block_Line("Soil Layer Number", "         1"),
        Block_Line("Depth of top of Layer 1 below pile head", "       0.000 ft"),
        Block_Line("Depth of p-y curve below pile head", "       5.000 ft"),
        Block_Line("Depth of p-y curve below ground surface", "       5.000 ft"),
        Block_Line("Pile diameter", "      24.000 in"),
        Block_Line("Type of Field Test", "Standard Penetration Test"),
        Block_Line("SPT  N60-value", "      10.000 blows/ft"),
        Block_Line("Initial p-y Modulus from Field Tests", "     220.000 psi/in"),
        Block_Line("p-multiplier", "     1.00000"),
        Block_Line("y-multiplier", "     1.00000"),
        "",
        "   y, inches         p, lbs/in   ",
        "---------------   ---------------",
        "       0.00000           0.00000",
        "       0.02400         126.72000",
        "       0.08657         330.28616",
        "       0.14914         476.38173",
        "       0.21171         591.55631",
        "       0.27429         685.29748",
        "       0.33686         762.59630",
        "       0.39943         826.54714",
        "       0.46200         879.26002",
        "       0.52457         922.26714",
        "       0.58714         956.73214",
        "       0.64971         983.56901",
        "       0.71229        1003.51480",
        "       0.77486        1017.17652",
        "       0.83743        1025.06275",
        "       0.90000        1027.95624",
        "       0.94500        1027.95624",
    };
    EXPECT_EQ(Report(), expected);
    ASSERT_EQ(Plot().size(), 18u);
    EXPECT_EQ(Plot()[0], Plot_Line("  0.6000000E+02   17",
                                   "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. 1"));
    EXPECT_EQ(Plot()[2], Plot_Line("  0.2400000E-01  0.1267200E+03",
                                   "Line 8(2): y(in), p(lb/in), for Piedmont residual soil"));
}

// The test lines of the other three tests, in SI units: the value and its unit, and the modulus
// in kPa/m.
TEST_F(Piedmont_Residual, TheReportedTestLinesInSIUnits) {
    const struct {
        int Test;
        std::string Name_Line, Value_Line;
    } cases[] = {
        {2, Block_Line("Type of Field Test", "Cone Penetration Test"), Block_Line("CPT qc", "    2000.000 kPa")},
        {3, Block_Line("Type of Field Test", "Dilatometer Test"), Block_Line("DMT Edmt", "    3000.000 kPa")},
        {4, Block_Line("Type of Field Test", "Pressuremeter Test"), Block_Line("DMT Epmt", "    4000.000 kPa")},
    };
    for (const auto& c : cases) {
        SetUp();
        Use_Memory_Units(2);
        Set_Pile_Width(0.6, 240.0);
        One_Layer(c.Test, 1000.0);
        Print_At(5.0);
        Compute_PY_Piedmont_Residual(1);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_EQ(Report()[8], Block_Line("Pile diameter", "     600.000 mm"));
        EXPECT_EQ(Report()[9], c.Name_Line);
        EXPECT_EQ(Report()[10], c.Value_Line);
        EXPECT_EQ(Report()[11].substr(0, 57), Block_Line("Initial p-y Modulus from Field Tests", ""));
        EXPECT_EQ(Report()[11].substr(69), " kPa/m");
        EXPECT_EQ(Plot()[2].substr(119), "Line 8(2): y(m),  p(kN/m),  for Piedmont residual soil");
    }
}

// A test type without a test gave the modulus of the point before (0 at the first): no soil
// and no message. It is refused, and so is a negative test value (a negative modulus).
TEST_F(Piedmont_Residual, ATestTypeOutsideOneToFourAndANegativeValueAreRefused) {
    One_Layer(5, 10.0);
    for (int i = 1; i <= 21; ++i) Node_Arrays.Es_Node(i) = 7.0;
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 174);
    for (int i = 1; i <= 21; ++i) EXPECT_EQ(Node_Arrays.Es_Node(i), 7.0) << "node " << i;
    const std::vector<std::string> block = {
        "", "**** Input Data Error No. 74 ****", "",
        "Problem:  Layer 1 is Piedmont residual soil with a field test type of 5 at the top of the layer.",
        "          The field test types are 1 (SPT), 2 (CPT), 3 (DMT) and 4 (PMT).",
        "Solution: Enter a field test type from 1 to 4 at the top and at the bottom of the layer.", ""};
    EXPECT_EQ(Messages(), block);

    SetUp();
    One_Layer(1, -1.0);
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 164);
    EXPECT_EQ(Messages()[3], "          the value of its field test is negative.");
}

TEST_F(Piedmont_Residual, ALayerWithoutThicknessIsRefused) {
    Set_Layers({{PY_Piedmont, 0, 0}});
    Soil_Layer_Table.i_TestType_Point(1) = 1;
    Nodes(1, 1);
    Compute_PY_Piedmont_Residual(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 158);
}

}  // namespace
