// The steps shared by the load-case iteration and the study trials.
// Writes X_Node, Z_Node, W_Node and W_Copy, EI_Node and EI_Initial_Node through the node
// placing, Analysis_Scalars (head values), Es_Node, EI_Node through the stiffness update, and
// Layer_Rock_Flags through the rock pre-pass; reads Run_Options, Node_Arrays, the soil layers and
// the table of p-y criteria.
#include "analysis/iteration_steps.h"

#include <cmath>
#include <cstddef>
#include <span>

#include "analysis/ei_update.h"
#include "analysis/node_loads.h"
#include "base/run_status.h"
#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_properties.h"
#include "records/soil_layer_table.h"
#include "soil/layer_dispatch.h"
#include "soil/py_criteria.h"

namespace {

constexpr double Starting_Soil_Modulus = 50000.0;  // force/length^2, until a criterion replaces it
constexpr std::size_t Max_Criteria = 20;           // at most one criterion per layer-type code

bool Pile_Analysis_With_Curves() { return Run_Options.i_Analysis_Type >= 3; }

// The criteria table as the trials' pre-pass sees it: only vuggy limestone is evaluated before
// the first pass. Built on the stack from the one table, so a criterion built later is taken
// with its routine.
struct Vuggy_Only_Criteria {
    PY_Criterion Lines[Max_Criteria];
    std::size_t Count = 0;

    Vuggy_Only_Criteria() {
        for (const PY_Criterion& c : PY_Criteria_Table()) {
            if (Count == Max_Criteria) break;
            Lines[Count] = c;
            Lines[Count].Rock_Pre_Pass = c.Code == PY_Vuggy_Limestone;
            ++Count;
        }
    }
    std::span<const PY_Criterion> Table() const { return {Lines, Count}; }
};

}  // namespace

void Place_Nodes(int n, bool with_loads, bool with_initial_ei) {
    auto& na = Node_Arrays;
    const double h = Analysis_Scalars.Increment_Length;
    const bool loads = with_loads && !Is_True(Run_Status.ib_UseLRFD);
    for (int i = 1; i <= n; ++i) {
        na.X_Node(i) = (i - 1) * h;
        na.Z_Node(i) = na.X_Node(i) * std::cos(Pile_Geometry.Pile_Batter_Angle);
        if (loads) {
            na.W_Node(i) = fn_Distributed_Load_at_Node(na.X_Node(i), Run_Status.i_Dist_Load_Case);
            na.W_Copy(i) = na.W_Node(i);
        }
        Get_Pile_Properties_at_Depth(na.X_Node(i));
        na.EI_Node(i) = Analysis_Scalars.EI_at_Depth;
        if (with_initial_ei) na.EI_Initial_Node(i) = Analysis_Scalars.EI_at_Depth;
    }
    // (n - 1) h can miss the length by a rounding; the tip stands exactly at the pile's end.
    na.X_Node(n) = Pile_Geometry.Pile_Length;
}

double Curve_Thrust() {
    const double thrust = Analysis_Scalars.Head_Thrust;
    return Run_Options.IUNITS == 1 ? thrust / 1000.0 : thrust;
}

void Set_Head_Values(int t, double c1, double c2) {
    auto& sc = Analysis_Scalars;
    sc.i_Head_Load_Type = t;
    switch (t) {
        case 1: sc.Head_Shear = c1; sc.Head_Moment = c2; break;
        case 2: sc.Head_Shear = c1; sc.Head_Slope = c2; break;
        case 3: sc.Head_Shear = c1; sc.Head_Rot_Stiffness = c2; break;
        case 4: sc.Head_Deflection = c1; sc.Head_Moment = c2; break;
        case 5: sc.Head_Deflection = c1; sc.Head_Slope = c2; break;
        default: break;
    }
}

void Set_Starting_Moduli(int n, Rock_Pre_Pass_Layers layers) {
    auto& na = Node_Arrays;
    const double ground = Analysis_Scalars.XGround;
    for (int i = 1; i <= n; ++i) na.Es_Node(i) = (ground > na.Z_Node(i)) ? 0.0 : Starting_Soil_Modulus;
    // The rock layers' curves read neither the starting moduli nor anything the n repetitions of
    // their pass would change: one evaluation gives the same moduli, with the rock flags and
    // count that n evaluations leave, and counts their warnings once.
    if (layers == Rock_Pre_Pass_Layers::Vuggy_And_Massive) {
        Compute_Rock_PY_Pre_Pass(n);
        return;
    }
    const Vuggy_Only_Criteria criteria;
    Compute_Rock_PY_Pre_Pass(n, criteria.Table());
}

void Update_Stiffness_For_Head_Thrust() {
    if (!Pile_Analysis_With_Curves()) return;
    const double q = Curve_Thrust();
    Update_Nonlinear_EI(Find_Thrust_Index(q), q);
}

void Update_Stiffness_After_Pass(int it, int& countdown) {
    if (!Pile_Analysis_With_Curves()) return;
    const double q = Curve_Thrust();
    const int v = Find_Thrust_Index(q);
    Save_Previous_EI();
    Update_Nonlinear_EI(v, q);
    Damp_EI_Oscillation(it, countdown, q);
}

bool Deflections_Are_Finite() {
    if (!std::isfinite(Analysis_Scalars.dY_Max)) return false;
    for (int i = 1; i <= Analysis_Scalars.i_Number_of_Nodes; ++i)
        if (!std::isfinite(Node_Arrays.Y_Node(i))) return false;
    return true;
}

bool Pass_Has_Converged(int it, int countdown) {
    return Analysis_Scalars.dY_Max <= Run_Options.Convergence_Tolerance && it >= 6 &&
           countdown <= Run_Options.i_Max_EI_Changes;
}

bool Head_Deflection_At_Limit() { return std::fabs(Node_Arrays.Y_Node(1)) >= Run_Options.Max_Deflection_Limit; }
