// The cemented silt criterion: the hand curve of the acceptance point in both modes, the default
// and interpolated k, sloping ground in both directions, the printed block, table and plot
// records, the error blocks, and the mended faults (zero cohesion, a flat line m = 0, a curve
// without resistance, a wedge without a finite form, a curve that cannot be formed, a negative
// modulus).
//
// Hand values (c = 5 psi, phi = 30 deg, gamma' = 60 pcf = 0.0347222 pci, b = 24 in, z = H = 60 in
// below the ground at the head, static, level ground, k = 100 pci): alpha = 15 deg, beta = 60 deg,
// K0 = 0.4, Ka = tan^2(30 deg) = 1/3, gamma z = 2.08333 lb/in2;
//   Pst = 2.08333 [24 x 0.57735 x 0.86603 / (0.57735 x 0.96593) + 3 (24 + 60 x 0.26795 x 1.73205)
//         - 8 + 24 x 1.73205 (0.5 - 0.26795)] = 2.08333 x 178.70 = 372.30 lb/in,
//   Psd = 24 x 2.08333 [(81 - 1) / 3 + 0.4 x 0.57735 x 9] = 1437.26 lb/in,
//   Np = 3 + 2.08333 / 5 + 0.5 x 60 / 24 = 4.6667, Pu,c = min(5 x 24 x 4.6667, 9 x 5 x 24) = 560.0,
//   A(x/b = 2.5) = 1.23: Pu = 457.92, Pm = 1.5 x 372.30 + 560 = 1118.44; ym = 0.4, yu = 0.9,
//   m = (457.92 - 1118.44) / 0.5 = -1321.04, n = 1118.44 / (1321.04 x 0.4) = 2.1166,
//   kH = 6000 lb/in2, yk = (Cp / kH)^(n / (n - 1)) = 0.0941; Ymu = 0.2249 < ym and
//   Yur = 0.0763 < yu: type 1. p(0.2) = Pm (0.2 / 0.4)^(1/n) = 806.10, p(0.6) = Pm + 0.2 m = 854.24.
// The strings of the printed block and table are those gfortran writes for the same point
// (tests/soil/cemented_silt_reference.f90).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/error_records.h"
#include "records/problem_data.h"
#include "records/py_input_tables.h"
#include "records/section_codes.h"
#include "soil/cemented_silt.h"
#include "soil/layer_dispatch.h"
#include "soil/layer_work.h"
#include "soil/py_criteria.h"
#include "soil/py_curve_work.h"
#include "soil/py_output_points.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;

constexpr double Pi = 3.141592653589793;
constexpr int Node_5ft = 6;  // nodes every 12 in from the head

// A table row: two blanks, the y cell, six blanks, the p cell; each cell one blank and F11.5.
std::string Row(const std::string& y, const std::string& p) { return "   " + y + "       " + p; }
std::string Plot_Line(const std::string& values, const std::string& label) {
    return values + std::string(119 - values.size(), ' ') + label;
}
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    for (const auto& l : lines)
        if (l == line) return true;
    return false;
}

