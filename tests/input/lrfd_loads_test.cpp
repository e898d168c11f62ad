// The blocks "LRFD LOADS" and "LRFD FACTORS AND CASES": the loads with their distributed loads,
// the combinations with their factors and names, and every error block of the two blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_fixture.h"
#include "input/input_reader.h"
#include "records/problem_data.h"
#include "base/run_status.h"

namespace {

class LRFD_Input : public Input_Test {
protected:
    void Read(const std::string& text) {
        Use_Input(text);
        Read_Input_File();
    }
    // n load lines numbered 1..n, type 1, no distributed load.
    static std::string Load_Lines(int n) {
        std::string lines;
        for (int j = 1; j <= n; ++j) lines += std::to_string(j) + " 1 100 200 300 0\n";
        return lines;
    }
    // A combination line with the 13 factors all equal to factor and the two resistance factors.
    static std::string Combination_Line(int number, const std::string& factor, const std::string& resist) {
        std::string line = std::to_string(number);
        for (int t = 1; t <= 13; ++t) line += " " + factor;
        return line + " " + resist + "\n";
    }
    // Two empty lines, the heading, an empty line, then the given lines and two empty lines.
    static std::vector<std::string> Error_Block(const std::string& heading, std::vector<std::string> lines) {
        std::vector<std::string> block = {"", "", heading, ""};
        block.insert(block.end(), lines.begin(), lines.end());
        block.push_back("");
        block.push_back("");
        return block;
    }
};

TEST_F(LRFD_Input, LoadsWithTheirDistributedLoads) {
    // US units: the depths of the distributed loads are used as entered (inches), unlike those
    // of LOADING.
    Read("OPTIONS\nUnits USCS\nEND OPTIONS\nLRFD LOADS\n2\n"
         "1 3 1500.5 -2.5e5 40000 0\n"
         "2, 13, 0, 10, -20, 2\n"
         "1 0.0 1.5\n"
         "2 120.0 -0.5\n"
         "END\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const LRFD_Loads_Type& L = LRFD_Loads;
    EXPECT_EQ(L.i_Number_of_LRFD_Loads, 2);
    EXPECT_EQ(L.LRFD_Load_Type(1), 3);
    EXPECT_EQ(L.LRFD_Load_Shear(1), 1500.5);
    EXPECT_EQ(L.LRFD_Load_Moment(1), -250000.0);
    EXPECT_EQ(L.LRFD_Load_Axial(1), 40000.0);
    EXPECT_EQ(L.LRFD_Load_Dist_Points(1), 0);
    EXPECT_EQ(L.LRFD_Load_Type(2), 13);
    EXPECT_EQ(L.LRFD_Load_Axial(2), -20.0);
    EXPECT_EQ(L.LRFD_Load_Dist_Points(2), 2);
    EXPECT_EQ(L.LRFD_Dist_Depth(1, 2), 0.0);
    EXPECT_EQ(L.LRFD_Dist_Load(1, 2), 1.5);
    EXPECT_EQ(L.LRFD_Dist_Depth(2, 2), 120.0);
    EXPECT_EQ(L.LRFD_Dist_Load(2, 2), -0.5);
    EXPECT_EQ(Messages().back(), "Reading LRFD load data");
}

TEST_F(LRFD_Input, NumberOfLoads) {
    struct Case {
        std::string Count;
        int Lines;  // load lines that follow
        int Status;
    };
    const Case cases[] = {{"0", 0, 198}, {"101", 0, 198}, {"-1", 0, 198}, {"1", 1, 0}, {"100", 100, 0}};
    for (const Case& c : cases) {
        Restart();
        Read("LRFD LOADS\n" + c.Count + "\n" + Load_Lines(c.Lines) + "END\n");
        EXPECT_EQ(Run_Status.i_Error_Code, c.Status) << c.Count;
        if (c.Status == 0) {
            EXPECT_EQ(LRFD_Loads.i_Number_of_LRFD_Loads, c.Lines);
        } else {
            EXPECT_TRUE(Has_Block(Report(), Error_Block("***** Input Data Error No. 98 *****",
                                                        {"Number of LRFD loads specified is " + c.Count,
                                                         "This is outside of the valid range to 1 to 100"})))
                << c.Count;
            EXPECT_EQ(LRFD_Loads.i_Number_of_LRFD_Loads, 0) << "a refused count is not kept";
        }
    }
}

TEST_F(LRFD_Input, LoadLineOutOfOrder) {
    Read("LRFD LOADS\n2\n2 1 100 200 300 0\n1 1 100 200 300 0\nEND\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 197);
    EXPECT_TRUE(Has_Block(Report(), Error_Block("***** Input Data Error No. 97 *****",
                                                {"Input appears to be out-of-order for LRFD loading", "",
                                                 "Input load number is 2 and the expected load number is 1"})));
    // Error blocks of these blocks go to the report only.
    EXPECT_FALSE(Has_Line(Messages(), "***** Input Data Error No. 97 *****"));
    EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"1 1 100 200 300 0", "END"}));
}

