// The hybrid liquefied sand criterion in solution mode: the hand values of the dilative and
// residual curves and their crossing, the residual strength from the blow count, the default
// eps50, interpolated input strengths, the US curve as the SI one converted, the starting modulus
// at zero deflection, and the refusals and guards of unusual layers. Hand values from the
// dilative curve Pd A (1000 B y)^C (Rollins et al. 2005) and the residual curve
// 0.5 p_u (y / y50)^(1/3) with p_u = min(9 Sr b, Sr b (3 + gamma z / Sr + 0.5 z / b)) (Matlock 1970).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "soil/hybrid_liquefied_sand.h"
#include "soil/layer_dispatch.h"
#include "soil/layer_work.h"
#include "soil/py_criteria.h"
#include "soil/py_output_points.h"
#include "records/py_input_tables.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;

constexpr double Metres_per_Inch = 0.0254;
constexpr double Lb_per_In_per_kN_per_M = 5.710146660845636;

class Hybrid_Liquefied_Sand : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units(2);
        Set_PY_Type_Names();
    }
    // One layer 0 .. 4 m (nodes every 0.5 m) of 9 kN/m3 with the given blow counts, residual
    // strengths and eps50 at its top and bottom; the pile 0.6 m wide.
    static void Layer(std::pair<double, double> N, std::pair<double, double> S_r, std::pair<double, double> eps50) {
        Set_Mesh(9, 0.5);
        Set_Pile_Width(0.6, 4.0);
        Set_Layers({{PY_Hybrid_Liquefied_Sand, 0.0, 4.0}});
        Set_Points(Soil_Layer_Table.Gamma_Point, {{9.0, 9.0}});
        Set_Points(Soil_Layer_Table.SPT_Point, {N});
        Set_Points(Soil_Layer_Table.Sr_Point, {S_r});
        Set_Points(Soil_Layer_Table.Eps50_Point, {eps50});
        Assign_Nodes_To_Layers(9);
    }
    static double P_at(int i, double y) {
        Node_Arrays.Y_Node(i) = y;
        Compute_PY_Curves_By_Layer(1);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        return Node_Arrays.Es_Node(i) * y;
    }
};

// b = 0.6 m, z = 2 m (layer 1: z_n = z), gamma' = 9 kN/m3, Sr = 5 kPa, eps50 = 0.02:
// p_u,res = min(27, 5 x 0.6 x (3 + 3.6 + 1.667)) = 24.8 kN/m; y50 = 0.03 m, y_u,res = 0.24 m;
// Pd = 3.65375, A = 2.3117e-4, B = 3.14855, C = 1.81554, p_150 = 16.57 > 15, so
// p_u,dil = 15 Pd = 54.806 kN/m at y_u,dil = 0.14115 m; crossing of the rising branches at
// y_i = 0.073396 m, p_i = 16.709 kN/m; below it the dilative curve governs, above the residual.
TEST_F(Hybrid_Liquefied_Sand, HandValues) {
    const double p_u_res = Residual_Ultimate_Resistance(5.0, 0.6, 9.0, 2.0);
    EXPECT_NEAR(p_u_res, 24.8, 1e-12);
    const Hybrid_Curve c = Hybrid_Curve_at(0.6, 2.0, p_u_res, 2.5 * 0.02 * 0.6);
    EXPECT_NEAR(c.p_u_dil, 54.806, 0.0005);
    EXPECT_NEAR(c.y_u_dil, 0.14115, 0.000005);
    EXPECT_NEAR(c.y_i, 0.073396, 0.0000005);
    EXPECT_NEAR(c.p_i, 16.709, 0.0005);
    EXPECT_NEAR(c.y_u_res, 0.24, 1e-15);

    Layer({0.0, 0.0}, {5.0, 5.0}, {0.02, 0.02});
    const struct {
        double y, p, tolerance;
    } cases[] = {
        {0.05, 8.320, 0.0005},   // dilative: 3.65375 x 2.3117e-4 x (157.43)^1.81554
        {0.10, 18.523, 0.0005},  // residual: 12.4 x (0.1 / 0.03)^(1/3)
        {0.073396, 16.709, 0.001},
        {0.30, 24.8, 1e-9},      // the residual plateau beyond 0.24 m
    };
    for (const auto& k : cases) EXPECT_NEAR(P_at(5, k.y), k.p, k.tolerance) << "y " << k.y;
}

