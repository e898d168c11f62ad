// Whole runs of an elastic pile (b = 24 in, 50 ft) in one layer of sand through VGO: the soil
// reaction balances the head shear and moment, and at the depth of the acceptance values the
// reaction the run stores is the hand p-y curve at the deflection found there. A friction angle
// outside 20..48 deg counts warning 302 at every node of every pass but writes its block once
// per run; a second call writes it again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/case_results.h"
#include "records/node_arrays.h"
#include "base/error_records.h"
#include "run/case_run_helpers.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

constexpr double Head_Shear = 30000.0;  // lbs
constexpr double Increment = 6.0;       // in: 50 ft in 100 increments

// Reese, Cox and Koop (1974) at 5 ft (the acceptance values): pm = 466.35 lb/in at ym = 0.4 in,
// n = 2.905, on the parabola p = pm (y / ym)^(1/n) between yk = 0.0386 and ym.
double Reese_Hand_p(double y) {
    EXPECT_GT(y, 0.0386);
    EXPECT_LT(y, 0.4);
    return 466.35 * std::pow(y / 0.4, 1.0 / 2.905);
}

// API RP 2A at 10 ft: A pu = 0.9 x 1827.14 lb/in, kz = 90 x 120 = 10800 lb/in2.
double API_Hand_p(double y) {
    const double A_pu = 0.9 * 1827.14;
    return A_pu * std::tanh(10800.0 * y / A_pu);
}

struct Sand_Run {
    const char* File;
    int Node;              // the node at the depth of the hand curve
    double (*Hand_p)(double y);
};

TEST(Sand_Pile, TheSoilReactionBalancesTheHeadAndFollowsTheHandCurve) {
    const Sand_Run runs[] = {{"soil/reese_sand_pile.vin", 11, Reese_Hand_p}, {"soil/api_sand_pile.vin", 21, API_Hand_p}};
    for (const Sand_Run& r : runs) {
        SCOPED_TRACE(r.File);
        Reset_All_Records();
        Run_Folder folder;
        ASSERT_EQ(folder.Run_Input(Test_Data_Text(r.File)), 0) << folder.Read("messages.txt");
        ASSERT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));
        const int n = Analysis_Scalars.i_Number_of_Nodes;
        ASSERT_EQ(n, 101);
        // V + integral of p dx = 0 and integral of p x dx = M(0) = 0 (trapezoids over the
        // increments, which the difference equations telescope into; see Pile_Analysis).
        double force = 0.0, moment = 0.0;
        for (int i = 1; i < n; ++i) {
            const double x1 = (i - 1) * Increment, x2 = i * Increment;
            const double p1 = Case_Node_Results.Case_P(i, 1), p2 = Case_Node_Results.Case_P(i + 1, 1);
            force += 0.5 * (p1 + p2) * Increment;
            moment += 0.5 * (p1 * x1 + p2 * x2) * Increment;
        }
        EXPECT_NEAR(Head_Shear + force, 0.0, 1e-6 * Head_Shear);
        EXPECT_NEAR(moment, 0.0, 1e-6 * Head_Shear * 100.0);
        // the soil resists: the reaction opposes the deflection at the depth of the hand curve
        const double y = Case_Node_Results.Case_Y(r.Node, 1);
        const double p = Case_Node_Results.Case_P(r.Node, 1);
        ASSERT_GT(y, 0.0);
        EXPECT_NEAR(-p, r.Hand_p(y), 1e-4 * r.Hand_p(y));
    }
}

TEST(Sand_Pile, Warning302IsCountedAtEveryNodeAndItsBlockWrittenOncePerRun) {
    const std::string input = case_run::Replaced(Test_Data_Text("soil/reese_sand_pile.vin"),
                                                 "60.0 35.0 90.0\n60.0 35.0 90.0\n", "60.0 50.0 90.0\n60.0 50.0 90.0\n");
    ASSERT_FALSE(input.empty());
    const std::string block_line = "An unreasonable value for friction angle was input for a Reese sand layer. ";
    Reset_All_Records();
    for (int call = 1; call <= 2; ++call) {
        SCOPED_TRACE(call);
        Run_Folder folder;
        EXPECT_EQ(folder.Run_Input(input), -302);
        EXPECT_EQ(case_run::Count_Lines(folder.Lines("messages.txt"), block_line), 1);
        // the last case's passes, every node of each
        const int count = Warning_Log.Warning_Count(302);
        EXPECT_GT(count, 5 * 101);
        EXPECT_EQ(count % 101, 0);
        const std::vector<std::string> report = folder.Lines("report.txt");
        EXPECT_EQ(case_run::Count_Lines(report, "The following warning was reported " + std::to_string(count) + " times"),
                  1);
    }
}

// API sand at 25 deg with the default k: warning 3030 only counted, no block in the run messages.
TEST(Sand_Pile, APISandWarningsAreOnlyCounted) {
    const std::string input = case_run::Replaced(Test_Data_Text("soil/api_sand_pile.vin"),
                                                 "60.0 35.0 90.0\n60.0 35.0 90.0\n", "60.0 25.0 0.0\n60.0 25.0 0.0\n");
    ASSERT_FALSE(input.empty());
    Reset_All_Records();
    Run_Folder folder;
    EXPECT_EQ(folder.Run_Input(input), -3030);
    EXPECT_EQ(case_run::Count_Prefix(folder.Lines("messages.txt"), "**** Warning"), 0);
    EXPECT_GT(Warning_Log.Warning_Count(3030), 101);
}

}  // namespace
