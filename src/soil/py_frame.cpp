// The common frame of the p-y criteria: multipliers, depths of a point, equivalent depth,
// direction indicator, the point before a point in its layer, relative deflection, soil-movement
// load, and the report block lines, table stretch and plot Lines 7 and 8.
// Writes PY_Curve_Work.b, W_Node and Node_Soil_Movement_Load (with soil movements), the report
// and the plot file; reads PY_Modifier_Table, Run_Status, Run_Options, Node_Arrays,
// Analysis_Scalars (Increment_Length among them), Pile_Geometry, Soil_Movement, Soil_Layer_Table,
// Layering_Correction_Arrays, Layer_Rock_Flags, PY_Output_Points and PY_Output_Depths.
#include "soil/py_frame.h"

#include <cmath>
#include <string>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_properties.h"
#include "records/problem_data.h"
#include "records/py_input_tables.h"
#include "records/soil_layer_table.h"
#include "records/unit_labels.h"
#include "base/edit_format.h"
#include "soil/layer_work.h"
#include "soil/py_curve_work.h"
#include "soil/py_output_points.h"
#include "soil/soil_messages.h"

namespace {

using Modifier_Column = Fixed_Array<double, 1, Max_PYMod_Points>;

int Modifier_Count() {
    const int n = PY_Modifier_Table.i_Number_of_PYMod_Points;
    return n < 0 ? 0 : (n > Max_PYMod_Points ? Max_PYMod_Points : n);
}

// The multiplier of column v at depth x; a single-row table gives its value only on its own
// depth and only when single_row_counts.
double Multiplier_at_Depth(double x, const Modifier_Column& v, bool single_row_counts) {
    if (!Is_True(Run_Status.ib_UsePYModifiers)) return 1.0;
    const Modifier_Column& depth = PY_Modifier_Table.XPYMod;
    const int n = Modifier_Count();
    if (n < 2) return single_row_counts && n == 1 && x == depth(1) ? v(1) : 1.0;
    if (x < depth(1) || x > depth(n)) return 1.0;
    int j = n;
    for (int m = 2; m <= n; ++m) {
        if (depth(m) >= x) {
            j = m;
            break;
        }
    }
    if (x == depth(n)) return v(j);
    if (x == depth(j)) return j < n && depth(j + 1) == depth(j) ? v(j + 1) : v(j);
    return v(j - 1) + (v(j) - v(j - 1)) * (x - depth(j - 1)) / (depth(j) - depth(j - 1));
}

const char* const Label_Equals = "= ";
const char* const Label_Line_8 = "Line 8(";
const char* const Unit_Feet = "ft";
const char* const Unit_Metres = "m";
const char* const Unit_Degrees = "degrees";
const char* const Label_Layer_Top = "Depth of top of Layer ";
const char* const Label_Below_Head = " below pile head  ";
const char* const Label_Direction = "Direction of movement      ";
const char* const Direction_Positive = "=     Positive";
const char* const Direction_Negative = "=     Negative";
const char* const Line_7_Start = "Line 7:  ";
const char* const Line_7_Plus = "(+) ";
const char* const Line_7_Minus = "(-) ";
const char* const Line_7_End_US = " p-y curve depth (in), no. p-y points on curve no. ";
const char* const Line_7_End_SI = " p-y curve depth (m), no. p-y points on curve no. ";
const char* const Line_8_Start_US = "): y(in), p(lb/in), for ";
const char* const Line_8_Start_SI = "): y(m),  p(kN/m),  for ";

}  // namespace

double fn_p_Multiplier_at_Depth_X(double x) { return Multiplier_at_Depth(x, PY_Modifier_Table.PMult, true); }

double fn_y_Multiplier_at_Depth_X(double x) { return Multiplier_at_Depth(x, PY_Modifier_Table.YMult, false); }

bool Check_PY_Modifier_Table() {
    if (!Is_True(Run_Status.ib_UsePYModifiers)) return true;
    for (int j = 1; j <= Modifier_Count(); ++j) {
        const double ymult = PY_Modifier_Table.YMult(j);
        if (ymult > 0.0) continue;
        Report_Message_Block(Soil_Messages.Error_57, {j, ymult});
        return false;
    }
    return true;
}

bool PY_Report_Mode() { return Run_Options.i_PrintPYCurves != 0; }

bool PY_Extend_Mode() { return PY_Report_Mode() && Run_Options.i_ExtendPYCurves != 0; }

// Only the count 2 of the printing on sloping ground gives two curves, as plot Line 6 counts them:
// any other count is one direction.
int PY_Curve_Directions() { return Section_Codes.i_Number_of_PY_Directions == 2 ? 2 : 1; }

bool PY_Layer_Has_Points() {
    return Analysis_Scalars.i_Current_Last_Node >= Analysis_Scalars.i_Current_First_Node;
}

