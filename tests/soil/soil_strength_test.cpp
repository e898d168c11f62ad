// The strength at a depth (fn_c and the massive-rock fn_HB_qu_at_Depth_X): linear inside a
// layer, the interface rules by soil category worked out by hand, and the error blocks. The
// list-directed notices are compared with the lines gfortran writes for the same PRINT *.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soil/soil_properties_at_depth.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;

class Soil_Strength : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units();
        Set_PY_Type_Names();
        Pile_Geometry.Pile_Length = 180.0;
    }
    // Two layers meeting at 100 in, with their strengths at the interface.
    static void Interface(int above, double a, int below, double b) {
        Set_Layers({{above, 0, 100}, {below, 100, 200}});
        Set_Points(Soil_Layer_Table.Cohesion_Point, {{a, a}, {b, b}});
    }
};

TEST_F(Soil_Strength, InterfaceRulesBySoilCategory) {
    const struct {
        int Above;
        double A;
        int Below;
        double B;
        double Expected;
    } cases[] = {
        {PY_Soft_Clay, 10, PY_Sand, 0, 10},                  // cohesive over cohesionless: the clay
        {PY_Sand, 0, PY_Soft_Clay, 10, 10},                  // cohesionless over cohesive: the clay
        {PY_Sand, 0, PY_API_Sand, 0, 0},                     // two sands
        {PY_Soft_Clay, 10, PY_Stiff_Clay_Free_Water, 20, 15},  // two clays: the mean
        {PY_Soft_Clay, 10, PY_Weak_Rock, 1000, 510},         // (2 x 10 + 1000) / 2
        {PY_Weak_Rock, 1000, PY_Soft_Clay, 10, 510},         // (1000 + 2 x 10) / 2
        {PY_Weak_Rock, 1000, PY_Vuggy_Limestone, 500, 750},  // two rocks: the mean
        {PY_Weak_Rock, 1000, PY_Sand, 0, 1000},
        {PY_Sand, 0, PY_Massive_Rock, 400, 400},
        {PY_Weak_Rock, 1000, PY_User_Curves, 3, 1000},
        {PY_Weak_Rock, 1000, PY_Elastic_Subgrade, 3, 1000},
        {PY_Soft_Clay, 10, PY_User_Curves, 3, 10},
        {PY_Soft_Clay, 10, PY_Elastic_Subgrade, 3, 10},
        {PY_User_Curves, 3, PY_Soft_Clay_J, 12, 12},
        {PY_User_Curves, 3, PY_Weak_Rock, 300, 300},
        {PY_Elastic_Subgrade, 3, PY_Stiff_Clay_No_Water, 12, 12},
        {PY_Elastic_Subgrade, 3, PY_Weak_Rock, 300, 300},
        {PY_Cemented_Silt, 8, PY_Sand, 0, 8},                // cemented silt with c > 0 is cohesive
        {PY_Cemented_Silt, 0, PY_Sand, 5, 0},                // ... with c = 0 cohesionless
        {PY_Loess, 0, PY_Cemented_Silt, 8, 8},
        {PY_Piedmont, 0, PY_Stiff_Clay_No_Water_K, 9, 9},
    };
    for (const auto& c : cases) {
        for (double x : {100.0, 100.0 + 5.0e-7, 100.0 - 5.0e-7}) {
            Interface(c.Above, c.A, c.Below, c.B);
            EXPECT_DOUBLE_EQ(fn_c(x), c.Expected) << c.Above << " over " << c.Below << " at " << x;
            EXPECT_TRUE(Is_True(Soil_Property_Work.b_AtNode));
            EXPECT_EQ(Run_Status.i_Error_Code, 0);
        }
    }
}

TEST_F(Soil_Strength, CombinationsWithoutARuleGiveRuntimeError30) {
    const std::pair<int, int> cases[] = {
        {PY_Soft_Clay, PY_Frozen_Soil}, {PY_Frozen_Soil, PY_Sand}, {PY_Sand, PY_User_Curves},
        {PY_Sand, PY_Elastic_Subgrade}, {PY_User_Curves, PY_User_Curves}, {PY_Elastic_Subgrade, PY_Sand},
    };
    for (const auto& [above, below] : cases) {
        SetUp();
        Interface(above, 10, below, 20);
        EXPECT_EQ(fn_c(100.0), 0.0);
        EXPECT_EQ(Run_Status.i_Error_Code, 230) << above << " over " << below;
    }
}

