// A section's curve under an axial tension thrust stays uncracked while a balance exists whose
// extreme tension fibre has not passed the cracking strain, and cracks at the first point where
// no such balance is left. Five bending-only runs (tests/data/curve_crack_state): a 36 in shaft,
// the same shaft confined by a spiral, a rectangle with bars on one face, a 0.9 m shaft in an SI
// run and a rectangle confined by hoops. Every uncracked point is checked against an independent
// strip model of the section (tests/section/fibre_section.h), worked from the material laws and
// the geometry of the fixture's lines.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "section/fibre_section.h"
#include "section/mc_request.h"
#include "section/mc_work_curves.h"
#include "support/data_file_run.h"

namespace {

using Fibre::Bar;
using Fibre::Concrete;
using Fibre::Confined;
using Fibre::Section;
using Fibre::Steel;

constexpr double Moment_Tolerance = 0.005;  // relative: the engine's 100 slices against fine strips

// The 36 in shaft of shaft36_t200.vin and shaft36_spiral_t200.vin: f'c 4000 psi (4 ksi); 12 bars
// "Rebar in circle" of 1.128 in and 1.0 in^2 at 3 in clear cover; fy 60000 psi and Es 29000000 psi
// (60 and 29000 ksi).
Section Shaft_36(bool spiral) {
    Section s;
    s.Conc = Concrete::Us(4.0);
    s.Bars_Law = Steel{60.0, 29000.0};
    if (spiral) {
        // "Confined Section": confinement type 1 (spiral), one bar per pitch, fyh 60000 psi, a #4
        // bar (0.5 in, 0.2 in^2) at 3 in; the core is the circle inside the 3 in cover.
        s.Core = Confined::Circular(s.Conc, 36.0, 3.0, 12 * 1.0, 0.5, 0.2, 3.0, 1, 60.0, true);
        s.Bars_Take_Concrete = false;
        Fibre::Cut_Circle(s, 36.0, 3.0);
    } else {
        Fibre::Cut_Circle(s, 36.0, std::nullopt);
    }
    Fibre::Place_Bar_Circle(s, 36.0, 3.0, 1.128, 1.0, 12);
    return s;
}
Section Shaft_36_Plain() { return Shaft_36(false); }
Section Shaft_36_Spiral() { return Shaft_36(true); }

// rect4_t100.vin: a type 0 section 24 in deep (sliced across its depth) and 12 in wide, f'c 4000
// psi, four bars placed by hand, 0.79 in^2 each at y = -9.5 in, i.e. 12 + 9.5 = 21.5 in below the
// compression face; fy 60000 psi, Es 29000000 psi.
Section Rectangle_Bars_One_Face() {
    Section s;
    s.Conc = Concrete::Us(4.0);
    s.Bars_Law = Steel{60.0, 29000.0};
    Fibre::Cut_Rectangle(s, 24.0, 12.0, std::nullopt);
    for (int k = 0; k < 4; ++k) s.Bars.push_back(Bar{21.5, 0.79});
    return s;
}

// shaft_si_t1300.vin: an SI run, so metres, kN and kPa. Diameter 900 mm, f'c 28000 kPa, 12 bars
// "Rebar in circle" of 28.6 mm and 645 mm^2 at 75 mm clear cover, fy 420000 kPa, Es 200000000 kPa.
Section Shaft_09_Si() {
    Section s;
    s.Conc = Concrete::Si(28000.0);
    s.Bars_Law = Steel{420000.0, 200000000.0};
    Fibre::Cut_Circle(s, 0.9, std::nullopt);
    Fibre::Place_Bar_Circle(s, 0.9, 0.075, 0.0286, 645.0e-6, 12);
    return s;
}

// rect_hoops_t150.vin: a type 0 section 24 in deep and 18 in wide, f'c 4000 psi; "Rebar in
// Rectangular Layout" of ten bundles of one bar (1.0 in, 0.79 in^2), 3 along the width and 4 along
// the depth, 2 in clear cover, so the bar centres lie 2 + 0.5 = 2.5 in in from each face: rows at
// y = -9.5, -9.5 + 19/3, 9.5 - 19/3 and 9.5 in holding 3, 2, 2 and 3 bars; fy 60000 psi, Es
// 29000000 psi. "Confined Section" by hoops (type 2), one per spacing with 3 legs each way, fyh
// 60000 psi, a #4 bar (0.5 in, 0.2 in^2) at 4 in; the core is the rectangle inside the 2 in cover.
Section Rectangle_Hoops() {
    Section s;
    s.Conc = Concrete::Us(4.0);
    s.Bars_Law = Steel{60.0, 29000.0};
    s.Core = Confined::Rectangular(s.Conc, 18.0, 24.0, 2.0, 10 * 0.79, 0.5, 0.2, 4.0, 1, 3, 3, 60.0);
    s.Bars_Take_Concrete = false;
    Fibre::Cut_Rectangle(s, 24.0, 18.0, 2.0);
    const double rows[] = {-9.5, -9.5 + 19.0 / 3.0, 9.5 - 19.0 / 3.0, 9.5};
    const int bars_in_row[] = {3, 2, 2, 3};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < bars_in_row[r]; ++k) s.Bars.push_back(Bar{12.0 - rows[r], 0.79});
    return s;
}

