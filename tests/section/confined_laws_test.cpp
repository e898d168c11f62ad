// The laws of confined sections and of steel cores and H sections: Mander's confined strength
// (f'cc = f'c (2.254 sqrt(1 + 7.94 f'l/f'c) - 2 f'l/f'c - 1.254), Mander et al. 1988) and the
// confinement of a 36 in shaft worked by hand from the published equations, the hoop against the
// spiral, Popovics' curve, Park's strain-hardening curve at its corners, the confinement data
// that cannot confine (Runtime Error 77), the cover and inner-core concrete, core and H steel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/section_codes.h"
#include "records/unit_labels.h"
#include "section/concrete_laws.h"
#include "section/confinement.h"
#include "section/mc_work_curves.h"
#include "section/section_fixture.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_strain_state.h"
#include "section/steel_laws.h"

namespace {

class Confined_Laws : public Section_Test {
public:
    // The 36 in shaft of the worked example: 12 #9 bars (1.0 in^2) at 3 in cover, a #4 spiral
    // (0.5 in, 0.2 in^2) at 3 in, fyh = 60 ksi, f'c = 4 ksi, as the reader stores them (psi).
    static Pile_Section_Type& Use_Spiral_Shaft() {
        Pile_Section_Type& s = Use_Section(1, Section_Drilled_Shaft, 0.0, 360.0);
        s.Section_Diameter = 36.0;
        s.Cover = 3.0;
        s.Concrete_Fc = 4000.0;
        s.b_Confined = L_True;
        s.i_Confinement_Type = 1;
        s.i_Transverse_Bars = 1;
        s.Transverse_Bar_Diameter = 0.5;
        s.Transverse_Bar_Area = 0.2;
        s.Transverse_Fy = 60000.0;
        s.Transverse_Spacing = 3.0;
        return s;
    }
    static void Use_Bars(int n, double area) {
        Section_Geometry.NumBars = n;
        for (int k = 1; k <= n; ++k) Section_Geometry.BarArea(k) = area;
    }
    static void Use_Strains(const std::vector<double>& strains) {
        Section_Codes.i_Number_of_Slices = static_cast<int>(strains.size());
        for (std::size_t k = 0; k < strains.size(); ++k) Section_Strain_State.Slice_Strain(k + 1) = strains[k];
    }
};

TEST_F(Confined_Laws, ManderConfinedStrength) {
    // f'c = 5, f'l = 0.5 ksi: 5 (2.254 sqrt(1.794) - 0.2 - 1.254) = 7.825 ksi
    Pile_Section_Type& s = Use_Spiral_Shaft();
    s.Concrete_Fc = 5000.0;
    // choose the spiral so that f'l = 0.5 fyh rho_s ke = 0.5 ksi exactly: no bars, ke = 1 (h' = 0)
    s.Transverse_Bar_Diameter = 3.0;  // s - N db = 0
    s.Section_Diameter = 40.0;         // ds = 40 - 6 + 3 = 37
    s.Transverse_Bar_Area = 0.5 / (0.5 * 60.0) * 37.0 * 3.0 / 4.0;  // rho_s = 1/60
    Confinement_Values v{};
    ASSERT_EQ(Confinement_Of(s, 0.0, true, v), nullptr);
    EXPECT_NEAR(v.ke, 1.0, 1e-15);
    EXPECT_NEAR(v.fl, 0.5, 1e-12);
    EXPECT_NEAR(v.fcc, 7.825, 0.0005);
}

// By hand: ds = 36 - 6 + 0.5 = 30.5; h' = (3 - 0.5)/2 = 1.25; rho_cc = 12 / (pi/4 30.5^2);
// ke = (1 - 1.25/30.5)/(1 - rho_cc); rho_s = 4 (0.2) / (30.5 x 3); f'l = 0.5 (60) rho_s ke;
// eps_cc = 0.002 (1 + 5 (f'cc/f'c - 1)); Ec = 57 sqrt(4000); r = Ec / (Ec - f'cc/eps_cc);
// eps_cu = 0.004 + 1.4 rho_s (60)(0.09) / f'cc.
TEST_F(Confined_Laws, WorkedShaftByHand) {
    Confinement_Values v{};
    ASSERT_EQ(Confinement_Of(Use_Spiral_Shaft(), 12.0, true, v), nullptr);
    EXPECT_NEAR(v.Core, 30.5, 1e-12);
    EXPECT_NEAR(v.rho_s, 0.008743, 0.0000005);
    EXPECT_NEAR(v.ke, 0.9750, 0.00005);
    EXPECT_NEAR(v.fl, 0.2557, 0.00005);
    EXPECT_NEAR(v.fcc, 5.543, 0.0005);
    EXPECT_NEAR(v.eps_cc, 0.005857, 0.0000005);
    EXPECT_NEAR(v.r, 1.356, 0.0005);
    EXPECT_NEAR(v.eps_cu, 0.01592, 0.000005);
    // hoops: the spiral's ke times (1 - h'/ds)
    Pile_Section_Type& hoop = Use_Spiral_Shaft();
    hoop.i_Confinement_Type = 2;
    Confinement_Values h{};
    ASSERT_EQ(Confinement_Of(hoop, 12.0, true, h), nullptr);
    EXPECT_NEAR(h.ke, v.ke * (1.0 - 1.25 / 30.5), 1e-15);
}

// Without a lateral stress the core is unconfined concrete: f'cc = f'c, eps_cc = 0.002 and
// eps_cu = 0.004; the SI modulus agrees with the US one for the same strength.
TEST_F(Confined_Laws, NoLateralStressAndSIUnits) {
    Pile_Section_Type& s = Use_Spiral_Shaft();
    s.i_Transverse_Bars = 0;
    s.Transverse_Bar_Area = 0.0;
    Confinement_Values v{};
    ASSERT_EQ(Confinement_Of(s, 0.0, true, v), nullptr);
    EXPECT_NEAR(v.fcc, 4.0, 1e-12);
    EXPECT_NEAR(v.eps_cc, 0.002, 1e-15);
    EXPECT_NEAR(v.eps_cu, 0.004, 1e-15);
    Pile_Section_Type& si = Use_Spiral_Shaft();
    si.Concrete_Fc = 4.0 * 6894.757291;
    si.Transverse_Fy = 60.0 * 6894.757291;
    Confinement_Values k{};
    ASSERT_EQ(Confinement_Of(si, 12.0, false, k), nullptr);
    EXPECT_NEAR(k.Ec / 6894.757291, 57.0 * std::sqrt(4000.0), 0.01);
    EXPECT_NEAR(k.fcc / 6894.757291, 5.543, 0.0005);
}

// Rectangular ties with two legs each way: the first factor of ke is 2/3.
TEST_F(Confined_Laws, RectangularTies) {
    Pile_Section_Type& s = Use_Section(1, Section_Rectangular_Concrete, 0.0, 360.0);
    s.Section_Width = 12.0;
    s.Section_Depth = 24.0;
    s.Cover = 1.5;
    s.Concrete_Fc = 4000.0;
    s.b_Rebar_Rectangular = L_True;
    s.i_Confinement_Type = 2;
    s.i_Transverse_Bars = 1;
    s.i_Transverse_Legs_X = 2;
    s.i_Transverse_Legs_Y = 2;
    s.Transverse_Bar_Diameter = 0.375;
    s.Transverse_Bar_Area = 0.11;
    s.Transverse_Fy = 60000.0;
    s.Transverse_Spacing = 4.0;
    Confinement_Values v{};
    ASSERT_EQ(Confinement_Of(s, 3.16, true, v), nullptr);
    const double bc = 12.0 - 3.0 + 0.375;
    const double dc = 24.0 - 3.0 + 0.375;
    const double hp = (4.0 - 0.375) / 2.0;
    EXPECT_NEAR(v.ke, (2.0 / 3.0) * (1 - hp / bc) * (1 - hp / dc) / (1 - 3.16 / (bc * dc)), 1e-14);
    EXPECT_NEAR(v.rho_s, (2.0 / bc + 2.0 / dc) * 0.11 / 4.0, 1e-15);
}

// Data that would divide by zero or give a curve exponent not above zero are refused; a spacing
// wider than the core gives no confinement instead of a negative effectiveness.
TEST_F(Confined_Laws, ConfinementThatCannotConfineIsRefused) {
    struct Case {
        const char* Name;
        std::string Reason;
    };
    const Case cases[] = {
        {"spacing", "the spacing of the transverse bars is not greater than zero."},
        {"legs", "the number of tie legs across the width or the depth is less than one."},
        {"full core", "the longitudinal bars fill the whole confined core."},
        {"no core", "the cover leaves no confined core inside the transverse bars."},
        {"strong concrete", "the secant modulus at the confined strength is not below the initial modulus."},
        {"no concrete", "the compressive strength of the concrete is not greater than zero."},
    };
    for (const Case& c : cases) {
        Restart(1);
        Pile_Section_Type& s = Use_Spiral_Shaft();
        const std::string name = c.Name;
        double As = 12.0;
        if (name == "spacing") s.Transverse_Spacing = 0.0;
        if (name == "legs") {
            s.i_Section_Type = Section_Rectangular_Concrete;
            s.Section_Width = s.Section_Depth = 24.0;
            s.i_Transverse_Legs_X = 0;
            s.i_Transverse_Legs_Y = 2;
        }
        if (name == "full core") As = 0.7853981633974483 * 30.5 * 30.5;
        if (name == "no core") s.Cover = 20.0;
        if (name == "strong concrete") {  // unconfined: a secant of 500 f'c above 57 sqrt(1000 f'c)
            s.Concrete_Fc = 14000.0;
            s.i_Transverse_Bars = 0;
        }
        if (name == "no concrete") s.Concrete_Fc = 0.0;
        Confinement_Values v{};
        const char* reason = Confinement_Of(s, As, true, v);
        ASSERT_NE(reason, nullptr) << c.Name;
        EXPECT_EQ(std::string(reason), c.Reason) << c.Name;
        // through the routine: the block, code 277, no report lines of the confinement
        Section_Codes.i_MC_Units = MC_Units_US;
        Use_Bars(1, As);
        Compute_Confinement();
        EXPECT_EQ(Run_Status.i_Error_Code, 277) << c.Name;
        const std::vector<std::string> expected{"", "", "**** Runtime Error No. 77 ****", "",
                                                "Problem:  The confined concrete of pile section 1 cannot be computed:",
                                                "          " + c.Reason, "",
                                                "Solution: Correct the confinement data of the section in the input file.", ""};
        EXPECT_EQ(Messages(), expected) << c.Name;
    }
    Restart(1);
    Pile_Section_Type& wide = Use_Spiral_Shaft();
    wide.Transverse_Spacing = 80.0;  // h' = 39.75 > ds
    Confinement_Values v{};
    ASSERT_EQ(Confinement_Of(wide, 12.0, true, v), nullptr);
    EXPECT_EQ(v.ke, 0.0);
    EXPECT_EQ(v.fl, 0.0);
    EXPECT_NEAR(v.fcc, 4.0, 1e-12);
}

// The seven lines of the property block, as gfortran writes them: the label, "= " at column 56,
// the value in 12 columns, the stresses in psi with the four-character label.
TEST_F(Confined_Laws, ConfinementLinesOfTheReport) {
    Pile_Section_Type& s = Use_Spiral_Shaft();
    Section_Codes.i_MC_Units = MC_Units_US;
    Unit_Labels.Label_Stress = "psi ";
    Use_Bars(12, 1.0);
    Compute_Confinement();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Section_Geometry.Bar_Area_Sum, 12.0);
    const Section_Materials_Type& m = Section_Materials;
    EXPECT_NEAR(m.Conf_Fcc, 5.543, 0.0005);
    EXPECT_NEAR(m.Conf_r, 1.356, 0.0005);
    EXPECT_FALSE(Is_True(m.b_Hard_Bars));
    ASSERT_EQ(Report().size(), 7u);
    EXPECT_EQ(Report()[0].substr(0, 57), std::string("rho_s") + std::string(50, ' ') + "= ");
    EXPECT_EQ(Report()[2].substr(0, 4), "f'cc");
    EXPECT_EQ(Report()[2].size(), 55u + 2 + 12 + 1 + 4);
    EXPECT_EQ(Report()[2].substr(Report()[2].size() - 5), " psi ");
    EXPECT_EQ(Report()[6].substr(0, 1), "r");
    (void)s;
}

