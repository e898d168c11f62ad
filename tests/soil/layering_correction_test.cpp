// The layering correction by equivalent depths: the resistance integrals F1 by kind of soil, the
// solvers, the rules of the driver (option off, one layer, same type, rock, below the tip, no
// resistance above), the report table, the zero-friction errors of the frictional solvers, and
// the bounded search of a layer whose resistance never reaches F0 (warning 3700).
//
// The acceptance profile: soft clay 0-5 ft (c = 500 psf = 3.4722 psi, gamma' = 50 pcf =
// 0.028935 pci, J = 0.5, static) over stiff clay without free water (c = 2000 psf = 13.889 psi),
// b = 12 in. Soft clay: pu = c b (gamma x / c + 3 + 0.5 x / b) = 125 + 2.0833 x lb/in (below the
// limit 9 c b = 375 down to 5 ft), so F1 = 125 x 60 + 2.0833 x 60^2 / 2 = 11250 lb; Simpson's rule
// is exact on it. Stiff clay: p(h) = 500 + 7.2917 h, and 500 h + 3.6458 h^2 = 11250 at
// h = 19.677 in (1.640 ft).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/error_records.h"
#include "records/user_py_curves.h"
#include "soil/layer_work.h"
#include "soil/layering_correction.h"
#include "soil/py_criteria.h"
#include "soil/py_curve_work.h"
#include "soil/sand_resistance.h"
#include "soil/soil_phases.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;

constexpr double Psf = 1.0 / 144.0;   // psi per psf
constexpr double Pcf = 1.0 / 1728.0;  // pci per pcf

// One layer of the profile: its code, depths (in), cohesion (psf) and friction angle at both
// points, and unit weight (pcf).
struct Profile_Layer {
    int Code;
    double Top, Bottom;
    double c = 0.0;
    double phi = 0.0;
    double gamma = 50.0;
};

class Layering_Correction : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units();
        Set_PY_Type_Names();
        PY_Curve_Work.J_Default = 0.5;
        Set_Mesh(21, 12.0);  // a pile of 240 in
        Set_Pile_Width(12.0, 240.0);
        Run_Status.ib_UseLayeringCorrection = L_True;
        Analysis_Scalars.Number_of_Cycles = 1.0;
    }
    static void Profile(std::initializer_list<Profile_Layer> layers) {
        Soil_Layer_Table_Type& T = Soil_Layer_Table;
        int l = 0;
        for (const Profile_Layer& p : layers) {
            ++l;
            T.i_SoilLayer_py_Type(l) = p.Code;
            T.XLayerTop(l) = p.Top;
            T.XLayerBottom(l) = p.Bottom;
            T.XSoilPoint(2 * l - 1) = T.XGamma_Point(2 * l - 1) = p.Top;
            T.XSoilPoint(2 * l) = T.XGamma_Point(2 * l) = p.Bottom;
            T.Cohesion_Point(2 * l - 1) = T.Cohesion_Point(2 * l) = p.c * Psf;
            T.Phi_Point(2 * l - 1) = T.Phi_Point(2 * l) = p.phi;
            T.Gamma_Point(2 * l - 1) = T.Gamma_Point(2 * l) = p.gamma * Pcf;
        }
        T.i_Number_of_Layers = l;
        T.i_Number_of_Soil_Points = T.i_Number_of_Gamma_Points = 2 * l;
        Analysis_Scalars.XGround = T.XLayerTop(1);
    }
    static const Layering_Correction_Arrays_Type& L() { return Layering_Correction_Arrays; }
};

// A row of the report table, from its cells.
std::string Table_Row(int k, const std::string& top, const std::string& top_eq, const std::string& same,
                      const std::string& rest) {
    return "  " + std::to_string(k) + "    " + top + "  " + top_eq + "  " + same + "  " + rest;
}

TEST_F(Layering_Correction, TheSoftClayIntegralOfTheAcceptance) {
    // Over sand the strength at the interface is the clay's own.
    Profile({{PY_Soft_Clay, 0, 60, 500}, {PY_Sand, 60, 240, 0, 30}});
    Compute_F1_Top_Layer();
    EXPECT_NEAR(L().F1_Layer(1), 11250.0, 1e-8);
}

