// The soft clay criterion (Matlock 1970) with the default J: the static and cyclic curves at the
// hand values, the limiting modulus, the report block, table and plot records, sloping ground
// with its two directions, the default eps50, the strength warnings, the errors of the criterion
// and the mended faults (no cohesion at a layer's top, the SI limiting modulus).
//
// Hand values (Matlock 1970) at 5 ft, b = 12 in, c = 500 psf, gamma' = 50 pcf, eps50 = 0.01:
//   Np = 3 + gamma' z / c + J z / b = 3 + (50 x 5) / 500 + 0.5 x 60 / 12 = 6.0
//   pu = Np c b = 6 x 500 / 144 x 12 = 250 lb/in;  y50 = 2.5 eps50 b = 0.30 in
//   static p = 0.5 pu (y / y50)^(1/3): p(0.10) = 125 x (1/3)^(1/3) = 86.67, p(0.30) = 125.0,
//   p(2.40) = p(8 y50) = pu = 250
//   cyclic: Xr = 6 c b / (gamma' b + J c) = 250 / (0.3472 + 1.7361) = 120 in,
//   pc = 0.5 x 3^(1/3) pu = 180.28, pd = pc z / Xr = 90.14,
//   p(2.7 = 9 y50) = pc + (9 - 3) / 12 (pd - pc) = 135.21, p(4.5 = 15 y50) = pd = 90.14
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/error_records.h"
#include "records/pile_geometry.h"
#include "records/problem_data.h"
#include "soft_clay_fixture.h"
#include "soil/layer_work.h"
#include "soil/soft_clay_curve.h"
#include "support/reset_records.h"

namespace {

using namespace soft_clay_test;

// The slope of the static curve at y = 1e-5 y50: d/dy [0.5 pu (y / y50)^(1/3)]
// = pu / (6 y50) (1e-5)^(-2/3).
double Slope_At_Small_Deflection(double pu, double y50) { return pu / (6.0 * y50) * std::pow(10.0, 10.0 / 3.0); }

class Soft_Clay : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Set_Soft_Clay_Profile(PY_Soft_Clay);
    }
    static void Cyclic(double cycles = 100.0) {
        Run_Status.ib_Cyclic_Loading = L_True;
        Analysis_Scalars.Number_of_Cycles = cycles;
    }
    static void Slope(double degrees) {
        Pile_Geometry.Ground_Slope_Angle = degrees * 3.141592653589793 / 180.0;
        Pile_Geometry.Effective_Slope_Angle = Pile_Geometry.Ground_Slope_Angle;
    }
};

TEST_F(Soft_Clay, StaticCurveAtTheHandValues) {
    const struct {
        double y, p, Tolerance;
    } cases[] = {
        {0.10, 86.67, 0.005},
        {0.30, 125.0, 1e-9},
        {2.40, 250.0, 1e-9},
        {0.90, 125.0 * std::cbrt(3.0), 1e-9},  // 3 y50
        {1.50, 125.0 * std::cbrt(5.0), 1e-9},
        {3.00, 250.0, 1e-9},                   // beyond 8 y50 the resistance stays pu
        {30.0, 250.0, 1e-9},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Resistance_At_Node(Node_5_Feet, c.y), c.p, c.Tolerance) << "y = " << c.y;
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
    }
    // the curve is symmetric
    EXPECT_NEAR(Resistance_At_Node(Node_5_Feet, -0.30), -125.0, 1e-9);
}

TEST_F(Soft_Clay, BelowTheSmallDeflectionTheModulusIsTheSlopeThere) {
    const double kmax = Slope_At_Small_Deflection(Hand_pu, Hand_y50);  // 299227.04 lb/in2
    for (double y : {0.0, 1.0e-6, -2.9e-6}) {
        Resistance_At_Node(Node_5_Feet, y);
        EXPECT_NEAR(Node_Arrays.Es_Node(Node_5_Feet), kmax, 1e-9 * kmax) << "y = " << y;
    }
    // the secant just above 1e-5 y50 is three times the slope
    Resistance_At_Node(Node_5_Feet, 3.0001e-6);
    EXPECT_NEAR(Node_Arrays.Es_Node(Node_5_Feet), 3.0 * kmax, 1e-4 * kmax);
}

