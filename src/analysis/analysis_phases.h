// The analyses the run sequence calls around the load-case loop.
#pragma once

void Assign_Nodes_To_Sections(int n);
void Write_Pile_Head_Response_Summary();
void Run_Head_Stiffness_Analysis();
void Report_Head_Stiffness_Matrix();
void Run_Pushover_Analysis();
void Run_Pile_Buckling_Analysis();
// The study of the pile-head deflection of converged case lc against the pile length.
void Compute_Ytop_vs_Pile_Length(int lc);
