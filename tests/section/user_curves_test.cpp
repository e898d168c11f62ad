// The sections with user bending curves: densification of each curve by straight steps
// (2 points to 149, 76 points kept), the elastic-perfectly-plastic curves kept as three points
// with the yield at point 2, the thrust list replaced, the nominal moments, the report text and
// plot records, and the refusal of curves without two points or with a point of zero stiffness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/mc_curve_tables.h"
#include "section/section_analysis.h"
#include "section/section_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class User_Curves : public Section_Test {
public:
    static Pile_Section_Type& Use_User_Section() {
        Pile_Section_Type& section = Use_Section(1, Section_User_Curves, 0.0, 360.0);
        section.b_User_Curves = L_True;
        section.b_MEI_Input = L_True;
        return section;
    }
    // Curve j at the thrust with the (moment, EI) points, completed as the echo does.
    static void Use_Curve(Pile_Section_Type& section, int j, double thrust,
                          std::initializer_list<std::pair<double, double>> points) {
        section.User_Thrust(j) = thrust;
        int i = 0;
        for (const auto& [moment, ei] : points) {
            ++i;
            section.User_Moment(i, j) = moment;
            section.User_EI(i, j) = ei;
            section.User_Curvature(i, j) = moment / ei;
        }
        section.i_User_Curve_Points(j) = i;
        section.i_Number_of_User_Curves = std::max(section.i_Number_of_User_Curves, j);
    }
};

// Two points starting at a non-zero moment: a zero point in front, K = 2 intervals of
// m = (150 - 2) div 2 = 74 points and the last point, 149 in all; M and EI step linearly, the
// curvature is M / EI, and everything is in kip units in US runs.
TEST_F(User_Curves, TwoPointsBecome149) {
    Pile_Section_Type& section = Use_User_Section();
    Use_Curve(section, 1, 20000.0, {{1.0e6, 2.0e8}, {3.0e6, 1.0e8}});
    Use_Thrusts({1.0, 2.0, 3.0, 4.0, 5.0});
    Compute_Section_Properties();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const MC_Curve_Tables_Type& t = MC_Curve_Tables;
    ASSERT_EQ(t.i_MC_Num_Points(1, 1), 149);
    EXPECT_EQ(t.MC_Moment(1, 1, 1), 0.0);
    EXPECT_EQ(t.MC_EI(1, 1, 1), 2.0e5);
    EXPECT_EQ(t.MC_Curvature(1, 1, 1), 0.0);
    for (int k = 0; k < 74; ++k) {
        EXPECT_NEAR(t.MC_Moment(1, 1, 1 + k), 1000.0 * k / 74.0, 1e-9);
        EXPECT_NEAR(t.MC_EI(1, 1, 1 + k), 2.0e5, 1e-9);
        EXPECT_NEAR(t.MC_Moment(1, 1, 75 + k), 1000.0 + 2000.0 * k / 74.0, 1e-9);
        EXPECT_NEAR(t.MC_EI(1, 1, 75 + k), 2.0e5 - 1.0e5 * k / 74.0, 1e-9);
    }
    EXPECT_EQ(t.MC_Moment(1, 1, 149), 3000.0);
    EXPECT_EQ(t.MC_EI(1, 1, 149), 1.0e5);
    for (int i = 1; i <= 149; ++i) EXPECT_DOUBLE_EQ(t.MC_Curvature(1, 1, i), t.MC_Moment(1, 1, i) / t.MC_EI(1, 1, i));
    // the nominal moment is the largest moment, in in-lbs as for every other section
    EXPECT_EQ(t.MC_Mn(1, 1), 3.0e6);
    EXPECT_EQ(t.i_MC_Yield_Flag(1, 1), 0);
    // the section's one thrust replaces the run's five
    EXPECT_EQ(Axial_Thrust_List.i_Number_of_Thrusts, 1);
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(1), 20.0);
    EXPECT_EQ(Run_Status.i_Section_Kind, 13);

    const Lines plot = Plot();
    ASSERT_EQ(plot.size(), 1u + 1u + 149u);
    EXPECT_EQ(plot[0], "    1                                                                                                                  Line 3b : Number of axial thrusts for input M-EI section");
    EXPECT_EQ(plot[1], "  149            0.2000000E+02  0.3000000E+04                                                                          Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1");
    EXPECT_EQ(plot[2 + 75], "  0.1027027E+04  0.1986486E+06  0.5170068E-02                                                                          Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76");
    EXPECT_EQ(plot[150], "  0.3000000E+04  0.1000000E+06  0.3000000E-01                                                                          Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=149");
    EXPECT_EQ(Report(), (Lines{"Moment-Curvature properties for Section 1 were determined from input nonlinear ",
                               "M-EI properties. Bending stiffness values for computations will be determined by ",
                               "interpolation along and in between curves using curvature and axial thrust values. ",
                               ""}));
}

