// The p-y curves printed at specified depths: the heading and progress line, plot Line 6 with
// one and two directions and by the kind of each layer's criterion, the numbering of the curves,
// the three modes, the deflection envelope read along the pile (also on a battered pile and at
// the tip), Input Data Error 23, and the regular mesh rebuilt afterwards with its layers and
// sections.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/pile_geometry.h"
#include "soft_clay_fixture.h"
#include "soil/layer_work.h"
#include "soil/py_frame.h"
#include "soil/soil_phases.h"
#include "support/reset_records.h"

namespace {

using namespace soft_clay_test;

constexpr int Increments = 20;  // the regular mesh: 21 nodes 12 in apart over 240 in

// What the stand-ins of these tests saw: the node counts handed to the section map, and the
// layers and points each stand-in criterion was called for.
std::vector<int> Section_Map_Calls;
struct Criterion_Call {
    int Layer, First, Last, Directions;
};
std::vector<Criterion_Call> Criterion_Calls;

void Record_Section_Map(int n) { Section_Map_Calls.push_back(n); }

// A wedge criterion standing for a sand layer: one Line 7 per point and direction, numbered as
// the criteria number their curves.
void Stand_In_Wedge(int k) {
    const int directions = Section_Codes.i_Number_of_PY_Directions;
    Criterion_Calls.push_back({k, Analysis_Scalars.i_Current_First_Node, Analysis_Scalars.i_Current_Last_Node, directions});
    for (int i = Analysis_Scalars.i_Current_First_Node; i <= Analysis_Scalars.i_Current_Last_Node; ++i)
        for (int d = 1; d <= directions; ++d) Write_PY_Plot_Line_7("Line 7:  wedge no. ", i, d, directions);
}

// A plain criterion standing for a rock layer: one Line 7 per point.
void Stand_In_Plain(int k) {
    Criterion_Calls.push_back({k, Analysis_Scalars.i_Current_First_Node, Analysis_Scalars.i_Current_Last_Node, 1});
    for (int i = Analysis_Scalars.i_Current_First_Node; i <= Analysis_Scalars.i_Current_Last_Node; ++i)
        Write_PY_Plot_Line_7("Line 7:  plain no. ", i);
}

// The engine's criteria with the stand-ins in place of sand (wedge) and weak rock (plain).
std::vector<PY_Criterion> Criteria_With_Stand_Ins() {
    const std::span<const PY_Criterion> table = PY_Criteria_Table();
    std::vector<PY_Criterion> criteria(table.begin(), table.end());
    for (PY_Criterion& criterion : criteria) {
        if (criterion.Code == PY_Sand) criterion.Compute = Stand_In_Wedge;
        if (criterion.Code == PY_Weak_Rock) criterion.Compute = Stand_In_Plain;
    }
    return criteria;
}

class Printed_PY_Curves : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Set_Soft_Clay_Profile(PY_Soft_Clay);
        Run_Options.i_Number_of_Pile_Increments = Increments;
        Run_Options.i_PrintPYCurves = 1;
        Section_Map_Calls.clear();
        Criterion_Calls.clear();
        Envelope.Fill(0.0);
    }
    static void Depths(std::initializer_list<double> depths) {
        int i = 0;
        for (double d : depths) PY_Output_Depths.PY_Output_Record(++i).Depth = d;
        PY_Output_Depths.i_Number_of_PY_Output_Depths = i;
    }
    static std::vector<std::string> Plot_Labels(const std::string& start) {
        std::vector<std::string> labels;
        for (const std::string& line : Plot())
            if (line.size() > 119 && line.compare(119, start.size(), start) == 0) labels.push_back(line.substr(119));
        return labels;
    }
    // Every node of the regular mesh in place, with its layers and the section map rebuilt.
    static void Expect_Regular_Mesh(int N, double length, double batter = 0.0) {
        EXPECT_EQ(Analysis_Scalars.i_Number_of_Nodes, N + 1);
        EXPECT_EQ(Analysis_Scalars.Increment_Length, length / N);
        for (int i = 1; i <= N + 1; ++i) {
            const double x = i <= N ? (i - 1) * (length / N) : length;
            EXPECT_EQ(Node_Arrays.X_Node(i), x) << "node " << i;
            EXPECT_EQ(Node_Arrays.Z_Node(i), x * std::cos(batter)) << "node " << i;
        }
        EXPECT_EQ(Section_Map_Calls, std::vector<int>{N + 1});
    }
    PY_Curve_Print_Services Services() { return {&Envelope, Record_Section_Map}; }
    Fixed_Array<double, 1, Max_Nodes> Envelope{};
};

