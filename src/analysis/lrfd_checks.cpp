// The LRFD checks of every load combination and pile section: the factored moment capacity by
// section kind (none for elastic sections; the plastic moment of the governing node or of the
// combination's thrust for elastic-plastic sections, with a node search along a tapered one; the
// nominal capacity interpolated at the combination's thrust for sections with moment-curvature
// tables), the factored shear capacity, the developed values and fractions, and the pairs of
// greatest fraction.
// Writes LRFD_Performance; reads Pile_Section, MC_Mn, LRFD_Factored_Loads, LRFD_Combinations,
// Section_Case_Maxima, Case_Node_Results, Case_Summary, Section_Node_Map, Mn_Node, Vcap_Node.
#include "analysis/lrfd_tables.h"

#include <algorithm>
#include <cmath>

#include "analysis/case_results.h"
#include "analysis/head_summary.h"
#include "records/lrfd_factored_loads.h"
#include "records/mc_curve_tables.h"
#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/problem_data.h"

namespace {

// The combinations and sections the tables hold.
int Combination_Count() { return std::clamp(Load_Case_Table.i_Number_of_Loads, 0, Max_LRFD_Combinations); }
int Section_Count() { return std::clamp(Pile_Geometry.i_Number_of_Sections, 0, Max_Sections); }

bool Combination_Solved(int c) { return c <= Max_Load_Cases && Is_True(Case_Summary.b_Case_Solved(c)); }

bool Is_Elastic(int s) { return Pile_Section(s).i_Section_Type == Section_Elastic; }
bool Is_Elastic_Plastic(int s) { return Pile_Section(s).i_Section_Type == Section_Elastic_Plastic; }
bool Is_Tapered_Elastic_Plastic(int s) { return Is_Elastic_Plastic(s) && Is_True(Pile_Section(s).b_Section_Tapered); }

// The result of a node search along a tapered elastic-plastic section.
struct Governing_Node {
    int Node;
    double Developed;
    double Capacity;
};

// The node of section s whose |value / (phi x node capacity)| is greatest in combination c (the
// first node wins a tie). Node 0 when the section holds no node.
template <class Node_Value, class Node_Capacity>
Governing_Node Search_Section_Nodes(int s, double phi, Node_Value value, Node_Capacity capacity) {
    const int first = Section_Node_Map.Section_First_Node(s);
    const int last = Section_Node_Map.Section_Last_Node(s);
    if (first < 1 || last < first || last > Max_Nodes) return {0, 0.0, 0.0};
    Governing_Node best{first, value(first), phi * capacity(first)};
    double best_ratio = std::fabs(best.Developed / best.Capacity);
    for (int i = first + 1; i <= last; ++i) {
        const double mi = value(i);
        const double ci = phi * capacity(i);
        const double ratio = std::fabs(mi / ci);
        if (ratio > best_ratio) {
            best = {i, mi, ci};
            best_ratio = ratio;
        }
    }
    return best;
}

// The node where the section's largest moment acts in combination c. When no node of the section
// has a moment of greater magnitude than 0, every node ties and the first node is taken. 0 when
// the section holds no node.
int Node_Of_Max_Moment(int s, int c) {
    const int node = Section_Case_Maxima.i_Node_Max_M(s, c);
    if (node >= 1 && node <= Max_Nodes) return node;
    return Section_Node_Map.Section_First_Node(s);
}

// The thrusts of the section's nominal capacities, in force units. A user-curve section keeps
// the thrusts of its own curves; every other section was computed at the LRFD thrusts.
struct Thrust_List {
    int Count;
    Fixed_Array<double, 1, Max_Thrusts> T;
};

void Section_Thrusts(int s, Thrust_List& list) {
    const Pile_Section_Type& section = Pile_Section(s);
    if (section.i_Section_Type == Section_User_Curves) {
        list.Count = std::clamp(section.i_Number_of_User_Curves, 0, std::min(Max_Thrusts, Max_User_Curves));
        for (int j = 1; j <= list.Count; ++j) list.T(j) = section.User_Thrust(j);
        return;
    }
    const double scale = US_Units() ? 1000.0 : 1.0;  // kips to lbs
    list.Count = std::clamp(LRFD_Factored_Loads.i_Number_of_LRFD_Thrusts, 0, Max_Thrusts);
    for (int j = 1; j <= list.Count; ++j) list.T(j) = LRFD_Factored_Loads.LRFD_Thrusts(j) * scale;
}

// phi x the nominal capacity at the nominal thrust P / phi, interpolated linearly between the
// listed thrusts and clamped to the first and the last. False when the section has no thrust.
bool Capacity_At_Thrust(int s, double phi, double p, double& capacity) {
    Thrust_List list{};
    Section_Thrusts(s, list);
    const int n = list.Count;
    if (n < 1) return false;
    const auto& mn = MC_Curve_Tables.MC_Mn;
    const auto& t = list.T;
    if (phi * t(1) >= p) {
        capacity = phi * mn(s, 1);
        return true;
    }
    if (p >= phi * t(n)) {
        capacity = phi * mn(s, n);
        return true;
    }
    for (int j = 1; j <= n - 1; ++j) {
        if (phi * t(j + 1) >= p) {
            capacity = phi * mn(s, j) + (p - phi * t(j)) * (mn(s, j + 1) - mn(s, j)) / (t(j + 1) - t(j));
            return true;
        }
    }
    capacity = phi * mn(s, n);  // not reached: t(n) bounds the search
    return true;
}

// The moment check of section s in combination c.
void Check_Moment(int s, int c) {
    auto& lp = LRFD_Performance;
    const double phi = LRFD_Combinations.LRFD_Resist_Factor_Moment(c);
    const bool solved = Combination_Solved(c);
    double developed = solved ? Section_Case_Maxima.Section_Case_Max_M(s, c) : 0.0;
    lp.LRFD_Moment_Developed(s, c) = developed;
    if (Is_Elastic(s)) return;  // no capacity, fraction 0

    double capacity = 0.0;
    bool known = false;
    const Pile_Section_Type& section = Pile_Section(s);
    if (Is_Tapered_Elastic_Plastic(s)) {
        if (solved) {
            const Governing_Node g = Search_Section_Nodes(
                s, phi, [c](int i) { return Case_Node_Results.Case_M(i, c); },
                [](int i) { return Node_Arrays.Mn_Node(i); });
            known = g.Node > 0;
            lp.i_LRFD_Moment_Node(s, c) = g.Node;
            developed = g.Developed;
            capacity = g.Capacity;
        }
    } else if (Is_Elastic_Plastic(s)) {
        const int shape = section.i_Elastic_Shape;
        if (shape == 4 || shape == 5) {
            // H-piles: the plastic moment of the combination's thrust
            const int j = LRFD_Factored_Loads.LRFD_Thrust_Index(c);
            known = j >= 1 && j <= Max_Thrusts;
            if (known) capacity = phi * MC_Curve_Tables.MC_Mn(s, j);
        } else if (solved) {
            // Every other shape, the AISC and general shapes included, has its plastic moment at
            // each node: that of the node where the section's largest moment acts.
            const int node = Node_Of_Max_Moment(s, c);
            known = node >= 1;
            if (known) capacity = phi * Node_Arrays.Mn_Node(node);
        }
    } else {
        known = Capacity_At_Thrust(s, phi, LRFD_Factored_Loads.LRFD_Factored_Axial(c), capacity);
    }

    lp.LRFD_Moment_Developed(s, c) = developed;
    lp.b_Moment_Capacity_Set(s, c) = To_Logical(known);
    if (!known) return;
    lp.LRFD_Moment_Capacity(s, c) = capacity;
    if (solved) lp.LRFD_Moment_Fraction(s, c) = std::fabs(developed / capacity);
}

// The shear check of section s in combination c.
void Check_Shear(int s, int c) {
    auto& lp = LRFD_Performance;
    const double phi = LRFD_Combinations.LRFD_Resist_Factor_Shear(c);
    const bool solved = Combination_Solved(c);
    double developed = solved ? Section_Case_Maxima.Section_Case_Max_V(s, c) : 0.0;
    lp.LRFD_Shear_Developed(s, c) = developed;
    // Elastic sections have no capacity; a section without an input shear capacity is not checked.
    if (Is_Elastic(s) || !Is_True(Pile_Section(s).b_Shear_Capacity_Given)) return;

    double capacity = 0.0;
    bool known = false;
    if (Is_Tapered_Elastic_Plastic(s)) {
        if (solved) {
            const Governing_Node g = Search_Section_Nodes(
                s, phi, [c](int i) { return Case_Node_Results.Case_V(i, c); },
                [](int i) { return Node_Arrays.Vcap_Node(i); });
            known = g.Node > 0;
            if (known) lp.i_LRFD_Shear_Node(s, c) = g.Node;
            developed = g.Developed;
            capacity = g.Capacity;
        }
    } else {
        known = true;
        capacity = phi * Pile_Section(s).Shear_Capacity_Top;
    }

    lp.LRFD_Shear_Developed(s, c) = developed;
    lp.b_Shear_Capacity_Set(s, c) = To_Logical(known);
    if (!known) return;
    lp.LRFD_Shear_Capacity(s, c) = capacity;
    if (solved) lp.LRFD_Shear_Fraction(s, c) = std::fabs(developed / capacity);
}

// The pair of greatest fraction over the combinations (outer) and sections (inner), from (1, 1);
// a pair takes over only when its fraction is strictly greater, so ties keep the earlier pair.
// Pairs of a combination without a solution rank below every solved pair.
void Find_Governing_Pair(const LRFD_Section_Reals& fraction, int& governing_case, int& governing_section) {
    const int nc = Combination_Count();
    const int ns = Section_Count();
    governing_case = 1;
    governing_section = 1;
    if (nc < 1 || ns < 1) return;
    const auto rank = [&fraction](int s, int c) { return Combination_Solved(c) ? fraction(s, c) : -1.0; };
    double best = rank(1, 1);
    for (int c = 1; c <= nc; ++c) {
        for (int s = 1; s <= ns; ++s) {
            const double r = rank(s, c);
            if (r > best) {
                best = r;
                governing_case = c;
                governing_section = s;
            }
        }
    }
}

}  // namespace

