// The record of the warning blocks written per layer in this run, and the writer that consults
// it. Writes Layer_Warning_Blocks_Written and, through the message-block writer, the files of
// the block.
#include "soil/layer_warning_blocks.h"

namespace {

bool Layer_In_Table(int k) { return k >= 1 && k <= Max_Layer_Slots; }

}  // namespace

bool Layer_Warning_Block_Written(int warning, int k) {
    if (!Layer_In_Table(k) || warning <= 0) return false;
    for (int slot = 1; slot <= Max_Warning_Blocks_Per_Layer; ++slot) {
        if (Layer_Warning_Blocks_Written.Warning_Number(k, slot) == warning) return true;
    }
    return false;
}

void Write_Layer_Warning_Block_Once(const Message_Block& block, int k, Edit_Values values) {
    if (Layer_Warning_Block_Written(block.Number, k)) return;
    Write_Message_Block(block, values);
    if (!Layer_In_Table(k) || block.Number <= 0) return;
    for (int slot = 1; slot <= Max_Warning_Blocks_Per_Layer; ++slot) {
        int& number = Layer_Warning_Blocks_Written.Warning_Number(k, slot);
        if (number != 0) continue;
        number = block.Number;
        return;
    }
}
