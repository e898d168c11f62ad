// The section analysis through the entry point: bending-properties-only runs of elastic,
// user-curve, drilled-shaft and steel-pipe sections (thrusts as fractions and as forces), a pile
// analysis of elastic-plastic sections with its node capacities, and a run whose input names no
// system of units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/run_status.h"
#include "records/mc_curve_tables.h"
#include "records/node_arrays.h"
#include "records/problem_data.h"
#include "support/data_file_run.h"

namespace {

using Lines = std::vector<std::string>;

class Section_Run : public Data_File_Run_Test {
protected:
    Section_Run() : Data_File_Run_Test("section") {}

    // The plot records whose label (from column 120) starts with label.
    std::vector<std::string> Records(const std::string& label) {
        std::vector<std::string> found;
        for (const std::string& line : Folder.Lines("plot.txt"))
            if (line.size() > 119 && line.compare(119, label.size(), label) == 0) found.push_back(line);
        return found;
    }
    bool Has_Line(const std::string& file, const std::string& text) {
        for (const std::string& line : Folder.Lines(file))
            if (line == text) return true;
        return false;
    }
};

// E = 3000 psi and It = 100 in^4: every point M = EI phi with EI = 300 kip-in^2, MC_Mn = 4.5e8
// in-lbs, for each of the two thrusts; the run ends normally.
TEST_F(Section_Run, ElasticSectionBendingOnlyEndsNormally) {
    EXPECT_EQ(Run_Fixture("elastic_bending_only.vin"), 0);
    const MC_Curve_Tables_Type& t = MC_Curve_Tables;
    for (int j = 1; j <= 2; ++j) {
        ASSERT_EQ(t.i_MC_Num_Points(1, j), 150);
        for (int i = 1; i <= 150; ++i) EXPECT_DOUBLE_EQ(t.MC_Moment(1, j, i), 300.0 * t.MC_Curvature(1, j, i));
        EXPECT_EQ(t.MC_Mn(1, j), 4.5e8);
        EXPECT_EQ(t.MC_Mn_Bot(1, j), 2.25e8);
    }
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(2), 50.0);
    const Lines plot = Folder.Lines("plot.txt");
    // Line 1, Line 2, Line 3e, then per thrust Line 4e with 150 Lines 5e and Line 4eb with 150 Lines 5eb
    ASSERT_EQ(plot.size(), 3u + 2u * 302u);
    EXPECT_EQ(plot[2].substr(0, 5), "    2");
    EXPECT_EQ(Records("Line 4e :")[1].substr(0, 45), "  150            0.5000000E+02  0.4500000E+06");
    for (std::size_t k = 1; k < plot.size(); ++k) {
        ASSERT_GT(plot[k].size(), 119u) << k;
        EXPECT_EQ(plot[k].substr(118, 6), " Line ") << k;
    }
    EXPECT_TRUE(Has_Line("report.txt", "Moment-curvature properties were derived from elastic section properties"));
    EXPECT_TRUE(Has_Line("messages.txt", "Completed computing nonlinear bending stiffness of EI only section 1"));
}

// A section with user curves replaces the run's five thrusts by its own three, for the section
// after it too; each two-point curve becomes 149 points.
TEST_F(Section_Run, UserCurvesReplaceTheThrustsOfLaterSections) {
    EXPECT_EQ(Run_Fixture("user_then_elastic_bending_only.vin"), 0);
    EXPECT_EQ(Axial_Thrust_List.i_Number_of_Thrusts, 3);
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(3), 200.0);
    const MC_Curve_Tables_Type& t = MC_Curve_Tables;
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(t.i_MC_Num_Points(1, j), 149);
        EXPECT_EQ(t.MC_Mn(1, j), 3.0e6);
        EXPECT_EQ(t.i_MC_Num_Points(2, j), 150);
    }
    EXPECT_EQ(t.i_MC_Num_Points(2, 4), 0);
    EXPECT_EQ(Records("Line 3b")[0].substr(0, 5), "    3");
    EXPECT_EQ(Records("Line 3e")[0].substr(0, 5), "    3");
    const Lines counts = Records("Line 4e :");
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts[2].substr(0, 30), "  150            0.2000000E+03");
    EXPECT_TRUE(Has_Line("report.txt", "Moment-Curvature properties for Section 1 were determined from input nonlinear "));
}

// A steel pipe 24 in by 0.5 in without thrust, bending properties only: its property block and
// capacities on the report and its curve of 94 points ending just below Mp = Z Fy = 9942
// in-kips, the nominal moment stored in in-lbs.
TEST_F(Section_Run, SteelPipeBendingOnlyEndsNormally) {
    EXPECT_EQ(Run_Fixture("steel_pipe_bending_only.vin"), 0);
    const MC_Curve_Tables_Type& t = MC_Curve_Tables;
    ASSERT_EQ(t.i_MC_Num_Points(1, 1), 94);
    EXPECT_GT(t.MC_Moment(1, 1, 94), 0.98 * 9942.0);
    EXPECT_LT(t.MC_Moment(1, 1, 94), 9942.0);
    EXPECT_EQ(t.MC_Mn(1, 1), 1000.0 * t.MC_Moment(1, 1, 94));
    EXPECT_TRUE(Has_Line("report.txt", "Dimensions and Properties of Steel Pipe Pile:"));
    EXPECT_TRUE(Has_Line("report.txt", "Nominal Axial Tensile Capacity                         =    -1328.894 kips    "));
    EXPECT_TRUE(Has_Line("messages.txt", "Completed computing nonlinear bending stiffness of EI only section 1"));
}

