// Loads placed at the nodes before the iterations of a load case: the lateral soil movement at
// every node, which the p-y criteria turn into a distributed load, and the couples of the
// vertical side resistance of a rotating pile, which the finite-difference pass adds to the
// distributed load with the sign of the current rotation.
// Writes Node_Soil_Movement, Side_Couple_Node; reads Soil_Movement profiles, Tip_And_Side_Curves
// (side-resistance table), X_Node, Increment_Length, i_Number_of_Nodes, Pile_Batter_Angle and
// the pile's p-y width at a depth.
#include <cmath>

#include "analysis/node_loads.h"
#include "base/run_status.h"
#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_properties.h"
#include "records/tip_and_side_curves.h"

namespace {

// Two profile points closer than this (in or m) are a step in the soil movement.
constexpr double Soil_Move_Step = 1e-5;

}  // namespace

double fn_Side_Resistance_at_Depth_X(double x) {
    const auto& t = Tip_And_Side_Curves;
    const int m = t.i_Side_Resistance_Points < Max_Tip_Side_Points ? t.i_Side_Resistance_Points : Max_Tip_Side_Points;
    if (m < 1) return 0.0;
    const auto& d = t.Side_Resistance_Depth;
    const auto& v = t.Side_Resistance_Value;
    if (x < d(1) || x > d(m)) return 0.0;
    if (x == d(1)) return v(1);
    if (x == d(m)) return v(m);
    for (int j = 2; j <= m; ++j) {
        if (d(j) == x) return v(j);
        if (d(j) > x) return v(j - 1) + (v(j) - v(j - 1)) / (d(j) - d(j - 1)) * (x - d(j - 1));
    }
    // Only a table whose depths do not ascend gets here.
    return 0.0;
}

void Compute_Side_Resistance_Moments() {
    auto& couple = Node_Arrays.Side_Couple_Node;
    couple.Fill(1, Max_Nodes, 0.0);
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    if (Is_True(Run_Status.ib_UseLRFD) || !Is_True(Run_Status.ib_UseSideResistanceMoment) || n < 3) return;
    const double h = Analysis_Scalars.Increment_Length;
    // n stays within the node arrays even when a caller's count does not.
    const int last = n < Max_Nodes ? n : Max_Nodes;
    for (int k = 3; k <= last - 1; k += 2) {
        // Side resistance at the vertical depths of nodes k - 1 .. k + 2.
        const double c = std::cos(Pile_Geometry.Pile_Batter_Angle);
        const double sa = fn_Side_Resistance_at_Depth_X((k - 2) * h * c);
        const double sb = fn_Side_Resistance_at_Depth_X((k - 1) * h * c);
        const double sc = fn_Side_Resistance_at_Depth_X(k * h * c);
        const double sd = fn_Side_Resistance_at_Depth_X((k + 1) * h * c);
        Get_Pile_Properties_at_Depth((k - 1) * h);
        const double b = Analysis_Scalars.Diameter_at_Depth;
        // The shear of the side resistance over the pair's increment, weighted towards its two
        // inner nodes, acting at half the width from the axis on either side (pi/2 rounded to
        // ten digits, 1/pi in full), as a couple spread over the increment.
        const double cpl = ((((sa + sb) + (sd + sc)) * 0.5 + (sb + sc)) * 0.25 + (sb + sc) * 0.5) * h * 1.570796327 * b *
                           2.0 * 0.31830988614222805 * b / h / h;
        couple(k - 1) = couple(k - 1) + cpl;
        couple(k) = couple(k) - cpl;
    }
}

int Case_Soil_Movement_Profile(int lc) {
    if (Is_True(Run_Status.ib_Soil_Move_All)) return lc;
    if (Is_True(Run_Status.ib_Soil_Move_One)) return 0;
    return -1;
}

void Assign_Soil_Movement_To_Nodes(int n, int k) {
    auto& sm = Soil_Movement;
    if (k < 0 || k > Max_DL_Profiles) return;
    const int last = n < Max_Nodes ? n : Max_Nodes;
    const int m = sm.i_Soil_Move_Points(k) < Max_Soil_Move_Points ? sm.i_Soil_Move_Points(k) : Max_Soil_Move_Points;
    auto d = [&](int j) { return sm.Soil_Move_Depth(j, k); };
    auto u = [&](int j) { return sm.Soil_Move_Value(j, k); };
    int j = 2;
    for (int i = 1; i <= last; ++i) {
        const double x = Node_Arrays.X_Node(i);
        double movement = 0.0;
        if (m >= 2 && !(x < d(1) || x > d(m))) {
            // The search goes on from the previous node's point: the nodes descend the pile.
            while (j < m && d(j) < x) ++j;
            if (d(j) >= x) {
                if (std::fabs(d(j) - d(j - 1)) < Soil_Move_Step) {
                    movement = (u(j) + u(j - 1)) / 2.0;
                } else {
                    movement = u(j - 1) + (x - d(j - 1)) * (u(j) - u(j - 1)) / (d(j) - d(j - 1));
                }
            }
        }
        sm.Node_Soil_Movement(i) = movement;
    }
}
