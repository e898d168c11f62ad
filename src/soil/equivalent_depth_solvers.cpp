// The equivalent-depth solvers of the layering correction, one per soil kind with both a
// shallow and a deep expression of its ultimate resistance: soft clay (Matlock 1970), stiff clay
// with free water (Reese, Cox and Koop 1975), stiff clay without free water (Welch and Reese
// 1972), sand (Reese, Cox and Koop 1974), API sand (API RP 2A) and cemented silt. Each takes the
// layer's properties once, at its top, and accumulates the resistance of its soil from an
// imaginary ground surface down until it matches F0 of the layer.
// Writes XLayerTop_Eq, the warning counts, the run-message file, the report (error blocks) and
// the run error code; reads Soil_Layer_Table, F0_Layer, XGround, IUNITS, ib_Cyclic_Loading and
// J_Default.
#include <algorithm>
#include <cmath>

#include "records/node_arrays.h"
#include "records/pile_properties.h"
#include "records/soil_layer_table.h"
#include "base/error_records.h"
#include "base/message_block.h"
#include "base/run_status.h"
#include "soil/layer_work.h"
#include "soil/layering_correction.h"
#include "soil/py_criteria.h"
#include "soil/py_curve_work.h"
#include "soil/py_frame.h"
#include "soil/sand_resistance.h"
#include "soil/soil_averages.h"
#include "soil/soil_properties_at_depth.h"
#include "soil/stiff_clay.h"

namespace {

// --- message blocks ---

// Values: the layer.
const Message_Block Error_8{Message_Kind::Input_Error, 8, Message_Files::Messages_Then_Report,
                            {"**** Input Data Error No. 8 ****", "",
                             "Problem:  A negative or zero value was input for the friction angle for Reese sand criteria.",
                             "          Layer = {I10}", "", "Solution:  Please revise and correct the input data. "}};
const Message_Block Error_1{Message_Kind::Input_Error, 1, Message_Files::Messages_Then_Report,
                            {"**** Input Data Error No. 1 ****", "",
                             "Problem:  A negative or zero value was input for the friction angle for API Sand criteria.",
                             "          Layer = {I10}", "", "Solution:  Please revise and correct the input data. "}};
const Message_Block Error_10{Message_Kind::Input_Error, 10, Message_Files::Messages_Then_Report,
                             {"**** Input Data Error No. 10 ****", "",
                              "Problem:  A negative or zero value was input for the friction angle for a silt.",
                              "          Layer = {I10}", "", "Solution:  Please revise and correct the input data. ",
                              "Both cohesion and friction angle must be non-zero for the cemented silt soil."}};

// Values: the layer. Beside the warning, which the summary prints only when it is raised after
// the last analysed load case has begun.
const Message_Block Not_Found_Notice{
    Message_Kind::Notice, Warning_Equivalent_Depth_Not_Found, Message_Files::Messages_Only,
    {"The equivalent depth of the top of layer {I0} was not found: its resistance does not reach",
     "the resistance of the layers above it. Its depth below the ground surface is used."}};

// The step of the search: 1 cm in the units of the run; none in other units.
double Depth_Step() {
    if (Run_Options.IUNITS == 1) return 0.39370078740157477;
    if (Run_Options.IUNITS == 2) return 0.01;
    return 0.0;
}

void Equivalent_Depth_Not_Found(int k) {
    Write_Message_Block(Not_Found_Notice, {k});
    Record_Warning(-Warning_Equivalent_Depth_Not_Found);
}

// The common search of layer k whose physical depth is already in XLayerTop_Eq(k): G(h) = -F0 +
// the resistance p(h, h') accumulated by trapezoids in steps dh until G >= 0, then the depth
// where G crosses zero between the last two steps. h' is the depth of the frictional solvers'
// deep term: max(h, (1 - |G_prev / F0|) z0, 0), G_prev the value before the step, so that it
// moves towards the layer's physical depth z0 as the accumulated resistance approaches F0.
template <class Resistance>
void Search_Equivalent_Depth(int k, Resistance p) {
    Layering_Correction_Arrays_Type& L = Layering_Correction_Arrays;
    const double F0 = L.F0_Layer(k);
    const double dh = Depth_Step();
    if (!(dh > 0.0) || !std::isfinite(F0)) {
        Equivalent_Depth_Not_Found(k);
        return;
    }
    const double z0 = Soil_Layer_Table.XLayerTop(k) - Analysis_Scalars.XGround;
    double h_prev = 0.0;
    double G_prev = -F0;
    // The layers above resist less than nothing (user curves ending below zero): G is already
    // reached at the surface, and the search ends there, at depth 0, not at a depth above the
    // ground found by extending the first step backwards.
    if (G_prev >= 0.0) {
        L.XLayerTop_Eq(k) = 0.0;
        return;
    }
    double p_prev = p(0.0, 0.0);
    double sum = 0.0;
    for (int step = 1; step <= Max_Equivalent_Depth_Steps; ++step) {
        const double h = step * dh;
        const double h_deep = std::max({h, (1.0 - std::fabs(G_prev / F0)) * z0, 0.0});
        const double p_h = p(h, h_deep);
        sum = sum + dh * (p_prev + p_h) / 2.0;
        const double G = -F0 + sum;
        if (std::isnan(G)) break;
        if (G >= 0.0) {
            L.XLayerTop_Eq(k) = h_prev + (h - h_prev) * (-G_prev) / (G - G_prev);
            return;
        }
        h_prev = h;
        G_prev = G;
        p_prev = p_h;
    }
    Equivalent_Depth_Not_Found(k);
}

// The physical depth first; true when F0 of the layer asks for a search.
bool Start_Solver(int k) {
    Layering_Correction_Arrays.XLayerTop_Eq(k) = Soil_Layer_Table.XLayerTop(k) - Analysis_Scalars.XGround;
    return std::fabs(Layering_Correction_Arrays.F0_Layer(k)) > 1.0e-14;
}

// The pile's p-y width at the layer top.
double Width_at_Top(int k) {
    Get_Pile_Properties_at_Depth(Soil_Layer_Table.XLayerTop(k));
    return Analysis_Scalars.Diameter_at_Depth;
}

// What the frictional solvers share: the friction angle of the layer's top point (its bottom
// point's when the top one is nil), the average unit weight down to the layer top, the width.
struct Friction_Soil {
    Sand_Wedge_Angles angles;
    double gamma;
    double b;
};

// False, after the error block, when neither point of layer k has a friction angle.
bool Take_Friction_Angle(int k, const Message_Block& error, Friction_Soil& s) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    double phi_deg = T.Phi_Point(2 * k - 1);
    if (phi_deg < 1.0e-10) phi_deg = T.Phi_Point(2 * k);
    if (phi_deg < 1.0e-10) {
        Report_Message_Block(error, {k});
        return false;
    }
    s.angles = Sand_Angles(PY_Radians(phi_deg));
    return true;
}

