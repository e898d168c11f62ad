// Matlock's p-y curve of soft clay (Matlock 1970) at one point and direction, shared by the two
// soft-clay criteria, the node modulus it gives in solution mode and the lines both report
// blocks print.
// Writes Es_Node and W_Node (through the frame), the block of a modulus that is not a number, the
// shared lines of the report block and the plot records of a printed curve; reads
// Run_Options.IUNITS, Soil_Property_Work (b_AtNode), Pile_Geometry (the effective slope),
// ib_Cyclic_Loading, Number_of_Cycles, Soil_Layer_Table and Node_Arrays through the frame.
#include "soil/soft_clay_curve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/soil_layer_table.h"
#include "records/unit_labels.h"
#include "base/edit_format.h"
#include "base/error_records.h"
#include "base/run_status.h"
#include "soil/soil_averages.h"
#include "soil/soil_properties_at_depth.h"

namespace {

// Strength thresholds of the default eps50: 500, 1000, 2000 and 4000 psf, in psi and in kPa
// (Reese and Van Impe 2001, after Matlock 1970).
constexpr double Eps50_Threshold_US[] = {3.4722222222222223, 6.944444444444445, 13.88888888888889,
                                         27.77777777777778};
constexpr double Eps50_Threshold_SI[] = {23.94012949016667, 47.88025898033334, 95.76051796066668,
                                         191.52103592133335};
constexpr double Eps50_Default[] = {0.02, 0.01, 0.005, 0.005, 0.004};

// Above 1250 psf the soil is no longer the soft clay of Matlock's tests.
constexpr double Strength_Limit_US = 8.680555555555555;   // psi
constexpr double Strength_Limit_SI = 59.850323725416665;  // kPa
constexpr int Warning_Strength_US = 3041;
constexpr int Warning_Strength_SI = 3042;

// The lines of the report block that both criteria print under the same words.
const char* const Label_Curve_Depth = "Depth of p-y curve below pile head     ";
const char* const Label_Ground_Depth = "Depth of p-y curve below ground surface";
const char* const Label_Equivalent_Depth = "Equiv. depth of p-y curve below ground surface";
const char* const Label_F_Plus = "Positive-y Sloping Ground Factor";
const char* const Label_F_Minus = "Negative-y Sloping Ground Factor";
const char* const Label_F = "Sloping Ground Factor";
const char* const Unit_Force_US = "lb/in";
const char* const Unit_Force_SI = "kN/m";
const char* const Unit_Length_US = "in";
const char* const Unit_Length_SI = "m";

// A factor is applied, and a deflection has a side, only beyond these.
constexpr double Slope_Threshold = 1.0e-20;
constexpr double Direction_Threshold = 1.0e-20;

constexpr double Quarter_Pi = 0.7853981633974483;
constexpr double Sine_Quarter_Pi = 0.70710678119;

// The curve: p = 0.5 pu (y / y50)^(1/3) up to 8 y50 (static) or 3 y50 (cyclic, where the
// plateau is 0.5 x 3^(1/3) pu), Matlock's limiting Np = 9.
constexpr double One_Third = 1.0 / 3.0;
constexpr double Cyclic_Plateau = 0.7211247851537042;
constexpr double Bearing_Limit = 9.0;
constexpr double Small_Deflection = 1.0e-5;  // of y50: below it the limiting modulus stands
constexpr double Limiting_Slope = 0.010772173450159421;  // 0.5 x (1e-5)^(1/3)

// Strengths below this count as none.
constexpr double Small_Strength = 1.0e-10;

bool SI_Units() { return Run_Options.IUNITS == 2; }

// The internal length unit of the run as its label names it, for the depth in an error block.
std::string Length_Label() { return Trimmed(Unit_Labels.Label_Internal_Length); }

}  // namespace

bool Take_Soft_Clay_Strength(int i, Soft_Clay_Point& s) {
    s.Point = PY_Point_Depths(i);
    if (!Take_PY_Pile_Width(s.Point)) return false;
    s.c = fn_c(s.Point.z);
    if (Run_Status.i_Error_Code > 0) return false;
    s.gamma = fn_Avg_Eff_Unit_Weight_at_Depth_X(s.Point.z);
    return Run_Status.i_Error_Code <= 0;
}

bool Soft_Clay_Default_Eps50(double c, double& eps50) {
    const double* t = nullptr;
    if (Run_Options.IUNITS == 1) t = Eps50_Threshold_US;
    if (Run_Options.IUNITS == 2) t = Eps50_Threshold_SI;
    if (t == nullptr || std::isnan(c)) return false;
    if (c < t[0]) {
        eps50 = Eps50_Default[0];
    } else if (c < t[1]) {
        eps50 = Eps50_Default[1];
    } else if (c < t[2]) {
        eps50 = Eps50_Default[2];
    } else if (c < t[3]) {
        eps50 = Eps50_Default[3];
    } else {
        eps50 = Eps50_Default[4];
    }
    return true;
}

