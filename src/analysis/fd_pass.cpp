// The finite-difference pass: tip shear and moment from the previous deflections, the signed
// side-resistance couples, the axial force, the two-term recursion from the tip up, the
// pile-head system of the case's load type, the back substitution down to the tip, and the
// largest change of deflection.
// Writes Y_Node (1..n+1), Y_Node_0, Y_Node_Minus_1, EI_Node(2), Px_Node, Side_Couple_Load_Node,
// W_Node (side-resistance moments only), Tip_Shear, Tip_Moment, dY_Max, i_dY_Max_Node,
// Delta_dY_Max, dY_Max_Previous and FD_Pass_Work. Reads EI_Node, Es_Node, W_Copy, the
// soil-movement loads of the latest p-y pass, Side_Couple_Node, the head values and load type,
// Head_Thrust, Increment_Length, the tip curves and the tip, side-resistance and LRFD options.
#include "analysis/fd_pass.h"

#include <cmath>
#include <limits>

#include "records/node_arrays.h"
#include "records/problem_data.h"
#include "records/tip_and_side_curves.h"
#include "base/message_block.h"
#include "base/run_status.h"

namespace {

// A node count the recursion can hold: three rows at least, and slot n + 1 must exist.
constexpr int Fewest_Nodes = 3;

// The message blocks of the pass, on the report and then the run-message file.
// Value: the node whose bending stiffness is zero.
const Message_Block Zero_Stiffness{Message_Kind::Runtime_Error, 61, Message_Files::Report_Then_Messages,
                                   {"", "", "**** Runtime Error No. 61 ****", "",
                                    "Problem:  The bending stiffness of the pile is zero at node number {I0}",
                                    "Solution: Check the section properties and bending stiffness of the pile at that node.",
                                    ""}};
// Value: the load type.
const Message_Block Unknown_Load_Type{
    Message_Kind::Runtime_Error, 62, Message_Files::Report_Then_Messages,
    {"", "", "**** Runtime Error No. 62 ****", "",
     "Problem:  The pile-head load type is not one of the types 1 to 5. Load type = {I0}",
     "Solution: Correct the pile-head loading type of the load case.", ""}};
// Value: the node count.
const Message_Block Node_Count_Outside_Tables{
    Message_Kind::Internal_Error, 999, Message_Files::Report_Then_Messages,
    {"", "", "Internal error in the finite-difference solution: number of nodes = {I0}", ""}};

// A load type outside 1..5 would leave the head deflections of an earlier pass standing.
bool Load_Type_Is_Known(int type) {
    if (type >= 1 && type <= 5) return true;
    Report_Message_Block(Unknown_Load_Type, {type});
    return false;
}

bool Node_Count_Fits(int n) {
    if (n >= Fewest_Nodes && n <= Max_Nodes) return true;
    Report_Message_Block(Node_Count_Outside_Tables, {n});
    return false;
}

// The value of a resistance curve at u >= 0: linear between the points that enclose u, the
// last point's value beyond the curve. A not-a-number u, which no point encloses, is treated
// as beyond the curve.
double Curve_Value(double u, const Fixed_Array<double, 1, Max_Tip_Side_Points>& xs,
                   const Fixed_Array<double, 1, Max_Tip_Side_Points>& vs, int m) {
    for (int j = 2; j <= m; ++j) {
        if (u <= xs(j)) return vs(j - 1) + (u - xs(j - 1)) * (vs(j) - vs(j - 1)) / (xs(j) - xs(j - 1));
    }
    return vs(m);
}

// The tip shear and moment lag one pass: they come from the previous pass's deflections. A
// curve of fewer than two points is not interpolated and the value of the pass before stands.
void Set_Tip_Values(int n, double h) {
    Analysis_Scalars_Type& s = Analysis_Scalars;
    const Tip_And_Side_Curves_Type& t = Tip_And_Side_Curves;
    const auto& y = Node_Arrays.Y_Node;
    if (Is_True(Run_Status.ib_UseTipShear)) {
        // The table holds 50 points; a larger count cannot come from the reader.
        const int m = t.i_Tip_Shear_Points < Max_Tip_Side_Points ? t.i_Tip_Shear_Points : Max_Tip_Side_Points;
        if (m >= 2) {
            double vt = Curve_Value(std::fabs(y(n)), t.Tip_Shear_Y, t.Tip_Shear_V, m);
            if (y(n) < 0.0) vt = -vt;
            s.Tip_Shear = vt;
        }
    } else {
        s.Tip_Shear = 0.0;
    }
    if (Is_True(Run_Status.ib_UseTipMoment)) {
        const int m = t.i_Tip_Moment_Points < Max_Tip_Side_Points ? t.i_Tip_Moment_Points : Max_Tip_Side_Points;
        if (m >= 2) {
            const double theta = (y(n) - y(n - 1)) / h;
            double mt = Curve_Value(std::fabs(theta), t.Tip_Moment_Rotation, t.Tip_Moment_M, m);
            if (theta > 0.0) mt = -mt;
            s.Tip_Moment = mt;
        }
    } else {
        s.Tip_Moment = 0.0;
    }
}

// The couple of each node pair (k - 1, k), k odd, turns with the deflection gradient of the
// previous pass across the pair. Nodes outside the pairs carry none. The couples are added to
// the node's load without them: the soil-movement load where the latest p-y pass stored one,
// otherwise the case's distributed load (W_Node still holds the couples of the pass before).
void Apply_Side_Couples(int n) {
    Node_Arrays_Type& a = Node_Arrays;
    a.Side_Couple_Load_Node.Fill(1, Max_Nodes, 0.0);
    for (int k = 3; k <= n - 1; k += 2) {
        const double rise = a.Y_Node(k + 1) - a.Y_Node(k - 1);
        const double sign = rise > 0.0 ? 1.0 : (rise < 0.0 ? -1.0 : 0.0);
        a.Side_Couple_Load_Node(k - 1) = sign * a.Side_Couple_Node(k - 1);
        a.Side_Couple_Load_Node(k) = sign * a.Side_Couple_Node(k);
    }
    const Soil_Movement_Type& sm = Soil_Movement;
    for (int i = 1; i <= n; ++i) {
        const double load = Is_True(sm.b_Soil_Movement_Load_Stored(i)) ? sm.Node_Soil_Movement_Load(i) : a.W_Copy(i);
        a.W_Node(i) = load + a.Side_Couple_Load_Node(i);
    }
}

// Eliminates the banded system from the tip up. Each row ends as
// y(k) = A(k) y(k-1) - B(k) y(k-2) + D(k) + E(k). No pivot is tested: a zero one gives
// non-finite deflections, which the caller's not-a-number test reports.
void Run_Recursion(int n, double h) {
    FD_Pass_Work_Type& w = FD_Pass_Work;
    const auto& ei = Node_Arrays.EI_Node;
    const auto& es = Node_Arrays.Es_Node;
    const auto& load = Node_Arrays.W_Node;
    const double p = Analysis_Scalars.Head_Thrust;
    const double vt = Analysis_Scalars.Tip_Shear;
    const double mt = Analysis_Scalars.Tip_Moment;
    const double h2 = h * h;
    const double h3 = h2 * h;
    const double h4 = h2 * h2;
    const double ph2 = p * h2;

    // tip row: zero moment and shear beyond the tip, less the tip moment and shear applied
    w.C(n) = ei(n) + ei(n - 1) - 2.0 * ph2 + es(n) * h4;
    w.A(n) = 2.0 * (ei(n) + ei(n - 1) - ph2) / w.C(n);
    w.B(n) = (ei(n) + ei(n - 1)) / w.C(n);
    w.D(n) = load(n) * h4 / w.C(n);
    w.E(n) = (2.0 * h2 * mt - 2.0 * h3 * vt) / w.C(n);

    // row n - 1: the interior equation with EI(n) taken as 0, so that y(n + 1) does not appear
    const double g = 2.0 * ei(n - 1) - ph2;
    w.C(n - 1) = 4.0 * ei(n - 1) + ei(n - 2) - 2.0 * ph2 - w.A(n) * g + es(n - 1) * h4;
    w.A(n - 1) = (2.0 * (ei(n - 1) * (1.0 - w.B(n)) + ei(n - 2)) - (1.0 - w.B(n)) * p * h2) / w.C(n - 1);
    w.B(n - 1) = ei(n - 2) / w.C(n - 1);
    w.D(n - 1) = (load(n - 1) * h4 + w.D(n) * g) / w.C(n - 1);
    w.E(n - 1) = w.E(n) * g / w.C(n - 1);

    // interior rows; above the head the stiffness is that of the head node
    for (int k = n - 2; k >= 1; --k) {
        const double ei_above = k == 1 ? ei(1) : ei(k - 1);
        const double gk = 2.0 * ei(k) + (2.0 - w.A(k + 2)) * ei(k + 1) - ph2;
        w.C(k) = (2.0 * ei(k) - ph2) * (2.0 - w.A(k + 1)) + ei_above + es(k) * h4 +
                 ei(k + 1) * (1.0 - w.B(k + 2) - w.A(k + 1) * (2.0 - w.A(k + 2)));
        w.A(k) = (2.0 * (ei(k) + ei_above) - (1.0 - w.B(k + 1)) * p * h2 -
                  w.B(k + 1) * (2.0 * ei(k) + (2.0 - w.A(k + 2)) * ei(k + 1))) /
                 w.C(k);
        w.B(k) = ei_above / w.C(k);
        w.D(k) = (load(k) * h4 + gk * w.D(k + 1) - ei(k + 1) * w.D(k + 2)) / w.C(k);
        w.E(k) = (gk * w.E(k + 1) - ei(k + 1) * w.E(k + 2)) / w.C(k);
    }
}

void Set_Head_Row(int row, double c1, double c2, double c3, double c4, double c5, double rhs) {
    FD_Pass_Work_Type& w = FD_Pass_Work;
    const double c[5] = {c1, c2, c3, c4, c5};
    for (int j = 1; j <= w.i_Head_Order; ++j) Head_Element(w.Head_A, row, j) = c[j - 1];
    w.Head_B(row) = rhs;
}

// Solves the head rows set and takes the last four unknowns as y(2), y(1), y(0), y(-1); a fifth
// unknown before them, y(3), is not kept: the back substitution recomputes it. Returns false when
// the system is singular.
bool Solve_Head_Rows(double& y2, double& y1, double& y0, double& ym1) {
    FD_Pass_Work_Type& w = FD_Pass_Work;
    Solve_Gauss(w.Head_A, w.Head_B, w.Head_X, w.i_Head_Order);
    if (Run_Status.i_Error_Code > 0) return false;
    const int first = w.i_Head_Order - 3;
    y2 = w.Head_X(first);
    y1 = w.Head_X(first + 1);
    y0 = w.Head_X(first + 2);
    ym1 = w.Head_X(first + 3);
    return true;
}

// The rotational restraint of load type 3 as its head row weighs it: (1 - r) y(2) - 2 y(1) +
// (1 + r) y(0) = 0.
double Head_Restraint_Ratio(double h) {
    return h * Analysis_Scalars.Head_Rot_Stiffness / (2.0 * Node_Arrays.EI_Node(1));
}

// The head values y(2), y(1), y(0), y(-1) of the case's load type. Returns false when the head
// system is singular (Runtime Error 11 recorded); nothing is then stored.
bool Solve_Head(double h, double& y2, double& y1, double& y0, double& ym1) {
    FD_Pass_Work_Type& w = FD_Pass_Work;
    const Analysis_Scalars_Type& s = Analysis_Scalars;
    const double ei1 = Node_Arrays.EI_Node(1);
    const auto f = [&](int k) { return w.D(k) + w.E(k); };
    const int type = s.i_Head_Load_Type;

    if (type == 5) {
        // deflection and slope: closed form
        y1 = s.Head_Deflection;
        y2 = (w.A(2) * s.Head_Deflection + 2.0 * h * s.Head_Slope * w.B(2) + f(2)) / (1.0 + w.B(2));
        y0 = y2 - 2.0 * h * s.Head_Slope;
        ym1 = (w.A(1) * y0 + f(1) - s.Head_Deflection) / w.B(1);
        return true;
    }

    const double h2 = h * h;
    if (type == 4) {
        // unknowns y(2), y(1), y(0), y(-1)
        w.i_Head_Order = 4;
        Set_Head_Row(1, 1.0, -2.0, 1.0, 0.0, 0.0, s.Head_Moment * h2 / ei1);
        Set_Head_Row(2, 0.0, 1.0, 0.0, 0.0, 0.0, s.Head_Deflection);
        Set_Head_Row(3, 1.0, -w.A(2), w.B(2), 0.0, 0.0, f(2));
        Set_Head_Row(4, 0.0, 1.0, -w.A(1), w.B(1), 0.0, f(1));
        return Solve_Head_Rows(y2, y1, y0, ym1);
    }

    // types 1 to 3, unknowns y(3), y(2), y(1), y(0), y(-1); row 4 is the rotational condition
    w.i_Head_Order = 5;
    const double lambda = 2.0 - Node_Arrays.Px_Node(1) * h2 / ei1;
    Set_Head_Row(1, 1.0, -lambda, 0.0, lambda, -1.0, 2.0 * s.Head_Shear * (h2 * h) / ei1);
    Set_Head_Row(2, 1.0, -w.A(3), w.B(3), 0.0, 0.0, f(3));
    Set_Head_Row(3, 0.0, 1.0, -w.A(2), w.B(2), 0.0, f(2));
    if (type == 1) {
        Set_Head_Row(4, 0.0, 1.0, -2.0, 1.0, 0.0, s.Head_Moment * h2 / ei1);
    } else if (type == 2) {
        Set_Head_Row(4, 0.0, 1.0, 0.0, -1.0, 0.0, 2.0 * h * s.Head_Slope);
    } else {
        const double r = Head_Restraint_Ratio(h);
        Set_Head_Row(4, 0.0, 1.0 - r, -2.0, 1.0 + r, 0.0, 0.0);
    }
    Set_Head_Row(5, 0.0, 0.0, 1.0, -w.A(1), w.B(1), f(1));
    return Solve_Head_Rows(y2, y1, y0, ym1);
}

// The point above the head, y(0), as the head condition of load type t ties it to y(1) and y(2),
// without the condition's load: y(0) = alpha y(1) + beta y(2). False for a type without one.
bool Point_Above_Head(int t, double h, double& alpha, double& beta) {
    switch (t) {
        case 1:
        case 4:
            // a moment: y(2) - 2 y(1) + y(0)
            alpha = 2.0;
            beta = -1.0;
            return true;
        case 2:
        case 5:
            // a slope: y(2) - y(0)
            alpha = 0.0;
            beta = 1.0;
            return true;
        case 3: {
            // a rotational restraint: (1 - r) y(2) - 2 y(1) + (1 + r) y(0)
            const double r = Head_Restraint_Ratio(h);
            alpha = 2.0 / (1.0 + r);
            beta = -(1.0 - r) / (1.0 + r);
            return true;
        }
        default:
            return false;
    }
}

// Stores the head values, substitutes down to the tip and measures the largest change of
// deflection. A change at node 1 or 2 is reported as node 2; ties keep the earlier node and a
// not-a-number change below node 2 never becomes the largest.
void Back_Substitute(int n, double y2, double y1, double y0, double ym1) {
    const FD_Pass_Work_Type& w = FD_Pass_Work;
    Analysis_Scalars_Type& s = Analysis_Scalars;
    auto& y = Node_Arrays.Y_Node;

    const double d1 = std::fabs(y1 - y(1));
    const double d2 = std::fabs(y2 - y(2));
    // a not-a-number head change is carried into dY_Max for the caller's test
    double largest = (std::isnan(d1) || std::isnan(d2)) ? std::numeric_limits<double>::quiet_NaN()
                     : d2 > d1                           ? d2
                                                         : d1;
    int largest_node = 2;
    y(1) = y1;
    y(2) = y2;
    s.Y_Node_0 = y0;
    s.Y_Node_Minus_1 = ym1;

    for (int k = 3; k <= n; ++k) {
        const double y_new = w.D(k) + w.E(k) + w.A(k) * y(k - 1) - w.B(k) * y(k - 2);
        const double d = std::fabs(y(k) - y_new);
        if (d > largest) {
            largest = d;
            largest_node = k;
        }
        y(k) = y_new;
    }

    s.dY_Max = largest;
    s.i_dY_Max_Node = largest_node;
    s.Delta_dY_Max = std::fabs(s.dY_Max - s.dY_Max_Previous);
    s.dY_Max_Previous = s.dY_Max;
    y(n + 1) = 2.0 * y(n) - y(n - 1);
}

}  // namespace

