// The massive rock criterion (Liang et al. 2009): at every point the checks of the layer's
// Poisson's ratio and moduli, the stresses of the socket, the resistance of
// massive_rock_resistance.cpp and the hyperbola p = y / (1/K_i + y/p_u). Plain criterion of the
// common frame, counted as a rock layer and evaluated again in the rock pre-pass of a load case;
// it writes no distributed load.
// Writes Es_Node (solution mode), PY_Curve_Work (b, gamma_avg, beta), warnings 330 and 331, the
// report and the plot file (report mode); reads Soil_Layer_Table (point depths, Poisson_Point,
// Em_Point, GSI_Point, Mi_Point), EI_Initial_Node, Section_Node_Map, Pile_Property_Points and the
// frame's inputs, and MC_Curve_Tables (the first stiffness of a section's curve) for a curve
// printed before the first load case.
#include <cmath>
#include <string>
#include <string_view>

#include "records/mc_curve_tables.h"
#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/soil_layer_table.h"
#include "records/unit_labels.h"
#include "base/edit_format.h"
#include "base/error_records.h"
#include "base/report_writer.h"
#include "base/run_status.h"
#include "soil/py_criteria.h"
#include "soil/py_curve_work.h"
#include "soil/py_frame.h"
#include "soil/rock_messages.h"
#include "soil/rock_py_curves.h"
#include "soil/soil_averages.h"
#include "soil/soil_properties_at_depth.h"

namespace {

const char* const Title = "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009";
// Line 7 has its own form, with a blank before the comma in US units.
const char* const Line_7_US = "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. ";
const char* const Line_7_SI = "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. ";
const char* const Line_8_US = "): y (in), p (lb/in), for Massive Rock";
const char* const Line_8_SI = "): y (m),  p (kN/m),  for Massive Rock";
const char* const Criterion_Words = "massive rock";
const char* const Reason_Strength = "the uniaxial compressive strength is zero or negative";
const char* const Reason_Unit_Weight = "the average effective unit weight is zero or negative";
const char* const Reason_Curve = "the ultimate resistance or the initial modulus is not a positive number";

// Ratios of a modulus to q_u outside which warnings 330 (input rock mass modulus) and 331
// (intact modulus) are raised.
constexpr double Low_Mass_Ratio = 10.0, Low_Intact_Ratio = 75.0, High_Ratio = 350.0;
// Below this relative deflection the node takes the initial modulus.
constexpr double Smallest_Deflection = 1.0e-14;
// Deflections of the printed curve in units of p_u / K_i: where p / p_u is 0, 0.1, 0.2, 0.3, 0.4,
// 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96, and 1.2 times the last; a
// divisor of 0 marks a plain factor.
struct Table_Step {
    double Factor;
    double Divisor;
};
constexpr Table_Step Table_Steps[17] = {
    {0.0, 0.0}, {1.0, 9.0}, {0.25, 0.0}, {1.0, 2.3333333333333335}, {1.0, 1.5}, {1.0, 0.0},
    {1.0, 0.6666666666666667}, {1.0, 0.4285714285714286}, {4.0, 0.0}, {1.0, 0.17647058823529416},
    {1.0, 0.11111111111111116}, {1.0, 0.09289617486338786}, {1.0, 0.07526881720430101},
    {1.0, 0.06382978723404253}, {1.0, 0.05263157894736836}, {1.0, 0.04166666666666674},
    {1.2, 0.04166666666666674},
};

bool Error_Set() { return Run_Status.i_Error_Code > 0; }


// Everything the curve of one point needs and the report prints.
struct Massive_Rock_Point {
    PY_Point point;
    double EI_at_Depth;  // the section data's stiffness at the point
    Massive_Rock_Inputs in;
    Massive_Rock_Resistance r;
};

// Linear over the layer's two points, after the checks of the depth and of the range.
struct Layer_Range_Errors {
    const Message_Block& Outside;
    const Message_Block& No_Range;
};

bool Interpolate_On_Layer(int l, double x, const Point_Real_List& V, const Layer_Range_Errors& errors, double& v) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const double t = T.XSoilPoint(2 * l - 1);
    const double u = T.XSoilPoint(2 * l);
    const std::string& unit = Unit_Labels.Label_Internal_Length;
    if (x < t || x > u) {
        Report_Message_Block(errors.Outside, {l, t, unit, u, unit, x, unit});
        return false;
    }
    if (u - t <= 0.0) {
        Report_Message_Block(errors.No_Range, {l, t, unit, u, unit});
        return false;
    }
    v = V(2 * l - 1) + (V(2 * l) - V(2 * l - 1)) * (x - t) / (u - t);
    return true;
}

