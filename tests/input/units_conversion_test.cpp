// The one-time conversion of US customary data to inches and pounds: lengths times 12, clay
// strengths over 144 (rock strengths kept), unit weights over 1728, and the guard that makes it
// happen once.
#include <gtest/gtest.h>

#include "analysis/node_arrays.h"
#include "input/pile_geometry.h"
#include "input/pile_section.h"
#include "input/problem_data.h"
#include "input/py_input_tables.h"
#include "input/soil_layer_table.h"
#include "input/unit_conversion.h"
#include "input/user_py_curves.h"
#include "run/run_status.h"
#include "support/reset_records.h"

namespace {

Soil_Layer_Table_Type& T = Soil_Layer_Table;

class Unit_Conversion : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Fill_US_Problem();
    }

    // A soft-clay layer 0-10 ft over a weak-rock layer 10-25 ft, and one value in every list
    // the conversion touches, some in the last entries of their tables.
    static void Fill_US_Problem() {
        Run_Options.IUNITS = 1;
        Run_Status.ib_Units_Converted = L_False;
        T.i_Number_of_Layers = 2;
        T.i_SoilLayer_py_Type(1) = 1;
        T.i_SoilLayer_py_Type(2) = 10;
        T.XLayerTop(1) = 0.0;
        T.XLayerBottom(1) = 10.0;
        T.XLayerTop(2) = 10.0;
        T.XLayerBottom(2) = 25.0;
        T.XLayerBottom(80) = 1.0;
        const double depths[4] = {0.0, 10.0, 10.0, 25.0};
        for (int j = 1; j <= 4; ++j) {
            T.XSoilPoint(j) = depths[j - 1];
            T.XGamma_Point(j) = depths[j - 1];
            T.Gamma_Point(j) = 120.0;
        }
        T.Cohesion_Point(1) = 1440.0;
        T.Cohesion_Point(2) = 720.0;
        T.Cohesion_Point(3) = 500.0;  // weak rock qu, psi
        T.Cohesion_Point(4) = 250.0;
        T.Sr_Point(80) = 288.0;
        T.Eps50_Point(1) = 0.02;
        T.Kpy_LayerTop(2) = 50000.0;
        Analysis_Scalars.XGround = 2.0;
        Pile_Geometry.Pile_Length = 50.0;
        Pile_Geometry.i_Number_of_Sections = 3;
        Soil_Movement.Soil_Move_Depth(3, 7) = 5.0;
        Soil_Movement.Soil_Move_Depth(100, 100) = 6.0;
        Soil_Movement.Soil_Move_Value(3, 7) = 0.5;
        Pile_Property_Points.XProp(40) = 1.0;
        Pile_Property_Points.Prop_Diameter(40) = 24.0;
        PY_Output_Depths.i_Number_of_PY_Output_Depths = 2;
        PY_Output_Depths.PY_Output_Record(1).Depth = 3.0;
        PY_Output_Depths.PY_Output_Record(2).Depth = 4.0;
        PY_Output_Depths.PY_Output_Record(3).Depth = 5.0;
        PY_Modifier_Table.XPYMod(80) = 2.0;
        User_PY_Curves.UserPY_P(80, 0) = 7.0;
        User_PY_Curves.UserPY_P(1, 1) = 300.0;
        User_PY_Curves.UserPY_Y(1, 1) = 0.5;
        Pile_Section(20).Section_Length = 1.0;
        Pile_Section(20).Section_Top_Depth = 2.0;
        Pile_Section(20).Section_Bottom_Depth = 3.0;
        Pile_Section(20).Section_Diameter = 24.0;
    }
};