TEST_F(Soft_Clay, CyclicCurveAtTheHandValues) {
    Cyclic();
    const double pc = 0.5 * std::cbrt(3.0) * Hand_pu;
    const struct {
        double y, p, Tolerance;
    } cases[] = {
        {0.30, 125.0, 1e-9},          // up to 3 y50 the static curve
        {0.90, pc, 1e-9},             // 3 y50: the plateau
        {2.70, 135.21, 0.005},        // 9 y50: halfway down from pc to pd
        {4.50, 90.14, 0.005},         // 15 y50: pd = pc z / Xr
        {9.00, pc * 60.0 / 120.0, 1e-9},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Resistance_At_Node(Node_5_Feet, c.y), c.p, c.Tolerance) << "y = " << c.y;
    }
    // At 15 ft, below Xr = 10 ft, the plateau holds: Np = 3 + 1.5 + 7.5 = 12 > 9, so pu = 9 c b
    // = 375 lb/in and pc = 0.5 x 3^(1/3) x 375 = 270.42 lb/in.
    for (double y : {1.5, 4.5, 10.0}) EXPECT_NEAR(Resistance_At_Node(16, y), 0.5 * std::cbrt(3.0) * 375.0, 1e-9);
    // At the ground surface pd is 0: the resistance falls to nothing at 15 y50.
    EXPECT_NEAR(Resistance_At_Node(1, 15.0 * Hand_y50), 0.0, 1e-12);
}

TEST_F(Soft_Clay, TheStaticReportBlockTableAndPlotRecords) {
    Print_At(60.0);
    Node_Arrays.Es_Node(1) = 7.0;
    Compute_PY_Soft_Clay(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Node_Arrays.Es_Node(1), 7.0);  // report mode changes no node
    const std::vector<std::string> block = {
        "",
        "",
        "p-y Curve Computed Using the Soft Clay Criteria for Static Loading",
        "",
        Value_Line("Soil Layer Number", "           1"),
        Value_Line("Depth of top of Layer 1 below pile head", "       0.000 ft"),
        Value_Line("Depth of p-y curve below pile head", "       5.000 ft"),
        Value_Line("Depth of p-y curve below ground surface", "       5.000 ft"),
        Value_Line("Equiv. depth of p-y curve below ground surface", "       5.000 ft"),
        Value_Line("Ground slope angle", "       0.000 degrees"),
        Value_Line("Pile batter angle", "       0.000 degrees"),
        Value_Line("Effective slope angle", "       0.000 degrees"),
        Value_Line("Pile diameter", "      12.000 in"),
        Value_Line("Average effective unit weight", "     0.02894 pci"),  // 50 / 1728
        Value_Line("Average effective unit weight", "      50.000 pcf"),
        Value_Line("Undrained cohesion", "       3.472 psi"),  // 500 / 144
        Value_Line("Undrained cohesion", "     500.000 psf"),
        Value_Line("Epsilon_50", "      0.0100"),
        Value_Line("J (default value)", "      0.5000"),
        Value_Line("Transition depth Xr", "      10.000 ft"),
        Value_Line("Static pu_s for flat ground", "     250.000 lb/in"),
        Value_Line("Static pu_d for flat ground", "     375.000 lb/in"),  // 9 c b
        Value_Line("y_50", "     0.30000 in"),
        Value_Line("p-multiplier", "       1.000"),
        Value_Line("y-multiplier", "       1.000"),
        Value_Line("Positive-y Sloping Ground Factor", "       1.000"),
        Value_Line("Negative-y Sloping Ground Factor", "       1.000"),
        Value_Line("Sloping Ground Factor", "       1.000"),
        Value_Line("Positive-y, static pu", "     250.000 lb/in"),
        "",
        "   y, inches         p, lbs/in   ",
        "---------------   ---------------",
    };
    ASSERT_EQ(Report().size(), block.size() + 17);
    EXPECT_EQ(std::vector<std::string>(Report().begin(), Report().begin() + block.size()), block);
    // y(k) = y50 (2 (k - 1) / 15)^3, so p(k) = 125 x 2 (k - 1) / 15 up to k = 15; then 8 y50
    // and 8.5 y50 at pu.
    const std::size_t rows = block.size();
    EXPECT_EQ(Report()[rows], Row("     0.00000", "     0.00000"));
    EXPECT_EQ(Report()[rows + 3], Row("     0.01920", "    50.00000"));       // k = 4: 0.3 x 0.4^3
    EXPECT_EQ(Report()[rows + 9], Row("     0.51840", "   150.00000"));       // k = 10: 0.3 x 1.2^3
    EXPECT_EQ(Report()[rows + 15], Row("     2.40000", "   250.00000"));
    EXPECT_EQ(Report()[rows + 16], Row("     2.55000", "   250.00000"));

    ASSERT_EQ(Plot().size(), 18u);
    EXPECT_EQ(Plot()[0], Plot_Line("  0.6000000E+02   17",
                                   "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1"));
    EXPECT_EQ(Plot()[4], Plot_Line("  0.1920000E-01  0.5000000E+02", "Line 8(4): y(in), p(lb/in), for soft clay"));
    EXPECT_EQ(Plot()[17], Plot_Line("  0.2550000E+01  0.2500000E+03", "Line 8(17): y(in), p(lb/in), for soft clay"));
}

