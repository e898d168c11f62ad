// The Piedmont residual soil criterion: an initial modulus Es_i from one field test (standard
// penetration, cone, dilatometer or pressuremeter), a straight start up to 0.001 b, a
// logarithmic softening up to 0.0375 b and a plateau. Plain criterion of the common frame,
// counted as a rock layer; it writes no distributed load.
// Writes Es_Node (solution mode), PY_Curve_Work.b, the report and the plot file (report mode);
// reads Soil_Layer_Table (test type and values, point depths) and the frame's inputs.
#include <cmath>
#include <string>
#include <string_view>

#include "records/node_arrays.h"
#include "records/soil_layer_table.h"
#include "records/unit_labels.h"
#include "base/edit_format.h"
#include "base/run_status.h"
#include "soil/py_criteria.h"
#include "soil/py_frame.h"
#include "soil/rock_messages.h"
#include "soil/rock_py_curves.h"
#include "soil/soil_averages.h"

namespace {

const char* const Title = "p-y Curve Computed Using the Piedmont Residual Soil Criteria";
const char* const Label_Layer_Number = "Soil Layer Number               ";
const char* const Label_Curve_Depth = "Depth of p-y curve below pile head      ";
const char* const Label_Ground_Depth = "Depth of p-y curve below ground surface ";
const char* const Label_Pile_Diameter = "Pile diameter                  ";
const char* const Label_Test_Type = "Type of Field Test";
const char* const Label_Test_Type_PMT = "Type of Field Test              ";
const char* const Label_Modulus = "Initial p-y Modulus from Field Tests";
const char* const Label_P_Multiplier = "p-multiplier                        ";
const char* const Label_Y_Multiplier = "y-multiplier                        ";
const char* const Line_7_Words = "Piedmont residual";
const char* const Line_8_Words = "Piedmont residual soil";
const char* const Criterion_Words = "Piedmont residual soil";
const char* const Reason_Negative = "the value of its field test is negative";
const char* const Top_Of_Layer = "top";

// The field tests: their name in the report, the label of their value and its unit text.
struct Field_Test {
    const char* Name;
    const char* Value_Label;
    const char* Unit_US;
    const char* Unit_SI;
};
const Field_Test Field_Tests[4] = {
    {"Standard Penetration Test", "SPT  N60-value", " blows/ft", " blows/0.3 m"},
    {"Cone Penetration Test", "CPT qc", " psi", " kPa"},
    {"Dilatometer Test", "DMT Edmt", " psi", " kPa"},
    {"Pressuremeter Test", "DMT Epmt    ", " psi", " kPa"},
};

// Correlations of Es_i with the field value. US: lb/in3 per blow/ft or per psi. SI: the US
// factors with the value turned into psi by 6.894757293168 and the modulus into kN/m3 through
// 0.0254 m/in (151.684660449696 = 22 x 6.894757293168).
constexpr double SPT_US = 22.0, CPT_US = 0.813581360593824, DMT_US = 0.076, PMT_US = 0.235;
constexpr double SPT_SI = 151.684660449696, DMT_SI = 0.52400155404, PMT_SI = 1.6202679631499999;
constexpr double Psi_In_kPa = 6.894757293168;
constexpr double Metres_Per_Inch = 0.0254;
// The logarithmic piece: p = Es_i b y (1 - 0.21624703162973105 ln(1000 y / b)); the plateau is
// its value at 0.0375 b to within 0.04 percent.
constexpr double Log_Factor = 0.21624703162973105;
constexpr double Plateau_Factor = 0.00811202840151955;
// Below this relative deflection the node takes the initial slope.
constexpr double Smallest_Deflection = 1.0e-14;


// The test value of the layer's list of its test type at depth z, linear over the layer.
double Field_Value(int k, int test_type, double z) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const Point_Real_List* lists[4] = {&T.SPT_Point, &T.Qc_Point, &T.DMT_Point, &T.PMT_Point};
    const Point_Real_List& V = *lists[test_type - 1];
    const int top = 2 * k - 1, bottom = 2 * k;
    return V(top) + (z - T.XSoilPoint(top)) / (T.XSoilPoint(bottom) - T.XSoilPoint(top)) * (V(bottom) - V(top));
}

// What the curve of one point needs and the report prints.
struct Piedmont_Point {
    PY_Point point;
    int test_type;  // the layer's field test, 1..4
    double value;   // the test value at the point
    Piedmont_Curve curve;
};

// The top point's test type governs the whole layer.
int Layer_Test_Type(int k) { return Soil_Layer_Table.i_TestType_Point(2 * k - 1); }

