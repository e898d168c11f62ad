// The bending tables of every pile section: for each section, axial thrust and point the
// curvature, moment and bending stiffness of its moment-curvature curve (with the bottom-end
// curve of tapered elastic and elastic-plastic sections), the four-point equivalent elastoplastic
// curves, the nominal moment capacities, the point counts and the yield points.
// Units of the section analysis: in US runs curvature in rad/in, moment in kip-in, stiffness in
// kip-in^2, and MC_Mn, MC_Mn_Bot alone in in-lbs (1000 times kip-in); in SI runs rad/m, kN-m and
// kN-m^2 throughout. Thrust j is MC_Thrust(j) of Axial_Thrust_List.
// Written by the section analysis; read by the stiffness update, the LRFD tables, the pushover
// and the buckling analyses. Every reader bounds itself by the point counts: entries beyond them
// are left from an earlier section and carry no meaning.
#pragma once

#include "platform/fixed_array.h"
#include "platform/logical.h"
#include "base/limits.h"

inline constexpr int Max_EP_Points = 4;  // points of an equivalent elastoplastic curve

using MC_Curve_Table = Fixed_Array3<double, 1, Max_Sections, 1, Max_Thrusts, 1, Max_MC_Points>;
using MC_EP_Table = Fixed_Array3<double, 1, Max_Sections, 1, Max_Thrusts, 1, Max_EP_Points>;
using MC_Section_Reals = Fixed_Array2<double, 1, Max_Sections, 1, Max_Thrusts>;
using MC_Section_Counts = Fixed_Array2<int, 1, Max_Sections, 1, Max_Thrusts>;

struct MC_Curve_Tables_Type {
    MC_Curve_Table MC_Curvature;      // (s, j, i): curvature of point i of section s at thrust j
    MC_Curve_Table MC_Moment;         // moment of that point
    MC_Curve_Table MC_EI;             // bending stiffness of that point, moment / curvature
    MC_Curve_Table MC_Curvature_Bot;  // the same at the bottom of a tapered elastic or
    MC_Curve_Table MC_Moment_Bot;     // elastic-plastic section
    MC_Curve_Table MC_EI_Bot;
    MC_EP_Table MC_EP_Curvature;      // (s, j, k): point k of the equivalent elastoplastic curve
    MC_EP_Table MC_EP_Moment;
    MC_EP_Table MC_EP_EI;
    MC_Section_Reals MC_Mn;           // (s, j): nominal moment capacity, in-lbs (US) or kN-m (SI)
    MC_Section_Reals MC_Mn_Bot;       // the same at the bottom of a tapered section
    MC_Section_Counts i_MC_Num_Points;      // points of the curve, 1..150 (4 for an elastoplastic one)
    MC_Section_Counts i_MC_Num_Points_Bot;  // points of the bottom curve
    MC_Section_Counts i_MC_EP_Num_Points;   // points of the elastoplastic curve, always 4
    MC_Section_Counts i_MC_Yield_Flag;      // 1 when the curve carries a yield point, else 0
    MC_Section_Counts i_MC_Yield_Point;     // the point of yield on the curve, else 0
    Logical b_MC_Yield_Curves;        // some section has a curve with a yield point (set only)
};
inline MC_Curve_Tables_Type MC_Curve_Tables;
