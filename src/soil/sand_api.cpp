// The API sand criterion (API RP 2A): the ultimate resistance is the smaller of a shallow value
// (C1 H + C2 b) gamma H and a deep value C3 b gamma z, and the curve is the hyperbolic tangent
// p = A pu tanh(k z y / (A pu)). Wedge criterion: equivalent depth, sloping-ground factor and,
// when curves are printed on sloping ground, the two directions of movement.
// Writes Es_Node and W_Node (solution mode), PY_Curve_Work, Kpy_LayerTop/Bottom (default k),
// i_PY_Direction, the warning counts, the report and the plot file (report mode); reads the
// soil layers and the frame's inputs.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/soil_layer_table.h"
#include "base/error_records.h"
#include "base/message_block.h"
#include "base/run_status.h"
#include "soil/layer_work.h"
#include "soil/node_modulus_check.h"
#include "soil/py_criteria.h"
#include "soil/py_curve_work.h"
#include "soil/py_frame.h"
#include "soil/sand_curves.h"
#include "soil/sand_resistance.h"
#include "soil/soil_averages.h"
#include "soil/soil_properties_at_depth.h"

namespace {

// --- message blocks ---

const Message_Block Error_1{Message_Kind::Input_Error, 1, Message_Files::Messages_Then_Report,
                            {"**** Input Data Error No. 1 ****", "",
                             "An error was detected in the input data when computing a p-y.",
                             "curve using the API sand criteria for layer {I0}.", "",
                             "Problem:  A zero was input for the friction angle for sand.", "",
                             "Solution:  Check the friction angle values and revise the ",
                             "data to correct this problem.", ""}};

const Message_Block Error_2{Message_Kind::Input_Error, 2, Message_Files::Messages_Then_Report,
                            {"**** Input Data Error No. 2 ****", "",
                             "An error was detected in the input data when computing a p-y curve using the ",
                             "API criteria for sand for layer {I0}.", "",
                             "Problem:  The combined angles of pile batter and ground slope can not be ",
                             "          greater than the internal friction angle of the sand.", "",
                             "Solution: Set the combined values for pile batter and ground slope angle to ",
                             "          be less than the angle of friction.", ""}};
// Written after Error_2 when the ground slope alone exceeds the friction angle.
const Message_Block Error_2_Slope{
    Message_Kind::Notice, 2, Message_Files::Report_Then_Messages,
    {"In this case, for layer {I0} the ground slope angle is {F0.2} degrees ",
     "and is greater than the friction angle of {F0.2} degrees. ", "",
     "The friction angle of this soil must be higher than the ground slope angle in order to run."}};

const char* const Criterion_Words = "API sand";

// --- report texts ---

const char* const Title_Static = "p-y Curve Computed Using API Sand Criteria for Static Loading";
const char* const Title_Cyclic = "p-y Curve Computed Using API Sand Criteria for Cyclic Loading";
const char* const Label_Layer_Number = "Soil Layer Number        ";
const char* const Label_Curve_Depth_US = "Depth of p-y curve below pile head       ";
const char* const Label_Ground_Depth_US = "Depth of p-y curve below ground surface  ";
const char* const Label_Equivalent_Depth_US = "Equiv. depth of p-y curve below ground surface";
const char* const Label_Curve_Depth_SI = "Depth of p-y curve below pile head      ";
const char* const Label_Ground_Depth_SI = "Depth of p-y curve below ground surface ";
const char* const Label_Equivalent_Depth_SI = "Equivalent depth of p-y curve below ground surface";
const char* const Label_Pile_Diameter = "Pile diameter              ";
const char* const Label_Unit_Weight = "Average effective unit weight";
const char* const Label_Friction = "Angle of friction          ";
const char* const Label_A = "A                          ";
const char* const Label_k = "k_py                       ";
const char* const Label_C1 = "C1                         ";
const char* const Label_C2 = "C2                         ";
const char* const Label_C3 = "C3                         ";
const char* const Label_Pus = "Pus                        ";
const char* const Label_Pud = "Pud                        ";
const char* const Label_Pu = "Pu                         ";
const char* const Label_P_Multiplier = "p-multiplier               ";
const char* const Label_Y_Multiplier = "y-multiplier               ";
const char* const Below_Rock_1 = "This layer is below one or more layers of rock. In this case, the ";
const char* const Below_Rock_2 = "layering correction is not used and the true depth below the ground ";
const char* const Below_Rock_3 = "surface is used when computing the p-y curve. ";
const char* const Uses_Equivalent_Depth = "This p-y curve is computed using the equivalent depth.";
const char* const Default_k_Note = "The above p-y curve was computed using the internal default value of k.";
const char* const Unit_Degrees = "degrees";
const char* const Unit_Diameter_US = "in";
const char* const Unit_Diameter_SI = "mm";
const char* const Unit_Unit_Weight_US = "pcf";
const char* const Unit_Unit_Weight_SI = "kN/m3";
const char* const Unit_Subgrade_US = "pci";
const char* const Unit_Subgrade_SI = "kN/m3";
const char* const Unit_Force_Per_Length_US = "lb/in";
const char* const Unit_Force_Per_Length_SI = "kN/m";
const char* const Line_7_Words = "API sand";
const char* const Line_8_Words = "API sand";

// Step of the printed deflections where the curve gives none (no initial modulus, or no
// resistance): 0.05 in or 0.00127 m.
constexpr double Fallback_Step_US = 0.05;
constexpr double Fallback_Step_SI = 0.00127;

// --- the curve at one point ---

struct API_Point {
    PY_Point point;
    double gamma_avg;
    double phi_deg;
    double k;          // subgrade modulus, pci or kN/m3 (input or default)
    bool default_k;
    Sand_Wedge_Angles angles;
    double H;          // equivalent depth below ground
    double kz;
    API_Sand_Coefficients C;
    double Pus;        // after the steep-slope replacement
    double Pud;
    double Pu;
    double A;
};

// p = A pu tanh(kz y / (A pu)), 0 above the ground surface. Without resistance the curve is 0
// (tanh would be taken of 0 / 0 where there is no initial modulus either).
double API_Sand_Resistance(const API_Point& r, double y) {
    if (!(r.point.z_g >= 1.0e-10)) return 0.0;
    const double A_Pu = r.A * r.Pu;
    if (A_Pu == 0.0) return 0.0;
    return A_Pu * std::tanh(r.kz * y / A_Pu);
}

// k at depth z from the layer's top and bottom values (0 with the default).
double Layer_Subgrade_Modulus(int k, double z) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const double top = T.Kpy_LayerTop(k);
    if (T.Kpy_LayerBottom(k) == top) return top;
    return top + (z - T.XLayerTop(k)) * (T.Kpy_LayerBottom(k) - top) / (T.XLayerBottom(k) - T.XLayerTop(k));
}

