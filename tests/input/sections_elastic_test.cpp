// Elastic (type 11) and elastic-plastic (type 12) sections: the lines of every shape, SI
// scaling, the property points, the taper flag and the plastic moments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "input/section_readers.h"
#include "section/section_input_lines.h"

namespace {

class Sections_Elastic : public Sections_Test {
protected:
    // One section of the type; type 12 gives shear capacities of 100 at the top and 80 at the bottom.
    void Read_Elastic(int type, const std::string& shape_lines) {
        const std::string shear = type == 12 ? Lines({"100", "80"}) : std::string();
        Use_Input(Lines({"1", "1", std::to_string(type), "40"}) + shear + shape_lines + Lines({"END"}));
        Read_Sections_Block();
    }
};

struct Point_Values {
    double Diameter, Area, Inertia;
};

struct Shape_Case {
    const char* Name;
    int Type;
    std::string Shape_Lines;
    Point_Values Top, Bottom;
    bool Tapered;
};

TEST_F(Sections_Elastic, PropertyPointsOfEveryShape) {
    const Shape_Case cases[] = {
        {"rectangle", 11, Lines({"1", "3000000", "24", "20", "36", "30", "864", "600", "93312", "45000"}),
         {24, 864, 93312}, {20, 600, 45000}, true},
        {"circle", 11, Lines({"2", "3000000", "30", "28", "706.9", "615.8", "1000", "800"}),
         {30, 706.9, 1000}, {28, 615.8, 800}, true},
        {"circle, one inertia", 11, Lines({"2", "3000000", "30", "28", "706.9", "615.8", "1000", "1000"}),
         {30, 706.9, 1000}, {28, 615.8, 1000}, false},
        {"pipe", 11, Lines({"3", "29000000", "24", "24", "0.5", "0.375", "36.9", "27.8", "2549", "1932"}),
         {24, 36.9, 2549}, {24, 27.8, 1932}, true},
        {"strong H", 11, Lines({"4", "29000000", "12", "11.8", "0.44", "0.44", "15.5", "393"}),
         {12, 15.5, 393}, {12, 15.5, 393}, false},
        {"weak H", 11, Lines({"5", "29000000", "12", "11.8", "0.44", "0.44", "15.5", "127"}),
         {11.8, 15.5, 127}, {11.8, 15.5, 127}, false},
        {"pole", 11, Lines({"6", "1500000", "14", "12", "153.9", "113.1", "1886", "1018", "30"}),
         {30, 153.9, 1886}, {30, 113.1, 1018}, true},
        {"strong AISC pipe", 11, Lines({"7", "29000000", "12", "5", "HSS", "PIPE 24 STD", "24", "0.375", "27.8", "1942"}),
         {24, 27.8, 1942}, {24, 27.8, 1942}, false},
        {"weak AISC", 11, Lines({"8", "29000000", "1", "40", "W", "W14X90", "14.5", "14", "0.71", "0.44", "26.5", "362"}),
         {14, 26.5, 362}, {14, 26.5, 362}, false},
        {"general, elastic", 11, Lines({"9", "3000000", "30", "28", "700", "600", "1000", "800"}),
         {30, 700, 1000}, {28, 700, 800}, false},
        {"general, elastic-plastic", 12, Lines({"9", "3000000", "5E6", "4E6", "30", "28", "700", "600", "1000", "800"}),
         {30, 700, 1000}, {28, 600, 800}, false},
        {"rectangle, elastic-plastic", 12,
         Lines({"1", "3000000", "5E6", "4E6", "24", "24", "36", "36", "864", "864", "93312", "93312"}),
         {24, 864, 93312}, {24, 864, 93312}, false},
    };
    for (const Shape_Case& c : cases) {
        Fresh_Run(1);
        Read_Elastic(c.Type, c.Shape_Lines);
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"END"}));
        const Pile_Property_Points_Type& P = Pile_Property_Points;
        const Pile_Section_Type& S = Pile_Section(1);
        EXPECT_EQ(P.XProp(1), 0.0);
        EXPECT_EQ(P.XProp(2), 40.0);
        EXPECT_EQ(P.Prop_Diameter(1), c.Top.Diameter);
        EXPECT_EQ(P.Prop_Area(1), c.Top.Area);
        EXPECT_EQ(P.Prop_Inertia(1), c.Top.Inertia);
        EXPECT_EQ(P.Prop_Diameter(2), c.Bottom.Diameter);
        EXPECT_EQ(P.Prop_Area(2), c.Bottom.Area);
        EXPECT_EQ(P.Prop_Inertia(2), c.Bottom.Inertia);
        EXPECT_EQ(P.Prop_Modulus(1), S.Elastic_E);
        EXPECT_EQ(P.Prop_Modulus(2), S.Elastic_E);
        EXPECT_EQ(Is_True(S.b_Section_Tapered), c.Tapered);
        EXPECT_EQ(Pile_Geometry.Pile_Length, 40.0);
    }
}

