// The rock pre-pass of a load case: evaluated once, it leaves the moduli, the rock flags and the
// rock count that evaluating it after every node (n times) leaves, and counts the warnings of
// its criteria once instead of n times.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "base/error_records.h"
#include "soil/layer_dispatch.h"
#include "soil/layer_work.h"
#include "soil/py_criteria.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;

std::vector<bool> Flags(int layers) {
    std::vector<bool> f;
    for (int k = 1; k <= layers; ++k) f.push_back(Is_True(Layer_Rock_Flags.b_LayerBelowRock(k)));
    return f;
}

class Rock_Pre_Pass : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units();
        Set_PY_Type_Names();
        Set_Mesh(21, 12.0);  // nodes at 0 .. 240 in
        Set_Pile_Width(36.0, 240.0);
    }
};

// With criteria that change nothing, the flags and the count of one pre-pass standing for n
// equal those of n pre-passes in a row, from a count left by an earlier pass or from zero.
TEST_F(Rock_Pre_Pass, FlagsAndCountAreThoseOfEveryRepetition) {
    std::vector<PY_Criterion> criteria(PY_Criteria_Table().begin(), PY_Criteria_Table().end());
    for (PY_Criterion& criterion : criteria) criterion.Compute = +[](int) {};
    Set_Layers({{PY_Elastic_Subgrade, 0, 30}, {PY_Vuggy_Limestone, 30, 60}, {PY_Sand, 60, 90},
                {PY_Massive_Rock, 90, 240}});
    Assign_Nodes_To_Layers(21);
    for (int n : {1, 2, 21}) {
        for (int start : {0, 3}) {
            Layer_Rock_Flags = {};
            Layer_Rock_Flags.i_Rock_Layer_Count = start;
            for (int r = 1; r <= n; ++r) Dispatch_PY_Layers(Rock_PY_Pre_Pass, criteria);
            const std::vector<bool> flags = Flags(4);
            const int count = Layer_Rock_Flags.i_Rock_Layer_Count;

            Layer_Rock_Flags = {};
            Layer_Rock_Flags.i_Rock_Layer_Count = start;
            Compute_Rock_PY_Pre_Pass(n, criteria);
            EXPECT_EQ(Flags(4), flags) << n << " from " << start;
            EXPECT_EQ(Layer_Rock_Flags.i_Rock_Layer_Count, count) << n << " from " << start;
        }
    }
}

// Vuggy limestone of 800 psi (warning 308 below its top) over elastic subgrade: the old order,
// the starting modulus of each node followed by the pre-pass, against the starting moduli
// followed by one pre-pass. The moduli agree node by node; warning 308 is counted once per
// point (nodes 2 to 10, below the top at 0) instead of 21 times that.
TEST_F(Rock_Pre_Pass, OnePassGivesTheModuliOfEveryRepetitionAndCountsWarningsOnce) {
    Set_Layers({{PY_Vuggy_Limestone, 0, 120}, {PY_Elastic_Subgrade, 120, 240}});
    Set_Points(Soil_Layer_Table.Cohesion_Point, {{800.0, 800.0}, {0.0, 0.0}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{0.08, 0.08}, {0.08, 0.08}});
    Set_Points(Soil_Layer_Table.Ks_Point, {{100.0, 100.0}, {100.0, 100.0}});
    Assign_Nodes_To_Layers(21);
    for (int i = 1; i <= 21; ++i) Node_Arrays.Es_Node(i) = -1.0;
    for (int i = 1; i <= 21; ++i) {
        Node_Arrays.Es_Node(i) = 50000.0;
        Dispatch_PY_Layers(Rock_PY_Pre_Pass);
    }
    std::vector<double> moduli;
    for (int i = 1; i <= 21; ++i) moduli.push_back(Node_Arrays.Es_Node(i));
    EXPECT_EQ(Warning_Log.Warning_Count(308), 21 * 9);

    Clear_Warning_Counts();
    for (int i = 1; i <= 21; ++i) Node_Arrays.Es_Node(i) = 50000.0;
    Compute_Rock_PY_Pre_Pass(21);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    for (int i = 1; i <= 21; ++i) EXPECT_EQ(Node_Arrays.Es_Node(i), moduli[i - 1]) << "node " << i;
    EXPECT_EQ(Warning_Log.Warning_Count(308), 9);
    // k_1 = 2000 x 400 psi at rest in the limestone; the subgrade keeps its starting modulus.
    EXPECT_EQ(Node_Arrays.Es_Node(5), 800000.0);
    EXPECT_EQ(Node_Arrays.Es_Node(15), 50000.0);
}

}  // namespace
