// The message blocks of the section analysis's own refusals: section data from which no bending
// curve can be drawn. Each block is one entry of the table Section_Messages; its fields take the
// values named beside it.
#pragma once

#include "base/message_block.h"

struct Section_Message_Table {
    Message_Block Error_71_Not_Positive;  // a value of an elastic or elastic-plastic section, or the
                                          // concrete strength of a concrete section, that is not
                                          // above zero: its name, the section, the value
    Message_Block Error_71_Negative;      // a value of the section below zero: its name, the
                                          // section, the value
    Message_Block Error_71_Concrete_Law;  // a concrete strength from which the concrete law cannot
                                          // be formed: the section, the strength and the stress
                                          // label, the least strength and the stress label
    Message_Block Error_71_Aggregate;     // an aggregate size below zero, or too small to divide the
                                          // bar spacing by: the section, the size and the length label
    Message_Block Error_71_Beyond_Largest;  // an elastic section whose curve moments pass the largest
                                            // number: the section, the modulus, which end, the inertia
    Message_Block Error_72_Too_Few_Points;  // a user curve without two points to join: the curve,
                                            // the section, its points
    Message_Block Error_72_Zero_EI;       // a user curve point of zero stiffness: the point of the
                                          // curve as built, the curve, the section
    Message_Block Error_73_Units;         // a units code other than US or SI: the code
    Message_Block Error_16_No_Neutral_Axis;  // no depth of the neutral axis balances the section
    // A thrust beyond an axial capacity of the section: the thrust's number, the thrust and the
    // force label, the capacity and the force label.
    Message_Block Error_24_Compression;   // pile analysis
    Message_Block Error_25_Tension;
    Message_Block Error_26_LRFD_Compression;
    Message_Block Error_27_LRFD_Tension;
    // A compression load of the buckling analysis beyond the capacity: the load and the force
    // label, the capacity and the force label.
    Message_Block Error_49_Buckling_Minimum;
    Message_Block Error_50_Buckling_Maximum;
    Message_Block Error_74_Micropile;     // a micropile section, which has no data to bend: the section
    Message_Block Notice_No_Yield_Point;  // an elastoplastic curve asked of a curve that never
                                          // yields: the thrust's number, the section
};
extern const Section_Message_Table Section_Messages;
