// Whole runs whose load cases end in each of the ways the load-case loop knows: solved, past the
// deflection limit (Runtime Error 9), deflections or forces that are not finite numbers (Runtime
// Error 28), out of iterations (Runtime Error 10), and switched off; with the end sentence and
// status of the run that follow from the counts of analysed and solved cases.
//
// The elastic subgrade is linear, so a case on it alone is solved at the sixth iteration. The
// inputs that must keep iterating add a tip-shear curve, which the finite-difference pass takes
// from the tip deflection of the pass before: a linear curve makes each change of deflection a
// constant fraction of the one before (geometric convergence), and a curve that jumps at once
// to its full value flips the sign of the tip deflection at every pass, so the deflections
// alternate between two shapes for ever.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/case_results.h"
#include "run/case_run_helpers.h"
#include "base/run_status.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

using case_run::Count_Lines;
using case_run::Count_Prefix;
using case_run::Find_Line;
using case_run::Find_Prefix;
using case_run::Not_Found;
using case_run::Slice;

const std::string Dashes_80(80, '-');
const std::string Dashes_77(77, '-');
const std::string No_Solution_End = "The analysis ended with one or more load cases with no solution. ";

// Closed form of the head deflection of the long free-head pile of these inputs under a head
// shear V: 2 V beta / k (Hetenyi), b = 1 m, EI = 25e6 x 0.0490873852123 kN m2, k = 20000 kN/m2.
double Free_Head_Deflection(double v) {
    const double k = 20000.0;
    const double beta = std::pow(k / (4.0 * 25000000.0 * 0.0490873852123), 0.25);
    return 2.0 * v * beta / k;
}

// The case line of the reports of a case that is not solved, after 19 blanks.
std::string Case_Line(int lc) {
    return std::string(19, ' ') + "Lateral Loading Analysis for Load Case Number " + std::to_string(lc);
}

// The opening of every report block of a case that is not solved: two blank lines, dashes, the
// case line, dashes, a blank line.
std::vector<std::string> Case_Heading(int lc) { return {"", "", Dashes_80, Case_Line(lc), Dashes_80, ""}; }

// "Iteration " it "," and, from column 17, the lead text.
std::string Iteration_Lead(int it, const std::string& lead) {
    std::string text = "Iteration " + std::to_string(it) + ",";
    text.resize(16, ' ');
    return text + lead;
}

// The value of an E12.4 field that starts `at` in the line.
double Field_Value(const std::string& line, std::size_t at) { return std::stod(line.substr(at, 12)); }

// The dY_Max of iteration `it` on the run-message file.
double Message_dY(const std::vector<std::string>& messages, int it) {
    const std::size_t k = Find_Prefix(messages, Iteration_Lead(it, "Y(top) ="));
    if (k == Not_Found) return -1.0;
    const std::string& line = messages[k];
    return Field_Value(line, line.find(", dYmax =") + 9);
}

class Load_Case_Outcomes : public ::testing::Test {
protected:
    void SetUp() override { Reset_All_Records(); }

    int Run_File(const std::string& name) {
        const std::string input = Test_Data_Text("analysis/" + name);
        EXPECT_FALSE(input.empty()) << name;
        const int status = Folder.Run_Input(input);
        Report = Folder.Lines("report.txt");
        Messages = Folder.Lines("messages.txt");
        Plot = Folder.Lines("plot.txt");
        return status;
    }

    Run_Folder Folder;
    std::vector<std::string> Report;
    std::vector<std::string> Messages;
    std::vector<std::string> Plot;
};

