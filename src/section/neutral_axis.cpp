// The neutral-axis search: Newton's method on the depth with a central-difference slope, as the
// axial force is a sum over slices with no derivative of its own; then, when Newton has not
// balanced the section, a bracket and bisection on the same force. The force of a section falls
// in steps as the axis deepens (where a slice's concrete crushes, or comes back within the
// cracking strain and carries tension again), so a bracket whose force rises from below the
// thrust to above it holds a depth of balance; Newton can stall at such a step, never bisection.
// Past crushing, the steps give a curve's point several balances, and the first is its branch's.
// Writes Section_Strain_State and Work_NA_Depth, Work_Axial_Residual of MC_Work_Curves; reads
// MC_Request, rd_Depth, Section_Codes; records Runtime Error 16.
#include "section/neutral_axis.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/message_block.h"
#include "records/section_codes.h"
#include "section/axial_force.h"
#include "section/concrete_laws.h"
#include "section/mc_request.h"
#include "section/mc_work_curves.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_messages.h"
#include "section/section_strain_state.h"
#include "section/steel_laws.h"

namespace {

constexpr int Max_Newton_Iterations = 1000;
// Of the larger axial capacity. Newton's own end (a step within 1e-6 in, the state taken 1e-7 in
// further) leaves a residual of about the slope times 1e-6 in, some 1e-7 of the capacity in a
// small section: the bound must take every such point as Newton gives it and refuse only a
// search that ended unbalanced.
constexpr double Balance_Fraction = 1.0e-6;
constexpr int Max_Bracket_Probes = 80;
constexpr double Bracket_Growth = 1.25;         // each probe goes this much further out
constexpr int Max_Bisections = 200;
// Of the section depth: a depth this far short of or past a step of the force is evaluated on
// that side of it. The strain at the step, (y - Yc) phi, is then some 1e-9 of itself off the
// drop strain, far beyond its rounding.
constexpr double Step_Side_Fraction = 1.0e-9;

struct Search_Units {
    double Derivative_Step;  // dy of the central difference
    double Tolerance;        // a Newton step at most this long ends the search
};

// 1e-7 in and 1e-6 in, or the same lengths in metres.
Search_Units Units_Of_Search() {
    if (Section_Codes.i_MC_Units == MC_Units_SI) return {2.54e-9, 2.54e-8};
    return {1.0e-7, 1.0e-6};
}

// The axial force less the thrust at y, the crack test taken at y itself.
double Residual_At(double y, double P) {
    Section_Strain_State_Type& st = Section_Strain_State;
    st.NA_Depth = y;
    Compute_Axial_Thrust_Force(y);
    return st.Total_Axial_Force - P;
}

void Store_Depth(int j, double depth, double residual) {
    const int i = Section_Strain_State.i_MC_Point;
    MC_Work_Curves.Work_NA_Depth(i, j) = depth;
    MC_Work_Curves.Work_Axial_Residual(i, j) = residual;
}

// Two depths whose residuals differ in sign, marching out from y0 in steps that grow from a
// slice height: first towards deeper axes when the force is short of the thrust (the force grows
// with the depth of the compression zone), then the other way, each way no further than the
// window's edge. The bracket is the last probe on the side of y0 and the first beyond.
struct Bracket {
    double Y_Near, R_Near, Y_Far, R_Far;
};

bool Find_Bracket(double P, double y0, double r0, const Depth_Window& window, Bracket& bracket) {
    const double h = std::max(std::fabs(Section_Geometry.rd_Depth), 1.0e-12) / Section_Codes.Real_Number_of_Slices;
    const double preferred = r0 < 0.0 ? 1.0 : -1.0;
    for (double direction : {preferred, -preferred}) {
        const double edge = direction > 0.0 ? window.High : window.Low;
        bracket.Y_Near = y0;
        bracket.R_Near = r0;
        double reach = h;
        for (int probe = 1; probe <= Max_Bracket_Probes; ++probe) {
            double y = y0 + direction * reach;
            const bool at_edge = !window.Holds(y);
            if (at_edge) y = edge;
            if (y == bracket.Y_Near) break;
            const double r = Residual_At(y, P);
            if ((r < 0.0) != (r0 < 0.0)) {
                bracket.Y_Far = y;
                bracket.R_Far = r;
                return true;
            }
            bracket.Y_Near = y;
            bracket.R_Near = r;
            if (at_edge) break;
            reach *= Bracket_Growth;
        }
    }
    return false;
}

// Bisection between depths whose residuals differ in sign; true with the balanced depth.
bool Bisect(double P, double ya, double ra, double yb, double rb, double tolerance, double& y_balanced) {
    double best_y = std::fabs(ra) <= std::fabs(rb) ? ya : yb;
    double best_r = std::min(std::fabs(ra), std::fabs(rb));
    for (int k = 1; k <= Max_Bisections && best_r > tolerance; ++k) {
        const double ym = 0.5 * (ya + yb);
        if (ym == ya || ym == yb) break;  // no double left between the ends
        const double rm = Residual_At(ym, P);
        if (std::fabs(rm) < best_r) {
            best_r = std::fabs(rm);
            best_y = ym;
        }
        if ((rm < 0.0) == (ra < 0.0)) {
            ya = ym;
            ra = rm;
        } else {
            yb = ym;
            rb = rm;
        }
    }
    y_balanced = best_y;
    return best_r <= tolerance;
}

// The balanced depth y into the current point of curve j, with its strain state.
void Take_Balance(int j, double y, double P) {
    Section_Strain_State_Type& st = Section_Strain_State;
    const double r = Residual_At(y, P);
    st.NA_Trial = y;
    st.NA_Residual = r;
    Store_Depth(j, y, r);
}

// After Newton has not balanced the section within the window: bracket from the depth given
// and bisect. The strain state left is that of the balanced depth.
bool Balance_By_Bisection(int j, double P, double y_from, const Depth_Window& window) {
    const double tolerance = Axial_Balance_Tolerance();
    const double r_from = Residual_At(y_from, P);
    double y_balanced = y_from;
    bool balanced = std::fabs(r_from) <= tolerance;
    if (!balanced) {
        Bracket bracket{};
        if (!Find_Bracket(P, y_from, r_from, window, bracket)) return false;
        balanced = Bisect(P, bracket.Y_Near, bracket.R_Near, bracket.Y_Far, bracket.R_Far, tolerance, y_balanced);
    }
    if (!balanced) return false;
    Take_Balance(j, y_balanced, P);
    return true;
}

void Report_No_Neutral_Axis() { Report_Message_Block(Section_Messages.Error_16_No_Neutral_Axis); }

}  // namespace

