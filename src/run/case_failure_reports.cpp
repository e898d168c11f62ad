// Reports of load cases that end without a solution. The advice of the non-convergence report
// estimates, from the last change of deflection and its rate of change, how many iterations the
// case would need, and tells whether a higher iteration limit or a looser tolerance could help.
// Reads Node_Arrays, Analysis_Scalars, Run_Options and Unit_Labels.
#include "run/case_failure_reports.h"

#include <cmath>
#include <string>

#include "analysis/lateral_stiffness_lost.h"
#include "records/node_arrays.h"
#include "records/unit_labels.h"
#include "base/edit_format.h"
#include "base/message_block.h"
#include "base/run_status.h"

namespace {


// Runtime Error 9. Values: the head deflection, the length label, the limit, the length label.
// The run-message file has a blank line between the two lines of the solution.
const Message_Block Deflection_Limit_Exceeded{
    Message_Kind::Runtime_Error, 9, Message_Files::Report_Then_Messages,
    {"", "", "**** Runtime Error No. 9 ****", "", "An error in the analysis was detected by the program. ", "",
     "Problem:  The computed deflection is larger than the specified deflection iteration limit.", "",
     "          The computed deflection of the pile head is {E12.4} {A}",
     "          The specified deflection iteration limit is    {E12.4} {A}",
     "          This error may be due to overloading the pile or bad input data.", "",
     "Solution: Please check input values for pile loading and soil properties for accuracy ", "",
     "          and/or increase the diameter and/or length of the pile if necessary.", ""},
    {"", "", "**** Runtime Error No. 9 ****", "", "An error in the analysis was detected by the program. ", "",
     "Problem:  The computed deflection is larger than the specified deflection iteration limit.", "",
     "          The computed deflection of the pile head is {E12.4} {A}",
     "          The specified deflection iteration limit is    {E12.4} {A}",
     "          This error may be due to overloading the pile or bad input data.", "",
     "Solution: Please check input values for pile loading and soil properties for accuracy ",
     "          and/or increase the diameter and/or length of the pile if necessary.", ""}};

// Runtime Error 28, stored as its code without the report's sentence. Value: the iteration.
const Message_Block Head_Deflection_Not_A_Number{
    Message_Kind::Runtime_Error, 28, Message_Files::Report_Only,
    {"**** Runtime Error No. 28 ****", "", "An error has occured when computing pile-top deflection.",
     "Top deflection is Not-A-Number after iteration {I0}"},
    {},
    Code_Recording::Code_Only};
const Message_Block Deflection_Change_Not_A_Number{
    Message_Kind::Runtime_Error, 28, Message_Files::Report_Only,
    {"**** Runtime Error No. 28 ****", "", "An error has occured when computing maximum change in deflections.",
     "Maximum change in deflection is Not-A-Number after iteration {I0}"},
    {},
    Code_Recording::Code_Only};
// The same error for values that are numbers but infinite, which the arithmetic of a pass
// reaches from loads near the largest number. Values: the iteration; the node and the iteration.
const Message_Block Head_Deflection_Infinite{
    Message_Kind::Runtime_Error, 28, Message_Files::Report_Only,
    {"**** Runtime Error No. 28 ****", "", "An error has occurred when computing pile-top deflection.",
     "Top deflection is infinite after iteration {I0}"},
    {},
    Code_Recording::Code_Only};
const Message_Block Deflection_Change_Infinite{
    Message_Kind::Runtime_Error, 28, Message_Files::Report_Only,
    {"**** Runtime Error No. 28 ****", "", "An error has occurred when computing maximum change in deflections.",
     "Maximum change in deflection is infinite after iteration {I0}"},
    {},
    Code_Recording::Code_Only};
const Message_Block Node_Deflection_Not_Finite{
    Message_Kind::Runtime_Error, 28, Message_Files::Report_Only,
    {"**** Runtime Error No. 28 ****", "", "An error has occurred when computing deflections.",
     "The deflection at node {I0} is not a finite number after iteration {I0}"},
    {},
    Code_Recording::Code_Only};
// A converged case whose forces are not finite. Values: what, the node, the iteration.
const Message_Block Result_Not_Finite{
    Message_Kind::Runtime_Error, 28, Message_Files::Report_Only,
    {"**** Runtime Error No. 28 ****", "", "An error has occurred when computing the forces in the pile.",
     "The {A} at node {I0} is not a finite number after iteration {I0}"},
    {},
    Code_Recording::Code_Only};
const Message_Block Node_Result_Not_Finite{Message_Kind::Runtime_Error, 28, Message_Files::Messages_Only,
                                           {"Iteration {I0}, computed {A} is not finite at node {I0}"}};

// The run-message lines of Runtime Error 28, one per node and value. Values: iteration, node.
const Message_Block Node_Y_Not_A_Number{Message_Kind::Runtime_Error, 28, Message_Files::Messages_Only,
                                        {"Iteration {I0}, computed deflection Y is not-a-number at node {I0}"}};
const Message_Block Node_Es_Not_A_Number{Message_Kind::Runtime_Error, 28, Message_Files::Messages_Only,
                                         {"Iteration {I0}, computed soil modulus Es is not-a-number at node {I0}"}};
const Message_Block Node_EI_Not_A_Number{Message_Kind::Runtime_Error, 28, Message_Files::Messages_Only,
                                         {"Iteration {I0}, computed EI is not-a-number at node {I0}"}};
const Message_Block Node_Y_Infinite{Message_Kind::Runtime_Error, 28, Message_Files::Messages_Only,
                                    {"Iteration {I0}, computed deflection Y is infinite at node {I0}"}};
const Message_Block Node_Es_Infinite{Message_Kind::Runtime_Error, 28, Message_Files::Messages_Only,
                                     {"Iteration {I0}, computed soil modulus Es is infinite at node {I0}"}};
const Message_Block Node_EI_Infinite{Message_Kind::Runtime_Error, 28, Message_Files::Messages_Only,
                                     {"Iteration {I0}, computed EI is infinite at node {I0}"}};

// Runtime Error 10 and its advice, on the report only; the case ends and the run goes on, so no
// code is recorded. Values of the block: the iteration limit, then dY_Max, Delta_dY_Max, dY_Min
// and the tolerance, each with the length label.
const Message_Block No_Convergence{
    Message_Kind::Runtime_Error, 10, Message_Files::Report_Only,
    {"", "", "------------------------------------", "  ****  Runtime Error No. 10  ****  ",
     "------------------------------------", "",
     "The analysis failed to converge within the limit of {I0} iterations.", "",
     "Maximum change in nodal deflections                      = {E12.4} {A}", "",
     "Maximum change in nodal deflections from prior iteration = {E12.4} {A}", "",
     "Minimum change in nodal deflections in all interations   = {E12.4} {A}", "",
     "Specified convergence tolerance on nodal deflections     = {E12.4} {A}", "", "",
     "-----------------------------------------------------------------------------",
     "         Analysis of Convergence Performance and Recommendations for         ",
     "         Modification of Iterations Limit and Convergence Tolerance          ",
     "-----------------------------------------------------------------------------", "",
     "The following recommendations are made on the basis of an analysis of ",
     "convergence performance for the last analysis. ", ""}};

// Value: the estimated number of iterations.
const Message_Block Advice_Estimate{
    Message_Kind::Runtime_Error, 10, Message_Files::Report_Only,
    {"The estimated number of iterations needed to obtain a solution for the current convergence ",
     "tolerance value is {I0} iterations.", ""}};
const Message_Block Advice_No_Estimate{
    Message_Kind::Runtime_Error, 10, Message_Files::Report_Only,
    {"The estimated number of iterations needed to obtain a solution cannot be computed.",
     "for the current convergence limit values.", ""}};
const Message_Block Advice_More_Iterations{
    Message_Kind::Runtime_Error, 10, Message_Files::Report_Only,
    {"A solution may be possible by increasing the maximum number of iterations to above this value."}};
const Message_Block Advice_Tolerance_Only_US{
    Message_Kind::Runtime_Error, 10, Message_Files::Report_Only,
    {"The estimated number of iterations required to obtain a solution is greater than 1000, so a ",
     "solution can only be obtained if the convergence tolerance is increased in value.", ""}};
const Message_Block Advice_Tolerance_Only_SI{
    Message_Kind::Runtime_Error, 10, Message_Files::Report_Only,
    {"The estimated number of iterations required to obtain a solution is greater than 1,000, so a ",
     "solution can only be obtained if the convergence tolerance is increased in value.", ""}};
// Values: dY_Max and the length label.
const Message_Block Advice_Raise_Tolerance_US{
    Message_Kind::Runtime_Error, 10, Message_Files::Report_Only,
    {"The current value for convergence tolerance is less than the recommended upper limit of ",
     "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ",
     "greater than {E12.4} {A}.", "",
     "It is recommended that the convergence tolerance not be raised above 0.0001 inches.", ""}};
const Message_Block Advice_Raise_Tolerance_SI{
    Message_Kind::Runtime_Error, 10, Message_Files::Report_Only,
    {"The current value for convergence tolerance is less than the recommended upper limit of ",
     "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ",
     "greater than {E12.4} {A}.", "",
     "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.", ""}};
// The SI wording after an estimate that cannot be computed.
const Message_Block Advice_Raise_Tolerance_SI_No_Estimate{
    Message_Kind::Runtime_Error, 10, Message_Files::Report_Only,
    {"The current value for convergence tolerance is less than the recommended upper limit of ",
     "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ",
     "greater than {E12.4} {A}.", "",
     "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.", ""}};
const Message_Block Advice_Not_Possible{
    Message_Kind::Runtime_Error, 10, Message_Files::Report_Only,
    {"The analysis of convergence performance found that it is not possible to obtain a ",
     "solution by changing the solution criteria for this problem. This indicates that  ",
     "the pile may be loaded above its structural and/or geotechnical capacity."}};
const Message_Block Advice_Not_Likely{
    Message_Kind::Runtime_Error, 10, Message_Files::Report_Only,
    {"The analysis of convergence performance found that it is not likely that a ",
     "solution can be obtained by changing the solution criteria for this problem. ",
     "However, the maximum number of iterations is less than 1000, so a solution ",
     "may be obtained by raising the maximum number of iterations to 1000.", ""}};

void Write_Estimate_Advice(long long n, int limit, double dy, double tol, const std::string& u) {
    const int units = Run_Options.IUNITS;
    Write_Message_Block(Advice_Estimate, {n});
    if (units != 1 && units != 2) return;
    const bool us = units == 1;
    const double t = us ? 0.0001 : 2.54E-6;
    if (tol < t) {
        if (n < 1000) {
            Write_Message_Block(Advice_More_Iterations);
        } else if (n > 1000) {
            Write_Message_Block(us ? Advice_Tolerance_Only_US : Advice_Tolerance_Only_SI);
        }
        if (dy < t) Write_Message_Block(us ? Advice_Raise_Tolerance_US : Advice_Raise_Tolerance_SI, {dy, u});
    }
    if (dy >= t) {
        if (limit >= 1000 || n > 1000) {
            Write_Message_Block(Advice_Not_Possible);
        } else if (n < 1000) {
            Write_Message_Block(Advice_Not_Likely);
        }
    }
}

}  // namespace

