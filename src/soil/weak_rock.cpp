// The weak rock criterion (Reese 1997): a straight line of slope K_ir up to the deflection y_A,
// then a quarter-power curve up to the ultimate resistance p_ur, which grows over the first
// three pile widths into rock. Plain criterion of the common frame, counted as a rock layer.
// Writes Es_Node and W_Node (solution mode), PY_Curve_Work (b, c, gamma_avg), Number_of_Cycles
// (1 when not positive), warnings 3071 to 3074, 316 and 317, the report and the plot file
// (report mode); reads Soil_Layer_Table, b_AtNode and the frame's inputs.
#include <cmath>
#include <string>
#include <string_view>

#include "records/node_arrays.h"
#include "records/soil_layer_table.h"
#include "records/unit_labels.h"
#include "base/edit_format.h"
#include "base/error_records.h"
#include "base/report_writer.h"
#include "base/run_status.h"
#include "soil/py_criteria.h"
#include "soil/py_curve_work.h"
#include "soil/py_frame.h"
#include "soil/rock_messages.h"
#include "soil/rock_py_curves.h"
#include "soil/soil_averages.h"
#include "soil/soil_messages.h"
#include "soil/soil_properties_at_depth.h"

namespace {

const char* const Title = "p-y Curve Computed Using Weak Rock Criteria";
const char* const Label_Layer_Number = "Soil Layer Number              ";
const char* const Label_Curve_Depth = "Depth of p-y curve below pile head      ";
const char* const Label_Ground_Depth = "Depth of p-y curve below ground surface ";
const char* const Label_Pile_Diameter = "Pile diameter                       ";
const char* const Label_Unit_Weight_US = "Average effective unit weight";
const char* const Label_Unit_Weight_SI = "Average effective unit weight  ";
const char* const Label_Strength = "Unconfined compressive strength";
const char* const Label_Eir = "Eir                            ";
const char* const Label_RQD = "RQD                            ";
const char* const Label_k_rm = "k_rm                           ";
const char* const Label_Alpha_r = "Alpha_r                        ";
const char* const Label_Xr = "Xr                             ";
const char* const Label_kir = "kir                            ";
const char* const Label_Mir = "Mir                            ";
const char* const Label_Yu = "Yu                             ";
const char* const Label_Yrm = "Yrm                            ";
const char* const Label_Y_A = "Y_A                            ";
const char* const Label_Pu = "Pu                             ";
const char* const Label_P_Multiplier = "p-multiplier                   ";
const char* const Label_Y_Multiplier = "y-multiplier                   ";
const char* const Line_7_Words = "Weak rock";
const char* const Line_8_Words = "weak rock";
const char* const Notice_y_A = "ERROR 2 BEFORE EQN 11";
const char* const Notice_Ratio = "ERROR 3";
const char* const Criterion_Words = "weak rock";
const char* const Reason_Modulus = "the rock mass modulus Eir is zero or negative";
const char* const Reason_Resistance = "the ultimate resistance is negative";

// The strength below and above which warnings 3071 to 3074 are raised, psi and kPa.
constexpr double Low_Strength_US = 100.0, High_Strength_US = 500.0;
constexpr double Low_Strength_SI = 689.5, High_Strength_SI = 3447.5;
// The range of k_rm: refused outside (0, 0.01]; warned outside [0.00005, 0.0005] (Reese 1997).
constexpr double Largest_k_rm = 0.01, Low_k_rm = 5.0e-5, High_k_rm = 0.0005;
// A strength below this counts as zero past the first point of the layer.
constexpr double Zero_Strength = 1.0e-10;
// alpha_r = 1 - RQD / 150 as the stored constant has it (Reese 1997: 1 - 2/3 RQD/100).
constexpr double Alpha_Per_RQD = 0.006666666667;
// Added to the depth into rock so that a point on the rock surface lies inside it.
constexpr double Depth_Nudge = 1.0e-8;
// Fractions of (16 y_rm - y_A) of the printed deflections 3 to 15.
constexpr double Table_Fractions[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};

bool Error_Set() { return Run_Status.i_Error_Code > 0; }


void Write_Notice(std::initializer_list<List_Item> items) {
    Write_Text_Line(Unit_Messages, List_Directed_Line(items, Unit_Messages.Symbol));
}

// Everything the curve of one point needs and the report prints.
struct Weak_Rock_Point {
    PY_Point point;
    double q_ur, RQD, E_ir, gamma, k_rm, alpha_r, x_r;
    Weak_Rock_Curve curve;
};

// The warnings on the strength and Input Data Error 62, off the layer interfaces only.
bool Check_Strength(int k, double q_ur) {
    if (Is_True(Soil_Property_Work.b_AtNode)) return true;
    if (US_Units()) {
        if (q_ur < Low_Strength_US) Record_Warning(-3071);
        if (q_ur > High_Strength_US) Record_Warning(-3072);
    }
    if (q_ur <= 0.0) {
        Report_Message_Block(Rock_Messages.Error_62, {k});
        return false;
    }
    if (!US_Units()) {
        if (q_ur < Low_Strength_SI) Record_Warning(-3073);
        if (q_ur > High_Strength_SI) Record_Warning(-3074);
    }
    return true;
}

// Input Data Error 63 with the report's table of the k_rm of every soil point.
void Report_k_rm_Error(int k, double z) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const std::string& unit = Unit_Labels.Label_Internal_Length;
    Write_Message_Block(Rock_Messages.Error_63, {z, unit}, {z, unit, k, unit});
    for (int j = 1; j <= T.i_Number_of_Soil_Points && j <= Max_Layer_Points; ++j) {
        Write_Real_Field(T.XSoilPoint(j), 10);
        Write_Indent(3);
        Write_Real_Field(T.Krm_Point(j), 10);
        Write_Line_End();
    }
    Write_Blank_Line(Unit_Report);
    Record_Message_Code(Rock_Messages.Error_63);
}

