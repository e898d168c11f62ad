// The layering correction by equivalent depths (Georgiadis 1983): each layer below the first
// gets the depth below the ground surface at which a deposit of its own soil, starting at the
// surface, would have accumulated the ultimate lateral resistance (integrated over depth) that
// the layers above it provide. Compute_Layering_Correction (soil_phases.h) drives it once per run;
// these are its parts. Internal units: lb and in (US runs) or kN and m (SI runs).
#pragma once

// --- the resistance integrals ---

// F1 of layer k >= 2: its ultimate resistance sampled at 101 points from its top down to its
// bottom or the pile tip, whichever is shallower, at its equivalent depths, and integrated by
// Simpson's rule. Writes F1_Layer(k).
void Compute_F1(int k);
// The same for layer 1, whose equivalent depths are its depths below the ground.
void Compute_F1_Top_Layer();

// --- the equivalent-depth solvers ---

// Each sets XLayerTop_Eq(k) of layer k: its physical depth below the ground when F0_Layer(k) is
// nil, otherwise the depth at which the resistance of the layer's own soil, accumulated from the
// surface in steps of 1 cm, reaches F0_Layer(k). A search that cannot get there (a resistance
// that stays zero or is not a number, a unit system without a step) stops after a bounded number
// of steps, keeps the physical depth and counts warning Warning_Equivalent_Depth_Not_Found.
// False after the layer's own input error (a frictional soil without a friction angle), which
// ends the correction; errors of the property functions on the way do not make it false.
bool Solve_Eq_Depth_Soft_Clay(int k);
bool Solve_Eq_Depth_Stiff_Clay_Free_Water(int k);
bool Solve_Eq_Depth_Stiff_Clay_No_Water(int k);
bool Solve_Eq_Depth_Reese_Sand(int k);
bool Solve_Eq_Depth_API_Sand(int k);
bool Solve_Eq_Depth_Cemented_Silt(int k);

// The steps of 1 cm a search takes at most: 10 km of soil.
inline constexpr int Max_Equivalent_Depth_Steps = 1000000;
// The warning of a layer whose equivalent depth was not found.
inline constexpr int Warning_Equivalent_Depth_Not_Found = 3700;
