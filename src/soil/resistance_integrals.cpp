// The resistance integrals F1 of the layering correction: the ultimate lateral resistance of a
// layer's soil, by its kind, sampled at 101 points from the layer top down to its bottom or the
// pile tip and integrated by Simpson's rule over 100 panels. The depth terms of the resistance
// are the equivalent depths of the points, the deep terms their depths below the ground.
// Writes F1_Layer, PY_Curve_Work (b; alpha, beta, K0, Ka and tan2beta of the frictional soils),
// the run-message file (diagnostic lines) and, through the property functions, the run error
// code; reads Soil_Layer_Table, User_PY_Curves, XGround, Pile_Length, XLayerTop_Eq, IUNITS,
// ib_Cyclic_Loading and Number_of_Cycles.
#include <algorithm>
#include <cmath>
#include <string>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_properties.h"
#include "records/soil_layer_table.h"
#include "records/unit_labels.h"
#include "records/user_py_curves.h"
#include "base/edit_format.h"
#include "base/run_status.h"
#include "soil/layer_work.h"
#include "soil/layering_correction.h"
#include "soil/loess.h"
#include "soil/py_criteria.h"
#include "soil/py_curve_work.h"
#include "soil/py_unit_text.h"
#include "soil/sand_resistance.h"
#include "soil/soil_averages.h"
#include "soil/soil_properties_at_depth.h"
#include "soil/stiff_clay.h"
#include "soil/user_input_py.h"

