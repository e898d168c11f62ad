// The layer dispatch: the pass that hands each layer holding points to the criterion of its
// layer-type key, with its rock counting, the refusal of a criterion not built yet (Runtime
// Error 63), and the assignment of nodes and output points to layers.
// Writes Layer_Node_Ranges, Layer_Rock_Flags, i_Current_First_Node, i_Current_Last_Node,
// Es_Node (not-a-number reset), the stored flags of the soil-movement loads (cleared by every
// solution pass) and, through the criteria, the node moduli or the report; reads
// Soil_Layer_Table, PY_Type_Names, Z_Node and i_Number_of_Nodes.
#include "soil/layer_dispatch.h"

#include <cmath>
#include <string>

#include "records/node_arrays.h"
#include "records/problem_data.h"
#include "records/soil_layer_table.h"
#include "base/edit_format.h"
#include "base/not_built.h"
#include "base/run_status.h"
#include "records/section_codes.h"
#include "soil/layer_work.h"
#include "soil/py_criteria.h"
#include "soil/py_frame.h"

namespace {

using Role = PY_Rock_Role;

int Layer_Count() {
    const int n = Soil_Layer_Table.i_Number_of_Layers;
    return n < 0 ? 0 : (n > Max_Layers ? Max_Layers : n);
}

bool Error_Set() { return Run_Status.i_Error_Code > 0; }

// A criterion not built yet: the run stops rather than keep the starting moduli of its layer
// as if they were results.
void Refuse_Criterion_Not_Built(const PY_Criterion& criterion) {
    const std::string what = std::string("p-y curves by the ") + criterion.Name + " criterion,";
    Report_Not_Built(what.c_str());
}

// The count and flags after layer k's criterion in a solution pass; false when the pass ends.
bool After_Solution_Criterion(int k, const PY_Criterion& criterion) {
    Layer_Rock_Flags_Type& R = Layer_Rock_Flags;
    // Every criterion's error ends the pass, that of user curves too: a later layer's criterion
    // would otherwise run on and overwrite the moduli with the error still set.
    if (Error_Set()) return false;
    if (criterion.Rock_Role == Role::User_Curves) return true;
    switch (criterion.Rock_Role) {
        case Role::Weak_Rock:
            R.i_Rock_Layer_Count += 1;
            R.b_LayerBelowRock(k) = L_True;
            break;
        case Role::Rock:
            if (R.i_Rock_Layer_Count > 0) R.b_LayerBelowRock(k) = L_True;
            R.i_Rock_Layer_Count += 1;
            break;
        default:
            if (R.i_Rock_Layer_Count > 0) R.b_LayerBelowRock(k) = L_True;
            break;
    }
    return true;
}

// Layer k's turn in the pass; false when the pass ends.
bool Dispatch_Layer(int k, const PY_Dispatch_Options& options, std::span<const PY_Criterion> criteria) {
    Layer_Rock_Flags_Type& R = Layer_Rock_Flags;
    const bool printing = options.Kind == PY_Pass_Kind::Printed_Curves;
    if (printing) R.i_Rock_Layer_Count = Is_True(R.b_LayerBelowRock(k)) ? 1 : 0;
    if (Layer_Node_Ranges.i_FirstNodeInLayer(k) == 0) return true;
    const PY_Criterion* criterion = Find_PY_Criterion(k, criteria);
    if (options.Kind == PY_Pass_Kind::Rock_Pre_Pass && (criterion == nullptr || !criterion->Rock_Pre_Pass))
        return true;
    Analysis_Scalars.i_Current_First_Node = Layer_Node_Ranges.i_FirstNodeInLayer(k);
    Analysis_Scalars.i_Current_Last_Node = Layer_Node_Ranges.i_BottomNodeInLayer(k);
    if (options.Kind == PY_Pass_Kind::Solution) {
        Section_Codes.i_PY_Direction = 0;
        Section_Codes.i_Number_of_PY_Directions = 1;
    }
    if (criterion != nullptr && criterion->Compute == nullptr) {
        // Ends every kind of pass at once, even after user curves: no later layer meets the error.
        Refuse_Criterion_Not_Built(*criterion);
        return false;
    }
    if (criterion != nullptr) criterion->Compute(k);
    switch (options.Kind) {
        case PY_Pass_Kind::Solution:
            return criterion == nullptr || After_Solution_Criterion(k, *criterion);
        case PY_Pass_Kind::Rock_Pre_Pass:
            if (R.i_Rock_Layer_Count > 0) R.b_LayerBelowRock(k) = L_True;
            if (Error_Set()) return false;
            R.i_Rock_Layer_Count += 1;
            return true;
        case PY_Pass_Kind::Printed_Curves:
            if (Error_Set()) return false;
            Write_Formatted(Unit_Report, "(/,/)");
            return true;
    }
    return true;
}

// Fills Layer_Node_Ranges from Z_Node(1..n); for the nodes of the mesh a layer whose top lies
// below every point still starts at the last node.
void Assign_Points_To_Layers(int n, bool mesh_nodes) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    Layer_Node_Ranges_Type& ranges = Layer_Node_Ranges;
    ranges.i_FirstNodeInLayer.Fill(0);
    ranges.i_BottomNodeInLayer.Fill(0);
    if (n > Max_Nodes) n = Max_Nodes;
    if (n < 1) return;
    const Node_Real_Array& z = Node_Arrays.Z_Node;
    int last_layer = 0;
    for (int k = 1; k <= Layer_Count(); ++k) {
        int i = 0;
        for (int m = 1; m <= n; ++m) {
            if (z(m) >= T.XLayerTop(k)) {
                i = m;
                break;
            }
        }
        if (i == 0) {
            if (!mesh_nodes) continue;
            i = n;
        }
        if (z(i) > T.XLayerBottom(k)) continue;  // thinner than the spacing, or below the points
        ranges.i_FirstNodeInLayer(k) = i;
        last_layer = k;
        if (T.XLayerBottom(k) >= z(n)) break;  // deeper layers hold no points
    }
    if (last_layer == 0) return;
    ranges.i_BottomNodeInLayer(last_layer) = n;
    int next_first = ranges.i_FirstNodeInLayer(last_layer);
    for (int k = last_layer - 1; k >= 1; --k) {
        if (ranges.i_FirstNodeInLayer(k) == 0) continue;
        ranges.i_BottomNodeInLayer(k) = next_first - 1;
        next_first = ranges.i_FirstNodeInLayer(k);
    }
}

}  // namespace

