// The control data of the three optional analyses after the load cases: the pile-head stiffness
// matrix ("FOUNDATION STIFFNESS"), the pushover analysis ("PILE PUSHOVER ANALYSIS  DATA") and the
// pile buckling analysis ("DATA PILE BUCKLING ANALYSIS"). Values as entered: lengths in or m,
// forces lbs or kN, moments in-lb or kN-m, rotations in radians.
// Written by their block readers, which refuse counts beyond the 101 points or steps of the
// analyses; read by the echo, the axial thrust list and the three analyses.
#pragma once

#include "platform/fixed_array.h"

inline constexpr int Max_Study_Points = 101;  // points or steps of each optional analysis

struct Analysis_Controls_Type {
    // pile-head stiffness matrix
    int i_Kmatrix_Method;           // 0 loads of case 1, 1 its computed maxima, 2 the values below
    int i_Kmatrix_Points;           // points to generate, at most 101
    int i_Kmatrix_Distribution;     // 0 logarithmic, 1 arithmetic
    double Kmatrix_Max_Deflection;  // head displacement of method 2, in or m
    double Kmatrix_Max_Rotation;    // head rotation of method 2, radians
    // pushover
    int i_Pushover_Fixity;          // 0 free head, 1 fixed head, 2 both
    int i_Pushover_Distribution;    // 0 logarithmic, 1 arithmetic, 2 the list below
    int i_Pushover_Steps;           // points or listed deflections, at most 101
    double Pushover_Max_Deflection; // head deflection, in or m
    double Pushover_Min_Deflection; // head deflection, in or m
    int i_Pushover_Direction;       // 1 pushes the head in the negative direction
    Fixed_Array<double, 1, Max_Study_Points> Pushover_Deflections;  // listed head deflections
    double Pushover_Thrust;         // axial thrust, lbs or kN
    // pile buckling
    int i_Buckling_Head;            // 0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness
    int i_Buckling_Steps;           // axial loads, at most 101
    double Buckling_Shear;          // head shear, lbs or kN
    double Buckling_Moment;         // head moment of condition 0, in-lb or kN-m
    double Buckling_Slope;          // head slope of condition 1, radians
    double Buckling_Rot_Stiffness;  // head rotational stiffness of condition 2, in-lb or kN-m per radian
    double Buckling_Min_Load;       // compression, lbs or kN
    double Buckling_Max_Load;       // compression, lbs or kN
};
inline Analysis_Controls_Type Analysis_Controls;
