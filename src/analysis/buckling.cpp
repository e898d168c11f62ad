// The pile buckling analysis: the thrusts limited by the axial capacity of section 1 (warning
// 356), one trial per thrust from the minimum to the maximum load, the points of the converged
// trials, the hyperbolic fit whose asymptote estimates the buckling load, the report section and
// plot Lines 17a and 18; Runtime Error 47 when no trial was recorded.
// Writes Buckling_Points, Buckling_Fit, Buckling_Min_Load and Buckling_Max_Load (when above the
// capacity), Load_Case_Table slots 1..S (head values), the node arrays of the trials; reads
// Analysis_Controls, Pile_Section(1), MC_Mn(1, 1), the options and the unit labels.
#include "analysis/buckling.h"

#include <cmath>
#include <string>

#include "analysis/analysis_phases.h"
#include "analysis/head_condition_lines.h"
#include "analysis/trial_iteration.h"
#include "base/edit_format.h"
#include "base/error_records.h"
#include "base/message_block.h"
#include "base/report_writer.h"
#include "base/run_status.h"
#include "records/mc_curve_tables.h"
#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "records/unit_labels.h"

namespace {

const Message_Block No_Point_Recorded{
    Message_Kind::Runtime_Error, 47, Message_Files::Report_Only,
    {"", "", "**** Runtime Error No. 47 ****", "", "Problem: No computations for pile buckling were successful.",
     "         This may be due to either no pile-head loading being specified or ",
     "         by specifying pile-head loading that is too high to obtain ", "         a solution.",
     "Solution: Please revise the input data for control of pile buckling analyses.", ""},
    {},
    Code_Recording::Code_Only};

constexpr int Buckling_Warning = 356;


std::string Force_Label() { return Trimmed(Unit_Labels.Label_Force); }

// The head conditions 0..2: a shear and a moment, a slope or a rotational restraint.
const Head_Condition_Form Buckling_Conditions[3] = {
    {"Pile-head Condition 0, Shear Force and Moment", Head_Value_Kind::Shear, Head_Value_Kind::Moment},
    {"Pile-head Condition 1, Shear Force and Pile-head Slope", Head_Value_Kind::Shear, Head_Value_Kind::Slope},
    {"Pile-head Condition 2, Shear Force and Rotational Restraint", Head_Value_Kind::Shear,
     Head_Value_Kind::Rot_Restraint},
};

// The types below the elastic section are the sliced ones, which have an axial capacity.
bool Section_1_Has_Capacity() { return Pile_Section(1).i_Section_Type < Section_Elastic; }

// Loads above the axial compression capacity of section 1 are brought down to it.
void Check_Capacity() {
    if (!Section_1_Has_Capacity()) return;
    auto& ac = Analysis_Controls;
    const double pn = Pile_Section(1).Pn_Compression;
    if (ac.Buckling_Min_Load > pn) {
        Write_Formatted(Unit_Report, "(/,/,/,A,/,A,/,A,/,A,/)",
                        {"WARNING:  The minimum compression loading specified for the pile buckling ",
                         "          analysis exceeds the structural capacity of the pile. The minimum ",
                         "          compression loading has been reduced to the axial compression ",
                         "          capacity of the pile."});
        ac.Buckling_Min_Load = pn;
        ac.Buckling_Max_Load = pn;
        Record_Warning(-Buckling_Warning);
    }
    if (ac.Buckling_Max_Load > pn) {
        Write_Formatted(Unit_Report, "(/,/,/,A,/,A,/,A,/,A,/)",
                        {"WARNING:  The maximum compression loading specified for the pile buckling ",
                         "          analysis exceeds the structural capacity of the pile. The maximum ",
                         "          compression loading has been reduced to the axial compression ",
                         "          capacity of the pile."});
        ac.Buckling_Max_Load = pn;
        Record_Warning(-Buckling_Warning);
    }
}

bool Head_Condition_Known(int head) { return head >= 0 && head <= 2; }

double Second_Head_Value(int head) {
    const auto& ac = Analysis_Controls;
    switch (head) {
        case 0: return ac.Buckling_Moment;
        case 1: return ac.Buckling_Slope;
        case 2: return ac.Buckling_Rot_Stiffness;
        default: return 0.0;
    }
}

// The thrust of trial i of s, in this order of operations; a single trial is placed at the
// minimum load (the spacing of one trial would be 0/0).
double Trial_Thrust(int i, int s) {
    const auto& ac = Analysis_Controls;
    if (s <= 1) return ac.Buckling_Min_Load;
    return ac.Buckling_Min_Load + ((ac.Buckling_Max_Load - ac.Buckling_Min_Load) * (i - 1)) / (s - 1);
}

// Records the converged trial at thrust q with its largest node forces as the next point.
void Record_Point(double q, const Recorded_Trial& trial) {
    auto& bp = Buckling_Points;
    const int c = ++bp.i_Buckling_Count;
    bp.BK_Thrust(c) = q;
    bp.BK_Ytop(c) = Node_Arrays.Y_Node(1);
    bp.BK_Max_Moment(c) = trial.Max_Moment;
    bp.BK_Max_Shear(c) = trial.Max_Shear;
}

// The trials, lowest thrust first. Returns false on a raised error (no report follows).
bool Run_Trials() {
    const auto& ac = Analysis_Controls;
    const int head = ac.i_Buckling_Head;
    const int steps = ac.i_Buckling_Steps > Max_Study_Points ? Max_Study_Points : ac.i_Buckling_Steps;
    // The reader refuses another head condition; one set otherwise runs no trial.
    if (!Head_Condition_Known(head)) return true;
    const double second = Second_Head_Value(head);
    auto& na = Node_Arrays;
    for (int i = 1; i <= steps; ++i) {
        na.W_Node.Fill(1, Max_Nodes, 0.0);
        na.Y_Node.Fill(1, Max_Nodes, 0.0);
        Analysis_Scalars.Increment_Length = Pile_Geometry.Pile_Length / Run_Options.i_Number_of_Pile_Increments;
        const double q = Trial_Thrust(i, steps);
        Load_Case_Table.Load_Condition1(i) = ac.Buckling_Shear;
        Load_Case_Table.Load_Condition2(i) = second;
        const std::string progress = Format_Text("(A,I0)", {"Computing lateral response of pile buckling trial ", i});
        const Recorded_Trial result =
            Run_Recorded_Trial(head + 1, ac.Buckling_Shear, second, q, 0, progress, Thrust_Rule::Study_Own_Rule);
        if (result.End == Recorded_Trial_End::Error_Raised) return false;
        // A larger thrust would fail as well: the points so far stand.
        if (result.End == Recorded_Trial_End::Stopped) return true;
        if (result.End == Recorded_Trial_End::Recorded) Record_Point(q, result);
    }
    return true;
}

// A label, blanks to column 56 and "= ", left open for its value.
void Write_Value_Label(const char* label) { Write_Formatted(Unit_Report, "(A,T56,'= ',$)", {label}); }

void Write_Value_Line(const char* label, double value, const std::string& unit) {
    Write_Value_Label(label);
    Write_Real_Field(value, 12);
    Write_Formatted(Unit_Report, "(1X,A)", {unit});
}

// In place of a value the fit could not give.
void Write_Not_Computed_Line(const char* label) {
    Write_Value_Label(label);
    Write_Text_Line(Unit_Report, "not computed");
}

void Write_Loads_And_Head() {
    const auto& ac = Analysis_Controls;
    const std::string force = Force_Label();
    Write_Section_Header("Results of Pile Buckling Analysis", 33);
    Write_Formatted(Unit_Report, "(A,$)", {"Minimum Compression Loading for Pile Buckling Analysis = "});
    Write_Real_Field(ac.Buckling_Min_Load, 12);
    Write_Formatted(Unit_Report, "(1X,A,/)", {force});
    Write_Formatted(Unit_Report, "(A,$)", {"Maximum Compression Loading for Pile Buckling Analysis = "});
    Write_Real_Field(ac.Buckling_Max_Load, 12);
    Write_Formatted(Unit_Report, "(1X,A,/)", {force});

    const int head = ac.i_Buckling_Head;
    if (Head_Condition_Known(head)) {
        Write_Head_Condition(Buckling_Conditions[head], Load_Case_Table.Load_Condition1(1),
                             Load_Case_Table.Load_Condition2(1));
    }
}

void Write_Points_Table(int count) {
    const auto& bp = Buckling_Points;
    Write_Formatted(Unit_Report, "(/,/,A,/,A)",
                    {"   Trial          Axial        Pile Head        Maximum        Maximum  ",
                     "   Thrust         Thrust       Deflection       Moment          Shear   "});
    Write_Text_Line(Unit_Report, US_Units() ? "   Number           lbs          inches         in-lbs           lbs    "
                                            : "   Number           kN           meters          kN-m            kN     ");
    Write_Text_Line(Unit_Report, "------------   ------------   ------------   ------------   ------------");
    for (int c = 1; c <= count; ++c) {
        Write_Integer_Field(c, 8);
        Write_Indent(7);
        Write_Real_Field(bp.BK_Thrust(c), 12);
        Write_Indent(3);
        Write_Real_Field(bp.BK_Ytop(c), 12);
        Write_Indent(3);
        Write_Real_Field(bp.BK_Max_Moment(c), 12);
        Write_Indent(3);
        Write_Real_Field(bp.BK_Max_Shear(c), 12);
        Write_Line_End();
    }
}

// The largest moment of the points against the nominal moment capacity of section 1 at the first
// thrust; a capacity of zero gives no percentage.
void Write_Moment_Percentage(int count) {
    const auto& bp = Buckling_Points;
    double max_moment = 0.0;
    for (int c = 1; c <= count; ++c)
        if (std::fabs(bp.BK_Max_Moment(c)) > std::fabs(max_moment)) max_moment = bp.BK_Max_Moment(c);
    const double mn = MC_Curve_Tables.MC_Mn(1, 1);
    const double percent = mn == 0.0 ? 0.0 : std::fabs(100.0 * max_moment / mn);
    if (mn == 0.0 || !std::isfinite(percent)) {
        Write_Formatted(Unit_Report, "(/,A,/)",
                        {"Maximum moment is not compared: the plastic moment capacity of pile section 1 is 0."});
        return;
    }
    Write_Formatted(Unit_Report, "(/,A,F6.2,A,/)",
                    {"Maximum moment is ", percent, "% of the plastic moment capacity of pile section 1"});
}

bool Fit_Has_Line() {
    return Buckling_Fit.Status == Buckling_Fit_Status::Fitted || Buckling_Fit.Status == Buckling_Fit_Status::No_Asymptote;
}

// The capacity estimated from the curve, or why there is none.
void Write_Fit_Estimate() {
    const auto& fit = Buckling_Fit;
    const auto& bp = Buckling_Points;
    Write_Formatted(Unit_Report, "(/,/,A,/)",
                    {"Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)] + TF(y(1))"});
    Write_Formatted(Unit_Report, "(A,$)", {"Pile buckling capacity estimated from hyperbolic curve = "});
    if (fit.Status == Buckling_Fit_Status::Fitted) {
        Write_Real_Field(fit.Buckling_Capacity, 12);
        Write_Formatted(Unit_Report, "(1X,A)", {Force_Label()});
    } else {
        Write_Text_Line(Unit_Report, "not computed");
        switch (fit.Status) {
            case Buckling_Fit_Status::Too_Few_Points:
                Write_Formatted(Unit_Report, "(A,/,A)",
                                {"The hyperbolic curve is not fitted: it needs at least three recorded points",
                                 "whose pile-head deflections have one sign and differ."});
                break;
            case Buckling_Fit_Status::Equal_Thrusts:
                Write_Formatted(Unit_Report, "(A,/,A)",
                                {"The hyperbolic curve is not fitted: the recorded points are all at one axial",
                                 "thrust, so there is no change of thrust to fit."});
                break;
            default:
                Write_Formatted(Unit_Report, "(A,/,A)",
                                {"The fitted curve has a slope a that is not positive: the thrust does not level",
                                 "off as the deflection grows, so it gives no buckling capacity."});
                break;
        }
    }
    Write_Value_Line("Maximum axial thrust from analysis", bp.BK_Thrust(fit.i_Fit_Count), Force_Label());
}

// The capacity is limited by the largest load asked for and by the peak thrust solved; without
// a fitted value only the peak thrust can limit it.
void Limit_Capacity() {
    auto& fit = Buckling_Fit;
    const double max_load = Analysis_Controls.Buckling_Max_Load;
    const double peak = Buckling_Points.BK_Thrust(fit.i_Fit_Count);
    if (max_load > peak) {
        fit.Buckling_Capacity = peak;
    } else if (fit.Status == Buckling_Fit_Status::Fitted) {
        fit.Buckling_Capacity = std::fmin(max_load, fit.Buckling_Capacity);
    } else {
        return;
    }
    if (fit.Buckling_Capacity == max_load) {
        Write_Formatted(Unit_Report, "(/,A,/,A,/)",
                        {"Axial Buckling capacity is limited by the axial structural capacity of the ", "pile."});
    }
    if (fit.Buckling_Capacity == peak) {
        Write_Formatted(Unit_Report, "(/,A,/,A,/)",
                        {"Axial Buckling capacity is limited by the peak axial thrust reached in the ",
                         "buckling analysis."});
    }
}

void Write_Fit_Parameters() {
    const auto& fit = Buckling_Fit;
    const std::string force = Force_Label();
    if (Fit_Has_Line()) {
        Write_Value_Line("Fitting parameter a (slope)", fit.Buckling_Fit_a, force);
        Write_Value_Line("Fitting parameter b (intercept)", fit.Buckling_Fit_b, force);
    } else {
        Write_Not_Computed_Line("Fitting parameter a (slope)");
        Write_Not_Computed_Line("Fitting parameter b (intercept)");
    }
    Write_Value_Line("Lateral pile deflection at minimum axial thrust, y(1)", Buckling_Points.BK_Ytop(1),
                     Trimmed(Unit_Labels.Label_Internal_Length));
    if (Fit_Has_Line()) {
        Write_Value_Label("R-squared for fitted curve");
        Write_Real_Field(fit.Buckling_R_Squared, 12);
        Write_Line_End();
    } else {
        Write_Not_Computed_Line("R-squared for fitted curve");
    }
    Write_Line_End();
}

void Write_Notes() {
    Write_Formatted(Unit_Report, "(A,/,A,/,A,/,A,/,A,/)",
                    {"Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
                     "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil",
                     "conditions. It is recommended that all analyses of pile buckling be performed ",
                     "using the maximum pile-head loads expected for the structure in order to compute",
                     "the most conservative estimate of pile buckling capacity."});
    Write_Formatted(Unit_Report, "(A,/,A,/,A,/,A,/,A,/,A,/,A,/)",
                    {"The pile buckling capacity estimated from the hyperbolic curve fitting method ",
                     "usually over-estimates the pile buckling capacity for nonlinear piles because ",
                     "buckling capacity may be controlled by the development of a plastic hinge in ",
                     "the pile. Please check the magnitude of maximum moment developed in the pile ",
                     "and compare the value to the plastic moment capacity for the pile. If the ",
                     "values are close, report the buckling capacity as the last computed value of ",
                     "axial thrust for which a solution was reported. "});
}

void Write_Plot_Records() {
    const auto& fit = Buckling_Fit;
    const auto& bp = Buckling_Points;
    const int count = fit.i_Fit_Count;
    Write_Formatted(Unit_Plot, "(I5,3E15.7,T120,A)",
                    {count, fit.Buckling_Capacity, fit.Buckling_Fit_a, fit.Buckling_Fit_b,
                     US_Units() ? "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept"
                                : "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept"});
    const char* label = US_Units() ? "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"
                                   : "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)";
    for (int c = 1; c <= count; ++c) {
        Write_Formatted(Unit_Plot, "(4E15.7,T120,A)",
                        {bp.BK_Thrust(c), bp.BK_Ytop(c), bp.BK_Max_Moment(c), bp.BK_Max_Shear(c), label});
    }
}

}  // namespace

