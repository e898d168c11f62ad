// The criterion of stiff clay above free water (Welch and Reese 1972): the ultimate resistance pu
// is the smaller of a wedge value and the flow value 9 c b, and the curve is the quarter power
// p = 0.5 pu (y / y50)^0.25 with y50 = 2.5 eps50 b, reaching pu at 16 y50; under cyclic loading
// the deflections at a given p / pu grow by 9.6 (p / pu)^4 y50 log10(N). A wedge criterion.
// Also the point of this criterion that its variant with an initial k shares.
// Writes Es_Node and W_Node (solution mode), Number_of_Cycles (raised to at least 1),
// PY_Curve_Work (b, c, c_avg, gamma_avg), i_PY_Direction, the report and the plot file (report
// mode); reads Soil_Layer_Table, Pile_Geometry and the frame's inputs.
#include "soil/stiff_clay_no_water.h"

#include <cmath>
#include <string>
#include <string_view>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/soil_layer_table.h"
#include "base/report_writer.h"
#include "base/run_status.h"
#include "soil/py_criteria.h"
#include "soil/py_curve_work.h"
#include "soil/soil_averages.h"
#include "soil/soil_properties_at_depth.h"

bool Take_No_Water_Point(int k, int i, int d, int directions, const No_Water_Variant& v, No_Water_Point& w) {
    PY_Point& point = w.Point;
    if (!Take_Stiff_Clay_Strength(i, *v.Error_13, v.Warnings, point, w.c)) return false;
    const double z = point.z, b = point.b;
    w.y_t = 2.0e-5 * b;
    // The curve does not use the average strength; it is kept for the layering correction.
    if (!Take_Stiff_Clay_Average_Strength(z, w.c_avg)) return false;
    PY_Curve_Work.c_avg = w.c_avg;
    w.gamma_avg = fn_Avg_Eff_Unit_Weight_at_Depth_X(z);
    if (Run_Status.i_Error_Code > 0) return false;
    PY_Curve_Work.gamma_avg = w.gamma_avg;
    w.eps50 = fn_Eps50_at_Depth_X(z);
    if (Run_Status.i_Error_Code > 0) return false;
    if (w.eps50 <= 0.0 && Stiff_Clay_Defaults_Apply()) {
        w.eps50 = Stiff_Clay_Default_Eps50(Stiff_Clay_Strength_Class(w.c, No_Water_Classes));
    }
    w.H = PY_Equivalent_Depth(k, z);
    w.Pct = Stiff_Clay_No_Water_Wedge(w.c, w.gamma_avg, b, w.H);
    w.Fs = Stiff_Clay_Slope_Factor(PY_Direction_Indicator(i, d, directions), v.Root_Half);
    if (std::fabs(Pile_Geometry.Effective_Slope_Angle) > 1.0e-20) w.Pct = w.Pct * w.Fs;
    w.y50 = 2.5 * w.eps50 * b;
    w.Pcd = Stiff_Clay_No_Water_Flow(w.c, b);
    w.pu = Stiff_Clay_Min(w.Pct, w.Pcd);
    w.N = Analysis_Scalars.Number_of_Cycles;
    w.Cyclic = Is_True(Run_Status.ib_Cyclic_Loading);
    return true;
}

double No_Water_Quarter_Power(const No_Water_Point& w, double y) {
    if (w.Cyclic) {
        return Stiff_Clay_Min(w.pu, 0.5 * w.pu * std::pow(y / ((1.0 + 0.6 * std::log10(w.N)) * w.y50), 0.25));
    }
    return 0.5 * w.pu * std::pow(y / w.y50, 0.25);
}

PY_Deflection_Table No_Water_Deflections(const No_Water_Point& w) {
    PY_Deflection_Table y{};
    const double reach = 16.0 + 9.6 * std::log10(w.N);
    y(1) = 0.0;
    for (int j = 2; j <= 16; ++j) {
        const double t = (j - 1) / 15.0;
        y(j) = w.y50 * ((t * t) * (t * t)) * reach;
    }
    y(17) = 1.25 * reach * w.y50;
    return y;
}

namespace {

// The lines both blocks print under the same words.
const char* const Label_Pct = "Pct                       ";
const char* const Label_Pcd = "Pcd                       ";
const char* const Label_Pu = "Pu                        ";
const char* const Label_y50 = "y50                       ";
const char* const Label_p_Multiplier = "p-multiplier              ";
const char* const Label_y_Multiplier = "y-multiplier              ";
const char* const Label_Slope_Factor = "Sloping Ground Factor     ";

}  // namespace

void Write_No_Water_Resistance_Lines(const No_Water_Point& w, std::string_view y50_field) {
    const bool us = Run_Options.IUNITS == 1;
    const char* const force_unit = us ? "lb/in" : "kN/m";
    Write_PY_Value_Line(Label_Pct, w.Pct, "F12.3", force_unit);
    Write_PY_Value_Line(Label_Pcd, w.Pcd, "F12.3", force_unit);
    Write_PY_Value_Line(Label_Pu, w.pu, "F12.3", force_unit);
    Write_PY_Value_Line(Label_y50, w.y50, y50_field, us ? "in" : "m");
    Write_PY_Value_Line(Label_p_Multiplier, w.Point.pmult, "F12.5");
    Write_PY_Value_Line(Label_y_Multiplier, w.Point.ymult, "F12.5");
    Write_PY_Value_Line(Label_Slope_Factor, w.Fs, "F12.3");
}

