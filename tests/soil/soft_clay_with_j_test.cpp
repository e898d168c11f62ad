// The soft clay criterion with the layer's J: the hand values at J = 0.25 and J = 0, the moduli
// of the default criterion at J = 0.5, the report block with its own labels, the cyclic table,
// the one-direction plot label, and its errors (Input Data Error 71, Runtime Errors 36 and 38).
//
// Hand values (Matlock 1970) at 5 ft, b = 12 in, c = 500 psf, gamma' = 50 pcf, eps50 = 0.01:
//   J = 0.25: Np = 3 + 0.5 + 0.25 x 60 / 12 = 4.75, pu = 4.75 x 500 / 144 x 12 = 197.92 lb/in,
//             p(y50) = 0.5 pu = 98.96 lb/in
//   J = 0:    Np = 3.5, pu = 145.83 lb/in, Xr = 6 c b / (gamma' b) = 250 / 0.34722 = 720 in
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/error_records.h"
#include "records/pile_geometry.h"
#include "records/problem_data.h"
#include "soft_clay_fixture.h"
#include "support/reset_records.h"

namespace {

using namespace soft_clay_test;

class Soft_Clay_With_J : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Set_Soft_Clay_Profile(PY_Soft_Clay_J, With_J(0.25));
    }
    static Clay With_J(double J) {
        Clay clay;
        clay.J = J;
        return clay;
    }
};

TEST_F(Soft_Clay_With_J, HandValuesWithAQuarterJ) {
    const double pu = 4.75 * 500.0 / 144.0 * 12.0;
    EXPECT_NEAR(pu, 197.92, 0.005);
    const struct {
        double y, p;
    } cases[] = {{0.30, 98.96}, {2.40, 197.92}, {5.0, 197.92}};
    for (const auto& c : cases) EXPECT_NEAR(Resistance_At_Node(Node_5_Feet, c.y), c.p, 0.005) << c.y;
    EXPECT_NEAR(Resistance_At_Node(Node_5_Feet, 0.30), 0.5 * pu, 1e-9);
    EXPECT_EQ(PY_Curve_Work.J, 0.25);
}

TEST_F(Soft_Clay_With_J, WithoutJTheWedgeHasOnlyItsOverburdenTerm) {
    Set_Soft_Clay_Profile(PY_Soft_Clay_J, With_J(0.0));
    EXPECT_NEAR(Resistance_At_Node(Node_5_Feet, 2.4), 3.5 * 500.0 / 144.0 * 12.0, 1e-9);
    Print_At(60.0);
    Compute_PY_Soft_Clay_With_J(1);
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Report()[17], Value_Line("pu_s", "     145.833 lb/in"));
    // Xr = 720 in governs the cyclic curve: at 5 ft pd = pc x 60 / 720
    Run_Status.ib_Cyclic_Loading = L_True;
    Run_Options.i_PrintPYCurves = 0;
    Set_Mesh(Nodes, 12.0);
    const double pc = 0.5 * std::cbrt(3.0) * 3.5 * 500.0 / 144.0 * 12.0;
    EXPECT_NEAR(Resistance_At_Node(Node_5_Feet, 15.0 * Hand_y50), pc * 60.0 / 720.0, 1e-9);
}

TEST_F(Soft_Clay_With_J, AtHalfJTheModuliAreThoseOfTheDefaultCriterion) {
    for (bool cyclic : {false, true}) {
        for (double y : {0.0, 1.0e-6, 0.05, 0.3, 1.2, 3.0, 6.0}) {
            Set_Soft_Clay_Profile(PY_Soft_Clay_J, With_J(0.5));
            Run_Status.ib_Cyclic_Loading = cyclic ? L_True : L_False;
            for (int i = 1; i <= Nodes; ++i) Node_Arrays.Y_Node(i) = y * (1.0 - 0.04 * i);
            Compute_PY_Curves_By_Layer(1);
            std::vector<double> with_J;
            for (int i = 1; i <= Nodes; ++i) with_J.push_back(Node_Arrays.Es_Node(i));
            Soil_Layer_Table.i_SoilLayer_py_Type(1) = PY_Soft_Clay;
            Compute_PY_Curves_By_Layer(1);
            ASSERT_EQ(Run_Status.i_Error_Code, 0);
            for (int i = 1; i <= Nodes; ++i)
                EXPECT_EQ(Node_Arrays.Es_Node(i), with_J[i - 1]) << "node " << i << " y " << y << " " << cyclic;
        }
    }
}

