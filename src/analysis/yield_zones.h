// The yielded zones of the latest bending-stiffness update: whether some node of the pile has
// passed the yield point of its bending curve or the moment capacity of its elastic-plastic
// section, and whether a second zone of such nodes, not adjacent to the first, exists. Beside the
// per-node flags b_Node_Yielded of Node_Arrays.
// Written by the stiffness update (cleared at each of its calls); read by the pushover analysis,
// which places the plastic hinges of its steps by them.
#pragma once

#include "platform/logical.h"

struct Yield_Zone_State_Type {
    Logical b_Yield_Zone_1;      // some node yielded in this update
    Logical b_Yield_Zone_2;      // a yielded node not adjacent to the zone of earlier yielded nodes
    int i_Yield_Zone_Last_Node;  // last node of the first zone
};
inline Yield_Zone_State_Type Yield_Zone_State;