TEST_F(Sections_Elastic, EmbeddedPoleKeepsThePoleWidthBesideTheHole) {
    Read_Elastic(11, Lines({"6", "1500000", "14", "12", "153.9", "113.1", "1886", "1018", "30"}));
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Pile_Property_Points.Prop_Width(1), 14.0);
    EXPECT_EQ(Pile_Property_Points.Prop_Width(2), 12.0);
    EXPECT_EQ(Pile_Section(1).Section_Diameter, 30.0);
    EXPECT_TRUE(Has_Line(Messages(), "Reading elastic section properties for Section 1"));
}

TEST_F(Sections_Elastic, SIRectangleInMetres) {
    Use_Units(2);
    // 500 mm by 800 mm: area 400000 mm^2, inertia 500 x 800^3 / 12 mm^4
    Read_Elastic(11, Lines({"1", "25000000", "500", "500", "800", "800", "400000", "400000", "21333333333.3",
                            "21333333333.3"}));
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const Pile_Section_Type& S = Pile_Section(1);
    EXPECT_DOUBLE_EQ(S.Shape_Width_Top, 0.5);
    EXPECT_DOUBLE_EQ(S.Shape_Depth_Bottom, 0.8);
    EXPECT_DOUBLE_EQ(S.Shape_Area_Top, 0.4);
    EXPECT_NEAR(S.Shape_Inertia_Top, 0.5 * 0.8 * 0.8 * 0.8 / 12.0, 1e-12);
    EXPECT_EQ(S.Elastic_E, 25000000.0);  // kPa as read
    EXPECT_DOUBLE_EQ(Pile_Property_Points.Prop_Diameter(1), 0.5);
    EXPECT_FALSE(Is_True(S.b_Section_Tapered));
}

TEST_F(Sections_Elastic, PlasticMomentsAndShearOfType12) {
    struct Case {
        const char* Name;
        std::string Shape_Lines;
        double Mp_Top, Mp_Bottom;
    };
    const Case cases[] = {
        {"rectangle", Lines({"1", "3000000", "5E6", "4E6", "24", "24", "36", "36", "864", "864", "93312", "93312"}), 5e6, 4e6},
        {"strong H", Lines({"4", "29000000", "2E6", "12", "11.8", "0.44", "0.44", "15.5", "393"}), 2e6, 2e6},
        {"weak H", Lines({"5", "29000000", "1E6", "12", "11.8", "0.44", "0.44", "15.5", "127"}), 1e6, 1e6},
        {"strong AISC", Lines({"7", "29000000", "3E6", "1", "40", "W", "W14X90", "14.5", "14", "0.71", "0.44", "26.5", "999"}),
         3e6, 3e6},
        {"pole", Lines({"6", "1500000", "6E5", "5E5", "14", "12", "153.9", "113.1", "1886", "1018", "30"}), 6e5, 5e5},
    };
    for (const Case& c : cases) {
        Fresh_Run(1);
        Pile_Section(1).Mp_Bottom = 123.0;  // an earlier section's value
        Read_Elastic(12, c.Shape_Lines);
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"END"}));
        const Pile_Section_Type& S = Pile_Section(1);
        EXPECT_EQ(S.Mp_Top, c.Mp_Top);
        EXPECT_EQ(S.Mp_Bottom, c.Mp_Bottom);
        EXPECT_EQ(S.Shear_Capacity_Top, 100.0);
        EXPECT_EQ(S.Shear_Capacity_Bottom, 80.0);
        EXPECT_TRUE(Is_True(S.b_Shear_Capacity_Given));
        EXPECT_TRUE(Has_Line(Messages(), "Reading elastic-plastic section properties for Section 1"));
    }
}

TEST_F(Sections_Elastic, UnknownShapeKeepsNoStalePoints) {
    Pile_Property_Points.Prop_Diameter(1) = 24.0;
    Read_Elastic(11, Lines({"0", "3000000"}));
    EXPECT_EQ(Run_Status.i_Error_Code, 195);
    EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"3000000", "END"}));
    EXPECT_TRUE(Has_Line(Report(), "INPUT ERROR - Unrecognized cross-sectional shape code 0"));
}

}  // namespace
