// The warnings of the layering echo: the depth limit of the liquefied-sand criteria (6 m below
// the ground, 19.68503937007874 ft; warning 354, counted once per layer) and the unnumbered
// plausibility checks of the effective unit weights of soil and of rock.
#include <string>
#include <vector>

#include "echo/soil_echo_fixture.h"

namespace {

using Warnings = Soil_Echo_Test;

int Count_354() { return Warning_Log.Warning_Count(354); }

struct Depth_Case {
    int Units;
    const char* Layers;
    int Count;
};

// clang-format off
const Depth_Case Depth_Cases[] = {
    {2, "1\n8 0 6\n18\n19\n", 0},                          // exactly at 6 m
    {2, "1\n8 0 6.5\n18\n19\n", 1},
    {2, "1\n8 1 7\n18\n19\n", 0},                          // 6 m below a ground 1 m down
    {2, "1\n8 1 7.5\n18\n19\n", 1},
    {1, "1\n8 0 19.68503937007874\n115\n120\n", 0},       // exactly at 6 m in feet
    {1, "1\n8 0 19.7\n115\n120\n", 1},
    {3, "1\n8 0 100\n115\n120\n", 0},                     // generic units: no limit
    {2, "1\n9 0 6\n18 0 0 0\n19 0 0 0\n", 0},
    {2, "1\n9 0 6.5\n18 0 0 0\n19 0 0 0\n", 1},
    {2, "2\n8 0 6.5\n18\n19\n8 6.5 7\n18\n19\n", 2},       // two layers too deep, two counts
    {2, "2\n8 0 6.5\n18\n19\n9 6.5 8\n18 0 0 0\n19 0 0 0\n", 2},
    {2, "2\n1 0 8\n18 30 0.02\n19 35 0.01\n8 8 9\n18\n19\n", 1},  // only the sand counts
};
// clang-format on

TEST_F(Warnings, LiquefiedSandBelowSixMetresCountsWarning354PerLayer) {
    for (const Depth_Case& c : Depth_Cases) {
        Restart_Run();
        Read_Layers(c.Layers, c.Units, 5.0);
        Echo();
        EXPECT_EQ(Count_354(), c.Count) << c.Layers;
        EXPECT_EQ(Run_Status.i_Error_Code, 0) << c.Layers;
    }
}

TEST_F(Warnings, LiquefiedSandTextsInUSAndSIUnits) {
    Read_Layers("1\n8 0 20\n115\n120\n", 1, 5.0);
    Echo();
    EXPECT_TRUE(Has_Block(Report(), {"", "   Warning : The depth of this layer is deeper than the recommended depth limit ",
                                     "             for using the p-y criteria for liquefied sand.", "",
                                     "   Please consult the Veska Technical Manual for additional background ",
                                     "   information regarding limitations on the use of the liquefied sand criteria.", "", "",
                                     " (Depth of the lowest soil layer extends 15.000 ft below the pile tip)"}));
    Restart_Run();
    Read_Layers("1\n8 0 7\n18\n19\n", 2, 5.0);
    Echo();
    EXPECT_TRUE(Has_Block(Report(), {"", "   Warning : The depth of this layer is deeper than the recommended depth ",
                                     "             limit for using the p-y criteria for liquefied sand.", "",
                                     "   Please consult the Veska Technical Manual for additional background ",
                                     "   information regarding limitations on the use of the liquefied sand ", "   criteria.", "",
                                     ""}));
}

TEST_F(Warnings, HybridLiquefiedSandTextComesBeforeItsNotes) {
    Read_Layers("1\n9 0 7\n18 0 0 0\n19 0 0 0\n", 2, 5.0);
    Echo();
    EXPECT_TRUE(Has_Block(Report(), {"", "   Warning: The depth of this layer is deeper than the recommended depth ",
                                     "             limit for using the p-y criteria for liquefied sand.", "",
                                     "   Please consult the Veska Technical Manual for additional background ",
                                     "   information regarding limitations on the use of the hybrid liquefied ", "   sand model.", "",
                                     "   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer."}));
    EXPECT_EQ(Count_354(), 1);
}

const std::vector<std::string> Heading = {"", "**** Warning - Possible Input Data Error ****", ""};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(Warnings, USSoilMinimumAtTheLowerLimitNamesItsLayer) {
    Read_Layers("3\n1 0 10\n110 500 0.02\n115 600 0.01\n1 10 20\n112 500 0.02\n113 600 0.01\n"
                "1 20 30\n20 500 0.02\n100 600 0.01\n",
                1, 25.0);
    Echo();
    EXPECT_TRUE(Has_Block(Report(), Join(Heading, {"Values entered for effective unit weights of soil were outside the limits of ",
                                                   "20 pcf to 140 pcf.", "",
                                                   "The minimum input value, in layer   3, for effective unit weight = 20.00 pcf", "",
                                                   "This data may be erroneous. Please check your data.", ""})));
    EXPECT_TRUE(Has_Block(Messages(), Join(Heading, {"Values entered for effective unit weights of soil were outside the limits of ",
                                                     "20 pcf or 140 pcf.", "", "This data may be erroneous. Please check your data.",
                                                     ""})));
    EXPECT_FALSE(Has_Line(Report(), "The maximum input value, in layer   1, for effective unit weight = 115.00 pcf"));
    // Advice only: no warning recorded and no error.
    EXPECT_EQ(Warning_Log.i_Warning_Total, 0);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

TEST_F(Warnings, SIRockMaximumTiesKeepTheEarlierLayer) {
    Read_Layers("5\n6 0 2\n18 32 0\n19 34 0\n"
                "10 2 4\n22 2000 300000 50 0.0005\n22 2500 400000 60 0.0005\n"
                "11 4 6\n23 10000\n23 12000\n"
                "13 6 8\n24 50000 35 0.25 50 20000000 0\n24 60000 35 0.25 50 25000000 0\n"
                "13 8 10\n24 50000 35 0.25 50 20000000 0\n24 60000 35 0.25 50 25000000 0\n",
                2, 9.0);
    Echo();
    EXPECT_TRUE(Has_Block(Report(), Join(Heading, {"Values entered for effective unit weight of rock were outside the limits of ",
                                                   "7.9 kN/m3 to 23.6 kN/m3.",
                                                   "The input data may be erroneous. Please check your data.", "",
                                                   "The maximum input value, in layer   4, for effective unit weight = 24.00 kN/m3",
                                                   ""})));
    EXPECT_TRUE(Has_Block(Messages(), Join(Heading, {"Values entered for effective unit weight of rock were outside the limits of ",
                                                     "7.9 kN/m3 to 23.6 kN/m3.",
                                                     "The input data may be erroneous. Please check your data.", ""})));
    // The sand above is within the soil limits: the only heading is the rock's.
    EXPECT_EQ(Count_Lines(Report(), Heading[1]), 1);
}

TEST_F(Warnings, SoilAndRockRangesAreKeptApart) {
    // Rock of 100 pcf between clay and a sand of 150 pcf: the soil maximum is the sand's, and the
    // rock, within its own limits, gives no warning.
    Read_Layers("3\n1 0 10\n110 500 0.02\n115 600 0.01\n11 10 20\n100 1500\n100 2000\n6 20 30\n150 32 0\n150 34 0\n", 1,
                25.0);
    Echo();
    EXPECT_TRUE(Has_Block(Report(), {"20 pcf to 140 pcf.", "",
                                     "The maximum input value, in layer   3, for effective unit weight = 150.00 pcf", "",
                                     "This data may be erroneous. Please check your data."}));
    EXPECT_FALSE(Has_Line(Report(), "50 pcf to 150 pcf."));
    // And the other way round: soil of 45 pcf does not lower the rock minimum.
    Restart_Run();
    Read_Layers("2\n1 0 10\n45 500 0.02\n45 600 0.01\n11 10 20\n100 1500\n100 2000\n", 1, 15.0);
    Echo();
    EXPECT_FALSE(Has_Line(Report(), "50 pcf to 150 pcf."));
    EXPECT_FALSE(Has_Line(Report(), "20 pcf to 140 pcf."));
}

TEST_F(Warnings, SISoilReportGivesBothExtremes) {
    Read_Layers("2\n1 0 5\n3 20 0.02\n18 25 0.01\n1 5 10\n18 20 0.02\n22.5 25 0.01\n", 2, 8.0);
    Echo();
    EXPECT_TRUE(Has_Block(Report(), Join(Heading, {"Values entered for effective unit weights of soil were outside the limits of ",
                                                   "3.15 kN/m3 to 22 kN/m3.",
                                                   "The input data may be erroneous. Please check your data.", "",
                                                   "The minimum input value, in layer   1, for effective unit weight = 3.00 kN/m3", "",
                                                   "The maximum input value, in layer   2, for effective unit weight = 22.50 kN/m3",
                                                   ""})));
    EXPECT_TRUE(Has_Block(Messages(), Join(Heading, {"Values entered for effective unit weight of soil were outside the limits of ",
                                                     "3.15 kN/m3 to 22 kN/m3.",
                                                     "The input data may be erroneous. Please check your data.", ""})));
}

TEST_F(Warnings, GenericUnitsAreNotCheckedAndSaySoForSoilAndForRock) {
    const std::vector<std::string> note = {"", "**** Warning ****", "", "Values of effective unit weight cannot be checked because ",
                                           "generic units have been selected.", ""};
    Read_Layers("2\n1 0 10\n1 500 0.02\n1 600 0.01\n11 10 20\n1000 1500\n1000 2000\n", 3, 15.0);
    Echo();
    EXPECT_EQ(Count_Lines(Report(), "**** Warning ****"), 2);
    EXPECT_EQ(Count_Lines(Messages(), "**** Warning ****"), 2);
    EXPECT_TRUE(Has_Block(Report(), note));
    EXPECT_TRUE(Has_Block(Messages(), note));
    // Only soil: one note.
    Restart_Run();
    Read_Layers("1\n1 0 10\n1 500 0.02\n1 600 0.01\n", 3, 5.0);
    Echo();
    EXPECT_EQ(Count_Lines(Report(), "**** Warning ****"), 1);
}

TEST_F(Warnings, PlausibleUnitWeightsWriteNothing) {
    Read_Layers("2\n1 0 10\n110 500 0.02\n115 600 0.01\n11 10 20\n140 1500\n145 2000\n", 1, 15.0);
    Echo();
    EXPECT_FALSE(Has_Line(Report(), Heading[1]));
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
