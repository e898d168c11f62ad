// The axial thrust list: the division rule, the pushover thrust, the buckling loads with the
// stride that keeps them within the list, the removal of repeats and the LRFD list.
#include <gtest/gtest.h>

#include <vector>

#include "records/analysis_controls.h"
#include "input/input_fixture.h"
#include "input/input_reader.h"
#include "records/problem_data.h"
#include "base/run_status.h"

namespace {

class Thrust_List : public Input_Test {
protected:
    static void Set_Cases(const std::vector<double>& thrusts) {
        Load_Case_Table.i_Number_of_Loads = static_cast<int>(thrusts.size());
        for (std::size_t i = 0; i < thrusts.size(); ++i) Load_Case_Table.Axial_Thrust_Load(static_cast<long>(i + 1)) = thrusts[i];
    }
    static std::vector<double> List() {
        std::vector<double> list;
        for (int i = 1; i <= Axial_Thrust_List.i_Number_of_Thrusts; ++i) list.push_back(Axial_Thrust_List.MC_Thrust(i));
        return list;
    }
};

TEST_F(Thrust_List, UsPoundsBecomeKipsWithoutRepeats) {
    Run_Options.IUNITS = 1;
    Run_Options.i_Analysis_Type = 3;
    Set_Cases({50000.0, 0.0, 50000.0});
    Build_Axial_Thrust_List();
    EXPECT_EQ(List(), std::vector<double>({0.0, 50.0}));
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(3), 0.0);
}

TEST_F(Thrust_List, DivisionRule) {
    struct Case {
        int Units, Analysis_Type, Mode;
        double Expected;  // for an input thrust of 2000
    };
    const Case cases[] = {
        {1, 3, 0, 2.0}, {1, 3, 1, 2.0}, {1, 2, 0, 2000.0}, {1, 2, 1, 2000.0},
        {1, 2, 2, 2.0}, {2, 3, 0, 2000.0}, {2, 2, 1, 2000.0}, {0, 3, 0, 2000.0},
    };
    for (const Case& c : cases) {
        Restart();
        Run_Options.IUNITS = c.Units;
        Run_Options.i_Analysis_Type = c.Analysis_Type;
        Run_Options.i_Axial_Thrust_Mode = c.Mode;
        Set_Cases({2000.0});
        Build_Axial_Thrust_List();
        EXPECT_EQ(List(), std::vector<double>({c.Expected}))
            << c.Units << " " << c.Analysis_Type << " " << c.Mode;
    }
}

TEST_F(Thrust_List, BendingOnlyModeOneKeepsFractions) {
    Run_Options.IUNITS = 1;
    Run_Options.i_Analysis_Type = 2;
    Run_Options.i_Axial_Thrust_Mode = 1;
    Set_Cases({0.2, 0.1});
    Build_Axial_Thrust_List();
    EXPECT_EQ(List(), std::vector<double>({0.1, 0.2}));
}

TEST_F(Thrust_List, PushoverThrustJoinsTheList) {
    Run_Options.IUNITS = 2;
    Run_Status.ib_ComputePushover = L_True;
    Analysis_Controls.Pushover_Thrust = 150.0;
    Set_Cases({100.0, 200.0});
    Build_Axial_Thrust_List();
    EXPECT_EQ(List(), std::vector<double>({100.0, 150.0, 200.0}));
}

TEST_F(Thrust_List, BucklingLoadsFromMinimumToMaximum) {
    Run_Options.IUNITS = 2;
    Run_Status.ib_ComputePileBuckling = L_True;
    Analysis_Controls.i_Buckling_Steps = 5;
    Analysis_Controls.Buckling_Min_Load = 0.0;
    Analysis_Controls.Buckling_Max_Load = 400.0;
    Set_Cases({0.0});
    Build_Axial_Thrust_List();
    // Steps of (400 - 0) / (5 - 1) = 100; the case's 0 repeats the first load.
    EXPECT_EQ(List(), std::vector<double>({0.0, 100.0, 200.0, 300.0, 400.0}));
}

