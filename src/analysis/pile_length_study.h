// The results of the study of pile-head deflection against pile length: per load case the number
// of shortened piles recorded, and the recorded trials of the case studied last.
// Internal units: lb and in (US) or kN and m (SI).
#pragma once

#include "base/limits.h"
#include "platform/fixed_array.h"

inline constexpr int Max_Length_Trials = 20;  // the pile is shortened by 5 % of its length per trial

struct Length_Study_Points_Type {
    Fixed_Array<int, 1, Max_Load_Cases> i_Length_Study_Count;  // recorded trials of each case
    Fixed_Array<double, 1, Max_Length_Trials> LS_Pile_Length;  // pile length of recorded trial k
    Fixed_Array<double, 1, Max_Length_Trials> LS_Ytop;         // its head deflection Y_Node(1)
    Fixed_Array<double, 1, Max_Length_Trials> LS_Max_Moment;   // node moment of largest magnitude, signed
    Fixed_Array<double, 1, Max_Length_Trials> LS_Max_Shear;    // node shear of largest magnitude, signed
};
inline Length_Study_Points_Type Length_Study_Points;
