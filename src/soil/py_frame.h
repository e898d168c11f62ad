// The frame every p-y criterion follows: the two modes (solution mode at the nodes, report mode
// at the output points of printed curves), the depths of a point, the equivalent depth of the
// wedge criteria, the curve direction on sloping ground, the p- and y-multipliers, the secant
// modulus with the soil-movement load, and the report block, table and plot Lines 7 and 8.
// A criterion walks i = i_Current_First_Node .. i_Current_Last_Node with these steps in the
// order its own curve needs.
#pragma once

#include <string>
#include <string_view>

#include "platform/fixed_array.h"
#include "records/node_arrays.h"
#include "records/section_codes.h"
#include "base/report_writer.h"
#include "base/run_status.h"

// --- multipliers ---

// p- and y-multiplier at vertical depth x below the pile head from the p-y modifier table
// (1.0 with the option UsePYModifiers off, above the first and below the last row); on a depth
// with two rows the later row's value.
double fn_p_Multiplier_at_Depth_X(double x);
double fn_y_Multiplier_at_Depth_X(double x);

// False, after Input Data Error 57, when the option is on and a row of the table has a
// y-multiplier of zero or less (every criterion divides the deflection by it).
bool Check_PY_Modifier_Table();

// --- the point ---

// Report mode: i_PrintPYCurves non-zero; the curves are printed, no node value changes.
bool PY_Report_Mode();
// Report mode with the option ExtendPYCurvesMaximumDisp: curves stretched to the envelope.
bool PY_Extend_Mode();
// False when the layer's last point precedes its first: the criterion has nothing to do.
bool PY_Layer_Has_Points();

// The depths, width and multipliers of point i.
struct PY_Point {
    int i;          // node (solution mode) or output point (report mode)
    double X;       // depth along the pile below the head, where the width is taken
    double z;       // vertical depth below the head, where every soil property is taken
    double z_g;     // depth below the ground surface, z - XGround
    double b;       // p-y width of the pile
    double pmult;   // p-multiplier at z
    double ymult;   // y-multiplier at z
};

// X, z and z_g of point i (Z_Node in solution mode, XPYOutput in report mode).
PY_Point PY_Point_Depths(int i);
// The p-y width at X into the point and PY_Curve_Work.b; false when the run error code is set.
bool Take_PY_Pile_Width(PY_Point& point);
// The p- and y-multipliers at z; false when the run error code is set.
bool Take_PY_Multipliers(PY_Point& point);
// The depths of point i, then its multipliers and its width, the order most criteria take them
// in; false when the run error code is set.
bool Take_PY_Point(int i, PY_Point& point);

// False, after Input Data Error 58, when layer k's bottom is not below its top: a value that a
// criterion interpolates over the layer's thickness has no thickness to go by.
bool PY_Layer_Has_Thickness(int k);

// The sign threshold on the bottoms of layers 1 and 2 below which the equivalent depth is not
// used: a profile starting above the pile head.
inline constexpr double Layer_Above_Head_Threshold = -1.0e-8;

// The depth the wedge terms of layer k use at vertical depth z: the depth below ground for the
// first layer, below a rock layer met in this pass and on a profile starting above the head;
// otherwise z - XLayerTop(k) + XLayerTop_Eq(k). An equivalent depth not yet computed stands for
// the layer top's own depth below the ground.
double PY_Equivalent_Depth(int k, double z, double threshold = Layer_Above_Head_Threshold);

// The point one mesh increment above point i in layer k, for a criterion that averages over
// the point and the one before it: z_before its vertical depth below the head; false when the
// point is the layer's first (nothing of the layer lies one increment above it).
// Solution mode: node i - 1 when it belongs to the layer. Report mode: the depth one vertical
// increment of the regular mesh (Increment_Length times the cosine of the batter) above the
// output point, the mesh's own node above when the output point stands on a node, so that a
// curve printed at a node reads what the node reads; in the layer when it lies at or below the
// layer's top, as the nodes are assigned. It depends on the depths alone, never on which points
// the sweep met before.
bool PY_Point_Before(int k, int i, double& z_before);

// The indicator of the deflection direction at point i for direction d of `directions`: +1 or
// -1 for the two printed directions, else the deflection relative to the soil movement (or the
// bare deflection when ib_Use_Opposite_Direction is off).
double PY_Direction_Indicator(int i, int d, int directions);

