// The neutral-axis search: a symmetric pipe balances at mid-depth at once; a state of zero slope
// is not taken as balance when it is not balanced (bisection finds the balanced depth); a thrust
// no depth can balance is Runtime Error 16 and stores nothing, at a curve's first point and at a
// later one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "section/mc_request.h"
#include "section/neutral_axis.h"
#include "section/sliced_section_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// The report of a search that no depth balances.
const Lines Error_16_Report{"**** Runtime Error No. 16 ****",
                            "",
                            "Location of neutral axis was not found within 1,000 iterations.",
                            "Convergence for location of neutral axis is not possible.",
                            "",
                            "",
                            "Veska ended prematurely due to runtime error number RUN00016"};

class Neutral_Axis : public Sliced_Section_Test {
public:
    // The 24 in by 0.5 in pipe set up by a computation without thrust, then point 1 of thrust 1
    // at the curvature, for the thrust P (kips).
    static void Set_Up_Pipe_Point(double curvature, double P) {
        Use_Steel_Pipe(24.0, 0.5);
        ASSERT_TRUE(Compute_For({0.0}));
        Section_Strain_State_Type& st = Section_Strain_State;
        st.i_MC_Point = 1;
        st.i_MC_Thrust = 1;
        MC_Work_Curves.Work_Curvature(1, 1) = curvature;
        MC_Work_Curves.Work_NA_Depth(1, 1) = -7.0;  // not a depth the search finds
        MC_Request.MC_Input_Thrusts(1) = P;
    }
};

TEST_F(Neutral_Axis, SymmetricPipeBalancesAtMidDepth) {
    Set_Up_Pipe_Point(1.0e-6, 0.0);
    const long long before = Section_Strain_State.i_NA_Newton_Iterations;
    int j = 1;
    Find_Neutral_Axis(j);
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_NEAR(MC_Work_Curves.Work_NA_Depth(1, 1), 12.0, 1e-6);
    EXPECT_LE(Section_Strain_State.i_NA_Newton_Iterations - before, 2);
}

// At a curvature of 1 rad/in every slice of the pipe is yielded (its elastic band, 2 Fy/E/phi =
// 0.0025 in, holds no slice centre): the force does not change with the depth near mid-depth,
// the slope is exactly zero and Newton's step is the fixed 1e-8 in, which ends the search with
// the whole thrust of 50 kips unbalanced. Bisection finds the depth where the band crosses a
// slice centre and the force is 50 kips.
TEST_F(Neutral_Axis, ZeroSlopeIsNotTakenAsBalance) {
    Set_Up_Pipe_Point(1.0, 50.0);
    const long long bisections = Section_Strain_State.i_NA_Bisections;
    int j = 1;
    Find_Neutral_Axis(j);
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const Section_Strain_State_Type& st = Section_Strain_State;
    EXPECT_EQ(st.NA_Slope, 0.0);
    EXPECT_EQ(st.i_NA_Bisections - bisections, 1);
    EXPECT_LE(std::fabs(st.Total_Axial_Force - 50.0), Axial_Balance_Tolerance());
    EXPECT_EQ(MC_Work_Curves.Work_NA_Depth(1, 1), st.NA_Depth);
    EXPECT_EQ(MC_Work_Curves.Work_Axial_Residual(1, 1), st.Total_Axial_Force - 50.0);
    EXPECT_GT(st.NA_Depth, 12.0);
    EXPECT_LE(Axial_Balance_Tolerance(), 1e-6 * 1328.894);
}

// Twice the squash load of the pipe cannot be balanced at any depth: Runtime Error 16, its block
// on the report, no depth stored.
TEST_F(Neutral_Axis, UnbalanceableThrustIsRuntimeError16) {
    Set_Up_Pipe_Point(1.0e-5, 2700.0);
    Unit_Report.Memory_Lines.clear();
    int j = 1;
    Find_Neutral_Axis(j);
    EXPECT_EQ(Run_Status.i_Error_Code, 216);
    EXPECT_EQ(MC_Work_Curves.Work_NA_Depth(1, 1), -7.0);
    EXPECT_EQ(Report(), Error_16_Report);
    EXPECT_TRUE(Messages().empty());
}