PY_Point PY_Point_Depths(int i) {
    PY_Point point{};
    point.i = i;
    point.X = Node_Arrays.X_Node(i);
    point.z = PY_Report_Mode() ? PY_Output_Points.XPYOutput(i) : Node_Arrays.Z_Node(i);
    point.z_g = point.z - Analysis_Scalars.XGround;
    point.pmult = 1.0;
    point.ymult = 1.0;
    return point;
}

bool Take_PY_Pile_Width(PY_Point& point) {
    Get_Pile_Properties_at_Depth(point.X);
    if (Run_Status.i_Error_Code > 0) return false;
    point.b = Analysis_Scalars.Diameter_at_Depth;
    PY_Curve_Work.b = point.b;
    return true;
}

bool Take_PY_Multipliers(PY_Point& point) {
    point.pmult = fn_p_Multiplier_at_Depth_X(point.z);
    if (Run_Status.i_Error_Code > 0) return false;
    point.ymult = fn_y_Multiplier_at_Depth_X(point.z);
    return Run_Status.i_Error_Code <= 0;
}

bool Take_PY_Point(int i, PY_Point& point) {
    point = PY_Point_Depths(i);
    if (!Take_PY_Multipliers(point)) return false;
    return Take_PY_Pile_Width(point);
}

bool PY_Layer_Has_Thickness(int k) {
    const double top = Soil_Layer_Table.XLayerTop(k), bottom = Soil_Layer_Table.XLayerBottom(k);
    if (bottom - top > 0.0) return true;
    const std::string unit = Trimmed(Unit_Labels.Label_Internal_Length);
    Report_Message_Block(Soil_Messages.Error_58, {k, bottom, unit, top, unit});
    return false;
}

double PY_Equivalent_Depth(int k, double z, double threshold) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const double ground = Analysis_Scalars.XGround;
    double z_eq = z - ground;
    if (k > 1 && Layer_Rock_Flags.i_Rock_Layer_Count == 0) {
        double top_eq = Layering_Correction_Arrays.XLayerTop_Eq(k);
        // Without the layering correction the layer top lies at its own depth below the ground.
        if (top_eq == Not_Computed_Depth) top_eq = T.XLayerTop(k) - ground;
        z_eq = z - T.XLayerTop(k) + top_eq;
    }
    if (k > 1 && (T.XLayerBottom(1) < threshold || T.XLayerBottom(2) < threshold)) z_eq = z - T.XLayerTop(1);
    return z_eq;
}

bool PY_Point_Before(int k, int i, double& z_before) {
    z_before = 0.0;
    if (!PY_Report_Mode()) {
        if (i <= Analysis_Scalars.i_Current_First_Node) return false;
        z_before = Node_Arrays.Z_Node(i - 1);
        return true;
    }
    const double z = PY_Output_Points.XPYOutput(i);
    const double h = Analysis_Scalars.Increment_Length;
    const double cosine = std::cos(Pile_Geometry.Pile_Batter_Angle);
    const double dz = h * cosine;
    if (!(dz > 0.0)) return false;
    // The nodes stand at ((j - 1) h) cos: on a node, the node above as the mesh places it, not
    // z - dz, which can miss it by a rounding and fall on the other side of a layer top.
    const double steps = std::round(z / dz);
    z_before = steps >= 1.0 && (steps * h) * cosine == z ? ((steps - 1.0) * h) * cosine : z - dz;
    return z_before >= Soil_Layer_Table.XLayerTop(k);
}

double PY_Direction_Indicator(int i, int d, int directions) {
    if (PY_Report_Mode() && directions == 2) return d == 1 ? 1.0 : -1.0;
    if (Is_True(Run_Status.ib_Use_Opposite_Direction)) return Node_Arrays.Y_Node(i) - Soil_Movement.Node_Soil_Movement(i);
    return Node_Arrays.Y_Node(i);
}

double PY_Relative_Deflection(int i, double ymult) {
    return std::fabs(Node_Arrays.Y_Node(i) - Soil_Movement.Node_Soil_Movement(i)) / ymult;
}

double PY_Relative_Deflection_Without_Movement(int i, double ymult) { return std::fabs(Node_Arrays.Y_Node(i)) / ymult; }

void Store_Soil_Movement_Load(int i) {
    if (!Is_True(Run_Status.ib_Soil_Move_One) && !Is_True(Run_Status.ib_Soil_Move_All)) return;
    Soil_Movement_Type& sm = Soil_Movement;
    Node_Arrays.W_Node(i) = sm.Node_Soil_Movement(i) * Node_Arrays.Es_Node(i) +
                            fn_Distributed_Load_at_Node(Node_Arrays.X_Node(i), Run_Status.i_Dist_Load_Case);
    // Kept apart as well: the side-resistance couples are added to this load, not in its place.
    sm.Node_Soil_Movement_Load(i) = Node_Arrays.W_Node(i);
    sm.b_Soil_Movement_Load_Stored(i) = L_True;
}

