// The trial of the studies: its set-up on the current mesh and its iteration to an outcome.
// Writes Node_Arrays (X, Z, Y, Es, EI, and W with W_Copy when asked), Analysis_Scalars (head
// values, Tip_Shear), Section_Node_Map, Layer_Node_Ranges, Layer_Rock_Flags; reads Pile_Geometry,
// Pile_Property_Points, Distributed_Load_Profiles, Soil_Movement and the options.
#include "analysis/trial_iteration.h"

#include <cmath>

#include "analysis/analysis_phases.h"
#include "analysis/case_results.h"
#include "analysis/ei_update.h"
#include "analysis/fd_pass.h"
#include "analysis/iteration_steps.h"
#include "analysis/lateral_stiffness_lost.h"
#include "analysis/node_loads.h"
#include "base/edit_format.h"
#include "base/run_status.h"
#include "records/node_arrays.h"
#include "records/problem_data.h"
#include "soil/layer_dispatch.h"

namespace {

bool Error_Set() { return Run_Status.i_Error_Code > 0; }

// The trial's largest node moment and shear, each of greatest magnitude with its sign (the first
// node wins a tie). False when a node's moment or shear is not a finite number: such a trial has
// no result to record.
bool Largest_Node_Forces(double& max_moment, double& max_shear) {
    max_moment = 0.0;
    max_shear = 0.0;
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    for (int j = 1; j <= n; ++j) {
        Compute_Node_Forces(j);
        const double moment = Pile_Maxima.Node_Moment;
        const double shear = Pile_Maxima.Node_Shear;
        if (!std::isfinite(moment) || !std::isfinite(shear)) return false;
        if (std::fabs(moment) > std::fabs(max_moment)) max_moment = moment;
        if (std::fabs(shear) > std::fabs(max_shear)) max_shear = shear;
    }
    return true;
}

}  // namespace

bool Set_Up_Trial(int t, double c1, double c2, double p, bool with_loads, int movement_profile, bool with_first_pass,
                  std::string_view progress_line) {
    auto& sc = Analysis_Scalars;
    sc.Tip_Shear = 0.0;
    sc.Head_Thrust = p;
    Set_Head_Values(t, c1, c2);

    const int n = sc.i_Number_of_Nodes;
    Place_Nodes(n, with_loads, /*with_initial_ei=*/false);
    Assign_Nodes_To_Sections(n);
    Assign_Nodes_To_Layers(n);
    // The category sums of the trial's mesh, reported as for a combination; the trial does not
    // copy them into W_Node, which keeps the last combination's loads.
    if (Is_True(Run_Status.ib_UseLRFD)) Compute_LRFD_Distributed_Loads();
    // A profile without movement to place clears the nodes: a study under "UseSoilMovement ALL"
    // places profile 0, which holds none, and must not inherit the last case's movements.
    Assign_Soil_Movement_To_Nodes(n, movement_profile);
    // The progress line stands before the first test of the code: a study entered with the code
    // of an earlier study still announces its first trial before it returns.
    if (!progress_line.empty()) Write_Text_Line(Unit_Messages, progress_line);
    if (Error_Set()) return false;

    Node_Arrays.Y_Node.Fill(1, Max_Nodes, 0.0);
    Set_Starting_Moduli(n, Rock_Pre_Pass_Layers::Vuggy_Only);
    if (Error_Set()) return false;
    if (with_first_pass) {
        Compute_PY_Curves_By_Layer(1);
        if (Error_Set()) return false;
    }
    return true;
}

Trial_Result Iterate_Trial(int first_deflection_test, int& countdown) {
    // As for the load cases, only a pile analysis updates the stiffness: a run without the
    // section analysis has no bending curves to read (an empty table, or one an earlier run left),
    // and its trials keep the sections' elastic stiffness as its load cases do.
    Update_Stiffness_For_Head_Thrust();
    if (Error_Set()) return {Trial_Outcome::Error_Raised, 0};
    const int limit = Run_Options.i_Iterations_Limit;
    for (int it = 1; it <= limit; ++it) {
        Solve_Pile_Deflection_FD(it);
        if (Error_Set()) return {Trial_Outcome::Error_Raised, it};
        if (!Deflections_Are_Finite()) return {Trial_Outcome::Not_A_Number, it};
        if (Pass_Has_Converged(it, countdown)) return {Trial_Outcome::Converged, it};
        // Before the first tested pass the head deflection may be as large as it likes.
        if (it >= first_deflection_test && Head_Deflection_At_Limit()) return {Trial_Outcome::Deflection_Limit, it};
        Dispatch_PY_Layers(Iteration_PY_Pass);
        if (Error_Set()) return {Trial_Outcome::Error_Raised, it};
        Update_Stiffness_After_Pass(it, countdown);
        if (Error_Set()) return {Trial_Outcome::Error_Raised, it};
    }
    return {Trial_Outcome::Iteration_Limit, limit + 1};
}

Recorded_Trial Run_Recorded_Trial(int t, double c1, double c2, double p, int movement_profile,
                                  std::string_view progress_line, Thrust_Rule rule) {
    Recorded_Trial trial{Recorded_Trial_End::Error_Raised, 0.0, 0.0};
    if (!Set_Up_Trial(t, c1, c2, p, true, movement_profile, true, progress_line)) return trial;
    int countdown = 0;
    const Trial_Result result = Iterate_Trial(11, countdown);
    switch (result.Outcome) {
        case Trial_Outcome::Error_Raised:
            return trial;
        case Trial_Outcome::Converged:
            if (rule == Thrust_Rule::Stiffness_Lost_Ends && Lateral_Stiffness_Lost()) {
                trial.End = Recorded_Trial_End::Stiffness_Lost;
                return trial;
            }
            // A converged head deflection beyond the limit is skipped; the later trials still run.
            if (std::fabs(Node_Arrays.Y_Node(1)) <= Run_Options.Max_Deflection_Limit &&
                std::fabs(Analysis_Scalars.dY_Max) < Run_Options.Convergence_Tolerance) {
                trial.End = Largest_Node_Forces(trial.Max_Moment, trial.Max_Shear) ? Recorded_Trial_End::Recorded
                                                                                  : Recorded_Trial_End::Stopped;
            } else {
                trial.End = Recorded_Trial_End::Skipped;
            }
            return trial;
        case Trial_Outcome::Deflection_Limit:
        case Trial_Outcome::Iteration_Limit:
        case Trial_Outcome::Not_A_Number:
            // A trial further on would fail as well: the trials so far stand.
            trial.End = Recorded_Trial_End::Stopped;
            return trial;
    }
    return trial;
}
