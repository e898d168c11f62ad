// The SECTIONS block: section order and types, pile length and property points, SI scaling,
// steel shapes, user curves, and the mended faults of counts, stale flags and sections that add
// no length.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "input/section_readers.h"
#include "section/section_input_lines.h"

namespace {

const double Pi = std::acos(-1.0);

class Sections_Block : public Sections_Test {};

void Expect_Relative(double value, double expected, double tolerance) {
    EXPECT_NEAR(value, expected, std::abs(expected) * tolerance);
}

// A steel pipe of D = 24 in, t = 0.5 in and a 36 in drilled shaft with twelve #9 bars.
std::string Pipe_Then_Shaft() {
    return Lines({"2"}) + Section_Head(1, 4, 30) +
           Lines({"24", "0.5", "36000", "29000000", "Do not Compute ElastoPlastic Moment Curvature"}) +
           Section_Head(2, 1, 30) + Lines({"36"}) + Default_Concrete() +
           Lines({"Rebar Arrangement Not Same As Section Above", "Rebar in circle", "60000", "29000000", "12", "1", "0",
                  "1.128", "1.0", "3", "0", "Unconfined Section"}) +
           Options_Off() + Lines({"END"});
}

TEST_F(Sections_Block, PipeFollowedByDrilledShaft) {
    Use_Input(Pipe_Then_Shaft());
    Read_Sections_Block();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"END"}));
    EXPECT_EQ(Pile_Geometry.i_Number_of_Sections, 2);
    EXPECT_EQ(Analysis_Scalars.i_Number_of_Property_Points, 4);
    EXPECT_EQ(Pile_Geometry.Pile_Length, 60.0);  // ft, the sum of the lengths
    const Pile_Property_Points_Type& P = Pile_Property_Points;
    const double depths[4] = {0.0, 30.0, 30.0, 60.0};
    const double diameters[4] = {24.0, 24.0, 36.0, 36.0};
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(P.XProp(p), depths[p - 1]) << p;
        EXPECT_EQ(P.Prop_Diameter(p), diameters[p - 1]) << p;
    }
    for (int p = 1; p <= 2; ++p) {
        // closed forms of a tube: pi/64 (D^4 - d^4) and pi/4 (D^2 - d^2)
        Expect_Relative(P.Prop_Inertia(p), (std::pow(24.0, 4) - std::pow(23.0, 4)) * Pi / 64.0, 1e-12);
        Expect_Relative(P.Prop_Area(p), (24.0 * 24.0 - 23.0 * 23.0) * Pi / 4.0, 1e-12);
        Expect_Relative(P.Prop_Inertia(p), 2549.353, 1e-6);
        EXPECT_NEAR(P.Prop_Area(p), 36.914, 0.0005);
        EXPECT_EQ(P.Prop_Modulus(p), 29000000.0);
    }
    EXPECT_EQ(Pile_Section(1).Section_Top_Depth, 0.0);
    EXPECT_EQ(Pile_Section(1).Section_Bottom_Depth, 30.0);
    EXPECT_EQ(Pile_Section(2).Section_Top_Depth, 30.0);
    EXPECT_EQ(Pile_Section(2).Section_Bottom_Depth, 60.0);
    EXPECT_EQ(Pile_Section(2).i_Number_of_Bars, 12);
    EXPECT_TRUE(Is_True(Pile_Section(2).b_Rebar_Circle));
    for (int k = 1; k <= 12; ++k) EXPECT_NEAR(std::hypot(Pile_Section(2).Section_Bar_X(k), Pile_Section(2).Section_Bar_Y(k)), 14.436, 1e-12);
    const std::vector<std::string> progress = {
        "Reading section properties for Section 1",         "Reading elastoplastic property data for Section 1",
        "Reading section properties for Section 2",         "Reading concrete property data for Section 2",
        "Reading rebar property data for Section 2",        "Reading confined property data for Section 2",
        "Reading elastoplastic property data for Section 2", "Reading adjust softening property data for Section 2",
    };
    EXPECT_EQ(Messages(), progress);
    EXPECT_TRUE(Report().empty());
}

