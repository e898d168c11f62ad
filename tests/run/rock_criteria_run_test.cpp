// Whole runs through VGO of an elastic pile, 40 ft long, in one layer of weak rock, vuggy
// limestone, massive rock or Piedmont residual soil (US units; the inputs are under
// tests/data/soil): each case converges, the soil reaction of the results balances the head
// shear and has no moment about the head (the head is free), and the reaction at the head node
// is the criterion's curve at the head deflection, worked out here by hand. The warning count of
// a vuggy limestone layer follows the passes of the case, the rock pre-pass counted once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/case_results.h"
#include "records/node_arrays.h"
#include "records/soil_layer_table.h"
#include "base/error_records.h"
#include "run/case_run_helpers.h"
#include "soil/rock_py_curves.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

constexpr double Pile_Length = 480.0;  // in
constexpr int Nodes = 101;

// The reaction p at the head deflection y by hand from the layer's curve at the ground (z = 0,
// the rock surface).
struct Run_Case {
    const char* File;
    double Head_Shear;                     // lb
    double (*Head_Reaction)(double y);     // lb/in, for y > 0
};

// Weak rock at its surface: x_r = 1e-8 in, k_ir = 100, p_ur = alpha_r q_ur b = 0.5 x 200 x 24 =
// 2400 lb/in, y_rm = 0.012 in; the head deflection lies beyond y_A (about 5.6e-4 in), on the
// quarter-power piece 1200 (y / 0.012)^0.25.
double Weak_Rock_At_Surface(double y) {
    const double alpha_r = 1.0 - 0.006666666667 * 75.0;
    const double p_ur = alpha_r * 200.0 * 24.0 * (1.0 + 1.4 * 1.0e-8 / 24.0);
    return std::fmin(p_ur, p_ur / 2.0 * std::pow(y / 0.012, 0.25));
}

// Vuggy limestone, b = 36 in, s_u = 1000 psi: between 0.0144 and 0.0864 in, 100,000 (y - 0.0144)
// + 28,800.
double Vuggy_Limestone_At_Surface(double y) { return 100000.0 * (y - 0.0144) + 28800.0; }

// Piedmont, Es_i = 22 x 10 = 220 lb/in3, b = 24 in: between 0.024 and 0.9 in the logarithmic
// piece.
double Piedmont_At_Surface(double y) {
    return 220.0 * 24.0 * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / 24.0));
}

// Massive rock at its surface (H = 0, every stress 0): the resistance of the Liang et al. wedge
// and flow terms with the layer's values, the pile's EI from the run.
double Massive_Rock_At_Surface(double y) {
    Massive_Rock_Inputs in{};
    in.US = true;
    in.b = 36.0;
    in.q_u = 1000.0;
    in.m_i = Soil_Layer_Table.Mi_Point(1);
    in.GSI = 100.0;
    in.nu = 0.25;
    in.E_i = 200000.0;
    in.E_m_input = 0.0;
    in.EI = Node_Arrays.EI_Initial_Node(1);
    in.gamma = 138.24 / 1728.0;
    const Massive_Rock_Resistance r = Massive_Rock_Ultimate(in);
    // K_i by hand: (36 / 12) E_m e^-0.5 (EI / (E_m 36^4))^0.284 with E_m = 2000 e^(100 / 21.7).
    const double E_m = 2000.0 * std::exp(100.0 / 21.7);
    const double K_i = 3.0 * E_m * std::exp(-0.5) * std::pow(in.EI / (E_m * std::pow(36.0, 4)), 0.284);
    EXPECT_NEAR(r.K_i, K_i, 1e-9 * K_i);
    return y / (1.0 / K_i + y / r.p_u);
}

const Run_Case Cases[] = {
    {"soil/weak_rock_us.vin", 20000.0, Weak_Rock_At_Surface},
    {"soil/vuggy_limestone_us.vin", 500000.0, Vuggy_Limestone_At_Surface},
    {"soil/massive_rock_us.vin", 50000.0, Massive_Rock_At_Surface},
    {"soil/piedmont_us.vin", 10000.0, Piedmont_At_Surface},
};

TEST(Rock_Criteria_Run, TheSoilReactionBalancesTheHeadShear) {
    for (const Run_Case& c : Cases) {
        SCOPED_TRACE(c.File);
        Reset_All_Records();
        Run_Folder folder;
        ASSERT_EQ(folder.Run_Input(Test_Data_Text(c.File)), 0) << folder.Read("messages.txt");
        ASSERT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));
        ASSERT_EQ(Analysis_Scalars.i_Number_of_Nodes, Nodes);
        // Trapezoid sums over h = 4.8 in: V + integral of p dx = 0 and integral of p x dx = M(0) = 0.
        const double h = Pile_Length / (Nodes - 1);
        double force = 0.0, moment = 0.0;
        for (int i = 1; i < Nodes; ++i) {
            const double p1 = Case_Node_Results.Case_P(i, 1), p2 = Case_Node_Results.Case_P(i + 1, 1);
            force += 0.5 * (p1 + p2) * h;
            moment += 0.5 * (p1 * (i - 1) * h + p2 * i * h) * h;
        }
        EXPECT_NEAR(c.Head_Shear + force, 0.0, 1e-6 * c.Head_Shear);
        EXPECT_NEAR(moment, 0.0, 1e-6 * c.Head_Shear * Pile_Length);
        // The head node: the reaction opposes the deflection and follows the curve (the modulus
        // comes from the deflection of the pass before, within the tolerance of 1e-10 in).
        const double y = Case_Node_Results.Case_Y(1, 1);
        ASSERT_GT(y, 0.0);
        const double p = c.Head_Reaction(y);
        EXPECT_NEAR(-Case_Node_Results.Case_P(1, 1), p, 1e-6 * p);
    }
}

// Vuggy limestone of 800 psi (warning 308 at the 100 nodes below the top): the pre-pass, the
// pass before the first solution and one pass after each iteration but the last count it, so
// 100 (iterations + 1) times, not 100 x 101 more for a pre-pass repeated at every node.
TEST(Rock_Criteria_Run, TheWarningCountOfTheRockPrePass) {
    Reset_All_Records();
    std::string input = case_run::Replaced(Test_Data_Text("soil/vuggy_limestone_us.vin"),
                                           "138.24 2000.0\n138.24 2000.0\n", "138.24 800.0\n138.24 800.0\n");
    input = case_run::Replaced(input, "1 1 500000.0", "1 1 50000.0");
    ASSERT_FALSE(input.empty());
    Run_Folder folder;
    ASSERT_EQ(folder.Run_Input(input), -308);
    const std::vector<std::string> report = folder.Lines("report.txt");
    const std::size_t summary = case_run::Find_Prefix(report, "Number of iterations             = ");
    ASSERT_NE(summary, case_run::Not_Found);
    const int iterations = std::stoi(report[summary].substr(35));
    const std::string count_line = "The following warning was reported " + std::to_string(100 * (iterations + 1)) + " times";
    EXPECT_EQ(case_run::Count_Lines(report, count_line), 1) << "iterations " << iterations;
}

}  // namespace
