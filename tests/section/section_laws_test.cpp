// The stress laws of the section analysis: the constants of the standard concrete law from f'c
// (Ec = 57 sqrt(f'c psi), eps0 = 1.7 f'c / Ec, the rupture stress 7.5 or 4 sqrt(f'c psi) as ACI
// 318 gives them), the law at its edges, its crack rules, the bar law at the yield strain and the
// casing law; in SI runs the constants in kPa with the same strains, and no constant of a steel
// section that grows with every set-up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/section_codes.h"
#include "section/concrete_laws.h"
#include "section/mc_work_curves.h"
#include "section/section_fixture.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_strain_state.h"
#include "section/steel_laws.h"

namespace {

constexpr double Kpa_Per_Ksi = 6894.757291;

class Section_Laws : public Section_Test {
public:
    // n slices with the given strains, the extreme-fibre test at xb = (na - depth) curvature.
    static void Use_Strains(const std::vector<double>& strains, double na = 5.0, double depth = 10.0,
                            double curvature = 0.0) {
        Section_Codes.i_Number_of_Slices = static_cast<int>(strains.size());
        for (std::size_t k = 0; k < strains.size(); ++k) Section_Strain_State.Slice_Strain(k + 1) = strains[k];
        Section_Geometry.rd_Depth = depth;
        Section_Strain_State.NA_Depth = na;
        Section_Strain_State.i_MC_Point = 1;
        Section_Strain_State.i_MC_Thrust = 1;
        MC_Work_Curves.Work_Curvature(1, 1) = curvature;
    }
    // f'c = 4 ksi in the units of the run, bars or strands.
    static void Use_Concrete(int units, bool bars) {
        Section_Codes.i_MC_Units = units;
        Section_Codes.i_Reinforcement_Kind = bars ? Reinforcement_Bars : Reinforcement_First_Strand + 1;
        Section_Codes.i_Concrete_Model = Concrete_Model_Standard;
        Section_Materials.Conc_Fc = units == 1 ? 4.0 : 4.0 * Kpa_Per_Ksi;
        int model = Concrete_Model_Standard;
        Set_Concrete_Model(model);
    }
};

// f'c = 4 ksi: Ec about 3.60e3 ksi, eps0 about 1.89e-3; fr about -0.47 ksi and eps_cr about
// -1.15e-4 with bars, -0.25 ksi and -6.06e-5 with strands; SI gives the same strains, Ec and fr
// in kPa.
TEST_F(Section_Laws, ConcreteConstantsFromTheStrength) {
    struct Case {
        bool Bars;
        double Fr, Eps_Cr;
    };
    for (const Case& c : {Case{true, -0.0075 * std::sqrt(4000.0), -1.1537e-4}, Case{false, -0.004 * std::sqrt(4000.0), -6.062e-5}}) {
        Restart(1);
        Use_Concrete(1, c.Bars);
        const Section_Materials_Type us = Section_Materials;
        EXPECT_NEAR(us.Conc_Ec, 3605.0, 0.5);
        EXPECT_NEAR(us.Conc_Eps0, 1.886e-3, 0.001e-3);
        EXPECT_NEAR(us.Conc_Fr, c.Fr, 1e-12);
        EXPECT_NEAR(us.Conc_Eps_Cr, c.Eps_Cr, 0.0005e-4);
        // the cracking strain is where the tension parabola reaches fr
        const double r = -us.Conc_Eps_Cr / us.Conc_Eps0;
        EXPECT_NEAR(-4.0 * (2.0 * r - r * r), us.Conc_Fr, 1e-12);
        Restart(2);
        Use_Concrete(2, c.Bars);
        const Section_Materials_Type& si = Section_Materials;
        EXPECT_NEAR(si.Conc_Eps0, us.Conc_Eps0, 1e-15);
        EXPECT_NEAR(si.Conc_Eps_Cr, us.Conc_Eps_Cr, 1e-15);
        EXPECT_NEAR(si.Conc_Ec / (us.Conc_Ec * Kpa_Per_Ksi), 1.0, 1e-14);
        EXPECT_NEAR(si.Conc_Fr / (us.Conc_Fr * Kpa_Per_Ksi), 1.0, 1e-14);
        EXPECT_EQ(si.Conc_Fc, 4.0 * Kpa_Per_Ksi / Kpa_Per_Ksi * Kpa_Per_Ksi);  // to ksi and back
    }
}

// The cracking strain takes the root of 1 + fr / f'c: the law is formed down to the strength at
// which k root(1000 f'c) = f'c, f'c = 1000 k^2 ksi: 0.05625 ksi (56.25 psi, 387.83 kPa) with
// bars (k = 0.0075), 0.016 ksi (16 psi, 110.32 kPa) with strands (k = 0.004); not at zero, below
// it, or just under the least strength.
TEST_F(Section_Laws, LeastConcreteStrengthOfTheLaw) {
    struct Case {
        int Units;
        bool Bars;
        double Least;  // working unit, by hand
    };
    const Case cases[] = {{1, true, 0.05625}, {1, false, 0.016}, {2, true, 0.05625 * Kpa_Per_Ksi},
                          {2, false, 0.016 * Kpa_Per_Ksi}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Units) + (c.Bars ? " bars" : " strands"));
        Restart(c.Units);
        Section_Codes.i_MC_Units = c.Units;
        EXPECT_NEAR(Least_Concrete_Strength(c.Bars), c.Least, 1e-12 * c.Least);
        EXPECT_TRUE(Concrete_Law_Can_Be_Formed(c.Least * 1.000001, c.Bars));
        EXPECT_TRUE(Concrete_Law_Can_Be_Formed(100.0 * c.Least, c.Bars));
        EXPECT_FALSE(Concrete_Law_Can_Be_Formed(c.Least * 0.999999, c.Bars));
        EXPECT_FALSE(Concrete_Law_Can_Be_Formed(0.0, c.Bars));
        EXPECT_FALSE(Concrete_Law_Can_Be_Formed(-c.Least, c.Bars));
        // just above the least strength the set-up gives a cracking strain that is a number
        Section_Codes.i_Reinforcement_Kind = c.Bars ? Reinforcement_Bars : Reinforcement_First_Strand + 1;
        Section_Materials.Conc_Fc = c.Least * 1.000001;
        int model = Concrete_Model_Standard;
        Set_Concrete_Model(model);
        EXPECT_TRUE(std::isfinite(Section_Materials.Conc_Eps_Cr));
    }
}