// Point counts: m = (150 - n) div K with K = n + z - 1 (z = 1 with the zero point).
TEST_F(User_Curves, PointCountsOfTheDensifiedCurves) {
    struct Case {
        int Input_Points;
        bool First_Moment_Zero;
        int Curve_Points;
    };
    const Case cases[] = {
        {1, false, 150},  // K = 1, m = 149: from the zero point to the one point
        {2, false, 149},  // K = 2, m = 74
        {2, true, 149},   // K = 1, m = 148
        {3, true, 147},   // K = 2, m = 73
        {75, false, 151 - 75},  // K = 75, m = 1: the zero point and the input points
        {75, true, 75},   // K = 74, m = 1
        {76, false, 76},  // m = 0: the input points alone, no zero point
        {76, true, 76},
        {150, false, 150},
    };
    for (const Case& c : cases) {
        Restart(1);
        Pile_Section_Type& section = Use_User_Section();
        section.User_Thrust(1) = 0.0;
        for (int i = 1; i <= c.Input_Points; ++i) {
            section.User_Moment(i, 1) = c.First_Moment_Zero ? 1000.0 * (i - 1) : 1000.0 * i;
            section.User_EI(i, 1) = 1.0e9 / i;
        }
        section.i_User_Curve_Points(1) = c.Input_Points;
        section.i_Number_of_User_Curves = 1;
        Compute_Section_Properties();
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << c.Input_Points;
        EXPECT_EQ(MC_Curve_Tables.i_MC_Num_Points(1, 1), c.Curve_Points) << c.Input_Points << c.First_Moment_Zero;
        const double first_moment = MC_Curve_Tables.MC_Moment(1, 1, 1);
        // the zero point stands in front only while the curve is densified
        const bool zero_point = !c.First_Moment_Zero && c.Input_Points < 76;
        EXPECT_EQ(first_moment, zero_point || c.First_Moment_Zero ? 0.0 : 1.0) << c.Input_Points;
        EXPECT_EQ(MC_Curve_Tables.MC_Moment(1, 1, c.Curve_Points), 1.0 * (c.First_Moment_Zero ? c.Input_Points - 1 : c.Input_Points))
            << c.Input_Points;
    }
}

// Three-point elastic-perfectly-plastic curves given as moment against curvature stay as their
// three points, the yield at point 2; the nominal moment is that of the densified curve.
TEST_F(User_Curves, ElasticPerfectlyPlasticCurvesKeepThreePoints) {
    Pile_Section_Type& section = Use_User_Section();
    section.b_MEI_Input = L_False;
    section.b_MCurv_Input = L_True;
    for (int j = 1; j <= 2; ++j) {
        section.User_Thrust(j) = 1000.0 * j;
        section.i_User_Curve_Points(j) = 3;
        const double moments[] = {0.0, 5.0e6 * j, 5.0e6 * j};
        const double curvatures[] = {0.0, 1.0e-4, 2.0e-3};
        for (int i = 1; i <= 3; ++i) {
            section.User_Moment(i, j) = moments[i - 1];
            section.User_Curvature(i, j) = curvatures[i - 1];
            section.User_EI(i, j) = i == 1 ? 5.0e10 * j : moments[i - 1] / curvatures[i - 1];
        }
    }
    section.i_Number_of_User_Curves = 2;
    section.b_User_Curves_Valid = L_True;
    Compute_Section_Properties();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const MC_Curve_Tables_Type& t = MC_Curve_Tables;
    for (int j = 1; j <= 2; ++j) {
        EXPECT_EQ(t.i_MC_Num_Points(1, j), 3);
        EXPECT_EQ(t.i_MC_Yield_Flag(1, j), 1);
        EXPECT_EQ(t.i_MC_Yield_Point(1, j), 2);
        EXPECT_EQ(t.MC_Curvature(1, j, 2), 1.0e-4);
        EXPECT_EQ(t.MC_Curvature(1, j, 3), 2.0e-3);
        EXPECT_EQ(t.MC_Moment(1, j, 2), 5.0e3 * j);
        EXPECT_EQ(t.MC_EI(1, j, 1), 5.0e7 * j);
        EXPECT_EQ(t.MC_Mn(1, j), 5.0e6 * j);
        EXPECT_EQ(Axial_Thrust_List.MC_Thrust(j), 1.0 * j);
    }
    EXPECT_TRUE(Is_True(t.b_MC_Yield_Curves));
    EXPECT_EQ(Records("Line 5b").size(), 6u);
    EXPECT_EQ(Records("Line 4b")[1].substr(0, 45), "    3            0.2000000E+01  0.1000000E+05");
}

