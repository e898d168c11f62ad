// The blocks the keyword reader reads itself: axial thrusts, pile batter and ground slope, p-y
// modifiers and the depths of printed p-y curves, with the counts that must fit their tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_fixture.h"
#include "input/input_reader.h"
#include "records/pile_geometry.h"
#include "records/problem_data.h"
#include "records/py_input_tables.h"
#include "base/run_status.h"

namespace {

class Inline_Blocks : public Input_Test {
protected:
    void Read(const std::string& text) {
        Use_Input(text);
        Read_Input_File();
    }
    // The Input Error 91 block for a count line.
    static std::vector<std::string> Error_91_Block(const std::string& limit, const std::string& counted,
                                                   const std::string& line) {
        std::string quoted = line;
        quoted.resize(256, ' ');
        return {"", "", "***** Input Error No. 91 *****", "",
                "The count on the following line is above " + limit + ", the largest number of " + counted + ":", "",
                quoted, "", ""};
    }
};

TEST_F(Inline_Blocks, AxialThrustsAreSortedAscending) {
    Axial_Thrust_List.MC_Thrust.Fill(5.0);
    Read("AXIAL THRUST LOADS\n3\n1 300\n2 100\n3 200\nEND\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Load_Case_Table.i_Number_of_Loads, 3);
    EXPECT_EQ(Load_Case_Table.Axial_Thrust_Load(1), 100.0);
    EXPECT_EQ(Load_Case_Table.Axial_Thrust_Load(2), 200.0);
    EXPECT_EQ(Load_Case_Table.Axial_Thrust_Load(3), 300.0);
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(1), 0.0);
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(100), 0.0);
    EXPECT_TRUE(Has_Line(Messages(), "Reading axial thrust force data for EI-only computations"));
}

