// Load cases solved with the bending stiffness of the sections' moment-curvature curves, through
// the entry point: a shaft of user curves that crack under increasing head shear, an
// elastic-plastic pile that reaches its moment capacity, and sections whose curves do not
// cover the thrust of a case. Below cracking and below the capacity the piles are checked
// against the long beam on an elastic foundation (Hetenyi 1946: y(0) = 2 V beta / k, largest
// moment 0.3224 V / beta).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/case_results.h"
#include "analysis/ei_update.h"
#include "base/run_status.h"
#include "records/node_arrays.h"
#include "run/case_run_helpers.h"
#include "support/data_file_run.h"

namespace {

class Nonlinear_EI_Run : public Data_File_Run_Test {
protected:
    Nonlinear_EI_Run() : Data_File_Run_Test("nonlinear_ei") {}
};

// The user curve of the shaft (moment in-lb, bending stiffness lb-in^2), and its stiffness at a
// moment by the straight lines between the points, as the curve is densified.
struct User_Point {
    double M, EI;
};
const User_Point Shaft_Curve[] = {
    {0.0, 2.97e11}, {2173000.0, 2.97e11}, {2400000.0, 1.2e11}, {12000000.0, 9.0e10}, {15000000.0, 4.0e10},
    {16000000.0, 2.0e10}};
constexpr double Cracking_Moment = 2173000.0;  // in-lb
constexpr double Uncracked_EI = 2.97e11;       // lb-in^2

double Shaft_EI_At_Moment(double m) {
    for (std::size_t k = 1; k < std::size(Shaft_Curve); ++k) {
        const User_Point& a = Shaft_Curve[k - 1];
        const User_Point& b = Shaft_Curve[k];
        if (m <= b.M) return a.EI + (b.EI - a.EI) * (m - a.M) / (b.M - a.M);
    }
    return Shaft_Curve[std::size(Shaft_Curve) - 1].EI;
}

// Four head shears of 10, 40, 80 and 150 kips on the shaft: every case converges. Below the
// cracking moment (10 and 40 kips) every node keeps the uncracked stiffness and the head
// deflection and largest moment are the long elastic pile's; at 80 and 150 kips the stiffness
// drops at the nodes whose moment passes cracking, to the curve's stiffness at their moment,
// and stays uncracked where the moment is below it; the head deflects more than the elastic
// pile would.
TEST_F(Nonlinear_EI_Run, CrackingShaftUnderIncreasingHeadShear) {
    EXPECT_EQ(Run_Fixture("user_curve_shaft_us.vin"), 0) << Folder.Read("messages.txt");
    const std::vector<std::string> messages = Folder.Lines("messages.txt");
    const double shears[] = {10000.0, 40000.0, 80000.0, 150000.0};
    const double k = 100.0 * 36.0;  // Ks b, lb/in^2
    const double beta = std::pow(k / (4.0 * Uncracked_EI), 0.25);
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    ASSERT_EQ(n, 101);
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(case_run::Count_Lines(messages, "The convergence criteria have been met for load case " +
                                                      std::to_string(c)), 1);
        ASSERT_TRUE(Is_True(Case_Summary.b_Case_Solved(c)));
        const double v = shears[c - 1];
        const double y0 = 2.0 * v * beta / k;
        const double m_elastic = 0.3224 * v / beta;
        const bool cracked = m_elastic > Cracking_Moment;
        EXPECT_EQ(std::fabs(Case_Summary.Case_Max_Moment(c)) > Cracking_Moment, cracked);
        if (!cracked) {
            EXPECT_NEAR(Case_Summary.Case_Ytop(c), y0, 0.002 * y0);
            EXPECT_NEAR(std::fabs(Case_Summary.Case_Max_Moment(c)), m_elastic, 0.003 * m_elastic);
        } else {
            EXPECT_GT(Case_Summary.Case_Ytop(c), 1.05 * y0);
        }
        int first_cracked = 0;
        for (int i = 1; i <= n; ++i) {
            const double m = std::fabs(Case_Node_Results.Case_M(i, c));
            const double ei = Case_Node_Results.Case_EI(i, c);
            if (m < 0.99 * Cracking_Moment) {
                EXPECT_NEAR(ei, Uncracked_EI, 1e-9 * Uncracked_EI) << "node " << i;
            } else if (m > 1.01 * Cracking_Moment) {
                if (first_cracked == 0) first_cracked = i;
                EXPECT_LT(ei, 0.95 * Uncracked_EI) << "node " << i;
                // 1 %: the densified curve is straight in moment against curvature between its
                // points, the hand curve in stiffness against moment (0.5 % apart at most here)
                EXPECT_NEAR(ei, Shaft_EI_At_Moment(m), 0.01 * Shaft_EI_At_Moment(m)) << "node " << i;
            }
        }
        // the drop begins below the free head, where the moment first passes cracking
        if (cracked) {
            ASSERT_GT(first_cracked, 1);
            EXPECT_LT(std::fabs(Case_Node_Results.Case_M(first_cracked - 1, c)), 1.01 * Cracking_Moment);
        } else {
            EXPECT_EQ(first_cracked, 0);
        }
    }
}