void Take_Friction_Soil(int k, Friction_Soil& s) {
    s.gamma = fn_Avg_Eff_Unit_Weight_at_Depth_X(Soil_Layer_Table.XLayerTop(k));
    s.b = Width_at_Top(k);
}

bool Cyclic() { return Is_True(Run_Status.ib_Cyclic_Loading); }

}  // namespace

bool Solve_Eq_Depth_Soft_Clay(int k) {
    if (!Start_Solver(k)) return true;
    const double top = Soil_Layer_Table.XLayerTop(k);
    const double c = Soil_Layer_Table.Cohesion_Point(2 * k - 1);
    const double gamma = fn_Avg_Eff_Unit_Weight_at_Depth_X(top);
    double J = PY_Curve_Work.J_Default;
    if (Layer_PY_Key(k) == "SoftClyJ") {
        J = fn_Soil_Data_at_Depth_X(top);
        if (J <= 0.0) J = 0.5;
    }
    const double b = Width_at_Top(k);
    const bool cyclic = Cyclic();
    const double Xr = 6.0 * c * b / (gamma * b + c * J);
    Search_Equivalent_Depth(k, [&](double h, double) {
        double p = std::min(c * b * (3.0 + gamma * h / c + J * h / b), 9.0 * c * b);
        // 0.5 x 3^(1/3): Matlock's cyclic plateau 0.72 pu, reached at the depth Xr.
        if (cyclic) p = p * 0.7211247851537042 * std::min(1.0, h / Xr);
        return p;
    });
    return true;
}