void Stretch_PY_Deflections(PY_Deflection_Table& y, int i) {
    if (!PY_Extend_Mode()) return;
    const double largest = PY_Output_Points.PY_Output_YMax(i);
    const double last = y(PY_Table_Points);
    if (!(largest > last)) return;
    const double factor = largest / last;
    for (int k = 1; k <= PY_Table_Points; ++k) y(k) = y(k) * factor;
}

double PY_Report_Depth(double x) { return US_Units() ? x / 12.0 : x; }

std::string_view PY_Report_Depth_Unit() { return US_Units() ? Unit_Feet : Unit_Metres; }

void Write_PY_Title(std::string_view title) { Write_Formatted(Unit_Report, "(/,/,A,/)", {title}); }

void Write_PY_Integer_Line(std::string_view label, int value, std::string_view field) {
    const std::string format = "(A,T56,A," + std::string(field) + ")";
    Write_Formatted(Unit_Report, format, {label, Label_Equals, value});
}

void Write_PY_Value_Line(std::string_view label, double value, std::string_view field, std::string_view unit) {
    if (unit.empty()) {
        Write_Formatted(Unit_Report, "(A,T56,A," + std::string(field) + ")", {label, Label_Equals, value});
        return;
    }
    Write_Formatted(Unit_Report, "(A,T56,A," + std::string(field) + ",1X,A)", {label, Label_Equals, value, unit});
}

void Write_PY_Layer_Top_Line(std::string_view before, int k, std::string_view after, double value,
                             std::string_view field, std::string_view unit) {
    Write_Formatted(Unit_Report, "(A,I0,A,T56,A," + std::string(field) + ",1X,A)",
                    {before, k, after, Label_Equals, value, unit});
}

void Write_PY_Depth_Lines(int k, const PY_Point& point, std::string_view curve_depth_label,
                          std::string_view ground_depth_label) {
    const std::string_view unit = PY_Report_Depth_Unit();
    Write_PY_Layer_Top_Line(Label_Layer_Top, k, Label_Below_Head, PY_Report_Depth(Soil_Layer_Table.XLayerTop(k)),
                            "F12.3", unit);
    Write_PY_Value_Line(curve_depth_label, PY_Report_Depth(point.z), "F12.3", unit);
    Write_PY_Value_Line(ground_depth_label, PY_Report_Depth(point.z_g), "F12.3", unit);
}

double PY_Degrees(double radians) { return radians * 180.0 / 3.141592653589793; }

double PY_Radians(double degrees) { return degrees * 3.141592653589793 / 180.0; }

void Write_PY_Slope_Lines(std::string_view ground_slope, std::string_view pile_batter,
                          std::string_view effective_slope, int d, int directions) {
    const Pile_Geometry_Type& G = Pile_Geometry;
    Write_PY_Value_Line(ground_slope, PY_Degrees(G.Ground_Slope_Angle), "F12.3", Unit_Degrees);
    Write_PY_Value_Line(pile_batter, PY_Degrees(G.Pile_Batter_Angle), "F12.3", Unit_Degrees);
    Write_PY_Value_Line(effective_slope, PY_Degrees(G.Effective_Slope_Angle), "F12.3", Unit_Degrees);
    Write_PY_Direction_Line(d, directions);
}

void Write_PY_Direction_Line(int d, int directions) {
    if (directions != 2) return;
    Write_Formatted(Unit_Report, "(A,T56,A)", {Label_Direction, d == 1 ? Direction_Positive : Direction_Negative});
}

std::string PY_Line_7_Label(std::string_view words, int d, int directions) {
    std::string label = Line_7_Start;
    if (directions == 2) label += d == 1 ? Line_7_Plus : Line_7_Minus;
    label += words;
    label += US_Units() ? Line_7_End_US : Line_7_End_SI;
    return label;
}

std::string PY_Line_8_Words(std::string_view words) {
    std::string text = US_Units() ? Line_8_Start_US : Line_8_Start_SI;
    text += words;
    return text;
}

void Write_PY_Plot_Line_7(std::string_view label, int i, int d, int directions) {
    const double depth = PY_Output_Depths.PY_Output_Record(i).Depth;
    if (directions == 2) {
        Write_Formatted(Unit_Plot, "(E15.7,2I5,T120,A,I0)", {depth, PY_Table_Points, d, label, d + 2 * (i - 1)});
        return;
    }
    Write_Formatted(Unit_Plot, "(E15.7,I5,T120,A,I0)", {depth, PY_Table_Points, label, i});
}

void Write_PY_Plot_Line_8(double y, double p, int k, std::string_view words) {
    Write_Formatted(Unit_Plot, "(2E15.7,T120,A,I0,A)", {y, p, Label_Line_8, k, words});
}
