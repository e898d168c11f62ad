// Named constants and flags of the section analysis that the run sequence touches.
#pragma once

#include "platform/logical.h"

struct Section_Codes_Type {
    double Pi;  // set by the input echo before any section is analysed
};
inline Section_Codes_Type Section_Codes;

struct MC_Curve_Tables_Type {
    Logical b_MC_Yield_Curves;
};
inline MC_Curve_Tables_Type MC_Curve_Tables;
