// The sand criterion of Reese, Cox and Koop (1974): the ultimate resistance is A (or B) times
// the smaller of a wedge resistance near the surface and a flow resistance at depth, and the
// curve is an initial line k z y, a parabola C y^(1/n), a line from (ym, pm) to (yu, pu) and a
// plateau at pu. Wedge criterion: equivalent depth, sloping-ground factor and, when curves are
// printed on sloping ground, the two directions of movement.
// Writes Es_Node and W_Node (solution mode), PY_Curve_Work, Kpy_LayerTop/Bottom (default k),
// i_PY_Direction, the warning counts, the report and the plot file (report mode); reads the
// soil layers, Unit_Labels and the frame's inputs.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/soil_layer_table.h"
#include "records/unit_labels.h"
#include "base/error_records.h"
#include "base/message_block.h"
#include "base/run_status.h"
#include "soil/layer_warning_blocks.h"
#include "soil/layer_work.h"
#include "soil/node_modulus_check.h"
#include "soil/py_criteria.h"
#include "soil/py_curve_work.h"
#include "soil/py_frame.h"
#include "soil/py_output_points.h"
#include "soil/py_unit_text.h"
#include "soil/sand_curves.h"
#include "soil/sand_resistance.h"
#include "soil/soil_averages.h"
#include "soil/soil_properties_at_depth.h"