TEST_F(LRFD_Input, NumberOfDistributedPoints) {
    struct Case {
        int Points;
        int Status;
        std::string Range_Line;  // first message line of the refusal
    };
    const std::string outside = " is outside of the valid range of 0 or 2 to 100.";
    const std::string past_column = " is more than the 50 points that one load can hold.";
    const Case cases[] = {
        {0, 0, ""}, {2, 0, ""}, {50, 0, ""}, {1, 195, outside}, {-2, 195, outside}, {101, 195, outside},
        {51, 195, past_column}, {100, 195, past_column},
    };
    for (const Case& c : cases) {
        Restart();
        std::string points;
        for (int i = 1; i <= c.Points; ++i) points += std::to_string(i) + " " + std::to_string(i) + ".0 2.5\n";
        Read("LRFD LOADS\n2\n1 1 100 200 300 0\n2 2 10 20 30 " + std::to_string(c.Points) + "\n" + points + "END\n");
        EXPECT_EQ(Run_Status.i_Error_Code, c.Status) << c.Points;
        if (c.Status == 0) {
            EXPECT_EQ(LRFD_Loads.LRFD_Load_Dist_Points(2), c.Points);
            if (c.Points > 0) {
                EXPECT_EQ(LRFD_Loads.LRFD_Dist_Depth(c.Points, 2), static_cast<double>(c.Points));
                EXPECT_EQ(LRFD_Loads.LRFD_Dist_Load(c.Points, 2), 2.5);
            }
            continue;
        }
        EXPECT_TRUE(Has_Block(Report(), Error_Block("***** Input Data Error No. 95 *****",
                                                    {"Number of distributed load points for LRFD load number 2" +
                                                         c.Range_Line,
                                                     "", "The input number of distributed load points is " +
                                                             std::to_string(c.Points)})))
            << c.Points;
        EXPECT_EQ(LRFD_Loads.LRFD_Load_Dist_Points(2), 0) << "a refused count is not kept";
    }
}

TEST_F(LRFD_Input, DistributedPointOutOfOrder) {
    Read("LRFD LOADS\n1\n1 1 100 200 300 3\n1 0 1\n3 5 1\n2 10 1\nEND\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 196);
    EXPECT_TRUE(Has_Block(Report(), Error_Block("***** Input Data Error No. 96 *****",
                                                {"Input appears to be out-of-order for LRFD distributed load 1", "",
                                                 "Input distributed load point is 3",
                                                 " and the expected point number is 2"})));
    EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"2 10 1", "END"}));
}

// The type later picks one of 13 entries of the factor table and of the sums per type.
TEST_F(LRFD_Input, LoadTypeOutsideTheThirteenTypes) {
    struct Case {
        int Type;
        int Status;
    };
    const Case cases[] = {{1, 0}, {13, 0}, {0, 193}, {14, 193}, {-1, 193}};
    for (const Case& c : cases) {
        Restart();
        Read("LRFD LOADS\n2\n1 5 100 200 300 0\n2 " + std::to_string(c.Type) + " 100 200 300 0\nEND\n");
        EXPECT_EQ(Run_Status.i_Error_Code, c.Status) << c.Type;
        if (c.Status == 0) {
            EXPECT_EQ(LRFD_Loads.LRFD_Load_Type(2), c.Type);
            continue;
        }
        EXPECT_TRUE(Has_Block(Report(),
                              Error_Block("***** Input Data Error No. 93 *****",
                                          {"Load type of LRFD load number 2 is outside of the valid range of 1 to 13.",
                                           "", "The input load type is " + std::to_string(c.Type)})))
            << c.Type;
        EXPECT_EQ(LRFD_Loads.LRFD_Load_Type(2), 0) << "a refused type is not kept";
    }
}