// The default k replaces a zero k; false after Runtime Error 13.
bool Take_Default_k(API_Point& r) {
    if (r.k != 0.0) return true;
    r.k = fn_Default_Sand_k(r.angles.phi, r.gamma_avg, Run_Options.IUNITS);
    r.kz = r.k * r.point.z_g;
    return Run_Status.i_Error_Code <= 0;
}

// The direction factor F on sloping ground; false when the direction cannot be told (a
// deflection within the threshold, other than zero on a positive slope). The wedge then keeps
// its level-ground form, whatever the point before it gave.
bool Slope_Factor(const API_Point& r, int d, int directions, double t, double& F) {
    const double s = PY_Direction_Indicator(r.point.i, d, directions);
    const double slope = Pile_Geometry.Effective_Slope_Angle;
    constexpr double threshold = 1.0e-14;
    if (s > threshold && slope > threshold) F = 1.0 + t;
    else if (s > threshold && slope < threshold) F = 1.0 - t;
    else if (s < -threshold && slope > threshold) F = 1.0 - t;
    else if (s < -threshold && slope < threshold) F = 1.0 + t;
    else if (s == 0.0 && slope > threshold) F = 1.0 + t;
    else return false;
    return true;
}

void Report_Error_2(int k, double phi_deg) {
    Write_Message_Block(Error_2, {k});
    if (PY_Degrees(Pile_Geometry.Ground_Slope_Angle) > phi_deg)
        Write_Message_Block(Error_2_Slope, {k, PY_Degrees(Pile_Geometry.Ground_Slope_Angle), phi_deg});
    Record_Message_Code(Error_2);
}

