// Node forces and the results of a converged case, on deflection shapes whose moments, slopes
// and shears follow by hand: y = x^2 has M = 2 EI and S = 2x at every interior node. Also the
// layouts of the case's report section and plot records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/case_results.h"
#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "base/edit_format.h"
#include "base/run_status.h"
#include "support/reset_records.h"

namespace {

class Case_Results : public ::testing::Test {
protected:
    static constexpr double EI = 1000.0;  // E = 10, I = 100
    static constexpr double H = 2.0;      // increment length
    static constexpr int N = 6;           // nodes

    void SetUp() override {
        Reset_All_Records();
        Unit_Report.Memory_Mode = true;
        Unit_Plot.Memory_Mode = true;
        Unit_Messages.Memory_Mode = true;
        Run_Options.IUNITS = 2;
        Run_Options.i_Analysis_Type = 3;
        Pile_Geometry.i_Number_of_Sections = 1;
        Pile_Geometry.Pile_Length = H * (N - 1);
        Pile_Section(1).i_Section_Type = 11;
        Pile_Section(1).i_Elastic_Shape = 9;
        auto& p = Pile_Property_Points;
        Analysis_Scalars.i_Number_of_Property_Points = 2;
        p.XProp(1) = 0.0;
        p.XProp(2) = Pile_Geometry.Pile_Length;
        for (int k = 1; k <= 2; ++k) {
            p.Prop_Diameter(k) = 0.5;
            p.Prop_Inertia(k) = 100.0;
            p.Prop_Modulus(k) = 10.0;
            p.Prop_Area(k) = 4.0;
        }
        auto& s = Analysis_Scalars;
        s.i_Number_of_Nodes = N;
        s.Increment_Length = H;
        s.i_Head_Load_Type = 1;
        s.i_Print_Increment = 1;
        for (int i = -1; i <= N + 2; ++i) {
            const double x = (i - 1) * H;
            if (i >= 1) Node_Arrays.X_Node(i) = x;
            if (i >= 1) Node_Arrays.EI_Node(i) = EI;
            Node_Arrays.Y_Node(i) = x * x;
        }
        s.Y_Node_0 = H * H;           // x = -h
        s.Y_Node_Minus_1 = 4 * H * H;  // x = -2h
        for (int i = 1; i <= N; ++i) Section_Node_Map.Node_Section(i) = 1;
        Load_Case_Table.i_Number_of_Loads = 1;
        Load_Case_Table.i_Load_Type(1) = 1;
    }
};

TEST_F(Case_Results, ParabolaGivesConstantMomentAndLinearSlope) {
    Analysis_Scalars.Head_Thrust = 0.0;
    for (int i = 1; i <= N; ++i) Compute_Node_Forces(i);
    for (int i = 1; i < N; ++i) {
        EXPECT_DOUBLE_EQ(Node_Arrays.M_Node(i), 2.0 * EI) << i;
        EXPECT_DOUBLE_EQ(Node_Arrays.Slope_Node(i), 2.0 * (i - 1) * H) << i;
    }
    // constant moment: no shear inside; the head shear by the third difference of x^2 is 0
    for (int i = 1; i < N; ++i) EXPECT_NEAR(Node_Arrays.V_Node(i), 0.0, 1e-9) << i;
    // the tip: no moment, tip shear, backward slope (y(n) - y(n-1)) / h = (100 - 64) / 2
    EXPECT_EQ(Node_Arrays.M_Node(N), 0.0);
    EXPECT_DOUBLE_EQ(Node_Arrays.Slope_Node(N), 18.0);
    EXPECT_DOUBLE_EQ(Pile_Maxima.Pile_Head_Slope, 0.0);
}

TEST_F(Case_Results, ThrustAddsQTimesSlopeToTheShear) {
    Analysis_Scalars.Head_Thrust = 3.0;
    for (int i = 1; i <= N; ++i) Compute_Node_Forces(i);
    for (int i = 2; i < N - 1; ++i) EXPECT_NEAR(Node_Arrays.V_Node(i), 3.0 * 2.0 * (i - 1) * H, 1e-9) << i;
    // combined stress |Q|/A + |M| c / I with c = d/2 = 0.25: 3/4 + 2000 * 0.25 / 100
    Compute_Node_Forces(3);
    EXPECT_DOUBLE_EQ(Pile_Maxima.Node_Stress, 0.75 + 5.0);
}

TEST_F(Case_Results, LoadType5TakesThePrescribedSlopeAndStoresHeadMomentAndShear) {
    Analysis_Scalars.i_Head_Load_Type = 5;
    Analysis_Scalars.Head_Slope = 0.125;
    Compute_Node_Forces(1);
    EXPECT_EQ(Pile_Maxima.Pile_Head_Slope, 0.125);
    // M = EI (y2 - 2 y1 + y0) / h^2 = 1000 (4 - 0 + 4) / 4; M2 = M3 = 2000: V = (8000 - 6000 - 2000) / 4
    EXPECT_DOUBLE_EQ(Analysis_Scalars.Head_Moment, 2000.0);
    EXPECT_DOUBLE_EQ(Analysis_Scalars.Head_Shear, 0.0);
}

TEST_F(Case_Results, ConvergedCaseStoresResultsMaximaAndPlotRecords) {
    Node_Arrays.Es_Node.Fill(5.0);
    Write_Load_Case_Results(1, 7, L_True, L_True);
    EXPECT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));
    // the first node of greatest moment is node 1 (ties keep the upper node)
    EXPECT_DOUBLE_EQ(Pile_Maxima.Max_Moment, 2000.0);
    EXPECT_DOUBLE_EQ(Pile_Maxima.Depth_Max_Moment, 0.0);
    EXPECT_EQ(Section_Case_Maxima.i_Node_Max_M(1, 1), 1);
    // soil reaction p = -Es y at node 3: -5 * 16
    EXPECT_DOUBLE_EQ(Node_Arrays.P_Node(3), -80.0);
    EXPECT_DOUBLE_EQ(Case_Node_Results.Case_P(3, 1), -80.0);
    EXPECT_DOUBLE_EQ(Case_Node_Results.Deflection_Envelope(4), 36.0);
    EXPECT_DOUBLE_EQ(Case_Summary.Case_Ytop(1), 0.0);
    EXPECT_DOUBLE_EQ(Case_Summary.Case_Mtop(1), 2000.0);
    const auto& plot = Unit_Plot.Memory_Lines;
    ASSERT_EQ(plot.size(), 2u + N);
    EXPECT_EQ(plot[0].substr(0, 15), "    1    6    2");
    EXPECT_EQ(plot[0].substr(119), "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
    EXPECT_EQ(plot[1].substr(0, 10), "    1    1");
    // node 2: x = 2, y = 4, S = 4, M = 2000, V = 0, p = -20, EI = 1000, not yielded
    EXPECT_EQ(plot[3].substr(0, 108),
              "  0.2000000E+01  0.4000000E+01  0.4000000E+01  0.2000000E+04  0.0000000E+00 -0.2000000E+02"
              "  0.1000000E+04  0");
    EXPECT_EQ(plot[3].substr(119),
              "Line 10(  2) : nodal depth(m), y(m), slope(rad), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");
    // y = 0 x^2 shape never changes sign
    EXPECT_EQ(Case_Summary.i_Zero_Deflection_Points, 0);
}

