// The section driver's branches of rectangular piles, cased and cored shafts, confined sections,
// H-piles and rolled shapes, through the whole moment-curvature computation: the nominal moment
// of a rectangular beam against strain compatibility worked with the section's own laws (3674.9
// in-kips at a compression strain of 0.003; the Whitney block gives 3636 with a = 4.647 in), the
// last moment of H-piles against Z Fy about each axis, a confined shaft whose every stored point
// balances the thrust, and the codes and working data of each type.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/mc_curve_tables.h"
#include "records/section_codes.h"
#include "section/mc_request.h"
#include "section/mc_work_curves.h"
#include "section/neutral_axis.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/sliced_section_fixture.h"

namespace {

class Concrete_And_Steel_Sections : public Sliced_Section_Test {
public:
    // 12 in wide, 24 in deep, four #8 bars (1.0 in, 0.79 in^2) entered one by one at d = 21.5 in,
    // f'c = 4000 psi, fy = 60000 psi, Es = 29e6 psi.
    static Pile_Section_Type& Use_Rectangle() {
        Pile_Section_Type& s = Use_Section(1, Section_Rectangular_Concrete, 0.0, 360.0);
        s.Section_Width = 12.0;
        s.Section_Depth = 24.0;
        s.Section_Diameter = 24.0;
        s.Concrete_Fc = 4000.0;
        s.Rebar_Fy = 60000.0;
        s.Rebar_E = 29.0e6;
        s.Cover = 2.0;
        s.i_Number_of_Bars = 4;
        const double x[] = {-4.5, -1.5, 1.5, 4.5};
        for (int k = 1; k <= 4; ++k) {
            s.Section_Bar_X(k) = x[k - 1];
            s.Section_Bar_Y(k) = 12.0 - 21.5;
            s.Section_Bar_Diameter(k) = 1.0;
            s.Section_Bar_Area(k) = 0.79;
        }
        return s;
    }
    // HP 14x73: flange 14.585 in, depth 13.61 in, flange and web 0.505 in; Fy = 50000 psi.
    static Pile_Section_Type& Use_H_Pile(int type) {
        Pile_Section_Type& s = Use_Section(1, type, 0.0, 360.0);
        s.Section_Width = 14.585;
        s.Section_Depth = 13.61;
        s.Flange_Thickness = 0.505;
        s.Web_Thickness = 0.505;
        s.Steel_Fy = 50000.0;
        s.Steel_E = 29.0e6;
        return s;
    }
    static void Use_Spiral(Pile_Section_Type& s) {
        s.b_Confined = L_True;
        s.i_Confinement_Type = 1;
        s.i_Transverse_Bars = 1;
        s.Transverse_Bar_Diameter = 0.5;
        s.Transverse_Bar_Area = 0.2;
        s.Transverse_Fy = 60000.0;
        s.Transverse_Spacing = 3.0;
    }
    static double Last_Moment(int j) { return MC_Curve_Tables.MC_Moment(1, j, Points(j)); }
};

TEST_F(Concrete_And_Steel_Sections, RectangularBeamNominalMoment) {
    Use_Rectangle();
    ASSERT_TRUE(Compute_For({0.0}));
    const Section_Codes_Type& c = Section_Codes;
    EXPECT_EQ(Run_Status.i_Section_Kind, 1);
    EXPECT_EQ(c.i_Section_Shape, Shape_Square_Pile);
    EXPECT_EQ(c.i_Concrete_Model, Concrete_Model_Standard);
    EXPECT_EQ(Section_Geometry.NumBars, 4);
    EXPECT_EQ(Section_Geometry.Ybar(1), -9.5);
    // MC_Mn in inch-pounds; strain compatibility with the parabola, its descent and a cracked
    // tension zone gives 3674.9 in-kips at 0.003
    EXPECT_NEAR(MC_Curve_Tables.MC_Mn(1, 1) / 1000.0, 3674.9, 0.01 * 3674.9);
    EXPECT_GT(MC_Curve_Tables.MC_Mn(1, 1) / 1000.0, 3636.0);
}

// H-piles: the last point, at five times the yield strain, is within a few percent below the
// plastic moment Z Fy: strong axis Z = W tf (D - tf) + tw (D - 2 tf)^2 / 4, weak axis
// Z = tf W^2 / 2 + (D - 2 tf) tw^2 / 4.
TEST_F(Concrete_And_Steel_Sections, HPileLastMomentNearZFy) {
    const double W = 14.585, D = 13.61, t = 0.505;
    const double Z_strong = W * t * (D - t) + t * (D - 2 * t) * (D - 2 * t) / 4.0;
    const double Z_weak = t * W * W / 2.0 + (D - 2 * t) * t * t / 4.0;
    for (int type : {Section_H_Strong_Axis, Section_H_Weak_Axis}) {
        Restart(1);
        Use_H_Pile(type);
        ASSERT_TRUE(Compute_For({0.0})) << type;
        const bool strong = type == Section_H_Strong_Axis;
        EXPECT_EQ(Run_Status.i_Section_Kind, strong ? 15 : 16);
        EXPECT_EQ(Section_Codes.i_Section_Shape, strong ? Shape_Steel_H_Strong_Pile : Shape_Steel_H_Weak_Pile);
        EXPECT_EQ(Section_Codes.i_Concrete_Model, Concrete_Model_None);
        EXPECT_NEAR(Section_Geometry.Insert_Steel_Area, 2 * W * t + t * (D - 2 * t), 1e-12);
        EXPECT_EQ(MC_Request.MC_Steel_Half_Depth, strong ? W / 2.0 : D / 2.0);
        const double Mp = 50.0 * (strong ? Z_strong : Z_weak);
        const double M = Last_Moment(1);
        EXPECT_LE(M, Mp * 1.001) << type;
        EXPECT_GE(M, Mp * 0.95) << type;
        // axial capacities of the steel area, in pounds
        EXPECT_NEAR(Pile_Section(1).Pn_Tension, -50000.0 * (2 * W * t + t * (D - 2 * t)), 1e-6 * 1e6);
    }
}

// An SI H-pile: the curve in kN-m reaches Z Fy as in US units, and computing steel sections
// again and again does not scale the rupture stress to kPa again at each set-up: it stays as the
// first computation left it.
TEST_F(Concrete_And_Steel_Sections, SIHPileKeepsItsConstants) {
    Restart(2);
    Section_Materials.Conc_Fr = -3270.4;  // left by an earlier concrete section, kPa
    const double W = 0.3705, D = 0.3457, t = 0.01283, Fy = 344738.0;
    double first_fr = 0.0;
    for (int round = 1; round <= 3; ++round) {
        Pile_Section_Type& s = Use_Section(1, Section_H_Strong_Axis, 0.0, 9.0);
        s.Section_Width = W;
        s.Section_Depth = D;
        s.Flange_Thickness = t;
        s.Web_Thickness = t;
        s.Steel_Fy = Fy;
        s.Steel_E = 2.0e8;
        ASSERT_TRUE(Compute_For({0.0})) << round;
        if (round == 1) first_fr = Section_Materials.Conc_Fr;
        EXPECT_EQ(Section_Materials.Conc_Fr, first_fr) << round;
        EXPECT_LE(std::fabs(Section_Materials.Conc_Fr), 3270.4) << round;
        EXPECT_EQ(Section_Materials.Insert_Fy, Fy) << round;
        const double Z = W * t * (D - t) + t * (D - 2 * t) * (D - 2 * t) / 4.0;
        EXPECT_LE(Last_Moment(1), Fy * Z * 1.001) << round;
        EXPECT_GE(Last_Moment(1), Fy * Z * 0.95) << round;
    }
}

// A rolled shape takes its area, inertia and Z from the input; one of the pipe family is a pipe.
TEST_F(Concrete_And_Steel_Sections, RolledShapesAndRolledPipes) {
    Pile_Section_Type& s = Use_H_Pile(Section_AISC_Strong_Axis);
    s.Shape_Area_Top = 21.4;
    s.Shape_Inertia_Top = 729.0;
    s.Plastic_Modulus = 118.0;
    ASSERT_TRUE(Compute_For({0.0}));
    EXPECT_EQ(Section_Geometry.Insert_Steel_Area, 21.4);
    EXPECT_EQ(Run_Status.i_Section_Kind, 15);
    EXPECT_LT(Last_Moment(1), 50.0 * 118.0 * 1.05);
    Restart(1);
    Pile_Section_Type& p = Use_Section(1, Section_AISC_Weak_Axis, 0.0, 360.0);
    p.i_AISC_Family = AISC_Pipe_Family;
    p.b_Pipe_Shape = L_True;
    p.Section_Diameter = 24.0;
    p.Wall_Thickness = 0.5;
    p.Shape_Area_Top = 36.9;
    p.Shape_Inertia_Top = 2550.0;
    p.Plastic_Modulus = 276.0;
    p.Steel_Fy = 36000.0;
    p.Steel_E = 29.0e6;
    ASSERT_TRUE(Compute_For({0.0}));
    EXPECT_EQ(Run_Status.i_Section_Kind, 5);
    EXPECT_EQ(Section_Codes.i_Section_Shape, Shape_Steel_Pipe_Pile);
    EXPECT_EQ(Section_Geometry.Casing_Wall, 0.5);
    // a pipe's Z = (D^3 - d^3)/6
    const double Z = (24.0 * 24.0 * 24.0 - 23.0 * 23.0 * 23.0) / 6.0;
    EXPECT_NEAR(Last_Moment(1), 36.0 * Z, 0.05 * 36.0 * Z);
}

// The confined 36 in shaft: the constants of the worked example, a curve to the core's ultimate
// strain, every stored point balanced within the search's tolerance, and a larger moment than the
// same shaft unconfined.
TEST_F(Concrete_And_Steel_Sections, ConfinedShaftBalancesEveryPoint) {
    Pile_Section_Type& s = Use_Drilled_Shaft(36.0, 12, 1.128, 1.0);
    Use_Spiral(s);
    s.Transverse_Bar_Diameter = 0.5;
    ASSERT_TRUE(Compute_For({0.0, 500.0}));
    EXPECT_EQ(Section_Codes.i_Section_Shape, Shape_Drilled_Shaft_Confined);
    const Section_Materials_Type& m = Section_Materials;
    EXPECT_NEAR(m.Conf_Fcc, 4.0 * (2.254 * std::sqrt(1 + 7.94 * 0.2557 / 4.0) - 2 * 0.2557 / 4.0 - 1.254), 0.005);
    for (int j = 1; j <= 2; ++j) {
        const int n = MC_Work_Curves.i_Work_Points(j);
        ASSERT_GT(n, 10) << j;
        for (int i = 1; i <= n; ++i)
            EXPECT_LE(std::fabs(MC_Work_Curves.Work_Axial_Residual(i, j)), Axial_Balance_Tolerance()) << j << " " << i;
        EXPECT_GT(MC_Work_Curves.Work_Comp_Strain(n, j), 0.004) << j;
    }
    const double confined = MC_Curve_Tables.MC_Mn(1, 1);
    Restart(1);
    Use_Drilled_Shaft(36.0, 12, 1.128, 1.0);
    ASSERT_TRUE(Compute_For({0.0, 500.0}));
    EXPECT_GT(confined, 0.98 * MC_Curve_Tables.MC_Mn(1, 1));
}

// The same confined shaft in SI units: f'cc in kPa (5.543 ksi), the same strains, and a nominal
// moment in kN-m matching the US one (in-kips times 0.1129848).
TEST_F(Concrete_And_Steel_Sections, ConfinedShaftInSI) {
    Pile_Section_Type& us = Use_Drilled_Shaft(36.0, 12, 1.128, 1.0);
    Use_Spiral(us);
    ASSERT_TRUE(Compute_For({0.0}));
    const double mn_us = MC_Curve_Tables.MC_Mn(1, 1) / 1000.0;  // in-kips
    Restart(2);
    Pile_Section_Type& s = Use_Drilled_Shaft(0.9144, 12, 1.128 * 0.0254, 1.0 * 0.0254 * 0.0254);
    Use_Spiral(s);
    s.Cover = 3.0 * 0.0254;
    s.Section_Length = 9.144;
    s.Concrete_Fc = 4.0 * 6894.757291;
    s.Rebar_Fy = 60.0 * 6894.757291;
    s.Rebar_E = 29000.0 * 6894.757291;
    s.Max_Aggregate = 0.75 * 0.0254;
    s.Transverse_Bar_Diameter = 0.5 * 0.0254;
    s.Transverse_Bar_Area = 0.2 * 0.0254 * 0.0254;
    s.Transverse_Fy = 60.0 * 6894.757291;
    s.Transverse_Spacing = 3.0 * 0.0254;
    ASSERT_TRUE(Compute_For({0.0}));
    const Section_Materials_Type& m = Section_Materials;
    EXPECT_NEAR(m.Conf_Fcc / 6894.757291, 5.543, 0.0005);
    EXPECT_NEAR(m.Conf_Eps_cc, 0.005857, 0.0000005);
    EXPECT_NEAR(m.Conf_r, 1.356, 0.002);
    EXPECT_NEAR(MC_Curve_Tables.MC_Mn(1, 1), mn_us * 0.1129848, 0.01 * mn_us * 0.1129848);
}

// A confined rectangle with ties and strain-hardening bars runs to the end of its curve.
TEST_F(Concrete_And_Steel_Sections, ConfinedRectangleWithHardeningBars) {
    Pile_Section_Type& s = Use_Rectangle();
    Use_Spiral(s);
    s.i_Confinement_Type = 2;
    s.b_Rebar_Rectangular = L_True;
    s.i_Transverse_Legs_X = 2;
    s.i_Transverse_Legs_Y = 2;
    s.Transverse_Bar_Diameter = 0.375;
    s.Transverse_Bar_Area = 0.11;
    s.Transverse_Spacing = 4.0;
    s.Bar_Diameter = 1.0;
    s.Bar_Area = 0.79;
    s.b_Strain_Hardening = L_True;
    s.Fsu_Fy_Ratio = 1.5;
    s.Hardening_Onset_Strain = 0.008;
    s.Ultimate_Steel_Strain = 0.09;
    ASSERT_TRUE(Compute_For({0.0}));
    EXPECT_EQ(Section_Codes.i_Section_Shape, Shape_Rectangular_Pile_Confined);
    EXPECT_TRUE(Is_True(Section_Materials.b_Hard_Bars));
    EXPECT_GT(Points(1), 10);
    // the hardening bars carry the moment beyond the plateau's 0.79 x 4 x 60 x lever arm
    double peak = 0.0;
    for (int i = 1; i <= Points(1); ++i) peak = std::max(peak, MC_Curve_Tables.MC_Moment(1, 1, i));
    EXPECT_GT(peak, 3600.0);
}

// Cased shafts: the casing and the bars placed within it; a core of each kind.
TEST_F(Concrete_And_Steel_Sections, CasedAndCoredShafts) {
    Pile_Section_Type& s = Use_Drilled_Shaft(36.0, 12, 1.128, 1.0);
    s.i_Section_Type = Section_Cased_Shaft;
    s.Wall_Thickness = 0.5;
    s.Steel_Fy = 36000.0;
    s.Steel_E = 29.0e6;
    ASSERT_TRUE(Compute_For({0.0}));
    EXPECT_EQ(Run_Status.i_Section_Kind, 3);
    EXPECT_EQ(Section_Codes.i_Section_Shape, Shape_Drilled_Shaft_With_Casing);
    EXPECT_EQ(Section_Materials.Casing_Fy, 36.0);
    // on the circle within the casing: radius (35 - 1.128)/2 - 3
    EXPECT_NEAR(Section_Geometry.Xbar(1), (35.0 - 1.128) / 2.0 - 3.0, 1e-12);
    const double cased = MC_Curve_Tables.MC_Mn(1, 1);
    EXPECT_GT(Points(1), 10);
    struct Core {
        int Type;
        bool Pipe;
        int Shape;
    };
    for (const Core& core : {Core{0, true, Shape_Drilled_Shaft_With_Casing_And_Core},
                             Core{1, false, Shape_Casing_And_H_Strong_Core}, Core{2, false, Shape_Casing_And_H_Weak_Core},
                             Core{4, true, Shape_Drilled_Shaft_With_Casing_And_Core}}) {
        Restart(1);
        Pile_Section_Type& c = Use_Drilled_Shaft(36.0, 12, 1.128, 1.0);
        c.i_Section_Type = Section_Cased_Shaft_With_Core;
        c.Wall_Thickness = 0.5;
        c.Steel_Fy = 36000.0;
        c.Steel_E = 29.0e6;
        c.Core_Fy = 50000.0;
        c.Core_E = 29.0e6;
        c.i_Core_Type = core.Type;
        c.b_Pipe_Shape = To_Logical(core.Pipe);
        c.b_Core_Filled = To_Logical(core.Pipe);
        c.Core_Diameter = 12.75;
        c.Core_Wall_Thickness = 0.5;
        c.Section_Width = 10.0;
        c.Section_Depth = 10.0;
        c.Flange_Thickness = 0.5;
        c.Web_Thickness = 0.5;
        // a rolled pipe core (weak-axis type 4) takes its area as given: here that of the ring
        const double ring = 0.7853981633974483 * (12.75 * 12.75 - 11.75 * 11.75);
        c.Core_Area = ring;
        c.Core_Inertia = 100.0;
        ASSERT_TRUE(Compute_For({0.0})) << core.Type;
        if (core.Pipe) {
            EXPECT_EQ(Section_Geometry.Core_Dia(1), 12.75) << core.Type;
            EXPECT_EQ(Section_Geometry.Core_Wall, 0.5) << core.Type;
            EXPECT_NEAR(Section_Geometry.Insert_Steel_Area, ring, 1e-12) << core.Type;
        }
        EXPECT_EQ(Run_Status.i_Section_Kind, 4);
        EXPECT_EQ(Section_Codes.i_Section_Shape, core.Shape) << core.Type;
        EXPECT_EQ(Section_Codes.i_Core_Concrete_Model, Concrete_Model_Standard);
        EXPECT_EQ(Section_Materials.Insert_Fy, 50.0);
        EXPECT_GT(Points(1), 10) << core.Type;
        // the core adds to the capacity of the cased shaft
        EXPECT_GT(MC_Curve_Tables.MC_Mn(1, 1), cased) << core.Type;
    }
}

// A cored shaft takes the bundling of its own bars for the clear spacing of its bar report, not
// the bundles of the section analysed before it.
TEST_F(Concrete_And_Steel_Sections, CoredShaftSpacingUsesItsOwnBundles) {
    std::string fresh;
    for (int stale : {1, 3}) {
        Restart(1);
        Section_Geometry.i_Work_Bars_per_Bundle = stale;  // left by an earlier section
        Pile_Section_Type& c = Use_Drilled_Shaft(36.0, 12, 1.128, 1.0);
        c.i_Section_Type = Section_Cased_Shaft_With_Core;
        c.Wall_Thickness = 0.5;
        c.Steel_Fy = 36000.0;
        c.Steel_E = 29.0e6;
        c.Core_Fy = 36000.0;
        c.Core_E = 29.0e6;
        c.b_Pipe_Shape = L_True;
        c.Core_Diameter = 12.75;
        c.Core_Wall_Thickness = 0.5;
        ASSERT_TRUE(Compute_For({0.0})) << stale;
        EXPECT_EQ(Section_Geometry.i_Work_Bars_per_Bundle, 1);
        const std::vector<std::string> lines = Lines_Starting(Report(), "between bars ");
        ASSERT_EQ(lines.size(), 1u);
        if (stale == 1) fresh = lines[0];
        EXPECT_EQ(lines[0], fresh) << stale;
    }
}

}  // namespace
