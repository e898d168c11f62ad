// Which warning blocks a criterion has already written for a layer in this run. A criterion
// raises some warnings at every point it evaluates, in every iteration of every load case: each
// raising is counted, but the block of text that goes with it is written to the run-message
// file once per layer and run, so that it cannot flood the file. Cleared by the soil reset at
// the start of every call of the engine.
#pragma once

#include "platform/fixed_array.h"
#include "base/limits.h"
#include "base/message_block.h"

// Distinct warnings whose blocks one layer can record; a layer has one criterion, which raises
// only a few.
inline constexpr int Max_Warning_Blocks_Per_Layer = 8;

struct Layer_Warning_Blocks_Written_Type {
    // Warning numbers whose blocks were written for layer k, in the order written; 0: free slot.
    Fixed_Array2<int, 1, Max_Layer_Slots, 1, Max_Warning_Blocks_Per_Layer> Warning_Number;
};
inline Layer_Warning_Blocks_Written_Type Layer_Warning_Blocks_Written;

// True when the block of warning `warning` (its positive number) was written for layer k in
// this run.
bool Layer_Warning_Block_Written(int warning, int k);

// Writes the block of a warning (a notice whose Number is the warning number) for layer k
// unless it was written for that layer already in this run, and records that it was. A layer
// outside the table, or one whose slots are all taken, has its block written every time rather
// than lost.
void Write_Layer_Warning_Block_Once(const Message_Block& block, int k, Edit_Values values = {});
