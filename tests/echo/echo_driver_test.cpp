// The echo driver: the order of the sections, the sections it writes itself, and the checks
// of data from more than one block (Input Data Errors 17 to 22, 24, 28 and 69).
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "records/node_arrays.h"
#include "records/analysis_controls.h"
#include "records/pile_geometry.h"
#include "records/problem_data.h"
#include "records/py_input_tables.h"
#include "records/soil_layer_table.h"
#include "records/tip_and_side_curves.h"
#include "records/title_lines.h"
#include "echo/echo_fixture.h"
#include "echo/input_echo.h"
#include "base/run_status.h"
#include "records/section_codes.h"
#include "support/expected_text.h"

namespace {

using Lines = std::vector<std::string>;

class Echo_Driver : public Echo_Test {
protected:
    void SetUp() override {
        Echo_Test::SetUp();
        Use_Plain_Pile();
    }
};

bool Headings_In_Order(const Lines& report, const std::vector<std::string>& titles) {
    int from = 0;
    for (const std::string& title : titles) {
        const int at = Echo_Test::Find_Line(report, Echo_Test::Heading(title)[1], from);
        if (at < 0) return false;
        from = at + 1;
    }
    return true;
}

TEST_F(Echo_Driver, PlainPilePassesEveryCheck) {
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Section_Codes.Pi, 3.141592653589793);
    const Lines& m = Messages();
    ASSERT_GE(m.size(), 4u);
    EXPECT_EQ(Lines(m.begin(), m.begin() + 2), Lines({"Output of input data begun", ""}));
    EXPECT_EQ(Lines(m.end() - 2, m.end()), Lines({"Output of input data completed", ""}));
    EXPECT_TRUE(Headings_In_Order(Report(), {"Files Used for Analysis", "Date and Time of Analysis", "Problem Title",
                                             "Program Options and Settings", "Pile Structural Properties and Geometry",
                                             "Ground Slope and Pile Batter Angles", "Static Loading Type"}));
    EXPECT_EQ(Report().front(), std::string(80, '='));
}

TEST_F(Echo_Driver, TitleLinesArePrintedWhole) {
    Title_Lines(1) = "Pile of the east abutment";
    Write_Input_Echo();
    const Lines title = After_Heading(Report(), "Problem Title", 8);
    ASSERT_EQ(title.size(), 8u);
    EXPECT_EQ(title[0], "");
    EXPECT_EQ(title[1], "Pile of the east abutment" + Blank(256 - 25));
    for (int k = 2; k <= 5; ++k) EXPECT_EQ(title[static_cast<std::size_t>(k)], Blank(256));
    EXPECT_EQ(Lines(title.begin() + 6, title.end()), Lines({"", ""}));
}

TEST_F(Echo_Driver, EverySectionOfThePileAnalysisInItsPlace) {
    Run_Status.ib_ComputeKmatrix = L_True;
    Run_Status.ib_ComputePushover = L_True;
    Run_Status.ib_UsePYModifiers = L_True;
    PY_Modifier_Table.i_Number_of_PYMod_Points = 1;
    Run_Status.ib_Soil_Move_One = L_True;
    Run_Status.ib_Cyclic_Loading = L_True;
    Analysis_Scalars.Number_of_Cycles = 100.0;
    Run_Status.ib_UseSideResistanceMoment = L_True;
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_TRUE(Headings_In_Order(
        Report(), {"Pile Structural Properties and Geometry", "Control Data for Pile-head Stiffness Computations",
                   "Control Data for Pushover Analysis", "Ground Slope and Pile Batter Angles",
                   "p-y Modification Factors for Group Action", "Lateral Soil Movements Applied to All Load Cases",
                   "Cyclic Loading Type", "Side Resistance Data along Pile"}));
    EXPECT_FALSE(Has_Line(Report(), Heading("Static Loading Type")[1]));
}