// Case 1 deflects about 2.5 m at the head against a limit of 1 m; case 2 about 2.5 mm. The
// limit is tolerated through iteration 10 and ends case 1 at iteration 11; case 2 still runs
// and is solved, and the run ends with one case without solution.
TEST_F(Load_Case_Outcomes, DeflectionLimitEndsTheCaseAtIteration11AndTheNextCaseRuns) {
    EXPECT_EQ(Run_File("deflection_limit_then_solved_si.vin"), -500);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_FALSE(Is_True(Case_Summary.b_Case_Solved(1)));
    EXPECT_TRUE(Is_True(Case_Summary.b_Case_Solved(2)));
    EXPECT_NEAR(Case_Summary.Case_Ytop(2), Free_Head_Deflection(100.0), 0.01 * Free_Head_Deflection(100.0));

    // run-message file: iterations 1 to 11 of case 1, then the error block and the end line
    const std::size_t start_1 = Find_Line(Messages, "Computing lateral response of pile for load number 1");
    const std::size_t start_2 = Find_Line(Messages, "Computing lateral response of pile for load number 2");
    ASSERT_NE(start_1, Not_Found);
    ASSERT_NE(start_2, Not_Found);
    for (int it = 1; it <= 11; ++it) {
        const std::size_t k = Find_Prefix(Messages, Iteration_Lead(it, "Y(top) ="), start_1);
        EXPECT_EQ(k, start_1 + it) << it;
    }
    const std::size_t last = start_1 + 11;
    ASSERT_GT(start_2, last + 12);
    const std::string computed = Messages[last + 9];
    const std::string computed_label = "          The computed deflection of the pile head is ";
    ASSERT_EQ(computed.substr(0, computed_label.size()), computed_label);
    EXPECT_EQ(computed.substr(computed_label.size() + 12), " m  ");
    const double y_head = Field_Value(computed, computed_label.size());
    EXPECT_NEAR(y_head, Free_Head_Deflection(100000.0), 0.01 * Free_Head_Deflection(100000.0));
    const std::vector<std::string> message_block = {
        "",
        "",
        "**** Runtime Error No. 9 ****",
        "",
        "An error in the analysis was detected by the program. ",
        "",
        "Problem:  The computed deflection is larger than the specified deflection iteration limit.",
        "",
        computed,
        "          The specified deflection iteration limit is    " "  0.1000E+01" " m  ",
        "          This error may be due to overloading the pile or bad input data.",
        "",
        "Solution: Please check input values for pile loading and soil properties for accuracy ",
        "",
        "          and/or increase the diameter and/or length of the pile if necessary.",
        "",
        "",
        "The analysis ended due to runtime error No. 9.",
        "",
    };
    EXPECT_EQ(Slice(Messages, last + 1, message_block.size()), message_block);
    EXPECT_EQ(last + 1 + message_block.size(), start_2);

    // report: the case heading, the same block with no blank line inside the solution, the
    // sentence of the recorded error, the end line
    const std::size_t heading = Find_Line(Report, Case_Line(1));
    ASSERT_NE(heading, Not_Found);
    std::vector<std::string> report_block = Case_Heading(1);
    const std::vector<std::string> body = {
        "", "", "**** Runtime Error No. 9 ****", "", "An error in the analysis was detected by the program. ", "",
        "Problem:  The computed deflection is larger than the specified deflection iteration limit.", "", computed,
        "          The specified deflection iteration limit is    " "  0.1000E+01" " m  ",
        "          This error may be due to overloading the pile or bad input data.", "",
        "Solution: Please check input values for pile loading and soil properties for accuracy ",
        "          and/or increase the diameter and/or length of the pile if necessary.", "", "", "",
        "Veska ended prematurely due to runtime error number RUN00009", "",
        "The analysis ended due to runtime error No. 9.", ""};
    report_block.insert(report_block.end(), body.begin(), body.end());
    EXPECT_EQ(Slice(Report, heading - 3, report_block.size()), report_block);

    // only case 2 has a results section; the plot file has its completion codes
    EXPECT_EQ(Find_Line(Report, std::string(19, ' ') + "for Lateral Loading for Load Case Number 1"), Not_Found);
    EXPECT_NE(Find_Line(Report, std::string(19, ' ') + "for Lateral Loading for Load Case Number 2"), Not_Found);
    const auto codes = case_run::Plot_Records(Plot, "Line 9a:");
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0].substr(0, 10), "    1    0");
    EXPECT_EQ(codes[1].substr(0, 10), "    2    1");
    EXPECT_EQ(Count_Lines(Report, No_Solution_End), 1);
    EXPECT_EQ(Count_Lines(Messages, No_Solution_End), 1);
}

