// Concrete, bar and confinement input of concrete sections: option lines, the concrete curve,
// the four bar layouts with their placement and cage offset, confinement and strain hardening.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/pile_section.h"
#include "input/section_readers.h"
#include "section/section_input_lines.h"

namespace {

class Sections_Bars : public Sections_Test {
protected:
    // One drilled shaft (type 1, 36 in) or rectangle (type 0, depth then width) whose rebar
    // lines are given, unconfined unless confinement lines are given.
    void Read_Shaft(const std::string& rebar, const std::string& confinement = Lines({"Unconfined Section"})) {
        Use_Input(Lines({"1"}) + Section_Head(1, 1, 30) + Lines({"36"}) + Default_Concrete() + rebar + confinement +
                  Options_Off() + Lines({"END"}));
        Read_Sections_Block();
    }
    void Read_Rectangle(double depth, double width, const std::string& rebar, const std::string& confinement) {
        Use_Input(Lines({"1"}) + Section_Head(1, 0, 30) + Lines({std::to_string(depth), std::to_string(width)}) +
                  Default_Concrete() + rebar + confinement + Options_Off() + Lines({"END"}));
        Read_Sections_Block();
    }
    void Expect_All_Read() {
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"END"}));
    }
};

std::string Circle_Bars(int bundles, int per_bundle, double diameter, double cover, double offset) {
    return Lines({"Rebar Arrangement Not Same As Section Above", "Rebar in circle", "60000", "29000000",
                  std::to_string(bundles), std::to_string(per_bundle), "0", std::to_string(diameter), "1.0",
                  std::to_string(cover), std::to_string(offset)});
}

TEST_F(Sections_Bars, ConcreteValuesAndDefaultOptions) {
    Read_Shaft(Lines({"No rebar"}));
    Expect_All_Read();
    const Pile_Section_Type& S = Pile_Section(1);
    EXPECT_EQ(S.Concrete_Fc, 4000.0);
    EXPECT_EQ(S.Max_Aggregate, 0.75);
    EXPECT_TRUE(Is_True(S.b_Default_Tensile));
    EXPECT_FALSE(Is_True(S.b_Input_Conc_Curve));
    EXPECT_EQ(S.i_Number_of_Bars, 0);
    EXPECT_FALSE(Is_True(S.b_Confined));
}

TEST_F(Sections_Bars, TensileStrengthOverrideAndUserCurve) {
    Use_Input(Lines({"1"}) + Section_Head(1, 1, 30) +
              Lines({"36", "5000", "1", "Override concrete tensile strength", "450", "Input stress-strain curve for concrete",
                     "3", "1 0 0", "2, 0.001, 3000", "3 0.003 5000", "No rebar", "Unconfined Section"}) +
              Options_Off() + Lines({"END"}));
    Read_Sections_Block();
    Expect_All_Read();
    const Pile_Section_Type& S = Pile_Section(1);
    EXPECT_FALSE(Is_True(S.b_Default_Tensile));
    EXPECT_EQ(S.Concrete_Ft, 450.0);
    EXPECT_TRUE(Is_True(S.b_Input_Conc_Curve));
    EXPECT_EQ(S.i_Conc_Curve_Points, 3);
    EXPECT_EQ(S.Conc_Curve_Strain(2), 0.001);
    EXPECT_EQ(S.Conc_Curve_Stress(3), 5000.0);
}

TEST_F(Sections_Bars, ConcreteCurveOutOfSequence) {
    Use_Input(Lines({"1"}) + Section_Head(1, 1, 30) +
              Lines({"36", "5000", "1", "Use default concrete tensile strength", "Input stress-strain curve for concrete", "3",
                     "1 0 0", "3 0.001 3000", "2 0.003 5000"}));
    Read_Sections_Block();
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    std::vector<std::string> expected = {"", "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve",
                                         "", "Expecting line no. 2 but line no. 3 was read", "", ""};
    const std::vector<std::string> block = Error_99_Block("Input stress-strain curve for concrete");
    expected.insert(expected.end(), block.begin(), block.end());
    EXPECT_TRUE(Has_Block(Report(), expected));
    EXPECT_TRUE(Has_Block(Messages(), expected));
    // the point is stored before its number is checked
    EXPECT_EQ(Pile_Section(1).Conc_Curve_Stress(2), 3000.0);
}

