// The join of the soil layers to the points along the pile: which points (nodes of the mesh, or
// output points of printed curves) belong to which layer, and the dispatch pass that hands each
// layer holding points to its p-y criterion while counting the rock layers met, so that wedge
// layers below rock use the depth below ground instead of the equivalent depth.
#pragma once

#include <span>

#include "soil/py_criteria.h"

// What kind of pass the dispatch makes.
enum class PY_Pass_Kind {
    // Every layer with points, in solution mode; the rock count starts at 0 and each criterion
    // updates it and the below-rock flags by its layer's role.
    Solution,
    // The rock pre-pass of a load case: only vuggy-limestone and massive-rock layers; the count
    // goes on from where it stands, and a layer is flagged (after an earlier one) before its error
    // is tested.
    Rock_Pre_Pass,
    // The printing of curves at specified depths, in report mode: the count of each layer comes
    // from its below-rock flag and nothing is counted or flagged; three empty report lines follow
    // each layer with points.
    Printed_Curves,
};

struct PY_Dispatch_Options {
    PY_Pass_Kind Kind = PY_Pass_Kind::Solution;
    // After the last layer, a node modulus that is not a number becomes 0 (the pass before the
    // first finite-difference pass of a case or trial).
    bool Reset_Not_A_Number_Moduli = false;
};

// The pass before the first finite-difference pass of a load case or study trial.
inline constexpr PY_Dispatch_Options First_PY_Pass{PY_Pass_Kind::Solution, true};
// The p-y pass after each finite-difference pass of the iteration loops.
inline constexpr PY_Dispatch_Options Iteration_PY_Pass{PY_Pass_Kind::Solution, false};
// The rock pre-pass before the first finite-difference pass of a load case.
inline constexpr PY_Dispatch_Options Rock_PY_Pre_Pass{PY_Pass_Kind::Rock_Pre_Pass, false};
// The criteria calls of the printing of curves at specified depths.
inline constexpr PY_Dispatch_Options Printed_PY_Curves{PY_Pass_Kind::Printed_Curves, false};

// Calls the criterion of every layer that holds points (Layer_Node_Ranges), layer 1 first. A
// y-multiplier of zero or less in the p-y modifiers ends it before any layer (Input Data Error
// 57). A criterion error, user p-y curves' included, ends the pass at once with i_Error_Code set,
// and so does a layer whose criterion is not built yet (Runtime Error 63, naming the criterion).
void Dispatch_PY_Layers(const PY_Dispatch_Options& options);
// The same pass with the criteria of the given table (a test gives one whose criteria of every
// role run).
void Dispatch_PY_Layers(const PY_Dispatch_Options& options, std::span<const PY_Criterion> criteria);

// The pass before the first finite-difference pass of a load case or study trial (every caller
// passes 1): the criteria in solution mode, then, for pass 1, no modulus left not a number.
void Compute_PY_Curves_By_Layer(int pass);

// The rock pre-pass of a load case whose starting moduli are set: the vuggy-limestone and
// massive-rock layers evaluated once, their curves depending only on the layer and the starting
// deflections. The rock flags and count are left as `repetitions` passes in a row leave them
// (the count not reset between them, so every such layer ends up flagged once there are two);
// their warnings are counted once.
void Compute_Rock_PY_Pre_Pass(int repetitions);
// The same with the criteria of the given table.
void Compute_Rock_PY_Pre_Pass(int repetitions, std::span<const PY_Criterion> criteria);

// Fills Layer_Node_Ranges from the vertical depths Z_Node(1..n) of the mesh nodes: a node on an
// interface belongs to the lower layer, nodes above the ground to none, and the layer with the
// deepest points keeps every node down to the tip.
void Assign_Nodes_To_Layers(int n);
// The same over the m output points of printed curves, whose depths the caller placed in
// Z_Node(1..m); a layer below the deepest output point holds none.
void Assign_PY_Output_Depths_To_Layers(int m);
