// The criterion of stiff clay above free water with an initial modulus k: the quarter-power curve
// of Welch and Reese (1972) capped near the origin by the initial line k z y. Static curves reach
// pu at 16 y50 without the cap beyond; cyclic curves are stretched by the number of cycles.
// A wedge criterion.
// Writes Es_Node and W_Node (solution mode), Number_of_Cycles (0 becomes 1), Kpy_LayerBottom (a
// bottom k of zero or less becomes the top k), PY_Curve_Work (b, c, c_avg, gamma_avg),
// i_PY_Direction, the report and the plot file (report mode); reads Soil_Layer_Table,
// Pile_Geometry and the frame's inputs.
#include <cmath>
#include <string_view>

#include "records/node_arrays.h"
#include "records/soil_layer_table.h"
#include "base/edit_format.h"
#include "base/run_status.h"
#include "soil/py_criteria.h"
#include "soil/stiff_clay_no_water.h"

namespace {

const char* const Criterion_Words = "stiff clay without free water with k";

const No_Water_Variant Variant{&Stiff_Clay_Messages.Error_13_No_Water_k, {3261, 3262, 3263, 3264, 23.94, 383.04},
                               0.70710678119};

// Deflections below this take the initial line k z as the modulus.
constexpr double Tiny_Deflection = 1.0e-14;

struct No_Water_k_Point {
    No_Water_Point W;
    double k;
    double kz;  // k times the depth below ground
};

// k at the point: the layer's k interpolated to the depth, or the default of the strength class
// when the top k is zero.
double Point_k(int k, const No_Water_Point& w) {
    double value = Stiff_Clay_Layer_k(k, w.Point.z);
    if (Soil_Layer_Table.Kpy_LayerTop(k) == 0.0 && Stiff_Clay_Defaults_Apply()) {
        value = Stiff_Clay_Default_k(Stiff_Clay_Strength_Class(w.c, No_Water_Classes), No_Water_Default_k);
    }
    return value;
}

double No_Water_k_p(const No_Water_k_Point& a, double y) {
    const No_Water_Point& w = a.W;
    // Beyond 16 y50 the static curve stays at pu, uncapped.
    if (!w.Cyclic && y > 16.0 * w.y50) return w.pu;
    return Stiff_Clay_Min(No_Water_Quarter_Power(w, y), a.kz * y);
}

const char* const Title_Static = "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water";
const char* const Title_Cyclic = "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water";
const char* const Title_Second_Line = "with Option of Defining Initial k";
const char* const Label_Layer_Number = "Soil Layer Number         ";
const char* const Label_Curve_Depth = "Depth of p-y curve below pile head      ";
const char* const Label_Ground_Depth = "Depth of p-y curve below ground surface ";
const char* const Label_Equivalent_Static = "Equivalent depth of p-y curve           ";
const char* const Label_Equivalent_Cyclic = "Equivalent Depth of p-y curve           ";
const char* const Label_Diameter = "Pile diameter                  ";
const char* const Label_Cohesion = "Undrained cohesion     ";
const char* const Label_Weight_Static = "Average eff. unit weight  ";
const char* const Label_Weight_Cyclic = "Average Eff. Unit Weight  ";
const char* const Label_Ground_Slope = "Ground slope angle        ";
const char* const Label_Batter = "Pile batter angle         ";
const char* const Label_Effective_Slope = "Effective slope angle     ";
const char* const Label_k_Static = "k_py                       ";
const char* const Label_k_Cyclic = "kpy                         ";
const char* const Label_Eps50_Static = "Epsilon_50                ";
const char* const Label_Eps50_Cyclic = "Epsilon-50                ";
const char* const Label_Cycles = "Number of Cycles of Loading";
const char* const Line_7_Words = "Stiff clay w/o free water with k";
const char* const Line_8_Words = "stiff clay w/o water with k";

void Report_Point(int k, int d, int directions, const No_Water_k_Point& a) {
    const No_Water_Point& w = a.W;
    const PY_Point& point = w.Point;
    const bool us = Run_Options.IUNITS == 1;
    const bool cyclic = w.Cyclic;
    const std::string_view depth_unit = PY_Report_Depth_Unit();

    Write_Formatted(Unit_Report, "(/,/,A,/,A,/)", {cyclic ? Title_Cyclic : Title_Static, Title_Second_Line});
    Write_PY_Integer_Line(Label_Layer_Number, k, "I12");
    Write_PY_Depth_Lines(k, point, Label_Curve_Depth, Label_Ground_Depth);
    Write_PY_Value_Line(cyclic ? Label_Equivalent_Cyclic : Label_Equivalent_Static, PY_Report_Depth(w.H), "F12.3",
                        depth_unit);
    Write_PY_Value_Line(Label_Diameter, us ? point.b : point.b * 1000.0, "F12.3", us ? "in" : "mm");
    Write_PY_Value_Line(Label_Cohesion, us ? w.c * 144.0 : w.c, "F12.3", us ? "psf" : "kPa");
    Write_PY_Value_Line(cyclic ? Label_Weight_Cyclic : Label_Weight_Static, us ? w.gamma_avg * 1728.0 : w.gamma_avg,
                        us ? "F12.3" : "F12.5", us ? "pcf" : "kN/m3");
    Write_PY_Slope_Lines(Label_Ground_Slope, Label_Batter, Label_Effective_Slope, d, directions);
    Write_PY_Value_Line(cyclic ? Label_k_Cyclic : Label_k_Static, a.k, "F12.0", us ? "pci" : "kN/m3");
    Write_PY_Value_Line(cyclic ? Label_Eps50_Cyclic : Label_Eps50_Static, w.eps50, "F12.5");
    Write_No_Water_Resistance_Lines(w, "F12.3");
    if (cyclic) Write_PY_Value_Line(Label_Cycles, std::trunc(w.N), "F12.0", "cycles");

    Write_PY_Printed_Curve(point.i, No_Water_Deflections(w), point.pmult, point.ymult,
                           [&a](double deflection) { return No_Water_k_p(a, deflection); },
                           PY_Line_7_Label(Line_7_Words, d, directions), PY_Line_8_Words(Line_8_Words), d, directions);
}

// The slope, and a top k that is not negative: zero asks for the default k; a negative k would
// turn the start of every curve negative.
bool Layer_Ready(int k) {
    if (!Stiff_Clay_Slope_Allowed(k)) return false;
    if (Soil_Layer_Table.Kpy_LayerTop(k) < 0.0) {
        Report_Message_Block(Stiff_Clay_Messages.Error_33, {k, Soil_Layer_Table.Kpy_LayerTop(k),
                                                            Run_Options.IUNITS == 1 ? "pci" : "kN/m3"});
        return false;
    }
    return true;
}

bool No_Water_k_At_Point(int k, int i, int d, int directions, No_Water_k_Point& a) {
    if (!Take_No_Water_Point(k, i, d, directions, Variant, a.W)) return false;
    a.k = Point_k(k, a.W);
    a.kz = a.k * a.W.Point.z_g;
    return true;
}

// Stores the modulus of node i: the initial line k z below a deflection of 1e-14, else the secant;
// false after the error of a modulus that is not a number or negative.
bool Store_Node_Modulus(int, const No_Water_k_Point& a) {
    const int i = a.W.Point.i;
    const double ymult = a.W.Point.ymult, pmult = a.W.Point.pmult;
    const double y = PY_Relative_Deflection(i, ymult);
    if (y < Tiny_Deflection) return Store_Stiff_Clay_Modulus(i, a.kz, true, Criterion_Words);
    return Store_Stiff_Clay_Modulus(i, pmult / ymult * No_Water_k_p(a, y) / y, false, Criterion_Words);
}

}  // namespace

void Compute_PY_Stiff_Clay_No_Water_k(int k) {
    if (Analysis_Scalars.Number_of_Cycles == 0.0) Analysis_Scalars.Number_of_Cycles = 1.0;
    Sweep_PY_Wedge_Points<No_Water_k_Point>(k, Layer_Ready, No_Water_k_At_Point, Report_Point, Store_Node_Modulus);
}
