// Loads at the nodes through the entry point, on the long elastic pile of the analysis fixtures
// (b = 1 m, EI = 25e6 x 0.0490874 kN-m2, Ks = 20000 kN/m3, 100 increments of 0.3 m): soil
// movements that a free pile follows exactly, side-resistance couples of 2 s b^2 / h, and LRFD
// distributed loads that a free pile carries by a uniform deflection w / (Ks b).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/case_results.h"
#include "analysis/fd_test_pile.h"
#include "analysis/stiffness_matrix.h"
#include "base/run_status.h"
#include "records/node_arrays.h"
#include "records/problem_data.h"
#include "run/case_run_helpers.h"
#include "support/data_file_run.h"

namespace {

constexpr double Subgrade_k = 20000.0;  // Ks b, kN/m2
// The long elastic pile of the fixtures: b = 1 m, EI = E pi b^4 / 64, beta = (k / 4 EI)^(1/4).
const double Pile_EI = 25000000.0 * 0.0490873852123;  // kN m2
const double Beta = std::pow(Subgrade_k / (4.0 * Pile_EI), 0.25);
constexpr double H = 0.3;               // increment, m

class Node_Loads_Run : public Data_File_Run_Test {
protected:
    Node_Loads_Run() : Data_File_Run_Test("node_loads") {}
};

// A free pile in a uniform subgrade under a soil movement linear in depth moves with the soil:
// y = u solves EI y'''' + k (y - u) = 0 with no moment and no shear at either end. Case 1 moves
// 20 mm everywhere, case 2 from 30 mm at the head to 0 at the tip; case 3's movement ends at
// 15 m and is placed at the nodes by straight lines between its points.
TEST_F(Node_Loads_Run, FreePileFollowsALinearSoilMovement) {
    EXPECT_EQ(Run_Fixture("soil_movement_each_case_si.vin"), 0) << Folder.Read("messages.txt");
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    ASSERT_EQ(n, 101);
    for (int i = 1; i <= n; ++i) {
        const double x = (i - 1) * H;
        EXPECT_NEAR(Case_Node_Results.Case_Y(i, 1), 0.02, 1e-9) << i;
        EXPECT_NEAR(Case_Node_Results.Case_Y(i, 2), 0.03 * (1.0 - x / 30.0), 1e-9) << i;
        EXPECT_NEAR(Case_Node_Results.Case_M(i, 2), 0.0, 1e-4) << i;
        const double u3 = x <= 15.0 ? 0.03 * (1.0 - x / 15.0) : 0.0;
        EXPECT_NEAR(Soil_Movement.Node_Soil_Movement(i), u3, 1e-15) << i;
    }
    // case 3 bends the pile, which carries the movement above 15 m partly down below it
    EXPECT_GT(std::fabs(Case_Summary.Case_Max_Moment(3)), 1.0);
    EXPECT_GT(Case_Node_Results.Case_Y(61, 3), 0.0);
}

// Side resistance of 50 kPa over the top 3.15 m: the pairs whose four depths lie in the table
// carry 2 s b^2 / h, the pair at its end (two of the four inside, the upper ones) s b^2 / h,
// the pairs below none; the couples resist the rotation of the head, which deflects less than
// without them (the long elastic pile's 2 V beta / k).
TEST_F(Node_Loads_Run, SideResistanceCouplesOfTheHandValue) {
    EXPECT_EQ(Run_Fixture("side_resistance_si.vin"), 0) << Folder.Read("messages.txt");
    const double s = 50.0;
    const double unit = s * 1.0 * 1.0 / H;  // s b^2 / h
    for (int i = 1; i <= 505; ++i) {
        double expected = 0.0;
        if (i >= 2 && i <= 9) expected = (i % 2 == 0 ? 2.0 : -2.0) * unit;
        if (i == 10) expected = unit;
        if (i == 11) expected = -unit;
        EXPECT_NEAR(Node_Arrays.Side_Couple_Node(i), expected, 1e-9 * unit) << i;
    }
    const double with_couples = Case_Summary.Case_Ytop(1);
    const double y0 = 2.0 * 100.0 * Beta / Subgrade_k;

    Reset_All_Records();
    const std::string without = case_run::Replaced(Test_Data_Text("node_loads/side_resistance_si.vin"),
                                                   "UseSideResistanceMoment YES", "UseSideResistanceMoment NO");
    ASSERT_FALSE(without.empty());
    Run_Folder plain;
    EXPECT_EQ(plain.Run_Input(without), 0);
    EXPECT_NEAR(Case_Summary.Case_Ytop(1), y0, 0.002 * y0);
    EXPECT_LT(with_couples, 0.8 * Case_Summary.Case_Ytop(1));
    for (int i = 1; i <= 505; ++i) EXPECT_EQ(Node_Arrays.Side_Couple_Node(i), 0.0) << i;
}

// The soil movement of the side-resistance fixture: 30 mm at the head to 0 at the 30 m tip.
double Linear_Movement(double x) { return 0.03 * (1.0 - x / 30.0); }

// A side resistance of zero with the side-resistance moments on: the couples are zero and the
// pile follows the soil movement exactly (y = u, as without the option), the same deflections to
// the last bit as with the option off.
TEST_F(Node_Loads_Run, SideResistanceOfZeroKeepsTheSoilMovement) {
    EXPECT_EQ(Run_Fixture("soil_movement_side_resistance_si.vin"), 0) << Folder.Read("messages.txt");
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    ASSERT_EQ(n, 101);
    std::vector<double> with_option;
    for (int i = 1; i <= n; ++i) {
        EXPECT_NEAR(Node_Arrays.Y_Node(i), Linear_Movement((i - 1) * H), 1e-9) << i;
        EXPECT_EQ(Node_Arrays.Side_Couple_Node(i), 0.0) << i;
        with_option.push_back(Node_Arrays.Y_Node(i));
    }

    Reset_All_Records();
    const std::string without = case_run::Replaced(Test_Data_Text("node_loads/soil_movement_side_resistance_si.vin"),
                                                   "UseSideResistanceMoment YES", "UseSideResistanceMoment NO");
    Run_Folder plain;
    EXPECT_EQ(plain.Run_Input(without), 0);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(Node_Arrays.Y_Node(i), with_option[static_cast<std::size_t>(i - 1)]) << i;
}

// 50 kPa of side resistance over the top 3.15 m under the same movement: each node carries the
// load of the soil moving past it and only the couples beside it. The couples are those of the
// hand value (2 s b^2 / h on the pairs within the table, s b^2 / h on the pair at its end), turned
// against the pile's rotation (its deflection falls with depth) and summing to no force; the
// deflections solve the difference system with W = Ks b u + the couples, solved apart.
TEST_F(Node_Loads_Run, SideResistanceAddsOnlyTheCouplesToTheSoilMovementLoad) {
    std::string input = Test_Data_Text("node_loads/soil_movement_side_resistance_si.vin");
    input = case_run::Replaced(input, "1 0.0 0.0", "1 0.0 50.0");
    input = case_run::Replaced(input, "2 3.15 0.0", "2 3.15 50.0");
    EXPECT_EQ(Folder.Run_Input(input), 0) << Folder.Read("messages.txt");
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    ASSERT_EQ(n, 101);
    const double unit = 50.0 * 1.0 * 1.0 / H;  // s b^2 / h
    std::vector<double> couple(static_cast<std::size_t>(n + 1), 0.0);
    for (int i = 2; i <= 9; ++i) couple[static_cast<std::size_t>(i)] = -(i % 2 == 0 ? 2.0 : -2.0) * unit;
    couple[10] = -unit;
    couple[11] = unit;
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double c = couple[static_cast<std::size_t>(i)];
        const double movement_load = Subgrade_k * Linear_Movement((i - 1) * H);
        EXPECT_NEAR(Node_Arrays.Side_Couple_Load_Node(i), c, 1e-9 * unit) << i;
        EXPECT_NEAR(Node_Arrays.W_Node(i) - Node_Arrays.Side_Couple_Load_Node(i), movement_load, 1e-9 * 600.0) << i;
        sum += Node_Arrays.Side_Couple_Load_Node(i);
    }
    EXPECT_NEAR(sum, 0.0, 1e-9 * unit);

