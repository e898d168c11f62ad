// The p-y curves given point by point for "User p-y" layers: curve 2l - 1 at the top of layer l,
// curve 2l at its bottom. Written by the SOIL LAYERS reader (depths converted to inches by the US
// conversion); read by the soil echo, the user p-y criterion and the layering correction.
#pragma once

#include "platform/fixed_array.h"

inline constexpr int Max_User_PY_Curves = 80;  // two per layer
inline constexpr int Max_User_PY_Points = 50;  // points of one curve

struct User_PY_Curves_Type {
    // element 0: depth of the curve below the pile head, ft or m (in after conversion);
    // elements 1..n: soil resistance p, lb/in or kN/m
    Fixed_Array2<double, 1, Max_User_PY_Curves, 0, Max_User_PY_Points> UserPY_P;
    Fixed_Array2<double, 1, Max_User_PY_Curves, 1, Max_User_PY_Points> UserPY_Y;  // deflection y, in or m
    Fixed_Array<int, 1, Max_User_PY_Curves> i_UserPY_Num_Points;                  // points n of the curve
};
inline User_PY_Curves_Type User_PY_Curves;
