// Averages from the ground surface, values of one layer at a depth and the 10-point tables,
// each against a hand calculation; layers without thickness are refused or add nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "soil/soil_averages.h"
#include "soil/soil_properties_at_depth.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;

class Soil_Averages : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units();
        Set_PY_Type_Names();
        Analysis_Scalars.Increment_Length = 1.0;
    }
};

TEST_F(Soil_Averages, UnitWeightAveragedFromTheGround) {
    // 60 down to 10 and 120 from 10 to 20: at 15, (60 x 10 + 120 x 5) / 15 = 80; at 20, 90.
    Set_Layers({{PY_Sand, 0, 10}, {PY_Sand, 10, 20}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{60, 60}, {120, 120}});
    EXPECT_DOUBLE_EQ(fn_Avg_Eff_Unit_Weight_at_Depth_X(15.0), 80.0);
    EXPECT_DOUBLE_EQ(fn_Avg_Eff_Unit_Weight_at_Depth_X(20.0), 90.0);
    EXPECT_DOUBLE_EQ(fn_Avg_Eff_Unit_Weight_at_Depth_X(10.0), 60.0);
    EXPECT_DOUBLE_EQ(fn_Avg_Eff_Unit_Weight_at_Depth_X(5.0), 60.0);
    // Constant 100 everywhere, halfway down the second layer: 100.
    Set_Points(Soil_Layer_Table.Gamma_Point, {{100, 100}, {100, 100}});
    EXPECT_DOUBLE_EQ(fn_Avg_Eff_Unit_Weight_at_Depth_X(15.0), 100.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

TEST_F(Soil_Averages, ALinearProfileAveragesToItsMidValue) {
    // 40 at 0 rising to 80 at 20: at 10 the value is 60, the average (40 + 60) / 2 = 50.
    Set_Layers({{PY_Sand, 0, 20}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{40, 80}});
    EXPECT_DOUBLE_EQ(fn_Avg_Eff_Unit_Weight_at_Depth_X(10.0), 50.0);
}

TEST_F(Soil_Averages, AtAndAboveTheGroundSurface) {
    Set_Layers({{PY_Sand, 12, 20}, {PY_Sand, 20, 40}});
    Analysis_Scalars.XGround = 12.0;
    Set_Points(Soil_Layer_Table.Gamma_Point, {{0, 50}, {60, 70}});
    EXPECT_EQ(fn_Avg_Eff_Unit_Weight_at_Depth_X(6.0), 0.0);           // above the ground
    EXPECT_EQ(fn_Avg_Eff_Unit_Weight_at_Depth_X(12.0 + 5.0e-7), 50.0);  // the first positive point
    Set_Points(Soil_Layer_Table.Gamma_Point, {{0, 0}, {0, -3}});
    EXPECT_EQ(fn_Avg_Eff_Unit_Weight_at_Depth_X(12.0), -3.0);         // none positive: the last point
    // The strength at the surface is fn_c's.
    Set_Points(Soil_Layer_Table.Cohesion_Point, {{7, 9}, {9, 9}});
    EXPECT_EQ(fn_Avg_Shear_Strength_at_Depth_X(12.0), 7.0);
    EXPECT_EQ(fn_Avg_Shear_Strength_at_Depth_X(0.0), 0.0);
}

TEST_F(Soil_Averages, ShearStrengthAveragedFromTheGround) {
    // 10 rising to 30 over 0..20, then 30 to 50 over 20..40: at 30 the value is 40 and the
    // average (20 x 20 + 35 x 10) / 30 = 25.
    Set_Layers({{PY_Soft_Clay, 0, 20}, {PY_Soft_Clay, 20, 40}});
    Set_Points(Soil_Layer_Table.Cohesion_Point, {{10, 30}, {30, 50}});
    EXPECT_DOUBLE_EQ(fn_Avg_Shear_Strength_at_Depth_X(30.0), 25.0);
}

TEST_F(Soil_Averages, ALayerWithoutThicknessAddsNothing) {
    Set_Layers({{PY_Sand, 0, 10}, {PY_Sand, 10, 10}, {PY_Sand, 10, 20}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{60, 60}, {500, 500}, {120, 120}});
    EXPECT_DOUBLE_EQ(fn_Avg_Eff_Unit_Weight_at_Depth_X(15.0), 80.0);
    EXPECT_DOUBLE_EQ(fn_Avg_Eff_Unit_Weight_at_Depth_X(10.0), 60.0);
    Set_Points(Soil_Layer_Table.Cohesion_Point, {{60, 60}, {500, 500}, {120, 120}});
    EXPECT_DOUBLE_EQ(fn_Avg_Shear_Strength_at_Depth_X(20.0), 90.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

TEST_F(Soil_Averages, BelowTheDataByLessThanAMillionthOfTheSpacingIsAccepted) {
    Set_Layers({{PY_Sand, 0, 20}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{100, 100}});
    Analysis_Scalars.Increment_Length = 10.0;
    EXPECT_NEAR(fn_Avg_Eff_Unit_Weight_at_Depth_X(20.0 + 5.0e-6), 100.0, 1.0e-4);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    // 1e-5 below is a millionth of the spacing: refused; the sum so far is returned.
    EXPECT_NEAR(fn_Avg_Eff_Unit_Weight_at_Depth_X(24.0), 100.0 * 20.0 / 24.0, 1.0e-12);
    EXPECT_EQ(Run_Status.i_Error_Code, 115);
    ASSERT_GE(Messages().size(), 7u);
    EXPECT_EQ(Messages()[1], "**** Input Data Error No. 15 ****");
    EXPECT_EQ(Messages()[6], "Problem:  The value for a pile nodal depth is 2.0000 feet.");
    EXPECT_EQ(Report()[6], "Problem:  The value for a pile nodal depth is 2.0000 ft");
    EXPECT_EQ(Report()[7], "          The pile penetration depth is below the deepest extent of the input ");
}

TEST_F(Soil_Averages, StrengthBelowTheDataIsInputError3) {
    Set_Layers({{PY_Soft_Clay, 0, 20}});
    Set_Points(Soil_Layer_Table.Cohesion_Point, {{10, 10}});
    fn_Avg_Shear_Strength_at_Depth_X(30.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 103);
    EXPECT_EQ(Report()[6], "Problem:  The value for a pile station depth is   0.3000E+02");
    EXPECT_EQ(Report()[7], "          This depth is   0.1000E+02 below the deepest extent of the ");
    EXPECT_EQ(Messages()[0], "**** Input Data Error No. 3 ****");
}

TEST_F(Soil_Averages, WeakRockModulusAndItsLayerWithoutThickness) {
    Set_Layers({{PY_Weak_Rock, 0, 120}, {PY_Weak_Rock, 120, 120}});
    Soil_Layer_Table.Kpy_LayerTop(1) = 1000.0;
    Soil_Layer_Table.Kpy_LayerBottom(1) = 4000.0;
    EXPECT_DOUBLE_EQ(fn_Weak_Rock_Modulus_at_Depth_X(1, 40.0), 2000.0);
    EXPECT_EQ(fn_Weak_Rock_Modulus_at_Depth_X(2, 120.0), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 220);
    // The error is recorded first, then its block follows the report's notice of it.
    const std::vector<std::string> block = {
        "**** Runtime Error No. 20 ****", "",
        "Problem:  The top and bottom elevations for weak rock layer are equal.",
        "Solution: Correct the input data for elevations defining weak rock layer.", ""};
    EXPECT_EQ(Messages(), block);
    ASSERT_EQ(Report().size(), 3u + block.size());
    EXPECT_EQ(Report()[2], "Veska ended prematurely due to runtime error number RUN00020");
    EXPECT_EQ(std::vector<std::string>(Report().begin() + 3, Report().end()), block);
}

TEST_F(Soil_Averages, IntactRockModulusWithItsOwnErrors) {
    Set_Layers({{PY_Massive_Rock, 0, 100}, {PY_Massive_Rock, 100, 100}});
    Set_Points(Soil_Layer_Table.Ei_Point, {{1.0e6, 3.0e6}, {5.0e6, 5.0e6}});
    EXPECT_DOUBLE_EQ(fn_Ei_at_Depth_X(1, 25.0), 1.5e6);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    // Below its layer: an error of its own with its block, not the wrong-key status.
    EXPECT_EQ(fn_Ei_at_Depth_X(1, 110.0), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 159);
    EXPECT_EQ(Messages()[0], "**** Input Data Error No. 59 ****");
    EXPECT_EQ(Messages()[2],
              "Problem:  The intact rock modulus of massive rock layer 1 is needed at a depth of 110.0000 in,");
    EXPECT_EQ(Messages()[3], "          below the bottom of the layer at 100.0000 in.");
    SetUp();
    Set_Layers({{PY_Massive_Rock, 0, 100}, {PY_Massive_Rock, 100, 100}});
    EXPECT_EQ(fn_Ei_at_Depth_X(2, 100.0), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 158);
}

TEST_F(Soil_Averages, ConeResistanceOfALayer) {
    Set_Layers({{PY_Piedmont, 0, 100}, {PY_Piedmont, 100, 100}});
    Set_Points(Soil_Layer_Table.Qc_Point, {{200, 600}, {50, 50}});
    EXPECT_DOUBLE_EQ(fn_Layer_Property_at_Depth_X(1, 75.0), 500.0);
    EXPECT_EQ(fn_Layer_Property_at_Depth_X(2, 100.0), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 158);
}

TEST_F(Soil_Averages, TenPointTables) {
    Table_10 X{}, Y{};
    const double xs[10] = {0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
    const double ys[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
    for (int i = 1; i <= 10; ++i) {
        X(i) = xs[i - 1];
        Y(i) = ys[i - 1];
    }
    EXPECT_DOUBLE_EQ(fn_Interpolate_Table_10(7.0, 1.0, Y, X), 0.88);   // beyond the last abscissa
    EXPECT_DOUBLE_EQ(fn_Interpolate_Table_10(6.0, 1.0, Y, X), 0.88);   // on the last
    EXPECT_DOUBLE_EQ(fn_Interpolate_Table_10(3.0, 3.0, Y, X), 2.11);   // on an abscissa
    EXPECT_DOUBLE_EQ(fn_Interpolate_Table_10(7.0, 2.0, Y, X), 0.98);   // 3.5: halfway 1.06 .. 0.90
    EXPECT_DOUBLE_EQ(fn_Interpolate_Table_10(-1.0, 2.0, Y, X), 3.18);  // the first segment extended
}

}  // namespace
