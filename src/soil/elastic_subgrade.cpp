// The elastic subgrade criterion: a linear p-y relation p = Ks b y, with the subgrade modulus Ks
// varying linearly over the layer. The modulus of a node does not depend on its deflection.
// Writes Es_Node and W_Node (solution mode), PY_Curve_Work.b, the report and the plot file
// (report mode); reads Soil_Layer_Table (Ks_Point, XSoilPoint, XLayerTop) and the frame's inputs.
#include <string_view>

#include "records/node_arrays.h"
#include "records/soil_layer_table.h"
#include "base/run_status.h"
#include "soil/py_criteria.h"
#include "soil/py_frame.h"
#include "soil/soil_averages.h"

namespace {

const char* const Title = "p-y Curve for Elastic Subgrade";
const char* const Label_Layer_Number = "Soil Layer Number            ";
const char* const Label_Layer_Top = "Depth of top of Layer ";
const char* const Label_Below_Head_US = " below pile head  ";
const char* const Label_Below_Head_SI = " below pile head";
const char* const Label_Curve_Depth = "Depth of p-y curve below pile head      ";
const char* const Label_Ground_Depth = "Depth of p-y curve below ground surface ";
const char* const Label_Pile_Diameter = "Pile diameter              ";
const char* const Unit_Diameter_US = "in";
const char* const Unit_Diameter_SI = "m";
const char* const Label_Modulus = "Elastic subgrade modulus   ";
const char* const Unit_Modulus_US = "pci";
const char* const Unit_Modulus_SI = "kN/m3";
const char* const Label_P_Multiplier = "p-multiplier               ";
const char* const Label_Y_Multiplier = "y-multiplier               ";
// Line 7 has its own form, with a blank before the comma in US units.
const char* const Line_7_US = "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ";
const char* const Line_7_SI = "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. ";
const char* const Line_8_Words = "elastic subgrade";

// Deflection step of the printed curve as a fraction of the pile width: 16 steps reach 0.2 b.
constexpr double Deflection_Step = 0.0125;

// Ks of layer k at vertical depth z, linear between the layer's top and bottom points.
double Subgrade_Modulus(int k, double z) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const int top = 2 * k - 1, bottom = 2 * k;
    return T.Ks_Point(top) +
           (z - T.XSoilPoint(top)) * (T.Ks_Point(bottom) - T.Ks_Point(top)) / (T.XSoilPoint(bottom) - T.XSoilPoint(top));
}

// What one point needs and the report prints.
struct Subgrade_Point {
    PY_Point point;
    double Ks;  // subgrade modulus at the depth
    double S;   // pmult Ks b, the slope of the printed line
};

void Report_Point(int k, const Subgrade_Point& q) {
    const PY_Point& point = q.point;
    const double Ks = q.Ks, S = q.S;
    const std::string_view depth_unit = PY_Report_Depth_Unit();
    Write_PY_Title(Title);
    Write_PY_Integer_Line(Label_Layer_Number, k, "I10");
    Write_PY_Layer_Top_Line(Label_Layer_Top, k, US_Units() ? Label_Below_Head_US : Label_Below_Head_SI,
                            PY_Report_Depth(Soil_Layer_Table.XLayerTop(k)), "F12.3", depth_unit);
    Write_PY_Value_Line(Label_Curve_Depth, PY_Report_Depth(point.z), "F12.3", depth_unit);
    Write_PY_Value_Line(Label_Ground_Depth, PY_Report_Depth(point.z_g), "F12.3", depth_unit);
    Write_PY_Value_Line(Label_Pile_Diameter, point.b, "F12.3", US_Units() ? Unit_Diameter_US : Unit_Diameter_SI);
    Write_PY_Value_Line(Label_Modulus, Ks, "F12.3", US_Units() ? Unit_Modulus_US : Unit_Modulus_SI);
    Write_PY_Value_Line(Label_P_Multiplier, point.pmult, "F12.5");
    Write_PY_Value_Line(Label_Y_Multiplier, point.ymult, "F12.5");

    PY_Deflection_Table y{};
    for (int j = 1; j <= PY_Table_Points; ++j) y(j) = (j - 1) * Deflection_Step * point.b;
    // The printed resistance is S y: the p-multiplier is already in S.
    Write_PY_Printed_Curve(point.i, y, 1.0, point.ymult, [S](double deflection) { return S * deflection; },
                           US_Units() ? Line_7_US : Line_7_SI, PY_Line_8_Words(Line_8_Words));
}

// Ks and the slope S at point i of layer k; false when the run error code is set.
bool Take_Point(int k, int i, Subgrade_Point& q) {
    PY_Point& point = q.point;
    point = PY_Point_Depths(i);
    q.Ks = Subgrade_Modulus(k, point.z);
    if (!Take_PY_Multipliers(point)) return false;
    if (!Take_PY_Pile_Width(point)) return false;
    q.S = point.pmult * q.Ks * point.b;
    return true;
}

void Store_Node_Modulus(int, const Subgrade_Point& q) {
    const int i = q.point.i;
    Node_Arrays.Es_Node(i) = q.S / q.point.ymult;
    Store_Soil_Movement_Load(i);
}

}  // namespace

void Compute_PY_Elastic_Subgrade(int k) {
    // A layer without thickness has no slope of Ks to interpolate.
    Sweep_PY_Plain_Points<Subgrade_Point>(k, Layer_Has_Thickness, Take_Point, Report_Point, Store_Node_Modulus);
}
