// Moment-curvature analysis of the pile section i_Current_Section.
#pragma once

void Compute_Section_Properties();
