// The massive rock criterion (Liang et al. 2009): the hand values of the Hoek-Brown envelope as
// Mohr-Coulomb parameters and of the initial modulus, the curve, the moduli of the solution mode
// with the pile's stiffness, the printed curve with the stiffness of a curve printed before the
// first load case and below the last section, the warnings, the input errors stored directly,
// and the refusals of what would give not-a-number. Printed number fields:
// tests/soil/rock_reference.f90 (gfortran) from the published equations.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "records/mc_curve_tables.h"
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

constexpr double Pi = 3.141592653589793;
// K_i of b = 36 in, E_m = 1e6 psi, nu = 0.25, EI = 1e11 lb-in2: (36 / 12) 1e6 e^-0.5
// (1e11 / (1e6 x 36^4))^0.284 = 3e6 x 0.606531 x 0.059537^0.284 = 3e6 x 0.606531 x 0.448790.
constexpr double K_i_Hand = 816609.396;
// p_u of the printed example (the deep resistance), from rock_reference.f90.
constexpr double p_u_Example = 33193.717;

class Massive_Rock : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units();
        Set_PY_Type_Names();
        Set_Mesh(21, 12.0);  // nodes at 0 .. 240 in
        Set_Pile_Width(36.0, 240.0);
        Pile_Property_Points.Prop_Modulus(1) = Pile_Property_Points.Prop_Modulus(2) = 1.0e7;  // EI = 1e11
        Pile_Geometry.i_Number_of_Sections = 1;
        One_Layer(240.0);
    }
    // Massive rock from the head (the ground) to `bottom`: q_u = 1000 psi, m_i = 10, GSI = 100,
    // nu = 0.25, E_i = 2e6 psi, E_m = 1e6 psi, unit weight 0.08 pci (138.24 pcf).
    static void One_Layer(double bottom) {
        Soil_Layer_Table_Type& T = Soil_Layer_Table;
        Set_Layers({{PY_Massive_Rock, 0, bottom}});
        Set_Points(T.Qu_Point, {{1000.0, 1000.0}});
        Set_Points(T.Mi_Point, {{10.0, 10.0}});
        Set_Points(T.GSI_Point, {{100.0, 100.0}});
        Set_Points(T.Poisson_Point, {{0.25, 0.25}});
        Set_Points(T.Ei_Point, {{2.0e6, 2.0e6}});
        Set_Points(T.Em_Point, {{1.0e6, 1.0e6}});
        Set_Points(T.Gamma_Point, {{0.08, 0.08}});
        Assign_Nodes_To_Layers(21);
    }
    static void All_Nodes_EI(double EI) {
        for (int i = 1; i <= 21; ++i) Node_Arrays.EI_Initial_Node(i) = EI;
    }
};

// q_u = 1000 psi, m_i = 10, GSI = 100 (m_b = 10, s = 1, a = 0.5). At sigma_3 = 0: sigma_1 = 1000;
// d = 1000, sigma_n = 1e6 / 7000 = 142.857, tau = 142.857 sqrt(6) = 349.927, phi = pi/2 -
// asin(0.699854) = 45.585 deg, c = 349.927 - 142.857 tan(phi) = 204.12 psi. At sigma_3 = 100:
// sigma_1 = 100 + 1000 sqrt(2) = 1514.21; d = 1414.21, sigma_n = 355.479, tau = 544.089,
// phi = 39.695 deg, c = 249.02 psi.
TEST_F(Massive_Rock, TheHandValuesOfTheEnvelope) {
    const struct {
        double sigma_3, sigma_1, phi_deg, c;
    } cases[] = {{0.0, 1000.0, 45.585, 204.12}, {100.0, 1514.21, 39.695, 249.02}};
    for (const auto& c : cases) {
        const Equivalent_Mohr_Coulomb mc = Hoek_Brown_To_Mohr_Coulomb(c.sigma_3, 1000.0, 10.0, 1.0, 0.5);
        EXPECT_NEAR(mc.sigma_1, c.sigma_1, 0.005) << c.sigma_3;
        EXPECT_NEAR(mc.phi * 180.0 / Pi, c.phi_deg, 0.0005) << c.sigma_3;
        EXPECT_NEAR(mc.c, c.c, 0.005) << c.sigma_3;
    }
    // GSI = 100: m_b = m_i, s = 1, a = 0.5; the initial modulus of the example.
    Massive_Rock_Inputs in{};
    in.US = true;
    in.b = 36.0;
    in.q_u = 1000.0;
    in.m_i = 10.0;
    in.GSI = 100.0;
    in.nu = 0.25;
    in.E_i = 2.0e6;
    in.E_m_input = 1.0e6;
    in.EI = 1.0e11;
    in.H = 60.0;
    in.gamma = 0.08;
    in.sigma_3 = 1.6;
    in.sigma_v = 4.8;
    const Massive_Rock_Resistance r = Massive_Rock_Ultimate(in);
    EXPECT_DOUBLE_EQ(r.m_b, 10.0);
    EXPECT_DOUBLE_EQ(r.s, 1.0);
    EXPECT_DOUBLE_EQ(r.a, 0.5);
    EXPECT_NEAR(r.K_i, K_i_Hand, 0.001);
    EXPECT_TRUE(r.input_modulus);
    // The hyperbola gives half the ultimate resistance at y = p_u / K_i.
    EXPECT_NEAR(Massive_Rock_p(r.K_i, r.p_u, r.p_u / r.K_i), r.p_u / 2.0, 1e-9 * r.p_u);
    EXPECT_EQ(Massive_Rock_p(r.K_i, r.p_u, 0.0), 0.0);
    // Without an input modulus: E_m = E_i / 100 e^(100 / 21.7).
    in.E_m_input = 0.0;
    EXPECT_NEAR(Massive_Rock_Ultimate(in).E_m, 2.0e4 * std::exp(100.0 / 21.7), 1e-6);
}

