// The assignment of the mesh nodes and of the output points of printed curves to the soil
// layers: first and last point per layer, worked out by hand from the layer depths.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "soil/layer_dispatch.h"
#include "soil/layer_work.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;
using Ranges = std::vector<std::pair<int, int>>;

Ranges Layer_Ranges(int layers) {
    Ranges r;
    for (int k = 1; k <= layers; ++k)
        r.emplace_back(Layer_Node_Ranges.i_FirstNodeInLayer(k), Layer_Node_Ranges.i_BottomNodeInLayer(k));
    return r;
}

class Layer_Assignment : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Set_PY_Type_Names();
        Set_Mesh(11, 12.0);  // nodes at 0, 12, ..., 120
    }
};

TEST_F(Layer_Assignment, NodesOfTheMeshByLayer) {
    const struct {
        const char* Name;
        std::vector<Layer> Layers;
        Ranges Expected;
    } cases[] = {
        // 0, 12, 24 | none (no node in 30..35) | 36, 48 | 60 .. 120
        {"thin layer without a node",
         {{PY_Sand, 0, 30}, {PY_Sand, 30, 35}, {PY_Sand, 35, 60}, {PY_Sand, 60, 200}},
         {{1, 3}, {0, 0}, {4, 5}, {6, 11}}},
        // the ground at 20: nodes 1 and 2 above it belong to no layer
        {"ground below the head",
         {{PY_Sand, 20, 30}, {PY_Sand, 30, 35}, {PY_Sand, 35, 60}, {PY_Sand, 60, 200}},
         {{3, 3}, {0, 0}, {4, 5}, {6, 11}}},
        // node 4 at 36 lies on the interface: it belongs to the layer below
        {"node on an interface", {{PY_Sand, 0, 36}, {PY_Sand, 36, 200}}, {{1, 3}, {4, 11}}},
        // the second layer reaches the tip: the layers below it hold no node
        {"layers below the tip",
         {{PY_Sand, 0, 60}, {PY_Sand, 60, 120}, {PY_Sand, 120, 200}, {PY_Sand, 200, 300}},
         {{1, 5}, {6, 11}, {0, 0}, {0, 0}}},
        // the deepest layer ends above the tip: it keeps every node down to the tip
        {"deepest layer above the tip", {{PY_Sand, 0, 60}, {PY_Sand, 60, 100}}, {{1, 5}, {6, 11}}},
        // a layer of no thickness on a node: it starts on that node, the next layer too, so it
        // ends before it starts and its criterion has nothing to do
        {"layer of no thickness", {{PY_Sand, 0, 48}, {PY_Sand, 48, 48}, {PY_Sand, 48, 200}},
         {{1, 4}, {5, 4}, {5, 11}}},
    };
    for (const auto& c : cases) {
        Soil_Layer_Table = {};
        int l = 0;
        for (const Layer& layer : c.Layers) {
            ++l;
            Soil_Layer_Table.i_SoilLayer_py_Type(l) = layer.Code;
            Soil_Layer_Table.XLayerTop(l) = layer.Top;
            Soil_Layer_Table.XLayerBottom(l) = layer.Bottom;
        }
        Soil_Layer_Table.i_Number_of_Layers = l;
        Assign_Nodes_To_Layers(11);
        EXPECT_EQ(Layer_Ranges(l), c.Expected) << c.Name;
    }
}

TEST_F(Layer_Assignment, ALayerBelowEveryNodeAfterAGapTakesTheTipNode) {
    // Layers with a gap: no node is as deep as the second layer's top, so the mesh assignment
    // starts it at the last node, while the output points leave it empty.
    Set_Layers({{PY_Sand, 0, 10}, {PY_Sand, 100, 200}});
    Set_Mesh(2, 50.0);  // 0 and 50
    Assign_Nodes_To_Layers(2);
    EXPECT_EQ(Layer_Ranges(2), (Ranges{{1, 1}, {2, 2}}));
    Assign_PY_Output_Depths_To_Layers(2);
    EXPECT_EQ(Layer_Ranges(2), (Ranges{{1, 2}, {0, 0}}));
}

TEST_F(Layer_Assignment, OutputPointsByLayer) {
    Set_Layers({{PY_Sand, 0, 100}, {PY_Soft_Clay, 100, 120}, {PY_Soft_Clay, 120, 300}});
    const double depths[] = {5.0, 50.0, 150.0};
    for (int i = 1; i <= 3; ++i) Node_Arrays.Z_Node(i) = depths[i - 1];
    Assign_PY_Output_Depths_To_Layers(3);
    EXPECT_EQ(Layer_Ranges(3), (Ranges{{1, 2}, {0, 0}, {3, 3}}));
}

TEST_F(Layer_Assignment, EveryAssignmentStartsFromNothing) {
    Set_Layers({{PY_Sand, 0, 60}, {PY_Sand, 60, 200}});
    Assign_Nodes_To_Layers(11);
    EXPECT_EQ(Layer_Ranges(2), (Ranges{{1, 5}, {6, 11}}));
    Set_Layers({{PY_Sand, 0, 200}});
    Assign_Nodes_To_Layers(11);
    EXPECT_EQ(Layer_Ranges(2), (Ranges{{1, 11}, {0, 0}}));
    Assign_PY_Output_Depths_To_Layers(0);
    EXPECT_EQ(Layer_Ranges(2), (Ranges{{0, 0}, {0, 0}}));
}

}  // namespace
