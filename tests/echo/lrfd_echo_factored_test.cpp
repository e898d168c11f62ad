// The factored loads of the LRFD echo checked by hand: the sums by type times the factors, the
// batter transform into shear and axial force, the thrusts (factored axial force over the
// flexure resistance factor) sorted without near repeats, each combination's position in that
// list, the list handed to the moment-curvature tables in kips, and combinations whose factored
// loads overflow (Input Data Error 52).
#include <cmath>
#include <string>
#include <vector>

#include "records/pile_geometry.h"
#include "echo/lrfd_echo_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class LRFD_Factored : public LRFD_Echo_Test {};

TEST_F(LRFD_Factored, DeadLoadFactoredIntoOneThrustInKips) {
    Read_Blocks("USCS", "LRFD LOADS\n1\n1 1 1000 0 50000 0\nLRFD FACTORS AND CASES\n1\n" +
                            Combination(1, {1.25}, 0.9, 0.75, "Strength I"));
    // A value left from an earlier call beyond the count must not reach the thrust list.
    LRFD_Factored_Loads.LRFD_Thrusts(5) = 99.0;
    Write_LRFD_Loading_Groups();
    const LRFD_Factored_Loads_Type& F = LRFD_Factored_Loads;
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(F.LRFD_Factored_Shear(1), 1250.0);  // 1.25 x 1000
    EXPECT_EQ(F.LRFD_Factored_Moment(1), 0.0);
    EXPECT_EQ(F.LRFD_Factored_Axial(1), 62500.0);  // 1.25 x 50000
    EXPECT_EQ(F.i_Number_of_LRFD_Thrusts, 1);
    EXPECT_EQ(F.LRFD_Thrust_Index(1), 1);
    // 62500 / 0.9 = 69444.444... lbs, 69.444... kips
    EXPECT_NEAR(F.LRFD_Thrusts(1), 69.44444444444444, 1e-12);
    EXPECT_EQ(Axial_Thrust_List.i_Number_of_Thrusts, 1);
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(1), F.LRFD_Thrusts(1));
    for (int k = 2; k <= 100; ++k) EXPECT_EQ(Axial_Thrust_List.MC_Thrust(k), 0.0) << k;

    const Lines combination = {
        "Factored Load Combination No. 1",
        "---------------------------------",
        "",
        "Load Combination Name = " + Name_Field("Strength I"),
        "",
        "Structural Resistance Factor for Flexure = 0.900",
        "Structural Resistance Factor for Shear   = 0.750",
        "",
        "Factored Load =  1.25*DL ",
        "",
        "Factored Horizontal Force = " + Right("1250.00", 24) + " lbs",
        "Factored Vertical Force   = " + Right("62500.00", 24) + " lbs",
        "Factored Moment           = " + Right("0.00", 24) + " in-lbs",
        "",
    };
    EXPECT_EQ(Lines_From(combination[0], 14), combination);
    const Lines thrusts = {
        "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:",
        "------------------------------------------------------------------",
        "",
        "Number of Unique Axial Thrust Values = 1",
        "",
        "Number   Factored Axial Thrust",
        "------   ---------------------",
        "   1" + Right("69444.444", 16),
    };
    EXPECT_EQ(Lines_From(thrusts[0], 9), thrusts);  // the list ends the section
    EXPECT_EQ(Report().back(), thrusts.back());
    EXPECT_FALSE(Has_Line(Report(), "Factored Loads Transformed for Pile Batter by Load Combination:"));
}

