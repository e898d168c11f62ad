// The message blocks of the section analysis's own refusals: section data from which no bending
// curve can be drawn. Each block is one entry of the table Section_Messages; its fields take the
// values named beside it.
#pragma once

#include "base/message_block.h"

struct Section_Message_Table {
    Message_Block Error_71_Not_Positive;  // a value of an elastic or elastic-plastic section that is
                                          // not above zero: its name, the section, the value
    Message_Block Error_72_Too_Few_Points;  // a user curve without two points to join: the curve,
                                            // the section, its points
    Message_Block Error_72_Zero_EI;       // a user curve point of zero stiffness: the point of the
                                          // curve as built, the curve, the section
    Message_Block Error_73_Units;         // a units code other than US or SI: the code
};
extern const Section_Message_Table Section_Messages;
