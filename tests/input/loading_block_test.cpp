// The LOADING block with its distributed loads, and the SOIL MOVEMENTS block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_fixture.h"
#include "input/input_reader.h"
#include "records/problem_data.h"
#include "base/run_status.h"

namespace {

class Loading_Block : public Input_Test {
protected:
    void Read(const std::string& text) {
        Use_Input(text);
        Read_Input_File();
    }
    static std::vector<std::string> Error_53_Block(const std::string& count) {
        return {"**** Input Data Error No. 53 ****", "", "Number of lines specified for soil movement data = " + count,
                "The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""};
    }
};

TEST_F(Loading_Block, CaseLinesAndTheirTwoItemsOfOppositeSense) {
    struct Case {
        int Study_Item, Run_Item;
        Logical Study, Run;
    };
    const Case cases[] = {
        {0, 1, L_True, L_True}, {1, 0, L_False, L_False}, {2, 1, L_True, L_True}, {1, 1, L_False, L_True},
        {0, 2, L_True, L_False}, {-1, -1, L_True, L_False},
    };
    for (const Case& c : cases) {
        Restart();
        Read("LOADING\n1\n1 2 1500.0 -2.5e4 300, " + std::to_string(c.Study_Item) + " " +
             std::to_string(c.Run_Item) + "\nEND\n");
        ASSERT_EQ(Run_Status.i_Error_Code, 0);
        const Load_Case_Table_Type& t = Load_Case_Table;
        EXPECT_EQ(t.i_Number_of_Loads, 1);
        EXPECT_EQ(t.i_Load_Type(1), 2);
        EXPECT_EQ(t.Load_Condition1(1), 1500.0);
        EXPECT_EQ(t.Load_Condition2(1), -25000.0);
        EXPECT_EQ(t.Axial_Thrust_Load(1), 300.0);
        EXPECT_EQ(t.b_Compute_Top_Y_vs_Length(1), c.Study) << c.Study_Item;
        EXPECT_EQ(t.b_Run_Analysis(1), c.Run) << c.Run_Item;
        EXPECT_TRUE(Has_Line(Messages(), "Reading pile head loading data"));
    }
}

TEST_F(Loading_Block, CaseLineOverTwoLines) {
    Read("LOADING\n2\n1 1 10 20\n 30 0 1\n2 5 0.5 0.01 0 0 1\nEND\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Load_Case_Table.Axial_Thrust_Load(1), 30.0);
    EXPECT_EQ(Load_Case_Table.i_Load_Type(2), 5);
    EXPECT_EQ(Load_Case_Table.Load_Condition2(2), 0.01);
}

TEST_F(Loading_Block, EndOfFileInsideTheBlockQuotesAnEmptyLine) {
    Read("LOADING\n2\n1 1 10 20 30 0 1\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    EXPECT_TRUE(Has_Block(Report(), Error_99_Block("")));
    EXPECT_TRUE(Has_Block(Messages(), Error_99_Block("")));
}

TEST_F(Loading_Block, LoadTypeMustBeAnInteger) {
    Read("LOADING\n1\n1 1.0 10 20 30 0 1\nEND\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    EXPECT_TRUE(Has_Block(Report(), Error_99_Block("1 1.0 10 20 30 0 1")));
}

TEST_F(Loading_Block, SingleProfileDepthsTurnIntoInchesInUsUnits) {
    struct Case {
        const char* Units;
        double Depth_1, Depth_2;
    };
    // 5 ft = 60 in and 12.5 ft = 150 in; SI depths stay in metres.
    const Case cases[] = {{"Units USCS", 60.0, 150.0}, {"Units SI", 5.0, 12.5}};
    for (const Case& c : cases) {
        Restart();
        Read(std::string("OPTIONS\n") + c.Units +
             "\nUseDistributedLoading ONE\nEND OPTIONS\nLOADING\n1\n1 1 10 20 30 0 1\n2\n1 5 7.5\n2 12.5 -3\nEND\n");
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << c.Units;
        const Distributed_Load_Profiles_Type& p = Distributed_Load_Profiles;
        EXPECT_EQ(p.i_DL_Num_Points(0), 2);
        EXPECT_EQ(p.DL_Depth(1, 0), c.Depth_1);
        EXPECT_EQ(p.DL_Depth(2, 0), c.Depth_2);
        EXPECT_EQ(p.DL_Value(1, 0), 7.5);
        EXPECT_EQ(p.DL_Value(2, 0), -3.0);
    }
}

TEST_F(Loading_Block, SingleProfileOfNoPointsClearsAllProfiles) {
    Distributed_Load_Profiles.DL_Depth(3, 0) = 1.0;
    Distributed_Load_Profiles.DL_Value(50, 100) = 2.0;
    Distributed_Load_Profiles.DL_Depth(7, 42) = 3.0;
    Read("OPTIONS\nUseDistributedLoading ONE\nEND OPTIONS\nLOADING\n1\n1 1 10 20 30 0 1\n0\nEND\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const Distributed_Load_Profiles_Type& p = Distributed_Load_Profiles;
    EXPECT_EQ(p.i_DL_Num_Points(0), 0);
    EXPECT_EQ(p.DL_Depth(3, 0), 0.0);
    EXPECT_EQ(p.DL_Value(50, 100), 0.0);
    EXPECT_EQ(p.DL_Depth(7, 42), 0.0);
}

TEST_F(Loading_Block, OneProfilePerCase) {
    Distributed_Load_Profiles.DL_Depth(2, 2) = 9.0;
    Distributed_Load_Profiles.DL_Value(1, 2) = 9.0;
    Distributed_Load_Profiles.DL_Depth(3, 2) = 9.0;
    Read("OPTIONS\nUnits SI\nUseDistributedLoading ALL\nEND OPTIONS\nLOADING\n2\n1 1 10 20 30 0 1\n"
         "2 1 10 20 30 0 1\n3\n1 0 1\n2 1 2\n3 2 3\n0\nEND\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const Distributed_Load_Profiles_Type& p = Distributed_Load_Profiles;
    EXPECT_EQ(p.i_DL_Num_Points(1), 3);
    EXPECT_EQ(p.DL_Depth(3, 1), 2.0);
    EXPECT_EQ(p.DL_Value(3, 1), 3.0);
    EXPECT_EQ(p.i_DL_Num_Points(2), 0);
    EXPECT_EQ(p.DL_Depth(2, 2), 0.0);
    EXPECT_EQ(p.DL_Value(1, 2), 0.0);
    EXPECT_EQ(p.DL_Depth(3, 2), 9.0);  // only the first two points are cleared
}

TEST_F(Loading_Block, DistributedLinesWithoutTheOptionReachTheKeywordTest) {
    Read("LOADING\n1\n1 1 10 20 30 0 1\n2\n1 5 7.5\n2 12.5 -3\nEND\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    EXPECT_TRUE(Has_Block(Report(), Error_99_Block("2")));
}

TEST_F(Loading_Block, CountsAboveTheTablesAreRefused) {
    struct Case {
        std::string Input;
        std::string Count_Line;
        std::string Text;
    };
    std::string cases_100;
    for (int lc = 1; lc <= 100; ++lc) cases_100 += std::to_string(lc) + " 1 10 20 30 0 1\n";
    const Case cases[] = {
        {"LOADING\n101\n", "101", "The count on the following line is above 100, the largest number of load cases:"},
        {"OPTIONS\nUseDistributedLoading ONE\nEND OPTIONS\nLOADING\n1\n1 1 10 20 30 0 1\n51\n", "51",
         "The count on the following line is above 50, the largest number of points of a distributed-load profile:"},
        {"OPTIONS\nUseDistributedLoading ALL\nEND OPTIONS\nLOADING\n2\n1 1 10 20 30 0 1\n2 1 10 20 30 0 1\n0\n51\n",
         "51",
         "The count on the following line is above 50, the largest number of points of a distributed-load profile:"},
    };
    for (const Case& c : cases) {
        Restart();
        Read(c.Input + "END\n");
        EXPECT_EQ(Run_Status.i_Error_Code, 191) << c.Input;
        std::string quoted = c.Count_Line;
        quoted.resize(256, ' ');
        const std::vector<std::string> block = {"", "", "***** Input Error No. 91 *****", "", c.Text, "", quoted, "", ""};
        EXPECT_TRUE(Has_Block(Report(), block)) << c.Input;
        EXPECT_TRUE(Has_Block(Messages(), block)) << c.Input;
        for (int k = 0; k <= 100; ++k) EXPECT_LE(Distributed_Load_Profiles.i_DL_Num_Points(k), 50);
        EXPECT_LE(Load_Case_Table.i_Number_of_Loads, 100);
    }
    // 100 cases and 50 points fill the tables.
    Restart();
    std::string profile = "50\n";
    for (int i = 1; i <= 50; ++i) profile += std::to_string(i) + " " + std::to_string(i) + " 1\n";
    Read("OPTIONS\nUseDistributedLoading ONE\nEND OPTIONS\nLOADING\n100\n" + cases_100 + profile + "END\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Load_Case_Table.i_Number_of_Loads, 100);
    EXPECT_EQ(Distributed_Load_Profiles.DL_Depth(50, 0), 50.0);
}

TEST_F(Loading_Block, SoilMovementCountsOutsideTwoToHundredAreError53) {
    struct Case {
        int Count;
        int Status;
    };
    const Case cases[] = {{1, 153}, {101, 153}, {0, 153}, {-4, 153}, {2, 0}, {100, 0}};
    for (const Case& c : cases) {
        Restart();
        std::string points;
        for (int i = 1; i <= c.Count; ++i) points += std::to_string(i) + " " + std::to_string(i) + " 2\n";
        Read("OPTIONS\nUseSoilMovement ONE\nEND OPTIONS\nSOIL MOVEMENTS\n" + std::to_string(c.Count) + "\n" + points +
             "END\n");
        EXPECT_EQ(Run_Status.i_Error_Code, c.Status) << c.Count;
        EXPECT_TRUE(Has_Line(Messages(), "Reading soil movement data"));
        if (c.Status == 0) {
            EXPECT_EQ(Soil_Movement.i_Soil_Move_Points(0), c.Count);
            EXPECT_EQ(Soil_Movement.Soil_Move_Depth(c.Count, 0), c.Count);
            continue;
        }
        const auto block = Error_53_Block(std::to_string(c.Count));
        EXPECT_TRUE(Has_Block(Report(), block)) << c.Count;
        EXPECT_TRUE(Has_Block(Messages(), block)) << c.Count;
        EXPECT_TRUE(Has_Line(Report(), "Veska ended prematurely due to input error number INP00053"));
        EXPECT_LE(Soil_Movement.i_Soil_Move_Points(0), 100);
    }
}

TEST_F(Loading_Block, SiSoilMovementsTurnFromMillimetresIntoMetres) {
    struct Case {
        const char* Units;
        double Movement;
    };
    const Case cases[] = {{"Units SI", 0.025}, {"Units USCS", 25.0}};
    for (const Case& c : cases) {
        Restart();
        Read(std::string("OPTIONS\n") + c.Units + "\nUseSoilMovement ONE\nEND OPTIONS\nSOIL MOVEMENTS\n2\n1 0 25\n2 3.5 0\nEND\n");
        ASSERT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_EQ(Soil_Movement.Soil_Move_Value(1, 0), c.Movement) << c.Units;
        EXPECT_EQ(Soil_Movement.Soil_Move_Depth(2, 0), 3.5) << c.Units;
    }
}

TEST_F(Loading_Block, OneSoilMovementProfilePerCase) {
    Read("OPTIONS\nUnits SI\nUseSoilMovement ALL\nEND OPTIONS\nLOADING\n2\n1 1 10 20 30 0 1\n2 1 10 20 30 0 1\n"
         "SOIL MOVEMENTS\n2\n1 0 10\n2 5 0\n3\n1 0 20\n2 2 10\n3 4 0\nEND\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_TRUE(Has_Line(Messages(), "Reading multiple soil movement profile data"));
    EXPECT_EQ(Soil_Movement.i_Soil_Move_Points(1), 2);
    EXPECT_EQ(Soil_Movement.Soil_Move_Value(1, 1), 0.01);
    EXPECT_EQ(Soil_Movement.i_Soil_Move_Points(2), 3);
    EXPECT_EQ(Soil_Movement.Soil_Move_Value(2, 2), 0.01);
    EXPECT_EQ(Soil_Movement.Soil_Move_Depth(3, 2), 4.0);
}

TEST_F(Loading_Block, SoilMovementsForNoCaseReadNothing) {
    Read("OPTIONS\nUseSoilMovement ALL\nEND OPTIONS\nSOIL MOVEMENTS\nEND\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    // Without either option the block reads nothing and its lines meet the keyword test.
    Restart();
    Read("SOIL MOVEMENTS\n2\n1 0 10\n2 5 0\nEND\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    EXPECT_TRUE(Has_Block(Report(), Error_99_Block("2")));
}

}  // namespace