// Popovics' curve: f'cc at eps_cc, the residual stress beyond eps_cu; the confined law cuts the
// tension branch as the standard law does.
TEST_F(Confined_Laws, ConfinedCoreLaw) {
    EXPECT_NEAR(Confined_Concrete_Compression(0.005857, 5.543, 0.005857, 1.356, 0.0159), 5.543, 1e-12);
    const double x = 0.5;
    EXPECT_NEAR(Confined_Concrete_Compression(0.5 * 0.005857, 5.543, 0.005857, 1.356, 0.0159),
                5.543 * x * 1.356 / (0.356 + std::pow(x, 1.356)), 1e-12);
    EXPECT_EQ(Confined_Concrete_Compression(0.016, 5.543, 0.005857, 1.356, 0.0159), 0.001);
    Section_Codes.i_MC_Units = MC_Units_US;
    Section_Codes.i_Reinforcement_Kind = Reinforcement_Bars;
    Section_Materials.Conc_Fc = 4.0;
    int model = Concrete_Model_Standard;
    Set_Concrete_Model(model);
    Section_Materials_Type& m = Section_Materials;
    m.Conf_Fcc = 5.543;
    m.Conf_Eps_cc = 0.005857;
    m.Conf_r = 1.356;
    m.Conf_Eps_cu = 0.0159;
    Section_Geometry.rd_Depth = 10.0;
    Section_Strain_State.NA_Depth = 5.0;
    Section_Strain_State.i_MC_Point = 1;
    Section_Strain_State.i_MC_Thrust = 1;
    MC_Work_Curves.Work_Curvature(1, 1) = 1e-6;  // extreme fibre at -5e-6: not cracked
    Use_Strains({0.005857, 0.02, -1e-5, -1e-3, -1e-5});
    Confined_Concrete_Stress();
    const Section_Strain_State_Type& st = Section_Strain_State;
    EXPECT_NEAR(st.ConfSliceStress(1), 5.543, 1e-12);
    EXPECT_EQ(st.ConfSliceStress(2), 0.001);
    EXPECT_LT(st.ConfSliceStress(3), 0.0);  // tension within the rupture stress
    EXPECT_EQ(st.ConfSliceStress(4), 0.0);  // beyond fr: cracked, and every slice below it
    EXPECT_EQ(st.ConfSliceStress(5), 0.0);
    EXPECT_TRUE(Is_True(st.b_Concrete_Cracked));
    // the cover follows the standard law: crushed beyond 0.0038, the parabola in tension
    Cover_Concrete_Stress();
    EXPECT_EQ(st.CoverSliceStress(1), 0.001);
    EXPECT_EQ(st.CoverSliceStress(2), 0.001);
    EXPECT_EQ(st.CoverSliceStress(3), Standard_Concrete_Stress(-1e-5, 4.0, m.Conc_Eps0));
    EXPECT_EQ(st.CoverSliceStress(4), 0.0);
}