TEST_F(Soft_Clay, TheCyclicReportBlockAndTable) {
    Cyclic(100.7);
    Print_At(60.0);
    Compute_PY_Soft_Clay(1);
    const std::vector<std::string>& r = Report();
    EXPECT_EQ(r[2], "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading");
    const std::size_t cycles = Index_Of(r, Value_Line("Number of cycles of loading", "         100 cycles"));
    ASSERT_LT(cycles, r.size());
    EXPECT_EQ(r[cycles - 1], Value_Line("y-multiplier", "       1.000"));
    EXPECT_EQ(r[cycles + 4], Value_Line("Positive-y, static pu", "     250.000 lb/in"));
    EXPECT_EQ(r[cycles + 5], Value_Line("Positive-y, cyclic pu", "     180.281 lb/in"));
    // y(k) = 3 y50 ((k - 1) / 14)^3 up to 3 y50, where p(k) = pc (k - 1) / 14; then 15 y50 and
    // 16 y50 at pd.
    ASSERT_EQ(r.size(), cycles + 9 + 17);
    const std::size_t rows = cycles + 9;
    EXPECT_EQ(r[rows + 7], Row("     0.11250", "    90.14060"));   // k = 8: 0.9 x 0.5^3, pc / 2
    EXPECT_EQ(r[rows + 14], Row("     0.90000", "   180.28120"));  // 3 y50
    EXPECT_EQ(r[rows + 15], Row("     4.50000", "    90.14060"));  // 15 y50
    EXPECT_EQ(r[rows + 16], Row("     4.80000", "    90.14060"));  // 16 y50
}

TEST_F(Soft_Clay, TheSIReportBlock) {
    // The same clay in SI units: b = 0.3048 m, c = 23.94 kPa, gamma' = 7.854 kN/m3, at 1.524 m.
    Use_Memory_Units(2);
    Set_Pile_Width(0.3048, 6.096);
    Set_Layers({{PY_Soft_Clay, 0.0, 6.096}});
    Set_Points(Soil_Layer_Table.Cohesion_Point, {{23.94012949016667, 23.94012949016667}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{7.8541, 7.8541}});
    Print_At(1.524);
    Compute_PY_Soft_Clay(1);
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const std::vector<std::string>& r = Report();
    EXPECT_EQ(r[5], Value_Line("Depth of top of Layer 1 below pile head", "       0.000 m"));
    EXPECT_EQ(r[6], Value_Line("Depth of p-y curve below pile head", "       1.524 m"));
    EXPECT_EQ(r[12], Value_Line("Pile diameter", "     304.800 mm"));
    EXPECT_EQ(r[13], Value_Line("Average effective unit weight", "     7.85410 kN/m3"));
    EXPECT_EQ(r[14], Value_Line("Undrained cohesion", "      23.940 kPa"));
    EXPECT_EQ(r[15], Value_Line("Epsilon_50", "      0.0100"));
    EXPECT_EQ(r[20], Value_Line("y_50", "     0.00762 m"));
    EXPECT_EQ(r[28], "   y, meters          p, kN/m    ");
    EXPECT_EQ(Plot()[0], Plot_Line("  0.1524000E+01   17",
                                   "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. 1"));
    EXPECT_EQ(Plot()[1].substr(119), "Line 8(1): y(m),  p(kN/m),  for soft clay");
}

