// Stand-in for the section analysis while the moment-curvature computation is not built yet.
// A pile analysis runs its cases with the elastic bending stiffness of the section data; a run
// for bending properties only, which would consist of nothing else, stops with Runtime Error 63.
#include "base/not_built.h"
#include "base/run_status.h"
#include "section/section_analysis.h"

void Compute_Section_Properties() {
    if (Run_Options.i_Analysis_Type == 2) Report_Not_Built("the moment-curvature analysis of the pile sections,");
}