// An elastic-plastic pile of Mp = 200 kN-m: under 10 kN the long elastic pile; under 200 kN,
// whose elastic moment would be 255 kN-m, the moment stops at the capacity over one zone of
// yielded nodes below the head, and the head deflects more than the elastic pile would.
TEST_F(Nonlinear_EI_Run, ElasticPlasticPileStopsAtItsCapacity) {
    EXPECT_EQ(Run_Fixture("elastic_plastic_yield_si.vin"), 0) << Folder.Read("messages.txt");
    const double ei = 25000000.0 * 0.0490873852123;
    const double k = 20000.0;
    const double beta = std::pow(k / (4.0 * ei), 0.25);
    const double capacity = 200.0;

    ASSERT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));
    EXPECT_NEAR(Case_Summary.Case_Ytop(1), 2.0 * 10.0 * beta / k, 0.002 * 2.0 * 10.0 * beta / k);
    EXPECT_NEAR(std::fabs(Case_Summary.Case_Max_Moment(1)), 0.3224 * 10.0 / beta, 0.003 * 0.3224 * 10.0 / beta);

    ASSERT_TRUE(Is_True(Case_Summary.b_Case_Solved(2)));
    EXPECT_NEAR(std::fabs(Case_Summary.Case_Max_Moment(2)), capacity, 1e-4 * capacity);
    EXPECT_GT(Case_Summary.Case_Ytop(2), 1.2 * 2.0 * 200.0 * beta / k);
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    int yielded = 0;
    for (int i = 1; i <= n; ++i) {
        EXPECT_LE(std::fabs(Case_Node_Results.Case_M(i, 2)), capacity * (1.0 + 1e-4)) << i;
        if (Is_True(Node_Arrays.b_Node_Yielded(i))) {
            ++yielded;
            EXPECT_NEAR(std::fabs(Case_Node_Results.Case_M(i, 2)), capacity, 0.01 * capacity) << i;
        }
    }
    EXPECT_GT(yielded, 0);
    EXPECT_TRUE(Is_True(Yield_Zone_State.b_Yield_Zone_1));
    EXPECT_FALSE(Is_True(Yield_Zone_State.b_Yield_Zone_2));
}

// Two user-curve sections: the lower one's two curves replace the run's thrusts, the upper one
// has a curve for the first thrust only. A case between the two thrusts needs the upper
// section's second curve, which it does not have: Runtime Error 65 ends the run before the
// first pass instead of solving with a stiffness of zero.
TEST_F(Nonlinear_EI_Run, SectionWithoutTheCurveOfTheThrustEndsTheRun) {
    const std::string shaft = Test_Data_Text("nonlinear_ei/user_curve_shaft_us.vin");
    const std::string sections_from = "SECTIONS\n1\n1\n13\n60.0\n0\n36.0\n1\n0\n";
    const std::string sections_to =
        "SECTIONS\n2\n1\n13\n30.0\n0\n36.0\n1\n0\n5\n2173000.0\n2.97E11\n2400000.0\n1.2E11\n12000000.0\n"
        "9.0E10\n15000000.0\n4.0E10\n16000000.0\n2.0E10\n2\n13\n30.0\n0\n36.0\n2\n0\n2\n2173000.0\n2.97E11\n"
        "16000000.0\n2.0E10\n100000\n";
    std::string input = case_run::Replaced(shaft, sections_from, sections_to);
    input = case_run::Replaced(input, "1 1 10000.0 0.0 0.0 1 1", "1 1 10000.0 0.0 50000.0 1 1");
    ASSERT_FALSE(input.empty());
    EXPECT_EQ(Folder.Run_Input(input), 265);
    const std::string problem = "Problem:  Pile section 1 has no moment-curvature curve for axial thrust number 2,";
    EXPECT_EQ(case_run::Count_Lines(Folder.Lines("messages.txt"), problem), 1);
    EXPECT_EQ(case_run::Count_Lines(Folder.Lines("report.txt"), problem), 1);
    EXPECT_EQ(case_run::Count_Prefix(Folder.Lines("messages.txt"), "Iteration "), 0);
}

}  // namespace