// Poisson's ratio, the intact modulus and the input rock mass modulus at x with their input
// errors, then the ratio warnings and the refusal of two moduli of zero.
bool Check_Layer_Values(int l, double x, Massive_Rock_Inputs& in) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    if (!Interpolate_On_Layer(l, x, T.Poisson_Point, {Rock_Messages.Error_83, Rock_Messages.Error_84}, in.nu))
        return false;
    if (in.nu <= 0.0) {
        Report_Message_Block(Rock_Messages.Error_85, {l, in.nu});
        return false;
    }
    if (in.nu >= 0.5) {
        Report_Message_Block(Rock_Messages.Error_86, {l, in.nu});
        return false;
    }
    in.E_i = fn_Ei_at_Depth_X(l, x);
    if (Error_Set()) return false;
    if (!Interpolate_On_Layer(l, x, T.Em_Point, {Rock_Messages.Error_87, Rock_Messages.Error_88}, in.E_m_input))
        return false;
    if (in.E_m_input < 0.0) {
        Report_Message_Block(Rock_Messages.Error_89, {l, in.E_m_input});
        return false;
    }
    return true;
}

void Check_Ratios(const Massive_Rock_Inputs& in) {
    if (in.E_m_input > 0.0) {
        const double ratio = in.E_m_input / in.q_u;
        if (ratio < Low_Mass_Ratio || ratio > High_Ratio) Record_Warning(-330);
    } else {
        const double ratio = in.E_i / in.q_u;
        if (ratio < Low_Intact_Ratio || ratio > High_Ratio) Record_Warning(-331);
    }
}

// The initial stiffness of section s from its moment-curvature curve at the first thrust: the
// stiffness of the curve's first point (kip-in2 in the tables of US runs, so times 1000 for
// lb-in2). Zero when the section has no curve (a run without the section analysis).
double Curve_Initial_EI(int s) {
    const MC_Curve_Tables_Type& T = MC_Curve_Tables;
    if (T.i_MC_Num_Points(s, 1) < 1) return 0.0;
    return US_Units() ? 1000.0 * T.MC_EI(s, 1, 1) : T.MC_EI(s, 1, 1);
}

// The stiffness of the pile at a printed point: the initial stiffness of the first node of the
// section holding the depth (the deepest section below the pile). Before the first load case
// has given the nodes theirs, the initial stiffness of the section's moment-curvature curve at
// the first thrust, which is what the stiffness of an unloaded node of the section starts from;
// the printed point is not a node, so no node's moment or curvature has a say in it. A section
// without a curve takes the section data's stiffness at the point.
double Printed_Point_EI(double x, double EI_at_Depth) {
    const int sections = Pile_Geometry.i_Number_of_Sections;
    if (sections < 1 || sections > Max_Sections) return EI_at_Depth;
    int s = sections;
    for (int m = 1; m <= sections; ++m) {
        if (Pile_Property_Points.XProp(2 * m) >= x) {
            s = m;
            break;
        }
    }
    const int first = Section_Node_Map.Section_First_Node(s);
    const double EI = first >= 1 && first <= Max_Nodes ? Node_Arrays.EI_Initial_Node(first) : 0.0;
    if (EI > 0.0) return EI;
    const double curve_EI = Curve_Initial_EI(s);
    return curve_EI > 0.0 ? curve_EI : EI_at_Depth;
}

