// Named constants and flags of the section analysis that the run sequence touches.
#pragma once

#include "platform/logical.h"

struct Section_Codes_Type {
    double Pi;  // set by the input echo before any section is analysed
    int i_PY_Direction;             // p-y curve direction being built (0 in solution mode)
    int i_Number_of_PY_Directions;  // directions of the curves being built (1 in solution mode)
};
inline Section_Codes_Type Section_Codes;

struct MC_Curve_Tables_Type {
    Logical b_MC_Yield_Curves;
};
inline MC_Curve_Tables_Type MC_Curve_Tables;
