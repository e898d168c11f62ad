// The pile-head stiffness matrix: two series of c steps, one loading the head while its rotation
// is held or prescribed (K[2,2] = V/y, K[3,2] = M/y), one rotating it while its deflection is held
// or prescribed (K[2,3] = V/theta, K[3,3] = M/theta), each step a trial solved to convergence; the
// terms, the report section and plot Lines 14 and 15.
// Writes Load_Case_Table and Case_Summary slots 1..2c, Kmatrix_Values, Kmatrix_Case1 (small
// loads replaced), i_Kmatrix_Step, the node arrays of the steps; reads Analysis_Controls,
// Case_Summary of load case 1 and the options.
#include "analysis/stiffness_matrix.h"

#include <cmath>
#include <string>

#include "analysis/analysis_phases.h"
#include "analysis/iteration_steps.h"
#include "analysis/lateral_stiffness_lost.h"
#include "analysis/trial_iteration.h"
#include "base/edit_format.h"
#include "base/message_block.h"
#include "base/report_writer.h"
#include "base/run_status.h"
#include "records/analysis_controls.h"
#include "records/node_arrays.h"
#include "records/problem_data.h"

namespace {

// A step whose deflections are not numbers; the run goes on to the report and the later
// studies with the code standing. Value: the iteration.
const Message_Block Step_Not_A_Number{
    Message_Kind::Runtime_Error, 28, Message_Files::Report_Only,
    {"**** Runtime Error No. 28 ****", "", "An error has occured in computing pile-head stiffness matrix.",
     "Either top deflection or the maximum change in deflection is not-a-number ",
     "after iteration {I0} in the pile-head stiffness computations."},
    {},
    Code_Recording::Code_Only};
// A step that reached the deflection or the iteration limit: the head of the block. Values: the
// step, the iteration.
const Message_Block Step_Failed{Message_Kind::Notice, 0, Message_Files::Report_Only,
                                {"", "", "", "A computational error occurred when computing the pile-head stiffness matrix",
                                 "", "Loading step = {I0}", "Iteration Count = {I0}", ""}};
// Its end when the iterations ran out.
const Message_Block Step_Iterations_Exhausted{
    Message_Kind::Runtime_Error, 45, Message_Files::Report_Only,
    {"The analysis has reached the iterations limit. Please increase the maximum iterations allowed and repeat the "
     "analysis."}};
// Its end when the head deflection reached the limit first; no code. Values: the step's two
// head values, whatever its load type.
const Message_Block Step_Deflection_Limit{Message_Kind::Notice, 0, Message_Files::Report_Only,
                                          {"Shear Force = {F15.2}", "Moment      = {F15.2}", ""}};

constexpr double Smallest_Load = 1e-7;  // a load of case 1 below this is replaced for method 0

// c, the steps of each series, within the 101 the tables hold.
int Point_Count() {
    const int c = Analysis_Controls.i_Kmatrix_Points;
    return c < 0 ? 0 : (c > Max_Study_Points ? Max_Study_Points : c);
}

using Step_Series = Fixed_Array<double, 1, Max_Study_Points>;

// v(1) .. v(c) up to x: arithmetic (distribution 1) or logarithmic (0) spacing.
void Build_Series(int c, double x, int distribution, Step_Series& v) {
    v(1) = x / c;
    for (int j = 2; j <= c; ++j) {
        if (distribution == 1) {
            v(j) = v(j - 1) + x / c;
        } else {
            v(j) = v(1) + (x - v(1)) * std::log10(static_cast<double>(j)) / std::log10(static_cast<double>(c));
        }
    }
}

void Set_Step(int k, int type, double c1, double c2) {
    Load_Case_Table.i_Load_Type(k) = type;
    Load_Case_Table.Load_Condition1(k) = c1;
    Load_Case_Table.Load_Condition2(k) = c2;
    Load_Case_Table.Axial_Thrust_Load(k) = Kmatrix_Case1(3);
}

// Method 0 replaces a shear or moment of case 1 too small to load the pile by 10 lb and 1 in-lb
// (or their SI equivalents).
void Replace_Small_Case_1_Loads() {
    if (std::fabs(Kmatrix_Case1(1)) < Smallest_Load) {
        if (Run_Options.IUNITS == 1) Kmatrix_Case1(1) = 10.0;
        if (Run_Options.IUNITS == 2) Kmatrix_Case1(1) = 0.0444822;
    }
    if (std::fabs(Kmatrix_Case1(2)) < Smallest_Load) {
        if (Run_Options.IUNITS == 1) Kmatrix_Case1(2) = 1.0;
        if (Run_Options.IUNITS == 2) Kmatrix_Case1(2) = 0.0001129848;
    }
}

// The 2c steps in load-case slots 1..2c. False for a method or distribution outside the codes:
// no steps, rather than running whatever the slots held.
bool Build_Steps(int c) {
    const auto& ac = Analysis_Controls;
    const int method = ac.i_Kmatrix_Method;
    if (method < 0 || method > 2 || (ac.i_Kmatrix_Distribution != 0 && ac.i_Kmatrix_Distribution != 1)) return false;
    if (c < 1) return true;
    double x1 = 0.0;
    double x2 = 0.0;
    if (method == 0) {
        Replace_Small_Case_1_Loads();
        x1 = Kmatrix_Case1(1);
        x2 = Kmatrix_Case1(2);
    } else if (method == 1) {
        x1 = Case_Summary.Case_Head_Deflection(1);
        x2 = Case_Summary.Case_Head_Rotation(1);
    } else {
        x1 = ac.Kmatrix_Max_Deflection;
        x2 = ac.Kmatrix_Max_Rotation;
    }
    Step_Series first{};
    Step_Series second{};
    Build_Series(c, x1, ac.i_Kmatrix_Distribution, first);
    Build_Series(c, x2, ac.i_Kmatrix_Distribution, second);
    for (int k = 1; k <= c; ++k) {
        if (method == 0) {
            Set_Step(k, 2, first(k), 0.0);
            Set_Step(c + k, 4, 0.0, second(k));
        } else {
            Set_Step(k, 5, first(k), 0.0);
            Set_Step(c + k, 5, 0.0, second(k));
        }
    }
    return true;
}

// The head results of converged step k in its summary slot. The step counts as solved only when
// all four are numbers.
void Store_Step_Results(int k) {
    Compute_Node_Forces(1);
    auto& cs = Case_Summary;
    cs.Case_Ytop(k) = Node_Arrays.Y_Node(1);
    cs.Case_Slope_Top(k) = Pile_Maxima.Pile_Head_Slope;
    cs.Case_Mtop(k) = Pile_Maxima.Node_Moment;
    cs.Case_Vtop(k) = Pile_Maxima.Node_Shear;
    const bool finite = std::isfinite(cs.Case_Ytop(k)) && std::isfinite(cs.Case_Slope_Top(k)) &&
                        std::isfinite(cs.Case_Mtop(k)) && std::isfinite(cs.Case_Vtop(k));
    Kmatrix_Values.b_Step_Solved(k) = finite ? L_True : L_False;
}

// The failure block of step k after it passes. A step that fails at the last allowed pass has
// used up its iterations (Runtime Error 45), even when its head reached the deflection limit
// there; a step that converged past the limit (converged) has not, whatever its pass.
void Report_Step_Failed(int k, int it, bool converged) {
    Write_Message_Block(Step_Failed, {k, it});
    if (!converged && it >= Run_Options.i_Iterations_Limit) {
        Report_Message_Block(Step_Iterations_Exhausted);
    } else {
        Write_Message_Block(Step_Deflection_Limit, {Load_Case_Table.Load_Condition1(k), Load_Case_Table.Load_Condition2(k)});
    }
}

// |a / b| when b is not 0 and the quotient is a finite number.
bool Term(double a, double b, double& term) {
    if (b == 0.0) return false;
    term = std::fabs(a / b);
    return std::isfinite(term);
}

void Compute_Terms(int c) {
    auto& kv = Kmatrix_Values;
    const auto& cs = Case_Summary;
    for (int k = 1; k <= 2 * c; ++k) {
        const bool first = k <= c;
        double v_term = 0.0;
        double m_term = 0.0;
        const double divisor = first ? cs.Case_Ytop(k) : cs.Case_Slope_Top(k);
        const bool computed = Is_True(kv.b_Step_Solved(k)) && Term(cs.Case_Vtop(k), divisor, v_term) &&
                              Term(cs.Case_Mtop(k), divisor, m_term);
        kv.b_Terms_Computed(k) = computed ? L_True : L_False;
        if (!computed) v_term = m_term = 0.0;
        (first ? kv.K22 : kv.K23)(k) = v_term;
        (first ? kv.K32 : kv.K33)(k) = m_term;
    }
}

void Write_Not_Computed(int width) {
    Write_Formatted(Unit_Report, "(A,$)", {std::string(static_cast<std::size_t>(width - 12), ' ') + "not computed"});
}

// Row of step k: deflection with its sign, the magnitudes of rotation, shear and moment, and the
// two terms; what this study did not compute is said so, not printed as a number.
void Write_Step_Row(int k) {
    const auto& cs = Case_Summary;
    const auto& kv = Kmatrix_Values;
    constexpr int width = 13;
    if (Is_True(kv.b_Step_Solved(k))) {
        Write_Real_Field(cs.Case_Ytop(k), width);
        Write_Real_Field(std::fabs(cs.Case_Slope_Top(k)), width);
        Write_Real_Field(std::fabs(cs.Case_Vtop(k)), width);
        Write_Real_Field(std::fabs(cs.Case_Mtop(k)), width);
    } else {
        for (int f = 1; f <= 4; ++f) Write_Not_Computed(width);
    }
    const bool first = k <= Point_Count();
    if (Is_True(kv.b_Terms_Computed(k))) {
        Write_Real_Field(first ? kv.K22(k) : kv.K23(k), width);
        Write_Real_Field(first ? kv.K32(k) : kv.K33(k), width);
    } else {
        Write_Not_Computed(width);
        Write_Not_Computed(width);
    }
    Write_Line_End();
}

void Write_Method_Lines(int method) {
    switch (method) {
        case 0:
            Write_Formatted(Unit_Report, "(A,/,/,/,A,/,A)",
                            {"Computations are based on the pile-head loads defined in Load Case 1",
                             "The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head ",
                             "shear force and rotation (Type 2) pile-head condition. "});
            break;
        case 1:
        case 2:
            Write_Formatted(Unit_Report, "(A,/,/,/,A,/,A)",
                            {method == 1 ? "Computations are based on the maximum displacements computed in Load Case 1"
                                         : "Computations are based on input pile-head deflection and rotation values.",
                             "The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ",
                             "and rotation (Type 5) pile-head condition. "});
            break;
        default:
            break;
    }
}

// Line 14 and one Line 15 per pair of steps k and c + k whose four terms are numbers.
void Write_Plot_Records(int c) {
    const auto& kv = Kmatrix_Values;
    const auto& cs = Case_Summary;
    int pairs = 0;
    for (int k = 1; k <= c; ++k)
        if (Is_True(kv.b_Terms_Computed(k)) && Is_True(kv.b_Terms_Computed(c + k))) ++pairs;
    Write_Formatted(Unit_Plot, "(I5,T120,A)", {pairs, "Line 14: Number of stiffness matrix K-values computed"});
    for (int k = 1; k <= c; ++k) {
        if (!Is_True(kv.b_Terms_Computed(k)) || !Is_True(kv.b_Terms_Computed(c + k))) continue;
        Write_Formatted(Unit_Plot, "(8E15.7,A)",
                        {std::fabs(cs.Case_Vtop(k)), std::fabs(cs.Case_Mtop(c + k)), kv.K22(k), kv.K23(c + k),
                         kv.K32(k), kv.K33(c + k), std::fabs(cs.Case_Ytop(k)), std::fabs(cs.Case_Slope_Top(c + k)),
                         "  Line 15: V, M, K22, K23, K32, K33, ytop, theta"});
    }
}

void Write_Column_Headers(bool first_series) {
    if (first_series) {
        Write_Text_Line(Unit_Report, "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ");
        Write_Text_Line(Unit_Report, "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ");
        Write_Text_Line(Unit_Report, US_Units() ? "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "
                                                : "     meters       radians       kN          kN-m          kN/m        kN-m/m  ");
    } else {
        Write_Text_Line(Unit_Report, "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ");
        Write_Text_Line(Unit_Report, US_Units() ? "   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  "
                                                : "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ");
        Write_Text_Line(Unit_Report, US_Units() ? "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad "
                                                : "     meters       radians       kN           kN-m        kN/rad      kN-m/rad ");
    }
    Write_Text_Line(Unit_Report, "  -----------  -----------  -----------  -----------  -----------  -----------");
}

}  // namespace