TEST_F(Unit_Conversion, USDataBecomeInchesAndPounds) {
    Convert_Units_US();
    EXPECT_TRUE(Is_True(Run_Status.ib_Units_Converted));
    // Lengths: 12 in per ft.
    EXPECT_EQ(T.XLayerBottom(1), 120.0);
    EXPECT_EQ(T.XLayerTop(2), 120.0);
    EXPECT_EQ(T.XLayerBottom(2), 300.0);
    EXPECT_EQ(T.XLayerBottom(80), 12.0);
    EXPECT_EQ(T.XSoilPoint(2), 120.0);
    EXPECT_EQ(T.XGamma_Point(4), 300.0);
    EXPECT_EQ(Analysis_Scalars.XGround, 24.0);
    EXPECT_EQ(Pile_Geometry.Pile_Length, 600.0);
    EXPECT_EQ(Soil_Movement.Soil_Move_Depth(3, 7), 60.0);
    EXPECT_EQ(Soil_Movement.Soil_Move_Depth(100, 100), 72.0);
    EXPECT_EQ(Pile_Property_Points.XProp(40), 12.0);
    EXPECT_EQ(PY_Output_Depths.PY_Output_Record(1).Depth, 36.0);
    EXPECT_EQ(PY_Output_Depths.PY_Output_Record(2).Depth, 48.0);
    EXPECT_EQ(PY_Output_Depths.PY_Output_Record(3).Depth, 5.0);  // beyond the count
    EXPECT_EQ(PY_Modifier_Table.XPYMod(80), 24.0);
    EXPECT_EQ(User_PY_Curves.UserPY_P(80, 0), 84.0);
    EXPECT_EQ(Pile_Section(20).Section_Length, 12.0);
    EXPECT_EQ(Pile_Section(20).Section_Top_Depth, 24.0);
    EXPECT_EQ(Pile_Section(20).Section_Bottom_Depth, 36.0);
    // Clay strengths: 144 in^2 per ft^2; the weak rock's qu was entered in psi.
    EXPECT_EQ(T.Cohesion_Point(1), 10.0);
    EXPECT_EQ(T.Cohesion_Point(2), 5.0);
    EXPECT_DOUBLE_EQ(T.Cohesion_Point(3), 500.0);
    EXPECT_DOUBLE_EQ(T.Cohesion_Point(4), 250.0);
    EXPECT_EQ(T.Sr_Point(80), 2.0);
    // Unit weights: 1728 in^3 per ft^3; 120 pcf = 5/72 pci.
    EXPECT_NEAR(T.Gamma_Point(1), 0.0694444, 5e-8);
    EXPECT_DOUBLE_EQ(T.Gamma_Point(4), 5.0 / 72.0);
    // What is entered in internal units already stays.
    EXPECT_EQ(T.Eps50_Point(1), 0.02);
    EXPECT_EQ(T.Kpy_LayerTop(2), 50000.0);
    EXPECT_EQ(Soil_Movement.Soil_Move_Value(3, 7), 0.5);
    EXPECT_EQ(Pile_Property_Points.Prop_Diameter(40), 24.0);
    EXPECT_EQ(User_PY_Curves.UserPY_P(1, 1), 300.0);
    EXPECT_EQ(User_PY_Curves.UserPY_Y(1, 1), 0.5);
    EXPECT_EQ(Pile_Section(20).Section_Diameter, 24.0);
    EXPECT_EQ(Analysis_Scalars.i_Number_of_Property_Points, 6);
}

TEST_F(Unit_Conversion, ASecondCallConvertsNothing) {
    Convert_Units_US();
    Convert_Units_US();
    EXPECT_EQ(T.XLayerBottom(1), 120.0);
    EXPECT_EQ(Pile_Geometry.Pile_Length, 600.0);
    EXPECT_EQ(T.Cohesion_Point(1), 10.0);
    EXPECT_NEAR(T.Gamma_Point(1), 0.0694444, 5e-8);
}

TEST_F(Unit_Conversion, OtherUnitSystemsAreNotConverted) {
    const int codes[] = {0, 2, 3};
    for (int units : codes) {
        Reset_All_Records();
        Fill_US_Problem();
        Run_Options.IUNITS = units;
        Convert_Units_US();
        EXPECT_TRUE(Is_True(Run_Status.ib_Units_Converted)) << units;
        EXPECT_EQ(T.XLayerBottom(1), 10.0) << units;
        EXPECT_EQ(T.Cohesion_Point(1), 1440.0) << units;
        EXPECT_EQ(T.Gamma_Point(1), 120.0) << units;
        EXPECT_EQ(Pile_Geometry.Pile_Length, 50.0) << units;
        EXPECT_EQ(Analysis_Scalars.i_Number_of_Property_Points, 0) << units;
    }
}

TEST_F(Unit_Conversion, ConvertedDataAreLeftAlone) {
    Run_Status.ib_Units_Converted = L_True;
    Convert_Units_US();
    EXPECT_EQ(T.XLayerBottom(1), 10.0);
    EXPECT_EQ(T.Cohesion_Point(1), 1440.0);
    EXPECT_TRUE(Is_True(Run_Status.ib_Units_Converted));
}

TEST_F(Unit_Conversion, SIDataAreUsedAsRead) {
    Run_Options.IUNITS = 2;
    Convert_Units_SI();
    EXPECT_TRUE(Is_True(Run_Status.ib_Units_Converted));
    EXPECT_EQ(T.XLayerBottom(1), 10.0);
    EXPECT_EQ(T.Cohesion_Point(1), 1440.0);
    EXPECT_EQ(T.Gamma_Point(1), 120.0);
    // Even US data: the SI conversion never scales.
    Reset_All_Records();
    Fill_US_Problem();
    Convert_Units_SI();
    EXPECT_TRUE(Is_True(Run_Status.ib_Units_Converted));
    EXPECT_EQ(Pile_Geometry.Pile_Length, 50.0);
}

}  // namespace
