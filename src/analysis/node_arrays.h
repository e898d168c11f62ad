// The node arrays of the lateral analysis (slots -1..506, node 1 the pile head), the scalars of
// the current pass and case, and the node-to-section map. Internal units: lb and in (US) or
// kN and m (SI).
#pragma once

#include "platform/fixed_array.h"
#include "platform/logical.h"
#include "run/limits.h"

using Node_Real_Array = Fixed_Array<double, -1, 506>;

struct Node_Arrays_Type {
    Node_Real_Array X_Node;            // depth along the pile axis below the head, length
    Node_Real_Array Z_Node;            // vertical depth, X_Node cos(batter), length
    Node_Real_Array Y_Node;            // lateral deflection, length
    Node_Real_Array Es_Node;           // secant soil modulus, force/length^2
    Node_Real_Array EI_Node;           // bending stiffness of the current pass, force length^2
    Node_Real_Array W_Node;            // distributed lateral load, force/length
    Node_Real_Array M_Node;            // bending moment, force length
    Node_Real_Array V_Node;            // shear, force
    Node_Real_Array P_Node;            // soil reaction, force/length
    Node_Real_Array Slope_Node;        // slope dy/dx, radians
    Node_Real_Array Mn_Node;           // moment capacity of elastic-plastic nodes
    Node_Real_Array EI_Initial_Node;   // initial bending stiffness
    Node_Real_Array Vcap_Node;         // shear capacity of elastic-plastic nodes
    Node_Real_Array W_Copy;            // distributed load without side-resistance couples
    Node_Real_Array Px_Node;           // axial force, force
    Node_Real_Array Side_Couple_Node;
    Node_Real_Array Side_Couple_Load_Node;
    Node_Real_Array EI_Previous;       // EI_Node of the previous iteration
    Fixed_Array<Logical, 1, Max_Nodes> b_Node_Yielded;
};
inline Node_Arrays_Type Node_Arrays;

struct Analysis_Scalars_Type {
    // section values at the last depth given to Get_Pile_Properties_at_Depth
    double Diameter_at_Depth;     // p-y width (PY_Width_at_Depth)
    double Inertia_at_Depth;
    double Area_at_Depth;
    double EI_at_Depth;
    double Width_at_Depth;
    double XGround;               // ground surface below the pile head, length
    double Number_of_Cycles;      // cycles of cyclic loading
    double Head_Thrust;           // axial thrust at the head, force
    double Increment_Length;      // h = Pile_Length / N
    double dY_Max;                // largest change of deflection in the last pass
    double dY_Max_Previous;
    int i_dY_Max_Node;
    double Delta_dY_Max;
    double dY_Min;
    double Head_Deflection, Head_Shear, Head_Moment, Head_Slope, Head_Rot_Stiffness;
    int i_Head_Load_Type;         // 1..5
    double Tip_Shear, Tip_Moment;
    double Y_Node_0, Y_Node_Minus_1;   // the two points above the head
    int i_Number_of_Property_Points;   // 2 x sections
    int i_Number_of_Nodes;             // N + 1
    int i_Current_First_Node, i_Current_Last_Node;
    int i_Print_Increment;
};
inline Analysis_Scalars_Type Analysis_Scalars;

struct Section_Node_Map_Type {
    Fixed_Array<int, 1, Max_Nodes> Node_Section;
    Fixed_Array<int, 1, Max_Sections> Section_First_Node;
    Fixed_Array<int, 1, Max_Sections> Section_Last_Node;
};
inline Section_Node_Map_Type Section_Node_Map;
