// The blocks "TIP SHEAR", "TIP MOMENT" and "SIDE RESISTANCE": points stored as entered, the
// side-resistance depths turned into inches in US units, and counts beyond the 50-point tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/block_readers.h"
#include "input/input_fixture.h"
#include "input/input_reader.h"
#include "records/tip_and_side_curves.h"
#include "base/run_status.h"

namespace {

class Tip_Curves : public Input_Test {
protected:
    void Read(const std::string& text) {
        Use_Input(text);
        Read_Input_File();
    }
};

TEST_F(Tip_Curves, PointsAreStoredAsEntered) {
    Read("TIP SHEAR\n3\n1 0.0 0.0\n2, 0.1, 500\n3 1.0 2.5e3\n"
         "TIP MOMENT\n2\n1 0 0\n2 0.01 4.0E5\nEND\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const Tip_And_Side_Curves_Type& T = Tip_And_Side_Curves;
    EXPECT_EQ(T.i_Tip_Shear_Points, 3);
    EXPECT_EQ(T.Tip_Shear_Y(2), 0.1);
    EXPECT_EQ(T.Tip_Shear_V(2), 500.0);
    EXPECT_EQ(T.Tip_Shear_Y(3), 1.0);
    EXPECT_EQ(T.Tip_Shear_V(3), 2500.0);
    EXPECT_EQ(T.i_Tip_Moment_Points, 2);
    EXPECT_EQ(T.Tip_Moment_Rotation(2), 0.01);
    EXPECT_EQ(T.Tip_Moment_M(2), 400000.0);
    EXPECT_TRUE(Has_Line(Messages(), "Reading tip shear data"));
    EXPECT_TRUE(Has_Line(Messages(), "Reading tip moment data"));
}

TEST_F(Tip_Curves, CountOfZeroOrLessReadsNothingMore) {
    using Reader = void (*)();
    struct Case {
        Reader Read_Block;
        const char* Count;
    };
    const Case cases[] = {{Read_Tip_Shear_Block, "0"}, {Read_Tip_Moment_Block, "0"},
                          {Read_Side_Resistance_Block, "0"}, {Read_Tip_Shear_Block, "-2"}};
    for (const Case& c : cases) {
        Restart();
        Use_Input(std::string(c.Count) + "\n1 0 0\n");
        c.Read_Block();
        EXPECT_EQ(Run_Status.i_Error_Code, 0) << c.Count;
        EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"1 0 0"})) << c.Count;
        EXPECT_TRUE(Messages().empty()) << "no progress line";
    }
    EXPECT_EQ(Tip_And_Side_Curves.i_Tip_Shear_Points, -2);
}

TEST_F(Tip_Curves, SideResistanceDepthsInInchesInUsUnits) {
    struct Case {
        const char* Units;
        double Scale;  // 12 in to the foot in US units; SI depths stay in metres
    };
    const Case cases[] = {{"Units USCS", 12.0}, {"Units SI", 1.0}};
    for (const Case& c : cases) {
        Restart();
        Read(std::string("OPTIONS\n") + c.Units + "\nEND OPTIONS\nSIDE RESISTANCE\n3\n1 0 5\n2 10 7.5\n3 20 1e-3\nEND\n");
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << c.Units;
        const Tip_And_Side_Curves_Type& T = Tip_And_Side_Curves;
        EXPECT_EQ(T.i_Side_Resistance_Points, 3);
        EXPECT_EQ(T.Side_Resistance_Depth(1), 0.0);
        EXPECT_EQ(T.Side_Resistance_Depth(2), 10.0 * c.Scale) << c.Units;
        EXPECT_EQ(T.Side_Resistance_Depth(3), 20.0 * c.Scale) << c.Units;
        EXPECT_EQ(T.Side_Resistance_Value(1), 5.0);
        EXPECT_EQ(T.Side_Resistance_Value(2), 7.5);
        EXPECT_EQ(T.Side_Resistance_Value(3), 1e-3);
        EXPECT_TRUE(Has_Line(Messages(), "Reading Side Resistance Data"));
    }
}

TEST_F(Tip_Curves, CountsBeyondTheTablesAreRefused) {
    struct Case {
        const char* Keyword;
        const char* Counted;
    };
    const Case cases[] = {{"TIP SHEAR", "points of the tip shear curve"},
                          {"TIP MOMENT", "points of the tip moment curve"},
                          {"SIDE RESISTANCE", "points of the side resistance table"}};
    for (const Case& c : cases) {
        for (const int count : {50, 51}) {
            Restart();
            std::string points;
            for (int k = 1; k <= count; ++k) points += std::to_string(k) + " " + std::to_string(k) + " 1\n";
            Read(std::string(c.Keyword) + "\n" + std::to_string(count) + "\n" + points + "END\n");
            if (count == 50) {
                EXPECT_EQ(Run_Status.i_Error_Code, 0) << c.Keyword;
                continue;
            }
            EXPECT_EQ(Run_Status.i_Error_Code, 191) << c.Keyword;
            std::string quoted = "51";
            quoted.resize(256, ' ');
            const std::vector<std::string> block = {
                "", "", "***** Input Error No. 91 *****", "",
                std::string("The count on the following line is above 50, the largest number of ") + c.Counted + ":",
                "", quoted, "", ""};
            EXPECT_TRUE(Has_Block(Report(), block)) << c.Keyword;
            EXPECT_TRUE(Has_Block(Messages(), block)) << c.Keyword;
        }
    }
    EXPECT_EQ(Tip_And_Side_Curves.i_Side_Resistance_Points, 0) << "a refused count is not kept";
}

TEST_F(Tip_Curves, PointLineShortOfValuesGoesOnWithTheNextLine) {
    Read("TIP SHEAR\n2\n1 0\n 0\n2 1 100\nEND\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Tip_And_Side_Curves.Tip_Shear_Y(2), 1.0);
    EXPECT_EQ(Tip_And_Side_Curves.Tip_Shear_V(2), 100.0);
}

}  // namespace
