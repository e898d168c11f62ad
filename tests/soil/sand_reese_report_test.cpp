// The sand criterion of Reese, Cox and Koop in report mode: the block, table and plot records of
// a printed curve at 5 ft, the two directions on sloping ground, the default k, SI units, the
// Extend option; and the curve routine itself with its mended faults (n = 1, shapes without a
// table of their own).
// Hand values (b = 24 in, gamma' = 60 pcf, phi = 35 deg, k = 90 pci, z = 5 ft) from the equations
// of Reese, Cox and Koop (1974); every number field as gfortran writes the hand value with the
// same edit descriptor (F12.3, F12.4, F11.5 for the table cells, E15.7 for the plot).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/py_input_tables.h"
#include "records/section_codes.h"
#include "soil/py_criteria.h"
#include "soil/layer_work.h"
#include "soil/py_output_points.h"
#include "soil/sand_curves.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;

constexpr double Pi = 3.141592653589793;

std::string Row(const std::string& y, const std::string& p) { return "  " + y + "      " + p; }
std::string Plot_Line(const std::string& values, const std::string& label) {
    return values + std::string(119 - values.size(), ' ') + label;
}

class Reese_Sand_Report : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units();
        Set_PY_Type_Names();
        Set_Pile_Width(24.0, 240.0);
        Set_Layers({{PY_Sand, 0, 240}});
        Set_Points(Soil_Layer_Table.Gamma_Point, {{60.0 / 1728.0, 60.0 / 1728.0}});
        Set_Points(Soil_Layer_Table.Phi_Point, {{35.0, 35.0}});
        Soil_Layer_Table.Kpy_LayerTop(1) = Soil_Layer_Table.Kpy_LayerBottom(1) = 90.0;
        Analysis_Scalars.Increment_Length = 12.0;
        Print_At(60.0);
    }
    // One output point at depth z.
    static void Print_At(double z) {
        Run_Options.i_PrintPYCurves = 1;
        Node_Arrays.X_Node(1) = z;
        PY_Output_Points.XPYOutput(1) = z;
        PY_Output_Depths.PY_Output_Record(1).Depth = z;
        Analysis_Scalars.i_Current_First_Node = Analysis_Scalars.i_Current_Last_Node = 1;
        Section_Codes.i_Number_of_PY_Directions = 1;
    }
    static std::vector<std::string> Lines(std::size_t from, std::size_t count) {
        return std::vector<std::string>(Report().begin() + from, Report().begin() + from + count);
    }
};

