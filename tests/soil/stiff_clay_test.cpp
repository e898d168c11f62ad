// The stiff-clay criteria in solution mode: the As and Ac fits, the hand values of the three
// curves (Reese, Cox and Koop 1975; Welch and Reese 1972), the defaults by strength class, the
// stored changes of k and of the number of cycles, the zero-strength errors, the strength
// warnings, and the faults mended: the average strength order-free, from the ground in the first
// layer and the clay's own below it, a curve printed at a node as the node's, a modulus that is
// not a number or negative, an effective slope of 45 degrees or more, the slope factor of a
// direction exactly at the threshold, and a negative k of the criterion with k.
// Every expected value is worked by hand from the published equations; the arithmetic is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "records/pile_geometry.h"
#include "records/problem_data.h"
#include "base/error_records.h"
#include "soil/layer_work.h"
#include "soil/py_criteria.h"
#include "soil/py_curve_work.h"
#include "soil/stiff_clay.h"
#include "stiff_clay_profile.h"

namespace {

using namespace stiff_clay_test;

constexpr double Untouched = 7.0;  // a modulus no criterion wrote

bool Has_Line(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line == text) return true;
    return false;
}

bool Has_Block(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
    for (std::size_t k = 0; k + block.size() <= lines.size(); ++k) {
        if (std::equal(block.begin(), block.end(), lines.begin() + static_cast<std::ptrdiff_t>(k))) return true;
    }
    return false;
}

void Mark_Moduli() {
    for (int i = 1; i <= 11; ++i) Node_Arrays.Es_Node(i) = Untouched;
}

// ---- the fits ----

TEST(Stiff_Clay_Fits, AsAndAcAtTheirHandValues) {
    // As = 0.2345 + 0.2958796 x - 0.0786111 x^2 + 0.0068981 x^3, at most 0.6 (0.6 beyond x = 3.3);
    // Ac = 0.2 + 0.153333 x - 0.075 x^2 + 0.011667 x^3, at most 0.3 (0.3 beyond x = 1.5).
    const struct {
        double x, As, Ac;
    } cases[] = {
        {0.0, 0.2345, 0.2},
        {1.0, 0.4586666, 0.29},     // 0.2345 + 0.2958796 - 0.0786111 + 0.0068981; 0.2 + 0.153333 - 0.075 + 0.011667
        {2.0, 0.5669996, 0.3},      // 0.2345 + 0.5917592 - 0.3144444 + 0.0551848; Ac 0.300002 capped
        {1.5, 0.5247255, 0.3},      // 0.2345 + 0.4438194 - 0.1768750 + 0.0232811; Ac 0.300626 capped
        {3.3, 0.6, 0.3},            // the cubic gives 0.60267, capped
        {4.0, 0.6, 0.3},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(fn_Stiff_Clay_As(c.x), c.As, 1e-7) << c.x;
        EXPECT_NEAR(fn_Stiff_Clay_Ac(c.x), c.Ac, 1e-7) << c.x;
    }
    // the acceptance values as rounded: 0.2345, 0.45867, 0.5670; 0.2, 0.29, 0.3
    EXPECT_NEAR(fn_Stiff_Clay_As(1.0), 0.45867, 5e-6);
    EXPECT_NEAR(fn_Stiff_Clay_As(2.0), 0.5670, 5e-5);
}

TEST(Stiff_Clay_Fits, TheResistancesTheLayeringCorrectionShares) {
    // b = 24 in, c = 1500 psf, gamma' = 60 pcf, H = 48 in:
    // (0.0347222 x 24 + 2.83 x 10.416667) x 48 + 2 x 10.416667 x 24 = 1455.0 + 500.0 = 1955.0
    EXPECT_NEAR(Stiff_Clay_Free_Water_Wedge(Unit_Weight, Psf(1500), 24.0, 48.0), 1955.0, 1e-9);
    EXPECT_NEAR(Stiff_Clay_Free_Water_Flow(Psf(1500), 24.0), 2750.0, 1e-9);  // 11 x 10.416667 x 24
    // c = 2000 psf, H = 60 in: (72 + 30) x 13.888889 + 0.0347222 x 60 x 24 = 1416.667 + 50 = 1466.667
    EXPECT_NEAR(Stiff_Clay_No_Water_Wedge(Psf(2000), Unit_Weight, 24.0, 60.0), 1466.6666666666667, 1e-9);
    EXPECT_NEAR(Stiff_Clay_No_Water_Flow(Psf(2000), 24.0), 3000.0, 1e-9);  // 9 x 13.888889 x 24
}

// ---- stiff clay below free water ----

class Stiff_Clay_Free_Water : public ::testing::Test {
protected:
    void SetUp() override {
        Start();
        // eps50 and k left at zero: the class of 1500 psf (1000 to 2000 psf) gives 0.007 and 500 pci
        One_Layer(PY_Stiff_Clay_Free_Water, 1500.0, 0.0);
    }
};

