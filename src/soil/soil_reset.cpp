// The reset of the records declared in the headers of src/soil: Layer_Rock_Flags,
// Layering_Correction_Arrays, Layer_Node_Ranges, PY_Curve_Work, PY_Output_Points,
// Soil_Property_Work and Layer_Warning_Blocks_Written.
#include "soil/soil_reset.h"

#include "base/base_reset.h"
#include "soil/layer_warning_blocks.h"
#include "soil/layer_work.h"
#include "soil/py_curve_work.h"
#include "soil/py_output_points.h"
#include "soil/soil_properties_at_depth.h"

void Reset_Soil_Records() {
    Reset_Record(Layer_Rock_Flags);
    Reset_Record(Layering_Correction_Arrays);
    Reset_Record(Layer_Node_Ranges);
    Reset_Record(PY_Curve_Work);
    Reset_Record(PY_Output_Points);
    Reset_Record(Soil_Property_Work);
    Reset_Record(Layer_Warning_Blocks_Written);
}
