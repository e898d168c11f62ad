// The message blocks of the echo of the tip curves, the output depths and the pile-head loads:
// tip curves that do not start at zero or do not increase (Input Data Error 50), output depths
// above the ground surface (29) or below the pile tip (30), pile-head load types outside 1..5
// (54) and LRFD factored loads too large to compute (52). Each block is one entry of the table
// Load_Echo_Errors, written to the run-message file and then to the report (each file with its
// own wording where the two differ); its fields take the values named beside it.
#pragma once

#include "base/message_block.h"

struct Load_Echo_Error_Table {
    Message_Block Error_50_Shear_First;   // tip shear curve not starting at zero displacement
    Message_Block Error_50_Shear_Point;   // tip shear displacements not increasing: the point
    Message_Block Error_50_Moment_First;  // tip moment curve not starting at zero rotation
    Message_Block Error_50_Moment_Point;  // tip moment rotations not increasing: the point
    Message_Block Error_30;  // output depth below the pile tip: the point, its depth and unit, the tip and unit
    Message_Block Error_29;  // output depth above the ground surface or negative
    Message_Block Error_54;  // pile-head load type outside 1..5: the load case, the type
    Message_Block Error_52;  // LRFD factored loads or thrust not finite: the combination
};
extern const Load_Echo_Error_Table Load_Echo_Errors;