TEST_F(Soft_Clay_With_J, TheStaticReportBlock) {
    Print_At(60.0);
    Compute_PY_Soft_Clay_With_J(1);
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const std::vector<std::string> block = {
        "",
        "",
        "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading",
        "",
        Value_Line("Soil Layer Number", "           1"),
        Value_Line("Depth of top of Layer 1 below pile head", "       0.000 ft"),
        Value_Line("Depth of p-y curve below pile head", "       5.000 ft"),
        Value_Line("Depth of p-y curve below ground surface", "       5.000 ft"),
        Value_Line("Equiv. depth of p-y curve below ground surface", "       5.000 ft"),
        Value_Line("Ground slope angle", "       0.000 degrees"),
        Value_Line("Pile batter angle", "       0.000 degrees"),
        Value_Line("Effective slope angle", "       0.000 degrees"),
        Value_Line("Pile diameter", "      12.000 in"),
        Value_Line("Average effective unit weight", "    50.00000 pcf"),
        Value_Line("Undrained cohesion", "     500.000 psf"),
        Value_Line("Epsilon_50", "       0.010"),
        Value_Line("J parameter", "       0.250"),
        Value_Line("pu_s", "     197.917 lb/in"),
        Value_Line("pu_d", "     375.000 lb/in"),
        Value_Line("y_50", "     0.30000 in"),
        Value_Line("p-multiplier", "       1.000"),
        Value_Line("y-multiplier", "       1.000"),
        Value_Line("Positive-y Sloping Ground Factor", "       1.000"),
        Value_Line("Negative-y Sloping Ground Factor", "       1.000"),
        Value_Line("Sloping Ground Factor", "       1.000"),
        Value_Line("pu_static", "     197.917 lb/in"),
        "",
        "   y, inches         p, lbs/in   ",
        "---------------   ---------------",
    };
    ASSERT_EQ(Report().size(), block.size() + 17);
    EXPECT_EQ(std::vector<std::string>(Report().begin(), Report().begin() + block.size()), block);
    // the label of the one-direction record has its own word order
    EXPECT_EQ(Plot()[0], Plot_Line("  0.6000000E+02   17",
                                   "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. 1"));
    EXPECT_EQ(Plot()[17].substr(119), "Line 8(17): y(in), p(lb/in), for API soft clay");
}

TEST_F(Soft_Clay_With_J, TheCyclicTableAndTheTwoDirections) {
    Run_Status.ib_Cyclic_Loading = L_True;
    Analysis_Scalars.Number_of_Cycles = 20.0;
    Pile_Geometry.Ground_Slope_Angle = Pile_Geometry.Effective_Slope_Angle = 10.0 * 3.141592653589793 / 180.0;
    Print_At(60.0, 2);
    Compute_PY_Soft_Clay_With_J(1);
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const std::vector<std::string>& r = Report();
    EXPECT_EQ(r[2], "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading");
    EXPECT_EQ(r[12], Block_Line("Direction of movement", "    Positive"));
    const std::size_t cycles = Index_Of(r, Value_Line("Number of cycles of loading", "          20"));
    ASSERT_LT(cycles, r.size());
    // pu towards the falling side: 197.917 x 0.85010 = 168.25; cyclic 0.5 x 3^(1/3) of it
    EXPECT_EQ(r[cycles + 4], Value_Line("pu_static", "     168.250 lb/in"));
    EXPECT_EQ(r[cycles + 5], Value_Line("pu_cyclic", "     121.329 lb/in"));
    // y50 times 0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1, 1.5, 2, 2.5, 3, 9, 15, 16
    const std::size_t rows = cycles + 9;
    EXPECT_EQ(r[rows + 1].substr(0, 14), "       0.01500");
    EXPECT_EQ(r[rows + 9].substr(0, 14), "       0.30000");
    EXPECT_EQ(r[rows + 14].substr(0, 14), "       2.70000");
    EXPECT_EQ(r[rows + 16].substr(0, 14), "       4.80000");
    const std::vector<std::string>& plot = Plot();
    ASSERT_EQ(plot.size(), 36u);
    EXPECT_EQ(plot[0].substr(119), "Line 7:  (+) API soft clay p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(plot[18].substr(119), "Line 7:  (-) API soft clay p-y curve depth (in), no. p-y points on curve no. 2");
}

TEST_F(Soft_Clay_With_J, NoCohesionAfterTheLayerTopIsInputDataError71) {
    Clay clay = With_J(0.5);
    clay.c_psf = 0.0;
    Set_Soft_Clay_Profile(PY_Soft_Clay_J, clay);
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 171);
    EXPECT_EQ(Node_Arrays.Es_Node(1), 0.0);
    const std::vector<std::string> block = {
        "**** Input Data Error No. 71 ****",
        "",
        "An error was detected that is related to an incompatibility between the input ",
        "data defining soil layering and soil shear strength values when computing a ",
        "p-y curve using the API soft clay criteria.",
        "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
        "Solution: Please compare the depth values for soil layering and soil shear ",
        "          strength values and revise the input data.",
        ""};
    EXPECT_EQ(Messages(), block);
    ASSERT_GE(Report().size(), block.size());
    EXPECT_EQ(std::vector<std::string>(Report().begin(), Report().begin() + block.size()), block);
    EXPECT_EQ(Report().back(), "Veska ended prematurely due to input error number INP00071");
}

