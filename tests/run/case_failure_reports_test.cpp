// The reports of a load case without solution, called directly: the non-convergence report with
// its advice on the iteration limit and the tolerance (one row per branch of the advice), the
// not-a-number report when only the largest change of deflection is not a number, and the block
// chosen for each value that is not finite.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "records/node_arrays.h"
#include "records/unit_labels.h"
#include "base/edit_format.h"
#include "run/case_failure_reports.h"
#include "base/run_status.h"
#include "support/reset_records.h"

namespace {

const std::string Dashes_80(80, '-');
const std::string Dashes_77(77, '-');

std::vector<std::string> Case_Heading(int lc) {
    return {"", "", Dashes_80, std::string(19, ' ') + "Lateral Loading Analysis for Load Case Number " + std::to_string(lc),
            Dashes_80, ""};
}

const char* const Estimate_Lead = "The estimated number of iterations needed to obtain a solution for the current convergence ";
const char* const Not_Computed_1 = "The estimated number of iterations needed to obtain a solution cannot be computed.";
const char* const Not_Computed_2 = "for the current convergence limit values.";
const char* const More_Iterations = "A solution may be possible by increasing the maximum number of iterations to above this value.";
const char* const Above_1000_US = "The estimated number of iterations required to obtain a solution is greater than 1000, so a ";
const char* const Above_1000_SI = "The estimated number of iterations required to obtain a solution is greater than 1,000, so a ";
const char* const Tolerance_Only = "solution can only be obtained if the convergence tolerance is increased in value.";
const char* const Below_Limit = "The current value for convergence tolerance is less than the recommended upper limit of ";
const char* const Raise_US = "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ";
const char* const Raise_SI = "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ";
const char* const Not_Above_US = "It is recommended that the convergence tolerance not be raised above 0.0001 inches.";
const char* const Not_Above_SI = "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.";
const char* const Not_Above_SI_Not_Computed = "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.";
const std::vector<std::string> Not_Possible = {
    "The analysis of convergence performance found that it is not possible to obtain a ",
    "solution by changing the solution criteria for this problem. This indicates that  ",
    "the pile may be loaded above its structural and/or geotechnical capacity."};
const std::vector<std::string> Not_Likely = {
    "The analysis of convergence performance found that it is not likely that a ",
    "solution can be obtained by changing the solution criteria for this problem. ",
    "However, the maximum number of iterations is less than 1000, so a solution ",
    "may be obtained by raising the maximum number of iterations to 1000.", ""};

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One failure: the unit system, the iteration limit, dY_Max, Delta_dY_Max and the tolerance,
// their E12.4 texts written by hand (dY_Min is set to dY_Max), and the advice expected after
// the lines that every report has.
struct Advice_Case {
    const char* Name;
    int Units;
    int Limit;
    double dY;
    double D;
    double Tol;
    const char* dY_Text;
    const char* D_Text;
    const char* Tol_Text;
    std::vector<std::string> Advice;
};

std::vector<Advice_Case> Advice_Cases() {
    return {
        // |30 + (0.002 - 1e-5) / 1e-4| = 49.9 -> 49; tol < 0.0001 and n < 1000; dY above 0.0001
        {"worked example, US", 1, 30, 0.002, 1.0e-4, 1.0e-5, "  0.2000E-02", "  0.1000E-03", "  0.1000E-04",
         Joined({Estimate_Lead, "tolerance value is 49 iterations.", "", More_Iterations}, Not_Likely)},
        // tolerance at or above 0.0001 in: only the advice on 1000 iterations; 30 + 0.0018 / 0.0007
        {"tolerance above the limit, US", 1, 30, 0.002, 7.0e-4, 2.0e-4, "  0.2000E-02", "  0.7000E-03", "  0.2000E-03",
         Joined({Estimate_Lead, "tolerance value is 32 iterations.", ""}, Not_Likely)},
        // 30 + 0.00099 / 1.0201e-6 = 1000.49 -> exactly 1000: no advice on the iteration count either way
        {"exactly 1000, US", 1, 30, 0.001, 1.0201e-6, 1.0e-5, "  0.1000E-02", "  0.1020E-05", "  0.1000E-04",
         {Estimate_Lead, "tolerance value is 1000 iterations.", ""}},
        // limit 1000: |1000 + 19.9| -> 1019, above 1000 (US text), and no solution is possible
        {"limit of 1000, US", 1, 1000, 0.002, 1.0e-4, 1.0e-5, "  0.2000E-02", "  0.1000E-03", "  0.1000E-04",
         Joined({Estimate_Lead, "tolerance value is 1019 iterations.", "", Above_1000_US, Tolerance_Only, ""},
                Not_Possible)},
        // SI: 30 + 9e-7 / 7e-10 = 1315.7 -> 1315, above 1,000; dY below 2.54E-6 m: raise the tolerance
        {"above 1,000 and dY below the limit, SI", 2, 30, 1.0e-6, 7.0e-10, 1.0e-7, "  0.1000E-05", "  0.7000E-09",
         "  0.1000E-06",
         {Estimate_Lead, "tolerance value is 1315 iterations.", "", Above_1000_SI, Tolerance_Only, "", Below_Limit,
          Raise_SI, "greater than   0.1000E-05 m.", "", Not_Above_SI, ""}},
        // D = 0 and dY = tol: 0 / 0 is not a number; both below 0.0001 in: the four lines, US
        {"not computed, US", 1, 30, 1.0e-5, 0.0, 1.0e-5, "  0.1000E-04", "  0.0000E+00", "  0.1000E-04",
         {Not_Computed_1, Not_Computed_2, "", Below_Limit, Raise_US, "greater than   0.1000E-04 in.", "",
          Not_Above_US, ""}},
        // the same in SI below 2.54E-6 m, the last line naming 2.54E-6 meters
        {"not computed, SI", 2, 30, 1.0e-7, 0.0, 1.0e-7, "  0.1000E-06", "  0.0000E+00", "  0.1000E-06",
         {Not_Computed_1, Not_Computed_2, "", Below_Limit, Raise_SI, "greater than   0.1000E-06 m.", "",
          Not_Above_SI_Not_Computed, ""}},
        // D = 0 with dY apart from tol: an infinite estimate, reported as one not computed; dY
        // above 2.54E-6 m, so nothing follows
        {"infinite estimate, SI", 2, 30, 1.0e-3, 0.0, 1.0e-7, "  0.1000E-02", "  0.0000E+00", "  0.1000E-06",
         {Not_Computed_1, Not_Computed_2, ""}},
        // an estimate beyond every iteration count has no integer value: reported as one not
        // computed; dY above 0.0001 in, so nothing follows
        {"estimate beyond any count, US", 1, 30, 0.002, 1.0e-300, 1.0e-5, "  0.2000E-02", "  0.1000-299",
         "  0.1000E-04", {Not_Computed_1, Not_Computed_2, ""}},
        // generic units: the estimate only
        {"generic units", 3, 30, 0.002, 1.0e-4, 1.0e-5, "  0.2000E-02", "  0.1000E-03", "  0.1000E-04",
         {Estimate_Lead, "tolerance value is 49 iterations.", ""}},
    };
}

class Case_Failure_Reports : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Unit_Report.Memory_Mode = true;
        Unit_Messages.Memory_Mode = true;
    }
};