TEST_F(LRFD_Input, LoadLineMustHoldIntegersWhereCountsStand) {
    Read("LRFD LOADS\n1\n1 1 100 200 300 2.0\nEND\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    EXPECT_TRUE(Has_Block(Report(), Error_99_Block("1 1 100 200 300 2.0")));
}

TEST_F(LRFD_Input, CombinationsWithTheirFactorsAndNames) {
    // 16 values over three lines; the combination numbers are not checked.
    Read("LRFD FACTORS AND CASES\n3\n"
         "5 1.25 1.75 0 0 0\n0 0 0 0 0\n0 0 0 0.9 0.85\n"
         "  Strength I:  dead and live  \n" +
         Combination_Line(5, "0.5", "0 -1") + "Service\n" + Combination_Line(5, "0", "1.0 1.0") +
         "\n"  // an empty name
         "END\n");
    // The third combination has all factors zero.
    EXPECT_EQ(Run_Status.i_Error_Code, 172);
    const LRFD_Combinations_Type& C = LRFD_Combinations;
    EXPECT_EQ(C.i_Number_of_LRFD_Combinations, 3);
    EXPECT_EQ(C.LRFD_Load_Factor(1, 1), 1.25);
    EXPECT_EQ(C.LRFD_Load_Factor(2, 1), 1.75);
    EXPECT_EQ(C.LRFD_Load_Factor(13, 1), 0.0);
    EXPECT_EQ(C.LRFD_Resist_Factor_Moment(1), 0.9);
    EXPECT_EQ(C.LRFD_Resist_Factor_Shear(1), 0.85);
    std::string name = "  Strength I:  dead and live  ";
    name.resize(256, ' ');
    EXPECT_EQ(C.LRFD_Combination_Name(1), name);
    for (int t = 1; t <= 13; ++t) EXPECT_EQ(C.LRFD_Load_Factor(t, 2), 0.5) << t;
    name = "Service";
    name.resize(256, ' ');
    EXPECT_EQ(C.LRFD_Combination_Name(2), name);
    EXPECT_EQ(C.LRFD_Combination_Name(3), std::string(256, ' '));
    EXPECT_TRUE(Has_Line(Messages(), "Reading LRFD load and resistance factor data "));
}

TEST_F(LRFD_Input, ResistanceFactorsOfZeroOrLessBecomeTheDefault) {
    struct Case {
        std::string Given;
        double Moment, Shear;
    };
    const Case cases[] = {{"0 -1", 0.75, 0.75}, {"0.9 0", 0.9, 0.75}, {"-0.5 0.7", 0.75, 0.7}, {"1e-3 1", 0.001, 1.0}};
    for (const Case& c : cases) {
        Restart();
        Read("LRFD FACTORS AND CASES\n1\n" + Combination_Line(1, "1.0", c.Given) + "name\nEND\n");
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << c.Given;
        EXPECT_EQ(LRFD_Combinations.LRFD_Resist_Factor_Moment(1), c.Moment) << c.Given;
        EXPECT_EQ(LRFD_Combinations.LRFD_Resist_Factor_Shear(1), c.Shear) << c.Given;
    }
}

TEST_F(LRFD_Input, EveryCombinationWithoutLoadGetsItsOwnBlock) {
    // Combinations 1 and 3 factor every load to zero; 2 sums to 1 with a negative factor.
    Read("LRFD FACTORS AND CASES\n3\n" + Combination_Line(1, "0", "0.9 0.9") + "first\n" +
         "2 1.25 -0.25 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nsecond\n" + Combination_Line(3, "0.0", "0.9 0.9") +
         "third\nEND\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 172);
    for (const char* c : {"1", "3"}) {
        EXPECT_TRUE(Has_Block(Report(), Error_Block("***** Input Data Error No. 72 *****",
                                                    {"All input load factors for LRFD analysis are zero.", "",
                                                     std::string("The number of the LRFD load combination in error is ") +
                                                         c})))
            << c;
    }
    EXPECT_FALSE(Has_Line(Report(), "The number of the LRFD load combination in error is 2"));
    int blocks = 0;
    for (const std::string& line : Report()) blocks += line == "***** Input Data Error No. 72 *****" ? 1 : 0;
    EXPECT_EQ(blocks, 2);
    // Every combination was read, and the reader stopped after the block.
    std::string name = "third";
    name.resize(256, ' ');
    EXPECT_EQ(LRFD_Combinations.LRFD_Combination_Name(3), name);
    EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"END"}));
}

TEST_F(LRFD_Input, FactorsSummingBelowZero) {
    Read("LRFD FACTORS AND CASES\n1\n1 1 -2 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nname\nEND\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 172);
}

TEST_F(LRFD_Input, NumberOfCombinations) {
    struct Case {
        std::string Count;
        int Status;
    };
    const Case cases[] = {{"0", 194}, {"101", 194}, {"-1", 194}, {"1", 0}, {"100", 0}};
    for (const Case& c : cases) {
        Restart();
        const int n = std::stoi(c.Count);
        std::string lines;
        for (int k = 1; k <= (c.Status == 0 ? n : 1); ++k) lines += Combination_Line(k, "1", "0.9 0.9") + "only\n";
        Read("LRFD FACTORS AND CASES\n" + c.Count + "\n" + lines + "END\n");
        EXPECT_EQ(Run_Status.i_Error_Code, c.Status) << c.Count;
        if (c.Status == 0) {
            EXPECT_EQ(LRFD_Combinations.i_Number_of_LRFD_Combinations, n);
            EXPECT_EQ(LRFD_Combinations.LRFD_Load_Factor(13, n), 1.0) << "the last combination is read";
            continue;
        }
        EXPECT_EQ(LRFD_Combinations.i_Number_of_LRFD_Combinations, 0) << "a refused count is not kept";
        EXPECT_TRUE(Has_Block(Report(), Error_Block("***** Input Data Error No. 94 *****",
                                                    {"Number of LRFD load combinations outside of the valid range of 1 to 100.",
                                                     "", "Number of LRFD load combinations input is " + c.Count})))
            << c.Count;
    }
}

TEST_F(LRFD_Input, FileEndingWhereTheNameStands) {
    Read("LRFD FACTORS AND CASES\n1\n" + Combination_Line(1, "1", "0.9 0.9"));
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    EXPECT_TRUE(Has_Block(Report(), Error_99_Block("")));
}

}  // namespace