TEST_F(Soil_Strength, RuntimeError30Notice) {
    Interface(PY_Soft_Clay, 10, PY_Frozen_Soil, 0);
    fn_c(100.0);
    // Lines written by gfortran for the same list-directed and formatted writes.
    const std::vector<std::string> expected = {
        "",
        "",
        "  ***** Runtime Error No. 30 *****",
        "",
        " Error in fn_c, please report by email to support@brelin.example",
        "",
        "X depth value for f(c) = 100.00 inches =   8.33 ft",
        " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)",
        " Soil type above        =            1  = SoftClay  ",
        " Soil type below        =            0  = Frz Soil  ",
        " cohesionless           =            2",
        " cohesive               =            1",
        " JBOT index             =            2  = index number of strength value below depth in question",
        " At tip condition       =  F , T = true, F = false",
        " i_SoilLayer_py_Type(JBOT/2)   =            1",
        " i_SoilLayer_py_Type(JBOT/2+1) =           18",
    };
    ASSERT_GE(Report().size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(Report().begin(), Report().begin() + expected.size()), expected);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Soil_Strength, APointOnNoInterfaceIsAnInternalError) {
    // The points say 100 but the second layer's top says 101.
    Interface(PY_Soft_Clay, 10, PY_Soft_Clay, 20);
    Soil_Layer_Table.XLayerTop(2) = 101.0;
    EXPECT_EQ(fn_c(100.0), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 999);
    const std::vector<std::string> expected = {
        " Internal error in function C (undrained shear strength)",
        " The layer interface cannot be located",
        " Please contact Brelin for support",
        " Elevation             =    100.00000000000000     ",
        " b_AtInterface         =  F",
        " b_InMiddle            =  F",
        " b_AtTip               =  F",
        " b_AtNode              =  T",
        " Layer index above     =            1",
        " Layer index below     =            2",
        " DABS(X-XLayerBottom(KTOP))    =    0.0000000000000000     ",
        " DABS(X-XLayerTop(KBOT))    =    1.0000000000000000     ",
    };
    ASSERT_GE(Report().size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(Report().begin(), Report().begin() + expected.size()), expected);
}

TEST_F(Soil_Strength, InsideALayerTheStrengthIsLinear) {
    Set_Layers({{PY_Soft_Clay, 0, 100}, {PY_Soft_Clay, 100, 200}});
    Set_Points(Soil_Layer_Table.Cohesion_Point, {{10, 30}, {40, 80}});
    EXPECT_DOUBLE_EQ(fn_c(25.0), 15.0);
    EXPECT_FALSE(Is_True(Soil_Property_Work.b_AtNode));
    EXPECT_DOUBLE_EQ(fn_c(150.0), 60.0);
    EXPECT_DOUBLE_EQ(fn_c(0.0), 10.0);
    // Within 1e-6 of the deepest point: that point's value, no interface rule.
    EXPECT_DOUBLE_EQ(fn_c(200.0 + 5.0e-7), 80.0);
    EXPECT_FALSE(Is_True(Soil_Property_Work.b_AtNode));
}

TEST_F(Soil_Strength, AnInterfaceOnThePileTipTakesTheUpperLayer) {
    Interface(PY_Soft_Clay, 10, PY_Soft_Clay, 20);
    Pile_Geometry.Pile_Length = 100.0;
    EXPECT_EQ(fn_c(100.0), 10.0);
}