bool Take_Soft_Clay_Default_Eps50(Soft_Clay_Point& s, const Message_Block& no_default) {
    if (!(s.eps50 <= 0.0) || Soft_Clay_Default_Eps50(s.c, s.eps50)) return true;
    Report_Message_Block(no_default, {s.Point.z, Length_Label()});
    return false;
}

bool Check_Soft_Clay_Strength(const Soft_Clay_Point& s, const Message_Block& no_strength) {
    const double c = s.c;
    if (!Is_True(Soil_Property_Work.b_AtNode)) {
        if (US_Units() && c > Strength_Limit_US) Record_Warning(-Warning_Strength_US);
        if (SI_Units() && c > Strength_Limit_SI) Record_Warning(-Warning_Strength_SI);
    }
    if ((s.Point.i > Analysis_Scalars.i_Current_First_Node && c < Small_Strength) || c < 0.0) {
        Report_Message_Block(no_strength);
        return false;
    }
    return true;
}

bool Build_Soft_Clay_Curve(int k, int d, int directions, Soft_Clay_Point& s, const Message_Block& no_curve) {
    const PY_Point& p = s.Point;
    const double b = p.b, c = s.c, gamma = s.gamma, J = s.J;
    s.Cyclic = Is_True(Run_Status.ib_Cyclic_Loading);

    // A negative value is a small profile above the pile head in inches or in metres.
    const double threshold = SI_Units() ? -2.54e-10 : -1.0e-8;
    s.z_eq = PY_Equivalent_Depth(k, p.z, threshold);
    const double z = s.z_eq;
    s.Xr = std::max(2.5 * b, 6.0 * c * b / (gamma * b + J * c));

    // Matlock's wedge on flat ground; with no cohesion (the first point of a layer may have
    // none) only the overburden term is left, written without dividing by c.
    if (c > 0.0) {
        s.pu_Flat = c * b * (3.0 + gamma * z / c + J * z / b);
    } else {
        s.pu_Flat = 3.0 * c * b + gamma * z * b + J * c * z;
    }
    s.pu_Deep = 9.0 * c * b;

    // Sloping ground: the wedge is larger towards the rising side, 1 / (1 - tan theta), and
    // smaller towards the falling side, 1 / (1 + tan theta).
    const double theta = Pile_Geometry.Effective_Slope_Angle;
    const double a = std::fabs(theta);
    const double F_a = std::cos(a) * Sine_Quarter_Pi / std::cos(Quarter_Pi + a);
    const double F_b = 1.0 / (1.0 + std::tan(a));
    s.F_Plus = theta > Slope_Threshold ? F_b : F_a;
    s.F_Minus = theta > Slope_Threshold ? F_a : F_b;
    const double side = PY_Direction_Indicator(p.i, d, directions);
    s.F = side > Direction_Threshold ? s.F_Plus : (side < -Direction_Threshold ? s.F_Minus : 1.0);

    if (c > 0.0) {
        double Np = 3.0 + gamma * z / c + J * z / b;
        if (a > Slope_Threshold) Np = Np * s.F;
        s.pu = Np < Bearing_Limit ? c * b * Np : Bearing_Limit * c * b;
    } else {
        // Np has no value without cohesion; the limit 9 c b holds.
        s.pu = Bearing_Limit * c * b;
    }
    if (!(s.pu >= 0.0)) {
        Report_Message_Block(no_curve, {p.z, Length_Label()});
        return false;
    }

    s.y50 = 2.5 * s.eps50 * b;
    // force/length^2 in the run's own units, pu and y50 being in them already: an SI run takes
    // no conversion factor here, so that it agrees with the same problem in US units
    s.kmax = Limiting_Slope * s.pu / (3.0 * Small_Deflection * s.y50);
    s.pc = Cyclic_Plateau * s.pu;
    s.pd = std::min(s.pc, s.pc * z / s.Xr);
    return true;
}

double Soft_Clay_Resistance(const Soft_Clay_Point& s, double y) {
    const double y50 = s.y50;
    if (y < Small_Deflection * y50) return s.kmax * y;
    if (y <= 3.0 * y50) return 0.5 * s.pu * std::pow(y / y50, One_Third);
    if (!s.Cyclic) return y <= 8.0 * y50 ? 0.5 * s.pu * std::pow(y / y50, One_Third) : s.pu;
    if (s.z_eq >= s.Xr) return s.pc;
    if (y > 15.0 * y50) return s.pd;
    return s.pc + (y - 3.0 * y50) * (s.pd - s.pc) / (12.0 * y50);
}

