// The one-time conversion of US customary data to inches and pounds: lengths times 12, clay
// strengths over 144 (rock strengths kept), unit weights over 1728, and the guard that makes it
// happen once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "records/py_input_tables.h"
#include "records/soil_layer_table.h"
#include "input/unit_conversion.h"
#include "records/user_py_curves.h"
#include "base/run_status.h"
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

TEST_F(Unit_Conversion, OnlyRockLayersKeepTheirStrengthInPsi) {
    // Layer 2's points hold 500 and 250: the compressive strength of weak rock (10) and vuggy
    // limestone (11), entered in psi; any other layer's strength is a psf value over 144.
    for (int code = 1; code <= 20; ++code) {
        Reset_All_Records();
        Fill_US_Problem();
        T.i_SoilLayer_py_Type(2) = code;
        Convert_Units_US();
        const bool rock = code == 10 || code == 11;
        EXPECT_DOUBLE_EQ(T.Cohesion_Point(3), rock ? 500.0 : 500.0 / 144.0) << code;
        EXPECT_DOUBLE_EQ(T.Cohesion_Point(4), rock ? 250.0 : 250.0 / 144.0) << code;
        // Layer 1 (soft clay) is divided whatever lies below it.
        EXPECT_EQ(T.Cohesion_Point(1), 10.0) << code;
        EXPECT_EQ(T.Cohesion_Point(2), 5.0) << code;
    }
}

TEST_F(Unit_Conversion, RockCodesBeyondTheLayerCountAreNotRestored) {
    struct Case {
        int Layers;  // i_Number_of_Layers
        int Layer;   // the rock layer's number
        int Code;
        bool Restored;
    };
    const Case cases[] = {
        {2, 3, 10, false},  // a rock code left by an earlier, longer profile
        {2, 40, 11, false},
        {40, 40, 11, true},  // the last layer of a full table
        {40, 40, 10, true},
        {3, 3, 10, true},
    };
    for (const Case& c : cases) {
        Reset_All_Records();
        Fill_US_Problem();
        T.i_Number_of_Layers = c.Layers;
        T.i_SoilLayer_py_Type(c.Layer) = c.Code;
        T.Cohesion_Point(2 * c.Layer - 1) = 1440.0;
        T.Cohesion_Point(2 * c.Layer) = 2880.0;
        Convert_Units_US();
        const std::string where = std::to_string(c.Layers) + " layers, rock layer " + std::to_string(c.Layer);
        EXPECT_DOUBLE_EQ(T.Cohesion_Point(2 * c.Layer - 1), c.Restored ? 1440.0 : 10.0) << where;
        EXPECT_DOUBLE_EQ(T.Cohesion_Point(2 * c.Layer), c.Restored ? 2880.0 : 20.0) << where;
    }
}

TEST_F(Unit_Conversion, StrengthsOfEveryPointAreDivided) {
    // Points past the layers are converted too: all 80 entries of both lists.
    T.Cohesion_Point(80) = 288.0;
    T.Cohesion_Point(41) = 72.0;
    T.Sr_Point(1) = 1440.0;
    T.Gamma_Point(80) = 62.4;
    Convert_Units_US();
    EXPECT_EQ(T.Cohesion_Point(80), 2.0);
    EXPECT_EQ(T.Cohesion_Point(41), 0.5);
    EXPECT_EQ(T.Sr_Point(1), 10.0);
    EXPECT_EQ(T.Sr_Point(80), 2.0);
    EXPECT_DOUBLE_EQ(T.Gamma_Point(80), 62.4 / 1728.0);
}

