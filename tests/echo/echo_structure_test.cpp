// The pile structure echo: the pile summary, the p-y diameters against depth, the blocks of
// the section types and the check of the diameters (Input Data Error 27).
#include <cmath>
#include <limits>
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

class Echo_Structure : public Echo_Test {};

// One section of the given type and length, whose two property points carry the diameter.
const Lines Error_27_Block = {
    "",
    "**** Input Data Error No. 27 ****",
    "",
    "Problem:  Zero values for one of the following values were entered for ",
    "          one or more values of pile diameter.",
    "",
    "Solution: NONE of these values may be zero. Correct the pile property ",
    "          data in your input data.",
    "",
};

TEST_F(Echo_Structure, RectangularPileOf40FeetAnd24Inches) {
    Pile_Section_Type& section = Single_Section_Pile(Section_Rectangular_Concrete, 40.0, 24.0);
    section.Section_Width = 24.0;
    Write_Pile_Structure_Echo();
    Lines expected = {""};
    const Lines heading = Heading("Pile Structural Properties and Geometry");
    expected.insert(expected.end(), heading.begin(), heading.end());
    const Lines rest = {
        "",
        Value_Line("Number of pile sections defined ", "           1", ""),
        Value_Line("Total length of pile ", "      40.000", "ft"),
        Value_Line("Depth of ground surface below top of pile", "      0.0000", "ft"),
        "",
        "Pile diameters used for p-y curve computations are defined using 2 points.",
        "",
        "p-y curves are computed using pile diameter values interpolated with depth over ",
        "the length of the pile. A summary of values of pile diameter vs. depth follows.",
        "",
        "            Depth Below           Pile    ",
        "Point        Pile Head          Diameter  ",
        " No.            feet             inches   ",
        "-----      -------------     -------------",
        "  1" + Blank(8) + "     0.000" + Blank(5) + "      24.0000",
        "  2" + Blank(8) + "    40.000" + Blank(5) + "      24.0000",
        "",
        "",
        "Input Structural Properties for Pile Sections:",
        "----------------------------------------------",
        "",
        "Pile Section No. 1:",
        "",
        "   Section 1 is a rectangular concrete pile",
        Value_Line("   Length of section", "   40.000000", "ft"),
        Value_Line("   Shear capacity of section", "      0.0000", "lbs"),
        "",
        "",
        "",
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(Report(), expected);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Run_Status.i_Current_Section, 1);
}

TEST_F(Echo_Structure, SiDiametersArePrintedInMillimetres) {
    Restart(2);
    Pile_Section_Type& section = Single_Section_Pile(Section_Drilled_Shaft, 12.0, 0.6);
    section.Section_Diameter = 0.6;
    section.Shear_Capacity_Top = 150.0;
    Write_Pile_Structure_Echo();
    const Lines& r = Report();
    EXPECT_TRUE(Has_Line(r, "               meters         millimeters "));
    EXPECT_TRUE(Has_Line(r, "  1" + Blank(8) + "     0.000" + Blank(5) + "       600.00"));
    // The length label is printed as stored, with its trailing blank.
    EXPECT_TRUE(Has_Line(r, Value_Line("Total length of pile ", "      12.000", "m ")));
    EXPECT_TRUE(Has_Line(r, "   Section 1 is a round drilled shaft, bored pile, or CIDH pile"));
    EXPECT_TRUE(Has_Line(r, Value_Line("   Shaft Diameter", "    0.600000", "m")));
    EXPECT_TRUE(Has_Line(r, Value_Line("   Shear capacity of section", "  150.000000", "kN")));
}

TEST_F(Echo_Structure, ShearCapacityOfZeroOrBelowPrintsZero) {
    for (double capacity : {0.0, -25.0}) {
        Restart();
        Single_Section_Pile(Section_Steel_Pipe, 40.0, 24.0).Shear_Capacity_Top = capacity;
        Write_Pile_Structure_Echo();
        EXPECT_TRUE(Has_Line(Report(), Value_Line("   Shear capacity of section", "      0.0000", "lbs"))) << capacity;
    }
}