// Thrusts entered as fractions: each section turns them into forces from its own capacities,
// not from the forces the section before it left in the list. The shaft (Pn 4140, Tn -720
// kips) computes -72, 0 and 414 kips; the pipe (1328.894 kips either way) -132.889, 0 and
// 132.889; the fraction 1 is a capacity and is dropped by both.
TEST_F(Section_Run, EverySectionConvertsTheFractionsEntered) {
    EXPECT_EQ(Run_Fixture("shaft_and_pipe_fractions.vin"), 0);
    const MC_Curve_Tables_Type& t = MC_Curve_Tables;
    for (int s = 1; s <= 2; ++s) {
        for (int j = 1; j <= 3; ++j) EXPECT_GT(t.i_MC_Num_Points(s, j), 1) << s << " " << j;
        EXPECT_EQ(t.i_MC_Num_Points(s, 4), 0) << s;
    }
    // the list left behind is the pipe's
    EXPECT_EQ(Axial_Thrust_List.i_Number_of_Thrusts, 3);
    EXPECT_NEAR(Axial_Thrust_List.MC_Thrust(1), -132.889, 1e-3);
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(2), 0.0);
    EXPECT_NEAR(Axial_Thrust_List.MC_Thrust(3), 132.889, 1e-3);
    // the shaft under 414 kips has a larger nominal moment than without thrust
    EXPECT_GT(t.MC_Mn(1, 3), t.MC_Mn(1, 2));
    EXPECT_TRUE(Has_Line("report.txt", "Dimensions and Properties of Drilled Shaft (Bored Pile):"));
    EXPECT_TRUE(Has_Line("report.txt", "Dimensions and Properties of Steel Pipe Pile:"));
}

// Thrusts entered as forces: a thrust beyond the first section's capacity is dropped for that
// section only; the stronger section after it still computes its curve.
TEST_F(Section_Run, ThrustDroppedByOneSectionStaysForTheNext) {
    EXPECT_EQ(Run_Fixture("pipe_then_shaft_forces.vin"), 0);
    const MC_Curve_Tables_Type& t = MC_Curve_Tables;
    EXPECT_GT(t.i_MC_Num_Points(1, 1), 1);
    EXPECT_EQ(t.i_MC_Num_Points(1, 2), 0);
    EXPECT_GT(t.i_MC_Num_Points(2, 2), 1);
    EXPECT_EQ(Axial_Thrust_List.i_Number_of_Thrusts, 2);
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(2), 2000.0);
}

// The first run of a process without a "Units" line has no unit system: Runtime Error 73.
TEST_F(Section_Run, NoUnitSystemIsRuntimeError73) {
    EXPECT_EQ(Run_Fixture("elastic_bending_only_no_units.vin"), 273);
    EXPECT_TRUE(Has_Line("report.txt", "**** Runtime Error No. 73 ****"));
    EXPECT_TRUE(Records("Line 3e").empty());
}

// Two elastic-plastic sections of a pile analysis: the circular upper one gives every node its
// Mp of 5000 kN-m and shear capacity of 300 kN; the general lower one interpolates Mp from 6000
// at its top to 4000 at the tip, 5000 at 22.5 m, with its 400 kN throughout.
TEST_F(Section_Run, ElasticPlasticPileHasItsNodeCapacities) {
    EXPECT_EQ(Run_Fixture("elastic_plastic_pile_si.vin"), 0);
    EXPECT_EQ(Analysis_Scalars.i_Number_of_Nodes, 101);
    for (int i = 1; i <= 51; ++i) {
        EXPECT_EQ(Node_Arrays.Mn_Node(i), 5000.0) << i;
        EXPECT_EQ(Node_Arrays.Vcap_Node(i), 300.0) << i;
    }
    EXPECT_NEAR(Node_Arrays.Mn_Node(76), 5000.0, 1e-9);
    EXPECT_NEAR(Node_Arrays.Mn_Node(101), 4000.0, 1e-9);
    EXPECT_NEAR(Node_Arrays.Mn_Node(52), 6000.0 - 2000.0 * 0.3 / 15.0, 1e-9);
    for (int i = 52; i <= 101; ++i) EXPECT_EQ(Node_Arrays.Vcap_Node(i), 400.0) << i;
    EXPECT_TRUE(Is_True(MC_Curve_Tables.b_MC_Yield_Curves));
    EXPECT_EQ(Records("Line 3f").size(), 2u);
    EXPECT_EQ(Records("Line 4fb").size(), 2u);
    EXPECT_TRUE(Has_Line("messages.txt", "Start of computing elastic-plastic stiffness and moment capacity of Section 2"));
}

