// The criterion of stiff clay below free water (Reese, Cox and Koop 1975): the ultimate resistance
// pc is the smaller of a wedge value, from the average strength and unit weight above the depth,
// and the flow value 11 c b; the static curve rises as a square root, softens by a power law and
// falls linearly to a residual governed by As; the cyclic curve is a hump governed by Ac falling
// to its residual; both are capped by the initial line k z y. A wedge criterion: equivalent depth
// below the first layer, two curve directions on sloping ground in report mode. The average
// strength comes from the ground in the first layer and from the strengths at the point and one
// increment above it in the layers below.
// Writes Es_Node and W_Node (solution mode), Kpy_LayerBottom (a bottom k of zero or less becomes
// the top k), PY_Curve_Work (b, c, c_avg, gamma_avg), i_PY_Direction, the report and the plot
// file (report mode); reads Soil_Layer_Table, Pile_Geometry, Number_of_Cycles and the frame's
// inputs (the point one increment above among them).
#include <cmath>
#include <string>
#include <string_view>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/soil_layer_table.h"
#include "base/edit_format.h"
#include "base/report_writer.h"
#include "base/run_status.h"
#include "soil/py_criteria.h"
#include "soil/py_curve_work.h"
#include "soil/py_frame.h"
#include "soil/soil_averages.h"
#include "soil/soil_properties_at_depth.h"
#include "soil/stiff_clay.h"

