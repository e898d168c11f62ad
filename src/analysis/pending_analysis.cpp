// Stand-ins for the summary and the buckling analysis that are not computed yet. A study that
// the input asks for stops the run with Runtime Error 63 instead of leaving its section out
// unannounced.
#include "analysis/analysis_phases.h"
#include "base/not_built.h"

void Write_Pile_Head_Response_Summary() {}
void Run_Pile_Buckling_Analysis() { Report_Not_Built("the pile buckling analysis,"); }