// Resistances on ground sloping at theta; false when the run error code is set.
bool Sloped_Resistances(int k, int d, int directions, double theta, API_Point& r) {
    const double D = Slope_Stability_Term(theta, r.angles.phi);
    if (D < 1.0e-10) {
        Report_Error_2(k, r.phi_deg);
        return false;
    }
    const double Kas = Sloped_Active_Coefficient(theta, D);
    r.kz = r.k * r.point.z_g;
    if (!Take_Default_k(r)) return false;
    r.Pus = API_Sand_Sloped_Base_Resistance(r.angles, r.gamma_avg, r.H, r.point.b, Kas);
    const double t = std::tan(theta) * std::tan(r.angles.beta);
    double F = 0.0;
    const bool known = Slope_Factor(r, d, directions, t, F);
    if (known && F > 1.0e-20)
        r.Pus = API_Sand_Sloped_Wedge_Resistance(r.angles, r.gamma_avg, r.H, r.point.b, Kas, F, t);
    r.C = API_Sand_C(r.angles, Kas);
    r.Pud = API_Sand_Sloped_Deep_Resistance(r.angles, r.gamma_avg, r.point.z_g, r.point.b);
    if (known && F <= 1.0e-10) r.Pus = r.Pud;
    return true;
}

// The curve of layer k at point i and direction d; false when the run error code is set.
bool API_Sand_At_Point(int k, int i, int d, int directions, API_Point& r) {
    Soil_Layer_Table_Type& T = Soil_Layer_Table;
    if (!Take_Sand_Point(i, r.point, r.gamma_avg, r.phi_deg, r.angles)) return false;

    if (r.phi_deg < 20.0 || r.phi_deg > 48.0) Record_Warning(-303);
    r.default_k = T.Kpy_LayerTop(k) <= 0.0;
    if (r.default_k) {
        T.Kpy_LayerTop(k) = 0.0;
        T.Kpy_LayerBottom(k) = 0.0;
        if (r.phi_deg < 29.0 || r.phi_deg > 41.0) Record_Warning(-3030);
    }
    // A layer without thickness has no slope of k to interpolate.
    if (T.Kpy_LayerBottom(k) != T.Kpy_LayerTop(k) && !PY_Layer_Has_Thickness(k)) return false;
    r.k = Layer_Subgrade_Modulus(k, r.point.z);
    if (r.angles.phi < 1.0e-10 && i > Analysis_Scalars.i_Current_First_Node) {
        Report_Message_Block(Error_1, {k});
        return false;
    }

    PY_Curve_Work.gamma_avg = r.gamma_avg;
    PY_Curve_Work.phi_deg = r.phi_deg;
    PY_Curve_Work.phi = r.angles.phi;
    Keep_Sand_Angles(r.angles);
    PY_Curve_Work.spare = r.point.z_g;
    r.H = PY_Equivalent_Depth(k, r.point.z);

    const double theta = std::fabs(Pile_Geometry.Effective_Slope_Angle);
    if (theta <= 1.0e-10) {
        r.kz = r.k * r.point.z_g;
        r.C = API_Sand_C(r.angles, r.angles.Ka);
        r.Pus = API_Sand_Shallow_Resistance(r.C, r.gamma_avg, r.H, r.point.b);
        r.Pud = API_Sand_Deep_Resistance(r.C, r.gamma_avg, r.point.z_g, r.point.b);
        if (!Take_Default_k(r)) return false;
    } else if (!Sloped_Resistances(k, d, directions, theta, r)) {
        return false;
    }
    r.Pu = std::min(r.Pus, r.Pud);
    const bool deep = r.Pud < r.Pus;
    r.A = Is_True(Run_Status.ib_Cyclic_Loading) ? 0.9 : std::max(0.9, 3.0 - 0.8 * (deep ? r.point.z_g : r.H) / r.point.b);
    return true;
}

// --- report mode ---

void Write_Depth_Lines(int k, const API_Point& r) {
    const bool us = US_Units();
    const std::string_view unit = PY_Report_Depth_Unit();
    Write_PY_Integer_Line(Label_Layer_Number, k, "I12");
    Write_PY_Depth_Lines(k, r.point, us ? Label_Curve_Depth_US : Label_Curve_Depth_SI, us ? Label_Ground_Depth_US : Label_Ground_Depth_SI);
    Write_PY_Value_Line(us ? Label_Equivalent_Depth_US : Label_Equivalent_Depth_SI, PY_Report_Depth(r.H), "F12.3",
                        unit);
    if (us) {
        Write_PY_Value_Line(Label_Pile_Diameter, r.point.b, "F12.3", Unit_Diameter_US);
        Write_PY_Value_Line(Label_Unit_Weight, r.gamma_avg * 1728.0, "F12.3", Unit_Unit_Weight_US);
    } else {
        Write_PY_Value_Line(Label_Pile_Diameter, r.point.b * 1000.0, "F12.3", Unit_Diameter_SI);
        Write_PY_Value_Line(Label_Unit_Weight, r.gamma_avg, "F12.5", Unit_Unit_Weight_SI);
    }
}