TEST_F(Sections_Block, SIRectangleIsStoredInMetres) {
    Use_Units(2);
    Use_Input(Lines({"1"}) + Section_Head(1, 0, 12) + Lines({"600", "900", "30000", "19"}) +
              Lines({"Use default concrete tensile strength", "Use internal stress-strain curve for concrete", "No rebar",
                     "Unconfined Section"}) +
              Options_Off());
    Read_Sections_Block();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const Pile_Section_Type& S = Pile_Section(1);
    EXPECT_DOUBLE_EQ(S.Section_Depth, 0.6);
    EXPECT_DOUBLE_EQ(S.Section_Width, 0.9);
    EXPECT_DOUBLE_EQ(S.Section_Diameter, 0.9);  // a copy of the width
    EXPECT_DOUBLE_EQ(S.Max_Aggregate, 0.019);
    EXPECT_EQ(S.Section_Length, 12.0);          // lengths stay in metres as read
    EXPECT_DOUBLE_EQ(Pile_Property_Points.Prop_Diameter(1), 0.9);  // the width, the second line
    EXPECT_DOUBLE_EQ(Pile_Property_Points.Prop_Diameter(2), 0.9);
    EXPECT_EQ(Pile_Property_Points.XProp(2), 12.0);
}

TEST_F(Sections_Block, UserCurveCodesSetTheirInputFlags) {
    struct Case {
        int Code;
        bool Moment_EI;
    };
    const Case cases[] = {{13, true}, {-13, false}};
    for (const Case& c : cases) {
        Fresh_Run(1);
        Use_Input(Lines({"1"}) + Section_Head(1, c.Code, 40, 5000) +
                  Lines({"30", "2", "0", "2", "0", "0", "5000000", "0.0001", "100000", "3", "1000", "5E10", "2000",
                         "4E10", "3000", "3E10", "END"}));
        Read_Sections_Block();
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << c.Code;
        EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"END"})) << c.Code;
        const Pile_Section_Type& S = Pile_Section(1);
        EXPECT_EQ(S.i_Section_Type, 13) << c.Code;
        EXPECT_TRUE(Is_True(S.b_User_Curves)) << c.Code;
        EXPECT_EQ(Is_True(S.b_MEI_Input), c.Moment_EI) << c.Code;
        EXPECT_EQ(Is_True(S.b_MCurv_Input), !c.Moment_EI) << c.Code;
        EXPECT_TRUE(Is_True(S.b_Shear_Capacity_Given)) << c.Code;
        EXPECT_EQ(S.Section_Diameter, 30.0);
        EXPECT_EQ(S.i_Number_of_User_Curves, 2);
        EXPECT_EQ(S.User_Thrust(2), 100000.0);
        EXPECT_EQ(S.i_User_Curve_Points(1), 2);
        EXPECT_EQ(S.i_User_Curve_Points(2), 3);
        EXPECT_EQ(S.User_Moment(2, 1), 5000000.0);
        EXPECT_EQ(S.User_Moment(3, 2), 3000.0);
        // the second value of each point goes to the column its code names
        const double second = c.Moment_EI ? S.User_EI(2, 1) : S.User_Curvature(2, 1);
        EXPECT_EQ(second, 0.0001) << c.Code;
        EXPECT_EQ(Pile_Property_Points.Prop_Diameter(2), 30.0);
    }
}

TEST_F(Sections_Block, SectionOutOfOrder) {
    Use_Input(Lines({"2"}) + Plain_Shaft(1, 20, 36) + Plain_Shaft(3, 20, 36));
    Read_Sections_Block();
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    const std::vector<std::string> block = {"", "", "***** Input Error No. 99 *****", "",
                                            "The input line was unrecognized or is out-of-order", "", ""};
    std::vector<std::string> report = {"SECTION DATA OUT-OF-ORDER", "",
                                       "Expecting section number 2, but section number 3 was found"};
    report.insert(report.end(), block.begin(), block.end());
    EXPECT_TRUE(Has_Block(Report(), report));
    EXPECT_TRUE(Has_Block(Messages(), block));
    EXPECT_FALSE(Has_Line(Messages(), "SECTION DATA OUT-OF-ORDER"));
    // the type line of the refused section is the next unread line
    EXPECT_EQ(Rest_Of_Input().front(), "1");
}

