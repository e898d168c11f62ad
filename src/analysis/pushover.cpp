// The pushover analysis: the step table (head deflections by logarithmic or arithmetic spacing
// or the input list, pinned-head steps of load type 4 and fixed-head steps of load type 5), each
// step a trial on the mesh of the load cases, the record of every solved step with its plastic
// hinges, plot Lines 16po, 9po and 10po, and the failures of a step (Runtime Errors 28 and 48,
// and 83 past the critical load).
// Writes Load_Case_Table slots 1..S, Pushover_Step_Results, Pushover_State, the node arrays of
// the steps; reads Analysis_Controls, Yield_Zone_State, b_Node_Yielded and the options.
#include "analysis/pushover.h"

#include <cmath>

#include "analysis/analysis_phases.h"
#include "analysis/trial_iteration.h"
#include "analysis/ei_update.h"
#include "analysis/lateral_stiffness_lost.h"
#include "base/edit_format.h"
#include "base/message_block.h"
#include "base/run_status.h"
#include "records/analysis_controls.h"
#include "records/node_arrays.h"
#include "records/problem_data.h"

namespace {

// Values: the iteration, the step.
const Message_Block Step_Not_A_Number{
    Message_Kind::Runtime_Error, 28, Message_Files::Report_Only,
    {"", "", "**** Runtime Error No. 28 ****", "", "An error has occured during pushover analysis.",
     "Either top deflection or maximum change in deflection is not-a-number ",
     "after iteration {I0} for pushover analysis.", "", "The pushover analysis step is {I0}"},
    {},
    Code_Recording::Code_Only};
// A step that ran out of iterations, below 1000 of them.
const Message_Block Step_Iteration_Limit{
    Message_Kind::Runtime_Error, 48, Message_Files::Report_Only,
    {"", "", "", "**** Runtime Error No. 48 ****", "",
     "The limit on iterations has been reached in computing pile pushover analysis. ",
     "Please increase the maximum number of iterations to 1000 in the Program Options ",
     "and Settings and repeat the analysis.", ""},
    {},
    Code_Recording::Code_Only};
// The same after 1000 iterations: only the tolerance is left to change.
const Message_Block Step_Iteration_Limit_1000{
    Message_Kind::Runtime_Error, 48, Message_Files::Report_Only,
    {"", "", "", "**** Runtime Error No. 48 ****", "",
     "The limit of 1000 iterations has been reached. Please increase the convergence",
     "tolerance in the Program Options and Settings and repeat the analysis.", ""},
    {},
    Code_Recording::Code_Only};
// A step whose head deflection reached the deflection limit before it converged. The head
// deflection of a step is prescribed, so more iterations would not help: the advice is about the
// limit and the step's deflection. Values: the step, its deflection, the limit.
const Message_Block Step_Deflection_Limit{
    Message_Kind::Runtime_Error, 48, Message_Files::Report_Only,
    {"", "", "", "**** Runtime Error No. 48 ****", "",
     "The pile-head deflection of pushover step {I0} reached the maximum deflection limit",
     "before the solution converged.", "Pile-head deflection of the step = {E12.4}",
     "Maximum deflection limit         = {E12.4}",
     "Please increase the maximum deflection limit in the Program Options and Settings",
     "or reduce the pushover deflections and repeat the analysis.", ""},
    {},
    Code_Recording::Code_Only};

// n, the head deflections of each series, within the 101 the tables hold.
int Series_Steps() {
    const int n = Analysis_Controls.i_Pushover_Steps;
    return n < 0 ? 0 : (n > Max_Study_Points ? Max_Study_Points : n);
}

bool Fixity_Known(int fixity) { return fixity >= 0 && fixity <= 2; }
bool Distribution_Known(int distribution) { return distribution >= 0 && distribution <= 2; }

// The steps in load-case slots 1..S; returns S. The reader refuses a fixity or a distribution
// outside the codes; one set otherwise builds no steps rather than solving what the slots held.
int Build_Steps(int n) {
    const auto& ac = Analysis_Controls;
    const int fixity = ac.i_Pushover_Fixity;
    const int distribution = ac.i_Pushover_Distribution;
    if (!Fixity_Known(fixity) || !Distribution_Known(distribution) || n < 1) return 0;
    auto& lc = Load_Case_Table;
    const int steps = fixity == 2 ? 2 * n : n;
    for (int k = 1; k <= steps; ++k) {
        lc.i_Load_Type(k) = (fixity == 1 || k > n) ? 5 : 4;
        lc.Load_Condition2(k) = 0.0;
    }
    const double dmin = ac.Pushover_Min_Deflection;
    const double dmax = ac.Pushover_Max_Deflection;
    auto& d = lc.Load_Condition1;
    if (distribution == 2) {
        for (int k = 1; k <= n; ++k) d(k) = ac.Pushover_Deflections(k);
    } else {
        d(1) = dmin;
        for (int k = 2; k <= n; ++k) {
            if (distribution == 1) {
                d(k) = d(1) + ((k - 1) * (dmax - dmin)) / (n - 1);
            } else {
                d(k) = d(1) + ((dmax - d(1)) * std::log10(static_cast<double>(k))) / std::log10(static_cast<double>(n));
            }
        }
        if (ac.i_Pushover_Direction == 1) {
            for (int k = 1; k <= n; ++k) d(k) = -d(k);
        }
    }
    if (fixity == 2) {
        for (int k = 1; k <= n; ++k) d(n + k) = d(k);
    }
    return steps;
}

// The hinges of series g at node j of step k, from the yield flags of the latest update.
void Track_Hinge(int k, int g, int j) {
    auto& po = Pushover_Step_Results;
    auto& st = Pushover_State;
    const bool yielded = Is_True(Node_Arrays.b_Node_Yielded(j));
    if (po.PO_Hinge_Text(k) == "       ") po.PO_Hinge_Text(k) = "P.Hinge";
    if (!Is_True(st.b_Hinge1_Found(g))) {
        if (yielded) {
            po.PO_Hinge_Text(k) = "PHinge1";
            st.b_Hinge1_Found(g) = L_True;
            st.i_Hinge_Last_Node(g) = j;
            po.i_PO_Hinge_Number(k) = 1;
            po.PO_Hinge_Depth(k) = Node_Arrays.X_Node(j);
        }
    } else if (!Is_True(st.b_Hinge2_Found(g)) && Is_True(Yield_Zone_State.b_Yield_Zone_2) && yielded) {
        if (std::abs(j - st.i_Hinge_Last_Node(g)) > 1) {
            po.PO_Hinge_Text(k) = "PHinge2";
            st.b_Hinge2_Found(g) = L_True;
            po.i_PO_Hinge_Number(k) = 2;
            po.PO_Hinge_Depth(k) = Node_Arrays.X_Node(j);
        } else {
            st.i_Hinge_Last_Node(g) = j;  // the first zone goes on
        }
    }
}

void Report_Step_Failed(const Trial_Result& result, int k) {
    switch (result.Outcome) {
        case Trial_Outcome::Not_A_Number:
            Report_Message_Block(Step_Not_A_Number, {result.Iterations, k});
            break;
        case Trial_Outcome::Deflection_Limit:
            Report_Message_Block(Step_Deflection_Limit,
                                 {k, Node_Arrays.Y_Node(1), Run_Options.Max_Deflection_Limit});
            break;
        case Trial_Outcome::Iteration_Limit:
            Report_Message_Block(result.Iterations < 1000 ? Step_Iteration_Limit : Step_Iteration_Limit_1000);
            break;
        default:
            break;
    }
}

}  // namespace