namespace {

const char* const Criterion_Words = "stiff clay without free water";

const No_Water_Variant Variant{&Stiff_Clay_Messages.Error_13_No_Water, {3061, 3062, 3063, 3064, 23.94, 383.04},
                               0.70710678119};

double No_Water_p(const No_Water_Point& w, double y) {
    if (!w.Cyclic && y > 16.0 * w.y50) return w.pu;
    return No_Water_Quarter_Power(w, y);
}

const char* const Title_Static = "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water";
const char* const Title_Cyclic = "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water";
const char* const Label_Layer_Number = "Soil Layer Number         ";
const char* const Label_Curve_Depth = "Depth of p-y curve below pile head      ";
const char* const Label_Ground_Depth = "Depth of p-y curve below ground surface ";
const char* const Label_Layer_Top = "Depth of top of layer ";
const char* const Label_Below_Head = " below pile head  ";
const char* const Label_Equivalent_Depth = "Equiv. depth of p-y curve below ground surface";
const char* const Label_Diameter = "Pile diameter                  ";
const char* const Label_Ground_Slope = "Ground slope angle        ";
const char* const Label_Batter = "Pile batter angle         ";
const char* const Label_Effective_Slope = "Effective slope angle     ";
const char* const Label_Cohesion = "Undrained cohesion        ";
const char* const Label_Average_Weight = "Average effective unit weight  ";
const char* const Label_Eps50 = "Epsilon-50                ";
const char* const Label_Cycles = "Number of cycles of loading ";
const char* const Line_7_Words = "Stiff clay w/o free water";
const char* const Line_8_Words = "stiff clay w/o water";

void Report_Point(int k, int d, int directions, const No_Water_Point& w) {
    const PY_Point& point = w.Point;
    const bool us = Run_Options.IUNITS == 1;
    const std::string_view depth_unit = PY_Report_Depth_Unit();
    // Where the flow resistance governs, the wedge depth plays no part: the depth below ground is shown.
    const double H_shown = w.pu == w.Pcd ? point.z_g : w.H;

    Write_PY_Title(w.Cyclic ? Title_Cyclic : Title_Static);
    Write_PY_Integer_Line(Label_Layer_Number, k, "I12");
    Write_PY_Value_Line(Label_Curve_Depth, PY_Report_Depth(point.z), "F12.3", depth_unit);
    Write_PY_Value_Line(Label_Ground_Depth, PY_Report_Depth(point.z_g), "F12.3", depth_unit);
    Write_PY_Layer_Top_Line(Label_Layer_Top, k, Label_Below_Head, PY_Report_Depth(Soil_Layer_Table.XLayerTop(k)),
                            "F12.3", depth_unit);
    Write_PY_Value_Line(Label_Equivalent_Depth, PY_Report_Depth(H_shown), "F12.3", depth_unit);
    Write_PY_Value_Line(Label_Diameter, us ? point.b : point.b * 1000.0, "F12.3", us ? "in" : "mm");
    Write_PY_Slope_Lines(Label_Ground_Slope, Label_Batter, Label_Effective_Slope, d, directions);
    Write_PY_Value_Line(Label_Cohesion, w.c, "F12.3", us ? "psi" : "kPa");
    if (us) Write_PY_Value_Line(Label_Cohesion, w.c * 144.0, "F12.3", "psf");
    Write_PY_Value_Line(Label_Average_Weight, w.gamma_avg, "F12.5", us ? "pci" : "kN/m3");
    if (us) Write_PY_Value_Line(Label_Average_Weight, w.gamma_avg * 1728.0, "F12.3", "pcf");
    Write_PY_Value_Line(Label_Eps50, w.eps50, "F12.5");
    Write_No_Water_Resistance_Lines(w, "F12.5");
    if (w.Cyclic) Write_PY_Value_Line(Label_Cycles, w.N, "F12.0", "cycles");

    Write_PY_Printed_Curve(point.i, No_Water_Deflections(w), point.pmult, point.ymult,
                           [&w](double deflection) { return No_Water_p(w, deflection); },
                           PY_Line_7_Label(Line_7_Words, d, directions), PY_Line_8_Words(Line_8_Words), d, directions);
}

bool No_Water_At_Point(int k, int i, int d, int directions, No_Water_Point& w) {
    return Take_No_Water_Point(k, i, d, directions, Variant, w);
}

// Stores the modulus of node i: the secant from y_t on, below it the secant of the static curve
// at y_t; false after the error of a modulus that is not a number or negative.
bool Store_Node_Modulus(int, const No_Water_Point& w) {
    const int i = w.Point.i;
    const double ymult = w.Point.ymult, pmult = w.Point.pmult;
    const double y = PY_Relative_Deflection(i, ymult);
    if (y >= w.y_t) return Store_Stiff_Clay_Modulus(i, No_Water_p(w, y) / y * pmult / ymult, false, Criterion_Words);
    const double Es_t = std::pow(w.y50 / w.y_t, 0.75) * 0.5 * w.pu / w.y50 * pmult / ymult;
    return Store_Stiff_Clay_Modulus(i, Es_t, true, Criterion_Words);
}

}  // namespace

void Compute_PY_Stiff_Clay_No_Water(int k) {
    Analysis_Scalars.Number_of_Cycles = std::fmax(1.0, Analysis_Scalars.Number_of_Cycles);
    Sweep_PY_Wedge_Points<No_Water_Point>(k, Stiff_Clay_Slope_Allowed, No_Water_At_Point, Report_Point,
                                          Store_Node_Modulus);
}