TEST_F(Echo_Structure, SentencesAndValueLinesOfTheSectionTypes) {
    struct Case {
        int Type;
        int Family;  // AISC family, or core type of type 3
        Lines Expected;
    };
    const std::string length = Value_Line("   Length of section", "   40.000000", "ft");
    const std::string shear = Value_Line("   Shear capacity of section", "      0.0000", "lbs");
    const std::string d = "   30.000000";  // Section_Diameter
    const std::string w = "   20.000000";  // Section_Width
    const std::string h = "   10.000000";  // Section_Depth
    const std::string v = "   12.000000";  // Void_Diameter
    const std::string c = "    1.500000";  // Corner_Chamfer
    std::string aisc_type = "   AISC Section Type          ";
    aisc_type.resize(55, ' ');
    aisc_type += "= W" + Blank(255);
    std::string aisc_name = "   AISC Section Name          ";
    aisc_name.resize(55, ' ');
    aisc_name += "= W14X89" + Blank(250);
    std::string core_type = "   Core/Insert AISC Section Type      ";
    core_type.resize(55, ' ');
    core_type += "= W" + Blank(255);
    std::string core_name = "   Core/Insert AISC Section Name      ";
    core_name.resize(55, ' ');
    core_name += "= W14X89" + Blank(250);
    const Case cases[] = {
        {2, 0, {"   Section 1 is a drilled shaft with permanent casing", length,
                Value_Line("   Casing outside diameter", d, "in"), shear}},
        {3, 0, {"   Section 1 is a drilled shaft with casing and pipe core", length,
                Value_Line("   Section Diameter", d, "in"), shear}},
        {3, 2, {"   Section 1 is a drilled shaft with casing and H section core/insert", length,
                Value_Line("   Section Diameter", d, "in"), shear}},
        {3, 4, {"   Section 1 is a drilled shaft with casing and AISC section core/insert", length,
                Value_Line("   Section Diameter", d, "in"), shear, core_type, core_name}},
        {4, 0, {"   Section 1 is a steel pipe pile", length, Value_Line("   Pile diameter", d, "in"), shear}},
        {5, 0, {"   Section 1 is a round prestressed concrete pile", length, Value_Line("   Pile Diameter", d, "in"),
                shear}},
        {6, 0, {"   Section 1 is a circular prestressed concrete pile with void", length,
                Value_Line("   Pile Diameter", d, "in"), Value_Line("   Void Diameter", v, "in"), shear}},
        {7, 0, {"   Section 1 is a square prestressed concrete pile", length, Value_Line("   Pile Width", d, "in"),
                Value_Line("   Corner Chamfer", c, "in"), shear}},
        {8, 0, {"   Section 1 is a square prestressed concrete pile with void", length,
                Value_Line("   Pile Width", d, "in"), Value_Line("   Void Diameter", v, "in"),
                Value_Line("   Corner Chamfer", c, "in"), shear}},
        {9, 0, {"   Section 1 is an octagonal prestressed concrete pile", length, Value_Line("   Pile Width", d, "in"),
                shear}},
        {10, 0, {"   Section 1 is an octagonal prestressed concrete pile with void", length,
                 Value_Line("   Pile Width", d, "in"), Value_Line("   Void Diameter", v, "in"), shear}},
        {14, 0, {Value_Line("   Section type", "Micropile", "").substr(0, 55) + "= Micropile", length,
                 Value_Line("   Section Width", d, "in")}},
        {15, 0, {"   Section 1 is a H strong axis steel pile", length, Value_Line("   Pile width", w, "in"), shear}},
        {16, 0, {"   Section 1 is a H weak axis steel pile", length, Value_Line("   Pile width", h, "in"), shear}},
        {17, 1, {"   Section 1 is a AISC strong axis steel pile", length, aisc_type, aisc_name,
                 Value_Line("   Pile width", w, "in"), shear}},
        {17, 12, {"   Section 1 is a AISC pipe steel pile", length, aisc_type, aisc_name,
                  Value_Line("   Pile diameter", d, "in"), shear}},
        {18, 1, {"   Section 1 is a AISC weak axis steel pile", length, aisc_type, aisc_name,
                 Value_Line("   Pile width", h, "in"), shear}},
        {18, 12, {"   Section 1 is a AISC pipe steel pile", length, aisc_type, aisc_name,
                  Value_Line("   Pile diameter", d, "in"), shear}},
        {19, 0, {}},  // no block
    };
    for (const Case& k : cases) {
        Restart();
        Pile_Section_Type& section = Single_Section_Pile(k.Type, 40.0, 30.0);
        section.Section_Diameter = 30.0;
        section.Section_Width = 20.0;
        section.Section_Depth = 10.0;
        section.Void_Diameter = 12.0;
        section.Corner_Chamfer = 1.5;
        section.i_AISC_Family = k.Family;
        section.i_Core_Type = k.Family;
        section.AISC_Type = "W";
        section.AISC_Name = "W14X89";
        Write_Pile_Structure_Echo();
        const int at = Find_Line(Report(), "Pile Section No. 1:");
        ASSERT_GE(at, 0);
        Lines block(Report().begin() + at + 2, Report().begin() + at + 2 + static_cast<long>(k.Expected.size()));
        EXPECT_EQ(block, k.Expected) << "type " << k.Type << " family " << k.Family;
        EXPECT_EQ(Report()[static_cast<std::size_t>(at + 2) + k.Expected.size()], "") << "type " << k.Type;
    }
}