TEST_F(Case_Results, CaseWithoutSolutionWritesOnlyItsCompletionCode) {
    Case_Summary.Case_Ytop(2) = 7.0;
    Write_Load_Case_Results(2, 30, L_False, L_True);
    Write_Load_Case_Results(3, 0, L_False, L_False);
    const std::vector<std::string> expected_codes = {"    2    0", "    3    2"};
    ASSERT_EQ(Unit_Plot.Memory_Lines.size(), 2u);
    EXPECT_EQ(Unit_Plot.Memory_Lines[0].substr(0, 10), expected_codes[0]);
    EXPECT_EQ(Unit_Plot.Memory_Lines[1].substr(0, 10), expected_codes[1]);
    EXPECT_EQ(Case_Summary.Case_Ytop(2), 7.0);
    EXPECT_TRUE(Unit_Report.Memory_Lines.empty());
}

TEST_F(Case_Results, ZeroDeflectionPointsCountStrictSignChanges) {
    // nodes 1..6 and the point below the tip: + - 0 + - + +; strict changes at the pairs
    // (1,2), (4,5) and (5,6); the zero never counts, nor does the last pair (+ +)
    const double ys[] = {1.0, -1.0, 0.0, 2.0, -2.0, 3.0, 4.0};
    for (int i = 1; i <= N + 1; ++i) Node_Arrays.Y_Node(i) = ys[i - 1];
    Write_Load_Case_Results(1, 6, L_True, L_True);
    EXPECT_EQ(Case_Summary.i_Zero_Deflection_Points, 3);
}