class Cemented_Silt : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units();
        Set_PY_Type_Names();
        PY_Curve_Work.J_Default = 0.5;
        Set_Mesh(21, 12.0);
        Set_Pile_Width(24.0, 240.0);
        Silt_Layers({{PY_Cemented_Silt, 0, 240}}, 5.0, 30.0, 100.0);
    }
    // Layers of cemented silt (c in psi, phi in degrees, k in pci, gamma' in pcf).
    static void Silt_Layers(std::initializer_list<Layer> layers, double c, double phi, double k, double gamma = 60.0) {
        Set_Layers(layers);
        Soil_Layer_Table_Type& T = Soil_Layer_Table;
        for (int l = 1; l <= T.i_Number_of_Layers; ++l) {
            T.Gamma_Point(2 * l - 1) = T.Gamma_Point(2 * l) = gamma / 1728.0;
            T.Cohesion_Point(2 * l - 1) = T.Cohesion_Point(2 * l) = c;
            T.Phi_Point(2 * l - 1) = T.Phi_Point(2 * l) = phi;
            T.Kpy_LayerTop(l) = T.Kpy_LayerBottom(l) = k;
        }
        Analysis_Scalars.XGround = T.XLayerTop(1);
        Assign_Nodes_To_Layers(21);
    }
    // The resistance the stored secant modulus gives at deflection y of node i.
    static double P_at(int i, double y) {
        Node_Arrays.Y_Node(i) = y;
        Dispatch_PY_Layers(Iteration_PY_Pass);
        return Node_Arrays.Es_Node(i) * y;
    }
    static void Set_Slope(double degrees) {
        Pile_Geometry.Ground_Slope_Angle = Pile_Geometry.Effective_Slope_Angle = degrees * Pi / 180.0;
    }
    // Report mode at one output point of depth z in layer 1.
    static void Print_At(double z, int directions = 1) {
        Run_Options.i_PrintPYCurves = 1;
        Node_Arrays.X_Node(1) = z;
        PY_Output_Points.XPYOutput(1) = z;
        PY_Output_Depths.PY_Output_Record(1).Depth = z;
        Analysis_Scalars.i_Current_First_Node = Analysis_Scalars.i_Current_Last_Node = 1;
        Section_Codes.i_Number_of_PY_Directions = directions;
        Compute_PY_Cemented_Silt(1);
    }
    // The acceptance point given straight to the curve.
    static Cemented_Silt_Point Hand_Point() {
        Cemented_Silt_Point r{};
        r.Point.z = r.Point.z_g = 60.0;
        r.Point.b = 24.0;
        r.gamma_avg = 60.0 / 1728.0;
        r.c = 5.0;
        r.phi_deg = 30.0;
        r.phi = 30.0 * Pi / 180.0;
        r.k = 100.0;
        r.H = 60.0;
        r.A = 1.23;
        return r;
    }
};

TEST_F(Cemented_Silt, TheAcceptancePointHasTheHandValues) {
    Cemented_Silt_Point r = Hand_Point();
    Form_Cemented_Silt_Curve(r, 0.0, 0.0);
    EXPECT_NEAR(r.Pst, 372.30, 0.005);
    EXPECT_NEAR(r.Psd, 1437.26, 0.005);
    EXPECT_NEAR(r.Pu_c, 560.0, 1e-9);
    EXPECT_NEAR(r.Pu, 457.92, 0.005);
    EXPECT_NEAR(r.Pm, 1118.44, 0.005);
    EXPECT_NEAR(r.n, 2.1166, 5e-5);
    EXPECT_NEAR(r.yk, 0.0941, 5e-5);
    EXPECT_EQ(r.kH, 6000.0);
    EXPECT_EQ(r.Type, 1);
    EXPECT_TRUE(Cemented_Silt_Curve_Is_Formed(r));
    EXPECT_EQ(fn_Line_Intersection(2.0, 1.0, -1.0, 7.0), 2.0);  // 2y + 1 = -y + 7 at y = 2
}

// The criterion at the node 5 ft deep stores the secant modulus of the hand curve.
TEST_F(Cemented_Silt, TheSecantModulusGivesTheHandCurve) {
    const struct {
        double y, p, Tolerance;
    } cases[] = {
        {0.05, 300.0, 1e-9},      // 6000 y below yk
        {0.2, 806.10, 0.005},     // on the parabola
        {0.4, 1118.44, 0.005},    // Pm at ym
        {0.6, 854.24, 0.005},     // on the line from (ym, Pm) to (yu, Pu)
        {0.9, 457.92, 0.005},     // Pu at yu
        {2.0, 457.92, 0.005},     // and beyond
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(P_at(Node_5ft, c.y), c.p, c.Tolerance) << c.y;
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
    }
    // Below 1e-14 the node takes the initial slope kH, without multipliers.
    P_at(Node_5ft, 0.0);
    EXPECT_EQ(Node_Arrays.Es_Node(Node_5ft), 6000.0);
    EXPECT_EQ(PY_Curve_Work.c, 5.0);
    EXPECT_NEAR(PY_Curve_Work.Ka, 1.0 / 3.0, 1e-15);
}

