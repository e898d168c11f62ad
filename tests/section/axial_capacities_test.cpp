// The nominal axial capacities by the closed formulas of ACI 318 for each slice shape: the
// worked values of a square section, a cased shaft with and without its pipe core filled, a
// cased shaft, a drilled shaft and a steel pipe; the cracking load of the transformed section;
// and a section without concrete strength.
#include <gtest/gtest.h>

#include <cmath>

#include "records/section_codes.h"
#include "section/axial_capacities.h"
#include "section/section_fixture.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_strain_state.h"

namespace {

constexpr double Pi = 3.141592653589793;

class Axial_Capacities : public Section_Test {
public:
    static void Use_Shape(int shape, double D, double W) {
        Section_Codes.Pi = Pi;
        Section_Codes.i_MC_Units = MC_Units_US;
        Section_Codes.i_Section_Shape = shape;
        Section_Codes.i_Reinforcement_Kind = Reinforcement_Bars;
        Section_Geometry.Outer_Depth = D;
        Section_Geometry.Outer_Width = W;
        Section_Materials.Conc_Fc = 4.0;
        Section_Materials.Bar_Fy = 60.0;
        Section_Materials.Bar_Es = 29000.0;
    }
    static void Use_Bars(int n, double area) {
        Section_Geometry.NumBars = n;
        for (int k = 1; k <= n; ++k) Section_Geometry.BarArea(k) = area;
    }
    static void Compute() {
        Compute_Axial_Capacity();
        Compute_Tensile_Capacity();
    }
    static double Pn() { return Section_Strain_State.Nominal_Axial_Capacity; }
    static double Tn() { return Section_Strain_State.Nominal_Tensile_Capacity; }
};

// A 24 in square without bars, f'c = 4 ksi: Pn = 0.85 x 4 x 576 = 1958.4 kips, Tn = 0; fr =
// -7.5 sqrt(4000) psi, Ec = 57 sqrt(4000) ksi; the cracking load Ec x 576 x eps_cr.
TEST_F(Axial_Capacities, SquareSectionWithoutBars) {
    Use_Shape(Shape_Square_Pile, 24.0, 24.0);
    Compute();
    EXPECT_DOUBLE_EQ(Pn(), 1958.4);
    EXPECT_EQ(Tn(), 0.0);
    const Section_Materials_Type& m = Section_Materials;
    EXPECT_NEAR(m.Conc_Fr, -0.474342, 1e-6);
    EXPECT_NEAR(m.Conc_Ec, 3604.997, 1e-3);
    EXPECT_NEAR(Section_Strain_State.Cracking_Load, m.Conc_Ec * 576.0 * m.Conc_Eps_Cr, 1e-9);
    EXPECT_NEAR(Section_Geometry.Net_Concrete_Area, 576.0, 1e-12);
}

// A 24 in casing of 0.5 in wall (36 ksi) around a 10 in pipe core of 5 in^2 steel (50 ksi) and
// four bars of 1 in^2: Pn about 2.95e3 kips with the core empty, 3.20e3 filled, Tn about -1.82e3
// either way; without the core (casing only) about 2.97e3 and -1.57e3.
TEST_F(Axial_Capacities, CasedShaftsWithAndWithoutCore) {
    const double Ag = Pi * 24.0 * 24.0 / 4.0;
    const double Aint = Pi * 23.0 * 23.0 / 4.0;
    const double ring = Ag - Aint;
    struct Case {
        int Shape;
        bool Filled;
        double Pn, Tn, Pn_Approx, Tn_Approx;
    };
    const Case cases[] = {
        {Shape_Drilled_Shaft_With_Casing_And_Core, false,
         ring * 36.0 + 5.0 * 50.0 + 60.0 * 4.0 + 0.85 * 4.0 * (Aint - Pi * 100.0 / 4.0 - 4.0),
         -(50.0 * 5.0 + 36.0 * ring + 60.0 * 4.0), 2.95e3, -1.82e3},
        {Shape_Drilled_Shaft_With_Casing_And_Core, true, ring * 36.0 + 5.0 * 50.0 + 60.0 * 4.0 + 0.85 * 4.0 * (Aint - 5.0 - 4.0),
         -(50.0 * 5.0 + 36.0 * ring + 60.0 * 4.0), 3.20e3, -1.82e3},
        {Shape_Drilled_Shaft_With_Casing, false, ring * 36.0 + 0.85 * 4.0 * (Aint - 4.0) + 60.0 * 4.0,
         -(36.0 * ring + 60.0 * 4.0), 2.97e3, -1.57e3},
    };
    for (const Case& c : cases) {
        Restart(1);
        Use_Shape(c.Shape, 24.0, 24.0);
        Use_Bars(4, 1.0);
        Section_Geometry.Casing_Wall = 0.5;
        Section_Geometry.Core_Dia(1) = 10.0;
        Section_Geometry.Insert_Steel_Area = 5.0;
        Section_Geometry.b_FillCoreWithConcrete = To_Logical(c.Filled);
        Section_Materials.Casing_Fy = 36.0;
        Section_Materials.Casing_E = 29000.0;
        Section_Materials.Insert_Fy = 50.0;
        Section_Materials.Insert_E = 29000.0;
        Compute();
        EXPECT_NEAR(Pn(), c.Pn, 1e-9) << c.Shape << c.Filled;
        EXPECT_NEAR(Tn(), c.Tn, 1e-9) << c.Shape << c.Filled;
        EXPECT_NEAR(Pn() / c.Pn_Approx, 1.0, 0.005) << c.Shape << c.Filled;
        EXPECT_NEAR(Tn() / c.Tn_Approx, 1.0, 0.005) << c.Shape << c.Filled;
        EXPECT_NEAR(Section_Geometry.Casing_Area, ring, 1e-9);
    }
}

// A steel pipe: Pn = A Fy, Tn = -A Fy, no cracking load; without concrete strength the concrete
// constants are zero rather than 0/0.
TEST_F(Axial_Capacities, SteelPipe) {
    Use_Shape(Shape_Steel_Pipe_Pile, 24.0, 24.0);
    Section_Materials.Conc_Fc = 0.0;
    Section_Materials.Casing_Fy = 36.0;
    Section_Geometry.Insert_Steel_Area = Pi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0);
    Section_Strain_State.Cracking_Load = -99.0;
    Compute();
    EXPECT_NEAR(Pn(), 36.913714 * 36.0, 1e-4);
    EXPECT_EQ(Tn(), -Pn());
    EXPECT_EQ(Section_Strain_State.Cracking_Load, 0.0);
    EXPECT_EQ(Section_Materials.Conc_Eps0, 0.0);
    EXPECT_EQ(Section_Materials.Conc_Eps_Cr, 0.0);
}

// A shape without a formula (a square with a void) writes only the heading, keeps its
// capacities and clears the cracking load.
TEST_F(Axial_Capacities, ShapeWithoutAFormulaKeepsItsCapacities) {
    Use_Shape(Shape_Square_Pile_With_Core, 24.0, 24.0);
    Section_Strain_State.Nominal_Axial_Capacity = 11.0;
    Section_Strain_State.Nominal_Tensile_Capacity = -12.0;
    Section_Strain_State.Cracking_Load = -13.0;
    Compute();
    EXPECT_EQ(Pn(), 11.0);
    EXPECT_EQ(Tn(), -12.0);
    EXPECT_EQ(Section_Strain_State.Cracking_Load, 0.0);
    EXPECT_EQ(Report().size(), 4u);
}

}  // namespace
