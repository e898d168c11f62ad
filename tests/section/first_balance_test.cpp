// Past crushing, the axial force of a section cut into 100 slices falls in a step each time a
// slice crushes, so at one curvature several depths a fraction of a slice apart balance the
// thrust; a cracked point takes the first of them as the axis deepens, the one of least
// compression strain. Three bending-only runs (tests/data/first_balance) whose curves took a
// later balance: each point is checked against the balances of an independent strip model of the
// same 100-slice cut (tests/section/fibre_section.h), worked from the material laws and the
// geometry of the fixture's lines, every balance at the point's curvature found by its own scan.
// A curve that never crushes keeps the balances of its searches.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "section/balance_scan.h"
#include "section/fibre_section.h"
#include "section/mc_request.h"
#include "section/mc_work_curves.h"
#include "section/moment_curvature.h"
#include "section/neutral_axis.h"
#include "section/section_geometry.h"
#include "section/section_strain_state.h"
#include "support/data_file_run.h"

namespace {

using Fibre::Bar;
using Fibre::Concrete;
using Fibre::Confined;
using Fibre::Section;
using Fibre::Steel;

constexpr int Cut = 100;                    // the engine's slices
constexpr double Moment_Tolerance = 0.005;  // relative
constexpr double Depth_Tolerance = 1.0e-3;  // of the section depth: a tenth of a slice
constexpr double Crushing_Strain = 0.0038;  // an unconfined curve ends at this compression strain

// A cracked point: the concrete carries no tension, and the bars are spread over the slices.
Section Cracked_Cut(Section s) {
    s.Conc.Cracked = true;
    Fibre::Spread_Bars_Over_Strips(s);
    return s;
}

// shaft40_spiral_tension.vin: 40 in round shaft, f'c 4500 psi (4.5 ksi); 14 bars "Rebar in
// circle" of 1.128 in and 1.0 in^2 at 3 in clear cover; fy 60000 psi, Es 29000000 psi. "Confined
// Section": a spiral (type 1), one bar per pitch, fyh 60000 psi, a #4 bar (0.5 in, 0.2 in^2) at
// 3.5 in, no strain hardening; the core is the circle inside the 3 in cover.
Section Shaft_40_Spiral() {
    Section s;
    s.Conc = Concrete::Us(4.5);
    s.Bars_Law = Steel{60.0, 29000.0};
    s.Core = Confined::Circular(s.Conc, 40.0, 3.0, 14 * 1.0, 0.5, 0.2, 3.5, 1, 60.0, true);
    s.Bars_Take_Concrete = false;
    Fibre::Cut_Circle(s, 40.0, 3.0, Cut);
    Fibre::Place_Bar_Circle(s, 40.0, 3.0, 1.128, 1.0, 14);
    return Cracked_Cut(s);
}

// rectangle_bars_one_face_30x18.vin: a type 0 section 30 in deep and 18 in wide, f'c 5000 psi;
// four bars placed by hand, 1.27 in^2 each at y = +12 in, i.e. 15 - 12 = 3 in below the
// compression face; fy 60000 psi, Es 29000000 psi.
Section Rectangle_30_By_18() {
    Section s;
    s.Conc = Concrete::Us(5.0);
    s.Bars_Law = Steel{60.0, 29000.0};
    Fibre::Cut_Rectangle(s, 30.0, 18.0, std::nullopt, Cut);
    for (int k = 0; k < 4; ++k) s.Bars.push_back(Bar{3.0, 1.27});
    return Cracked_Cut(s);
}

// square30_sixteen_bars_675.vin: 30 in by 30 in, f'c 5000 psi; sixteen bars of 1.0 in^2 placed by
// hand, five to a face: rows at y = 11.936, 5.968, 0, -5.968 and -11.936 in holding 5, 2, 2, 2
// and 5 bars; fy 60000 psi, Es 29000000 psi.
Section Square_30() {
    Section s;
    s.Conc = Concrete::Us(5.0);
    s.Bars_Law = Steel{60.0, 29000.0};
    Fibre::Cut_Rectangle(s, 30.0, 30.0, std::nullopt, Cut);
    const double rows[] = {11.936, 5.968, 0.0, -5.968, -11.936};
    const int bars_in_row[] = {5, 2, 2, 2, 5};
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < bars_in_row[r]; ++k) s.Bars.push_back(Bar{15.0 - rows[r], 1.0});
    return Cracked_Cut(s);
}

struct Case {
    const char* Fixture;
    Section (*Model)();
    double Thrust;  // kips: the fixture's thrust line in lbs divided by 1000
    int Point;
};

// The first balances, worked by the strip model: the shaft at point 128 (2.1325e-3 rad/in)
// 2.2334 in, 0.004763, 1612.45 in-kip, and at point 135 (2.9725e-3 rad/in) 2.6556 in, 0.007894,
// 1560.39 in-kip; the rectangle at its last point, 138 (1.68875e-3 rad/in), 2.3351 in, 0.003943,
// 353.18 in-kip. The curves took a later balance: 2.4134 in and 1589.17, 3.1222 in and 1498.18
// (the third), 2.4058 in and 292.06 in-kip. The square column at point 110 (4.5875e-4 rad/in)
// 8.2073 in, 0.003765, 18499.04 in-kip, and at point 111 (4.6875e-4 rad/in), which the curve
// did not reach, 8.1973 in, 0.003842, 18490.50 in-kip.
const Case Cases[] = {
    {"shaft40_spiral_tension.vin", Shaft_40_Spiral, -753.869, 128},
    {"shaft40_spiral_tension.vin", Shaft_40_Spiral, -753.869, 135},
    {"rectangle_bars_one_face_30x18.vin", Rectangle_30_By_18, 0.0, 138},
    {"square30_sixteen_bars_675.vin", Square_30, 675.0, 110},
    {"square30_sixteen_bars_675.vin", Square_30, 675.0, 111},
};

