// The loess criterion in solution mode: the hand values at a point two widths or more below the
// head, static and with ten cycles, the reduced cone resistance near the head, the modulus at
// zero deflection, the refusal of a number of cycles outside 1 to 10 (Input Data Error 70), and
// no soil-movement load. Hand values from p_u = 0.409 qc b / (1 + 0.24 log10 N), K = p_u / 0.117 in
// and p = K y / (1 + (1 + 0.1 exp(-y / 0.117)) y / 0.117).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/problem_data.h"
#include "soil/layer_dispatch.h"
#include "soil/loess.h"
#include "soil/py_criteria.h"
#include "soil/py_output_points.h"
#include "records/py_input_tables.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;

class Loess : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units(1);
        Set_PY_Type_Names();
        // qc = 1000 psi over 0 .. 240 in, b = 24 in, nodes every 12 in: node 6 at 60 in >= 2b.
        Set_Mesh(21, 12.0);
        Set_Pile_Width(24.0, 240.0);
        Set_Layers({{PY_Loess, 0.0, 240.0}});
        Set_Points(Soil_Layer_Table.Qc_Point, {{1000.0, 1000.0}});
        Assign_Nodes_To_Layers(21);
    }
    static double P_at(int i, double y) {
        Node_Arrays.Y_Node(i) = y;
        Compute_PY_Curves_By_Layer(1);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        return Node_Arrays.Es_Node(i) * y;
    }
    static void Cyclic(double N) {
        Run_Status.ib_Cyclic_Loading = L_True;
        Analysis_Scalars.Number_of_Cycles = N;
    }
};

// Static: p_u = 24 x 409 = 9816 lb/in, K = 9816 / 0.117 = 83897 psi; p(0.117) = 9816 / 2.036788
// = 4819.35; p(5.85) = 9816 x 50 / 51 = 9623.5; ten cycles: p_u = 9816 / 1.24 = 7916.1.
TEST_F(Loess, HandValues) {
    const Loess_Curve statics = Loess_Curve_at(1000.0, 60.0, 24.0, 1.0);
    EXPECT_DOUBLE_EQ(statics.p_u, 9816.0);
    EXPECT_NEAR(statics.K, 83897.4, 0.05);
    EXPECT_NEAR(Loess_Curve_at(1000.0, 60.0, 24.0, 10.0).p_u, 7916.1, 0.05);
    const struct {
        double y, p, tolerance;
    } cases[] = {{0.117, 4819.35, 0.005}, {5.85, 9623.5, 0.05}, {58.5, 9796.4, 0.05}};
    for (const auto& c : cases) EXPECT_NEAR(P_at(6, c.y), c.p, c.tolerance) << "y " << c.y;
    // Static loading is one cycle whatever Number_of_Cycles holds.
    Analysis_Scalars.Number_of_Cycles = 50.0;
    EXPECT_NEAR(P_at(6, 0.117), 4819.35, 0.005);
    Cyclic(10.0);
    EXPECT_NEAR(P_at(6, 5.85), 7916.129 * 50.0 / 51.0, 0.005);
}

TEST_F(Loess, TheConeResistanceIsReducedAboveTwoWidths) {
    EXPECT_EQ(Loess_Cone_Resistance_Near_Head(1000.0, 0.0, 24.0), 500.0);
    EXPECT_EQ(Loess_Cone_Resistance_Near_Head(1000.0, 24.0, 24.0), 750.0);
    EXPECT_EQ(Loess_Cone_Resistance_Near_Head(1000.0, 48.0, 24.0), 1000.0);
    // node 3 at 24 in: p_u = 0.409 x 750 x 24
    EXPECT_NEAR(P_at(3, 5.85), 0.409 * 750.0 * 24.0 * 50.0 / 51.0, 1e-6);
}