TEST_F(Case_Failure_Reports, NonConvergenceAdviceFollowsTheEstimate) {
    for (const Advice_Case& c : Advice_Cases()) {
        SCOPED_TRACE(c.Name);
        Reset_All_Records();
        Unit_Report.Memory_Mode = true;
        Set_Unit_Labels(c.Units);
        Run_Options.IUNITS = c.Units;
        Run_Options.i_Iterations_Limit = c.Limit;
        Run_Options.Convergence_Tolerance = c.Tol;
        Analysis_Scalars.dY_Max = c.dY;
        Analysis_Scalars.dY_Min = c.dY;
        Analysis_Scalars.Delta_dY_Max = c.D;
        Report_No_Convergence(3);

        const std::string u = c.Units == 1 ? " in" : c.Units == 2 ? " m" : " L";
        std::vector<std::string> expected = Case_Heading(3);
        const std::vector<std::string> body = {
            "",
            "",
            "------------------------------------",
            "  ****  Runtime Error No. 10  ****  ",
            "------------------------------------",
            "",
            "The analysis failed to converge within the limit of " + std::to_string(c.Limit) + " iterations.",
            "",
            "Maximum change in nodal deflections                      = " + std::string(c.dY_Text) + u,
            "",
            "Maximum change in nodal deflections from prior iteration = " + std::string(c.D_Text) + u,
            "",
            "Minimum change in nodal deflections in all interations   = " + std::string(c.dY_Text) + u,
            "",
            "Specified convergence tolerance on nodal deflections     = " + std::string(c.Tol_Text) + u,
            "",
            "",
            Dashes_77,
            "         Analysis of Convergence Performance and Recommendations for         ",
            "         Modification of Iterations Limit and Convergence Tolerance          ",
            Dashes_77,
            "",
            "The following recommendations are made on the basis of an analysis of ",
            "convergence performance for the last analysis. ",
            "",
        };
        expected = Joined(Joined(expected, body), c.Advice);
        EXPECT_EQ(Unit_Report.Memory_Lines, expected);
        // the report of a case out of iterations records no error
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
    }
}