// A pile of 41 increments whose only node in the soil is its tip: the case is linear and
// converges at the sixth pass with the head some 2.7E+08 m away, far past the limit of 2.54 m.
// Passing the convergence test before the deflection test of the iterations does not make it a
// result: the case ends with Runtime Error 9 as one found past the limit in the iterations does.
TEST_F(Load_Case_Outcomes, DeflectionLimitAppliesToACaseThatConvergesBeforeIteration11) {
    EXPECT_EQ(Run_File("deflection_limit_at_convergence_si.vin"), -500);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_FALSE(Is_True(Case_Summary.b_Case_Solved(1)));

    const std::size_t start = Find_Line(Messages, "Computing lateral response of pile for load number 1");
    ASSERT_NE(start, Not_Found);
    EXPECT_EQ(Find_Prefix(Messages, Iteration_Lead(6, "Y(top) ="), start), start + 6);
    EXPECT_EQ(Find_Prefix(Messages, Iteration_Lead(7, "Y(top) ="), start), Not_Found);
    const std::string computed_label = "          The computed deflection of the pile head is ";
    const std::size_t computed_at = Find_Prefix(Messages, computed_label, start);
    ASSERT_EQ(computed_at, start + 6 + 9);
    EXPECT_GE(std::fabs(Field_Value(Messages[computed_at], computed_label.size())), 2.54);
    EXPECT_EQ(Messages[computed_at + 1], "          The specified deflection iteration limit is    " "  0.2540E+01" " m  ");
    EXPECT_EQ(Messages[computed_at - 6], "**** Runtime Error No. 9 ****");

    const std::size_t heading = Find_Line(Report, Case_Line(1));
    ASSERT_NE(heading, Not_Found);
    EXPECT_EQ(Slice(Report, heading - 3, 6), Case_Heading(1));
    EXPECT_EQ(Find_Line(Report, "**** Runtime Error No. 9 ****", heading), heading + 5);
    EXPECT_NE(Find_Line(Report, "The analysis ended due to runtime error No. 9.", heading), Not_Found);
    EXPECT_EQ(Find_Line(Report, std::string(19, ' ') + "for Lateral Loading for Load Case Number 1"), Not_Found);
    const auto codes = case_run::Plot_Records(Plot, "Line 9a:");
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].substr(0, 10), "    1    0");
    EXPECT_EQ(Count_Lines(Report, No_Solution_End), 1);
}

// Both cases switched off by their run item: each gets the "not performed" block, no case is
// analysed, and the run ends with "No analysis was performed. " and status -502.
TEST_F(Load_Case_Outcomes, EveryCaseSwitchedOffIsNoAnalysis) {
    EXPECT_EQ(Run_File("all_cases_switched_off_si.vin"), -502);
    for (int lc = 1; lc <= 2; ++lc) {
        SCOPED_TRACE(lc);
        std::vector<std::string> block = Case_Heading(lc);
        block.push_back("Analysis was not performed.");
        block.push_back("");
        const std::size_t at = Find_Line(Report, block[3]);
        ASSERT_NE(at, Not_Found);
        EXPECT_EQ(Slice(Report, at - 3, block.size()), block);
        EXPECT_FALSE(Is_True(Case_Summary.b_Case_Solved(lc)));
    }
    EXPECT_EQ(Count_Lines(Report, "No analysis was performed. "), 1);
    EXPECT_EQ(Count_Lines(Messages, "No analysis was performed. "), 1);
    EXPECT_EQ(Count_Prefix(Messages, "Computing lateral response of pile"), 0);
    EXPECT_EQ(Count_Prefix(Messages, "Iteration "), 0);
    // Line 9 with 2 loads, 101 nodes, SI; Line 9a with code 2 for both; no Line 10
    const auto line_9 = case_run::Plot_Records(Plot, "Line 9:");
    ASSERT_EQ(line_9.size(), 1u);
    EXPECT_EQ(line_9[0].substr(0, 15), "    2  101    2");
    const auto codes = case_run::Plot_Records(Plot, "Line 9a:");
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0].substr(0, 10), "    1    2");
    EXPECT_EQ(codes[1].substr(0, 10), "    2    2");
    EXPECT_TRUE(case_run::Plot_Records(Plot, "Line 10(").empty());
}