bool System_Is_Positive_Definite(int n, double h) {
    const FD_Pass_Work_Type& w = FD_Pass_Work;
    const auto& na = Node_Arrays;
    const Analysis_Scalars_Type& s = Analysis_Scalars;
    // Rows n..3 take no point above the head: the recursion eliminated them as a symmetric
    // system (the tip rows are symmetric after scaling where the tip's stiffness equals the one
    // above it, and nearly so where it differs), so its pivots are the pivots of the elimination.
    for (int k = n; k >= 3; --k)
        if (w.C(k) <= 0.0) return false;

    // The head rows, with the head condition's points above the head put in and the rows below
    // condensed into them, form the 2 x 2 system of y(1) and y(2) that the elimination leaves;
    // the condition makes it symmetric once row 1 is halved, which changes no pivot's sign.
    // Each term is the row's residual at a unit y(1) or y(2), without loads.
    const int type = s.i_Head_Load_Type;
    double alpha = 0.0;
    double beta = 0.0;
    if (!Point_Above_Head(type, h, alpha, beta)) return true;
    // Row 2 as the recursion condensed it: C(2) (y(2) - A(2) y(1) + B(2) y(0)).
    const auto row_2 = [&](double y1, double y2) {
        const double y0 = alpha * y1 + beta * y2;
        return w.C(2) * (y2 - w.A(2) * y1 + w.B(2) * y0);
    };
    const double pivot_2 = row_2(0.0, 1.0);
    if (pivot_2 <= 0.0) return false;
    // A prescribed head deflection leaves y(2) alone.
    if (type >= 4) return true;

    // Row 1 as written, with y(3) from the recursion and y(-1) from the shear condition
    // y(3) - lambda y(2) + lambda y(0) - y(-1); the stiffness above the head is the head's.
    const double ei1 = na.EI_Node(1);
    const double ei2 = na.EI_Node(2);
    const double h2 = h * h;
    const double ph2 = na.Px_Node(1) * h2;
    const double lambda = 2.0 - ph2 / ei1;
    const double es_h4 = na.Es_Node(1) * h2 * h2;
    const auto row_1 = [&](double y1, double y2) {
        const double y3 = w.A(3) * y2 - w.B(3) * y1;
        const double y0 = alpha * y1 + beta * y2;
        const double ym1 = y3 - lambda * y2 + lambda * y0;
        return ei1 * ym1 - (4.0 * ei1 - ph2) * y0 + (5.0 * ei1 + ei2 - 2.0 * ph2 + es_h4) * y1 -
               (2.0 * (ei1 + ei2) - ph2) * y2 + ei2 * y3;
    };
    const double pivot_1 = row_1(1.0, 0.0) - row_1(0.0, 1.0) * row_2(1.0, 0.0) / pivot_2;
    return !(pivot_1 <= 0.0);
}