double Axial_Balance_Tolerance() {
    const Section_Strain_State_Type& st = Section_Strain_State;
    double scale = std::max(std::fabs(st.Nominal_Axial_Capacity), std::fabs(st.Nominal_Tensile_Capacity));
    if (!(scale > 0.0) || !std::isfinite(scale)) scale = 1.0;
    return Balance_Fraction * scale;
}

bool Search_Neutral_Axis(int& j, double start_depth, const Depth_Window& window) {
    Section_Strain_State_Type& st = Section_Strain_State;
    st.b_MC_Stop = L_False;
    const double P = MC_Request.MC_Input_Thrusts(j);
    const Search_Units units = Units_Of_Search();
    const double dy = units.Derivative_Step;
    double y = start_depth;
    st.NA_Trial = y;
    double best_y = y;
    double best_r = 0.0;
    ++st.i_NA_Searches;
    for (int count = 1;; ++count) {
        ++st.i_NA_Newton_Iterations;
        st.NA_Depth = y;
        double y_eval = y;
        const double r = Trial_Axial_Force(y_eval) - P;
        st.NA_Residual = r;
        // the slope's two forces keep the crack test at y; the last evaluation keeps its state
        double y_minus = y - dy;
        const double f_minus = Trial_Axial_Force(y_minus);
        double y_plus = y + dy;
        Compute_Axial_Thrust_Force(y_plus);
        const double f_plus = st.Total_Axial_Force;
        if (count == 1 || std::fabs(r) < std::fabs(best_r)) {
            best_y = y;
            best_r = r;
        }
        st.NA_Slope = (f_plus - f_minus) / (2.0 * dy);
        st.NA_Step = st.NA_Slope == 0.0 ? 1.0e-8 : -r / st.NA_Slope;
        y = y + st.NA_Step;
        st.NA_Depth = y;
        st.NA_Trial = y;
        if (count >= Max_Newton_Iterations) break;
        if (std::fabs(st.NA_Step) > units.Tolerance) continue;
        if (std::fabs(r) > std::fabs(best_r)) {
            y = best_y;
            st.NA_Trial = y;
            continue;
        }
        // The state left is that of the last evaluation, at the last iterate plus dy: the moment
        // is taken from it. It counts only when it balances the thrust.
        const double balance = st.Total_Axial_Force - P;
        if (std::fabs(balance) <= Axial_Balance_Tolerance() && window.Holds(st.NA_Depth)) {
            Store_Depth(j, st.NA_Depth, balance);
            return true;
        }
        break;
    }
    ++st.i_NA_Bisections;
    // bracket from inside the window: the best iterate, else the start, else the window's middle
    double from = best_y;
    if (!window.Holds(from)) from = window.Holds(start_depth) ? start_depth : 0.5 * (window.Low + window.High);
    return Balance_By_Bisection(j, P, from, window);
}