TEST_F(Unit_Conversion, ValuesOutsideTheConvertedListsAreNotTouched) {
    // Every value here is either read in internal units (psi, pci, in, lbs, lb/in) or converted
    // by its own reader (the distributed-load depths), or has no unit.
    Soil_Layer_Table_Type& S = Soil_Layer_Table;
    Distributed_Load_Profiles_Type& D = Distributed_Load_Profiles;
    struct Value {
        const char* Name;
        double* Field;
        double Entered;
    };
    const std::vector<Value> values = {
        {"DL_Depth(1, 0)", &D.DL_Depth(1, 0), 120.0},
        {"DL_Depth(50, 100)", &D.DL_Depth(50, 100), 240.0},
        {"DL_Value(2, 0)", &D.DL_Value(2, 0), 1.5},
        {"LRFD_Dist_Depth(1, 1)", &LRFD_Loads.LRFD_Dist_Depth(1, 1), 36.0},
        {"Kpy_LayerTop(1)", &S.Kpy_LayerTop(1), 500.0},
        {"Kpy_LayerBottom(1)", &S.Kpy_LayerBottom(1), 1000.0},
        {"Kpy_LayerBottom(2)", &S.Kpy_LayerBottom(2), 60000.0},
        {"Kpy_LayerBottom(80)", &S.Kpy_LayerBottom(80), 7.0},
        {"Qu_Point(1)", &S.Qu_Point(1), 5000.0},
        {"Qu_Point(80)", &S.Qu_Point(80), 6000.0},
        {"Ks_Point(2)", &S.Ks_Point(2), 250.0},
        {"Ks_Point(80)", &S.Ks_Point(80), 300.0},
        {"Qc_Point(3)", &S.Qc_Point(3), 150.0},
        {"DMT_Point(3)", &S.DMT_Point(3), 3000.0},
        {"PMT_Point(4)", &S.PMT_Point(4), 1500.0},
        {"Em_Point(1)", &S.Em_Point(1), 100000.0},
        {"Ei_Point(2)", &S.Ei_Point(2), 2.0e6},
        {"Phi_Point(1)", &S.Phi_Point(1), 32.0},
        {"SPT_Point(1)", &S.SPT_Point(1), 12.0},
        {"RQD_Point(3)", &S.RQD_Point(3), 60.0},
        {"Krm_Point(3)", &S.Krm_Point(3), 0.0005},
        {"J_Point(1)", &S.J_Point(1), 0.5},
        {"Poisson_Point(1)", &S.Poisson_Point(1), 0.25},
        {"GSI_Point(1)", &S.GSI_Point(1), 60.0},
        {"Mi_Point(1)", &S.Mi_Point(1), 10.0},
        {"Eps50_Point(2)", &S.Eps50_Point(2), 0.01},
        {"UserPY_Y(80, 50)", &User_PY_Curves.UserPY_Y(80, 50), 1.5},
        {"UserPY_P(80, 50)", &User_PY_Curves.UserPY_P(80, 50), 400.0},
        {"Soil_Move_Value(100, 100)", &Soil_Movement.Soil_Move_Value(100, 100), 0.25},
        {"PMult(1)", &PY_Modifier_Table.PMult(1), 0.8},
        {"YMult(80)", &PY_Modifier_Table.YMult(80), 1.2},
        {"Prop_Diameter(1)", &Pile_Property_Points.Prop_Diameter(1), 30.0},
        {"Prop_Width(1)", &Pile_Property_Points.Prop_Width(1), 14.0},
        {"Prop_Inertia(1)", &Pile_Property_Points.Prop_Inertia(1), 40000.0},
        {"Prop_Modulus(1)", &Pile_Property_Points.Prop_Modulus(1), 3.0e6},
        {"Prop_Area(1)", &Pile_Property_Points.Prop_Area(1), 700.0},
        {"Shape_Width_Top", &Pile_Section(1).Shape_Width_Top, 12.0},
        {"Shape_Area_Bottom", &Pile_Section(1).Shape_Area_Bottom, 480.0},
        {"Elastic_E", &Pile_Section(1).Elastic_E, 2.0e6},
        {"Load_Condition1(1)", &Load_Case_Table.Load_Condition1(1), 10000.0},
        {"Axial_Thrust_Load(1)", &Load_Case_Table.Axial_Thrust_Load(1), 50000.0},
    };
    for (const Value& v : values) *v.Field = v.Entered;
    Convert_Units_US();
    ASSERT_TRUE(Is_True(Run_Status.ib_Units_Converted));
    for (const Value& v : values) EXPECT_EQ(*v.Field, v.Entered) << v.Name;
}

}  // namespace
