// The layer dispatch: which criterion each key calls, the refusal of a criterion not built yet,
// the rock count and below-rock flags of a solution pass, the rock pre-pass, the printed-curve
// pass, the end of a pass on an error and the reset of not-a-number moduli after the pass before
// the first solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "records/py_input_tables.h"
#include "records/user_py_curves.h"
#include "soil/layer_dispatch.h"
#include "soil/layer_work.h"
#include "soil/py_criteria.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;

constexpr double Untouched = 7.0;  // a modulus no criterion of these tests computes

// The engine's criteria with a routine that changes nothing in place of every one but the
// elastic subgrade (which these layers have the data of), so that the rock counting of every role
// can be followed through a pass whichever criteria are built.
std::vector<PY_Criterion> Criteria_That_Run() {
    const std::span<const PY_Criterion> table = PY_Criteria_Table();
    std::vector<PY_Criterion> criteria(table.begin(), table.end());
    for (PY_Criterion& criterion : criteria) {
        if (criterion.Code != PY_Elastic_Subgrade) criterion.Compute = +[](int) {};
    }
    return criteria;
}

// The same with the criterion of one code left without its routine, as a criterion not built yet.
std::vector<PY_Criterion> Criteria_Without(int code) {
    std::vector<PY_Criterion> criteria = Criteria_That_Run();
    for (PY_Criterion& criterion : criteria) {
        if (criterion.Code == code) criterion.Compute = nullptr;
    }
    return criteria;
}

std::vector<bool> Flags(int layers) {
    std::vector<bool> f;
    for (int k = 1; k <= layers; ++k) f.push_back(Is_True(Layer_Rock_Flags.b_LayerBelowRock(k)));
    return f;
}

class Layer_Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units();
        Set_PY_Type_Names();
        Set_Mesh(11, 12.0);  // nodes at 0 .. 120
        Set_Pile_Width(10.0, 120.0);
        for (int i = 1; i <= 11; ++i) Node_Arrays.Es_Node(i) = Untouched;
    }
    // Three layers of 40 in, each of the given type, with elastic subgrade moduli of 100.
    static void Three_Layers(int a, int b, int c) {
        Set_Layers({{a, 0, 40}, {b, 40, 80}, {c, 80, 120}});
        Set_Points(Soil_Layer_Table.Ks_Point, {{100, 100}, {100, 100}, {100, 100}});
        Assign_Nodes_To_Layers(11);  // nodes 1-4, 5-7, 8-11
    }
};

// The table line of each code: its key, its routine (none until the criterion is built), its
// rock role and kind, as the frame of the criteria and the dispatch describe them.
TEST_F(Layer_Dispatch, EveryKeyFindsTheCriterionOfItsCode) {
    const struct {
        int Code;
        const char* Key;
        void (*Compute)(int);
        PY_Rock_Role Role;
        bool Wedge;
        bool Pre_Pass;
    } cases[] = {
        {PY_Soft_Clay, "SoftClay", Compute_PY_Soft_Clay, PY_Rock_Role::Soil, true, false},
        {PY_Soft_Clay_J, "SoftClyJ", Compute_PY_Soft_Clay_With_J, PY_Rock_Role::Soil, true, false},
        {PY_Stiff_Clay_Free_Water, "StfClyBW", Compute_PY_Stiff_Clay_Free_Water, PY_Rock_Role::Soil, true, false},
        {PY_Stiff_Clay_No_Water, "StfClyAW", Compute_PY_Stiff_Clay_No_Water, PY_Rock_Role::Soil, true, false},
        {PY_Stiff_Clay_No_Water_K, "StfClyAK", Compute_PY_Stiff_Clay_No_Water_k, PY_Rock_Role::Soil, true, false},
        {PY_Sand, "Sand", Compute_PY_Reese_Sand, PY_Rock_Role::Soil, true, false},
        {PY_API_Sand, "API Sand", Compute_PY_API_Sand, PY_Rock_Role::Soil, true, false},
        {PY_Cemented_Silt, "Cem Silt", Compute_PY_Cemented_Silt, PY_Rock_Role::Soil, true, false},
        {PY_Liquefied_Sand, "Liq Sand", Compute_PY_Liquefied_Sand, PY_Rock_Role::Soil, false, false},
        {PY_Hybrid_Liquefied_Sand, "HyLiqSnd", Compute_PY_Hybrid_Liquefied_Sand, PY_Rock_Role::Soil, false, false},
        {PY_Weak_Rock, "WeakRock", Compute_PY_Weak_Rock, PY_Rock_Role::Weak_Rock, false, false},
        {PY_Vuggy_Limestone, "Vuggy LS", Compute_PY_Vuggy_Limestone, PY_Rock_Role::Rock, false, true},
        {PY_Massive_Rock, "MassRock", Compute_PY_Massive_Rock, PY_Rock_Role::Rock, false, true},
        {PY_Piedmont, "Piedmont", Compute_PY_Piedmont_Residual, PY_Rock_Role::Rock, false, false},
        {PY_Elastic_Subgrade, "Elast SG", Compute_PY_Elastic_Subgrade, PY_Rock_Role::Rock, false, false},
        {PY_Loess, "KS Loess", Compute_PY_Loess, PY_Rock_Role::Soil, false, false},
        {PY_User_Curves, "User p-y", Compute_PY_User_Input, PY_Rock_Role::User_Curves, false, false},
    };
    ASSERT_EQ(PY_Criteria_Table().size(), std::size(cases));
    for (const auto& c : cases) {
        Soil_Layer_Table.i_SoilLayer_py_Type(1) = c.Code;
        const PY_Criterion* criterion = Find_PY_Criterion(1);
        ASSERT_NE(criterion, nullptr) << c.Code;
        EXPECT_EQ(criterion->Code, c.Code);
        EXPECT_STREQ(criterion->Key, c.Key) << c.Code;
        EXPECT_EQ(criterion->Compute, c.Compute) << c.Code;
        EXPECT_EQ(criterion->Rock_Role, c.Role) << c.Code;
        EXPECT_EQ(criterion->Wedge, c.Wedge) << c.Code;
        EXPECT_EQ(criterion->Rock_Pre_Pass, c.Pre_Pass) << c.Code;
    }
    for (int code : {static_cast<int>(PY_Frozen_Soil), 19, 20, 0, 21}) {
        Soil_Layer_Table.i_SoilLayer_py_Type(1) = code;
        EXPECT_EQ(Find_PY_Criterion(1), nullptr) << code;
    }
}

