// The pile buckling analysis: the axial thrust raised in equal steps under a fixed head shear and
// moment, slope or rotational restraint, each thrust a trial solved to convergence; the recorded
// points, and a hyperbola of thrust against head deflection fitted to them whose asymptote
// estimates the buckling load.
// Internal units: lb and in (US) or kN and m (SI).
#pragma once

#include "platform/fixed_array.h"
#include "records/analysis_controls.h"

using Buckling_Array = Fixed_Array<double, 1, Max_Study_Points>;

struct Buckling_Points_Type {
    int i_Buckling_Count;         // points recorded
    Buckling_Array BK_Thrust;     // axial thrust of the trial of point c
    Buckling_Array BK_Ytop;       // head deflection Y_Node(1)
    Buckling_Array BK_Max_Moment; // node moment of largest magnitude, signed
    Buckling_Array BK_Max_Shear;  // node shear of largest magnitude, signed
};
inline Buckling_Points_Type Buckling_Points;

// Why a fit gives, or does not give, a buckling load.
enum class Buckling_Fit_Status {
    Fitted,          // a > 0: the asymptote 1/a + TF(1) is the estimate
    Too_Few_Points,  // fewer than three points of one deflection sign: no straight line to fit
    Equal_Thrusts,   // the points share one thrust: the thrust differences divide by zero
    No_Asymptote,    // a <= 0: the thrust does not level off as the deflection grows
};

// The hyperbola TF - TF(1) = u / (b + a u), u = y - y(1), fitted as the straight line
// w = u / (TF - TF(1)) = b + a u.
struct Buckling_Fit_Type {
    double Buckling_Capacity;   // 1/a + TF(1), then limited by the largest load and the peak thrust
    double Buckling_Fit_a;      // slope, 1/force
    double Buckling_Fit_b;      // intercept, length/force
    double Buckling_R_Squared;  // coefficient of determination of the line
    int i_Fit_Count;            // points the fit used: the recorded points up to a change of sign
    Buckling_Fit_Status Status;
};
inline Buckling_Fit_Type Buckling_Fit;

// Fits the hyperbola to the first `count` recorded points, cut at the first point whose head
// deflection has not the sign of point 1's. Writes Buckling_Fit; a fit that cannot be made leaves
// the values of an undefined fit (a = 0, b = 1, R^2 = 0, capacity 0) with the reason.
void Fit_Buckling_Hyperbola(int count);

// The report section "Results of Pile Buckling Analysis" and plot Lines 17a and 18 from the
// recorded points and the head values of load-case slot 1, with the fit and the limits of the
// capacity; Runtime Error 47 (code 247) and the zero form of Line 18 when no point was recorded.
void Write_Buckling_Results();
