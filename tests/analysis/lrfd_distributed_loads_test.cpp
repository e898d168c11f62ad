// The LRFD distributed loads: each load's profile averaged over the tributary length of every
// node and summed by category (a constant load w gives w at every node, head and tip included;
// a linear load gives w(x) inside and w(h/4) at the head), the combination's factors at a node,
// and the report of the sums. Report lines were written by gfortran for the same edit
// descriptors ((T5,A,T19,A) and (F10.2,3X,F10.2)).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/node_loads.h"
#include "analysis/trial_iteration.h"
#include "base/edit_format.h"
#include "base/run_status.h"
#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/problem_data.h"
#include "records/unit_labels.h"
#include "support/reset_records.h"
#include "trial_test_pile.h"

namespace {

struct Point {
    double Depth, Load;
};

// LRFD load j of category t with its profile.
void Set_Load(int j, int t, const std::vector<Point>& profile) {
    auto& L = LRFD_Loads;
    if (L.i_Number_of_LRFD_Loads < j) L.i_Number_of_LRFD_Loads = j;
    L.LRFD_Load_Type(j) = t;
    L.LRFD_Load_Dist_Points(j) = static_cast<int>(profile.size());
    for (std::size_t k = 0; k < profile.size(); ++k) {
        L.LRFD_Dist_Depth(static_cast<int>(k) + 1, j) = profile[k].Depth;
        L.LRFD_Dist_Load(static_cast<int>(k) + 1, j) = profile[k].Load;
    }
}

// An SI pile of 10 m in 10 increments: nodes at 0, 1, ..., 10 m.
void Load_Mesh() {
    Reset_All_Records();
    Unit_Report.Memory_Mode = true;
    Run_Options.IUNITS = 2;
    Set_Unit_Labels(2);
    Run_Status.ib_UseLRFD = L_True;
    Pile_Geometry.Pile_Length = 10.0;
    Analysis_Scalars.Increment_Length = 1.0;
    Analysis_Scalars.i_Number_of_Nodes = 11;
    for (int i = 1; i <= 11; ++i) Node_Arrays.X_Node(i) = i - 1.0;
}

double Sum(int i, int t) { return LRFD_Category_Loads.LRFD_Category_Loads(i, t); }

// Averages by hand: a constant 5 kN/m from the head to the tip gives 5 at every node; w = 2x
// gives 2x inside, w(h/4) = 0.5 at the head and w(L - h/4) = 19.5 at the tip; a load from
// 2.5 m to 6 m gives nothing to the node whose interval ends at 2.5 m, 4 to the nodes inside and
// half its load to the node whose interval the profile ends in; a step at 3.5 m gives the node
// above it the upper load and the node below it the lower one.
TEST(LRFD_Distributed_Loads, AveragesOverTheTributaryLengths) {
    struct Case {
        const char* Name;
        std::vector<Point> Profile;
        std::vector<double> Expected;  // nodes 1..11
    };
    const Case cases[] = {
        {"constant", {{0.0, 5.0}, {10.0, 5.0}}, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
        {"linear", {{0.0, 0.0}, {10.0, 20.0}}, {0.5, 2, 4, 6, 8, 10, 12, 14, 16, 18, 19.5}},
        {"over a stretch of the pile", {{2.5, 4.0}, {6.0, 4.0}}, {0, 0, 0, 4, 4, 4, 2, 0, 0, 0, 0}},
        {"step", {{0.0, 2.0}, {3.5, 2.0}, {3.5, 6.0}, {10.0, 6.0}}, {2, 2, 2, 2, 6, 6, 6, 6, 6, 6, 6}},
        {"one point", {{3.0, 4.0}}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"beyond the tip", {{0.0, 3.0}, {30.0, 3.0}}, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load_Mesh();
        Set_Load(1, 2, c.Profile);
        Sum_LRFD_Distributed_Loads();
        for (int i = 1; i <= 11; ++i) {
            EXPECT_NEAR(Sum(i, 2), c.Expected[i - 1], 1e-12) << i;
            EXPECT_EQ(Sum(i, 1), 0.0) << i;
        }
        EXPECT_TRUE(Unit_Report.Memory_Lines.empty());
    }
}

// Loads of one category add, loads of different categories stay apart until a combination's
// factors weigh them; a combination whose factors are all zero gives no load though the sums
// stand; a node or combination outside the tables gives none.
TEST(LRFD_Distributed_Loads, CategoriesAndCombinationFactors) {
    Load_Mesh();
    Set_Load(1, 1, {{0.0, 5.0}, {10.0, 5.0}});   // dead
    Set_Load(2, 5, {{0.0, 2.0}, {10.0, 2.0}});   // wind
    Set_Load(3, 1, {{0.0, 1.0}, {10.0, 1.0}});   // dead again
    Set_Load(4, 3, {});                          // earthquake, no profile
    auto& f = LRFD_Combinations.LRFD_Load_Factor;
    f(1, 1) = 1.25;
    f(5, 1) = 1.0;
    f(3, 1) = 7.0;
    f(1, 2) = 0.9;
    Sum_LRFD_Distributed_Loads();
    for (int i = 1; i <= 11; ++i) {
        EXPECT_DOUBLE_EQ(Sum(i, 1), 6.0) << i;
        EXPECT_DOUBLE_EQ(Sum(i, 5), 2.0) << i;
        EXPECT_EQ(Sum(i, 3), 0.0) << i;
        EXPECT_DOUBLE_EQ(fn_LRFD_Distributed_Load_at_Node(i, 1), 1.25 * 6.0 + 2.0) << i;
        EXPECT_DOUBLE_EQ(fn_LRFD_Distributed_Load_at_Node(i, 2), 0.9 * 6.0) << i;
        EXPECT_EQ(fn_LRFD_Distributed_Load_at_Node(i, 3), 0.0) << i;  // all factors zero
    }
    EXPECT_EQ(fn_LRFD_Distributed_Load_at_Node(0, 1), 0.0);
    EXPECT_EQ(fn_LRFD_Distributed_Load_at_Node(506, 1), 0.0);
    EXPECT_EQ(fn_LRFD_Distributed_Load_at_Node(1, 101), 0.0);
}

// The report: a block per category that carries a load, in category order, with the nodes whose
// sum is not zero; the heading is repeated for every category.
TEST(LRFD_Distributed_Loads, ReportOfTheSums) {
    Load_Mesh();
    Set_Load(1, 5, {{0.0, 5.0}, {1.0, 5.0}});
    Set_Load(2, 1, {{9.0, -2.5}, {10.0, -2.5}});
    Compute_LRFD_Distributed_Loads();
    const std::vector<std::string> block_heading = {"", "", "Distributed Lateral Loads for LRFD:",
                                                    "-----------------------------------", ""};
    const std::vector<std::string> table_heading = {"", "   Depth     Distributed Load", "    m             kN/m",
                                                    "----------   ----------------"};
    std::vector<std::string> expected;
    auto add = [&](const std::vector<std::string>& lines) { expected.insert(expected.end(), lines.begin(), lines.end()); };
    add(block_heading);
    add({"", "Sums of Distributed Lateral Load Per Unit Length due to Dead Loads                    "});
    add(table_heading);
    add({"      9.00        -1.25", "     10.00        -2.50", "", ""});
    add(block_heading);
    add({"", "Sums of Distributed Lateral Load Per Unit Length due to Wind Loads                    "});
    add(table_heading);
    add({"      0.00         5.00", "      1.00         2.50", "", ""});
    EXPECT_EQ(Unit_Report.Memory_Lines, expected);

    // US labels: the length label at its full three characters, the load label trimmed
    Load_Mesh();
    Run_Options.IUNITS = 1;
    Set_Unit_Labels(1);
    Set_Load(1, 13, {{0.0, 12345678.9}, {10.0, 12345678.9}});
    Compute_LRFD_Distributed_Loads();
    const auto& lines = Unit_Report.Memory_Lines;
    ASSERT_GE(lines.size(), 11u);
    EXPECT_EQ(lines[6], "Sums of Distributed Lateral Load Per Unit Length due to Special Loads                 ");
    EXPECT_EQ(lines[9], "    in            lb/in");
    // 12345678.9 does not fit F10.2: it takes F10.1 (gfortran with (F10.2,3X,F10.1))
    EXPECT_EQ(lines[11], "      0.00   12345678.9");
}

// Every study trial of an LRFD run sums the category loads of its mesh and reports them as the
// combinations do: a constant 5 kN/m over the 20 m pile of 100 increments gives 5 at all 101
// nodes, one block of Dead Loads with a row per node. Rows written by gfortran with
// (F10.2,3X,F10.2); the trial leaves W_Node as it was.
TEST(LRFD_Distributed_Loads, StudyTrialsSumAndReport) {
    trial_test::Load({});
    Run_Status.ib_UseLRFD = L_True;
    Set_Load(1, 1, {{0.0, 5.0}, {20.0, 5.0}});
    Node_Arrays.W_Node(50) = 7.0;
    ASSERT_TRUE(Set_Up_Trial(1, 10.0, 0.0, 0.0, true, -1, false));
    for (int i = 1; i <= 101; ++i) EXPECT_NEAR(Sum(i, 1), 5.0, 1e-12) << i;
    EXPECT_EQ(Node_Arrays.W_Node(50), 7.0);
    const auto& lines = Unit_Report.Memory_Lines;
    ASSERT_EQ(lines.size(), 5u + 3u + 3u + 101u + 2u);
    const std::vector<std::string> head(lines.begin(), lines.begin() + 11);
    const std::vector<std::string> expected_head = {
        "", "", "Distributed Lateral Loads for LRFD:", "-----------------------------------", "", "",
        "Sums of Distributed Lateral Load Per Unit Length due to Dead Loads                    ", "",
        "   Depth     Distributed Load", "    m             kN/m", "----------   ----------------"};
    EXPECT_EQ(head, expected_head);
    EXPECT_EQ(lines[11], "      0.00         5.00");
    EXPECT_EQ(lines[12], "      0.20         5.00");
    EXPECT_EQ(lines[111], "     20.00         5.00");
    EXPECT_EQ(lines[112], "");
    EXPECT_EQ(lines[113], "");
}

}  // namespace