// k = kc + kf by the cohesion, loading, unit weight and friction angle.
TEST_F(Cemented_Silt, TheDefaultModulus) {
    const struct {
        int Units;
        bool Cyclic;
        double c, gamma, phi, k;
    } cases[] = {
        {1, false, 6.944444444444445, 0.05, 30.0, 525.0},  // 1000 psf exactly: the second class
        {1, false, 6.9, 0.04, 30.0, 270.0},
        {1, true, 30.0, 0.03, 40.0, 925.0},
        {1, false, 14.0, 0.05, 33.0, 1090.0},
        {2, false, 50.0, 13.0, 33.0, 135723.6 + 24430.24},
        {2, true, 10.0, 10.0, 30.0, 27144.71 + 5428.94},
        {2, true, 200.0, 12.225, 37.0, 217157.7 + 33930.9},
        {3, false, 10.0, 0.05, 30.0, 0.0},
    };
    for (const auto& c : cases) {
        Run_Options.IUNITS = c.Units;
        Run_Status.ib_Cyclic_Loading = c.Cyclic ? L_True : L_False;
        EXPECT_NEAR(Cemented_Silt_Default_k(c.c, c.gamma, c.phi), c.k, 1e-9) << c.Units << " " << c.c;
    }
}

// Through the criterion: a top k of zero takes the default at the point (c = 1000 psf, gamma' =
// 86.4 pcf, phi = 30 deg: 500 + 25 = 525 pci, kH = 525 x 60); a zero bottom k becomes the top k;
// different top and bottom values are interpolated in depth (100 to 300 over 240 in: 150 at 60 in).
TEST_F(Cemented_Silt, TheModulusOfTheLayer) {
    const struct {
        double c, gamma, Top, Bottom, kH, Bottom_After;
    } cases[] = {
        {6.944444444444445, 86.4, 0.0, 0.0, 525.0 * 60.0, 0.0},
        {5.0, 60.0, 100.0, 0.0, 6000.0, 100.0},
        {5.0, 60.0, 100.0, 300.0, 9000.0, 300.0},
    };
    for (const auto& c : cases) {
        SetUp();
        Silt_Layers({{PY_Cemented_Silt, 0, 240}}, c.c, 30.0, 0.0, c.gamma);
        Soil_Layer_Table.Kpy_LayerTop(1) = c.Top;
        Soil_Layer_Table.Kpy_LayerBottom(1) = c.Bottom;
        P_at(Node_5ft, 0.0);
        EXPECT_NEAR(Node_Arrays.Es_Node(Node_5ft), c.kH, 1e-9) << c.Top << " " << c.Bottom;
        EXPECT_EQ(Soil_Layer_Table.Kpy_LayerBottom(1), c.Bottom_After);
    }
}

