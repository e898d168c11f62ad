// The loess criterion (cone tip resistance, static or up to ten load cycles), with the message
// blocks of its refusal of a number of cycles outside 1 to 10.
// Writes Es_Node (solution mode; no soil-movement load), PY_Curve_Work.b and field_test, the
// report and the plot file (report mode); reads Soil_Layer_Table (Qc_Point, XSoilPoint, XLayerTop),
// Number_of_Cycles, ib_Cyclic_Loading, Unit_Labels and the frame's inputs.
#include "soil/loess.h"

#include <cmath>
#include <string_view>

#include "records/node_arrays.h"
#include "records/soil_layer_table.h"
#include "records/unit_labels.h"
#include "base/error_records.h"
#include "base/message_block.h"
#include "base/run_status.h"
#include "soil/py_criteria.h"
#include "soil/py_curve_work.h"
#include "soil/py_frame.h"
#include "soil/py_unit_text.h"
#include "soil/soil_averages.h"

namespace {

constexpr double Reference_Deflection_US = 0.117;      // in
constexpr double Reference_Deflection_SI = 0.0029718;  // m, the same 2.9718 mm
// The model rests on tests of 1 to 10 cycles; 10.1 lets a count of 10 entered with a fraction pass.
constexpr double Most_Cycles = 10.1;
constexpr double Fewest_Cycles = 1.0;

// The printed deflections as multiples of the reference deflection.
const double Deflection_Ratios[PY_Table_Points] = {0.0, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0,
                                                   6.0, 8.0, 12.0, 16.0, 23.0, 30.0, 40.0, 50.0};

// Input Data Error 70, report only. Values: the layer, the number of cycles. The count below one
// (or not a number) would raise the resistance or divide by zero: it is refused in the same words.
struct Loess_Message_Table {
    Message_Block Too_Many_Cycles;
    Message_Block Too_Few_Cycles;
};
const Loess_Message_Table Loess_Messages{
    .Too_Many_Cycles = {Message_Kind::Input_Error, 70, Message_Files::Report_Only,
                        {"", "", "**** Input Data Error No. 70 ****", "",
                         "Problem: Soil layer {I0} is a loess and the input value for the number of cycles of "
                         "loading = {F12.1}",
                         "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles "
                         "of loading. ",
                         "Solution: Revise the input data so that the number of cycles of loading is in the range "
                         "of 1 to 10.",
                         ""}},
    .Too_Few_Cycles = {Message_Kind::Input_Error, 70, Message_Files::Report_Only,
                       {"", "", "**** Input Data Error No. 70 ****", "",
                        "Problem: Soil layer {I0} is a loess and the input value for the number of cycles of "
                        "loading = {F12.1}",
                        "This value is less than 1. The soil model for loess is valid only for 1 to 10 cycles "
                        "of loading. ",
                        "Solution: Revise the input data so that the number of cycles of loading is in the range "
                        "of 1 to 10.",
                        ""}},
};
// The code string this error has always been recorded with.
const char* const Error_70_Code_String = "INP00170";

const char* const Title = "p-y Curve for Loess";
const char* const Label_Layer_Number = "Soil Layer Number               ";
const char* const Label_Layer_Top = "Depth of top of Layer ";
const char* const Label_Below_Head = " below pile head  ";
const char* const Label_Curve_Depth = "Depth of p-y curve below pile head      ";
const char* const Label_Ground_Depth = "Depth of p-y curve below ground surface ";
const char* const Label_Pile_Diameter = "Pile diameter                  ";
const char* const Label_Cone_Adjusted = "Depth Adj. Cone tip resistance  ";
const char* const Label_Cone = "Cone tip resistance             ";
const char* const Label_Initial_Modulus = "Initial Modulus, Ei             ";
const char* const Label_p_u0 = "p_u0                            ";
const char* const Label_p_u = "p_u                             ";
const char* const Label_Cycles = "Number of Cycles of Loading     ";
const char* const Unit_Cycles = "cycles";
const char* const Label_P_Multiplier = "p-multiplier                    ";
const char* const Label_Y_Multiplier = "y-multiplier                    ";
const char* const Line_7_Words = "Loess";
const char* const Line_8_Words = "Loess";

// The number of cycles of the run: static loading is one cycle.
double Cycles_of_Loading() {
    return Is_True(Run_Status.ib_Cyclic_Loading) ? Analysis_Scalars.Number_of_Cycles : 1.0;
}

// False, after Input Data Error 70, for a count the model does not cover: above 10.1 as the model
// has always refused, and below 1, where log10 |N| would raise the resistance, make the divisor
// zero near |N| = 10^-4.17 and negative below it.
bool Cycles_Within_Model(int l, double N) {
    const Message_Block* refusal = nullptr;
    if (std::fabs(N) > Most_Cycles) refusal = &Loess_Messages.Too_Many_Cycles;
    if (!(std::fabs(N) >= Fewest_Cycles)) refusal = &Loess_Messages.Too_Few_Cycles;
    if (refusal == nullptr) return true;
    Write_Message_Block(*refusal, {l, N});
    Record_Error(Error_70_Code_String, Message_Code(*refusal));
    return false;
}

// What the curve of one point needs and the report prints.
struct Loess_Point {
    PY_Point point;
    double N;  // cycles of loading
    Loess_Curve curve;
};

void Report_Point(int l, const Loess_Point& q) {
    const PY_Point& point = q.point;
    const Loess_Curve& curve = q.curve;
    const double N = q.N;
    const Unit_Labels_Type& U = Unit_Labels;
    const bool us = US_Units();
    const std::string_view length = PY_Unit_Text(U.Label_Length);
    const std::string_view depth_unit = us ? length : PY_Unit_Text(U.Label_Internal_Length);
    const std::string_view stress = PY_Unit_Text(U.Label_Stress);
    Write_PY_Title(Title);
    Write_PY_Integer_Line(Label_Layer_Number, l, "I10");
    Write_PY_Layer_Top_Line(Label_Layer_Top, l, Label_Below_Head, PY_Report_Depth(Soil_Layer_Table.XLayerTop(l)),
                            "F12.3", length);
    Write_PY_Value_Line(Label_Curve_Depth, PY_Report_Depth(Analysis_Scalars.XGround + point.z_g), "F12.3",
                        depth_unit);
    Write_PY_Value_Line(Label_Ground_Depth, PY_Report_Depth(point.z_g), "F12.3", depth_unit);
    if (us) {
        Write_PY_Value_Line(Label_Pile_Diameter, point.b, "F12.3", PY_Unit_Text(U.Label_Internal_Length));
    } else {
        Write_PY_Value_Line(Label_Pile_Diameter, point.b * 1000.0, "F12.3", PY_Unit_Text(U.Label_Small_Length));
    }
    const bool near_head = point.X < 2.0 * point.b;
    Write_PY_Value_Line(near_head ? Label_Cone_Adjusted : Label_Cone, curve.q_c, "F12.3", stress);
    Write_PY_Value_Line(Label_Initial_Modulus, curve.K, "F12.3", stress);
    Write_PY_Value_Line(Label_p_u0, curve.p_u0, "F12.3", stress);
    Write_PY_Value_Line(Label_p_u, curve.p_u, "F12.3", PY_Unit_Text(U.Label_Force_Per_Length));
    Write_Formatted(Unit_Report, "(A,T56,A,I12,1X,A)", {Label_Cycles, "= ", static_cast<int>(N), Unit_Cycles});
    Write_PY_Value_Line(Label_P_Multiplier, point.pmult, "F12.5");
    Write_PY_Value_Line(Label_Y_Multiplier, point.ymult, "F12.5");

    PY_Deflection_Table y{};
    for (int k = 1; k <= PY_Table_Points; ++k) y(k) = curve.y_ref * Deflection_Ratios[k - 1];
    Write_PY_Printed_Curve(point.i, y, point.pmult, point.ymult,
                           [&curve](double deflection) { return Loess_P(curve, deflection); },
                           PY_Line_7_Label(Line_7_Words), PY_Line_8_Words(Line_8_Words));
}

// The cone resistance and the curve of point i of layer l; false when the run error code is set.
bool Take_Point(int l, int i, Loess_Point& q) {
    PY_Point& point = q.point;
    point = PY_Point_Depths(i);
    if (!Take_PY_Pile_Width(point)) return false;
    if (!Take_PY_Multipliers(point)) return false;
    const double q_c = fn_Layer_Property_at_Depth_X(l, point.z);
    if (Run_Status.i_Error_Code > 0) return false;
    PY_Curve_Work.field_test = q_c;
    q.N = Cycles_of_Loading();
    q.curve = Loess_Curve_at(q_c, point.X, point.b, q.N);
    return true;
}

void Store_Node_Modulus(int, const Loess_Point& q) {
    const PY_Point& point = q.point;
    const int i = point.i;
    const double y = PY_Relative_Deflection(i, point.ymult);
    if (y != 0.0) {
        Node_Arrays.Es_Node(i) = point.pmult / point.ymult * Loess_P(q.curve, y) / y;
    } else {
        // At zero deflection p / y is 0 / 0: the modulus is the curve's slope at the origin.
        Node_Arrays.Es_Node(i) = point.pmult / point.ymult * q.curve.K;
    }
}

}  // namespace

