// The neutral-axis search: Newton's method on the depth with a central-difference slope, as the
// axial force is a sum over slices with no derivative of its own; then, when Newton has not
// balanced the section, a bracket and bisection on the same force. The force of a section falls
// at the depths where concrete cracks or crushes (a deeper axis puts more concrete in tension or
// past its crushing strain), so a bracket whose force rises from below the thrust to above it
// holds a depth of balance; Newton can stall at such a step, never bisection.
// Writes Section_Strain_State and Work_NA_Depth, Work_Axial_Residual of MC_Work_Curves; reads
// MC_Request, rd_Depth, Section_Codes; records Runtime Error 16.
#include "section/neutral_axis.h"

#include <algorithm>
#include <cmath>

#include "base/message_block.h"
#include "records/section_codes.h"
#include "section/axial_force.h"
#include "section/mc_request.h"
#include "section/mc_work_curves.h"
#include "section/section_geometry.h"
#include "section/section_messages.h"
#include "section/section_strain_state.h"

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
// with the depth of the compression zone), then the other way. The bracket is the last probe on
// the side of y0 and the first beyond.
struct Bracket {
    double Y_Near, R_Near, Y_Far, R_Far;
};

bool Find_Bracket(double P, double y0, double r0, Bracket& bracket) {
    const double h = std::max(std::fabs(Section_Geometry.rd_Depth), 1.0e-12) / Section_Codes.Real_Number_of_Slices;
    const double preferred = r0 < 0.0 ? 1.0 : -1.0;
    for (double direction : {preferred, -preferred}) {
        bracket.Y_Near = y0;
        bracket.R_Near = r0;
        double reach = h;
        for (int probe = 1; probe <= Max_Bracket_Probes; ++probe) {
            const double y = y0 + direction * reach;
            const double r = Residual_At(y, P);
            if ((r < 0.0) != (r0 < 0.0)) {
                bracket.Y_Far = y;
                bracket.R_Far = r;
                return true;
            }
            bracket.Y_Near = y;
            bracket.R_Near = r;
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

// After Newton has not balanced the section: bracket from the best depth found and bisect. The
// strain state left is that of the balanced depth.
bool Balance_By_Bisection(int j, double P, double y_best) {
    const double tolerance = Axial_Balance_Tolerance();
    const double r_best = Residual_At(y_best, P);
    double y_balanced = y_best;
    bool balanced = std::fabs(r_best) <= tolerance;
    if (!balanced) {
        Bracket bracket{};
        if (!Find_Bracket(P, y_best, r_best, bracket)) return false;
        balanced = Bisect(P, bracket.Y_Near, bracket.R_Near, bracket.Y_Far, bracket.R_Far, tolerance, y_balanced);
    }
    if (!balanced) return false;
    const double r = Residual_At(y_balanced, P);
    Section_Strain_State_Type& st = Section_Strain_State;
    st.NA_Trial = y_balanced;
    st.NA_Residual = r;
    Store_Depth(j, y_balanced, r);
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

bool Search_Neutral_Axis(int& j, double start_depth) {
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
        if (std::fabs(balance) <= Axial_Balance_Tolerance()) {
            Store_Depth(j, st.NA_Depth, balance);
            return true;
        }
        break;
    }
    ++st.i_NA_Bisections;
    return Balance_By_Bisection(j, P, best_y);
}

bool Search_Neutral_Axis(int& j) { return Search_Neutral_Axis(j, Section_Geometry.rd_Depth / 2.0); }

void Find_Neutral_Axis(int& j) {
    if (!Search_Neutral_Axis(j)) Report_No_Neutral_Axis();
}

// Past the crushing strain concrete keeps a small residual stress, and that stress over a deep
// compression zone can balance the thrust a second time, at a depth far below the curve's own:
// from mid-depth the search may land there, and the curve's last point then drops to a fraction
// of the moment before it. The curve's root is the one reached from the point before. The
// mid-depth search runs as well, and stands whenever it finds that same root (or the branch's
// search fails), so that every point whose two searches agree keeps the state it always had.
// Neither search keeps anything from the other: each evaluation sets its own strains, stresses,
// forces and flags (the crack test reads NA_Depth, which each evaluation sets; the yield flag is
// cleared by each; the crack flag of the concrete inside a core follows the outer concrete of
// the same evaluation).
void Find_Curve_Neutral_Axis(int& j) {
    const int i = Section_Strain_State.i_MC_Point;
    if (i <= 1) {
        Find_Neutral_Axis(j);
        return;
    }
    const double previous = MC_Work_Curves.Work_NA_Depth(i - 1, j);
    // a failed search stores no depth: each depth is read only after its own search balanced
    const bool on_branch = Search_Neutral_Axis(j, previous);
    const double y_branch = on_branch ? MC_Work_Curves.Work_NA_Depth(i, j) : 0.0;
    const bool from_mid = Search_Neutral_Axis(j);
    const double y_mid = from_mid ? MC_Work_Curves.Work_NA_Depth(i, j) : 0.0;
    const double same_root = Branch_Root_Fraction * std::fabs(Section_Geometry.rd_Depth);
    if (from_mid && (!on_branch || std::fabs(y_mid - y_branch) <= same_root)) return;
    if (on_branch) {
        // again, for its strain state: the mid-depth search has replaced it
        Search_Neutral_Axis(j, previous);
        return;
    }
    Report_No_Neutral_Axis();
}