TEST_F(Soft_Clay, SlopingGroundFactorsAndTheTwoDirections) {
    // 10 degrees: 1 / (1 - tan 10) = 1.21407 towards the rising side, 1 / (1 + tan 10) = 0.85010
    // towards the falling side; the positive side falls for a positive slope.
    Slope(10.0);
    const double F_up = 1.0 / (1.0 - std::tan(10.0 * 3.141592653589793 / 180.0));
    const double F_down = 1.0 / (1.0 + std::tan(10.0 * 3.141592653589793 / 180.0));
    EXPECT_NEAR(F_up, 1.21407, 5e-6);
    EXPECT_NEAR(F_down, 0.85010, 5e-6);
    // solution mode: the side of the deflection picks the factor of Np (6 F stays below 9)
    EXPECT_NEAR(Resistance_At_Node(Node_5_Feet, 2.4), Hand_pu * F_down, 1e-6);
    EXPECT_NEAR(Resistance_At_Node(Node_5_Feet, -2.4), -Hand_pu * F_up, 1e-6);

    // report mode: two blocks, (+) then (-), numbered d + 2 (i - 1)
    Print_At(60.0, 2);
    PY_Output_Depths.PY_Output_Record(2).Depth = 60.0;
    PY_Output_Points.XPYOutput(2) = 60.0;
    Node_Arrays.X_Node(2) = 60.0;
    Analysis_Scalars.i_Current_Last_Node = 2;
    Compute_PY_Soft_Clay(1);
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const std::vector<std::string>& r = Report();
    const std::string positive = Block_Line("Direction of movement", "    Positive");
    const std::string negative = Block_Line("Direction of movement", "    Negative");
    EXPECT_EQ(std::count(r.begin(), r.end(), positive), 2);
    EXPECT_EQ(std::count(r.begin(), r.end(), negative), 2);
    const std::size_t first = Index_Of(r, positive);
    ASSERT_LT(first, r.size());
    EXPECT_EQ(r[first - 3], Value_Line("Ground slope angle", "      10.000 degrees"));
    EXPECT_EQ(r[first - 1], Value_Line("Effective slope angle", "      10.000 degrees"));
    std::vector<std::string> factors;
    for (const std::string& line : r) {
        if (line.rfind("Positive-y Sloping", 0) == 0 || line.rfind("Negative-y Sloping", 0) == 0 ||
            line.rfind("Sloping Ground Factor", 0) == 0 || line.rfind("Positive-y, static pu", 0) == 0)
            factors.push_back(line.substr(55));
    }
    // pu = 250 F: 212.526 and 303.519 lb/in
    const std::vector<std::string> expected = {
        "=        0.850", "=        1.214", "=        0.850", "=      212.526 lb/in",
        "=        0.850", "=        1.214", "=        1.214", "=      303.519 lb/in",
        "=        0.850", "=        1.214", "=        0.850", "=      212.526 lb/in",
        "=        0.850", "=        1.214", "=        1.214", "=      303.519 lb/in",
    };
    EXPECT_EQ(factors, expected);
    const std::vector<std::string> lines_7 = {"Line 7:  (+) Soft clay p-y curve depth (in), no. p-y points on curve no. 1",
                                              "Line 7:  (-) Soft clay p-y curve depth (in), no. p-y points on curve no. 2",
                                              "Line 7:  (+) Soft clay p-y curve depth (in), no. p-y points on curve no. 3",
                                              "Line 7:  (-) Soft clay p-y curve depth (in), no. p-y points on curve no. 4"};
    std::vector<std::string> found;
    for (const std::string& line : Plot())
        if (line.size() > 119 && line.compare(119, 7, "Line 7:") == 0) found.push_back(line.substr(119));
    EXPECT_EQ(found, lines_7);
    EXPECT_EQ(Plot()[0].substr(0, 25), "  0.6000000E+02   17    1");
    EXPECT_EQ(Plot()[18].substr(0, 25), "  0.6000000E+02   17    2");
}

TEST_F(Soft_Clay, FlatGroundTakesNoFactorOnEitherSide) {
    EXPECT_NEAR(Resistance_At_Node(Node_5_Feet, 2.4), Hand_pu, 1e-9);
    EXPECT_NEAR(Resistance_At_Node(Node_5_Feet, -2.4), -Hand_pu, 1e-9);
}

