// The moment-curvature curves of drilled shafts and steel pipes against closed forms and hand
// calculations: the elastic stiffness and plastic moment of a pipe, the nominal moment of a
// shaft by strain compatibility with the concrete and steel laws of the section analysis, the
// balance of every stored point, the curvature steps, the stop rules, the run messages, the
// thrusts a section keeps, the errors of thrusts beyond its capacities and the warnings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/error_records.h"
#include "records/lrfd_factored_loads.h"
#include "records/problem_data.h"
#include "records/analysis_controls.h"
#include "records/section_codes.h"
#include "section/axial_force.h"
#include "section/mc_request.h"
#include "section/moment_curvature.h"
#include "section/neutral_axis.h"
#include "section/section_geometry.h"
#include "section/sliced_section_fixture.h"

namespace {

using Lines = std::vector<std::string>;

constexpr double Pi = 3.141592653589793;

// The 36 in shaft by strain compatibility at a compression strain of 0.003: the standard
// concrete law (f'c = 4 ksi, Ec = 57 sqrt(f'c psi), eps0 = 1.7 f'c / Ec; parabola to eps0, a
// straight line to 0.85 f'c at 0.0038; no tension) over 4000 strips of exact circular-segment
// area, twelve bars of 1 in^2 elastic-perfectly-plastic (60 ksi, 29000 ksi) at 30 degree steps on
// a circle of radius (36 - 1.128)/2 - 3, each displacing its area of concrete. The neutral-axis
// depth is bisected until the force equals the thrust; the moment is taken about the centre.
struct Hand_Shaft {
    static constexpr double D = 36.0, fc = 4.0, fy = 60.0, Es = 29000.0, Ab = 1.0;
    double R = (36.0 - 1.128) / 2.0 - 3.0;
    double eps0 = 1.7 * fc / (57.0 * std::sqrt(1000.0 * fc));

