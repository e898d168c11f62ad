// Stand-in for the summary of the pile-head responses that is not computed yet.
#include "analysis/analysis_phases.h"

void Write_Pile_Head_Response_Summary() {}
