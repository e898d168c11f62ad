// One linear finite-difference solution of the pile as a beam-column on springs,
// EI y'''' + Px y'' + Es y - W = 0, with the stiffnesses, soil moduli, thrust and loads now held
// at the nodes, and the change of deflection against the pass before.
#pragma once

#include "analysis/dense_solver.h"
#include "platform/fixed_array.h"
#include "platform/logical.h"
#include "base/limits.h"

// Work storage of the pass: the two-term recursion y(k) = A(k) y(k-1) - B(k) y(k-2) + D(k) + E(k)
// (C holds the row pivots, D the distributed loads, E the tip shear and moment) and the head
// system. Rewritten by every pass; the head solution and the parts of the head matrix that a
// pass does not use keep what an earlier pass left, as the failure dump shows them.
struct FD_Pass_Work_Type {
    Fixed_Array<double, 1, Max_Nodes> A;
    Fixed_Array<double, 1, Max_Nodes> B;
    Fixed_Array<double, 1, Max_Nodes> C;
    Fixed_Array<double, 1, Max_Nodes> D;
    Fixed_Array<double, 1, Max_Nodes> E;
    Head_Matrix Head_A;     // 5 x 5 by columns
    Head_Vector Head_B;     // right-hand side
    Head_Vector Head_X;     // solution: y(3) or y(2) first, y(-1) last
    int i_Head_Order;       // 5 for load types 1 to 3, 4 for type 4
    // --- derived ---
    // True when the pass solved a system under a compressive thrust that is not positive
    // definite: the thrust has taken away the lateral stiffness of the pile, and the solution
    // is an equilibrium past the critical load, with no physical meaning.
    Logical b_Lateral_Stiffness_Lost;
};
inline FD_Pass_Work_Type FD_Pass_Work;

// One pass over nodes 1..i_Number_of_Nodes. iteration is the caller's pass counter; the first
// pass of a case (iteration 1) restarts dY_Max_Previous and the tip moment. On a failure the
// run error code is set and the deflections are left as the previous pass left them.
void Solve_Pile_Deflection_FD(int iteration);

// Whether the system of the last pass is positive definite, by the signs of the pivots of its
// symmetric elimination from the tip up: the recursion's pivots of rows n..3, then the pivots of
// the pile-head rows once the head condition has eliminated the points above the head (y(2)
// alone for load types 4 and 5, y(2) and then y(1) for types 1 to 3). A pivot that is not a
// number does not count as not positive: the not-a-number tests report it.
bool System_Is_Positive_Definite(int n, double h);

// Refuses a zero bending stiffness at any of the nodes 1..n with Runtime Error 61 (code 261),
// since the recursion and the head system divide by it. Returns false when it refused.
bool Check_Node_Stiffness(int n);