void Write_Unsolved_Case_Heading(int lc) {
    Write_Formatted(Unit_Report, "(/,/,80('-'),/,19X,A,I0,/,80('-'),/)",
                    {"Lateral Loading Analysis for Load Case Number ", lc});
}

void Report_Deflection_Limit_Exceeded(int lc) {
    Write_Unsolved_Case_Heading(lc);
    const std::string& label = Unit_Labels.Label_Internal_Length;
    Report_Message_Block(Deflection_Limit_Exceeded,
                         {Node_Arrays.Y_Node(1), label, Run_Options.Max_Deflection_Limit, label});
}

void Report_Case_Stiffness_Lost(int lc) {
    Write_Unsolved_Case_Heading(lc);
    Report_Lateral_Stiffness_Lost(Format_Text("(A,I0)", {"Load case ", lc}), Analysis_Scalars.Head_Thrust);
}

void Report_Not_A_Number(int lc, int it) {
    Write_Unsolved_Case_Heading(lc);
    const auto& na = Node_Arrays;
    const double head = na.Y_Node(1);
    const double change = Analysis_Scalars.dY_Max;
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    if (std::isnan(head)) {
        Write_Message_Block(Head_Deflection_Not_A_Number, {it});
    } else if (std::isnan(change)) {
        Write_Message_Block(Deflection_Change_Not_A_Number, {it});
    } else if (std::isinf(head)) {
        Write_Message_Block(Head_Deflection_Infinite, {it});
    } else if (std::isinf(change)) {
        Write_Message_Block(Deflection_Change_Infinite, {it});
    } else {
        int node = 1;
        while (node < n && std::isfinite(na.Y_Node(node))) ++node;
        Write_Message_Block(Node_Deflection_Not_Finite, {node, it});
    }
    for (int i = 1; i <= n; ++i) {
        if (std::isnan(na.Y_Node(i))) Write_Message_Block(Node_Y_Not_A_Number, {it, i});
        if (std::isinf(na.Y_Node(i))) Write_Message_Block(Node_Y_Infinite, {it, i});
        if (std::isnan(na.Es_Node(i))) Write_Message_Block(Node_Es_Not_A_Number, {it, i});
        if (std::isinf(na.Es_Node(i))) Write_Message_Block(Node_Es_Infinite, {it, i});
        if (std::isnan(na.EI_Node(i))) Write_Message_Block(Node_EI_Not_A_Number, {it, i});
        if (std::isinf(na.EI_Node(i))) Write_Message_Block(Node_EI_Infinite, {it, i});
    }
    Record_Message_Code(Head_Deflection_Not_A_Number);
}

