// The API sand criterion: the secant moduli of the hand curve p = A pu tanh(kz y / (A pu)), the
// factor A by loading and by the controlling resistance, the default k, the warnings 303 and
// 3030, Input Data Errors 1 and 2, a negative modulus, the mended faults (tanh of 0 / 0, a
// direction that cannot be told), and the printed curve with its block, table and plot records.
// Hand values (API RP 2A; b = 24 in, gamma' = 60 pcf, phi = 35 deg, k = 90 pci, z = 10 ft):
// C1 = 2.97045, C2 = 3.41918, C3 = 53.79345, Pus = 1827.14, Pud = 5379.35, A = 0.9,
// kz = 10800 lb/in2. Number fields as gfortran writes the hand values (F12.3, F12.5, F11.5).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/error_records.h"
#include "records/problem_data.h"
#include "records/py_input_tables.h"
#include "records/section_codes.h"
#include "soil/layer_dispatch.h"
#include "soil/layer_work.h"
#include "soil/py_criteria.h"
#include "soil/py_output_points.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;

constexpr double Pi = 3.141592653589793;
constexpr int Node_10ft = 11;

std::string Row(const std::string& y, const std::string& p) { return "  " + y + "      " + p; }
std::string Plot_Line(const std::string& values, const std::string& label) {
    return values + std::string(119 - values.size(), ' ') + label;
}

class API_Sand : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units();
        Set_PY_Type_Names();
        Set_Mesh(21, 12.0);
        Set_Pile_Width(24.0, 240.0);
        Sand_Layers({{PY_API_Sand, 0, 240}}, 35.0, 90.0);
    }
    static void Sand_Layers(std::initializer_list<Layer> layers, double phi, double k, double gamma = 60.0) {
        Set_Layers(layers);
        for (int l = 1; l <= Soil_Layer_Table.i_Number_of_Layers; ++l) {
            Soil_Layer_Table.Gamma_Point(2 * l - 1) = Soil_Layer_Table.Gamma_Point(2 * l) = gamma / 1728.0;
            Soil_Layer_Table.Phi_Point(2 * l - 1) = Soil_Layer_Table.Phi_Point(2 * l) = phi;
            Soil_Layer_Table.Kpy_LayerTop(l) = Soil_Layer_Table.Kpy_LayerBottom(l) = k;
        }
        Analysis_Scalars.XGround = Soil_Layer_Table.XLayerTop(1);
        Assign_Nodes_To_Layers(21);
    }
    static double P_at(int i, double y) {
        Node_Arrays.Y_Node(i) = y;
        Dispatch_PY_Layers(Iteration_PY_Pass);
        return Node_Arrays.Es_Node(i) * y;
    }
    static void Set_Slope(double ground_degrees) {
        Pile_Geometry.Ground_Slope_Angle = Pile_Geometry.Effective_Slope_Angle = ground_degrees * Pi / 180.0;
    }
    static void Print_At(double z) {
        Run_Options.i_PrintPYCurves = 1;
        Node_Arrays.X_Node(1) = z;
        PY_Output_Points.XPYOutput(1) = z;
        PY_Output_Depths.PY_Output_Record(1).Depth = z;
        Analysis_Scalars.i_Current_First_Node = Analysis_Scalars.i_Current_Last_Node = 1;
        Section_Codes.i_Number_of_PY_Directions = 1;
    }
};