// An SI strength goes to ksi for the formulas and back: 27579.03 kPa comes back as
// 27579.029999999995 (the quotient by 6894.757291 rounded, then the product), and the modulus
// is 57 sqrt(1000 f'c) of that quotient, in kPa. The bar values go the same way.
TEST_F(Section_Laws, SIStrengthGoesToKsiAndBack) {
    Restart(2);
    Section_Codes.i_MC_Units = 2;
    Section_Codes.i_Reinforcement_Kind = Reinforcement_Bars;
    Section_Materials.Conc_Fc = 27579.03;
    Section_Materials.Bar_Fy = 413685.4;
    Section_Materials.Bar_Es = 199947961.0;
    int model = Concrete_Model_Standard;
    Set_Concrete_Model(model);
    const Section_Materials_Type& m = Section_Materials;
    EXPECT_EQ(m.Conc_Fc, 27579.029999999995);
    EXPECT_EQ(m.Bar_Fy, 413685.4);
    EXPECT_EQ(m.Bar_Es, 199947961.0);
    const double fc_ksi = 27579.03 / Kpa_Per_Ksi;
    EXPECT_NEAR(fc_ksi, 4.0, 1e-6);
    EXPECT_EQ(m.Conc_Ec, 57.0 * std::sqrt(1000.0 * fc_ksi) * Kpa_Per_Ksi);
    EXPECT_EQ(m.Conc_Eps0, 1.7 * fc_ksi / (57.0 * std::sqrt(1000.0 * fc_ksi)));
}