TEST_F(Echo_Driver, BendingOnlyRunEchoesTheStructureAndChecksOnlyThePropertyPoints) {
    Run_Options.i_Analysis_Type = 2;
    Soil_Layer_Table.i_Number_of_Layers = 0;  // no soil: no check of the profile
    Run_Status.ib_Cyclic_Loading = L_True;    // with 0 cycles, and still no check
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_TRUE(Headings_In_Order(Report(), {"Files Used for Analysis", "Date and Time of Analysis", "Problem Title",
                                             "Program Options and Settings",
                                             "Pile Structural Properties and Geometry"}));
    // Nothing follows the structure.
    EXPECT_EQ(Lines(Report().end() - 4, Report().end()),
              Lines({Value_Line("   Shear capacity of section", "      0.0000", "lbs"), "", "", ""}));
    EXPECT_EQ(Messages().back(), "");
    EXPECT_EQ(Messages()[Messages().size() - 2], "Output of input data completed");
}

TEST_F(Echo_Driver, PropertyPointsOutsideTwoToFortyAreInputDataError17) {
    struct Case {
        int Count;
        bool One_Point_Lines;
    };
    const Case cases[] = {{0, false}, {1, true}, {41, false}};
    for (const Case& c : cases) {
        Restart();
        Use_Plain_Pile();
        Analysis_Scalars.i_Number_of_Property_Points = c.Count;
        Write_Input_Echo();
        EXPECT_EQ(Run_Status.i_Error_Code, 117) << c.Count;
        Lines block = {"", "", "**** Input Data Error No. 17 ****", "",
                       "The number of points to define the pile properties is 2 to 40, not the input value of " +
                           std::to_string(c.Count),
                       ""};
        if (c.One_Point_Lines) {
            block.insert(block.end(), {"The number of input values for pile diameter = 1 ",
                                       "Please add the properties for the tip of the pile.", ""});
        }
        EXPECT_TRUE(Has_Block(Messages(), block)) << c.Count;
        EXPECT_TRUE(Has_Block(Report(), block)) << c.Count;
        EXPECT_FALSE(Has_Line(Messages(), "Output of input data completed")) << c.Count;
    }
}

TEST_F(Echo_Driver, SoilProfileEndingAboveTheTipIsInputDataError18) {
    struct Case {
        double Bottom;
        int Code;
    };
    const Case cases[] = {{50.0, 118}, {60.0, 0}, {75.0, 0}};
    for (const Case& c : cases) {
        Restart();
        Use_Plain_Pile();
        Soil_Layer_Table.XLayerBottom(1) = c.Bottom;
        Write_Input_Echo();
        EXPECT_EQ(Run_Status.i_Error_Code, c.Code) << c.Bottom;
    }
    // The block of the failing case: 50 and 60 as E12.4.
    const Lines block = {
        "**** Input Data Error No. 18 ****",
        "",
        "Problem: The depth at the bottom of the lowermost soil layer is   0.5000E+02",
        "         This depth is higher than the tip of the pile at   0.6000E+02.",
        "Solution: Increase the depth of the soil profile or shorten the pile length.",
        "",
    };
    Restart();
    Use_Plain_Pile();
    Soil_Layer_Table.XLayerBottom(1) = 50.0;
    Write_Input_Echo();
    EXPECT_TRUE(Has_Block(Messages(), block));
    EXPECT_TRUE(Has_Block(Report(), block));
    EXPECT_FALSE(Has_Line(Messages(), "Output of input data completed"));
    // The run-message file gets the block before the report does: the report's notice of the
    // error comes after its own copy.
    EXPECT_EQ(Report().back(), "Veska ended prematurely due to input error number INP00018");
}