// At z = 4 ft (node 5): H / b = 48 / 24 = 2, As = 0.5669996; pc = min(1955.0, 2750.0) = 1955.0;
// y50 = 0.007 x 24 = 0.168; As y50 = 0.0952559.
//   y = As y50: p = 0.5 pc sqrt(As) = 977.5 x 0.7530 = 736.05
//   y = 6 As y50: p = 977.5 sqrt(6 As) - 0.055 pc 5^1.25 = 1802.95 - 803.94 = 999.01
//   y >= 18 As y50: p = 977.5 sqrt(6 As) - 0.75 As pc - 0.411 pc = 1802.95 - 831.36 - 803.51 = 168.08
// k z y = 500 x 48 y lies above the curve at all these deflections.
TEST_F(Stiff_Clay_Free_Water, StaticHandValues) {
    const double As_y50 = 0.5669996 * 0.168;
    const struct {
        double y, p;
    } cases[] = {{As_y50, 736.05}, {6.0 * As_y50, 999.01}, {18.0 * As_y50, 168.08}, {1.715, 168.08}, {3.0, 168.08}};
    for (const auto& c : cases) {
        EXPECT_NEAR(p_Used(5, c.y), c.p, 0.005) << c.y;
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
    }
    // The acceptance list gives these deflections rounded to 0.09526 and 0.5715 in: there the curve
    // is 736.067 and 999.032, within 0.02 of the values listed for As y50 and 6 As y50.
    EXPECT_NEAR(p_Used(5, 0.09526), 736.05, 0.02);
    EXPECT_NEAR(p_Used(5, 0.5715), 999.01, 0.025);
    // the middle of the linear descent: 1802.95 - 803.51 - 0.0625 x 1955 x 6 As = 999.53 - 415.68
    EXPECT_NEAR(p_Used(5, 12.0 * As_y50), 1802.9465 - 803.505 - 0.0625 * 1955.0 * 6.0 * 0.5669996, 0.005);
}

// Below 1e-14 the modulus is k z itself, without the p-multiplier; near the origin the cap k z y
// is below the square root (at y = 1e-4: 500 x 48 x 1e-4 = 2.4 < 977.5 sqrt(1e-4 / 0.168) = 23.85).
TEST_F(Stiff_Clay_Free_Water, TheInitialLineNearTheOrigin) {
    Set_Multipliers(0.5, 1.0);
    Node_Arrays.Y_Node(5) = 0.0;
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Node_Arrays.Es_Node(5), 24000.0);
    EXPECT_EQ(Node_Arrays.Es_Node(1), 0.0);  // at the ground surface k z = 0
    EXPECT_NEAR(p_Used(5, 1e-4), 0.5 * 2.4, 1e-12);  // the p-multiplier applies to the curve
}

// Cyclic loading (default k 200 pci, k z = 9600): yp = 4.1 As y50 = 0.3905493; the peak at
// 0.45 yp is Ac pc = 0.3 x 1955 = 586.5; beyond 1.8 yp the residual
// 0.936 Ac pc - 0.102 pc yp / y50 = 548.964 - 0.102 x 1955 x 4.1 x 0.5669996 = 85.396.
TEST_F(Stiff_Clay_Free_Water, CyclicHandValues) {
    Run_Status.ib_Cyclic_Loading = L_True;
    Analysis_Scalars.Number_of_Cycles = 100.0;
    const double yp = 4.1 * 0.5669996 * 0.168;
    EXPECT_NEAR(p_Used(5, 0.45 * yp), 586.5, 0.001);
    EXPECT_NEAR(p_Used(5, 1.8 * yp), 85.396, 0.001);
    EXPECT_NEAR(p_Used(5, 2.0), 85.396, 0.001);
    // between: 548.964 - 0.085 x 1955 x (1.2 yp - 0.6 yp) / 0.168 = 548.964 - 231.361
    EXPECT_NEAR(p_Used(5, 1.2 * yp), 548.964 - 0.085 * 1955.0 * 0.6 * yp / 0.168, 0.001);
    // near the origin the cap 9600 y
    Node_Arrays.Y_Node(5) = 0.0;
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Node_Arrays.Es_Node(5), 9600.0);
}

// ---- stiff clay above free water ----

// b = 24 in, c = 2000 psf, eps50 = 0.005, z = 5 ft (node 6): pu = min(1466.667, 3000) = 1466.667;
// y50 = 2.5 x 0.005 x 24 = 0.3.
TEST(Stiff_Clay_No_Water, HandValues) {
    Start();
    One_Layer(PY_Stiff_Clay_No_Water, 2000.0, 0.005);
    EXPECT_NEAR(p_Used(6, 0.3), 733.333, 0.001);  // 0.5 pu
    EXPECT_NEAR(p_Used(6, 4.8), 1466.667, 0.001);  // 16 y50: 0.5 pu 2 = pu
    EXPECT_NEAR(p_Used(6, 6.0), 1466.667, 0.001);  // beyond: pu
    // below y_t = 2e-5 x 24 = 4.8e-4: (0.3 / 4.8e-4)^0.75 x 0.5 pu / y50 = 125 x 2444.444 = 305,555.6
    Node_Arrays.Y_Node(6) = 1e-4;
    Compute_PY_Curves_By_Layer(1);
    EXPECT_NEAR(Node_Arrays.Es_Node(6), 305555.6, 0.1);
    // cyclic, N = 100: y50 stretched by 1 + 0.6 x 2 = 2.2, so p(2.2 x 0.3) = 0.5 pu
    Run_Status.ib_Cyclic_Loading = L_True;
    Analysis_Scalars.Number_of_Cycles = 100.0;
    EXPECT_NEAR(p_Used(6, 0.66), 733.333, 0.001);
    EXPECT_NEAR(p_Used(6, 20.0), 1466.667, 0.001);  // capped at pu
}