// The deflections alternate between two shapes, so the change of deflection stays the same
// from the third pass on (its change from the pass before is exactly 0) and the case runs out
// of its 30 iterations: the report gets the failure header at iteration 26, the lines of
// iterations 26 to 30, and the Runtime Error 10 report, whose estimate cannot be computed.
TEST_F(Load_Case_Outcomes, IterationLimitOf30WithoutConvergence) {
    EXPECT_EQ(Run_File("tip_shear_oscillating_si.vin"), -500);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_FALSE(Is_True(Case_Summary.b_Case_Solved(1)));
    EXPECT_EQ(Count_Prefix(Messages, "Iteration "), 30);
    EXPECT_EQ(Find_Prefix(Messages, "The convergence criteria have been met"), Not_Found);

    const std::size_t header = Find_Line(Report, "Analysis Case 1 has failed to converge within 30 iterations.");
    ASSERT_NE(header, Not_Found);
    ASSERT_GE(Report.size(), header + 45);
    EXPECT_EQ(Slice(Report, header - 2, 2), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(Slice(Report, header + 1, 3),
              (std::vector<std::string>{
                  "", "The following lines are a few of the results from the last five iterations.", ""}));
    // the five report lines are the run-message lines with " Y(top) =" for "Y(top) ="
    for (int it = 26; it <= 30; ++it) {
        SCOPED_TRACE(it);
        const std::string& line = Report[header + 4 + (it - 26)];
        const std::string lead = Iteration_Lead(it, " Y(top) =");
        ASSERT_EQ(line.substr(0, lead.size()), lead);
        const std::size_t k = Find_Prefix(Messages, Iteration_Lead(it, "Y(top) ="));
        ASSERT_NE(k, Not_Found);
        EXPECT_EQ(line.substr(lead.size()), Messages[k].substr(lead.size() - 1));
    }
    const std::size_t after = header + 9;
    EXPECT_EQ(Slice(Report, after, 6), Case_Heading(1));
    const std::vector<std::string> error_10 = {
        "",
        "",
        "------------------------------------",
        "  ****  Runtime Error No. 10  ****  ",
        "------------------------------------",
        "",
        "The analysis failed to converge within the limit of 30 iterations.",
        "",
    };
    EXPECT_EQ(Slice(Report, after + 6, error_10.size()), error_10);
    const char* const labels[4] = {"Maximum change in nodal deflections                      = ",
                                   "Maximum change in nodal deflections from prior iteration = ",
                                   "Minimum change in nodal deflections in all interations   = ",
                                   "Specified convergence tolerance on nodal deflections     = "};
    const std::size_t values = after + 6 + error_10.size();
    for (int v = 0; v < 4; ++v) {
        SCOPED_TRACE(v);
        const std::string label = labels[v];
        const std::string& line = Report[values + 2 * v];
        ASSERT_EQ(line.substr(0, label.size()), label);
        EXPECT_EQ(line.size(), label.size() + 14);
        EXPECT_EQ(line.substr(label.size() + 12), " m");
        EXPECT_EQ(Report[values + 2 * v + 1], "");
    }
    EXPECT_EQ(Report[values + 2].substr(59), "  0.0000E+00 m");
    EXPECT_EQ(Report[values + 6].substr(59), "  0.1000E-09 m");
    // the change of deflection is the tip's swing, twice the tip deflection of a 1 kN tip
    // shear on the long pile (2 beta / k per kN): far above 2.54E-6 m, so no advice on the
    // tolerance follows
    const double swing = Field_Value(Report[values], 59);
    EXPECT_NEAR(swing, 2.0 * Free_Head_Deflection(1.0), 0.05 * Free_Head_Deflection(1.0));
    const std::vector<std::string> advice = {
        "",
        Dashes_77,
        "         Analysis of Convergence Performance and Recommendations for         ",
        "         Modification of Iterations Limit and Convergence Tolerance          ",
        Dashes_77,
        "",
        "The following recommendations are made on the basis of an analysis of ",
        "convergence performance for the last analysis. ",
        "",
        "The estimated number of iterations needed to obtain a solution cannot be computed.",
        "for the current convergence limit values.",
        "",
        "",
        Dashes_80,  // the summary of the pile-head responses follows the last case
    };
    EXPECT_EQ(Slice(Report, values + 8, advice.size()), advice);
    EXPECT_EQ(Find_Prefix(Report, "Veska ended prematurely"), Not_Found);
    const auto codes = case_run::Plot_Records(Plot, "Line 9a:");
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].substr(0, 10), "    1    0");
}

