// The elastic subgrade criterion: Es = pmult Ks b / ymult at every node whatever its deflection,
// the soil-movement load, the printed curve p = Ks b y with its block, table and plot records,
// and the refusal of a layer without thickness. Values by hand from p = Ks b y.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/problem_data.h"
#include "records/py_input_tables.h"
#include "soil/layer_dispatch.h"
#include "soil/py_criteria.h"
#include "soil/py_output_points.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;

constexpr double Width = 36.0;  // in

class Elastic_Subgrade : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units();
        Set_PY_Type_Names();
        Set_Mesh(11, 12.0);  // nodes at 0 .. 120 in
        Set_Pile_Width(Width, 120.0);
        // Ks from 100 pci at the top to 300 pci at 120 in.
        Set_Layers({{PY_Elastic_Subgrade, 0, 120}});
        Set_Points(Soil_Layer_Table.Ks_Point, {{100, 300}});
        Assign_Nodes_To_Layers(11);
    }
    static double Ks_at(double z) { return 100.0 + 200.0 * z / 120.0; }
    static void Set_Multipliers(double p, double y) {
        Run_Status.ib_UsePYModifiers = L_True;
        PY_Modifier_Table.i_Number_of_PYMod_Points = 2;
        PY_Modifier_Table.XPYMod(2) = 200.0;
        PY_Modifier_Table.PMult(1) = PY_Modifier_Table.PMult(2) = p;
        PY_Modifier_Table.YMult(1) = PY_Modifier_Table.YMult(2) = y;
    }
    // One output point at 60 in (5 ft) in a layer of constant Ks = 100 pci.
    static void Print_At_60_Inches() {
        Set_Points(Soil_Layer_Table.Ks_Point, {{100, 100}});
        Run_Options.i_PrintPYCurves = 1;
        Node_Arrays.X_Node(1) = 60.0;
        PY_Output_Points.XPYOutput(1) = 60.0;
        PY_Output_Depths.PY_Output_Record(1).Depth = 60.0;
        Analysis_Scalars.i_Current_First_Node = Analysis_Scalars.i_Current_Last_Node = 1;
    }
    static std::string Row(const std::string& y, const std::string& p) { return "  " + y + "      " + p; }
    static std::string Plot_Line(const std::string& values, const std::string& label) {
        return values + std::string(119 - values.size(), ' ') + label;
    }
};

TEST_F(Elastic_Subgrade, TheModulusIsKsTimesTheWidthEverywhere) {
    Node_Arrays.Y_Node(4) = 0.3;  // deflected or not, the same modulus
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    for (int i = 1; i <= 11; ++i) {
        const double z = (i - 1) * 12.0;
        EXPECT_DOUBLE_EQ(Node_Arrays.Es_Node(i), Ks_at(z) * Width) << "node " << i;
    }
    EXPECT_DOUBLE_EQ(Node_Arrays.Es_Node(6), 200.0 * 36.0);  // mid-depth: Ks = 200 pci
}

TEST_F(Elastic_Subgrade, PAndYMultipliersScaleTheModulus) {
    Set_Multipliers(0.5, 2.0);
    Compute_PY_Curves_By_Layer(1);
    for (int i = 1; i <= 11; ++i) {
        const double z = (i - 1) * 12.0;
        EXPECT_DOUBLE_EQ(Node_Arrays.Es_Node(i), 0.25 * Ks_at(z) * Width) << "node " << i;
    }
}

TEST_F(Elastic_Subgrade, SoilMovementsLoadTheNodes) {
    for (int i = 1; i <= 11; ++i) Node_Arrays.W_Node(i) = -1.0;
    Compute_PY_Curves_By_Layer(1);
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(Node_Arrays.W_Node(i), -1.0);  // movements off
    Run_Status.ib_Soil_Move_One = L_True;
    Distributed_Load_Profiles.i_DL_Num_Points(0) = 2;
    Distributed_Load_Profiles.DL_Depth(2, 0) = 120.0;
    Distributed_Load_Profiles.DL_Value(1, 0) = Distributed_Load_Profiles.DL_Value(2, 0) = 5.0;
    for (int i = 1; i <= 11; ++i) Soil_Movement.Node_Soil_Movement(i) = 0.01;
    Compute_PY_Curves_By_Layer(1);
    for (int i = 1; i <= 11; ++i) {
        const double Es = Ks_at((i - 1) * 12.0) * Width;
        EXPECT_DOUBLE_EQ(Node_Arrays.W_Node(i), 0.01 * Es + 5.0) << "node " << i;
    }
}

TEST_F(Elastic_Subgrade, ALayerWithoutNodesOrWithoutThicknessChangesNothing) {
    for (int i = 1; i <= 11; ++i) Node_Arrays.Es_Node(i) = 7.0;
    Analysis_Scalars.i_Current_First_Node = 5;
    Analysis_Scalars.i_Current_Last_Node = 4;
    Compute_PY_Elastic_Subgrade(1);
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(Node_Arrays.Es_Node(i), 7.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);

    // A deepest layer of no thickness at 60 in keeps the nodes 60 .. 120.
    Set_Layers({{PY_Elastic_Subgrade, 0, 60}, {PY_Elastic_Subgrade, 60, 60}});
    Set_Points(Soil_Layer_Table.Ks_Point, {{100, 100}, {100, 100}});
    Assign_Nodes_To_Layers(11);
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 158);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Node_Arrays.Es_Node(i), 3600.0);
    for (int i = 6; i <= 11; ++i) EXPECT_EQ(Node_Arrays.Es_Node(i), 7.0);
    const std::vector<std::string> block = {
        "**** Input Data Error No. 58 ****", "",
        "Problem:  The bottom of soil layer 2 at 60.0000 in is not below its top at 60.0000 in.",
        "          A value that varies over the layer cannot be interpolated in a layer without thickness.", "",
        "Solution: Give the layer a thickness, or leave it out of the soil profile.", ""};
    EXPECT_EQ(Messages(), block);
}