// Concrete inside a core continues from the crack state of the outer concrete; without core
// concrete the routine leaves its stresses alone.
TEST_F(Confined_Laws, InnerCoreConcrete) {
    Section_Codes.i_MC_Units = MC_Units_US;
    Section_Codes.i_Reinforcement_Kind = Reinforcement_Bars;
    Section_Materials.Conc_Fc = 4.0;
    int model = Concrete_Model_Standard;
    Set_Concrete_Model(model);
    Section_Geometry.rd_Depth = 10.0;
    Section_Strain_State.NA_Depth = 5.0;
    Section_Strain_State.i_MC_Point = 1;
    Section_Strain_State.i_MC_Thrust = 1;
    MC_Work_Curves.Work_Curvature(1, 1) = 0.0;
    Use_Strains({0.001, -1e-5});
    Section_Codes.i_Core_Concrete_Model = Concrete_Model_None;
    Section_Strain_State.InnerSliceStress(1) = 7.0;
    Inner_Concrete_Stress();
    EXPECT_EQ(Section_Strain_State.InnerSliceStress(1), 7.0);
    Section_Codes.i_Core_Concrete_Model = Concrete_Model_Standard;
    for (bool cracked : {false, true}) {
        Section_Strain_State.b_Concrete_Cracked = To_Logical(cracked);
        Section_Strain_State.b_Tension_Cracked = L_True;  // not honoured inside the core
        Inner_Concrete_Stress();
        EXPECT_GT(Section_Strain_State.InnerSliceStress(1), 0.0);
        if (cracked) {
            EXPECT_EQ(Section_Strain_State.InnerSliceStress(2), 0.0);
        } else {
            EXPECT_LT(Section_Strain_State.InnerSliceStress(2), 0.0);
        }
        EXPECT_EQ(Is_True(Section_Strain_State.b_Concrete_Cracked), cracked);
    }
}