TEST_F(Soil_Strength, ADepthBelowTheProfileIsInputError5) {
    Interface(PY_Soft_Clay, 10, PY_Soft_Clay, 20);
    EXPECT_EQ(fn_c(250.0), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 105);
    const std::vector<std::string> block = {
        "**** Input Data Error No. 5 ****",
        "",
        "An error was detected that is related to an incompatibility between ",
        "the input data defining pile embedment depth and values of shear ",
        "strength of soil versus depth.",
        "",
        "Problem:  The value for a pile station depth is 250.0000 in ",
        "          This depth is below the deepest extent of the input curve for ",
        "          shear strength of soil versus depth at 200.0000 in ",
        "",
        "Solution: Please revise the input data by either extending the ",
        "          maximum depth for shear strength of soil or shorten the ",
        "          pile to be entirely within the defined soil layers.",
        "",
    };
    EXPECT_EQ(Messages(), block);
    ASSERT_GE(Report().size(), block.size());
    EXPECT_EQ(std::vector<std::string>(Report().begin(), Report().begin() + block.size()), block);
}

TEST_F(Soil_Strength, AZeroDepthIncrementIsInputError60) {
    // A first layer of no thickness at 10: a depth above it has nothing to interpolate over.
    Set_Layers({{PY_Soft_Clay, 10, 10}, {PY_Soft_Clay, 10, 50}});
    Set_Points(Soil_Layer_Table.Cohesion_Point, {{5, 5}, {5, 5}});
    EXPECT_EQ(fn_c(5.0), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 160);
    EXPECT_EQ(Messages()[6], "          layer is zero. The depth of computation is 5.000 in ");
}

TEST_F(Soil_Strength, MassiveRockStrengthAtAnInterface) {
    const struct {
        int Above;
        double A_Qu, A_C;
        int Below;
        double B_Qu, B_C;
        double Expected;
    } cases[] = {
        {PY_Massive_Rock, 1000, 0, PY_Soft_Clay, 0, 10, 510},   // (1000 + 2 x 10) / 2
        {PY_Soft_Clay, 0, 10, PY_Massive_Rock, 1000, 0, 510},   // (2 x 10 + 1000) / 2
        {PY_Massive_Rock, 1000, 0, PY_Massive_Rock, 600, 0, 800},
        {PY_Massive_Rock, 1000, 0, PY_Sand, 0, 0, 1000},
        {PY_Massive_Rock, 1000, 0, PY_Elastic_Subgrade, 0, 0, 1000},
        {PY_User_Curves, 0, 0, PY_Massive_Rock, 700, 0, 700},
        {PY_Sand, 0, 0, PY_Massive_Rock, 700, 0, 700},
    };
    for (const auto& c : cases) {
        Set_Layers({{c.Above, 0, 100}, {c.Below, 100, 200}});
        Set_Points(Soil_Layer_Table.Qu_Point, {{c.A_Qu, c.A_Qu}, {c.B_Qu, c.B_Qu}});
        Set_Points(Soil_Layer_Table.Cohesion_Point, {{c.A_C, c.A_C}, {c.B_C, c.B_C}});
        EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(100.0), c.Expected) << c.Above << " over " << c.Below;
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
    }
    // Inside a layer: linear; on the pile tip: the upper value.
    Set_Points(Soil_Layer_Table.Qu_Point, {{1000, 2000}, {600, 600}});
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(25.0), 1250.0);
    Pile_Geometry.Pile_Length = 100.0;
    EXPECT_EQ(fn_HB_qu_at_Depth_X(100.0), 2000.0);
}

TEST_F(Soil_Strength, MassiveRockNoticesAndErrors) {
    Set_Layers({{PY_Massive_Rock, 0, 100}, {PY_Frozen_Soil, 100, 200}});
    EXPECT_EQ(fn_HB_qu_at_Depth_X(100.0), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 230);
    EXPECT_EQ(Report()[4], "  Error in fn_HB_qu_at_Depth_X, please report this error and your data file by email to "
                           "support@brelin.example");
    EXPECT_EQ(Report()[6], "  X value for f(qu) =    100.00000000000000     ");

    SetUp();
    Set_Layers({{PY_Massive_Rock, 0, 100}, {PY_Massive_Rock, 100, 200}});
    EXPECT_EQ(fn_HB_qu_at_Depth_X(300.0), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 105);
    EXPECT_EQ(Report()[3], "the input data defining pile embedment depth and values of uniaxial ");
    EXPECT_EQ(Messages()[3], "between the input data defining pile embedment depth and rock ");
}

}  // namespace
