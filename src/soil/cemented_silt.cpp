// The cemented silt criterion: at each point the soil values, the equivalent depth of the
// layering correction, Reese's coefficient A, and the curve of cemented_silt_curve.cpp on level
// or sloping ground; in solution mode the secant modulus of each node, in report mode the block
// and the printed curve of each output point and direction. Wedge criterion: equivalent depth
// and, when curves are printed on sloping ground, the two directions of movement.
// Writes Es_Node and W_Node (solution mode), PY_Curve_Work (b, c, gamma_avg, alpha, beta, K0, Ka,
// tan2beta), Kpy_LayerBottom (a zero bottom k takes the top k), i_PY_Direction, the report and
// the plot file (report mode) and the run error code; reads the soil layers, Pile_Geometry,
// XLayerTop_Eq and the frame's inputs.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_properties.h"
#include "records/soil_layer_table.h"
#include "records/unit_labels.h"
#include "base/edit_format.h"
#include "base/message_block.h"
#include "base/run_status.h"
#include "soil/cemented_silt.h"
#include "soil/layer_work.h"
#include "soil/node_modulus_check.h"
#include "soil/py_criteria.h"
#include "soil/py_curve_work.h"
#include "soil/py_unit_text.h"
#include "soil/sand_curves.h"
#include "soil/sand_resistance.h"
#include "soil/soil_averages.h"
#include "soil/soil_properties_at_depth.h"