// The same clay with k = 500 pci (k z = 30000 at 5 ft): 30000 y = 733.333 (y / 0.3)^0.25 at
// y = (733.333 / (30000 x 0.3^0.25))^(4/3) = 0.010597, so the cap binds below 0.0106 in.
TEST(Stiff_Clay_No_Water_k, HandValues) {
    Start();
    One_Layer(PY_Stiff_Clay_No_Water_K, 2000.0, 0.005, 500.0, 500.0);
    EXPECT_NEAR(p_Used(6, 0.005), 150.0, 1e-9);    // 30000 x 0.005
    EXPECT_NEAR(p_Used(6, 0.0105), 315.0, 1e-9);   // cap 315.0 < 733.333 (0.035)^0.25 = 317.19
    EXPECT_NEAR(p_Used(6, 0.0107), 318.689, 0.001);  // 733.333 (0.0356667)^0.25 = 318.689 < cap 321.0
    EXPECT_NEAR(p_Used(6, 0.3), 733.333, 0.001);
    Node_Arrays.Y_Node(6) = 0.0;
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Node_Arrays.Es_Node(6), 30000.0);  // k z below 1e-14
    // cyclic N = 100 with the cap: min(pu, 733.333 (y / 0.66)^0.25, 30000 y)
    Run_Status.ib_Cyclic_Loading = L_True;
    Analysis_Scalars.Number_of_Cycles = 100.0;
    EXPECT_NEAR(p_Used(6, 0.66), 733.333, 0.001);
    EXPECT_NEAR(p_Used(6, 0.005), 150.0, 1e-9);
}

// Beyond 16 y50 the static curve is pu even where k z y is smaller (k = 1 pci: 60 x 5 = 300).
TEST(Stiff_Clay_No_Water_k, BeyondSixteenY50TheStaticCurveIsNotCapped) {
    Start();
    One_Layer(PY_Stiff_Clay_No_Water_K, 2000.0, 0.005, 1.0, 1.0);
    EXPECT_NEAR(p_Used(6, 5.0), 1466.667, 0.001);
    EXPECT_NEAR(p_Used(6, 4.0), 60.0 * 4.0, 1e-9);  // within 16 y50 the cap holds
}

// ---- defaults and stored changes ----

// A bottom k of zero or less becomes the top k, stored for the rest of the run; a top k of zero
// asks for the class default (criterion with k: only exactly zero), which then holds at every
// depth whatever the bottom k.
TEST(Stiff_Clay_Defaults, BottomKAndDefaultK) {
    const struct {
        int Code;
        double Top, Bottom;
        double Stored_Bottom;
        double Es_Node_6, Es_Node_11;  // k z at 60 and 120 in
    } cases[] = {
        {PY_Stiff_Clay_Free_Water, 400.0, 0.0, 400.0, 400.0 * 60, 400.0 * 120},
        {PY_Stiff_Clay_Free_Water, 400.0, -5.0, 400.0, 400.0 * 60, 400.0 * 120},
        {PY_Stiff_Clay_Free_Water, 400.0, 800.0, 800.0, 600.0 * 60, 800.0 * 120},
        // class of 1500 psf: 500 pci static
        {PY_Stiff_Clay_Free_Water, 0.0, 900.0, 900.0, 500.0 * 60, 500.0 * 120},
        {PY_Stiff_Clay_Free_Water, -1.0, 900.0, 900.0, 500.0 * 60, 500.0 * 120},
        {PY_Stiff_Clay_No_Water_K, 400.0, 0.0, 400.0, 400.0 * 60, 400.0 * 120},
        {PY_Stiff_Clay_No_Water_K, 0.0, 900.0, 900.0, 500.0 * 60, 500.0 * 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Code) + " " + std::to_string(c.Top) + " " + std::to_string(c.Bottom));
        Start();
        One_Layer(c.Code, 1500.0, 0.007, c.Top, c.Bottom);
        Compute_PY_Curves_By_Layer(1);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_EQ(Soil_Layer_Table.Kpy_LayerBottom(1), c.Stored_Bottom);
        EXPECT_NEAR(Node_Arrays.Es_Node(6), c.Es_Node_6, 1e-9);
        EXPECT_NEAR(Node_Arrays.Es_Node(11), c.Es_Node_11, 1e-9);
    }
}

