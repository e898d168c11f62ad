// The p-y input tables of the keyword reader: the p- and y-multipliers against depth (GROUPEFF,
// GROUP EFFECT FACTORS) and the depths at which p-y curves are printed (DEPTHS OF PRINTED P-Y
// CURVES). Depths in ft (US) or m (SI) as entered, inches after the US conversion.
// Written by the keyword reader, the unit conversion and the output-depth echo; read by the
// p-y multipliers and the printing of curves at specified depths.
#pragma once

#include "platform/fixed_array.h"

inline constexpr int Max_PYMod_Points = 80;
inline constexpr int Max_PY_Output_Depths = 100;
inline constexpr int Max_PY_Output_YValues = 50;

struct PY_Modifier_Table_Type {
    int i_Number_of_PYMod_Points;
    Fixed_Array<double, 1, Max_PYMod_Points> XPYMod;  // depth below the pile head, ft or m
    Fixed_Array<double, 1, Max_PYMod_Points> PMult;   // p-multiplier
    Fixed_Array<double, 1, Max_PYMod_Points> YMult;   // y-multiplier
};
inline PY_Modifier_Table_Type PY_Modifier_Table;

struct PY_Output_Record_Type {
    double Depth;                                               // below the pile head, ft or m
    Fixed_Array<double, 1, Max_PY_Output_YValues> YValue;       // never read; kept zero
    int i_Num_YValues;                                          // kept zero
    int i_Spare;                                                // kept zero, read by nothing
};

struct PY_Output_Depths_Type {
    int i_Number_of_PY_Output_Depths;
    Fixed_Array<PY_Output_Record_Type, 1, Max_PY_Output_Depths> PY_Output_Record;  // ascending, distinct
};
inline PY_Output_Depths_Type PY_Output_Depths;
