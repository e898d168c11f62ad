// The point profiles at a depth (friction angle, eps50, J, RQD, k_rm): linear inside a layer,
// the mean of the values given at an interface, the refusal of depths below the profile and
// of an RQD outside 0 .. 100, each worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soil/soil_properties_at_depth.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;

class Soil_Point_Profiles : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units();
        Set_PY_Type_Names();
        Pile_Geometry.Pile_Length = 180.0;
        Set_Layers({{PY_Sand, 0, 100}, {PY_Sand, 100, 200}});
    }
};

TEST_F(Soil_Point_Profiles, FrictionAngleInsideALayerAndAtAnInterface) {
    Set_Points(Soil_Layer_Table.Phi_Point, {{30, 30}, {40, 44}});
    EXPECT_EQ(fn_Phi_at_Depth_X(100.0), 35.0);   // (30 + 40) / 2
    EXPECT_EQ(fn_Phi_at_Depth_X(150.0), 42.0);   // halfway from 40 to 44
    EXPECT_EQ(fn_Phi_at_Depth_X(0.0), 30.0);
    EXPECT_EQ(fn_Phi_at_Depth_X(200.0), 44.0);
    Pile_Geometry.Pile_Length = 100.0;           // an interface on the tip: the upper value
    EXPECT_EQ(fn_Phi_at_Depth_X(100.0), 30.0);
}

TEST_F(Soil_Point_Profiles, AValueNotGivenOnOneSideOfAnInterfaceIsLeftOut) {
    const struct {
        double Upper, Lower, Expected;
    } cases[] = {{0.02, 0.0, 0.02}, {0.0, 0.01, 0.01}, {0.01, 0.02, 0.015}, {0.0, 0.0, 0.0}, {-1.0, 0.0, -1.0},
                 {1.0e-21, 0.005, 0.005}};
    for (const auto& c : cases) {
        Set_Points(Soil_Layer_Table.Eps50_Point, {{0.05, c.Upper}, {c.Lower, 0.05}});
        Set_Points(Soil_Layer_Table.J_Point, {{0.05, c.Upper}, {c.Lower, 0.05}});
        EXPECT_DOUBLE_EQ(fn_Eps50_at_Depth_X(100.0), c.Expected) << c.Upper << " " << c.Lower;
        EXPECT_DOUBLE_EQ(fn_Soil_Data_at_Depth_X(100.0), c.Expected) << c.Upper << " " << c.Lower;
    }
}

TEST_F(Soil_Point_Profiles, AFrictionAngleBelowTheProfileIsInputError4) {
    Set_Points(Soil_Layer_Table.Phi_Point, {{30, 30}, {40, 40}});
    EXPECT_EQ(fn_Phi_at_Depth_X(300.0), 0.0);  // 25 ft
    EXPECT_EQ(Run_Status.i_Error_Code, 104);
    std::vector<std::string> block = {
        "",
        "**** Input Data Error No. 4 ****",
        "",
        "An error was detected that is related to an incompatibility",
        "between the input data defining the embedment of the pile and",
        "the maximum depth of the soil shear strength data.",
        "",
        "Problem:  The value for a pile station depth is 25.000 feet",
        "This depth is below the deepest extent of the input data for",
        "soil friction angle versus depth.",
        "",
        "Solution:  Please revise the input data by either extending ",
        "the maximum depth for soil friction angle or shorten the ",
        "pile to correct this problem.",
        "",
    };
    EXPECT_EQ(Messages(), block);
    // The report pads its first line to 76 columns and ends the depth with a full stop.
    block[3].resize(76, ' ');
    block[7] += ".";
    ASSERT_GE(Report().size(), block.size());
    EXPECT_EQ(std::vector<std::string>(Report().begin(), Report().begin() + block.size()), block);

    SetUp();
    Use_Memory_Units(2);
    EXPECT_EQ(fn_Phi_at_Depth_X(300.0), 0.0);
    EXPECT_EQ(Messages()[7], "Problem:  The value for a pile station depth is 300.000 meters");
    EXPECT_EQ(Report()[7], "Problem:  The value for a pile station depth is 300.000 meters.");
}