// A layer whose criterion is not built yet ends the pass with Runtime Error 63 naming the
// criterion, where its criterion would be called: the layers above keep what their criteria
// computed and the layers below are not reached. A layer below the tip holds no node and is not
// refused.
TEST_F(Layer_Dispatch, ALayerOfACriterionNotBuiltEndsThePassNamingIt) {
    const struct {
        int A, B, C;
        PY_Dispatch_Options Pass;
        int Unbuilt;                   // the code whose criterion has no routine
        int Refused_Layer_First_Node;  // 0: nothing refused
        const char* Name;
        double Es_Layer_1;             // the modulus of nodes 1-4 after the pass
    } cases[] = {
        {PY_Elastic_Subgrade, PY_Soft_Clay, PY_Elastic_Subgrade, First_PY_Pass, PY_Soft_Clay, 5, "soft clay (Matlock)",
         1000.0},
        {PY_User_Curves, PY_Sand, PY_Soft_Clay, First_PY_Pass, PY_User_Curves, 1, "user-input p-y curves", Untouched},
        {PY_Elastic_Subgrade, PY_Frozen_Soil, PY_Massive_Rock, Iteration_PY_Pass, PY_Massive_Rock, 8, "massive rock",
         1000.0},
        // the pre-pass calls no elastic subgrade and refuses the vuggy limestone it meets
        {PY_Elastic_Subgrade, PY_Vuggy_Limestone, PY_Sand, Rock_PY_Pre_Pass, PY_Vuggy_Limestone, 5, "vuggy limestone",
         Untouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();  // a fresh process for each case
        Three_Layers(c.A, c.B, c.C);
        Dispatch_PY_Layers(c.Pass, Criteria_Without(c.Unbuilt));
        EXPECT_EQ(Run_Status.i_Error_Code, 263);
        EXPECT_EQ(Analysis_Scalars.i_Current_First_Node, c.Refused_Layer_First_Node);
        for (int i = 1; i <= 11; ++i) {
            EXPECT_EQ(Node_Arrays.Es_Node(i), i <= 4 ? c.Es_Layer_1 : Untouched) << "node " << i;
        }
        const std::string problem = std::string("Problem:  The input asks for p-y curves by the ") + c.Name + " criterion,";
        for (const std::vector<std::string>* lines : {&Messages(), &Report()}) {
            EXPECT_EQ(std::count(lines->begin(), lines->end(), "**** Runtime Error No. 63 ****"), 1);
            EXPECT_EQ(std::count(lines->begin(), lines->end(), problem), 1);
        }
    }
}

TEST_F(Layer_Dispatch, ALayerOfACriterionNotBuiltBelowTheTipIsNotRefused) {
    Set_Layers({{PY_Elastic_Subgrade, 0, 120}, {PY_Sand, 120, 200}});
    Set_Points(Soil_Layer_Table.Ks_Point, {{100, 100}, {0, 0}});
    Assign_Nodes_To_Layers(11);
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Node_Arrays.Es_Node(11), 1000.0);
}

