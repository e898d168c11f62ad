// The elastic and user-curve sections of the pile structure echo: the value lines of the
// elastic shapes, the completion of the user bending curves and b_User_Curves_Valid.
#include <string>
#include <vector>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "echo/echo_fixture.h"
#include "echo/echo_sections.h"
#include "base/run_status.h"
#include "support/expected_text.h"

namespace {

using Lines = std::vector<std::string>;

class Echo_User_Curves : public Echo_Test {};

Pile_Section_Type& One_Section(int type) {
    Pile_Section_Type& section = Echo_Test::Single_Section_Pile(type, 40.0, 36.0);
    section.Section_Diameter = 36.0;
    return section;
}

// A moment-curvature curve (input code -13) of the given points.
Pile_Section_Type& Curvature_Curve(std::initializer_list<std::pair<double, double>> points) {
    Pile_Section_Type& section = One_Section(Section_User_Curves);
    section.b_User_Curves = L_True;
    section.b_MCurv_Input = L_True;
    section.b_MEI_Input = L_False;
    section.i_Number_of_User_Curves = 1;
    section.User_Thrust(1) = 0.0;
    int i = 0;
    for (const auto& [moment, curvature] : points) {
        ++i;
        section.User_Moment(i, 1) = moment;
        section.User_Curvature(i, 1) = curvature;
    }
    section.i_User_Curve_Points(1) = i;
    return section;
}

// Rows of the curve table: indent 3, the number in 4 columns, indent 7, then the moment, the
// stiffness and the curvature, each a cell of 20 columns after 5 blanks (none before the first).
std::string Row(int i, const std::string& moment, const std::string& stiffness, const std::string& curvature) {
    return Blank(3) + "   " + std::to_string(i) + Blank(7) + moment + Blank(5) + stiffness + Blank(5) + curvature;
}

// Cells of width 20, as worked out from the cell rule: 0 as a blank and F19.12, values above
// 1000 as a blank and F19.0, values from 1e-11 to 1000 as a blank and F19.14.
const std::string Zero_20 = Blank(6) + "0.000000000000";
const std::string Moment_5e6 = Blank(12) + "5000000.";
const std::string EI_5e10 = Blank(8) + "50000000000.";
const std::string EI_2_5e9 = Blank(9) + "2500000000.";
const std::string Curvature_1e_4 = Blank(4) + "0.00010000000000";
const std::string Curvature_2e_3 = Blank(4) + "0.00200000000000";

TEST_F(Echo_User_Curves, ElasticPerfectlyPlasticCurveIsCompletedAndValid) {
    // EI = M / curvature: 5e6 / 1e-4 = 5e10 and 5e6 / 2e-3 = 2.5e9; the origin takes point 2's.
    Pile_Section_Type& section = Curvature_Curve({{0.0, 0.0}, {5.0e6, 1.0e-4}, {5.0e6, 2.0e-3}});
    Write_Pile_Structure_Echo();
    EXPECT_EQ(section.User_EI(1, 1), 5.0e10);
    EXPECT_EQ(section.User_EI(2, 1), 5.0e10);
    EXPECT_EQ(section.User_EI(3, 1), 2.5e9);
    EXPECT_EQ(section.b_User_Curves_Valid, L_True);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);

    const Lines expected = {
        "   Section 1 is a pile with user-defined nonlinear bending properties",
        Value_Line("   Length of section", "   40.000000", "ft"),
        Value_Line("   Section diameter", "   36.000000", "in"),
        Value_Line("   Shear capacity of section", "      0.0000", "lbs"),
        Value_Line("   Number of axial thrust force values", "           1", ""),
        "",
        Value_Line("   Axial Thrust Force No. (1)", "      0.0000", "lbs"),
        Value_Line("   Number of Moment-vs.-Curvature Points on Curve 1", Blank(14) + "3", ""),
        "",
        "   Point         Bending Moment            Computed EI            Bending Curvature ",
        "    No.              in-lbs                   lb-in2                 radians/inch   ",
        "   -----      --------------------     --------------------     --------------------",
        Row(1, Zero_20, EI_5e10, Zero_20),
        Row(2, Moment_5e6, EI_5e10, Curvature_1e_4),
        Row(3, Moment_5e6, EI_2_5e9, Curvature_2e_3),
        "",
        "",
    };
    const int at = Find_Line(Report(), "Pile Section No. 1:");
    ASSERT_GE(at, 0);
    const Lines block(Report().begin() + at + 2, Report().begin() + at + 2 + static_cast<long>(expected.size()));
    EXPECT_EQ(block, expected);
}