// p(0.1) = 1644.43 tanh(10800 x 0.1 / 1644.43) = 947.53; p(0.5) = 1639.81; p(1.0) = 1644.42.
// At 2 ft shallow controls: Pus = 127.793, A = 3 - 0.8 x 24/24 = 2.2 static, 0.9 cyclic.
// A layer below another: at z = 3 ft with the top of layer 2 (2 ft) at an equivalent depth of
// 200 in, H = 212 in: Pud = 1613.80 < Pus = 5239.60, deep controls and A = 3 - 0.8 z_g / b = 1.8;
// with an equivalent top of 0, H = 12 in, shallow controls and A = 3 - 0.8 H / b = 2.6.
TEST_F(API_Sand, TheSecantModulusGivesTheHandCurve) {
    const struct {
        bool Cyclic;
        double Equivalent_Top;  // < 0: one layer
        int Node;
        double y, p, Tolerance;
    } cases[] = {
        {false, -1.0, Node_10ft, 0.1, 947.53, 0.005},
        {false, -1.0, Node_10ft, 0.5, 1639.81, 0.005},
        {false, -1.0, Node_10ft, 1.0, 1644.42, 0.005},
        {true, -1.0, Node_10ft, 1.0, 1644.42, 0.005},
        {false, -1.0, 3, 5.0, 281.1437, 5e-5},
        {true, -1.0, 3, 5.0, 115.0133, 5e-5},
        {false, 200.0, 4, 5.0, 2904.7633, 5e-5},
        {false, 0.0, 4, 5.0, 127.5146, 5e-5},
    };
    for (const auto& c : cases) {
        SetUp();
        Run_Status.ib_Cyclic_Loading = c.Cyclic ? L_True : L_False;
        if (c.Equivalent_Top >= 0.0) {
            Sand_Layers({{PY_API_Sand, 0, 24}, {PY_API_Sand, 24, 240}}, 35.0, 90.0);
            Layering_Correction_Arrays.XLayerTop_Eq(2) = c.Equivalent_Top;
        }
        EXPECT_NEAR(P_at(c.Node, c.y), c.p, c.Tolerance) << c.Node << " " << c.y;
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
    }
}

TEST_F(API_Sand, ATinyDeflectionTakesTheInitialModulus) {
    P_at(Node_10ft, 0.0);
    EXPECT_EQ(Node_Arrays.Es_Node(Node_10ft), 10800.0);
    EXPECT_EQ(Node_Arrays.Es_Node(1), 0.0);
    EXPECT_EQ(P_at(1, 0.5), 0.0);  // at the ground surface the curve is 0
}

// Es = pmult p(y') / y' / ymult with y' = |y - y_soil| / ymult.
TEST_F(API_Sand, MultipliersAndSoilMovement) {
    Run_Status.ib_UsePYModifiers = L_True;
    PY_Modifier_Table.i_Number_of_PYMod_Points = 2;
    PY_Modifier_Table.XPYMod(2) = 500.0;
    PY_Modifier_Table.PMult(1) = PY_Modifier_Table.PMult(2) = 0.5;
    PY_Modifier_Table.YMult(1) = PY_Modifier_Table.YMult(2) = 2.0;
    EXPECT_NEAR(P_at(Node_10ft, 1.0), 0.5 * 1639.81, 0.005);
    SetUp();
    Run_Status.ib_Soil_Move_All = L_True;
    for (int i = 1; i <= 21; ++i) Soil_Movement.Node_Soil_Movement(i) = -0.4;
    Node_Arrays.Y_Node(Node_10ft) = 0.1;
    Dispatch_PY_Layers(Iteration_PY_Pass);
    const double Es = Node_Arrays.Es_Node(Node_10ft);
    EXPECT_NEAR(Es * 0.5, 1639.81, 0.005);
    EXPECT_DOUBLE_EQ(Node_Arrays.W_Node(Node_10ft), -0.4 * Es);
}

// A top k of zero or less asks for the default (85.61622 pci at 35 deg and 60 pcf) and sets
// both k values of the layer to 0; warnings 303 and 3030 are only counted, at every point.
TEST_F(API_Sand, TheDefaultKAndTheWarnings) {
    Sand_Layers({{PY_API_Sand, 0, 240}}, 35.0, -5.0);
    Soil_Layer_Table.Kpy_LayerBottom(1) = 200.0;
    P_at(Node_10ft, 0.0);
    EXPECT_EQ(Soil_Layer_Table.Kpy_LayerTop(1), 0.0);
    EXPECT_EQ(Soil_Layer_Table.Kpy_LayerBottom(1), 0.0);
    EXPECT_NEAR(Node_Arrays.Es_Node(Node_10ft), 85.61622 * 120.0, 5e-4);
    EXPECT_EQ(Warning_Log.Warning_Count(303), 0);
    EXPECT_EQ(Warning_Log.Warning_Count(3030), 0);

    const struct {
        double Phi, k;
        int Count_303, Count_3030;
    } cases[] = {{25.0, 0.0, 0, 21}, {25.0, 90.0, 0, 0}, {50.0, 0.0, 21, 21}, {50.0, 90.0, 21, 0}, {19.0, 90.0, 21, 0}};
    for (const auto& c : cases) {
        SetUp();
        Sand_Layers({{PY_API_Sand, 0, 240}}, c.Phi, c.k);
        Dispatch_PY_Layers(Iteration_PY_Pass);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_EQ(Warning_Log.Warning_Count(303), c.Count_303) << c.Phi << " " << c.k;
        EXPECT_EQ(Warning_Log.Warning_Count(3030), c.Count_3030) << c.Phi << " " << c.k;
        EXPECT_TRUE(Messages().empty());
    }
}

