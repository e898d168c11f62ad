// The keyword reader: exact keyword lines, the end of the file, the stand-ins of blocks still to
// come, and the checks after "END".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_fixture.h"
#include "input/input_reader.h"
#include "records/pile_geometry.h"
#include "records/problem_data.h"
#include "records/title_lines.h"
#include "base/run_status.h"

namespace {

class Keyword_Reader : public Input_Test {
protected:
    // Reads text as the part of an input file after its header line.
    void Read(const std::string& text) {
        Use_Input(text);
        Read_Input_File();
    }
    static std::string Padded(const std::string& text) {
        std::string line = text;
        line.resize(256, ' ');
        return line;
    }
};

TEST_F(Keyword_Reader, KeywordLinesAreComparedExactly) {
    struct Case {
        const char* Keyword_Line;
        int Status;
    };
    const Case cases[] = {
        {"TITLE", 0},           {"TITLE   ", 0},   {" TITLE", 199},    {"title", 199},
        {"\tTITLE", 199},       {"TITLE\t", 199},  {"TITLE X", 199},   {"", 199},
        {"END OPTIONS", 199},   {"Title", 199},
    };
    for (const Case& c : cases) {
        Restart();
        Read(std::string(c.Keyword_Line) + "\nline 1\nline 2\nline 3\nline 4\nline 5\nEND\n");
        EXPECT_EQ(Run_Status.i_Error_Code, c.Status) << '"' << c.Keyword_Line << '"';
        if (c.Status == 199) {
            EXPECT_TRUE(Has_Block(Report(), Error_99_Block(c.Keyword_Line))) << c.Keyword_Line;
            EXPECT_TRUE(Has_Block(Messages(), Error_99_Block(c.Keyword_Line))) << c.Keyword_Line;
            // The reader stops at the line: nothing after it is read.
            EXPECT_EQ(Rest_Of_Input().size(), 6u) << c.Keyword_Line;
        } else {
            EXPECT_EQ(Title_Lines(1), Padded("line 1"));
            EXPECT_EQ(Title_Lines(5), Padded("line 5"));
        }
    }
}

TEST_F(Keyword_Reader, EmptyLineBetweenBlocksStops) {
    Read("TITLE\na\nb\nc\nd\ne\n\nEND\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    EXPECT_TRUE(Has_Block(Report(), Error_99_Block("")));
    EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"END"}));
}

TEST_F(Keyword_Reader, TitleOfFourLinesTakesTheNextKeywordAsItsFifth) {
    Read("TITLE\none\ntwo\nthree\nfour\nOPTIONS\nEND OPTIONS\nEND\n");
    EXPECT_EQ(Title_Lines(4), Padded("four"));
    EXPECT_EQ(Title_Lines(5), Padded("OPTIONS"));
    // "END OPTIONS" then stands outside any block.
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    EXPECT_TRUE(Has_Block(Report(), Error_99_Block("END OPTIONS")));
}

TEST_F(Keyword_Reader, TitleLinesAreKeptAsTheyStand) {
    Read("TITLE\n  Pile 1, test A  \n\nEND\n\x01\n" + std::string(300, 'x') + "\nEND\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Title_Lines(1), Padded("  Pile 1, test A  "));
    EXPECT_EQ(Title_Lines(2), Padded(""));
    EXPECT_EQ(Title_Lines(3), Padded("END"));
    EXPECT_EQ(Title_Lines(5), std::string(256, 'x'));
    EXPECT_TRUE(Has_Line(Messages(), "Reading title data"));
}

TEST_F(Keyword_Reader, EndOfFileBeforeEndStops) {
    const char* const inputs[] = {"", "TITLE\na\nb\nc\nd\ne\n", "TITLE\na\nb\n"};
    for (const char* input : inputs) {
        Restart();
        Read(input);
        EXPECT_EQ(Run_Status.i_Error_Code, 199) << input;
        EXPECT_TRUE(Has_Block(Report(), Error_99_Block(""))) << input;
    }
}

TEST_F(Keyword_Reader, ReadingBeginsWithItsProgressLineAndTheDirectionFlag) {
    Run_Status.ib_Use_Opposite_Direction = L_False;
    Read("END\nanything after END is not read\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>({"Input of data begun", ""}));
    EXPECT_EQ(Run_Status.ib_Use_Opposite_Direction, L_True);
    EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"anything after END is not read"}));
}

TEST_F(Keyword_Reader, ErrorInABlockStopsTheReader) {
    Read("OPTIONS\nNumberPileIncrements\n39\nEND OPTIONS\nnot a keyword\nEND\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 155);
    EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"END OPTIONS", "not a keyword", "END"}));
}

