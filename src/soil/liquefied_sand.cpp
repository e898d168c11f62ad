// The liquefied sand criterion: the empirical p-y curves of fully liquefied sand of Rollins et al.
// (2005), concave upwards, defined in kN/m against mm whatever the unit system, scaled by a
// diameter factor and capped at 15 kN/m (unscaled) and at 150 mm. The only soil input is the
// average effective unit weight above the point.
// Writes Es_Node and W_Node (solution mode), PY_Curve_Work.b and gamma_avg, Number_of_Cycles (a
// value not above zero becomes 1), the report and the plot file (report mode); reads
// Soil_Layer_Table (XLayerTop, the unit weights), Unit_Labels and the frame's inputs.
#include "soil/liquefied_sand.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "records/node_arrays.h"
#include "records/soil_layer_table.h"
#include "records/unit_labels.h"
#include "base/edit_format.h"
#include "base/report_writer.h"
#include "base/run_status.h"
#include "soil/py_criteria.h"
#include "soil/py_curve_work.h"
#include "soil/py_frame.h"
#include "soil/py_unit_text.h"
#include "soil/soil_averages.h"

namespace {

constexpr double Metres_per_Inch = 0.0254;
constexpr double Mm_per_Inch = 25.4;
constexpr double Mm_per_Metre = 1000.0;
constexpr double Cubic_Inches_per_Cubic_Foot = 1728.0;
// 10 kN/m3 in lb/in3: the unit weight that turns a vertical effective stress into a depth.
constexpr double Ten_kN_per_Cubic_Metre_US = 0.0368396;
constexpr double Ten_kN_per_Cubic_Metre = 10.0;
constexpr double Lb_per_In_per_kN_per_M = 5.710147152;
// A normalized depth past the 6 m of the data of Rollins et al. (2005) earns a note.
constexpr double Deepest_Normalized_Depth = 6.0;

// The printed deflections when the curve reaches 150 mm before its cap (150 and 157.5 mm last).
const double Deflections_US[PY_Table_Points] = {0.0, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0, 2.5,
                                                3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 5.905511811023622,
                                                6.200787401574804};
const double Deflections_SI[PY_Table_Points] = {0.0,   0.003, 0.0065, 0.01,  0.0125, 0.015,
                                                0.03,  0.045, 0.06,   0.075, 0.09,   0.1,
                                                0.115, 0.125, 0.14,   0.15,  0.1575};

const char* const Title = "p-y Curve Computed Using Liquefied Sand Criteria";
const char* const Label_Layer_Top = "Depth of top of Layer ";
const char* const Label_Below_Head = " below pile head  ";
const char* const Label_Curve_Depth = "Depth of p-y curve below pile head      ";
const char* const Label_Ground_Depth = "Depth of p-y curve below ground surface ";
const char* const Label_Normalized_Depth = "Normalized depth below ground surface in meters*";
const char* const Label_Pile_Diameter = "Pile diameter";
const char* const Label_Diameter_Metres = "Pile diameter in meters ";
const char* const Label_Unit_Weight_US = "Average effective unit weight ";
const char* const Label_Unit_Weight_SI = "Average effective unit weight";
const char* const Label_A = "A ";
const char* const Label_B = "B ";
const char* const Label_C = "C ";
const char* const Label_Pd = "Pd";
const char* const Label_Upper_Limit = "Upper limit on P";
const char* const Label_Yu = "Yu ";
const char* const Label_P_Multiplier = "p-multiplier";
const char* const Label_Y_Multiplier = "y-multiplier";
const char* const Unit_Metres = "m";
const char* const Note_Stress_Depth[] = {
    "The depth of the p-y curve was equated to the initial vertical stress divided ",
    "by 10 kN/m3, as recommended by Rollins, et al. (2005)"};
const char* const Note_Too_Deep[] = {
    "NOTE: The normalized depth of the p-y curve is deeper than the depth of ",
    "6.0 meters recommended by Rollins, et al. (2005)"};
const char* const Line_7 = "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ";
const char* const Line_8_Words = "liquefied sand";

// The 17 printed deflections: fifteenths of y_u, y_u and 1.05 y_u when the cap is reached before
// 150 mm, the fixed list of the unit system otherwise.
PY_Deflection_Table Report_Deflections(const Liquefied_Sand_Curve& curve) {
    PY_Deflection_Table y{};
    if (curve.Limited) {
        for (int k = 1; k <= 15; ++k) y(k) = (k - 1) * curve.y_u / 15.0;
        y(16) = curve.y_u;
        y(17) = 1.05 * curve.y_u;
        return y;
    }
    const double* list = US_Units() ? Deflections_US : Deflections_SI;
    for (int k = 1; k <= PY_Table_Points; ++k) y(k) = list[k - 1];
    return y;
}

// What the curve of one point needs and the report prints.
struct Liquefied_Point {
    PY_Point point;
    double gamma;  // average effective unit weight above the point
    Liquefied_Sand_Curve curve;
};

void Report_Point(int l, const Liquefied_Point& q) {
    const PY_Point& point = q.point;
    const double gamma = q.gamma;
    const Liquefied_Sand_Curve& curve = q.curve;
    const Unit_Labels_Type& U = Unit_Labels;
    const bool us = US_Units();
    const std::string_view length = PY_Unit_Text(U.Label_Length);
    const std::string_view depth_unit = us ? length : PY_Unit_Text(U.Label_Internal_Length);
    Write_Formatted(Unit_Report, "(/,/,A,/,/)", {Title});
    Write_PY_Layer_Top_Line(Label_Layer_Top, l, Label_Below_Head, PY_Report_Depth(Soil_Layer_Table.XLayerTop(l)),
                            "F12.3", length);
    Write_PY_Value_Line(Label_Curve_Depth, PY_Report_Depth(point.z), "F12.3", depth_unit);
    Write_PY_Value_Line(Label_Ground_Depth, PY_Report_Depth(point.z_g), "F12.3", depth_unit);
    if (l > 1) Write_PY_Value_Line(Label_Normalized_Depth, curve.z_n, "F12.3", Unit_Metres);
    if (us) {
        Write_PY_Value_Line(Label_Pile_Diameter, point.b, "F12.3", PY_Unit_Text(U.Label_Internal_Length));
    } else {
        Write_PY_Value_Line(Label_Pile_Diameter, point.b * 1000.0, "F12.3", PY_Unit_Text(U.Label_Small_Length));
    }
    Write_PY_Value_Line(Label_Diameter_Metres, curve.b_m, "F12.3", Unit_Metres);
    if (us) {
        Write_PY_Value_Line(Label_Unit_Weight_US, gamma * Cubic_Inches_per_Cubic_Foot, "F12.3",
                            PY_Unit_Text(U.Label_Unit_Weight));
    } else {
        Write_PY_Value_Line(Label_Unit_Weight_SI, gamma, "F12.5", PY_Unit_Text(U.Label_Subgrade));
    }
    Write_PY_Value_Line(Label_A, curve.k.A, "F12.5");
    Write_PY_Value_Line(Label_B, curve.k.B, "F12.5");
    Write_PY_Value_Line(Label_C, curve.k.C, "F12.5");
    Write_PY_Value_Line(Label_Pd, curve.P_d, "F12.5");
    Write_PY_Value_Line(Label_Upper_Limit, curve.p_max, "F12.3", PY_Unit_Text(U.Label_Force_Per_Length));
    Write_PY_Value_Line(Label_Yu, curve.y_u, "F12.5", PY_Unit_Text(U.Label_Internal_Length));
    Write_PY_Value_Line(Label_P_Multiplier, point.pmult, "F12.5");
    Write_PY_Value_Line(Label_Y_Multiplier, point.ymult, "F12.5");
    Write_Blank_Line(Unit_Report);
    if (l > 1) {
        for (const char* line : Note_Stress_Depth) Write_Text_Line(Unit_Report, line);
    }
    if (curve.z_n > Deepest_Normalized_Depth) {
        for (const char* line : Note_Too_Deep) Write_Text_Line(Unit_Report, line);
    }

    Write_PY_Printed_Curve(point.i, Report_Deflections(curve), point.pmult, point.ymult,
                           [&curve](double deflection) { return Liquefied_Sand_P(curve, deflection); }, Line_7,
                           PY_Line_8_Words(Line_8_Words));
    Write_Line_End();
}

// The point i of layer l and its curve; false when the run error code is set.
bool Take_Point(int l, int i, Liquefied_Point& q) {
    PY_Point& point = q.point;
    if (!Take_PY_Point(i, point)) return false;
    q.gamma = fn_Avg_Eff_Unit_Weight_at_Depth_X(point.z);
    if (Run_Status.i_Error_Code > 0) return false;
    PY_Curve_Work.gamma_avg = q.gamma;
    q.curve = Liquefied_Sand_Curve_at(l, point.b, point.z_g, q.gamma);
    return true;
}

void Store_Node_Modulus(int, const Liquefied_Point& q) {
    const PY_Point& point = q.point;
    const int i = point.i;
    const double y = PY_Relative_Deflection(i, point.ymult);
    if (y != 0.0) {
        Node_Arrays.Es_Node(i) = point.pmult / point.ymult * Liquefied_Sand_P(q.curve, y) / y;
    } else {
        // The curve leaves the origin with zero slope, and a pile entirely in liquefied sand
        // would have no soil support on the first pass of a case, when every deflection is
        // zero: the pass starts from the secant modulus of the whole rising branch instead.
        Node_Arrays.Es_Node(i) = point.pmult / point.ymult * q.curve.p_max / q.curve.y_u;
    }
    Store_Soil_Movement_Load(i);
}

}  // namespace

