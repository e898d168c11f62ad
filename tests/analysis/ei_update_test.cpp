// The bending stiffness of the nodes from their sections' moment-curvature curves, on synthetic
// curves whose secant stiffness at a curvature follows by hand: a bilinear curve (first point
// (0.0005, 500), yield (0.002, 2000), last point (0.012, 2500)), the same curve with twice the
// moments at a second thrust, and the deflections built so that each node has the curvature the
// case asks for. Also the elastic-plastic capacity rule, the yield zones, the damping countdown
// and the curves that cannot give a stiffness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/analysis_phases.h"
#include "analysis/ei_update.h"
#include "analysis/iteration_steps.h"
#include "base/edit_format.h"
#include "base/run_status.h"
#include "records/mc_curve_tables.h"
#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "support/reset_records.h"

namespace {

constexpr double Not_A_Number = std::numeric_limits<double>::quiet_NaN();

struct Curve_Point {
    double Phi;
    double M;
};

const std::vector<Curve_Point> Bilinear = {{0.0005, 500.0}, {0.002, 2000.0}, {0.012, 2500.0}};

// The secant stiffness of the bilinear curve (times a moment factor) at a curvature, by hand.
double Bilinear_Secant(double phi, double factor = 1.0) {
    double m = 0.0;
    if (phi <= 0.0005) return factor * 1.0e6;
    if (phi <= 0.002) m = 500.0 + 1500.0 * (phi - 0.0005) / 0.0015;
    else if (phi <= 0.012) m = 2000.0 + 500.0 * (phi - 0.002) / 0.010;
    else m = 2500.0;
    return factor * m / phi;
}

class EI_Update : public ::testing::Test {
protected:
    static constexpr int N = 11;       // nodes, h = 1 m, pile 10 m
    static constexpr double H = 1.0;

    void SetUp() override {
        Reset_All_Records();
        Unit_Report.Memory_Mode = true;
        Unit_Messages.Memory_Mode = true;
        Unit_Plot.Memory_Mode = true;
        Run_Options.IUNITS = 2;
        Run_Options.i_Analysis_Type = 3;
        Run_Options.i_Max_EI_Changes = 3;
        Pile_Geometry.Pile_Length = 10.0;
        Pile_Geometry.i_Number_of_Sections = 1;
        Pile_Section(1).i_Section_Type = 13;
        auto& p = Pile_Property_Points;
        Analysis_Scalars.i_Number_of_Property_Points = 2;
        p.XProp(1) = 0.0;
        p.XProp(2) = 10.0;
        for (int k = 1; k <= 2; ++k) {
            p.Prop_Diameter(k) = 1.0;
            p.Prop_Inertia(k) = 0.05;
            p.Prop_Modulus(k) = 2.0e7;  // EI 1e6 kN m2 from the section data
            p.Prop_Area(k) = 0.8;
        }
        auto& s = Analysis_Scalars;
        s.i_Number_of_Nodes = N;
        s.Increment_Length = H;
        s.i_Head_Load_Type = 1;
        for (int i = 1; i <= N; ++i) {
            Node_Arrays.X_Node(i) = (i - 1) * H;
            Node_Arrays.EI_Node(i) = 1.0e6;
        }
        Assign_Nodes_To_Sections(N);
        Set_Thrusts({0.0});
        Set_Curve(1, 1, Bilinear);
    }

    static void Set_Thrusts(const std::vector<double>& thrusts) {
        Axial_Thrust_List.i_Number_of_Thrusts = static_cast<int>(thrusts.size());
        for (std::size_t k = 0; k < thrusts.size(); ++k) Axial_Thrust_List.MC_Thrust(static_cast<int>(k) + 1) = thrusts[k];
    }

