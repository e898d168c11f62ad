// The tip resistance curves and the depths of printed p-y curves in the input echo: the tables
// as written by hand from their field layouts, the checks of the curves (Input Data Error 50),
// and the output depths kept within the embedded pile (Input Data Errors 29 and 30).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/py_input_tables.h"
#include "records/tip_and_side_curves.h"
#include "echo/echo_fixture.h"
#include "echo/echo_sections.h"
#include "base/run_status.h"
#include "support/expected_text.h"

namespace {

using Lines = std::vector<std::string>;

Lines Error_50_Shear(const std::string& point) {
    return {"**** Input Data Error No. 50 ****", "",
            "Problem:   The input data for shear resistance at the pile tip appears to be in ",
            "           error at point " + point + ".", "",
            "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
            "           increase in deflection and magnitude."};
}

// The moment curve's last line differs between the run-message file and the report.
Lines Error_50_Moment(const std::string& point, const std::string& last_line) {
    return {"**** Input Data Error No. 50 ****", "",
            "Problem:   The input data for moment resistance at the pile tip appears to be in ",
            "           error at point " + point + ".", "",
            "Solution:  Check that the first point is (0,0) and that the x-values sucessively ", last_line};
}

Lines Error_30(const std::string& last_line) {
    return {"**** Input Data Error No. 30 ****", "", "",
            "Problem:  Printing of a p-y curve was specified below the pile tip.", "", "",
            "Solution:  Specify printing depths only for depths above the pile tip.", "", "", last_line};
}

const Lines Error_29_Messages = {"**** Input Data Error No. 29 ****", "",
                                 "Problem:  A depth above the ground surface was specified for the printing",
                                 "of a p-y curve.", "",
                                 "Solution:  Specify a depth between the ground surface and pile tip.", ""};
const Lines Error_29_Report = {"**** Input Data Error No. 29 ****", "",
                               "Problem:  A depth above the ground surface was specified for the printing ",
                               "          of a p-y curve.", "",
                               "Solution: Specify a depth between the ground surface and pile tip.", ""};

class Curves_Echo : public Echo_Test {
protected:
    static void Set_Tip_Shear(const std::vector<double>& y, const std::vector<double>& v) {
        Tip_And_Side_Curves.i_Tip_Shear_Points = static_cast<int>(y.size());
        for (std::size_t k = 0; k < y.size(); ++k) {
            Tip_And_Side_Curves.Tip_Shear_Y(static_cast<long>(k + 1)) = y[k];
            Tip_And_Side_Curves.Tip_Shear_V(static_cast<long>(k + 1)) = v[k];
        }
    }
    static void Set_Tip_Moment(const std::vector<double>& r, const std::vector<double>& m) {
        Tip_And_Side_Curves.i_Tip_Moment_Points = static_cast<int>(r.size());
        for (std::size_t k = 0; k < r.size(); ++k) {
            Tip_And_Side_Curves.Tip_Moment_Rotation(static_cast<long>(k + 1)) = r[k];
            Tip_And_Side_Curves.Tip_Moment_M(static_cast<long>(k + 1)) = m[k];
        }
    }
    // A pile of the given length (ft) with its ground surface and batter (degrees), and the
    // output depths as the reader leaves them (ascending).
    static void Set_Depths(double length, double ground, double batter_degrees, const std::vector<double>& depths) {
        Pile_Geometry.Pile_Length = length;
        Pile_Geometry.Pile_Batter_Angle = batter_degrees * 3.141592653589793 / 180.0;
        Analysis_Scalars.XGround = ground;
        Run_Options.i_PrintPYCurves = 1;
        PY_Output_Depths.i_Number_of_PY_Output_Depths = static_cast<int>(depths.size());
        for (std::size_t k = 0; k < depths.size(); ++k) {
            PY_Output_Depths.PY_Output_Record(static_cast<long>(k + 1)).Depth = depths[k];
        }
    }
};

TEST_F(Curves_Echo, TipShearTable) {
    Set_Tip_Shear({0.0, 0.5, 1.0}, {0.0, 1500.0, -2.25});
    Write_Tip_Shear_Curve();
    const Lines expected = {
        "",
        "Point     Displacement     Tip Shear Force",
        " No." + Blank(11) + "in" + Blank(18) + "lbs",
        "-----     ------------     ---------------",
        "   1" + Blank(5) + "     0.000" + Blank(10) + "     0.000",
        "   2" + Blank(5) + "     0.500" + Blank(10) + "  1500.000",
        "   3" + Blank(5) + "     1.000" + Blank(10) + "    -2.250",
        "",
        "",
    };
    EXPECT_EQ(After_Heading(Report(), "Shear Resistance Curve at Pile Tip", 9), expected);
    EXPECT_EQ(static_cast<int>(Report().size()), 4 + 9);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

TEST_F(Curves_Echo, TipShearDisplacementsMustStartAtZeroAndRise) {
    struct Case {
        std::vector<double> Y;
        int Failing_Point;  // 0: the curve passes
    };
    const Case cases[] = {
        {{0.1, 0.5, 1.0}, 1}, {{0.0, 0.5, 0.5}, 3}, {{0.0, 0.5, 1.0}, 0},
        {{0.0, 0.4, 0.2}, 3}, {{-0.1}, 1},          {{0.0}, 0},
    };
    for (const Case& c : cases) {
        Restart();
        Set_Tip_Shear(c.Y, std::vector<double>(c.Y.size(), 100.0));
        Write_Tip_Shear_Curve();
        if (c.Failing_Point == 0) {
            EXPECT_EQ(Run_Status.i_Error_Code, 0) << c.Y.size();
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(Report().back(), "");
            continue;
        }
        const Lines block = Error_50_Shear(std::to_string(c.Failing_Point));
        EXPECT_EQ(Run_Status.i_Error_Code, 150) << c.Failing_Point;
        EXPECT_TRUE(Has_Block(Messages(), block)) << c.Failing_Point;
        EXPECT_TRUE(Has_Block(Report(), block)) << c.Failing_Point;
        // The closing empty lines are not written after an error: the block follows the last row.
        const int at = Find_Line(Report(), block[0]);
        ASSERT_GT(at, 0);
        EXPECT_EQ(Report()[static_cast<std::size_t>(at - 1)].substr(0, 4),
                  Right(std::to_string(c.Y.size()), 4));
    }
}

TEST_F(Curves_Echo, TipMomentTableAndItsChecksWithTheirTwoWordings) {
    Restart(2);
    Set_Tip_Moment({0.0, 0.0025, 0.01}, {0.0, 12.5, 40.0});
    Write_Tip_Moment_Curve();
    const Lines expected = {
        "",
        "Point       Rotation             Tip Moment",
        " No." + Blank(10) + "RAD" + Blank(17) + "kN-m",
        "-----     ------------     ---------------",
        "   1" + Blank(2) + "     0.000000" + Blank(8) + "       0.000",
        "   2" + Blank(2) + "     0.002500" + Blank(8) + "      12.500",
        "   3" + Blank(2) + "     0.010000" + Blank(8) + "      40.000",
        "",
        "",
    };
    EXPECT_EQ(After_Heading(Report(), "Moment Resistance Curve at Pile Tip", 9), expected);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);

    Restart();
    Set_Tip_Moment({0.001, 0.002}, {0.0, 1.0});
    Write_Tip_Moment_Curve();
    EXPECT_EQ(Run_Status.i_Error_Code, 150);
    EXPECT_TRUE(Has_Block(Messages(), Error_50_Moment("1", "           increase in totation and magnitude.")));
    EXPECT_TRUE(Has_Block(Report(), Error_50_Moment("1", "           increase in rotation and magnitude.")));

    Restart();
    Set_Tip_Moment({0.0, 0.002, 0.001}, {0.0, 1.0, 2.0});
    Write_Tip_Moment_Curve();
    EXPECT_EQ(Run_Status.i_Error_Code, 150);
    EXPECT_TRUE(Has_Block(Messages(), Error_50_Moment("3", "           increase in rotation and magnitude.")));
    EXPECT_TRUE(Has_Block(Report(), Error_50_Moment("3", "           increase in rotationn and magnitude.")));
}

TEST_F(Curves_Echo, OutputDepthsWithinThePileAreKept) {
    Set_Depths(50.0, 2.0, 0.0, {2.0, 10.0, 50.0});
    Write_PY_Output_Depths();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Run_Options.i_PrintPYCurves, 1);
    EXPECT_EQ(PY_Output_Depths.i_Number_of_PY_Output_Depths, 3);
    const Lines expected = {
        "",
        "Lateral load-transfer (p-y) curves are computed and output at 3 depths.",
        "(Note that load-transfer values are computeded at the specified depths and ",
        "may differ from values computed at nodal points )",
        "",
        "",
        "Depth      Depth Below Pile Head      Depth Below Ground Surface",
        " No." + Blank(17) + "ft" + Blank(25) + "ft",
        "-----      ---------------------      --------------------------",
        "  1" + Right("2.000", 22) + Right("0.000", 27),
        "  2" + Right("10.000", 22) + Right("8.000", 27),
        "  3" + Right("50.000", 22) + Right("48.000", 27),
        "",
        "Depth of ground surface below top of pile = 2.0000 ft",
        "",
        "",
    };
    EXPECT_EQ(After_Heading(Report(), "Specified Depths for Output of p-y Curves", 16), expected);
    EXPECT_EQ(static_cast<int>(Report().size()), 4 + 16);
}