void Compute_LRFD_Performance() {
    auto& lp = LRFD_Performance;
    const int nc = Combination_Count();
    const int ns = Section_Count();

    lp.LRFD_Moment_Developed.Fill(0.0);
    lp.LRFD_Moment_Capacity.Fill(0.0);
    lp.LRFD_Moment_Fraction.Fill(0.0);
    lp.i_LRFD_Moment_Node.Fill(0);
    lp.b_Moment_Capacity_Set.Fill(L_False);
    lp.i_LRFD_Fail_Count = 0;
    for (int c = 1; c <= nc; ++c)
        for (int s = 1; s <= ns; ++s) Check_Moment(s, c);
    Find_Governing_Pair(lp.LRFD_Moment_Fraction, lp.i_Governing_Moment_Case, lp.i_Governing_Moment_Section);

    lp.LRFD_Shear_Developed.Fill(0.0);
    lp.LRFD_Shear_Capacity.Fill(0.0);
    lp.LRFD_Shear_Fraction.Fill(0.0);
    lp.i_LRFD_Shear_Node.Fill(1);
    lp.b_Shear_Capacity_Set.Fill(L_False);
    for (int c = 1; c <= nc; ++c)
        for (int s = 1; s <= ns; ++s) Check_Shear(s, c);
    Find_Governing_Pair(lp.LRFD_Shear_Fraction, lp.i_Governing_Shear_Case, lp.i_Governing_Shear_Section);

    lp.i_LRFD_Unsolved_Count = 0;
    for (int c = 1; c <= nc; ++c)
        if (!Combination_Solved(c)) ++lp.i_LRFD_Unsolved_Count;
}
