// Whole runs through VGO: an elastic pile (b = 24 in, 50 ft, 100 increments of 6 in) in one layer
// of cemented silt, whose soil reaction balances the head shear and whose p-y curve printed at
// 5 ft is the hand curve (gfortran's records of tests/soil/cemented_silt_reference.f90), the
// reaction found there lying on it; and a pile in soft clay over stiff clay with the layering
// correction, whose report table and printed curve carry the equivalent depth of the stiff clay,
// the same whether the stiff clay is entered from the soft clay's bottom, below it or above it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/case_results.h"
#include "records/node_arrays.h"
#include "run/case_run_helpers.h"
#include "support/data_file_run.h"

namespace {

class Cemented_Silt_Run : public Data_File_Run_Test {
protected:
    Cemented_Silt_Run() : Data_File_Run_Test("cemented_silt") {}

    // V + integral of p dx over the pile, by trapezoids between the nodes (which the difference
    // equations telescope into), and the moment of the reaction about the head.
    static void Expect_Balance(double head_shear, double increment) {
        const int n = Analysis_Scalars.i_Number_of_Nodes;
        double force = 0.0, moment = 0.0;
        for (int i = 1; i < n; ++i) {
            const double x1 = (i - 1) * increment, x2 = i * increment;
            const double p1 = Case_Node_Results.Case_P(i, 1), p2 = Case_Node_Results.Case_P(i + 1, 1);
            force += 0.5 * (p1 + p2) * increment;
            moment += 0.5 * (p1 * x1 + p2 * x2) * increment;
        }
        EXPECT_NEAR(head_shear + force, 0.0, 1e-6 * head_shear);
        EXPECT_NEAR(moment, 0.0, 1e-6 * head_shear * 100.0);
    }
};

// The curve printed at 5 ft, records 2, 15 and 17 of the table as gfortran writes them; at that
// depth the pile deflects 0.66 in, on the falling line p = Pm + m (y - ym) with Pm = 1118.4446,
// m = -1321.04006 lb/in2, ym = 0.4 in.
TEST_F(Cemented_Silt_Run, ThePileInCementedSilt) {
    ASSERT_EQ(Run_Fixture("pile_in_cemented_silt_us.vin"), 0) << Folder.Read("messages.txt");
    ASSERT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));
    ASSERT_EQ(Analysis_Scalars.i_Number_of_Nodes, 101);
    Expect_Balance(80000.0, 6.0);

    const int node_5ft = 11;
    const double y = Case_Node_Results.Case_Y(node_5ft, 1);
    ASSERT_GT(y, 0.4);
    ASSERT_LT(y, 0.9);
    const double hand_p = 1118.4446030760919 - 1321.0400571073928 * (y - 0.4);
    EXPECT_NEAR(-Case_Node_Results.Case_P(node_5ft, 1), hand_p, 1e-6 * hand_p);

    const std::vector<std::string> plot = Folder.Lines("plot.txt");
    EXPECT_EQ(case_run::Plot_Records(plot, "Line 6 :"), std::vector<std::string>{"    1" + std::string(114, ' ')});
    const std::size_t line_7 = case_run::Find_Prefix(plot, "  0.6000000E+02   17");
    ASSERT_NE(line_7, case_run::Not_Found);
    EXPECT_EQ(plot[line_7].substr(119), "Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(plot[line_7 + 2].substr(0, 30), "  0.9407902E-01  0.5644741E+03");
    EXPECT_EQ(plot[line_7 + 15].substr(0, 30), "  0.4000000E+00  0.1118445E+04");
    EXPECT_EQ(plot[line_7 + 17].substr(0, 30), "  0.9450000E+00  0.4579246E+03");
    const std::vector<std::string> report = Folder.Lines("report.txt");
    const std::size_t pu = case_run::Find_Prefix(report, "Pu = A Pu,phi");
    ASSERT_NE(pu, case_run::Not_Found);
    EXPECT_EQ(report[pu].substr(55), "=      457.925 lb/in");
}