TEST_F(LRFD_Factored, BatterOfTenDegreesTransformsTheForces) {
    Read_Blocks("SI", "PILE BATTER AND SLOPE\n0.0\n10.0\nLRFD LOADS\n1\n1 1 100 5 1000 0\nLRFD FACTORS AND CASES\n1\n" +
                          Combination(1, {1.0}, 1.0, 1.0, "Service"));
    Write_LRFD_Loading_Groups();
    const LRFD_Factored_Loads_Type& F = LRFD_Factored_Loads;
    // cos 10 deg = 0.984807753012208, sin 10 deg = 0.173648177666930:
    // shear = 100 cos + 1000 sin = 98.4807753 + 173.6481777 = 272.1289530,
    // axial = -100 sin + 1000 cos = -17.3648178 + 984.8077530 = 967.4429352.
    EXPECT_NEAR(F.LRFD_Factored_Shear(1), 272.1289529682, 1e-9);
    EXPECT_NEAR(F.LRFD_Factored_Axial(1), 967.4429352455, 1e-9);
    EXPECT_EQ(F.LRFD_Factored_Moment(1), 5.0);
    EXPECT_EQ(F.LRFD_Thrusts(1), F.LRFD_Factored_Axial(1));  // kN: no division
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(1), F.LRFD_Factored_Axial(1));

    // The totals before the transform still show the horizontal and vertical forces.
    EXPECT_TRUE(Has_Line(Report(), "        1" + Blank(7) + Right("100.00", 19) + Right("5.00", 19) +
                                       Right("1000.00", 19) + "   " + Name_Field("Service")));
    const Lines transform = {
        "Factored Loads Transformed for Pile Batter by Load Combination:",
        "---------------------------------------------------------------",
        "",
        "Horizontal and vertical loads are transformed into transverse shear and axial loads",
        "using the following:",
        "",
        "Pile PileBatter =  10.000 degrees",
        "",
        "Transformation Matrix and Equations:",
        "",
        "   T(1,1) =  Cos(PileBatter) =   0.9848   T(1,2) = Sin(PileBatter) =   0.1736",
        "",
        "   T(2,1) = -Sin(PileBatter) =  -0.1736   T(2,2) = Cos(PileBatter) =   0.9848",
        "",
        "",
        "   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force",
        "   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force",
        "",
        "",
        "      Load             Factored           Factored          Factored",
        "  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ",
        "----------------   ----------------   ----------------   ----------------   "
        "--------------------------------------------------------------",
        "        1" + Blank(7) + Right("272.13", 19) + Right("5.00", 19) + Right("967.44", 19) + "   " +
            Name_Field("Service"),
        "",
        "",
    };
    EXPECT_EQ(Lines_From(transform[0], 25), transform);
    EXPECT_TRUE(Has_Line(Report(), "   1" + Right("967.443", 16)));
}

TEST_F(LRFD_Factored, EqualThrustsShareOneEntry) {
    Read_Blocks("SI", "LRFD LOADS\n1\n1 1 0 0 100 0\nLRFD FACTORS AND CASES\n3\n" +
                          Combination(1, {1.0}, 0.9, 0.9, "A") + Combination(2, {1.0}, 0.9, 0.8, "B") +
                          Combination(3, {2.0}, 0.9, 0.9, "C"));
    Write_LRFD_Loading_Groups();
    const LRFD_Factored_Loads_Type& F = LRFD_Factored_Loads;
    EXPECT_EQ(F.i_Number_of_LRFD_Thrusts, 2);
    EXPECT_EQ(F.LRFD_Thrust_Index(1), 1);
    EXPECT_EQ(F.LRFD_Thrust_Index(2), 1);
    EXPECT_EQ(F.LRFD_Thrust_Index(3), 2);
    EXPECT_NEAR(F.LRFD_Thrusts(1), 111.1111111111111, 1e-10);  // 100 / 0.9
    EXPECT_NEAR(F.LRFD_Thrusts(2), 222.2222222222222, 1e-10);  // 200 / 0.9
    EXPECT_EQ(Axial_Thrust_List.i_Number_of_Thrusts, 2);
    EXPECT_TRUE(Has_Line(Report(), "Number of Unique Axial Thrust Values = 2"));
}

TEST_F(LRFD_Factored, UnsortedThrustsAreSortedWithTheirPositions) {
    struct Combination_Case {
        double Factor, Moment_Factor;
        int Position;  // of thrust factor x 1000 / moment factor in the sorted list
    };
    const Combination_Case cases[] = {{3.0, 1.0, 3}, {1.0, 1.0, 1}, {1.0, 0.5, 2}, {0.5, 0.25, 2}};
    std::string blocks = "LRFD LOADS\n1\n1 1 0 0 1000 0\nLRFD FACTORS AND CASES\n4\n";
    int c = 0;
    for (const Combination_Case& k : cases) {
        ++c;
        blocks += Combination(c, {k.Factor}, k.Moment_Factor, 1.0, "Case " + std::to_string(c));
    }
    Read_Blocks("SI", blocks);
    Write_LRFD_Loading_Groups();
    const LRFD_Factored_Loads_Type& F = LRFD_Factored_Loads;
    EXPECT_EQ(F.i_Number_of_LRFD_Thrusts, 3);
    EXPECT_EQ(F.LRFD_Thrusts(1), 1000.0);
    EXPECT_EQ(F.LRFD_Thrusts(2), 2000.0);
    EXPECT_EQ(F.LRFD_Thrusts(3), 3000.0);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(F.LRFD_Thrust_Index(k), cases[k - 1].Position) << k;
    const Lines rows = {"   1" + Right("1000.000", 16), "   2" + Right("2000.000", 16), "   3" + Right("3000.000", 16)};
    EXPECT_EQ(Lines_From(rows[0], 3), rows);
}

