// The report section "Computed Values of Pile Loading and Deflection" of a load case and its plot
// records Lines 9, 9a and 10.
#pragma once

// Values of one node as they are written (magnitudes below 1e-20 already zero).
struct Node_Output_Row {
    int Node;
    double Deflection;
    double Slope;
    double Moment;
    double Shear;
    double Soil_Reaction;
};

// Line 9 (case 1 only) and Line 9a with the completion code (1 converged, 0 not, 2 not analysed).
void Write_Case_Plot_Header(int c, int completion);
// The heading and the pile-head conditions of a converged case.
void Write_Case_Heading(int c);
// Chooses the wide or narrow node table and writes its four header lines.
void Write_Node_Table_Header();
// Line 10 of the node and, every i_Print_Increment nodes from node 1, its table row.
void Write_Node_Output(const Node_Output_Row& row);
// The notes on total stress and the output summary of the case.
void Write_Case_Notes_And_Summary(int c, int iterations);
