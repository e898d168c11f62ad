// Stand-in for the section analysis while the moment-curvature computation is not built yet:
// it computes nothing, so pile analyses keep the elastic stiffness of the section data.
#include "section/section_analysis.h"

void Compute_Section_Properties() {}