TEST_F(Elastic_Subgrade, TheReportedCurve) {
    Print_At_60_Inches();
    Node_Arrays.Es_Node(1) = 7.0;
    Compute_PY_Elastic_Subgrade(1);
    EXPECT_EQ(Node_Arrays.Es_Node(1), 7.0);  // report mode changes no node
    const std::vector<std::string> head = {
        "",
        "",
        "p-y Curve for Elastic Subgrade",
        "",
        Block_Line("Soil Layer Number", "         1"),
        Block_Line("Depth of top of Layer 1 below pile head", "       0.000 ft"),
        Block_Line("Depth of p-y curve below pile head", "       5.000 ft"),
        Block_Line("Depth of p-y curve below ground surface", "       5.000 ft"),
        Block_Line("Pile diameter", "      36.000 in"),
        Block_Line("Elastic subgrade modulus", "     100.000 pci"),
        Block_Line("p-multiplier", "     1.00000"),
        Block_Line("y-multiplier", "     1.00000"),
        "",
        "   y, inches         p, lbs/in   ",
        "---------------   ---------------",
    };
    ASSERT_EQ(Report().size(), head.size() + 17);
    EXPECT_EQ(std::vector<std::string>(Report().begin(), Report().begin() + head.size()), head);
    // y = (j - 1) 0.0125 x 36 = 0.45 (j - 1) in; p = 100 x 36 y.
    EXPECT_EQ(Report()[15], Row("     0.00000", "     0.00000"));
    EXPECT_EQ(Report()[16], Row("     0.45000", "  1620.00000"));
    EXPECT_EQ(Report()[31], Row("     7.20000", " 25920.00000"));

    ASSERT_EQ(Plot().size(), 18u);
    EXPECT_EQ(Plot()[0], Plot_Line("  0.6000000E+02   17",
                                   "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 1"));
    EXPECT_EQ(Plot()[2], Plot_Line("  0.4500000E+00  0.1620000E+04",
                                   "Line 8(2): y(in), p(lb/in), for elastic subgrade"));
    EXPECT_EQ(Plot()[17], Plot_Line("  0.7200000E+01  0.2592000E+05",
                                    "Line 8(17): y(in), p(lb/in), for elastic subgrade"));
}

TEST_F(Elastic_Subgrade, TheReportedCurveWithMultipliersAndTheExtendOption) {
    Print_At_60_Inches();
    Set_Multipliers(0.5, 2.0);
    Run_Options.i_ExtendPYCurves = 1;
    PY_Output_Points.PY_Output_YMax(1) = 14.4;  // twice the last deflection, 0.2 b
    Compute_PY_Elastic_Subgrade(1);
    EXPECT_EQ(Report()[10], Block_Line("p-multiplier", "     0.50000"));
    EXPECT_EQ(Report()[11], Block_Line("y-multiplier", "     2.00000"));
    // Stretched deflections 0.9 (j - 1) in, printed times ymult; p = 0.5 x 100 x 36 y.
    EXPECT_EQ(Report()[16], Row("     1.80000", "  1620.00000"));
    EXPECT_EQ(Report()[31], Row("    28.80000", " 25920.00000"));
    // An envelope within the curve leaves it unstretched.
    SetUp();
    Print_At_60_Inches();
    Run_Options.i_ExtendPYCurves = 1;
    PY_Output_Points.PY_Output_YMax(1) = 5.0;
    Compute_PY_Elastic_Subgrade(1);
    EXPECT_EQ(Report()[31], Row("     7.20000", " 25920.00000"));
}

TEST_F(Elastic_Subgrade, TheReportedCurveInSIUnits) {
    Use_Memory_Units(2);
    Print_At_60_Inches();
    Set_Layers({{PY_Elastic_Subgrade, 0, 3}});
    Set_Points(Soil_Layer_Table.Ks_Point, {{20000, 20000}});
    Set_Pile_Width(0.6, 3.0);
    Node_Arrays.X_Node(1) = PY_Output_Points.XPYOutput(1) = PY_Output_Depths.PY_Output_Record(1).Depth = 1.5;
    Compute_PY_Elastic_Subgrade(1);
    EXPECT_EQ(Report()[5], Block_Line("Depth of top of Layer 1 below pile head", "       0.000 m"));
    EXPECT_EQ(Report()[6], Block_Line("Depth of p-y curve below pile head", "       1.500 m"));
    EXPECT_EQ(Report()[8], Block_Line("Pile diameter", "       0.600 m"));
    EXPECT_EQ(Report()[9], Block_Line("Elastic subgrade modulus", "   20000.000 kN/m3"));
    EXPECT_EQ(Report()[13], "   y, meters          p, kN/m    ");
    // y = 0.0125 x 0.6 = 0.0075 m; p = 20000 x 0.6 x 0.0075 = 90 kN/m.
    EXPECT_EQ(Report()[16], Row("     0.00750", "    90.00000"));
    EXPECT_EQ(Plot()[0], Plot_Line("  0.1500000E+01   17",
                                   "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. 1"));
    EXPECT_EQ(Plot()[2], Plot_Line("  0.7500000E-02  0.9000000E+02",
                                   "Line 8(2): y(m),  p(kN/m),  for elastic subgrade"));
}

}  // namespace