struct Case {
    const char* Fixture;
    Section (*Model)();
    double Thrust;  // kips or kN: the fixture's thrust line, lbs divided by 1000 in US runs
    double Step;    // the first curvature step: 1.25e-6 rad/in per 24 in of width, rounded
    int Point;      // the last point with an uncracked balance
};

// Steps: 1.25e-6 / nint(36/24) = 6.25e-7 rad/in for the 36 in shaft; 1.25e-6 for the 12 and 18
// in widths; 1.25e-6 / 0.0254 = 4.92e-5 rad/m for 0.9 m (0.9 / 0.0254 / 24 rounds to 1).
const Case Cases[] = {
    {"shaft36_t200.vin", Shaft_36_Plain, -200.0, 6.25e-7, 6},
    {"shaft36_spiral_t200.vin", Shaft_36_Spiral, -200.0, 6.25e-7, 6},
    {"rect4_t100.vin", Rectangle_Bars_One_Face, -100.0, 1.25e-6, 2},
    {"shaft_si_t1300.vin", Shaft_09_Si, -1300.0, 1.25e-6 / 0.0254, 2},
    {"rect_hoops_t150.vin", Rectangle_Hoops, -150.0, 1.25e-6, 2},
};

// The curvature steps are even up to point 14 for every section.
constexpr int Even_Steps = 14;

// The first point at which the section has no uncracked balance: none at all, or one whose
// extreme tension fibre has passed eps_cr.
int First_Point_Without_Uncracked_Balance(const Section& s, const Case& c) {
    for (int i = 1; i <= Even_Steps; ++i) {
        const auto b = s.Balance_At(i * c.Step, c.Thrust);
        if (!b || b->Tens_Strain < s.Conc.Eps_Cr) return i;
    }
    return 0;
}

class Curve_Crack_State : public Data_File_Run_Test {
protected:
    Curve_Crack_State() : Data_File_Run_Test("curve_crack_state") {}
};

// Every point before the first crack point is uncracked and carries the moment of its uncracked
// balance: the moment of the independent model within 0.5 %, the extreme tension fibre within
// eps_cr. The point of the case is the last of them; before the change the curve had cracked
// there already and printed the cracked balance's moment (136.1 in-kip for both 36 in shafts,
// 950.0 for the rectangle with bars on one face, 9.92 kN-m for the SI shaft, 33.35 in-kip for the
// rectangle with hoops).
TEST_F(Curve_Crack_State, UncrackedPointsCarryTheMomentOfTheirUncrackedBalance) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Fixture);
        SetUp();
        const Section s = c.Model();
        const int first_crack = First_Point_Without_Uncracked_Balance(s, c);
        ASSERT_EQ(first_crack, c.Point + 1);

        ASSERT_EQ(Run_Fixture(c.Fixture), 0);
        const MC_Work_Curves_Type& w = MC_Work_Curves;
        ASSERT_EQ(MC_Request.MC_Input_Thrusts(1), c.Thrust);
        ASSERT_GE(w.i_Work_Points(1), first_crack);
        for (int i = 1; i < first_crack; ++i) {
            SCOPED_TRACE(i);
            const double phi = i * c.Step;
            ASSERT_NEAR(w.Work_Curvature(i, 1), phi, 1e-12 * phi);
            const auto b = s.Balance_At(phi, c.Thrust);
            ASSERT_TRUE(b.has_value());
            EXPECT_EQ(w.Run_Message(i, 1)[0], ' ');
            EXPECT_NEAR(w.Work_Moment(i, 1), b->Moment, Moment_Tolerance * b->Moment);
            EXPECT_GE(w.Work_Tens_Strain(i, 1), s.Conc.Eps_Cr);
        }
    }
}

// The curve's first crack point is the first point without an uncracked balance, and it is
// marked cracked; before the change every one of these curves cracked one point early.
TEST_F(Curve_Crack_State, FirstCrackPointIsWhereTheUncrackedBalanceEnds) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Fixture);
        SetUp();
        const Section s = c.Model();
        const int first_crack = First_Point_Without_Uncracked_Balance(s, c);
        ASSERT_GT(first_crack, 1);

        ASSERT_EQ(Run_Fixture(c.Fixture), 0);
        const MC_Work_Curves_Type& w = MC_Work_Curves;
        ASSERT_GE(w.i_Work_Points(1), first_crack);
        EXPECT_EQ(w.i_First_Crack_Point(1), first_crack);
        EXPECT_EQ(w.Run_Message(first_crack, 1)[0], 'C');
    }
}

}  // namespace