namespace {

const char* const Line_Negative_Step =
    "An error has occurred in the computation of F1 DeltaX in the layering computations";
const char* const Line_Soft_Clay_Depth = "An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1";
const char* const Line_Below_Tip = "Xpnt falls below the pile tip for point ";
const char* const Line_Below_Tip_At = " at ";

constexpr int Panels = 100;
constexpr double Degrees_to_Radians = 3.141592653589793 / 180.0;
// kN/m in one lb/in, and kN/m3 in one lb/in3.
constexpr double kN_per_m_per_lb_per_in = 5.710146660845636;
constexpr double kN_per_m3_per_lb_per_in3 = 271.4471312;

bool Cyclic() { return Is_True(Run_Status.ib_Cyclic_Loading); }

// One sampling point of layer k.
struct F1_Point {
    int k;
    int i;
    double X;      // depth below the pile head
    double x;      // equivalent depth below the ground
    double xg;     // depth below the ground
    double b;      // p-y width of the pile
    double gamma;  // average effective unit weight from the ground
};

// --- the resistances by kind of soil ---

// Matlock's ultimate resistance with J (a soil without cohesion has none: the limit 9 c b).
double Soft_Clay_p(const F1_Point& q, bool with_J) {
    const double c = fn_c(q.X);
    if (Run_Status.i_Error_Code > 0) Write_Text_Line(Unit_Messages, Line_Soft_Clay_Depth);
    const double J = with_J ? fn_Soil_Data_at_Depth_X(q.X) : 0.5;
    if (c == 0.0) return 0.0;
    const double pu = std::min(c * q.b * (q.gamma * q.x / c + 3.0 + J * q.x / q.b), 9.0 * c * q.b);
    if (!Cyclic()) return pu;
    const double Xr = 6.0 * c * q.b / (q.b * q.gamma + c * J);
    return pu * 0.7211247851537042 * std::min(1.0, q.x / Xr);
}

// The residual resistance of stiff clay with free water, with the strength at the point where
// the criterion's wedge takes the average strength from the ground.
double Stiff_Clay_Free_Water_p(const F1_Point& q) {
    const double c = fn_c(q.X);
    const double pc = std::min((2.0 * q.b + 2.83 * q.x) * c + q.gamma * q.b * q.x, 11.0 * c * q.b);
    const double As = fn_Stiff_Clay_As(q.x / q.b);
    if (!Cyclic()) return pc * (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As);
    const double Ac = fn_Stiff_Clay_Ac(q.x / q.b);
    // The curve's y50 = eps50 b multiplies and divides the last term and cancels.
    fn_Eps50_at_Depth_X(q.X);
    return pc * (0.936 * Ac - 0.102 * 4.1 * As);
}

double Stiff_Clay_No_Water_p(const F1_Point& q) {
    const double c = fn_c(q.X);
    if (c == 0.0) return 0.0;
    return std::min(c * q.b * (q.gamma * q.x / c + 3.0 + 0.5 * q.x / q.b), 9.0 * c * q.b);
}

// The wedge angles at the point, also left in PY_Curve_Work.
Sand_Wedge_Angles Friction_Angles(const F1_Point& q) {
    const Sand_Wedge_Angles a = Sand_Angles(fn_Phi_at_Depth_X(q.X) * Degrees_to_Radians);
    Keep_Sand_Angles(a);
    return a;
}

// Reese, Cox and Koop (1974) with A of the polynomial fits (the criterion reads the tables).
double Reese_Sand_p(const F1_Point& q) {
    if (q.X > Pile_Geometry.Pile_Length) {
        Write_Formatted(Unit_Messages, "(A,I0,A,F0.4,A)",
                        {Line_Below_Tip, q.i, Line_Below_Tip_At, q.X, PY_Unit_Text(Unit_Labels.Label_Internal_Length)});
    }
    const Sand_Wedge_Angles a = Friction_Angles(q);
    const double Pst = Reese_Sand_Wedge_Resistance(a, q.gamma, q.x, q.b, a.Ka);
    const double Psd = Reese_Sand_Flow_Resistance(a, q.gamma, q.xg, q.b);
    double A = 0.0, B = 0.0;
    Compute_Sand_A_B_Fits(q.x, q.b, Cyclic(), A, B);
    return A * std::min(Pst, Psd);
}

// API RP 2A: the shallow resistance at the equivalent depth, the deep one at the depth below
// ground; A by the depth below ground whichever governs (the criterion takes the equivalent
// depth when the shallow resistance governs).
double API_Sand_p(const F1_Point& q) {
    const Sand_Wedge_Angles a = Friction_Angles(q);
    const API_Sand_Coefficients C = API_Sand_C(a, a.Ka);
    const double A = Cyclic() ? 0.9 : std::max(0.9, 3.0 - 0.8 * q.xg / q.b);
    return A * std::min(API_Sand_Shallow_Resistance(C, q.gamma, q.x, q.b),
                        API_Sand_Deep_Resistance(C, q.gamma, q.xg, q.b));
}

// Cemented silt: the API expressions of the friction with Reese's coefficient A; the cohesion
// does not enter (the criterion's curve takes Reese's wedge and flow and Matlock's cohesion).
double Cemented_Silt_p(const F1_Point& q) {
    fn_c(q.X);
    const Sand_Wedge_Angles a = Friction_Angles(q);
    const API_Sand_Coefficients C = API_Sand_C(a, a.Ka);
    const double A = Reese_Sand_A_B_Tables(q.x, q.b, Cyclic()).A;
    return A * std::min(API_Sand_Shallow_Resistance(C, q.gamma, q.x, q.b),
                        API_Sand_Deep_Resistance(C, q.gamma, q.xg, q.b));
}

// The limit of the liquefied-sand curve (Rollins et al. 2005), kN/m: the unscaled curve at
// 150 mm, at most 15 kN/m, times the diameter factor. Below the first layer the depth is the
// vertical effective stress over 10 kN/m3. The diameter factor is the continuous one of the
// hybrid criterion (the liquefied-sand criterion's is b / 0.3 below 0.3 m).
double Liquefied_Limit_kN(const F1_Point& q) {
    const double b_m = US_Units() ? q.b * 0.0254 : q.b;
    // 3.81 ln(b) + 5.6 at 0.3 m and above; below, the line to zero meeting it at 0.3 m.
    const double P_d = b_m >= 0.3 ? 3.81 * std::log(b_m) + 5.6 : b_m / 0.3 * 1.0128636155181834;
    double z_m = US_Units() ? q.xg * 0.0254 : q.xg;
    if (q.k >= 2) {
        const double gamma_kN = US_Units() ? q.gamma * kN_per_m3_per_lb_per_in3 : q.gamma;
        z_m = z_m * gamma_kN / 10.0;
    }
    const double z1 = z_m + 1.0;
    const double p_150 = 3.0e-7 * std::pow(z1, 6.05) * std::pow(420.0 * std::pow(z1, 0.11), 2.85 * std::pow(z1, -0.41));
    return P_d * std::min(p_150, 15.0);
}

double Liquefied_Sand_p(const F1_Point& q) {
    const double p_l = Liquefied_Limit_kN(q);
    return US_Units() ? p_l * kN_per_m_per_lb_per_in : p_l;
}

// A value of layer k's two points at depth X, linear between the layer top and bottom (the top
// value in a layer without thickness).
double Layer_Value(const Point_Real_List& values, int k, double X) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const double top = values(2 * k - 1), bottom = values(2 * k);
    const double thickness = T.XLayerBottom(k) - T.XLayerTop(k);
    if (thickness == 0.0) return top;
    return top + (X - T.XLayerTop(k)) * (bottom - top) / thickness;
}

// Residual strength from the blow count, psi or kPa: the fit from 5 to 16 blows, its value at
// 16 above, a line to zero below 5 (where the hybrid criterion takes none).
double Residual_Strength_From_N(double N) {
    double psf = 0.0;
    if (N > 16.0) return US_Units() ? 5.15614817361111 : 35.55038871304321;
    if (N >= 5.0) {
        psf = ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977;
    } else {
        psf = N / 5.0 * 87.928907;
    }
    return US_Units() ? psf / 144.0 : psf / 20.8854351212083;
}

