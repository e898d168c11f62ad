// Prestressed piles through the entry point: bending-properties-only runs of a square pile in
// US units and of a hollow octagonal pile in SI units, written from the SECTIONS grammar.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/mc_curve_tables.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "run/case_run_helpers.h"
#include "support/data_file_run.h"

namespace {

class Prestressed_Run : public Data_File_Run_Test {
protected:
    Prestressed_Run() : Data_File_Run_Test("section") {}

    int Count_Lines(const std::string& file, const std::string& prefix) {
        int count = 0;
        for (const std::string& line : Folder.Lines(file))
            if (line.rfind(prefix, 0) == 0) ++count;
        return count;
    }
};

// The 14 in square pile of the hand values: Pn = (0.85 x 6 - 0.60 x 1.018) x 196 = 880 kips,
// stored in lbs; Nt = -8 x 0.153 x 270 kips; both thrusts lie within them and get curves whose
// moment grows with the thrust; the loss block is written once for the two set-ups.
TEST_F(Prestressed_Run, SquarePileBendingOnlyEndsNormally) {
    EXPECT_EQ(Run_Fixture("square_prestressed_bending_only.vin"), 0);
    const Pile_Section_Type& s = Pile_Section(1);
    EXPECT_NEAR(s.Pn_Compression, 879880.0, 1.0);
    EXPECT_NEAR(s.Pn_Tension, -8.0 * 0.153 * 270000.0, 1e-6);
    const MC_Curve_Tables_Type& t = MC_Curve_Tables;
    EXPECT_EQ(Axial_Thrust_List.i_Number_of_Thrusts, 2);
    EXPECT_EQ(Axial_Thrust_List.MC_Thrust(2), 200.0);
    for (int j = 1; j <= 2; ++j) {
        EXPECT_GT(t.i_MC_Num_Points(1, j), 2) << j;
        EXPECT_GT(t.MC_Mn(1, j), 0.0) << j;
    }
    EXPECT_GT(t.MC_Mn(1, 2), t.MC_Mn(1, 1));
    EXPECT_EQ(Count_Lines("report.txt", "Dimensions of Square Prestressed Pile Section:"), 1);
    EXPECT_EQ(Count_Lines("report.txt", "Computation of Loss of Prestress:"), 1);
    EXPECT_EQ(Count_Lines("report.txt", "Prestressing Strand Geometry:"), 1);
}

// The hollow octagon in SI units: its block and strand table in metres, twelve strands on the
// circle, capacities in kN and curves for both thrusts.
TEST_F(Prestressed_Run, HollowOctagonalPileBendingOnlyEndsNormally) {
    EXPECT_EQ(Run_Fixture("hollow_octagon_bending_only_si.vin"), 0);
    const Pile_Section_Type& s = Pile_Section(1);
    // 0.82842 D^2 less the void, less the strands: Pn = (0.85 f'c - 0.60 fpc) Ag
    const double Ag = 0.6 * 0.6 - 2.0 * std::pow(0.6 * (0.5 - 0.2071), 2.0) - 3.141592653589793 * 0.3 * 0.3 / 4.0;
    EXPECT_GT(s.Pn_Compression, 0.0);
    EXPECT_LT(s.Pn_Compression, 0.85 * 41368.5 * Ag);
    EXPECT_NEAR(s.Pn_Tension, -12.0 * 0.153 * 0.0254 * 0.0254 * 270000.0 * 6894.75729 / 1000.0, 1e-6);
    for (int j = 1; j <= 2; ++j) EXPECT_GT(MC_Curve_Tables.i_MC_Num_Points(1, j), 2) << j;
    EXPECT_EQ(Count_Lines("report.txt", "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:"), 1);
    EXPECT_EQ(Count_Lines("report.txt", "Computation of Loss of Prestress:"), 1);
}

// The hollow octagon with f'c = 100 kPa: below 16 psi (0.016 ksi x 6894.757 = 110.32 kPa) the
// rupture stress 4 root f'c exceeds f'c, and the cracking strain of the law, the root of
// 1 + fr / f'c, is not a number (the cracking load printed "NaN" and the run ended normally).
// The section is refused with Runtime Error 71 before its property block.
TEST_F(Prestressed_Run, ConcreteStrengthBelowTheLawIsRefused) {
    EXPECT_EQ(Run_Fixture("hollow_octagon_weak_concrete_si.vin"), 271);
    const std::vector<std::string> block = {
        "**** Runtime Error No. 71 ****", "",
        "Problem:  The compressive strength of concrete of pile section 1 is   0.1000E+03 kPa.",
        "          The stress-strain law of the concrete needs a strength of at least",
        "            0.1103E+03 kPa, at which the modulus of rupture equals the strength.", "",
        "Solution: Correct the compressive strength of concrete of the section in the input file."};
    for (const char* file : {"report.txt", "messages.txt"}) {
        SCOPED_TRACE(file);
        const std::vector<std::string> lines = Folder.Lines(file);
        const std::size_t at = case_run::Find_Line(lines, block[0]);
        ASSERT_LT(at + block.size(), lines.size());
        EXPECT_EQ(case_run::Slice(lines, at, block.size()), block);
        for (const std::string& line : lines) EXPECT_EQ(line.find("NaN"), std::string::npos) << line;
    }
    EXPECT_EQ(Count_Lines("report.txt", "Computation of Loss of Prestress:"), 0);
    EXPECT_EQ(Count_Lines("report.txt", "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:"), 0);
}

// The 14 in square pile with a chamfer of 7 in: its cut corners would meet at the middle of
// every side and the outline cross itself; the reader refuses it with Input Data Error 80.
TEST_F(Prestressed_Run, ChamferOfHalfTheWidthIsRefused) {
    EXPECT_EQ(Run_Fixture("square_prestressed_half_width_chamfer.vin"), 180);
    EXPECT_EQ(Count_Lines("report.txt", "**** Input Data Error No. 80 ****"), 1);
    EXPECT_EQ(Count_Lines("messages.txt", "**** Input Data Error No. 80 ****"), 1);
    EXPECT_EQ(Count_Lines("report.txt", "Computation of Loss of Prestress:"), 0);
}

}  // namespace