TEST_F(Hybrid_Liquefied_Sand, ResidualStrengthFromTheBlowCount) {
    // The fit 0.083467 N^3 + 2.000777 N^2 - 12.642774 N + 90.689977 psf from 5 to 16 blows; the
    // constant above 16 is the fit's value at 16; below 5 nothing.
    const struct {
        double N, psf;
    } cases[] = {
        {16.0, 742.485337}, {17.0, 742.485337}, {40.0, 742.485337}, {5.0, 87.928907}, {10.0, 247.806937},
        {4.99, 0.0},        {0.0, 0.0},
    };
    for (const auto& c : cases) {
        const Residual_Strength S = Residual_Strength_From_Blowcount(c.N);
        EXPECT_NEAR(S.psf, c.psf, 1e-6) << c.N;
        EXPECT_NEAR(S.psi, c.psf / 144.0, 1e-8) << c.N;
        EXPECT_NEAR(S.kPa, c.psf / 20.8854351212083, 1e-8) << c.N;
    }
    EXPECT_EQ(Residual_Strength_From_Blowcount(20.0).psi, 5.15614817361111);
    EXPECT_EQ(Residual_Strength_From_Blowcount(20.0).kPa, 35.55038871304321);
}

TEST_F(Hybrid_Liquefied_Sand, DefaultEps50) {
    EXPECT_EQ(Hybrid_Default_Eps50(0.0), 0.05);     // 0.1537 held to 0.05
    EXPECT_EQ(Hybrid_Default_Eps50(40.0), 0.0005);  // 1.6e-5 held to 0.0005
    EXPECT_DOUBLE_EQ(Hybrid_Default_Eps50(10.0), 0.1537 * std::exp(-2.29));
}

// Input strengths are used when either end of the layer has one, interpolated in depth (zero
// at the top here); the blow count is then not used for the strength. A zero eps50 takes the
// default from the blow count at that node.
TEST_F(Hybrid_Liquefied_Sand, InputStrengthsAreInterpolatedAndEps50DefaultsPerNode) {
    Layer({10.0, 30.0}, {0.0, 10.0}, {0.0, 0.0});
    // node 5 at 2 m: Sr = 5 kPa, N = 20, eps50 = 0.1537 exp(-4.58) = 0.0015764
    const double eps50 = 0.1537 * std::exp(-0.229 * 20.0);
    const double y50 = 2.5 * eps50 * 0.6;
    const Hybrid_Curve c = Hybrid_Curve_at(0.6, 2.0, 24.8, y50);
    // y = 0.5 y_u,res lies on the residual branch or the dilative curve, whichever is lower
    const double y = 4.0 * y50;
    const double dilative = c.P_d * c.k.A * std::pow(1000.0 * c.k.B * y, c.k.C);
    const double residual = 0.5 * 24.8 * std::pow(4.0, 1.0 / 3.0);
    EXPECT_NEAR(P_at(5, y), std::fmin(dilative, residual), 1e-9);

    // eps50 given at the top only: the bottom node (4 m, N = 30) takes the default from N, held
    // at 0.0005; Sr = 10 kPa there.
    Set_Points(Soil_Layer_Table.Eps50_Point, {{0.02, 0.0}});
    const double y50_bottom = 2.5 * 0.0005 * 0.6;
    const double p_u_bottom = Residual_Ultimate_Resistance(10.0, 0.6, 9.0, 4.0);
    const Hybrid_Curve bottom = Hybrid_Curve_at(0.6, 4.0, p_u_bottom, y50_bottom);
    EXPECT_NEAR(P_at(9, 0.1), Hybrid_P(bottom, 0.1), 1e-9);
    // at 0.1 m the residual curve governs: at its plateau with the default, still rising with 0.02
    EXPECT_EQ(Hybrid_P(bottom, 0.1), p_u_bottom);
    EXPECT_LT(Hybrid_P(Hybrid_Curve_at(0.6, 4.0, p_u_bottom, 2.5 * 0.02 * 0.6), 0.1), p_u_bottom);
}

TEST_F(Hybrid_Liquefied_Sand, TheUSCurveIsTheSICurveConverted) {
    Layer({0.0, 0.0}, {5.0, 5.0}, {0.02, 0.02});
    const double p_si = P_at(5, 0.05);
    Reset_All_Records();
    Set_PY_Type_Names();
    Use_Memory_Units(1);
    const double in = 1.0 / Metres_per_Inch;
    Set_Mesh(9, 0.5 * in);
    Set_Pile_Width(0.6 * in, 4.0 * in);
    Set_Layers({{PY_Hybrid_Liquefied_Sand, 0.0, 4.0 * in}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{9.0 / 271.4471312, 9.0 / 271.4471312}});
    const double S_r_psi = 5.0 * 20.8854351212083 / 144.0;
    Set_Points(Soil_Layer_Table.Sr_Point, {{S_r_psi, S_r_psi}});
    Set_Points(Soil_Layer_Table.Eps50_Point, {{0.02, 0.02}});
    Assign_Nodes_To_Layers(9);
    EXPECT_NEAR(P_at(5, 0.05 * in), p_si * Lb_per_In_per_kN_per_M, 1e-9 * p_si);
}

