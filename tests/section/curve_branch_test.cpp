// The neutral axis of a curve's later points on the curve's own branch: three sections whose last
// point the search from mid-depth sends to a second balance far below the curve (a hollow square
// and a hollow round prestressed pile, a rectangle with bars on one face), bending-only runs
// written from the SECTIONS grammar; a round shaft that cracks where its uncracked balance ends;
// the root chosen from the point before; the searches keeping nothing from each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/run_status.h"
#include "records/mc_curve_tables.h"
#include "section/mc_request.h"
#include "section/axial_force.h"
#include "section/balance_scan.h"
#include "section/mc_work_curves.h"
#include "section/moment_curvature.h"
#include "section/neutral_axis.h"
#include "section/section_geometry.h"
#include "section/section_moment.h"
#include "section/section_strain_state.h"
#include "support/data_file_run.h"

namespace {

const char* const Fixtures[] = {"hollow_square_prestressed.vin", "hollow_round_prestressed.vin",
                                "rectangle_bars_one_face.vin"};

constexpr double Nominal_Strain = 0.003;
constexpr double Crushing_Strain = 0.0038;

class Curve_Branch : public Data_File_Run_Test {
protected:
    Curve_Branch() : Data_File_Run_Test("curve_branch") {}

    // What the search from mid-depth alone gives at point i of the one curve of the run: its
    // depth, the moment of its state and its compression strain. The curve's stored point is
    // left as it was.
    struct Mid_Point {
        bool Balanced;
        double Depth, Moment, Comp_Strain;
    };
    static Mid_Point Mid_Depth_Point(int i) {
        MC_Work_Curves_Type& w = MC_Work_Curves;
        const double depth = w.Work_NA_Depth(i, 1);
        const double moment = w.Work_Moment(i, 1);
        const double ei = w.Work_EI(i, 1);
        const double comp = w.Work_Comp_Strain(i, 1);
        const double tens = w.Work_Tens_Strain(i, 1);
        Section_Strain_State.i_MC_Point = i;
        Section_Strain_State.i_MC_Thrust = 1;
        int j = 1;
        Mid_Point mid{Search_Neutral_Axis(j), 0.0, 0.0, 0.0};
        if (mid.Balanced) {
            Compute_Section_Moment(j);
            mid = {true, w.Work_NA_Depth(i, 1), w.Work_Moment(i, 1), w.Work_Comp_Strain(i, 1)};
        }
        w.Work_NA_Depth(i, 1) = depth;
        w.Work_Moment(i, 1) = moment;
        w.Work_EI(i, 1) = ei;
        w.Work_Comp_Strain(i, 1) = comp;
        w.Work_Tens_Strain(i, 1) = tens;
        return mid;
    }

