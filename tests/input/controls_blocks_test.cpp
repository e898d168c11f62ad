// The control blocks of the optional analyses: the lines each block takes, the values it stores,
// the blocks that need their option first, and counts beyond the 101 points or steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/analysis_controls.h"
#include "input/block_readers.h"
#include "input/input_fixture.h"
#include "input/input_reader.h"
#include "base/run_status.h"

namespace {

class Controls_Blocks : public Input_Test {
protected:
    void Read(const std::string& text) {
        Use_Input(text);
        Read_Input_File();
    }
    // Runs the block reader on the lines, followed by a line "next"; returns how many of the
    // given lines it took.
    int Lines_Taken(void (*reader)(), const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        Use_Input(text + "next\n");
        reader();
        const std::vector<std::string> rest = Rest_Of_Input();
        return static_cast<int>(lines.size() + 1 - rest.size());
    }
    static std::vector<std::string> Count_Error_Block(const std::string& problem, const std::string& solution) {
        return {"**** INPUT ERROR ****", "", problem, "", solution, ""};
    }
};

TEST_F(Controls_Blocks, LinesTakenByEachBlock) {
    using Reader = void (*)();
    struct Case {
        const char* What;
        Reader Read_Block;
        std::vector<std::string> Lines;  // the block's lines and more
        int Taken;
    };
    const std::vector<std::string> ten = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    auto with = [&](std::vector<std::string> head) {
        head.insert(head.end(), ten.begin(), ten.end());
        return head;
    };
    const Case cases[] = {
        {"stiffness, method 0", Read_Foundation_Stiffness_Block, with({"0", "20", "1"}), 3},
        {"stiffness, method 1", Read_Foundation_Stiffness_Block, with({"1", "20", "1"}), 3},
        {"stiffness, method 2", Read_Foundation_Stiffness_Block, with({"2", "20", "1", "0.5", "0.01"}), 5},
        {"pushover, listed deflections", Read_Pushover_Block, with({"2", "2", "3", "0.1", "0.2", "0.3", "500"}), 7},
        {"pushover, arithmetic", Read_Pushover_Block, with({"0", "1", "50", "2.0", "0.01", "1", "500"}), 7},
        {"pushover, logarithmic", Read_Pushover_Block, with({"1", "0", "50", "2.0", "0.01", "0", "500"}), 7},
        {"buckling, head condition 0", Read_Buckling_Block, with({"0"}), 8},
        {"buckling, head condition 2", Read_Buckling_Block, with({"2"}), 8},
    };
    for (const Case& c : cases) {
        Restart();
        Run_Status.ib_ComputePushover = L_True;
        Run_Status.ib_ComputePileBuckling = L_True;
        EXPECT_EQ(Lines_Taken(c.Read_Block, c.Lines), c.Taken) << c.What;
        EXPECT_EQ(Run_Status.i_Error_Code, 0) << c.What;
    }
}

TEST_F(Controls_Blocks, ValuesStored) {
    Read("OPTIONS\nComputePushover YES\nComputePileBuckling YES\nEND OPTIONS\n"
         "FOUNDATION STIFFNESS\n2\n101\n1\n0.5\n0.01\n"
         "PILE PUSHOVER ANALYSIS  DATA\n2\n1\n40\n3.5\n0.001\n1\n-7.5e4\n"
         "DATA PILE BUCKLING ANALYSIS\n1\n101\n1000\n2e5\n0.002\n3e7\n0\n400000\nEND\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const Analysis_Controls_Type& A = Analysis_Controls;
    EXPECT_EQ(A.i_Kmatrix_Method, 2);
    EXPECT_EQ(A.i_Kmatrix_Points, 101);
    EXPECT_EQ(A.i_Kmatrix_Distribution, 1);
    EXPECT_EQ(A.Kmatrix_Max_Deflection, 0.5);
    EXPECT_EQ(A.Kmatrix_Max_Rotation, 0.01);
    EXPECT_EQ(A.i_Pushover_Fixity, 2);
    EXPECT_EQ(A.i_Pushover_Distribution, 1);
    EXPECT_EQ(A.i_Pushover_Steps, 40);
    EXPECT_EQ(A.Pushover_Max_Deflection, 3.5);
    EXPECT_EQ(A.Pushover_Min_Deflection, 0.001);
    EXPECT_EQ(A.i_Pushover_Direction, 1);
    EXPECT_EQ(A.Pushover_Thrust, -75000.0);
    EXPECT_EQ(A.i_Buckling_Head, 1);
    EXPECT_EQ(A.i_Buckling_Steps, 101);
    EXPECT_EQ(A.Buckling_Shear, 1000.0);
    EXPECT_EQ(A.Buckling_Moment, 200000.0);
    EXPECT_EQ(A.Buckling_Slope, 0.002);
    EXPECT_EQ(A.Buckling_Rot_Stiffness, 3.0e7);
    EXPECT_EQ(A.Buckling_Min_Load, 0.0);
    EXPECT_EQ(A.Buckling_Max_Load, 400000.0);
    // 101 is within the tables: no block.
    EXPECT_FALSE(Has_Line(Report(), "**** INPUT ERROR ****"));
}

TEST_F(Controls_Blocks, ListedDeflectionsAndTheDirectionStartingAfresh) {
    Analysis_Controls.i_Pushover_Direction = 1;
    Read("OPTIONS\nComputePushover YES\nEND OPTIONS\n"
         "PILE PUSHOVER ANALYSIS  DATA\n0\n2\n3\n0.1\n-0.2\n0.3\n500\nEND\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const Analysis_Controls_Type& A = Analysis_Controls;
    EXPECT_EQ(A.i_Pushover_Steps, 3);
    EXPECT_EQ(A.Pushover_Deflections(1), 0.1);
    EXPECT_EQ(A.Pushover_Deflections(2), -0.2);
    EXPECT_EQ(A.Pushover_Deflections(3), 0.3);
    EXPECT_EQ(A.Pushover_Thrust, 500.0);
    EXPECT_EQ(A.i_Pushover_Direction, 0);
}

TEST_F(Controls_Blocks, BlocksWithoutTheirOptionReachTheKeywordTest) {
    struct Case {
        const char* Options;
        const char* Block;
    };
    const Case cases[] = {
        {"", "PILE PUSHOVER ANALYSIS  DATA\n0\n1\n3\n"},
        {"OPTIONS\nComputePushover NO\nEND OPTIONS\n", "PILE PUSHOVER ANALYSIS  DATA\n0\n1\n3\n"},
        {"", "DATA PILE BUCKLING ANALYSIS\n0\n5\n"},
        {"OPTIONS\nComputePileBuckling NO\nEND OPTIONS\n", "DATA PILE BUCKLING ANALYSIS\n0\n5\n"},
    };
    for (const Case& c : cases) {
        Restart();
        Read(std::string(c.Options) + c.Block + "END\n");
        EXPECT_EQ(Run_Status.i_Error_Code, 199) << c.Block;
        EXPECT_TRUE(Has_Block(Report(), Error_99_Block("0"))) << c.Block;
    }
}

// The analyses hold 101 points or steps; a larger count stops the run with a numbered error
// whose block stands on both files.
TEST_F(Controls_Blocks, CountsBeyondTheAnalysesStopTheRun) {
    struct Case {
        std::string Input;
        int Status;
        std::string Problem, Solution;
        std::vector<std::string> Left;  // lines left unread before "END"
    };
    const std::string options = "OPTIONS\nComputePushover YES\nComputePileBuckling YES\nEND OPTIONS\n";
    const Case cases[] = {
        {"FOUNDATION STIFFNESS\n0\n102\n1\n", 177,
         "Problem:  The number of point for K matrix  = 102 and exceeds the maximum of 101",
         "Solution: Limit the number of points for K matrix to 101 or less.", {"1"}},
        {"PILE PUSHOVER ANALYSIS  DATA\n0\n2\n102\n0.1\n0.2\n", 178,
         "Problem:  The number of pushover steps = 102 and exceeds the maximum of 101",
         "Solution: Limit the number of pushover steps to 101 or less.", {"0.1", "0.2"}},
        {"DATA PILE BUCKLING ANALYSIS\n0\n1000\n1\n", 179,
         "Problem:  The number of pile buckling steps = 1000 and exceeds the maximum of 101",
         "Solution: Limit the number of pile buckling steps to 101 or less.", {"1"}},
    };
    for (const Case& c : cases) {
        Restart();
        Analysis_Controls.i_Kmatrix_Points = 7;
        Analysis_Controls.i_Pushover_Steps = 7;
        Analysis_Controls.i_Buckling_Steps = 7;
        Read(options + c.Input + "END\n");
        EXPECT_EQ(Run_Status.i_Error_Code, c.Status) << c.Input;
        EXPECT_TRUE(Has_Block(Report(), Count_Error_Block(c.Problem, c.Solution))) << c.Input;
        EXPECT_TRUE(Has_Block(Messages(), Count_Error_Block(c.Problem, c.Solution))) << c.Input;
        std::vector<std::string> left = c.Left;
        left.push_back("END");
        EXPECT_EQ(Rest_Of_Input(), left) << "the reader stops at the count";
        // A refused count is not kept for the analyses.
        EXPECT_EQ(Analysis_Controls.i_Kmatrix_Points, 7);
        EXPECT_EQ(Analysis_Controls.i_Pushover_Steps, 7);
        EXPECT_EQ(Analysis_Controls.i_Buckling_Steps, 7);
    }
}

// A pushover fixity or distribution, or a buckling head condition, outside 0, 1 and 2 once
// passed the reader: the analysis then set no load types or no deflections and solved whatever
// the load-case slots held. Now the code stops the run with Input Error 34 on both files, at
// its own line, and is not kept.
TEST_F(Controls_Blocks, CodesOutsideTheirListsStopTheRun) {
    struct Case {
        std::string Block;
        int Code;
        std::string Problem, Solution;
        std::vector<std::string> Left;  // lines left unread before "END"
    };
    const std::string options = "OPTIONS\nComputePushover YES\nComputePileBuckling YES\nEND OPTIONS\n";
    const Case cases[] = {
        {"PILE PUSHOVER ANALYSIS  DATA\n3\n1\n5\n", 3,
         "Problem:  The pile-head fixity code for pushover analysis = 3 is not 0, 1 or 2",
         "Solution: Enter 0 for a pinned head, 1 for a fixed head or 2 for both.", {"1", "5"}},
        {"PILE PUSHOVER ANALYSIS  DATA\n-1\n1\n5\n", -1,
         "Problem:  The pile-head fixity code for pushover analysis = -1 is not 0, 1 or 2",
         "Solution: Enter 0 for a pinned head, 1 for a fixed head or 2 for both.", {"1", "5"}},
        {"PILE PUSHOVER ANALYSIS  DATA\n1\n3\n5\n500\n", 3,
         "Problem:  The distribution code of pushover deflections = 3 is not 0, 1 or 2",
         "Solution: Enter 0 for a logarithmic or 1 for an arithmetic distribution, or 2 for a list.", {"5", "500"}},
        {"DATA PILE BUCKLING ANALYSIS\n3\n5\n", 3,
         "Problem:  The pile-head condition code for pile buckling analysis = 3 is not 0, 1 or 2",
         "Solution: Enter 0 for shear and moment, 1 for shear and slope or 2 for shear and rotational stiffness.",
         {"5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Block);
        Restart();
        Analysis_Controls.i_Pushover_Fixity = 1;
        Analysis_Controls.i_Pushover_Distribution = 1;
        Analysis_Controls.i_Buckling_Head = 1;
        Read(options + c.Block + "END\n");
        EXPECT_EQ(Run_Status.i_Error_Code, 134);
        const std::vector<std::string> block = {"**** Input Error No. 34 ****", "", c.Problem, "", c.Solution, ""};
        EXPECT_TRUE(Has_Block(Report(), block));
        EXPECT_TRUE(Has_Block(Messages(), block));
        std::vector<std::string> left = c.Left;
        left.push_back("END");
        EXPECT_EQ(Rest_Of_Input(), left);
        EXPECT_EQ(Analysis_Controls.i_Pushover_Fixity, 1);
        EXPECT_EQ(Analysis_Controls.i_Pushover_Distribution, 1);
        EXPECT_EQ(Analysis_Controls.i_Buckling_Head, 1);
    }
    // 0 and 2 stand at both ends of the lists
    Restart();
    Read(options + "PILE PUSHOVER ANALYSIS  DATA\n0\n2\n1\n0.1\n0\nDATA PILE BUCKLING ANALYSIS\n2\n1\n1\n0\n0\n0\n0\n1\nEND\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Analysis_Controls.i_Pushover_Fixity, 0);
    EXPECT_EQ(Analysis_Controls.i_Pushover_Distribution, 2);
    EXPECT_EQ(Analysis_Controls.i_Buckling_Head, 2);
}

TEST_F(Controls_Blocks, ValueOfTheWrongKindStopsTheRun) {
    Read("FOUNDATION STIFFNESS\n0.5\n20\n1\nEND\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    EXPECT_TRUE(Has_Block(Report(), Error_99_Block("0.5")));
}

}  // namespace