// Park's curve: Es eps to fy, fy on the plateau and at eps_sh, the hardening branch reaching fsu
// at eps_su, fsu beyond; tension mirrors compression. An ultimate strain equal to the onset of
// hardening leaves no branch: fy to eps_sh, fsu beyond, and nothing divided by zero.
TEST_F(Confined_Laws, ParkStrainHardening) {
    const double fy = 60.0;
    const double Es = 29000.0;
    const Park_Hardening_Curve c = Make_Park_Hardening_Curve(fy, Es, 1.5, 0.008, 0.09);
    EXPECT_EQ(Park_Hardening_Stress(c, Es, 0.001), 29.0);
    EXPECT_EQ(Park_Hardening_Stress(c, Es, 0.008), 60.0);
    EXPECT_EQ(Park_Hardening_Stress(c, Es, -0.008), -60.0);
    EXPECT_NEAR(Park_Hardening_Stress(c, Es, 0.09), 90.0, 1e-12);
    EXPECT_NEAR(Park_Hardening_Stress(c, Es, -0.09), -90.0, 1e-12);
    EXPECT_EQ(Park_Hardening_Stress(c, Es, 0.2), 90.0);
    // just past the onset the curve starts at fy and rises
    EXPECT_NEAR(Park_Hardening_Stress(c, Es, 0.008 + 1e-9), 60.0, 1e-4);
    EXPECT_GT(Park_Hardening_Stress(c, Es, 0.03), 60.0);
    EXPECT_LT(Park_Hardening_Stress(c, Es, 0.03), 90.0);
    const Park_Hardening_Curve flat = Make_Park_Hardening_Curve(fy, Es, 1.5, 0.01, 0.01);
    EXPECT_EQ(flat.m, 0.0);
    EXPECT_EQ(Park_Hardening_Stress(flat, Es, 0.01), 60.0);
    EXPECT_EQ(Park_Hardening_Stress(flat, Es, 0.0100001), 90.0);
    EXPECT_TRUE(std::isfinite(Park_Hardening_Stress(flat, Es, -0.05)));
}

