// Failures of the finite-difference pass: a pile without soil and with a free head (singular
// head system, Runtime Error 11), a zero bending stiffness and an unknown load type. Each stops
// the pass before any deflection changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/fd_pass.h"
#include "records/node_arrays.h"
#include "fd_test_pile.h"
#include "base/edit_format.h"
#include "base/run_status.h"
#include "support/reset_records.h"

namespace {

using fd_test::Pile;

class FD_Pass_Errors : public ::testing::Test {
protected:
    Pile p;
    void SetUp() override {
        Reset_All_Records();
        Unit_Report.Memory_Mode = true;
        Unit_Messages.Memory_Mode = true;
        p.n = 41;
        p.Length = 400.0;  // h = 10 in
        p.EI = [](int) { return 1.0e10; };
        fd_test::Load_Pile(p);
        // the deflections and change left by a previous pass
        for (int k = 1; k <= p.n + 1; ++k) Node_Arrays.Y_Node(k) = 0.01 * k;
        Analysis_Scalars.Y_Node_0 = 0.5;
        Analysis_Scalars.Y_Node_Minus_1 = 0.25;
        Analysis_Scalars.dY_Max = 0.125;
        Analysis_Scalars.i_dY_Max_Node = 9;
    }
    void Expect_Deflections_Untouched() const {
        for (int k = 1; k <= p.n + 1; ++k) EXPECT_EQ(Node_Arrays.Y_Node(k), 0.01 * k) << "node " << k;
        EXPECT_EQ(Analysis_Scalars.Y_Node_0, 0.5);
        EXPECT_EQ(Analysis_Scalars.Y_Node_Minus_1, 0.25);
        EXPECT_EQ(Analysis_Scalars.dY_Max, 0.125);
        EXPECT_EQ(Analysis_Scalars.i_dY_Max_Node, 9);
    }
};

std::vector<std::string> Pivot_Block(const std::string& problem) {
    // Without soil every recursion row is the rigid-body row y(k) = 2 y(k-1) - y(k-2) exactly
    // (A = 2, B = 1, D = E = 0). Head rows of load type 1 on (y3, y2, y1, y0, y-1):
    //   [1 -2 0 2 -1 | 2 V h^3 / EI = 2e-4], [1 -2 1 0 0 | 0], [0 1 -2 1 0 | 0],
    //   [0 1 -2 1 0 | M h^2 / EI = 0], [0 0 1 -2 1 | 0].
    // Eliminating column 1 from row 2 leaves it [1 0 1 -2 1 | -2e-4]: pivot 2 is 0.
    return {
        "", "", "**** Runtime Error No. 11 ****", "",
        problem,
        "          Node number = 2",
        "          Pivot value =  0.00000E+00", "",
        "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ",
        "          Reduce the load on the pile and repeat the analysis.",
        "          You may also consider increasing pile diameter or pile length.",
        "", "", "[A] matrix ", "",
        "A[1,1] =   0.1000E+01     A[1,2] =  -0.2000E+01     A[1,3] =   0.0000E+00     A[1,4] =   0.2000E+01     A[1,5] =  -0.1000E+01",
        "A[2,1] =   0.1000E+01     A[2,2] =   0.0000E+00     A[2,3] =   0.1000E+01     A[2,4] =  -0.2000E+01     A[2,5] =   0.1000E+01",
        "A[3,1] =   0.0000E+00     A[3,2] =   0.1000E+01     A[3,3] =  -0.2000E+01     A[3,4] =   0.1000E+01     A[3,5] =   0.0000E+00",
        "A[4,1] =   0.0000E+00     A[4,2] =   0.1000E+01     A[4,3] =  -0.2000E+01     A[4,4] =   0.1000E+01     A[4,5] =   0.0000E+00",
        "A[5,1] =   0.0000E+00     A[5,2] =   0.0000E+00     A[5,3] =   0.1000E+01     A[5,4] =  -0.2000E+01     A[5,5] =   0.1000E+01",
        "", "", "", "{b} vector ", "",
        "b{1} =   0.2000E-03",
        "b{2} =  -0.2000E-03",
        "b{3} =   0.0000E+00",
        "b{4} =   0.0000E+00",
        "b{5} =   0.0000E+00",
        "", "", "", "{x} vector ", "",
        "x{1} =   0.0000E+00",
        "x{2} =   0.0000E+00",
        "x{3} =   0.0000E+00",
        "x{4} =   0.0000E+00",
        "x{5} =   0.0000E+00",
        "",
    };
}

TEST_F(FD_Pass_Errors, NoSoilAndAFreeHeadIsRuntimeError11) {
    for (int k = 1; k <= p.n; ++k) Node_Arrays.Es_Node(k) = 0.0;
    fd_test::Set_Head(1, 1000.0, 0.0);
    Solve_Pile_Deflection_FD(3);
    EXPECT_EQ(Run_Status.i_Error_Code, 211);
    Expect_Deflections_Untouched();
    std::vector<std::string> report = Pivot_Block("Problem:  Solution failed due to small pivot value in Gauss solver.");
    report.insert(report.end(), {"", "", "Veska ended prematurely due to runtime error number RUN00011"});
    EXPECT_EQ(Unit_Report.Memory_Lines, report);
    EXPECT_EQ(Unit_Messages.Memory_Lines, Pivot_Block("Problem:  Solution failed due to small pivot value."));
}

TEST_F(FD_Pass_Errors, ZeroBendingStiffnessIsRefusedWithItsNode) {
    Node_Arrays.EI_Node(7) = 0.0;
    fd_test::Set_Head(1, 1000.0, 0.0);
    Solve_Pile_Deflection_FD(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 261);
    Expect_Deflections_Untouched();
    const std::vector<std::string> block = {
        "", "", "**** Runtime Error No. 61 ****", "",
        "Problem:  The bending stiffness of the pile is zero at node number 7",
        "Solution: Check the section properties and bending stiffness of the pile at that node.", ""};
    std::vector<std::string> report = block;
    report.insert(report.end(), {"", "", "Veska ended prematurely due to runtime error number RUN00061"});
    EXPECT_EQ(Unit_Report.Memory_Lines, report);
    EXPECT_EQ(Unit_Messages.Memory_Lines, block);
}

TEST_F(FD_Pass_Errors, ZeroStiffnessOfTheSecondNodeIsReplacedByTheHeadValue) {
    Node_Arrays.EI_Node(2) = 0.0;
    fd_test::Set_Head(1, 1000.0, 0.0);
    Solve_Pile_Deflection_FD(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Node_Arrays.EI_Node(2), 1.0e10);
}

TEST_F(FD_Pass_Errors, StiffnessCheckForTheCallersThatSetIt) {
    EXPECT_TRUE(Check_Node_Stiffness(p.n));
    EXPECT_TRUE(Unit_Report.Memory_Lines.empty());
    Node_Arrays.EI_Node(p.n) = 0.0;
    EXPECT_FALSE(Check_Node_Stiffness(p.n));
    EXPECT_EQ(Run_Status.i_Error_Code, 261);
    ASSERT_GE(Unit_Report.Memory_Lines.size(), 5u);
    EXPECT_EQ(Unit_Report.Memory_Lines[4], "Problem:  The bending stiffness of the pile is zero at node number 41");
}

TEST_F(FD_Pass_Errors, UnknownLoadTypeIsRefused) {
    for (const int type : {0, 6, -1}) {
        SCOPED_TRACE("load type " + std::to_string(type));
        Run_Status.i_Error_Code = 0;
        Unit_Report.Memory_Lines.clear();
        Unit_Messages.Memory_Lines.clear();
        Analysis_Scalars.i_Head_Load_Type = type;
        Solve_Pile_Deflection_FD(2);
        EXPECT_EQ(Run_Status.i_Error_Code, 262);
        Expect_Deflections_Untouched();
        const std::vector<std::string> block = {
            "", "", "**** Runtime Error No. 62 ****", "",
            "Problem:  The pile-head load type is not one of the types 1 to 5. Load type = " + std::to_string(type),
            "Solution: Correct the pile-head loading type of the load case.", ""};
        EXPECT_EQ(Unit_Messages.Memory_Lines, block);
    }
}

TEST_F(FD_Pass_Errors, NodeCountOutsideTheArraysIsAnInternalError) {
    for (const int n : {2, 506}) {
        SCOPED_TRACE("n = " + std::to_string(n));
        Run_Status.i_Error_Code = 0;
        Analysis_Scalars.i_Number_of_Nodes = n;
        fd_test::Set_Head(1, 1000.0, 0.0);
        Solve_Pile_Deflection_FD(1);
        EXPECT_EQ(Run_Status.i_Error_Code, 999);
        Analysis_Scalars.i_Number_of_Nodes = p.n;
        Expect_Deflections_Untouched();
    }
}

}  // namespace
