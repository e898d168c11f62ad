// The tip shear and tip moment resistance curves and the side-resistance table, read from the
// blocks "TIP SHEAR", "TIP MOMENT" and "SIDE RESISTANCE" whatever the options say; the
// finite-difference pass uses the tip curves when "UseTipShear" or "UseTipMoment" is on.
// Values as entered, except the side-resistance depths, which US runs convert from ft to in.
// The reader refuses counts beyond the 50 points of a table (Input Error 91).
#pragma once

#include "platform/fixed_array.h"

inline constexpr int Max_Tip_Side_Points = 50;  // points of each curve and of the table

struct Tip_And_Side_Curves_Type {
    // tip shear curve, displacement ascending from 0
    int i_Tip_Shear_Points;
    Fixed_Array<double, 1, Max_Tip_Side_Points> Tip_Shear_Y;  // tip displacement, in or m
    Fixed_Array<double, 1, Max_Tip_Side_Points> Tip_Shear_V;  // tip shear force, lbs or kN
    // tip moment curve, rotation ascending from 0
    int i_Tip_Moment_Points;
    Fixed_Array<double, 1, Max_Tip_Side_Points> Tip_Moment_Rotation;  // tip rotation, radians
    Fixed_Array<double, 1, Max_Tip_Side_Points> Tip_Moment_M;         // tip moment, in-lb or kN-m
    // side resistance table, depth ascending
    int i_Side_Resistance_Points;
    Fixed_Array<double, 1, Max_Tip_Side_Points> Side_Resistance_Depth;  // below the head, in or m
    Fixed_Array<double, 1, Max_Tip_Side_Points> Side_Resistance_Value;  // psi or kPa
};
inline Tip_And_Side_Curves_Type Tip_And_Side_Curves;
