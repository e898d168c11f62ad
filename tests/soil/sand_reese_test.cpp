// The sand criterion of Reese, Cox and Koop in solution mode: the secant moduli of the hand
// curve, the multipliers and soil movement, the default k and its rewrite of the layer, the
// warnings (302 counted at every point, its block once per layer and run), the input errors 8
// and 9, the not-a-number errors 31 and 32, a negative modulus, and the mended faults (no
// resistance, a direction exactly at the threshold).
// The layer: sand from 0 to 20 ft, gamma' = 60 pcf, phi = 35 deg, k = 90 pci; pile b = 24 in;
// nodes every foot. At node 6 (z = 5 ft = 60 in) the hand curve is the one of the acceptance
// values: Pst = 542.27, A = 1.23, B = 0.86, pu = 666.99, pm = 466.35, ym = 0.4, yu = 0.9 in,
// kz = 5400 lb/in2, n = 2.905, C = 639.257, yk = 0.0386 in.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/error_records.h"
#include "records/problem_data.h"
#include "records/py_input_tables.h"
#include "records/section_codes.h"
#include "soil/layer_dispatch.h"
#include "soil/layer_warning_blocks.h"
#include "soil/py_criteria.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;

constexpr double Pi = 3.141592653589793;
constexpr int Node_5ft = 6;

class Reese_Sand : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units();
        Set_PY_Type_Names();
        Set_Mesh(21, 12.0);
        Set_Pile_Width(24.0, 240.0);
        Sand_Layers({{PY_Sand, 0, 240}}, 35.0, 35.0, 90.0, 90.0);
    }
    // Sand layers with the same properties; gamma' in pcf.
    static void Sand_Layers(std::initializer_list<Layer> layers, double phi_top, double phi_bottom, double k_top,
                            double k_bottom, double gamma = 60.0) {
        Set_Layers(layers);
        for (int l = 1; l <= Soil_Layer_Table.i_Number_of_Layers; ++l) {
            Soil_Layer_Table.Gamma_Point(2 * l - 1) = Soil_Layer_Table.Gamma_Point(2 * l) = gamma / 1728.0;
            Soil_Layer_Table.Phi_Point(2 * l - 1) = phi_top;
            Soil_Layer_Table.Phi_Point(2 * l) = phi_bottom;
            Soil_Layer_Table.Kpy_LayerTop(l) = k_top;
            Soil_Layer_Table.Kpy_LayerBottom(l) = k_bottom;
        }
        Assign_Nodes_To_Layers(21);
    }
    // One p-y pass with node i deflected by y; the resistance the stored modulus gives there.
    static double P_at(int i, double y) {
        Node_Arrays.Y_Node(i) = y;
        Dispatch_PY_Layers(Iteration_PY_Pass);
        return Node_Arrays.Es_Node(i) * y;
    }
    static void Set_Multipliers(double p, double y) {
        Run_Status.ib_UsePYModifiers = L_True;
        PY_Modifier_Table.i_Number_of_PYMod_Points = 2;
        PY_Modifier_Table.XPYMod(2) = 500.0;
        PY_Modifier_Table.PMult(1) = PY_Modifier_Table.PMult(2) = p;
        PY_Modifier_Table.YMult(1) = PY_Modifier_Table.YMult(2) = y;
    }
    static void Set_Slope(double ground_degrees, double batter_degrees) {
        Pile_Geometry.Ground_Slope_Angle = ground_degrees * Pi / 180.0;
        Pile_Geometry.Pile_Batter_Angle = batter_degrees * Pi / 180.0;
        Pile_Geometry.Effective_Slope_Angle = Pile_Geometry.Ground_Slope_Angle - Pile_Geometry.Pile_Batter_Angle;
    }
};

