// The soil phases the run sequence calls once per run: the layering correction and the p-y
// curves printed at the specified depths.
#pragma once

#include <span>

#include "platform/fixed_array.h"
#include "base/limits.h"
#include "soil/py_criteria.h"

void Compute_Layering_Correction();

// What the printing of curves reads and calls from the lateral analysis, which lies above the
// soil in the layers of the engine: the caller hands them in.
struct PY_Curve_Print_Services {
    // The largest |deflection| of each node of the regular mesh over the analysed load cases,
    // length; read in mode 2 only (may be null otherwise).
    const Fixed_Array<double, 1, Max_Nodes>* Deflection_Envelope = nullptr;
    // The node-to-section map, rebuilt with the regular mesh (may be null when no map is kept).
    void (*Assign_Nodes_To_Sections)(int n) = nullptr;
};

// The p-y curves at the output depths of the input, each printed by its layer's criterion in
// report mode (i_PrintPYCurves non-zero). mode 0: print now; 1: only check the output depths and
// place them as temporary points, for a later print; 2: print with each curve stretched to the
// deflection envelope of the load cases. The output depths become temporary points of the node
// arrays; afterwards the regular mesh is rebuilt (not in mode 1, nor after a criterion's error,
// which ends the run). An output depth above the ground ends with Input Data Error 23 (code 123).
void Report_PY_Curves_at_Specified_Depths(int mode, const PY_Curve_Print_Services& services);
// The same with the criteria of the given table (a test gives one with criteria of its own).
void Report_PY_Curves_at_Specified_Depths(int mode, const PY_Curve_Print_Services& services,
                                          std::span<const PY_Criterion> criteria);
