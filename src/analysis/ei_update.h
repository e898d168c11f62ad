// Bending stiffness of the nodes between finite-difference passes, and the iteration aids.
#pragma once

#include "platform/logical.h"

// The yielded zones of the latest stiffness update, which the pushover analysis reads to find
// plastic hinges. Cleared at the start of every Update_Nonlinear_EI.
struct Yield_Zone_State_Type {
    Logical b_Yield_Zone_1;       // some node passed yield in the latest update
    Logical b_Yield_Zone_2;       // a yielded node lies apart from the zone of the first ones
    int i_Yield_Zone_Last_Node;   // the last node of that first zone
};
inline Yield_Zone_State_Type Yield_Zone_State;

// Index of the axial-thrust curve for the thrust q (kips in US runs, kN in SI runs): the first j
// in list order with MC_Thrust(j) <= q < MC_Thrust(j + 1), else the last thrust's index when q is
// at or above it, else 1; never below 1. For an ascending list, the largest v with
// MC_Thrust(v) <= q.
int Find_Thrust_Index(double q);

// The factor from the bending tables' units to the node arrays': 1000 in US runs (kips to lb in
// moments and stiffnesses), 1 in SI runs.
double Curve_Unit_Factor();

// The secant bending stiffness of node i (internal units, lb-in^2 or kN-m^2) on the curve of
// section s at thrust index j, for the node's moment M_Node(i) and its curvature from the
// current deflections. Sets EI_Initial_Node(i) to the curve's first-point stiffness; marks the
// node yielded, and updates Yield_Zone_State, when its curvature reaches the curve's yield
// point. A curve without points records Runtime Error 65 and returns 0.
double fn_Node_EI_From_Moment_Curvature(int i, int s, int j);

// Sets EI_Node of every node from the moment-curvature tables at thrust index v and thrust q
// (kips in US runs, kN in SI runs): the node's moment is computed from the current deflections,
// elastic sections (type 11) are left alone, elastic-plastic ones (type 12) follow their moment
// capacity, and between two listed thrusts the stiffness is interpolated linearly in the thrust.
// Returns with i_Error_Code set after Runtime Error 65.
void Update_Nonlinear_EI(int v, double q);

// EI_Previous := EI_Node for nodes 1..n.
void Save_Previous_EI();

// Averages the stiffness with that of the previous iteration against oscillation under tension
// (q < 0) after 100 iterations; countdown is the caller's and holds off convergence meanwhile.
void Damp_EI_Oscillation(int iteration, int& countdown, double q);