    fd_test::Pile pile;
    pile.n = n;
    pile.Length = 30.0;
    pile.EI = [](int) { return 25000000.0 * 0.0490873852123; };
    pile.Es = [](int) { return Subgrade_k; };
    pile.W = [&couple](int k) { return Subgrade_k * Linear_Movement((k - 1) * H) + couple[static_cast<std::size_t>(k)]; };
    const fd_test::Reference_Solution reference = fd_test::Solve_Reference(pile, 1, 0.0, 0.0);
    for (int k = 3; k <= 11; k += 2) EXPECT_LT(reference.At(k + 1), reference.At(k - 1)) << k;  // the signs taken
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(Node_Arrays.Y_Node(i), reference.At(i), 1e-7 * 0.03) << i;
    // the couples hold the head back against the movement
    EXPECT_LT(Node_Arrays.Y_Node(1), Linear_Movement(0.0) - 1e-4);
}

// LRFD: a dead load of 5 kN/m along the whole pile factored by 1.25 moves the free pile by
// 6.25 / 20000 m everywhere; the wind combination has no load and no deflection. The category
// sums are reported once per combination; the side resistance is not used under LRFD.
TEST_F(Node_Loads_Run, LrfdDistributedLoadOfEachCombination) {
    EXPECT_EQ(Run_Fixture("lrfd_distributed_load_si.vin"), 0) << Folder.Read("messages.txt");
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    for (int i = 1; i <= n; ++i) {
        EXPECT_NEAR(Case_Node_Results.Case_Y(i, 1), 1.25 * 5.0 / Subgrade_k, 1e-12) << i;
        EXPECT_EQ(Case_Node_Results.Case_Y(i, 2), 0.0) << i;
    }
    const std::vector<std::string> report = Folder.Lines("report.txt");
    EXPECT_EQ(case_run::Count_Lines(report, "Distributed Lateral Loads for LRFD:"), 2);
    EXPECT_EQ(case_run::Count_Lines(
                  report, "Sums of Distributed Lateral Load Per Unit Length due to Dead Loads                    "),
              2);
    EXPECT_EQ(case_run::Count_Lines(report, "     30.00         5.00"), 2);
    for (int i = 1; i <= 505; ++i) EXPECT_EQ(Node_Arrays.Side_Couple_Node(i), 0.0) << i;
}