// Defaults by strength class (c at the depth): eps50 through y50, k through the modulus k z.
TEST(Stiff_Clay_Defaults, ByStrengthClassAndLoading) {
    const struct {
        int Code;
        int Units;
        double c;       // psf (US) or kPa (SI)
        bool Cyclic;
        double k;       // the default k at the depth
        double eps50;   // the default eps50
    } cases[] = {
        {PY_Stiff_Clay_Free_Water, 1, 999.0, false, 250.0, 0.011},
        {PY_Stiff_Clay_Free_Water, 1, 1000.0, false, 500.0, 0.007},
        {PY_Stiff_Clay_Free_Water, 1, 3000.0, true, 400.0, 0.005},
        {PY_Stiff_Clay_Free_Water, 1, 4000.0, true, 800.0, 0.004},
        {PY_Stiff_Clay_Free_Water, 2, 47.88, false, 67861.775, 0.011},
        {PY_Stiff_Clay_Free_Water, 2, 100.0, true, 108578.84, 0.005},
        {PY_Stiff_Clay_Free_Water, 2, 200.0, false, 542894.2, 0.004},
        {PY_Stiff_Clay_No_Water_K, 1, 1500.0, true, 200.0, 0.007},
        {PY_Stiff_Clay_No_Water_K, 2, 47.8802580, false, 135723.6, 0.007},  // above the bound 47.88025694
        {PY_Stiff_Clay_No_Water_K, 2, 100.0, true, 108578.9, 0.005},
        {PY_Stiff_Clay_No_Water_K, 2, 200.0, false, 542894.4, 0.004},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Code) + " " + std::to_string(c.c));
        Start(c.Units);
        const double strength = c.Units == 1 ? Psf(c.c) : c.c;
        Set_Layers({{c.Code, 0, 120}});
        Set_Points(Soil_Layer_Table.Cohesion_Point, {{strength, strength}});
        Set_Points(Soil_Layer_Table.Gamma_Point, {{Unit_Weight, Unit_Weight}});
        Assign_Nodes_To_Layers(11);
        Run_Status.ib_Cyclic_Loading = c.Cyclic ? L_True : L_False;
        Analysis_Scalars.Number_of_Cycles = 100.0;
        Compute_PY_Curves_By_Layer(1);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_NEAR(Node_Arrays.Es_Node(6), c.k * 60.0, 1e-6 * c.k);
        // eps50 of the depth, as report mode shows it
        Print_At(60.0);
        Unit_Report.Memory_Lines.clear();
        Find_PY_Criterion(1)->Compute(1);
        char eps[16];
        std::snprintf(eps, sizeof eps, "%12.5f", c.eps50);
        int found = 0;
        for (const std::string& line : Report())
            if (line.compare(0, 7, "Epsilon") == 0 && line.substr(57) == eps) ++found;
        EXPECT_EQ(found, 1);
    }
}

