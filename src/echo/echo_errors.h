// The message blocks of the input echo's errors: the cross-checks of the data (Input Data
// Errors 17 to 22 and 24), the cyclic-loading range (28) and the pile structure (26, 27).
// Each block is written line by line from its entry in one table of texts.
#pragma once

#include "base/edit_format.h"
#include "base/message_block.h"

enum class Echo_Error_Block {
    Error_17,            // property points outside 2..40
    Error_17_One_Point,  // the lines added when only one point was given
    Error_18,            // soil profile ends above the pile tip
    Error_19,            // unit-weight data start below the ground surface
    Error_20,            // unit-weight data start above the ground surface
    Error_21,            // p-multipliers start above the ground surface
    Error_22,            // cyclic loading with fewer than 2 cycles
    Error_24,            // a pile analysis without soil layers
    Error_26_Zero_EI,    // a moment-stiffness curve point with zero bending stiffness
    Error_26_No_Second,  // a one-point moment-curvature curve whose point has no stiffness
    Error_27,            // a p-y diameter that is not above zero
    Error_28,            // cycles of loading outside 2..5000
};

// Writes the block to the unit. A line's fields in braces, "{E12.4}" and the like, take the
// values in turn, each written in that edit notation with the unit's decimal symbol.
void Write_Echo_Error_Block(Output_Unit& unit, Echo_Error_Block block, Edit_Values values = {});

// Input Data Error 69: the tip of the pile lies above the ground surface. No node but the tip
// would belong to a layer, and the tip would take the soil of a layer wholly below it, so one
// spring where there is no soil would carry the whole head load. Values: the ground surface and
// the vertical depth of the tip, both below the pile head in input units.
extern const Message_Block Tip_Above_Ground_Error;