// The hand curve at z = 5 ft: initial line, parabola C y^(1/n), line from (ym, pm) to (yu, pu),
// plateau. Cyclic: A = 0.98, B = 0.77, n = 4.5833, C = 509.948, yk = 0.04888.
TEST_F(Reese_Sand, TheSecantModulusGivesTheHandCurve) {
    const struct {
        bool Cyclic;
        double y, p, Tolerance;
    } cases[] = {
        {false, 0.02, 108.0, 1e-9},       // kz y
        {false, 0.2, 367.3667, 5e-5},     // 639.257 x 0.2^(1/2.905)
        {false, 0.4, 466.35, 0.005},      // pm
        {false, 0.65, 566.67, 0.005},     // pm + m (0.65 - 0.4)
        {false, 0.9, 666.99, 0.005},      // pu
        {false, 1.5, 666.99, 0.005},
        {true, 0.2, 358.9410, 5e-5},
        {true, 0.65, 474.4819, 5e-5},
        {true, 1.5, 531.4198, 5e-5},
    };
    for (const auto& c : cases) {
        SetUp();
        Run_Status.ib_Cyclic_Loading = c.Cyclic ? L_True : L_False;
        EXPECT_NEAR(P_at(Node_5ft, c.y), c.p, c.Tolerance) << c.y << (c.Cyclic ? " cyclic" : " static");
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
    }
}