// Only the largest change of deflection is not a number: the second form of the report block;
// the run-message file gets, node by node, the deflection, soil modulus and stiffness that are
// not numbers.
TEST_F(Case_Failure_Reports, NotANumberChangeOfDeflection) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Analysis_Scalars.i_Number_of_Nodes = 3;
    for (int i = 1; i <= 3; ++i) {
        Node_Arrays.Y_Node(i) = 0.5;
        Node_Arrays.Es_Node(i) = 10.0;
        Node_Arrays.EI_Node(i) = 100.0;
    }
    Node_Arrays.Y_Node(2) = nan;
    Node_Arrays.EI_Node(2) = nan;
    Node_Arrays.Es_Node(3) = nan;
    Node_Arrays.Y_Node(4) = nan;  // beyond the tip: not reported
    Analysis_Scalars.dY_Max = nan;
    Report_Not_A_Number(4, 7);
    const std::vector<std::string> report =
        Joined(Case_Heading(4), {"**** Runtime Error No. 28 ****", "",
                                 "An error has occured when computing maximum change in deflections.",
                                 "Maximum change in deflection is Not-A-Number after iteration 7"});
    EXPECT_EQ(Unit_Report.Memory_Lines, report);
    const std::vector<std::string> messages = {"Iteration 7, computed deflection Y is not-a-number at node 2",
                                               "Iteration 7, computed EI is not-a-number at node 2",
                                               "Iteration 7, computed soil modulus Es is not-a-number at node 3"};
    EXPECT_EQ(Unit_Messages.Memory_Lines, messages);
}

// The report records its code itself, stored without the sentence that names a code string:
// the case ends and the load-case loop clears the code again.
TEST_F(Case_Failure_Reports, NotANumberHeadDeflectionStoresCode228) {
    Analysis_Scalars.i_Number_of_Nodes = 3;
    Node_Arrays.Y_Node(1) = std::numeric_limits<double>::quiet_NaN();
    Report_Not_A_Number(2, 3);
    EXPECT_EQ(Run_Status.i_Error_Code, 228);
    const std::vector<std::string> report =
        Joined(Case_Heading(2), {"**** Runtime Error No. 28 ****", "", "An error has occured when computing pile-top deflection.",
                                 "Top deflection is Not-A-Number after iteration 3"});
    EXPECT_EQ(Unit_Report.Memory_Lines, report);
    EXPECT_EQ(Unit_Messages.Memory_Lines,
              std::vector<std::string>{"Iteration 3, computed deflection Y is not-a-number at node 1"});
}

// Which block the report takes: a not-a-number head deflection or change first (the two forms
// every reader of these reports knows), then infinities, then a deflection below the head that is
// not finite while the head and the change are.
TEST_F(Case_Failure_Reports, NotFiniteDeflectionsChooseTheirBlock) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double Head, Change, Node_3;
        const char* Line_1;
        const char* Line_2;
        std::vector<std::string> Messages;
    };
    const Case cases[] = {
        {nan, inf, 0.5, "An error has occured when computing pile-top deflection.",
         "Top deflection is Not-A-Number after iteration 2",
         {"Iteration 2, computed deflection Y is not-a-number at node 1"}},
        {0.5, nan, -inf, "An error has occured when computing maximum change in deflections.",
         "Maximum change in deflection is Not-A-Number after iteration 2",
         {"Iteration 2, computed deflection Y is infinite at node 3"}},
        {inf, inf, 0.5, "An error has occurred when computing pile-top deflection.",
         "Top deflection is infinite after iteration 2", {"Iteration 2, computed deflection Y is infinite at node 1"}},
        {0.5, inf, inf, "An error has occurred when computing maximum change in deflections.",
         "Maximum change in deflection is infinite after iteration 2",
         {"Iteration 2, computed deflection Y is infinite at node 3"}},
        // a not-a-number deflection that the largest change passed over
        {0.5, 0.1, nan, "An error has occurred when computing deflections.",
         "The deflection at node 3 is not a finite number after iteration 2",
         {"Iteration 2, computed deflection Y is not-a-number at node 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line_2);
        Reset_All_Records();
        Unit_Report.Memory_Mode = true;
        Unit_Messages.Memory_Mode = true;
        Analysis_Scalars.i_Number_of_Nodes = 4;
        for (int i = 1; i <= 4; ++i) {
            Node_Arrays.Y_Node(i) = 0.5;
            Node_Arrays.Es_Node(i) = 10.0;
            Node_Arrays.EI_Node(i) = 100.0;
        }
        Node_Arrays.Y_Node(1) = c.Head;
        Node_Arrays.Y_Node(3) = c.Node_3;
        Analysis_Scalars.dY_Max = c.Change;
        Report_Not_A_Number(1, 2);
        EXPECT_EQ(Run_Status.i_Error_Code, 228);
        EXPECT_EQ(Unit_Report.Memory_Lines, Joined(Case_Heading(1), {"**** Runtime Error No. 28 ****", "", c.Line_1, c.Line_2}));
        EXPECT_EQ(Unit_Messages.Memory_Lines, c.Messages);
    }
}

TEST_F(Case_Failure_Reports, ResultNotFiniteNamesTheValueAndTheNode) {
    Report_Result_Not_Finite(2, 6, 17, "combined stress");
    EXPECT_EQ(Run_Status.i_Error_Code, 228);
    EXPECT_EQ(Unit_Report.Memory_Lines,
              Joined(Case_Heading(2), {"**** Runtime Error No. 28 ****", "",
                                       "An error has occurred when computing the forces in the pile.",
                                       "The combined stress at node 17 is not a finite number after iteration 6"}));
    EXPECT_EQ(Unit_Messages.Memory_Lines,
              std::vector<std::string>{"Iteration 6, computed combined stress is not finite at node 17"});
}

}  // namespace
