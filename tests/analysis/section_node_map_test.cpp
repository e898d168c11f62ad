// The node-to-section map on small meshes whose node depths are multiples of the increment, so
// every expected entry follows by hand from the section depths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_phases.h"
#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "base/run_status.h"
#include "support/reset_records.h"

namespace {

struct Map_Case {
    const char* Name;
    double Length;
    int Increments;
    std::vector<double> Bounds;          // top and bottom of each section, in order
    std::vector<int> Node_Section;       // expected, nodes 1..n
    std::vector<int> First, Last;        // expected, per section
};

void Load_Mesh(const Map_Case& c) {
    const int n = c.Increments + 1;
    const double h = c.Length / c.Increments;
    for (int i = 1; i <= n; ++i) Node_Arrays.X_Node(i) = (i - 1) * h;
    Node_Arrays.X_Node(n) = c.Length;
    Pile_Geometry.i_Number_of_Sections = static_cast<int>(c.Bounds.size() / 2);
    for (std::size_t p = 0; p < c.Bounds.size(); ++p) Pile_Property_Points.XProp(static_cast<long>(p + 1)) = c.Bounds[p];
}

class Section_Map : public ::testing::Test {
protected:
    void SetUp() override { Reset_All_Records(); }
};

TEST_F(Section_Map, NodesFollowTheSectionDepths) {
    const std::vector<Map_Case> cases = {
        {"boundary nodes belong to the section above", 100.0, 10, {0, 30, 30, 70, 70, 100},
         {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3}, {1, 5, 9}, {4, 8, 11}},
        {"a section shorter than one increment holds no node", 100.0, 10, {0, 42, 42, 45, 45, 100},
         {1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3}, {1, 0, 6}, {5, 0, 11}},
        {"a first section shorter than one increment ends at the head", 100.0, 10, {0, 5, 5, 100},
         {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {1, 2}, {1, 11}},
        {"a tip that rounding puts below the last bottom stays in the last section", 100.0, 10,
         {0, 50, 50, 100.0 - 1e-9}, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2}, {1, 7}, {6, 11}},
        {"a node in a gap between sections stays with the node above", 96.0, 12, {0, 30, 35, 96},
         {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2}, {1, 6}, {5, 13}},
        {"a later matching section overrides an earlier one", 100.0, 10, {0, 60, 40, 100},
         {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2}, {1, 6}, {5, 11}},
    };
    for (const Map_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset_All_Records();
        // entries left by an earlier mesh must not survive
        Section_Node_Map.Node_Section.Fill(9);
        Section_Node_Map.Section_First_Node.Fill(7);
        Section_Node_Map.Section_Last_Node.Fill(8);
        Load_Mesh(c);
        const int n = c.Increments + 1;
        Assign_Nodes_To_Sections(n);
        for (int i = 1; i <= n; ++i)
            EXPECT_EQ(Section_Node_Map.Node_Section(i), c.Node_Section[static_cast<std::size_t>(i - 1)]) << "node " << i;
        for (std::size_t s = 1; s <= c.First.size(); ++s) {
            EXPECT_EQ(Section_Node_Map.Section_First_Node(static_cast<long>(s)), c.First[s - 1]) << "section " << s;
            EXPECT_EQ(Section_Node_Map.Section_Last_Node(static_cast<long>(s)), c.Last[s - 1]) << "section " << s;
        }
    }
}

TEST_F(Section_Map, OneSectionHoldsEveryNodeSlot) {
    Section_Node_Map.Node_Section.Fill(4);
    const Map_Case c{"one", 100.0, 40, {0, 100}, {}, {}, {}};
    Load_Mesh(c);
    Assign_Nodes_To_Sections(41);
    for (int i = 1; i <= Max_Nodes; ++i) EXPECT_EQ(Section_Node_Map.Node_Section(i), 1) << "node " << i;
    EXPECT_EQ(Section_Node_Map.Section_First_Node(1), 1);
    EXPECT_EQ(Section_Node_Map.Section_Last_Node(1), 41);
}

TEST_F(Section_Map, NodesBeyondTheMeshKeepTheirEntries) {
    const Map_Case c{"two", 100.0, 10, {0, 50, 50, 100}, {}, {}, {}};
    Section_Node_Map.Node_Section.Fill(6);
    Load_Mesh(c);
    Assign_Nodes_To_Sections(11);
    EXPECT_EQ(Section_Node_Map.Node_Section(11), 2);
    EXPECT_EQ(Section_Node_Map.Node_Section(12), 6);
}

TEST_F(Section_Map, CountsTheTablesCannotHoldAreAnInternalError) {
    struct Case {
        int Sections;
        int Nodes;
    };
    const Case cases[] = {{0, 11}, {21, 11}, {2, 0}, {2, 506}};
    for (const Case& c : cases) {
        Reset_All_Records();
        Section_Node_Map.Node_Section.Fill(3);
        Pile_Geometry.i_Number_of_Sections = c.Sections;
        Assign_Nodes_To_Sections(c.Nodes);
        EXPECT_EQ(Section_Node_Map.Node_Section(5), 3);
        EXPECT_EQ(Run_Status.i_Error_Code, 999);
    }
}

}  // namespace