TEST_F(Layering_Correction, TheStiffClaySolverOfTheAcceptance) {
    Profile({{PY_Soft_Clay, 0, 60, 500}, {PY_Stiff_Clay_No_Water, 60, 240, 2000}});
    Layering_Correction_Arrays.F0_Layer(2) = 11250.0;
    Solve_Eq_Depth_Stiff_Clay_No_Water(2);
    EXPECT_NEAR(L().XLayerTop_Eq(2), 19.677, 5e-4);
    EXPECT_NEAR(L().XLayerTop_Eq(2) / 12.0, 1.640, 5e-4);
}

// The whole correction on the acceptance profile. At its last point (60 in) the soft clay's
// integral takes the strength of the interface of two clays, (500 + 2000) / 2 = 1250 psf:
// p = 3 c b + gamma b x + 0.5 c x = 593.75 instead of 250 lb/in there, so with Simpson's end
// weight dx / 3 = 0.2 in, F1(1) = 11250 + 0.2 x 343.75 = 11318.75 lb, and the stiff clay's
// equivalent top solves 500 h + 3.6458 h^2 = 11318.75: h = 19.784 in (1.649 ft).
TEST_F(Layering_Correction, TheAcceptanceProfileAndItsReport) {
    Profile({{PY_Soft_Clay, 0, 60, 500}, {PY_Stiff_Clay_No_Water, 60, 240, 2000}});
    Compute_Layering_Correction();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_NEAR(L().F1_Layer(1), 11318.75, 1e-8);
    EXPECT_EQ(L().F0_Layer(2), L().F1_Layer(1));
    EXPECT_EQ(L().F1_Layer(2), 0.0);  // the last layer has none
    EXPECT_NEAR(L().XLayerTop_Eq(2), 19.7836, 5e-4);
    EXPECT_EQ(L().XLayerTop_Eq(1), 0.0);
    const std::vector<std::string> report = {
        "",
        std::string(80, '-'),
        std::string(11, ' ') + "Layering Correction Equivalent Depths of Soil & Rock Layers",
        std::string(80, '-'),
        "",
        "         Top of    Equivalent                                                ",
        "          Layer     Top Depth  Same Layer  Layer is        F0          F1    ",
        "Layer     Below       Below      Type As    Rock or     Integral    Integral ",
        " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer",
        "           ft          ft         Above    Rock Layer      lbs         lbs   ",
        "-----  ----------  ----------  ----------  ----------  ----------  ----------",
        Table_Row(1, "      0.00", "      0.00", "    N.A.  ", std::string("    No      ") + "      0.00" + "  " + "    11319."),
        Table_Row(2, "    5.0000", "    1.6486", "    No    ", std::string("    No      ") + "    11319." + "  " + "    N.A.  "),
        "",
        "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ",
        "       for Layer n. Layering correction equivalent depths are computed only ",
        "       for soil types with both shallow-depth and deep-depth expressions for ",
        "       peak lateral load transfer. These soil types are soft and stiff clays, ",
        "       non-liquefied sands, and cemented c-phi soil. ",
        "",
        "",
    };
    EXPECT_EQ(Report(), report);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Starting computations of layering depth corrections", ""}));
}

// Option off: every layer top at its physical depth, no report, no integral; the start line is
// still written. One layer: its top at 0 and no report even with the option on.
TEST_F(Layering_Correction, OptionOffAndOneLayer) {
    Profile({{PY_Soft_Clay, 0, 60, 500}, {PY_Stiff_Clay_No_Water, 60, 120, 2000}, {PY_Sand, 120, 240, 0, 30}});
    Run_Status.ib_UseLayeringCorrection = L_False;
    Compute_Layering_Correction();
    EXPECT_EQ(L().XLayerTop_Eq(2), 60.0);
    EXPECT_EQ(L().XLayerTop_Eq(3), 120.0);
    EXPECT_TRUE(Report().empty());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Starting computations of layering depth corrections", ""}));

    // Without the correction no integral is taken: a soft clay over frozen soil, whose strength
    // at their interface has no rule (Runtime Error 30), is not refused for it.
    SetUp();
    Profile({{PY_Soft_Clay, 0, 60, 500}, {PY_Frozen_Soil, 60, 240}});
    Run_Status.ib_UseLayeringCorrection = L_False;
    Compute_Layering_Correction();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(L().F1_Layer(1), 0.0);
    EXPECT_EQ(L().XLayerTop_Eq(2), 60.0);

    SetUp();
    Profile({{PY_Soft_Clay, 0, 240, 500}});
    Layering_Correction_Arrays.XLayerTop_Eq(1) = 5.0;
    Compute_Layering_Correction();
    EXPECT_EQ(L().XLayerTop_Eq(1), 0.0);
    EXPECT_TRUE(Report().empty());
}