TEST_F(Reese_Sand_Report, TheBlockTableAndPlotRecordsOfACurve) {
    Node_Arrays.Es_Node(1) = 7.0;
    Compute_PY_Reese_Sand(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Node_Arrays.Es_Node(1), 7.0);  // report mode changes no node
    const std::vector<std::string> block = {
        "",
        "",
        "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria",
        "",
        Block_Line("Soil Layer Number", "           1"),
        Block_Line("Depth of top of Layer 1 below pile head", "       0.000 ft"),
        Block_Line("Depth of p-y curve below pile head", "       5.000 ft"),
        Block_Line("Depth of p-y curve below ground surface", "       5.000 ft"),
        Block_Line("Equiv. depth of p-y curve below ground surface", "       5.000 ft"),
        Block_Line("Ground slope angle", "       0.000 degrees"),
        Block_Line("Pile batter angle", "       0.000 degrees"),
        Block_Line("Effective slope angle", "       0.000 degrees"),
        Block_Line("Pile Diameter", "      24.000 in"),
        Block_Line("Angle of Friction", "      35.000 degrees"),
        Block_Line("Average Effective Unit Weight", "      60.000 pcf"),
        Block_Line("k_py", "      90.000 pci"),
        Block_Line("K active", "       0.271"),
        Block_Line("K passive", "       3.690"),
        Block_Line("K0", "       0.400"),
        Block_Line("Pst", "     542.265 lb/in"),
        Block_Line("Psd", "    2689.673 lb/in"),
        Block_Line("Ps = Pst (shallow controls)", "     542.265 lb/in"),
        Block_Line("A (static)", "      1.2300"),
        Block_Line("B (static)", "      0.8600"),
        Block_Line("C = Pm/(Ym^(1/n))", "    639.2570"),
        Block_Line("n = Pm/(m Ym)", "      2.9054"),
        Block_Line("m = (Pu-Pm)/(Yu-Ym)", "    401.2761"),
        Block_Line("Yk = [c/(kx)]^(n/(n-1))", "      0.0386 in"),
        Block_Line("Pk", "     208.599 lb/in"),
        Block_Line("Ym = b/60", "      0.4000 in"),
        Block_Line("Pm = B ps", "     466.348 lb/in"),
        Block_Line("Yu = 3b/80", "      0.9000 in"),
        Block_Line("Pu = A Ps", "     666.986 lb/in"),
        Block_Line("Maximum Es value", "    5400.000 lb/in/in"),
        Block_Line("p-multiplier", "     1.00000"),
        Block_Line("y-multiplier", "     1.00000"),
        "",
        "This p-y curve is computed using the equivalent depth.",
        "",
        "This curve has the normal shape where Yk < Ym < Yu.",
        "",
        "   y, inches         p, lbs/in   ",
        "---------------   ---------------",
    };
    // the normal shape: 0; yk; yk + (j - 2)(ym - yk)/11; ym; 13 b/480; yu; 1.2 yu; 1.4 yu
    const std::vector<std::string> rows = {
        Row("     0.00000", "     0.00000"), Row("     0.03863", "   208.59922"), Row("     0.07148", "   257.81287"),
        Row("     0.10433", "   293.65014"), Row("     0.13719", "   322.66253"), Row("     0.17004", "   347.40751"),
        Row("     0.20289", "   369.18442"), Row("     0.23574", "   388.75518"), Row("     0.26859", "   406.60954"),
        Row("     0.30144", "   423.08328"), Row("     0.33430", "   438.41780"), Row("     0.36715", "   452.79323"),
        Row("     0.40000", "   466.34795"), Row("     0.65000", "   566.66698"), Row("     0.90000", "   666.98602"),
        Row("     1.08000", "   666.98602"), Row("     1.26000", "   666.98602"),
    };
    std::vector<std::string> expected = block;
    expected.insert(expected.end(), rows.begin(), rows.end());
    expected.insert(expected.end(), {"", ""});
    EXPECT_EQ(Report(), expected);

    ASSERT_EQ(Plot().size(), 18u);
    EXPECT_EQ(Plot()[0], Plot_Line("  0.6000000E+02   17",
                                   "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 1"));
    EXPECT_EQ(Plot()[2], Plot_Line("  0.3862948E-01  0.2085992E+03", "Line 8(2): y(in), p(lb/in), for sand"));
    EXPECT_EQ(Plot()[14], Plot_Line("  0.6500000E+00  0.5666670E+03", "Line 8(14): y(in), p(lb/in), for sand"));
    EXPECT_EQ(Plot()[17], Plot_Line("  0.1260000E+01  0.6669860E+03", "Line 8(17): y(in), p(lb/in), for sand"));
}

// Sloping ground of 10 deg: (+) movement down the slope, F = 1 + t, Pst = 359.852; (-) up the
// slope, F = 1 - t, Pst = 1701.893 lb/in (the hand values of the resistance tests).
TEST_F(Reese_Sand_Report, TwoDirectionsOnSlopingGround) {
    Pile_Geometry.Ground_Slope_Angle = Pile_Geometry.Effective_Slope_Angle = 10.0 * Pi / 180.0;
    Section_Codes.i_Number_of_PY_Directions = 2;
    Compute_PY_Reese_Sand(1);
    EXPECT_EQ(Section_Codes.i_PY_Direction, 2);
    const std::size_t second = 4 + 33 + 7 + 17 + 2;  // title, lines, sentences, rows, blanks
    ASSERT_EQ(Report().size(), 2 * second);
    for (int d = 0; d < 2; ++d) {
        const std::size_t at = d * second;
        EXPECT_EQ(Report()[at + 9], Block_Line("Ground slope angle", "      10.000 degrees"));
        EXPECT_EQ(Report()[at + 11], Block_Line("Effective slope angle", "      10.000 degrees"));
        EXPECT_EQ(Report()[at + 12], Block_Line("Direction of movement", d == 0 ? "    Positive" : "    Negative"));
    }
    EXPECT_EQ(Report()[20], Block_Line("Pst", "     359.852 lb/in"));
    EXPECT_EQ(Report()[second + 20], Block_Line("Pst", "    1701.893 lb/in"));
    EXPECT_EQ(Report()[second + 22], Block_Line("Ps = Pst (shallow controls)", "    1701.893 lb/in"));
    ASSERT_EQ(Plot().size(), 36u);
    EXPECT_EQ(Plot()[0], Plot_Line("  0.6000000E+02   17    1",
                                   "Line 7:  (+) Reese sand p-y curve depth (in), no. p-y points on curve no. 1"));
    EXPECT_EQ(Plot()[18], Plot_Line("  0.6000000E+02   17    2",
                                    "Line 7:  (-) Reese sand p-y curve depth (in), no. p-y points on curve no. 2"));
}

