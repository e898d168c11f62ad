// Stand-ins for the soil phases while the layering correction and the printed p-y curves are
// not built yet.
#include "soil/soil_phases.h"

void Compute_Layering_Correction() {}
void Report_PY_Curves_at_Specified_Depths(int /*mode*/) {}