// A layer of the type of the one above continues it (option UseinSoilsofSameType NO): its top
// lies at the equivalent top above plus that layer's thickness, 19.784 + 60 in. With the option
// YES it is solved like any other layer: with c = 4000 psf (p = 1000 + 14.236 h) against
// F0(3) = F0(2) + F1(2). F1(2) integrates 500 + 7.2917 x from x = 19.784 to 79.784 in (51733.6),
// with the interface strengths at its ends: (500 + 2000) / 2 at the top and (2000 + 4000) / 2 at
// the bottom, 51837.93 lb in all; F0(3) = 63156.68 and 1000 h + 7.1181 h^2 = F0(3) at h = 47.259 in.
TEST_F(Layering_Correction, ALayerOfTheSameTypeAsTheOneAbove) {
    for (const bool solve_same_type : {false, true}) {
        SCOPED_TRACE(solve_same_type);
        SetUp();
        Profile({{PY_Soft_Clay, 0, 60, 500},
                 {PY_Stiff_Clay_No_Water, 60, 120, 2000},
                 {PY_Stiff_Clay_No_Water, 120, 240, 4000}});
        Run_Status.ib_UseinSoilsofSameType = solve_same_type ? L_True : L_False;
        Compute_Layering_Correction();
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_TRUE(Is_True(L().b_Same_Type_Above(3)));
        EXPECT_FALSE(Is_True(L().b_Same_Type_Above(2)));
        // the equivalent top of layer 2 lies within about 2e-4 in of the root (a line between the
        // 1 cm steps of a parabola), worth 437.5 lb/in in F1(2)
        EXPECT_NEAR(L().F0_Layer(3), 63156.68, 0.1);
        const double expected = solve_same_type ? 47.259 : L().XLayerTop_Eq(2) + 60.0;
        EXPECT_NEAR(L().XLayerTop_Eq(3), expected, 1e-3);
        EXPECT_EQ(Report()[13].substr(0, 41),
                  Table_Row(3, "   10.0000", solve_same_type ? "    3.9383" : "    6.6486", "    Yes   ", "").substr(0, 41));
    }
}