// A count of zero or below reads nothing more. A count below zero is taken as zero: twice the
// count is the property-point count, which overflows for counts below about -1.07E9.
TEST_F(Sections_Block, NoSections) {
    for (const char* count : {"0", "-3", "-1073741825", "-2147483648"}) {
        SCOPED_TRACE(count);
        Fresh_Run(1);
        Analysis_Scalars.i_Number_of_Property_Points = 6;
        Pile_Geometry.Pile_Length = 99.0;
        Use_Input(Lines({count, "END"}));
        Read_Sections_Block();
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_EQ(Pile_Geometry.i_Number_of_Sections, 0);
        EXPECT_EQ(Analysis_Scalars.i_Number_of_Property_Points, 0);
        EXPECT_EQ(Pile_Geometry.Pile_Length, 0.0);
        EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"END"}));
    }
}

TEST_F(Sections_Block, MoreSectionsThanTheTableHolds) {
    Pile_Geometry.i_Number_of_Sections = 3;
    Use_Input(Lines({"21"}) + Plain_Shaft(1, 20, 36));
    Read_Sections_Block();
    EXPECT_EQ(Run_Status.i_Error_Code, 191);
    std::string quoted = "21";
    quoted.resize(256, ' ');
    const std::vector<std::string> block = {
        "", "", "***** Input Error No. 91 *****", "",
        "The count on the following line is above 20, the largest number of pile sections:", "", quoted, "", ""};
    EXPECT_TRUE(Has_Block(Report(), block));
    EXPECT_TRUE(Has_Block(Messages(), block));
    EXPECT_EQ(Pile_Geometry.i_Number_of_Sections, 3);  // the refused count is not taken
}

TEST_F(Sections_Block, MicropileAddsNothingAndKeepsZeroDiameters) {
    // values an earlier call could have left in the micropile's points and record
    Pile_Property_Points.Prop_Diameter(3) = 24.0;
    Pile_Property_Points.Prop_Diameter(4) = 24.0;
    Pile_Property_Points.XProp(4) = 80.0;
    Pile_Section(2).i_Number_of_Bars = 40;
    Use_Input(Lines({"2"}) + Plain_Shaft(1, 20, 36) + Lines({"2", "14", "15", "0", "END"}));
    Read_Sections_Block();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    // exactly the length and the shear line are read after the type
    EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"END"}));
    EXPECT_EQ(Pile_Geometry.Pile_Length, 20.0);
    EXPECT_EQ(Analysis_Scalars.i_Number_of_Property_Points, 4);
    EXPECT_EQ(Pile_Section(2).Section_Length, 15.0);
    EXPECT_EQ(Pile_Property_Points.Prop_Diameter(3), 0.0);  // the echo's diameter check will stop the run
    EXPECT_EQ(Pile_Property_Points.Prop_Diameter(4), 0.0);
    EXPECT_EQ(Pile_Property_Points.XProp(4), 0.0);
    EXPECT_EQ(Pile_Section(2).i_Number_of_Bars, 0);
}

TEST_F(Sections_Block, TypeOutsideTheTableReadsNoFurtherLine) {
    Pile_Property_Points.Prop_Diameter(1) = 36.0;
    Use_Input(Lines({"2", "1", "19"}) + Plain_Shaft(2, 20, 36));
    Read_Sections_Block();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Pile_Section(1).i_Section_Type, 19);
    EXPECT_EQ(Pile_Geometry.Pile_Length, 20.0);
    EXPECT_EQ(Pile_Property_Points.Prop_Diameter(1), 0.0);
    EXPECT_EQ(Pile_Property_Points.Prop_Diameter(3), 36.0);
    EXPECT_EQ(Pile_Property_Points.XProp(3), 0.0);  // section 2 starts at the head
}