TEST_F(Case_Results, ReportSectionOfAConvergedCase) {
    Load_Case_Table.Load_Condition1(1) = 10.0;
    Load_Case_Table.Load_Condition2(1) = -2.5;
    Load_Case_Table.Axial_Thrust_Load(1) = 100.0;
    Run_Status.ib_PrintNarrowReport = L_True;
    Write_Load_Case_Results(1, 9, L_True, L_True);
    const auto& r = Unit_Report.Memory_Lines;
    ASSERT_GE(r.size(), 20u);
    const std::string dashes(80, '-');
    const std::vector<std::string> head = {
        "", "", dashes, std::string(17, ' ') + "Computed Values of Pile Loading and Deflection",
        std::string(19, ' ') + "for Lateral Loading for Load Case Number 1", dashes, "",
        "Pile-head conditions are Shear and Moment (Loading Type 1)", "",
        "Shear force at pile head                               =       10.000 kN",
        "Applied moment at pile head                            =       -2.500 kN-m",
        "Axial thrust load on pile head                         =      100.000 kN", ""};
    EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 13), head);
    // narrow table: six columns of 11, each followed by a gap of 2
    EXPECT_EQ(r[13], "    Depth      Deflect.      Bending       Shear      Soil Res.     Bending   ");
    EXPECT_EQ(r[15], "   meters       meters        kN-m          kN          kN/m        kN-m^2    ");
    EXPECT_EQ(r[16], "-----------  -----------  -----------  -----------  -----------  -----------  ");
    // node 1: x 0, y 0, M 2000 (F10.0), V 0, p 0, EI 1000 (not above 1000: F10.5)
    EXPECT_EQ(r[17], "      0.000        0.000        2000.        0.000        0.000   1000.00000  ");
    bool found = false;
    for (const auto& line : r)
        if (line == "Number of iterations             =              9") found = true;
    EXPECT_TRUE(found);
}