TEST_F(Sections_Bars, ConcreteCurveLongerThanItsTable) {
    Use_Input(Lines({"1"}) + Section_Head(1, 1, 30) +
              Lines({"36", "5000", "1", "Use default concrete tensile strength", "Input stress-strain curve for concrete",
                     "101"}));
    Read_Sections_Block();
    EXPECT_EQ(Run_Status.i_Error_Code, 191);
    EXPECT_TRUE(Has_Line(Report(),
                         "The count on the following line is above 100, the largest number of points of a concrete stress-strain curve:"));
}

TEST_F(Sections_Bars, TwelveBarsOnACircleAndTheCageOffset) {
    Read_Shaft(Circle_Bars(12, 1, 1.128, 3, 0));
    Expect_All_Read();
    Section_Bar_List x = Pile_Section(1).Section_Bar_X;
    Section_Bar_List y = Pile_Section(1).Section_Bar_Y;
    const Pile_Section_Type& S = Pile_Section(1);
    EXPECT_EQ(S.i_Number_of_Bars, 12);
    EXPECT_TRUE(Is_True(S.b_Rebar_Circle));
    EXPECT_FALSE(Is_True(S.b_Rebar_Rectangular));
    const double radius = (36.0 - 1.128) / 2.0 - 3.0;  // 14.436
    for (int k = 1; k <= 12; ++k) {
        EXPECT_NEAR(std::hypot(x(k), y(k)), radius, 1e-12) << k;
        EXPECT_NEAR(std::atan2(y(k), x(k)), std::remainder((k - 1) * std::acos(-1.0) / 6.0, 2.0 * std::acos(-1.0)), 1e-12) << k;
        EXPECT_EQ(S.Section_Bar_Diameter(k), 1.128);
        EXPECT_EQ(S.Section_Bar_Area(k), 1.0);
    }
    // the same cage two inches off the pile centre: y moves, x does not
    Fresh_Run(1);
    Read_Shaft(Circle_Bars(12, 1, 1.128, 3, 2));
    Expect_All_Read();
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(Pile_Section(1).Section_Bar_X(k), x(k)) << k;
        EXPECT_NEAR(Pile_Section(1).Section_Bar_Y(k), y(k) + 2.0, 1e-12) << k;
    }
}

TEST_F(Sections_Bars, ACircleInARectangleLiesWithinItsSmallerSide) {
    // 24 in wide, 36 in deep: the circle's container is 24 in
    Read_Rectangle(36, 24, Circle_Bars(8, 1, 1.0, 3, 0), Lines({"Unconfined Section"}));
    Expect_All_Read();
    EXPECT_NEAR(Pile_Section(1).Section_Bar_X(1), 8.5, 1e-12);  // (24 - 1)/2 - 3
    EXPECT_NEAR(Pile_Section(1).Section_Bar_Y(3), 8.5, 1e-12);
}

TEST_F(Sections_Bars, RectangularLayoutAndItsLegLines) {
    // depth 18 then width 24: the grid of the worked example, 4 by 3 bundles, ten positions
    const std::string rebar = Lines({"Rebar Arrangement Same As Section Above", "Rebar in Rectangular Layout", "60000",
                                     "29000000", "10", "1", "4", "3", "0", "1", "0.79", "3", "0"});
    const std::string confinement =
        Lines({"Confined Section", "2", "0", "1", "4", "3", "60000", "0.5", "0.2", "6", "Strain Hardening for Longitudinal Reinforcement",
               "1.5", "0.008", "0.09"});
    Read_Rectangle(18, 24, rebar, confinement);
    Expect_All_Read();
    const Pile_Section_Type& S = Pile_Section(1);
    EXPECT_TRUE(Is_True(S.b_Rebar_Same_As_Above));
    EXPECT_TRUE(Is_True(S.b_Rebar_Rectangular));
    EXPECT_EQ(S.i_Number_of_Bars, 10);
    const double t = 17.0 / 6.0;
    const double expected_x[10] = {-8.5, -t, t, 8.5, -8.5, 8.5, -8.5, -t, t, 8.5};
    const double expected_y[10] = {-5.5, -5.5, -5.5, -5.5, 0.0, 0.0, 5.5, 5.5, 5.5, 5.5};
    for (int k = 1; k <= 10; ++k) {
        EXPECT_NEAR(S.Section_Bar_X(k), expected_x[k - 1], 1e-12) << k;
        EXPECT_NEAR(S.Section_Bar_Y(k), expected_y[k - 1], 1e-12) << k;
    }
    EXPECT_TRUE(Is_True(S.b_Confined));
    EXPECT_EQ(S.i_Confinement_Type, 2);
    EXPECT_EQ(S.i_Transverse_Legs_X, 4);
    EXPECT_EQ(S.i_Transverse_Legs_Y, 3);
    EXPECT_EQ(S.Transverse_Spacing, 6.0);
    EXPECT_TRUE(Is_True(S.b_Strain_Hardening));
    EXPECT_EQ(S.Fsu_Fy_Ratio, 1.5);
    EXPECT_EQ(S.Ultimate_Steel_Strain, 0.09);
}

