// The soil phases the run sequence calls once per run: the layering correction and the p-y
// curves printed at the specified depths.
#pragma once

void Compute_Layering_Correction();
// mode 0: print now; 1: only fill the output points for the later print; 2: print with the
// deflection envelope of the load cases.
void Report_PY_Curves_at_Specified_Depths(int mode);
