// The output points of the p-y curves printed at specified depths: their vertical depths and
// the largest deflection the load cases found there. Written by the printing of curves at
// specified depths; read by the criteria in report mode.
#pragma once

#include "records/py_input_tables.h"
#include "platform/fixed_array.h"

struct PY_Output_Points_Type {
    Fixed_Array<double, 1, Max_PY_Output_Depths> XPYOutput;       // vertical depth below the pile head, length
    Fixed_Array<double, 1, Max_PY_Output_Depths> PY_Output_YMax;  // largest |deflection| of the cases there,
                                                                  // length; 0 until curves are stretched
};
inline PY_Output_Points_Type PY_Output_Points;