// The wide node table: ten columns of width 10, and an eleventh with the side-resistance
// option. Every header cell is followed by one blank; in the rows the first nine values are
// followed by one blank, the tenth by none, and the eleventh is preceded by one. The header
// cells are those of the column table; the rows are written by hand with the field rule of the
// report writer (width 10: 0 as F9.2, above 1000 F9.0, above 0.1 F9.4, each after one blank).
TEST_F(Case_Results, WideTableHeaderAndRows) {
    struct Column {
        const char* Header_1;
        const char* Header_2;
        const char* Unit_SI;
    };
    const Column columns[11] = {
        {"   Depth  ", "     X    ", "  meters  "}, {" Deflect. ", "     y    ", "  meters  "},
        {"  Bending ", "  Moment  ", "   kN-m   "}, {"   Shear  ", "   Force  ", "    kN    "},
        {"   Slope  ", "     S    ", "  radians "}, {"   Total  ", "  Stress  ", "   kPa*   "},
        {"  Bending ", " Stiffness", "  kN-m^2  "}, {" Soil Res.", "     p    ", "   kN/m   "},
        {" Soil Spr.", "   Es*h   ", "   kN/m   "}, {" Distrib. ", " Lat. Load", "   kN/m   "},
        {"  Eq. DLL ", " Side Res.", "   kN/m   "},
    };
    // node 1: x 0, y 0, M 2000, V 0 (third difference of x^2), S 0, stress 2000 x 0.25 / 100 = 5,
    // EI 1000, p 0, Es h / 2 = 5 (half an increment at the head), W 1.5, side-resistance share 4 - 1.5
    const char* const node_1[11] = {"      0.00", "      0.00", "     2000.", "      0.00", "      0.00", "    5.0000",
                                    " 1000.0000", "      0.00", "    5.0000", "    1.5000", "    2.5000"};
    // node 2: x 2, y 4, M 2000, V 0, S (16 - 0) / 4 = 4, stress 5, EI 1000, p = -5 x 4, Es h = 10
    const char* const node_2[11] = {"    2.0000", "    4.0000", "     2000.", "      0.00", "    4.0000", "    5.0000",
                                    " 1000.0000", "  -20.0000", "   10.0000", "    1.5000", "    2.5000"};
    for (const bool side : {false, true}) {
        SCOPED_TRACE(side);
        SetUp();
        Node_Arrays.Es_Node.Fill(5.0);
        Node_Arrays.W_Copy.Fill(1.5);
        Node_Arrays.W_Node.Fill(4.0);
        Run_Status.ib_UseSideResistanceMoment = side ? L_True : L_False;
        Write_Load_Case_Results(1, 6, L_True, L_True);
        const int count = side ? 11 : 10;
        std::string h1, h2, units, rule, row_1, row_2;
        for (int k = 0; k < count; ++k) {
            h1 += std::string(columns[k].Header_1) + " ";
            h2 += std::string(columns[k].Header_2) + " ";
            units += std::string(columns[k].Unit_SI) + " ";
            rule += std::string(10, '-') + " ";
            if (k == 10) {
                row_1 += " ";
                row_2 += " ";
            }
            row_1 += node_1[k];
            row_2 += node_2[k];
            if (k <= 8) {
                row_1 += " ";
                row_2 += " ";
            }
        }
        const auto& r = Unit_Report.Memory_Lines;
        ASSERT_GE(r.size(), 19u);
        // the heading and the head conditions of load type 1 take the first 13 lines
        EXPECT_EQ(r[12], "");
        EXPECT_EQ(std::vector<std::string>(r.begin() + 13, r.begin() + 19),
                  (std::vector<std::string>{h1, h2, units, rule, row_1, row_2}));
        // one row per node at a printing increment of 1
        EXPECT_EQ(r[18 + N - 2].size(), row_1.size());
        EXPECT_EQ(r[18 + N - 1], "");
    }
}

// Summary only: a solved case writes nothing to the report, but its completion code and the
// Line 10 record of every node.
TEST_F(Case_Results, SummaryOnlyWritesNoReportLinesButEveryLine10) {
    Run_Status.ib_PrintSummaryOnly = L_True;
    Write_Load_Case_Results(1, 6, L_True, L_True);
    EXPECT_TRUE(Unit_Report.Memory_Lines.empty());
    const auto& plot = Unit_Plot.Memory_Lines;
    ASSERT_EQ(plot.size(), 2u + N);
    EXPECT_EQ(plot[0].substr(119), "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
    EXPECT_EQ(plot[1].substr(0, 10), "    1    1");
    EXPECT_EQ(plot[1].substr(119),
              "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed, 2 = not analyzed");
    for (int i = 1; i <= N; ++i) {
        const std::string label = "Line 10(  " + std::to_string(i) +
                                  ") : nodal depth(m), y(m), slope(rad), M(kN-m), V(kN), p(kN/m), EI(kN-m2)";
        EXPECT_EQ(plot[1 + i].substr(119), label) << i;
    }
    // the results are stored as for a full report
    EXPECT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));
    EXPECT_DOUBLE_EQ(Case_Node_Results.Case_Y(3, 1), 16.0);
}

// Case 1 without solution or not analysed: Line 9 and Line 9a with its code, nothing else.
TEST_F(Case_Results, FirstCaseWithoutSolutionWritesLine9AndLine9aOnly) {
    struct Outcome {
        Logical Analysed;
        const char* Code;
    };
    for (const Outcome& o : {Outcome{L_True, "    1    0"}, Outcome{L_False, "    1    2"}}) {
        SetUp();
        Write_Load_Case_Results(1, 30, L_False, o.Analysed);
        ASSERT_EQ(Unit_Plot.Memory_Lines.size(), 2u) << o.Code;
        EXPECT_EQ(Unit_Plot.Memory_Lines[0].substr(0, 15), "    1    6    2");
        EXPECT_EQ(Unit_Plot.Memory_Lines[1].substr(0, 10), o.Code);
        EXPECT_TRUE(Unit_Report.Memory_Lines.empty());
        EXPECT_FALSE(Is_True(Case_Summary.b_Case_Solved(1)));
    }
}

}  // namespace