// An earlier call left section 1 with a rectangular bar layout and user curves: a drilled
// shaft without bars must read no leg lines in its confinement data.
TEST_F(Sections_Block, LayoutAndCurveFlagsStartAfreshWithEverySection) {
    Pile_Section_Type& S = Pile_Section(1);
    S.b_Rebar_Rectangular = L_True;
    S.b_Rebar_Circle = L_True;
    S.b_User_Curves = L_True;
    S.b_MEI_Input = L_True;
    S.b_MCurv_Input = L_True;
    Use_Input(Lines({"1"}) + Section_Head(1, 1, 20) + Lines({"36"}) + Default_Concrete() +
              Lines({"No rebar", "Confined Section", "1", "0", "1", "60000", "0.5", "0.2", "6", "No strain hardening"}) +
              Options_Off() + Lines({"END"}));
    Read_Sections_Block();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"END"}));
    EXPECT_FALSE(Is_True(S.b_Rebar_Rectangular));
    EXPECT_FALSE(Is_True(S.b_Rebar_Circle));
    EXPECT_FALSE(Is_True(S.b_User_Curves));
    EXPECT_FALSE(Is_True(S.b_MEI_Input));
    EXPECT_FALSE(Is_True(S.b_MCurv_Input));
    EXPECT_EQ(S.Transverse_Fy, 60000.0);
    EXPECT_EQ(S.Transverse_Spacing, 6.0);
}

TEST_F(Sections_Block, SecondBlockStartsAgain) {
    Use_Input(Lines({"2"}) + Plain_Shaft(1, 20, 36) + Plain_Shaft(2, 30, 30) + Lines({"SECTIONS", "1"}) +
              Plain_Shaft(1, 50, 48) + Lines({"END"}));
    Read_Sections_Block();
    std::string keyword;
    ASSERT_TRUE(Read_Text_Line(keyword));
    ASSERT_EQ(keyword, "SECTIONS");
    Read_Sections_Block();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Pile_Geometry.i_Number_of_Sections, 1);
    EXPECT_EQ(Pile_Geometry.Pile_Length, 50.0);
    EXPECT_EQ(Analysis_Scalars.i_Number_of_Property_Points, 2);
    EXPECT_EQ(Pile_Property_Points.Prop_Diameter(2), 48.0);
    EXPECT_EQ(Pile_Section(2).Section_Diameter, 30.0);  // beyond the new count, kept but not counted
}

TEST_F(Sections_Block, PrestressedDimensionsByType) {
    struct Case {
        int Type;
        std::vector<std::string> Dimensions;
        double Void, Chamfer;
    };
    const Case cases[] = {
        {5, {"600"}, 0.0, 0.0},           {6, {"600", "300"}, 0.3, 0.0},         {7, {"600", "25"}, 0.0, 0.025},
        {8, {"600", "300", "25"}, 0.3, 0.025}, {9, {"600"}, 0.0, 0.0},          {10, {"600", "300"}, 0.3, 0.0},
    };
    for (const Case& c : cases) {
        Fresh_Run(2);
        std::string input = Lines({"1"}) + Section_Head(1, c.Type, 15);
        for (const std::string& d : c.Dimensions) input += d + "\n";
        input += Lines({"40000", "19", "Use default concrete tensile strength", "Use internal stress-strain curve for concrete",
                        "Autoposition strands", "1", "3", "8", "1500", "0.1", "75", "0"}) +
                 Options_Off() + Lines({"END"});
        Use_Input(input);
        Read_Sections_Block();
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << c.Type;
        EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"END"})) << c.Type;
        const Pile_Section_Type& S = Pile_Section(1);
        EXPECT_DOUBLE_EQ(S.Section_Diameter, 0.6) << c.Type;
        EXPECT_DOUBLE_EQ(S.Void_Diameter, c.Void) << c.Type;
        EXPECT_DOUBLE_EQ(S.Corner_Chamfer, c.Chamfer) << c.Type;
        EXPECT_DOUBLE_EQ(Pile_Property_Points.Prop_Diameter(1), 0.6) << c.Type;
        EXPECT_EQ(S.i_Number_of_Strands, 8) << c.Type;
    }
}

