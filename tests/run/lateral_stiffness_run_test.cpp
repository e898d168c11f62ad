// Whole runs of piles under an axial thrust past their critical load: the case, the pile-length
// trial or the study step whose pile the thrust left without lateral stiffness ends with Runtime
// Error 83, the run goes on with the other cases and studies, and its status keeps the error
// (283). Below the critical load the case is solved as before.
//
// The long pile of tests/data/lateral_stiffness is the elastic pile of the examples: b = 1 m,
// EI = 25e6 x 0.0490873852123 kN m2, k = 20000 kN/m2, 30 m long (beta L = 7.6), free head under a
// shear V of 100 kN. A long beam-column on an elastic foundation (see the header of
// tests/analysis/lateral_stiffness_test.cpp) has at a free head
//   y(0) = 2 V beta / k * sqrt(1 - q) / (1 - 2 q),  q = P / (2 sqrt(k EI)),
// and buckles at q = 1/2, P = sqrt(k EI) = 1.567E+05 kN.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/case_results.h"
#include "base/run_status.h"
#include "run/case_run_helpers.h"
#include "support/data_file_run.h"

namespace {

using case_run::Count_Lines;
using case_run::Find_Line;
using case_run::Find_Prefix;
using case_run::Not_Found;
using case_run::Slice;

constexpr double V = 100.0;                       // kN
constexpr double K = 20000.0;                     // kN/m2
constexpr double EI = 25000000.0 * 0.0490873852123;  // kN m2
const double Beta = std::pow(K / (4.0 * EI), 0.25);

double Closed_Form_Head_Deflection(double thrust) {
    const double q = thrust / (2.0 * std::sqrt(K * EI));
    return 2.0 * V * Beta / K * std::sqrt(1.0 - q) / (1.0 - 2.0 * q);
}

const std::string Error_End = "The analysis ended due to runtime error No. 83.";

// The block as both files have it. what: the case, trial or step; thrust: its E12.4 field, as
// gfortran writes it.
std::vector<std::string> Error_Block(const std::string& what, const std::string& thrust) {
    return {"",
            "",
            "**** Runtime Error No. 83 ****",
            "",
            "An error in the analysis was detected by the program. ",
            "",
            "Problem:  The axial thrust has taken away the lateral stiffness of the pile.",
            "",
            "          " + what,
            "          Axial thrust = " + thrust + " kN",
            "          The thrust is above the critical (buckling) load of the pile in this soil:",
            "          the solved system of the pile is not positive definite, and a solution",
            "          past this load has no physical meaning, whatever deflection it gives.",
            "",
            "Solution: Please check the axial thrust and the soil properties for accuracy, ",
            "          and reduce the thrust or increase the stiffness of the pile if necessary.",
            ""};
}

class Lateral_Stiffness_Run : public Data_File_Run_Test {
protected:
    Lateral_Stiffness_Run() : Data_File_Run_Test("lateral_stiffness") {}

    int Run_File(const std::string& name) {
        const int status = Run_Fixture(name);
        Report = Folder.Lines("report.txt");
        Messages = Folder.Lines("messages.txt");
        Plot = Folder.Lines("plot.txt");
        return status;
    }

    // The block is in the run-message file at line `at`, and in the report after the case
    // heading with the sentence of the recorded code.
    void Expect_Block(const std::string& what, const std::string& thrust) {
        const std::vector<std::string> block = Error_Block(what, thrust);
        const std::size_t at = Find_Line(Messages, "**** Runtime Error No. 83 ****");
        ASSERT_NE(at, Not_Found);
        EXPECT_EQ(Slice(Messages, at - 2, block.size()), block);
        const std::size_t in_report = Find_Line(Report, "**** Runtime Error No. 83 ****");
        ASSERT_NE(in_report, Not_Found);
        EXPECT_EQ(Slice(Report, in_report - 2, block.size()), block);
        EXPECT_EQ(Report[in_report - 2 + block.size() + 2], "Veska ended prematurely due to runtime error number RUN00083");
    }

    std::vector<std::string> Report, Messages, Plot;
};

TEST_F(Lateral_Stiffness_Run, BelowTheCriticalLoadTheCaseIsSolvedAsTheClosedFormGivesIt) {
    EXPECT_EQ(Run_File("long_pile_thrust_1e5.vin"), 0) << Folder.Read("messages.txt");
    EXPECT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));
    const double exact = Closed_Form_Head_Deflection(1.0e5);
    EXPECT_NEAR(exact, 0.00576, 0.000005);
    EXPECT_NEAR(Case_Summary.Case_Ytop(1), exact, 0.01 * exact);
    EXPECT_EQ(Find_Line(Messages, "**** Runtime Error No. 83 ****"), Not_Found);
    EXPECT_EQ(Count_Lines(Messages, "The analysis ended normally. "), 1);
}

struct Past_Case {
    const char* File;
    const char* Thrust;  // E12.4
};

const Past_Case Past_Cases[] = {
    {"long_pile_thrust_2e5.vin", "  0.2000E+06"},
    {"long_pile_thrust_3_5e5.vin", "  0.3500E+06"},
    {"long_pile_thrust_1e20.vin", "  0.1000E+21"},
};