TEST_F(Echo_User_Curves, OtherCurvesAreNotValid) {
    struct Case {
        const char* What;
        std::initializer_list<std::pair<double, double>> Points;
    };
    const Case cases[] = {
        {"a fourth point", {{0.0, 0.0}, {5.0e6, 1.0e-4}, {5.0e6, 2.0e-3}, {5.0e6, 3.0e-3}}},
        {"a rising plateau", {{0.0, 0.0}, {5.0e6, 1.0e-4}, {5.1e6, 2.0e-3}}},
        {"not from the origin", {{1.0, 0.0}, {5.0e6, 1.0e-4}, {5.0e6, 2.0e-3}}},
        {"a falling curvature", {{0.0, 0.0}, {5.0e6, 2.0e-3}, {5.0e6, 1.0e-4}}},
        {"two points", {{0.0, 0.0}, {5.0e6, 1.0e-4}}},
    };
    for (const Case& c : cases) {
        Restart();
        Pile_Section_Type& section = Curvature_Curve(c.Points);
        section.b_User_Curves_Valid = L_True;  // left by an earlier call
        Write_Pile_Structure_Echo();
        EXPECT_EQ(section.b_User_Curves_Valid, L_False) << c.What;
        EXPECT_EQ(Run_Status.i_Error_Code, 0) << c.What;
    }
}

TEST_F(Echo_User_Curves, MomentStiffnessCurvesGetTheirCurvatureAndAreNeverValid) {
    Pile_Section_Type& section = One_Section(Section_User_Curves);
    section.b_MEI_Input = L_True;
    section.b_MCurv_Input = L_False;
    section.i_Number_of_User_Curves = 1;
    section.i_User_Curve_Points(1) = 3;
    const double moments[3] = {0.0, 5.0e6, 5.0e6};
    const double stiffness[3] = {5.0e10, 5.0e10, 2.5e9};
    for (int i = 1; i <= 3; ++i) {
        section.User_Moment(i, 1) = moments[i - 1];
        section.User_EI(i, 1) = stiffness[i - 1];
    }
    Write_Pile_Structure_Echo();
    // curvature = M / EI: 0, 5e6 / 5e10 = 1e-4, 5e6 / 2.5e9 = 2e-3
    EXPECT_EQ(section.User_Curvature(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(section.User_Curvature(2, 1), 1.0e-4);
    EXPECT_DOUBLE_EQ(section.User_Curvature(3, 1), 2.0e-3);
    EXPECT_EQ(section.b_User_Curves_Valid, L_False);
    const Lines header = {
        "   Point         Bending Moment         Bending Stiffness        Computed Curvature ",
        "    No.              in-lbs                  lb-in2                  radians/inch   ",
    };
    EXPECT_TRUE(Has_Block(Report(), header));
    EXPECT_TRUE(Has_Line(Report(), Value_Line("   Number of Moment-vs.-EI Points on Curve 1", Blank(14) + "3", "")));
    EXPECT_TRUE(Has_Line(Report(), Row(3, Moment_5e6, EI_2_5e9, Curvature_2e_3)));
}

TEST_F(Echo_User_Curves, ZeroStiffnessPointIsRefused) {
    Pile_Section_Type& section = One_Section(Section_User_Curves);
    section.b_MEI_Input = L_True;
    section.i_Number_of_User_Curves = 1;
    section.i_User_Curve_Points(1) = 2;
    section.User_Moment(1, 1) = 0.0;
    section.User_EI(1, 1) = 5.0e10;
    section.User_Moment(2, 1) = 5.0e6;
    section.User_EI(2, 1) = 0.0;
    section.User_Curvature(2, 1) = 7.0;  // left by an earlier section
    Write_Pile_Structure_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 126);
    const Lines block = {
        "",
        "**** Input Data Error No. 26 ****",
        "",
        "Problem:  Point 2 of user-defined bending curve 1 of pile section 1",
        "          has a bending stiffness of zero, so its curvature cannot be computed.",
        "",
        "Solution: Enter a bending stiffness greater than zero for every point.",
        "",
    };
    EXPECT_TRUE(Has_Block(Report(), block));
    EXPECT_TRUE(Has_Block(Messages(), block));
    EXPECT_EQ(section.User_Curvature(2, 1), 7.0);  // nothing divided
    EXPECT_EQ(section.b_User_Curves_Valid, L_False);
}

TEST_F(Echo_User_Curves, OnePointCurveWithoutStiffnessIsRefused) {
    Pile_Section_Type& section = Curvature_Curve({{0.0, 0.0}});
    section.User_EI(2, 1) = 9.0e9;  // left by an earlier section
    Write_Pile_Structure_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 126);
    EXPECT_EQ(section.User_EI(1, 1), 0.0);  // not taken from the stale point
    const Lines block = {
        "",
        "**** Input Data Error No. 26 ****",
        "",
        "Problem:  User-defined bending curve 1 of pile section 1 has only one point,",
        "          and the bending stiffness of that point is zero. A first point of zero",
        "          stiffness takes the stiffness of the second point, which is missing.",
        "",
        "Solution: Enter at least two points on every moment-curvature curve.",
        "",
    };
    EXPECT_TRUE(Has_Block(Report(), block));
    EXPECT_TRUE(Has_Block(Messages(), block));
    // A one-point curve with a stiffness of its own is completed as it stands.
    Restart();
    Pile_Section_Type& other = Curvature_Curve({{4.0e6, 1.0e-4}});
    Write_Pile_Structure_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(other.User_EI(1, 1), 4.0e10);
}