// A rock layer and every layer below it keep their physical depths, F0 grows no more, and the
// table marks them; a layer whose top lies at the pile tip keeps its physical depth too; a layer
// below layers without resistance (F0 = 0) keeps its physical depth.
TEST_F(Layering_Correction, LayersThatKeepTheirPhysicalDepth) {
    Profile({{PY_Soft_Clay, 0, 60, 500}, {PY_Weak_Rock, 60, 120}, {PY_Soft_Clay, 120, 240, 500}});
    Compute_Layering_Correction();
    EXPECT_EQ(L().XLayerTop_Eq(2), 60.0);
    EXPECT_EQ(L().XLayerTop_Eq(3), 120.0);
    EXPECT_FALSE(Is_True(L().b_Rock_Or_Below_Rock(1)));
    EXPECT_TRUE(Is_True(L().b_Rock_Or_Below_Rock(2)));
    EXPECT_TRUE(Is_True(L().b_Rock_Or_Below_Rock(3)));
    EXPECT_EQ(L().F0_Layer(3), 0.0);
    ASSERT_EQ(Report().size(), 22u);
    const std::string rock = std::string("    Yes   ") + "  " + "    N.A.    " + "  " + "    N.A.    ";
    EXPECT_EQ(Report()[12], Table_Row(2, "    5.0000", "    5.0000", "    No    ", rock));
    EXPECT_EQ(Report()[13], Table_Row(3, "   10.0000", "   10.0000", "    No    ", rock));

    // frozen soil counts as rock here
    SetUp();
    Profile({{PY_Soft_Clay, 0, 60, 500}, {PY_Frozen_Soil, 60, 120}, {PY_Stiff_Clay_No_Water, 120, 240, 2000}});
    Compute_Layering_Correction();
    EXPECT_EQ(L().XLayerTop_Eq(3), 120.0);
    EXPECT_TRUE(Is_True(L().b_Rock_Or_Below_Rock(2)));

    // the top of layer 3 at the tip (240 in)
    SetUp();
    Profile({{PY_Soft_Clay, 0, 60, 500}, {PY_Stiff_Clay_No_Water, 60, 240, 2000}, {PY_Soft_Clay, 240, 300, 500}});
    Compute_Layering_Correction();
    EXPECT_EQ(L().XLayerTop_Eq(3), 240.0);
    EXPECT_GT(L().F0_Layer(3), L().F0_Layer(2));  // layer 2's own F step
    EXPECT_EQ(L().F1_Layer(3), 0.0);

    // no resistance above: an elastic subgrade has no integral
    SetUp();
    Profile({{PY_Elastic_Subgrade, 0, 60}, {PY_Soft_Clay, 60, 240, 500}});
    Compute_Layering_Correction();
    EXPECT_EQ(L().F0_Layer(2), 0.0);
    EXPECT_EQ(L().XLayerTop_Eq(2), 60.0);
    EXPECT_EQ(Warning_Log.Warning_Count(Warning_Equivalent_Depth_Not_Found), 0);
}