TEST_F(Soft_Clay, DefaultEps50ByStrength) {
    // Matlock's classes by strength: below 500 psf 0.02, to 1000 psf 0.01, to 4000 psf 0.005,
    // from 4000 psf 0.004 (in psi after the conversion; in kPa at 47.88 Pa per psf).
    const struct {
        int Units;
        double c, Expected;
    } cases[] = {
        {1, 400.0 / 144.0, 0.02},   {1, 500.0 / 144.0, 0.01},   {1, 600.0 / 144.0, 0.01},
        {1, 1000.0 / 144.0, 0.005}, {1, 2000.0 / 144.0, 0.005}, {1, 3999.0 / 144.0, 0.005},
        {1, 4000.0 / 144.0, 0.004}, {1, 9000.0 / 144.0, 0.004}, {1, 0.0, 0.02},
        {2, 20.0, 0.02},            {2, 28.73, 0.01},           {2, 100.0, 0.005},
        {2, 191.52103592133335, 0.004},
    };
    for (const auto& c : cases) {
        Run_Options.IUNITS = c.Units;
        double eps50 = -1.0;
        EXPECT_TRUE(Soft_Clay_Default_Eps50(c.c, eps50));
        EXPECT_EQ(eps50, c.Expected) << c.Units << " " << c.c;
    }
    // the criterion takes the default where the input gives none: 600 and 4000 psf
    for (const auto& [psf, text] : {std::pair{600.0, "      0.0100"}, std::pair{4000.0, "      0.0040"}}) {
        SetUp();
        Clay clay;
        clay.c_psf = psf;
        clay.eps50 = 0.0;
        Set_Soft_Clay_Profile(PY_Soft_Clay, clay);
        Print_At(60.0);
        Compute_PY_Soft_Clay(1);
        EXPECT_EQ(Report()[17], Value_Line("Epsilon_50", text)) << psf;
    }
}

TEST_F(Soft_Clay, NoCohesionIsAcceptedAtTheLayerTopOnlyAndNegativeCohesionNowhere) {
    Clay clay;
    clay.c_psf = 0.0;
    Set_Soft_Clay_Profile(PY_Soft_Clay, clay);
    for (int i = 1; i <= Nodes; ++i) Node_Arrays.Es_Node(i) = 7.0;
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 112);
    EXPECT_EQ(Node_Arrays.Es_Node(1), 0.0);  // the first node: pu = 9 c b = 0
    for (int i = 2; i <= Nodes; ++i) EXPECT_EQ(Node_Arrays.Es_Node(i), 7.0) << "node " << i;
    const std::vector<std::string> messages = {
        "**** Input Data Error No. 12 ****",
        "",
        "An error was detected that is related to an incompatibility between the input ",
        "data defining soil layering and soil shear strength values when computing a ",
        "p-y curve using the Matlock soft clay criteria.",
        "",
        "Problem:  A negative or zero value of cohesion was input for a soft clay soil.",
        "",
        "Solution:  Please check the depth values for soil layering and soil shear ",
        "strength values and revise the input data.",
        ""};
    EXPECT_EQ(Messages(), messages);
    std::vector<std::string> report = messages;
    report[4] = "p-y curve using the soft clay criteria.";
    ASSERT_GE(Report().size(), report.size());
    EXPECT_EQ(std::vector<std::string>(Report().begin(), Report().begin() + report.size()), report);
    EXPECT_EQ(Report().back(), "Veska ended prematurely due to input error number INP00012");

    // A negative cohesion gives the curve a negative or meaningless resistance: refused at the
    // layer's first node too.
    SetUp();
    clay.c_psf = -100.0;
    Set_Soft_Clay_Profile(PY_Soft_Clay, clay);
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 112);
    EXPECT_EQ(Analysis_Scalars.i_Current_First_Node, 1);
    EXPECT_EQ(Messages().front(), "**** Input Data Error No. 12 ****");
}

TEST_F(Soft_Clay, NoCohesionAtTheLayerTopPrintsTheOverburdenWedgeNotNotANumber) {
    // Elastic subgrade over the clay from 5 ft, whose top has no cohesion: at the interface the
    // strength is the clay's, 0, and the flat-ground wedge of Matlock, 3 c b + gamma' z b + J c z,
    // is the overburden term gamma' z b = 50 / 1728 x 60 x 12 = 20.833 lb/in.
    Set_Layers({{PY_Elastic_Subgrade, 0.0, 60.0}, {PY_Soft_Clay, 60.0, 240.0}});
    Set_Points(Soil_Layer_Table.Cohesion_Point, {{0.0, 0.0}, {0.0, Psi(500.0)}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{Pci(50.0), Pci(50.0)}, {Pci(50.0), Pci(50.0)}});
    Set_Points(Soil_Layer_Table.Eps50_Point, {{0.0, 0.0}, {0.01, 0.01}});
    Layering_Correction_Arrays.XLayerTop_Eq(2) = Not_Computed_Depth;  // no correction
    Print_At(60.0);
    Compute_PY_Soft_Clay(2);
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const std::vector<std::string>& r = Report();
    EXPECT_EQ(Index_Of(r, Value_Line("Equiv. depth of p-y curve below ground surface", "       5.000 ft")), 8u);
    EXPECT_EQ(r[20], Value_Line("Static pu_s for flat ground", "      20.833 lb/in"));
    EXPECT_EQ(r[21], Value_Line("Static pu_d for flat ground", "       0.000 lb/in"));
    EXPECT_EQ(r[28], Value_Line("Positive-y, static pu", "       0.000 lb/in"));
    for (const std::string& line : r) EXPECT_EQ(line.find("Not-a-Number"), std::string::npos) << line;

    // the node of the solution at the interface has no resistance, and a modulus of 0
    Run_Options.i_PrintPYCurves = 0;
    Set_Mesh(Nodes, 12.0);
    Set_Points(Soil_Layer_Table.Ks_Point, {{100.0, 100.0}, {0.0, 0.0}});
    Assign_Nodes_To_Layers(Nodes);
    Node_Arrays.Y_Node(Node_5_Feet) = 0.5;
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Node_Arrays.Es_Node(Node_5_Feet), 0.0);
}