void Record_Pushover_Step(int k, int g) {
    auto& po = Pushover_Step_Results;
    auto& st = Pushover_State;
    const int type = Load_Case_Table.i_Load_Type(k);
    if (type == 4) ++st.i_Pinned_Steps_Done;
    if (type == 5) ++st.i_Fixed_Steps_Done;
    const bool yielding = Is_True(Yield_Zone_State.b_Yield_Zone_1);
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    for (int j = 1; j <= n; ++j) {
        Compute_Node_Forces(j);
        const double moment = Pile_Maxima.Node_Moment;
        const double shear = Pile_Maxima.Node_Shear;
        if (j == 1) {
            po.PO_Top_Deflection(k) = Node_Arrays.Y_Node(1);
            po.PO_Top_Shear(k) = shear;
            po.PO_Max_Moment(k) = std::fabs(moment);
            po.PO_Max_Shear(k) = std::fabs(shear);
            po.PO_Depth_Max_Moment(k) = 0.0;
            po.PO_Depth_Max_Shear(k) = 0.0;
        } else {
            // strictly greater: the shallowest node of equal magnitude stands
            if (std::fabs(moment) > po.PO_Max_Moment(k)) {
                po.PO_Max_Moment(k) = std::fabs(moment);
                po.PO_Depth_Max_Moment(k) = Node_Arrays.X_Node(j);
            }
            if (std::fabs(shear) > po.PO_Max_Shear(k)) {
                po.PO_Max_Shear(k) = std::fabs(shear);
                po.PO_Depth_Max_Shear(k) = Node_Arrays.X_Node(j);
            }
        }
        if (yielding) Track_Hinge(k, g, j);
    }
}