TEST_F(Inline_Blocks, AxialThrustCountOfZeroMakesOneCase) {
    Read("AXIAL THRUST LOADS\n0\nEND\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Load_Case_Table.i_Number_of_Loads, 1);
    EXPECT_FALSE(Has_Line(Messages(), "Reading axial thrust force data for EI-only computations"));
}

TEST_F(Inline_Blocks, AxialThrustLoadingReadsThreeMoreLinesInModes0And2) {
    struct Case {
        int Mode;
        bool Extra_Lines;
    };
    const Case cases[] = {{0, true}, {1, false}, {2, true}, {3, false}};
    for (const Case& c : cases) {
        Restart();
        const std::string extra = c.Extra_Lines ? "0.1\n0.2\n0.3\n" : "";
        Read("AXIAL THRUST LOADING\n" + std::to_string(c.Mode) + "\n2\n" + extra + "1 20\n2 10\nEND\n");
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << c.Mode;
        EXPECT_EQ(Run_Options.i_Axial_Thrust_Mode, c.Mode);
        EXPECT_EQ(Load_Case_Table.i_Number_of_Loads, 2);
        EXPECT_EQ(Load_Case_Table.Axial_Thrust_Load(1), 10.0);
        EXPECT_EQ(Load_Case_Table.Axial_Thrust_Load(2), 20.0);
    }
}

TEST_F(Inline_Blocks, EffectiveSlopeIsSlopeLessBatter) {
    Read("PILE BATTER AND SLOPE\n10\n4\nEND\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const double pi = 3.141592653589793;
    EXPECT_DOUBLE_EQ(Pile_Geometry.Ground_Slope_Angle, 10.0 * pi / 180.0);
    EXPECT_DOUBLE_EQ(Pile_Geometry.Pile_Batter_Angle, 4.0 * pi / 180.0);
    EXPECT_DOUBLE_EQ(Pile_Geometry.Effective_Slope_Angle, 6.0 * pi / 180.0);
    EXPECT_TRUE(Has_Line(Messages(), "Reading pile batter and ground slope angles"));
}

TEST_F(Inline_Blocks, ModifierPointsNeedTheOptionFirst) {
    Read("GROUPEFF\n2\n1 0.0 0.8 1.0\n2 30.0 1.0 1.0\nEND\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    EXPECT_EQ(PY_Modifier_Table.i_Number_of_PYMod_Points, 2);
    EXPECT_TRUE(Has_Block(Report(), Error_99_Block("1 0.0 0.8 1.0")));
}

TEST_F(Inline_Blocks, ModifierPointsAreStoredInOrder) {
    for (const char* keyword : {"GROUPEFF", "GROUP EFFECT FACTORS"}) {
        Restart();
        Read(std::string("OPTIONS\nUsePYModifiers YES\nEND OPTIONS\n") + keyword +
             "\n2\n1 0.0 0.8 1.0\n2 30.0, 1.0, 1.5\nEND\n");
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << keyword;
        const PY_Modifier_Table_Type& t = PY_Modifier_Table;
        EXPECT_EQ(t.i_Number_of_PYMod_Points, 2);
        EXPECT_EQ(t.XPYMod(1), 0.0);
        EXPECT_EQ(t.PMult(1), 0.8);
        EXPECT_EQ(t.XPYMod(2), 30.0);
        EXPECT_EQ(t.YMult(2), 1.5);
        EXPECT_TRUE(Has_Line(Messages(), "Reading p-y multiplier data"));
    }
}

TEST_F(Inline_Blocks, PrintedDepthsAreSortedAndCloseOnesDropped) {
    PY_Output_Depths.PY_Output_Record(3).YValue(7) = 9.0;
    PY_Output_Depths.PY_Output_Record(3).i_Num_YValues = 4;
    Read("OPTIONS\nPrintPYCurves YES\nEND OPTIONS\nDEPTHS OF PRINTED P-Y CURVES\n3\n1 10.0\n2 5.0\n3 10.0000005\nEND\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const PY_Output_Depths_Type& t = PY_Output_Depths;
    EXPECT_EQ(t.i_Number_of_PY_Output_Depths, 2);
    EXPECT_EQ(t.PY_Output_Record(1).Depth, 5.0);
    EXPECT_EQ(t.PY_Output_Record(2).Depth, 10.0);
    EXPECT_EQ(t.PY_Output_Record(3).YValue(7), 0.0);
    EXPECT_EQ(t.PY_Output_Record(3).i_Num_YValues, 0);
    EXPECT_TRUE(Has_Line(Messages(), "Reading p-y output depths and optional y-values data"));
}

TEST_F(Inline_Blocks, PrintedDepthsOneMicroApartAreKept) {
    Read("OPTIONS\nPrintPYCurves YES\nEND OPTIONS\nDEPTHS OF PRINTED P-Y CURVES\n4\n1 3\n2 1\n3 3.000002\n4 1\nEND\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const PY_Output_Depths_Type& t = PY_Output_Depths;
    EXPECT_EQ(t.i_Number_of_PY_Output_Depths, 3);
    EXPECT_EQ(t.PY_Output_Record(1).Depth, 1.0);
    EXPECT_EQ(t.PY_Output_Record(2).Depth, 3.0);
    EXPECT_EQ(t.PY_Output_Record(3).Depth, 3.000002);
}

TEST_F(Inline_Blocks, PrintedDepthsWithoutTheOptionReadNothing) {
    Read("DEPTHS OF PRINTED P-Y CURVES\n1\n1 10.0\nEND\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    EXPECT_TRUE(Has_Block(Report(), Error_99_Block("1")));
}

// Counts above their tables stop the run before any line is stored past the table.
TEST_F(Inline_Blocks, CountsAboveTheTablesAreRefused) {
    struct Case {
        std::string Input;
        std::string Count_Line;
        std::string Limit;
        std::string Counted;
    };
    const Case cases[] = {
        {"AXIAL THRUST LOADS\n101\n", "101", "100", "axial thrust loads"},
        {"AXIAL THRUST LOADING\n1\n101\n", "101", "100", "axial thrust loads"},
        {"OPTIONS\nUsePYModifiers YES\nEND OPTIONS\nGROUPEFF\n81\n", "81", "80", "p-y modifier points"},
        {"GROUP EFFECT FACTORS\n 81  points\n", " 81  points", "80", "p-y modifier points"},
        {"OPTIONS\nPrintPYCurves YES\nEND OPTIONS\nDEPTHS OF PRINTED P-Y CURVES\n101\n", "101", "100",
         "depths of printed p-y curves"},
    };
    for (const Case& c : cases) {
        Restart();
        Read(c.Input + "END\n");
        EXPECT_EQ(Run_Status.i_Error_Code, 191) << c.Input;
        const auto block = Error_91_Block(c.Limit, c.Counted, c.Count_Line);
        EXPECT_TRUE(Has_Block(Report(), block)) << c.Input;
        EXPECT_TRUE(Has_Block(Messages(), block)) << c.Input;
        EXPECT_TRUE(Has_Line(Report(), "Veska ended prematurely due to input error number INP00091")) << c.Input;
        EXPECT_LE(PY_Modifier_Table.i_Number_of_PYMod_Points, 80);
        EXPECT_LE(PY_Output_Depths.i_Number_of_PY_Output_Depths, 100);
        EXPECT_LE(Load_Case_Table.i_Number_of_Loads, 100);
    }
}

TEST_F(Inline_Blocks, FullTablesAreAccepted) {
    std::string input = "OPTIONS\nUsePYModifiers YES\nPrintPYCurves YES\nEND OPTIONS\nGROUPEFF\n80\n";
    for (int k = 1; k <= 80; ++k) input += std::to_string(k) + " " + std::to_string(k) + " 1 1\n";
    input += "DEPTHS OF PRINTED P-Y CURVES\n100\n";
    for (int k = 1; k <= 100; ++k) input += std::to_string(k) + " " + std::to_string(101 - k) + "\n";
    input += "AXIAL THRUST LOADS\n100\n";
    for (int k = 1; k <= 100; ++k) input += std::to_string(k) + " " + std::to_string(k) + "\n";
    Read(input + "END\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(PY_Modifier_Table.i_Number_of_PYMod_Points, 80);
    EXPECT_EQ(PY_Modifier_Table.XPYMod(80), 80.0);
    EXPECT_EQ(PY_Output_Depths.i_Number_of_PY_Output_Depths, 100);
    EXPECT_EQ(PY_Output_Depths.PY_Output_Record(1).Depth, 1.0);
    EXPECT_EQ(PY_Output_Depths.PY_Output_Record(100).Depth, 100.0);
    EXPECT_EQ(Load_Case_Table.i_Number_of_Loads, 100);
}

}  // namespace