// With m_b = 1e-10 at sigma = q_u, 2 tau / d comes out one rounding above 1: asin would give
// not-a-number. The sine is held at 1, so phi = 0 and c = tau.
TEST_F(Massive_Rock, AnAsinArgumentAboveOneByRoundingGivesNoNotANumber) {
    const double sigma = 1000.0, q_u = 1000.0, m_b = 1.0e-10;
    const double sigma_1 = sigma + q_u * std::pow(m_b * sigma / q_u + 1.0, 0.5);
    const double d = sigma_1 - sigma;
    const double sigma_n = sigma + d * d / (2.0 * d + 0.5 * m_b * q_u);
    const double tau = (sigma_n - sigma) * std::sqrt(1.0 + m_b * q_u / (2.0 * d));
    ASSERT_GT(2.0 * tau / d, 1.0);
    const Equivalent_Mohr_Coulomb mc = Hoek_Brown_To_Mohr_Coulomb(sigma, q_u, m_b, 1.0, 0.5);
    EXPECT_EQ(mc.phi, 0.0);
    EXPECT_TRUE(std::isfinite(mc.c));
    EXPECT_NEAR(mc.c, 500.0, 1e-6);
}

// Node 6 at 60 in: at rest K_i / ymult; at y' = p_u / K_i, (pmult / ymult) K_i / 2. A node whose
// stiffness is not a number takes the stiffness of the node before it in the call.
TEST_F(Massive_Rock, TheModuliOfTheSolutionMode) {
    Set_Multipliers(0.5, 2.0);
    All_Nodes_EI(1.0e11);
    Node_Arrays.EI_Initial_Node(8) = std::numeric_limits<double>::quiet_NaN();
    Node_Arrays.Y_Node(6) = 2.0 * p_u_Example / K_i_Hand;
    Run_Status.ib_Soil_Move_One = L_True;
    for (int i = 1; i <= 21; ++i) Node_Arrays.W_Node(i) = -1.0;
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_NEAR(Node_Arrays.Es_Node(6), 0.25 * K_i_Hand / 2.0, 1e-6 * K_i_Hand);
    EXPECT_NEAR(Node_Arrays.Es_Node(7), K_i_Hand / 2.0, 0.001);
    EXPECT_NEAR(Node_Arrays.Es_Node(8), K_i_Hand / 2.0, 0.001);
    for (int i = 1; i <= 21; ++i) EXPECT_EQ(Node_Arrays.W_Node(i), -1.0) << "node " << i;  // no load term
}

