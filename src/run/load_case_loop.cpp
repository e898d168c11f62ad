// The loop over the load cases (or LRFD combinations) and the iteration of each case: set-up
// of nodes, loads and starting soil moduli, the pile-head condition, then passes of the
// finite-difference solution with the p-y curves and bending stiffness brought up to date
// between them until the largest change of deflection is within the tolerance.
// Writes Node_Arrays, Analysis_Scalars (head values, h, n, dY_Min), Run_Status (current case);
// reads the load cases, the LRFD factored loads, the options and the soil layers.
#include "run/load_case_loop.h"

#include <cmath>
#include <string>

#include "analysis/analysis_phases.h"
#include "analysis/case_results.h"
#include "analysis/fd_pass.h"
#include "analysis/iteration_steps.h"
#include "analysis/lateral_stiffness_lost.h"
#include "records/node_arrays.h"
#include "analysis/node_loads.h"
#include "records/pile_geometry.h"
#include "records/problem_data.h"
#include "records/soil_layer_table.h"
#include "base/edit_format.h"
#include "records/lrfd_factored_loads.h"
#include "run/case_failure_reports.h"
#include "run/run_files.h"
#include "base/error_records.h"
#include "base/run_status.h"
#include "run/vgo.h"
#include "soil/layer_dispatch.h"
#include "soil/layer_work.h"