void Fit_Buckling_Hyperbola(int count) {
    auto& fit = Buckling_Fit;
    const auto& bp = Buckling_Points;
    fit.Buckling_Fit_a = 0.0;
    fit.Buckling_Fit_b = 1.0;
    fit.Buckling_R_Squared = 0.0;
    fit.Buckling_Capacity = 0.0;
    fit.Status = Buckling_Fit_Status::Too_Few_Points;
    fit.i_Fit_Count = count;
    if (count <= 2) return;
    // A deflection that changed sign or vanished ends the points of the fit.
    for (int c = 2; c <= count; ++c) {
        if (bp.BK_Ytop(c) * bp.BK_Ytop(1) <= 0.0) {
            count = c - 1;
            break;
        }
    }
    fit.i_Fit_Count = count;
    const int m = count - 1;
    if (m < 2) return;  // one pair or none fixes no line
    Buckling_Array u{};
    Buckling_Array w{};
    for (int j = 1; j <= m; ++j) {
        const double thrust_change = bp.BK_Thrust(j + 1) - bp.BK_Thrust(1);
        if (thrust_change == 0.0) {
            fit.Status = Buckling_Fit_Status::Equal_Thrusts;
            return;
        }
        u(j) = bp.BK_Ytop(j + 1) - bp.BK_Ytop(1);
        w(j) = u(j) / thrust_change;
    }
    double u_mean = 0.0;
    double w_mean = 0.0;
    for (int j = 1; j <= m; ++j) {
        u_mean += u(j);
        w_mean += w(j);
    }
    u_mean = u_mean / m;
    w_mean = w_mean / m;
    double sxy = 0.0;
    double sxx = 0.0;
    double syy = 0.0;
    for (int j = 1; j <= m; ++j) {
        sxy += (u(j) - u_mean) * (w(j) - w_mean);
        sxx += (u(j) - u_mean) * (u(j) - u_mean);
        syy += (w(j) - w_mean) * (w(j) - w_mean);
    }
    if (!(sxx > 0.0) || !std::isfinite(sxx) || !std::isfinite(sxy)) return;  // all deflections alike
    const double a = sxy / sxx;
    const double b = w_mean - a * u_mean;
    // all w alike (Syy = 0): a straight line in thrust, and no correlation to measure
    double r2 = 0.0;
    if (syy > 0.0) {
        r2 = sxy / (m * std::sqrt(sxx / m) * std::sqrt(syy / m));
        r2 = r2 * r2;
        if (!std::isfinite(r2)) r2 = 0.0;
    }
    fit.Buckling_Fit_a = a;
    fit.Buckling_Fit_b = std::isfinite(b) ? b : 1.0;
    fit.Buckling_R_Squared = r2;
    if (!(a > 0.0)) {
        fit.Status = Buckling_Fit_Status::No_Asymptote;
        return;
    }
    const double capacity = 1.0 / a + bp.BK_Thrust(1);
    if (!std::isfinite(capacity)) {
        fit.Status = Buckling_Fit_Status::No_Asymptote;
        return;
    }
    fit.Buckling_Capacity = capacity;
    fit.Status = Buckling_Fit_Status::Fitted;
}

void Write_Buckling_Results() {
    Write_Loads_And_Head();
    const int count = Buckling_Points.i_Buckling_Count;
    if (count == 0) {
        Report_Message_Block(No_Point_Recorded);
        Write_Formatted(Unit_Plot, "(I5,2E15.7,T120,A)",
                        {0, 0.0, 0.0, "Line 18: Number of buckling points computed, Vtop, Mtop"});
        return;
    }
    Write_Points_Table(count);
    if (Section_1_Has_Capacity()) Write_Moment_Percentage(count);
    Fit_Buckling_Hyperbola(count);
    Write_Fit_Estimate();
    Limit_Capacity();
    Write_Fit_Parameters();
    Write_Notes();
    Write_Plot_Records();
}

void Run_Pile_Buckling_Analysis() {
    if (!Is_True(Run_Status.ib_ComputePileBuckling)) return;
    Check_Capacity();
    Buckling_Points.i_Buckling_Count = 0;
    if (!Run_Trials()) return;
    Write_Buckling_Results();
}
