// The weak rock criterion (Reese 1997): the hand values of the curve, the moduli of the solution
// mode with the multipliers and the soil-movement load, the printed curve, the strength and k_rm
// warnings, the input and runtime errors, the curve of zero strength on an interface (no 0/0),
// the depth into rock through the rock layers above, and the depth a clay below weak rock uses.
// Printed number fields: tests/soil/rock_reference.f90 (gfortran) from the published equations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "records/problem_data.h"
#include "base/error_records.h"
#include "soil/layer_dispatch.h"
#include "soil/layer_work.h"
#include "soil/py_criteria.h"
#include "soil/py_frame.h"
#include "soil/rock_py_curves.h"
#include "rock_test_profile.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;
using namespace rock_test;

// alpha_r of RQD 75 with the stored constant: 1 - 0.006666666667 x 75 = 0.499999999975.
const double Alpha_75 = 1.0 - 0.006666666667 * 75.0;

class Weak_Rock : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units();
        Set_PY_Type_Names();
        Set_Mesh(21, 12.0);  // nodes at 0 .. 240 in
        Set_Pile_Width(24.0, 240.0);
        One_Layer(200.0, 10000.0, 75.0, 0.0005);
    }
    // One weak-rock layer from the head (the ground) to 240 in: q_ur psi, E_ir psi, RQD %, k_rm,
    // unit weight 108 pcf.
    static void One_Layer(double q_ur, double E_ir, double rqd, double k_rm) {
        Soil_Layer_Table_Type& T = Soil_Layer_Table;
        Set_Layers({{PY_Weak_Rock, 0, 240}});
        Set_Points(T.Cohesion_Point, {{q_ur, q_ur}});
        Set_Points(T.RQD_Point, {{rqd, rqd}});
        Set_Points(T.Krm_Point, {{k_rm, k_rm}});
        Set_Points(T.Gamma_Point, {{0.0625, 0.0625}});
        T.Kpy_LayerTop(1) = T.Kpy_LayerBottom(1) = E_ir;
        Assign_Nodes_To_Layers(21);
    }
    static int Count(int warning) { return Warning_Log.Warning_Count(warning); }
};

// b = 24 in, q_ur = 200 psi, RQD 75 (alpha_r 0.5), x_r = 100 in > 3b = 72 in, E_ir = 10,000 psi,
// k_rm = 0.0005: k_ir = 500, p_ur = 5.2 x 0.5 x 200 x 24 = 12,480 lb/in, K_ir = 500 x 10,000 =
// 5e6 psi, y_rm = 0.0005 x 24 = 0.012 in, y_A = (12,480 / (2 x 0.012^0.25 x 5e6))^1.333 =
// (12,480 / 3,309,751)^1.333 = 0.0037707^1.333 = 5.880e-4 in.
TEST_F(Weak_Rock, TheHandValuesOfTheCurve) {
    Weak_Rock_Curve c{};
    Weak_Rock_Ultimate(Alpha_75, 200.0, 24.0, 100.0, c.k_ir, c.p_ur);
    EXPECT_EQ(c.k_ir, 500.0);
    EXPECT_NEAR(c.p_ur, 12480.0, 1e-5);
    c.K_ir = c.k_ir * 10000.0;
    c.y_rm = 0.0005 * 24.0;
    EXPECT_DOUBLE_EQ(c.K_ir, 5.0e6);
    EXPECT_DOUBLE_EQ(c.y_rm, 0.012);
    c.y_A = std::pow(Weak_Rock_y_A_Base(c), 1.333);
    EXPECT_NEAR(c.y_A, 5.880e-4, 5e-8);
    // (y, p): on the line K_ir y below y_A; p_ur / 2 (y / y_rm)^0.25 above it, at most p_ur.
    const struct {
        double y, p;
    } points[] = {
        {0.0, 0.0},
        {2.94e-4, 1470.0},   // 5e6 x 2.94e-4
        {0.012, 6240.0},     // 12,480 / 2 x 1
        {0.192, 12480.0},    // 6,240 x 16^0.25 = 6,240 x 2
        {0.24, 12480.0},     // beyond 16 y_rm: p_ur
        {0.0012, 6240.0 * std::pow(0.1, 0.25)},
    };
    for (const auto& point : points) EXPECT_NEAR(Weak_Rock_p(c, point.y), point.p, 1e-5) << "y " << point.y;

    // At the rock surface k_ir = 100 and p_ur = alpha_r q_ur b = 0.5 x 200 x 24 = 2,400 lb/in.
    Weak_Rock_Ultimate(Alpha_75, 200.0, 24.0, 0.0, c.k_ir, c.p_ur);
    EXPECT_EQ(c.k_ir, 100.0);
    EXPECT_NEAR(c.p_ur, 2400.0, 1e-6);
    // At x_r = 3b both forms meet: 500 and alpha_r q_ur b (1 + 4.2) = 5.2 alpha_r q_ur b.
    Weak_Rock_Ultimate(Alpha_75, 200.0, 24.0, 72.0, c.k_ir, c.p_ur);
    EXPECT_EQ(c.k_ir, 500.0);
    EXPECT_NEAR(c.p_ur, 12480.0, 1e-5);
    // RQD 100: alpha_r = 1 - 0.6666666667.
    EXPECT_NEAR(1.0 - 0.006666666667 * 100.0, 0.3333333333, 1e-12);
}