TEST_F(Soft_Clay_With_J, ModuliThatAreNotANumberAndCurvesThatCannotBeFormed) {
    // a y-multiplier of zero met by the criterion called alone: Runtime Error 36
    Run_Status.ib_UsePYModifiers = L_True;
    PY_Modifier_Table.i_Number_of_PYMod_Points = 2;
    PY_Modifier_Table.XPYMod(2) = 300.0;
    PY_Modifier_Table.PMult(1) = PY_Modifier_Table.PMult(2) = 1.0;
    Analysis_Scalars.i_Current_First_Node = 3;
    Analysis_Scalars.i_Current_Last_Node = Nodes;
    Section_Codes.i_Number_of_PY_Directions = 1;
    Compute_PY_Soft_Clay_With_J(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 236);
    const std::vector<std::string> block = {
        "**** Runtime Error No 36. ****", "",
        "The computed value of soil modulus computed in API soft clay is not-a-number for node number 3", "",
        "This problem is usually due to a required soil property or a y-multiplier equal to zero."};
    EXPECT_EQ(Report(), block);

    // generic units and no eps50 given: Runtime Error 38
    SetUp();
    Clay clay = With_J(0.5);
    clay.eps50 = 0.0;
    Set_Soft_Clay_Profile(PY_Soft_Clay_J, clay);
    Run_Options.IUNITS = 0;
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 238);
    EXPECT_EQ(Messages()[0], "**** Runtime Error No. 38 ****");
    EXPECT_EQ(Messages()[2],
              "Problem:  The p-y curve for soft clay with J cannot be formed at a depth of .000 in below the pile head:");

    // a negative J: Np = 3 + 0.5 - 4 x 60 / 12 < 0 at 5 ft
    SetUp();
    Set_Soft_Clay_Profile(PY_Soft_Clay_J, With_J(-4.0));
    Compute_PY_Curves_By_Layer(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 238);
    EXPECT_EQ(Messages()[3], "          the ultimate soil resistance found there is negative or not a number.");
}

TEST_F(Soft_Clay_With_J, StrengthWarningAndTheSIBlock) {
    Use_Memory_Units(2);
    Set_Pile_Width(0.3048, 6.096);
    Set_Layers({{PY_Soft_Clay_J, 0.0, 6.096}});
    Set_Points(Soil_Layer_Table.Cohesion_Point, {{70.0, 70.0}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{8.0, 8.0}});
    Set_Points(Soil_Layer_Table.Eps50_Point, {{0.0, 0.0}});
    Print_At(1.524);
    Compute_PY_Soft_Clay_With_J(1);
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Warning_Log.Warning_Count(3042), 1);  // above 59.85 kPa
    const std::vector<std::string>& r = Report();
    EXPECT_EQ(r[12], Value_Line("Pile diameter", "     304.800 mm"));
    EXPECT_EQ(r[13], Value_Line("Average effective unit weight", "     8.00000 kN/m3"));
    EXPECT_EQ(r[14], Value_Line("Undrained cohesion", "      70.000 kPa"));
    EXPECT_EQ(r[15], Value_Line("Epsilon_50", "       0.005"));  // the default from 47.88 kPa
    EXPECT_EQ(r[19], Value_Line("y_50", "     0.00381 m"));
    EXPECT_EQ(Plot()[0].substr(119), "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. 1");
    EXPECT_EQ(Plot()[1].substr(119), "Line 8(1): y(m),  p(kN/m),  for API soft clay");
}

}  // namespace