void Report_Point(int k, const Piedmont_Point& q) {
    const PY_Point& point = q.point;
    const int test_type = q.test_type;
    const double value = q.value;
    const Piedmont_Curve& curve = q.curve;
    const bool us = US_Units();
    const Field_Test& test = Field_Tests[test_type - 1];
    Write_PY_Title(Title);
    Write_PY_Integer_Line(Label_Layer_Number, k, "I10");
    Write_PY_Depth_Lines(k, point, Label_Curve_Depth, Label_Ground_Depth);
    Write_PY_Value_Line(Label_Pile_Diameter, us ? point.b : 1000.0 * point.b, "F12.3", us ? "in" : "mm");
    Write_Formatted(Unit_Report, "(A,T56,A,A)",
                    {test_type == 4 ? Label_Test_Type_PMT : Label_Test_Type, "= ", test.Name});
    Write_Formatted(Unit_Report, "(A,T56,A,F12.3,A)", {test.Value_Label, "= ", value, us ? test.Unit_US : test.Unit_SI});
    const std::string modulus_unit = Trimmed(Unit_Labels.Label_Stress) + Unit_Labels.Label_Slash +
                                     Trimmed(Unit_Labels.Label_Internal_Length);
    Write_PY_Value_Line(Label_Modulus, curve.Es_i, "F12.3", modulus_unit);
    Write_PY_Value_Line(Label_P_Multiplier, point.pmult, "F12.5");
    Write_PY_Value_Line(Label_Y_Multiplier, point.ymult, "F12.5");

    PY_Deflection_Table y{};
    y(1) = 0.0;
    y(2) = curve.y1;
    for (int j = 3; j <= 15; ++j) y(j) = curve.y1 + (j - 2) * (curve.y2 - curve.y1) / 14.0;
    y(16) = curve.y2;
    y(17) = 1.05 * curve.y2;
    Write_PY_Printed_Curve(point.i, y, point.pmult, point.ymult,
                           [&curve](double deflection) { return Piedmont_p(curve, deflection); },
                           PY_Line_7_Label(Line_7_Words), PY_Line_8_Words(Line_8_Words));
}

// The test value is interpolated over the layer's thickness; a type without a test has no
// modulus.
bool Layer_Ready(int k) {
    if (!Layer_Has_Thickness(k)) return false;
    const int test_type = Layer_Test_Type(k);
    if (test_type < 1 || test_type > 4) {
        Report_Message_Block(Rock_Messages.Error_74, {k, test_type, Top_Of_Layer});
        return false;
    }
    return true;
}

// The test value and the curve of point i of layer k; false when the criterion ends.
bool Build_Point(int k, int i, Piedmont_Point& q) {
    PY_Point& point = q.point;
    if (!Take_PY_Point(i, point)) return false;
    q.test_type = Layer_Test_Type(k);
    q.value = Field_Value(k, q.test_type, point.z);
    double Es_i = 0.0;
    Piedmont_Initial_Modulus(q.test_type, q.value, US_Units(), Es_i);
    // A negative modulus would pull the pile towards the soil.
    if (!(Es_i >= 0.0)) {
        Report_Rock_Curve_Not_Formed(Criterion_Words, k, point.z, Reason_Negative);
        return false;
    }
    q.curve = Piedmont(point.b, Es_i);
    return true;
}

void Store_Node_Modulus(int, const Piedmont_Point& q) {
    const PY_Point& point = q.point;
    const int i = point.i;
    const double y = PY_Relative_Deflection(i, point.ymult);
    if (y < Smallest_Deflection) {
        Node_Arrays.Es_Node(i) = q.curve.k1 / point.ymult;
    } else {
        Node_Arrays.Es_Node(i) = Piedmont_p(q.curve, y) / y * point.pmult / point.ymult;
    }
}

}  // namespace

bool Piedmont_Initial_Modulus(int test_type, double V, bool US, double& Es_i) {
    switch (test_type) {
        case 1:
            Es_i = US ? SPT_US * V : V * SPT_SI / Metres_Per_Inch;
            return true;
        case 2:
            Es_i = US ? CPT_US * V : V * CPT_US / Metres_Per_Inch;
            return true;
        case 3:
            Es_i = US ? DMT_US * V : (V / Psi_In_kPa) * DMT_SI / Metres_Per_Inch;
            return true;
        case 4:
            Es_i = US ? PMT_US * V : (V / Psi_In_kPa) * PMT_SI / Metres_Per_Inch;
            return true;
        default:
            return false;
    }
}

Piedmont_Curve Piedmont(double b, double Es_i) {
    Piedmont_Curve c{};
    c.b = b;
    c.Es_i = Es_i;
    c.y1 = 0.001 * b;
    c.y2 = 0.0375 * b;
    c.k1 = b * Es_i;
    c.p_final = Piedmont_Ultimate(b, Es_i);
    return c;
}

double Piedmont_Ultimate(double b, double Es_i) { return Plateau_Factor * b * b * Es_i; }

double Piedmont_p(const Piedmont_Curve& c, double y) {
    if (y < c.y1) return c.k1 * y;
    if (y < c.y2) return c.Es_i * c.b * y * (1.0 - Log_Factor * std::log(1000.0 * y / c.b));
    return c.p_final;
}

void Compute_PY_Piedmont_Residual(int k) {
    Sweep_PY_Plain_Points<Piedmont_Point>(k, Layer_Ready, Build_Point, Report_Point, Store_Node_Modulus);
}
