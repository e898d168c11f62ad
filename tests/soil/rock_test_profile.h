// Helpers of the rock and residual-soil criterion tests: an output point of a printed curve, the
// lines of a printed table and plot file, and a whole layer's criterion call at chosen nodes.
#pragma once

#include <string>

#include "records/node_arrays.h"
#include "records/py_input_tables.h"
#include "base/run_status.h"
#include "soil/py_output_points.h"

namespace rock_test {

// Report mode with one output point at vertical depth z on a vertical pile.
inline void Print_At(double z) {
    Run_Options.i_PrintPYCurves = 1;
    Node_Arrays.X_Node(1) = z;
    PY_Output_Points.XPYOutput(1) = z;
    PY_Output_Depths.PY_Output_Record(1).Depth = z;
    Analysis_Scalars.i_Current_First_Node = Analysis_Scalars.i_Current_Last_Node = 1;
}

// The layer's criterion is called for nodes first .. last only.
inline void Nodes(int first, int last) {
    Analysis_Scalars.i_Current_First_Node = first;
    Analysis_Scalars.i_Current_Last_Node = last;
}

// A row of a printed p-y table from its two 12-column cells.
inline std::string Row(const std::string& y, const std::string& p) { return "  " + y + "      " + p; }

// A plot record: the values, then the label from column 120.
inline std::string Plot_Line(const std::string& values, const std::string& label) {
    return values + std::string(119 - values.size(), ' ') + label;
}

// p- and y-multipliers constant over the first 1000 length units.
inline void Set_Multipliers(double p, double y) {
    Run_Status.ib_UsePYModifiers = L_True;
    PY_Modifier_Table.i_Number_of_PYMod_Points = 2;
    PY_Modifier_Table.XPYMod(1) = 0.0;
    PY_Modifier_Table.XPYMod(2) = 1000.0;
    PY_Modifier_Table.PMult(1) = PY_Modifier_Table.PMult(2) = p;
    PY_Modifier_Table.YMult(1) = PY_Modifier_Table.YMult(2) = y;
}

}  // namespace rock_test