TEST_F(Soft_Clay, StrengthAbove1250PsfWarnsExceptOnAnInterface) {
    const struct {
        int Units;
        double c;      // psi or kPa
        int Warning;   // 0: none
    } cases[] = {
        {1, 1250.0 / 144.0, 0}, {1, 1260.0 / 144.0, 3041}, {2, 59.85, 0}, {2, 60.0, 3042},
    };
    for (const auto& c : cases) {
        SetUp();
        Run_Options.IUNITS = c.Units;
        Set_Points(Soil_Layer_Table.Cohesion_Point, {{c.c, c.c}});
        Analysis_Scalars.i_Current_First_Node = Analysis_Scalars.i_Current_Last_Node = Node_5_Feet;
        Section_Codes.i_Number_of_PY_Directions = 1;
        Compute_PY_Soft_Clay(1);
        EXPECT_EQ(Warning_Log.Warning_Count(3041), c.Warning == 3041 ? 1 : 0) << c.c;
        EXPECT_EQ(Warning_Log.Warning_Count(3042), c.Warning == 3042 ? 1 : 0) << c.c;
    }
    // a node on the interface of two clays: the strength there is a mean, and no warning
    SetUp();
    Set_Layers({{PY_Soft_Clay, 0.0, 60.0}, {PY_Soft_Clay, 60.0, 240.0}});
    Set_Points(Soil_Layer_Table.Cohesion_Point, {{Psi(2000.0), Psi(2000.0)}, {Psi(2000.0), Psi(2000.0)}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{Pci(50.0), Pci(50.0)}, {Pci(50.0), Pci(50.0)}});
    Assign_Nodes_To_Layers(Nodes);
    Analysis_Scalars.i_Current_First_Node = Analysis_Scalars.i_Current_Last_Node = Node_5_Feet;
    Section_Codes.i_Number_of_PY_Directions = 1;
    Compute_PY_Soft_Clay(2);
    EXPECT_EQ(Warning_Log.Warning_Count(3041), 0);
    Analysis_Scalars.i_Current_First_Node = Analysis_Scalars.i_Current_Last_Node = Node_5_Feet + 1;
    Compute_PY_Soft_Clay(2);
    EXPECT_EQ(Warning_Log.Warning_Count(3041), 1);
}

TEST_F(Soft_Clay, UnitsWithoutADefaultEps50AreRuntimeError37) {
    // Generic units (or none chosen) have no thresholds for the default eps50: a block and its
    // code instead of a silent stop.
    Clay clay;
    clay.eps50 = 0.0;
    Set_Soft_Clay_Profile(PY_Soft_Clay, clay);
    Run_Options.IUNITS = 3;
    Set_Unit_Labels(3);
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 237);
    const std::vector<std::string> block = {
        "**** Runtime Error No. 37 ****",
        "",
        "Problem:  The p-y curve for soft clay cannot be formed at a depth of .000 L below the pile head:",
        "          the default value of epsilon_50 depends on the units of the input, which are",
        "          neither US customary nor SI units, or on a cohesion that is not a number.",
        "",
        "Solution: Select the units of the input in the OPTIONS block, and check the input values",
        "          of cohesion and epsilon_50.",
        ""};
    EXPECT_EQ(Messages(), block);
    ASSERT_GE(Report().size(), block.size());
    EXPECT_EQ(std::vector<std::string>(Report().begin(), Report().begin() + block.size()), block);
    // with eps50 given the units need no thresholds
    SetUp();
    Run_Options.IUNITS = 3;
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

