// The distributed lateral loads of an LRFD run: every unfactored LRFD load's profile averaged
// over the tributary length of each node and summed by load category, the report of those sums,
// and the factored load of a combination at a node.
// Writes LRFD_Category_Loads and the report; reads LRFD_Loads, LRFD_Combinations, X_Node,
// Increment_Length, i_Number_of_Nodes, Pile_Length, Unit_Labels.
#include <string>

#include "analysis/node_loads.h"
#include "base/edit_format.h"
#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/unit_labels.h"

namespace {

// The load categories in the order of the load factors, each name 30 characters wide.
const char* const LRFD_Category_Names[LRFD_Load_Types] = {
    "Dead Loads                    ", "Live Loads                    ", "Earthquake Loads              ",
    "Impact Loads                  ", "Wind Loads                    ", "Water Loads                   ",
    "Ice Loads                     ", "Horizontal Soil Pressures     ", "Live Roof Loads               ",
    "Rain Loads                    ", "Snow Loads                    ", "Temperature Loads             ",
    "Special Loads                 "};


// The load of profile j on segment k (points k and k + 1, depths apart) at depth z inside it; the
// segment's own end points give their own loads exactly.
double Segment_Load(int j, int k, double z) {
    const auto& L = LRFD_Loads;
    const double d1 = L.LRFD_Dist_Depth(k, j);
    const double d2 = L.LRFD_Dist_Depth(k + 1, j);
    const double w1 = L.LRFD_Dist_Load(k, j);
    const double w2 = L.LRFD_Dist_Load(k + 1, j);
    if (z == d1) return w1;
    if (z == d2) return w2;
    return w1 + (w2 - w1) * (z - d1) / (d2 - d1);
}

// The integral of profile j (m points) over [a, b], a and b within its depths: trapezoids over
// the parts of its segments inside the interval. A step (two points at one depth) is a segment
// of no length, so the load just above it is the upper point's and just below it the lower's.
double Profile_Integral(int j, int m, double a, double b) {
    const auto& d = LRFD_Loads.LRFD_Dist_Depth;
    double sum = 0.0;
    for (int k = 1; k <= m - 1; ++k) {
        if (!(d(k + 1, j) > d(k, j))) continue;
        const double lo = a > d(k, j) ? a : d(k, j);
        const double hi = b < d(k + 1, j) ? b : d(k + 1, j);
        if (!(hi > lo)) continue;
        sum = sum + (Segment_Load(j, k, lo) + Segment_Load(j, k, hi)) * (hi - lo) / 2.0;
    }
    return sum;
}

// Adds LRFD load j's profile, averaged over the tributary lengths, to category t of every node
// (still as integrals; the caller divides).
void Add_Load_Integrals(int j, int t, int n) {
    const auto& L = LRFD_Loads;
    const int points = L.LRFD_Load_Dist_Points(j);
    const int m = points < Max_LRFD_Dist_Points ? points : Max_LRFD_Dist_Points;
    if (m < 1) return;
    const double h = Analysis_Scalars.Increment_Length;
    const double length = Pile_Geometry.Pile_Length;
    const double top = L.LRFD_Dist_Depth(1, j);
    const double bottom = L.LRFD_Dist_Depth(m, j);
    for (int i = 1; i <= n; ++i) {
        const double x = Node_Arrays.X_Node(i);
        double a = x - h / 2.0 > 0.0 ? x - h / 2.0 : 0.0;
        double b = x + h / 2.0 < length ? x + h / 2.0 : length;
        if (a > bottom || b <= top) continue;
        if (a < top) a = top;
        if (b > bottom) b = bottom;
        LRFD_Category_Loads.LRFD_Category_Loads(i, t) += Profile_Integral(j, m, a, b);
    }
}

// The report of the category sums of the nodes: a block per category that carries a load.
void Report_Category_Loads(int n) {
    const auto& sums = LRFD_Category_Loads.LRFD_Category_Loads;
    const std::string force_per_length = Trimmed(Unit_Labels.Label_Force_Per_Length);
    for (int t = 1; t <= LRFD_Load_Types; ++t) {
        bool loaded = false;
        for (int i = 1; i <= n; ++i) loaded = loaded || sums(i, t) != 0.0;
        if (!loaded) continue;
        Write_Formatted(Unit_Report, "(/,/,A,/,A,/)",
                        {"Distributed Lateral Loads for LRFD:", "-----------------------------------"});
        Write_Formatted(Unit_Report, "(/,A,A,/)",
                        {"Sums of Distributed Lateral Load Per Unit Length due to ", LRFD_Category_Names[t - 1]});
        Write_Text_Line(Unit_Report, "   Depth     Distributed Load");
        Write_Formatted(Unit_Report, "(T5,A,T19,A)", {Unit_Labels.Label_Internal_Length, force_per_length});
        Write_Text_Line(Unit_Report, "----------   ----------------");
        for (int i = 1; i <= n; ++i) {
            if (sums(i, t) == 0.0) continue;
            Write_Formatted(Unit_Report, "(F10.2,3X,F10.2)", {Node_Arrays.X_Node(i), sums(i, t)});
        }
        Write_Blank_Line(Unit_Report);
        Write_Blank_Line(Unit_Report);
    }
}

int Node_Count() {
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    return n < Max_Nodes ? n : Max_Nodes;
}

}  // namespace

void Sum_LRFD_Distributed_Loads() {
    auto& sums = LRFD_Category_Loads.LRFD_Category_Loads;
    sums.Fill(0.0);
    const int n = Node_Count();
    const int loads = LRFD_Loads.i_Number_of_LRFD_Loads < Max_LRFD_Loads ? LRFD_Loads.i_Number_of_LRFD_Loads
                                                                          : Max_LRFD_Loads;
    for (int t = 1; t <= LRFD_Load_Types; ++t)
        for (int j = 1; j <= loads; ++j)
            if (LRFD_Loads.LRFD_Load_Type(j) == t) Add_Load_Integrals(j, t, n);

    // Averages over the tributary lengths: half an increment at the head and the tip.
    const double h = Analysis_Scalars.Increment_Length;
    for (int t = 1; t <= LRFD_Load_Types; ++t) {
        for (int i = 1; i <= n; ++i) {
            const double length = (i == 1 || i == n) ? h / 2.0 : h;
            sums(i, t) = sums(i, t) / length;
        }
    }
}

void Compute_LRFD_Distributed_Loads() {
    Sum_LRFD_Distributed_Loads();
    Report_Category_Loads(Node_Count());
}

double fn_LRFD_Distributed_Load_at_Node(int i, int c) {
    if (i < 1 || i > Max_Nodes || c < 1 || c > Max_LRFD_Combinations) return 0.0;
    double w = 0.0;
    for (int t = 1; t <= LRFD_Load_Types; ++t)
        w = w + LRFD_Category_Loads.LRFD_Category_Loads(i, t) * LRFD_Combinations.LRFD_Load_Factor(t, c);
    return w;
}