    double Concrete(double e) const {
        if (e <= 0.0) return 0.0;
        if (e > 0.0038) return 0.001;
        const double r = e / eps0;
        return r < 1.0 ? fc * (2.0 * r - r * r) : fc - 0.15 * fc * (e - eps0) / (0.0038 - eps0);
    }
    static double Segment(double t) {
        const double r = D / 2.0;
        if (t <= 0.0) return 0.0;
        if (t >= D) return Pi * r * r;
        return r * r * std::acos((r - t) / r) - (r - t) * std::sqrt(2.0 * r * t - t * t);
    }
    void Force_And_Moment(double c, double& F, double& M) const {
        const double phi = 0.003 / c;
        const int strips = 4000;
        F = M = 0.0;
        for (int i = 0; i < strips; ++i) {
            const double d1 = D * i / strips, d2 = D * (i + 1) / strips, dm = 0.5 * (d1 + d2);
            const double f = Concrete(phi * (c - dm)) * (Segment(d2) - Segment(d1));
            F += f;
            M += f * (D / 2.0 - dm);
        }
        for (int k = 0; k < 12; ++k) {
            const double d = D / 2.0 - R * std::sin(Pi / 6.0 * k);
            const double e = phi * (c - d);
            const double f = (std::fmax(-fy, std::fmin(fy, Es * e)) - Concrete(e)) * Ab;
            F += f;
            M += f * (D / 2.0 - d);
        }
    }
    double Moment_At(double P) const {
        double lo = 0.5, hi = 200.0, F = 0.0, M = 0.0;
        for (int i = 0; i < 80; ++i) {
            const double c = 0.5 * (lo + hi);
            Force_And_Moment(c, F, M);
            (F > P ? hi : lo) = c;
        }
        Force_And_Moment(0.5 * (lo + hi), F, M);
        return M;
    }
};

class Moment_Curvature : public Sliced_Section_Test {};

// A 24 in by 0.5 in pipe of Fy = 36 ksi, E = 29000 ksi without thrust: the first point is
// elastic, EI = E pi (24^4 - 23^4) / 64 = 29000 x 2549.35; the curve ends at point 94, the first
// whose extreme strain reaches 5 Fy/E, at curvature 239 steps of (1.7 Fy/E / 12)/80; its moment
// there lies just below Mp = Z Fy = 276.17 x 36 = 9942 in-kips; Mn is that moment, stored in
// in-lbs.
TEST_F(Moment_Curvature, SteelPipeMeetsTheElasticAndPlasticClosedForms) {
    Use_Steel_Pipe(24.0, 0.5);
    ASSERT_TRUE(Compute_For({0.0}));
    const double I = Pi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
    EXPECT_NEAR(I, 2549.35, 0.01);
    EXPECT_NEAR(MC_Curve_Tables.MC_EI(1, 1, 1) / (29000.0 * I), 1.0, 1e-4);
    ASSERT_EQ(Points(1), 94);
    const double step = (1.7 * 36.0 / 29000.0 / 12.0) / 80.0;
    EXPECT_NEAR(MC_Curve_Tables.MC_Curvature(1, 1, 94) / step, 239.0, 1e-9);
    const double Z = (std::pow(24.0, 3) - std::pow(23.0, 3)) / 6.0;
    EXPECT_NEAR(Z, 276.17, 0.01);
    const double Mp = Z * 36.0;
    const double last = MC_Curve_Tables.MC_Moment(1, 1, 94);
    EXPECT_GE(last / Mp, 0.98);
    EXPECT_LE(last / Mp, 1.0);
    EXPECT_EQ(MC_Curve_Tables.MC_Mn(1, 1), last * 1000.0);
    EXPECT_EQ(MC_Curve_Tables.i_MC_Yield_Flag(1, 1), 0);
    EXPECT_EQ(MC_Curve_Tables.i_MC_EP_Num_Points(1, 1), 4);
}

// The 36 in shaft of twelve #9 bars: Mn within 1 % of strain compatibility at 0.003 (about
// 9790, 14,680 and 7470 in-kips at 0, 500 and -200 kips; Whitney's block gives 9681, 14,388 and
// 7418); Pn = 0.85 x 4 x (1017.9 - 12) + 60 x 12 = 4140 kips, Tn = -720 kips, stored in lbs.
TEST_F(Moment_Curvature, DrilledShaftNominalMomentMatchesStrainCompatibility) {
    Use_Acceptance_Shaft();
    ASSERT_TRUE(Compute_For({-200.0, 0.0, 500.0}));
    const Hand_Shaft hand;
    const double expected_by_hand[] = {7470.0, 9790.0, 14680.0};
    const double thrusts[] = {-200.0, 0.0, 500.0};
    for (int j = 1; j <= 3; ++j) {
        const double m = hand.Moment_At(thrusts[j - 1]);
        EXPECT_NEAR(m / expected_by_hand[j - 1], 1.0, 0.003) << j;
        const double mn = MC_Curve_Tables.MC_Mn(1, j) / 1000.0;
        EXPECT_NEAR(mn / m, 1.0, 0.01) << j;
        EXPECT_EQ(MC_Work_Curves.Work_Mn_Strain(j), 0.003) << j;
        EXPECT_EQ(Axial_Thrust_List.MC_Thrust(j), thrusts[j - 1]) << j;
    }
    const double Pn = 0.85 * 4.0 * (Pi * 36.0 * 36.0 / 4.0 - 12.0) + 60.0 * 12.0;
    EXPECT_NEAR(Pn, 4140.0, 0.1);
    EXPECT_NEAR(Section_Strain_State.Nominal_Axial_Capacity, Pn, 1e-9);
    EXPECT_EQ(Section_Strain_State.Nominal_Tensile_Capacity, -720.0);
    EXPECT_NEAR(Pile_Section(1).Pn_Compression, Pn * 1000.0, 1e-6);
    EXPECT_EQ(Pile_Section(1).Pn_Tension, -720000.0);
}

// Every stored point balances its thrust within 1e-6 of the axial capacity: the state the
// moment was taken from, and the force evaluated again at the stored depth.
TEST_F(Moment_Curvature, EveryStoredPointIsBalanced) {
    struct Case {
        bool Pipe;
        std::vector<double> Thrusts;
    };
    const Case cases[] = {{false, {-600.0, -200.0, 0.0, 500.0, 2000.0, 3500.0}}, {true, {-1000.0, 0.0, 600.0}}};
    for (const Case& c : cases) {
        Restart(1);
        if (c.Pipe) {
            Use_Steel_Pipe(24.0, 0.5);
        } else {
            Use_Acceptance_Shaft();
        }
        Run_Options.i_Axial_Thrust_Mode = 3;
        Axial_Thrust_List.i_Number_of_Thrusts = static_cast<int>(c.Thrusts.size());
        for (std::size_t k = 0; k < c.Thrusts.size(); ++k) Axial_Thrust_List.MC_Thrust(k + 1) = c.Thrusts[k];
        Compute_Section_Properties();
        ASSERT_EQ(Run_Status.i_Error_Code, 0);
        const double limit = 1e-6 * Section_Strain_State.Nominal_Axial_Capacity;
        Section_Strain_State_Type& st = Section_Strain_State;
        for (int j = 1; j <= static_cast<int>(c.Thrusts.size()); ++j) {
            for (int i = 1; i <= Points(j); ++i) {
                EXPECT_LE(std::fabs(MC_Work_Curves.Work_Axial_Residual(i, j)), limit) << j << " " << i;
                st.i_MC_Point = i;
                st.i_MC_Thrust = j;
                double depth = MC_Work_Curves.Work_NA_Depth(i, j);
                st.NA_Depth = depth;
                Compute_Axial_Thrust_Force(depth);
                EXPECT_LE(std::fabs(st.Total_Axial_Force - c.Thrusts[j - 1]), limit) << j << " " << i;
            }
        }
    }
}

// A 48 in shaft of six 0.2 in^2 bars without thrust never crushes: its curve runs to 150 points,
// the step doubled at point 40, four times at 80, six times at 120, so that point 150 lies at
// 1927 first steps, the first step 1.25e-6 / nint(48/24) rad/in. The report gets warning 305.
TEST_F(Moment_Curvature, CurvatureStepsWidenToPoint150WithWarning305) {
    Use_Drilled_Shaft(48.0, 6, 0.5, 0.2);
    ASSERT_TRUE(Compute_For({0.0}));
    ASSERT_EQ(Points(1), 150);
    const double step = 1.25e-6 / 2.0;
    EXPECT_EQ(Initial_Curvature_Step(48.0, true), step);
    double expected = 0.0;
    for (int i = 1; i <= 150; ++i) {
        expected += i < 40 ? 1.0 : i < 80 ? 2.0 : i < 120 ? 8.0 : 48.0;
        EXPECT_NEAR(MC_Curve_Tables.MC_Curvature(1, 1, i) / step, expected, 1e-9) << i;
    }
    EXPECT_NEAR(MC_Curve_Tables.MC_Curvature(1, 1, 150) / step, 1927.0, 1e-9);
    EXPECT_EQ(Warning_Log.Warning_Count(305), 1);
    const Lines expected_text{"",
                              "Warning: 150 values were calculated for moment-curvature for axial thrust 1.",
                              "",
                              "This usually indicates that the pile is too weak or is under-reinforced,",
                              "where all reinforcing steel has yielded.",
                              "The input data should be examined and the amount of steel reinforcement ",
                              "should be increased if necessary.",
                              ""};
    // right after the last row of the table, before the capacity summary
    const auto at = std::search(Report().begin(), Report().end(), expected_text.begin(), expected_text.end());
    ASSERT_NE(at, Report().end());
    EXPECT_EQ(at[expected_text.size()], "");
    EXPECT_EQ(at[expected_text.size() + 2], std::string(80, '-'));
    // the curve never reached 0.003: Mn is the moment of point 149, with no warning 355 at no thrust
    EXPECT_EQ(MC_Work_Curves.Work_Mn(1), MC_Work_Curves.Work_Moment(149, 1));
    EXPECT_EQ(Warning_Log.Warning_Count(355), 0);

    // in summary mode neither the text nor the count; under tension neither
    for (bool summary : {true, false}) {
        Restart(1);
        Use_Drilled_Shaft(48.0, 6, 0.5, 0.2);
        Run_Status.ib_PrintSummaryOnly = To_Logical(summary);
        ASSERT_TRUE(Compute_For({summary ? 0.0 : -10.0}));
        EXPECT_EQ(Warning_Log.Warning_Count(305), 0);
        for (const std::string& line : Report()) EXPECT_EQ(line.find("Warning:"), std::string::npos);
    }
}

// The curve of a shaft ends at the first point whose compression strain reaches 0.0038; a
// pipe's at the first whose larger extreme strain reaches 5 Fy/E - P/(A E).
TEST_F(Moment_Curvature, CurvesEndWhereTheStopRulesSay) {
    Use_Acceptance_Shaft();
    ASSERT_TRUE(Compute_For({0.0}));
    const int n = Points(1);
    EXPECT_GE(MC_Work_Curves.Work_Comp_Strain(n, 1), 0.0038);
    EXPECT_LT(MC_Work_Curves.Work_Comp_Strain(n - 1, 1), 0.0038);

    Restart(1);
    Use_Steel_Pipe(24.0, 0.5);
    ASSERT_TRUE(Compute_For({400.0}));
    const double A = 0.7853981633974483 * (24.0 * 24.0 - 23.0 * 23.0);
    const double limit = 5.0 * 36.0 / 29000.0 - 400.0 / (A * 29000.0);
    const int m = Points(1);
    auto largest = [](int i) {
        return std::fmax(std::fabs(MC_Work_Curves.Work_Comp_Strain(i, 1)), std::fabs(MC_Work_Curves.Work_Tens_Strain(i, 1)));
    };
    EXPECT_GE(largest(m), limit);
    EXPECT_LT(largest(m - 1), limit);
    // a steel section adds no concrete prestrain to its compression strain
    EXPECT_EQ(MC_Work_Curves.Work_Comp_Strain(m, 1),
              MC_Curve_Tables.MC_Curvature(1, 1, m) * MC_Work_Curves.Work_NA_Depth(m, 1));
}

// C from the point where the concrete cracks, Y from the point where a bar yields, T where the
// most tensile bar is strained beyond -0.005 while the concrete is at 0.003 or more; the most
// tensile bar is the bottom one, at y = -R.
TEST_F(Moment_Curvature, RunMessagesMarkCrackingYieldingAndTensionControl) {
    Use_Acceptance_Shaft();
    ASSERT_TRUE(Compute_For({0.0}));
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    const int crack = w.i_First_Crack_Point(1);
    const int yield = w.i_First_Yield_Point(1);
    ASSERT_GT(crack, 1);
    ASSERT_GT(yield, crack);
    const double R = (36.0 - 1.128) / 2.0 - 3.0;
    int tension_controlled = 0;
    for (int i = 1; i <= Points(1); ++i) {
        const Run_Message_Text& message = w.Run_Message(i, 1);
        EXPECT_EQ(message[0], i >= crack ? 'C' : ' ') << i;
        if (i == yield) {
            EXPECT_EQ(message[2], 'Y');
        }
        if (i < yield) {
            EXPECT_EQ(message[2], ' ') << i;
        }
        const double phi = w.Work_Curvature(i, 1);
        const double bottom = phi * (-R + w.Work_NA_Depth(i, 1) - 18.0);
        EXPECT_NEAR(w.Work_Min_Bar_Strain(i, 1), bottom, 1e-12) << i;
        const bool t = bottom < -0.005 && w.Work_Comp_Strain(i, 1) >= 0.003;
        EXPECT_EQ(message[1], t ? 'T' : ' ') << i;
        tension_controlled += t ? 1 : 0;
    }
    EXPECT_GT(tension_controlled, 0);
    // the pipe yields when its extreme fibre passes Fy/E; it has no concrete to crack
    Restart(1);
    Use_Steel_Pipe(24.0, 0.5);
    ASSERT_TRUE(Compute_For({0.0}));
    const int first = MC_Work_Curves.i_First_Yield_Point(1);
    ASSERT_GT(first, 1);
    // the outer slice's centre line lies 0.12 in inside the pipe, 11.88 in from the axis
    EXPECT_GE(MC_Curve_Tables.MC_Curvature(1, 1, first) * 11.88, 36.0 / 29000.0 * (1.0 - 1e-9));
    EXPECT_LT(MC_Curve_Tables.MC_Curvature(1, 1, first - 1) * 11.88, 36.0 / 29000.0);
    EXPECT_EQ(MC_Work_Curves.i_First_Crack_Point(1), 0);
    EXPECT_EQ(MC_Work_Curves.Run_Message(first, 1)[2], 'Y');
    EXPECT_EQ(MC_Work_Curves.Run_Message(first, 1)[0], ' ');
}

// An axial tension beyond the cracking load (-458.5 kips for the shaft) starts the curve cracked
// through: no slice carries concrete tension and point 1 is not the first crack point; a smaller
// tension starts uncracked.
TEST_F(Moment_Curvature, TensionBeyondTheCrackingLoadStartsCrackedThrough) {
    Use_Acceptance_Shaft();
    ASSERT_TRUE(Compute_For({-600.0}));
    EXPECT_NEAR(Section_Strain_State.Cracking_Load, -458.5, 0.1);
    EXPECT_EQ(MC_Work_Curves.i_First_Crack_Point(1), 0);
    EXPECT_EQ(MC_Work_Curves.Run_Message(1, 1)[0], 'C');
    EXPECT_TRUE(Is_True(Section_Strain_State.b_Tension_Cracked));

    Restart(1);
    Use_Acceptance_Shaft();
    ASSERT_TRUE(Compute_For({-300.0}));
    EXPECT_GT(MC_Work_Curves.i_First_Crack_Point(1), 1);
    EXPECT_FALSE(Is_True(Section_Strain_State.b_Tension_Cracked));
}

// The nominal moment of a concrete curve: interpolated at 0.003 when the next point passes it
// with a positive moment; the moment of point k otherwise, with warning 355 under compression.
TEST_F(Moment_Curvature, NominalMomentRuleOnHandMadeCurves) {
    struct Case {
        std::vector<double> Strain, Moment;
        double P;
        double Mn, Mn_Strain;
        int Warnings;
        bool Steel = false;
    };
    const Case cases[] = {
        // passes 0.003 between points 2 and 3: 200 + 100 x (0.003 - 0.002) / (0.004 - 0.002)
        {{0.001, 0.002, 0.004, 0.005}, {100.0, 200.0, 300.0, 310.0}, 10.0, 250.0, 0.003, 0},
        // point 3 exactly at 0.003 is not past it: Mn is the moment of point 2
        {{0.001, 0.002, 0.003, 0.004}, {100.0, 200.0, 300.0, 310.0}, 0.0, 200.0, 0.002, 0},
        // never reaches 0.003: point n - 1, warning 355 under compression only
        {{0.001, 0.002, 0.0025}, {100.0, 200.0, 210.0}, 10.0, 200.0, 0.002, 1},
        {{0.001, 0.002, 0.0025}, {100.0, 200.0, 210.0}, -10.0, 200.0, 0.002, 0},
        // the moment after 0.003 is not positive
        {{0.001, 0.002, 0.004}, {100.0, 200.0, 0.0}, 10.0, 200.0, 0.002, 1},
        // a curve of two points: k = 1, 100 + 300 x (0.003 - 0.001) / (0.004 - 0.001)
        {{0.001, 0.004}, {100.0, 400.0}, 0.0, 300.0, 0.003, 0},
        // a curve of one point takes its one moment
        {{0.0039}, {-5.0}, 10.0, -5.0, 0.0039, 1},
        // a steel curve takes its last moment
        {{0.001, 0.004}, {100.0, 400.0}, 0.0, 400.0, 0.004, 0, true},
    };
    for (const Case& c : cases) {
        Restart(1);
        Section_Codes.i_Material_Kind = c.Steel ? Material_Steel : Material_Concrete;
        MC_Request.MC_Input_Thrusts(1) = c.P;
        const int n = static_cast<int>(c.Strain.size());
        MC_Work_Curves.i_Work_Points(1) = n;
        for (int i = 1; i <= n; ++i) {
            MC_Work_Curves.Work_Comp_Strain(i, 1) = c.Strain[i - 1];
            MC_Work_Curves.Work_Moment(i, 1) = c.Moment[i - 1];
        }
        Compute_Nominal_Moment(1);
        EXPECT_DOUBLE_EQ(MC_Work_Curves.Work_Mn(1), c.Mn) << n << " " << c.P;
        EXPECT_EQ(MC_Work_Curves.Work_Mn_Strain(1), c.Mn_Strain) << n << " " << c.P;
        EXPECT_EQ(Warning_Log.Warning_Count(355), c.Warnings) << n << " " << c.P;
    }
}

// Near the compressive capacity the section cannot carry its thrust beyond some curvature: at
// 4052 kips no depth of the neutral axis balances the shaft at the curvature of point 85 (the
// largest force it develops there is about 4048.5 kips), so the search for that point fails and
// the computation ends with Runtime Error 16, no curve stored; the points before it were
// balanced. At 3800 kips the shaft is balanced up to its crushing strain.
TEST_F(Moment_Curvature, ThrustTheSectionCannotCarryAtSomeCurvatureIsRuntimeError16) {
    Use_Acceptance_Shaft();
    ASSERT_FALSE(Compute_For({4052.0}));
    EXPECT_EQ(Run_Status.i_Error_Code, 216);
    EXPECT_EQ(Section_Strain_State.i_MC_Point, 85);
    EXPECT_EQ(Points(1), 0);
    const Lines& report = Report();
    EXPECT_NE(std::find(report.begin(), report.end(), "**** Runtime Error No. 16 ****"), report.end());
    EXPECT_NE(std::find(report.begin(), report.end(), "Location of neutral axis was not found within 1,000 iterations."),
              report.end());
    const double limit = 1e-6 * Section_Strain_State.Nominal_Axial_Capacity;
    for (int i = 1; i <= 84; ++i) EXPECT_LE(std::fabs(MC_Work_Curves.Work_Axial_Residual(i, 1)), limit) << i;
    EXPECT_LT(MC_Work_Curves.Work_Comp_Strain(84, 1), 0.0038);
    // the largest force at the curvature of point 85, over depths from the face to far below
    Section_Strain_State_Type& st = Section_Strain_State;
    st.i_MC_Point = 85;
    st.i_MC_Thrust = 1;
    double largest = -1e30;
    for (double depth = 0.0; depth <= 200.0; depth += 0.01) {
        st.NA_Depth = depth;
        double y = depth;
        Compute_Axial_Thrust_Force(y);
        largest = std::fmax(largest, st.Total_Axial_Force);
    }
    EXPECT_LT(largest, 4052.0);

    Restart(1);
    Use_Acceptance_Shaft();
    ASSERT_TRUE(Compute_For({3800.0}));
    const int n = Points(1);
    EXPECT_GE(MC_Work_Curves.Work_Comp_Strain(n, 1), 0.0038);
    EXPECT_LT(MC_Work_Curves.Work_Comp_Strain(n - 1, 1), 0.0038);
}

// Thrusts a section has no curve for keep no table of an earlier computation: a section
// computed again for fewer thrusts, or for none at all in a bending-only run whose thrusts all
// lie beyond its capacities.
TEST_F(Moment_Curvature, NoStaleCurvesBeyondTheThrustsComputed) {
    Use_Acceptance_Shaft();
    ASSERT_TRUE(Compute_For({-100.0, 0.0, 100.0}));
    ASSERT_GT(Points(3), 0);
    ASSERT_TRUE(Compute_For({0.0}));
    EXPECT_GT(Points(1), 0);
    EXPECT_EQ(Points(2), 0);
    EXPECT_EQ(Points(3), 0);
    EXPECT_EQ(MC_Curve_Tables.MC_Mn(1, 3), 0.0);
    ASSERT_TRUE(Compute_For({5000.0, 6000.0}));
    EXPECT_EQ(Points(1), 0);
    EXPECT_EQ(Axial_Thrust_List.i_Number_of_Thrusts, 0);
    EXPECT_EQ(MC_Request.i_MC_Input_Thrust_Count, 0);
}

// A bending-only run with thrusts as fractions (mode 1 or less): a positive fraction of Pc, a
// negative one of |Pt|; only thrusts strictly between the capacities stay.
TEST_F(Moment_Curvature, BendingOnlyFractionsBecomeThrustsWithinTheCapacities) {
    Use_Acceptance_Shaft();
    Run_Options.i_Axial_Thrust_Mode = 1;
    Use_Thrusts({-1.0, -0.5, 0.0, 0.5, 1.0});
    Compute_Section_Properties();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const double Pc = Section_Strain_State.Nominal_Axial_Capacity;
    EXPECT_EQ(Axial_Thrust_List.i_Number_of_Thrusts, 3);
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(1), -360.0);
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(2), 0.0);
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(3), 0.5 * Pc);
    EXPECT_GT(Points(3), 0);
    EXPECT_EQ(Points(4), 0);
}

