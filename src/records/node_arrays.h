// The node arrays of the lateral analysis, the scalars of the current pass and case, and the
// node-to-section map. The pile is cut into N equal increments, n = N + 1 nodes (at most 501),
// node 1 the pile head and node n the tip. The arrays have slots -1..506 because several writers
// clear or fill 505 nodes at once and slot n + 1 holds the deflection extrapolated below the
// tip; the two points above the head are scalars (Y_Node_0, Y_Node_Minus_1).
// Internal units: lb and in (US runs) or kN and m (SI runs); "length" and "force" below are
// those units.
#pragma once

#include "platform/fixed_array.h"
#include "platform/logical.h"
#include "base/limits.h"

using Node_Real_Array = Fixed_Array<double, -1, 506>;

struct Node_Arrays_Type {
    Node_Real_Array X_Node;            // depth along the pile axis below the head, (i - 1) h, length;
                                       // the tip node is Pile_Length exactly
    Node_Real_Array Z_Node;            // vertical depth, X_Node cos(batter), length
    Node_Real_Array Y_Node;            // lateral deflection, length; slot n + 1 extrapolated below the tip
    Node_Real_Array Es_Node;           // secant soil modulus, force/length^2
    Node_Real_Array EI_Node;           // bending stiffness of the current pass, force length^2
    Node_Real_Array W_Node;            // distributed lateral load, force/length, positive with y
    Node_Real_Array M_Node;            // bending moment, force length (in-lb or kN-m)
    Node_Real_Array V_Node;            // shear, force
    Node_Real_Array P_Node;            // soil reaction, force/length
    Node_Real_Array Slope_Node;        // slope dy/dx, radians
    Node_Real_Array Mn_Node;           // moment capacity of elastic-plastic nodes, force length
    Node_Real_Array EI_Initial_Node;   // initial (uncracked) bending stiffness, force length^2
    Node_Real_Array Vcap_Node;         // shear capacity of elastic-plastic nodes, force
    Node_Real_Array W_Copy;            // distributed load of the case without side-resistance couples
    Node_Real_Array Px_Node;           // axial force, force; Head_Thrust at every node 1..n
    Node_Real_Array Side_Couple_Node;  // side-resistance couple of a node pair, force/length
                                       // (added at the upper node, subtracted at the lower)
    Node_Real_Array Side_Couple_Load_Node;  // the couple signed by the current deflection gradient
    Node_Real_Array EI_Previous;       // EI_Node of the previous iteration
    Fixed_Array<Logical, 1, Max_Nodes> b_Node_Yielded;  // passed yield in the latest stiffness update
};
inline Node_Arrays_Type Node_Arrays;

struct Analysis_Scalars_Type {
    // section values at the last depth given to Get_Pile_Properties_at_Depth
    double Diameter_at_Depth;     // p-y width or diameter, length
    double Inertia_at_Depth;      // moment of inertia, length^4
    double Area_at_Depth;         // area, length^2
    double EI_at_Depth;           // bending stiffness, force length^2
    double Width_at_Depth;        // width, length
    double XGround;               // depth of the ground surface below the pile head, length
    double Number_of_Cycles;      // cycles of cyclic loading
    double Head_Thrust;           // axial thrust at the head in the current case, force
    double Increment_Length;      // h = Pile_Length / N, length
    double dY_Max;                // largest change of deflection in the last pass, length
    double dY_Max_Previous;       // dY_Max of the pass before (0 at the first pass of a case)
    int i_dY_Max_Node;            // node of dY_Max (2 stands for nodes 1 and 2)
    double Delta_dY_Max;          // abs(dY_Max - dY_Max_Previous)
    double dY_Min;                // smallest dY_Max of the iterations of the case
    // the pile-head boundary values; after a solution the results writer stores the computed
    // shear, moment or both where they were not prescribed
    double Head_Deflection;       // length
    double Head_Shear;            // force
    double Head_Moment;           // force length
    double Head_Slope;            // radians
    double Head_Rot_Stiffness;    // force length per radian
    int i_Head_Load_Type;         // 1..5 of the current case
    double Tip_Shear;             // shear applied at the tip in the current pass, force
    double Tip_Moment;            // moment applied at the tip in the current pass, force length
    double Y_Node_0;              // deflection one increment above the head, length
    double Y_Node_Minus_1;        // deflection two increments above the head, length
    // the equilibrium check of the results; its nodes are kept in Run_Status
    double Max_Force_Imbalance;   // force imbalance of greatest magnitude
    double Max_Moment_Imbalance;  // moment imbalance of greatest magnitude
    int i_Number_of_Property_Points;   // 2 x sections
    int i_Number_of_Nodes;             // n = N + 1
    int i_Current_First_Node;          // nodes of the layer a p-y criterion is processing
    int i_Current_Last_Node;
    int i_Print_Increment;             // node step of the report's node table
};
inline Analysis_Scalars_Type Analysis_Scalars;

struct Section_Node_Map_Type {
    Fixed_Array<int, 1, Max_Nodes> Node_Section;           // pile section (1..20) of node i
    Fixed_Array<int, 1, Max_Sections> Section_First_Node;  // first node of section s, 0 when none
    Fixed_Array<int, 1, Max_Sections> Section_Last_Node;   // last node of section s, 0 when none
};
inline Section_Node_Map_Type Section_Node_Map;