TEST_F(Massive_Rock, TheReportedCurveBeforeTheFirstLoadCase) {
    Print_At(60.0);
    Compute_PY_Massive_Rock(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    const std::vector<std::string> expected = {
        "",
        "",
        "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009",
        "",
        Block_Line("Soil Layer Number", "         1"),
        Block_Line("Depth of top of Layer 1 below pile head", "       0.000 ft"),
        Block_Line("Depth of p-y curve below pile head", "       5.000 ft"),
        Block_Line("Depth of p-y curve below ground surface", "       5.000 ft"),
        Block_Line("Pile diameter", "      36.000 in"),
        // no node has a stiffness yet: the section data's 1e11 lb-in2 at the depth
        Block_Line("Bending Stiffness of pile (Initial)", "  0.1000E+12 lb-in^2"),
        Block_Line("Uniaxial compressive strength", "    1000.000 psi"),
        Block_Line("Average Effective Unit Weight", "     138.240 pcf"),
        Block_Line("Poisson's Ratio", "      0.2500"),
        Block_Line("Hoek-Brown Material Index, mi", "        10"),
        Block_Line("Geological Strength Index, GSI", "     100.000"),
        Block_Line("Intact Rock Modulus", "    2000000. psi "),
        Block_Line("Blast damage factor", "       0.000"),
        Block_Line("m_b", "      10.000"),
        Block_Line("a", "    0.500000"),
        Block_Line("s", "    1.000000"),
        Block_Line("Rock Mass Modulus (from input)", "    1000000. psi "),
        Block_Line("H_socket", "      60.000 in"),
        Block_Line("Effective overburden stress at rock surface", "       0.000 psi"),
        Block_Line("Sigma at H_socket/3 for p_us", "       1.600 psi"),
        Block_Line("Sigma_1 for p_us", "    1009.568 psi"),
        Block_Line("Sigma_n for p_us", "     146.413 psi"),
        Block_Line("Tau for p_us", "     353.548 psi"),
        Block_Line("Effective friction in radians for p_us", "       0.793 rad"),
        Block_Line("Effective friction in degrees for p_us", "      45.452 deg"),
        Block_Line("Effective cohesion for p_us", "     204.806 psi"),
        Block_Line("Theta in radians for p_us", "       0.397 rad"),
        Block_Line("Beta in radians for p_us", "       1.182 rad"),
        Block_Line("Ka for p_us", "       0.168"),
        Block_Line("Ko for p_us", "       0.287"),
        Block_Line("Zo for p_us", "   12500.394"),
        Block_Line("C1", "      32637. lb/in"),
        Block_Line("C2", "     104505. lb/in"),
        Block_Line("C3", "     191922. lb/in"),
        Block_Line("C4", "  109.519712 lb/in"),
        Block_Line("C5", "      0.0000 lb/in"),
        Block_Line("Sigma_3 used for p_ud", "       4.800 psi"),
        Block_Line("Sigma_1 for p_ud", "    1028.519 psi"),
        Block_Line("Effective friction angle in radians for p_ud", "       0.789 rad"),
        Block_Line("Effective friction angle in degrees for p_ud", "      45.192 deg"),
        Block_Line("Effective cohesion for p_ud", "     206.180 psi"),
        Block_Line("Ka for p_ud", "       0.170"),
        Block_Line("P_active", "       0.000 psi"),
        Block_Line("Maximum interface shear stress, Tau_max", "     171.376 psi"),
        Block_Line("p_us", "  272842.758 lb/in"),
        Block_Line("p_ud", "   33193.717 lb/in"),
        Block_Line("p_u (deep conditions control)", "   33193.717 lb/in"),
        Block_Line("K_i", "  816609.396 psi"),
        Block_Line("p-multiplier", "     1.00000"),
        Block_Line("y-multiplier", "     1.00000"),
        "",
        "Computation Option 2: Input value for rock mass modulus used in computations.",
        "",
        "   y, inches         p, lbs/in   ",
        "---------------   ---------------",
        "       0.00000           0.00000",
        "       0.00452        3319.37169",
        "       0.01016        6638.74337",
        "       0.01742        9958.11506",
        "       0.02710       13277.48674",
        "       0.04065       16596.85843",
        "       0.06097       19916.23012",
        "       0.09485       23235.60180",
        "       0.16259       26554.97349",
        "       0.23034       28214.65933",
        "       0.36583       29874.34518",
        "       0.43757       30372.25093",
        "       0.54004       30870.15668",
        "       0.63682       31202.09385",
        "       0.77232       31534.03102",
        "       0.97556       31865.96819",
        "       1.17067       32079.83375",
    };
    EXPECT_EQ(Report(), expected);
    ASSERT_EQ(Plot().size(), 18u);
    EXPECT_EQ(Plot()[0], Plot_Line("  0.6000000E+02   17",
                                   "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. 1"));
    EXPECT_EQ(Plot()[6].substr(119), "Line 8(6): y (in), p (lb/in), for Massive Rock");
    EXPECT_EQ(Warning_Log.Warning_Count(330), 1);  // E_m / q_u = 1000
}

// After the load cases the first node of the section holding the depth gives the stiffness; a
// depth below the last section keeps to the last section (the pile ends at 240 in, the printed
// depth is 300 in in a rock layer reaching 400 in). Option 1 and SI labels.
TEST_F(Massive_Rock, TheStiffnessOfACurvePrintedAfterTheLoadCasesAndBelowTheLastSection) {
    One_Layer(400.0);
    Section_Node_Map.Section_First_Node(1) = 1;
    Node_Arrays.EI_Initial_Node(1) = 2.0e11;
    Print_At(300.0);
    Compute_PY_Massive_Rock(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Report()[9], Block_Line("Bending Stiffness of pile (Initial)", "  0.2000E+12 lb-in^2"));

    SetUp();
    Use_Memory_Units(2);
    Set_Pile_Width(0.9, 6.0);
    Pile_Property_Points.Prop_Modulus(1) = Pile_Property_Points.Prop_Modulus(2) = 3.0e7;  // kPa
    Pile_Property_Points.Prop_Inertia(1) = Pile_Property_Points.Prop_Inertia(2) = 0.1;   // m4
    One_Layer(6.0);
    Set_Points(Soil_Layer_Table.Qu_Point, {{5000.0, 5000.0}});
    Set_Points(Soil_Layer_Table.Em_Point, {{0.0, 0.0}});
    Set_Points(Soil_Layer_Table.Ei_Point, {{1.0e6, 1.0e6}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{20.0, 20.0}});
    Print_At(3.0);
    Compute_PY_Massive_Rock(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Report()[8], Block_Line("Pile diameter", "     900.000 mm"));
    EXPECT_EQ(Report()[9], Block_Line("Bending Stiffness of pile (Initial)", "    3000000. kN-m^2"));  // 3e7 x 0.1
    EXPECT_EQ(Report()[11], Block_Line("Average Effective Unit Weight", "      20.000 kN/m3"));
    EXPECT_EQ(Report()[15].substr(0, 57), Block_Line("Intact Rock Modulus", ""));
    EXPECT_EQ(Report()[15].substr(69), " kPa ");
    EXPECT_EQ(Report()[20].substr(0, 57), Block_Line("Rock Mass Modulus (computed)", ""));
    EXPECT_EQ(Report()[21], Block_Line("H_socket", "       3.000 m"));
    EXPECT_EQ(Report()[55], "Computation Option 1: Rock mass modulus value computed internally.");
    EXPECT_EQ(Plot()[0].substr(119), "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. 1");
    EXPECT_EQ(Plot()[1].substr(119), "Line 8(1): y (m),  p (kN/m),  for Massive Rock");
}

// Before the first load case a section with a moment-curvature curve gives a printed curve the
// initial stiffness of that curve at the first thrust, its first point: in US runs the tables
// hold kip-in2, so 5e7 prints as 5e10 lb-in2; in SI runs kN-m2 as they stand. A node stiffness,
// once a load case has set it, still comes first. The fields from rock_reference.f90
// (massive_rock_curve_stiffness): K_i = (36 / 12) 1e6 e^-0.5 (5e10 / (1e6 x 36^4))^0.284 in US
// units, (0.9 / 0.3048) E_m e^-0.5 (2.5e6 / (E_m 0.9^4))^0.284 with E_m = 1e4 e^(100 / 21.7) in SI.
TEST_F(Massive_Rock, TheStiffnessOfACurvePrintedBeforeTheLoadCasesFromTheSectionCurve) {
    auto line_of = [](const std::string& label) {
        for (const std::string& line : Report())
            if (line.rfind(label, 0) == 0) return line;
        return std::string();
    };
    MC_Curve_Tables.i_MC_Num_Points(1, 1) = 2;
    MC_Curve_Tables.MC_EI(1, 1, 1) = 5.0e7;
    MC_Curve_Tables.MC_EI(1, 1, 2) = 4.0e7;
    MC_Curve_Tables.MC_EI(1, 2, 1) = 9.0e7;  // a second thrust: not the one used
    Print_At(60.0);
    Compute_PY_Massive_Rock(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(line_of("Bending Stiffness"), Block_Line("Bending Stiffness of pile (Initial)", "  0.5000E+11 lb-in^2"));
    EXPECT_EQ(line_of("K_i "), Block_Line("K_i", "  670690.036 psi"));

    Report().clear();
    Section_Node_Map.Section_First_Node(1) = 1;
    Node_Arrays.EI_Initial_Node(1) = 2.0e11;
    Compute_PY_Massive_Rock(1);
    EXPECT_EQ(line_of("Bending Stiffness"), Block_Line("Bending Stiffness of pile (Initial)", "  0.2000E+12 lb-in^2"));

    SetUp();
    Use_Memory_Units(2);
    Set_Pile_Width(0.9, 6.0);
    Pile_Property_Points.Prop_Modulus(1) = Pile_Property_Points.Prop_Modulus(2) = 3.0e7;  // kPa
    Pile_Property_Points.Prop_Inertia(1) = Pile_Property_Points.Prop_Inertia(2) = 0.1;   // m4
    One_Layer(6.0);
    Set_Points(Soil_Layer_Table.Qu_Point, {{5000.0, 5000.0}});
    Set_Points(Soil_Layer_Table.Em_Point, {{0.0, 0.0}});
    Set_Points(Soil_Layer_Table.Ei_Point, {{1.0e6, 1.0e6}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{20.0, 20.0}});
    MC_Curve_Tables.i_MC_Num_Points(1, 1) = 1;
    MC_Curve_Tables.MC_EI(1, 1, 1) = 2.5e6;
    Print_At(3.0);
    Compute_PY_Massive_Rock(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(line_of("Bending Stiffness"), Block_Line("Bending Stiffness of pile (Initial)", "    2500000. kN-m^2"));
    EXPECT_EQ(line_of("K_i "), Block_Line("K_i", " 2624505.167 kPa"));
}

// Warning 330 tests the input rock mass modulus against 10 and 350 q_u; without one, 331 tests
// the intact modulus against 75 and 350 q_u; once per point.
TEST_F(Massive_Rock, WarningsOnTheModuli) {
    const struct {
        double E_m, E_i;
        int Warning;  // 0: none
    } cases[] = {
        {1.0e6, 2.0e6, 330}, {2.0e5, 2.0e6, 0}, {5.0e3, 2.0e6, 330},
        {0.0, 2.0e5, 0},     {0.0, 5.0e5, 331}, {0.0, 5.0e4, 331},
    };
    for (const auto& c : cases) {
        SetUp();
        All_Nodes_EI(1.0e11);
        Set_Points(Soil_Layer_Table.Em_Point, {{c.E_m, c.E_m}});
        Set_Points(Soil_Layer_Table.Ei_Point, {{c.E_i, c.E_i}});
        Nodes(5, 6);
        Compute_PY_Massive_Rock(1);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_EQ(Warning_Log.Warning_Count(330), c.Warning == 330 ? 2 : 0) << c.E_m << " " << c.E_i;
        EXPECT_EQ(Warning_Log.Warning_Count(331), c.Warning == 331 ? 2 : 0) << c.E_m << " " << c.E_i;
    }
}

// The input errors of the layer's values store their codes directly: no code string, no
// sentence of the report after the block. 0.4999 is accepted.
TEST_F(Massive_Rock, InputErrorsOfTheLayerValues) {
    Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const struct {
        std::function<void()> Change;
        int Code;
        const char* Line;  // the block's line after its heading
    } cases[] = {
        {[&] { T.XSoilPoint(1) = 10.0; }, 183,
         "The nodal point depth is out-of-range for Poisson's ratio for layer 1."},
        {[&] { T.XSoilPoint(2) = 0.0; }, 184,
         "The depth range for Poisson's ratio is less than or equal to zero for layer 1."},
        {[&] { Set_Points(T.Poisson_Point, {{0.0, 0.0}}); }, 185,
         "The interpolated value for Poisson's ratio is less than or equal to zero for layer 1."},
        {[&] { Set_Points(T.Poisson_Point, {{0.5, 0.5}}); }, 186,
         "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer 1."},
        {[&] { Set_Points(T.Em_Point, {{-1.0, -1.0}}); }, 189,
         "The interpolated value for rock mass modulus is less than zero for layer 1."},
        {[&] {
             Set_Points(T.Em_Point, {{0.0, 0.0}});
             Set_Points(T.Ei_Point, {{0.0, 0.0}});
         },
         182, ""},
        {[&] { Set_Points(T.Poisson_Point, {{0.4999, 0.4999}}); }, 0, nullptr},
    };
    for (const auto& c : cases) {
        SetUp();
        All_Nodes_EI(1.0e11);
        c.Change();
        Nodes(1, 1);
        Compute_PY_Massive_Rock(1);
        EXPECT_EQ(Run_Status.i_Error_Code, c.Code);
        if (c.Line == nullptr) continue;
        const int line = c.Code == 182 ? 1 : 4;
        ASSERT_GT(Report().size(), static_cast<std::size_t>(line));
        EXPECT_EQ(Report()[line], c.Line) << c.Code;
        // the whole block on both files (82 words its problem line apart), nothing more
        if (c.Code != 182) {
            EXPECT_EQ(Report(), Messages()) << c.Code;
        }
        for (const std::string& text : Report()) EXPECT_EQ(text.find("ended prematurely"), std::string::npos);
    }
}

TEST_F(Massive_Rock, TheBlocksOfInputErrors82And83) {
    All_Nodes_EI(1.0e11);
    Soil_Layer_Table.XSoilPoint(1) = 10.0;
    Nodes(1, 1);
    Compute_PY_Massive_Rock(1);
    const std::vector<std::string> block_83 = {
        "", "", "***** Input Error No. 83 *****", "",
        "The nodal point depth is out-of-range for Poisson's ratio for layer 1.", "",
        "Top depth of layer         = ,10.000 in ", "Bottom depth of layer      = ,240.000 in ",
        "Nodal point depth of layer = ,.000 in ", "Please revise the input data for this layer.", ""};
    EXPECT_EQ(Report(), block_83);

    SetUp();
    All_Nodes_EI(1.0e11);
    Set_Points(Soil_Layer_Table.Em_Point, {{0.0, 0.0}});
    Set_Points(Soil_Layer_Table.Ei_Point, {{0.0, 0.0}});
    Nodes(1, 1);
    Compute_PY_Massive_Rock(1);
    EXPECT_EQ(Report(), (std::vector<std::string>{"**** Input Data Error No. 82 ****", "",
                                                 "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus ",
                                                 "          for massive rock properties are both equal to zero.", "",
                                                 "Solution: Correct the input data so that the input data for either Option ",
                                                 "          1 or 2 input is valid."}));
    EXPECT_EQ(Messages()[2], "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus ");
}

// Each of these gave not-a-number silently: no strength (m_b sigma / q_u), no unit weight (Z_o),
// and a first node without stiffness (K_i = 0, no soil). Each is refused.
TEST_F(Massive_Rock, WhatWouldGiveNotANumberIsRefused) {
    const struct {
        std::function<void()> Change;
        const char* Reason;
    } cases[] = {
        {[] { Set_Points(Soil_Layer_Table.Qu_Point, {{0.0, 0.0}}); },
         "          the uniaxial compressive strength is zero or negative."},
        {[] { Set_Points(Soil_Layer_Table.Gamma_Point, {{0.0, 0.0}}); },
         "          the average effective unit weight is zero or negative."},
        {[] { Node_Arrays.EI_Initial_Node(5) = std::numeric_limits<double>::quiet_NaN(); },
         "          the ultimate resistance or the initial modulus is not a positive number."},
    };
    for (const auto& c : cases) {
        SetUp();
        All_Nodes_EI(1.0e11);
        c.Change();
        Node_Arrays.Es_Node(5) = 7.0;
        Nodes(5, 6);
        Compute_PY_Massive_Rock(1);
        EXPECT_EQ(Run_Status.i_Error_Code, 164) << c.Reason;
        EXPECT_EQ(Node_Arrays.Es_Node(5), 7.0);
        ASSERT_GE(Report().size(), 4u);
        EXPECT_EQ(Report()[2], "Problem:  The p-y curve of massive rock cannot be formed in layer 1 at a depth of 48.000 in:");
        EXPECT_EQ(Report()[3], c.Reason);
    }
}

}  // namespace
