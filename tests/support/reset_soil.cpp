#include "soil/layer_work.h"
#include "soil/py_curve_work.h"
#include "soil/py_output_points.h"
#include "soil/soil_properties_at_depth.h"
#include "support/reset_records.h"

void Reset_Soil_Records() {
    Layer_Rock_Flags = {};
    Layering_Correction_Arrays = {};
    Layer_Node_Ranges = {};
    PY_Curve_Work = {};
    PY_Output_Points = {};
    Soil_Property_Work = {};
}
