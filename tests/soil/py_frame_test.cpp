// The common frame of the p-y criteria: the p- and y-multipliers read from the modifier table,
// the refusal of a y-multiplier of zero or less, the equivalent depth of the wedge criteria, the
// direction indicator, the relative deflection, the stretch of a printed curve, plot Line 7, and
// the two sweeps of the criteria over a layer's points (and curve directions).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "records/problem_data.h"
#include "records/py_input_tables.h"
#include "records/section_codes.h"
#include "base/run_status.h"
#include "soil/layer_work.h"
#include "soil/py_curve_work.h"
#include "soil/py_frame.h"
#include "soil/py_output_points.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;

class PY_Frame : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units();
    }
    static void Set_Modifiers(std::initializer_list<std::array<double, 3>> rows) {
        PY_Modifier_Table_Type& t = PY_Modifier_Table;
        int j = 0;
        for (const auto& row : rows) {
            ++j;
            t.XPYMod(j) = row[0];
            t.PMult(j) = row[1];
            t.YMult(j) = row[2];
        }
        t.i_Number_of_PYMod_Points = j;
        Run_Status.ib_UsePYModifiers = L_True;
    }
};

TEST_F(PY_Frame, MultipliersInterpolateAndTakeTheLaterOfTwoRowsAtOneDepth) {
    Set_Modifiers({{0.0, 1.0, 1.0}, {10.0, 0.5, 0.5}, {10.0, 0.8, 0.8}, {20.0, 1.0, 1.0}});
    // 5: halfway from 1.0 to 0.5; 10: the later row; 15: halfway from 0.8 to 1.0; 20: the last
    // row; 25: below the table.
    const struct {
        double Depth, Expected;
    } cases[] = {{5.0, 0.75}, {10.0, 0.8}, {15.0, 0.9}, {20.0, 1.0}, {25.0, 1.0}, {-1.0, 1.0}, {0.0, 1.0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(fn_p_Multiplier_at_Depth_X(c.Depth), c.Expected) << "depth " << c.Depth;
        EXPECT_DOUBLE_EQ(fn_y_Multiplier_at_Depth_X(c.Depth), c.Expected) << "depth " << c.Depth;
    }
    Run_Status.ib_UsePYModifiers = L_False;
    for (const auto& c : cases) {
        EXPECT_EQ(fn_p_Multiplier_at_Depth_X(c.Depth), 1.0);
        EXPECT_EQ(fn_y_Multiplier_at_Depth_X(c.Depth), 1.0);
    }
}

TEST_F(PY_Frame, ThePAndYColumnsAreReadSeparately) {
    Set_Modifiers({{0.0, 0.4, 2.0}, {100.0, 0.8, 4.0}});
    EXPECT_DOUBLE_EQ(fn_p_Multiplier_at_Depth_X(25.0), 0.5);
    EXPECT_DOUBLE_EQ(fn_y_Multiplier_at_Depth_X(25.0), 2.5);
    EXPECT_DOUBLE_EQ(fn_p_Multiplier_at_Depth_X(100.0), 0.8);
    EXPECT_DOUBLE_EQ(fn_y_Multiplier_at_Depth_X(100.0), 4.0);
}

TEST_F(PY_Frame, ASingleRowGivesOnlyItsPMultiplierAndOnlyOnItsDepth) {
    Set_Modifiers({{10.0, 0.6, 3.0}});
    EXPECT_EQ(fn_p_Multiplier_at_Depth_X(10.0), 0.6);
    EXPECT_EQ(fn_y_Multiplier_at_Depth_X(10.0), 1.0);
    EXPECT_EQ(fn_p_Multiplier_at_Depth_X(9.0), 1.0);
    EXPECT_EQ(fn_p_Multiplier_at_Depth_X(11.0), 1.0);
}

TEST_F(PY_Frame, AYMultiplierOfZeroOrLessIsRefused) {
    for (double bad : {0.0, -0.5}) {
        SetUp();
        Set_Modifiers({{0.0, 1.0, 1.0}, {10.0, 1.0, bad}});
        EXPECT_FALSE(Check_PY_Modifier_Table());
        EXPECT_EQ(Run_Status.i_Error_Code, 157);
        const std::string value = bad == 0.0 ? "  0.0000E+00" : " -0.5000E+00";
        const std::vector<std::string> block = {
            "**** Input Data Error No. 57 ****", "",
            "Problem:  The y-multiplier of point 2 of the p-y modifiers is " + value + ".",
            "          Deflections are divided by the y-multiplier, so it must be greater than zero.", "",
            "Solution: Correct the y-multiplier of this point in the p-y modifier data.", ""};
        EXPECT_EQ(Messages(), block);
        ASSERT_GE(Report().size(), block.size());
        EXPECT_EQ(std::vector<std::string>(Report().begin(), Report().begin() + 7), block);
    }
}

TEST_F(PY_Frame, TheModifierTableIsNotCheckedWithTheOptionOff) {
    Set_Modifiers({{0.0, 1.0, 0.0}});
    Run_Status.ib_UsePYModifiers = L_False;
    EXPECT_TRUE(Check_PY_Modifier_Table());
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    Set_Modifiers({{0.0, 1.0, 0.5}, {50.0, 0.3, 1.5}});
    EXPECT_TRUE(Check_PY_Modifier_Table());
}

TEST_F(PY_Frame, EquivalentDepthOfTheWedgeCriteria) {
    Set_Layers({{PY_Sand, 24.0, 120.0}, {PY_Soft_Clay, 120.0, 300.0}});
    Analysis_Scalars.XGround = 24.0;
    Layering_Correction_Arrays.XLayerTop_Eq(1) = 0.0;
    Layering_Correction_Arrays.XLayerTop_Eq(2) = 40.0;
    // Layer 1: the depth below ground.
    EXPECT_EQ(PY_Equivalent_Depth(1, 60.0), 36.0);
    // Layer 2 without rock above: 150 - 120 + 40.
    EXPECT_EQ(PY_Equivalent_Depth(2, 150.0), 70.0);
    // Below a rock layer of this pass: the depth below ground.
    Layer_Rock_Flags.i_Rock_Layer_Count = 1;
    EXPECT_EQ(PY_Equivalent_Depth(2, 150.0), 126.0);
    Layer_Rock_Flags.i_Rock_Layer_Count = 0;
    // Not yet computed by the layering correction: the layer top's own depth below ground.
    Layering_Correction_Arrays.XLayerTop_Eq(2) = Not_Computed_Depth;
    EXPECT_EQ(PY_Equivalent_Depth(2, 150.0), 126.0);
}

TEST_F(PY_Frame, AProfileStartingAboveThePileHeadUsesTheDepthBelowItsTop) {
    Set_Layers({{PY_Sand, -60.0, -1.0e-9}, {PY_Soft_Clay, -1.0e-9, 300.0}});
    Analysis_Scalars.XGround = -60.0;
    Layering_Correction_Arrays.XLayerTop_Eq(2) = 5.0;
    // -1e-9 is not below the usual threshold of -1e-8 ...
    EXPECT_DOUBLE_EQ(PY_Equivalent_Depth(2, 100.0), 100.0 + 1.0e-9 + 5.0);
    // ... but it is below the soft clays' SI threshold of -2.54e-10.
    EXPECT_DOUBLE_EQ(PY_Equivalent_Depth(2, 100.0, -2.54e-10), 160.0);
    Soil_Layer_Table.XLayerBottom(1) = -1.0;
    EXPECT_DOUBLE_EQ(PY_Equivalent_Depth(2, 100.0), 160.0);
}

TEST_F(PY_Frame, DirectionIndicatorAndRelativeDeflection) {
    Node_Arrays.Y_Node(4) = 0.25;
    Soil_Movement.Node_Soil_Movement(4) = 0.75;
    Run_Status.ib_Use_Opposite_Direction = L_True;
    EXPECT_EQ(PY_Direction_Indicator(4, 1, 1), -0.5);
    Run_Status.ib_Use_Opposite_Direction = L_False;
    EXPECT_EQ(PY_Direction_Indicator(4, 1, 1), 0.25);
    Run_Options.i_PrintPYCurves = 1;
    EXPECT_EQ(PY_Direction_Indicator(4, 1, 2), 1.0);
    EXPECT_EQ(PY_Direction_Indicator(4, 2, 2), -1.0);
    // The curve is read at |y - y_soil| / ymult.
    EXPECT_EQ(PY_Relative_Deflection(4, 2.0), 0.25);
    EXPECT_EQ(PY_Relative_Deflection_Without_Movement(4, 0.5), 0.5);
}

TEST_F(PY_Frame, PointDepthsComeFromTheNodesOrTheOutputPoints) {
    Set_Mesh(11, 12.0);
    Set_Pile_Width(30.0, 120.0);
    Analysis_Scalars.XGround = 6.0;
    PY_Output_Points.XPYOutput(3) = 50.0;
    PY_Point solution = PY_Point_Depths(3);
    EXPECT_EQ(solution.z, 24.0);
    EXPECT_EQ(solution.z_g, 18.0);
    ASSERT_TRUE(Take_PY_Pile_Width(solution));
    EXPECT_EQ(solution.b, 30.0);
    EXPECT_EQ(PY_Curve_Work.b, 30.0);
    Run_Options.i_PrintPYCurves = 1;
    const PY_Point report = PY_Point_Depths(3);
    EXPECT_EQ(report.X, 24.0);
    EXPECT_EQ(report.z, 50.0);
    EXPECT_EQ(report.z_g, 44.0);
}

TEST_F(PY_Frame, TheExtendOptionStretchesTheWholeCurveToTheEnvelope) {
    PY_Deflection_Table y{};
    for (int k = 1; k <= 17; ++k) y(k) = (k - 1) * 0.5;  // 0 .. 8
    PY_Output_Points.PY_Output_YMax(2) = 12.0;
    PY_Deflection_Table same = y;
    Stretch_PY_Deflections(same, 2);  // solution mode: no stretch
    EXPECT_EQ(same(17), 8.0);
    Run_Options.i_PrintPYCurves = 1;
    same = y;
    Stretch_PY_Deflections(same, 2);  // the option off
    EXPECT_EQ(same(17), 8.0);
    Run_Options.i_ExtendPYCurves = 1;
    PY_Deflection_Table stretched = y;
    Stretch_PY_Deflections(stretched, 2);
    EXPECT_EQ(stretched(17), 12.0);
    EXPECT_EQ(stretched(2), 0.75);
    EXPECT_EQ(stretched(1), 0.0);
    // An envelope within the curve leaves it as it is.
    PY_Output_Points.PY_Output_YMax(2) = 8.0;
    same = y;
    Stretch_PY_Deflections(same, 2);
    EXPECT_EQ(same(17), 8.0);
}

TEST_F(PY_Frame, PlotLine7NumbersTheCurvesByPointAndDirection) {
    PY_Output_Depths.PY_Output_Record(3).Depth = 60.0;
    Write_PY_Plot_Line_7("Line 7:  text ", 3);
    Write_PY_Plot_Line_7("Line 7:  (-) text ", 3, 2, 2);
    ASSERT_EQ(Plot().size(), 2u);
    EXPECT_EQ(Plot()[0], "  0.6000000E+02   17" + std::string(99, ' ') + "Line 7:  text 3");
    EXPECT_EQ(Plot()[1], "  0.6000000E+02   17    2" + std::string(94, ' ') + "Line 7:  (-) text 6");
}

TEST_F(PY_Frame, SoilMovementLoadOnlyWithSoilMovementsOn) {
    Set_Mesh(11, 12.0);
    Node_Arrays.Es_Node(5) = 200.0;
    Node_Arrays.W_Node(5) = 3.0;
    Soil_Movement.Node_Soil_Movement(5) = 0.5;
    Store_Soil_Movement_Load(5);
    EXPECT_EQ(Node_Arrays.W_Node(5), 3.0);
    Run_Status.ib_Soil_Move_All = L_True;
    Store_Soil_Movement_Load(5);
    EXPECT_EQ(Node_Arrays.W_Node(5), 100.0);  // 0.5 x 200, no distributed load
}

// What a sweep did, call by call: "ready", "at i d", "report i d", "store i".
struct Sweep_Log {
    std::vector<std::string> Calls;
    int Fail_At_Point = 0, Fail_At_Direction = 0, Fail_Store_At = 0;
    void Add(const std::string& what, int i, int d = 0) {
        Calls.push_back(what + " " + std::to_string(i) + (d > 0 ? " " + std::to_string(d) : ""));
    }
};

// A point of a sweep: Marked is set by the point step, so a point handed over with it set would
// carry the previous point's value.
struct Swept_Point {
    int i;
    int d;
    bool Marked;
};

void Set_Layer_Points(int first, int last) {
    Analysis_Scalars.i_Current_First_Node = first;
    Analysis_Scalars.i_Current_Last_Node = last;
}

void Wedge_Sweep(Sweep_Log& log, bool ready = true) {
    Sweep_PY_Wedge_Points<Swept_Point>(
        1,
        [&log, ready](int) {
            log.Calls.push_back("ready");
            return ready;
        },
        [&log](int, int i, int d, int, Swept_Point& p) {
            EXPECT_FALSE(p.Marked) << "point " << i << " direction " << d << " starts from the previous one";
            EXPECT_EQ(Section_Codes.i_PY_Direction, d);
            log.Add("at", i, d);
            p = {i, d, true};
            return !(i == log.Fail_At_Point && d == log.Fail_At_Direction);
        },
        [&log](int, int d, int, const Swept_Point& p) { log.Add("report", p.i, d); },
        [&log](int, const Swept_Point& p) {
            log.Add("store", p.i);
            return p.i != log.Fail_Store_At;
        });
}

// Only a count of 2 gives the two printed directions; any other count, as plot Line 6 counts the
// curves, gives one.
TEST_F(PY_Frame, OnlyACountOfTwoGivesTwoCurveDirections) {
    const struct {
        int Count, Directions;
    } cases[] = {{-1, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 1}, {4, 1}};
    for (const auto& c : cases) {
        Section_Codes.i_Number_of_PY_Directions = c.Count;
        EXPECT_EQ(PY_Curve_Directions(), c.Directions) << "count " << c.Count;
    }
    Run_Options.i_PrintPYCurves = 1;
    Set_Layer_Points(1, 2);
    Section_Codes.i_Number_of_PY_Directions = 3;
    Sweep_Log log;
    Wedge_Sweep(log);
    EXPECT_EQ(log.Calls, (std::vector<std::string>{"ready", "at 1 1", "report 1 1", "at 2 1", "report 2 1"}));
}

// Report mode with two directions: each point in both directions, each from a point of zero
// value; an error of the point step in the second direction of point 2 ends the sweep there.
TEST_F(PY_Frame, TheWedgeSweepStopsAtThePointAndDirectionOfAnError) {
    Run_Options.i_PrintPYCurves = 1;
    Section_Codes.i_Number_of_PY_Directions = 2;
    Set_Layer_Points(1, 3);
    Sweep_Log log;
    log.Fail_At_Point = 2;
    log.Fail_At_Direction = 2;
    Wedge_Sweep(log);
    EXPECT_EQ(log.Calls, (std::vector<std::string>{"ready", "at 1 1", "report 1 1", "at 1 2", "report 1 2", "at 2 1",
                                                   "report 2 1", "at 2 2"}));
}

// Solution mode: a store that fails ends the sweep; a layer check that fails, or a layer without
// points, forms no point.
TEST_F(PY_Frame, TheWedgeSweepStopsAtAFailedStoreAndAFailedLayerCheck) {
    Section_Codes.i_Number_of_PY_Directions = 1;
    Set_Layer_Points(4, 6);
    Sweep_Log log;
    log.Fail_Store_At = 5;
    Wedge_Sweep(log);
    EXPECT_EQ(log.Calls, (std::vector<std::string>{"ready", "at 4 1", "store 4", "at 5 1", "store 5"}));
    Sweep_Log refused;
    Wedge_Sweep(refused, false);
    EXPECT_EQ(refused.Calls, std::vector<std::string>{"ready"});
    Set_Layer_Points(6, 5);
    Sweep_Log empty;
    Wedge_Sweep(empty);
    EXPECT_TRUE(empty.Calls.empty());
}

// The plain sweep: one direction whatever the count, a point of zero value at every point, its
// result false after a failed layer check or point step (the point's report or store not made)
// and true for a layer without points.
TEST_F(PY_Frame, ThePlainSweepTakesEachPointFromZeroAndStopsAtAnError) {
    Section_Codes.i_Number_of_PY_Directions = 2;
    Set_Layer_Points(1, 3);
    Sweep_Log log;
    auto sweep = [&log](bool ready, int fail_at) {
        return Sweep_PY_Plain_Points<Swept_Point>(
            1,
            [&log, ready](int) {
                log.Calls.push_back("ready");
                return ready;
            },
            [&log, fail_at](int, int i, Swept_Point& p) {
                EXPECT_FALSE(p.Marked) << "point " << i << " starts from the previous one";
                log.Add("at", i);
                p = {i, 0, true};
                return i != fail_at;
            },
            [&log](int, const Swept_Point& p) { log.Add("report", p.i); },
            [&log](int, const Swept_Point& p) { log.Add("store", p.i); });
    };
    EXPECT_TRUE(sweep(true, 0));
    EXPECT_EQ(log.Calls, (std::vector<std::string>{"ready", "at 1", "store 1", "at 2", "store 2", "at 3", "store 3"}));
    log.Calls.clear();
    Run_Options.i_PrintPYCurves = 1;
    EXPECT_FALSE(sweep(true, 2));
    EXPECT_EQ(log.Calls, (std::vector<std::string>{"ready", "at 1", "report 1", "at 2"}));
    log.Calls.clear();
    EXPECT_FALSE(sweep(false, 0));
    EXPECT_EQ(log.Calls, std::vector<std::string>{"ready"});
    log.Calls.clear();
    Set_Layer_Points(2, 1);
    EXPECT_TRUE(sweep(false, 0));
    EXPECT_TRUE(log.Calls.empty());
}

}  // namespace