TEST_F(Sections_Bars, ConfinementOfACircleLayoutHasNoLegLines) {
    Read_Shaft(Circle_Bars(8, 1, 1.0, 3, 0),
               Lines({"Confined Section", "1", "0", "1", "60000", "0.5", "0.2", "4", "Strain Hardening off"}));
    Expect_All_Read();
    EXPECT_EQ(Pile_Section(1).i_Confinement_Type, 1);
    EXPECT_EQ(Pile_Section(1).Transverse_Bar_Area, 0.2);
    EXPECT_FALSE(Is_True(Pile_Section(1).b_Strain_Hardening));
}

TEST_F(Sections_Bars, ManualLayouts) {
    const std::string manual = Lines({"Rebar Arrangement Not Same As Section Above", "Rebar in manual layout", "60000",
                                      "29000000", "2", "1 9 1.128 1.0 10 0", "2 9 1.128 1.0 -10 0"});
    Read_Shaft(manual);
    Expect_All_Read();
    const Pile_Section_Type& S = Pile_Section(1);
    EXPECT_FALSE(Is_True(S.b_Rebar_Circle));
    EXPECT_FALSE(Is_True(S.b_Rebar_Rectangular));
    EXPECT_EQ(S.i_Number_of_Bars, 2);
    EXPECT_EQ(S.i_Bar_Size_Code(2), 9);
    EXPECT_EQ(S.Section_Bar_X(2), -10.0);
    EXPECT_EQ(S.Section_Bar_Y(1), 0.0);

    // the second manual form gives an offset, applied to every y; SI dimensions in mm
    Fresh_Run(2);
    Use_Input(Lines({"1"}) + Section_Head(1, 1, 10) + Lines({"900", "30000", "19"}) +
              Lines({"Use default concrete tensile strength", "Use internal stress-strain curve for concrete",
                     "Rebar Arrangement Not Same As Section Above", "Rebar in layout manual", "420000", "200000000", "50",
                     "2", "1 25 25 500 300 0", "2 25 25 500 -300 100", "Unconfined Section"}) +
              Options_Off() + Lines({"END"}));
    Read_Sections_Block();
    Expect_All_Read();
    const Pile_Section_Type& T = Pile_Section(1);
    EXPECT_DOUBLE_EQ(T.Cage_Offset, 0.05);
    EXPECT_DOUBLE_EQ(T.Section_Bar_Diameter(1), 0.025);
    EXPECT_DOUBLE_EQ(T.Section_Bar_Area(1), 0.0005);
    EXPECT_DOUBLE_EQ(T.Section_Bar_X(1), 0.3);
    EXPECT_DOUBLE_EQ(T.Section_Bar_Y(1), 0.05);
    EXPECT_DOUBLE_EQ(T.Section_Bar_Y(2), 0.15);
}