// Where the bars of a confined section jump: nowhere on a curve in order (Park's branch starts at
// fy and ends at fsu, within rounding); at the onset eps_sh = 0.02 when it lies past the ultimate
// strain 0.01 (fy, then fsu); at the yield strain 60 / 29000 when the onset 0.001 lies below it
// (Es eps, then the branch already under way); at 0.008 when the onset is the ultimate strain
// (fy, then fsu); both signs alike. Without hardening, or in an unconfined shape, nowhere.
TEST_F(Confined_Laws, BarJumpStrains) {
    struct Case {
        const char* Name;
        double Esh, Esu;
        bool Hard;
        int Shape;
        double Jump;  // 0: none
    };
    const Case cases[] = {
        {"in order", 0.008, 0.09, true, Shape_Drilled_Shaft_Confined, 0.0},
        {"onset past the ultimate strain", 0.02, 0.01, true, Shape_Drilled_Shaft_Confined, 0.02},
        {"onset below yield", 0.001, 0.05, true, Shape_Rectangular_Pile_Confined, 60.0 / 29000.0},
        {"onset at the ultimate strain", 0.008, 0.008, true, Shape_Drilled_Shaft_Confined, 0.008},
        {"no hardening", 0.02, 0.01, false, Shape_Drilled_Shaft_Confined, 0.0},
        {"unconfined shape", 0.02, 0.01, true, Shape_Drilled_Shaft, 0.0},
    };
    Section_Materials_Type& m = Section_Materials;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        m.Bar_Fy = 60.0;
        m.Bar_Es = 29000.0;
        m.Hard_Fsu_Ratio = 1.5;
        m.Hard_Esh = c.Esh;
        m.Hard_Esu = c.Esu;
        m.b_Hard_Bars = To_Logical(c.Hard);
        Section_Codes.i_Reinforcement_Kind = Reinforcement_Bars;
        Section_Codes.i_Section_Shape = c.Shape;
        const Bar_Jump_Strains jumps = Section_Bar_Jump_Strains();
        if (c.Jump == 0.0) {
            EXPECT_EQ(jumps.Count, 0);
            continue;
        }
        ASSERT_EQ(jumps.Count, 2);
        EXPECT_NEAR(jumps.Strain[0], -c.Jump, 1e-15);
        EXPECT_NEAR(jumps.Strain[1], c.Jump, 1e-15);
    }
}