TEST_F(Reese_Sand, ATinyDeflectionTakesTheInitialModulusAndTheGroundSurfaceNone) {
    P_at(Node_5ft, 0.0);
    EXPECT_EQ(Node_Arrays.Es_Node(Node_5ft), 5400.0);  // k z = 90 x 60
    EXPECT_EQ(Node_Arrays.Es_Node(11), 90.0 * 120.0);
    // at the ground surface kz = 0, and the capped curve is 0 at every deflection
    EXPECT_EQ(Node_Arrays.Es_Node(1), 0.0);
    EXPECT_EQ(P_at(1, 0.5), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

// p_used(y) = pmult p(y / ymult): at y = 1.3 in with ymult = 2 the curve is read at 0.65.
TEST_F(Reese_Sand, MultipliersAndSoilMovement) {
    Set_Multipliers(0.5, 2.0);
    EXPECT_NEAR(P_at(Node_5ft, 1.3), 0.5 * 566.667, 0.0005);
    SetUp();
    Run_Status.ib_Soil_Move_One = L_True;
    for (int i = 1; i <= 21; ++i) Soil_Movement.Node_Soil_Movement(i) = 0.1;
    Node_Arrays.Y_Node(Node_5ft) = 0.75;
    Dispatch_PY_Layers(Iteration_PY_Pass);
    const double Es = Node_Arrays.Es_Node(Node_5ft);
    EXPECT_NEAR(Es * 0.65, 566.667, 0.0005);  // read at the relative deflection
    EXPECT_DOUBLE_EQ(Node_Arrays.W_Node(Node_5ft), 0.1 * Es);
    EXPECT_DOUBLE_EQ(Node_Arrays.W_Node(2), 0.1 * Node_Arrays.Es_Node(2));
}

// A top k of zero asks for the default over the whole layer and sets both k values to 0:
// 60 pcf is the submerged branch, k = 85.61622 pci at 35 deg.
TEST_F(Reese_Sand, ADefaultKRewritesTheLayer) {
    Sand_Layers({{PY_Sand, 0, 240}}, 35.0, 35.0, 0.0, 150.0);
    P_at(Node_5ft, 0.0);
    EXPECT_EQ(Soil_Layer_Table.Kpy_LayerTop(1), 0.0);
    EXPECT_EQ(Soil_Layer_Table.Kpy_LayerBottom(1), 0.0);
    EXPECT_NEAR(Node_Arrays.Es_Node(Node_5ft), 85.61622 * 60.0, 5e-4);
    EXPECT_NEAR(Node_Arrays.Es_Node(21), 85.61622 * 240.0, 5e-3);
    EXPECT_EQ(Warning_Log.Warning_Count(3020), 0);
    // an input k varies linearly over the layer
    Sand_Layers({{PY_Sand, 0, 240}}, 35.0, 35.0, 90.0, 150.0);
    P_at(Node_5ft, 0.0);
    EXPECT_NEAR(Node_Arrays.Es_Node(11), (90.0 + 60.0 * 120.0 / 240.0) * 120.0, 1e-9);
}

// Warning 302 (phi outside 20..48) and 3020 (phi outside 29..41 with the default k) are counted at
// every point of every pass; the block of 302 goes to the run-message file once per layer and run.
TEST_F(Reese_Sand, WarningsAreCountedAtEveryPointAndTheBlockWrittenOncePerLayer) {
    const std::vector<std::string> block_302 = {
        "",
        "**** Warning ****",
        "",
        "An unreasonable value for friction angle was input for a Reese sand layer. ",
        "The input value is either smaller than 20 degrees or higher than 48 degrees.",
        "The input data should be checked for correctness.",
        "",
        "The input value for friction angle was used in computations.",
        "",
    };
    Sand_Layers({{PY_Sand, 0, 120}, {PY_Sand, 120, 240}}, 50.0, 50.0, 0.0, 0.0);
    Dispatch_PY_Layers(Iteration_PY_Pass);
    Dispatch_PY_Layers(Iteration_PY_Pass);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Warning_Log.Warning_Count(302), 2 * 21);
    EXPECT_EQ(Warning_Log.Warning_Count(3020), 2 * 21);
    std::vector<std::string> twice = block_302;
    twice.insert(twice.end(), block_302.begin(), block_302.end());
    EXPECT_EQ(Messages(), twice);  // layer 1, then layer 2
    EXPECT_TRUE(Layer_Warning_Block_Written(302, 1));
    EXPECT_TRUE(Layer_Warning_Block_Written(302, 2));
    // phi = 25 with the default k: 3020 only
    SetUp();
    Sand_Layers({{PY_Sand, 0, 240}}, 25.0, 25.0, 0.0, 0.0);
    Dispatch_PY_Layers(Iteration_PY_Pass);
    EXPECT_EQ(Warning_Log.Warning_Count(302), 0);
    EXPECT_EQ(Warning_Log.Warning_Count(3020), 21);
    EXPECT_TRUE(Messages().empty());
    // with an input k, no 3020
    SetUp();
    Sand_Layers({{PY_Sand, 0, 240}}, 25.0, 25.0, 50.0, 50.0);
    Dispatch_PY_Layers(Iteration_PY_Pass);
    EXPECT_EQ(Warning_Log.Warning_Count(3020), 0);
}

TEST_F(Reese_Sand, AZeroFrictionAngleIsInputDataError8) {
    Sand_Layers({{PY_Sand, 0, 240}}, 0.0, 0.0, 90.0, 90.0);
    for (int i = 1; i <= 21; ++i) Node_Arrays.Es_Node(i) = 7.0;
    Dispatch_PY_Layers(Iteration_PY_Pass);
    EXPECT_EQ(Run_Status.i_Error_Code, 108);
    EXPECT_EQ(Node_Arrays.Es_Node(1), 7.0);
    const std::vector<std::string> block = {
        "**** Input Data Error No. 8 ****",
        "",
        "An error was detected in the input data for friction angle.",
        "Problem:  Zero was input for the friction angle for a sand when computing ",
        "          a p-y curve using the Reese et al. criteria.",
        "",
        "Solution: Check values of soil strength values and revise the input data.",
        "",
    };
    EXPECT_EQ(Messages(), block);
    EXPECT_EQ(Report().back(), "Veska ended prematurely due to input error number INP00008");
}

// cos^2(theta) - cos^2(phi) < 1e-10: the effective slope (slope less batter) at the friction
// angle; the explanation of the ground slope follows only when the slope alone exceeds phi.
TEST_F(Reese_Sand, ASlopeAtTheFrictionAngleIsInputDataError9) {
    const std::vector<std::string> block = {
        "**** Input Data Error No. 9 ****",
        "",
        "An error was found in the input data when computing a p-y curve using the ",
        "Reese sand criteria for layer 1.",
        "",
        "Problem:  The angle of the ground slope can not be greater than the ",
        "          friction angle of the sand because the slope would be unstable.",
        "",
        "Solution: Set the value for slope angle to be less than the angle of friction.",
        "",
    };
    const std::vector<std::string> slope_lines = {
        "In this case, the ground slope angle for layer 1 is 40.00 degrees ",
        "and is greater than the sand's friction angle of 35.00 degrees. ",
        "",
        "The friction angle of this sand must be higher than the ground slope angle.",
    };
    Set_Slope(40.0, 0.0);
    Dispatch_PY_Layers(Iteration_PY_Pass);
    EXPECT_EQ(Run_Status.i_Error_Code, 109);
    std::vector<std::string> messages = block;
    messages.insert(messages.end(), slope_lines.begin(), slope_lines.end());
    EXPECT_EQ(Messages(), messages);
    std::vector<std::string> report = block;
    report.insert(report.end(), slope_lines.begin(), slope_lines.end());
    report.insert(report.end(), {"", "", "Veska ended prematurely due to input error number INP00009"});
    EXPECT_EQ(Report(), report);
    // level ground, a pile battered at the friction angle
    SetUp();
    Set_Slope(0.0, 35.0);
    Dispatch_PY_Layers(Iteration_PY_Pass);
    EXPECT_EQ(Run_Status.i_Error_Code, 109);
    EXPECT_EQ(Messages(), block);
}

// A y-multiplier of zero (which the dispatch refuses before any layer, Input Data Error 57) makes
// the relative deflection infinite and the secant modulus not a number: Runtime Error 31, code
// stored without its sentence, report only. A small-deflection modulus that is not a number is
// Runtime Error 32.
TEST_F(Reese_Sand, ModuliThatAreNotANumberAreRuntimeErrors31And32) {
    Set_Multipliers(1.0, 0.0);
    Dispatch_PY_Layers(Iteration_PY_Pass);
    EXPECT_EQ(Run_Status.i_Error_Code, 157);

    SetUp();
    Set_Multipliers(1.0, 0.0);
    Set_Slope(40.0, 40.0);  // the pile follows the slope: the effective slope is 0
    Node_Arrays.Y_Node(Node_5ft) = 0.5;
    Analysis_Scalars.i_Current_First_Node = Node_5ft;
    Analysis_Scalars.i_Current_Last_Node = Node_5ft;
    Compute_PY_Reese_Sand(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 231);
    EXPECT_TRUE(std::isnan(Node_Arrays.Es_Node(Node_5ft)));
    EXPECT_TRUE(Messages().empty());
    const std::vector<std::string> block_31 = {
        "**** Runtime Error No. 31 ****",
        "",
        "The computed value of soil modulus computed in Reese Sand is not-a-number for ",
        "node number 6. Depth of node below pile head = 5.000 ft",
        "",
        "This problem is usually due to a required soil property being left equal to zero ",
        "or the combined effect of pile batter and ground slope exceeding the friction ",
        "angle of one of the sand layers.",
        "",
        "In this case, for layer 1 the ground slope angle is 40.00 degrees ",
        "and is greater than the friction angle of 35.00 degrees. ",
        "",
        "The friction angle of this soil must be higher than the ground slope angle in order to run.",
    };
    EXPECT_EQ(Report(), block_31);

    SetUp();
    Soil_Layer_Table.Kpy_LayerTop(1) = std::numeric_limits<double>::quiet_NaN();
    Dispatch_PY_Layers(Iteration_PY_Pass);
    EXPECT_EQ(Run_Status.i_Error_Code, 232);
    ASSERT_GE(Report().size(), 4u);
    EXPECT_EQ(Report()[0], "**** Runtime Error No. 32 ****");
    // F0.3 of zero, as gfortran writes it
    EXPECT_EQ(Report()[3], "node number 1. Nodal depth below pile head = .000 ft");
    EXPECT_EQ(Report().size(), 9u);  // level ground: no slope lines
}

// A k falling below zero at depth would make the soil push the pile: Runtime Error 64.
TEST_F(Reese_Sand, ANegativeModulusIsRuntimeError64) {
    Sand_Layers({{PY_Sand, 0, 240}}, 35.0, 35.0, 90.0, -90.0);
    Dispatch_PY_Layers(Iteration_PY_Pass);
    EXPECT_EQ(Run_Status.i_Error_Code, 264);
    EXPECT_EQ(Node_Arrays.Es_Node(10), 9.0 * 108.0);  // k = 90 (1 - z / 120) above 120 in
    EXPECT_EQ(Node_Arrays.Es_Node(11), 0.0);                  // k = 0 at 120 in
    const std::vector<std::string> block = {
        "**** Runtime Error No. 64 ****",
        "",
        "Problem:  The soil modulus computed by the Reese sand criterion is negative for node number 12.",
        "          Depth of node below pile head = 11.000 ft",
        "          This usually comes from a negative or extreme value of a soil property,",
        "          of the subgrade modulus or of a p-multiplier in the input data.",
        "",
        "Solution: Check the soil properties of layer 1 and the p-y modifiers.",
        "",
    };
    EXPECT_EQ(Messages(), block);
}

// Weightless sand has no resistance: pm = pu = 0, so m = 0 and n = pm / (m ym) is 0 / 0. The
// curve is 0 beyond the origin rather than not a number (which ended the run with Error 31).
TEST_F(Reese_Sand, SandWithoutResistanceGivesAZeroCurve) {
    Sand_Layers({{PY_Sand, 0, 240}}, 35.0, 35.0, 90.0, 90.0, 0.0);
    EXPECT_EQ(P_at(Node_5ft, 0.5), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    P_at(Node_5ft, 0.0);
    EXPECT_EQ(Node_Arrays.Es_Node(Node_5ft), 5400.0);
}

// A deflection exactly at the threshold 1e-14 tells no direction. It used to take the slope
// factor of the point before it (0 at the first point of a call, which replaced the wedge by the
// flow resistance); now it takes the wedge without the factor, whatever the order of the points.
// With the direction from the bare deflection (option off) and a soil movement of -0.65 in, the
// curve is read at 0.65 in: p = (A + B)/2 Pst(Kas) = 1.045 x 541.727 = 566.105 lb/in.
TEST_F(Reese_Sand, ADirectionAtTheThresholdDoesNotDependOnTheOrderOfThePoints) {
    auto p_at_node_6 = [](int first) {
        Set_Slope(10.0, 0.0);
        Run_Status.ib_Use_Opposite_Direction = L_False;
        for (int i = 1; i <= 21; ++i) Node_Arrays.Y_Node(i) = 0.5;
        Node_Arrays.Y_Node(Node_5ft) = 1.0e-14;
        Soil_Movement.Node_Soil_Movement(Node_5ft) = -0.65;
        Analysis_Scalars.i_Current_First_Node = first;
        Analysis_Scalars.i_Current_Last_Node = Node_5ft;
        Compute_PY_Reese_Sand(1);
        return Node_Arrays.Es_Node(Node_5ft) * 0.65;
    };
    const double alone = p_at_node_6(Node_5ft);
    SetUp();
    const double after_node_5 = p_at_node_6(Node_5ft - 1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_NEAR(alone, 566.105, 0.0005);
    EXPECT_EQ(alone, after_node_5);
}

TEST_F(Reese_Sand, ALayerWithoutThicknessCannotInterpolateK) {
    Sand_Layers({{PY_Sand, 0, 120}, {PY_Sand, 120, 120}}, 35.0, 35.0, 90.0, 100.0);
    Dispatch_PY_Layers(Iteration_PY_Pass);
    EXPECT_EQ(Run_Status.i_Error_Code, 158);
}

}  // namespace
