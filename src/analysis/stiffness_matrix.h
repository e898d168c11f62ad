// The terms of the pile-head stiffness matrix: K[2,2] = V/y and K[3,2] = M/y from the first
// series of steps (slots 1..c), K[2,3] = V/theta and K[3,3] = M/theta from the second (slots
// c + 1..2c), with which steps this study solved and which terms are numbers.
// Internal units: lb, in and radians (US) or kN, m and radians (SI).
#pragma once

#include "analysis/case_results.h"
#include "platform/fixed_array.h"
#include "platform/logical.h"

using Kmatrix_Array = Fixed_Array<double, 1, Max_Case_Summary_Slots>;

struct Kmatrix_Values_Type {
    Kmatrix_Array K22;  // |V / y| of first-series step k, force/length
    Kmatrix_Array K32;  // |M / y| of first-series step k, force
    Kmatrix_Array K23;  // |V / theta| of second-series step k, force/radian
    Kmatrix_Array K33;  // |M / theta| of second-series step k, force length/radian
    // --- which values stand ---
    Fixed_Array<Logical, 1, Max_Case_Summary_Slots> b_Step_Solved;     // step k converged in this study
    Fixed_Array<Logical, 1, Max_Case_Summary_Slots> b_Terms_Computed;  // the two terms of slot k are numbers
};
inline Kmatrix_Values_Type Kmatrix_Values;