class First_Balance : public Data_File_Run_Test {
protected:
    First_Balance() : Data_File_Run_Test("first_balance") {}
};

// Each point lies on the first balance of the strip model at its curvature: its depth within a
// tenth of a slice, its compression strain with it and its moment within 0.5 %. Every later
// balance of the model lies at least a slice's fraction deeper and carries a moment more than
// 0.5 % away, so the point is told from each of them.
TEST_F(First_Balance, CrackedPointsTakeTheFirstBalance) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.Fixture) + ", point " + std::to_string(c.Point));
        SetUp();
        ASSERT_EQ(Run_Fixture(c.Fixture), 0);
        const MC_Work_Curves_Type& w = MC_Work_Curves;
        ASSERT_NEAR(MC_Request.MC_Input_Thrusts(1), c.Thrust, 1e-9);
        ASSERT_GE(w.i_Work_Points(1), c.Point);
        const Section s = c.Model();
        const double phi = w.Work_Curvature(c.Point, 1);
        const std::vector<Section::Balance> balances = s.Balances_Between(phi, c.Thrust, 0.0, s.D);
        ASSERT_GE(balances.size(), 2u);
        const Section::Balance& first = balances.front();
        EXPECT_NEAR(w.Work_NA_Depth(c.Point, 1), first.NA_Depth, Depth_Tolerance * s.D);
        EXPECT_NEAR(w.Work_Comp_Strain(c.Point, 1), phi * first.NA_Depth, Depth_Tolerance * s.D * phi);
        EXPECT_NEAR(w.Work_Moment(c.Point, 1), first.Moment, Moment_Tolerance * first.Moment);
        for (std::size_t k = 1; k < balances.size(); ++k) {
            EXPECT_GT(balances[k].NA_Depth - first.NA_Depth, 2.0 * Depth_Tolerance * s.D);
            EXPECT_GT(std::fabs(balances[k].Moment - first.Moment), Moment_Tolerance * first.Moment);
        }
    }
}

// The square column at 675 kips reaches the crushing strain one point later on its first
// balance: at point 110 (4.5875e-4 rad/in) the first balance lies at a strain of 0.003765, short
// of 0.0038, and a later one at 0.003877 beyond it, on which the curve used to end. The curve goes
// on to point 111, its first point past 0.0038.
TEST_F(First_Balance, FirstBalanceReachesTheCrushingStrainLater) {
    ASSERT_EQ(Run_Fixture("square30_sixteen_bars_675.vin"), 0);
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    const Section s = Square_30();
    const double phi = w.Work_Curvature(110, 1);
    const std::vector<Section::Balance> balances = s.Balances_Between(phi, 675.0, 0.0, s.D);
    ASSERT_EQ(balances.size(), 2u);
    EXPECT_LT(phi * balances[0].NA_Depth, Crushing_Strain);
    EXPECT_GT(phi * balances[1].NA_Depth, Crushing_Strain);
    ASSERT_EQ(w.i_Work_Points(1), 111);
    EXPECT_LT(w.Work_Comp_Strain(110, 1), Crushing_Strain);
    EXPECT_GE(w.Work_Comp_Strain(111, 1), Crushing_Strain);
}

// A curve that never crushes keeps the balances its searches find. The hollow square pile of CFCC
// cables at -50 kips ends on a neutral axis within a tenth of its depth before any slice passes
// the crushing strain; at some of its cracked points a shallower depth within the branch's reach
// balances the thrust too, across a step where a slice of the prestressed concrete comes back
// within the cracking strain, and those points keep their own balance.
TEST_F(First_Balance, CurveWithoutCrushingKeepsItsBalances) {
    ASSERT_EQ(Run_Fixture("hollow_square_cfcc_uncrushed.vin"), 0);
    MC_Work_Curves_Type& w = MC_Work_Curves;
    Section_Strain_State_Type& st = Section_Strain_State;
    const double D = Section_Geometry.rd_Depth;
    const double P = MC_Request.MC_Input_Thrusts(1);
    ASSERT_EQ(P, -50.0);
    st.i_MC_Thrust = 1;
    Set_Starting_State(P);
    const int first_crack = w.i_First_Crack_Point(1);
    ASSERT_GT(first_crack, 0);
    int kept = 0;
    for (int i = first_crack + 1; i <= w.i_Work_Points(1); ++i) {
        st.i_MC_Point = i;
        const double y = w.Work_NA_Depth(i, 1);
        EXPECT_LT((y - 0.5 * D / Balance_Scan::Slices) * w.Work_Curvature(i, 1), Crushing_Strain) << i;
        const double low = Balance_Scan::Predicted_Depth(i, 1, first_crack) - Branch_Reach * D;
        if (Balance_Scan::Shallowest_Balance(low, y - 1.0e-4 * D, P) < y - 1.0e-4 * D) ++kept;
    }
    EXPECT_GT(kept, 0);
    EXPECT_EQ(w.Run_Message(w.i_Work_Points(1), 1)[2], 'Z');
}

}  // namespace