TEST_F(Soft_Clay, ANegativeUltimateResistanceIsRuntimeError37) {
    // A negative unit weight of -900 pcf: Np = 3 - 0.15 z + z / 24 (z in inches), 0.4 at 2 ft
    // and -0.9 at 3 ft, the first node refused.
    Clay clay;
    clay.gamma_pcf = -900.0;
    Set_Soft_Clay_Profile(PY_Soft_Clay, clay);
    for (int i = 1; i <= Nodes; ++i) Node_Arrays.Es_Node(i) = 7.0;
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 237);
    EXPECT_EQ(Messages()[2],
              "Problem:  The p-y curve for soft clay cannot be formed at a depth of 36.000 in below the pile head:");
    EXPECT_EQ(Messages()[3], "          the ultimate soil resistance found there is negative or not a number.");
    EXPECT_GT(Node_Arrays.Es_Node(3), 0.0);  // pu = 0.4 c b at 2 ft
    EXPECT_LT(Node_Arrays.Es_Node(3), 7.0e4);
    for (int i = 4; i <= Nodes; ++i) EXPECT_EQ(Node_Arrays.Es_Node(i), 7.0);

    // A slope of 50 degrees: 1 / (1 - tan 50) < 0 towards the rising side, the negative one.
    SetUp();
    Slope(50.0);
    EXPECT_GT(Resistance_At_Node(Node_5_Feet, 0.3), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    Resistance_At_Node(Node_5_Feet, -0.3);
    EXPECT_EQ(Run_Status.i_Error_Code, 237);
}

TEST_F(Soft_Clay, AModulusThatIsNotANumberIsRuntimeError34) {
    // A y-multiplier of zero (the dispatch refuses it; the criterion called alone meets it): the
    // deflection divided by it is not a number at an undeflected node.
    Run_Status.ib_UsePYModifiers = L_True;
    PY_Modifier_Table.i_Number_of_PYMod_Points = 2;
    PY_Modifier_Table.XPYMod(2) = 300.0;
    PY_Modifier_Table.PMult(1) = PY_Modifier_Table.PMult(2) = 1.0;
    Analysis_Scalars.i_Current_First_Node = 1;
    Analysis_Scalars.i_Current_Last_Node = Nodes;
    Section_Codes.i_Number_of_PY_Directions = 1;
    Compute_PY_Soft_Clay(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 234);
    const std::vector<std::string> block = {
        "**** Runtime Error No. 34 ****",
        "The computed value of soil modulus computed in soft clay is not-a-number for node number 1",
        "This problem is usually due to a required soil property or a y-multiplier equal to zero."};
    EXPECT_EQ(Report(), block);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Soft_Clay, MultipliersScaleTheCurveAndSoilMovementsLoadTheNodes) {
    Run_Status.ib_UsePYModifiers = L_True;
    PY_Modifier_Table.i_Number_of_PYMod_Points = 2;
    PY_Modifier_Table.XPYMod(2) = 300.0;
    PY_Modifier_Table.PMult(1) = PY_Modifier_Table.PMult(2) = 0.5;
    PY_Modifier_Table.YMult(1) = PY_Modifier_Table.YMult(2) = 2.0;
    // p_used(y) = pmult p(y / ymult): at y = 0.6 the bare curve at 0.3, 125 x 0.5
    EXPECT_NEAR(Resistance_At_Node(Node_5_Feet, 0.6), 62.5, 1e-9);
    // the limiting modulus takes the y-multiplier above 1 and no p-multiplier
    const double kmax = Slope_At_Small_Deflection(Hand_pu, Hand_y50);
    Resistance_At_Node(Node_5_Feet, 0.0);
    EXPECT_NEAR(Node_Arrays.Es_Node(Node_5_Feet), kmax / 2.0, 1e-9 * kmax);
    PY_Modifier_Table.YMult(1) = PY_Modifier_Table.YMult(2) = 0.5;
    Resistance_At_Node(Node_5_Feet, 0.0);
    EXPECT_NEAR(Node_Arrays.Es_Node(Node_5_Feet), kmax, 1e-9 * kmax);

    // soil moving 0.2 in past a node deflected 0.5 in: the curve at 0.3 in; the load
    // y_soil Es plus the distributed load, also with the limiting modulus
    SetUp();
    Run_Status.ib_Soil_Move_One = L_True;
    for (int i = 1; i <= Nodes; ++i) Soil_Movement.Node_Soil_Movement(i) = 0.2;
    Node_Arrays.Y_Node(Node_5_Feet) = 0.5;
    Compute_PY_Curves_By_Layer(1);
    const double Es = 125.0 / 0.3;
    EXPECT_NEAR(Node_Arrays.Es_Node(Node_5_Feet), Es, 1e-9 * Es);
    EXPECT_NEAR(Node_Arrays.W_Node(Node_5_Feet), 0.2 * Es, 1e-9 * Es);
    Node_Arrays.Y_Node(Node_5_Feet) = 0.2;
    Compute_PY_Curves_By_Layer(1);
    EXPECT_NEAR(Node_Arrays.W_Node(Node_5_Feet), 0.2 * kmax, 1e-9 * kmax);
}

