// Results of the load cases: the values at the node last processed and the maxima of the case
// (Pile_Maxima), the node results per case, the section maxima per case, the head values per
// case that the summaries and the stiffness matrix read, and the routines that fill them.
// Internal units: lb and in (US) or kN and m (SI).
#pragma once

#include "platform/fixed_array.h"
#include "platform/logical.h"
#include "base/limits.h"

struct Pile_Maxima_Type {
    double Node_Moment;         // bending moment at the node last processed
    double Node_Shear;          // shear at the node last processed
    double Node_Stress;         // combined axial and bending stress at the node last processed
    double Node_Slope;          // slope at the node last processed
    double Node_Soil_Reaction;  // soil reaction per length at the node last processed
    double Pile_Head_Slope;     // slope at the pile head
    double Max_Moment;          // moment of greatest magnitude (signed)
    double Depth_Max_Moment;    // its X_Node depth
    double Max_Shear;           // shear of greatest magnitude (signed)
    double Depth_Max_Shear;     // its depth
    double Max_Stress;          // stress of greatest magnitude
};
inline Pile_Maxima_Type Pile_Maxima;

using Node_Case_Table = Fixed_Array2<double, 1, Max_Nodes, 1, Max_Load_Cases>;

struct Case_Node_Results_Type {
    Node_Case_Table Case_Y;    // deflection of node i in case c
    Node_Case_Table Case_M;    // moment
    Node_Case_Table Case_V;    // shear
    Node_Case_Table Case_P;    // soil reaction
    Node_Case_Table Case_EI;   // bending stiffness
    Fixed_Array<double, 1, Max_Nodes> Deflection_Envelope;  // largest |y| over the solved cases
};
inline Case_Node_Results_Type Case_Node_Results;

struct Section_Case_Maxima_Type {
    Fixed_Array2<double, 1, Max_Sections, 1, Max_Load_Cases> Section_Case_Max_M;  // signed
    Fixed_Array2<double, 1, Max_Sections, 1, Max_Load_Cases> Section_Case_Max_V;  // signed
    Fixed_Array2<int, 1, Max_Sections, 1, Max_Load_Cases> i_Node_Max_M;
    Fixed_Array2<int, 1, Max_Sections, 1, Max_Load_Cases> i_Node_Max_V;
};
inline Section_Case_Maxima_Type Section_Case_Maxima;

// Slots of the per-case summary: the load cases, or the steps of the stiffness-matrix and
// pushover studies.
inline constexpr int Max_Case_Summary_Slots = 204;
using Case_Summary_Array = Fixed_Array<double, 1, Max_Case_Summary_Slots>;

struct Case_Summary_Type {
    Case_Summary_Array Case_Ytop;              // Y_Node(1)
    Case_Summary_Array Case_Slope_Top;         // Pile_Head_Slope
    Case_Summary_Array Case_Mtop;              // moment at node 1
    Case_Summary_Array Case_Vtop;              // shear at node 1
    Case_Summary_Array Case_Head_Deflection;   // Y_Node(1), second copy
    Case_Summary_Array Case_Head_Rotation;     // Pile_Head_Slope, second copy
    Case_Summary_Array Case_Head_Shear;        // shear at node 1, third copy
    Case_Summary_Array Case_Max_Moment;
    Case_Summary_Array Case_Max_Shear;
    Case_Summary_Array Case_Depth_Max_Moment;
    Case_Summary_Array Case_Depth_Max_Shear;
    Fixed_Array<Logical, 1, Max_Load_Cases> b_Case_Solved;  // the case converged
    int i_Zero_Deflection_Points;  // sign changes of the deflection in the last solved case
};
inline Case_Summary_Type Case_Summary;

// Load case 1's first head value, second head value and thrust, kept around the stiffness matrix.
inline Fixed_Array<double, 1, 3> Kmatrix_Case1;

// Moment, shear, slope and combined stress at node i from the final deflections. The nodes of a
// pass must be processed in ascending order from node 1 (the shear uses the moment above).
void Compute_Node_Forces(int i);

// The soil reaction per length at node i: -Es y, or -Es (y - the soil's movement) where soil
// movement is in use; 0 where that is not a number at a node of no deflection.
double Soil_Reaction_At_Node(int i);

// A result of a per-node plot record as written: 0 below 1e-20 in magnitude (the stored values
// stay as they are).
double Output_Value(double v);

// The first node at which a value of the results table (deflection, slope, moment, shear, soil
// reaction, combined stress) would not be a finite number, with what names that value; 0 when
// every value is finite. Stores no result.
int First_Node_Not_Finite(const char*& what);

// The results of load case c after its iterations: plot Lines 9 and 9a for every case; for a
// converged case the stored results, maxima, report section and Line 10 of every node.
void Write_Load_Case_Results(int c, int iterations, Logical converged, Logical analysed);
