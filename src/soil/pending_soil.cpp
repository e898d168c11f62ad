// The stand-in of the layering correction while it is not built yet. It fills the equivalent
// depths that hold without it, the physical depths of the layer tops below the ground, which the
// wedge criteria read; an input that asks for the correction itself stops with Runtime Error 63.
#include "records/node_arrays.h"
#include "records/soil_layer_table.h"
#include "base/edit_format.h"
#include "base/not_built.h"
#include "base/run_status.h"
#include "soil/layer_work.h"
#include "soil/soil_phases.h"

void Compute_Layering_Correction() {
    Write_Formatted(Unit_Messages, "(A,/)", {"Starting computations of layering depth corrections"});
    auto& eq = Layering_Correction_Arrays;
    const int n = Soil_Layer_Table.i_Number_of_Layers;
    if (n == 1) {
        eq.XLayerTop_Eq(1) = 0.0;
        return;
    }
    for (int k = 2; k <= n && k <= Max_Layers; ++k)
        eq.XLayerTop_Eq(k) = Soil_Layer_Table.XLayerTop(k) - Analysis_Scalars.XGround;
    if (n >= 2 && Is_True(Run_Status.ib_UseLayeringCorrection))
        Report_Not_Built("the layering correction by equivalent depths,");
}
