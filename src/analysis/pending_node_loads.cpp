// Stand-ins for the node loads that are not computed yet. Each refuses the run (Runtime Error 63)
// when the input holds data that it would turn into loads, and is exact when there are none.
#include "analysis/node_loads.h"
#include "records/problem_data.h"
#include "records/tip_and_side_curves.h"
#include "base/not_built.h"
#include "base/run_status.h"

void Compute_Side_Resistance_Moments() {
    if (Is_True(Run_Status.ib_UseLRFD) || !Is_True(Run_Status.ib_UseSideResistanceMoment)) return;
    if (Tip_And_Side_Curves.i_Side_Resistance_Points > 0) Report_Not_Built("side-resistance moments along the pile,");
}

void Assign_Soil_Movement_To_Nodes(int /*n*/, int /*k*/) { Report_Not_Built("lateral soil movements,"); }

void Compute_LRFD_Distributed_Loads() {
    for (int j = 1; j <= LRFD_Loads.i_Number_of_LRFD_Loads && j <= Max_LRFD_Loads; ++j) {
        if (LRFD_Loads.LRFD_Load_Dist_Points(j) > 0) {
            Report_Not_Built("distributed lateral loads of LRFD loads,");
            return;
        }
    }
}

double fn_LRFD_Distributed_Load_at_Node(int /*i*/, int /*lc*/) { return 0.0; }
