// Per-layer work data of the soil subsystem: the rock flags of the dispatch pass and the
// equivalent depths of the layering correction.
#pragma once

#include "platform/fixed_array.h"
#include "platform/logical.h"
#include "run/limits.h"

struct Layer_Rock_Flags_Type {
    Fixed_Array<Logical, 1, Max_Layer_Slots> b_LayerBelowRock;  // at or below a rock layer
    int i_Rock_Layer_Count;                                     // rock layers met in this pass
};
inline Layer_Rock_Flags_Type Layer_Rock_Flags;

inline constexpr double Not_Computed_Depth = -10000.0;  // XLayerTop_Eq not yet computed

struct Layering_Correction_Arrays_Type {
    Fixed_Array<double, 1, Max_Layer_Slots> XLayerTop_Eq;  // equivalent depth of the layer top
    Fixed_Array<double, 1, Max_Layer_Slots> F0_Layer;
    Fixed_Array<double, 1, Max_Layer_Slots> F1_Layer;
};
inline Layering_Correction_Arrays_Type Layering_Correction_Arrays;

struct Layer_Node_Ranges_Type {
    Fixed_Array<int, 1, Max_Layer_Slots> i_FirstNodeInLayer;   // 0: the layer holds no node
    Fixed_Array<int, 1, Max_Layer_Slots> i_BottomNodeInLayer;
};
inline Layer_Node_Ranges_Type Layer_Node_Ranges;