// The depth of z into rock: into layer k and through the rock layers directly above it.
double Depth_Into_Rock(int k, double z) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    double x_r = (z + Depth_Nudge) - T.XLayerTop(k);
    for (int m = k - 1; m >= 1; --m) {
        if (Layer_Soil_Category(m, 0.0) != Category_Rock) break;
        x_r += T.XLayerBottom(m) - T.XLayerTop(m);
    }
    return x_r;
}

// The curve as both modes read it, with the notice of a zero ratio on the quarter-power piece.
double Curve_p(const Weak_Rock_Curve& curve, double y) {
    if (y >= curve.y_A) {
        const double ratio = y / curve.y_rm;
        if (ratio <= 0.0) Write_Notice({Notice_Ratio, ratio});
    }
    return Weak_Rock_p(curve, y);
}

// The properties and the curve of point i; false when the criterion ends.
bool Build_Point(int k, int i, Weak_Rock_Point& w) {
    PY_Point& point = w.point;
    if (!Take_PY_Point(i, point)) return false;
    const double z = point.z;
    w.q_ur = fn_c(z);
    if (Error_Set()) return false;
    PY_Curve_Work.c = w.q_ur;
    if (!Check_Strength(k, w.q_ur)) return false;
    w.RQD = fn_RQD_at_Depth_X(z);
    if (Error_Set()) return false;
    w.E_ir = fn_Weak_Rock_Modulus_at_Depth_X(k, z);
    if (Error_Set()) return false;
    w.gamma = fn_Avg_Eff_Unit_Weight_at_Depth_X(z);
    if (Error_Set()) return false;
    PY_Curve_Work.gamma_avg = w.gamma;
    w.k_rm = fn_k_rm_at_Depth_X(z, k);
    if (Error_Set()) return false;

    w.alpha_r = 1.0 - Alpha_Per_RQD * w.RQD;
    if (i > Analysis_Scalars.i_Current_First_Node && w.q_ur < Zero_Strength) {
        Report_Message_Block(Rock_Messages.Error_16);
        return false;
    }
    if (w.k_rm <= 0.0 || w.k_rm > Largest_k_rm) {
        Report_k_rm_Error(k, z);
        return false;
    }
    if (w.k_rm < Low_k_rm) Record_Warning(-316);
    if (w.k_rm > High_k_rm) Record_Warning(-317);

    w.x_r = Depth_Into_Rock(k, z);
    Weak_Rock_Curve& c = w.curve;
    Weak_Rock_Ultimate(w.alpha_r, w.q_ur, point.b, w.x_r, c.k_ir, c.p_ur);
    c.K_ir = c.k_ir * w.E_ir;
    c.y_rm = w.k_rm * point.b;
    if (c.y_rm <= 0.0) {
        Report_Message_Block(Rock_Messages.Runtime_22, {k});
        return false;
    }
    // Without a positive initial slope the curve has no y_A; the layer would give no resistance.
    if (!(c.K_ir > 0.0)) {
        Report_Rock_Curve_Not_Formed(Criterion_Words, k, z, Reason_Modulus);
        return false;
    }
    const double base = Weak_Rock_y_A_Base(c);
    if (!(base > 0.0)) Write_Notice({Notice_y_A});
    // A zero base (no strength on an interface) leaves y_A = 0 and the curve zero; a negative
    // one (a negative strength on an interface) has no y_A.
    if (base < 0.0) {
        Report_Rock_Curve_Not_Formed(Criterion_Words, k, z, Reason_Resistance);
        return false;
    }
    c.y_A = std::pow(base, 1.333);
    return true;
}