// A pile analysis stops at the first thrust or buckling load beyond the axial capacities: the
// block of the error on the report, with the thrust's number, the two forces in F15.3 and the
// force label; a thrust equal to a capacity passes the checks.
TEST_F(Moment_Curvature, ThrustsBeyondTheCapacitiesStopAPileAnalysis) {
    struct Case {
        std::vector<double> Thrusts;
        bool LRFD;
        bool Buckling;
        double Buckling_Min, Buckling_Max;  // lbs
        int Code;
        Lines Block;  // the report's lines after the two blank lines, heading and blank line
    };
    const double Pc = 0.85 * 4.0 * (Pi * (36.0 * 36.0) / 4.0 - 12.0) + 60.0 * 12.0;  // 4139.978
    const Case cases[] = {
        {{0.0, 5000.0}, false, false, 0, 0, 224,
         {"Problem:  The axial thrust load for load case no. 2 exceeds the axial structural capacity in compression.",
          "          Axial thrust load                  =        5000.000 kips    ",
          "          Nominal axial compressive capacity =        4139.978 kips    "}},
        {{-800.0, 0.0}, false, false, 0, 0, 225,
         {"Problem:  The axial thrust load for LRFD load case no. 1 exceeds the axial structural capacity in tension.",
          "          Axial thrust load              =        -800.000 kips    ",
          "          Nominal axial tensile capacity =        -720.000 kips    "}},
        {{4500.0}, true, false, 0, 0, 226,
         {"Problem:  The axial thrust loading for LRFD load case no. 1 exceeds the nominal axial compression capacity.",
          "          Factored axial thrust loading      =        4500.000 kips    ",
          "          Nominal axial compression capacity =        4139.978 kips    "}},
        {{0.0, -750.0}, true, false, 0, 0, 227,
         {"Problem:  The axial thrust load for LRFD load case no. 2 exceeds the nominal axial tension capacity.",
          "          Factored axial thrust load     =        -750.000 kips    ",
          "          Nominal axial tensile capacity =        -720.000 kips    "}},
        {{0.0}, false, true, 4.5e6, 5.0e6, 249,
         {"Problem:  The input value for minimum compresion load for buckling analysis exceeds the axial structural capacity in compression.",
          "          Minimum Compression Load, Buckling =        4500.000 kips    ",
          "          Nominal axial compressive capacity =        4139.978 kips    "}},
        {{0.0}, false, true, 1.0e6, 5.0e6, 250,
         {"Problem:  The input value for maximum compresion load for buckling analysis exceeds the axial structural capacity in compression.",
          "          Maximum Compression Load, Buckling =        5000.000 kips    ",
          "          Nominal axial compressive capacity =        4139.978 kips    "}},
        // the capacities themselves pass the checks
        {{-720.0, 0.0}, false, false, 0, 0, 0, {}},
        {{0.0, Pc}, false, false, 0, 0, 0, {}},
    };
    const char* const headings[] = {"24", "25", "26", "27", "49", "50"};
    for (const Case& c : cases) {
        Restart(1);
        Run_Options.i_Analysis_Type = 3;
        Use_Acceptance_Shaft();
        Axial_Thrust_List.i_Number_of_Thrusts = 1;
        Axial_Thrust_List.MC_Thrust(1) = 12345.0;  // the run's list, not used in LRFD runs
        const int n = static_cast<int>(c.Thrusts.size());
        if (c.LRFD) {
            Run_Status.ib_UseLRFD = L_True;
            LRFD_Factored_Loads.i_Number_of_LRFD_Thrusts = n;
            for (int j = 1; j <= n; ++j) LRFD_Factored_Loads.LRFD_Thrusts(j) = c.Thrusts[j - 1];
        } else {
            Axial_Thrust_List.i_Number_of_Thrusts = n;
            for (int j = 1; j <= n; ++j) Axial_Thrust_List.MC_Thrust(j) = c.Thrusts[j - 1];
        }
        Run_Status.ib_ComputePileBuckling = To_Logical(c.Buckling);
        Analysis_Controls.Buckling_Min_Load = c.Buckling_Min;
        Analysis_Controls.Buckling_Max_Load = c.Buckling_Max;
        Compute_Section_Properties();
        if (c.Code == 0) {
            for (const std::string& line : Report()) EXPECT_EQ(line.find("**** Runtime Error No. 2"), std::string::npos);
            if (c.Thrusts[1] == Pc) {
                // the squash load cannot be carried at every curvature of its curve: the search
                // for a neutral axis ends the computation there
                EXPECT_EQ(Run_Status.i_Error_Code, 216);
                continue;
            }
            EXPECT_EQ(Run_Status.i_Error_Code, 0);
            EXPECT_GT(Points(1), 0);
            EXPECT_GT(Points(2), 0);
            continue;
        }
        EXPECT_EQ(Run_Status.i_Error_Code, c.Code) << c.Code;
        EXPECT_EQ(Points(1), 0) << c.Code;  // no curve is stored
        Lines expected{"", "", std::string("**** Runtime Error No. ") + headings[c.Code - 224 < 4 ? c.Code - 224 : c.Code - 245] + " ****", ""};
        expected.insert(expected.end(), c.Block.begin(), c.Block.end());
        expected.insert(expected.end(), {"", "Solution: Change the properties of the section to increase the axial structural capacity.", ""});
        if (c.Code >= 249)
            expected[expected.size() - 2] =
                "Solution: Enter a value smaller than the structural capacity or change the properties of the section to increase the axial structural capacity.";
        expected.insert(expected.end(), {"", "", std::string("Veska ended prematurely due to runtime error number RUN000") + std::to_string(c.Code - 200)});
        ASSERT_GE(Report().size(), expected.size());
        EXPECT_EQ(Lines(Report().end() - static_cast<long>(expected.size()), Report().end()), expected) << c.Code;
        EXPECT_TRUE(Messages().empty()) << c.Code;
    }
}

}  // namespace