TEST_F(Sections_Block, HPilesAboutTheirTwoAxes) {
    // bf = 10, d = 12, tf = 1, tw = 0.5
    struct Case {
        int Type;
        double Width, Inertia;
    };
    const Case cases[] = {
        {15, 10.0, 10.0 * 1728.0 / 12.0 - 9.5 * 1000.0 / 12.0},        // 648.333
        {16, 12.0, 2.0 * 1.0 * 1000.0 / 12.0 + 10.0 * 0.125 / 12.0},   // 166.771
    };
    for (const Case& c : cases) {
        Fresh_Run(1);
        Use_Input(Lines({"1"}) + Section_Head(1, c.Type, 40) +
                  Lines({"10", "12", "1", "0.5", "50000", "29000000", "Compute ElastoPlastic Moment Curvature", "END"}));
        Read_Sections_Block();
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << c.Type;
        EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"END"})) << c.Type;
        const Pile_Property_Points_Type& P = Pile_Property_Points;
        EXPECT_EQ(P.Prop_Diameter(1), c.Width) << c.Type;
        EXPECT_NEAR(P.Prop_Inertia(2), c.Inertia, 1e-9) << c.Type;
        EXPECT_NEAR(P.Prop_Area(1), 25.0, 1e-12) << c.Type;
        EXPECT_EQ(P.Prop_Modulus(1), 29000000.0) << c.Type;
        EXPECT_TRUE(Is_True(Pile_Section(1).b_Elastoplastic));
    }
}

TEST_F(Sections_Block, AISCPilesPipeAndFlanged) {
    struct Case {
        int Type;
        std::vector<std::string> Lines_After_Shear;
        bool Pipe;
        double Diameter;
    };
    const Case cases[] = {
        {17, {"12", "5", "HSS", "PIPE 24 STD", "610", "12.7", "24000", "1.1E9", "3.5E6"}, true, 0.61},
        {18, {"1", "40", "W", "W14X90", "368", "356", "18", "11.2", "17100", "4.16E8", "2.57E6"}, false, 0.356},
        {17, {"1", "40", "W", "W14X90", "368", "356", "18", "11.2", "17100", "4.16E8", "2.57E6"}, false, 0.368},
    };
    for (const Case& c : cases) {
        Fresh_Run(2);
        Pile_Section(1).b_Pipe_Shape = L_True;
        std::string input = Lines({"1"}) + Section_Head(1, c.Type, 20);
        for (const std::string& l : c.Lines_After_Shear) input += l + "\n";
        input += Lines({"345000", "200000000", "Do not Compute ElastoPlastic Moment Curvature", "END"});
        Use_Input(input);
        Read_Sections_Block();
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << c.Type;
        EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"END"})) << c.Type;
        const Pile_Section_Type& S = Pile_Section(1);
        EXPECT_EQ(Is_True(S.b_Pipe_Shape), c.Pipe) << c.Type;
        EXPECT_EQ(S.AISC_Name, c.Pipe ? "PIPE 24 STD" : "W14X90");
        EXPECT_DOUBLE_EQ(Pile_Property_Points.Prop_Diameter(1), c.Diameter) << c.Type;
        EXPECT_DOUBLE_EQ(Pile_Property_Points.Prop_Area(1), c.Pipe ? 0.024 : 0.0171) << c.Type;
        EXPECT_DOUBLE_EQ(Pile_Property_Points.Prop_Inertia(2), c.Pipe ? 1.1e-3 : 4.16e-4) << c.Type;
        EXPECT_DOUBLE_EQ(S.Plastic_Modulus, c.Pipe ? 3.5e-3 : 2.57e-3) << c.Type;
        EXPECT_EQ(Pile_Property_Points.Prop_Modulus(1), 200000000.0);
        EXPECT_EQ(S.Steel_Fy, 345000.0);
    }
}