double Loess_Reference_Deflection() { return US_Units() ? Reference_Deflection_US : Reference_Deflection_SI; }

double Loess_Cone_Resistance_Near_Head(double q_c, double X, double b) {
    if (X < 2.0 * b) return q_c * (0.5 * X / (2.0 * b) + 0.5);
    return q_c;
}

Loess_Curve Loess_Curve_at(double q_c, double X, double b, double N) {
    Loess_Curve curve{};
    curve.y_ref = Loess_Reference_Deflection();
    curve.q_c = Loess_Cone_Resistance_Near_Head(q_c, X, b);
    curve.p_u0 = Loess_Resistance_per_Cone_Resistance * curve.q_c;
    curve.p_u = b * curve.p_u0 / (1.0 + 0.24 * std::log10(std::fabs(N)));
    curve.K = curve.p_u / curve.y_ref;
    return curve;
}

double Loess_P(const Loess_Curve& curve, double y) {
    return curve.K * y / (1.0 + (1.0 + 0.1 * std::exp(-y / curve.y_ref)) * y / curve.y_ref);
}

void Compute_PY_Loess(int l) {
    if (!Cycles_Within_Model(l, Cycles_of_Loading())) return;
    Sweep_PY_Plain_Points<Loess_Point>(l, Take_Point, Report_Point, Store_Node_Modulus);
}
