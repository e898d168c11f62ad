// The small dense system that closes the finite-difference recursion at the pile head: Gaussian
// elimination without pivoting, with the Runtime Error 11 dump when a pivot is too small.
#pragma once

#include "platform/fixed_array.h"

// A 5 x 5 matrix stored by columns: element (i, j) at position (j - 1) x 5 + i.
using Head_Matrix = Fixed_Array<double, 1, 25>;
using Head_Vector = Fixed_Array<double, 1, 5>;

inline double& Head_Element(Head_Matrix& a, int i, int j) { return a((j - 1) * 5 + i); }

// Solves the leading n x n block (n = 4 or 5) of a x = b, overwriting a and b. A pivot below
// 1e-50 in magnitude writes the Runtime Error 11 block to the report and the run-message file,
// records code 211 and leaves x as it was.
void Solve_Gauss(Head_Matrix& a, Head_Vector& b, Head_Vector& x, int n);