// At a later point of a steel section's curve both searches, from mid-depth and from the point
// before's depth, fail: a section without concrete has no crack state to fall back on, so it is
// Runtime Error 16 once, with its block once, and no depth stored.
TEST_F(Neutral_Axis, UnbalanceableThrustAtALaterPointIsRuntimeError16Once) {
    Set_Up_Pipe_Point(1.0e-5, 2700.0);
    Section_Strain_State.i_MC_Point = 2;
    MC_Work_Curves.Work_Curvature(2, 1) = 1.1e-5;
    MC_Work_Curves.Work_NA_Depth(1, 1) = 12.0;
    MC_Work_Curves.Work_NA_Depth(2, 1) = -7.0;
    Unit_Report.Memory_Lines.clear();
    int j = 1;
    int cracked_from = 0;
    EXPECT_EQ(Find_Curve_Neutral_Axis(j, cracked_from), Curve_Balance::None);
    EXPECT_EQ(cracked_from, 0);
    EXPECT_EQ(Run_Status.i_Error_Code, 216);
    EXPECT_EQ(MC_Work_Curves.Work_NA_Depth(2, 1), -7.0);
    EXPECT_EQ(Report(), Error_16_Report);
}

// The curve's own computation stops the same way when its first point cannot be balanced.
TEST_F(Neutral_Axis, FirstPointWithoutBalanceStopsTheCurveComputation) {
    Use_Steel_Pipe(24.0, 0.5);
    Run_Options.i_Analysis_Type = 1;  // neither bending-only nor a pile analysis: no capacity check
    Use_Thrusts({2700.0});
    Compute_Section_Properties();
    EXPECT_EQ(Run_Status.i_Error_Code, 216);
    EXPECT_EQ(Points(1), 0);
}

// Newton's points stand when they balance the thrust to within 1e-6 of the capacity: the 12 in
// shaft of six #5 bars at 1.5 in cover under 100 kips (Pc about 490 kips) ends Newton at point
// 121 with a residual of about 5.5e-5 kips, 1.1e-7 of its capacity, and keeps that point. The
// moment there and Mn are those of the search as written, carried out step by step apart from
// the engine (circle slices, each bar's shares from the circle of its area centred on the bar,
// Newton from D/2 to a step within 1e-6 in, the state 1e-7 in beyond the last iterate):
// 684.4856223613962 and 678.1490371995246 in-kips. With the circles hung from the bars' nominal
// tops the same route gives 677.2875630716386 and 678.1835216954705 in-kips: the two differ by
// the centring of the bars alone.
TEST_F(Neutral_Axis, NewtonPointsBalancedWithinTheCapacityFractionStand) {
    Pile_Section_Type& s = Use_Drilled_Shaft(12.0, 6, 0.625, 0.31);
    s.Cover = 1.5;
    const long long bisections = Section_Strain_State.i_NA_Bisections;
    ASSERT_TRUE(Compute_For({100.0}));
    EXPECT_EQ(Section_Strain_State.i_NA_Bisections - bisections, 0);
    ASSERT_EQ(Points(1), 124);
    EXPECT_NEAR(MC_Work_Curves.Work_Moment(121, 1) / 684.4856223613962, 1.0, 1e-12);
    EXPECT_NEAR(MC_Work_Curves.Work_Mn(1) / 678.1490371995246, 1.0, 1e-12);
    EXPECT_GT(std::fabs(MC_Work_Curves.Work_Axial_Residual(121, 1)), 1e-7 * Section_Strain_State.Nominal_Axial_Capacity);
}

}  // namespace