bool Search_Neutral_Axis(int& j) { return Search_Neutral_Axis(j, Section_Geometry.rd_Depth / 2.0); }

void Find_Neutral_Axis(int& j) {
    if (!Search_Neutral_Axis(j)) Report_No_Neutral_Axis();
}

namespace {

// The uncracked balance of a curve's point: the search from mid-depth when it ends uncracked,
// else the search on the tension branch without its cut from the depth of the point before (the
// force of the law falls where the concrete cracks, and a Newton search that meets the fall may
// stop on the cracked side while an uncracked balance still holds). Either is taken only when the
// law's crack tests find no crack at it; its strain state is then the law's own.
bool Find_Uncracked_Balance(int& j) {
    Section_Strain_State_Type& st = Section_Strain_State;
    if (Search_Neutral_Axis(j) && !Is_True(st.b_Concrete_Cracked)) return true;
    const int i = st.i_MC_Point;
    const double start = i > 1 ? MC_Work_Curves.Work_NA_Depth(i - 1, j) : Section_Geometry.rd_Depth / 2.0;
    st.b_Uncracked_Trial = L_True;
    const bool balanced = Search_Neutral_Axis(j, start);
    st.b_Uncracked_Trial = L_False;
    return balanced && !Is_True(st.b_Concrete_Cracked);
}

// A cracked balance anywhere: the first cracked point of a curve, whose drop from the uncracked
// branch is real, or point 1 of a section cracked through by the thrust.
bool Find_Cracked_Balance(int& j) {
    const int i = Section_Strain_State.i_MC_Point;
    if (Search_Neutral_Axis(j)) return true;
    return i > 1 && Search_Neutral_Axis(j, MC_Work_Curves.Work_NA_Depth(i - 1, j));
}

// The depth of point i of curve j that its cracked points before it predict. The strain at
// mid-depth is carried on from the two points before at its rate per curvature (a neutral axis
// far outside the section moves as the inverse of the curvature while that strain stays; one
// inside moves little while it grows with the curvature); from the first cracked point, whose
// point before is uncracked, it is kept as it was.
double Predicted_Branch_Depth(int i, int j, int first_cracked) {
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    const double half = Section_Geometry.rd_Depth / 2.0;
    const auto mid_strain = [&](int k) { return (w.Work_NA_Depth(k, j) - half) * w.Work_Curvature(k, j); };
    double strain = mid_strain(i - 1);
    if (i - 2 >= first_cracked) {
        const double rate = (strain - mid_strain(i - 2)) / (w.Work_Curvature(i - 1, j) - w.Work_Curvature(i - 2, j));
        strain += rate * (w.Work_Curvature(i, j) - w.Work_Curvature(i - 1, j));
    }
    return half + strain / w.Work_Curvature(i, j);
}

// The depths in (low, high) at which the axial force jumps as the axis deepens at the current
// curvature, ascending: where a slice's concrete passes a drop strain (crushing of ordinary and
// cover concrete, the ultimate strain of a confined core); where the extreme fibre comes back
// within the cracking strain, with the concrete prestrain for the standard law and without it for
// a confined core, so that the concrete in tension carries stress again; beyond that depth, where
// a slice comes back within it below the slices above it (only a prestressed section, whose
// slices take no prestrain, has such slices); and where the bars or strands of a slice pass a
// strain at which their law jumps. Between two of them the force is continuous.
struct Step_Depths {
    int Count = 0;
    std::array<double, 10 * Max_Slices + 2> Depth{};
};

Step_Depths Force_Step_Depths(double low, double high) {
    const Section_Geometry_Type& g = Section_Geometry;
    const Section_Materials_Type& m = Section_Materials;
    const int n = Section_Codes.i_Number_of_Slices;
    const double phi = Current_Curvature();
    Step_Depths steps;
    const auto add = [&](double y) {
        if (y > low && y < high && steps.Count < static_cast<int>(steps.Depth.size())) steps.Depth[steps.Count++] = y;
    };
    const Concrete_Drop_Strains drops = Section_Concrete_Drop_Strains();
    for (int d = 0; d < drops.Count; ++d)
        for (int k = 1; k <= n; ++k) add(g.Slice_Yc(k) + drops.Strain[d] / phi);
    const double extreme_fibre = g.rd_Depth + (m.Conc_Eps_Cr - m.Conc_Prestrain) / phi;
    add(extreme_fibre);
    if (Confined_Shape(Section_Codes.i_Section_Shape)) add(g.rd_Depth + m.Conc_Eps_Cr / phi);
    for (int k = 1; k <= n; ++k) {
        const double y = g.Slice_Yc(k) + m.Conc_Eps_Cr / phi;
        if (y > extreme_fibre) add(y);
    }
    const Bar_Jump_Strains bars = Section_Bar_Jump_Strains();
    for (int b = 0; b < bars.Count; ++b)
        for (int k = 1; k <= n; ++k)
            if (g.RebarSliceArea(k) > 0.0) add(g.Slice_Yc(k) + bars.Strain[b] / phi);
    std::sort(steps.Depth.begin(), steps.Depth.begin() + steps.Count);
    return steps;
}

// Whether a slice's concrete has passed a drop strain at depth y and the current curvature.
bool Past_Crushing(double y) {
    const Concrete_Drop_Strains drops = Section_Concrete_Drop_Strains();
    const double first = *std::min_element(drops.Strain, drops.Strain + drops.Count);
    return (y - Section_Geometry.Slice_Yc(1)) * Current_Curvature() > first;
}

// Past crushing, the force of the slices falls in a step each time a slice crushes, so at one
// curvature several depths a fraction of a slice apart may balance the thrust. The branch is the
// first of them as the axis deepens from the low end of its reach, the one of least compression
// strain; later ones lie on the teeth of slices crushed too early. Before crushing nothing is
// sought: a curve that does not crush keeps the balances its searches find. The force is
// continuous between the depths where it jumps, so each piece below the balance found is tested
// at its ends, and a piece whose ends lie on either side of the thrust holds a balance; one whose
// ends lie on one side is taken to hold none, the force rising with the depth within a piece. The
// balance found stands, with its state, where no piece below it holds one.
void Take_First_Balance_Of_Branch(int j, const Depth_Window& branch) {
    const int i = Section_Strain_State.i_MC_Point;
    const double found = MC_Work_Curves.Work_NA_Depth(i, j);
    if (!(Current_Curvature() > 0.0) || !Past_Crushing(found)) return;
    const Step_Depths steps = Force_Step_Depths(branch.Low, found);
    if (steps.Count == 0) return;
    const Section_Strain_State_Type found_state = Section_Strain_State;
    const double P = MC_Request.MC_Input_Thrusts(j);
    const double tolerance = Axial_Balance_Tolerance();
    // a depth this far from a step lies on its side of it, whatever the rounding of the strains
    const double side = Step_Side_Fraction * std::fabs(Section_Geometry.rd_Depth);
    double bottom = branch.Low;
    for (int s = 0; s < steps.Count; ++s) {
        const double top = steps.Depth[s] - side;
        if (top > bottom) {
            const double r_bottom = Residual_At(bottom, P);
            const double r_top = Residual_At(top, P);
            double y = 0.0;
            if ((r_bottom < 0.0) != (r_top < 0.0) && Bisect(P, bottom, r_bottom, top, r_top, tolerance, y)) {
                Take_Balance(j, y, P);
                return;
            }
        }
        bottom = steps.Depth[s] + side;
    }
    Section_Strain_State = found_state;
}

// The balance of a later cracked point on the branch of the points before, within Branch_Reach
// of the section depth about the depth they predict. The search from mid-depth stands when it
// balances the section within Branch_Near of that depth; otherwise the branch's own root is
// sought from the depth of the point before, within reach, and the mid-depth search's state
// stands where both find one root. Past crushing, the first balance within reach as the axis
// deepens replaces either.
bool Find_Branch_Balance(int& j, int first_cracked) {
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    const int i = Section_Strain_State.i_MC_Point;
    const double D = std::fabs(Section_Geometry.rd_Depth);
    const double predicted = Predicted_Branch_Depth(i, j, first_cracked);
    const Depth_Window branch{predicted - Branch_Reach * D, predicted + Branch_Reach * D};
    const bool from_mid = Search_Neutral_Axis(j);
    const double y_mid = from_mid ? w.Work_NA_Depth(i, j) : 0.0;
    if (!from_mid || std::fabs(y_mid - predicted) > Branch_Near * D) {
        if (!Search_Neutral_Axis(j, w.Work_NA_Depth(i - 1, j), branch)) return false;
        const double y_branch = w.Work_NA_Depth(i, j);
        // one root: the mid-depth search's state, as every point whose searches agree has it
        if (from_mid && std::fabs(y_mid - y_branch) <= Branch_Root_Fraction * D && !Search_Neutral_Axis(j)) return false;
    }
    Take_First_Balance_Of_Branch(j, branch);
    return true;
}

}  // namespace

Curve_Balance Find_Curve_Neutral_Axis(int& j, int& cracked_from) {
    Section_Strain_State_Type& st = Section_Strain_State;
    const int i = st.i_MC_Point;
    if (cracked_from == 0) {
        if (Find_Uncracked_Balance(j)) return Curve_Balance::Uncracked;
        // a section without concrete has no crack state: no balance is no balance
        if (Section_Codes.i_Material_Kind == Material_Steel) {
            Report_No_Neutral_Axis();
            return Curve_Balance::None;
        }
        cracked_from = i;
    } else if (i > cracked_from) {
        if (!Find_Branch_Balance(j, cracked_from)) return Curve_Balance::Branch_Ended;
        st.b_Concrete_Cracked = L_True;
        return Curve_Balance::Cracked;
    }
    if (!Find_Cracked_Balance(j)) {
        Report_No_Neutral_Axis();
        return Curve_Balance::None;
    }
    // a state without concrete in tension still belongs to the cracked curve
    st.b_Concrete_Cracked = L_True;
    return Curve_Balance::Cracked;
}