TEST_F(Layer_Dispatch, AClayBelowWeakRockIsFlaggedTheSandAboveIsNot) {
    Three_Layers(PY_Sand, PY_Weak_Rock, PY_Soft_Clay);
    Dispatch_PY_Layers(First_PY_Pass, Criteria_That_Run());
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Flags(3), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(Layer_Rock_Flags.i_Rock_Layer_Count, 1);
}

TEST_F(Layer_Dispatch, RockCountingByTheRoleOfEachLayer) {
    const struct {
        int A, B, C;
        std::vector<bool> Flags;
        int Count;
    } cases[] = {
        // other rock layers flag themselves only below an earlier rock layer
        {PY_Elastic_Subgrade, PY_Elastic_Subgrade, PY_Sand, {false, true, true}, 2},
        {PY_Vuggy_Limestone, PY_Piedmont, PY_Massive_Rock, {false, true, true}, 3},
        // weak rock flags itself
        {PY_Weak_Rock, PY_Weak_Rock, PY_Loess, {true, true, true}, 2},
        // user curves neither count nor are flagged; frozen soil has no criterion
        {PY_Weak_Rock, PY_User_Curves, PY_Frozen_Soil, {true, false, false}, 1},
        {PY_User_Curves, PY_Sand, PY_Soft_Clay, {false, false, false}, 0},
    };
    for (const auto& c : cases) {
        Layer_Rock_Flags = {};
        Three_Layers(c.A, c.B, c.C);
        Dispatch_PY_Layers(First_PY_Pass, Criteria_That_Run());
        EXPECT_EQ(Flags(3), c.Flags) << c.A << " " << c.B << " " << c.C;
        EXPECT_EQ(Layer_Rock_Flags.i_Rock_Layer_Count, c.Count) << c.A << " " << c.B << " " << c.C;
    }
}

TEST_F(Layer_Dispatch, EveryPassCountsFromZeroAndLayersWithoutNodesDoNotCount) {
    // Layer 2 (weak rock) lies below the tip and holds no node.
    Set_Layers({{PY_Sand, 0, 120}, {PY_Weak_Rock, 120, 200}, {PY_Sand, 200, 300}});
    Assign_Nodes_To_Layers(11);
    Layer_Rock_Flags.i_Rock_Layer_Count = 5;
    Dispatch_PY_Layers(Iteration_PY_Pass, Criteria_That_Run());
    EXPECT_EQ(Layer_Rock_Flags.i_Rock_Layer_Count, 0);
    EXPECT_EQ(Flags(3), (std::vector<bool>{false, false, false}));
}

TEST_F(Layer_Dispatch, ElasticSubgradeLayersGetTheirModuliFrozenSoilKeepsItsOwn) {
    Three_Layers(PY_Elastic_Subgrade, PY_Frozen_Soil, PY_Sand);
    Dispatch_PY_Layers(First_PY_Pass, Criteria_That_Run());
    for (int i = 1; i <= 11; ++i) {
        const double expected = i <= 4 ? 100.0 * 10.0 : Untouched;  // Ks b, then the stand-ins
        EXPECT_EQ(Node_Arrays.Es_Node(i), expected) << "node " << i;
    }
}

TEST_F(Layer_Dispatch, AnErrorEndsThePassAtOnce) {
    Three_Layers(PY_Sand, PY_Elastic_Subgrade, PY_Elastic_Subgrade);
    Run_Status.i_Error_Code = 150;  // as a criterion of layer 1 would leave it
    Dispatch_PY_Layers(First_PY_Pass, Criteria_That_Run());
    EXPECT_EQ(Analysis_Scalars.i_Current_First_Node, 1);
    EXPECT_EQ(Analysis_Scalars.i_Current_Last_Node, 4);
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(Node_Arrays.Es_Node(i), Untouched) << "node " << i;
    EXPECT_EQ(Flags(3), (std::vector<bool>{false, false, false}));
}

// The error of a user p-y layer ends every pass at once, as any other criterion's: the layers
// below keep their moduli, and no later criterion runs with the error set.
TEST_F(Layer_Dispatch, AUserCurvesErrorEndsEveryPass) {
    for (const PY_Dispatch_Options& pass : {First_PY_Pass, Iteration_PY_Pass}) {
        SetUp();
        Three_Layers(PY_User_Curves, PY_Elastic_Subgrade, PY_Elastic_Subgrade);
        // Layer 1's top curve has a single point: the criterion refuses it.
        User_PY_Curves.i_UserPY_Num_Points(1) = 1;
        User_PY_Curves.i_UserPY_Num_Points(2) = 2;
        User_PY_Curves.UserPY_Y(2, 2) = 1.0;
        Dispatch_PY_Layers(pass);
        EXPECT_EQ(Run_Status.i_Error_Code, 145);
        EXPECT_EQ(Analysis_Scalars.i_Current_First_Node, 1);
        for (int i = 1; i <= 11; ++i) EXPECT_EQ(Node_Arrays.Es_Node(i), Untouched) << "node " << i;
    }
}