TEST_F(Soil_Point_Profiles, JAndEps50BelowTheProfileAreZeroWithoutError) {
    Set_Points(Soil_Layer_Table.J_Point, {{0.5, 0.5}, {0.5, 0.5}});
    EXPECT_EQ(fn_Soil_Data_at_Depth_X(250.0), 0.0);
    EXPECT_EQ(fn_Eps50_at_Depth_X(250.0), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

TEST_F(Soil_Point_Profiles, RQDOutsideZeroToHundredIsInputError49) {
    Set_Points(Soil_Layer_Table.RQD_Point, {{90, 90}, {98, 102}});
    EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(100.0), 94.0);   // (90 + 98) / 2
    EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(125.0), 99.0);   // 98 + 4 x 25 / 100
    EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(150.0), 100.0);  // the limit itself is accepted
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(fn_RQD_at_Depth_X(175.0), 0.0);  // interpolates to 101
    EXPECT_EQ(Run_Status.i_Error_Code, 149);
    const std::vector<std::string> block = {
        "**** Input Data Error No. 49 ****",
        "",
        "Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
        "was found to be invalid because it was either less than zero or more than ",
        "100 percent.",
        "",
        "Solution:  Check your input data and revise in the data for RQD.",
        "",
        "The interpolated value of RQD =   0.1010E+03 %",
        "",
    };
    EXPECT_EQ(Messages(), block);
    ASSERT_GE(Report().size(), block.size());
    EXPECT_EQ(std::vector<std::string>(Report().begin(), Report().begin() + block.size()), block);
}

TEST_F(Soil_Point_Profiles, RQDBelowTheProfileIsInputError31) {
    Set_Points(Soil_Layer_Table.RQD_Point, {{90, 90}, {90, 90}});
    EXPECT_EQ(fn_RQD_at_Depth_X(240.0), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 131);
    EXPECT_EQ(Report()[6], "Problem:  The value for a pile station depth is   0.2400E+03");
    EXPECT_EQ(Messages()[0], "**** Input Data Error No. 31 ****");
}

TEST_F(Soil_Point_Profiles, KrmTakesTheLowerLayerAtAnInterfaceWhenGiven) {
    Set_Layers({{PY_Weak_Rock, 0, 100}, {PY_Weak_Rock, 100, 200}, {PY_Weak_Rock, 200, 300}});
    Set_Points(Soil_Layer_Table.Krm_Point, {{1e-4, 3e-4}, {5e-4, 5e-4}, {0.0, 0.0}});
    Pile_Geometry.Pile_Length = 280.0;
    EXPECT_EQ(fn_k_rm_at_Depth_X(100.0, 1), 5e-4);  // the lower layer's value
    EXPECT_EQ(fn_k_rm_at_Depth_X(200.0, 2), 5e-4);  // the lower one is 0: the upper point's
    EXPECT_EQ(fn_k_rm_at_Depth_X(300.0, 3), 0.0);   // the deepest point
    EXPECT_DOUBLE_EQ(fn_k_rm_at_Depth_X(50.0, 1), 2e-4);
    // Inside layer k, whatever interval the depth fell in: layer 1's line at 150.
    EXPECT_DOUBLE_EQ(fn_k_rm_at_Depth_X(150.0, 1), 4e-4);
    Pile_Geometry.Pile_Length = 100.0;  // on the tip: the point's own value
    EXPECT_EQ(fn_k_rm_at_Depth_X(100.0, 1), 3e-4);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

TEST_F(Soil_Point_Profiles, KrmInALayerWithoutThicknessIsRefused) {
    Set_Layers({{PY_Weak_Rock, 0, 100}, {PY_Weak_Rock, 100, 100}});
    Set_Points(Soil_Layer_Table.Krm_Point, {{1e-4, 1e-4}, {2e-4, 2e-4}});
    EXPECT_EQ(fn_k_rm_at_Depth_X(150.0, 2), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 158);
    EXPECT_EQ(Messages()[2], "Problem:  The bottom of soil layer 2 at 100.0000 in is not below its top at 100.0000 in.");
}

}  // namespace