TEST_F(Printed_PY_Curves, ThreeDepthsInOneLayerGiveThreeCurvesAndTheMeshIsRebuilt) {
    Depths({24.0, 60.0, 120.0});
    Report_PY_Curves_at_Specified_Depths(0, Services());
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"", "Computing p-y curves for output at user-specified depths."}));
    const std::vector<std::string> heading = {"", std::string(80, '-'),
                                              std::string(20, ' ') + "p-y Curves Reported for Specified Depths",
                                              std::string(80, '-'), ""};
    EXPECT_EQ(std::vector<std::string>(Report().begin(), Report().begin() + 5), heading);
    ASSERT_FALSE(Plot().empty());
    EXPECT_EQ(Plot()[0], Plot_Line("    3", "Line 6 : number of output p-y curves"));
    const std::string label = "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. ";
    EXPECT_EQ(Plot_Labels("Line 7:"), (std::vector<std::string>{label + "1", label + "2", label + "3"}));
    EXPECT_EQ(Plot()[1].substr(0, 20), "  0.2400000E+02   17");
    EXPECT_EQ(Plot()[37].substr(0, 20), "  0.1200000E+03   17");
    // each curve at its own depth: the block of the second at 5 ft gives the hand values
    EXPECT_EQ(Index_Of(Report(), Value_Line("Depth of p-y curve below pile head", "       5.000 ft")), 60u);
    EXPECT_LT(Index_Of(Report(), Value_Line("Static pu_s for flat ground", "     250.000 lb/in")), Report().size());
    // three empty lines after the layer
    EXPECT_EQ(std::vector<std::string>(Report().end() - 3, Report().end()), std::vector<std::string>(3, ""));
    Expect_Regular_Mesh(Increments, 240.0);
    EXPECT_EQ(Layer_Node_Ranges.i_FirstNodeInLayer(1), 1);
    EXPECT_EQ(Layer_Node_Ranges.i_BottomNodeInLayer(1), 21);
    EXPECT_EQ(PY_Output_Points.XPYOutput(3), 120.0);
}

