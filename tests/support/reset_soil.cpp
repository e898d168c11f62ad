#include "soil/layer_work.h"
#include "soil/py_curve_work.h"
#include "support/reset_records.h"

void Reset_Soil_Records() {
    Layer_Rock_Flags = {};
    Layering_Correction_Arrays = {};
    Layer_Node_Ranges = {};
    PY_Curve_Work = {};
}