// A tip above the ground surface would leave the tip node alone in the soil of a layer wholly
// below it. The tip is compared at its vertical depth, as the nodes are placed.
TEST_F(Echo_Driver, PileTipAboveTheGroundSurfaceIsInputDataError69) {
    struct Case {
        double Ground;
        double Batter_Degrees;
        int Code;
        Lines Block;
    };
    const Case cases[] = {
        {0.0, 0.0, 0, {}},
        {59.9, 0.0, 0, {}},
        {60.0, 0.0, 0, {}},  // the tip reaches the ground surface
        {61.0, 0.0, 169,
         {"**** Input Data Error No. 69 ****", "",
          "Problem:  The ground surface is located at   0.6100E+02 below the top of the pile.",
          "          The tip of the pile at   0.6000E+02 lies above it, and no soil supports the pile.",
          "Solution: Lengthen the pile or correct the depth of the top of the first soil layer,",
          "          so that the pile reaches the ground surface.", ""}},
        // battered 60 degrees, the tip of the 60 ft pile lies 30 ft below its head
        {29.0, 60.0, 0, {}},
        {45.0, 60.0, 169,
         {"**** Input Data Error No. 69 ****", "",
          "Problem:  The ground surface is located at   0.4500E+02 below the top of the pile.",
          "          The tip of the pile at   0.3000E+02 lies above it, and no soil supports the pile.",
          "Solution: Lengthen the pile or correct the depth of the top of the first soil layer,",
          "          so that the pile reaches the ground surface.", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Ground);
        Restart();
        Use_Plain_Pile();
        Soil_Layer_Table.XLayerBottom(1) = 100.0;
        Soil_Layer_Table.XLayerTop(1) = Soil_Layer_Table.XSoilPoint(1) = c.Ground;
        Soil_Layer_Table.XGamma_Point(1) = Analysis_Scalars.XGround = c.Ground;
        Pile_Geometry.Pile_Batter_Angle = c.Batter_Degrees * 3.141592653589793 / 180.0;
        Write_Input_Echo();
        EXPECT_EQ(Run_Status.i_Error_Code, c.Code);
        EXPECT_EQ(Has_Line(Messages(), "Output of input data completed"), c.Code == 0);
        if (c.Code == 0) continue;
        EXPECT_TRUE(Has_Block(Messages(), c.Block));
        EXPECT_TRUE(Has_Block(Report(), c.Block));
        EXPECT_EQ(Report().back(), "Veska ended prematurely due to input error number INP00069");
    }
}

TEST_F(Echo_Driver, PileAnalysisWithoutSoilLayersIsInputDataError24) {
    Soil_Layer_Table.i_Number_of_Layers = 0;
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 124);
    const Lines block = {
        "**** Input Data Error No. 24 ****",
        "",
        "Problem:  No soil layers were entered for the analysis of the pile.",
        "          The tip of the pile is at   0.6000E+02.",
        "Solution: Enter the soil layers of the profile down to the tip of the pile or deeper.",
        "",
    };
    EXPECT_TRUE(Has_Block(Messages(), block));
    EXPECT_TRUE(Has_Block(Report(), block));
}

TEST_F(Echo_Driver, UnitWeightDataMustStartAtTheGroundSurface) {
    struct Case {
        double Ground;
        double First_Gamma;
        int Code;
        Lines Block;
    };
    const Case cases[] = {
        {0.0, 1.0, 119,
         {"**** Input Data Error No. 19 ****", "", "The depth of the first point of the data for effective unit",
          "is located at       1.0000 below the top of the pile.", "The ground surface is located at       0.0000.",
          "The first point for the effective unit weight should be located",
          "at the same elevation as the ground surface.", ""}},
        {2.0, 1.0, 120,
         {"**** Input Data Error No. 20 ****", "", "Problem:  The first depth of the soil profile is located at 1.0000",
          "          below the top of the pile.", "          The ground surface is elevation is located at 2.0000.",
          "Solution: Correct the input data so that the first depth of the soil profile ",
          "          data is be located at the same elevation as the ground surface.", ""}},
        {2.0, std::numeric_limits<double>::quiet_NaN(), 120, {}},
        {2.0, 2.0, 0, {}},
    };
    for (const Case& c : cases) {
        Restart();
        Use_Plain_Pile();
        Analysis_Scalars.XGround = c.Ground;
        Soil_Layer_Table.XGamma_Point(1) = c.First_Gamma;
        Write_Input_Echo();
        EXPECT_EQ(Run_Status.i_Error_Code, c.Code) << c.First_Gamma;
        if (!c.Block.empty()) {
            EXPECT_TRUE(Has_Block(Messages(), c.Block)) << c.First_Gamma;
            EXPECT_TRUE(Has_Block(Report(), c.Block)) << c.First_Gamma;
        }
    }
}