TEST_F(Printed_PY_Curves, LineSixCountsTheCurvesOfEachLayersCriterion) {
    // sand (a wedge) to 5 ft, weak rock to 10 ft, frozen soil below: depths 2, 4 ft in the sand,
    // 8 ft in the rock, 15 ft in the frozen soil
    Set_Layers({{PY_Sand, 0.0, 60.0}, {PY_Weak_Rock, 60.0, 120.0}, {PY_Frozen_Soil, 120.0, 240.0}});
    Depths({24.0, 48.0, 96.0, 180.0});
    const struct {
        double Slope_Degrees;
        const char* Count;
        std::vector<std::string> Labels;
    } cases[] = {
        // one direction: one curve per depth, the frozen soil's included, numbered by depth
        {0.0, "    4", {"Line 7:  wedge no. 1", "Line 7:  wedge no. 2", "Line 7:  plain no. 3"}},
        // two directions: two per point of the wedge criterion, d + 2 (i - 1); one for the rock
        {10.0,
         "    5",
         {"Line 7:  wedge no. 1", "Line 7:  wedge no. 2", "Line 7:  wedge no. 3", "Line 7:  wedge no. 4",
          "Line 7:  plain no. 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Slope_Degrees);
        Plot().clear();
        Criterion_Calls.clear();
        Section_Map_Calls.clear();
        Pile_Geometry.Effective_Slope_Angle = c.Slope_Degrees * 3.141592653589793 / 180.0;
        Report_PY_Curves_at_Specified_Depths(0, Services(), Criteria_With_Stand_Ins());
        ASSERT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_EQ(Plot()[0], Plot_Line(c.Count, "Line 6 : number of output p-y curves"));
        EXPECT_EQ(Plot_Labels("Line 7:"), c.Labels);
        ASSERT_EQ(Criterion_Calls.size(), 2u);
        EXPECT_EQ(Criterion_Calls[0].First, 1);
        EXPECT_EQ(Criterion_Calls[0].Last, 2);
        EXPECT_EQ(Criterion_Calls[1].First, 3);
        EXPECT_EQ(Criterion_Calls[1].Last, 3);
        EXPECT_EQ(Criterion_Calls[0].Directions, c.Slope_Degrees > 0.0 ? 2 : 1);
    }
}

TEST_F(Printed_PY_Curves, SlopingGroundNumbersTheSoftClayCurvesByDirection) {
    Pile_Geometry.Ground_Slope_Angle = Pile_Geometry.Effective_Slope_Angle = 10.0 * 3.141592653589793 / 180.0;
    Depths({24.0, 60.0, 120.0});
    Report_PY_Curves_at_Specified_Depths(0, Services());
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Plot()[0], Plot_Line("    6", "Line 6 : number of output p-y curves"));
    std::vector<std::string> expected;
    for (int n = 1; n <= 6; ++n)
        expected.push_back(std::string("Line 7:  ") + (n % 2 == 1 ? "(+)" : "(-)") +
                           " Soft clay p-y curve depth (in), no. p-y points on curve no. " + std::to_string(n));
    EXPECT_EQ(Plot_Labels("Line 7:"), expected);
}

TEST_F(Printed_PY_Curves, NoDepthsGiveLineSixOfZero) {
    Depths({});
    Report_PY_Curves_at_Specified_Depths(0, Services());
    EXPECT_EQ(Plot(), std::vector<std::string>{Plot_Line("    0", "Line 6 : number of output p-y curves")});
    Expect_Regular_Mesh(Increments, 240.0);
}

TEST_F(Printed_PY_Curves, ModeOnePlacesThePointsAndPrintsNothing) {
    Pile_Geometry.Pile_Batter_Angle = 0.5;
    Set_Mesh(7, 40.0);  // whatever mesh stands before the load cases
    Depths({24.0, 60.0});
    Report_PY_Curves_at_Specified_Depths(1, Services());
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_TRUE(Report().empty());
    EXPECT_TRUE(Plot().empty());
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Section_Map_Calls.empty());
    // the points stay in the node arrays for the load cases to re-mesh
    EXPECT_EQ(Node_Arrays.Z_Node(2), 60.0);
    EXPECT_EQ(Node_Arrays.X_Node(2), 60.0 / std::cos(0.5));
    EXPECT_EQ(Node_Arrays.X_Node(3), 80.0);
    EXPECT_EQ(PY_Output_Points.XPYOutput(1), 24.0);
    EXPECT_EQ(Analysis_Scalars.i_Number_of_Nodes, 7);
}

TEST_F(Printed_PY_Curves, ModeTwoStretchesEachCurveToTheEnvelopeThere) {
    Run_Options.i_ExtendPYCurves = 1;
    // |y| largest at the head: 10 in at node 1 falling by 0.4 in a node
    for (int i = 1; i <= 21; ++i) Envelope(i) = 10.0 - 0.4 * (i - 1);
    Depths({60.0, 66.0, 234.0});
    Report_PY_Curves_at_Specified_Depths(2, Services());
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Messages()[1], "Computing p-y curves for output at user-specified depths.");
    // linear between the nodes: 10 - 0.4 x / 12
    EXPECT_DOUBLE_EQ(PY_Output_Points.PY_Output_YMax(1), 8.0);
    EXPECT_DOUBLE_EQ(PY_Output_Points.PY_Output_YMax(2), 7.8);
    EXPECT_DOUBLE_EQ(PY_Output_Points.PY_Output_YMax(3), 2.2);
    // the last rows: stretched to 8.0 in and 7.8 in; at 234 in the envelope (2.2 in) stays
    // below 8.5 y50 = 2.55 in and the curve keeps its own deflections
    const std::vector<std::string> lines_8 = Plot_Labels("Line 8(17)");
    ASSERT_EQ(lines_8.size(), 3u);
    std::vector<std::string> last_rows;
    for (const std::string& line : Plot())
        if (line.size() > 119 && line.compare(119, 10, "Line 8(17)") == 0) last_rows.push_back(line.substr(0, 15));
    EXPECT_EQ(last_rows, (std::vector<std::string>{"  0.8000000E+01", "  0.7800000E+01", "  0.2550000E+01"}));
    Expect_Regular_Mesh(Increments, 240.0);
}