// At zero deflection p / y is 0 / 0 (a not-a-number modulus that the first pass would set to
// zero): the modulus is the curve's slope at the origin, K, with the multipliers.
TEST_F(Loess, ZeroDeflectionTakesTheInitialModulus) {
    Run_Status.ib_UsePYModifiers = L_True;
    PY_Modifier_Table.i_Number_of_PYMod_Points = 2;
    PY_Modifier_Table.XPYMod(2) = 300.0;
    PY_Modifier_Table.PMult(1) = PY_Modifier_Table.PMult(2) = 0.5;
    PY_Modifier_Table.YMult(1) = PY_Modifier_Table.YMult(2) = 2.0;
    Compute_PY_Curves_By_Layer(1);
    EXPECT_DOUBLE_EQ(Node_Arrays.Es_Node(6), 0.25 * 9816.0 / 0.117);
    for (int i = 1; i <= 21; ++i) EXPECT_FALSE(std::isnan(Node_Arrays.Es_Node(i))) << "node " << i;
}

TEST_F(Loess, NoSoilMovementLoad) {
    Run_Status.ib_Soil_Move_One = L_True;
    for (int i = 1; i <= 21; ++i) {
        Soil_Movement.Node_Soil_Movement(i) = 0.1;
        Node_Arrays.W_Node(i) = -1.0;
    }
    Node_Arrays.Y_Node(6) = 0.217;  // 0.117 past the soil
    Compute_PY_Curves_By_Layer(1);
    EXPECT_NEAR(Node_Arrays.Es_Node(6) * 0.117, 4819.35, 0.005);
    for (int i = 1; i <= 21; ++i) EXPECT_EQ(Node_Arrays.W_Node(i), -1.0);
}

// The model covers 1 to 10 cycles: above 10.1 it refuses the layer before any node, as it always
// has; below 1 the divisor 1 + 0.24 log10 |N| would be below 1 (raising the resistance), zero near
// |N| = 10^-4.17 or negative, so such counts are refused in the same words.
TEST_F(Loess, CyclesOutsideOneToTenAreRefused) {
    const struct {
        double N;
        bool Accepted;
        const char* Problem;
        const char* Reason;
    } cases[] = {
        {10.1, true, nullptr, nullptr},
        {1.0, true, nullptr, nullptr},
        {10.2, false,
         "Problem: Soil layer 1 is a loess and the input value for the number of cycles of loading =         10.2",
         "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. "},
        {0.5, false,
         "Problem: Soil layer 1 is a loess and the input value for the number of cycles of loading =          0.5",
         "This value is less than 1. The soil model for loess is valid only for 1 to 10 cycles of loading. "},
        {std::pow(10.0, -1.0 / 0.24), false,
         "Problem: Soil layer 1 is a loess and the input value for the number of cycles of loading =          0.0",
         "This value is less than 1. The soil model for loess is valid only for 1 to 10 cycles of loading. "},
        {0.0, false,
         "Problem: Soil layer 1 is a loess and the input value for the number of cycles of loading =          0.0",
         "This value is less than 1. The soil model for loess is valid only for 1 to 10 cycles of loading. "},
    };
    for (const auto& c : cases) {
        for (int report_mode : {0, 1}) {
            SCOPED_TRACE(std::to_string(c.N) + (report_mode ? " report" : " solution"));
            SetUp();
            Cyclic(c.N);
            for (int i = 1; i <= 21; ++i) Node_Arrays.Es_Node(i) = 7.0;
            if (report_mode) {
                Run_Options.i_PrintPYCurves = 1;
                Node_Arrays.X_Node(1) = PY_Output_Points.XPYOutput(1) = PY_Output_Depths.PY_Output_Record(1).Depth = 60.0;
                Analysis_Scalars.i_Current_First_Node = Analysis_Scalars.i_Current_Last_Node = 1;
                Compute_PY_Loess(1);
            } else {
                Compute_PY_Curves_By_Layer(1);
            }
            if (c.Accepted) {
                EXPECT_EQ(Run_Status.i_Error_Code, 0);
                continue;
            }
            EXPECT_EQ(Run_Status.i_Error_Code, 170);
            for (int i = 1; i <= 21; ++i) EXPECT_EQ(Node_Arrays.Es_Node(i), 7.0) << "node " << i;
            const std::vector<std::string> block = {
                "", "", "**** Input Data Error No. 70 ****", "", c.Problem, c.Reason,
                "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.",
                "", "", "", "Veska ended prematurely due to input error number INP00170"};
            EXPECT_EQ(Report(), block);
            EXPECT_TRUE(Messages().empty());
            EXPECT_TRUE(Plot().empty());
        }
    }
}

}  // namespace
