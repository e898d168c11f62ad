// Bending stiffness of the nodes between finite-difference passes, and the iteration aids.
#pragma once

// Index of the axial-thrust curve for the thrust q (kips in US runs, kN in SI runs): the largest
// v with MC_Thrust(v) <= q, 1 below the first thrust, and never below 1.
int Find_Thrust_Index(double q);

// Sets EI_Node of every node from the moment-curvature tables at thrust index v and thrust q.
void Update_Nonlinear_EI(int v, double q);

// EI_Previous := EI_Node for nodes 1..n.
void Save_Previous_EI();

// Averages the stiffness with that of the previous iteration against oscillation under tension
// (q < 0) after 100 iterations; countdown is the caller's and holds off convergence meanwhile.
void Damp_EI_Oscillation(int iteration, int& countdown, double q);
