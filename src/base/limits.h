// Fixed limits of the engine's static tables.
#pragma once

inline constexpr int Max_Sections = 20;           // pile sections
inline constexpr int Max_Property_Points = 40;    // two per section
inline constexpr int Max_Nodes = 505;             // node arrays 1..505 (the mesh uses at most 501)
inline constexpr int Max_Pile_Increments = 500;
inline constexpr int Max_Layers = 40;             // soil layers read
inline constexpr int Max_Layer_Slots = 80;        // per-layer work arrays are twice as long
inline constexpr int Max_Layer_Points = 80;       // two property points per layer
inline constexpr int Max_Load_Cases = 100;
inline constexpr int Max_Thrusts = 100;
inline constexpr int Max_MC_Points = 150;         // points of one moment-curvature curve
inline constexpr int Max_Warning_Number = 10000;
inline constexpr int Max_Warning_Count = 10000;   // a warning's count stops growing here
inline constexpr int Max_Ignored_Option_Lines = 20;  // option lines the warning summary quotes
inline constexpr int Max_Path_Length = 256;