// Soft clay 0-5 ft over stiff clay without free water (b = 12 in): the stiff clay's top lies at
// the equivalent depth 19.784 in = 1.649 ft (see layering_correction_test.cpp), so the curve
// printed at 10 ft takes its wedge at 19.784 + 60 in = 6.649 ft.
TEST_F(Cemented_Silt_Run, APileInLayeredClaysWithTheLayeringCorrection) {
    ASSERT_EQ(Run_Fixture("layered_clays_us.vin"), 0) << Folder.Read("messages.txt");
    ASSERT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));
    Expect_Balance(4000.0, 6.0);
    const std::vector<std::string> report = Folder.Lines("report.txt");
    const std::size_t table = case_run::Find_Line(report, "-----  ----------  ----------  ----------  ----------  ----------  ----------");
    ASSERT_NE(table, case_run::Not_Found);
    EXPECT_EQ(report[table + 2].substr(0, 41), "  2        5.0000      1.6486      No    ");
    const std::size_t curves = case_run::Find_Line(report, std::string(20, ' ') + "p-y Curves Reported for Specified Depths");
    ASSERT_NE(curves, case_run::Not_Found);
    EXPECT_LT(table, curves);
    const std::size_t equivalent = case_run::Find_Prefix(report, "Equiv. depth of p-y curve below ground surface", curves);
    ASSERT_NE(equivalent, case_run::Not_Found);
    EXPECT_EQ(report[equivalent].substr(55), "=        6.649 ft");
}


// The slice of the report from the printed p-y curves to the first load case.
std::vector<std::string> Printed_Curves(const std::vector<std::string>& report) {
    const std::size_t from = case_run::Find_Line(report, std::string(20, ' ') + "p-y Curves Reported for Specified Depths");
    const std::size_t to =
        case_run::Find_Prefix(report, std::string(17, ' ') + "Computed Values of Pile Loading and Deflection", from);
    if (from == case_run::Not_Found || to == case_run::Not_Found) return {};
    return std::vector<std::string>(report.begin() + static_cast<std::ptrdiff_t>(from),
                                    report.begin() + static_cast<std::ptrdiff_t>(to));
}

// The stiff clay entered from 10 ft (a gap below the soft clay) or from 3 ft (inside it): the run
// takes its top as the soft clay's bottom, as the echo shows it, so its properties, layering
// correction and p-y curves are those of the joined profile at every depth, the entered top
// (a node of the mesh, and the printed curve's depth in the gap) included: the deflections, the
// correction table and the printed curve of the continuous profile, and no internal error.
TEST_F(Cemented_Silt_Run, LayersWithAGapOrAnOverlapRunAsTheJoinedProfile) {
    ASSERT_EQ(Run_Fixture("layered_clays_us.vin"), 0) << Folder.Read("messages.txt");
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    std::vector<double> joined;
    for (int i = 1; i <= n; ++i) joined.push_back(Case_Node_Results.Case_Y(i, 1));
    const std::vector<std::string> joined_curves = Printed_Curves(Folder.Lines("report.txt"));
    ASSERT_FALSE(joined_curves.empty());

    for (const char* fixture : {"layered_clays_gap_us.vin", "layered_clays_overlap_us.vin"}) {
        SCOPED_TRACE(fixture);
        Reset_All_Records();
        ASSERT_EQ(Run_Fixture(fixture), 0) << Folder.Read("messages.txt");
        ASSERT_EQ(Analysis_Scalars.i_Number_of_Nodes, n);
        for (int i = 1; i <= n; ++i) EXPECT_EQ(Case_Node_Results.Case_Y(i, 1), joined[static_cast<std::size_t>(i - 1)]) << i;
        const std::vector<std::string> report = Folder.Lines("report.txt");
        EXPECT_EQ(case_run::Find_Prefix(report, " Internal error"), case_run::Not_Found);
        EXPECT_NE(case_run::Find_Line(report, "   Distance from top of pile to top of layer           =     5.000000 ft"),
                  case_run::Not_Found);
        const std::size_t table =
            case_run::Find_Line(report, "-----  ----------  ----------  ----------  ----------  ----------  ----------");
        ASSERT_NE(table, case_run::Not_Found);
        EXPECT_EQ(report[table + 2].substr(0, 41), "  2        5.0000      1.6486      No    ");
        EXPECT_EQ(Printed_Curves(report), joined_curves);
    }
}

// A layer entered wholly inside the one above it would start at that layer's bottom and end
// above it once the layers are joined: it is refused, naming the layer and both depths, rather
// than run without its soil.
TEST_F(Cemented_Silt_Run, ALayerInsideTheOneAboveIsRefused) {
    ASSERT_EQ(Run_Fixture("layer_inside_the_one_above_us.vin"), 135) << Folder.Read("messages.txt");
    const std::vector<std::string> messages = Folder.Lines("messages.txt");
    const std::size_t block = case_run::Find_Line(messages, "**** Input Data Error No. 35 ****");
    ASSERT_NE(block, case_run::Not_Found);
    EXPECT_EQ(messages[block + 2], "Problem:  The bottom of soil layer 2 at 3.0000 ft lies above its top at 5.0000 ft.");
    EXPECT_NE(case_run::Find_Line(Folder.Lines("report.txt"), "**** Input Data Error No. 35 ****"), case_run::Not_Found);
}

}  // namespace