    // Curve (s, j) from its points, EI = M / phi; a yield point of 0 means none.
    static void Set_Curve(int s, int j, const std::vector<Curve_Point>& points, double factor = 1.0, int yield = 0) {
        auto& t = MC_Curve_Tables;
        t.i_MC_Num_Points(s, j) = static_cast<int>(points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            const int i = static_cast<int>(k) + 1;
            t.MC_Curvature(s, j, i) = points[k].Phi;
            t.MC_Moment(s, j, i) = factor * points[k].M;
            t.MC_EI(s, j, i) = factor * points[k].M / points[k].Phi;
        }
        t.i_MC_Yield_Flag(s, j) = yield > 0 ? 1 : 0;
        t.i_MC_Yield_Point(s, j) = yield;
    }

    // Deflections whose second difference over h^2 at node i (1..N-1) is kappa(i); the point
    // above the head makes node 1's. The tip's curvature is 0 by rule.
    static void Set_Curvatures(const std::vector<double>& kappa) {
        auto& y = Node_Arrays.Y_Node;
        y(1) = 0.0;
        y(2) = 0.0;
        Analysis_Scalars.Y_Node_0 = kappa[0] * H * H;
        for (int i = 2; i <= N - 1; ++i) y(i + 1) = kappa[i - 1] * H * H + 2.0 * y(i) - y(i - 1);
    }

