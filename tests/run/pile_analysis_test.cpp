// Whole pile analyses through VGO checked against closed-form solutions and against the
// equilibrium of the pile as a free body.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/case_results.h"
#include "records/node_arrays.h"
#include "run/case_run_helpers.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

// The pile and soil of the elastic-subgrade inputs: b = 1 m, EI = E pi b^4 / 64, Ks = 20000 kN/m3.
const double Pile_EI = 25000000.0 * 0.0490873852123;  // kN m2
const double Subgrade_k = 20000.0 * 1.0;              // Ks b, kN/m2
const double Head_Shear = 100.0;                      // kN
const double Beta = std::pow(Subgrade_k / (4.0 * Pile_EI), 0.25);  // 1/m

// The summary line of the number of iterations: the label and the count as I14.
std::string Iterations_Line(int iterations) {
    std::string count = std::to_string(iterations);
    return "Number of iterations             = " + std::string(14 - count.size(), ' ') + count;
}

// A pile of beta L = 7.6 behaves as infinitely long: with a head shear V and no moment the
// beam on an elastic foundation (Hetenyi 1946) gives y(0) = 2 V beta / k and the largest
// moment 0.3224 V / beta at beta x = pi/4, with beta = (k / 4 EI)^(1/4).
TEST(Pile_Analysis, LongElasticPileMatchesTheBeamOnElasticFoundation) {
    Reset_All_Records();
    Run_Folder folder;
    const int status = folder.Run_Input(Test_Data_Text("analysis/elastic_subgrade_si.vin"));
    EXPECT_EQ(status, 0) << folder.Read("messages.txt");

    const double y0 = 2.0 * Head_Shear * Beta / Subgrade_k;
    const double m_max = 0.3224 * Head_Shear / Beta;

    ASSERT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));
    EXPECT_NEAR(Case_Summary.Case_Ytop(1), y0, 0.01 * y0);
    EXPECT_NEAR(std::fabs(Case_Summary.Case_Max_Moment(1)), m_max, 0.01 * m_max);
    // beta x = pi / 4 for the depth of the largest moment, within one increment of 0.3 m
    EXPECT_NEAR(Case_Summary.Case_Depth_Max_Moment(1), 3.141592653589793 / 4.0 / Beta, 0.3);
    // a linear soil and an elastic pile: the second pass repeats the first, and the case is
    // accepted at the earliest iteration allowed, the sixth
    EXPECT_EQ(case_run::Count_Lines(folder.Lines("report.txt"), Iterations_Line(6)), 1);
}

// The same pile with its head held against rotation (load type 2, slope 0): Hetenyi's guided
// end gives y(0) = V beta / k and the head moment -V / (2 beta), the largest of the pile.
TEST(Pile_Analysis, FixedHeadLongPileMatchesTheBeamOnElasticFoundation) {
    Reset_All_Records();
    Run_Folder folder;
    const int status = folder.Run_Input(Test_Data_Text("analysis/elastic_subgrade_fixed_head_si.vin"));
    EXPECT_EQ(status, 0) << folder.Read("messages.txt");

    const double y0 = Head_Shear * Beta / Subgrade_k;
    const double m0 = -Head_Shear / (2.0 * Beta);
    ASSERT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));
    EXPECT_NEAR(Case_Summary.Case_Ytop(1), y0, 0.01 * y0);
    EXPECT_NEAR(Case_Summary.Case_Mtop(1), m0, 0.01 * std::fabs(m0));
    EXPECT_NEAR(Case_Summary.Case_Max_Moment(1), m0, 0.01 * std::fabs(m0));
    EXPECT_EQ(Case_Summary.Case_Depth_Max_Moment(1), 0.0);
    // the head slope is held at 0 by the head equations; only round-off remains
    EXPECT_NEAR(Case_Summary.Case_Slope_Top(1), 0.0, 1e-12);
    const std::vector<std::string> report = folder.Lines("report.txt");
    EXPECT_EQ(case_run::Count_Lines(report, "(Zero slope for this load indicates fixed-head conditions)"), 1);
    EXPECT_EQ(case_run::Count_Lines(report, Iterations_Line(6)), 1);
}

// The pile as a free body, from the results stored for the case: the head shear and the soil
// reaction balance, V + integral of p dx = 0, and so do the moments about the head,
// integral of p x dx = M(0) with M = EI y''. The integrals are trapezoid sums over h = 0.3 m.
// Summed over the nodes, the finite-difference equations telescope into exactly these sums:
// the central-difference shear condition at the head and the tip equation leave half an
// increment of soil to each end node. What remains is round-off of the 101 node equations,
// about 1e-16 of their terms (EI y / h^3, some 1e5 kN): the bound of 1e-6 V (and 1e-6 V / beta
// for the moments) lies far above it and far below the imbalance of any mistake in the scheme,
// such as a full increment of soil at the head (h/2 p(0) = 3.8 to 7.6 kN here) or the
// discretisation error of order (beta h)^2 = 0.6 % of V.
TEST(Pile_Analysis, SolvedCasesAreInEquilibrium) {
    struct Case {
        const char* File;
        bool Fixed_Head;
    };
    const Case cases[] = {{"analysis/elastic_subgrade_si.vin", false},
                          {"analysis/elastic_subgrade_fixed_head_si.vin", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        Reset_All_Records();
        Run_Folder folder;
        ASSERT_EQ(folder.Run_Input(Test_Data_Text(c.File)), 0);
        ASSERT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));

        const int n = Analysis_Scalars.i_Number_of_Nodes;
        ASSERT_EQ(n, 101);
        const double h = 30.0 / 100.0;
        double force = 0.0;
        double moment = 0.0;
        for (int i = 1; i < n; ++i) {
            const double x1 = (i - 1) * h;
            const double x2 = i * h;
            const double p1 = Case_Node_Results.Case_P(i, 1);
            const double p2 = Case_Node_Results.Case_P(i + 1, 1);
            force += 0.5 * (p1 + p2) * h;
            moment += 0.5 * (p1 * x1 + p2 * x2) * h;
        }
        // the free head carries no moment; the fixed head's moment is the restraint found
        const double head_moment = c.Fixed_Head ? Case_Node_Results.Case_M(1, 1) : 0.0;
        EXPECT_NEAR(Head_Shear + force, 0.0, 1e-6 * Head_Shear);
        EXPECT_NEAR(moment - head_moment, 0.0, 1e-6 * Head_Shear / Beta);
        // the stored head shear is the applied one
        EXPECT_NEAR(Case_Node_Results.Case_V(1, 1), Head_Shear, 1e-6 * Head_Shear);
        // the restraint moment is not zero: the balance is not trivially met
        if (c.Fixed_Head) {
            EXPECT_LT(head_moment, -0.9 * Head_Shear / (2.0 * Beta));
        }
    }
}

}  // namespace