// The printed curve at 5 ft: the block, the 17 rows of the type-1 table and the plot records.
TEST_F(Cemented_Silt, ThePrintedCurveOfTheAcceptancePoint) {
    Print_At(60.0);
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const std::vector<std::string> block = {
        "",
        "",
        "p-y Curve Computed Using the Static Criteria for Cemented Silt",
        "",
        Block_Line("Soil Layer Number       ", "           1"),
        Block_Line("Depth of top of Layer 1 below pile head  ", "       0.000 ft"),
        Block_Line("Depth of p-y curve below pile head     ", "       5.000 ft"),
        Block_Line("Depth of p-y curve below ground surface", "       5.000 ft"),
        Block_Line("Equiv. depth of top of Layer 1 below pile head", "       0.000 ft"),
        Block_Line("Equiv. depth of top of Layer 1 below ground surface", "       0.000 ft"),
        Block_Line("Equiv. depth of p-y curve below ground surface", "       5.000 ft"),
        Block_Line("Pile diameter              ", "      24.000 in"),
        Block_Line("Avg. eff. unit weight to depth ", "     0.03472 pci"),
        Block_Line("Average Effective Unit Weight", "      60.000 pcf"),
        Block_Line("Undrained cohesion             ", "       5.000 psi"),
        Block_Line("Undrained cohesion           ", "     720.000 psf"),
        Block_Line("Angle of friction, phi         ", "      30.000  deg."),
        Block_Line("k (interp. from input)         ", "     100.000 pci"),
        Block_Line("Ground slope angle        ", "       0.000 degrees"),
        Block_Line("Pile batter angle         ", "       0.000 degrees"),
        Block_Line("Effective slope angle     ", "       0.000 degrees"),
        Block_Line("x/B ratio                      ", "       2.500"),
        Block_Line("A parameter = fn(x/B)          ", "     1.23000"),
        Block_Line("B parameter = fn(x/B)          ", "     0.86000"),
        Block_Line("ym = b/60                      ", "     0.40000 in"),
        Block_Line("yu = 3b/80                     ", "     0.90000 in"),
        Block_Line("Pu,phi                         ", "     372.296 lb/in"),
        Block_Line("Pu,c                           ", "     560.000 lb/in"),
        Block_Line("Pm = 1.5 Pu,phi + 1.0 Pu,c     ", "    1118.445 lb/in"),
        Block_Line("Pu = A Pu,phi                  ", "     457.925 lb/in"),
        "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.",
        Block_Line("Slope m from point m to point u", " -1321.04006"),
        Block_Line("Parabola exponent n            ", "     2.11660"),
        Block_Line("S                              ", "  1724.34308"),
        Block_Line("yk                             ", "     0.09408 in"),
        Block_Line("Pk                             ", "     564.474 lb/in"),
        Block_Line("p-multiplier                   ", "     1.00000"),
        Block_Line("y-multiplier                   ", "     1.00000"),
        "",
        "   y, inches         p, lbs/in   ",
        "---------------   ---------------",
        Row("    0.00000", "    0.00000"),
        Row("    0.09408", "  564.47413"),
        Row("    0.11761", "  627.26609"),
        Row("    0.14114", "  683.71665"),
        Row("    0.16468", "  735.38721"),
        Row("    0.18821", "  783.29001"),
        Row("    0.21174", "  828.12526"),
        Row("    0.23527", "  870.40090"),
        Row("    0.25881", "  910.49919"),
        Row("    0.28234", "  948.71625"),
        Row("    0.30587", "  985.28696"),
        Row("    0.32940", " 1020.40131"),
        Row("    0.35294", " 1054.21554"),
        Row("    0.37647", " 1086.85996"),
        Row("    0.40000", " 1118.44460"),
        Row("    0.90000", "  457.92457"),
        Row("    0.94500", "  457.92457"),
    };
    EXPECT_EQ(Report(), block);
    ASSERT_EQ(Plot().size(), 18u);
    EXPECT_EQ(Plot()[0], Plot_Line("  0.6000000E+02   17",
                                   "Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. 1"));
    EXPECT_EQ(Plot()[2], Plot_Line("  0.9407902E-01  0.5644741E+03", "Line 8(2): y(in), p(lb/in), for cemented c-phi"));
    EXPECT_EQ(Plot()[15], Plot_Line("  0.4000000E+00  0.1118445E+04", "Line 8(15): y(in), p(lb/in), for cemented c-phi"));
    EXPECT_EQ(Plot()[17], Plot_Line("  0.9450000E+00  0.4579246E+03", "Line 8(17): y(in), p(lb/in), for cemented c-phi"));
    EXPECT_TRUE(Messages().empty());
}

