// Results kept per load case for the summaries and the stiffness matrix.
#pragma once

#include "platform/fixed_array.h"
#include "run/limits.h"

using Node_Case_Table = Fixed_Array2<double, 1, Max_Nodes, 1, Max_Load_Cases>;

struct Case_Node_Results_Type {
    Node_Case_Table Case_Y;    // deflection per node and case
    Node_Case_Table Case_M;    // moment
    Node_Case_Table Case_V;    // shear
    Node_Case_Table Case_P;    // soil reaction
    Node_Case_Table Case_EI;   // bending stiffness
    Fixed_Array<double, 1, Max_Nodes> Deflection_Envelope;  // largest |y| over the cases so far
};
inline Case_Node_Results_Type Case_Node_Results;

struct Section_Case_Maxima_Type {
    Fixed_Array2<double, 1, Max_Sections, 1, Max_Load_Cases> Section_Case_Max_M;
    Fixed_Array2<double, 1, Max_Sections, 1, Max_Load_Cases> Section_Case_Max_V;
};
inline Section_Case_Maxima_Type Section_Case_Maxima;

struct Pile_Maxima_Type {
    double Max_Moment;
    double Max_Moment_Depth;
    double Max_Shear;
};
inline Pile_Maxima_Type Pile_Maxima;

// Load case 1's first head value, second head value and thrust, kept around the stiffness matrix.
inline Fixed_Array<double, 1, 3> Kmatrix_Case1;