void Report_Result_Not_Finite(int lc, int it, int node, const char* what) {
    Write_Unsolved_Case_Heading(lc);
    Write_Message_Block(Result_Not_Finite, {what, node, it});
    Write_Message_Block(Node_Result_Not_Finite, {it, what, node});
    Record_Message_Code(Result_Not_Finite);
}

void Report_No_Convergence(int lc) {
    const double dy = Analysis_Scalars.dY_Max;
    const double d = Analysis_Scalars.Delta_dY_Max;
    const double tol = Run_Options.Convergence_Tolerance;
    const int limit = Run_Options.i_Iterations_Limit;
    const std::string u = Trimmed(Unit_Labels.Label_Internal_Length);

    Write_Unsolved_Case_Heading(lc);
    Write_Message_Block(No_Convergence, {limit, dy, u, d, u, Analysis_Scalars.dY_Min, u, tol, u});

    const double estimate = std::fabs(limit + (dy - tol) / d);
    // An infinite estimate (no change of dY between the last passes) has no integer value and is
    // reported as one that cannot be computed; so is an estimate beyond any iteration count.
    if (std::isfinite(estimate) && estimate < 9.0e18) {
        Write_Estimate_Advice(static_cast<long long>(estimate), limit, dy, tol, u);
        return;
    }
    Write_Message_Block(Advice_No_Estimate);
    const int units = Run_Options.IUNITS;
    if (units == 1 && tol < 0.0001 && dy < 0.0001) Write_Message_Block(Advice_Raise_Tolerance_US, {dy, u});
    if (units == 2 && tol < 2.54E-6 && dy < 2.54E-6) Write_Message_Block(Advice_Raise_Tolerance_SI_No_Estimate, {dy, u});
}