// A frictional layer without a friction angle at either point stops with its solver's input
// error, even when there is nothing to match above it.
TEST_F(Layering_Correction, AFrictionalLayerWithoutFrictionAngle) {
    const struct {
        int Code;
        int Error;
        const char* Problem;
    } cases[] = {
        {PY_Sand, 108, "Problem:  A negative or zero value was input for the friction angle for Reese sand criteria."},
        {PY_API_Sand, 101, "Problem:  A negative or zero value was input for the friction angle for API Sand criteria."},
        {PY_Cemented_Silt, 110, "Problem:  A negative or zero value was input for the friction angle for a silt."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        SetUp();
        Profile({{PY_Elastic_Subgrade, 0, 60}, {c.Code, 60, 240, 0, 0}});
        Compute_Layering_Correction();
        EXPECT_EQ(Run_Status.i_Error_Code, c.Error);
        const std::vector<std::string>& m = Messages();
        ASSERT_GE(m.size(), 8u);
        EXPECT_EQ(m[2], "**** Input Data Error No. " + std::to_string(c.Error - 100) + " ****");
        EXPECT_EQ(m[4], c.Problem);
        EXPECT_EQ(m[5], "          Layer =          2");
        EXPECT_EQ(m[7], "Solution:  Please revise and correct the input data. ");
    }
}

// The solver's input error ends the correction at once, like every input error: the layers
// below are not solved (an API sand without friction angle below would otherwise write its own
// block and replace the code by 101), no integral is advanced and no table is written.
TEST_F(Layering_Correction, ASolversInputErrorEndsTheCorrection) {
    Profile({{PY_Elastic_Subgrade, 0, 60}, {PY_Sand, 60, 120, 0, 0}, {PY_API_Sand, 120, 240, 0, 0}});
    Compute_Layering_Correction();
    EXPECT_EQ(Run_Status.i_Error_Code, 108);
    const auto count = [](const std::vector<std::string>& lines, const std::string& text) {
        return std::count_if(lines.begin(), lines.end(),
                             [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_EQ(count(Messages(), "**** Input Data Error No."), 1);
    EXPECT_EQ(count(Report(), "**** Input Data Error No."), 1);
    EXPECT_EQ(count(Report(), "Layering Correction Equivalent Depths"), 0);
    EXPECT_EQ(L().F1_Layer(2), 0.0);
    EXPECT_EQ(L().XLayerTop_Eq(3), 120.0);
}

// A layer whose resistance never reaches F0 ends its search within the bound: a resistance that
// stays 0 (an API sand whose average unit weight down to its top is nil), one that is not a
// number (a soft clay with J without cohesion at its top: 0 / 0), and a unit system without a
// step.
// Each keeps its physical depth and counts warning 3700, with a line in the run-message file.
TEST_F(Layering_Correction, ASearchThatCannotEndIsBounded) {
    const struct {
        const char* Name;
        Profile_Layer Lower;
        int Units;
    } cases[] = {
        {"no resistance", {PY_API_Sand, 60, 240, 0, 30, 0}, 1},
        {"not a number", {PY_Soft_Clay_J, 60, 240, 0, 0, 0}, 2},
        {"generic units", {PY_Stiff_Clay_No_Water, 60, 240, 2000, 0, 0}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Run_Options.IUNITS = c.Units;
        Profile({{PY_Soft_Clay, 0, 60, 500, 0, 0}, c.Lower});
        Compute_Layering_Correction();
        EXPECT_GT(L().F0_Layer(2), 0.0);
        EXPECT_EQ(L().XLayerTop_Eq(2), 60.0);
        EXPECT_EQ(Warning_Log.Warning_Count(Warning_Equivalent_Depth_Not_Found), 1);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        ASSERT_GE(Messages().size(), 3u);
        EXPECT_EQ(Messages()[2], "The equivalent depth of the top of layer 2 was not found: its resistance does not reach");
    }
}

// User curves ending at -100 lb/in over 0-5 ft give F1 = -100 x 60 = -6000 lb: G(0) = -F0 =
// 6000 is already >= 0 at the surface, so the soft clay below has its equivalent top there, at
// 0, and not at -47.84 in, where the first step's line (p = 125 lb/in) would be extended back to
// G = 0 above the ground.
TEST_F(Layering_Correction, ResistanceBelowNothingAboveEndsTheSearchAtTheSurface) {
    Profile({{PY_User_Curves, 0, 60}, {PY_Soft_Clay, 60, 240, 500}});
    User_PY_Curves.UserPY_P(2, 0) = 60.0;
    for (int curve : {1, 2}) {
        User_PY_Curves.i_UserPY_Num_Points(curve) = 2;
        User_PY_Curves.UserPY_Y(curve, 2) = 1.0;
        User_PY_Curves.UserPY_P(curve, 2) = -100.0;
    }
    Compute_Layering_Correction();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_NEAR(L().F0_Layer(2), -6000.0, 1e-8);
    EXPECT_EQ(L().XLayerTop_Eq(2), 0.0);
    EXPECT_EQ(Warning_Log.Warning_Count(Warning_Equivalent_Depth_Not_Found), 0);
}

// F1 of a top layer 0-5 ft (b = 12 in, gamma' = 50 pcf) for each kind of soil, against the
// integral of its resistance by hand (Simpson's rule is exact on each: lines, parabolas, and a
// kink on an even point):
// - soft clay, cyclic: Xr = 6 c b / (b gamma + c J) = 120 in, p = 0.72112 pu x / 120, so
//   F1 = 0.72112 (125 x 1800 + 2.0833 x 72000) / 120 = 2253.515;
// - soft clay with J = 0.25: p = 125 + 1.2153 x, F1 = 7500 + 1.2153 x 1800 = 9687.5;
// - stiff clay without free water, c = 2000 psf: p = 500 + 7.2917 x, F1 = 43125;
// - loess, qc = 1000 psi: 0.409 qc b (0.5 + X / 48) above 2 b = 24 in, so F1 = 4908 x 54 = 265032;
//   with ten cycles divided by 1 + 0.24 ln 10 = 1.55262 (the natural logarithm);
// - user curves ending at 100 and 300 lb/in: F1 = 200 x 60 = 12000;
// - elastic subgrade: no integral;
// - soft clay down to 40 ft, the pile tip at 20 ft: 125 + 2.0833 x up to 9 c b = 375 at 120 in,
//   then 375: F1 = 30000 + 45000 = 75000.
TEST_F(Layering_Correction, TheIntegralOfEachKindOfSoil) {
    const struct {
        const char* Name;
        Profile_Layer Layer;
        bool Cyclic;
        double Cycles;
        double F1;
    } cases[] = {
        {"soft clay, cyclic", {PY_Soft_Clay, 0, 60, 500}, true, 1.0, 0.7211247851537042 * 375000.0 / 120.0},
        {"soft clay with J", {PY_Soft_Clay_J, 0, 60, 500}, false, 1.0, 9687.5},
        {"stiff clay", {PY_Stiff_Clay_No_Water, 0, 60, 2000}, false, 1.0, 43125.0},
        {"loess", {PY_Loess, 0, 60}, false, 1.0, 265032.0},
        {"loess, ten cycles", {PY_Loess, 0, 60}, false, 10.0, 265032.0 / (1.0 + 0.24 * std::log(10.0))},
        {"user curves", {PY_User_Curves, 0, 60}, false, 1.0, 12000.0},
        {"elastic subgrade", {PY_Elastic_Subgrade, 0, 60}, false, 1.0, 0.0},
        {"below the tip", {PY_Soft_Clay, 0, 480, 500}, false, 1.0, 75000.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Profile({c.Layer, {PY_Sand, c.Layer.Bottom, 600, 0, 30}});
        Run_Status.ib_Cyclic_Loading = c.Cyclic ? L_True : L_False;
        Analysis_Scalars.Number_of_Cycles = c.Cycles;
        Soil_Layer_Table.J_Point(1) = Soil_Layer_Table.J_Point(2) = 0.25;
        Soil_Layer_Table.Qc_Point(1) = Soil_Layer_Table.Qc_Point(2) = 1000.0;
        User_PY_Curves.UserPY_P(2, 0) = 60.0;
        for (int curve : {1, 2}) {
            User_PY_Curves.i_UserPY_Num_Points(curve) = 2;
            User_PY_Curves.UserPY_Y(curve, 2) = 1.0;
            User_PY_Curves.UserPY_P(curve, 2) = curve == 1 ? 100.0 : 300.0;
        }
        Compute_F1_Top_Layer();
        EXPECT_NEAR(L().F1_Layer(1), c.F1, 1e-8 * (1.0 + c.F1));
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
    }
}

// Points without strength give no resistance instead of 0 / 0: a soft clay whose cohesion grows
// from 0 at its top to 500 psf at 5 ft (c = 0.057870 x psi) has p = 36 c + 0.34722 x + 0.5 c x =
// 2.43056 x + 0.028935 x^2, F1 = 2.43056 x 1800 + 0.028935 x 72000 = 6458.33 lb; a hybrid
// liquefied sand without residual strength or blow count has no clay part, so p = min(0, pl) = 0.
TEST_F(Layering_Correction, PointsWithoutStrengthGiveNoResistance) {
    Profile({{PY_Soft_Clay, 0, 60, 500}, {PY_Sand, 60, 240, 0, 30}});
    Soil_Layer_Table.Cohesion_Point(1) = 0.0;
    Compute_F1_Top_Layer();
    EXPECT_NEAR(L().F1_Layer(1), 4375.0 + 72000.0 * 500.0 / 144.0 / 60.0 / 2.0, 1e-8);

    SetUp();
    Profile({{PY_Hybrid_Liquefied_Sand, 0, 60}, {PY_Sand, 60, 240, 0, 30}});
    Compute_F1_Top_Layer();
    EXPECT_EQ(L().F1_Layer(1), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

// The polynomial fits of Reese's A and B at x / b = 0 and beyond 4.5.
TEST_F(Layering_Correction, TheSandFits) {
    const struct {
        double r;
        bool Cyclic;
        double A, B;
    } cases[] = {
        {0.0, false, 2.8640755231, 2.231503527},
        {0.0, true, 0.69106991751, 0.51513983583},
        {5.0, false, 0.88, 0.5},
        {5.0, true, 0.88, 0.55},
    };
    for (const auto& c : cases) {
        double A = 0.0, B = 0.0;
        Compute_Sand_A_B_Fits(c.r * 12.0, 12.0, c.Cyclic, A, B);
        EXPECT_EQ(A, c.A) << c.r << " " << c.Cyclic;
        EXPECT_EQ(B, c.B) << c.r << " " << c.Cyclic;
    }
}

}  // namespace
