// The vuggy limestone criterion for strong rock: a steep straight line up to 0.0004 b, a flatter
// one up to the ultimate resistance b s_u at 0.0024 b, and beyond it only the small residual
// resistance 0.5 gamma b z_g. Plain criterion of the common frame, counted as a rock layer and
// evaluated again in the rock pre-pass of a load case; it ignores soil movements.
// Writes Es_Node (solution mode), PY_Curve_Work (b, c, gamma_avg), warning 308, the report and
// the plot file (report mode); reads Soil_Layer_Table and the frame's inputs.
#include <cmath>
#include <string>
#include <string_view>

#include "records/node_arrays.h"
#include "records/soil_layer_table.h"
#include "records/unit_labels.h"
#include "base/edit_format.h"
#include "base/error_records.h"
#include "base/run_status.h"
#include "soil/py_criteria.h"
#include "soil/py_curve_work.h"
#include "soil/py_frame.h"
#include "soil/py_output_points.h"
#include "soil/rock_messages.h"
#include "soil/rock_py_curves.h"
#include "soil/soil_averages.h"
#include "soil/soil_properties_at_depth.h"

namespace {

const char* const Title = "p-y Curve for Vuggy Limestone (Strong Rock) Criteria";
const char* const Label_Layer_Number = "Soil Layer Number           ";
const char* const Label_Curve_Depth = "Depth of p-y curve below pile head      ";
const char* const Label_Ground_Depth = "Depth of p-y curve below ground surface ";
const char* const Label_Pile_Diameter = "Pile diameter                ";
const char* const Label_Strength = "Uniaxial compressive strength";
const char* const Label_P_Multiplier = "p-multiplier                 ";
const char* const Label_Y_Multiplier = "y-multiplier                 ";
const char* const Line_7_Words = "Vuggy limestone";
const char* const Line_8_Words = "vuggy limestone rock";
const char* const Criterion_Words = "vuggy limestone";
const char* const Reason_Strength = "the uniaxial compressive strength is zero or negative";

// The strengths of the field tests behind the criterion, as bounds on s_u = q_u / 2: q_u from
// 1000 to 2500 psi (6894.76 to 17236.89 kPa).
constexpr double Low_s_u_US = 500.0, High_s_u_US = 1250.0;
constexpr double Low_s_u_SI = 3447.38, High_s_u_SI = 8618.445;
// Below this relative deflection the node takes the initial slope.
constexpr double Smallest_Deflection = 1.0e-14;

bool Error_Set() { return Run_Status.i_Error_Code > 0; }


// Warning 308 once for each bound the strength passes, only strictly below the layer top.
void Check_Strength(int k, double z, double s_u) {
    if (!(Soil_Layer_Table.XLayerTop(k) < z)) return;
    const bool us = US_Units();
    if (s_u < (us ? Low_s_u_US : Low_s_u_SI)) Record_Warning(-308);
    if (s_u > (us ? High_s_u_US : High_s_u_SI)) Record_Warning(-308);
}

// What the curve of one point needs and the report prints.
struct Vuggy_Point {
    PY_Point point;
    double q_u;  // uniaxial compressive strength, psi or kPa
    Vuggy_Limestone_Curve curve;
};

// The properties and the curve of point i of layer k; false when the criterion ends.
bool Build_Point(int k, int i, Vuggy_Point& v) {
    PY_Point& point = v.point;
    if (!Take_PY_Point(i, point)) return false;
    v.q_u = fn_c(point.z);
    if (Error_Set()) return false;
    const double gamma = fn_Avg_Eff_Unit_Weight_at_Depth_X(point.z);
    if (Error_Set()) return false;
    PY_Curve_Work.gamma_avg = gamma;
    v.curve = Vuggy_Limestone(point.b, v.q_u, gamma, point.z_g);
    PY_Curve_Work.c = v.curve.s_u;
    Check_Strength(k, point.z, v.curve.s_u);
    // Without strength the curve has no y_u (0/0) and no initial slope.
    if (!(v.q_u > 0.0)) {
        Report_Rock_Curve_Not_Formed(Criterion_Words, k, point.z, Reason_Strength);
        return false;
    }
    return true;
}

void Report_Point(int k, const Vuggy_Point& v) {
    const PY_Point& point = v.point;
    const double q_u = v.q_u;
    const Vuggy_Limestone_Curve& curve = v.curve;
    const bool us = US_Units();
    Write_PY_Title(Title);
    Write_PY_Integer_Line(Label_Layer_Number, k, "I12");
    Write_PY_Depth_Lines(k, point, Label_Curve_Depth, Label_Ground_Depth);
    Write_PY_Value_Line(Label_Pile_Diameter, us ? point.b : 1000.0 * point.b, "F12.3", us ? "in" : "mm");
    Write_PY_Value_Line(Label_Strength, q_u, "F12.3", us ? "psi" : "kPa");
    Write_PY_Value_Line(Label_P_Multiplier, point.pmult, "F12.5");
    Write_PY_Value_Line(Label_Y_Multiplier, point.ymult, "F12.5");

    // Sixteen equal steps from y_1 to y_u, stretched by the envelope over y_u.
    PY_Deflection_Table y{};
    y(1) = 0.0;
    for (int j = 2; j <= PY_Table_Points; ++j) y(j) = curve.y_1 + (j - 2) * (curve.y_u - curve.y_1) / 15.0;
    const double largest = PY_Output_Points.PY_Output_YMax(point.i);
    if (PY_Extend_Mode() && largest > curve.y_u) {
        for (int j = 1; j <= PY_Table_Points; ++j) y(j) = y(j) * (largest / curve.y_u);
    }
    Write_PY_Plot_Line_7(PY_Line_7_Label(Line_7_Words), point.i);
    Write_PY_Curve_Table(y, point.pmult, point.ymult,
                         [&curve](double deflection) { return Vuggy_Limestone_p(curve, deflection); },
                         PY_Line_8_Words(Line_8_Words));
}

// The node's modulus from the pile's own deflection: the criterion ignores soil movements.
void Store_Node_Modulus(int, const Vuggy_Point& v) {
    const PY_Point& point = v.point;
    const int i = point.i;
    const double y = PY_Relative_Deflection_Without_Movement(i, point.ymult);
    if (y >= Smallest_Deflection) {
        Node_Arrays.Es_Node(i) = point.pmult * Vuggy_Limestone_p(v.curve, y) / (point.ymult * y);
    } else {
        Node_Arrays.Es_Node(i) = v.curve.k_1 / point.ymult;
    }
}

}  // namespace

Vuggy_Limestone_Curve Vuggy_Limestone(double b, double q_u, double gamma, double z_g) {
    Vuggy_Limestone_Curve c{};
    c.s_u = q_u / 2.0;
    c.y_1 = 0.0004 * b;
    c.p_1 = 0.8 * b * c.s_u;
    c.k_1 = 2000.0 * c.s_u;
    c.y_u = (Vuggy_Limestone_Ultimate(b, c.s_u) - c.p_1) / (100.0 * c.s_u) + c.y_1;
    c.residual = 0.5 * gamma * b * z_g;
    return c;
}

double Vuggy_Limestone_Ultimate(double b, double s_u) { return b * s_u; }

double Vuggy_Limestone_p(const Vuggy_Limestone_Curve& c, double y) {
    if (y < c.y_1) return c.k_1 * y;
    if (y <= c.y_u) return 100.0 * c.s_u * (y - c.y_1) + c.p_1;
    return c.residual;
}

void Compute_PY_Vuggy_Limestone(int k) {
    Sweep_PY_Plain_Points<Vuggy_Point>(k, Build_Point, Report_Point, Store_Node_Modulus);
}