bool Check_Node_Stiffness(int n) {
    for (int i = 1; i <= n; ++i) {
        if (Node_Arrays.EI_Node(i) != 0.0) continue;
        Report_Message_Block(Zero_Stiffness, {i});
        return false;
    }
    return true;
}

void Solve_Pile_Deflection_FD(int iteration) {
    Analysis_Scalars_Type& s = Analysis_Scalars;
    const int n = s.i_Number_of_Nodes;
    const double h = s.Increment_Length;
    FD_Pass_Work.b_Lateral_Stiffness_Lost = L_False;
    if (!Node_Count_Fits(n)) return;
    if (!Load_Type_Is_Known(s.i_Head_Load_Type)) return;

    // set-up: the head increment is uniform
    Node_Arrays.EI_Node(2) = Node_Arrays.EI_Node(1);
    if (!Check_Node_Stiffness(n)) return;
    if (iteration == 1) {
        s.dY_Max_Previous = 0.0;
        // a tip-moment curve of fewer than two points must not carry the last case's value
        s.Tip_Moment = 0.0;
    }

    Set_Tip_Values(n, h);
    if (Is_True(Run_Status.ib_UseSideResistanceMoment) && !Is_True(Run_Status.ib_UseLRFD)) Apply_Side_Couples(n);

    // the axial force is the head thrust at every node
    Node_Arrays.Px_Node.Fill(1, Max_Nodes, 0.0);
    Node_Arrays.Px_Node.Fill(1, n, s.Head_Thrust);

    Run_Recursion(n, h);

    double y2 = 0.0, y1 = 0.0, y0 = 0.0, ym1 = 0.0;
    if (!Solve_Head(h, y2, y1, y0, ym1)) return;
    // Only a compressive thrust takes stiffness away; without it a system that is not positive
    // definite comes from the soil or the section, which other checks judge.
    if (s.Head_Thrust > 0.0 && !System_Is_Positive_Definite(n, h)) FD_Pass_Work.b_Lateral_Stiffness_Lost = L_True;
    Back_Substitute(n, y2, y1, y0, ym1);
}