TEST_F(Lateral_Stiffness_Run, PastTheCriticalLoadTheCaseEndsWithTheError) {
    for (const Past_Case& c : Past_Cases) {
        SCOPED_TRACE(c.File);
        Reset_All_Records();
        EXPECT_EQ(Run_File(c.File), 283);
        EXPECT_FALSE(Is_True(Case_Summary.b_Case_Solved(1)));
        Expect_Block("Load case 1", c.Thrust);
        // no results section, completion code 0, and the run ends on the error
        EXPECT_EQ(Find_Line(Report, std::string(19, ' ') + "for Lateral Loading for Load Case Number 1"), Not_Found);
        const auto codes = case_run::Plot_Records(Plot, "Line 9a:");
        ASSERT_EQ(codes.size(), 1u);
        EXPECT_EQ(codes[0].substr(0, 10), "    1    0");
        EXPECT_GE(Count_Lines(Messages, Error_End), 1);
        EXPECT_EQ(Messages[Messages.size() - 4], Error_End) << Folder.Read("messages.txt");
        EXPECT_EQ(Count_Lines(Messages, "The analysis ended normally. "), 0);
    }
}

TEST_F(Lateral_Stiffness_Run, TheOtherCasesGoOnAndTheStatusKeepsTheError) {
    EXPECT_EQ(Run_File("two_cases_one_past.vin"), 283);
    EXPECT_FALSE(Is_True(Case_Summary.b_Case_Solved(1)));
    ASSERT_TRUE(Is_True(Case_Summary.b_Case_Solved(2)));
    const double exact = Closed_Form_Head_Deflection(1.0e5);
    EXPECT_NEAR(Case_Summary.Case_Ytop(2), exact, 0.01 * exact);
    Expect_Block("Load case 1", "  0.2000E+06");
    // the block and the end of case 1 come before case 2 is computed
    const std::size_t block = Find_Line(Messages, "**** Runtime Error No. 83 ****");
    const std::size_t case_2 = Find_Line(Messages, "Computing lateral response of pile for load number 2");
    ASSERT_NE(case_2, Not_Found);
    EXPECT_LT(block, case_2);
    EXPECT_EQ(Find_Line(Messages, Error_End, block), block + 16);
    EXPECT_NE(Find_Line(Report, std::string(19, ' ') + "for Lateral Loading for Load Case Number 2"), Not_Found);
}

TEST_F(Lateral_Stiffness_Run, APileLengthTrialPastItsCriticalLoadEndsTheStudy) {
    EXPECT_EQ(Run_File("length_study_past.vin"), 283);
    // the case itself is below its critical load
    ASSERT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));
    const double exact = Closed_Form_Head_Deflection(1.0e5);
    EXPECT_NEAR(Case_Summary.Case_Ytop(1), exact, 0.01 * exact);
    // The block names the trial; the trials before it stand.
    const std::size_t at = Find_Prefix(Messages, "          Load case 1, pile-length trial ");
    ASSERT_NE(at, Not_Found);
    const int trial = std::stoi(Messages[at].substr(std::string("          Load case 1, pile-length trial ").size()));
    EXPECT_GT(trial, 1);
    Expect_Block("Load case 1, pile-length trial " + std::to_string(trial), "  0.1000E+06");
    const auto points = case_run::Plot_Records(Plot, "Line 12:");
    ASSERT_EQ(static_cast<int>(points.size()), trial - 1);
    // trial 1 is the full pile
    EXPECT_NEAR(std::stod(points[0].substr(0, 15)), 30.0, 1e-6);
    EXPECT_NEAR(std::stod(points[0].substr(15, 15)), Case_Summary.Case_Ytop(1), 1e-6 * exact);
    EXPECT_NE(Find_Line(Report, std::string(12, ' ') + "Pile-head Deflection vs. Pile Length for Load Case 1"), Not_Found);
    EXPECT_EQ(Messages[Messages.size() - 4], Error_End);
}

// A steel pipe in sand, nonlinear in its p-y curves and its bending stiffness, under 8000 kN:
// the iterations converge, on a head deflection against the 100 kN shear, but the secant system
// they converge on is not positive definite.
TEST_F(Lateral_Stiffness_Run, ANonlinearPilePastItsCriticalLoadEndsWithTheError) {
    EXPECT_EQ(Run_File("nonlinear_pipe_sand_past.vin"), 283);
    EXPECT_FALSE(Is_True(Case_Summary.b_Case_Solved(1)));
    Expect_Block("Load case 1", "  0.8000E+04");
    // it converged: the block follows the last iteration line
    const std::size_t block = Find_Line(Messages, "**** Runtime Error No. 83 ****");
    ASSERT_NE(block, Not_Found);
    EXPECT_EQ(Messages[block - 3].compare(0, 10, "Iteration "), 0);
    EXPECT_EQ(Find_Prefix(Messages, "Runtime Error No. 10"), Not_Found);
}

}  // namespace