// Hybrid liquefied sand: the smaller of the residual-strength clay resistance and the
// liquefied-sand limit. False when the strain at 50 % cannot be taken.
bool Hybrid_Liquefied_Sand_p(const F1_Point& q, double& p) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const int k = q.k;
    const double N = Layer_Value(T.SPT_Point, k, q.X);
    const double S_r = T.Sr_Point(2 * k - 1) <= 0.0 && T.Sr_Point(2 * k) <= 0.0 ? Residual_Strength_From_N(N)
                                                                                 : Layer_Value(T.Sr_Point, k, q.X);
    fn_Eps50_at_Depth_X(q.X);
    if (Run_Status.i_Error_Code > 0) return false;
    // Without residual strength there is no clay resistance: the limit 9 Sr b.
    double p_c = 0.0;
    if (S_r != 0.0) {
        if (US_Units()) {
            p_c = std::min(S_r * q.b * (3.0 + q.gamma * q.xg / S_r + 0.5 * q.xg / q.b), 9.0 * S_r * q.b) /
                  kN_per_m_per_lb_per_in;
        } else {
            p_c = std::min(9.0 * S_r * q.b, S_r * q.b * (3.0 + 0.5 * q.xg / q.b + q.gamma * q.xg / S_r));
        }
    }
    p = std::min(p_c, Liquefied_Limit_kN(q));
    if (US_Units()) p = p * kN_per_m_per_lb_per_in;
    return true;
}

// User curves: the last resistances of the top and bottom curves, linear in depth between them
// (the top one in a layer without thickness).
double User_Curves_p(const F1_Point& q) {
    const int top = 2 * q.k - 1, bottom = 2 * q.k;
    const double Pt = User_PY_Curve_Last_P(top), Pb = User_PY_Curve_Last_P(bottom);
    const double Dt = User_PY_Curves.UserPY_P(top, 0), Db = User_PY_Curves.UserPY_P(bottom, 0);
    if (Db == Dt) return Pt;
    return Pt + (q.X - Dt) * (Pb - Pt) / (Db - Dt);
}

// Loess: 0.409 qc b, reduced near the pile head and by the number of cycles; with the natural
// logarithm of the cycles, where the criterion's curve takes the decimal one.
double Loess_p(const F1_Point& q) {
    PY_Curve_Work.b = q.b;
    const double q_c = Loess_Cone_Resistance_Near_Head(fn_Layer_Property_at_Depth_X(q.k, q.X), q.X, q.b);
    return Loess_Resistance_per_Cone_Resistance * q_c * q.b /
           (1.0 + 0.24 * std::log(std::fabs(Analysis_Scalars.Number_of_Cycles)));
}

// The resistance of point q by the layer's key; false when the integral must stop.
bool Resistance_at_Point(const std::string& key, const F1_Point& q, double& p) {
    p = 0.0;
    if (key == "SoftClay" || key == "SoftClyJ") p = Soft_Clay_p(q, key == "SoftClyJ");
    else if (key == "StfClyBW") p = Stiff_Clay_Free_Water_p(q);
    else if (key == "StfClyAW" || key == "StfClyAK") p = Stiff_Clay_No_Water_p(q);
    else if (key == "Sand") p = Reese_Sand_p(q);
    else if (key == "API Sand") p = API_Sand_p(q);
    else if (key == "Cem Silt") p = Cemented_Silt_p(q);
    else if (key == "Liq Sand") p = Liquefied_Sand_p(q);
    else if (key == "HyLiqSnd") return Hybrid_Liquefied_Sand_p(q, p);
    else if (key == "User p-y") p = User_Curves_p(q);
    else if (key == "KS Loess") p = Loess_p(q);
    return true;
}

// F1 of layer k whose top lies at the equivalent depth top_eq below the ground.
void Integrate_Layer(int k, double top_eq) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const double top = T.XLayerTop(k);
    const double ground = Analysis_Scalars.XGround;
    const double dx = (std::min(T.XLayerBottom(k), Pile_Geometry.Pile_Length) - top) / Panels;
    if (ground < 0.0 && dx < 0.0) Write_Text_Line(Unit_Messages, Line_Negative_Step);
    const std::string key = Layer_PY_Key(k);
    Fixed_Array<double, 0, Panels> p{};
    for (int i = 0; i <= Panels; ++i) {
        F1_Point q{};
        q.k = k;
        q.i = i;
        q.X = top + i * dx;
        q.xg = top - ground + i * dx;
        q.x = top_eq + i * dx;
        Get_Pile_Properties_at_Depth(q.X < 0.0 ? 0.0 : q.X);
        q.b = Analysis_Scalars.Diameter_at_Depth;
        q.gamma = fn_Avg_Eff_Unit_Weight_at_Depth_X(q.X);
        if (!Resistance_at_Point(key, q, p(i))) return;
    }
    double odd = 0.0, even = 0.0;
    for (int i = 1; i < Panels; i += 2) odd = odd + p(i);
    for (int i = 2; i < Panels; i += 2) even = even + p(i);
    Layering_Correction_Arrays.F1_Layer(k) = dx / 3.0 * (p(0) + p(Panels) + 4.0 * odd + 2.0 * even);
}

}  // namespace

void Compute_F1(int k) { Integrate_Layer(k, Layering_Correction_Arrays.XLayerTop_Eq(k)); }

void Compute_F1_Top_Layer() { Integrate_Layer(1, 0.0); }