// Every set-up of a section gives the same constants; a steel section's (no concrete) only clear
// the modulus, and in SI runs no constant is scaled again at each set-up.
TEST_F(Section_Laws, SetUpsAreRepeatableAndSteelConstantsDoNotGrow) {
    Restart(2);
    Use_Concrete(2, true);
    const Section_Materials_Type first = Section_Materials;
    Section_Materials.Bar_Fy = 413685.43746;
    Section_Materials.Bar_Es = 199947961.439;
    for (int k = 0; k < 5; ++k) {
        int model = Concrete_Model_Standard;
        Set_Concrete_Model(model);
    }
    EXPECT_EQ(Section_Materials.Conc_Ec, first.Conc_Ec);
    EXPECT_EQ(Section_Materials.Conc_Fr, first.Conc_Fr);
    EXPECT_EQ(Section_Materials.Conc_Fc, first.Conc_Fc);
    EXPECT_EQ(Section_Materials.Bar_Fy, 413685.43746);
    EXPECT_EQ(Section_Materials.Bar_Es, 199947961.439);
    for (int k = 0; k < 50; ++k) {
        int model = Concrete_Model_None;
        Set_Concrete_Model(model);
    }
    EXPECT_EQ(Section_Materials.Conc_Ec, 0.0);
    EXPECT_EQ(Section_Materials.Conc_Fr, first.Conc_Fr);
    EXPECT_EQ(Section_Materials.Bar_Es, 199947961.439);
}

// The law at its edges, slice by slice from the compression face: the residual 0.001 just past
// 0.0038, 0.85 f'c at 0.0038 itself, f'c at eps0, 0.75 f'c at eps0/2, no stress at no strain,
// the tension parabola inside the cracking strain, then a slice past it cracks and every slice
// below carries nothing, even one of smaller tension.
TEST_F(Section_Laws, StandardLawAtItsEdges) {
    Use_Concrete(1, true);
    const double eps0 = Section_Materials.Conc_Eps0;
    const double t = 5.0e-5 / eps0;
    Use_Strains({0.0038 + 1e-12, 0.0038, eps0, eps0 / 2.0, 0.0, -5.0e-5, -2.0e-4, -1.0e-5});
    Concrete_Stress();
    const Slice_List& f = Section_Strain_State.ConcSliceStress;
    EXPECT_EQ(f(1), 0.001);
    EXPECT_NEAR(f(2), 3.4, 1e-12);
    EXPECT_NEAR(f(3), 4.0, 1e-12);
    EXPECT_NEAR(f(4), 3.0, 1e-12);
    EXPECT_EQ(f(5), 0.0);
    EXPECT_NEAR(f(6), -4.0 * (2.0 * t - t * t), 1e-15);
    EXPECT_EQ(f(7), 0.0);
    EXPECT_EQ(f(8), 0.0);
    EXPECT_TRUE(Is_True(Section_Strain_State.b_Concrete_Cracked));
    // without the cracked slice nothing cracks
    Use_Strains({0.001, 0.0, -5.0e-5});
    Concrete_Stress();
    EXPECT_LT(f(3), 0.0);
    EXPECT_FALSE(Is_True(Section_Strain_State.b_Concrete_Cracked));
}

// Once the extreme tension fibre (at the full depth) is past the cracking strain, no slice
// carries tension, not even one just below the neutral axis; a section cracked through by axial
// tension carries none either.
TEST_F(Section_Laws, CrackRulesOfTheStandardLaw) {
    Use_Concrete(1, true);
    // xb = (5 - 10) x 1e-4 = -5e-4, beyond eps_cr
    Use_Strains({0.0004, -1.0e-5}, 5.0, 10.0, 1.0e-4);
    Concrete_Stress();
    EXPECT_GT(Section_Strain_State.ConcSliceStress(1), 0.0);
    EXPECT_EQ(Section_Strain_State.ConcSliceStress(2), 0.0);
    EXPECT_TRUE(Is_True(Section_Strain_State.b_Concrete_Cracked));

    Use_Strains({0.0004, -1.0e-5});
    Section_Strain_State.b_Tension_Cracked = L_True;
    Concrete_Stress();
    EXPECT_EQ(Section_Strain_State.ConcSliceStress(2), 0.0);
    EXPECT_TRUE(Is_True(Section_Strain_State.b_Concrete_Cracked));
}