// The default k at 35 deg (submerged branch): 85.61622 pci; the note after the table.
TEST_F(Reese_Sand_Report, TheDefaultKIsPrintedAndNoted) {
    Soil_Layer_Table.Kpy_LayerTop(1) = 0.0;
    Compute_PY_Reese_Sand(1);
    EXPECT_EQ(Report()[15], Block_Line("k_py", "      85.616 pci"));
    EXPECT_EQ(Report()[33], Block_Line("Maximum Es value", "    5136.973 lb/in/in"));
    const std::vector<std::string> tail = {"", "The above p-y curve was computed using internal default values of k.", ""};
    EXPECT_EQ(Lines(Report().size() - 3, 3), tail);
}

TEST_F(Reese_Sand_Report, BelowRockTheTrueDepthIsUsed) {
    Layer_Rock_Flags.i_Rock_Layer_Count = 1;
    Compute_PY_Reese_Sand(1);
    const std::vector<std::string> sentences = {
        "This layer is below one or more layers of rock. In this case, the layering ",
        "correction is not used and the true depth below the ground surface is used ",
        "when computing the p-y curve. ",
        "",
        "This curve has the normal shape where Yk < Ym < Yu.",
    };
    EXPECT_EQ(Lines(37, 5), sentences);
}

// SI units: depths in m, the width in mm, the unit weight in kN/m3 (F12.3), k in kN/m3.
TEST_F(Reese_Sand_Report, TheBlockInSIUnits) {
    Use_Memory_Units(2);
    Set_Pile_Width(0.6, 6.0);
    Set_Layers({{PY_Sand, 0, 6}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{9.5, 9.5}});
    Soil_Layer_Table.Kpy_LayerTop(1) = Soil_Layer_Table.Kpy_LayerBottom(1) = 24000.0;
    Print_At(1.5);
    Compute_PY_Reese_Sand(1);
    EXPECT_EQ(Report()[6], Block_Line("Depth of p-y curve below pile head", "       1.500 m"));
    EXPECT_EQ(Report()[12], Block_Line("Pile Diameter", "     600.000 mm"));
    EXPECT_EQ(Report()[14], Block_Line("Average Effective Unit Weight", "       9.500 kN/m3"));
    EXPECT_EQ(Report()[15], Block_Line("k_py", "   24000.000 kN/m3"));
    EXPECT_EQ(Report()[29], Block_Line("Ym = b/60", "      0.0100 m"));
    EXPECT_EQ(Report()[33], Block_Line("Maximum Es value", "   36000.000 kN/m/m"));
    EXPECT_EQ(Report()[41], "   y, meters          p, kN/m    ");
    EXPECT_EQ(Plot()[0], Plot_Line("  0.1500000E+01   17",
                                   "Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. 1"));
    EXPECT_EQ(Plot()[1].substr(119), "Line 8(1): y(m),  p(kN/m),  for sand");
}

// Generic units: the modulus is labelled with the force-per-length label over the internal
// length label, F/L/L; kz = k z = 24000 x 1.5 = 36000.
TEST_F(Reese_Sand_Report, TheModulusUnitInGenericUnits) {
    Use_Memory_Units(3);
    Set_Pile_Width(0.6, 6.0);
    Set_Layers({{PY_Sand, 0, 6}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{9.5, 9.5}});
    Soil_Layer_Table.Kpy_LayerTop(1) = Soil_Layer_Table.Kpy_LayerBottom(1) = 24000.0;
    Print_At(1.5);
    Compute_PY_Reese_Sand(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Report()[33], Block_Line("Maximum Es value", "   36000.000 F/L/L"));
}

