// The message blocks of the rock and residual-soil criteria (weak rock, vuggy limestone, massive
// rock, Piedmont residual soil). Texts live in the table Rock_Messages in rock_messages.cpp.
#pragma once

#include <string_view>

#include "base/message_block.h"

// Each block's fields take the values named beside it.
struct Rock_Message_Table {
    // --- weak rock ---
    Message_Block Error_16;    // a compressive strength of zero after the layer's first point
    Message_Block Error_62;    // a compressive strength of zero or less: the layer
    // k_rm outside (0, 0.01]: the depth, the length unit; the report adds the layer and the table
    // of the points, which the criterion writes after the block.
    Message_Block Error_63;
    Message_Block Runtime_22;  // y_rm of zero or less: the layer
    // --- massive rock (codes stored directly) ---
    Message_Block Error_82;    // intact and rock mass moduli both zero or less
    Message_Block Error_83;    // depth outside the Poisson's ratio range: layer, top, unit, bottom, unit, depth, unit
    Message_Block Error_84;    // no depth range for Poisson's ratio: layer, top, unit, bottom, unit
    Message_Block Error_85;    // Poisson's ratio of zero or less: layer, ratio
    Message_Block Error_86;    // Poisson's ratio of 0.5 or more: layer, ratio
    Message_Block Error_87;    // depth outside the rock mass modulus range: as Error_83
    Message_Block Error_88;    // no depth range for the rock mass modulus: as Error_84
    Message_Block Error_89;    // negative rock mass modulus: layer, modulus
    // --- every criterion of this family ---
    // A curve that cannot be formed at a point: the criterion's name, the layer, the depth, the
    // length unit, the reason, the layer again.
    Message_Block Error_64;
    // --- Piedmont ---
    Message_Block Error_74;    // field test type outside 1..4: the layer, the type, "top"
};
extern const Rock_Message_Table Rock_Messages;

// Input Data Error 64 of the criterion named by `criterion`: its curve cannot be formed in layer k
// at vertical depth z (internal length unit) for `reason`.
void Report_Rock_Curve_Not_Formed(std::string_view criterion, int k, double z, std::string_view reason);