// A zero friction angle is an input error at every point of the layer but its first. Weightless
// sand there has Pu = 0 and a default k of 0: the curve is 0 rather than 0 tanh(0 / 0).
TEST_F(API_Sand, AZeroFrictionAngleIsInputDataError1AfterTheFirstPoint) {
    Sand_Layers({{PY_API_Sand, 6, 240}}, 0.0, 0.0, 0.0);
    Node_Arrays.Y_Node(2) = 0.5;  // the layer's first node, 6 in below the ground
    Dispatch_PY_Layers(Iteration_PY_Pass);
    EXPECT_EQ(Node_Arrays.Es_Node(2), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 101);
    const std::vector<std::string> block = {
        "**** Input Data Error No. 1 ****",
        "",
        "An error was detected in the input data when computing a p-y.",
        "curve using the API sand criteria for layer 1.",
        "",
        "Problem:  A zero was input for the friction angle for sand.",
        "",
        "Solution:  Check the friction angle values and revise the ",
        "data to correct this problem.",
        "",
    };
    EXPECT_EQ(Messages(), block);
    std::vector<std::string> report = block;
    report.insert(report.end(), {"", "", "Veska ended prematurely due to input error number INP00001"});
    EXPECT_EQ(Report(), report);
}

TEST_F(API_Sand, ASlopeAboveTheFrictionAngleIsInputDataError2) {
    Set_Slope(40.0);
    Dispatch_PY_Layers(Iteration_PY_Pass);
    EXPECT_EQ(Run_Status.i_Error_Code, 102);
    const std::vector<std::string> block = {
        "**** Input Data Error No. 2 ****",
        "",
        "An error was detected in the input data when computing a p-y curve using the ",
        "API criteria for sand for layer 1.",
        "",
        "Problem:  The combined angles of pile batter and ground slope can not be ",
        "          greater than the internal friction angle of the sand.",
        "",
        "Solution: Set the combined values for pile batter and ground slope angle to ",
        "          be less than the angle of friction.",
        "",
        "In this case, for layer 1 the ground slope angle is 40.00 degrees ",
        "and is greater than the friction angle of 35.00 degrees. ",
        "",
        "The friction angle of this soil must be higher than the ground slope angle in order to run.",
    };
    EXPECT_EQ(Messages(), block);
}

TEST_F(API_Sand, ANegativeModulusIsRuntimeError64) {
    Soil_Layer_Table.Kpy_LayerBottom(1) = -90.0;
    Dispatch_PY_Layers(Iteration_PY_Pass);
    EXPECT_EQ(Run_Status.i_Error_Code, 264);
    EXPECT_EQ(Messages()[2],
              "Problem:  The soil modulus computed by the API sand criterion is negative for node number 12.");
}

// On ground sloping down at 10 deg, a node without deflection and with the direction taken from
// the bare deflection (option off) has no direction: its factor used to be the one of the node
// before (0 at the first, which made Pus = Pud); now the wedge keeps its level form with Kas:
// Pus = 541.727, A = 1.0, p(0.65) = 541.7245 lb/in at 5 ft, whatever the order of the nodes.
TEST_F(API_Sand, ANodeWithoutDirectionDoesNotDependOnTheOrderOfTheNodes) {
    auto p_at_node_6 = [](int first) {
        Set_Slope(-10.0);
        Run_Status.ib_Use_Opposite_Direction = L_False;
        for (int i = 1; i <= 21; ++i) Node_Arrays.Y_Node(i) = 0.5;
        Node_Arrays.Y_Node(6) = 0.0;
        Soil_Movement.Node_Soil_Movement(6) = -0.65;
        Analysis_Scalars.i_Current_First_Node = first;
        Analysis_Scalars.i_Current_Last_Node = 6;
        Compute_PY_API_Sand(1);
        return Node_Arrays.Es_Node(6) * 0.65;
    };
    const double alone = p_at_node_6(6);
    SetUp();
    const double after_node_5 = p_at_node_6(5);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_NEAR(alone, 541.7245, 5e-5);
    EXPECT_EQ(alone, after_node_5);
}