// Without concrete every concrete stress is zero and the crack flag is left as it was.
TEST_F(Section_Laws, NoConcreteModelGivesNoStress) {
    Section_Codes.i_Concrete_Model = Concrete_Model_None;
    for (Logical flag : {L_True, L_False}) {
        Use_Strains({0.001, -0.001});
        Section_Strain_State.ConcSliceStress.Fill(9.0);
        Section_Strain_State.b_Concrete_Cracked = flag;
        Concrete_Stress();
        for (int k = 1; k <= 100; ++k) EXPECT_EQ(Section_Strain_State.ConcSliceStress(k), 0.0);
        EXPECT_EQ(Section_Strain_State.b_Concrete_Cracked, flag);
    }
}

// Bars: Es times the strain up to fy; at exactly the yield strain fy without the yield flag (Es
// = 32768 and fy = 64 make 1/512 exact), beyond it fy with the flag; a slice without bars has no
// stress; structural steel has no bars.
TEST_F(Section_Laws, BarLawAtTheYieldStrain) {
    Section_Codes.i_Reinforcement_Kind = Reinforcement_Bars;
    Section_Materials.Bar_Es = 32768.0;
    Section_Materials.Bar_Fy = 64.0;
    Section_Geometry.NumBars = 3;
    for (int k = 1; k <= 4; ++k) Section_Geometry.RebarSliceArea(k) = k < 4 ? 1.0 : 0.0;
    Use_Strains({1.0 / 512.0, -1.0 / 512.0, 0.001, 0.5});
    Bar_Strand_Stress();
    const Slice_List& f = Section_Strain_State.RebarSliceStress;
    EXPECT_EQ(f(1), 64.0);
    EXPECT_EQ(f(2), -64.0);
    EXPECT_DOUBLE_EQ(f(3), 32.768);
    EXPECT_EQ(f(4), 0.0);
    EXPECT_FALSE(Is_True(Section_Strain_State.b_Steel_Yielded));
    Use_Strains({1.0 / 512.0 + 1e-12, -0.01, 0.001, 0.5});
    Bar_Strand_Stress();
    EXPECT_EQ(f(1), 64.0);
    EXPECT_EQ(f(2), -64.0);
    EXPECT_TRUE(Is_True(Section_Strain_State.b_Steel_Yielded));
    // areas left in slices of a section without bars count no yield
    Section_Geometry.NumBars = 0;
    Section_Strain_State.b_Steel_Yielded = L_False;
    Bar_Strand_Stress();
    EXPECT_FALSE(Is_True(Section_Strain_State.b_Steel_Yielded));
    Section_Codes.i_Reinforcement_Kind = Reinforcement_Structural_Steel;
    Bar_Strand_Stress();
    for (int k = 1; k <= 100; ++k) EXPECT_EQ(f(k), 0.0);
}

// The casing: E times the strain within Fy in every slice, yield flagged; a wall of no
// thickness carries nothing and yields nothing.
TEST_F(Section_Laws, CasingLaw) {
    Section_Materials.Casing_E = 29000.0;
    Section_Materials.Casing_Fy = 36.0;
    Section_Geometry.Casing_Wall = 0.5;
    Use_Strains({0.001, 0.002, -0.005});
    Casing_Steel_Stress();
    const Slice_List& f = Section_Strain_State.CasingSliceStress;
    EXPECT_DOUBLE_EQ(f(1), 29.0);
    EXPECT_EQ(f(2), 36.0);
    EXPECT_EQ(f(3), -36.0);
    EXPECT_TRUE(Is_True(Section_Strain_State.b_Steel_Yielded));
    Section_Geometry.Casing_Wall = 0.0;
    Section_Strain_State.b_Steel_Yielded = L_False;
    Casing_Steel_Stress();
    for (int k = 1; k <= 100; ++k) EXPECT_EQ(f(k), 0.0);
    EXPECT_FALSE(Is_True(Section_Strain_State.b_Steel_Yielded));
}

}  // namespace