// The stiff clays without free water rewrite the stored number of cycles at every call: the first
// raises it to at least 1, the one with k only from exactly 0 to 1.
TEST(Stiff_Clay_Defaults, TheNumberOfCyclesRewritten) {
    const struct {
        int Code;
        double Before, After;
    } cases[] = {
        {PY_Stiff_Clay_No_Water, 0.0, 1.0},   {PY_Stiff_Clay_No_Water, 0.5, 1.0},
        {PY_Stiff_Clay_No_Water, 3.0, 3.0},   {PY_Stiff_Clay_No_Water_K, 0.0, 1.0},
        {PY_Stiff_Clay_No_Water_K, 0.5, 0.5}, {PY_Stiff_Clay_No_Water_K, 3.0, 3.0},
        {PY_Stiff_Clay_Free_Water, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        Start();
        One_Layer(c.Code, 2000.0, 0.005, 500.0, 500.0);
        Analysis_Scalars.Number_of_Cycles = c.Before;
        Compute_PY_Curves_By_Layer(1);
        EXPECT_EQ(Analysis_Scalars.Number_of_Cycles, c.After) << c.Code << " " << c.Before;
    }
}

// ---- errors and warnings ----

// A strength below 1e-10 is refused below the first point of a layer (at the ground surface a clay
// may have none), each criterion with its own block.
TEST(Stiff_Clay_Errors, ZeroStrengthBelowTheFirstPoint) {
    const struct {
        int Code;
        int Status;
        std::vector<std::string> Block;
    } cases[] = {
        {PY_Stiff_Clay_Free_Water, 114,
         {"**** Input Data Error No. 14 ****", "",
          "An error was detected in the input data used to compute p-y curves in ", "stiff clay with free water.", "",
          "Problem:  A zero was input for the cohesion of a stiff clay. ", "",
          "Solution:  Check and compare the values of shear strength and revise the ",
          "input so that the strength values are correct for the soil type specified.", ""}},
        {PY_Stiff_Clay_No_Water, 113,
         {"**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
          "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
          "Solution: Please check the values of soil shear strength and revise the input data.", ""}},
        {PY_Stiff_Clay_No_Water_K, 113,
         {"**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
          "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
          "Solution:  Please check the values of soil shear strength and revise ", "the input data.", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        Start();
        // zero at the top only: no error
        One_Layer(c.Code, 0.0, 0.007, 500.0, 500.0);
        Soil_Layer_Table.Cohesion_Point(2) = Psf(1500.0);
        Compute_PY_Curves_By_Layer(1);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        // zero throughout: the second node is refused, the first keeps its new modulus
        Start();
        One_Layer(c.Code, 0.0, 0.007, 500.0, 500.0);
        Mark_Moduli();
        Compute_PY_Curves_By_Layer(1);
        EXPECT_EQ(Run_Status.i_Error_Code, c.Status);
        EXPECT_NE(Node_Arrays.Es_Node(1), Untouched);
        EXPECT_EQ(Node_Arrays.Es_Node(2), Untouched);
        EXPECT_TRUE(Has_Block(Report(), c.Block));
        EXPECT_TRUE(Has_Block(Messages(), c.Block));
    }
}

// Strength warnings at every point off the layer interfaces, by unit system; the SI bounds of the
// clay with free water lie a little above those of the other two (23.940129 against 23.94 kPa).
TEST(Stiff_Clay_Errors, StrengthWarnings) {
    const struct {
        int Code;
        int Units;
        double c;  // psf or kPa
        int Warning;
    } cases[] = {
        {PY_Stiff_Clay_Free_Water, 1, 499.0, 3051}, {PY_Stiff_Clay_Free_Water, 1, 8001.0, 3052},
        {PY_Stiff_Clay_Free_Water, 2, 23.94005, 3053}, {PY_Stiff_Clay_Free_Water, 2, 383.05, 3054},
        {PY_Stiff_Clay_No_Water, 1, 499.0, 3061}, {PY_Stiff_Clay_No_Water, 1, 8001.0, 3062},
        {PY_Stiff_Clay_No_Water, 2, 23.93, 3063}, {PY_Stiff_Clay_No_Water, 2, 383.05, 3064},
        {PY_Stiff_Clay_No_Water_K, 1, 499.0, 3261}, {PY_Stiff_Clay_No_Water_K, 1, 8001.0, 3262},
        {PY_Stiff_Clay_No_Water_K, 2, 23.93, 3263}, {PY_Stiff_Clay_No_Water_K, 2, 383.05, 3264},
        // within the bounds: none
        {PY_Stiff_Clay_Free_Water, 1, 500.0, 0}, {PY_Stiff_Clay_No_Water, 1, 8000.0, 0},
        {PY_Stiff_Clay_No_Water, 2, 23.94005, 0}, {PY_Stiff_Clay_No_Water_K, 2, 383.04, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Code) + " " + std::to_string(c.c));
        Start(c.Units);
        const double strength = c.Units == 1 ? Psf(c.c) : c.c;
        // two layers meeting at 60 in: node 6 lies on the interface and raises nothing
        Set_Layers({{c.Code, 0, 60}, {c.Code, 60, 120}});
        Set_Points(Soil_Layer_Table.Cohesion_Point, {{strength, strength}, {strength, strength}});
        Set_Points(Soil_Layer_Table.Gamma_Point, {{Unit_Weight, Unit_Weight}, {Unit_Weight, Unit_Weight}});
        Set_Points(Soil_Layer_Table.Eps50_Point, {{0.007, 0.007}, {0.007, 0.007}});
        Assign_Nodes_To_Layers(11);
        Compute_PY_Curves_By_Layer(1);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        int total = 0;
        for (int n : {3051, 3052, 3053, 3054, 3061, 3062, 3063, 3064, 3261, 3262, 3263, 3264})
            total += Warning_Log.Warning_Count(n);
        EXPECT_EQ(total, c.Warning == 0 ? 0 : 10);
        if (c.Warning != 0) {
            EXPECT_EQ(Warning_Log.Warning_Count(c.Warning), 10);
        }
    }
}

// ---- the faults mended ----

// The average strength of the wedge with free water: in the first layer the average from the
// ground surface, as the average unit weight beside it; below it the strengths near the depth,
// c at the layer's first node and then the mean of c at the node and at the node above. The criteria
// without free water keep the average from the ground for the layering correction.
// Layer 1: 1000 psf over 0..60 in; layer 2: 2000 psf at 60 in rising to 3440 psf at 120 in,
// 24 psf per in; nodes every 12 in.
//   node 4 (36 in, layer 1): from the ground, 1000 psf.
//   node 6 (60 in, layer 2's first): c on the clay-clay interface (1000 + 2000) / 2 = 1500 psf,
//     and c_avg = c = 1500 psf.
//   node 7 (72 in): c = 2000 + 24 x 12 = 2288; the node above is node 6 with its c of 1500:
//     c_avg = (1500 + 2288) / 2 = 1894 psf.
//   node 8 (84 in): c = 2576, c_avg = (2288 + 2576) / 2 = 2432 psf.
//   without free water at node 8: (1000 x 60 + (2000 + 2576) / 2 x 24) / 84 = 1368 psf.
// The modulus of a node does not depend on where the sweep over its layer ends.
TEST(Stiff_Clay_Faults, TheAverageStrengthBelowTheFirstLayerIsTheClaysOwn) {
    const struct {
        int Layer, Node;
        double c, c_avg;  // psf
    } cases[] = {{1, 4, 1000.0, 1000.0}, {2, 6, 1500.0, 1500.0}, {2, 7, 2288.0, 1894.0}, {2, 8, 2576.0, 2432.0}};
    Start();
    Set_Layers({{PY_Stiff_Clay_Free_Water, 0, 60}, {PY_Stiff_Clay_Free_Water, 60, 120}});
    Set_Points(Soil_Layer_Table.Cohesion_Point, {{Psf(1000), Psf(1000)}, {Psf(2000), Psf(3440)}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{Unit_Weight, Unit_Weight}, {Unit_Weight, Unit_Weight}});
    Assign_Nodes_To_Layers(11);
    for (int i = 1; i <= 11; ++i) Node_Arrays.Y_Node(i) = 0.2;
    Compute_PY_Curves_By_Layer(1);
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Node);
        const double whole_layer = Node_Arrays.Es_Node(c.Node);
        Node_Arrays.Es_Node(c.Node) = Untouched;
        Analysis_Scalars.i_Current_First_Node = Layer_Node_Ranges.i_FirstNodeInLayer(c.Layer);
        Analysis_Scalars.i_Current_Last_Node = c.Node;
        Compute_PY_Stiff_Clay_Free_Water(c.Layer);
        ASSERT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_EQ(Node_Arrays.Es_Node(c.Node), whole_layer);
        EXPECT_NEAR(PY_Curve_Work.c * 144.0, c.c, 1e-9);
        EXPECT_NEAR(PY_Curve_Work.c_avg * 144.0, c.c_avg, 1e-9);
    }
    // the criteria without free water keep the average from the ground
    Set_Layers({{PY_Stiff_Clay_No_Water, 0, 60}, {PY_Stiff_Clay_No_Water, 60, 120}});
    Analysis_Scalars.i_Current_First_Node = 6;
    Analysis_Scalars.i_Current_Last_Node = 8;
    Compute_PY_Stiff_Clay_No_Water(2);
    EXPECT_NEAR(PY_Curve_Work.c_avg * 144.0, 1368.0, 1e-9);
}