namespace {

// --- message blocks ---

// Values: the layer, the layer, the depth, its unit, the cohesion, its unit.
const Message_Block Error_48{Message_Kind::Input_Error, 48, Message_Files::Messages_Then_Report,
                             {"**** Input Data Error No. 48 ****", "",
                              "Problem:  A negative or zero value of cohesion was input for Layer {I0},",
                              "          a soil defined as cemented silt.", "",
                              "          Layer = {I0}, Depth = {F0.3} {A}, c = {F0.4} {A}", "",
                              "Solution: Please revise and correct the input data. ",
                              "          Both cohesion and friction angle should be non-zero for cemented silt."}};

const Message_Block Error_10{Message_Kind::Input_Error, 10, Message_Files::Messages_Then_Report,
                             {"**** Input Data Error No. 10 ****", "",
                              "Problem:  A negative or zero value was input for the friction angle for a silt.", "",
                              "Solution:  Please revise and correct the input data. ",
                              "Both cohesion and friction angle must be non-zero for the cemented silt soil."}};

// Values: the layer.
const Message_Block Runtime_23{Message_Kind::Runtime_Error, 23, Message_Files::Messages_Then_Report,
                               {"**** Runtime Error No. 23 ****", "",
                                "A runtime error occurred due to the input ground slope angle being greater ",
                                "than the angle of friction for cemented silt for layer {I0}.", "",
                                "Problem:  The angle of the ground slope can not be greater than the angle of ",
                                "          friction for cemented silt.", "",
                                "Solution: Set the value for slope angle to be less than the angle of friction ",
                                "          or convert the layer into an equivalent strength clay layer.", ""}};

// Values: the layer.
const Message_Block Error_11{Message_Kind::Input_Error, 11, Message_Files::Messages_Then_Report,
                             {"**** Input Data Error No. 11 ****", "",
                              "An error was detected in the input data when computing a p-y.",
                              "curve using the criteria for silt for layer {I0}.", "",
                              "Problem:  The angle of the ground slope can not be greater ",
                              "than the internal friction angle of cohesionless silt.", "",
                              "Solution:  Set the value for slope angle to be less than ", "the angle of friction.",
                              ""}};

// In the report the block is followed by the values of the point; then the run-message file
// gets the same heading, problem and solution, and the code is recorded.
const Message_Block Runtime_46_Report{Message_Kind::Runtime_Error, 46, Message_Files::Report_Only,
                                      {"", "", "**** Runtime Error No. 46 ****", "",
                                       "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
                                       "Solution: Check the input data for the cemented c-phi soil layers.", ""}};
const Message_Block Runtime_46_Messages{Message_Kind::Runtime_Error, 46, Message_Files::Messages_Only,
                                        Runtime_46_Report.Lines};

const char* const Criterion_Words = "cemented silt";

// --- report texts ---

const char* const Title_Static = "p-y Curve Computed Using the Static Criteria for Cemented Silt";
const char* const Title_Cyclic = "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt";
const char* const Label_Layer_Number = "Soil Layer Number       ";
const char* const Label_Layer_Top = "Depth of top of Layer ";
const char* const Label_Layer_Top_End = " below pile head  ";
const char* const Label_Curve_Depth = "Depth of p-y curve below pile head     ";
const char* const Label_Ground_Depth = "Depth of p-y curve below ground surface";
const char* const Label_Equivalent_Top = "Equiv. depth of top of Layer ";
const char* const Label_Equivalent_Top_Head = " below pile head";
const char* const Label_Equivalent_Top_Ground = " below ground surface";
const char* const Label_Equivalent_Depth = "Equiv. depth of p-y curve below ground surface";
const char* const Label_Diameter = "Pile diameter              ";
const char* const Label_Unit_Weight = "Avg. eff. unit weight to depth ";
const char* const Label_Unit_Weight_pcf = "Average Effective Unit Weight";
const char* const Label_Cohesion = "Undrained cohesion             ";
const char* const Label_Cohesion_psf = "Undrained cohesion           ";
const char* const Label_Friction = "Angle of friction, phi         ";
const char* const Label_k = "k (interp. from input)         ";
const char* const Label_Ground_Slope = "Ground slope angle        ";
const char* const Label_Batter = "Pile batter angle         ";
const char* const Label_Effective_Slope = "Effective slope angle     ";
const char* const Label_x_over_B = "x/B ratio                      ";
const char* const Label_A = "A parameter = fn(x/B)          ";
const char* const Label_B = "B parameter = fn(x/B)          ";
const char* const Label_ym = "ym = b/60                      ";
const char* const Label_yu = "yu = 3b/80                     ";
const char* const Label_Pu_phi = "Pu,phi                         ";
const char* const Label_Pu_c = "Pu,c                           ";
const char* const Label_Pm = "Pm = 1.5 Pu,phi + 1.0 Pu,c     ";
const char* const Label_Pu = "Pu = A Pu,phi                  ";
const char* const Text_Type_1 = "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.";
const char* const Label_m = "Slope m from point m to point u";
const char* const Label_n = "Parabola exponent n            ";
const char* const Label_S = "S                              ";
const char* const Label_yk = "yk                             ";
const char* const Label_Pk = "Pk                             ";
const char* const Text_Type_2 = "This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.";
const char* const Label_Ymu = "Ymu                            ";
const char* const Label_Pmu = "Pmu                            ";
const char* const Text_Type_3 = "This is a type 3 (bi-linear) curve with Yu < Yur.";
const char* const Label_Yur = "Yur                            ";
const char* const Label_Pur = "Pur                            ";
const char* const Label_P_Multiplier = "p-multiplier                   ";
const char* const Label_Y_Multiplier = "y-multiplier                   ";
const char* const Unit_Friction = " deg.";
const char* const Unit_pcf = "pcf";
const char* const Unit_psf = "psf";

const char* const Line_7_Words = "Cemented silt";
const char* const Line_8_Words = "cemented c-phi";

bool SI_Units() { return Run_Options.IUNITS == 2; }

// --- the point ---

// k of layer k at depth z: the default when the top k is zero or less; otherwise a zero bottom
// k is first made the top k, and k is interpolated between them when they differ. False after
// Input Data Error 58 (a layer without thickness cannot interpolate k).
bool Take_Subgrade_Modulus(int k, Cemented_Silt_Point& r) {
    Soil_Layer_Table_Type& T = Soil_Layer_Table;
    if (T.Kpy_LayerTop(k) <= 0.0) {
        r.k = Cemented_Silt_Default_k(r.c, r.gamma_avg, r.phi_deg);
        return true;
    }
    if (T.Kpy_LayerBottom(k) == 0.0) T.Kpy_LayerBottom(k) = T.Kpy_LayerTop(k);
    const double top = T.Kpy_LayerTop(k), bottom = T.Kpy_LayerBottom(k);
    if (top == bottom) {
        r.k = top;
        return true;
    }
    if (!PY_Layer_Has_Thickness(k)) return false;
    r.k = top + (r.Point.z - T.XLayerTop(k)) * (bottom - top) / (T.XLayerBottom(k) - T.XLayerTop(k));
    return true;
}

// The soil values of layer k at point i in the order the criterion takes them; false when the
// run error code is set.
bool Take_Point_Data(int k, int i, Cemented_Silt_Point& r) {
    r.Point = PY_Point_Depths(i);
    Get_Pile_Properties_at_Depth(r.Point.X);
    r.Point.b = Analysis_Scalars.Diameter_at_Depth;
    PY_Curve_Work.b = r.Point.b;
    if (!Take_PY_Multipliers(r.Point)) return false;
    r.gamma_avg = fn_Avg_Eff_Unit_Weight_at_Depth_X(r.Point.z);
    if (Run_Status.i_Error_Code > 0) return false;
    r.c = fn_c(r.Point.z);
    if (Run_Status.i_Error_Code > 0) return false;
    // A zero cohesion is taken at the layer top only (an interface with cohesionless soil); a
    // negative one nowhere.
    if ((r.c < 1.0e-10 && r.Point.z > Soil_Layer_Table.XLayerTop(k)) || r.c < 0.0) {
        const std::string_view length = PY_Unit_Text(Unit_Labels.Label_Internal_Length);
        Report_Message_Block(Error_48, {k, k, r.Point.z, length, r.c, PY_Unit_Text(Unit_Labels.Label_Stress)});
        return false;
    }
    r.phi_deg = fn_Phi_at_Depth_X(r.Point.z);
    if (Run_Status.i_Error_Code > 0) return false;
    r.phi = PY_Radians(r.phi_deg);
    if (r.phi < 1.0e-10) {
        Report_Message_Block(Error_10);
        return false;
    }
    if (!Take_Subgrade_Modulus(k, r)) return false;
    PY_Curve_Work.c = r.c;
    PY_Curve_Work.gamma_avg = r.gamma_avg;
    return true;
}

// --- report mode ---

void Write_Depth_Lines(int k, const Cemented_Silt_Point& r) {
    const std::string_view unit = PY_Report_Depth_Unit();
    const double ground = Analysis_Scalars.XGround;
    Write_PY_Integer_Line(Label_Layer_Number, k, "I12");
    Write_PY_Layer_Top_Line(Label_Layer_Top, k, Label_Layer_Top_End, PY_Report_Depth(Soil_Layer_Table.XLayerTop(k)),
                            "F12.3", unit);
    Write_PY_Value_Line(Label_Curve_Depth, PY_Report_Depth(ground + r.Point.z_g), "F12.3", unit);
    Write_PY_Value_Line(Label_Ground_Depth, PY_Report_Depth(r.Point.z_g), "F12.3", unit);
}

void Write_Equivalent_Top_Lines(int k) {
    const std::string_view unit = PY_Report_Depth_Unit();
    const double top_eq = Layering_Correction_Arrays.XLayerTop_Eq(k);
    Write_PY_Layer_Top_Line(Label_Equivalent_Top, k, Label_Equivalent_Top_Head,
                            PY_Report_Depth(Analysis_Scalars.XGround + top_eq), "F12.3", unit);
    Write_PY_Layer_Top_Line(Label_Equivalent_Top, k, Label_Equivalent_Top_Ground, PY_Report_Depth(top_eq), "F12.3",
                            unit);
}

void Write_Soil_Lines(const Cemented_Silt_Point& r) {
    const Unit_Labels_Type& L = Unit_Labels;
    Write_PY_Value_Line(Label_Equivalent_Depth, PY_Report_Depth(r.H), "F12.3", PY_Report_Depth_Unit());
    if (SI_Units()) {
        Write_PY_Value_Line(Label_Diameter, r.Point.b * 1000.0, "F12.3", PY_Unit_Text(L.Label_Small_Length));
    } else {
        Write_PY_Value_Line(Label_Diameter, r.Point.b, "F12.3", PY_Unit_Text(L.Label_Internal_Length));
    }
    Write_PY_Value_Line(Label_Unit_Weight, r.gamma_avg, "F12.5", PY_Unit_Text(L.Label_Subgrade));
    if (US_Units()) Write_PY_Value_Line(Label_Unit_Weight_pcf, r.gamma_avg * 1728.0, "F12.3", Unit_pcf);
    Write_PY_Value_Line(Label_Cohesion, r.c, "F12.3", PY_Unit_Text(L.Label_Stress));
    if (US_Units()) Write_PY_Value_Line(Label_Cohesion_psf, r.c * 144.0, "F12.3", Unit_psf);
    Write_PY_Value_Line(Label_Friction, r.phi_deg, "F12.3", Unit_Friction);
    Write_PY_Value_Line(Label_k, r.k, "F12.3", PY_Unit_Text(L.Label_Subgrade));
}

void Write_Resistance_Lines(const Cemented_Silt_Point& r) {
    const std::string_view length = PY_Unit_Text(Unit_Labels.Label_Internal_Length);
    const std::string_view force = PY_Unit_Text(Unit_Labels.Label_Force_Per_Length);
    Write_PY_Value_Line(Label_x_over_B, r.H / r.Point.b, "F12.3");
    Write_PY_Value_Line(Label_A, r.A, "F12.5");
    Write_PY_Value_Line(Label_B, r.B, "F12.5");
    Write_PY_Value_Line(Label_ym, r.ym, "F12.5", length);
    Write_PY_Value_Line(Label_yu, r.yu, "F12.5", length);
    Write_PY_Value_Line(Label_Pu_phi, r.Pu_phi, "F12.3", force);
    Write_PY_Value_Line(Label_Pu_c, r.Pu_c, "F12.3", force);
    Write_PY_Value_Line(Label_Pm, r.Pm, "F12.3", force);
    Write_PY_Value_Line(Label_Pu, r.Pu, "F12.3", force);
}

void Write_Shape_Lines(const Cemented_Silt_Point& r) {
    const std::string_view length = PY_Unit_Text(Unit_Labels.Label_Internal_Length);
    const std::string_view force = PY_Unit_Text(Unit_Labels.Label_Force_Per_Length);
    switch (r.Type) {
        case 1:
            Write_Text_Line(Unit_Report, Text_Type_1);
            Write_PY_Value_Line(Label_m, r.m, "F12.5");
            Write_PY_Value_Line(Label_n, r.n, "F12.5");
            Write_PY_Value_Line(Label_S, r.Cp, "F12.5");
            Write_PY_Value_Line(Label_yk, r.yk, "F12.5", length);
            Write_PY_Value_Line(Label_Pk, r.kH * r.yk, "F12.3", force);
            break;
        case 2:
            Write_Text_Line(Unit_Report, Text_Type_2);
            Write_PY_Value_Line(Label_Ymu, r.Ymu, "F12.5", length);
            Write_PY_Value_Line(Label_Pmu, r.Pmu, "F12.5", force);
            break;
        default:
            Write_Text_Line(Unit_Report, Text_Type_3);
            Write_PY_Value_Line(Label_Yur, r.Yur, "F12.5", length);
            Write_PY_Value_Line(Label_Pur, r.Pu, "F12.5", force);
            break;
    }
}

void Report_Point(int k, int d, int directions, const Cemented_Silt_Point& r) {
    Write_PY_Title(Is_True(Run_Status.ib_Cyclic_Loading) ? Title_Cyclic : Title_Static);
    Write_Depth_Lines(k, r);
    Write_Equivalent_Top_Lines(k);
    Write_Soil_Lines(r);
    Write_PY_Slope_Lines(Label_Ground_Slope, Label_Batter, Label_Effective_Slope, d, directions);
    Write_Resistance_Lines(r);
    Write_Shape_Lines(r);
    Write_PY_Value_Line(Label_P_Multiplier, r.Point.pmult, "F12.5");
    Write_PY_Value_Line(Label_Y_Multiplier, r.Point.ymult, "F12.5");

    Write_PY_Printed_Curve(r.Point.i, Cemented_Silt_Deflections(r), r.Point.pmult, r.Point.ymult,
                           [&r](double deflection) { return Cemented_Silt_P(r, deflection); },
                           PY_Line_7_Label(Line_7_Words, d, directions), PY_Line_8_Words(Line_8_Words), d, directions);
}

// Runtime Error 46 in either mode: the curve has no shape; its values follow the heading in the
// report.
void Report_Runtime_46(int k, const Cemented_Silt_Point& r) {
    Write_Message_Block(Runtime_46_Report);
    Write_Depth_Lines(k, r);
    Write_Soil_Lines(r);
    Write_Resistance_Lines(r);
    Write_Message_Block(Runtime_46_Messages);
    Record_Message_Code(Runtime_46_Messages);
}

// --- the curve of a point ---

// The curve of layer k at point i in direction d of `directions`; false when the run error code
// is set.
bool Cemented_Silt_At_Point(int k, int i, int d, int directions, Cemented_Silt_Point& r) {
    if (!Take_Point_Data(k, i, r)) return false;
    r.H = PY_Equivalent_Depth(k, r.Point.z);
    const Sand_A_B A_B = Reese_Sand_A_B_Tables(r.H, r.Point.b, Is_True(Run_Status.ib_Cyclic_Loading));
    r.A = A_B.A;
    r.B = A_B.B;
    const double slope = Pile_Geometry.Effective_Slope_Angle;
    if (std::fabs(slope) > r.phi) {
        Report_Message_Block(Runtime_23, {k});
        return false;
    }
    const double s = PY_Direction_Indicator(i, d, directions);
    Form_Cemented_Silt_Curve(r, slope, s);
    if (r.Q < 1.0e-10 && r.c <= 0.0) {
        Report_Message_Block(Error_11, {k});
        return false;
    }
    PY_Curve_Work.alpha = r.alpha;
    PY_Curve_Work.beta = r.beta;
    PY_Curve_Work.K0 = r.K0;
    PY_Curve_Work.Ka = r.Ka;
    PY_Curve_Work.tan2beta = r.tan2beta;
    if (!Cemented_Silt_Curve_Is_Formed(r) || r.Type == 0) {
        Report_Runtime_46(k, r);
        return false;
    }
    return true;
}

// Stores the secant modulus of node i, or the initial slope kH at a deflection below 1e-14;
// false, after Runtime Error 64, for a modulus that is negative or not a number.
bool Store_Node_Modulus(int k, const Cemented_Silt_Point& r) {
    const int i = r.Point.i;
    const double y = PY_Relative_Deflection(i, r.Point.ymult);
    const double Es = y < 1.0e-14 ? r.kH : r.Point.pmult * Cemented_Silt_P(r, y) / (r.Point.ymult * y);
    if (!Node_Modulus_Is_Usable(Es)) {
        Report_Unusable_Node_Modulus(Es, i, k, Criterion_Words);
        return false;
    }
    Node_Arrays.Es_Node(i) = Es;
    Store_Soil_Movement_Load(i);
    return true;
}

}  // namespace

void Compute_PY_Cemented_Silt(int k) {
    Sweep_PY_Wedge_Points<Cemented_Silt_Point>(k, Cemented_Silt_At_Point, Report_Point, Store_Node_Modulus);
}
