// The message blocks of the echo of the tip curves, the output depths and the pile-head loads:
// tip curves that do not start at zero or do not increase (Input Data Error 50), output depths
// above the ground surface (29) or below the pile tip (30), pile-head load types outside 1..5
// (54) and LRFD factored loads too large to compute (52). Each block is written from its entry
// in one table of texts.
#pragma once

#include "base/edit_format.h"

enum class Load_Echo_Error {
    Error_50_Shear_First,   // tip shear curve not starting at zero displacement
    Error_50_Shear_Point,   // tip shear displacements not increasing at a point
    Error_50_Moment_First,  // tip moment curve not starting at zero rotation
    Error_50_Moment_Point,  // tip moment rotations not increasing at a point
    Error_30,               // output depth below the pile tip
    Error_29,               // output depth above the ground surface or negative
    Error_54,               // pile-head load type outside 1..5
    Error_52,               // LRFD factored loads or thrust not finite
};

// Writes the block to the run-message file and then to the report (each file has its own wording
// where the two differ), then records the error's code. A "{...}" in a line is a field in edit
// notation that takes the next of the values, written with the file's decimal symbol.
void Report_Load_Echo_Error(Load_Echo_Error error, Edit_Values values = {});
