// The bending stiffness of every node from the moment-curvature curve of its section at the
// case's axial thrust, between two finite-difference passes, and the aids against stiffnesses
// that alternate between passes.
// Writes EI_Node, EI_Initial_Node, EI_Previous, b_Node_Yielded, Yield_Zone_State and, through
// the node forces, M_Node, V_Node, Slope_Node; reads MC_Curve_Tables, Axial_Thrust_List,
// Pile_Section, Pile_Property_Points, Section_Node_Map, Y_Node, Mn_Node.
#include "analysis/ei_update.h"

#include <cmath>

#include "analysis/case_results.h"
#include "base/message_block.h"
#include "base/run_status.h"
#include "records/mc_curve_tables.h"
#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/problem_data.h"

namespace {

// A section with no curve at the thrust of the case: it would give the node a stiffness of zero
// (a singular system) or one read from the tables of an earlier run. Values: section, thrust
// index, node.
const Message_Block No_Bending_Curve{
    Message_Kind::Runtime_Error, 65, Message_Files::Report_Then_Messages,
    {"", "", "**** Runtime Error No. 65 ****", "",
     "Problem:  Pile section {I0} has no moment-curvature curve for axial thrust number {I0},",
     "          so the bending stiffness of node {I0} cannot be computed.", "",
     "Solution: Check the axial thrust loads and the section data of that pile section.", ""}};

// The curvature of node i from the current deflections, rad per length; 0 at the tip, whose
// moment is zero.
double Node_Curvature(int i) {
    const auto& y = Node_Arrays.Y_Node;
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    const double h = Analysis_Scalars.Increment_Length;
    if (i == 1) return std::fabs(y(2) - 2.0 * y(1) + Analysis_Scalars.Y_Node_0) / (h * h);
    if (i < n) return std::fabs(y(i + 1) - 2.0 * y(i) + y(i - 1)) / (h * h);
    return 0.0;
}

// A node past yield joins the first yielded zone when it follows that zone's last node; any
// other yielded node marks a second zone.
void Mark_Node_Yielded(int i) {
    auto& zone = Yield_Zone_State;
    Node_Arrays.b_Node_Yielded(i) = L_True;
    if (!Is_True(zone.b_Yield_Zone_1)) {
        zone.b_Yield_Zone_1 = L_True;
        zone.i_Yield_Zone_Last_Node = i;
    } else if (i <= zone.i_Yield_Zone_Last_Node + 1) {
        zone.i_Yield_Zone_Last_Node = i;
    } else {
        zone.b_Yield_Zone_2 = L_True;
    }
}

// The section whose bending curves serve node i: the first section whose bottom lies at or
// below the node, so that a node on a boundary takes the section above. A node below every
// section's bottom (the tip by a rounding of the depths) takes the last section, as the section
// values at a depth do.
int Curve_Section(int i) {
    const int sections = Pile_Geometry.i_Number_of_Sections;
    const int last = sections < 1 ? 1 : (sections > Max_Sections ? Max_Sections : sections);
    for (int s = 1; s <= last; ++s)
        if (Pile_Property_Points.XProp(2 * s) >= Node_Arrays.X_Node(i)) return s;
    return last;
}

// The section the node-to-section map gives node i, within the table.
int Mapped_Section(int i, int fallback) {
    const int s = Section_Node_Map.Node_Section(i);
    return (s >= 1 && s <= Max_Sections) ? s : fallback;
}

// The curve (s, j) has points that the tables can hold; otherwise Runtime Error 65 for node i.
bool Curve_Has_Points(int i, int s, int j) {
    const bool in_tables = s >= 1 && s <= Max_Sections && j >= 1 && j <= Max_Thrusts;
    const int m = in_tables ? MC_Curve_Tables.i_MC_Num_Points(s, j) : 0;
    if (m >= 1 && m <= Max_MC_Points) return true;
    Report_Message_Block(No_Bending_Curve, {s, j, i});
    return false;
}

// Elastic-plastic node i: elastic below its moment capacity, else the secant stiffness at the
// capacity moment for the node's curvature. m is the node's moment in curve units.
void Update_Elastic_Plastic_Node(int i, int s, int v, double m) {
    auto& na = Node_Arrays;
    const double f = Curve_Unit_Factor();
    const double mn = na.Mn_Node(i) / f;
    const double first = MC_Curve_Tables.MC_Moment(s, v, 1);
    if (mn > std::fmax(first, m)) {
        na.EI_Node(i) = Analysis_Scalars.EI_at_Depth;
        na.EI_Initial_Node(i) = Analysis_Scalars.EI_at_Depth;
        return;
    }
    Mark_Node_Yielded(i);
    const double phi = Node_Curvature(i);
    if (phi == 0.0) {
        na.EI_Node(i) = Analysis_Scalars.EI_at_Depth;
        na.EI_Initial_Node(i) = Analysis_Scalars.EI_at_Depth;
        return;
    }
    na.EI_Node(i) = std::fabs(na.Mn_Node(i) / phi);
}

// Node i of any other section: its curve at thrust index v, interpolated in the thrust towards
// the curve at v + 1 when the thrust lies between the two.
void Update_Curve_Node(int i, int s, int v, double q) {
    const auto& list = Axial_Thrust_List;
    const double ei1 = fn_Node_EI_From_Moment_Curvature(i, s, v);
    if (Run_Status.i_Error_Code > 0) return;
    Node_Arrays.EI_Node(i) = ei1;
    if (!(v < list.i_Number_of_Thrusts && v < Max_Thrusts && q > list.MC_Thrust(1))) return;
    const double ei2 = fn_Node_EI_From_Moment_Curvature(i, s, v + 1);
    if (Run_Status.i_Error_Code > 0) return;
    const double span = list.MC_Thrust(v + 1) - list.MC_Thrust(v);
    // Thrusts given twice or out of order (a user-curve section keeps its own list) have no
    // span to interpolate over: the curve of the index stands.
    if (!(span > 0.0)) return;
    Node_Arrays.EI_Node(i) = ei2 - (ei2 - ei1) * (list.MC_Thrust(v + 1) - q) / span;
}

}  // namespace