Rollins_Coefficients Rollins_Coefficients_at(double z_n) {
    Rollins_Coefficients k{};
    k.A = 3.0e-7 * std::pow(1.0 + z_n, 6.05);
    k.B = 2.8 * std::pow(1.0 + z_n, 0.11);
    k.C = 2.85 * std::pow(1.0 + z_n, -0.41);
    return k;
}

double Rollins_P_150(const Rollins_Coefficients& k) { return k.A * std::pow(Rollins_Y_Limit_mm * k.B, k.C); }

double Rollins_Limit_Deflection_mm(const Rollins_Coefficients& k) {
    return std::exp(std::log(Rollins_P_Limit / k.A) / k.C - std::log(k.B));
}

double Liquefied_Sand_Diameter_Factor(double b_m) { return b_m > 0.3 ? 3.81 * std::log(b_m) + 5.6 : b_m / 0.3; }

double Hybrid_Diameter_Factor(double b_m) {
    return b_m >= 0.3 ? 3.81 * std::log(b_m) + 5.6 : 1.0128636155181834 * b_m / 0.3;
}

Liquefied_Sand_Curve Liquefied_Sand_Curve_at(int l, double b, double z, double gamma) {
    const bool us = US_Units();
    Liquefied_Sand_Curve curve{};
    curve.b_m = us ? Metres_per_Inch * b : b;
    curve.P_d = Liquefied_Sand_Diameter_Factor(curve.b_m);
    // The test is on the layer number: layer 1 always begins at the ground surface.
    if (us) {
        curve.z_n = l <= 1 ? Metres_per_Inch * z : Metres_per_Inch * z * gamma / Ten_kN_per_Cubic_Metre_US;
    } else {
        curve.z_n = l <= 1 ? z : z * gamma / Ten_kN_per_Cubic_Metre;
    }
    curve.k = Rollins_Coefficients_at(curve.z_n);
    const double p_150 = Rollins_P_150(curve.k);
    curve.P_lim = std::min(p_150, Rollins_P_Limit);
    double y_u_mm = Rollins_Y_Limit_mm;
    curve.Limited = !(p_150 < Rollins_P_Limit);
    if (curve.Limited) y_u_mm = Rollins_Limit_Deflection_mm(curve.k);
    if (us) {
        curve.p_max = curve.P_d * (curve.P_lim * Lb_per_In_per_kN_per_M);
        curve.y_u = y_u_mm / Mm_per_Inch;
    } else {
        curve.p_max = curve.P_d * curve.P_lim;
        curve.y_u = y_u_mm / Mm_per_Metre;
    }
    return curve;
}

double Liquefied_Sand_P(const Liquefied_Sand_Curve& curve, double y) {
    const Rollins_Coefficients& k = curve.k;
    if (US_Units()) {
        const double y_mm = Mm_per_Inch * y;
        return std::min(curve.p_max, Lb_per_In_per_kN_per_M * curve.P_d * k.A * std::pow(k.B * y_mm, k.C));
    }
    const double y_mm = Mm_per_Metre * y;
    return std::min(curve.p_max, curve.P_d * k.A * std::pow(k.B * y_mm, k.C));
}

void Compute_PY_Liquefied_Sand(int l) {
    if (Analysis_Scalars.Number_of_Cycles <= 0.0) Analysis_Scalars.Number_of_Cycles = 1.0;
    Sweep_PY_Plain_Points<Liquefied_Point>(l, Take_Point, Report_Point, Store_Node_Modulus);
}