// k = 30 pci gives the tri-linear curve (Ymu = 0.52766 between ym and yu, Yur = 0.25440 < yu),
// k = 5 pci the bi-linear one (Ymu = 1.01593 >= yu, Yur = 1.52642 >= yu); the rows are gfortran's.
TEST_F(Cemented_Silt, TheTriLinearAndBiLinearShapes) {
    const struct {
        double k;
        std::vector<std::string> Shape_Lines;
        std::string Row_2, Row_15, Row_17;
    } cases[] = {
        {30.0,
         {"This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.",
          Block_Line("Ymu                            ", "     0.52766 in"),
          Block_Line("Pmu                            ", "   949.79528 lb/in")},
         Row("    0.03769", "   67.84252"), Row("    0.52766", "  949.79528"), Row("    0.94500", "  457.92457")},
        {5.0,
         {"This is a type 3 (bi-linear) curve with Yu < Yur.",
          Block_Line("Yur                            ", "     1.52642 in"),
          Block_Line("Pur                            ", "   457.92457 lb/in")},
         Row("    0.10176", "   30.52830"), Row("    1.42465", "  427.39627"), Row("    1.60274", "  457.92457")},
    };
    for (const auto& c : cases) {
        SetUp();
        Silt_Layers({{PY_Cemented_Silt, 0, 240}}, 5.0, 30.0, c.k);
        Print_At(60.0);
        ASSERT_EQ(Run_Status.i_Error_Code, 0);
        const std::vector<std::string>& r = Report();
        ASSERT_EQ(r.size(), 52u + c.Shape_Lines.size());
        for (std::size_t j = 0; j < c.Shape_Lines.size(); ++j) EXPECT_EQ(r[30 + j], c.Shape_Lines[j]) << c.k;
        EXPECT_EQ(r[r.size() - 16], c.Row_2);
        EXPECT_EQ(r[r.size() - 3], c.Row_15);
        EXPECT_EQ(r[r.size() - 1], c.Row_17);
    }
}

