// The steps that the iteration of a load case and the trials of the studies share: the nodes of
// the mesh, the pile-head values of a load type, the starting soil moduli with the rock pre-pass, the thrust of the
// bending curves, the bending-stiffness updates, and the tests made after every
// finite-difference pass.
#pragma once

// Nodes 1..n of the mesh at Increment_Length: depth along the pile (i - 1) h, vertical depth
// through the batter, and the section's stiffness there in EI_Node (and EI_Initial_Node when
// with_initial_ei); the tip node is then set to Pile_Length exactly. with_loads places the
// distributed loads of profile i_Dist_Load_Case in W_Node and W_Copy, in conventional runs only
// (an LRFD run places its loads by category afterwards).
void Place_Nodes(int n, bool with_loads, bool with_initial_ei);

// The head thrust in the unit of the bending-curve tables: kips in US runs (Head_Thrust in lb),
// kN in SI runs.
double Curve_Thrust();

// i_Head_Load_Type := t and the two head values where type t puts them: 1 shear and moment,
// 2 shear and slope, 3 shear and rotational stiffness, 4 deflection and moment, 5 deflection and
// slope. Head values the type does not name keep theirs; a type outside 1..5 sets none.
void Set_Head_Values(int t, double c1, double c2);

// The rock layers that the pre-pass evaluates: a load case evaluates the vuggy-limestone and
// the massive-rock layers, a study trial only the vuggy-limestone ones (its massive-rock layers
// first meet their criterion in the p-y pass after the first finite-difference pass).
enum class Rock_Pre_Pass_Layers { Vuggy_And_Massive, Vuggy_Only };

// Es_Node of nodes 1..n: 0 above the ground surface, 50000.0 at or below it. After each node
// the rock layers holding nodes are evaluated again; the rock count goes on from where it
// stands, so every such layer ends up flagged. Returns with i_Error_Code set on a criterion's
// error.
void Set_Starting_Moduli(int n, Rock_Pre_Pass_Layers layers);

// The first stiffness update of a case or trial, for its head thrust; only in a pile analysis
// with bending curves (i_Analysis_Type 3 or more), otherwise the nodes keep the elastic
// stiffness of their sections.
void Update_Stiffness_For_Head_Thrust();

// The stiffness update after the p-y pass of iteration it: Save_Previous_EI, Update_Nonlinear_EI
// and Damp_EI_Oscillation with the caller's countdown; only when the first update runs.
void Update_Stiffness_After_Pass(int it, int& countdown);

// The deflections of nodes 1..i_Number_of_Nodes and the largest change of deflection are finite
// numbers. Not only not-a-number fails: an infinite deflection would pass the later tests (a
// linear pile converges before the deflection limit is tested) and be taken as a result.
bool Deflections_Are_Finite();

// The convergence test after pass it: dY_Max within the tolerance (equality accepted), at least
// six passes, and the stiffness-damping countdown at most i_Max_EI_Changes.
bool Pass_Has_Converged(int it, int countdown);

// The head deflection has reached the deflection limit (equality included).
bool Head_Deflection_At_Limit();