namespace {

const char* const Criterion_Words = "stiff clay with free water";

// sqrt(1/2), the cosine of 45 degrees, as this criterion's slope factor takes it.
constexpr double Root_Half = 0.7071067811865476;
// Deflections below this take the initial line k z as the modulus.
constexpr double Tiny_Deflection = 1.0e-14;

const Stiff_Clay_Warnings Warnings{3051, 3052, 3053, 3054, 23.940129, 383.04206667};

// The curve at one point: its ultimate resistance, y50, coefficients and initial slope k z.
struct Free_Water_Curve {
    bool Cyclic;
    double pc;   // ultimate resistance, lb/in or kN/m
    double y50;  // eps50 b
    double As, Ac;
    double kz;   // k times the depth below ground
};

double Static_p(const Free_Water_Curve& s, double y) {
    const double pc = s.pc, y50 = s.y50, As = s.As;
    const double p0 = 0.5 * pc * std::sqrt(y / y50);
    double p;
    if (y <= As * y50) {
        p = p0;
    } else if (y <= 6.0 * As * y50) {
        p = p0 - 0.055 * pc * std::pow(y / (As * y50) - 1.0, 1.25);
    } else if (y <= 18.0 * As * y50) {
        p = 0.5 * pc * std::sqrt(6.0 * As) - 0.411 * pc - 0.0625 * pc * (y - 6.0 * As * y50) / y50;
    } else {
        p = 0.5 * pc * std::sqrt(6.0 * As) - 0.75 * As * pc - 0.411 * pc;
    }
    return Stiff_Clay_Min(p, s.kz * y);
}

double Cyclic_p(const Free_Water_Curve& s, double y) {
    const double pc = s.pc, y50 = s.y50, Ac = s.Ac;
    const double yp = 4.1 * s.As * y50;
    double p;
    if (y <= 0.6 * yp) {
        p = Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
    } else if (y <= 1.8 * yp) {
        p = 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
    } else {
        p = 0.936 * Ac * pc - 0.102 * pc * yp / y50;
    }
    return Stiff_Clay_Min(p, s.kz * y);
}

double Free_Water_p(const Free_Water_Curve& s, double y) { return s.Cyclic ? Cyclic_p(s, y) : Static_p(s, y); }

// Everything the curve and the report block of one point need.
struct Free_Water_Point {
    PY_Point Point;
    double c, c_avg, gamma_avg;
    double k, eps50;
    double H;        // equivalent depth below ground
    double pct;      // wedge resistance after the sloping-ground factor
    double pcd;      // flow resistance
    double pu;       // residual resistance shown in the report
    double Fs;       // sloping-ground factor
    Free_Water_Curve Curve;
};

// The average strength the wedge of a point of layer k takes, c being the point's strength; false
// when the run error code is set. In the first layer the average from the ground surface. Below
// it the average from the ground would count the layers above, sand among them, as clay without
// strength, and make a clay buried under sand weaker than the same clay at the surface; the
// wedge instead takes the clay's strengths near the depth: c at the layer's first point, below
// it the mean of c and the strength of the point one increment above. That point is found from
// the depths, so a curve does not depend on which points were evaluated before it.
bool Take_Free_Water_Average_Strength(int k, const PY_Point& point, double c, double& c_avg) {
    if (k == 1) return Take_Stiff_Clay_Average_Strength(point.z, c_avg);
    double z_before = 0.0;
    if (!PY_Point_Before(k, point.i, z_before)) {
        c_avg = c;
        return true;
    }
    const double c_before = fn_c(z_before);
    if (Run_Status.i_Error_Code > 0) return false;
    c_avg = (c_before + c) / 2.0;
    return true;
}

// The point i of layer k in direction d: properties, defaults, resistances. False when the run
// error code is set.
bool Take_Free_Water_Point(int k, int i, int d, int directions, Free_Water_Point& fw) {
    PY_Point& point = fw.Point;
    if (!Take_Stiff_Clay_Strength(i, Stiff_Clay_Messages.Error_14, Warnings, point, fw.c)) return false;
    const double z = point.z, b = point.b;
    fw.gamma_avg = fn_Avg_Eff_Unit_Weight_at_Depth_X(z);
    if (Run_Status.i_Error_Code > 0) return false;
    if (!Take_Free_Water_Average_Strength(k, point, fw.c, fw.c_avg)) return false;
    PY_Curve_Work.gamma_avg = fw.gamma_avg;
    PY_Curve_Work.c_avg = fw.c_avg;

    const bool defaults = Stiff_Clay_Defaults_Apply();
    const int strength_class = Stiff_Clay_Strength_Class(fw.c, Free_Water_Classes);
    fw.k = Stiff_Clay_Layer_k(k, z);
    if (Soil_Layer_Table.Kpy_LayerTop(k) <= 0.0 && defaults) {
        fw.k = Stiff_Clay_Default_k(strength_class, Free_Water_Default_k);
    }
    fw.eps50 = fn_Eps50_at_Depth_X(z);
    if (Run_Status.i_Error_Code > 0) return false;
    if (fw.eps50 <= 0.0 && defaults) fw.eps50 = Stiff_Clay_Default_Eps50(strength_class);

    fw.H = PY_Equivalent_Depth(k, z);
    Free_Water_Curve& s = fw.Curve;
    s.Cyclic = Is_True(Run_Status.ib_Cyclic_Loading);
    s.As = fn_Stiff_Clay_As(fw.H / b);
    s.Ac = fn_Stiff_Clay_Ac(fw.H / b);
    fw.pct = Stiff_Clay_Free_Water_Wedge(fw.gamma_avg, fw.c_avg, b, fw.H);
    s.kz = fw.k * point.z_g;
    fw.Fs = Stiff_Clay_Slope_Factor(PY_Direction_Indicator(i, d, directions), Root_Half);
    if (std::fabs(Pile_Geometry.Effective_Slope_Angle) > 1.0e-20) fw.pct = fw.pct * fw.Fs;
    fw.pcd = Stiff_Clay_Free_Water_Flow(fw.c, b);
    s.y50 = fw.eps50 * b;
    s.pc = Stiff_Clay_Min(fw.pct, fw.pcd);
    if (s.Cyclic) {
        fw.pu = (0.936 * s.Ac - 0.4182 * s.As) * s.pc;
    } else {
        fw.pu = (0.5 * std::sqrt(6.0 * s.As) - 0.411 - 0.75 * s.As) * s.pc;
    }
    return true;
}

// --- report mode ---

// The labels that differ between the static and the cyclic block.
struct Block_Labels {
    const char* Title;
    const char* Layer_Number;
    const char* Equivalent_Depth;
    const char* Diameter;
    const char* Cohesion;
    const char* k;
    const char* Eps50;
    const char* y50;
    const char* As;
    const char* As_Field;
    const char* Ac;
    const char* Average_Cohesion_SI_Field;
    const char* pct;
    const char* pcd;
    const char* pc;
    const char* pu;
    const char* p_Multiplier;
    const char* y_Multiplier;
    const char* Slope_Factor;
    const char* Line_8_Words;
};

const Block_Labels Static_Labels{
    "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water",
    "Soil Layer Number       ",
    "Equivalent depth of p-y curve           ",
    "Pile diameter           ",
    "Undrained cohesion at curve depth      ",
    "k                       ",
    "Epsilon50               ",
    "y50                     ",
    "As                      ",
    "F12.5",
    "Ac (not used)           ",
    "F12.5",
    "pct                     ",
    "pcd                     ",
    "pc                      ",
    "pu                      ",
    "p-multiplier            ",
    "y-multiplier            ",
    "Sloping Ground Factor   ",
    "static stiff clay w/free water",
};

const Block_Labels Cyclic_Labels{
    "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water",
    "Soil Layer Number        ",
    "Equivalent Depth of p-y curve           ",
    "Pile diameter            ",
    "c (at curve depth)       ",
    "k                        ",
    "Epsilon50                ",
    "y50                      ",
    "As                       ",
    "F12.3",
    "Ac                       ",
    "F12.3",
    "pct                      ",
    "pcd                      ",
    "pc                       ",
    "pu                       ",
    "p-multiplier             ",
    "y-multiplier             ",
    "Sloping Ground Factor    ",
    "cyclic stiff clay w/free water",
};

const char* const Label_Curve_Depth = "Depth of p-y curve below pile head      ";
const char* const Label_Ground_Depth = "Depth of p-y curve below ground surface ";
const char* const Label_Average_Cohesion = "Average cohesion between ground surface and depth";
const char* const Label_Average_Weight = "Average Eff. Unit Weight  ";
const char* const Label_Ground_Slope = "Ground slope angle        ";
const char* const Label_Batter = "Pile batter angle         ";
const char* const Label_Effective_Slope = "Effective slope angle     ";
const char* const Label_Cycles = "Number of Cycles of Loading";
const char* const Line_7_Words = "Stiff clay with free water";

// Static (y50 multiples of As) or cyclic (multiples of yp = 4.1 As y50) deflections of the table.
PY_Deflection_Table Free_Water_Deflections(const Free_Water_Curve& s) {
    PY_Deflection_Table y{};
    if (s.Cyclic) {
        const double yp = 4.1 * s.As * s.y50;
        for (int j = 1; j <= 13; ++j) y(j) = (j - 1) * 0.05 * yp;
        y(14) = 1.0 * yp;
        y(15) = 1.4 * yp;
        y(16) = 1.8 * yp;
        y(17) = 1.9 * yp;
    } else {
        for (int j = 1; j <= 13; ++j) y(j) = (j - 1) * 0.5 * s.As * s.y50;
        y(14) = 10.0 * s.As * s.y50;
        y(15) = 14.0 * s.As * s.y50;
        y(16) = 18.0 * s.As * s.y50;
        y(17) = 19.0 * s.As * s.y50;
    }
    return y;
}

void Report_Point(int k, int d, int directions, const Free_Water_Point& fw) {
    const PY_Point& point = fw.Point;
    const Free_Water_Curve& s = fw.Curve;
    const Block_Labels& L = s.Cyclic ? Cyclic_Labels : Static_Labels;
    const bool us = US_Units();
    const std::string_view depth_unit = PY_Report_Depth_Unit();
    const char* const length_unit = us ? "in" : "m";
    const char* const force_unit = us ? "lb/in" : "kN/m";

    Write_PY_Title(L.Title);
    Write_PY_Integer_Line(L.Layer_Number, k, "I12");
    Write_PY_Depth_Lines(k, point, Label_Curve_Depth, Label_Ground_Depth);
    Write_PY_Value_Line(L.Equivalent_Depth, PY_Report_Depth(fw.H), "F12.3", depth_unit);
    Write_PY_Value_Line(L.Diameter, us ? point.b : point.b * 1000.0, "F12.3", us ? "in" : "mm");
    Write_PY_Value_Line(L.Cohesion, us ? fw.c * 144.0 : fw.c, "F12.3", us ? "psf" : "kPa");
    Write_PY_Value_Line(Label_Average_Cohesion, us ? fw.c_avg * 144.0 : fw.c_avg,
                        us ? "F12.5" : L.Average_Cohesion_SI_Field, us ? "psf" : "kPa");
    Write_PY_Value_Line(Label_Average_Weight, us ? fw.gamma_avg * 1728.0 : fw.gamma_avg, us ? "F12.3" : "F12.5",
                        us ? "pcf" : "kN/m3");
    Write_PY_Slope_Lines(Label_Ground_Slope, Label_Batter, Label_Effective_Slope, d, directions);
    Write_PY_Value_Line(L.k, fw.k, "F12.3", us ? "pci" : "kN/m3");
    Write_PY_Value_Line(L.Eps50, fw.eps50, "F12.5");
    Write_PY_Value_Line(L.y50, s.y50, "F12.3", length_unit);
    Write_PY_Value_Line(L.As, s.As, L.As_Field);
    Write_PY_Value_Line(L.Ac, s.Ac, "F12.5");
    Write_PY_Value_Line(L.pct, fw.pct, "F12.3", force_unit);
    Write_PY_Value_Line(L.pcd, fw.pcd, "F12.3", force_unit);
    Write_PY_Value_Line(L.pc, s.pc, "F12.3", force_unit);
    Write_PY_Value_Line(L.pu, fw.pu, "F12.3", force_unit);
    Write_PY_Value_Line(L.p_Multiplier, point.pmult, "F12.5");
    Write_PY_Value_Line(L.y_Multiplier, point.ymult, "F12.5");
    Write_PY_Value_Line(L.Slope_Factor, fw.Fs, "F12.3");
    if (s.Cyclic) Write_PY_Value_Line(Label_Cycles, std::trunc(Analysis_Scalars.Number_of_Cycles), "F12.0", "cycles");

    PY_Deflection_Table y = Free_Water_Deflections(s);
    Stretch_PY_Deflections(y, point.i);
    Write_PY_Table_Header(Run_Options.IUNITS);
    Write_PY_Plot_Line_7(PY_Line_7_Label(Line_7_Words, d, directions), point.i, d, directions);
    const std::string words = PY_Line_8_Words(L.Line_8_Words);
    for (int j = 1; j <= PY_Table_Points; ++j) {
        const double y_used = point.ymult * y(j);
        const double p_used = point.pmult * Free_Water_p(s, y(j));
        if (s.Cyclic) {
            Write_Indent(3);
            Write_Real_Field(y_used, 12);
            Write_Indent(5);
            Write_Real_Field(p_used, 12);
            Write_Line_End();
        } else {
            Write_PY_Table_Row(y_used, p_used);
        }
        Write_PY_Plot_Line_8(y_used, p_used, j, words);
    }
}

// Stores the modulus of node i: the initial line k z below a deflection of 1e-14, else the secant;
// false after the error of a modulus that is not a number or negative.
bool Store_Node_Modulus(int, const Free_Water_Point& fw) {
    const int i = fw.Point.i;
    const double y = PY_Relative_Deflection(i, fw.Point.ymult);
    if (y < Tiny_Deflection) return Store_Stiff_Clay_Modulus(i, fw.Curve.kz, true, Criterion_Words);
    const double Es = fw.Point.pmult * Free_Water_p(fw.Curve, y) / y / fw.Point.ymult;
    return Store_Stiff_Clay_Modulus(i, Es, false, Criterion_Words);
}

}  // namespace

void Compute_PY_Stiff_Clay_Free_Water(int k) {
    Sweep_PY_Wedge_Points<Free_Water_Point>(k, Stiff_Clay_Slope_Allowed, Take_Free_Water_Point, Report_Point,
                                            Store_Node_Modulus);
}