// The values and the resistance of point i; false when the criterion ends. EI carries the
// stiffness of the previous node of the call for a node whose stiffness is not a number.
bool Build_Point(int l, int i, double& EI, Massive_Rock_Point& m) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    PY_Point& point = m.point;
    Massive_Rock_Inputs& in = m.in;
    if (!Take_PY_Point(i, point)) return false;
    m.EI_at_Depth = Analysis_Scalars.EI_at_Depth;
    const double x = point.z;
    in.gamma = fn_Avg_Eff_Unit_Weight_at_Depth_X(x);
    if (Error_Set()) return false;
    PY_Curve_Work.gamma_avg = in.gamma;
    in.q_u = fn_HB_qu_at_Depth_X(x);
    if (Error_Set()) return false;
    if (PY_Report_Mode()) {
        EI = Printed_Point_EI(x, m.EI_at_Depth);
    } else if (!std::isnan(Node_Arrays.EI_Initial_Node(i))) {
        EI = Node_Arrays.EI_Initial_Node(i);
    }
    in.EI = EI;

    if (!Check_Layer_Values(l, x, in)) return false;
    // Each would make the stresses or the wedge terms not a number.
    if (!(in.q_u > 0.0)) {
        Report_Rock_Curve_Not_Formed(Criterion_Words, l, x, Reason_Strength);
        return false;
    }
    if (!(in.gamma > 0.0)) {
        Report_Rock_Curve_Not_Formed(Criterion_Words, l, x, Reason_Unit_Weight);
        return false;
    }
    Check_Ratios(in);
    if (in.E_i <= 0.0 && in.E_m_input <= 0.0) {
        Report_Message_Block(Rock_Messages.Error_82);
        return false;
    }

    // The socket: the point's length below the rock surface, and the stresses at a third of it,
    // at the rock surface and at the point.
    const double top = T.XLayerTop(l);
    const double ground = Analysis_Scalars.XGround;
    in.US = US_Units();
    in.b = point.b;
    in.m_i = T.Mi_Point(2 * l - 1);
    in.GSI = T.GSI_Point(2 * l - 1);
    in.H = point.X - top;
    const double x_3 = top + in.H / 3.0;
    const double gamma_3 = fn_Avg_Eff_Unit_Weight_at_Depth_X(x_3);
    if (Error_Set()) return false;
    in.sigma_3 = std::fmax(0.0, (x_3 - ground) * gamma_3);
    const double gamma_top = fn_Avg_Eff_Unit_Weight_at_Depth_X(top);
    if (Error_Set()) return false;
    in.sigma_top = std::fmax(0.0, (top - ground) * gamma_top);
    in.sigma_v = std::fmax(0.0, point.z_g * in.gamma);

    m.r = Massive_Rock_Ultimate(in);
    PY_Curve_Work.beta = m.r.beta_d;
    const bool resistance = m.r.p_u > 0.0 && std::isfinite(m.r.p_u);
    const bool modulus = m.r.K_i > 0.0 && std::isfinite(m.r.K_i);
    if (!resistance || !modulus) {
        Report_Rock_Curve_Not_Formed(Criterion_Words, l, x, Reason_Curve);
        return false;
    }
    return true;
}

// --- report mode ---

std::string Stress_Unit() { return Trimmed(Unit_Labels.Label_Stress); }
std::string Force_Per_Length_Unit() { return Trimmed(Unit_Labels.Label_Force_Per_Length); }

// "label" tab to column 56 "= " and the value in the cell Write_Real_Field gives it (12
// columns), then the text that follows (with its own leading blank), or nothing.
void Write_Cell_Line(std::string_view label, double value, std::string_view after = {}) {
    const std::string cell = Real_Field_Text(value, 12, Unit_Report.Symbol == Decimal_Symbol::Comma);
    Write_Formatted(Unit_Report, "(A,T56,A,A,A)", {label, "= ", cell, after});
}