TEST_F(Layer_Dispatch, NotANumberModuliBecomeZeroOnlyAfterPassOne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Three_Layers(PY_Frozen_Soil, PY_Frozen_Soil, PY_Frozen_Soil);
    Node_Arrays.Es_Node(3) = nan;
    Node_Arrays.Es_Node(11) = nan;
    Compute_PY_Curves_By_Layer(2);
    EXPECT_TRUE(std::isnan(Node_Arrays.Es_Node(3)));
    Dispatch_PY_Layers(Iteration_PY_Pass);
    EXPECT_TRUE(std::isnan(Node_Arrays.Es_Node(11)));
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Node_Arrays.Es_Node(3), 0.0);
    EXPECT_EQ(Node_Arrays.Es_Node(11), 0.0);
    EXPECT_EQ(Node_Arrays.Es_Node(4), Untouched);
}

TEST_F(Layer_Dispatch, TheRockPrePassCallsOnlyVuggyLimestoneAndMassiveRockAndKeepsCounting) {
    Set_Layers({{PY_Elastic_Subgrade, 0, 30}, {PY_Vuggy_Limestone, 30, 60}, {PY_Sand, 60, 90},
                {PY_Massive_Rock, 90, 120}});
    Set_Points(Soil_Layer_Table.Ks_Point, {{100, 100}, {0, 0}, {0, 0}, {0, 0}});
    Assign_Nodes_To_Layers(11);
    Dispatch_PY_Layers(Rock_PY_Pre_Pass, Criteria_That_Run());
    EXPECT_EQ(Flags(4), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(Layer_Rock_Flags.i_Rock_Layer_Count, 2);
    EXPECT_EQ(Node_Arrays.Es_Node(1), Untouched);  // elastic subgrade is not called
    // Repeated once per node, the count goes on and every such layer ends up flagged.
    Dispatch_PY_Layers(Rock_PY_Pre_Pass, Criteria_That_Run());
    EXPECT_EQ(Flags(4), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(Layer_Rock_Flags.i_Rock_Layer_Count, 4);
}

TEST_F(Layer_Dispatch, ThePrintedCurvePassReadsTheFlagsAndSpacesTheLayers) {
    Set_Layers({{PY_Sand, 0, 40}, {PY_Frozen_Soil, 40, 80}, {PY_Sand, 80, 200}});
    Node_Arrays.Z_Node(1) = 20.0;  // layer 1
    Node_Arrays.Z_Node(2) = 60.0;  // layer 2; layer 3 holds none
    Assign_PY_Output_Depths_To_Layers(2);
    Layer_Rock_Flags.b_LayerBelowRock(3) = L_True;
    Run_Options.i_PrintPYCurves = 1;
    Dispatch_PY_Layers(Printed_PY_Curves, Criteria_That_Run());
    // Three empty lines after each layer with points, criterion or not.
    EXPECT_EQ(Report(), std::vector<std::string>(6, ""));
    EXPECT_EQ(Flags(3), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Layer_Rock_Flags.i_Rock_Layer_Count, 1);  // from the last layer's flag
}

TEST_F(Layer_Dispatch, AYMultiplierOfZeroStopsThePassBeforeAnyLayer) {
    Three_Layers(PY_Elastic_Subgrade, PY_Elastic_Subgrade, PY_Elastic_Subgrade);
    Run_Status.ib_UsePYModifiers = L_True;
    PY_Modifier_Table.i_Number_of_PYMod_Points = 2;
    PY_Modifier_Table.XPYMod(2) = 200.0;
    PY_Modifier_Table.PMult(1) = PY_Modifier_Table.PMult(2) = 1.0;
    PY_Modifier_Table.YMult(1) = 1.0;
    PY_Modifier_Table.YMult(2) = 0.0;
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 157);
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(Node_Arrays.Es_Node(i), Untouched) << "node " << i;
}

TEST_F(Layer_Dispatch, ANewCallClearsEveryRockFlagLayerOneIncluded) {
    Three_Layers(PY_Weak_Rock, PY_Sand, PY_Sand);
    Dispatch_PY_Layers(First_PY_Pass, Criteria_That_Run());
    ASSERT_EQ(Flags(3), (std::vector<bool>{true, true, true}));
    Clear_Layer_Rock_Flags();
    EXPECT_EQ(Flags(3), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Layer_Rock_Flags.i_Rock_Layer_Count, 0);
}

}  // namespace