TEST_F(Thrust_List, OneBucklingStepIsTheMinimumLoad) {
    Run_Options.IUNITS = 2;
    Run_Status.ib_ComputePileBuckling = L_True;
    Analysis_Controls.i_Buckling_Steps = 1;
    Analysis_Controls.Buckling_Min_Load = 70.0;
    Analysis_Controls.Buckling_Max_Load = 400.0;
    Set_Cases({10.0});
    Build_Axial_Thrust_List();
    EXPECT_EQ(List(), std::vector<double>({10.0, 70.0}));
}

// 120 buckling loads after 10 cases: 90 places are left, so every second load is taken
// (stride 120 / 90 rounded up = 2), 60 loads: 0, 2, ..., 118 steps of (119 - 0) / 119 = 1.
TEST_F(Thrust_List, BucklingLoadsBeyondTheListAreThinned) {
    Run_Options.IUNITS = 2;
    Run_Status.ib_ComputePileBuckling = L_True;
    Analysis_Controls.i_Buckling_Steps = 120;
    Analysis_Controls.Buckling_Min_Load = 1000.0;
    Analysis_Controls.Buckling_Max_Load = 1119.0;
    Set_Cases({-1.0, -2.0, -3.0, -4.0, -5.0, -6.0, -7.0, -8.0, -9.0, -10.0});
    Build_Axial_Thrust_List();
    const std::vector<double> list = List();
    ASSERT_EQ(list.size(), 70u);
    EXPECT_EQ(list[0], -10.0);
    EXPECT_EQ(list[9], -1.0);
    EXPECT_EQ(list[10], 1000.0);
    EXPECT_EQ(list[11], 1002.0);
    EXPECT_EQ(list[69], 1118.0);
}

TEST_F(Thrust_List, ListNeverPassesItsHundredEntries) {
    struct Case {
        int Cases, Steps;
        bool Pushover;
        int Expected_Count;
    };
    // room r = 100 - cases (- 1 with pushover); stride s = ceil(b / r) when cases + b > 100.
    const Case cases[] = {
        {0, 101, false, 51},    // s = 2, 51 loads
        {0, 100, false, 100},   // fits exactly
        {10, 90, false, 100},   // fits exactly
        {10, 91, false, 56},    // s = 2, 46 loads
        {99, 101, true, 100},   // no room left after the pushover thrust
        {98, 101, true, 100},   // r = 1: s = 101, one load
        {100, 5, true, 100},    // the cases fill the list
    };
    for (const Case& c : cases) {
        Restart();
        Run_Options.IUNITS = 2;
        Run_Status.ib_ComputePushover = To_Logical(c.Pushover);
        Analysis_Controls.Pushover_Thrust = -0.5;
        Run_Status.ib_ComputePileBuckling = L_True;
        Analysis_Controls.i_Buckling_Steps = c.Steps;
        Analysis_Controls.Buckling_Min_Load = 1.0;
        Analysis_Controls.Buckling_Max_Load = 1.0 + (c.Steps - 1);  // one unit per step: distinct loads
        std::vector<double> thrusts;
        for (int i = 1; i <= c.Cases; ++i) thrusts.push_back(-i - 1.0);
        Set_Cases(thrusts);
        Build_Axial_Thrust_List();
        EXPECT_EQ(Axial_Thrust_List.i_Number_of_Thrusts, c.Expected_Count) << c.Cases << " " << c.Steps;
    }
}

TEST_F(Thrust_List, LrfdListIsInKipsInUsUnitsWhateverTheAnalysis) {
    LRFD_Loads.i_Number_of_LRFD_Loads = 4;
    const double axial[4] = {3000.0, 1000.0, 1000.0, 2000.0};
    for (int j = 1; j <= 4; ++j) LRFD_Loads.LRFD_Load_Axial(j) = axial[j - 1];
    Run_Options.IUNITS = 1;
    Run_Options.i_Analysis_Type = 2;
    Run_Options.i_Axial_Thrust_Mode = 1;
    Build_LRFD_Thrust_List();
    EXPECT_EQ(List(), std::vector<double>({1.0, 2.0, 3.0}));
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(4), 0.0);
}

}  // namespace