namespace {

enum class Case_End { Converged, No_Solution, Run_Ended };

// The "not analysed" report of a case that the input switched off.
void Report_Case_Not_Performed(int lc) {
    Write_Unsolved_Case_Heading(lc);
    Write_Formatted(Unit_Report, "(A,/)", {"Analysis was not performed."});
}

// The pile-head condition of case lc. Head values that the load type does not name keep the
// values of the previous case.
void Set_Head_Condition(int lc) {
    auto& sc = Analysis_Scalars;
    if (Is_True(Run_Status.ib_UseLRFD)) {
        sc.Head_Thrust = LRFD_Factored_Loads.LRFD_Factored_Axial(lc);
        Set_Head_Values(1, LRFD_Factored_Loads.LRFD_Factored_Shear(lc), LRFD_Factored_Loads.LRFD_Factored_Moment(lc));
        return;
    }
    sc.Head_Thrust = Load_Case_Table.Axial_Thrust_Load(lc);
    Set_Head_Values(Load_Case_Table.i_Load_Type(lc), Load_Case_Table.Load_Condition1(lc),
                    Load_Case_Table.Load_Condition2(lc));
}

// Nodes, loads, stiffnesses and maps of case lc. Returns false on a run-ending error.
bool Set_Up_Case(int lc) {
    auto& na = Node_Arrays;
    auto& sc = Analysis_Scalars;
    const int n_increments = Run_Options.i_Number_of_Pile_Increments;
    const int n = n_increments + 1;
    const bool lrfd = Is_True(Run_Status.ib_UseLRFD);

    Pile_Geometry.Pile_Length = Run_Sequence.Run_Pile_Length;
    Run_Status.i_Error_Code = 0;
    Run_Status.i_Current_Load_Case = lc;
    sc.Increment_Length = Pile_Geometry.Pile_Length / n_increments;
    sc.i_Number_of_Nodes = n;
    Run_Status.i_Dist_Load_Case = Is_True(Run_Status.ib_Dist_Load_All) ? lc : 0;
    na.W_Copy.Fill(1, Max_Nodes, 0.0);
    Compute_Side_Resistance_Moments();
    if (Run_Status.i_Error_Code > 0) return false;

    Place_Nodes(n, /*with_loads=*/true, /*with_initial_ei=*/true);

    Assign_Nodes_To_Sections(n);
    Assign_Nodes_To_Layers(n);
    if (lrfd) Compute_LRFD_Distributed_Loads();
    if (Run_Status.i_Error_Code > 0) return false;
    // A case whose profile has no movement to place moves no soil: placing it clears the nodes,
    // which would otherwise keep the movements of the case before.
    const int movement_profile = Case_Soil_Movement_Profile(lc);
    Assign_Soil_Movement_To_Nodes(n, movement_profile);
    if (Run_Status.i_Error_Code > 0) return false;

    Write_Formatted(Unit_Messages, "(A,I0)", {"Computing lateral response of pile for load number ", lc});
    Clear_Warning_Counts();
    na.Y_Node.Fill(1, Max_Nodes, 0.0);
    if (lrfd) {
        na.W_Node.Fill(1, Max_Nodes, 0.0);
        na.W_Copy.Fill(1, Max_Nodes, 0.0);
        for (int i = 1; i <= n; ++i) {
            na.W_Node(i) = fn_LRFD_Distributed_Load_at_Node(i, lc);
            na.W_Copy(i) = na.W_Node(i);
        }
    }

    // Starting moduli, then the vuggy-limestone and massive-rock layers once.
    Set_Starting_Moduli(n, Rock_Pre_Pass_Layers::Vuggy_And_Massive);
    if (Run_Status.i_Error_Code > 0) return false;

    Set_Head_Condition(lc);
    Analysis_Scalars.Tip_Shear = 0.0;
    Update_Stiffness_For_Head_Thrust();
    if (Run_Status.i_Error_Code > 0) return false;
    Compute_PY_Curves_By_Layer(1);
    return Run_Status.i_Error_Code <= 0;
}

// The line of one iteration; in the report (lead " Y(top) =") for the last five iterations.
void Write_Iteration_Line(Output_Unit& unit, int it, const char* lead) {
    const auto& sc = Analysis_Scalars;
    Write_Formatted(unit, "(A,I0,A,T17,A,E12.4,A,E12.4,A,I0,A,E12.4)",
                    {"Iteration ", it, ",", lead, Node_Arrays.Y_Node(1), ", dYmax =", sc.dY_Max, " at node ",
                     sc.i_dY_Max_Node, ", Delta dYmax =", sc.Delta_dY_Max});
}

// The iterations of an analysed case, from the first finite-difference pass on.
Case_End Iterate_Case(int lc, int& it) {
    auto& sc = Analysis_Scalars;
    const int limit = Run_Options.i_Iterations_Limit;
    int countdown = 0;
    for (it = 1; it <= limit; ++it) {
        Pile_Maxima.Max_Moment = 0.0;
        Pile_Maxima.Depth_Max_Moment = 0.0;
        Pile_Maxima.Max_Shear = 0.0;
        Solve_Pile_Deflection_FD(it);
        if (Run_Status.i_Error_Code > 0) return Case_End::Run_Ended;
        // Not only not-a-number: an infinite deflection would pass every later test (an elastic
        // case converges before the deflection limit is ever tested) and print as a result.
        if (!Deflections_Are_Finite()) {
            Report_Not_A_Number(lc, it);
            return Case_End::No_Solution;
        }
        Write_Iteration_Line(Unit_Messages, it, "Y(top) =");
        sc.dY_Min = (it == 1) ? sc.dY_Max : std::fmin(sc.dY_Min, sc.dY_Max);
        if (it > limit - 5) {
            if (it == limit - 4) {
                Write_Formatted(Unit_Report, "(/,/,A,I0,A,I0,A,/,/,A,/)",
                                {"Analysis Case ", lc, " has failed to converge within ", limit, " iterations.",
                                 "The following lines are a few of the results from the last five iterations."});
            }
            Write_Iteration_Line(Unit_Report, it, " Y(top) =");
        }
        if (Pass_Has_Converged(it, countdown)) {
            // The solution of a pile that the thrust left without lateral stiffness is an
            // equilibrium past the critical load: no result, however small its deflections.
            if (Lateral_Stiffness_Lost()) {
                Report_Case_Stiffness_Lost(lc);
                return Case_End::No_Solution;
            }
            // Finite deflections can still give forces beyond the largest number (a head moment
            // near it): such a case has no result to print.
            const char* what = nullptr;
            const int node = First_Node_Not_Finite(what);
            if (node > 0) {
                Report_Result_Not_Finite(lc, it, node, what);
                return Case_End::No_Solution;
            }
            // A linear case converges by its sixth pass, before the deflection limit is tested in
            // the iterations: a head deflection past the limit is no result, whenever it is found.
            if (Head_Deflection_At_Limit()) {
                Report_Deflection_Limit_Exceeded(lc);
                return Case_End::No_Solution;
            }
            return Case_End::Converged;
        }
        if (it > 10 && Head_Deflection_At_Limit()) {
            Report_Deflection_Limit_Exceeded(lc);
            return Case_End::No_Solution;
        }
        Dispatch_PY_Layers(Iteration_PY_Pass);
        if (Run_Status.i_Error_Code > 0) return Case_End::Run_Ended;
        Update_Stiffness_After_Pass(it, countdown);
        if (Run_Status.i_Error_Code > 0) return Case_End::Run_Ended;
    }
    Report_No_Convergence(lc);
    return Case_End::No_Solution;
}

// The zero form of Line 11 of a converged case that has no pile-length study.
void Write_Line_11_Zero(int lc, bool lrfd) {
    const std::string label =
        Format_Text("(A,I0)", {lrfd ? "Line 11: Num. points on Ytop vs. Length curve for LRFD load case "
                                    : "Line 11: Num. points on Ytop vs. Length curve for load case ",
                               lc});
    Write_Formatted(Unit_Plot, "(I5,T120,A)", {0, label});
}

// A converged case: its results, the pile-length study or Line 11, and the completion lines.
// Returns false on a run-ending error of the study.
bool Finish_Converged_Case(int lc, int it) {
    Write_Formatted(Unit_Messages, "(/,A,I0)", {"The convergence criteria have been met for load case ", lc});
    for (int s = 1; s <= Max_Sections; ++s) Section_Case_Maxima.Section_Case_Max_M(s, lc) = 0.0;
    Write_Load_Case_Results(lc, it, L_True, L_True);
    if (Is_True(Run_Status.ib_UseLRFD)) {
        Write_Line_11_Zero(lc, true);
    } else if (Is_True(Load_Case_Table.b_Compute_Top_Y_vs_Length(lc))) {
        Write_Formatted(Unit_Messages, "(/,A,I0,A)",
                        {"Computing top deflection vs. pile embedment length for load case ", lc, "."});
        Compute_Ytop_vs_Pile_Length(lc);
        if (Run_Status.i_Error_Code > 0) return false;
    } else {
        Write_Line_11_Zero(lc, false);
    }
    Write_Formatted(Unit_Messages, "(/,A,I0,/)", {"Completed Analysis for Load Case ", lc});
    return true;
}

// The end of a case without solution or not analysed.
void Finish_Unsolved_Case(int lc, int it, bool analysed) {
    Write_Error_End_Line(Run_Status.i_Error_Code);
    Run_Status.i_Error_Code = 0;
    Write_Load_Case_Results(lc, it, L_False, analysed ? L_True : L_False);
}

}  // namespace

void Run_Load_Case_Loop(int& analysed_count, int& converged_count) {
    analysed_count = 0;
    converged_count = 0;
    for (int lc = 1; lc <= Run_Status.i_Number_of_Cases; ++lc) {
        // No case is worth analysing once a file has lost part of its lines.
        if (Output_Files_Failed()) return;
        Run_Status.i_Current_Case = lc;
        int it = 0;
        if (!Is_True(Load_Case_Table.b_Run_Analysis(lc))) {
            Report_Case_Not_Performed(lc);
            Finish_Unsolved_Case(lc, it, false);
            continue;
        }
        ++analysed_count;
        if (!Set_Up_Case(lc)) return;
        const Case_End end = Iterate_Case(lc, it);
        if (end == Case_End::Run_Ended) return;
        if (end == Case_End::Converged) {
            ++converged_count;
            if (!Finish_Converged_Case(lc, it)) return;
            continue;
        }
        Finish_Unsolved_Case(lc, it, true);
    }
}