TEST_F(Soft_Clay, TheLimitingModulusInSIUnitsIsTheUSOneInSIUnits) {
    // The same clay and pile in SI units: b = 0.3048 m, c = 500 psf = 23.9401 kPa,
    // gamma' = 50 pcf = 7.85413 kN/m3, z = 1.524 m. The limiting modulus is force per length
    // squared: 1 lb/in2 = 6.894757 kN/m2. (A further factor of 0.1751268, the kN/m of one
    // lb/in, would make the SI run's soil five times softer at small deflections.)
    Resistance_At_Node(Node_5_Feet, 0.0);
    const double us = Node_Arrays.Es_Node(Node_5_Feet);
    SetUp();
    Use_Memory_Units(2);
    Set_Mesh(Nodes, 0.3048);
    Set_Pile_Width(0.3048, 6.096);
    Set_Layers({{PY_Soft_Clay, 0.0, 6.096}});
    const double c = 500.0 * 0.0478802589803;          // kPa
    const double gamma = 50.0 * 0.157087463844;         // kN/m3
    Set_Points(Soil_Layer_Table.Cohesion_Point, {{c, c}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{gamma, gamma}});
    Set_Points(Soil_Layer_Table.Eps50_Point, {{0.01, 0.01}});
    Assign_Nodes_To_Layers(Nodes);
    Resistance_At_Node(Node_5_Feet, 0.0);
    EXPECT_NEAR(Node_Arrays.Es_Node(Node_5_Feet), us * 6.894757293, 1e-6 * us * 6.894757293);
    // and so do the secant moduli: p(0.1 in = 0.00254 m) = 125 (1/3)^(1/3) = 86.6702 lb/in
    // = 15.1783 kN/m
    EXPECT_NEAR(Resistance_At_Node(Node_5_Feet, 0.00254), 125.0 * std::cbrt(1.0 / 3.0) * 0.175126835, 1e-6);
}

TEST_F(Soft_Clay, BelowTheFirstLayerTheWedgeTakesTheEquivalentDepth) {
    // The clay of the hand values in two layers split at 2 ft, the lower one's equivalent top at
    // 3 ft: at 4 ft its wedge works at 4 - 2 + 3 = 5 ft, so pu = 250 lb/in again.
    Set_Layers({{PY_Soft_Clay, 0.0, 24.0}, {PY_Soft_Clay, 24.0, 240.0}});
    Set_Points(Soil_Layer_Table.Cohesion_Point, {{Psi(500.0), Psi(500.0)}, {Psi(500.0), Psi(500.0)}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{Pci(50.0), Pci(50.0)}, {Pci(50.0), Pci(50.0)}});
    Set_Points(Soil_Layer_Table.Eps50_Point, {{0.01, 0.01}, {0.01, 0.01}});
    Layering_Correction_Arrays.XLayerTop_Eq(2) = 36.0;
    Assign_Nodes_To_Layers(Nodes);
    EXPECT_NEAR(Resistance_At_Node(5, 2.4), Hand_pu, 1e-9);
    // printed with its equivalent depth
    Print_At(48.0);
    Compute_PY_Soft_Clay(2);
    EXPECT_EQ(Report()[7], Value_Line("Depth of p-y curve below ground surface", "       4.000 ft"));
    EXPECT_EQ(Report()[8], Value_Line("Equiv. depth of p-y curve below ground surface", "       5.000 ft"));

    // Below a rock layer of the same pass (an elastic subgrade counts as rock) the physical
    // depth stands: Np = 3 + 0.4 + 2 = 5.4 at 4 ft, pu = 225 lb/in.
    Set_Mesh(Nodes, 12.0);
    Run_Options.i_PrintPYCurves = 0;
    Soil_Layer_Table.i_SoilLayer_py_Type(1) = PY_Elastic_Subgrade;
    Set_Points(Soil_Layer_Table.Ks_Point, {{100.0, 100.0}, {0.0, 0.0}});
    EXPECT_NEAR(Resistance_At_Node(5, 2.4), 225.0, 1e-9);
}

}  // namespace