TEST_F(Curves_Echo, DepthBelowTheTipIsInputDataError30) {
    // The depths before the failing one stay kept and the flag keeps the value it reached.
    Set_Depths(50.0, 2.0, 0.0, {2.0, 10.0, 50.0, 51.0, 52.0});
    Write_PY_Output_Depths();
    EXPECT_EQ(Run_Status.i_Error_Code, 130);
    EXPECT_EQ(Run_Options.i_PrintPYCurves, 1);
    EXPECT_EQ(PY_Output_Depths.i_Number_of_PY_Output_Depths, 3);
    const Lines block =
        Error_30("Input Point 4 at 51.00 ft was not printed because it is below the pile tip, at 50.00 ft");
    EXPECT_TRUE(Has_Block(Messages(), block));
    EXPECT_TRUE(Has_Block(Report(), block));
    // The section stops at the error: no table.
    EXPECT_FALSE(Has_Line(Report(), "Depth      Depth Below Pile Head      Depth Below Ground Surface"));
}

TEST_F(Curves_Echo, DepthAboveTheGroundIsInputDataError29WithTwoWordings) {
    Set_Depths(50.0, 2.0, 0.0, {1.0, 10.0});
    Write_PY_Output_Depths();
    EXPECT_EQ(Run_Status.i_Error_Code, 129);
    EXPECT_EQ(Run_Options.i_PrintPYCurves, 0);
    EXPECT_EQ(PY_Output_Depths.i_Number_of_PY_Output_Depths, 0);
    EXPECT_TRUE(Has_Block(Messages(), Error_29_Messages));
    EXPECT_TRUE(Has_Block(Report(), Error_29_Report));

    // A depth above the pile head fails as well when the ground lies above the head.
    Restart();
    Set_Depths(50.0, -5.0, 0.0, {-1.0});
    Write_PY_Output_Depths();
    EXPECT_EQ(Run_Status.i_Error_Code, 129);
}