// The change of deflection shrinks by a constant factor per pass. A first run with a tolerance
// far below reach fails within 30 iterations and estimates the iterations needed; a second run
// with a tolerance between the changes of iterations 27 and 28 is solved at iteration 28, and
// its report still has the failure header of iteration 26 and the lines of iterations 26 to 28.
TEST_F(Load_Case_Outcomes, CaseSolvedAtIteration28KeepsTheFailureHeaderOfIteration26) {
    EXPECT_EQ(Run_File("tip_shear_linear_si.vin"), -500);
    const double dy_27 = Message_dY(Messages, 27);
    const double dy_28 = Message_dY(Messages, 28);
    ASSERT_GT(dy_27, 0.0);
    ASSERT_GT(dy_28, 0.0);
    ASSERT_LT(dy_28, 0.9 * dy_27);

    // the advice of the first run: tolerance 1E-20 m and a last change far below 2.54E-6 m
    const std::size_t values = Find_Prefix(Report, "Maximum change in nodal deflections                      = ");
    ASSERT_NE(values, Not_Found);
    ASSERT_GE(Report.size(), values + 3);
    const double dy = Field_Value(Report[values], 59);
    const double d = Field_Value(Report[values + 2], 59);
    const double estimate = std::fabs(30.0 + (dy - 1.0E-20) / d);
    const std::size_t count = Find_Prefix(Report, "tolerance value is ");
    ASSERT_NE(count, Not_Found);
    EXPECT_EQ(Report[count - 1],
              "The estimated number of iterations needed to obtain a solution for the current convergence ");
    const std::string& line = Report[count];
    const double n = std::stod(line.substr(19));
    // the printed values carry four digits: the estimate from them is within one of the count
    EXPECT_NEAR(n, estimate, 1.0);
    EXPECT_EQ(line.substr(line.size() - 12), " iterations.");
    const std::vector<std::string> advice = {
        "",
        "A solution may be possible by increasing the maximum number of iterations to above this value.",
        "The current value for convergence tolerance is less than the recommended upper limit of ",
        "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ",
        "greater than " + Report[values].substr(59, 12) + " m.",
        "",
        "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.",
        "",
        "",
        Dashes_80,  // the summary of the pile-head responses follows the last case
    };
    EXPECT_EQ(Slice(Report, count + 1, advice.size()), advice);

    char tolerance[40];
    std::snprintf(tolerance, sizeof tolerance, "%.6E", std::sqrt(dy_27 * dy_28));
    const std::string input = case_run::Replaced(Test_Data_Text("analysis/tip_shear_linear_si.vin"),
                                                 "ConvergenceTolerance\n1.0E-20\n",
                                                 std::string("ConvergenceTolerance\n") + tolerance + "\n");
    ASSERT_FALSE(input.empty());
    Reset_All_Records();
    EXPECT_EQ(Folder.Run_Input(input), 0);
    Report = Folder.Lines("report.txt");
    EXPECT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));
    const std::size_t header = Find_Line(Report, "Analysis Case 1 has failed to converge within 30 iterations.");
    ASSERT_NE(header, Not_Found);
    for (int it = 26; it <= 28; ++it) {
        EXPECT_EQ(Find_Prefix(Report, Iteration_Lead(it, " Y(top) =")), header + 4 + (it - 26)) << it;
    }
    EXPECT_EQ(Find_Prefix(Report, "Iteration 29,"), Not_Found);
    EXPECT_EQ(Slice(Report, header + 7, 4),
              (std::vector<std::string>{"", "", Dashes_80,
                                        std::string(17, ' ') + "Computed Values of Pile Loading and Deflection"}));
    EXPECT_EQ(Count_Lines(Report, "Number of iterations             = " + std::string(12, ' ') + "28"), 1);
    EXPECT_EQ(Count_Lines(Report, "The analysis ended normally. "), 1);
}