void Write_Curve_Lines(const API_Point& r) {
    const bool us = US_Units();
    const char* const force_per_length = us ? Unit_Force_Per_Length_US : Unit_Force_Per_Length_SI;
    Write_PY_Value_Line(Label_Friction, r.phi_deg, "F12.3", Unit_Degrees);
    Write_PY_Value_Line(Label_A, r.A, "F12.5");
    Write_PY_Value_Line(Label_k, r.k, "F12.3", us ? Unit_Subgrade_US : Unit_Subgrade_SI);
    Write_PY_Value_Line(Label_C1, r.C.C1, "F12.5");
    Write_PY_Value_Line(Label_C2, r.C.C2, "F12.5");
    Write_PY_Value_Line(Label_C3, r.C.C3, "F12.5");
    Write_PY_Value_Line(Label_Pus, r.Pus, "F12.3", force_per_length);
    Write_PY_Value_Line(Label_Pud, r.Pud, "F12.3", force_per_length);
    Write_PY_Value_Line(Label_Pu, r.Pu, "F12.3", force_per_length);
    Write_PY_Value_Line(Label_P_Multiplier, r.point.pmult, "F12.5");
    Write_PY_Value_Line(Label_Y_Multiplier, r.point.ymult, "F12.5");
    Write_Blank_Line(Unit_Report);
}

// The deflections of the printed curve: 16 steps of pi/8 A pu / kz, which reach where tanh
// is 0.99; a fixed step where that gives none.
PY_Deflection_Table API_Sand_Deflection_Table(const API_Point& r) {
    double dy = 0.39269908169872414 * r.A * r.Pu / r.kz;
    if (r.kz == 0.0 || !(dy > 0.0)) dy = US_Units() ? Fallback_Step_US : Fallback_Step_SI;
    PY_Deflection_Table y{};
    for (int j = 1; j <= PY_Table_Points; ++j) y(j) = (j - 1) * dy;
    return y;
}

void Report_Point(int k, int d, int directions, const API_Point& r) {
    Write_PY_Title(Is_True(Run_Status.ib_Cyclic_Loading) ? Title_Cyclic : Title_Static);
    Write_Depth_Lines(k, r);
    Write_Sand_Slope_Lines(d, directions);
    Write_Curve_Lines(r);
    if (Layer_Rock_Flags.i_Rock_Layer_Count == 0) {
        Write_Text_Line(Unit_Report, Uses_Equivalent_Depth);
    } else {
        Write_Text_Line(Unit_Report, Below_Rock_1);
        Write_Text_Line(Unit_Report, Below_Rock_2);
        Write_Text_Line(Unit_Report, Below_Rock_3);
    }
    Write_PY_Printed_Curve(r.point.i, API_Sand_Deflection_Table(r), r.point.pmult, r.point.ymult,
                           [&r](double deflection) { return API_Sand_Resistance(r, deflection); },
                           PY_Line_7_Label(Line_7_Words, d, directions), PY_Line_8_Words(Line_8_Words), d, directions);
    if (!r.default_k) return;
    Write_Blank_Line(Unit_Report);
    Write_Text_Line(Unit_Report, Default_k_Note);
    Write_Blank_Line(Unit_Report);
}

// --- solution mode ---

// Stores the secant modulus of node i; false, after Runtime Error 64, when it is negative or
// not a number.
bool Store_Node_Modulus(int k, const API_Point& r) {
    const int i = r.point.i;
    const double y = PY_Relative_Deflection(i, r.point.ymult);
    double& Es = Node_Arrays.Es_Node(i);
    Es = y < 1.0e-14 ? r.kz : r.point.pmult * API_Sand_Resistance(r, y) / y / r.point.ymult;
    if (!Node_Modulus_Is_Usable(Es)) {
        Report_Unusable_Node_Modulus(Es, i, k, Criterion_Words);
        return false;
    }
    Store_Soil_Movement_Load(i);
    return true;
}

}  // namespace

void Compute_PY_API_Sand(int k) {
    Sweep_PY_Wedge_Points<API_Point>(k, API_Sand_At_Point, Report_Point, Store_Node_Modulus);
}
