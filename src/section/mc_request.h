// The orders of the moment-curvature computation for the current section: the thrusts of its
// curves, the station and direction of bending, the two curve options and, for steel sections,
// the values of the first curvature step.
// Written by the section analysis driver for every section; read by the moment-curvature
// computation.
#pragma once

#include "platform/fixed_array.h"
#include "platform/logical.h"
#include "base/limits.h"

struct MC_Request_Type {
    int i_MC_Mode;                                        // 1: a complete curve per thrust
    int i_MC_Input_Thrust_Count;                          // thrusts in MC_Input_Thrusts
    Fixed_Array<double, 1, Max_Thrusts> MC_Input_Thrusts; // ascending, kips (US) or kN (SI)
    double MC_Loading_Angle;                              // direction of bending, degrees (0)
    double MC_Station_Depth;                              // below the section top, length (0)
    Logical b_MC_Elastoplastic;                           // compute the equivalent elastoplastic curve
    Logical b_MC_Monotone;                                // keep the moment non-decreasing along a curve
    double MC_Steel_Area;                                 // steel sections: area, in^2 or m^2
    double MC_Steel_Half_Depth;                           // steel sections: half depth c, in or m
    double MC_Steel_E;                                    // steel sections: E as input, psi or kPa
    double MC_Steel_Fy;                                   // steel sections: Fy as input, psi or kPa
};
inline MC_Request_Type MC_Request;