// A curve printed at a node's depth takes the average strength the node takes in the sweep, to
// the last bit, and a printed depth between nodes takes the mean of c there and one increment
// (12 in) above. Profile of the test above.
//   60 in: the layer's top, nothing of the layer 12 in above: 1500 psf.
//   72 in: 1894 psf; 84 in: 2432 psf (the nodes 7 and 8 above).
//   78 in: c = 2000 + 24 x 18 = 2432, 12 in above c = 2000 + 24 x 6 = 2144: 2288 psf.
//   66 in: c = 2144, 12 in above lies above the layer: 2144 psf.
// On a pile battered 1 degree the nodes stand at (i - 1) 12 cos(1 deg) and layer 2 starts on
// node 5; 12 cos(1 deg) above node 6 computes a hair above node 5 and so above the layer's top,
// yet the curve printed at node 6 takes node 5 as the point above, as the sweep does.
TEST(Stiff_Clay_Faults, ACurvePrintedAtANodeTakesTheNodesAverageStrength) {
    const struct {
        double Batter_Degrees;
        double Layer_Top;  // in; < 0: on node -Layer_Top
        double z;          // in; < 0: on node -z
        double c_avg;      // psf, < 0: not worked by hand (the battered case)
    } cases[] = {{0.0, 60.0, 60.0, 1500.0}, {0.0, 60.0, 72.0, 1894.0}, {0.0, 60.0, 84.0, 2432.0},
                 {0.0, 60.0, 78.0, 2288.0}, {0.0, 60.0, 66.0, 2144.0}, {1.0, -5.0, -6.0, -1.0},
                 {1.0, -5.0, -5.0, -1.0},   {1.0, -5.0, -7.0, -1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Batter_Degrees) + " " + std::to_string(c.z));
        Start();
        const double cosine = std::cos(PY_Radians(c.Batter_Degrees));
        Pile_Geometry.Pile_Batter_Angle = PY_Radians(c.Batter_Degrees);
        for (int i = 1; i <= 11; ++i) {
            Node_Arrays.X_Node(i) = (i - 1) * 12.0;
            Node_Arrays.Z_Node(i) = Node_Arrays.X_Node(i) * cosine;
        }
        const double top = c.Layer_Top < 0.0 ? Node_Arrays.Z_Node(static_cast<int>(-c.Layer_Top)) : c.Layer_Top;
        const double z = c.z < 0.0 ? Node_Arrays.Z_Node(static_cast<int>(-c.z)) : c.z;
        Set_Layers({{PY_Stiff_Clay_Free_Water, 0, top}, {PY_Stiff_Clay_Free_Water, top, 120}});
        Set_Points(Soil_Layer_Table.Cohesion_Point, {{Psf(1000), Psf(1000)}, {Psf(2000), Psf(3440)}});
        Set_Points(Soil_Layer_Table.Gamma_Point, {{Unit_Weight, Unit_Weight}, {Unit_Weight, Unit_Weight}});
        Assign_Nodes_To_Layers(11);
        double node_c_avg = -1.0;
        for (int i = Layer_Node_Ranges.i_FirstNodeInLayer(2); i <= 11; ++i) {
            if (Node_Arrays.Z_Node(i) != z) continue;
            Analysis_Scalars.i_Current_First_Node = Layer_Node_Ranges.i_FirstNodeInLayer(2);
            Analysis_Scalars.i_Current_Last_Node = i;
            Compute_PY_Stiff_Clay_Free_Water(2);
            ASSERT_EQ(Run_Status.i_Error_Code, 0);
            node_c_avg = PY_Curve_Work.c_avg;
        }
        Print_At(z);
        Node_Arrays.X_Node(1) = z / cosine;
        Compute_PY_Stiff_Clay_Free_Water(2);
        ASSERT_EQ(Run_Status.i_Error_Code, 0);
        if (c.c_avg >= 0.0) {
            EXPECT_NEAR(PY_Curve_Work.c_avg * 144.0, c.c_avg, 1e-9);
        }
        // a depth given as a node's is on that node
        if (c.z < 0.0) {
            EXPECT_GE(node_c_avg, 0.0);
        }
        if (node_c_avg >= 0.0) {
            EXPECT_EQ(PY_Curve_Work.c_avg, node_c_avg);
        }
        if (c.z == -6.0) {
            // node 5 is the layer's first and node 6's point above: a mean, not c alone
            EXPECT_NE(PY_Curve_Work.c_avg, PY_Curve_Work.c);
        }
    }
}