TEST_F(Sections_Bars, SIGeneratedBarsAreScaled) {
    Use_Units(2);
    Use_Input(Lines({"1"}) + Section_Head(1, 1, 10) + Lines({"900", "30000", "19"}) +
              Lines({"Use default concrete tensile strength", "Use internal stress-strain curve for concrete",
                     "Rebar Arrangement Not Same As Section Above", "Rebar in circle", "420000", "200000000", "10", "1", "0",
                     "25", "500", "75", "20", "Confined Section", "1", "0", "1", "420000", "12", "113", "150", "none"}) +
              Options_Off() + Lines({"END"}));
    Read_Sections_Block();
    Expect_All_Read();
    const Pile_Section_Type& S = Pile_Section(1);
    EXPECT_DOUBLE_EQ(S.Bar_Diameter, 0.025);
    EXPECT_DOUBLE_EQ(S.Bar_Area, 0.0005);
    EXPECT_DOUBLE_EQ(S.Cover, 0.075);
    EXPECT_DOUBLE_EQ(S.Cage_Offset, 0.02);
    EXPECT_DOUBLE_EQ(S.Transverse_Bar_Diameter, 0.012);
    EXPECT_DOUBLE_EQ(S.Transverse_Bar_Area, 0.000113);
    EXPECT_DOUBLE_EQ(S.Transverse_Spacing, 0.15);
    const double radius = (0.9 - 0.025) / 2.0 - 0.075;
    EXPECT_NEAR(S.Section_Bar_X(1), radius, 1e-12);
    EXPECT_NEAR(S.Section_Bar_Y(1), 0.02, 1e-12);
}

TEST_F(Sections_Bars, PlacerErrorStopsTheBlockWithoutTheOffset) {
    // a 40 in bar in a 36 in shaft: Runtime Error 39, the bars are not placed or shifted
    Pile_Section(1).Section_Bar_Y(1) = 7.0;
    Read_Shaft(Circle_Bars(8, 1, 40, 3, 2));
    EXPECT_EQ(Run_Status.i_Error_Code, 239);
    EXPECT_EQ(Pile_Section(1).Section_Bar_Y(1), 7.0);
    EXPECT_TRUE(Has_Line(Report(), "**** Runtime Error No. 39 ****"));
    EXPECT_EQ(Rest_Of_Input().front(), "Unconfined Section");
}

TEST_F(Sections_Bars, LayoutsBeyondTheBarLists) {
    struct Case {
        std::string Name;
        std::string Rebar;
        int Code;
        std::string Report_Line;
    };
    const Case cases[] = {
        {"bundles of three", Circle_Bars(101, 3, 0.5, 3, 0), 195,
         "INPUT ERROR - Number of rebars = 101 bundles x 3 bars per bundle is more than 300"},
        {"manual", Lines({"Rebar Arrangement Not Same As Section Above", "Rebar in manual layout", "60000", "29000000", "301"}), 191,
         "The count on the following line is above 300, the largest number of bars of a section:"},
        {"grid mismatch",
         Lines({"Rebar Arrangement Not Same As Section Above", "Rebar in Rectangular Layout", "60000", "29000000", "12", "1",
                "4", "3", "0", "1", "0.79", "3", "0"}),
         195,
         "INPUT ERROR - Number of rebar bundles = 12 does not match the number of positions on the perimeter of the "
         "rectangular layout of 4 by 3 bundles"},
    };
    for (const Case& c : cases) {
        Fresh_Run(1);
        Read_Shaft(c.Rebar);
        EXPECT_EQ(Run_Status.i_Error_Code, c.Code) << c.Name;
        EXPECT_TRUE(Has_Line(Report(), c.Report_Line)) << c.Name;
        EXPECT_EQ(Pile_Section(1).Section_Bar_X(1), 0.0) << c.Name;  // nothing placed
    }
}

TEST_F(Sections_Bars, NoRebarEndsTheBarLinesAtOnce) {
    Pile_Section(1).i_Number_of_Bars = 12;
    Read_Shaft(Lines({"No rebar"}));
    Expect_All_Read();
    EXPECT_EQ(Pile_Section(1).i_Number_of_Bars, 0);
}

TEST_F(Sections_Bars, OptionFlags) {
    Use_Input(Lines({"1"}) + Section_Head(1, 1, 30) + Lines({"36"}) + Default_Concrete() +
              Lines({"No rebar", "Unconfined Section", "Compute ElastoPlastic Moment Curvature",
                     "Adjust Softening of Moment Curvature", "END"}));
    Read_Sections_Block();
    Expect_All_Read();
    EXPECT_TRUE(Is_True(Pile_Section(1).b_Elastoplastic));
    EXPECT_TRUE(Is_True(Pile_Section(1).b_Adjust_Softening));
}

}  // namespace