// The confined bars: with hardening Park's curve and the yield flag at |eps| >= eps_y; without
// it the bar law of ordinary sections.
TEST_F(Confined_Laws, ConfinedBars) {
    Section_Materials_Type& m = Section_Materials;
    m.Bar_Fy = 60.0;
    m.Bar_Es = 29000.0;
    m.Hard_Fsu_Ratio = 1.5;
    m.Hard_Esh = 0.008;
    m.Hard_Esu = 0.09;
    Section_Geometry.NumBars = 2;
    Use_Strains({0.1, 60.0 / 29000.0, 0.001});
    Section_Geometry.RebarSliceArea(1) = 1.0;
    Section_Geometry.RebarSliceArea(2) = 1.0;
    Section_Geometry.RebarSliceArea(3) = 0.0;
    m.b_Hard_Bars = L_True;
    Section_Strain_State.b_Steel_Yielded = L_False;
    Confined_Bar_Stress();
    EXPECT_EQ(Section_Strain_State.RebarSliceStress(1), 90.0);
    EXPECT_NEAR(Section_Strain_State.RebarSliceStress(2), 60.0, 1e-12);
    EXPECT_EQ(Section_Strain_State.RebarSliceStress(3), 0.0);
    EXPECT_TRUE(Is_True(Section_Strain_State.b_Steel_Yielded));
    m.b_Hard_Bars = L_False;
    Section_Strain_State.b_Steel_Yielded = L_False;
    Confined_Bar_Stress();
    EXPECT_EQ(Section_Strain_State.RebarSliceStress(1), 60.0);
}

// Core and H steel: elastic-perfectly-plastic over their slice ranges only; a core without a
// wall carries nothing; a range outside the slices is held within them.
TEST_F(Confined_Laws, CoreAndHSteel) {
    Section_Materials.Insert_E = 29000.0;
    Section_Materials.Insert_Fy = 50.0;
    Use_Strains({0.01, 0.001, -0.001, -0.01});
    Section_Geometry_Type& g = Section_Geometry;
    g.Core_Wall = 0.5;
    g.i_Core_Top_Slice = 2;
    g.i_Core_Bottom_Slice = 4;
    Section_Strain_State.b_Steel_Yielded = L_False;
    Core_Steel_Stress();
    const Section_Strain_State_Type& st = Section_Strain_State;
    EXPECT_EQ(st.SteelSliceStress(1), 0.0);
    EXPECT_EQ(st.SteelSliceStress(2), 29.0);
    EXPECT_EQ(st.SteelSliceStress(3), -29.0);
    EXPECT_EQ(st.SteelSliceStress(4), -50.0);
    EXPECT_TRUE(Is_True(st.b_Steel_Yielded));
    g.Core_Wall = 0.0;
    Core_Steel_Stress();
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(st.SteelSliceStress(k), 0.0);
    g.i_HP_Top_Slice = 0;
    g.i_HP_Bottom_Slice = 9;
    Section_Strain_State.b_Steel_Yielded = L_False;
    HP_Steel_Stress();
    EXPECT_EQ(st.SteelSliceStress(1), 50.0);
    EXPECT_EQ(st.SteelSliceStress(2), 29.0);
    EXPECT_TRUE(Is_True(st.b_Steel_Yielded));
    g.i_HP_Top_Slice = 3;
    g.i_HP_Bottom_Slice = 2;
    Section_Strain_State.b_Steel_Yielded = L_False;
    HP_Steel_Stress();
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(st.SteelSliceStress(k), 0.0);
    EXPECT_FALSE(Is_True(st.b_Steel_Yielded));
}

}  // namespace