int Find_Thrust_Index(double q) {
    const auto& list = Axial_Thrust_List;
    const int m = list.i_Number_of_Thrusts < Max_Thrusts ? list.i_Number_of_Thrusts : Max_Thrusts;
    // The first bracket T(j) <= q < T(j + 1) in list order: a user-curve section keeps its thrusts
    // in the order given, and the bracket found first is the pair of curves interpolated between.
    for (int j = 1; j <= m - 1; ++j)
        if (list.MC_Thrust(j) <= q && q < list.MC_Thrust(j + 1)) return j;
    if (m >= 1 && q >= list.MC_Thrust(m)) return m;
    // A thrust below the first (or one that is not a number) brackets nothing: index 0 would name
    // no curve, so the first curve serves.
    return 1;
}

double Curve_Unit_Factor() { return Run_Options.IUNITS == 1 ? 1000.0 : 1.0; }

double fn_Node_EI_From_Moment_Curvature(int i, int s, int j) {
    const auto& t = MC_Curve_Tables;
    if (!Curve_Has_Points(i, s, j)) return 0.0;
    const int m = t.i_MC_Num_Points(s, j);
    const double f = Curve_Unit_Factor();
    auto c = [&](int k) { return t.MC_Curvature(s, j, k); };
    auto mo = [&](int k) { return t.MC_Moment(s, j, k); };

    Node_Arrays.EI_Initial_Node(i) = f * t.MC_EI(s, j, 1);
    if (std::fabs(Node_Arrays.M_Node(i)) / f <= mo(1)) return f * t.MC_EI(s, j, 1);
    const double phi = Node_Curvature(i);
    if (phi <= c(1)) return f * t.MC_EI(s, j, 1);

    // A yield point outside the curve marks nothing.
    const int yield_point = t.i_MC_Yield_Point(s, j);
    if (t.i_MC_Yield_Flag(s, j) > 0 && yield_point >= 1 && yield_point <= m && phi >= c(yield_point))
        Mark_Node_Yielded(i);

    if (phi >= c(m)) return f * mo(m) / phi;
    for (int k = 1; k <= m - 1; ++k) {
        if (c(k) < phi && phi <= c(k + 1)) {
            const double moment =
                mo(k) == mo(k + 1) ? mo(k) : mo(k) + (mo(k + 1) - mo(k)) * (phi - c(k)) / (c(k + 1) - c(k));
            return f * moment / phi;
        }
    }
    // Only a curvature that is not a number finds no segment (the curvatures of a curve, in any
    // order, pass every value between the first and the last): the first-point stiffness
    // rather than an undefined moment.
    return f * t.MC_EI(s, j, 1);
}

void Update_Nonlinear_EI(int v, double q) {
    auto& na = Node_Arrays;
    Yield_Zone_State.b_Yield_Zone_1 = L_False;
    Yield_Zone_State.b_Yield_Zone_2 = L_False;
    const double f = Curve_Unit_Factor();
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    for (int i = 1; i <= n; ++i) {
        const int s = Curve_Section(i);
        const int type = Pile_Section(Mapped_Section(i, s)).i_Section_Type;
        if (type == Section_Elastic) continue;
        na.b_Node_Yielded(i) = L_False;
        Compute_Node_Forces(i);
        const double m = std::fabs(na.M_Node(i)) / f;
        if (type == Section_Elastic_Plastic) {
            if (!Curve_Has_Points(i, s, v)) return;
            Update_Elastic_Plastic_Node(i, s, v, m);
            continue;
        }
        Update_Curve_Node(i, s, v, q);
        if (Run_Status.i_Error_Code > 0) return;
    }
}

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