// Node 10 at 108 in (x_r > 72 in): the curve above. Node 1 at the rock surface: k_ir = 100 +
// 400 x 1e-8 / 72, so K_ir = 1e6 psi to within 1e-4.
TEST_F(Weak_Rock, TheModuliOfTheSolutionMode) {
    Set_Multipliers(0.5, 2.0);
    Node_Arrays.Y_Node(10) = 2.0 * 0.012;  // y' = 0.012 in
    Node_Arrays.Y_Node(11) = 2.0 * 2.0e-4;  // y' = 2e-4 < y_A
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_NEAR(Node_Arrays.Es_Node(10), 0.5 * 6240.0 / (2.0 * 0.012), 1e-3);
    // Below y_A the initial slope, whatever the multipliers.
    EXPECT_NEAR(Node_Arrays.Es_Node(11), 5.0e6, 1e-3);
    EXPECT_NEAR(Node_Arrays.Es_Node(1), 1.0e6, 1e-1);
    EXPECT_EQ(Analysis_Scalars.Number_of_Cycles, 1.0);  // a count of zero becomes one
}

TEST_F(Weak_Rock, SoilMovementsLoadTheNodes) {
    Run_Status.ib_Soil_Move_One = L_True;
    for (int i = 1; i <= 21; ++i) Soil_Movement.Node_Soil_Movement(i) = 0.001;
    Node_Arrays.Y_Node(10) = 0.013;  // y' = 0.012 relative to the moving soil
    Compute_PY_Curves_By_Layer(1);
    EXPECT_NEAR(Node_Arrays.Es_Node(10), 6240.0 / 0.012, 1e-3);
    for (int i = 1; i <= 21; ++i) {
        EXPECT_DOUBLE_EQ(Node_Arrays.W_Node(i), 0.001 * Node_Arrays.Es_Node(i)) << "node " << i;
    }
}