// SI: nothing is scaled; the SI labels are printed as they stand.
TEST_F(User_Curves, SIValuesAndLabels) {
    Restart(2);
    Pile_Section_Type& section = Use_Section(2, Section_User_Curves, 10.0, 5.0);
    Run_Status.i_Current_Section = 2;
    Pile_Geometry.i_Number_of_Sections = 2;
    for (int j = 1; j <= 3; ++j) Use_Curve(section, j, 100.0 * j, {{0.0, 2.0e8}, {500.0, 1.0e8}});
    Compute_Section_Properties();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(MC_Curve_Tables.i_MC_Num_Points(2, 3), 149);
    EXPECT_EQ(MC_Curve_Tables.MC_Mn(2, 3), 500.0);
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(3), 300.0);
    EXPECT_EQ(Records("Line 5b")[2 * 149], "  0.0000000E+00  0.2000000E+09  0.0000000E+00                                                                          Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=2, AxLd#=3, CurvPnt#=1");
    EXPECT_EQ(Records("Line 4b")[0].substr(119), "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 2");
    EXPECT_EQ(Report()[0], "Moment-Curvature properties for Section 2 were determined from input nonlinear ");
}

// A section without curves writes Line 3b with 0 and leaves the run without thrusts.
TEST_F(User_Curves, NoCurves) {
    Use_User_Section();
    Use_Thrusts({1.0, 2.0});
    Compute_Section_Properties();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    ASSERT_EQ(Plot().size(), 1u);
    EXPECT_EQ(Plot()[0].substr(0, 5), "    0");
    EXPECT_EQ(Axial_Thrust_List.i_Number_of_Thrusts, 0);
    EXPECT_TRUE(Report().empty());
}

// One point of zero moment gives no interval to divide (an integer division by zero); a point
// of zero stiffness has no curvature M / 0. Both are refused before anything is written, also
// when an earlier curve of the section is sound.
TEST_F(User_Curves, CurvesWithoutACurveAreRefused) {
    Pile_Section_Type& section = Use_User_Section();
    Use_Curve(section, 1, 0.0, {{1.0e6, 2.0e8}, {3.0e6, 1.0e8}});
    Use_Curve(section, 2, 1000.0, {{0.0, 2.0e8}});
    Use_Thrusts({7.0});
    Compute_Section_Properties();
    EXPECT_EQ(Run_Status.i_Error_Code, 272);
    EXPECT_TRUE(Plot().empty());
    EXPECT_EQ(Axial_Thrust_List.i_Number_of_Thrusts, 1);
    EXPECT_EQ(MC_Curve_Tables.i_MC_Num_Points(1, 1), 0);
    EXPECT_EQ(Messages(), (Lines{"", "", "**** Runtime Error No. 72 ****", "",
                                 "Problem:  User-defined bending curve 2 of pile section 1 has 1 points.",
                                 "          A bending curve needs two points, or one point of non-zero moment.", "",
                                 "Solution: Enter at least two points on every user-defined bending curve.", ""}));

    // moment against curvature with a point of zero curvature after the first: the echo gives it
    // a stiffness of 0
    Restart(1);
    Pile_Section_Type& zero = Use_User_Section();
    Use_Curve(zero, 1, 0.0, {{0.0, 2.0e8}, {3.0e6, 1.0e8}, {4.0e6, 1.0e8}});
    zero.User_EI(2, 1) = 0.0;
    Compute_Section_Properties();
    EXPECT_EQ(Run_Status.i_Error_Code, 272);
    EXPECT_TRUE(Plot().empty());
    EXPECT_EQ(Messages(), (Lines{"", "", "**** Runtime Error No. 72 ****", "",
                                 "Problem:  Point 74 of the bending curve built from user-defined curve 1",
                                 "          of pile section 1 has a bending stiffness of zero, so its curvature",
                                 "          cannot be computed.", "",
                                 "Solution: Enter a bending stiffness other than zero for every point of the curve.",
                                 ""}));

    // a curve without points
    Restart(1);
    Pile_Section_Type& empty = Use_User_Section();
    empty.i_Number_of_User_Curves = 1;
    empty.i_User_Curve_Points(1) = 0;
    empty.User_Moment(1, 1) = 5.0;  // left by an earlier section: not a point of this curve
    Compute_Section_Properties();
    EXPECT_EQ(Run_Status.i_Error_Code, 272);
}

}  // namespace