bool Store_Soft_Clay_Modulus(const Soft_Clay_Point& s, const Message_Block& limiting_not_a_number,
                             const Message_Block& secant_not_a_number) {
    const int i = s.Point.i;
    const double pmult = s.Point.pmult, ymult = s.Point.ymult;
    const double y = PY_Relative_Deflection(i, ymult);
    double& Es = Node_Arrays.Es_Node(i);
    if (y < Small_Deflection * s.y50) {
        // the limiting modulus takes no p-multiplier, and the y-multiplier only above 1
        Es = ymult > 1.0 ? s.kmax / ymult : s.kmax;
        if (std::isnan(Es)) {
            Report_Message_Block(limiting_not_a_number, {i});
            return false;
        }
    } else {
        Es = pmult * Soft_Clay_Resistance(s, y) / (ymult * y);
        if (std::isnan(Es)) {
            Report_Message_Block(secant_not_a_number, {i});
            return false;
        }
    }
    Store_Soil_Movement_Load(i);
    return true;
}

void Soft_Clay_Static_Deflections(double y50, PY_Deflection_Table& y) {
    y(1) = 0.0;
    for (int k = 2; k <= 15; ++k) {
        const double t = 2.0 * (k - 1) / 15.0;
        y(k) = y50 * (t * t * t);
    }
    y(16) = 8.0 * y50;
    y(17) = 8.5 * y50;
}

bool Soft_Clay_Cyclic_Block() { return !(Analysis_Scalars.Number_of_Cycles < 2.0); }

void Write_Soft_Clay_Block_Start(int k, int d, int directions, const Soft_Clay_Point& s,
                                 const Soft_Clay_Block_Labels& labels) {
    const PY_Point& p = s.Point;
    const bool us = US_Units();
    const std::string_view depth_unit = PY_Report_Depth_Unit();
    Write_PY_Title(Soft_Clay_Cyclic_Block() ? labels.Title_Cyclic : labels.Title_Static);
    Write_PY_Integer_Line(labels.Layer_Number, k, "I12");
    Write_PY_Depth_Lines(k, p, Label_Curve_Depth, Label_Ground_Depth);
    Write_PY_Value_Line(Label_Equivalent_Depth, PY_Report_Depth(s.z_eq), "F12.3", depth_unit);
    Write_PY_Slope_Lines(labels.Ground_Slope, labels.Batter, labels.Effective_Slope, d, directions);
    Write_PY_Value_Line(labels.Diameter, us ? p.b : 1000.0 * p.b, "F12.3", us ? "in" : "mm");
}

void Write_Soft_Clay_Curve_Lines(const Soft_Clay_Point& s, const Soft_Clay_Block_Labels& labels) {
    const bool us = US_Units();
    const char* const force_unit = us ? Unit_Force_US : Unit_Force_SI;
    Write_PY_Value_Line(labels.pu_Flat, s.pu_Flat, "F12.3", force_unit);
    Write_PY_Value_Line(labels.pu_Deep, s.pu_Deep, "F12.3", force_unit);
    Write_PY_Value_Line(labels.y50, s.y50, "F12.5", us ? Unit_Length_US : Unit_Length_SI);
    Write_PY_Value_Line(labels.P_Multiplier, s.Point.pmult, "F12.3");
    Write_PY_Value_Line(labels.Y_Multiplier, s.Point.ymult, "F12.3");
}

void Write_Soft_Clay_Block_End(std::string_view line_7_label, int d, int directions, const Soft_Clay_Point& s,
                               const Soft_Clay_Block_Labels& labels,
                               void (*cyclic_deflections)(double y50, PY_Deflection_Table& y)) {
    const PY_Point& p = s.Point;
    const char* const force_unit = US_Units() ? Unit_Force_US : Unit_Force_SI;
    Write_PY_Value_Line(Label_F_Plus, s.F_Plus, "F12.3");
    Write_PY_Value_Line(Label_F_Minus, s.F_Minus, "F12.3");
    Write_PY_Value_Line(Label_F, s.F, "F12.3");
    Write_PY_Value_Line(labels.pu_Static, s.pu, "F12.3", force_unit);
    if (Soft_Clay_Cyclic_Block()) Write_PY_Value_Line(labels.pu_Cyclic, s.pc, "F12.3", force_unit);

    PY_Deflection_Table y{};
    if (s.Cyclic) {
        cyclic_deflections(s.y50, y);
    } else {
        Soft_Clay_Static_Deflections(s.y50, y);
    }
    Write_PY_Printed_Curve(p.i, y, p.pmult, p.ymult,
                           [&s](double deflection) { return Soft_Clay_Resistance(s, deflection); }, line_7_label,
                           PY_Line_8_Words(labels.Line_8_Words), d, directions);
}

long long Soft_Clay_Whole_Cycles(double cycles) {
    // the echo keeps the count within 2 .. 5000; a larger one is held to what the field shows
    const double whole = std::trunc(cycles);
    if (!(whole < 1.0e12)) return 999999999999LL;
    if (!(whole > -1.0e11)) return -99999999999LL;
    return static_cast<long long>(whole);
}