TEST_F(Sections_Block, CoresOfCasedShafts) {
    struct Case {
        std::string Core;
        std::vector<std::string> Core_Lines;
        int Core_Type;
        bool Pipe;
        bool Filled;
    };
    const Case cases[] = {
        {"Steel Pipe Section Core", {"20", "0.5", "36000", "29000000", "Core filled with concrete"}, 0, true, true},
        {"Steel Pipe Section Core   ", {"20", "0.5", "36000", "29000000", "Core not filled"}, 0, true, false},
        {"Steel H Strong Axis Section Core", {"10", "12", "1", "0.5", "50000", "29000000"}, 1, false, false},
        {"Steel H Weak Axis Section Core", {"10", "12", "1", "0.5", "50000", "29000000"}, 2, false, false},
        {"Steel AISC Strong Axis Section Core",
         {"1", "40", "W", "W14X90", "14.5", "14", "0.71", "0.44", "26.5", "999", "143", "50000", "29000000"}, 3, false, false},
        {"Steel AISC Weak Axis Section Core",
         {"12", "5", "HSS", "PIPE 20", "20", "0.5", "30.6", "1457", "145.7", "36000", "29000000", "Core filled with concrete"},
         4, true, true},
    };
    for (const Case& c : cases) {
        Fresh_Run(1);
        std::string input = Lines({"1"}) + Section_Head(1, 3, 25) + Lines({"48", "0.75", "36000", "29000000", c.Core});
        for (const std::string& l : c.Core_Lines) input += l + "\n";
        input += Default_Concrete() + Lines({"No rebar"}) + Options_Off() + Lines({"END"});
        Use_Input(input);
        Read_Sections_Block();
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << c.Core;
        EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"END"})) << c.Core;
        const Pile_Section_Type& S = Pile_Section(1);
        EXPECT_EQ(S.i_Core_Type, c.Core_Type) << c.Core;
        EXPECT_EQ(Is_True(S.b_Pipe_Shape), c.Pipe) << c.Core;
        EXPECT_EQ(Is_True(S.b_Core_Filled), c.Filled) << c.Core;
        EXPECT_EQ(Pile_Property_Points.Prop_Diameter(1), 48.0);
        EXPECT_TRUE(Has_Line(Messages(), "Reading core property data for Section 1"));
    }
    EXPECT_EQ(Pile_Section(1).Core_Inertia, 1457.0);
}

TEST_F(Sections_Block, UnknownCoreStopsTheBlock) {
    Use_Input(Lines({"1"}) + Section_Head(1, 3, 25) +
              Lines({"48", "0.75", "36000", "29000000", "Steel pipe section core", "20", "0.5"}));
    Read_Sections_Block();
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    std::vector<std::string> report = {"", "INPUT ERROR - Unrecognized command for core or insert type"};
    const std::vector<std::string> block = Error_99_Block("Steel pipe section core");
    report.insert(report.end(), block.begin(), block.end());
    EXPECT_TRUE(Has_Block(Report(), report));
    EXPECT_TRUE(Has_Block(Messages(), block));
    EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"20", "0.5"}));
}

TEST_F(Sections_Block, UserCurveCountsBeyondTheirTables) {
    struct Case {
        std::vector<std::string> Curve_Lines;
        std::string Quoted;
        std::string Text;
    };
    const Case cases[] = {
        {{"101"}, "101", "The count on the following line is above 100, the largest number of user-defined bending curves of a section:"},
        {{"1", "0", "151"}, "151", "The count on the following line is above 150, the largest number of points of a user-defined bending curve:"},
    };
    for (const Case& c : cases) {
        Fresh_Run(1);
        std::string input = Lines({"1"}) + Section_Head(1, -13, 40) + Lines({"30"});
        for (const std::string& l : c.Curve_Lines) input += l + "\n";
        Use_Input(input + Lines({"0", "0"}));
        Read_Sections_Block();
        EXPECT_EQ(Run_Status.i_Error_Code, 191) << c.Quoted;
        EXPECT_TRUE(Has_Line(Report(), c.Text)) << c.Quoted;
        std::string quoted = c.Quoted;
        quoted.resize(256, ' ');
        EXPECT_TRUE(Has_Line(Messages(), quoted)) << c.Quoted;
    }
}

TEST_F(Sections_Block, EndOfFileInsideTheBlock) {
    Use_Input(Lines({"1", "1", "1", "20"}));
    Read_Sections_Block();
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    EXPECT_TRUE(Has_Block(Report(), Error_99_Block("")));
}

}  // namespace