// A head shear of 1E308 kN overflows the head equations (twice the shear is beyond the largest
// real), so the first pass gives deflections that are not a number at every node: Runtime
// Error 28 ends case 1 before its first iteration line, and case 2 runs and is solved.
TEST_F(Load_Case_Outcomes, NotANumberEndsTheCaseAndTheNextCaseRuns) {
    EXPECT_EQ(Run_File("not_a_number_then_solved_si.vin"), -500);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_FALSE(Is_True(Case_Summary.b_Case_Solved(1)));
    EXPECT_TRUE(Is_True(Case_Summary.b_Case_Solved(2)));
    EXPECT_NEAR(Case_Summary.Case_Ytop(2), Free_Head_Deflection(100.0), 0.01 * Free_Head_Deflection(100.0));

    const std::size_t heading = Find_Line(Report, Case_Line(1));
    ASSERT_NE(heading, Not_Found);
    std::vector<std::string> block = Case_Heading(1);
    const std::vector<std::string> body = {"**** Runtime Error No. 28 ****",
                                           "",
                                           "An error has occured when computing pile-top deflection.",
                                           "Top deflection is Not-A-Number after iteration 1",
                                           "",
                                           "The analysis ended due to runtime error No. 28.",
                                           ""};
    block.insert(block.end(), body.begin(), body.end());
    EXPECT_EQ(Slice(Report, heading - 3, block.size()), block);
    // the code is set by the loop itself: no sentence of a recorded error
    EXPECT_EQ(Find_Prefix(Report, "Veska ended prematurely"), Not_Found);

    const std::size_t start_1 = Find_Line(Messages, "Computing lateral response of pile for load number 1");
    ASSERT_NE(start_1, Not_Found);
    std::vector<std::string> expected;
    for (int i = 1; i <= 101; ++i)
        expected.push_back("Iteration 1, computed deflection Y is not-a-number at node " + std::to_string(i));
    expected.push_back("");
    expected.push_back("The analysis ended due to runtime error No. 28.");
    expected.push_back("");
    expected.push_back("Computing lateral response of pile for load number 2");
    EXPECT_EQ(Slice(Messages, start_1 + 1, expected.size()), expected);

    const auto codes = case_run::Plot_Records(Plot, "Line 9a:");
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0].substr(0, 10), "    1    0");
    EXPECT_EQ(codes[1].substr(0, 10), "    2    1");
    EXPECT_EQ(Count_Lines(Report, No_Solution_End), 1);
}

// No line of a file may show a value that is not a finite number.
bool Shows_Not_Finite(const std::vector<std::string>& lines) {
    for (const auto& line : lines)
        if (line.find("Infinity") != std::string::npos || line.find("NaN") != std::string::npos) return true;
    return false;
}

