// Load data read from the input file: the pile-head load cases, the LRFD loads and combinations,
// the distributed lateral load profiles, the soil movement profiles and the axial thrusts of the
// moment-curvature tables. Values as entered (forces lbs or kN, moments in-lb or kN-m) except
// where a field says that its reader converts it.
// Written by the keyword reader and the LOADING, SOIL MOVEMENTS and LRFD readers; the thrust list
// by the reader after "END" and by the LRFD echo; read by the echo, the unit conversion and the
// analysis.
#pragma once

#include <string>

#include "platform/fixed_array.h"
#include "platform/logical.h"
#include "base/limits.h"

// Slots past the 100 input cases are used by the stiffness-matrix and pushover studies.
inline constexpr int Max_Load_Case_Slots = 400;
inline constexpr int Max_DL_Profiles = 100;      // profiles 1..100, one per case; 0 serves all cases
inline constexpr int Max_DL_Points = 50;         // points of one distributed-load profile
inline constexpr int Max_Soil_Move_Points = 100; // points of one soil movement profile
inline constexpr int Max_LRFD_Loads = 100;
inline constexpr int Max_LRFD_Dist_Points = 50;  // points of one LRFD load's distributed load
inline constexpr int Max_LRFD_Combinations = 100;
inline constexpr int LRFD_Load_Types = 13;       // DL LL EQ IM W HW Ice Hs Lr Rn Sn Tm Sp

struct Load_Case_Table_Type {
    int i_Number_of_Loads;  // load cases; in bending-only runs the number of axial thrusts
    Fixed_Array<int, 1, Max_Load_Case_Slots> i_Load_Type;           // 1 V,M  2 V,S  3 V,R  4 y,M  5 y,S
    Fixed_Array<double, 1, Max_Load_Case_Slots> Load_Condition1;    // V (lbs, kN) or y (in, m)
    Fixed_Array<double, 1, Max_Load_Case_Slots> Load_Condition2;    // M (in-lb, kN-m), S (rad) or R
    Fixed_Array<double, 1, Max_Load_Case_Slots> Axial_Thrust_Load;  // lbs or kN
    Fixed_Array<Logical, 1, Max_Load_Case_Slots> b_Compute_Top_Y_vs_Length;  // pile-length study
    Fixed_Array<Logical, 1, Max_Load_Case_Slots> b_Run_Analysis;             // analyse this case
};
inline Load_Case_Table_Type Load_Case_Table;

struct LRFD_Loads_Type {
    int i_Number_of_LRFD_Loads;  // 1..100
    Fixed_Array<int, 1, Max_LRFD_Loads> LRFD_Load_Type;         // load type 1..13, DL .. Sp
    Fixed_Array<double, 1, Max_LRFD_Loads> LRFD_Load_Shear;     // head force, lbs or kN
    Fixed_Array<double, 1, Max_LRFD_Loads> LRFD_Load_Moment;    // head moment, in-lbs or kN-m
    Fixed_Array<double, 1, Max_LRFD_Loads> LRFD_Load_Axial;     // axial force, lbs or kN
    Fixed_Array<int, 1, Max_LRFD_Loads> LRFD_Load_Dist_Points;  // 0, or 2..50 points of the profile
    Fixed_Array2<double, 1, Max_LRFD_Dist_Points, 1, Max_LRFD_Loads> LRFD_Dist_Depth;  // in or m
    Fixed_Array2<double, 1, Max_LRFD_Dist_Points, 1, Max_LRFD_Loads> LRFD_Dist_Load;   // lb/in or kN/m
};
inline LRFD_Loads_Type LRFD_Loads;

struct LRFD_Combinations_Type {
    int i_Number_of_LRFD_Combinations;  // 1..100
    Fixed_Array2<double, 1, LRFD_Load_Types, 1, Max_LRFD_Combinations> LRFD_Load_Factor;  // (type, combination)
    Fixed_Array<double, 1, Max_LRFD_Combinations> LRFD_Resist_Factor_Moment;  // flexure; <= 0 read as 0.75
    Fixed_Array<double, 1, Max_LRFD_Combinations> LRFD_Resist_Factor_Shear;   // shear; <= 0 read as 0.75
    Fixed_Array<std::string, 1, Max_LRFD_Combinations> LRFD_Combination_Name;  // the name line, 256 characters
};
inline LRFD_Combinations_Type LRFD_Combinations;

// Distributed lateral load against depth: profile 0 for all cases ("ONE"), profile lc for case
// lc ("ALL").
struct Distributed_Load_Profiles_Type {
    Fixed_Array<int, 0, Max_DL_Profiles> i_DL_Num_Points;
    Fixed_Array2<double, 1, Max_DL_Points, 0, Max_DL_Profiles> DL_Depth;  // below the head: in (US,
                                                                          // entered in ft) or m
    Fixed_Array2<double, 1, Max_DL_Points, 0, Max_DL_Profiles> DL_Value;  // lb/in or kN/m
};
inline Distributed_Load_Profiles_Type Distributed_Load_Profiles;

// Lateral soil movement against depth: profile 0 for all cases, profile lc for case lc.
struct Soil_Movement_Type {
    Fixed_Array<int, 0, Max_DL_Profiles> i_Soil_Move_Points;  // 2..100
    Fixed_Array2<double, 1, Max_Soil_Move_Points, 0, Max_DL_Profiles> Soil_Move_Depth;  // ft (US, in
                                                                                        // after conversion) or m
    Fixed_Array2<double, 1, Max_Soil_Move_Points, 0, Max_DL_Profiles> Soil_Move_Value;  // in, or m
                                                                                        // (entered in mm)
    // --- derived ---
    Fixed_Array<double, 1, Max_Nodes> Node_Soil_Movement;  // movement at each node of the current case
    // The load the latest p-y pass stored at a node under a soil movement (the movement times the
    // node's soil modulus, plus its distributed load), force/length, and where it stored one: the
    // finite-difference pass adds the side-resistance couples to it rather than to W_Copy.
    Fixed_Array<double, 1, Max_Nodes> Node_Soil_Movement_Load;
    Fixed_Array<Logical, 1, Max_Nodes> b_Soil_Movement_Load_Stored;
};
inline Soil_Movement_Type Soil_Movement;

struct Axial_Thrust_List_Type {
    Fixed_Array<double, 1, Max_Thrusts> MC_Thrust;  // ascending without repeats, kips (US) or kN (SI)
    int i_Number_of_Thrusts;                        // at most 100
};
inline Axial_Thrust_List_Type Axial_Thrust_List;
