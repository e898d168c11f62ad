// The pushover analysis: the head shears of a long elastic pile against the closed form for a
// pinned and a fixed head, the step table (spacings, negation, both series), the plastic hinges
// from the yield flags (the first hinge against the closed form of a pile whose moment reaches
// its capacity), the failures of a step (Runtime Errors 28 and 48, the deflection limit reported
// as such), a code already set on entry, and the layout of the results section and plot records.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/analysis_phases.h"
#include "analysis/case_results.h"
#include "analysis/pushover.h"
#include "analysis/trial_iteration.h"
#include "analysis/ei_update.h"
#include "records/analysis_controls.h"
#include "records/mc_curve_tables.h"
#include "records/problem_data.h"
#include "run/case_run_helpers.h"
#include "support/run_folder.h"
#include "trial_test_pile.h"

namespace {

// beta = (k / 4 EI)^(1/4) of a pile of stiffness EI on a foundation of modulus k.
double Beta(double ei, double k) { return std::pow(k / (4.0 * ei), 0.25); }

const std::string Label_16po =
    "Line 16po: # pinned-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type";
const std::string Label_16 =
    "Line 16: # pinned-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type";
const std::string Label_9po = "Line 9po:  Load Number, completion code: 0 = no solution, 1 = completed";

// A plot record: the values padded to column 119, the label from column 120.
std::string Plot_Line(const std::string& values, const std::string& label) {
    return values + std::string(119 - values.size(), ' ') + label;
}

// Hetenyi (1946), a semi-infinite beam on an elastic foundation pushed at its head by y: a head
// free to rotate takes V = 2 EI beta^3 y, with its largest moment (V / beta) e^(-pi/4) sin(pi/4)
// at the depth pi / (4 beta); a head held against rotation takes V = 4 EI beta^3 y and the
// moment 2 EI beta^2 y at the head. The input: b = 1 m, E = 25 GPa, Ks = 20000 kN/m3, 400
// increments of 0.075 m; fixity 2, steps of 0.004, 0.008 and 0.012 m. Every shear within 0.5 %,
// the pinned head's largest moment within 0.5 % and at its depth within one increment; six steps
// in the order pinned, pinned, pinned, fixed, fixed, fixed, and Line 16po "3 3 2".
TEST(Pushover, LongElasticPileMatchesTheClosedForm) {
    Reset_All_Records();
    Run_Folder folder;
    ASSERT_EQ(folder.Run_Input(Test_Data_Text("analysis/pushover_long_pile_si.vin")), 0) << folder.Read("messages.txt");
    const double ei = 25000000.0 * 0.0490873852123;
    const double k = 20000.0;
    const double beta = Beta(ei, k);
    const double deflections[] = {0.004, 0.008, 0.012};
    const auto& po = Pushover_Step_Results;
    for (int s = 1; s <= 6; ++s) {
        SCOPED_TRACE(s);
        const bool pinned = s <= 3;
        const double y = deflections[(s - 1) % 3];
        EXPECT_EQ(Load_Case_Table.i_Load_Type(s), pinned ? 4 : 5);
        EXPECT_EQ(Load_Case_Table.Load_Condition1(s), y);
        EXPECT_EQ(po.PO_Top_Deflection(s), y);
        const double shear = (pinned ? 2.0 : 4.0) * ei * beta * beta * beta * y;
        EXPECT_NEAR(po.PO_Top_Shear(s), shear, 0.005 * shear);
        if (pinned) {
            const double moment = shear / beta * std::exp(-std::acos(-1.0) / 4.0) * std::sin(std::acos(-1.0) / 4.0);
            EXPECT_NEAR(po.PO_Max_Moment(s), moment, 0.005 * moment);
            EXPECT_NEAR(po.PO_Depth_Max_Moment(s), std::acos(-1.0) / (4.0 * beta), 0.075);
        } else {
            EXPECT_NEAR(po.PO_Max_Moment(s), 2.0 * ei * beta * beta * y, 0.01 * 2.0 * ei * beta * beta * y);
            EXPECT_EQ(po.PO_Depth_Max_Moment(s), 0.0);
        }
    }
    EXPECT_EQ(Pushover_State.i_Pinned_Steps_Done, 3);
    EXPECT_EQ(Pushover_State.i_Fixed_Steps_Done, 3);

    const std::vector<std::string> plot = folder.Lines("plot.txt");
    EXPECT_EQ(case_run::Count_Lines(plot, Plot_Line("    3    3    2", Label_16po)), 1);
    EXPECT_EQ(case_run::Count_Lines(plot, Plot_Line("    3    3    2", Label_16)), 1);
    EXPECT_EQ(case_run::Plot_Records(plot, Label_9po).size(), 6u);
    EXPECT_EQ(case_run::Count_Lines(plot, Plot_Line("    4    1", Label_9po)), 1);
    EXPECT_EQ(case_run::Plot_Records(plot, "Line 10po(").size(), 6u * 401u);
    // the node records: seven E15.7 values, the yield flag as I3, the label from column 120
    const std::string label_10po = ") : nodal depth(m), y(m),  slope(rad), M(kN-m), V(kN), p(kN/m), EI(kN-m2)";
    const std::size_t first = case_run::Find_Line(plot, Plot_Line("    1    1", Label_9po));
    ASSERT_NE(first, case_run::Not_Found);
    for (const std::size_t at : {first + 1, first + 401}) {
        const std::string& line = plot[at];
        EXPECT_EQ(line.substr(105, 14), "  0           ");
        EXPECT_EQ(line.substr(119), std::string("Line 10po(") + (at == first + 1 ? "  1" : "401") + label_10po);
    }
    EXPECT_EQ(plot[first + 1].substr(0, 30), "  0.0000000E+00  0.4000000E-02");
    EXPECT_EQ(plot[first + 401].substr(0, 15), "  0.3000000E+02");
    const std::vector<std::string> line_17 = case_run::Plot_Records(plot, "Line 17: point#, BC#, Top Y(m)");
    ASSERT_EQ(line_17.size(), 6u);
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(line_17[s - 1].substr(0, 10), Format_Text("(2I5)", {s, s <= 3 ? 4 : 5}));
    EXPECT_TRUE(case_run::Plot_Records(plot, "Line 17a").empty());  // no yield curves, no hinge
    const std::vector<std::string> messages = folder.Lines("messages.txt");
    EXPECT_EQ(case_run::Count_Prefix(messages, "Computing pile response for pushover case "), 6);
    EXPECT_EQ(case_run::Count_Lines(messages, "Computing pile response for pushover case 6"), 1);
    const std::vector<std::string> report = folder.Lines("report.txt");
    EXPECT_EQ(case_run::Count_Prefix(report, "    4    Fixed-head    0.00400"), 1);
    EXPECT_EQ(case_run::Count_Prefix(report, "    3     Pin-head     0.01200"), 1);
}

// The shallower depth at which the moment of a long pile pushed by y with a free head,
// 2 EI beta^2 y e^(-beta x) sin(beta x) (Hetenyi 1946), reaches m; found by bisection on
// beta x in [0, pi/4], where the moment rises.
double Depth_Where_Pinned_Moment_Reaches(double m, double y, double ei, double beta) {
    const double ratio = m / (2.0 * ei * beta * beta * y);
    double lo = 0.0;
    double hi = std::acos(-1.0) / 4.0;
    for (int i = 0; i < 100; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (std::exp(-mid) * std::sin(mid) >= ratio) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    return hi / beta;
}

// A long pile whose head hinge holds the moment mp, pushed by y: y(x) = e^(-beta x) (y cos(beta x)
// + yf sin(beta x)) with yf = mp / (2 EI beta^2) fixes the head moment at mp, and the moment along
// the pile is 2 EI beta^2 e^(-beta x) (y sin(beta x) - yf cos(beta x)). Returns the head deflection
// at which its largest value below the head first reaches mp, and the depth of that largest value.
struct Second_Hinge {
    double Y, Depth;
};
Second_Hinge Fixed_Head_Second_Hinge(double mp, double ei, double beta) {
    const double yf = mp / (2.0 * ei * beta * beta);
    auto peak = [&](double y, double& at) {
        double best = -1.0;
        for (int i = 1; i <= 40000; ++i) {
            const double t = 1e-4 * i;
            const double v = std::exp(-t) * (y * std::sin(t) - yf * std::cos(t));
            if (v > best) {
                best = v;
                at = t;
            }
        }
        return best;
    };
    double lo = yf;
    double hi = 10.0 * yf;
    double at = 0.0;
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (peak(mid, at) >= yf) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    peak(hi, at);
    return {hi, at / beta};
}

// The whole run of an elastic-plastic pile (type 12, Mp = 200 kN-m, the elastic pile of the test
// above) pushed with a pinned and then a fixed head by 0.0001 to 0.0050 m in 50 equal steps: the
// hinges come from the yield flags that the stiffness update sets where a node's moment reaches
// its capacity. Closed forms (Hetenyi 1946): the pinned head's first hinge at the first step whose
// deflection reaches Mp / (2 EI beta^2 e^(-pi/4) sin(pi/4)), at the shallowest node where that
// step's elastic moment reaches Mp (the zone about pi / (4 beta)); the fixed head's at the head
// at the first step reaching Mp / (2 EI beta^2); its second hinge, below a head that holds Mp,
// within one step of the deflection of the closed form and near its depth. Before a hinge the
// head shears are the elastic pile's; at the last step of each series the largest moment is the
// capacity within 3 % (the tolerance of 1e-6 m on the deflections leaves the moments that much
// open). Line 17a names the steps of the three hinges, and the node records carry the yield
// flags.
TEST(Pushover, ElasticPlasticPileFormsItsHingesWhereTheMomentReachesTheCapacity) {
    Reset_All_Records();
    Run_Folder folder;
    ASSERT_EQ(folder.Run_Input(Test_Data_Text("analysis/pushover_elastic_plastic_si.vin")), 0)
        << folder.Read("messages.txt");
    const double ei = 25000000.0 * 0.0490873852123;
    const double beta = Beta(ei, 20000.0);
    const double mp = 200.0;
    const double pi = std::acos(-1.0);
    const double h = 30.0 / 400.0;
    const double step = 0.0001;
    const int n = 50;
    const double y_pinned = mp / (2.0 * ei * beta * beta * std::exp(-pi / 4.0) * std::sin(pi / 4.0));
    const double y_fixed = mp / (2.0 * ei * beta * beta);
    const Second_Hinge second = Fixed_Head_Second_Hinge(mp, ei, beta);
    // the first step of 0.0001 k at or above a deflection
    auto first_step_reaching = [&](double y) { return static_cast<int>(std::ceil(y / step - 1e-9)); };
    const int k_pinned = first_step_reaching(y_pinned);
    const int k_fixed = n + first_step_reaching(y_fixed);
    ASSERT_EQ(k_pinned, 40);
    ASSERT_EQ(k_fixed, 63);

    const auto& po = Pushover_Step_Results;
    EXPECT_EQ(Pushover_State.i_Pinned_Steps_Done, n);
    EXPECT_EQ(Pushover_State.i_Fixed_Steps_Done, n);
    int k_second = 0;
    for (int k = 1; k <= 2 * n; ++k) {
        SCOPED_TRACE(k);
        const bool pinned = k <= n;
        const int first_hinge = pinned ? k_pinned : k_fixed;
        const double y = step * (pinned ? k : k - n);
        EXPECT_NEAR(po.PO_Top_Deflection(k), y, 1e-12);
        if (k < first_hinge) {
            EXPECT_EQ(po.PO_Hinge_Text(k), "       ");
            const double shear = (pinned ? 2.0 : 4.0) * ei * beta * beta * beta * y;
            EXPECT_NEAR(po.PO_Top_Shear(k), shear, 0.005 * shear);
        } else if (k == first_hinge) {
            EXPECT_EQ(po.PO_Hinge_Text(k), "PHinge1");
            EXPECT_EQ(po.i_PO_Hinge_Number(k), 1);
        } else if (po.i_PO_Hinge_Number(k) == 2) {
            EXPECT_EQ(po.PO_Hinge_Text(k), "PHinge2");
            k_second = k;
        } else {
            EXPECT_EQ(po.PO_Hinge_Text(k), "P.Hinge");
            EXPECT_EQ(po.i_PO_Hinge_Number(k), 0);
        }
    }
    // the capacity holds the largest moment of the last step of each series, where the elastic
    // pile's would reach 1.26 Mp (pinned) and 1.96 Mp (fixed)
    EXPECT_NEAR(po.PO_Max_Moment(n), mp, 0.03 * mp);
    EXPECT_NEAR(po.PO_Max_Moment(2 * n), mp, 0.03 * mp);
    // the pinned head: the shallowest node of the zone where the elastic moment reaches Mp
    const double x_pinned = Depth_Where_Pinned_Moment_Reaches(mp, step * k_pinned, ei, beta);
    EXPECT_NEAR(po.PO_Hinge_Depth(k_pinned), x_pinned, h);
    EXPECT_LT(std::fabs(po.PO_Hinge_Depth(k_pinned) - pi / (4.0 * beta)), 0.5);
    EXPECT_NEAR(po.PO_Depth_Max_Moment(k_pinned), pi / (4.0 * beta), h);
    // the fixed head: at the head, then a second zone below it
    EXPECT_EQ(po.PO_Hinge_Depth(k_fixed), 0.0);
    ASSERT_GT(k_second, n);
    EXPECT_NEAR(step * (k_second - n), second.Y, step);
    EXPECT_NEAR(po.PO_Hinge_Depth(k_second), second.Depth, 0.05 / beta);

    const std::vector<std::string> plot = folder.Lines("plot.txt");
    // the values of the records, padded to column 119
    auto values = [](int k) { return Plot_Line(Format_Text("(I5)", {k}), "").substr(0, 119); };
    EXPECT_EQ(case_run::Plot_Records(plot, "Line 17a: yieldpoint#"),
              (std::vector<std::string>{values(k_pinned), values(k_fixed)}));
    EXPECT_EQ(case_run::Plot_Records(plot, "Line 17a: yieldsecondpoint#"), std::vector<std::string>{values(k_second)});
    // the node records of the pinned hinge's step: the hinge node yielded, the node above it not
    const std::size_t at = case_run::Find_Line(plot, Plot_Line(Format_Text("(2I5)", {k_pinned, 1}), Label_9po));
    ASSERT_NE(at, case_run::Not_Found);
    const int hinge_node = static_cast<int>(std::lround(po.PO_Hinge_Depth(k_pinned) / h)) + 1;
    EXPECT_EQ(plot[at + static_cast<std::size_t>(hinge_node)].substr(105, 3), "  1");
    EXPECT_EQ(plot[at + static_cast<std::size_t>(hinge_node) - 1].substr(105, 3), "  0");
    const std::vector<std::string> report = folder.Lines("report.txt");
    EXPECT_EQ(case_run::Count_Prefix(report, Format_Text("(I5)", {k_fixed}) + "    Fixed-head    0.00130"), 1);
    const std::size_t row = case_run::Find_Prefix(report, Format_Text("(I5)", {k_fixed}) + "    Fixed-head");
    ASSERT_NE(row, case_run::Not_Found);
    EXPECT_EQ(report[row].substr(86), "PHinge1       0.00");
}

// The pushover study run straight on the pile of the trial tests: a linear pile of EI = 1e6 kN m2
// on k = 50000 kN/m2, 100 increments of 0.2 m.
void Load_Study(int fixity, int distribution, int steps, double dmin, double dmax, int direction = 0) {
    trial_test::Load({});
    Run_Status.ib_ComputePushover = L_True;
    auto& ac = Analysis_Controls;
    ac.i_Pushover_Fixity = fixity;
    ac.i_Pushover_Distribution = distribution;
    ac.i_Pushover_Steps = steps;
    ac.Pushover_Min_Deflection = dmin;
    ac.Pushover_Max_Deflection = dmax;
    ac.i_Pushover_Direction = direction;
    ac.Pushover_Thrust = 0.0;
}

// The head deflections of the steps: arithmetic d(k) = dmin + (k - 1)(dmax - dmin)/(n - 1),
// logarithmic d(k) = dmin + (dmax - dmin) log10(k) / log10(n), or the input list; the generated
// ones negated by the direction flag, the list never; fixity 2 repeats them with a fixed head.
// Every step solved, with the prescribed deflection as its head deflection.
TEST(Pushover, StepTableBySpacingDirectionAndFixity) {
    struct Case {
        const char* Name;
        int Fixity, Distribution, Steps, Direction;
        std::vector<double> List;        // distribution 2
        std::vector<double> Deflections;  // by hand, one series
        const char* Plan;                 // Line 16po values
    };
    const Case cases[] = {
        {"arithmetic, pinned", 0, 1, 5, 0, {}, {0.002, 0.004, 0.006, 0.008, 0.010}, "    5    0    0"},
        {"arithmetic, one step", 1, 1, 1, 0, {}, {0.002}, "    0    1    1"},
        // log10(2) / log10(4) = 1/2; log10(3) / log10(4) = 0.7924812503605781
        {"logarithmic, fixed", 1, 0, 4, 0, {}, {0.001, 0.0055, 0.001 + 0.009 * 0.7924812503605781, 0.01},
         "    0    4    1"},
        {"arithmetic negated, both", 2, 1, 3, 1, {}, {-0.001, -0.0055, -0.01}, "    3    3    2"},
        {"list, direction ignored", 0, 2, 3, 1, {0.003, -0.001, 0.002}, {0.003, -0.001, 0.002}, "    3    0    0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const double dmin = c.Deflections.front() < 0.0 ? -c.Deflections.front() : c.Deflections.front();
        const double dmax = c.Deflections.back() < 0.0 ? -c.Deflections.back() : c.Deflections.back();
        Load_Study(c.Fixity, c.Distribution, c.Steps, dmin, c.Distribution == 2 ? 0.0 : dmax, c.Direction);
        for (std::size_t k = 0; k < c.List.size(); ++k) Analysis_Controls.Pushover_Deflections(static_cast<long>(k + 1)) = c.List[k];
        Run_Pushover_Analysis();
        ASSERT_EQ(Run_Status.i_Error_Code, 0);
        const int n = c.Steps;
        const int steps = c.Fixity == 2 ? 2 * n : n;
        for (int k = 1; k <= steps; ++k) {
            SCOPED_TRACE(k);
            const double d = c.Deflections[static_cast<std::size_t>((k - 1) % n)];
            EXPECT_NEAR(Load_Case_Table.Load_Condition1(k), d, 1e-17);
            EXPECT_EQ(Load_Case_Table.Load_Condition2(k), 0.0);
            EXPECT_EQ(Load_Case_Table.i_Load_Type(k), (c.Fixity == 1 || k > n) ? 5 : 4);
            EXPECT_NEAR(Pushover_Step_Results.PO_Top_Deflection(k), d, 1e-17);
        }
        ASSERT_FALSE(Unit_Plot.Memory_Lines.empty());
        EXPECT_EQ(Unit_Plot.Memory_Lines.front(), Plot_Line(c.Plan, Label_16po));
        EXPECT_EQ(case_run::Count_Lines(Unit_Plot.Memory_Lines, Plot_Line(c.Plan, Label_16)), 1);
        EXPECT_EQ(static_cast<int>(Unit_Messages.Memory_Lines.size()), steps);
    }
}

// The elastic-plastic rule of the stiffness update, as the update leaves the flags: a node has
// yielded where its moment has reached the capacity mp; the first zone runs on through adjacent
// yielded nodes, and a yielded node beyond it marks a second zone.
void Set_Yield_Flags_Of_Capacity(double mp) {
    auto& z = Yield_Zone_State;
    z = {};
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    for (int j = 1; j <= n; ++j) {
        Compute_Node_Forces(j);
        const bool yielded = std::fabs(Node_Arrays.M_Node(j)) >= mp;
        Node_Arrays.b_Node_Yielded(j) = To_Logical(yielded);
        if (!yielded) continue;
        if (!Is_True(z.b_Yield_Zone_1)) {
            z.b_Yield_Zone_1 = L_True;
            z.i_Yield_Zone_Last_Node = j;
        } else if (j <= z.i_Yield_Zone_Last_Node + 1) {
            z.i_Yield_Zone_Last_Node = j;
        } else {
            z.b_Yield_Zone_2 = L_True;
        }
    }
}

// The steps of one series solved one by one with the flags the elastic-plastic update would
// leave for a section of capacity mp (the update itself is the stiffness update's); returns the
// step of the first hinge, 0 when none formed.
int First_Hinge_Step(int load_type, double mp, const std::vector<double>& deflections) {
    int countdown = 0;
    for (std::size_t s = 0; s < deflections.size(); ++s) {
        const int k = static_cast<int>(s + 1);
        Load_Case_Table.i_Load_Type(k) = load_type;
        Load_Case_Table.Load_Condition1(k) = deflections[s];
        Pushover_Step_Results.PO_Hinge_Text(k) = "       ";
        if (!Set_Up_Trial(load_type, deflections[s], 0.0, 0.0, false, 0, false)) return -1;
        if (Iterate_Trial(11, countdown).Outcome != Trial_Outcome::Converged) return -1;
        Set_Yield_Flags_Of_Capacity(mp);
        Record_Pushover_Step(k, 1);
        if (Pushover_Step_Results.i_PO_Hinge_Number(k) == 1) return k;
    }
    return 0;
}

// A pile whose moment reaches its capacity Mp forms its first hinge (Hetenyi 1946): with a fixed
// head at the head, once y reaches Mp / (2 EI beta^2); with a pinned head near the depth
// pi / (4 beta), once (2 EI beta^2 y) e^(-pi/4) sin(pi/4) reaches Mp. Deflections from 0.9 to 1.1
// times the closed-form y in steps of 0.25 %: the first hinge within 0.5 % of it, at the head or
// within one increment of pi / (4 beta) (the hinge is the shallowest yielded node: where the
// moment has passed Mp by 0.25 %, that is beta dx = 0.05 either side of the peak), "PHinge1"
// there and "P.Hinge" at a later yielding step.
TEST(Pushover, FirstHingeWhereTheMomentReachesTheCapacity) {
    const double ei = 1.0e6;
    const double beta = Beta(ei, trial_test::Starting_Modulus);
    const double mp = 500.0;  // kN m
    const double pi = std::acos(-1.0);
    struct Case {
        const char* Name;
        int Load_Type;
        double Y_Hinge;  // closed form
        double Depth;
    };
    const Case cases[] = {
        {"fixed head", 5, mp / (2.0 * ei * beta * beta), 0.0},
        {"pinned head", 4, mp / (2.0 * ei * beta * beta * std::exp(-pi / 4.0) * std::sin(pi / 4.0)), pi / (4.0 * beta)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        trial_test::Load({});
        std::vector<double> deflections;
        for (int s = 0; s <= 80; ++s) deflections.push_back(c.Y_Hinge * (0.9 + 0.0025 * s));
        const int k = First_Hinge_Step(c.Load_Type, mp, deflections);
        ASSERT_GT(k, 1);
        const auto& po = Pushover_Step_Results;
        EXPECT_NEAR(deflections[static_cast<std::size_t>(k - 1)], c.Y_Hinge, 0.005 * c.Y_Hinge);
        EXPECT_EQ(po.PO_Hinge_Text(k - 1), "       ");
        EXPECT_EQ(po.PO_Hinge_Text(k), "PHinge1");
        if (c.Depth == 0.0) {
            EXPECT_EQ(po.PO_Hinge_Depth(k), 0.0);
        } else {
            EXPECT_NEAR(po.PO_Hinge_Depth(k), c.Depth, 0.2);  // within one increment
        }
        EXPECT_NEAR(po.PO_Depth_Max_Moment(k), c.Depth, 0.2);
        // a later step that yields again
        Load_Case_Table.i_Load_Type(k + 1) = c.Load_Type;
        Pushover_Step_Results.PO_Hinge_Text(k + 1) = "       ";
        Set_Yield_Flags_Of_Capacity(mp * 0.9);
        Record_Pushover_Step(k + 1, 1);
        EXPECT_EQ(po.PO_Hinge_Text(k + 1), "P.Hinge");
        EXPECT_EQ(po.i_PO_Hinge_Number(k + 1), 0);
    }
}

// Steps whose yield flags are given: yielding starts at step 4 (nodes 5 and 6), widens at steps 5
// and 6, a separate zone appears at step 7 (node 30) and stays at step 8; yielded nodes adjacent
// to the zone's last node extend it and are not a second hinge. Only the step where a hinge forms
// carries its number.
TEST(Pushover, HingesFollowTheYieldZones) {
    struct Step {
        std::vector<int> Yielded;
        bool Second_Zone;
        const char* Text;
        int Number;
        int Hinge_Node;
    };
    const Step steps[] = {
        {{}, false, "       ", 0, 0},
        {{}, false, "       ", 0, 0},
        {{}, false, "       ", 0, 0},
        {{5, 6}, false, "PHinge1", 1, 5},
        {{4, 5, 6, 7}, false, "P.Hinge", 0, 0},
        {{4, 5, 6, 7, 8}, false, "P.Hinge", 0, 0},
        // 4 to 8 adjacent to the zone's last node 5 extend it; 30 lies beyond it
        {{4, 5, 6, 7, 8, 30}, true, "PHinge2", 2, 30},
        {{4, 5, 6, 7, 8, 30, 31}, true, "P.Hinge", 0, 0},
    };
    trial_test::Load({});
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    for (int j = 1; j <= n; ++j) Node_Arrays.X_Node(j) = 0.2 * (j - 1);
    for (std::size_t s = 0; s < std::size(steps); ++s) {
        const int k = static_cast<int>(s + 1);
        SCOPED_TRACE(k);
        const Step& step = steps[s];
        Load_Case_Table.i_Load_Type(k) = 4;
        Pushover_Step_Results.PO_Hinge_Text(k) = "       ";
        for (int j = 1; j <= n; ++j) Node_Arrays.b_Node_Yielded(j) = L_False;
        for (int j : step.Yielded) Node_Arrays.b_Node_Yielded(j) = L_True;
        Yield_Zone_State.b_Yield_Zone_1 = To_Logical(!step.Yielded.empty());
        Yield_Zone_State.b_Yield_Zone_2 = To_Logical(step.Second_Zone);
        Record_Pushover_Step(k, 1);
        const auto& po = Pushover_Step_Results;
        EXPECT_EQ(po.PO_Hinge_Text(k), step.Text);
        EXPECT_EQ(po.i_PO_Hinge_Number(k), step.Number);
        if (step.Number > 0) {
            EXPECT_DOUBLE_EQ(po.PO_Hinge_Depth(k), 0.2 * (step.Hinge_Node - 1));
        }
    }
    EXPECT_EQ(Pushover_State.i_Hinge_Last_Node(1), 8);
    // the other series keeps its own hinges
    EXPECT_FALSE(Is_True(Pushover_State.b_Hinge1_Found(2)));
    EXPECT_EQ(Pushover_State.i_Pinned_Steps_Done, 8);
}

const std::vector<std::string> Error_28 = {"",
                                           "",
                                           "**** Runtime Error No. 28 ****",
                                           "",
                                           "An error has occured during pushover analysis.",
                                           "Either top deflection or maximum change in deflection is not-a-number ",
                                           "after iteration 1 for pushover analysis.",
                                           "",
                                           "The pushover analysis step is 1"};

// A failed step ends the study with its block and code, without the results section and without
// Lines 16 and 17: deflections that are not numbers (Runtime Error 28, code 228), iterations run
// out (Runtime Error 48, code 248, with the advice on iterations below 1000 passes and on the
// tolerance at 1000), and a head deflection at the deflection limit, once reported with the
// advice on iterations: now said to be the deflection limit (code 248 still ends the study).
TEST(Pushover, FailedStepEndsTheStudyWithItsBlock) {
    const std::vector<std::string> head_48 = {"", "", "", "**** Runtime Error No. 48 ****", ""};
    auto with_head = [&](std::vector<std::string> lines) {
        lines.insert(lines.begin(), head_48.begin(), head_48.end());
        return lines;
    };
    struct Case {
        const char* Name;
        double Tolerance, Limit;
        int Iterations;
        bool Not_A_Number;
        std::vector<std::string> Report;
        int Code;
    };
    const Case cases[] = {
        {"not a number", 1e-10, 2.54, 30, true, Error_28, 228},
        {"iterations", -1.0, 2.54, 30, false,
         with_head({"The limit on iterations has been reached in computing pile pushover analysis. ",
                    "Please increase the maximum number of iterations to 1000 in the Program Options ",
                    "and Settings and repeat the analysis.", ""}),
         248},
        {"1000 iterations", -1.0, 2.54, 999, false,
         with_head({"The limit of 1000 iterations has been reached. Please increase the convergence",
                    "tolerance in the Program Options and Settings and repeat the analysis.", ""}),
         248},
        {"deflection limit", -1.0, 0.001, 30, false,
         with_head({"The pile-head deflection of pushover step 1 reached the maximum deflection limit",
                    "before the solution converged.", "Pile-head deflection of the step =   0.2000E-02",
                    "Maximum deflection limit         =   0.1000E-02",
                    "Please increase the maximum deflection limit in the Program Options and Settings",
                    "or reduce the pushover deflections and repeat the analysis.", ""}),
         248},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load_Study(2, 1, 2, 0.002, 0.004);
        Run_Options.Convergence_Tolerance = c.Tolerance;
        Run_Options.Max_Deflection_Limit = c.Limit;
        Run_Options.i_Iterations_Limit = c.Iterations;
        if (c.Not_A_Number) {
            Pile_Property_Points.Prop_Modulus(1) = std::numeric_limits<double>::quiet_NaN();
            Pile_Property_Points.Prop_Modulus(2) = std::numeric_limits<double>::quiet_NaN();
        }
        Run_Pushover_Analysis();
        EXPECT_EQ(Run_Status.i_Error_Code, c.Code);
        EXPECT_EQ(Unit_Report.Memory_Lines, c.Report);
        EXPECT_EQ(Unit_Plot.Memory_Lines, std::vector<std::string>{Plot_Line("    2    2    2", Label_16po)});
        EXPECT_EQ(Unit_Messages.Memory_Lines,
                  std::vector<std::string>{"Computing pile response for pushover case 1"});
        EXPECT_EQ(Pushover_State.i_Pinned_Steps_Done, 0);
    }
}

// A US run: the node records of a step carry the US label; Line 9po the step and 1.
TEST(Pushover, StepRecordsOfAUSRun) {
    Load_Study(1, 2, 1, 0.0, 0.0);
    Run_Options.IUNITS = 1;
    Analysis_Controls.Pushover_Deflections(1) = 0.001;
    Run_Pushover_Analysis();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const std::vector<std::string>& plot = Unit_Plot.Memory_Lines;
    ASSERT_GE(plot.size(), 103u);
    EXPECT_EQ(plot[1], Plot_Line("    1    1", Label_9po));
    EXPECT_EQ(plot[2].substr(119),
              "Line 10po(  1) : nodal depth(in), y(in), slope(rad), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)");
    EXPECT_EQ(plot[102].substr(119, 14), "Line 10po(101)");
    EXPECT_EQ(plot[102].substr(0, 15), "  0.2000000E+02");
}

// With the code of an earlier study standing, the study builds its steps, writes Line 16po and
// the progress line of step 1 and stops: no results, and the code is the earlier one. Without
// the option nothing happens.
TEST(Pushover, CodeSetOnEntryStopsAtStepOne) {
    Load_Study(0, 1, 3, 0.001, 0.003);
    Run_Status.i_Error_Code = 245;
    Run_Pushover_Analysis();
    EXPECT_EQ(Run_Status.i_Error_Code, 245);
    EXPECT_EQ(Unit_Plot.Memory_Lines, std::vector<std::string>{Plot_Line("    3    0    0", Label_16po)});
    EXPECT_EQ(Unit_Messages.Memory_Lines, std::vector<std::string>{"Computing pile response for pushover case 1"});
    EXPECT_TRUE(Unit_Report.Memory_Lines.empty());
    EXPECT_EQ(Load_Case_Table.Load_Condition1(3), 0.003);

    Load_Study(0, 1, 3, 0.001, 0.003);
    Run_Status.ib_ComputePushover = L_False;
    Run_Pushover_Analysis();
    Write_Pushover_Results();
    EXPECT_TRUE(Unit_Plot.Memory_Lines.empty());
    EXPECT_TRUE(Unit_Report.Memory_Lines.empty());
    EXPECT_EQ(Load_Case_Table.i_Load_Type(1), 0);
}

// Results of three pinned and three fixed steps set by hand: step 2 formed the first hinge of the
// pinned series at 12 ft (144 in), step 5 the first and step 6 the second of the fixed series.
void Set_Results_By_Hand() {
    Run_Status.ib_ComputePushover = L_True;
    auto& ac = Analysis_Controls;
    ac.i_Pushover_Fixity = 2;
    ac.i_Pushover_Distribution = 1;
    ac.i_Pushover_Steps = 3;
    ac.Pushover_Min_Deflection = 0.5;
    ac.Pushover_Max_Deflection = 1.5;
    ac.Pushover_Thrust = 20000.0;
    Pushover_State.i_Pinned_Steps_Done = 3;
    Pushover_State.i_Fixed_Steps_Done = 3;
    auto& po = Pushover_Step_Results;
    for (int k = 1; k <= 6; ++k) {
        Load_Case_Table.i_Load_Type(k) = k <= 3 ? 4 : 5;
        po.PO_Top_Deflection(k) = 0.5 * ((k - 1) % 3 + 1);
        po.PO_Top_Shear(k) = 1000.0 * k;
        po.PO_Max_Moment(k) = 250000.0 * k;
        po.PO_Max_Shear(k) = 1000.0 * k;
        po.PO_Depth_Max_Moment(k) = 12.0 * k;
        po.PO_Depth_Max_Shear(k) = 0.0;
        po.PO_Hinge_Text(k) = "       ";
    }
    po.PO_Hinge_Text(2) = "PHinge1";
    po.i_PO_Hinge_Number(2) = 1;
    po.PO_Hinge_Depth(2) = 144.0;
    po.PO_Hinge_Text(3) = "P.Hinge";
    po.PO_Hinge_Text(5) = "PHinge1";
    po.i_PO_Hinge_Number(5) = 1;
    po.PO_Hinge_Depth(5) = 0.0;
    po.PO_Hinge_Text(6) = "PHinge2";
    po.i_PO_Hinge_Number(6) = 2;
    po.PO_Hinge_Depth(6) = 240.0;
}

// The section in a US run with yield curves: ten columns (the hinge depth only on the rows of a
// hinge), the second series always "Fixed-head"; depths in feet in the table and in inches in
// Line 17; Line 17a after each series with a hinge.
TEST(Pushover, ResultsSectionWithHinges) {
    trial_test::Load({});
    Run_Options.IUNITS = 1;
    Set_Unit_Labels(1);
    MC_Curve_Tables.b_MC_Yield_Curves = L_True;
    Set_Results_By_Hand();
    Write_Pushover_Results();
    const std::vector<std::string> expected = {
        "",
        "--------------------------------------------------------------------------------",
        "                          Results of Push-over Analysis",
        "--------------------------------------------------------------------------------",
        "",
        "Computation Methods Used for Push-over Analyses:",
        " - Computations use both pinned-head and fixed-head conditions",
        " - Computations use an arithmetic distribution of pile-head deflections",
        "",
        "Number of push-over steps                              =            3",
        "Minimum pushover deflection                            =     0.500000 in",
        "Maximum pushover deflection                            =     1.500000 in",
        "Axial thrust force for pushover analysis               =       20000. lbs",
        "",
        "",
        "Pushover  Pile-head  Pile-head  Pile-head Max Moment  Max Shear  Depth to   Depth to    Run     Depth to ",
        "  Point    Fixity   Deflection    Shear     in Pile    in Pile  Max Moment  Max Shear   Msg     P. Hinge ",
        " Number   Condition   inches       lbs    in-lb(abs)  lbs (abs)    feet       feet                feet   ",
        "-------- ---------- ---------- ---------- ---------- ---------- ---------- ---------- ------- ----------",
        "    1     Pin-head      0.5000  1000.0000    250000.  1000.0000     1.0000       0.00        ",
        "    2     Pin-head      1.0000      2000.    500000.      2000.     2.0000       0.00 PHinge1    12.0000",
        "    3     Pin-head      1.5000      3000.    750000.      3000.     3.0000       0.00 P.Hinge",
        "    4    Fixed-head     0.5000      4000.   1000000.      4000.     4.0000       0.00        ",
        "    5    Fixed-head     1.0000      5000.   1250000.      5000.     5.0000       0.00 PHinge1       0.00",
        "    6    Fixed-head     1.5000      6000.   1500000.      6000.     6.0000       0.00 PHinge2    20.0000",
    };
    EXPECT_EQ(Unit_Report.Memory_Lines, expected);
    const std::string label_17 =
        "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft";
    const std::vector<std::string> plot = {
        Plot_Line("    3    3    2", Label_16),
        Plot_Line("    1    4  0.5000000E+00  0.1000000E+04  0.2500000E+06  0.1000000E+04  0.1200000E+02  0.0000000E+00",
                  label_17),
        Plot_Line("    2    4  0.1000000E+01  0.2000000E+04  0.5000000E+06  0.2000000E+04  0.2400000E+02  0.0000000E+00",
                  label_17),
        Plot_Line("    3    4  0.1500000E+01  0.3000000E+04  0.7500000E+06  0.3000000E+04  0.3600000E+02  0.0000000E+00",
                  label_17),
        Plot_Line("    2", "Line 17a: yieldpoint#"),
        Plot_Line("    4    5  0.5000000E+00  0.4000000E+04  0.1000000E+07  0.4000000E+04  0.4800000E+02  0.0000000E+00",
                  label_17),
        Plot_Line("    5    5  0.1000000E+01  0.5000000E+04  0.1250000E+07  0.5000000E+04  0.6000000E+02  0.0000000E+00",
                  label_17),
        Plot_Line("    6    5  0.1500000E+01  0.6000000E+04  0.1500000E+07  0.6000000E+04  0.7200000E+02  0.0000000E+00",
                  label_17),
        Plot_Line("    5", "Line 17a: yieldpoint#"),
        Plot_Line("    6", "Line 17a: yieldsecondpoint#"),
    };
    EXPECT_EQ(Unit_Plot.Memory_Lines, plot);
}

// Without yield curves the table has eight columns; a narrow report six with four-blank gaps;
// SI units in row 3. Fixity 1 rows say "Fixed-head" from their load type.
TEST(Pushover, ResultsColumnsByReportWidthAndCurves) {
    struct Case {
        const char* Name;
        bool Narrow;
        std::vector<std::string> Header;
        std::string Row;
    };
    const Case cases[] = {
        {"eight columns",
         false,
         {"Pushover  Pile-head  Pile-head  Pile-head Max Moment  Max Shear  Depth to   Depth to ",
          "  Point    Fixity   Deflection    Shear     in Pile    in Pile  Max Moment  Max Shear",
          " Number   Condition   meters       kN     kN-m (abs)  kN (abs)    meters     meters  ",
          "-------- ---------- ---------- ---------- ---------- ---------- ---------- ----------"},
         "    1    Fixed-head     0.5000  1000.0000    250000.  1000.0000    12.0000       0.00"},
        {"narrow",
         true,
         {"Pushover     Pile-head     Pile-head     Pile-head    Max Moment     Max Shear",
          "  Point       Fixity      Deflection       Shear        in Pile       in Pile ",
          " Number      Condition      meters          kN        kN-m (abs)     kN (abs) ",
          "--------    ----------    ----------    ----------    ----------    ----------"},
         "    1       Fixed-head        0.5000     1000.0000       250000.     1000.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        trial_test::Load({});
        Run_Status.ib_PrintNarrowReport = To_Logical(c.Narrow);
        Set_Results_By_Hand();
        Analysis_Controls.i_Pushover_Fixity = 1;
        Pushover_State.i_Pinned_Steps_Done = 0;
        Pushover_State.i_Fixed_Steps_Done = 1;
        Load_Case_Table.i_Load_Type(1) = 5;
        Write_Pushover_Results();
        const std::vector<std::string>& r = Unit_Report.Memory_Lines;
        ASSERT_EQ(r.size(), 20u);
        EXPECT_EQ(r[6], " - Computations use fixed-head conditions");
        EXPECT_EQ(case_run::Slice(r, 15, 4), c.Header);
        EXPECT_EQ(r[19], c.Row);
        EXPECT_EQ(Unit_Plot.Memory_Lines.size(), 2u);  // Lines 16 and 17
    }
}

}  // namespace