TEST_F(Echo_Driver, PMultipliersMustNotStartAboveTheGroundSurface) {
    struct Case {
        double First_Depth;
        int Code;
    };
    const Case cases[] = {{1.0, 121}, {2.0, 0}, {3.0, 0}};
    for (const Case& c : cases) {
        Restart();
        Use_Plain_Pile();
        Analysis_Scalars.XGround = 2.0;
        Soil_Layer_Table.XGamma_Point(1) = 2.0;
        Run_Status.ib_UsePYModifiers = L_True;
        PY_Modifier_Table.i_Number_of_PYMod_Points = 1;
        PY_Modifier_Table.XPYMod(1) = c.First_Depth;
        Write_Input_Echo();
        EXPECT_EQ(Run_Status.i_Error_Code, c.Code) << c.First_Depth;
    }
    const Lines block = {
        "**** Input Data Error No. 21 ****",
        "",
        "Problem:  The depth for the first data for p-multipliers is ",
        "          located at   0.1000E+01 below the top of the pile.",
        "          The ground surface is located at   0.2000E+01.",
        "Solution: Correct the input data so that the first depth for ",
        "          the p-multiplier data is the same as the elevation as the ",
        "          ground surface.",
        "",
    };
    Restart();
    Use_Plain_Pile();
    Analysis_Scalars.XGround = 2.0;
    Soil_Layer_Table.XGamma_Point(1) = 2.0;
    Run_Status.ib_UsePYModifiers = L_True;
    PY_Modifier_Table.XPYMod(1) = 1.0;
    Write_Input_Echo();
    EXPECT_TRUE(Has_Block(Messages(), block));
    EXPECT_TRUE(Has_Block(Report(), block));
}

Lines Error_28_Block(const std::string& cycles) {
    return {"",
            "",
            "**** Input Data Error No. 28 ****",
            "",
            "Problem:  Cyclic loading type was specified and the number of cycles of loading",
            "are outside the valid range of 2 to 5,000.",
            "",
            "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
            "or specify static loading.",
            "Number of cycles of loading = " + cycles,
            "",
            ""};
}

TEST_F(Echo_Driver, CyclesOfLoadingOutsideTwoTo5000) {
    struct Case {
        double Cycles;
        int Code;
        bool Error_28;
        bool Completed;
    };
    const Case cases[] = {
        {1.0, 122, true, false},     // 28 in the cyclic section, then 22 over it
        {6000.0, 128, true, true},   // 28, and the echo goes on to its end
        {100.0, 0, false, true},
        {2.0, 0, false, true},
        {5000.0, 0, false, true},
        {5000.5, 128, true, true},
    };
    for (const Case& c : cases) {
        Restart();
        Use_Plain_Pile();
        Run_Status.ib_Cyclic_Loading = L_True;
        Analysis_Scalars.Number_of_Cycles = c.Cycles;
        Write_Input_Echo();
        EXPECT_EQ(Run_Status.i_Error_Code, c.Code) << c.Cycles;
        const std::string cut = std::to_string(static_cast<int>(c.Cycles));
        EXPECT_EQ(Has_Block(Report(), Error_28_Block(cut)), c.Error_28) << c.Cycles;
        EXPECT_EQ(Has_Block(Messages(), Error_28_Block(cut)), c.Error_28) << c.Cycles;
        EXPECT_EQ(Has_Line(Messages(), "Output of input data completed"), c.Completed) << c.Cycles;
    }
    // One cycle: the block of error 22 with the cycles in 12 columns.
    Restart();
    Use_Plain_Pile();
    Run_Status.ib_Cyclic_Loading = L_True;
    Analysis_Scalars.Number_of_Cycles = 1.0;
    Write_Input_Echo();
    const Lines block = {
        "**** Input Data Error No. 22 ****",
        "",
        "Loading was specified as cyclic, but the number of cycles of ",
        "loading was specified as            1 (must range from 2 to 5000).",
        "",
    };
    EXPECT_TRUE(Has_Block(Messages(), block));
    EXPECT_TRUE(Has_Block(Report(), block));
    // The cyclic section itself, with the error 28 block right after its lines.
    Lines section = {"Cyclic loading criteria were used for computation of p-y curves for all analyses.", "",
                     "Number of cycles of loading = 1", ""};
    const Lines error = Error_28_Block("1");
    section.insert(section.end(), error.begin(), error.end());
    EXPECT_TRUE(Has_Block(Report(), section));
}

TEST_F(Echo_Driver, NotANumberOfCyclesIsOutsideTheRange) {
    Run_Status.ib_Cyclic_Loading = L_True;
    Analysis_Scalars.Number_of_Cycles = std::numeric_limits<double>::quiet_NaN();
    Write_Input_Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 128);
}