// Ground sloping at 10 deg: the positive direction (with the slope) takes D = 1 + T and
// F = 1 / (1 + tan 10) = 0.85010; the negative one D = 1 - T and F = cos 10 sqrt(1/2) / cos 55 =
// 1.21407 (T = tan 60 tan 10 = 0.30541, Kas = 0.34952): Pst = 257.150 and 608.554, Pu,c = 476.058
// and 679.881 lb/in. Each direction prints its own block and curve.
TEST_F(Cemented_Silt, SlopingGroundInBothDirections) {
    Set_Slope(10.0);
    Print_At(60.0, 2);
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const std::vector<std::string>& r = Report();
    EXPECT_TRUE(Contains(r, "Direction of movement" + std::string(34, ' ') + "=     Positive"));
    EXPECT_TRUE(Contains(r, "Direction of movement" + std::string(34, ' ') + "=     Negative"));
    EXPECT_TRUE(Contains(r, Block_Line("Pu,c                           ", "     476.058 lb/in")));
    EXPECT_TRUE(Contains(r, Block_Line("Pu,c                           ", "     679.881 lb/in")));
    EXPECT_TRUE(Contains(r, Block_Line("Pu,phi                         ", "     257.150 lb/in")));
    EXPECT_TRUE(Contains(r, Block_Line("Pu,phi                         ", "     608.554 lb/in")));
    EXPECT_TRUE(Contains(r, Block_Line("Ground slope angle        ", "      10.000 degrees")));
    ASSERT_EQ(Plot().size(), 36u);
    EXPECT_EQ(Plot()[0].substr(0, 25), "  0.6000000E+02   17    1");
    EXPECT_EQ(Plot()[0].substr(119), "Line 7:  (+) Cemented silt p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(Plot()[18].substr(0, 25), "  0.6000000E+02   17    2");
    EXPECT_EQ(Plot()[18].substr(119), "Line 7:  (-) Cemented silt p-y curve depth (in), no. p-y points on curve no. 2");
}

// The slope lines turn radians into degrees as radians x 180 / pi, in that order: a slope of
// 0.0165 deg, entered as 0.0165 x pi / 180, comes back as 0.016499999999999997 and prints 0.016
// (gfortran, F12.3); multiplied by 180 / pi at once it would be 0.0165 and print 0.017.
TEST_F(Cemented_Silt, TheSlopeLinesInDegrees) {
    Set_Slope(0.0165);
    Print_At(60.0, 2);
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const std::vector<std::string>& r = Report();
    EXPECT_TRUE(Contains(r, Block_Line("Ground slope angle        ", "       0.016 degrees")));
    EXPECT_TRUE(Contains(r, Block_Line("Effective slope angle     ", "       0.016 degrees")));
    EXPECT_FALSE(Contains(r, Block_Line("Ground slope angle        ", "       0.017 degrees")));
}

// In solution mode the direction comes from the deflection relative to the soil: a negative
// deflection on a positive slope takes the negative side (Pu,c = 679.881, Pst = 608.554), a
// positive one the positive side; at ym the curve gives Pm = 1.5 Pst + Pu,c. At the first
// iteration (no deflection) both factors take the negative side too.
TEST_F(Cemented_Silt, OnSlopingGroundTheDeflectionChoosesTheSide) {
    Set_Slope(10.0);
    EXPECT_NEAR(P_at(Node_5ft, -0.4), -(1.5 * 608.5544191 + 679.8814419), 1e-5);
    EXPECT_NEAR(P_at(Node_5ft, 0.4), 1.5 * 257.1499613 + 476.0581107, 1e-5);
    Cemented_Silt_Point r = Hand_Point();
    Form_Cemented_Silt_Curve(r, 10.0 * Pi / 180.0, 0.0);
    EXPECT_NEAR(r.Pu_c, 679.8814419, 1e-6);
    EXPECT_NEAR(r.Pst, 608.5544191, 1e-6);
}

// Extend: a point whose envelope exceeds the last deflection (0.945 in) prints every deflection
// scaled by 2.0 / 0.945, the last one 2.0 in on the plateau.
TEST_F(Cemented_Silt, TheExtendedCurveReachesTheEnvelope) {
    Run_Options.i_ExtendPYCurves = 1;
    PY_Output_Points.PY_Output_YMax(1) = 2.0;
    Print_At(60.0);
    const std::vector<std::string>& r = Report();
    EXPECT_EQ(r.back(), Row("    2.00000", "  457.92457"));
    EXPECT_EQ(r[r.size() - 3], Row("    0.84656", "  528.51984"));  // 0.4 x 2 / 0.945 on the line
}

// Each error block with its code (F0 fields as gfortran writes them, without a leading zero);
// the nodes after the failing one are not reached.
TEST_F(Cemented_Silt, ErrorBlocks) {
    const struct {
        const char* Name;
        void (*Set_Up)();
        int Code;
        const char* Heading;
        const char* Line;  // a further line of the block (run-message file)
    } cases[] = {
        {"zero cohesion below the layer top",
         [] { Soil_Layer_Table.Cohesion_Point(1) = Soil_Layer_Table.Cohesion_Point(2) = 0.0; }, 148,
         "**** Input Data Error No. 48 ****", "          Layer = 1, Depth = 12.000 in, c = .0000 psi"},
        {"negative cohesion at the layer top", [] { Soil_Layer_Table.Cohesion_Point(1) = -1.0; }, 148,
         "**** Input Data Error No. 48 ****", "          Layer = 1, Depth = .000 in, c = -1.0000 psi"},
        {"zero friction angle", [] { Soil_Layer_Table.Phi_Point(1) = Soil_Layer_Table.Phi_Point(2) = 0.0; }, 110,
         "**** Input Data Error No. 10 ****",
         "Both cohesion and friction angle must be non-zero for the cemented silt soil."},
        {"slope steeper than the friction angle", [] { Set_Slope(35.0); }, 223, "**** Runtime Error No. 23 ****",
         "than the angle of friction for cemented silt for layer 1."},
        {"slope equal to the friction angle without cohesion",
         [] {
             Soil_Layer_Table.Cohesion_Point(1) = 0.0;
             Pile_Geometry.Ground_Slope_Angle = Pile_Geometry.Effective_Slope_Angle = 30.0 * 3.141592653589793 / 180.0;
         },
         111, "**** Input Data Error No. 11 ****", "curve using the criteria for silt for layer 1."},
        {"a negative k at depth", [] { Soil_Layer_Table.Kpy_LayerBottom(1) = -300.0; }, 246,
         "**** Runtime Error No. 46 ****",
         "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve."},
        {"a negative p-multiplier",
         [] {
             Run_Status.ib_UsePYModifiers = L_True;
             PY_Modifier_Table.i_Number_of_PYMod_Points = 2;
             PY_Modifier_Table.XPYMod(2) = 500.0;
             PY_Modifier_Table.PMult(1) = PY_Modifier_Table.PMult(2) = -1.0;
             PY_Modifier_Table.YMult(1) = PY_Modifier_Table.YMult(2) = 1.0;
         },
         264, "**** Runtime Error No. 64 ****",
         "Problem:  The soil modulus computed by the cemented silt criterion is negative for node number 1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        c.Set_Up();
        for (int i = 1; i <= 21; ++i) {
            Node_Arrays.Y_Node(i) = 0.1;
            Node_Arrays.Es_Node(i) = -7.0;
        }
        Dispatch_PY_Layers(Iteration_PY_Pass);
        EXPECT_EQ(Run_Status.i_Error_Code, c.Code);
        EXPECT_TRUE(Contains(Messages(), c.Heading));
        EXPECT_TRUE(Contains(Report(), c.Heading));
        EXPECT_TRUE(Contains(Messages(), c.Line));
        EXPECT_EQ(Node_Arrays.Es_Node(21), -7.0);  // not reached
    }
}

// Runtime Error 46 prints the point's values after its heading in the report, and the heading,
// problem and solution in the run-message file; in report mode as in solution mode.
TEST_F(Cemented_Silt, RuntimeError46ListsThePointsValues) {
    Soil_Layer_Table.Kpy_LayerBottom(1) = -300.0;  // k < 0 below 60 in
    Print_At(120.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 246);
    const std::vector<std::string>& r = Report();
    ASSERT_GE(r.size(), 30u);
    EXPECT_EQ(r[2], "**** Runtime Error No. 46 ****");
    EXPECT_EQ(r[7], Block_Line("Soil Layer Number       ", "           1"));
    EXPECT_EQ(r[11], Block_Line("Equiv. depth of p-y curve below ground surface", "      10.000 ft"));
    EXPECT_EQ(r[18], Block_Line("k (interp. from input)         ", "    -100.000 pci"));
    // at 10 ft: Pst = 1222.519 < Psd = 2874.513, A(x/b = 5) = 0.88
    EXPECT_EQ(r[27], Block_Line("Pu = A Pu,phi                  ", "    1075.817 lb/in"));
    EXPECT_EQ(r[30], "Veska ended prematurely due to runtime error number RUN00046");
    const std::vector<std::string> messages = {"",
                                               "",
                                               "**** Runtime Error No. 46 ****",
                                               "",
                                               "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
                                               "Solution: Check the input data for the cemented c-phi soil layers.",
                                               ""};
    EXPECT_EQ(Messages(), messages);
    EXPECT_TRUE(Plot().empty());
}

// At the layer top a zero cohesion passes: at the ground surface the point then has no
// resistance at all (no friction at z = 0, no cohesion) and its modulus is 0, not 0 / 0.
// Deeper, a zero cohesion gives no cohesive part: Pm = 1.5 Pu,phi.
TEST_F(Cemented_Silt, ZeroCohesionAtTheLayerTop) {
    Soil_Layer_Table.Cohesion_Point(1) = 0.0;
    EXPECT_EQ(P_at(1, 0.4), 0.0);
    EXPECT_EQ(Node_Arrays.Es_Node(1), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_GT(Node_Arrays.Es_Node(2), 0.0);
    Cemented_Silt_Point r = Hand_Point();
    r.c = 0.0;
    Form_Cemented_Silt_Curve(r, 0.0, 0.0);
    EXPECT_EQ(r.Pu_c, 0.0);
    EXPECT_NEAR(r.Pm, 1.5 * 372.2964, 1e-3);
    EXPECT_TRUE(Cemented_Silt_Curve_Is_Formed(r));
    EXPECT_EQ(r.Type, 1);
}

// The mended faults of the curve constants, given straight to the curve.
TEST_F(Cemented_Silt, CurvesThatTheConstantsAloneCouldNotForm) {
    // A = 1.5 without cohesion: Pu = Pm, a flat line (m = 0), n infinite: the parabola is flat at
    // Pm = 558.44 and meets the initial line at yk = Pm / kH = 0.09307 in.
    Cemented_Silt_Point flat = Hand_Point();
    flat.c = 0.0;
    flat.A = 1.5;
    Form_Cemented_Silt_Curve(flat, 0.0, 0.0);
    EXPECT_EQ(flat.m, 0.0);
    EXPECT_TRUE(std::isinf(flat.n));
    EXPECT_NEAR(flat.yk, flat.Pm / 6000.0, 1e-15);
    EXPECT_TRUE(Cemented_Silt_Curve_Is_Formed(flat));
    EXPECT_EQ(flat.Type, 1);
    EXPECT_NEAR(Cemented_Silt_P(flat, 0.05), 300.0, 1e-9);
    for (double y : {0.1, 0.3, 0.4, 0.7, 2.0}) EXPECT_NEAR(Cemented_Silt_P(flat, y), flat.Pm, 1e-9) << y;

    // At the ground surface without cohesion there is no resistance at all: n = 0, Cp = 0,
    // yk = 0, and p = 0 at every deflection (not 0 / 0).
    Cemented_Silt_Point none = Hand_Point();
    none.c = 0.0;
    none.Point.z = none.Point.z_g = none.H = 0.0;
    Form_Cemented_Silt_Curve(none, 0.0, 0.0);
    EXPECT_EQ(none.Pm, 0.0);
    EXPECT_EQ(none.n, 0.0);
    EXPECT_EQ(none.yk, 0.0);
    EXPECT_TRUE(Cemented_Silt_Curve_Is_Formed(none));
    for (double y : {0.0, 0.2, 0.5, 2.0}) EXPECT_EQ(Cemented_Silt_P(none, y), 0.0) << y;

    // On ground falling away at 35 deg from a pile with phi = 40 deg moving down the slope,
    // D = 1 - tan 65 tan 35 = -0.50 has no wedge: the flow resistance stands for it.
    Cemented_Silt_Point steep = Hand_Point();
    steep.phi_deg = 40.0;
    steep.phi = 40.0 * Pi / 180.0;
    Form_Cemented_Silt_Curve(steep, 35.0 * Pi / 180.0, -1.0);
    EXPECT_EQ(steep.Pst, steep.Psd);
    EXPECT_TRUE(std::isfinite(steep.Pst));
    EXPECT_TRUE(Cemented_Silt_Curve_Is_Formed(steep));

    // A negative k or a pile without width cannot form a curve.
    Cemented_Silt_Point negative = Hand_Point();
    negative.k = -1.0;
    Form_Cemented_Silt_Curve(negative, 0.0, 0.0);
    EXPECT_FALSE(Cemented_Silt_Curve_Is_Formed(negative));
    Cemented_Silt_Point no_width = Hand_Point();
    no_width.Point.b = 0.0;
    Form_Cemented_Silt_Curve(no_width, 0.0, 0.0);
    EXPECT_FALSE(Cemented_Silt_Curve_Is_Formed(no_width));
}

// The criterion is in the table of criteria: a layer of it gets its moduli in the dispatch.
TEST_F(Cemented_Silt, TheDispatchCallsIt) {
    Soil_Layer_Table.i_SoilLayer_py_Type(1) = PY_Cemented_Silt;
    const PY_Criterion* criterion = Find_PY_Criterion(1);
    ASSERT_NE(criterion, nullptr);
    EXPECT_EQ(criterion->Compute, Compute_PY_Cemented_Silt);
    for (int i = 1; i <= 21; ++i) Node_Arrays.Y_Node(i) = 0.3;
    Dispatch_PY_Layers(First_PY_Pass);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    for (int i = 2; i <= 21; ++i) EXPECT_GT(Node_Arrays.Es_Node(i), 0.0) << i;
}

}  // namespace