TEST_F(Echo_Structure, DiameterNotAboveZeroIsInputDataError27) {
    struct Case {
        double Diameter;
        int Code;
    };
    const Case cases[] = {
        {0.0, 127},
        {-1.0, 127},
        {std::numeric_limits<double>::quiet_NaN(), 127},
        {0.001, 0},
    };
    for (const Case& c : cases) {
        Restart();
        Single_Section_Pile(Section_Drilled_Shaft, 40.0, c.Diameter).Section_Diameter = c.Diameter;
        Write_Pile_Structure_Echo();
        EXPECT_EQ(Run_Status.i_Error_Code, c.Code) << c.Diameter;
        EXPECT_EQ(Has_Block(Report(), Error_27_Block), c.Code != 0) << c.Diameter;
        EXPECT_EQ(Has_Block(Messages(), Error_27_Block), c.Code != 0) << c.Diameter;
    }
}

TEST_F(Echo_Structure, MicropileHasZeroDiametersAndIsRefused) {
    // The micropile sets no property points: the two points keep zero diameters.
    Pile_Geometry.i_Number_of_Sections = 1;
    Pile_Section(1).i_Section_Type = Section_Micropile;
    Pile_Section(1).Section_Length = 40.0;
    Analysis_Scalars.i_Number_of_Property_Points = 2;
    Write_Pile_Structure_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 127);
    const Lines& r = Report();
    ASSERT_GE(r.size(), Error_27_Block.size() + 3);
    // The block comes last, before the notice of the error, without the closing empty lines.
    EXPECT_EQ(Lines(r.end() - 12, r.end() - 3), Error_27_Block);
    EXPECT_EQ(r.back(), "Veska ended prematurely due to input error number INP00027");
}

TEST_F(Echo_Structure, NoSectionsPrintsAnEmptyTable) {
    Write_Pile_Structure_Echo();
    const Lines& r = Report();
    EXPECT_TRUE(Has_Line(r, "Pile diameters used for p-y curve computations are defined using 0 points."));
    EXPECT_EQ(Lines(r.end() - 5, r.end()),
              Lines({"Input Structural Properties for Pile Sections:", "----------------------------------------------",
                     "", "", ""}));
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

}  // namespace