void Report_Point(int k, const Weak_Rock_Point& w) {
    const PY_Point& point = w.point;
    const Weak_Rock_Curve& c = w.curve;
    const bool us = US_Units();
    const char* stress = us ? "psi" : "kPa";
    const char* length = us ? "in" : "m";
    Write_PY_Title(Title);
    Write_PY_Integer_Line(Label_Layer_Number, k, "I12");
    Write_PY_Depth_Lines(k, point, Label_Curve_Depth, Label_Ground_Depth);
    Write_PY_Value_Line(Label_Pile_Diameter, us ? point.b : 1000.0 * point.b, "F12.3", us ? "in" : "mm");
    if (us) {
        Write_PY_Value_Line(Label_Unit_Weight_US, 1728.0 * w.gamma, "F12.3", "pcf");
    } else {
        Write_PY_Value_Line(Label_Unit_Weight_SI, w.gamma, "F12.5", "kN/m3");
    }
    Write_PY_Value_Line(Label_Strength, w.q_ur, "F12.3", stress);
    Write_PY_Value_Line(Label_Eir, w.E_ir, "F12.0", stress);
    Write_PY_Value_Line(Label_RQD, w.RQD, "F12.3", "%");
    Write_PY_Value_Line(Label_k_rm, w.k_rm, "F12.5");
    Write_PY_Value_Line(Label_Alpha_r, w.alpha_r, "F12.3");
    Write_PY_Value_Line(Label_Xr, w.x_r, "F12.3", length);
    Write_PY_Value_Line(Label_kir, c.k_ir, "F12.0");
    Write_PY_Value_Line(Label_Mir, c.K_ir, "E12.5", stress);
    Write_PY_Value_Line(Label_Yu, 3.0 * point.b / 80.0, "F12.5", length);
    Write_PY_Value_Line(Label_Yrm, c.y_rm, "F12.5");
    Write_PY_Value_Line(Label_Y_A, c.y_A, "E12.5");
    Write_PY_Value_Line(Label_Pu, c.p_ur, "F12.3", us ? "lb/in" : "kN/m");
    Write_PY_Value_Line(Label_P_Multiplier, point.pmult, "F12.5");
    Write_PY_Value_Line(Label_Y_Multiplier, point.ymult, "F12.5");

    PY_Deflection_Table y{};
    y(1) = 0.0;
    y(2) = c.y_A;
    for (int j = 3; j <= 15; ++j) y(j) = c.y_A + Table_Fractions[j - 3] * (16.0 * c.y_rm - c.y_A);
    y(16) = 16.0 * c.y_rm;
    y(17) = 20.0 * c.y_rm;
    Write_PY_Printed_Curve(point.i, y, point.pmult, point.ymult, [&c](double deflection) { return Curve_p(c, deflection); },
                           PY_Line_7_Label(Line_7_Words), PY_Line_8_Words(Line_8_Words));
    Write_Line_End();
}

// Cycles of loading do not enter the curve; a count that is not positive is taken as one.
bool Take_Cycles(int) {
    if (Analysis_Scalars.Number_of_Cycles <= 0.0) Analysis_Scalars.Number_of_Cycles = 1.0;
    return true;
}

void Store_Node_Modulus(int, const Weak_Rock_Point& w) {
    const PY_Point& point = w.point;
    const int i = point.i;
    const double y = PY_Relative_Deflection(i, point.ymult);
    // Below y_A, and at zero deflection whatever y_A, the initial slope (a curve of zero
    // strength has y_A = 0, and its secant at zero deflection would be 0/0).
    if (y < w.curve.y_A || y <= 0.0) {
        Node_Arrays.Es_Node(i) = w.curve.K_ir;
    } else {
        Node_Arrays.Es_Node(i) = point.pmult * Curve_p(w.curve, y) / (point.ymult * y);
    }
    Store_Soil_Movement_Load(i);
}

}  // namespace

void Weak_Rock_Ultimate(double alpha_r, double q_ur, double b, double x_r, double& k_ir, double& p_ur) {
    if (x_r <= 3.0 * b) {
        k_ir = 100.0 + 400.0 * x_r / (3.0 * b);
        p_ur = alpha_r * q_ur * b * (1.0 + 1.4 * x_r / b);
    } else {
        k_ir = 500.0;
        p_ur = 5.2 * alpha_r * q_ur * b;
    }
}

double Weak_Rock_y_A_Base(const Weak_Rock_Curve& c) { return c.p_ur / (2.0 * std::pow(c.y_rm, 0.25) * c.K_ir); }

double Weak_Rock_p(const Weak_Rock_Curve& c, double y) {
    if (y < c.y_A) return c.K_ir * y;
    return std::fmin(c.p_ur, (c.p_ur / 2.0) * std::pow(y / c.y_rm, 0.25));
}

void Compute_PY_Weak_Rock(int k) {
    Sweep_PY_Plain_Points<Weak_Rock_Point>(k, Take_Cycles, Build_Point, Report_Point, Store_Node_Modulus);
}
