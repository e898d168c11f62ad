// Gaussian elimination of the pile-head system without pivoting, and its failure dump.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/dense_solver.h"
#include "base/edit_format.h"
#include "base/run_status.h"
#include "support/reset_records.h"

namespace {

class Dense_Solver : public ::testing::Test {
protected:
    Head_Matrix a{};
    Head_Vector b{};
    Head_Vector x{};
    void SetUp() override {
        Reset_All_Records();
        Unit_Report.Memory_Mode = true;
        Unit_Messages.Memory_Mode = true;
    }
    void Set_Rows(const std::vector<std::vector<double>>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t j = 0; j < rows[i].size(); ++j)
                Head_Element(a, static_cast<int>(i + 1), static_cast<int>(j + 1)) = rows[i][j];
    }
};

struct System_Case {
    std::vector<std::vector<double>> Rows;
    std::vector<double> Solution;
};

TEST_F(Dense_Solver, SolvesSystemsOfOrderFourAndFive) {
    const System_Case cases[] = {
        {{{4, 1, 0, 2}, {1, 5, 1, 0}, {0, 2, 6, 1}, {3, 0, 1, 7}}, {1, -2, 3, 0.5}},
        {{{2, 1, 0, 0, 1}, {1, 3, 1, 0, 0}, {0, 1, 4, 1, 0}, {0, 0, 1, 5, 1}, {1, 0, 0, 1, 6}}, {1, 2, -1, 0.25, 4}},
        {{{1, -2, 0, 2, -1}, {1, -2.5, 1, 0, 0}, {0, 1, -2.5, 1, 0}, {0, 1, -2, 1.5, 0}, {0, 0, 1, -2, 1.25}},
         {0.5, 0.4, 0.3, 0.2, 0.1}},
    };
    for (const System_Case& c : cases) {
        const int n = static_cast<int>(c.Solution.size());
        SCOPED_TRACE("order " + std::to_string(n));
        Run_Status.i_Error_Code = 0;
        a = {};
        b = {};
        x = {};
        Set_Rows(c.Rows);
        // right-hand side multiplied out from the chosen solution
        for (int i = 1; i <= n; ++i) {
            double sum = 0.0;
            for (int j = 1; j <= n; ++j) sum += c.Rows[i - 1][j - 1] * c.Solution[j - 1];
            b(i) = sum;
        }
        Solve_Gauss(a, b, x, n);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        for (int i = 1; i <= n; ++i) EXPECT_NEAR(x(i), c.Solution[i - 1], 1e-13) << "x" << i;
    }
}

TEST_F(Dense_Solver, ZeroFirstPivotFailsAtNodeOneAndOrderFourLeavesTheFifthAlone) {
    Set_Rows({{0, 1, 2, 3, 9}, {1, 1, 0, 0, 9}, {0, 1, 1, 0, 9}, {0, 0, 1, 1, 9}, {9, 9, 9, 9, 9}});
    for (int i = 1; i <= 5; ++i) {
        b(i) = i;
        x(i) = -i;
    }
    Solve_Gauss(a, b, x, 4);
    EXPECT_EQ(Run_Status.i_Error_Code, 211);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(x(i), -i);
    EXPECT_EQ(b(5), 5.0);
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(Head_Element(a, 5, j), 9.0);
    const std::vector<std::string> expected = {
        "", "", "**** Runtime Error No. 11 ****", "",
        "Problem:  Solution failed due to small pivot value.",
        "          Node number = 1",
        "          Pivot value =  0.00000E+00", "",
        "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ",
        "          Reduce the load on the pile and repeat the analysis.",
        "          You may also consider increasing pile diameter or pile length.",
        "", "", "[A] matrix ", "",
        "A[1,1] =   0.0000E+00     A[1,2] =   0.1000E+01     A[1,3] =   0.2000E+01     A[1,4] =   0.3000E+01     A[1,5] =   0.9000E+01",
        "A[2,1] =   0.1000E+01     A[2,2] =   0.1000E+01     A[2,3] =   0.0000E+00     A[2,4] =   0.0000E+00     A[2,5] =   0.9000E+01",
        "A[3,1] =   0.0000E+00     A[3,2] =   0.1000E+01     A[3,3] =   0.1000E+01     A[3,4] =   0.0000E+00     A[3,5] =   0.9000E+01",
        "A[4,1] =   0.0000E+00     A[4,2] =   0.0000E+00     A[4,3] =   0.1000E+01     A[4,4] =   0.1000E+01     A[4,5] =   0.9000E+01",
        "A[5,1] =   0.9000E+01     A[5,2] =   0.9000E+01     A[5,3] =   0.9000E+01     A[5,4] =   0.9000E+01     A[5,5] =   0.9000E+01",
        "", "", "", "{b} vector ", "",
        "b{1} =   0.1000E+01", "b{2} =   0.2000E+01", "b{3} =   0.3000E+01", "b{4} =   0.4000E+01",
        "b{5} =   0.5000E+01",
        "", "", "", "{x} vector ", "",
        "x{1} =  -0.1000E+01", "x{2} =  -0.2000E+01", "x{3} =  -0.3000E+01", "x{4} =  -0.4000E+01",
        "x{5} =  -0.5000E+01",
        ""};
    EXPECT_EQ(Unit_Messages.Memory_Lines, expected);
    ASSERT_GE(Unit_Report.Memory_Lines.size(), 5u);
    EXPECT_EQ(Unit_Report.Memory_Lines[4], "Problem:  Solution failed due to small pivot value in Gauss solver.");
}

TEST_F(Dense_Solver, TinyPivotFailsAndPrintsItsValue) {
    Set_Rows({{1, 1, 0, 0}, {1, 1 + 1e-60, 1, 0}, {0, 1, 1, 0}, {0, 0, 1, 1}});
    b(1) = 1;
    Solve_Gauss(a, b, x, 4);
    EXPECT_EQ(Run_Status.i_Error_Code, 211);
    // 1 + 1e-60 is 1 in double precision, so pivot 2 is exactly 0 after the first step
    ASSERT_GE(Unit_Messages.Memory_Lines.size(), 7u);
    EXPECT_EQ(Unit_Messages.Memory_Lines[5], "          Node number = 2");
    EXPECT_EQ(Unit_Messages.Memory_Lines[6], "          Pivot value =  0.00000E+00");
}

TEST_F(Dense_Solver, PivotJustAboveTheLimitIsAccepted) {
    Set_Rows({{1e-49, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}});
    b(1) = 2e-49;
    Solve_Gauss(a, b, x, 4);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_NEAR(x(1), 2.0, 1e-12);
}

TEST_F(Dense_Solver, PivotBelowTheLimitPrintsItInExponentForm) {
    Set_Rows({{-3.25e-51, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}});
    Solve_Gauss(a, b, x, 4);
    EXPECT_EQ(Run_Status.i_Error_Code, 211);
    ASSERT_GE(Unit_Messages.Memory_Lines.size(), 7u);
    EXPECT_EQ(Unit_Messages.Memory_Lines[6], "          Pivot value = -0.32500E-50");
}

TEST_F(Dense_Solver, ZeroLastPivotIsNotDetectedHere) {
    Set_Rows({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}});
    b(4) = 1;
    Solve_Gauss(a, b, x, 4);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_TRUE(std::isinf(x(4)));
    EXPECT_TRUE(Unit_Messages.Memory_Lines.empty());
}

}  // namespace