// A pile analysis needs its mesh, iteration limit and deflection limit; a first run that leaves
// one out stops at "END" with Input Error 92 naming each option missing.
TEST_F(Keyword_Reader, PileAnalysisWithoutItsControlsStopsAtEnd) {
    struct Case {
        const char* Options;
        std::vector<std::string> Missing;
    };
    const std::string all = "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n";
    const Case cases[] = {
        {"", {"NumberPileIncrements", "IterationsLimit", "MaxDeflectionLimit"}},
        {"IterationsLimit\n100\nMaxDeflectionLimit\n100\n", {"NumberPileIncrements"}},
        {"NumberPileIncrements\n100\nMaxDeflectionLimit\n100\n", {"IterationsLimit"}},
        {"NumberPileIncrements\n100\nIterationsLimit\n100\n", {"MaxDeflectionLimit"}},
        {"ComputeEIOnly NO\nNumberPileIncrements\n40\nIterationsLimit\n30\n", {"MaxDeflectionLimit"}},
        {"ComputeEIOnly YES\n", {}},
        {"ComputeEIOnly NO\nNumberPileIncrements\n500\nIterationsLimit\n1000\nMaxDeflectionLimit\n1e-9\n", {}},
    };
    for (const Case& c : cases) {
        Restart();
        Pile_Geometry.i_Number_of_Sections = 1;
        Read(std::string("OPTIONS\n") + c.Options + "END OPTIONS\nEND\n");
        if (c.Missing.empty()) {
            EXPECT_EQ(Run_Status.i_Error_Code, 0) << c.Options;
            continue;
        }
        EXPECT_EQ(Run_Status.i_Error_Code, 192) << c.Options;
        for (const std::string& option : c.Missing) {
            const std::vector<std::string> block = {
                "", "", "***** Input Error No. 92 *****", "",
                "A pile analysis needs this option line, with a valid value, in the OPTIONS block:", "", option, "",
                ""};
            EXPECT_TRUE(Has_Block(Report(), block)) << option;
            EXPECT_TRUE(Has_Block(Messages(), block)) << option;
        }
        EXPECT_TRUE(Has_Line(Report(), "Veska ended prematurely due to input error number INP00092"));
    }
}

TEST_F(Keyword_Reader, ControlsOfAnEarlierRunInTheProcessCount) {
    Pile_Geometry.i_Number_of_Sections = 1;
    Read("OPTIONS\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\nEND OPTIONS\nEND\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    Read("OPTIONS\nEND OPTIONS\nEND\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Run_Options.i_Number_of_Pile_Increments, 100);
}

TEST_F(Keyword_Reader, ThrustListIsBuiltAtEndOnlyWithSections) {
    const std::string input =
        "OPTIONS\nUnits SI\nComputeEIOnly YES\nEND OPTIONS\nAXIAL THRUST LOADS\n2\n1 200\n2 100\nEND\n";
    Read(input);
    EXPECT_EQ(Axial_Thrust_List.i_Number_of_Thrusts, 0);
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(1), 0.0);

    Restart();
    Pile_Geometry.i_Number_of_Sections = 2;
    Read(input);
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Axial_Thrust_List.i_Number_of_Thrusts, 2);
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(1), 100.0);
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(2), 200.0);

    // With the interaction thrusts the list is left as the thrust block cleared it.
    Restart();
    Pile_Geometry.i_Number_of_Sections = 2;
    Axial_Thrust_List.i_Number_of_Thrusts = 7;
    Read("OPTIONS\nUnits SI\nComputeEIOnly YES\nComputeInteraction YES\nACI318\nEND OPTIONS\n"
         "AXIAL THRUST LOADS\n2\n1 200\n2 100\nEND\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Axial_Thrust_List.i_Number_of_Thrusts, 7);
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(1), 0.0);
}

TEST_F(Keyword_Reader, LrfdRunTakesTheThrustsOfTheLrfdLoads) {
    Pile_Geometry.i_Number_of_Sections = 1;
    LRFD_Loads.i_Number_of_LRFD_Loads = 4;
    const double axial[4] = {1.0, 1.0, 2.0, 3.0};
    for (int j = 1; j <= 4; ++j) LRFD_Loads.LRFD_Load_Axial(j) = axial[j - 1];
    Read("OPTIONS\nUnits SI\nUseLRFD YES\nComputeEIOnly YES\nEND OPTIONS\nEND\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Axial_Thrust_List.i_Number_of_Thrusts, 3);
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(1), 1.0);
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(2), 2.0);
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(3), 3.0);
}

}  // namespace
