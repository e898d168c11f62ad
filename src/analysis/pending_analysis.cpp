// Stand-ins for the lateral analysis while the node-to-section map, the summaries and the
// studies after the load cases are not built yet.
#include "analysis/analysis_phases.h"

void Write_Pile_Head_Response_Summary() {}
void Run_Head_Stiffness_Analysis() {}
void Report_Head_Stiffness_Matrix() {}
void Run_Pushover_Analysis() {}
void Run_Pile_Buckling_Analysis() {}
