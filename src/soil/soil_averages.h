// Averages over the soil column from the ground surface down to a depth, values interpolated
// inside one given layer, and the interpolation of short coefficient tables. Depths are
// vertical depths below the pile head in internal units. A failure writes its message block,
// records the error and returns the value named below.
#pragma once

#include "platform/fixed_array.h"

// Average effective unit weight between the ground surface and depth x, pci or kN/m3; 0 above
// the ground. Below the unit-weight data: Input Data Error 15, the sum so far.
double fn_Avg_Eff_Unit_Weight_at_Depth_X(double x);
// Average undrained shear strength between the ground surface and depth x, psi or kPa; 0 above
// the ground. Below the strength data: Input Data Error 3, the sum so far.
double fn_Avg_Shear_Strength_at_Depth_X(double x);

// Rock-mass modulus of weak-rock layer k at depth x, from the layer's top and bottom k values;
// a layer of no thickness gives Runtime Error 20 and 0.
double fn_Weak_Rock_Modulus_at_Depth_X(int k, double x);
// Intact rock modulus of massive-rock layer k at depth x; 0 with Input Data Error 59 below the
// layer and Input Data Error 58 for a layer of no thickness.
double fn_Ei_at_Depth_X(int k, double x);
// Cone tip resistance of layer k at depth x; 0 with Input Data Error 58 for a layer of no
// thickness.
double fn_Layer_Property_at_Depth_X(int k, double x);

// Value of the 10-point table (X ascending, Y the values) at the abscissa p / q: linear between
// the points, the first segment extended below X(2), the last value beyond X(10).
using Table_10 = Fixed_Array<double, 1, 10>;
double fn_Interpolate_Table_10(double p, double q, const Table_10& Y, const Table_10& X);

// False, after Input Data Error 58, when the top and bottom points of layer k are not apart: a
// value that varies over the layer cannot be interpolated there.
bool Layer_Has_Thickness(int k);