TEST_F(Printed_PY_Curves, OnABatteredPileTheEnvelopeIsReadAlongThePile) {
    // 30 degrees of batter: the depth of 5 ft lies 69.28 in along the pile, where the envelope
    // of the nodes (along the pile) is 1 + 69.28 / 12 = 6.7735 in (at 60 in, the vertical
    // depth, it would read 6.0 in, a point nearer the head).
    const double batter = 30.0 * 3.141592653589793 / 180.0;
    Pile_Geometry.Pile_Batter_Angle = batter;
    Pile_Geometry.Effective_Slope_Angle = 0.0;
    for (int i = 1; i <= 21; ++i) Envelope(i) = i;
    Depths({60.0});
    Report_PY_Curves_at_Specified_Depths(2, Services());
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_NEAR(PY_Output_Points.PY_Output_YMax(1), 1.0 + 60.0 / std::cos(batter) / 12.0, 1e-12);
    Expect_Regular_Mesh(Increments, 240.0, batter);
}

TEST_F(Printed_PY_Curves, ADepthAtTheTipReadsTheEnvelopeOfTheTipNode) {
    // 22 increments of 100.3 in: 22 x (100.3 / 22) falls short of 100.3 by rounding, and the tip
    // still reads its own node
    Run_Options.i_Number_of_Pile_Increments = 22;
    Pile_Geometry.Pile_Length = 100.3;
    ASSERT_LT(22 * (100.3 / 22), 100.3);
    for (int i = 1; i <= 23; ++i) Envelope(i) = i;
    Depths({100.3});
    Report_PY_Curves_at_Specified_Depths(2, Services());
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_NEAR(PY_Output_Points.PY_Output_YMax(1), 23.0, 1e-9);
    Expect_Regular_Mesh(22, 100.3);
}

TEST_F(Printed_PY_Curves, ADepthAboveTheGroundIsInputDataError23) {
    Analysis_Scalars.XGround = 30.0;
    Set_Layers({{PY_Soft_Clay, 30.0, 240.0}});
    Depths({12.0, 24.0, 60.0});
    Report_PY_Curves_at_Specified_Depths(0, Services());
    EXPECT_EQ(Run_Status.i_Error_Code, 123);
    const std::vector<std::string> block = {"**** Input Data Error No. 23 (This error is non-fatal) ****",
                                            "p-y curves cannot be generated at depth number 1",
                                            "The specified depth for the generated p-y curve is 12.000 in",
                                            "This depth is above the ground surface for this soil profile.",
                                            "The elevation of the ground surface is 30.000 in below the top of the pile."};
    EXPECT_EQ(std::vector<std::string>(Messages().begin() + 2, Messages().end()), block);
    EXPECT_EQ(std::vector<std::string>(Report().end() - 5, Report().end()), block);  // no sentence
    EXPECT_EQ(Plot(), std::vector<std::string>{Plot_Line("  0.1200000E+02    0", "Line 7:  p-y curve depth, no. p-y points")});
    Expect_Regular_Mesh(Increments, 240.0);
}

TEST_F(Printed_PY_Curves, ACriterionErrorEndsThePrintingWhereItStands) {
    Clay clay;
    clay.c_psf = 0.0;
    Set_Soft_Clay_Profile(PY_Soft_Clay, clay);
    Depths({60.0, 120.0});
    Report_PY_Curves_at_Specified_Depths(0, Services());
    EXPECT_EQ(Run_Status.i_Error_Code, 112);
    // the run ends: the temporary points are left as they are
    EXPECT_EQ(Node_Arrays.X_Node(2), 120.0);
    EXPECT_TRUE(Section_Map_Calls.empty());
}

TEST_F(Printed_PY_Curves, SlotsBeyondTheMeshAreLeftAsTheyWere) {
    // a mesh of 4 increments and six depths: points 6 .. 7 lie beyond the tip node (5)
    Run_Options.i_Number_of_Pile_Increments = 4;
    for (int i = 6; i <= 7; ++i) Node_Arrays.X_Node(i) = Node_Arrays.Z_Node(i) = -1.0;
    Depths({12.0, 24.0, 36.0, 48.0, 60.0, 72.0, 84.0});
    Report_PY_Curves_at_Specified_Depths(0, Services());
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Plot()[0], Plot_Line("    7", "Line 6 : number of output p-y curves"));
    Expect_Regular_Mesh(4, 240.0);
    for (int i = 6; i <= 7; ++i) {
        EXPECT_EQ(Node_Arrays.X_Node(i), -1.0);
        EXPECT_EQ(Node_Arrays.Z_Node(i), -1.0);
    }
}

}  // namespace