    static void Set_Uniform_Curvature(double kappa) { Set_Curvatures(std::vector<double>(N - 1, kappa)); }
};

// The secant stiffness of one node on the bilinear curve: below the first point by moment or by
// curvature the first-point stiffness, on either segment the interpolated moment over the
// curvature, beyond the last point the last moment over the curvature; in US runs the moment is
// compared in kip-in and the stiffness returned in lb-in^2. EI_Initial_Node is the first point's.
TEST_F(EI_Update, SecantStiffnessOnTheBilinearCurve) {
    struct Case {
        int Units;
        double Phi;
        double Moment;  // M_Node, kN-m or lb-in
        double Expected;
    };
    const Case cases[] = {
        {2, 0.001, 1000.0, 1.0e6},
        {2, 0.002, 2000.0, 1.0e6},
        {2, 0.007, 7000.0, 2250.0 / 0.007},
        {2, 0.012, 12000.0, 2500.0 / 0.012},
        {2, 0.02, 20000.0, 2500.0 / 0.02},
        {2, 0.0004, 900.0, 1.0e6},   // curvature below the first point
        {2, 0.007, 500.0, 1.0e6},    // moment at the first point's
        {2, 0.007, -7000.0, 2250.0 / 0.007},
        {1, 0.007, 7.0e6, 1000.0 * 2250.0 / 0.007},
        {1, 0.007, 5.0e5, 1.0e9},    // 500 kip-in: the first point's moment
        {1, 0.02, 2.0e7, 1000.0 * 2500.0 / 0.02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "units " << c.Units << ", phi " << c.Phi << ", M " << c.Moment);
        Run_Options.IUNITS = c.Units;
        Set_Uniform_Curvature(-c.Phi);  // the sign of the curvature does not count
        Node_Arrays.M_Node(5) = c.Moment;
        Node_Arrays.EI_Initial_Node(5) = 0.0;
        const double ei = fn_Node_EI_From_Moment_Curvature(5, 1, 1);
        EXPECT_NEAR(ei, c.Expected, 1e-12 * c.Expected);
        EXPECT_EQ(Node_Arrays.EI_Initial_Node(5), c.Units == 1 ? 1.0e9 : 1.0e6);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
    }
}

// The head node takes its curvature with the point above the head; the tip has none and gets the
// first-point stiffness whatever its moment.
TEST_F(EI_Update, HeadAndTipCurvatures) {
    Set_Uniform_Curvature(0.007);
    Node_Arrays.M_Node(1) = 7000.0;
    Node_Arrays.M_Node(N) = 7000.0;
    EXPECT_NEAR(fn_Node_EI_From_Moment_Curvature(1, 1, 1), 2250.0 / 0.007, 1e-6);
    EXPECT_EQ(fn_Node_EI_From_Moment_Curvature(N, 1, 1), 1.0e6);
}

// Through the update the moment comes from the current deflections and stiffness: every node
// of a uniform curvature of 0.007 takes the secant there, the tip the first point's stiffness.
TEST_F(EI_Update, UpdateTakesEveryNodeToItsCurve) {
    Set_Uniform_Curvature(0.007);
    Update_Nonlinear_EI(1, 0.0);
    for (int i = 1; i < N; ++i) EXPECT_NEAR(Node_Arrays.EI_Node(i), Bilinear_Secant(0.007), 1e-6) << i;
    EXPECT_EQ(Node_Arrays.EI_Node(N), 1.0e6);
    // the moments were computed with the stiffness before the update
    EXPECT_NEAR(Node_Arrays.M_Node(5), 7000.0, 1e-6);
}

// Between two thrusts the stiffness is interpolated linearly in the thrust: the mid-point thrust
// gives the mean of the two curves' secants; at or below the first thrust the first curve alone,
// at or above the last the last curve alone.
TEST_F(EI_Update, ThrustInterpolation) {
    Set_Thrusts({0.0, 100.0});
    Set_Curve(1, 2, Bilinear, 2.0);
    Set_Uniform_Curvature(0.007);
    const double s1 = Bilinear_Secant(0.007);
    const double s2 = Bilinear_Secant(0.007, 2.0);
    struct Case {
        double Q;
        double Expected;
        double Tip;
    };
    const Case cases[] = {
        {50.0, 0.5 * (s1 + s2), 1.5e6}, {25.0, 0.75 * s1 + 0.25 * s2, 1.25e6}, {0.0, s1, 1.0e6},
        {-20.0, s1, 1.0e6},             {100.0, s2, 2.0e6},                    {150.0, s2, 2.0e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Q);
        for (int i = 1; i <= N; ++i) Node_Arrays.EI_Node(i) = 1.0e6;
        Update_Nonlinear_EI(Find_Thrust_Index(c.Q), c.Q);
        EXPECT_NEAR(Node_Arrays.EI_Node(5), c.Expected, 1e-9 * c.Expected);
        EXPECT_NEAR(Node_Arrays.EI_Node(N), c.Tip, 1e-9 * c.Tip);
    }
}

// A node of an elastic section keeps the stiffness it has; the nodes of the curve section below
// it follow their curve, the boundary node belonging to the section above.
TEST_F(EI_Update, ElasticSectionNodesAreLeftAlone) {
    Pile_Geometry.i_Number_of_Sections = 2;
    Analysis_Scalars.i_Number_of_Property_Points = 4;
    auto& p = Pile_Property_Points;
    p.XProp(2) = 5.0;
    p.XProp(3) = 5.0;
    p.XProp(4) = 10.0;
    Pile_Section(1).i_Section_Type = 11;
    Pile_Section(2).i_Section_Type = 13;
    Set_Curve(2, 1, Bilinear);
    Assign_Nodes_To_Sections(N);
    for (int i = 1; i <= N; ++i) Node_Arrays.EI_Node(i) = 1.0e6;
    Set_Uniform_Curvature(0.007);
    Node_Arrays.EI_Node(3) = 777.0;
    Node_Arrays.EI_Node(6) = 888.0;
    Update_Nonlinear_EI(1, 0.0);
    EXPECT_EQ(Node_Arrays.EI_Node(3), 777.0);
    EXPECT_EQ(Node_Arrays.EI_Node(6), 888.0);
    for (int i = 7; i < N; ++i) EXPECT_NEAR(Node_Arrays.EI_Node(i), Bilinear_Secant(0.007), 1e-6) << i;
}

// Elastic-plastic nodes: elastic (the section's stiffness at the depth, also as the initial one)
// while their capacity exceeds both their moment and the curve's first moment; otherwise
// yielded, with the secant stiffness at the capacity, |Mn / phi|. The tip stays elastic.
TEST_F(EI_Update, ElasticPlasticCapacityRule) {
    Pile_Section(1).i_Section_Type = 12;
    struct Case {
        double Capacity;  // Mn_Node, kN-m
        double First;     // the curve's first moment
        double Phi;
        bool Yielded;
    };
    const Case cases[] = {
        {8000.0, 500.0, 0.007, false},  // M = 7000 below the capacity
        {6000.0, 500.0, 0.007, true},   // M = 7000 beyond it
        {6999.0, 500.0, 0.007, true},
        {8000.0, 9000.0, 0.007, true},  // the curve's first moment above the capacity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Mn " << c.Capacity << ", M1 " << c.First);
        Set_Curve(1, 1, {{0.0001, c.First}, {0.1, c.First + 1.0}});
        for (int i = 1; i <= N; ++i) {
            Node_Arrays.EI_Node(i) = 1.0e6;
            Node_Arrays.Mn_Node(i) = c.Capacity;
            Node_Arrays.EI_Initial_Node(i) = 0.0;
        }
        Set_Uniform_Curvature(c.Phi);
        Update_Nonlinear_EI(1, 0.0);
        for (int i = 1; i < N; ++i) {
            EXPECT_EQ(Is_True(Node_Arrays.b_Node_Yielded(i)), c.Yielded) << i;
            if (c.Yielded) {
                EXPECT_NEAR(Node_Arrays.EI_Node(i), c.Capacity / c.Phi, 1e-6) << i;
            } else {
                EXPECT_DOUBLE_EQ(Node_Arrays.EI_Node(i), 1.0e6) << i;
                EXPECT_DOUBLE_EQ(Node_Arrays.EI_Initial_Node(i), 1.0e6) << i;
            }
        }
        EXPECT_DOUBLE_EQ(Node_Arrays.EI_Node(N), 1.0e6);
        EXPECT_EQ(Is_True(Yield_Zone_State.b_Yield_Zone_1), c.Yielded);
        EXPECT_FALSE(Is_True(Yield_Zone_State.b_Yield_Zone_2));
    }
}

// Nodes past the yield point of a curve that carries one: adjacent yielded nodes make one zone,
// a yielded node apart from the first zone a second; every update starts afresh.
TEST_F(EI_Update, YieldZones) {
    Set_Curve(1, 1, Bilinear, 1.0, 2);  // yield at curvature 0.002
    struct Case {
        std::vector<int> Yielded;
        bool Zone_1, Zone_2;
        int Last_Node;
    };
    const Case cases[] = {
        {{}, false, false, 0},       {{5}, true, false, 5},        {{4, 5}, true, false, 5},
        {{4, 6}, true, true, 4},     {{3, 4, 5, 8}, true, true, 5}, {{1, 2, 3}, true, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Yielded.size() << " yielded nodes");
        std::vector<double> kappa(N - 1, 0.001);
        for (int i : c.Yielded) kappa[i - 1] = 0.003;
        Set_Curvatures(kappa);
        for (int i = 1; i <= N; ++i) {
            Node_Arrays.EI_Node(i) = 1.0e6;
            Node_Arrays.b_Node_Yielded(i) = L_True;
        }
        Yield_Zone_State.i_Yield_Zone_Last_Node = 0;
        Update_Nonlinear_EI(1, 0.0);
        for (int i = 1; i <= N; ++i) {
            const bool expected = std::find(c.Yielded.begin(), c.Yielded.end(), i) != c.Yielded.end();
            EXPECT_EQ(Is_True(Node_Arrays.b_Node_Yielded(i)), expected) << i;
        }
        EXPECT_EQ(Is_True(Yield_Zone_State.b_Yield_Zone_1), c.Zone_1);
        EXPECT_EQ(Is_True(Yield_Zone_State.b_Yield_Zone_2), c.Zone_2);
        if (c.Zone_1) {
            EXPECT_EQ(Yield_Zone_State.i_Yield_Zone_Last_Node, c.Last_Node);
        }
    }
}

// Under tension after iteration 100 the first update averages the stiffness with the previous
// one and sets the countdown to 7; it then falls by one per update to 0 and the next update
// averages again, every eighth iteration. Convergence is refused while the countdown stands at
// 7, 6, 5 or 4, for the four passes after each averaging. Compression or iteration 100 or
// less never act.
TEST_F(EI_Update, DampingCountdown) {
    const int expected[] = {7, 6, 5, 4, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1, 0, 7};
    int countdown = 0;
    for (int k = 0; k < 17; ++k) {
        const int it = 101 + k;
        for (int i = 1; i <= N; ++i) {
            Node_Arrays.EI_Previous(i) = 1.0e6;
            Node_Arrays.EI_Node(i) = 3.0e6;
        }
        Damp_EI_Oscillation(it, countdown, -10.0);
        EXPECT_EQ(countdown, expected[k]) << it;
        const bool averaged = expected[k] == 7;
        EXPECT_EQ(Node_Arrays.EI_Node(4), averaged ? 2.0e6 : 3.0e6) << it;
        // the convergence test of the next pass sees this countdown
        Analysis_Scalars.dY_Max = 0.0;
        EXPECT_EQ(Pass_Has_Converged(it + 1, countdown), expected[k] <= 3) << it;
    }
    struct Case {
        int Iteration;
        double Q;
    };
    for (const Case& c : {Case{100, -10.0}, Case{150, 0.0}, Case{150, 10.0}, Case{5, -10.0}}) {
        countdown = 0;
        Node_Arrays.EI_Node(4) = 3.0e6;
        Damp_EI_Oscillation(c.Iteration, countdown, c.Q);
        EXPECT_EQ(countdown, 0) << c.Iteration << " " << c.Q;
        EXPECT_EQ(Node_Arrays.EI_Node(4), 3.0e6) << c.Iteration << " " << c.Q;
    }
}

// A curve without points, or with more than a curve can hold (left from another run), gives no
// stiffness: Runtime Error 65 names the section, the thrust and the node, on the report and the
// run messages, and the update stops there instead of leaving a zero stiffness for the pass.
TEST_F(EI_Update, CurveWithoutPointsIsRefused) {
    struct Case {
        int Points_1, Points_2;
        double Q;
        const char* Problem;
    };
    const Case cases[] = {
        {0, 3, 0.0, "Problem:  Pile section 1 has no moment-curvature curve for axial thrust number 1,"},
        {3, 0, 50.0, "Problem:  Pile section 1 has no moment-curvature curve for axial thrust number 2,"},
        {151, 3, 0.0, "Problem:  Pile section 1 has no moment-curvature curve for axial thrust number 1,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Problem);
        Reset_All_Records();
        SetUp();
        Set_Thrusts({0.0, 100.0});
        Set_Curve(1, 2, Bilinear, 2.0);
        MC_Curve_Tables.i_MC_Num_Points(1, 1) = c.Points_1;
        MC_Curve_Tables.i_MC_Num_Points(1, 2) = c.Points_2;
        Set_Uniform_Curvature(0.007);
        Update_Nonlinear_EI(Find_Thrust_Index(c.Q), c.Q);
        EXPECT_EQ(Run_Status.i_Error_Code, 265);
        const std::vector<std::string> block = {"",
                                                "",
                                                "**** Runtime Error No. 65 ****",
                                                "",
                                                c.Problem,
                                                "          so the bending stiffness of node 1 cannot be computed.",
                                                "",
                                                "Solution: Check the axial thrust loads and the section data of that pile section.",
                                                ""};
        ASSERT_GE(Unit_Messages.Memory_Lines.size(), block.size());
        EXPECT_EQ(std::vector<std::string>(Unit_Messages.Memory_Lines.begin(), Unit_Messages.Memory_Lines.begin() + 9),
                  block);
        const auto& report = Unit_Report.Memory_Lines;
        EXPECT_NE(std::find(report.begin(), report.end(), c.Problem), report.end());
        // the node after the refused one is not updated
        EXPECT_EQ(Node_Arrays.EI_Node(2), 1.0e6);
    }
    // a section or thrust index outside the tables has no curve either
    for (const int s : {0, 21}) {
        Run_Status.i_Error_Code = 0;
        EXPECT_EQ(fn_Node_EI_From_Moment_Curvature(5, s, 1), 0.0);
        EXPECT_EQ(Run_Status.i_Error_Code, 265);
    }
    Run_Status.i_Error_Code = 0;
    EXPECT_EQ(fn_Node_EI_From_Moment_Curvature(5, 1, 101), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 265);
}

// Thrusts given twice or out of order leave no span to interpolate over (0/0 in the formula):
// the curve of the index stands. A curvature that is not a number, which no segment holds, gives
// the first-point stiffness; a curve whose curvatures turn back still gives the segment's
// secant; a yield point outside the curve marks nothing.
TEST_F(EI_Update, CurvesThatCannotBeReadAsWritten) {
    Set_Curve(1, 2, Bilinear, 2.0);
    Set_Curve(1, 3, Bilinear, 3.0);
    Set_Uniform_Curvature(0.007);
    struct Thrust_Case {
        std::vector<double> Thrusts;
        int V;
        double Q;
        double Expected;
    };
    const Thrust_Case thrust_cases[] = {
        {{50.0, 100.0, 100.0}, 2, 100.0, Bilinear_Secant(0.007, 2.0)},
        {{100.0, 50.0, 200.0}, 1, 120.0, Bilinear_Secant(0.007)},
    };
    for (const Thrust_Case& c : thrust_cases) {
        for (int i = 1; i <= N; ++i) Node_Arrays.EI_Node(i) = 1.0e6;
        Set_Thrusts(c.Thrusts);
        Update_Nonlinear_EI(c.V, c.Q);
        EXPECT_NEAR(Node_Arrays.EI_Node(5), c.Expected, 1e-6) << c.Q;
        EXPECT_TRUE(std::isfinite(Node_Arrays.EI_Node(5)));
    }

    Set_Thrusts({0.0});
    Node_Arrays.Y_Node(6) = Not_A_Number;
    Node_Arrays.M_Node(5) = 7000.0;
    EXPECT_EQ(fn_Node_EI_From_Moment_Curvature(5, 1, 1), 1.0e6);

    // curvatures 0.001, 0.005, 0.003, 0.006 with moments 1000, 3000, 2000, 3600
    Set_Curve(1, 1, {{0.001, 1000.0}, {0.005, 3000.0}, {0.003, 2000.0}, {0.006, 3600.0}});
    Set_Uniform_Curvature(0.004);
    Node_Arrays.M_Node(5) = 4000.0;
    EXPECT_NEAR(fn_Node_EI_From_Moment_Curvature(5, 1, 1), 2500.0 / 0.004, 1e-6);

    Set_Curve(1, 1, Bilinear);
    MC_Curve_Tables.i_MC_Yield_Flag(1, 1) = 1;
    for (int point : {0, 4, -1}) {
        MC_Curve_Tables.i_MC_Yield_Point(1, 1) = point;
        Node_Arrays.b_Node_Yielded(5) = L_False;
        Node_Arrays.M_Node(5) = 4000.0;
        EXPECT_NEAR(fn_Node_EI_From_Moment_Curvature(5, 1, 1), Bilinear_Secant(0.004), 1e-6);
        EXPECT_FALSE(Is_True(Node_Arrays.b_Node_Yielded(5))) << point;
    }
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

// A node below the bottom of every section (the tip by a rounding of the depths) takes the last
// section's curve instead of a section 0.
TEST_F(EI_Update, NodeBelowEverySectionTakesTheLastSection) {
    Pile_Geometry.i_Number_of_Sections = 2;
    Analysis_Scalars.i_Number_of_Property_Points = 4;
    auto& p = Pile_Property_Points;
    p.XProp(2) = 5.0;
    p.XProp(3) = 5.0;
    p.XProp(4) = 9.999;
    Pile_Section(2).i_Section_Type = 13;
    Set_Curve(2, 1, Bilinear, 2.0);
    Assign_Nodes_To_Sections(N);
    Set_Uniform_Curvature(0.007);
    Node_Arrays.M_Node(N) = 7000.0;
    Update_Nonlinear_EI(1, 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Node_Arrays.EI_Node(N), 2.0e6);
    EXPECT_NEAR(Node_Arrays.EI_Node(9), Bilinear_Secant(0.007, 2.0), 1e-6);
    EXPECT_NEAR(Node_Arrays.EI_Node(4), Bilinear_Secant(0.007), 1e-6);
}

}  // namespace
