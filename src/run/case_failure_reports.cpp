// Reports of load cases that end without a solution. The advice of the non-convergence report
// estimates, from the last change of deflection and its rate of change, how many iterations the
// case would need, and tells whether a higher iteration limit or a looser tolerance could help.
// Reads Node_Arrays, Analysis_Scalars, Run_Options and Unit_Labels.
#include "run/case_failure_reports.h"

#include <cmath>
#include <string>

#include "records/node_arrays.h"
#include "records/unit_labels.h"
#include "base/edit_format.h"
#include "base/error_records.h"
#include "base/run_status.h"

namespace {

std::string Trimmed(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

// The run-message file has a blank line between the two lines of the solution.
void Write_Runtime_Error_9_Block(Output_Unit& unit, bool messages) {
    Write_Formatted(unit, "(/,/,A,/,/,A,/,/,A,/)",
                    {"**** Runtime Error No. 9 ****", "An error in the analysis was detected by the program. ",
                     "Problem:  The computed deflection is larger than the specified deflection iteration limit."});
    Write_Formatted(unit, "(A,E12.4,1X,A)",
                    {"          The computed deflection of the pile head is ", Node_Arrays.Y_Node(1),
                     Unit_Labels.Label_Internal_Length});
    Write_Formatted(unit, "(A,E12.4,1X,A)",
                    {"          The specified deflection iteration limit is    ", Run_Options.Max_Deflection_Limit,
                     Unit_Labels.Label_Internal_Length});
    Write_Formatted(unit, messages ? "(A,/,/,A,/,/,A,/)" : "(A,/,/,A,/,A,/)",
                    {"          This error may be due to overloading the pile or bad input data.",
                     "Solution: Please check input values for pile loading and soil properties for accuracy ",
                     "          and/or increase the diameter and/or length of the pile if necessary."});
}

// The second part of the tolerance advice, when the tolerance can still be raised.
void Write_Raise_Tolerance_Advice(bool us, double dy, const std::string& u, bool not_a_number_form) {
    Write_Text_Line(Unit_Report, "The current value for convergence tolerance is less than the recommended upper limit of ");
    Write_Text_Line(Unit_Report,
                    us ? "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value "
                       : "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ");
    Write_Formatted(Unit_Report, "(A,E12.4,1X,A,A,/)", {"greater than ", dy, u, "."});
    if (us) {
        Write_Formatted(Unit_Report, "(A,/)", {"It is recommended that the convergence tolerance not be raised above 0.0001 inches."});
    } else if (not_a_number_form) {
        Write_Formatted(Unit_Report, "(A,/)", {"It is recommended that the convergence tolerance not be raised above 2.54E-6 meters."});
    } else {
        Write_Formatted(Unit_Report, "(A,/)", {"It is recommended that the convergence tolerance not be raised above 0.00000254 meters."});
    }
}

void Write_Estimate_Advice(long long n, int limit, double dy, double tol, const std::string& u) {
    const int units = Run_Options.IUNITS;
    Write_Text_Line(Unit_Report, "The estimated number of iterations needed to obtain a solution for the current convergence ");
    Write_Formatted(Unit_Report, "(A,I0,A,/)", {"tolerance value is ", n, " iterations."});
    if (units != 1 && units != 2) return;
    const bool us = units == 1;
    const double t = us ? 0.0001 : 2.54E-6;
    if (tol < t) {
        if (n < 1000) {
            Write_Text_Line(Unit_Report, "A solution may be possible by increasing the maximum number of iterations to above this value.");
        } else if (n > 1000) {
            Write_Text_Line(Unit_Report,
                            us ? "The estimated number of iterations required to obtain a solution is greater than 1000, so a "
                               : "The estimated number of iterations required to obtain a solution is greater than 1,000, so a ");
            Write_Formatted(Unit_Report, "(A,/)", {"solution can only be obtained if the convergence tolerance is increased in value."});
        }
        if (dy < t) Write_Raise_Tolerance_Advice(us, dy, u, false);
    }
    if (dy >= t) {
        if (limit >= 1000 || n > 1000) {
            Write_Formatted(Unit_Report, "(A,/,A,/,A)",
                            {"The analysis of convergence performance found that it is not possible to obtain a ",
                             "solution by changing the solution criteria for this problem. This indicates that  ",
                             "the pile may be loaded above its structural and/or geotechnical capacity."});
        } else if (n < 1000) {
            Write_Formatted(Unit_Report, "(A,/,A,/,A,/,A,/)",
                            {"The analysis of convergence performance found that it is not likely that a ",
                             "solution can be obtained by changing the solution criteria for this problem. ",
                             "However, the maximum number of iterations is less than 1000, so a solution ",
                             "may be obtained by raising the maximum number of iterations to 1000."});
        }
    }
}

}  // namespace

void Write_Failed_Case_Heading(int lc) {
    Write_Formatted(Unit_Report, "(/,/,80('-'),/,19X,A,I0,/,80('-'),/)",
                    {"Lateral Loading Analysis for Load Case Number ", lc});
}

void Report_Deflection_Limit_Exceeded(int lc) {
    Write_Failed_Case_Heading(lc);
    Write_Runtime_Error_9_Block(Unit_Report, false);
    Write_Runtime_Error_9_Block(Unit_Messages, true);
    Record_Error("RUN00009", 209);
}

void Report_Not_A_Number(int lc, int it) {
    Write_Failed_Case_Heading(lc);
    if (std::isnan(Node_Arrays.Y_Node(1))) {
        Write_Formatted(Unit_Report, "(A,/,/,A,/,A,I0)",
                        {"**** Runtime Error No. 28 ****", "An error has occured when computing pile-top deflection.",
                         "Top deflection is Not-A-Number after iteration ", it});
    } else {
        Write_Formatted(Unit_Report, "(A,/,/,A,/,A,I0)",
                        {"**** Runtime Error No. 28 ****",
                         "An error has occured when computing maximum change in deflections.",
                         "Maximum change in deflection is Not-A-Number after iteration ", it});
    }
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    for (int i = 1; i <= n; ++i) {
        if (std::isnan(Node_Arrays.Y_Node(i)))
            Write_Formatted(Unit_Messages, "(A,I0,A,I0)", {"Iteration ", it, ", computed deflection Y is not-a-number at node ", i});
        if (std::isnan(Node_Arrays.Es_Node(i)))
            Write_Formatted(Unit_Messages, "(A,I0,A,I0)", {"Iteration ", it, ", computed soil modulus Es is not-a-number at node ", i});
        if (std::isnan(Node_Arrays.EI_Node(i)))
            Write_Formatted(Unit_Messages, "(A,I0,A,I0)", {"Iteration ", it, ", computed EI is not-a-number at node ", i});
    }
}

void Report_No_Convergence(int lc) {
    const double dy = Analysis_Scalars.dY_Max;
    const double d = Analysis_Scalars.Delta_dY_Max;
    const double tol = Run_Options.Convergence_Tolerance;
    const int limit = Run_Options.i_Iterations_Limit;
    const std::string u = Trimmed(Unit_Labels.Label_Internal_Length);

    Write_Failed_Case_Heading(lc);
    Write_Formatted(Unit_Report, "(/,/,A,/,A,/,A,/)",
                    {"------------------------------------", "  ****  Runtime Error No. 10  ****  ",
                     "------------------------------------"});
    Write_Formatted(Unit_Report, "(A,I0,A,/)", {"The analysis failed to converge within the limit of ", limit, " iterations."});
    Write_Formatted(Unit_Report, "(A,E12.4,1X,A,/)", {"Maximum change in nodal deflections                      = ", dy, u});
    Write_Formatted(Unit_Report, "(A,E12.4,1X,A,/)", {"Maximum change in nodal deflections from prior iteration = ", d, u});
    Write_Formatted(Unit_Report, "(A,E12.4,1X,A,/)",
                    {"Minimum change in nodal deflections in all interations   = ", Analysis_Scalars.dY_Min, u});
    Write_Formatted(Unit_Report, "(A,E12.4,1X,A,/,/)", {"Specified convergence tolerance on nodal deflections     = ", tol, u});
    Write_Formatted(Unit_Report, "(77('-'),/,A,/,A,/,77('-'),/)",
                    {"         Analysis of Convergence Performance and Recommendations for         ",
                     "         Modification of Iterations Limit and Convergence Tolerance          "});
    Write_Formatted(Unit_Report, "(A,/,A,/)",
                    {"The following recommendations are made on the basis of an analysis of ",
                     "convergence performance for the last analysis. "});

    const double estimate = std::fabs(limit + (dy - tol) / d);
    // An infinite estimate (no change of dY between the last passes) has no integer value and is
    // reported as one that cannot be computed; so is an estimate beyond any iteration count.
    if (std::isfinite(estimate) && estimate < 9.0e18) {
        Write_Estimate_Advice(static_cast<long long>(estimate), limit, dy, tol, u);
        return;
    }
    Write_Formatted(Unit_Report, "(A,/,A,/)",
                    {"The estimated number of iterations needed to obtain a solution cannot be computed.",
                     "for the current convergence limit values."});
    const int units = Run_Options.IUNITS;
    if (units == 1 && tol < 0.0001 && dy < 0.0001) Write_Raise_Tolerance_Advice(true, dy, u, true);
    if (units == 2 && tol < 2.54E-6 && dy < 2.54E-6) Write_Raise_Tolerance_Advice(false, dy, u, true);
}
