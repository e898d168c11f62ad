// The factored pile-head loads of the LRFD load combinations and the thrusts of their
// moment-curvature tables. Forces and moments in input units (lbs, in-lbs or kN, kN-m); the
// thrust list in kips (US) or kN (SI).
// Written by the LRFD echo before the unit conversion; read by the analysis of each combination
// and by the section analysis.
#pragma once

#include "records/problem_data.h"
#include "platform/fixed_array.h"

struct LRFD_Factored_Loads_Type {
    // --- derived ---
    Fixed_Array<double, 1, Max_LRFD_Combinations> LRFD_Factored_Shear;   // head force normal to the pile
                                                                         // axis after the batter
                                                                         // transform, lbs or kN
    Fixed_Array<double, 1, Max_LRFD_Combinations> LRFD_Factored_Moment;  // head moment, in-lbs or kN-m
    Fixed_Array<double, 1, Max_LRFD_Combinations> LRFD_Factored_Axial;   // force along the pile axis after
                                                                         // the batter transform, lbs or kN
    Fixed_Array<double, 1, Max_LRFD_Combinations> LRFD_Thrusts;  // distinct thrusts ascending: factored
                                                                 // axial force over the flexure resistance
                                                                 // factor, kips (US) or kN (SI)
    int i_Number_of_LRFD_Thrusts;                                // entries of LRFD_Thrusts in use
    Fixed_Array<int, 1, Max_LRFD_Combinations> LRFD_Thrust_Index;  // position of each combination's
                                                                   // thrust in LRFD_Thrusts
};
inline LRFD_Factored_Loads_Type LRFD_Factored_Loads;