void Write_Pushover_Plan() {
    Write_Formatted(Unit_Plot, "(3I5,T120,A)",
                    {Pushover_State.i_Pinned_Steps_Done, Pushover_State.i_Fixed_Steps_Done,
                     Analysis_Controls.i_Pushover_Fixity,
                     "Line 16po: # pinned-head pushover steps computed, # fixed-head pushover steps computed, "
                     "pushover BC type"});
}

void Write_Pushover_Step(int k) {
    Write_Formatted(Unit_Plot, "(2I5,T120,A)",
                    {k, 1, "Line 9po:  Load Number, completion code: 0 = no solution, 1 = completed"});
    const bool us = Run_Options.IUNITS == 1;
    const char* label = us ? ") : nodal depth(in), y(in), slope(rad), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
                           : ") : nodal depth(m), y(m),  slope(rad), M(kN-m), V(kN), p(kN/m), EI(kN-m2)";
    const auto& na = Node_Arrays;
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    for (int j = 1; j <= n; ++j) {
        Compute_Node_Forces(j);
        const double y = na.Y_Node(j);
        const double p = Soil_Reaction_At_Node(j);
        Write_Formatted(Unit_Plot, "(7E15.7,I3,T120,A,I3,A)",
                        {na.X_Node(j), Output_Value(y), Output_Value(Pile_Maxima.Node_Slope),
                         Output_Value(Pile_Maxima.Node_Moment), Output_Value(Pile_Maxima.Node_Shear), Output_Value(p),
                         na.EI_Node(j), Is_True(na.b_Node_Yielded(j)) ? 1 : 0, "Line 10po(", j, label});
    }
}

void Run_Pushover_Analysis() {
    if (!Is_True(Run_Status.ib_ComputePushover)) return;
    const int fixity = Analysis_Controls.i_Pushover_Fixity;
    const int n = Series_Steps();
    const int steps = Build_Steps(n);
    auto& st = Pushover_State;
    const bool built = steps > 0;
    st.i_Pinned_Steps_Done = (built && (fixity == 0 || fixity == 2)) ? n : 0;
    st.i_Fixed_Steps_Done = (built && (fixity == 1 || fixity == 2)) ? n : 0;
    Write_Pushover_Plan();
    st.i_Pinned_Steps_Done = 0;
    st.i_Fixed_Steps_Done = 0;
    st.b_Hinge1_Found.Fill(L_False);
    st.b_Hinge2_Found.Fill(L_False);

    auto& po = Pushover_Step_Results;
    int countdown = 0;  // carries from step to step
    for (int k = 1; k <= steps; ++k) {
        const int g = k <= n ? 1 : 2;
        po.PO_Hinge_Text(k) = "       ";
        po.i_PO_Hinge_Number(k) = 0;
        po.PO_Hinge_Depth(k) = 0.0;
        Write_Formatted(Unit_Messages, "(A,I0)", {"Computing pile response for pushover case ", k});
        if (!Set_Up_Trial(Load_Case_Table.i_Load_Type(k), Load_Case_Table.Load_Condition1(k),
                          Load_Case_Table.Load_Condition2(k), Analysis_Controls.Pushover_Thrust, false, 0, false))
            return;
        const Trial_Result result = Iterate_Trial(11, countdown);
        if (result.Outcome == Trial_Outcome::Error_Raised) return;
        // Past the critical load the step has no result; the buckling study after it runs.
        if (result.Outcome == Trial_Outcome::Converged && Lateral_Stiffness_Lost()) {
            Report_Study_Stiffness_Lost(Format_Text("(A,I0)", {"Pushover step ", k}), Analysis_Controls.Pushover_Thrust);
            return;
        }
        if (result.Outcome != Trial_Outcome::Converged) {
            Report_Step_Failed(result, k);
            return;
        }
        Record_Pushover_Step(k, g);
        Write_Pushover_Step(k);
    }
    Write_Pushover_Results();
}
