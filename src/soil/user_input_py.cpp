// The criterion of user-input p-y curves: the top and bottom curves of a layer read at one
// deflection and interpolated linearly in depth, with the refusal of curves that cannot be read.
// Writes Es_Node and W_Node (solution mode), PY_Curve_Work.b, the report and the plot file (report
// mode); reads User_PY_Curves, Soil_Layer_Table (XLayerTop), Unit_Labels and the frame's inputs.
#include "soil/user_input_py.h"

#include <cmath>
#include <string_view>

#include "records/node_arrays.h"
#include "records/soil_layer_table.h"
#include "records/unit_labels.h"
#include "records/user_py_curves.h"
#include "base/message_block.h"
#include "base/run_status.h"
#include "soil/py_criteria.h"
#include "soil/py_frame.h"
#include "soil/py_unit_text.h"
#include "soil/soil_messages.h"

namespace {

// Below this deflection the secant modulus is replaced by the curves' initial slope.
constexpr double Smallest_Deflection = 1.0e-14;

// The printed deflections as fractions of the pile width.
const double Deflection_Fractions[PY_Table_Points] = {0.0,     0.0002, 0.00125, 0.0025, 0.00375, 0.005,
                                                      0.00625, 0.0075, 0.00875, 0.01,   0.01125, 0.0125,
                                                      0.01375, 0.015,  0.04,    0.075,  0.1};

// Input Data Error 45 (report, then run messages). Values: "top" or "bottom", the layer, the
// curve's number of points.
const Message_Block Unreadable_Curve{
    Message_Kind::Input_Error, 45, Message_Files::Report_Then_Messages,
    {"**** Input Data Error No. 45 ****", "",
     "Problem:  The user-input p-y curve at the {A} of soil layer {I0} has {I0} points.",
     "          A p-y curve is read between its points: it needs at least two, with",
     "          deflections that start at zero or above and increase from point to point.", "",
     "Solution: Give the curve at least two points in the order of increasing deflection,",
     "          starting at zero deflection.", ""}};
const char* const Curve_Top = "top";
const char* const Curve_Bottom = "bottom";

const char* const Title = "p-y Curve Computed by Interpolation Between User-input Curves";
const char* const Label_Layer_Number = "Soil Layer Number           ";
const char* const Label_Layer_Top = "Depth of top of Layer ";
const char* const Label_Below_Head = " below pile head  ";
const char* const Label_Curve_Depth = "Depth of p-y curve below pile head       ";
const char* const Label_Ground_Depth = "Depth of p-y curve below ground surface  ";
const char* const Label_Pile_Diameter = "Pile diameter               ";
const char* const Label_P_Multiplier = "p-multiplier                ";
const char* const Label_Y_Multiplier = "y-multiplier                ";
const char* const Line_7_Words = "User-input";
const char* const Line_8_Words = "user-input p-y curve";

// The points of curve c that its table can hold.
int Points_of_Curve(int c) {
    const int n = User_PY_Curves.i_UserPY_Num_Points(c);
    return n < 0 ? 0 : (n > Max_User_PY_Points ? Max_User_PY_Points : n);
}

bool Curve_Readable(int c) {
    const User_PY_Curves_Type& U = User_PY_Curves;
    const int n = U.i_UserPY_Num_Points(c);
    if (n < 2 || n > Max_User_PY_Points) return false;
    if (!(U.UserPY_Y(c, 1) >= 0.0)) return false;
    for (int k = 2; k <= n; ++k) {
        if (!(U.UserPY_Y(c, k) > U.UserPY_Y(c, k - 1))) return false;
    }
    return true;
}

// The layer's two curves at depth x: the value of each, given by `value_of(c)`, interpolated
// linearly between the curves' depths; 0 outside them.
template <class Value_Of>
double Between_Curves(int l, double x, Value_Of value_of) {
    const double d_top = User_PY_Curves.UserPY_P(2 * l - 1, 0);
    const double d_bot = User_PY_Curves.UserPY_P(2 * l, 0);
    if (!(d_top <= x && x <= d_bot)) return 0.0;
    const double top = value_of(2 * l - 1);
    const double bottom = value_of(2 * l);
    return top + (bottom - top) * (x - d_top) / (d_bot - d_top);
}

// The resistance of layer l at depth x and deflection y.
double User_PY_P(int l, double x, double y) {
    return Between_Curves(l, x, [y](int c) { return User_PY_Curve_P(c, y); });
}

// The initial slope of layer l at depth x: each curve's slope to its second point.
double Initial_Slope(int l, double x) {
    return Between_Curves(l, x, [](int c) { return User_PY_Curves.UserPY_P(c, 2) / User_PY_Curves.UserPY_Y(c, 2); });
}

void Report_Point(int l, const PY_Point& point) {
    const Unit_Labels_Type& U = Unit_Labels;
    const bool us = US_Units();
    const std::string_view length = PY_Unit_Text(U.Label_Length);
    const std::string_view depth_unit = us ? length : PY_Unit_Text(U.Label_Internal_Length);
    Write_PY_Title(Title);
    Write_PY_Integer_Line(Label_Layer_Number, l, "I12");
    Write_PY_Layer_Top_Line(Label_Layer_Top, l, Label_Below_Head, PY_Report_Depth(Soil_Layer_Table.XLayerTop(l)),
                            "F12.3", length);
    Write_PY_Value_Line(Label_Curve_Depth, PY_Report_Depth(point.z), "F12.3", depth_unit);
    Write_PY_Value_Line(Label_Ground_Depth, PY_Report_Depth(point.z_g), "F12.3", depth_unit);
    if (us) {
        Write_PY_Value_Line(Label_Pile_Diameter, point.b, "F12.3", PY_Unit_Text(U.Label_Internal_Length));
    } else {
        Write_PY_Value_Line(Label_Pile_Diameter, point.b * 1000.0, "F12.3", PY_Unit_Text(U.Label_Small_Length));
    }
    Write_PY_Value_Line(Label_P_Multiplier, point.pmult, "F12.3");
    Write_PY_Value_Line(Label_Y_Multiplier, point.ymult, "F12.3");

    PY_Deflection_Table y{};
    for (int k = 1; k <= PY_Table_Points; ++k) y(k) = point.b * Deflection_Fractions[k - 1];
    const double x = point.z;
    Write_PY_Printed_Curve(point.i, y, point.pmult, point.ymult,
                           [l, x](double deflection) { return User_PY_P(l, x, deflection); },
                           PY_Line_7_Label(Line_7_Words), PY_Line_8_Words(Line_8_Words));
}

// The depths, width and multipliers of point i; false when the run error code is set.
bool Take_Point(int, int i, PY_Point& point) {
    point = PY_Point_Depths(i);
    if (!Take_PY_Pile_Width(point)) return false;
    return Take_PY_Multipliers(point);
}

void Store_Node_Modulus(int l, const PY_Point& point) {
    const int i = point.i;
    const double y = PY_Relative_Deflection(i, point.ymult);
    if (std::fabs(y) >= Smallest_Deflection) {
        Node_Arrays.Es_Node(i) = point.pmult * User_PY_P(l, point.z, y) / (point.ymult * y);
    } else {
        Node_Arrays.Es_Node(i) = Initial_Slope(l, point.z);
    }
    Store_Soil_Movement_Load(i);
}

}  // namespace