TEST_F(LRFD_Factored, ThrustsCloserThanTheToleranceAreOneEntry) {
    // Thrusts 5e-16 and 0 lie closer than 1e-15: one entry, the lower, for both; 2e-15 is apart.
    Read_Blocks("SI", "LRFD LOADS\n2\n1 1 0 0 0 0\n2 2 0 0 5e-16 0\nLRFD FACTORS AND CASES\n3\n" +
                          Combination(1, {0.0, 1.0}, 1.0, 1.0, "live") + Combination(2, {1.0}, 1.0, 1.0, "dead") +
                          Combination(3, {0.0, 4.0}, 1.0, 1.0, "four live"));
    Write_LRFD_Loading_Groups();
    const LRFD_Factored_Loads_Type& F = LRFD_Factored_Loads;
    EXPECT_EQ(F.i_Number_of_LRFD_Thrusts, 2);
    EXPECT_EQ(F.LRFD_Thrusts(1), 0.0);
    EXPECT_EQ(F.LRFD_Thrusts(2), 2e-15);
    EXPECT_EQ(F.LRFD_Thrust_Index(1), 1);
    EXPECT_EQ(F.LRFD_Thrust_Index(2), 1);
    EXPECT_EQ(F.LRFD_Thrust_Index(3), 2);
}

TEST_F(LRFD_Factored, FactoredLoadsBeyondTheRealNumbersAreInputDataError52) {
    struct Overflow_Case {
        const char* Loads;
        double Factor, Moment_Factor;
    };
    // 10 x 1e308 overflows the axial force; 1e300 / 1e-10 overflows only the thrust.
    const Overflow_Case cases[] = {{"1 1 0 0 1e308 0", 10.0, 1.0}, {"1 1 0 0 1e300 0", 1.0, 1e-10}};
    for (const Overflow_Case& k : cases) {
        Restart();
        Read_Blocks("SI", std::string("LRFD LOADS\n1\n") + k.Loads + "\nLRFD FACTORS AND CASES\n2\n" +
                              Combination(1, {1.0}, 1.0, 1.0, "fine") +
                              Combination(2, {k.Factor}, k.Moment_Factor, 1.0, "too large"));
        Write_LRFD_Loading_Groups();
        const Lines block = {"", "", "***** Input Data Error No. 52 *****", "",
                             "The factored loads of LRFD load combination 2 are too large to be computed.", "",
                             "Solution:  Check the loads, the load factors and the resistance factor for flexure",
                             "           of this combination.", "", ""};
        EXPECT_EQ(Run_Status.i_Error_Code, 152) << k.Loads;
        EXPECT_TRUE(Has_Block(Messages(), block)) << k.Loads;
        EXPECT_TRUE(Has_Block(Report(), block)) << k.Loads;
        // No thrust list is built on it.
        EXPECT_EQ(LRFD_Factored_Loads.i_Number_of_LRFD_Thrusts, 0) << k.Loads;
        EXPECT_EQ(LRFD_Factored_Loads.LRFD_Thrust_Index(1), 0) << k.Loads;
        EXPECT_FALSE(Has_Line(Report(), "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:"));
    }
}

TEST_F(LRFD_Factored, ZeroBatterLeavesTheForcesAsSummed) {
    Read_Blocks("USCS", "PILE BATTER AND SLOPE\n5.0\n0.0\nLRFD LOADS\n2\n1 1 100 10 1000 0\n2 2 50 -20 400 0\n"
                        "LRFD FACTORS AND CASES\n1\n" +
                            Combination(1, {1.2, 1.6}, 0.75, 0.75, "Strength"));
    Write_LRFD_Loading_Groups();
    const LRFD_Factored_Loads_Type& F = LRFD_Factored_Loads;
    // 1.2 x 100 + 1.6 x 50 = 200; 1.2 x 10 - 1.6 x 20 = -20; 1.2 x 1000 + 1.6 x 400 = 1840
    EXPECT_NEAR(F.LRFD_Factored_Shear(1), 200.0, 1e-12);
    EXPECT_NEAR(F.LRFD_Factored_Moment(1), -20.0, 1e-12);
    EXPECT_NEAR(F.LRFD_Factored_Axial(1), 1840.0, 1e-12);
    EXPECT_NEAR(F.LRFD_Thrusts(1), 1840.0 / 0.75 / 1000.0, 1e-12);
    EXPECT_FALSE(Has_Line(Report(), "Factored Loads Transformed for Pile Batter by Load Combination:"));
}

}  // namespace
