// Iteration aids of the stiffness update, and the stand-in of the update itself: until the
// moment-curvature tables are computed the nodes keep the elastic stiffness of their sections.
// Writes EI_Node, EI_Previous; reads Axial_Thrust_List.
#include "analysis/ei_update.h"

#include "records/node_arrays.h"
#include "records/problem_data.h"
#include "base/run_status.h"

int Find_Thrust_Index(double q) {
    const auto& list = Axial_Thrust_List;
    int v = 1;
    for (int k = 1; k <= list.i_Number_of_Thrusts && k <= Max_Thrusts; ++k)
        if (list.MC_Thrust(k) <= q) v = k;
    return v;
}

void Update_Nonlinear_EI(int /*v*/, double /*q*/) {}

void Save_Previous_EI() {
    for (int i = 1; i <= Analysis_Scalars.i_Number_of_Nodes; ++i) Node_Arrays.EI_Previous(i) = Node_Arrays.EI_Node(i);
}

void Damp_EI_Oscillation(int iteration, int& countdown, double q) {
    if (!(q < 0.0 && iteration > 100)) return;
    if (countdown != 0) {
        countdown = countdown - 1;
        return;
    }
    for (int i = 1; i <= Analysis_Scalars.i_Number_of_Nodes; ++i)
        Node_Arrays.EI_Node(i) = (Node_Arrays.EI_Node(i) + Node_Arrays.EI_Previous(i)) * 0.5;
    countdown = 2 * Run_Options.i_Max_EI_Changes + 1;
}