TEST_F(Echo_Driver, StiffnessMatrixControls) {
    struct Case {
        int Method;
        Lines Expected;  // the lines after the heading's blank line
    };
    const std::string points = Value_Line("  Number of K-matrix points to generate", "          11", "");
    const std::string spread = Value_Line("  Point distribution method", "", "").substr(0, 55) + "= arithmetic distribution";
    const Case cases[] = {
        {0, {"  Computation Method 0 - Use loads from Load Case 1", "", points, spread, "", ""}},
        {1, {"  Computation Method 1 - Use maximum displacements computed for Load Case 1", "", points, spread, "", ""}},
        {2,
         {"  Computation Method 2 - Use user-specified maximum pile-head displacements", "",
          Value_Line("  - Maximum pile-head displacement", "    0.500000", "in"),
          Value_Line("  - Maximum pile-head rotation    ", "    0.010000", "radians"), points, spread, "", ""}},
        {7, {points, spread, "", ""}},  // an unknown method has no method line
    };
    for (const Case& c : cases) {
        Restart();
        Use_Plain_Pile();
        Run_Status.ib_ComputeKmatrix = L_True;
        Analysis_Controls.i_Kmatrix_Method = c.Method;
        Analysis_Controls.i_Kmatrix_Points = 11;
        Analysis_Controls.i_Kmatrix_Distribution = 1;
        Analysis_Controls.Kmatrix_Max_Deflection = 0.5;
        Analysis_Controls.Kmatrix_Max_Rotation = 0.01;
        Write_Input_Echo();
        EXPECT_EQ(After_Heading(Report(), "Control Data for Pile-head Stiffness Computations",
                              static_cast<int>(c.Expected.size()) + 1),
                  [&] {
                      Lines all = {""};
                      all.insert(all.end(), c.Expected.begin(), c.Expected.end());
                      return all;
                  }())
            << c.Method;
    }
}

TEST_F(Echo_Driver, PushoverControls) {
    Run_Status.ib_ComputePushover = L_True;
    Analysis_Controls.i_Pushover_Fixity = 2;
    Analysis_Controls.i_Pushover_Distribution = 0;
    Analysis_Controls.i_Pushover_Steps = 21;
    Analysis_Controls.Pushover_Min_Deflection = 0.01;
    Analysis_Controls.Pushover_Max_Deflection = 5.0;
    Write_Input_Echo();
    const std::string title = "Control Data for Pushover Analysis";
    const Lines expected = {
        "",
        Value_Line("Pile-head fixity condition", "", "").substr(0, 55) + "= free and fixed head",
        Value_Line("Number of pushover points to generate", "          21", ""),
        Value_Line("Pushover point distribution method", "", "").substr(0, 55) + "=  logarithmic",
        "",
        // The length label is printed as stored ("in" and a trailing blank).
        Value_Line("Minimum pushover pile-head deflection", "    0.010000", "in"),
        Value_Line("Maximum pushover pile-head deflection", "    5.000000", "in"),
        "",
        "",
    };
    EXPECT_EQ(After_Heading(Report(), title, 9), expected);

    // A list of user deflections.
    Restart();
    Use_Plain_Pile();
    Run_Status.ib_ComputePushover = L_True;
    Analysis_Controls.i_Pushover_Fixity = 5;  // no fixity line
    Analysis_Controls.i_Pushover_Distribution = 2;
    Analysis_Controls.i_Pushover_Steps = 2;
    Analysis_Controls.Pushover_Deflections(1) = 0.25;
    Analysis_Controls.Pushover_Deflections(2) = 1.5;
    Write_Input_Echo();
    const Lines listed = {
        "",
        "",
        "  Number of user-defined pushover displacement values = 2",
        "",
        "     Point          Displacement",
        "      No." + Blank(16) + "in",
        "  ------------      ------------",
        "        1" + Blank(11) + "    0.250000",
        "        2" + Blank(11) + "    1.500000",
        "",
        "",
    };
    EXPECT_EQ(After_Heading(Report(), title, 11), listed);
}

