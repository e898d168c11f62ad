// The study of pile-head deflection against pile length: after a converged load case the pile
// is shortened in steps of 5 % of its length, down to 5 % of it below the ground surface, and the
// case's pile-head loading is solved on each shorter pile with the same number of increments; the
// head deflection and the largest moment and shear of each are reported (lengths in feet in US
// runs) and written to plot Lines 11a and 12, or 11b when no trial was recorded.
// Writes Length_Study_Points, Pile_Length and Increment_Length (restored on return), the node
// arrays of the trials; reads Load_Case_Table, Run_Options, XGround, Unit_Labels and the soil-movement
// options (each trial places the profile its case placed). A trial past the critical load of its
// length ends the study with Runtime Error 83.
#include "analysis/pile_length_study.h"

#include <string>

#include "analysis/analysis_phases.h"
#include "analysis/head_condition_lines.h"
#include "analysis/lateral_stiffness_lost.h"
#include "analysis/node_loads.h"
#include "analysis/trial_iteration.h"
#include "base/edit_format.h"
#include "base/report_writer.h"
#include "base/run_status.h"
#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/problem_data.h"
#include "records/unit_labels.h"

namespace {

constexpr double Length_Step = 0.05;  // fraction of the full length taken off per trial

// Records the converged trial with its largest node forces as the case's next point.
void Record_Trial(int lc, const Recorded_Trial& trial) {
    auto& ls = Length_Study_Points;
    const int k = ls.i_Length_Study_Count(lc) + 1;
    ls.i_Length_Study_Count(lc) = k;
    ls.LS_Max_Moment(k) = trial.Max_Moment;
    ls.LS_Max_Shear(k) = trial.Max_Shear;
    ls.LS_Pile_Length(k) = Node_Arrays.X_Node(Analysis_Scalars.i_Number_of_Nodes);
    ls.LS_Ytop(k) = Node_Arrays.Y_Node(1);
}

// The trials, longest first. Returns false on a raised error (no report follows).
bool Run_Length_Trials(int lc, double full_length) {
    auto& na = Node_Arrays;
    const int increments = Run_Options.i_Number_of_Pile_Increments;
    const double embedded_margin = Length_Step * full_length;
    for (int trial = 1; trial <= Max_Length_Trials; ++trial) {
        na.W_Node.Fill(1, Max_Nodes, 0.0);
        na.Y_Node.Fill(1, Max_Nodes, 0.0);
        // In this order, so that with the ground at the head the twentieth length, 1 - 0.95 of it
        // (0.04999999999999993), falls just short of the margin and 19 trials run.
        const double f = (trial - 1) * Length_Step;
        const double length = (1.0 - f) * full_length;
        if (Analysis_Scalars.XGround + embedded_margin > length) return true;
        Pile_Geometry.Pile_Length = length;
        Analysis_Scalars.Increment_Length = length / increments;

        const std::string progress = Format_Text(
            "(A,I0,A,I0)", {"Computing lateral response of pile for load case number ", lc, ", trial length ", trial});
        const Recorded_Trial result =
            Run_Recorded_Trial(Load_Case_Table.i_Load_Type(lc), Load_Case_Table.Load_Condition1(lc),
                               Load_Case_Table.Load_Condition2(lc), Load_Case_Table.Axial_Thrust_Load(lc),
                               Case_Soil_Movement_Profile(lc), progress, Thrust_Rule::Stiffness_Lost_Ends);
        if (result.End == Recorded_Trial_End::Error_Raised) return false;
        // Past the critical load of this length: the study stops at its first trial past it, as a
        // shorter pile is in general no stiffer. The trials so far stand, and the run goes on with
        // the error kept for its status.
        if (result.End == Recorded_Trial_End::Stiffness_Lost) {
            Report_Study_Stiffness_Lost(Format_Text("(A,I0,A,I0)", {"Load case ", lc, ", pile-length trial ", trial}),
                                        Load_Case_Table.Axial_Thrust_Load(lc));
            return true;
        }
        // A shorter pile would fail as well: the trials so far stand.
        if (result.End == Recorded_Trial_End::Stopped) return true;
        if (result.End == Recorded_Trial_End::Recorded) Record_Trial(lc, result);
    }
    return true;
}

// The head conditions of load types 1..5.
const Head_Condition_Form Case_Conditions[5] = {
    {"Boundary Condition Type 1, Shear and Moment", Head_Value_Kind::Shear, Head_Value_Kind::Moment},
    {"Boundary Condition Type 2, Shear and Slope", Head_Value_Kind::Shear, Head_Value_Kind::Slope},
    {"Boundary Condition Type 3, Shear and Rotational Restraint", Head_Value_Kind::Shear,
     Head_Value_Kind::Rot_Restraint},
    {"Boundary Condition Type 4, Deflection and Moment", Head_Value_Kind::Deflection, Head_Value_Kind::Moment},
    {"Boundary Condition Type 5, Deflection and Slope", Head_Value_Kind::Deflection, Head_Value_Kind::Slope},
};

// The head condition of case lc: title, blank line, its two values and the axial load.
void Write_Case_Condition(int lc) {
    const int t = Load_Case_Table.i_Load_Type(lc);
    if (t >= 1 && t <= 5) {
        Write_Head_Condition(Case_Conditions[t - 1], Load_Case_Table.Load_Condition1(lc),
                             Load_Case_Table.Load_Condition2(lc));
    }
    Write_Head_Value_Line(Head_Value_Kind::Axial_Load, Load_Case_Table.Axial_Thrust_Load(lc));
}

void Write_Study_Report(int lc) {
    Write_Formatted(Unit_Report, "(/,/,80('-'),/,12X,A,I0,/,80('-'),/)",
                    {"Pile-head Deflection vs. Pile Length for Load Case ", lc});
    Write_Case_Condition(lc);
    const auto& ls = Length_Study_Points;
    const int count = ls.i_Length_Study_Count(lc);
    if (count == 0) {
        Write_Formatted(Unit_Report, "(/,/,A,/,/,A,/)",
                        {"No computations for top deflection vs. pile length were successful for this load case.",
                         "Results of last two iterations:"});
        return;
    }
    Write_Formatted(Unit_Report, "(/,/,A,/,A)",
                    {"    Pile       Pile Head       Maximum       Maximum",
                     "   Length      Deflection      Moment         Shear "});
    Write_Text_Line(Unit_Report, US_Units() ? "    feet         inches        ln-lbs          lbs "
                                            : "   meters        meters         kN-m           kN  ");
    Write_Text_Line(Unit_Report, "------------  ------------  ------------  ------------");
    for (int k = 1; k <= count; ++k) {
        Write_Real_Field(US_Units() ? ls.LS_Pile_Length(k) / 12.0 : ls.LS_Pile_Length(k), 11);
        Write_Real_Field(ls.LS_Ytop(k), 14);
        Write_Real_Field(ls.LS_Max_Moment(k), 14);
        Write_Real_Field(ls.LS_Max_Shear(k), 14);
        Write_Line_End();
    }
}

void Write_Study_Plot_Records(int lc) {
    const auto& ls = Length_Study_Points;
    const int count = ls.i_Length_Study_Count(lc);
    if (count == 0) {
        Write_Formatted(Unit_Plot, "(I5,T120,A,I0)",
                        {0, "Line 11b: Num. points on Ytop vs. pile length curve for load case ", lc});
        return;
    }
    Write_Formatted(Unit_Plot, "(I5,T120,A,I0)",
                    {count, "Line 11a: Num. points on Ytop vs. pile length curve for load case ", lc});
    const char* label = US_Units() ? "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
                                   : "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)";
    for (int k = 1; k <= count; ++k) {
        Write_Formatted(Unit_Plot, "(4E15.7,T120,A)",
                        {ls.LS_Pile_Length(k), ls.LS_Ytop(k), ls.LS_Max_Moment(k), ls.LS_Max_Shear(k), label});
    }
}

}  // namespace

void Compute_Ytop_vs_Pile_Length(int lc) {
    if (lc < 1 || lc > Max_Load_Cases) return;
    const double full_length = Pile_Geometry.Pile_Length;
    Length_Study_Points.i_Length_Study_Count(lc) = 0;
    // On an error the run ends: the trial's length and increment are left as they are.
    if (!Run_Length_Trials(lc, full_length)) return;
    Write_Study_Report(lc);
    Write_Study_Plot_Records(lc);
    Pile_Geometry.Pile_Length = full_length;
    Analysis_Scalars.Increment_Length = full_length / Run_Options.i_Number_of_Pile_Increments;
}