namespace {

// --- message blocks ---

const Message_Block Error_8{Message_Kind::Input_Error, 8, Message_Files::Messages_Only,
                            {"**** Input Data Error No. 8 ****", "",
                             "An error was detected in the input data for friction angle.",
                             "Problem:  Zero was input for the friction angle for a sand when computing ",
                             "          a p-y curve using the Reese et al. criteria.", "",
                             "Solution: Check values of soil strength values and revise the input data.", ""}};

const Message_Block Error_9{Message_Kind::Input_Error, 9, Message_Files::Messages_Then_Report,
                            {"**** Input Data Error No. 9 ****", "",
                             "An error was found in the input data when computing a p-y curve using the ",
                             "Reese sand criteria for layer {I0}.", "",
                             "Problem:  The angle of the ground slope can not be greater than the ",
                             "          friction angle of the sand because the slope would be unstable.", "",
                             "Solution: Set the value for slope angle to be less than the angle of friction.", ""}};
// Written after Error_9 when the ground slope alone exceeds the friction angle.
const Message_Block Error_9_Slope{Message_Kind::Notice, 9, Message_Files::Report_Then_Messages,
                                  {"In this case, the ground slope angle for layer {I0} is {F0.2} degrees ",
                                   "and is greater than the sand's friction angle of {F0.2} degrees. ", "",
                                   "The friction angle of this sand must be higher than the ground slope angle."}};

const Message_Block Warning_302{Message_Kind::Notice, 302, Message_Files::Messages_Only,
                                {"", "**** Warning ****", "",
                                 "An unreasonable value for friction angle was input for a Reese sand layer. ",
                                 "The input value is either smaller than 20 degrees or higher than 48 degrees.",
                                 "The input data should be checked for correctness.", "",
                                 "The input value for friction angle was used in computations.", ""}};

const Message_Block Runtime_31{Message_Kind::Runtime_Error, 31, Message_Files::Report_Only,
                               {"**** Runtime Error No. 31 ****", "",
                                "The computed value of soil modulus computed in Reese Sand is not-a-number for ",
                                "node number {I0}. Depth of node below pile head = {F0.3} {A}", "",
                                "This problem is usually due to a required soil property being left equal to zero ",
                                "or the combined effect of pile batter and ground slope exceeding the friction ",
                                "angle of one of the sand layers.", ""},
                               {},
                               Code_Recording::Code_Only};
const Message_Block Runtime_32{Message_Kind::Runtime_Error, 32, Message_Files::Report_Only,
                               {"**** Runtime Error No. 32 ****", "",
                                "The computed value of soil modulus computed in Reese Sand is not-a-number for ",
                                "node number {I0}. Nodal depth below pile head = {F0.3} {A}", "",
                                "This problem is usually due to a required soil property being left equal to zero ",
                                "or the combined effect of pile batter and ground slope exceeding the friction ",
                                "angle of one of the sand layers.", ""},
                               {},
                               Code_Recording::Code_Only};
// Written after Runtime_31 or Runtime_32 when the ground slope alone exceeds the friction angle.
const Message_Block Runtime_31_Slope{
    Message_Kind::Notice, 31, Message_Files::Report_Only,
    {"In this case, for layer {I0} the ground slope angle is {F0.2} degrees ",
     "and is greater than the friction angle of {F0.2} degrees. ", "",
     "The friction angle of this soil must be higher than the ground slope angle in order to run."}};

const char* const Criterion_Words = "Reese sand";

// --- report texts ---

const char* const Title_Static = "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria";
const char* const Title_Cyclic = "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria";
const char* const Label_Layer_Number = "Soil Layer Number          ";
const char* const Label_Curve_Depth = "Depth of p-y curve below pile head     ";
const char* const Label_Ground_Depth = "Depth of p-y curve below ground surface";
const char* const Label_Equivalent_Depth = "Equiv. depth of p-y curve below ground surface";
const char* const Label_Pile_Diameter = "Pile Diameter           ";
const char* const Label_Friction = "Angle of Friction          ";
const char* const Label_Unit_Weight = "Average Effective Unit Weight";
const char* const Label_k = "k_py                       ";
const char* const Label_K_Active = "K active                   ";
const char* const Label_K_Passive = "K passive                  ";
const char* const Label_K0 = "K0                         ";
const char* const Label_Pst = "Pst                        ";
const char* const Label_Psd = "Psd                        ";
const char* const Label_Shallow_Controls = "Ps = Pst (shallow controls)";
const char* const Label_Deep_Controls = "Ps = Psd (deep controls)   ";
const char* const Label_A_Static = "A (static)       ";
const char* const Label_B_Static = "B (static)       ";
const char* const Label_A_Cyclic = "A (cyclic)       ";
const char* const Label_B_Cyclic = "B (cyclic)       ";
const char* const Label_C = "C = Pm/(Ym^(1/n))      ";
const char* const Label_n = "n = Pm/(m Ym)          ";
const char* const Label_m = "m = (Pu-Pm)/(Yu-Ym)    ";
const char* const Label_yk = "Yk = [c/(kx)]^(n/(n-1))";
const char* const Label_pk = "Pk                     ";
const char* const Label_ym = "Ym = b/60              ";
const char* const Label_pm = "Pm = B ps              ";
const char* const Label_yu = "Yu = 3b/80             ";
const char* const Label_pu = "Pu = A Ps              ";
const char* const Label_Max_Es = "Maximum Es value       ";
const char* const Label_P_Multiplier = "p-multiplier           ";
const char* const Label_Y_Multiplier = "y-multiplier           ";
const char* const Below_Rock_1 = "This layer is below one or more layers of rock. In this case, the layering ";
const char* const Below_Rock_2 = "correction is not used and the true depth below the ground surface is used ";
const char* const Below_Rock_3 = "when computing the p-y curve. ";
const char* const Uses_Equivalent_Depth = "This p-y curve is computed using the equivalent depth.";
const char* const Shape_Normal = "This curve has the normal shape where Yk < Ym < Yu.";
const char* const Shape_Trilinear = "This curve has a tri-linear shape because Ym < Yk < Yu.";
const char* const Shape_Bilinear = "This curve has a bi-linear shape because Ym < Yu < Yk.";
const char* const Default_k_Note = "The above p-y curve was computed using internal default values of k.";
const char* const Unit_Degrees = "degrees";
const char* const Unit_Diameter_US = "in";
const char* const Unit_Diameter_SI = "mm";
const char* const Unit_Unit_Weight_US = "pcf";
const char* const Unit_Unit_Weight_SI = "kN/m3";
const char* const Unit_Subgrade_US = "pci";
const char* const Unit_Subgrade_SI = "kN/m3";
const char* const Unit_Length_US = "in";
const char* const Unit_Length_SI = "m";
const char* const Unit_Force_Per_Length_US = "lb/in";
const char* const Unit_Force_Per_Length_SI = "kN/m";
const char* const Line_7_Words = "Reese sand";
const char* const Line_8_Words = "sand";

// The unit of a modulus: the force-per-length label over the internal length label (lb/in/in,
// kN/m/m, or F/L/L in generic units).
std::string Modulus_Unit() {
    const Unit_Labels_Type& L = Unit_Labels;
    return std::string(PY_Unit_Text(L.Label_Force_Per_Length)) + L.Label_Slash +
           std::string(PY_Unit_Text(L.Label_Internal_Length));
}

// --- the curve at one point ---

// Everything the curve of one point and direction needs, and what its report block prints.
struct Reese_Point {
    PY_Point point;
    double gamma_avg;
    double phi_deg;
    double k;           // subgrade modulus, pci or kN/m3 (input or default)
    bool default_k;
    Sand_Wedge_Angles angles;
    double z_eq;
    double Pst;         // after the steep-slope replacement
    double Psd;
    double ps;
    Sand_A_B A_B;
    Reese_Sand_Curve curve;
};

// The ground slope alone against the friction angle: the explanation the slope errors add.
bool Slope_Exceeds_Friction(double phi_deg) { return PY_Degrees(Pile_Geometry.Ground_Slope_Angle) > phi_deg; }

// k of layer k at depth z; a top value of zero or less asks for the default over the whole
// layer, and both values are set to 0 so that later calls take the default again.
bool Take_Subgrade_Modulus(int k, Reese_Point& r) {
    Soil_Layer_Table_Type& T = Soil_Layer_Table;
    r.default_k = T.Kpy_LayerTop(k) <= 0.0;
    if (r.default_k) {
        T.Kpy_LayerTop(k) = 0.0;
        T.Kpy_LayerBottom(k) = 0.0;
        r.k = fn_Default_Sand_k(r.angles.phi, r.gamma_avg, Run_Options.IUNITS);
        return Run_Status.i_Error_Code <= 0;
    }
    r.k = T.Kpy_LayerTop(k);
    if (T.Kpy_LayerBottom(k) == r.k) return true;
    // A layer without thickness has no slope of k to interpolate.
    if (!PY_Layer_Has_Thickness(k)) return false;
    r.k = r.k + (r.point.z - T.XLayerTop(k)) * (T.Kpy_LayerBottom(k) - r.k) / (T.XLayerBottom(k) - T.XLayerTop(k));
    return true;
}

// The deflection at a printed curve's depth from the node deflections, for the direction of a
// curve printed on ground so nearly level that only one direction is printed.
double Deflection_at_Output_Depth(int i) {
    const int n = std::min(std::max(Analysis_Scalars.i_Number_of_Nodes, 2), Max_Nodes);
    const double x = PY_Output_Points.XPYOutput(i);
    int j = 2;
    while (j < n && Node_Arrays.Z_Node(j) < x) ++j;
    const double z1 = Node_Arrays.Z_Node(j - 1), z2 = Node_Arrays.Z_Node(j);
    const double y1 = Node_Arrays.Y_Node(j - 1), y2 = Node_Arrays.Y_Node(j);
    if (z2 == z1) return y2;
    return y1 + (y2 - y1) * (x - z1) / (z2 - z1);
}

// The sloping-ground wedge: the direction of movement against the slope decides the factor F.
// A deflection or slope exactly at the threshold belongs to neither side; the wedge then keeps
// its form without the factor, as on level ground, whatever the point before it gave.
void Apply_Slope_Factor(Reese_Point& r, int d, int directions, double theta, double Kas, double& F) {
    const double s = PY_Report_Mode() && directions == 1 ? Deflection_at_Output_Depth(r.point.i)
                                                          : PY_Direction_Indicator(r.point.i, d, directions);
    const double slope = Pile_Geometry.Effective_Slope_Angle;
    constexpr double threshold = 1.0e-14;
    const bool s_positive = s > threshold, s_negative = s < threshold;
    const bool slope_positive = slope > threshold, slope_negative = slope < threshold;
    if (!(s_positive || s_negative) || !(slope_positive || slope_negative)) return;
    const double t = std::tan(theta) * std::tan(r.angles.beta);
    F = s_positive == slope_positive ? 1.0 + t : 1.0 - t;
    if (F > 1.0e-20)
        r.Pst = Reese_Sand_Sloped_Wedge_Resistance(r.angles, r.gamma_avg, r.z_eq, r.point.b, Kas, F, t);
}

void Report_Error_9(int k, double phi_deg) {
    Write_Message_Block(Error_9, {k});
    if (Slope_Exceeds_Friction(phi_deg))
        Write_Message_Block(Error_9_Slope, {k, PY_Degrees(Pile_Geometry.Ground_Slope_Angle), phi_deg});
    Record_Message_Code(Error_9);
}

// The curve of layer k at point i and direction d; false when the run error code is set.
bool Reese_Sand_At_Point(int k, int i, int d, int directions, Reese_Point& r) {
    if (!Take_Sand_Point(i, r.point, r.gamma_avg, r.phi_deg, r.angles)) return false;
    if (!Take_Subgrade_Modulus(k, r)) return false;

    if (r.angles.phi < 1.0e-10) {
        Report_Message_Block(Error_8);
        return false;
    }
    if (r.phi_deg < 20.0 || r.phi_deg > 48.0) {
        Write_Layer_Warning_Block_Once(Warning_302, k);
        Record_Warning(-302);
    }
    if ((r.phi_deg < 29.0 || r.phi_deg > 41.0) && r.default_k) Record_Warning(-3020);

    PY_Curve_Work.gamma_avg = r.gamma_avg;
    PY_Curve_Work.phi = r.angles.phi;
    Keep_Sand_Angles(r.angles);
    const double theta = std::fabs(Pile_Geometry.Effective_Slope_Angle);
    const double D = Slope_Stability_Term(theta, r.angles.phi);
    if (D < 1.0e-10) {
        Report_Error_9(k, r.phi_deg);
        return false;
    }
    const double Kas = theta > 1.0e-10 ? Sloped_Active_Coefficient(theta, D) : r.angles.Ka;
    r.z_eq = PY_Equivalent_Depth(k, r.point.z);
    const double kz = r.k * r.point.z_g;

    r.Pst = Reese_Sand_Wedge_Resistance(r.angles, r.gamma_avg, r.z_eq, r.point.b, Kas);
    double F = 1.0;
    if (theta > 1.0e-15) Apply_Slope_Factor(r, d, directions, theta, Kas, F);
    r.Psd = Reese_Sand_Flow_Resistance(r.angles, r.gamma_avg, r.point.z_g, r.point.b);
    if (F <= 1.0e-10 && theta > 1.0e-10) r.Pst = r.Psd;
    r.ps = std::min(r.Psd, r.Pst);

    r.A_B = Reese_Sand_A_B_Tables(r.z_eq, r.point.b, Is_True(Run_Status.ib_Cyclic_Loading));
    r.curve = Reese_Sand_Curve_At(r.ps, r.A_B, r.point.b, kz, r.point.z_g);
    return true;
}

// --- report mode ---

void Write_Depth_Lines(int k, const Reese_Point& r) {
    const std::string_view unit = PY_Report_Depth_Unit();
    Write_PY_Integer_Line(Label_Layer_Number, k, "I12");
    Write_PY_Depth_Lines(k, r.point, Label_Curve_Depth, Label_Ground_Depth);
    Write_PY_Value_Line(Label_Equivalent_Depth, PY_Report_Depth(r.z_eq), "F12.3", unit);
}

void Write_Soil_Lines(const Reese_Point& r) {
    const bool us = US_Units();
    const char* const force_per_length = us ? Unit_Force_Per_Length_US : Unit_Force_Per_Length_SI;
    Write_PY_Value_Line(Label_Pile_Diameter, us ? r.point.b : r.point.b * 1000.0, "F12.3",
                        us ? Unit_Diameter_US : Unit_Diameter_SI);
    Write_PY_Value_Line(Label_Friction, r.phi_deg, "F12.3", Unit_Degrees);
    Write_PY_Value_Line(Label_Unit_Weight, us ? r.gamma_avg * 1728.0 : r.gamma_avg, "F12.3",
                        us ? Unit_Unit_Weight_US : Unit_Unit_Weight_SI);
    Write_PY_Value_Line(Label_k, r.k, "F12.3", us ? Unit_Subgrade_US : Unit_Subgrade_SI);
    Write_PY_Value_Line(Label_K_Active, r.angles.Ka, "F12.3");
    Write_PY_Value_Line(Label_K_Passive, r.angles.tan2beta, "F12.3");
    Write_PY_Value_Line(Label_K0, r.angles.K0, "F12.3");
    Write_PY_Value_Line(Label_Pst, r.Pst, "F12.3", force_per_length);
    Write_PY_Value_Line(Label_Psd, r.Psd, "F12.3", force_per_length);
    Write_PY_Value_Line(r.Psd > r.Pst ? Label_Shallow_Controls : Label_Deep_Controls, r.ps, "F12.3", force_per_length);
}

void Write_Curve_Lines(const Reese_Point& r) {
    const Reese_Sand_Curve& c = r.curve;
    const bool cyclic = Is_True(Run_Status.ib_Cyclic_Loading);
    const bool us = US_Units();
    const char* const length = us ? Unit_Length_US : Unit_Length_SI;
    const char* const force_per_length = us ? Unit_Force_Per_Length_US : Unit_Force_Per_Length_SI;
    Write_PY_Value_Line(cyclic ? Label_A_Cyclic : Label_A_Static, r.A_B.A, "F12.4");
    Write_PY_Value_Line(cyclic ? Label_B_Cyclic : Label_B_Static, r.A_B.B, "F12.4");
    Write_PY_Value_Line(Label_C, c.C, "F12.4");
    Write_PY_Value_Line(Label_n, c.n, "F12.4");
    Write_PY_Value_Line(Label_m, c.m, "F12.4");
    Write_PY_Value_Line(Label_yk, c.yk, "F12.4", length);
    Write_PY_Value_Line(Label_pk, c.pk, "F12.3", force_per_length);
    Write_PY_Value_Line(Label_ym, c.ym, "F12.4", length);
    Write_PY_Value_Line(Label_pm, c.pm, "F12.3", force_per_length);
    Write_PY_Value_Line(Label_yu, c.yu, "F12.4", length);
    Write_PY_Value_Line(Label_pu, c.pu, "F12.3", force_per_length);
    Write_PY_Value_Line(Label_Max_Es, c.kz, "F12.3", Modulus_Unit());
    Write_PY_Value_Line(Label_P_Multiplier, r.point.pmult, "F12.5");
    Write_PY_Value_Line(Label_Y_Multiplier, r.point.ymult, "F12.5");
    Write_Blank_Line(Unit_Report);
}

// A curve of none of the three shapes (Yk exactly at Ym or Yu, or a pile without width) gets no
// sentence; its table takes the nearest shape.
void Write_Shape_Sentence(int shape) {
    switch (shape) {
        case 1: Write_Text_Line(Unit_Report, Shape_Normal); return;
        case 2: Write_Text_Line(Unit_Report, Shape_Trilinear); return;
        case 3: Write_Text_Line(Unit_Report, Shape_Bilinear); return;
        default: return;
    }
}

void Report_Point(int k, int d, int directions, const Reese_Point& r) {
    Write_PY_Title(Is_True(Run_Status.ib_Cyclic_Loading) ? Title_Cyclic : Title_Static);
    Write_Depth_Lines(k, r);
    Write_Sand_Slope_Lines(d, directions);
    Write_Soil_Lines(r);
    Write_Curve_Lines(r);
    if (Layer_Rock_Flags.i_Rock_Layer_Count > 0) {
        Write_Text_Line(Unit_Report, Below_Rock_1);
        Write_Text_Line(Unit_Report, Below_Rock_2);
        Write_Text_Line(Unit_Report, Below_Rock_3);
    } else {
        Write_Text_Line(Unit_Report, Uses_Equivalent_Depth);
    }
    Write_Blank_Line(Unit_Report);
    Write_Shape_Sentence(r.curve.shape);
    const int tabulated = Reese_Sand_Tabulated_Shape(r.curve);

    PY_Deflection_Table y = Reese_Sand_Deflection_Table(r.curve, tabulated, r.point.b);
    Stretch_Reese_Sand_Deflections(y, r.curve, tabulated, r.point.i);
    Write_PY_Table_Header(Run_Options.IUNITS);
    Write_PY_Plot_Line_7(PY_Line_7_Label(Line_7_Words, d, directions), r.point.i, d, directions);
    const std::string words = PY_Line_8_Words(Line_8_Words);
    for (int j = 1; j <= PY_Table_Points; ++j) {
        const Reese_Sand_Row row = Reese_Sand_Table_Row(r.curve, y(j), j);
        const double y_used = r.point.ymult * row.y;
        const double p_used = r.point.pmult * row.p;
        Write_PY_Table_Row(y_used, p_used);
        Write_PY_Plot_Line_8(y_used, p_used, j, words);
    }
    if (r.default_k) {
        Write_Blank_Line(Unit_Report);
        Write_Text_Line(Unit_Report, Default_k_Note);
        Write_Blank_Line(Unit_Report);
    } else {
        Write_Blank_Line(Unit_Report);
        Write_Blank_Line(Unit_Report);
    }
}

// --- solution mode ---

void Report_Not_A_Number(const Message_Block& block, int k, const Reese_Point& r) {
    Write_Message_Block(block, {r.point.i, PY_Report_Depth(r.point.z), PY_Report_Depth_Unit()});
    if (Slope_Exceeds_Friction(r.phi_deg))
        Write_Message_Block(Runtime_31_Slope, {k, PY_Degrees(Pile_Geometry.Ground_Slope_Angle), r.phi_deg});
    Record_Message_Code(block);
}

// Stores the secant modulus of node i; false, after its error, when it is not a usable number.
bool Store_Node_Modulus(int k, const Reese_Point& r) {
    const int i = r.point.i;
    const double y = PY_Relative_Deflection(i, r.point.ymult);
    double& Es = Node_Arrays.Es_Node(i);
    const bool small = y < 1.0e-14;
    Es = small ? r.curve.kz : r.point.pmult * Reese_Sand_Resistance(r.curve, y) / (r.point.ymult * y);
    if (std::isnan(Es)) {
        Report_Not_A_Number(small ? Runtime_32 : Runtime_31, k, r);
        return false;
    }
    if (!Node_Modulus_Is_Usable(Es)) {
        Report_Unusable_Node_Modulus(Es, i, k, Criterion_Words);
        return false;
    }
    Store_Soil_Movement_Load(i);
    return true;
}

}  // namespace

void Compute_PY_Reese_Sand(int k) {
    Sweep_PY_Wedge_Points<Reese_Point>(k, Reese_Sand_At_Point, Report_Point, Store_Node_Modulus);
}