TEST_F(Echo_Driver, SlopeAndBatterInDegreesAndRadians) {
    Pile_Geometry.Ground_Slope_Angle = 0.1;    // 180 x 0.1 / pi = 5.72958 degrees
    Pile_Geometry.Pile_Batter_Angle = -0.25;   // -14.32394 degrees
    Write_Input_Echo();
    const Lines expected = {
        "",
        Value_Line("Ground Slope Angle", "       5.730", "degrees"),
        Value_Line("", "       0.100", "radians"),
        "",
        Value_Line("Pile Batter Angle", "     -14.324", "degrees"),
        Value_Line("", "      -0.250", "radians"),
        "",
        "",
    };
    EXPECT_EQ(After_Heading(Report(), "Ground Slope and Pile Batter Angles", 8), expected);
}

TEST_F(Echo_Driver, PMultiplierTable) {
    Run_Status.ib_UsePYModifiers = L_True;
    PY_Modifier_Table.i_Number_of_PYMod_Points = 2;
    PY_Modifier_Table.XPYMod(1) = 0.0;
    PY_Modifier_Table.PMult(1) = 0.8;
    PY_Modifier_Table.YMult(1) = 1.0;
    PY_Modifier_Table.XPYMod(2) = 40.0;
    PY_Modifier_Table.PMult(2) = 1.0;
    PY_Modifier_Table.YMult(2) = 1.25;
    Write_Input_Echo();
    const Lines expected = {
        "",
        "Distribution of p-y modifiers with depth defined using 2 points",
        "",
        "Point      Depth X         p-mult         y-mult",
        " No.          ft",
        "-----     ----------     ----------     ----------",
        "  1" + Blank(12) + "0.000" + Blank(9) + "0.8000" + Blank(9) + "1.0000",
        "  2" + Blank(11) + "40.000" + Blank(9) + "1.0000" + Blank(9) + "1.2500",
        "",
        "",
    };
    EXPECT_EQ(After_Heading(Report(), "p-y Modification Factors for Group Action", 10), expected);
}

TEST_F(Echo_Driver, SoilMovementsOfEachLoadCase) {
    Run_Status.ib_Soil_Move_All = L_True;
    Load_Case_Table.i_Number_of_Loads = 2;
    Soil_Movement.i_Soil_Move_Points(1) = 2;
    Soil_Movement.Soil_Move_Depth(1, 1) = 0.0;
    Soil_Movement.Soil_Move_Value(1, 1) = 1.5;
    Soil_Movement.Soil_Move_Depth(2, 1) = 20.0;
    Soil_Movement.Soil_Move_Value(2, 1) = 0.0;
    Write_Input_Echo();
    const Lines expected = {
        "",
        "Profile of soil movement with depth for load case 1 defined using 2 points",
        "",
        "Point       Depth X     Soil Movement",
        " No." + Blank(11) + "ft" + Blank(13) + "in",
        "-----     ----------    -------------",
        "  1  " + Blank(8) + "0.00000" + Blank(8) + "1.50000",
        "  2  " + Blank(7) + "20.00000" + Blank(8) + "0.00000",
        "",
        "Profile of soil movement with depth for load case 2 defined using 0 points",
        "",
        "Point       Depth X     Soil Movement",
        " No." + Blank(11) + "ft" + Blank(13) + "in",
        "-----     ----------    -------------",
        "",
        "",
    };
    EXPECT_EQ(After_Heading(Report(), "Lateral Soil Movements Applied to Individual Load Cases", 16),
              expected);
}

TEST_F(Echo_Driver, SideResistanceTable) {
    Run_Status.ib_UseSideResistanceMoment = L_True;
    Tip_And_Side_Curves.i_Side_Resistance_Points = 1;
    Tip_And_Side_Curves.Side_Resistance_Depth(1) = 120.0;
    Tip_And_Side_Curves.Side_Resistance_Value(1) = 2.5;
    Write_Input_Echo();
    const Lines expected = {
        "",
        "Point" + Blank(7) + "Depth" + Blank(16) + "Side Resistance",
        " No." + Blank(10) + "in" + Blank(18) + "psi",
        "-----     ------------     ---------------",
        "   1  " + Blank(3) + "120.000000" + Blank(8) + Blank(7) + "2.500",
        "",
        "",
    };
    EXPECT_EQ(After_Heading(Report(), "Side Resistance Data along Pile", 7), expected);
}

}  // namespace