// A curve of none of the three shapes gets no shape sentence: a pile without width has
// ym = b / 60 = yu = 3 b / 80 = 0, so neither ym < yu nor any ordering with yk holds. The blank
// line and the heading of the table follow the depth sentence and its blank line directly.
TEST_F(Reese_Sand_Report, ACurveOfNoShapeGetsNoSentence) {
    Set_Pile_Width(0.0, 240.0);
    Compute_PY_Reese_Sand(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    const std::vector<std::string> tail = {
        Block_Line("y-multiplier", "     1.00000"),
        "",
        "This p-y curve is computed using the equivalent depth.",
        "",
        "",
        "   y, inches         p, lbs/in   ",
        "---------------   ---------------",
    };
    EXPECT_EQ(Lines(35, 7), tail);
}

// Extend with an envelope of 2.52 in, twice the last deflection 1.4 yu: every deflection doubles.
TEST_F(Reese_Sand_Report, TheExtendOptionStretchesTheTable) {
    Run_Options.i_ExtendPYCurves = 1;
    PY_Output_Points.PY_Output_YMax(1) = 2.52;
    Compute_PY_Reese_Sand(1);
    const std::size_t first_row = 43;
    EXPECT_EQ(Report()[first_row + 1], Row("     0.07726", "   264.80306"));
    EXPECT_EQ(Report()[first_row + 12], Row("     0.80000", "   626.85840"));
    EXPECT_EQ(Report()[first_row + 13], Row("     1.30000", "   666.98602"));
    EXPECT_EQ(Report()[first_row + 16], Row("     2.52000", "   666.98602"));
}

// --- the curve routine ---

// n = 1 (B / A = ym / yu = 4/9): the parabola is the line C y and yk = (C / kz)^(n / (n - 1))
// would be 0^inf or inf; the lower of the two lines governs from the origin.
TEST_F(Reese_Sand_Report, AParabolaOfExponentOneIsALine) {
    const double b = 24.0, ps = 90.0;  // pu = 81, pm = 36, ym = 0.4, yu = 0.9: m = 90, n = 1
    Reese_Sand_Curve c = Reese_Sand_Curve_At(ps, {0.9, 0.4}, b, 200.0, 60.0);
    ASSERT_EQ(c.n, 1.0);
    EXPECT_EQ(c.C, 90.0);
    EXPECT_EQ(c.yk, 0.0);  // C y lies below kz y
    EXPECT_EQ(c.shape, 1);
    EXPECT_DOUBLE_EQ(Reese_Sand_Resistance(c, 0.2), 18.0);
    c = Reese_Sand_Curve_At(ps, {0.9, 0.4}, b, 50.0, 60.0);
    EXPECT_EQ(c.yk, c.ym);  // kz y lies below C y up to ym
    EXPECT_DOUBLE_EQ(Reese_Sand_Resistance(c, 0.2), 10.0);
    // yk at ym is none of the three shapes: the table takes the normal shape
    EXPECT_EQ(c.shape, 0);
    EXPECT_EQ(Reese_Sand_Tabulated_Shape(c), 1);
    const PY_Deflection_Table y = Reese_Sand_Deflection_Table(c, 1, b);
    for (int j = 2; j <= PY_Table_Points; ++j) EXPECT_GE(y(j), y(j - 1)) << j;
    for (int j = 1; j <= PY_Table_Points; ++j) EXPECT_FALSE(std::isnan(Reese_Sand_Resistance(c, y(j)))) << j;
}

TEST_F(Reese_Sand_Report, ShapesWithoutATableOfTheirOwnTakeTheNearest) {
    Reese_Sand_Curve c{};
    c.kz = 1000.0;
    c.pu = 600.0;
    c.ym = 0.4;
    c.yu = 0.9;
    c.yk = 0.9;  // at yu: the bi-linear table
    EXPECT_EQ(Reese_Sand_Tabulated_Shape(c), 3);
    c.yk = 0.4;  // at ym: the normal table
    EXPECT_EQ(Reese_Sand_Tabulated_Shape(c), 1);
    c.shape = 2;
    EXPECT_EQ(Reese_Sand_Tabulated_Shape(c), 2);
    // the bi-linear table: (j - 1)(pu / kz)/14 up to pu / kz, then 1.2 and 1.4 pu / kz
    const PY_Deflection_Table y = Reese_Sand_Deflection_Table(c, 3, 24.0);
    EXPECT_DOUBLE_EQ(y(15), 0.6);
    EXPECT_DOUBLE_EQ(y(17), 1.4 * 0.6);
}

// Where the initial line caps the curve at rows 16 and 17, they move onto the plateau: row 16
// to (pu / kz, pu), row 17 to (yu + 0.025 yu + pu / kz, pu); other capped rows take kz y. (The
// coefficient tables keep pu below kz 1.2 yu in the normal and tri-linear shapes, so the curve
// is made up here.)
TEST_F(Reese_Sand_Report, RowsCappedByTheInitialLineMoveOntoThePlateau) {
    Reese_Sand_Curve c{};
    c.kz = 100.0;
    c.pu = 500.0;
    c.pm = 300.0;
    c.ym = 0.4;
    c.yu = 0.9;
    c.m = 400.0;
    c.yk = 0.1;
    const Reese_Sand_Row row_15 = Reese_Sand_Table_Row(c, 0.9, 15);
    EXPECT_DOUBLE_EQ(row_15.y, 0.9);
    EXPECT_DOUBLE_EQ(row_15.p, 90.0);
    const Reese_Sand_Row row_16 = Reese_Sand_Table_Row(c, 1.08, 16);
    EXPECT_DOUBLE_EQ(row_16.y, 5.0);
    EXPECT_DOUBLE_EQ(row_16.p, 500.0);
    const Reese_Sand_Row row_17 = Reese_Sand_Table_Row(c, 1.26, 17);
    EXPECT_DOUBLE_EQ(row_17.y, 0.9 + 0.025 * 0.9 + 5.0);
    EXPECT_DOUBLE_EQ(row_17.p, 500.0);
    // not capped: the row stands
    c.kz = 1000.0;
    const Reese_Sand_Row row = Reese_Sand_Table_Row(c, 1.08, 16);
    EXPECT_DOUBLE_EQ(row.y, 1.08);
    EXPECT_DOUBLE_EQ(row.p, 500.0);
}

}  // namespace