void Run_Head_Stiffness_Analysis() {
    if (!Is_True(Run_Status.ib_ComputeKmatrix)) return;
    Kmatrix_Values.b_Step_Solved.Fill(L_False);
    if (Run_Status.i_Error_Code > 0) return;
    const int c = Point_Count();
    if (!Build_Steps(c)) return;
    int countdown = 0;  // carries from step to step
    for (Run_Status.i_Kmatrix_Step = 1; Run_Status.i_Kmatrix_Step <= 2 * c; ++Run_Status.i_Kmatrix_Step) {
        const int k = Run_Status.i_Kmatrix_Step;
        Write_Formatted(Unit_Messages, "(A,I0)", {"Computing pile response for pile-head stiffness matrix case ", k});
        if (!Set_Up_Trial(Load_Case_Table.i_Load_Type(k), Load_Case_Table.Load_Condition1(k),
                          Load_Case_Table.Load_Condition2(k), Load_Case_Table.Axial_Thrust_Load(k), false, 0, false))
            return;
        const Trial_Result result = Iterate_Trial(6, countdown);
        switch (result.Outcome) {
            case Trial_Outcome::Converged:
                // Past the critical load no step gives a stiffness; the later studies run.
                if (Lateral_Stiffness_Lost()) {
                    Report_Study_Stiffness_Lost(
                        Format_Text("(A,I0)", {"Pile-head stiffness matrix step ", k}),
                        Load_Case_Table.Axial_Thrust_Load(k));
                    return;
                }
                // A step that converges with its head past the deflection limit gives no stiffness:
                // it ends the study as the limit reached in the iterations does.
                if (Head_Deflection_At_Limit()) {
                    Report_Step_Failed(k, result.Iterations, true);
                    return;
                }
                Store_Step_Results(k);
                break;
            case Trial_Outcome::Not_A_Number:
                Report_Message_Block(Step_Not_A_Number, {result.Iterations});
                return;
            case Trial_Outcome::Deflection_Limit:
            case Trial_Outcome::Iteration_Limit:
                Report_Step_Failed(k, result.Iterations, false);
                return;
            case Trial_Outcome::Error_Raised:
                return;
        }
    }
}

void Report_Head_Stiffness_Matrix() {
    const int c = Point_Count();
    const int method = Analysis_Controls.i_Kmatrix_Method;
    Compute_Terms(c);

    Write_Formatted(Unit_Report, "(/,/,80('-'),/,19X,A,/,18X,A,/,80('-'),/)",
                    {"Computed Pile-head Stiffness Matrix Values", "K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head"});
    Write_Method_Lines(method);
    Write_Plot_Records(c);

    Write_Formatted(Unit_Report, "(/,A,/)", {"  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)"});
    Write_Column_Headers(true);
    for (int k = 1; k <= c; ++k) Write_Step_Row(k);

    if (method == 0) {
        Write_Formatted(Unit_Report, "(/,A,/,A)",
                        {"The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ",
                         "and moment (Type 4) pile-head condition. "});
    } else if (method == 1 || method == 2) {
        Write_Formatted(Unit_Report, "(/,A,/,A)",
                        {"The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ",
                         "and rotation (Type 5) pile-head condition. "});
    }
    Write_Formatted(Unit_Report, "(/,A,/)", {"  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)"});
    Write_Column_Headers(false);
    for (int k = c + 1; k <= 2 * c; ++k) Write_Step_Row(k);
    Write_Line_End();
}