// |Y_Node(i) - Node_Soil_Movement(i)| / ymult, the deflection at which the curve is read.
double PY_Relative_Deflection(int i, double ymult);
// |Y_Node(i)| / ymult, for the criterion that ignores soil movements.
double PY_Relative_Deflection_Without_Movement(int i, double ymult);

// With soil movements on, the node's load from the soil moving past it plus its distributed
// load: W_Node(i) = Node_Soil_Movement(i) Es_Node(i) + the distributed load at the node, kept
// too in Node_Soil_Movement_Load(i) with its stored flag for the finite-difference pass.
void Store_Soil_Movement_Load(int i);

// --- the sweeps of the criteria over a layer ---

// The sweep of a plain criterion (one curve direction) over the points of layer k: nothing when
// the layer has no points; then layer_ready(k), the criterion's checks of the whole layer (false
// ends the call after its error); then for each point i at_point(k, i, point) forms the curve of
// the point starting from its zero value (false ends the sweep after its error), and
// report(k, point) prints it or store(k, point) sets the node's modulus. False when a step ended
// the sweep.
template <class Point, class Layer_Ready, class At_Point, class Report, class Store>
bool Sweep_PY_Plain_Points(int k, Layer_Ready layer_ready, At_Point at_point, Report report, Store store) {
    if (!PY_Layer_Has_Points()) return true;
    if (!layer_ready(k)) return false;
    const bool report_mode = PY_Report_Mode();
    for (int i = Analysis_Scalars.i_Current_First_Node; i <= Analysis_Scalars.i_Current_Last_Node; ++i) {
        Point point{};
        if (!at_point(k, i, point)) return false;
        if (report_mode) {
            report(k, point);
        } else {
            store(k, point);
        }
    }
    return true;
}

// The same sweep for a criterion with nothing to check of the whole layer.
template <class Point, class At_Point, class Report, class Store>
bool Sweep_PY_Plain_Points(int k, At_Point at_point, Report report, Store store) {
    return Sweep_PY_Plain_Points<Point>(k, [](int) { return true; }, at_point, report, store);
}

// The curve directions of a call: 2 when curves are printed on sloping ground (a count of 2),
// else 1 whatever the count.
int PY_Curve_Directions();

// The sweep of a wedge criterion over the points of layer k and the curve directions of the
// call: nothing when the layer has no points; then layer_ready(k), the criterion's checks of the
// whole layer (false ends the call after its error); then for each point i and direction d (kept
// in i_PY_Direction) at_point(k, i, d, directions, point) forms the curve of a point starting
// from its zero value (false ends the sweep after its error), and report(k, d, directions, point)
// prints it or store(k, point) sets the node's modulus (false ends the sweep after its error).
template <class Point, class Layer_Ready, class At_Point, class Report, class Store>
void Sweep_PY_Wedge_Points(int k, Layer_Ready layer_ready, At_Point at_point, Report report, Store store) {
    if (!PY_Layer_Has_Points()) return;
    if (!layer_ready(k)) return;
    const bool report_mode = PY_Report_Mode();
    const int directions = PY_Curve_Directions();
    for (int i = Analysis_Scalars.i_Current_First_Node; i <= Analysis_Scalars.i_Current_Last_Node; ++i) {
        for (int d = 1; d <= directions; ++d) {
            Section_Codes.i_PY_Direction = d;
            Point point{};
            if (!at_point(k, i, d, directions, point)) return;
            if (report_mode) {
                report(k, d, directions, point);
                continue;
            }
            if (!store(k, point)) return;
        }
    }
}

// The same wedge sweep for a criterion with nothing to check of the whole layer.
template <class Point, class At_Point, class Report, class Store>
void Sweep_PY_Wedge_Points(int k, At_Point at_point, Report report, Store store) {
    Sweep_PY_Wedge_Points<Point>(k, [](int) { return true; }, at_point, report, store);
}

// --- report mode ---

inline constexpr int PY_Table_Points = 17;
using PY_Deflection_Table = Fixed_Array<double, 1, PY_Table_Points>;

// Under the Extend option, stretches the whole table when the largest deflection found at
// output point i exceeds its last point, so that the last point reaches it.
void Stretch_PY_Deflections(PY_Deflection_Table& y, int i);