// A head moment of -1E308 kN-m: the deflections are finite (the closed form for a moment at the
// head of a long pile, 2 M beta^2 / k, gives -6.4E302 m), but the combined stress at the head,
// M c / I = 1E308 x 0.5 / 0.0491, exceeds the largest number. The case has no result to print:
// it ends with Runtime Error 28 when it would have converged, and case 2 runs.
TEST_F(Load_Case_Outcomes, ForceBeyondTheLargestNumberEndsTheCase) {
    EXPECT_EQ(Run_File("head_moment_near_largest_si.vin"), -500);
    EXPECT_FALSE(Is_True(Case_Summary.b_Case_Solved(1)));
    EXPECT_TRUE(Is_True(Case_Summary.b_Case_Solved(2)));

    const double beta = std::pow(20000.0 / (4.0 * 25000000.0 * 0.0490873852123), 0.25);
    const double closed_form = 2.0 * -1.0e308 * beta * beta / 20000.0;
    const std::size_t first = Find_Prefix(Messages, Iteration_Lead(1, "Y(top) ="));
    ASSERT_NE(first, Not_Found);
    const std::string& line = Messages[first];
    const std::string mantissa = line.substr(line.find("Y(top) =") + 8, 8);  // " -0.6365" of -0.6365+303
    EXPECT_NEAR(std::stod(mantissa) * 1.0e303, closed_form, 0.01 * std::fabs(closed_form));

    std::vector<std::string> block = Case_Heading(1);
    const std::vector<std::string> body = {"**** Runtime Error No. 28 ****", "",
                                           "An error has occurred when computing the forces in the pile.",
                                           "The combined stress at node 1 is not a finite number after iteration 6", "",
                                           "The analysis ended due to runtime error No. 28.", ""};
    block.insert(block.end(), body.begin(), body.end());
    const std::size_t heading = Find_Line(Report, Case_Line(1));
    ASSERT_NE(heading, Not_Found);
    EXPECT_EQ(Slice(Report, heading - 3, block.size()), block);
    EXPECT_NE(Find_Line(Messages, "Iteration 6, computed combined stress is not finite at node 1"), Not_Found);
    EXPECT_EQ(Count_Lines(Report, No_Solution_End), 1);
    EXPECT_FALSE(Shows_Not_Finite(Report));
    EXPECT_FALSE(Shows_Not_Finite(Messages));
    EXPECT_FALSE(Shows_Not_Finite(Plot));
}

// A head deflection of 1E308 m with a zero head slope: the head deflection is finite, the nodes
// below it overflow in the first pass, and so does the largest change of deflection. The
// not-a-number test alone let such a case go on; it ends at iteration 1.
TEST_F(Load_Case_Outcomes, InfiniteDeflectionEndsTheCaseAtOnce) {
    EXPECT_EQ(Run_File("infinite_deflection_si.vin"), -500);
    EXPECT_FALSE(Is_True(Case_Summary.b_Case_Solved(1)));
    EXPECT_TRUE(Is_True(Case_Summary.b_Case_Solved(2)));
    std::vector<std::string> block = Case_Heading(1);
    const std::vector<std::string> body = {"**** Runtime Error No. 28 ****", "",
                                           "An error has occurred when computing maximum change in deflections.",
                                           "Maximum change in deflection is infinite after iteration 1", "",
                                           "The analysis ended due to runtime error No. 28.", ""};
    block.insert(block.end(), body.begin(), body.end());
    const std::size_t heading = Find_Line(Report, Case_Line(1));
    ASSERT_NE(heading, Not_Found);
    EXPECT_EQ(Slice(Report, heading - 3, block.size()), block);
    const std::size_t start_1 = Find_Line(Messages, "Computing lateral response of pile for load number 1");
    ASSERT_NE(start_1, Not_Found);
    EXPECT_EQ(Messages[start_1 + 1], "Iteration 1, computed deflection Y is infinite at node 2");
    // no iteration line of case 1: the first one belongs to case 2
    EXPECT_GT(Find_Prefix(Messages, Iteration_Lead(1, "Y(top) =")),
              Find_Line(Messages, "Computing lateral response of pile for load number 2"));
    EXPECT_FALSE(Shows_Not_Finite(Report));
}

}  // namespace