bool User_PY_Curves_Usable(int l) {
    for (int c : {2 * l - 1, 2 * l}) {
        if (Curve_Readable(c)) continue;
        Report_Message_Block(Unreadable_Curve, {c == 2 * l - 1 ? Curve_Top : Curve_Bottom, l,
                                                User_PY_Curves.i_UserPY_Num_Points(c)});
        return false;
    }
    const double d_top = User_PY_Curves.UserPY_P(2 * l - 1, 0);
    const double d_bot = User_PY_Curves.UserPY_P(2 * l, 0);
    if (d_bot - d_top > 0.0) return true;
    // The curves are interpolated over the layer's thickness.
    const std::string_view unit = PY_Unit_Text(Unit_Labels.Label_Internal_Length);
    Report_Message_Block(Soil_Messages.Error_58, {l, d_bot, unit, d_top, unit});
    return false;
}

double User_PY_Curve_P(int c, double y) {
    const User_PY_Curves_Type& U = User_PY_Curves;
    const int n = Points_of_Curve(c);
    if (n < 1) return 0.0;
    if (y == U.UserPY_Y(c, 1)) return U.UserPY_P(c, 1);
    if (y > U.UserPY_Y(c, n)) return U.UserPY_P(c, n);
    // Below a first deflection above zero: on the line from the origin, rather than on the
    // extension of the curve's last segment.
    if (y < U.UserPY_Y(c, 1) && U.UserPY_Y(c, 1) > 0.0) return U.UserPY_P(c, 1) * y / U.UserPY_Y(c, 1);
    if (n < 2) return U.UserPY_P(c, 1);
    int k = n;
    for (int m = 2; m <= n - 1; ++m) {
        if (U.UserPY_Y(c, m - 1) < y && y <= U.UserPY_Y(c, m)) {
            k = m;
            break;
        }
    }
    return U.UserPY_P(c, k - 1) +
           (y - U.UserPY_Y(c, k - 1)) * (U.UserPY_P(c, k) - U.UserPY_P(c, k - 1)) / (U.UserPY_Y(c, k) - U.UserPY_Y(c, k - 1));
}

double User_PY_Curve_Last_P(int c) {
    const int n = Points_of_Curve(c);
    return n < 1 ? 0.0 : User_PY_Curves.UserPY_P(c, n);
}

void Compute_PY_User_Input(int l) {
    Sweep_PY_Plain_Points<PY_Point>(l, User_PY_Curves_Usable, Take_Point, Report_Point, Store_Node_Modulus);
}