// A modulus that is not a number or negative never reaches the solver: Runtime Error 53 (the
// small-deflection modulus) or 54 (the secant modulus) ends the criterion, and the node refused
// and the nodes after it keep their previous moduli.
TEST(Stiff_Clay_Faults, AModulusNotANumberOrNegativeIsRefused) {
    enum class Fault { Strength_Not_A_Number, k_Not_A_Number, Negative_p_Multiplier };
    const struct {
        Fault What;
        int Code;
        bool Cyclic;
        double y;      // the deflection of every node
        int Node;      // the first node refused
        int Status;
        const char* Line;
    } cases[] = {
        {Fault::Strength_Not_A_Number, PY_Stiff_Clay_Free_Water, false, 0.1, 1, 254,
         "The computed value of soil modulus computed in stiff clay with free water is not-a-number for node number 1"},
        {Fault::Strength_Not_A_Number, PY_Stiff_Clay_Free_Water, true, 0.1, 1, 254,
         "The computed value of soil modulus computed in stiff clay with free water is not-a-number for node number 1"},
        {Fault::k_Not_A_Number, PY_Stiff_Clay_Free_Water, false, 0.0, 1, 253,
         "The default value of soil modulus computed in stiff clay with free water is not-a-number for node number 1"},
        {Fault::Strength_Not_A_Number, PY_Stiff_Clay_No_Water, true, 0.0, 1, 253,
         "The default value of soil modulus computed in stiff clay without free water is not-a-number for node number "
         "1"},
        {Fault::Negative_p_Multiplier, PY_Stiff_Clay_No_Water, false, 0.0, 1, 253,
         "The default value of soil modulus computed in stiff clay without free water is negative for node number 1"},
        // at the ground surface k z = 0 caps the curve at 0: the first negative modulus is below
        {Fault::Negative_p_Multiplier, PY_Stiff_Clay_No_Water_K, false, 0.3, 2, 254,
         "The computed value of soil modulus computed in stiff clay without free water with k is negative for node "
         "number 2"},
        {Fault::Strength_Not_A_Number, PY_Stiff_Clay_No_Water_K, true, 0.3, 1, 254,
         "The computed value of soil modulus computed in stiff clay without free water with k is not-a-number for "
         "node number 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        Start();
        One_Layer(c.Code, 1500.0, 0.007, 500.0, 500.0);
        Mark_Moduli();
        for (int i = 1; i <= 11; ++i) Node_Arrays.Y_Node(i) = c.y;
        if (c.Cyclic) {
            Run_Status.ib_Cyclic_Loading = L_True;
            Analysis_Scalars.Number_of_Cycles = 10.0;
        }
        switch (c.What) {
            case Fault::Strength_Not_A_Number:
                Set_Points(Soil_Layer_Table.Cohesion_Point, {{std::nan(""), std::nan("")}});
                break;
            case Fault::k_Not_A_Number:
                Soil_Layer_Table.Kpy_LayerTop(1) = std::nan("");
                break;
            case Fault::Negative_p_Multiplier:
                Set_Multipliers(-0.5, 1.0);
                break;
        }
        Compute_PY_Curves_By_Layer(1);
        EXPECT_EQ(Run_Status.i_Error_Code, c.Status);
        for (int i = c.Node; i <= 11; ++i) EXPECT_EQ(Node_Arrays.Es_Node(i), Untouched) << i;
        for (int i = 1; i < c.Node; ++i) EXPECT_NE(Node_Arrays.Es_Node(i), Untouched) << i;
        const std::string heading = "**** Runtime Error No. " + std::to_string(c.Status - 200) + " ****";
        EXPECT_TRUE(Has_Block(Report(), {heading, c.Line,
                                         "This problem is usually due to a required soil property or a y-multiplier "
                                         "equal to zero,",
                                         "or to a negative soil property or p-multiplier."}));
        EXPECT_FALSE(Has_Line(Messages(), heading));  // the report only, as the frame has it
    }
}

// The factor of a pile moving down the slope, 1 / (1 - tan theta), is infinite at 45 degrees and
// negative beyond: an effective slope of 45 degrees or more is refused before any point, in both
// modes; just below, the curves are formed.
TEST(Stiff_Clay_Faults, AnEffectiveSlopeOf45DegreesOrMoreIsRefused) {
    const std::vector<std::string> block = {
        "**** Input Data Error No. 32 ****", "",
        "Problem:  The effective slope angle (ground slope minus pile batter) is 45.00 degrees",
        "          for the stiff clay of soil layer 1. The sloping-ground factor of a pile moving",
        "          down the slope, 1 / (1 - tan(angle)), has no finite positive value at 45 degrees",
        "          or more.", "",
        "Solution: Check the ground slope and pile batter angles; their difference must be less",
        "          than 45 degrees.", ""};
    for (int code : {PY_Stiff_Clay_Free_Water, PY_Stiff_Clay_No_Water, PY_Stiff_Clay_No_Water_K}) {
        for (bool report : {false, true}) {
            SCOPED_TRACE(std::to_string(code) + (report ? " report" : " solution"));
            Start();
            One_Layer(code, 1500.0, 0.007, 500.0, 500.0);
            Mark_Moduli();
            Pile_Geometry.Effective_Slope_Angle = 45.0 * 3.141592653589793 / 180.0;
            if (report) {
                Print_At(60.0, 2);
                Find_PY_Criterion(1)->Compute(1);
            } else {
                Compute_PY_Curves_By_Layer(1);
            }
            EXPECT_EQ(Run_Status.i_Error_Code, 132);
            EXPECT_EQ(Node_Arrays.Es_Node(1), Untouched);
            EXPECT_TRUE(Has_Block(Report(), block));
            EXPECT_TRUE(Has_Block(Messages(), block));
            EXPECT_TRUE(Plot().empty());
        }
        Start();
        One_Layer(code, 1500.0, 0.007, 500.0, 500.0);
        Pile_Geometry.Effective_Slope_Angle = -44.9 * 3.141592653589793 / 180.0;  // the sign does not matter
        for (int i = 1; i <= 11; ++i) Node_Arrays.Y_Node(i) = 0.05;
        Compute_PY_Curves_By_Layer(1);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        for (int i = 2; i <= 11; ++i) EXPECT_GT(Node_Arrays.Es_Node(i), 0.0) << code << " node " << i;
    }
}

// A direction exactly at the threshold 1e-20 counts as negative, as zero does, so a point's slope
// factor is its own: never the factor of the point evaluated before, nor 0 at the first point of
// a call (which took all resistance away). Slope 10 degrees, pile moving against it:
// Fs = cos(10) 0.7071 / cos(55) = 1 / (1 - tan 10) = 1.214076; pc = min(1955 x 1.214076, 2750).
TEST(Stiff_Clay_Faults, TheSlopeFactorOfADirectionAtTheThreshold) {
    for (int code : {PY_Stiff_Clay_Free_Water, PY_Stiff_Clay_No_Water, PY_Stiff_Clay_No_Water_K}) {
        SCOPED_TRACE(code);
        double Es[2];
        for (int k = 0; k < 2; ++k) {
            Start();
            One_Layer(code, 1500.0, 0.007, 500.0, 500.0);
            Pile_Geometry.Effective_Slope_Angle = 10.0 * 3.141592653589793 / 180.0;
            Run_Status.ib_Use_Opposite_Direction = L_False;  // the direction is the bare deflection
            Node_Arrays.Y_Node(5) = k == 0 ? 1.0e-20 : 0.0;
            Soil_Movement.Node_Soil_Movement(5) = -0.1;     // the curve is read at 0.1 in
            // node 5 alone: the first point of the call
            Analysis_Scalars.i_Current_First_Node = Analysis_Scalars.i_Current_Last_Node = 5;
            Section_Codes.i_Number_of_PY_Directions = 1;
            Find_PY_Criterion(1)->Compute(1);
            ASSERT_EQ(Run_Status.i_Error_Code, 0);
            Es[k] = Node_Arrays.Es_Node(5);
        }
        EXPECT_EQ(Es[0], Es[1]);
        EXPECT_GT(Es[0], 0.0);
        if (code == PY_Stiff_Clay_Free_Water) {
            // pc = 1955 x 1.214076 = 2373.52; y = 0.1 > As y50 = 0.0952559:
            // p = 0.5 pc sqrt(0.1 / 0.168) - 0.055 pc (0.1 / 0.0952559 - 1)^1.25
            const double pc = 1955.0 / (1.0 - std::tan(10.0 * 3.141592653589793 / 180.0));
            const double p = 0.5 * pc * std::sqrt(0.1 / 0.168) - 0.055 * pc * std::pow(0.1 / 0.0952559328 - 1.0, 1.25);
            EXPECT_NEAR(Es[0] * 0.1, p, 1e-3);
        }
    }
}

// A negative top k of the criterion with k is refused (zero asks for the default): the initial
// line k z y would turn the start of every curve negative.
TEST(Stiff_Clay_Faults, ANegativeKOfTheCriterionWithKIsRefused) {
    Start();
    One_Layer(PY_Stiff_Clay_No_Water_K, 2000.0, 0.005, -1.0, 500.0);
    Mark_Moduli();
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 133);
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(Node_Arrays.Es_Node(i), Untouched);
    const std::vector<std::string> block = {
        "**** Input Data Error No. 33 ****", "",
        "Problem:  The subgrade modulus k at the top of stiff clay layer 1 is -1.000 pci.",
        "          A negative k would make the soil resistance near the origin of the p-y curve",
        "          negative.", "",
        "Solution: Enter a k greater than zero, or zero to use the default k for the strength",
        "          of the clay.", ""};
    EXPECT_TRUE(Has_Block(Report(), block));
    EXPECT_TRUE(Has_Block(Messages(), block));
}

}  // namespace
