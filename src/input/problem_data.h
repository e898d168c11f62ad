// Load data read from the input file: the load cases, the LRFD combinations and the axial
// thrusts of the moment-curvature tables. Forces in lbs (US) or kN (SI) as read.
#pragma once

#include "platform/fixed_array.h"
#include "platform/logical.h"
#include "run/limits.h"

// Slots past the 100 input cases are used by the stiffness-matrix and pushover studies.
inline constexpr int Max_Load_Case_Slots = 400;

struct Load_Case_Table_Type {
    int i_Number_of_Loads;
    Fixed_Array<int, 1, Max_Load_Case_Slots> i_Load_Type;           // 1..5
    Fixed_Array<double, 1, Max_Load_Case_Slots> Load_Condition1;
    Fixed_Array<double, 1, Max_Load_Case_Slots> Load_Condition2;
    Fixed_Array<double, 1, Max_Load_Case_Slots> Axial_Thrust_Load;
    Fixed_Array<Logical, 1, Max_Load_Case_Slots> b_Compute_Top_Y_vs_Length;
    Fixed_Array<Logical, 1, Max_Load_Case_Slots> b_Run_Analysis;
};
inline Load_Case_Table_Type Load_Case_Table;

struct LRFD_Combinations_Type {
    int i_Number_of_LRFD_Combinations;
};
inline LRFD_Combinations_Type LRFD_Combinations;

struct Axial_Thrust_List_Type {
    Fixed_Array<double, 1, Max_Thrusts> MC_Thrust;  // ascending, kips (US) or kN (SI)
    int i_Number_of_Thrusts;
};
inline Axial_Thrust_List_Type Axial_Thrust_List;