// --- report mode ---

TEST_F(API_Sand, TheBlockTableAndPlotRecordsOfACurve) {
    Print_At(120.0);
    Compute_PY_API_Sand(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    const std::vector<std::string> expected = {
        "",
        "",
        "p-y Curve Computed Using API Sand Criteria for Static Loading",
        "",
        Block_Line("Soil Layer Number", "           1"),
        Block_Line("Depth of top of Layer 1 below pile head", "       0.000 ft"),
        Block_Line("Depth of p-y curve below pile head", "      10.000 ft"),
        Block_Line("Depth of p-y curve below ground surface", "      10.000 ft"),
        Block_Line("Equiv. depth of p-y curve below ground surface", "      10.000 ft"),
        Block_Line("Pile diameter", "      24.000 in"),
        Block_Line("Average effective unit weight", "      60.000 pcf"),
        Block_Line("Ground slope angle", "       0.000 degrees"),
        Block_Line("Pile batter angle", "       0.000 degrees"),
        Block_Line("Effective slope angle", "       0.000 degrees"),
        Block_Line("Angle of friction", "      35.000 degrees"),
        Block_Line("A", "     0.90000"),
        Block_Line("k_py", "      90.000 pci"),
        Block_Line("C1", "     2.97045"),
        Block_Line("C2", "     3.41918"),
        Block_Line("C3", "    53.79345"),
        Block_Line("Pus", "    1827.142 lb/in"),
        Block_Line("Pud", "    5379.345 lb/in"),
        Block_Line("Pu", "    1827.142 lb/in"),
        Block_Line("p-multiplier", "     1.00000"),
        Block_Line("y-multiplier", "     1.00000"),
        "",
        "This p-y curve is computed using the equivalent depth.",
        "",
        "   y, inches         p, lbs/in   ",
        "---------------   ---------------",
        // y(j) = (j - 1) pi/8 A pu / kz = 0.0597931 (j - 1) in
        Row("     0.00000", "     0.00000"),
        Row("     0.05979", "   614.49758"),
        Row("     0.11959", "  1078.40621"),
        Row("     0.17938", "  1359.69624"),
        Row("     0.23917", "  1508.19079"),
        Row("     0.29897", "  1580.87996"),
        Row("     0.35876", "  1615.14609"),
        Row("     0.41855", "  1631.01216"),
        Row("     0.47834", "  1638.29749"),
        Row("     0.53814", "  1641.62991"),
        Row("     0.59793", "  1643.15154"),
        Row("     0.65772", "  1643.84577"),
        Row("     0.71752", "  1644.16240"),
        Row("     0.77731", "  1644.30678"),
        Row("     0.83710", "  1644.37262"),
        Row("     0.89690", "  1644.40263"),
        Row("     0.95669", "  1644.41632"),
    };
    EXPECT_EQ(Report(), expected);
    ASSERT_EQ(Plot().size(), 18u);
    EXPECT_EQ(Plot()[0], Plot_Line("  0.1200000E+03   17",
                                   "Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. 1"));
    EXPECT_EQ(Plot()[17].substr(119), "Line 8(17): y(in), p(lb/in), for API sand");
}

// Sloping ground of 10 deg at 10 ft: (+) F = 1 + t, Pus = 1191.932; (-) F = 1 - t, with G only on
// the width, Pus = 2626.154 lb/in; C2 and C3 printed with Kas = 0.281751.
TEST_F(API_Sand, TwoDirectionsOnSlopingGround) {
    Print_At(120.0);
    Set_Slope(10.0);
    Section_Codes.i_Number_of_PY_Directions = 2;
    Compute_PY_API_Sand(1);
    const std::size_t second = 4 + 22 + 5 + 17;
    ASSERT_EQ(Report().size(), 2 * second);
    EXPECT_EQ(Report()[14], Block_Line("Direction of movement", "    Positive"));
    EXPECT_EQ(Report()[second + 14], Block_Line("Direction of movement", "    Negative"));
    EXPECT_EQ(Report()[19], Block_Line("C2", "     3.40842"));
    EXPECT_EQ(Report()[20], Block_Line("C3", "    53.78269"));
    EXPECT_EQ(Report()[21], Block_Line("Pus", "    1191.932 lb/in"));
    EXPECT_EQ(Report()[second + 21], Block_Line("Pus", "    2626.154 lb/in"));
    EXPECT_EQ(Plot()[18].substr(0, 25), "  0.1200000E+03   17    2");
    EXPECT_EQ(Plot()[18].substr(119), "Line 7:  (-) API sand p-y curve depth (in), no. p-y points on curve no. 2");
}

// At the ground surface kz = 0: the step is 0.05 in and the curve 0. The Extend option with an
// envelope of 4 times y(17) = 3.2 in multiplies every deflection by 4. The default k is noted.
TEST_F(API_Sand, TheGroundSurfaceTheExtendOptionAndTheDefaultK) {
    Print_At(0.0);
    Soil_Layer_Table.Kpy_LayerTop(1) = 0.0;
    Run_Options.i_ExtendPYCurves = 1;
    PY_Output_Points.PY_Output_YMax(1) = 3.2;
    Compute_PY_API_Sand(1);
    EXPECT_EQ(Report()[16], Block_Line("k_py", "      85.616 pci"));
    const std::size_t first_row = 30;
    EXPECT_EQ(Report()[first_row + 1], Row("     0.20000", "     0.00000"));
    EXPECT_EQ(Report()[first_row + 16], Row("     3.20000", "     0.00000"));
    const std::vector<std::string> tail = {"", "The above p-y curve was computed using the internal default value of k.",
                                           ""};
    EXPECT_EQ(std::vector<std::string>(Report().end() - 3, Report().end()), tail);
}

TEST_F(API_Sand, TheBlockInSIUnitsAndBelowRock) {
    Use_Memory_Units(2);
    Set_Pile_Width(0.6, 6.0);
    Set_Layers({{PY_API_Sand, 0, 6}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{9.5, 9.5}});
    Soil_Layer_Table.Kpy_LayerTop(1) = Soil_Layer_Table.Kpy_LayerBottom(1) = 24000.0;
    Layer_Rock_Flags.i_Rock_Layer_Count = 1;
    Print_At(1.5);
    Compute_PY_API_Sand(1);
    EXPECT_EQ(Report()[6], Block_Line("Depth of p-y curve below pile head", "       1.500 m"));
    EXPECT_EQ(Report()[8], Block_Line("Equivalent depth of p-y curve below ground surface", "       1.500 m"));
    EXPECT_EQ(Report()[9], Block_Line("Pile diameter", "     600.000 mm"));
    EXPECT_EQ(Report()[10], Block_Line("Average effective unit weight", "     9.50000 kN/m3"));
    EXPECT_EQ(Report()[16], Block_Line("k_py", "   24000.000 kN/m3"));
    EXPECT_EQ(Report()[20].substr(0, 3), "Pus");
    EXPECT_EQ(Report()[20].substr(69), " kN/m");
    const std::vector<std::string> rock = {
        "This layer is below one or more layers of rock. In this case, the ",
        "layering correction is not used and the true depth below the ground ",
        "surface is used when computing the p-y curve. ",
        "",
        "   y, meters          p, kN/m    ",
    };
    EXPECT_EQ(std::vector<std::string>(Report().begin() + 26, Report().begin() + 31), rock);
    EXPECT_EQ(Plot()[0].substr(119), "Line 7:  API sand p-y curve depth (m), no. p-y points on curve no. 1");
    EXPECT_EQ(Plot()[1].substr(119), "Line 8(1): y(m),  p(kN/m),  for API sand");
}

}  // namespace