// Depths of the report block: feet in US units, metres otherwise; and their unit text.
double PY_Report_Depth(double x);
std::string_view PY_Report_Depth_Unit();

// The block title, written as two empty lines, the title and one empty line.
void Write_PY_Title(std::string_view title);
// "label" tab to column 56 "= " value, the value in `field` (an edit descriptor such as "I12"
// or "F12.3"), then one blank and the unit when there is one.
void Write_PY_Integer_Line(std::string_view label, int value, std::string_view field);
void Write_PY_Value_Line(std::string_view label, double value, std::string_view field,
                         std::string_view unit = {});
// The line "Depth of top of Layer " k " below pile head..." with k written without blanks.
void Write_PY_Layer_Top_Line(std::string_view before, int k, std::string_view after, double value,
                             std::string_view field, std::string_view unit);
// The depth lines most blocks share: the top of layer k ("Depth of top of Layer " k " below pile
// head  "), then the depths of the point below the head and below the ground under the
// criterion's labels (F12.3, feet or metres).
void Write_PY_Depth_Lines(int k, const PY_Point& point, std::string_view curve_depth_label,
                          std::string_view ground_depth_label);

// An angle in degrees, as the report blocks and messages print it: radians times 180, then
// divided by pi (the order matters in the last printed digit of an angle entered with four
// decimals: 0.0165 deg prints 0.016, not 0.017).
double PY_Degrees(double radians);
// An angle entered in degrees in radians: degrees times pi, then divided by 180.
double PY_Radians(double degrees);
// The ground slope, pile batter and effective slope lines of a wedge criterion's block under its
// own labels (degrees, F12.3), then with two directions the direction of movement of direction d.
void Write_PY_Slope_Lines(std::string_view ground_slope, std::string_view pile_batter,
                          std::string_view effective_slope, int d, int directions);
// With two directions, "Direction of movement" and "=     Positive" (d = 1) or "=     Negative".
void Write_PY_Direction_Line(int d, int directions);

// The label of plot Line 7 of a criterion whose curves the plot names by `words`: "Line 7:  ",
// with two directions "(+) " (d = 1) or "(-) ", the words, " p-y curve depth (in), no. p-y
// points on curve no. " ("(m)" unless the run is in US units).
std::string PY_Line_7_Label(std::string_view words, int d = 1, int directions = 1);
// The text of a Line 8 record after its row number: "): y(in), p(lb/in), for " and the words
// ("): y(m),  p(kN/m),  for " unless the run is in US units).
std::string PY_Line_8_Words(std::string_view words);

// Plot Line 7 of output point i: its depth as entered, 17 points and the curve number (with two
// directions also the direction d, the curve number then being d + 2(i - 1)).
void Write_PY_Plot_Line_7(std::string_view label, int i, int d = 1, int directions = 1);
// Plot Line 8 of table row k.
void Write_PY_Plot_Line_8(double y, double p, int k, std::string_view words);

// The table of a printed curve: the header, then for each deflection y(k) the row
// (ymult y(k), pmult p(y(k))) and its Line 8 record.
template <class Curve>
void Write_PY_Curve_Table(const PY_Deflection_Table& y, double pmult, double ymult, Curve p_of_y,
                          std::string_view line_8_words) {
    Write_PY_Table_Header(Run_Options.IUNITS);
    for (int k = 1; k <= PY_Table_Points; ++k) {
        const double y_used = ymult * y(k);
        const double p_used = pmult * p_of_y(y(k));
        Write_PY_Table_Row(y_used, p_used);
        Write_PY_Plot_Line_8(y_used, p_used, k, line_8_words);
    }
}

// The printed curve of output point i: plot Line 7 under line_7_label (with two directions for
// direction d), then the table of the deflections y, stretched under the Extend option, with its
// Line 8 records.
template <class Curve>
void Write_PY_Printed_Curve(int i, PY_Deflection_Table y, double pmult, double ymult, Curve p_of_y,
                            std::string_view line_7_label, std::string_view line_8_words, int d = 1,
                            int directions = 1) {
    Stretch_PY_Deflections(y, i);
    Write_PY_Plot_Line_7(line_7_label, i, d, directions);
    Write_PY_Curve_Table(y, pmult, ymult, p_of_y, line_8_words);
}