TEST_F(Curves_Echo, BatteredPileHasItsTipAtTheVerticalDepth) {
    // cos 60 degrees = 0.5: the tip of a 50 ft pile lies 25 ft below the head.
    Set_Depths(50.0, 0.0, 60.0, {25.0});
    Write_PY_Output_Depths();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(PY_Output_Depths.i_Number_of_PY_Output_Depths, 1);

    Restart();
    Set_Depths(50.0, 0.0, 60.0, {20.0, 25.5});
    Write_PY_Output_Depths();
    EXPECT_EQ(Run_Status.i_Error_Code, 130);
    EXPECT_EQ(PY_Output_Depths.i_Number_of_PY_Output_Depths, 1);
    EXPECT_TRUE(Has_Line(Report(),
                         "Input Point 2 at 25.50 ft was not printed because it is below the pile tip, at 25.00 ft"));
}

TEST_F(Curves_Echo, NoOutputDepthsTurnThePrintingOff) {
    Restart(2);
    Set_Depths(20.0, 1.5, 0.0, {});
    Write_PY_Output_Depths();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Run_Options.i_PrintPYCurves, 0);
    const Lines expected = {
        "",
        "Lateral load-transfer (p-y) curves are computed and output at 0 depths.",
        "(Note that load-transfer values are computeded at the specified depths and ",
        "may differ from values computed at nodal points )",
        "",
        "",
        "Depth      Depth Below Pile Head      Depth Below Ground Surface",
        " No." + Blank(17) + "m" + Blank(26) + "m",
        "-----      ---------------------      --------------------------",
        "",
        "Depth of ground surface below top of pile = 1.5000 m",
        "",
        "",
    };
    EXPECT_EQ(After_Heading(Report(), "Specified Depths for Output of p-y Curves", 13), expected);
}

}  // namespace