void Clear_Layer_Rock_Flags() {
    Layer_Rock_Flags.b_LayerBelowRock.Fill(L_False);
    Layer_Rock_Flags.i_Rock_Layer_Count = 0;
}

void Dispatch_PY_Layers(const PY_Dispatch_Options& options) { Dispatch_PY_Layers(options, PY_Criteria_Table()); }

void Dispatch_PY_Layers(const PY_Dispatch_Options& options, std::span<const PY_Criterion> criteria) {
    if (!Check_PY_Modifier_Table()) return;
    if (options.Kind == PY_Pass_Kind::Solution) {
        Layer_Rock_Flags.i_Rock_Layer_Count = 0;
        // The soil-movement loads are this pass's: a node whose criterion stores none (or the
        // node of another mesh) keeps no load of an earlier pass.
        Soil_Movement.b_Soil_Movement_Load_Stored.Fill(L_False);
    }
    for (int k = 1; k <= Layer_Count(); ++k) {
        if (!Dispatch_Layer(k, options, criteria)) return;
    }
    if (options.Kind != PY_Pass_Kind::Solution || !options.Reset_Not_A_Number_Moduli) return;
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    for (int i = 1; i <= n && i <= Max_Nodes; ++i) {
        if (std::isnan(Node_Arrays.Es_Node(i))) Node_Arrays.Es_Node(i) = 0.0;
    }
}

void Compute_PY_Curves_By_Layer(int pass) {
    PY_Dispatch_Options options = First_PY_Pass;
    options.Reset_Not_A_Number_Moduli = pass == 1;
    Dispatch_PY_Layers(options);
}

void Compute_Rock_PY_Pre_Pass(int repetitions) { Compute_Rock_PY_Pre_Pass(repetitions, PY_Criteria_Table()); }

void Compute_Rock_PY_Pre_Pass(int repetitions, std::span<const PY_Criterion> criteria) {
    Dispatch_PY_Layers(Rock_PY_Pre_Pass, criteria);
    if (Error_Set() || repetitions < 2) return;
    // What the further repetitions would add: each pre-pass layer counted again, and flagged, the
    // count being positive from the first repetition on.
    int layers = 0;
    for (int k = 1; k <= Layer_Count(); ++k) {
        if (Layer_Node_Ranges.i_FirstNodeInLayer(k) == 0) continue;
        const PY_Criterion* criterion = Find_PY_Criterion(k, criteria);
        if (criterion == nullptr || !criterion->Rock_Pre_Pass) continue;
        Layer_Rock_Flags.b_LayerBelowRock(k) = L_True;
        ++layers;
    }
    Layer_Rock_Flags.i_Rock_Layer_Count += (repetitions - 1) * layers;
}

void Assign_Nodes_To_Layers(int n) { Assign_Points_To_Layers(n, true); }

void Assign_PY_Output_Depths_To_Layers(int m) { Assign_Points_To_Layers(m, false); }