TEST_F(Echo_User_Curves, ElasticPlasticSectionIsValidAndPrintsItsCapacities) {
    Pile_Section_Type& section = One_Section(Section_Elastic_Plastic);
    section.i_Elastic_Shape = 4;  // strong H-pile
    section.Shape_Width_Top = 12.0;
    section.Shape_Depth_Top = 14.0;
    section.Flange_Thickness = 0.5;
    section.Web_Thickness = 0.25;
    section.Shape_Area_Top = 20.0;
    section.Shape_Inertia_Top = 100.0;
    section.Shape_Inertia_Bottom = 50.0;
    section.Elastic_E = 29.0e6;
    section.Mp_Top = 2.0e6;
    Write_Pile_Structure_Echo();
    EXPECT_EQ(section.b_User_Curves_Valid, L_True);
    const Lines expected = {
        "   Section 1 is an elastic pile with a specified moment capacity",
        Value_Line("   Cross-sectional Shape", "  Strong H-Pile", "").substr(0, 55) + "=   Strong H-Pile",
        Value_Line("   Length of section", "   40.000000", "ft"),
        Value_Line("   Flange Width", "   12.000000", "in"),
        Value_Line("   Section Depth", "   14.000000", "in"),
        Value_Line("   Flange Thickness", "    0.500000", "in"),
        Value_Line("   Web Thickness", "    0.250000", "in"),
        Value_Line("   Section Area", "   20.000000", "sq. in"),
        Value_Line("   Moment of Inertia", "  100.000000", "in^4"),
        Value_Line("   Elastic Modulus", "   29000000.", "psi"),
        Value_Line("   Plastic Moment Capacity", "    2000000.", "in-lb"),
        // 29e6 x 100 = 2.9e9 and 29e6 x 50 = 1.45e9, beyond F11.0: E11.4
        Value_Line("   Top Elastic Bending Stiffness", "  0.2900E+10", "lbs-in^2"),
        Value_Line("   Bot Elastic Bending Stiffness", "  0.1450E+10", "lbs-in^2"),
        // no shear capacity given: both lines print 0
        Value_Line("   Shear Capacity at top of section", "      0.0000", "lbs"),
        Value_Line("   Shear Capacity at bottom of section", "      0.0000", "lbs"),
        "",
    };
    const int at = Find_Line(Report(), "Pile Section No. 1:");
    ASSERT_GE(at, 0);
    const Lines block(Report().begin() + at + 2, Report().begin() + at + 2 + static_cast<long>(expected.size()));
    EXPECT_EQ(block, expected);
}

TEST_F(Echo_User_Curves, TaperedGeneralElasticSectionPrintsBothEnds) {
    Pile_Section_Type& section = One_Section(Section_Elastic);
    section.i_Elastic_Shape = 9;
    section.Shape_Width_Top = 30.0;
    section.Shape_Width_Bottom = 20.0;
    section.Shape_Area_Top = 700.0;
    section.Shape_Area_Bottom = 300.0;
    section.Shape_Inertia_Top = 40000.0;
    section.Shape_Inertia_Bottom = 8000.0;
    section.Elastic_E = 3.6e6;
    section.b_User_Curves_Valid = L_False;
    Write_Pile_Structure_Echo();
    const Lines expected = {
        "   Section 1 is an elastic pile",
        Value_Line("   Cross-sectional Shape", "", "").substr(0, 55) + "=   General Section",
        Value_Line("   Length of section", "   40.000000", "ft"),
        Value_Line("   Width of top of section", "   30.000000", "in"),
        Value_Line("   Width of bottom of section", "   20.000000", "in"),
        Value_Line("   Top Area", "  700.000000", "sq. in"),
        Value_Line("   Bottom Area", "  300.000000", "sq. in"),
        Value_Line("   Moment of Inertia at Top", "      40000.", "in^4"),
        Value_Line("   Moment of Inertia at Bottom", "       8000.", "in^4"),
        Value_Line("   Elastic Modulus", "    3600000.", "psi"),
        "",
    };
    const int at = Find_Line(Report(), "Pile Section No. 1:");
    ASSERT_GE(at, 0);
    const Lines block(Report().begin() + at + 2, Report().begin() + at + 2 + static_cast<long>(expected.size()));
    EXPECT_EQ(block, expected);
    EXPECT_EQ(section.b_User_Curves_Valid, L_False);  // only type 12 and valid user curves set it
}

TEST_F(Echo_User_Curves, RectangularElasticShapeOfType11NamesItsShapeInSmallLetters) {
    Pile_Section_Type& section = One_Section(Section_Elastic);
    section.i_Elastic_Shape = 1;
    Write_Pile_Structure_Echo();
    EXPECT_TRUE(Has_Line(Report(), Value_Line("   Cross-sectional shape", "", "").substr(0, 55) + "=     rectangular"));
    EXPECT_TRUE(Has_Line(Report(), Value_Line("   Top Section Depth", "      0.0000", "in")));
    EXPECT_FALSE(Has_Line(Report(), Value_Line("   Plastic Moment Capacity at Top", "      0.0000", "in-lb")));
}

}  // namespace