// The fractions run's reports: each section lists the thrusts it converted from its own
// capacities (the fraction 1 dropped, with the line that says so), plot Line 3d with the kept
// count, its curve records and its capacity summary.
TEST_F(Section_Run, FractionsRunReportsEachSectionsOwnThrusts) {
    EXPECT_EQ(Run_Fixture("shaft_and_pipe_fractions.vin"), 0);
    const Lines report = Folder.Lines("report.txt");
    int counts = 0;
    int dropped = 0;
    for (const std::string& line : report) {
        if (line == "Number of Axial Thrust Force Values Determined from Input Data = 3") ++counts;
        if (line == "The following computations were performed only for the axial thrust values in the valid range.") ++dropped;
    }
    EXPECT_EQ(counts, 2);
    EXPECT_EQ(dropped, 2);
    EXPECT_TRUE(Has_Line("report.txt", "      3              413.998"));
    EXPECT_TRUE(Has_Line("report.txt", "      1             -132.889"));
    EXPECT_TRUE(Has_Line("report.txt", "   Summary of Results for Nominal Moment Capacity for Section 1"));
    EXPECT_TRUE(Has_Line("report.txt", "   Summary of Results for Nominal Moment Capacity for Section 2"));
    const std::vector<std::string> lines_3d = Records("Line 3d");
    ASSERT_EQ(lines_3d.size(), 2u);
    for (const std::string& line : lines_3d) EXPECT_EQ(line.substr(0, 5), "    3");
    EXPECT_EQ(Records("Line 4acde").size(), 6u);
    // the shaft's third curve: its thrust 0.1 x 4139.978 kips and its capacity
    EXPECT_EQ(Records("Line 4acde")[2].substr(15, 15), "  0.4139978E+03");
    EXPECT_EQ(Records("Line 4acde")[2].substr(45, 15), "  0.4139978E+04");
}

// An SI shaft in a narrow report with the elastoplastic option: the narrow table, the
// elastoplastic block in SI units, the four-point curves with their yield point in the tables,
// and the elastoplastic plot records, labelled as the computed curve's in SI runs.
TEST_F(Section_Run, SIShaftNarrowReportWithElastoplasticCurves) {
    EXPECT_EQ(Run_Fixture("shaft_si_narrow_elastoplastic.vin"), 0);
    EXPECT_TRUE(Has_Line("report.txt", "     Bending            Bending            Bending           Depth to       Run"));
    EXPECT_TRUE(Has_Line("report.txt", "      rad/m              kN-m               kN-m2               m              "));
    EXPECT_TRUE(Has_Line("report.txt", " No.                       kN           kN-m           kN            kN-m        kN-m^2   "));
    const MC_Curve_Tables_Type& t = MC_Curve_Tables;
    for (int j = 1; j <= 2; ++j) {
        EXPECT_EQ(t.i_MC_Num_Points(1, j), 4);
        EXPECT_EQ(t.i_MC_Yield_Point(1, j), 3);
        EXPECT_EQ(t.MC_Moment(1, j, 3), t.MC_Moment(1, j, 4));
    }
    EXPECT_TRUE(Is_True(t.b_MC_Yield_Curves));
    ASSERT_EQ(Records("Line 4ace").size(), 2u);
    const Lines plot = Folder.Lines("plot.txt");
    std::size_t at = 0;
    while (at < plot.size() && (plot[at].size() < 128 || plot[at].compare(119, 9, "Line 4ace") != 0)) ++at;
    ASSERT_LT(at + 4, plot.size());
    EXPECT_EQ(plot[at + 1].substr(119, 69), "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1");
    EXPECT_EQ(plot[at + 4].substr(plot[at + 4].size() - 21), ", AxLd#=1, CurvPnt#=4");
}

}  // namespace

namespace {

// A confined rectangle with hoops and hardening bars and an H-pile, read from the SECTIONS block
// and computed for two thrusts: both blocks and both curves, the H-pile's last moment just below
// Z Fy = 50 x 116.567 = 5828 in-kips, and a normal end of the run.
TEST_F(Section_Run, RectangleAndHPileBendingOnlyEndNormally) {
    EXPECT_EQ(Run_Fixture("rectangle_and_h_pile_bending_only.vin"), 0);
    const MC_Curve_Tables_Type& t = MC_Curve_Tables;
    EXPECT_TRUE(Has_Line("report.txt", "Dimensions and Properties of Rectangular Concrete Pile:"));
    EXPECT_TRUE(Has_Line("report.txt", "Confined Section"));
    EXPECT_TRUE(Has_Line("report.txt", "Dimensions and Properties of Steel H Strong Axis:"));
    for (int j = 1; j <= 2; ++j) {
        EXPECT_GT(t.i_MC_Num_Points(1, j), 10) << j;
        const int n = t.i_MC_Num_Points(2, j);
        ASSERT_GT(n, 10) << j;
        EXPECT_LT(t.MC_Moment(2, j, n), 5828.4);
        EXPECT_GT(t.MC_Moment(2, j, n), 0.95 * 5828.4);
    }
}

}  // namespace
