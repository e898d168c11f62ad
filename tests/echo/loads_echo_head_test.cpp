// The conventional loading in the input echo: the pile-head load cases with their conditions in
// both report formats and both unit systems, the refusal of a load type outside 1..5 (Input Data
// Error 54), the buckling controls and the distributed lateral loads. Every expected line is
// built by hand from the field layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/analysis_controls.h"
#include "records/problem_data.h"
#include "platform/logical.h"
#include "echo/echo_fixture.h"
#include "echo/echo_sections.h"
#include "base/run_status.h"
#include "support/expected_text.h"

namespace {

using Lines = std::vector<std::string>;

const char* const Title_Head_Loading = "Pile-head Loading and Pile-head Fixity Conditions";

const Lines Legend = {
    "",
    "V = shear force applied normal to pile axis",
    "M = bending moment applied to pile head",
    "y = lateral deflection normal to pile axis",
    "S = pile slope relative to original pile batter angle",
    "R = rotational stiffness applied to pile head",
    "Values of top y vs. pile lengths can be computed only for load types with",
    "specified shear loading (Load Types 1, 2, and 3).",
    "Thrust force is assumed to be acting axially for all pile batter angles.",
    "",
    "",
};

struct Head_Case {
    int Type;
    double Condition1, Condition2, Thrust;
    bool Study, Run;
};

class Loads_Echo : public Echo_Test {
protected:
    static void Set_Cases(const std::vector<Head_Case>& cases) {
        Load_Case_Table_Type& L = Load_Case_Table;
        L.i_Number_of_Loads = static_cast<int>(cases.size());
        for (std::size_t k = 0; k < cases.size(); ++k) {
            const long lc = static_cast<long>(k + 1);
            L.i_Load_Type(lc) = cases[k].Type;
            L.Load_Condition1(lc) = cases[k].Condition1;
            L.Load_Condition2(lc) = cases[k].Condition2;
            L.Axial_Thrust_Load(lc) = cases[k].Thrust;
            L.b_Compute_Top_Y_vs_Length(lc) = To_Logical(cases[k].Study);
            L.b_Run_Analysis(lc) = To_Logical(cases[k].Run);
        }
    }
};

// Cells written by hand from the field choice of a 12- or 15-column real cell:
//   15000 (above 1000): " " + F11.0;  0: " " + F11.4;  0.5 and 1000 (not above 1000): " " + F11.6;
//   1e9 (above 10**9 - 1): " " + E11.4;  in 15 columns 300000: " " + F14.0, 500: " " + F14.9,
//   0: " " + F14.7.
TEST_F(Loads_Echo, PileHeadLoadingWideUS) {
    Set_Cases({{1, 15000.0, 0.0, 300000.0, false, true},
               {2, 20000.0, 0.5, 0.0, true, false},
               {3, 100.0, 1.0e9, 0.0, true, true},
               {4, 0.5, 1000.0, 0.0, true, true},
               {5, 0.5, 0.0, 0.0, false, false}});
    Write_Pile_Head_Loading();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    const std::string zero12 = "      0.0000";
    const std::string zero15 = Blank(6) + "0.0000000";  // " " + F14.7 of zero
    Lines expected = {
        "",
        "Number of loads specified = 5",
        "",
        "Load    Load         Condition               Condition            Axial Thrust      Compute Top y     Run Analysis ",
        " No.    Type             1                       2                 Force, lbs      vs. Pile Length",
        "-----   ----   --------------------   -----------------------   ----------------   ---------------    ------------ ",
        "   1     1     V =       15000. lbs   M = " + zero12 + " in-lbs   " + Blank(8) + "300000." + Blank(9) + " No" +
            Blank(14) + " Yes",
        "   2     2     V =       20000. lbs   S =     0.500000 in/in    " + zero15 + Blank(9) + " Yes" + Blank(14) +
            " No",
        "   3     3     V =   100.000000 lbs   R =   0.1000E+10 in-lbs   " + zero15 + Blank(9) + " Yes" + Blank(14) +
            " Yes",
        "   4     4     y =     0.500000 in    M =  1000.000000 in-lbs   " + zero15 + Blank(9) + " N.A." + Blank(14) +
            " Yes",
        "   5     5     y =     0.500000 in    S = " + zero12 + " in/in    " + zero15 + Blank(9) + " N.A." + Blank(14) +
            " No",
    };
    expected.insert(expected.end(), Legend.begin(), Legend.end());
    EXPECT_EQ(After_Heading(Report(), Title_Head_Loading, static_cast<int>(expected.size())), expected);
    EXPECT_EQ(Report().size(), 4 + expected.size());
}

TEST_F(Loads_Echo, PileHeadLoadingNarrowSI) {
    Restart(2);
    Run_Status.ib_PrintNarrowReport = L_True;
    Set_Cases({{1, 150.0, -20.0, 500.0, true, true}, {5, 0.01, 0.002, 0.0, true, true}});
    Write_Pile_Head_Loading();
    Lines expected = {
        "",
        "Number of loads specified = 2",
        "",
        "Load    Load         Condition               Condition            Axial Thrust  ",
        " No.    Type             1                       2                 Force, kN    ",
        "-----   ----   --------------------   -----------------------   ----------------",
        "   1     1     V =   150.000000 kN    M =   -20.000000 m-kN     " + Right("500.000000000", 15),
        "   2     5     y =     0.010000 m     S =     0.002000 m/m      " + Blank(6) + "0.0000000",
    };
    expected.insert(expected.end(), Legend.begin(), Legend.end());
    EXPECT_EQ(After_Heading(Report(), Title_Head_Loading, static_cast<int>(expected.size())), expected);
}

TEST_F(Loads_Echo, LoadTypeOutsideOneToFiveIsInputDataError54) {
    for (int bad : {0, 6, -1}) {
        Restart();
        Set_Cases({{1, 15000.0, 0.0, 0.0, true, true}, {bad, 1.0, 1.0, 0.0, true, true},
                   {2, 1.0, 1.0, 0.0, true, true}});
        Write_Pile_Head_Loading();
        const Lines block = {"**** Input Data Error No. 54 ****", "",
                             "Problem:  The pile-head load type of load case 2 is " + std::to_string(bad) + ".",
                             "          The load type must be 1, 2, 3, 4 or 5.", "",
                             "Solution:  Specify a load type from 1 to 5 for every load case.", ""};
        EXPECT_EQ(Run_Status.i_Error_Code, 154) << bad;
        EXPECT_TRUE(Has_Block(Messages(), block)) << bad;
        EXPECT_TRUE(Has_Block(Report(), block)) << bad;
        EXPECT_TRUE(Has_Line(Report(), "Veska ended prematurely due to input error number INP00054")) << bad;
        // The first case's row stands before the block; the section stops there.
        const int at = Find_Line(Report(), block[0]);
        ASSERT_GT(at, 0);
        EXPECT_EQ(Report()[static_cast<std::size_t>(at - 1)].substr(0, 10), "   1     1");
        EXPECT_FALSE(Has_Line(Report(), Legend[1])) << bad;
    }
}

TEST_F(Loads_Echo, BucklingControlsByHeadCondition) {
    Analysis_Controls_Type& A = Analysis_Controls;
    const char* const title = "Control Data for Pile Buckling Analysis";
    const std::string steps = "Number of axial loads for buckling analysis            =            5";
    const std::string shear = "Pile-head shear force for buckling analysis            =    10.000000 lbs";
    const std::string min_load = "Minimum compression load for buckling analysis         =       0.0000 lbs";
    const std::string max_load = "Maximum compression load for buckling analysis         =      400000. lbs";
    struct Case {
        int Head;
        Lines Expected;
    };
    const Case cases[] = {
        {0,
         {"", "Pile-head fixity condition for pile buckling analysis  = shear and moment", steps, shear,
          "Pile-head moment for buckling analysis                 =   -25.000000 in-lb", min_load, max_load, "",
          ""}},
        {1,
         {"", "Pile-head fixity condition for pile buckling analysis  = shear and slope", steps, shear,
          "Pile-head slope for buckling analysis                  =     0.002000 radians", min_load, max_load, "",
          ""}},
        {2,
         {"", "Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness", steps,
          shear, "Pile-head rotational stiffness for buckling analysis   =     5000000. in-lb/radian", min_load,
          max_load, "", ""}},
        {3, {"", "", ""}},
    };
    for (const Case& c : cases) {
        Restart();
        A.i_Buckling_Head = c.Head;
        A.i_Buckling_Steps = 5;
        A.Buckling_Shear = 10.0;
        A.Buckling_Moment = -25.0;
        A.Buckling_Slope = 0.002;
        A.Buckling_Rot_Stiffness = 5.0e6;
        A.Buckling_Min_Load = 0.0;
        A.Buckling_Max_Load = 400000.0;
        Write_Buckling_Control_Data();
        EXPECT_EQ(After_Heading(Report(), title, static_cast<int>(c.Expected.size())), c.Expected) << c.Head;
        EXPECT_EQ(Report().size(), 4 + c.Expected.size()) << c.Head;
    }
}

TEST_F(Loads_Echo, OneDistributedLoadForAllCases) {
    Run_Status.ib_Dist_Load_One = L_True;
    Distributed_Load_Profiles_Type& P = Distributed_Load_Profiles;
    P.i_DL_Num_Points(0) = 2;
    P.DL_Depth(1, 0) = 0.0;
    P.DL_Value(1, 0) = 50.0;
    P.DL_Depth(2, 0) = 60.0;  // 5 ft, in inches as the reader stored it
    P.DL_Value(2, 0) = 0.0;
    Write_Distributed_Loads();
    const Lines expected = {
        "",
        "Distributed lateral load intensity defined using 2 points",
        "",
        "Point           Depth X            Dist. Load",
        " No." + Blank(15) + "in" + Blank(16) + "lb/in",
        "-----          ----------          ----------",
        "  1" + Right("0.000", 20) + Right("50.000", 20),
        "  2" + Right("60.000", 20) + Right("0.000", 20),
        "",
        "",
    };
    EXPECT_EQ(After_Heading(Report(), "Distributed Lateral Loading Used For All Load Cases", 10), expected);
}

TEST_F(Loads_Echo, DistributedLoadsPerCasePrintOnlyCasesWithALoad) {
    Restart(2);
    Run_Status.ib_Dist_Load_All = L_True;
    Distributed_Load_Profiles_Type& P = Distributed_Load_Profiles;
    Load_Case_Table.i_Number_of_Loads = 3;
    P.i_DL_Num_Points(1) = 2;  // two zero points: the reader's mark of a case without load
    P.i_DL_Num_Points(2) = 3;
    P.DL_Depth(1, 2) = 0.0;
    P.DL_Depth(2, 2) = 1.5;
    P.DL_Depth(3, 2) = 3.0;
    P.DL_Value(1, 2) = 2.0;
    P.DL_Value(2, 2) = 1.0;
    P.DL_Value(3, 2) = 0.0;
    P.i_DL_Num_Points(3) = 0;
    Write_Distributed_Loads();
    const Lines expected = {
        "",
        "Distributed lateral load intensity for Load Case 2 defined using 3 points",
        "",
        "Point           Depth X            Dist. Load",
        " No." + Blank(15) + "m" + Blank(17) + "kN/m",
        "-----          ----------          ----------",
        "  1" + Right("0.000", 20) + Right("2.000", 20),
        "  2" + Right("1.500", 20) + Right("1.000", 20),
        "  3" + Right("3.000", 20) + Right("0.000", 20),
        "",
        "",
        "",
    };
    EXPECT_EQ(After_Heading(Report(), "Distributed Lateral Loading for Individual Load Cases", 12), expected);
    EXPECT_EQ(Report().size(), 4 + expected.size());

    // Two points of which one is not zero make a case printable.
    Restart(2);
    Run_Status.ib_Dist_Load_All = L_True;
    Load_Case_Table.i_Number_of_Loads = 1;
    P.i_DL_Num_Points(1) = 2;
    P.DL_Depth(2, 1) = 4.0;
    Write_Distributed_Loads();
    EXPECT_TRUE(Has_Line(Report(), "Distributed lateral load intensity for Load Case 1 defined using 2 points"));
}

TEST_F(Loads_Echo, DistributedLoadsPerCaseAllZeroPrintNothing) {
    Run_Status.ib_Dist_Load_All = L_True;
    Load_Case_Table.i_Number_of_Loads = 2;
    Distributed_Load_Profiles.i_DL_Num_Points(1) = 2;
    Distributed_Load_Profiles.i_DL_Num_Points(2) = 2;
    Write_Distributed_Loads();
    EXPECT_TRUE(Report().empty());

    Run_Status.ib_Dist_Load_All = L_False;
    Distributed_Load_Profiles.i_DL_Num_Points(1) = 3;
    Write_Distributed_Loads();
    EXPECT_TRUE(Report().empty());
}

}  // namespace
