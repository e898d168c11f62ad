// The message blocks of the input echo's errors: the cross-checks of the data (Input Data
// Errors 17 to 22, 24 and 35), the cyclic-loading range (28) and the pile structure (26, 27). Each
// block is one entry of the table Echo_Errors; its fields take the values named beside it.
#pragma once

#include "base/message_block.h"

struct Echo_Error_Table {
    Message_Block Error_17;            // property points outside 2..40: the count
    Message_Block Error_17_One_Point;  // the lines after Error_17 when only one point was given
    Message_Block Error_18;            // soil profile ends above the pile tip: the bottom, the tip
    Message_Block Error_19;            // unit-weight data start below the ground: their first depth, the ground
    Message_Block Error_20;            // unit-weight data start above the ground: their first depth, the ground
    Message_Block Error_21;            // p-multipliers start above the ground: their first depth, the ground
    Message_Block Error_22;            // cyclic loading with fewer than 2 cycles: the cycles
    Message_Block Error_24;            // a pile analysis without soil layers: the pile length
    Message_Block Error_35;            // a layer whose bottom lies above its joined top: the layer, bottom, top
    Message_Block Error_26_Zero_EI;    // a moment-stiffness point of zero stiffness: the point, curve, section
    Message_Block Error_26_No_Second;  // a one-point moment-curvature curve without stiffness: the curve, section
    Message_Block Error_27;            // a p-y diameter that is not above zero
    Message_Block Error_28;            // cycles of loading outside 2..5000: the cycles
};
extern const Echo_Error_Table Echo_Errors;

// Input Data Error 69: the tip of the pile lies above the ground surface. No node but the tip
// would belong to a layer, and the tip would take the soil of a layer wholly below it, so one
// spring where there is no soil would carry the whole head load. Values: the ground surface and
// the vertical depth of the tip, both below the pile head in input units.
extern const Message_Block Tip_Above_Ground_Error;
