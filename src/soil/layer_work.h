// Per-layer work data of the soil subsystem: the rock flags of the dispatch passes, the
// equivalent depths and integrals of the layering correction, and the points of each layer.
// Written by the layer dispatch and node-layer assignment, the layering correction and the
// entry point (start values); read by the criteria and the printing of curves.
#pragma once

#include "platform/fixed_array.h"
#include "platform/logical.h"
#include "base/limits.h"

struct Layer_Rock_Flags_Type {
    Fixed_Array<Logical, 1, Max_Layer_Slots> b_LayerBelowRock;  // a rock layer was met above this layer
                                                                // in some pass (weak rock flags itself)
    int i_Rock_Layer_Count;                                     // rock layers met so far in this pass
};
inline Layer_Rock_Flags_Type Layer_Rock_Flags;

// Clears every rock flag and the count, as a new call of the engine must: a flag left from an
// earlier call would make a wedge layer of the next problem skip its equivalent depth.
void Clear_Layer_Rock_Flags();

inline constexpr double Not_Computed_Depth = -10000.0;  // XLayerTop_Eq not yet computed

struct Layering_Correction_Arrays_Type {
    Fixed_Array<double, 1, Max_Layer_Slots> XLayerTop_Eq;    // equivalent depth below ground of the
                                                             // layer top, length; -10000 not computed
    Fixed_Array<double, 1, Max_Layer_Slots> F0_Layer;        // resistance of the layers above, lb or kN
    Fixed_Array<double, 1, Max_Layer_Slots> F1_Layer;        // the layer's own resistance, lb or kN
    Fixed_Array<Logical, 1, Max_Layers> b_Same_Type_Above;   // same p-y type as the layer above
    Fixed_Array<Logical, 1, Max_Layers> b_Rock_Or_Below_Rock;  // first rock-type layer or below it
};
inline Layering_Correction_Arrays_Type Layering_Correction_Arrays;

struct Layer_Node_Ranges_Type {
    Fixed_Array<int, 1, Max_Layer_Slots> i_FirstNodeInLayer;   // first point of the layer; 0: none
    Fixed_Array<int, 1, Max_Layer_Slots> i_BottomNodeInLayer;  // last point of the layer; 0: none
};
inline Layer_Node_Ranges_Type Layer_Node_Ranges;