bool Solve_Eq_Depth_Stiff_Clay_Free_Water(int k) {
    if (!Start_Solver(k)) return true;
    const double top = Soil_Layer_Table.XLayerTop(k);
    const double c = Soil_Layer_Table.Cohesion_Point(2 * k - 1);
    const double c_avg = fn_Avg_Shear_Strength_at_Depth_X(top);
    const double gamma = fn_Avg_Eff_Unit_Weight_at_Depth_X(top);
    const double b = Width_at_Top(k);
    const bool cyclic = Cyclic();
    Search_Equivalent_Depth(k, [&](double h, double) {
        const double pc = std::min(2.0 * c_avg * b + gamma * b * h + 2.83 * c_avg * h, 11.0 * c * b);
        const double As = fn_Stiff_Clay_As(h / b);
        if (!cyclic) return pc * (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As);
        const double Ac = fn_Stiff_Clay_Ac(h / b);
        return pc * (0.936 * Ac - 0.4182 * As);  // 0.4182 = 0.102 x 4.1
    });
    return true;
}

bool Solve_Eq_Depth_Stiff_Clay_No_Water(int k) {
    if (!Start_Solver(k)) return true;
    const double top = Soil_Layer_Table.XLayerTop(k);
    const double c = Soil_Layer_Table.Cohesion_Point(2 * k - 1);
    const double gamma = fn_Avg_Eff_Unit_Weight_at_Depth_X(top);
    const double b = Width_at_Top(k);
    Search_Equivalent_Depth(
        k, [&](double h, double) { return std::min(c * b * (3.0 + gamma * h / c + 0.5 * h / b), 9.0 * c * b); });
    return true;
}

bool Solve_Eq_Depth_Reese_Sand(int k) {
    Friction_Soil s{};
    const bool search = Start_Solver(k);
    if (!Take_Friction_Angle(k, Error_8, s)) return false;
    if (!search) return true;
    Take_Friction_Soil(k, s);
    const bool cyclic = Cyclic();
    const Sand_Wedge_Angles& a = s.angles;
    const double tan_phi = std::tan(a.phi), tan_alpha = std::tan(a.alpha), tan_beta = std::tan(a.beta);
    const double sin_beta = std::sin(a.beta), cos_alpha = std::cos(a.alpha), tan_beta_phi = std::tan(a.beta - a.phi);
    const double gamma = s.gamma, b = s.b;
    Search_Equivalent_Depth(k, [&](double h, double h_deep) {
        const double Pst = gamma * h *
                           (a.K0 * h * tan_phi * sin_beta / (cos_alpha * tan_beta_phi) +
                            (b + h * tan_beta * tan_alpha) * tan_beta / tan_beta_phi +
                            a.K0 * h * tan_beta * (tan_phi * sin_beta - tan_alpha) - a.Ka * b);
        const double Psd = Reese_Sand_Flow_Resistance(a, gamma, h_deep, b);
        double A = 0.0, B = 0.0;
        Compute_Sand_A_B_Fits(h, s.b, cyclic, A, B);
        return A * std::min(Pst, Psd);
    });
    return true;
}

bool Solve_Eq_Depth_API_Sand(int k) {
    Friction_Soil s{};
    const bool search = Start_Solver(k);
    if (!Take_Friction_Angle(k, Error_1, s)) return false;
    if (!search) return true;
    Take_Friction_Soil(k, s);
    const API_Sand_Coefficients C = API_Sand_C(s.angles, s.angles.Ka);
    Search_Equivalent_Depth(k, [&](double h, double h_deep) {
        const double A = std::max(0.9, 3.0 - 0.8 * h / s.b);
        return A * std::min((C.C1 * h + C.C2 * s.b) * s.gamma * h, C.C3 * s.b * s.gamma * h_deep);
    });
    return true;
}

bool Solve_Eq_Depth_Cemented_Silt(int k) {
    Friction_Soil s{};
    const bool search = Start_Solver(k);
    if (!Take_Friction_Angle(k, Error_10, s)) return false;
    if (!search) return true;
    Take_Friction_Soil(k, s);
    const API_Sand_Coefficients C = API_Sand_C(s.angles, s.angles.Ka);
    const bool cyclic = Cyclic();
    Search_Equivalent_Depth(k, [&](double h, double h_deep) {
        const double A = Reese_Sand_A_B_Tables(h, s.b, cyclic).A;
        return A * std::min((C.C2 * s.b + C.C1 * h) * s.gamma * h, C.C3 * s.gamma * s.b * h_deep);
    });
    return true;
}