void Write_Block_Top(int l, const Massive_Rock_Point& m) {
    const PY_Point& point = m.point;
    const Massive_Rock_Inputs& in = m.in;
    const bool us = US_Units();
    const std::string stress = Stress_Unit();
    Write_PY_Title(Title);
    Write_PY_Integer_Line("Soil Layer Number             ", l, "I10");
    Write_PY_Depth_Lines(l, point, "Depth of p-y curve below pile head", "Depth of p-y curve below ground surface");
    Write_PY_Value_Line("Pile diameter                 ", us ? point.b : 1000.0 * point.b, "F12.3",
                        Trimmed(us ? Unit_Labels.Label_Internal_Length : Unit_Labels.Label_Small_Length));
    Write_Cell_Line("Bending Stiffness of pile (Initial)     ", in.EI, us ? " lb-in^2" : " kN-m^2");
    Write_PY_Value_Line("Uniaxial compressive strength ", in.q_u, "F12.3", stress);
    Write_PY_Value_Line("Average Effective Unit Weight", us ? 1728.0 * in.gamma : in.gamma, "F12.3",
                        Trimmed(Unit_Labels.Label_Unit_Weight));
    Write_PY_Value_Line("Poisson's Ratio              ", in.nu, "F12.4");
    Write_PY_Integer_Line("Hoek-Brown Material Index, mi ", static_cast<int>(in.m_i), "I10");
    Write_PY_Value_Line("Geological Strength Index, GSI", in.GSI, "F12.3");
    Write_Cell_Line("Intact Rock Modulus           ", in.E_i, " " + Unit_Labels.Label_Stress);
    Write_PY_Value_Line("Blast damage factor           ", 0.0, "F12.3");
}

void Write_Block_Resistance(const Massive_Rock_Point& m) {
    const Massive_Rock_Inputs& in = m.in;
    const Massive_Rock_Resistance& r = m.r;
    const std::string stress = Stress_Unit();
    const std::string force = " " + Force_Per_Length_Unit();
    Write_PY_Value_Line("m_b                           ", r.m_b, "F12.3");
    Write_Cell_Line("a                             ", r.a);
    Write_Cell_Line("s                             ", r.s);
    Write_Cell_Line(r.input_modulus ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed) ", r.E_m,
                    " " + Unit_Labels.Label_Stress);
    Write_PY_Value_Line("H_socket                      ", in.H, "F12.3", Trimmed(Unit_Labels.Label_Internal_Length));
    Write_PY_Value_Line("Effective overburden stress at rock surface ", in.sigma_top, "F12.3", stress);
    Write_PY_Value_Line("Sigma at H_socket/3 for p_us  ", in.sigma_3, "F12.3", stress);
    Write_PY_Value_Line("Sigma_1 for p_us              ", r.shallow.sigma_1, "F12.3", stress);
    Write_PY_Value_Line("Sigma_n for p_us              ", r.shallow.sigma_n, "F12.3", stress);
    Write_PY_Value_Line("Tau for p_us                  ", r.shallow.tau, "F12.3", stress);
    Write_PY_Value_Line("Effective friction in radians for p_us ", r.shallow.phi, "F12.3", "rad");
    Write_PY_Value_Line("Effective friction in degrees for p_us ", PY_Degrees(r.shallow.phi),
                        "F12.3", "deg");
    Write_PY_Value_Line("Effective cohesion for p_us   ", r.shallow.c, "F12.3", stress);
    Write_PY_Value_Line("Theta in radians for p_us     ", r.theta, "F12.3", "rad");
    Write_PY_Value_Line("Beta in radians for p_us      ", r.beta, "F12.3", "rad");
    Write_PY_Value_Line("Ka for p_us                   ", r.Ka, "F12.3");
    Write_PY_Value_Line("Ko for p_us                   ", r.K0, "F12.3");
    Write_PY_Value_Line("Zo for p_us                   ", r.Z_o, "F12.3");
    Write_Cell_Line("C1                            ", r.C1, force);
    Write_Cell_Line("C2                            ", r.C2, force);
    Write_Cell_Line("C3                            ", r.C3, force);
    Write_Cell_Line("C4                            ", r.C4, force);
    Write_Cell_Line("C5                            ", r.C5, force);
    Write_PY_Value_Line("Sigma_3 used for p_ud         ", in.sigma_v, "F12.3", stress);
    Write_PY_Value_Line("Sigma_1 for p_ud              ", r.deep.sigma_1, "F12.3", stress);
    Write_PY_Value_Line("Effective friction angle in radians for p_ud", r.deep.phi, "F12.3", "rad");
    Write_PY_Value_Line("Effective friction angle in degrees for p_ud", PY_Degrees(r.deep.phi),
                        "F12.3", "deg");
    Write_PY_Value_Line("Effective cohesion for p_ud   ", r.deep.c, "F12.3", stress);
    Write_PY_Value_Line("Ka for p_ud                   ", r.Ka_d, "F12.3");
    Write_PY_Value_Line("P_active                      ", r.P_active, "F12.3", stress);
    Write_PY_Value_Line("Maximum interface shear stress, Tau_max", r.tau_max, "F12.3", stress);
}