TEST_F(Weak_Rock, TheReportedCurve) {
    Print_At(100.0);
    Compute_PY_Weak_Rock(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    const std::vector<std::string> expected = {
        "",
        "",
        "p-y Curve Computed Using Weak Rock Criteria",
        "",
        Block_Line("Soil Layer Number", "           1"),
        Block_Line("Depth of top of Layer 1 below pile head", "       0.000 ft"),
        Block_Line("Depth of p-y curve below pile head", "       8.333 ft"),
        Block_Line("Depth of p-y curve below ground surface", "       8.333 ft"),
        Block_Line("Pile diameter", "      24.000 in"),
        Block_Line("Average effective unit weight", "     108.000 pcf"),
        Block_Line("Unconfined compressive strength", "     200.000 psi"),
        Block_Line("Eir", "      10000. psi"),
        Block_Line("RQD", "      75.000 %"),
        Block_Line("k_rm", "     0.00050"),
        Block_Line("Alpha_r", "       0.500"),
        Block_Line("Xr", "     100.000 in"),
        Block_Line("kir", "        500."),
        Block_Line("Mir", " 0.50000E+07 psi"),
        Block_Line("Yu", "     0.90000 in"),
        Block_Line("Yrm", "     0.01200"),
        Block_Line("Y_A", " 0.58799E-03"),
        Block_Line("Pu", "   12480.000 lb/in"),
        Block_Line("p-multiplier", "     1.00000"),
        Block_Line("y-multiplier", "     1.00000"),
        "",
        "   y, inches         p, lbs/in   ",
        "---------------   ---------------",
        "       0.00000           0.00000",
        "    0.00058799        2935.83066",
        "       0.00442        4860.17721",
        "       0.00824        5681.06707",
        "       0.01207        6249.43047",
        "       0.01590        6694.91436",
        "       0.01973        7065.88520",
        "       0.03887        8371.32107",
        "       0.05801        9252.68912",
        "       0.07715        9936.35706",
        "       0.09629       10502.41262",
        "       0.11544       10989.39636",
        "       0.13458       11419.09014",
        "       0.15372       11805.11372",
        "       0.17286       12156.60067",
        "       0.19200       12480.00000",
        "       0.24000       12480.00000",
        "",  // the record ended after the table
    };
    EXPECT_EQ(Report(), expected);
    ASSERT_EQ(Plot().size(), 18u);
    EXPECT_EQ(Plot()[0], Plot_Line("  0.1000000E+03   17",
                                   "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. 1"));
    EXPECT_EQ(Plot()[2], Plot_Line("  0.5879859E-03  0.2935831E+04", "Line 8(2): y(in), p(lb/in), for weak rock"));
    EXPECT_EQ(Plot()[17], Plot_Line("  0.2400000E+00  0.1248000E+05", "Line 8(17): y(in), p(lb/in), for weak rock"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Weak_Rock, TheReportedCurveInSIUnitsAndStretched) {
    Use_Memory_Units(2);
    Set_Pile_Width(0.6, 6.0);
    Set_Layers({{PY_Weak_Rock, 0, 6}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{20.0, 20.0}});
    Set_Points(Soil_Layer_Table.Cohesion_Point, {{1000.0, 1000.0}});
    Print_At(3.0);
    Run_Options.i_ExtendPYCurves = 1;
    PY_Output_Points.PY_Output_YMax(1) = 0.012;  // twice 20 y_rm = 20 x 0.0005 x 0.6 = 0.006 m
    Compute_PY_Weak_Rock(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Report()[8], Block_Line("Pile diameter", "     600.000 mm"));
    EXPECT_EQ(Report()[9], Block_Line("Average effective unit weight", "    20.00000 kN/m3"));
    EXPECT_EQ(Report()[10], Block_Line("Unconfined compressive strength", "    1000.000 kPa"));
    EXPECT_EQ(Report()[15], Block_Line("Xr", "       3.000 m"));
    EXPECT_EQ(Report()[25], "   y, meters          p, kN/m    ");
    // The last row reaches the envelope: y = 0.012 m, p = p_ur = 5.2 x 0.5 x 1000 x 0.6 kN/m.
    EXPECT_EQ(Report()[43], Row("     0.01200", "  1560.00000"));
    EXPECT_EQ(Plot()[17], Plot_Line("  0.1200000E-01  0.1560000E+04", "Line 8(17): y(m),  p(kN/m),  for weak rock"));
    EXPECT_EQ(Count(3073), 0);
    EXPECT_EQ(Count(3074), 0);
}

// Warnings by the strength at a point off the interfaces (3071, 3072 in US, 3073, 3074 in SI)
// and by k_rm (316, 317), each once per point.
TEST_F(Weak_Rock, StrengthAndKrmWarnings) {
    const struct {
        int Units;
        double q_ur, k_rm;
        int Warning;  // 0: none
    } cases[] = {
        {1, 200.0, 0.0005, 0},  {1, 99.0, 0.0005, 3071}, {1, 501.0, 0.0005, 3072},
        {2, 1000.0, 0.0005, 0}, {2, 689.0, 0.0005, 3073}, {2, 3448.0, 0.0005, 3074},
        {1, 200.0, 4.0e-5, 316}, {1, 200.0, 0.0006, 317}, {1, 200.0, 0.01, 317},
    };
    for (const auto& c : cases) {
        SetUp();
        Use_Memory_Units(c.Units);
        One_Layer(c.q_ur, 10000.0, 75.0, c.k_rm);
        Nodes(5, 5);
        Compute_PY_Weak_Rock(1);
        EXPECT_EQ(Run_Status.i_Error_Code, 0) << c.q_ur << " " << c.k_rm;
        for (int w : {3071, 3072, 3073, 3074, 316, 317}) {
            EXPECT_EQ(Count(w), w == c.Warning ? 1 : 0) << "warning " << w << " for " << c.q_ur << " " << c.k_rm;
        }
    }
}

TEST_F(Weak_Rock, AStrengthOfZeroOrLessIsInputDataError62) {
    One_Layer(0.0, 10000.0, 75.0, 0.0005);
    Node_Arrays.Es_Node(5) = 7.0;
    Nodes(5, 6);
    Compute_PY_Weak_Rock(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 162);
    EXPECT_EQ(Count(3071), 1);  // the US warning comes first
    EXPECT_EQ(Node_Arrays.Es_Node(5), 7.0);
    const std::vector<std::string> block = {"**** Input Data Error No. 62 ****", "",
                                            "Problem:   The input value for compressive strength is less than or equal to zero.",
                                            "", "Solution:  Check the input values for layer 1"};
    EXPECT_EQ(Messages(), block);
    EXPECT_EQ(std::vector<std::string>(Report().begin(), Report().begin() + 5), block);
}

TEST_F(Weak_Rock, KrmOutsideItsRangeIsInputDataError63WithTheTableOfPoints) {
    for (double k_rm : {0.0, 0.0100001}) {
        SetUp();
        One_Layer(200.0, 10000.0, 75.0, k_rm);
        Nodes(11, 11);
        Compute_PY_Weak_Rock(1);
        EXPECT_EQ(Run_Status.i_Error_Code, 163) << k_rm;
    }
    const std::vector<std::string> messages = {
        "**** Input Data Error No. 63 ****", "",
        "Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
        "          or greater than 0.01 at depth = 120.000in "};
    EXPECT_EQ(Messages(), messages);
    // The table: each depth and k_rm by Write_Real_Field(10): 0 as F9.2, 240 as F9.4,
    // 0.0100001 as F9.4 (above 0.1: no; from 0.001: F9.5).
    const std::vector<std::string> report = {
        "**** Input Data Error No. 63 ****", "",
        "Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
        "          or greater than 0.01 at depth = 120.000in ",
        "Solution: Check the input values for layer 1", "", "", "The input data are:", "",
        "   Depth        k_rm   ", "   in ", "----------   ----------",
        "      0.00      0.01000", "  240.0000      0.01000", ""};
    ASSERT_GE(Report().size(), report.size());
    EXPECT_EQ(std::vector<std::string>(Report().begin(), Report().begin() + report.size()), report);
    EXPECT_EQ(Report()[report.size() + 2], "Veska ended prematurely due to input error number INP00063");
}

// A strength of zero on the interface where the second point of a call lies: error 16.
TEST_F(Weak_Rock, ZeroStrengthAfterTheFirstPointIsInputDataError16) {
    Soil_Layer_Table_Type& T = Soil_Layer_Table;
    Set_Layers({{PY_Weak_Rock, 0, 120}, {PY_Weak_Rock, 120, 240}});
    Set_Points(T.Cohesion_Point, {{200.0, 0.0}, {0.0, 200.0}});
    Set_Points(T.RQD_Point, {{75.0, 75.0}, {75.0, 75.0}});
    Set_Points(T.Krm_Point, {{0.0005, 0.0005}, {0.0005, 0.0005}});
    Set_Points(T.Gamma_Point, {{0.0625, 0.0625}, {0.0625, 0.0625}});
    T.Kpy_LayerTop(1) = T.Kpy_LayerBottom(1) = 10000.0;
    Nodes(10, 11);  // 108 in and the interface at 120 in
    Compute_PY_Weak_Rock(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 116);
    EXPECT_EQ(Messages()[0], "**** Input Data Error No. 16 ****");
}

// Zero strength on the interface at the layer's first point: y_A = 0 and the curve is zero. At
// zero deflection the node takes the initial slope K_ir instead of 0/0; the notice of the
// zero base is written, and the run goes on.
TEST_F(Weak_Rock, ZeroStrengthOnTheInterfaceGivesAFiniteModulus) {
    Soil_Layer_Table_Type& T = Soil_Layer_Table;
    Set_Layers({{PY_Weak_Rock, 0, 120}, {PY_Weak_Rock, 120, 240}});
    Set_Points(T.Cohesion_Point, {{200.0, 0.0}, {0.0, 200.0}});
    Set_Points(T.RQD_Point, {{75.0, 75.0}, {75.0, 75.0}});
    Set_Points(T.Krm_Point, {{0.0005, 0.0005}, {0.0005, 0.0005}});
    Set_Points(T.Gamma_Point, {{0.0625, 0.0625}, {0.0625, 0.0625}});
    for (int k : {1, 2}) T.Kpy_LayerTop(k) = T.Kpy_LayerBottom(k) = 10000.0;
    Assign_Nodes_To_Layers(21);
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    // Node 11 at 120 in, first of layer 2: x_r = 1e-8 + the 120 in of weak rock above.
    EXPECT_NEAR(Node_Arrays.Es_Node(11), 500.0 * 10000.0, 1e-6);
    for (int i = 1; i <= 21; ++i) EXPECT_TRUE(std::isfinite(Node_Arrays.Es_Node(i))) << "node " << i;
    EXPECT_EQ(std::count(Messages().begin(), Messages().end(), " ERROR 2 BEFORE EQN 11"), 1);
    // Deflected, the zero curve gives zero, not a not-a-number.
    Node_Arrays.Y_Node(11) = 0.01;
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Node_Arrays.Es_Node(11), 0.0);
}

TEST_F(Weak_Rock, NoRockMassModulusIsInputDataError64) {
    One_Layer(200.0, 0.0, 75.0, 0.0005);
    Node_Arrays.Es_Node(3) = 7.0;
    Nodes(3, 3);
    Compute_PY_Weak_Rock(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 164);
    EXPECT_EQ(Node_Arrays.Es_Node(3), 7.0);
    const std::vector<std::string> block = {
        "**** Input Data Error No. 64 ****", "",
        "Problem:  The p-y curve of weak rock cannot be formed in layer 1 at a depth of 24.000 in:",
        "          the rock mass modulus Eir is zero or negative.", "",
        "Solution: Check the input values for layer 1.", ""};
    EXPECT_EQ(Messages(), block);
}

TEST_F(Weak_Rock, APileOfNoWidthIsRuntimeError22) {
    Set_Pile_Width(0.0, 240.0);
    Nodes(3, 3);
    Compute_PY_Weak_Rock(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 222);
    const std::vector<std::string> block = {
        "**** Runtime Error No. 22 ****", "", "An error was detected when computing the p-y curve for weak rock. ",
        "Problem:  The input value for k_rm is less than or equal to zero. ",
        "Solution: Check the input values for weak rock properties in soil layer 1", ""};
    EXPECT_EQ(Messages(), block);
}

// The depth into rock walks up through the rock layers directly above (massive rock here) and
// stops at the first other layer (the sand), so the weak rock above the sand does not count:
// at 132 in, x_r = 12 + 30 = 42 in, k_ir = 100 + 400 x 42 / 72 and K_ir = k_ir x 10,000.
TEST_F(Weak_Rock, TheDepthIntoRockCountsTheRockLayersDirectlyAbove) {
    Soil_Layer_Table_Type& T = Soil_Layer_Table;
    Set_Layers({{PY_Weak_Rock, 0, 60}, {PY_Sand, 60, 90}, {PY_Massive_Rock, 90, 120}, {PY_Weak_Rock, 120, 240}});
    Set_Points(T.Cohesion_Point, {{200, 200}, {0, 0}, {0, 0}, {200, 200}});
    Set_Points(T.RQD_Point, {{75, 75}, {0, 0}, {0, 0}, {75, 75}});
    Set_Points(T.Krm_Point, {{0.0005, 0.0005}, {0, 0}, {0, 0}, {0.0005, 0.0005}});
    Set_Points(T.Gamma_Point, {{0.0625, 0.0625}, {0.0625, 0.0625}, {0.0625, 0.0625}, {0.0625, 0.0625}});
    T.Kpy_LayerTop(4) = T.Kpy_LayerBottom(4) = 10000.0;
    Nodes(12, 12);
    Compute_PY_Weak_Rock(4);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_NEAR(Node_Arrays.Es_Node(12), (100.0 + 400.0 * 42.0 / 72.0) * 10000.0, 1e-2);
}

// A clay layer below weak rock takes the depth below the ground, not the equivalent depth: the
// probe in place of the soft-clay criterion stores the depth its wedge terms would use.
TEST_F(Weak_Rock, AClayBelowWeakRockUsesTheDepthBelowGround) {
    Soil_Layer_Table_Type& T = Soil_Layer_Table;
    Set_Layers({{PY_Sand, 0, 60}, {PY_Weak_Rock, 60, 120}, {PY_Soft_Clay, 120, 240}});
    Set_Points(T.Cohesion_Point, {{0, 0}, {200, 200}, {0.1, 0.1}});
    Set_Points(T.RQD_Point, {{0, 0}, {75, 75}, {0, 0}});
    Set_Points(T.Krm_Point, {{0, 0}, {0.0005, 0.0005}, {0, 0}});
    Set_Points(T.Gamma_Point, {{0.0625, 0.0625}, {0.0625, 0.0625}, {0.0625, 0.0625}});
    T.Kpy_LayerTop(2) = T.Kpy_LayerBottom(2) = 10000.0;
    Layering_Correction_Arrays.XLayerTop_Eq(2) = 500.0;
    Layering_Correction_Arrays.XLayerTop_Eq(3) = 500.0;  // what the clay would use above no rock
    Assign_Nodes_To_Layers(21);
    std::vector<PY_Criterion> criteria(PY_Criteria_Table().begin(), PY_Criteria_Table().end());
    for (PY_Criterion& criterion : criteria) {
        if (criterion.Code == PY_Sand) criterion.Compute = +[](int) {};
        if (criterion.Code == PY_Soft_Clay) {
            criterion.Compute = +[](int k) {
                for (int i = Analysis_Scalars.i_Current_First_Node; i <= Analysis_Scalars.i_Current_Last_Node; ++i)
                    Node_Arrays.Es_Node(i) = PY_Equivalent_Depth(k, Node_Arrays.Z_Node(i));
            };
        }
    }
    Dispatch_PY_Layers(First_PY_Pass, criteria);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_TRUE(Is_True(Layer_Rock_Flags.b_LayerBelowRock(3)));
    for (int i = 11; i <= 21; ++i) EXPECT_EQ(Node_Arrays.Es_Node(i), Node_Arrays.Z_Node(i)) << "node " << i;
}

}  // namespace