// The steps of the pile-head stiffness matrix belong to no load case. Under "UseSoilMovement
// ALL" each case places its own movement, and the one profile the steps place is empty: the
// steps move no soil and give the matrix of the same pile without soil movements, not one
// shifted by the movement of whichever case ran last.
TEST_F(Node_Loads_Run, StiffnessMatrixStepsUnderMovementsOfEachCaseMoveNoSoil) {
    const std::string with_movements = Test_Data_Text("node_loads/stiffness_matrix_soil_movement_each_case_si.vin");
    std::string without = case_run::Replaced(with_movements, "UseSoilMovement ALL\n", "");
    const std::size_t movements = without.find("SOIL MOVEMENTS\n");
    without.erase(movements, without.find("FOUNDATION STIFFNESS\n") - movements);

    ASSERT_EQ(Folder.Run_Input(without), 0) << Folder.Read("messages.txt");
    const Kmatrix_Values_Type still = Kmatrix_Values;
    Reset_All_Records();
    ASSERT_EQ(Folder.Run_Input(with_movements), 0) << Folder.Read("messages.txt");
    // the cases still follow their own movements
    EXPECT_NEAR(Case_Node_Results.Case_Y(1, 1), 0.02, 1e-9);
    EXPECT_NEAR(Case_Node_Results.Case_Y(1, 2), 0.03, 1e-9);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(Is_True(Kmatrix_Values.b_Terms_Computed(k)));
        EXPECT_EQ(Kmatrix_Values.K22(k), still.K22(k));
        EXPECT_EQ(Kmatrix_Values.K23(k), still.K23(k));
        EXPECT_EQ(Kmatrix_Values.K32(k), still.K32(k));
        EXPECT_EQ(Kmatrix_Values.K33(k), still.K33(k));
    }
    // and the matrix is the long pile's: K22 = 4 EI beta^3
    const double k22 = 4.0 * Pile_EI * Beta * Beta * Beta;
    EXPECT_NEAR(Kmatrix_Values.K22(1), k22, 0.03 * k22);
}

}  // namespace