void Report_Point(int l, const Massive_Rock_Point& m) {
    const PY_Point& point = m.point;
    const Massive_Rock_Resistance& r = m.r;
    const bool us = US_Units();
    const std::string force = Force_Per_Length_Unit();
    Write_Block_Top(l, m);
    Write_Block_Resistance(m);
    Write_PY_Value_Line("p_us                          ", r.p_us, "F12.3", force);
    Write_PY_Value_Line("p_ud                          ", r.p_ud, "F12.3", force);
    Write_PY_Value_Line(r.deep_controls ? "p_u (deep conditions control)   " : "p_u (shallow conditions control)",
                        r.p_u, "F12.3", force);
    Write_PY_Value_Line("K_i                           ", r.K_i, "F12.3", Stress_Unit());
    Write_PY_Value_Line("p-multiplier                  ", point.pmult, "F12.5");
    Write_PY_Value_Line("y-multiplier                  ", point.ymult, "F12.5");
    Write_Blank_Line(Unit_Report);
    Write_Text_Line(Unit_Report, r.input_modulus
                                     ? "Computation Option 2: Input value for rock mass modulus used in computations."
                                     : "Computation Option 1: Rock mass modulus value computed internally.");

    const double y_r = r.p_u / r.K_i;
    PY_Deflection_Table y{};
    for (int j = 1; j <= PY_Table_Points; ++j) {
        const Table_Step& step = Table_Steps[j - 1];
        y(j) = step.Divisor == 0.0 ? step.Factor * y_r : step.Factor * y_r / step.Divisor;
    }
    const double K_i = r.K_i, p_u = r.p_u;
    Write_PY_Printed_Curve(point.i, y, point.pmult, point.ymult,
                           [K_i, p_u](double deflection) { return Massive_Rock_p(K_i, p_u, deflection); },
                           us ? Line_7_US : Line_7_SI, us ? Line_8_US : Line_8_SI);
}

void Store_Node_Modulus(int, const Massive_Rock_Point& m) {
    const PY_Point& point = m.point;
    const int i = point.i;
    const double y = PY_Relative_Deflection(i, point.ymult);
    if (y < Smallest_Deflection) {
        Node_Arrays.Es_Node(i) = m.r.K_i / point.ymult;
    } else {
        Node_Arrays.Es_Node(i) = (point.pmult / point.ymult) * Massive_Rock_p(m.r.K_i, m.r.p_u, y) / y;
    }
}

}  // namespace

void Compute_PY_Massive_Rock(int l) {
    // The stiffness of the previous point of the call, for a node whose own is not a number.
    double EI = 0.0;
    auto at_point = [&EI](int layer, int i, Massive_Rock_Point& m) { return Build_Point(layer, i, EI, m); };
    Sweep_PY_Plain_Points<Massive_Rock_Point>(l, at_point, Report_Point, Store_Node_Modulus);
}