// The dilative branch leaves the origin with zero slope: at zero deflection the node starts from
// the secant modulus of the hybrid curve to the end of the dilative rise.
TEST_F(Hybrid_Liquefied_Sand, ZeroDeflectionStartsFromTheSecantToTheEndOfTheDilativeRise) {
    Layer({0.0, 0.0}, {5.0, 5.0}, {0.02, 0.02});
    Compute_PY_Curves_By_Layer(1);
    const Hybrid_Curve c = Hybrid_Curve_at(0.6, 2.0, 24.8, 0.03);
    // at y_u,dil = 0.14115 m the residual curve governs: 12.4 (0.14115 / 0.03)^(1/3) = 20.778 kN/m
    EXPECT_NEAR(Node_Arrays.Es_Node(5), Hybrid_P(c, c.y_u_dil) / c.y_u_dil, 1e-9);
    EXPECT_NEAR(Node_Arrays.Es_Node(5), 20.778 / 0.14115, 0.01);
    for (int i = 1; i <= 9; ++i) EXPECT_GT(Node_Arrays.Es_Node(i), 0.0) << "node " << i;
}

// The blow count and the residual strength are interpolated over the layer's thickness: a layer
// without thickness that holds nodes (the deepest) is refused with Input Data Error 58.
TEST_F(Hybrid_Liquefied_Sand, ALayerWithoutThicknessIsRefused) {
    Set_Mesh(9, 0.5);
    Set_Pile_Width(0.6, 4.0);
    Set_Layers({{PY_Elastic_Subgrade, 0.0, 3.5}, {PY_Hybrid_Liquefied_Sand, 3.5, 3.5}});
    Set_Points(Soil_Layer_Table.Ks_Point, {{1000.0, 1000.0}, {0.0, 0.0}});
    Assign_Nodes_To_Layers(9);  // layer 2 holds the nodes at 3.5 and 4 m
    ASSERT_EQ(Layer_Node_Ranges.i_FirstNodeInLayer(2), 8);
    Node_Arrays.Es_Node(8) = Node_Arrays.Es_Node(9) = 7.0;
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 158);
    EXPECT_EQ(Node_Arrays.Es_Node(8), 7.0);
    EXPECT_EQ(Node_Arrays.Es_Node(9), 7.0);
    ASSERT_GE(Messages().size(), 3u);
    EXPECT_EQ(Messages()[2], "Problem:  The bottom of soil layer 2 at 3.5000 m is not below its top at 3.5000 m.");
}

// The deflections printed for one crossing are spread in proportion to the crossing's share of
// the residual limit; a share below two seventeenths (a residual strength near zero) would give a
// count of rows before the crossing below one, whose rule writes below the first row. The table
// keeps its 17 rows from zero upwards.
TEST_F(Hybrid_Liquefied_Sand, APrintedCurveWithATinyResidualStrengthStaysInItsTable) {
    for (double S_r : {1.0e-6, 0.0}) {
        SCOPED_TRACE(S_r);
        SetUp();
        Layer({0.0, 0.0}, {S_r, S_r}, {0.02, 0.02});
        if (S_r == 0.0) Set_Points(Soil_Layer_Table.SPT_Point, {{3.0, 3.0}});  // no strength from N
        Run_Options.i_PrintPYCurves = 1;
        Node_Arrays.X_Node(1) = PY_Output_Points.XPYOutput(1) = PY_Output_Depths.PY_Output_Record(1).Depth = 2.0;
        Analysis_Scalars.i_Current_First_Node = Analysis_Scalars.i_Current_Last_Node = 1;
        Compute_PY_Hybrid_Liquefied_Sand(1);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        std::vector<double> y;
        for (const std::string& line : Plot()) {
            if (line.find("Line 8(") != std::string::npos) y.push_back(std::strtod(line.c_str(), nullptr));
        }
        ASSERT_EQ(y.size(), 17u);
        EXPECT_EQ(y[0], 0.0);
        for (std::size_t k = 1; k < y.size(); ++k) EXPECT_GT(y[k], y[k - 1]) << "row " << k + 1;
        EXPECT_NEAR(y[15], 0.24, 1e-6);  // y_16 = max(y_u,dil, y_u,res)
        EXPECT_NEAR(y[16], 0.36, 1e-6);
    }
}

// With no residual strength the hybrid curve is zero everywhere (a layer without support), with
// moduli of zero and never not a number.
TEST_F(Hybrid_Liquefied_Sand, NoResidualStrengthGivesZeroModuli) {
    Layer({3.0, 3.0}, {0.0, 0.0}, {0.0, 0.0});
    for (double y : {0.0, 0.01, 0.2}) {
        Node_Arrays.Y_Node.Fill(1, 9, y);
        Compute_PY_Curves_By_Layer(1);
        for (int i = 1; i <= 9; ++i) EXPECT_EQ(Node_Arrays.Es_Node(i), 0.0) << "node " << i << " y " << y;
    }
}

}  // namespace