    static double Same_Root() { return Branch_Root_Fraction * Section_Geometry.rd_Depth; }
};

// Each curve ends on its branch: the last moment is at least 0.9 of the one before. The search
// from mid-depth alone agrees with every point but the last few, and where it agrees the moment
// is the same to the bit. The first point where it departs is where
// it jumped below the curve (a moment under 0.9 of the point before, past the crushing strain,
// which ended the curve there), and the nominal moment, taken between the points on either side
// of a compression strain of 0.003, lies on points before it: it is the one the search from
// mid-depth alone gives.
TEST_F(Curve_Branch, CurvesEndOnTheBranchOfThePointBefore) {
    for (const char* fixture : Fixtures) {
        SCOPED_TRACE(fixture);
        SetUp();
        ASSERT_EQ(Run_Fixture(fixture), 0);
        const MC_Work_Curves_Type& w = MC_Work_Curves;
        const int n = w.i_Work_Points(1);
        ASSERT_GE(n, 3);
        EXPECT_GE(w.Work_Moment(n, 1), 0.9 * w.Work_Moment(n - 1, 1));
        EXPECT_GE(w.Work_Comp_Strain(n, 1), Crushing_Strain);
        for (int i = 1; i < n; ++i) EXPECT_LT(w.Work_Comp_Strain(i, 1), Crushing_Strain) << i;

        int departs = 0;  // the first point the mid-depth search alone does not give
        for (int i = 1; i <= n && departs == 0; ++i) {
            const Mid_Point mid = Mid_Depth_Point(i);
            ASSERT_TRUE(mid.Balanced) << i;
            if (std::fabs(mid.Depth - w.Work_NA_Depth(i, 1)) <= Same_Root()) {
                EXPECT_EQ(mid.Moment, w.Work_Moment(i, 1)) << i;
                continue;
            }
            departs = i;
            EXPECT_LT(mid.Moment, 0.9 * w.Work_Moment(i - 1, 1));
            EXPECT_GE(mid.Comp_Strain, Crushing_Strain);
        }
        ASSERT_GT(departs, 1) << "the mid-depth search alone stays on the curve";

        int k = 1;  // the nominal moment's pair of points, k and k + 1
        while (k + 1 < n && w.Work_Comp_Strain(k + 1, 1) < Nominal_Strain) ++k;
        EXPECT_LT(k + 1, departs);
        const double mn = w.Work_Mn(1);
        const double e1 = w.Work_Comp_Strain(k, 1);
        const double e2 = w.Work_Comp_Strain(k + 1, 1);
        const double m1 = w.Work_Moment(k, 1);
        const double m2 = w.Work_Moment(k + 1, 1);
        EXPECT_EQ(mn, m1 + (m2 - m1) * (Nominal_Strain - e1) / (e2 - e1));
        EXPECT_EQ(MC_Curve_Tables.MC_Mn(1, 1), 1000.0 * mn);
    }
}

// A shaft cracks where its uncracked balance ends, not before. In tension the concrete law is
// f = -f'c (2r - r^2) with r = |e/e0|, e0 = 1.7 f'c / Ec, Ec = 57000 sqrt(f'c) psi and the modulus
// of rupture fr = 7.5 sqrt(f'c) psi; it cracks where f reaches -fr, at
//   e_cr = -(1 - sqrt(1 - fr / f'c)) e0.
// For f'c = 4000 psi: Ec = 3604997 psi, e0 = 0.00188627, fr / f'c = 0.118585,
// e_cr = -(1 - 0.938837) x 0.00188627 = -0.00011537.
// Every point before the first cracked one holds its extreme tension fibre within e_cr; and the
// uncracked branch could not have gone on to the first cracked point: its tension strain, carried
// on from the last two uncracked points at their rate per curvature, lies beyond e_cr there.
// Two shafts under compression whose search from mid-depth alone cracked them early: a 48 in
// shaft of 16 #10 bars at 200 kips (from mid-depth alone cracked at point 8, where the uncracked
// strain carried on was still -0.0000949, some 18 % short of cracking) cracks at point 10, and a
// 36 in shaft of 12 #9 bars at 150 kips at point 14.
TEST_F(Curve_Branch, ShaftCracksWhereItsUncrackedBalanceEnds) {
    struct Case {
        const char* Fixture;
        int First_Crack;
    };
    for (const Case& shaft : {Case{"shaft_cracking_us.vin", 10}, Case{"shaft36_compression_us.vin", 14}}) {
        SCOPED_TRACE(shaft.Fixture);
        SetUp();
        ASSERT_EQ(Run_Fixture(shaft.Fixture), 0);
        const MC_Work_Curves_Type& w = MC_Work_Curves;
        constexpr double Cracking_Strain = -0.00011537;
        const int c = w.i_First_Crack_Point(1);
        ASSERT_EQ(c, shaft.First_Crack);
        for (int i = 1; i < c; ++i) {
            EXPECT_EQ(w.Run_Message(i, 1)[0], ' ') << i;
            EXPECT_GE(w.Work_Tens_Strain(i, 1), Cracking_Strain) << i;
        }
        for (int i = c; i <= w.i_Work_Points(1); ++i) EXPECT_EQ(w.Run_Message(i, 1)[0], 'C') << i;
        const double rate = (w.Work_Tens_Strain(c - 1, 1) - w.Work_Tens_Strain(c - 2, 1)) /
                            (w.Work_Curvature(c - 1, 1) - w.Work_Curvature(c - 2, 1));
        const double carried_on =
            w.Work_Tens_Strain(c - 1, 1) + rate * (w.Work_Curvature(c, 1) - w.Work_Curvature(c - 1, 1));
        EXPECT_LT(carried_on, Cracking_Strain);
    }
}

// The curvature of the point after the last of curve 1: the curve's own step, widened at points
// 40, 80 and 120 as every curve's is (these sections are not confined).
double Next_Curvature(int n) {
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    double step = w.Work_Curvature(n, 1) - w.Work_Curvature(n - 1, 1);
    if (n + 1 == 40) step *= 2.0;
    if (n + 1 == 80) step *= 4.0;
    if (n + 1 == 120) step *= 6.0;
    return w.Work_Curvature(n, 1) + step;
}

// Three sections whose branch ends past the peak: near the point before, the force falls short of
// the thrust in steps as crushing slices drop to the residual stress, and only a balance far
// below the curve remains, with a fraction of the moment (a rectangle with bars on one face:
// 3668 -> 1069 in-kip) or a negative one (two hollow prestressed piles: 26288 -> -4265 and
// 13752 -> -730 in-kip), which the curve once stored as its last point. Each curve now ends at the
// point before: no moment below 0.9 of the one before but at the first crack point, and none
// non-positive after a positive one. At the next curvature the branch has no balance: scanned in
// steps of a thousandth of the depth over its whole reach, the force stays below the thrust, so
// the search gives Branch_Ended; the mid-depth search still finds the far balance beyond the
// reach, with the moment the curve used to end on.
TEST_F(Curve_Branch, CurvesEndWhereTheirBranchEnds) {
    struct Case {
        const char* Fixture;
        double Far_Moment_Below;  // the far balance's moment is below this (in-kips)
    };
    const Case cases[] = {{"rectangle_four_bars_branch_ends.vin", 0.3 * 3668.0},
                          {"hollow_square_strands_branch_ends.vin", 0.0},
                          {"hollow_round_strands_branch_ends.vin", 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fixture);
        SetUp();
        ASSERT_EQ(Run_Fixture(c.Fixture), 0);
        MC_Work_Curves_Type& w = MC_Work_Curves;
        Section_Strain_State_Type& st = Section_Strain_State;
        const int n = w.i_Work_Points(1);
        const int first_crack = w.i_First_Crack_Point(1);
        ASSERT_GT(first_crack, 0);
        ASSERT_GT(n, first_crack + 1);
        for (int i = 2; i <= n; ++i) {
            EXPECT_GT(w.Work_Moment(i, 1), 0.0) << i;
            if (i != first_crack) {
                EXPECT_GE(w.Work_Moment(i, 1), 0.9 * w.Work_Moment(i - 1, 1)) << i;
            }
        }
        EXPECT_EQ(MC_Curve_Tables.i_MC_Num_Points(1, 1), n);

        // the next point: no balance within the branch's reach about the depth the points before predict
        const double D = Section_Geometry.rd_Depth;
        const double P = MC_Request.MC_Input_Thrusts(1);
        const double half = D / 2.0;
        const auto mid_strain = [&](int k) { return (w.Work_NA_Depth(k, 1) - half) * w.Work_Curvature(k, 1); };
        const double phi = Next_Curvature(n);
        const double rate = (mid_strain(n) - mid_strain(n - 1)) / (w.Work_Curvature(n, 1) - w.Work_Curvature(n - 1, 1));
        const double predicted = half + (mid_strain(n) + rate * (phi - w.Work_Curvature(n, 1))) / phi;
        st.i_MC_Point = n + 1;
        st.i_MC_Thrust = 1;
        w.Work_Curvature(n + 1, 1) = phi;
        double largest = -1.0e300;
        for (int k = -250; k <= 250; ++k) {
            double y = predicted + k * 1.0e-3 * D;
            st.NA_Depth = y;
            Compute_Axial_Thrust_Force(y);
            largest = std::max(largest, st.Total_Axial_Force - P);
        }
        EXPECT_LT(largest, 0.0);
        int j = 1;
        int cracked_from = first_crack;
        EXPECT_EQ(Find_Curve_Neutral_Axis(j, cracked_from), Curve_Balance::Branch_Ended);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        ASSERT_TRUE(Search_Neutral_Axis(j));
        EXPECT_GT(std::fabs(w.Work_NA_Depth(n + 1, 1) - predicted), Branch_Reach * D);
        Compute_Section_Moment(j);
        EXPECT_LT(w.Work_Moment(n + 1, 1), c.Far_Moment_Below);
    }
}

// The root follows the point before: at the hollow square pile's last curvature two depths
// balance the thrust, the curve's own near the point before and the second one far below it.
// With the point before at its depth the branch's root is taken, with the strain state of that
// root. With the points before at the second root the branch is predicted there; that root is
// past crushing, and within its reach shallower depths balance the thrust too: the first of them
// is taken, with its own state.
TEST_F(Curve_Branch, RootOfTheBranchOfThePointBeforeIsChosen) {
    ASSERT_EQ(Run_Fixture("hollow_square_prestressed.vin"), 0);
    MC_Work_Curves_Type& w = MC_Work_Curves;
    Section_Strain_State_Type& st = Section_Strain_State;
    const int n = w.i_Work_Points(1);
    const double P = MC_Request.MC_Input_Thrusts(1);
    const double branch_root = w.Work_NA_Depth(n, 1);
    const double before = w.Work_NA_Depth(n - 1, 1);
    const Mid_Point mid = Mid_Depth_Point(n);
    ASSERT_TRUE(mid.Balanced);
    ASSERT_GT(mid.Depth - branch_root, 0.25 * Section_Geometry.rd_Depth);  // far below the curve
    EXPECT_LT(std::fabs(branch_root - before), 0.05 * Section_Geometry.rd_Depth);

    st.i_MC_Point = n;
    st.i_MC_Thrust = 1;
    int j = 1;
    int cracked_from = w.i_First_Crack_Point(1);
    ASSERT_GT(cracked_from, 0);
    ASSERT_EQ(Find_Curve_Neutral_Axis(j, cracked_from), Curve_Balance::Cracked);
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(w.Work_NA_Depth(n, 1), branch_root);
    EXPECT_LE(std::fabs(st.Total_Axial_Force - P), Axial_Balance_Tolerance());
    EXPECT_EQ(w.Work_Axial_Residual(n, 1), st.Total_Axial_Force - P);

    // the points before at the second root: the first balance within reach about it
    w.Work_NA_Depth(n - 1, 1) = mid.Depth;
    w.Work_NA_Depth(n - 2, 1) = mid.Depth;
    ASSERT_EQ(Find_Curve_Neutral_Axis(j, cracked_from), Curve_Balance::Cracked);
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const double chosen = w.Work_NA_Depth(n, 1);
    EXPECT_EQ(st.NA_Depth, chosen);
    EXPECT_LE(std::fabs(st.Total_Axial_Force - P), Axial_Balance_Tolerance());
    EXPECT_EQ(w.Work_Axial_Residual(n, 1), st.Total_Axial_Force - P);
    const double D = Section_Geometry.rd_Depth;
    const double low = mid.Depth - Branch_Reach * D;
    EXPECT_LT(chosen, mid.Depth - Same_Root());
    EXPECT_NEAR(Balance_Scan::Shallowest_Balance(low, mid.Depth - Same_Root(), P), chosen, 1.0e-4 * D);
}

// A search keeps nothing of the one before it: the search from mid-depth gives the same depth,
// force, residual and flags whether it runs alone or after a search from another depth that
// ended at another root; and the search from the point before, run twice, ends alike.
TEST_F(Curve_Branch, SearchesKeepNothingFromEachOther) {
    for (const char* fixture : Fixtures) {
        SCOPED_TRACE(fixture);
        SetUp();
        ASSERT_EQ(Run_Fixture(fixture), 0);
        MC_Work_Curves_Type& w = MC_Work_Curves;
        Section_Strain_State_Type& st = Section_Strain_State;
        const int n = w.i_Work_Points(1);
        st.i_MC_Point = n;
        st.i_MC_Thrust = 1;
        int j = 1;
        struct Outcome {
            double Depth, Force, Residual;
            Logical Cracked, Yielded;
            bool operator==(const Outcome&) const = default;
        };
        const auto outcome = [&] {
            return Outcome{w.Work_NA_Depth(n, 1), st.Total_Axial_Force, w.Work_Axial_Residual(n, 1),
                           st.b_Concrete_Cracked, st.b_Steel_Yielded};
        };
        ASSERT_TRUE(Search_Neutral_Axis(j));
        const Outcome alone = outcome();
        const double before = w.Work_NA_Depth(n - 1, 1);
        ASSERT_TRUE(Search_Neutral_Axis(j, before));
        const Outcome branch = outcome();
        ASSERT_TRUE(Search_Neutral_Axis(j));
        EXPECT_TRUE(outcome() == alone);
        ASSERT_TRUE(Search_Neutral_Axis(j, before));
        EXPECT_TRUE(outcome() == branch);
    }
}

}  // namespace
