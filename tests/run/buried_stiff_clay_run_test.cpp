// Whole runs through VGO of a 48 in pipe pile (40 ft, 80 increments of 6 in) in sand over stiff
// clay with free water, with p-y curves printed in the clay: the wedge takes the clay's own
// average strength (c at the clay's top, then the mean of c and c one increment above), worked
// by hand here; the buried clay is never weaker than the same clay at the ground surface at the
// same depth below its top; and the average does not depend on which other depths are printed
// or on the curve direction.
// Sand 0..5 ft: 55 pcf. Clay from 5 ft: 60 pcf, c = 1500 psf at its top rising 40 psf per ft.
// b = 48 in = 4 ft. In lb and ft, with the layering correction off (H = depth below ground):
//   pct = (gamma_avg b + 2.83 c_avg) H + 2 c_avg b, pcd = 11 c b, pc = min (lb/ft; / 12 for lb/in)
//   5 ft (the clay's top, 4.5 ft lies in the sand): c = c_avg = 1500, gamma_avg H = 55 x 5 = 275:
//     pct = 275 x 4 + 2.83 x 1500 x 5 + 2 x 1500 x 4 = 1100 + 21225 + 12000 = 34325 -> 2860.417;
//     pcd = 11 x 1500 x 4 = 66000 -> 5500.000; pc = 2860.417
//   5.5 ft: c = 1520, 5 ft above c = 1500 (the clay's own top): c_avg = 1510;
//     gamma_avg H = 275 + 60 x 0.5 = 305 (55.455 pcf x 5.5 ft);
//     pct = 1220 + 2.83 x 1510 x 5.5 + 2 x 1510 x 4 = 1220 + 23503.15 + 12080 = 36803.15 -> 3066.929;
//     pcd = 11 x 1520 x 4 = 66880 -> 5573.333; pc = 3066.929
//   6.25 ft: c = 1550, 5.75 ft above c = 1530: c_avg = 1540; gamma_avg H = 275 + 75 = 350 (56 pcf);
//     pct = 1400 + 2.83 x 1540 x 6.25 + 2 x 1540 x 4 = 1400 + 27238.75 + 12320 = 40958.75 -> 3413.229;
//     pcd = 11 x 1550 x 4 = 68200 -> 5683.333; pc = 3413.229
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "run/case_run_helpers.h"
#include "soil/soil_test_profile.h"
#include "support/data_file_run.h"
#include "support/expected_text.h"

namespace {

using Lines = std::vector<std::string>;

const char* const Buried = "sand_over_clay_us.vin";
const char* const Surface = "clay_at_surface_us.vin";
// The depths block of each fixture as it stands, replaced by the depths a test prints.
const char* const Buried_Depths = "DEPTHS OF PRINTED P-Y CURVES\n3\n1 5.0\n2 5.5\n3 6.25\n";
const char* const Surface_Depths = "DEPTHS OF PRINTED P-Y CURVES\n1\n1 0.0\n";

using soil_test::Block_Line;

// The values of every block line under `label`, in report order.
std::vector<double> Values(const Lines& report, const std::string& label) {
    std::vector<double> values;
    const std::string start = Block_Line(label, "");
    for (const std::string& line : report)
        if (line.compare(0, start.size(), start) == 0) values.push_back(std::stod(line.substr(start.size())));
    return values;
}

std::string Depths_Block(const std::vector<double>& depths) {
    std::string block = "DEPTHS OF PRINTED P-Y CURVES\n" + std::to_string(depths.size()) + "\n";
    for (std::size_t k = 0; k < depths.size(); ++k) block += std::to_string(k + 1) + " " + std::to_string(depths[k]) + "\n";
    return block;
}

class Buried_Stiff_Clay_Run : public Data_File_Run_Test {
protected:
    Buried_Stiff_Clay_Run() : Data_File_Run_Test("buried_stiff_clay") {}

    static Lines Report_Of(const std::string& input) { return Lines_Of_Fresh_Run(input, "report.txt"); }
};

TEST_F(Buried_Stiff_Clay_Run, TheCurvesAtTheClaysTopTakeTheClaysOwnStrength) {
    ASSERT_EQ(Run_Fixture(Buried), 0) << Folder.Read("messages.txt");
    const Lines report = Folder.Lines("report.txt");
    const struct {
        const char* Depth;  // ft
        const char *c, *c_avg, *gamma_avg, *pct, *pcd, *pc;
    } cases[] = {
        {"5.000", "1500.000", "1500.00000", "55.000", "2860.417", "5500.000", "2860.417"},
        {"5.500", "1520.000", "1510.00000", "55.455", "3066.929", "5573.333", "3066.929"},
        {"6.250", "1550.000", "1540.00000", "56.000", "3413.229", "5683.333", "3413.229"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Depth);
        const std::size_t at =
            case_run::Find_Line(report, Block_Line("Depth of p-y curve below pile head", Right(c.Depth, 12) + " ft"));
        ASSERT_NE(at, case_run::Not_Found);
        const Lines block = case_run::Slice(report, at, 20);
        const auto has = [&](const char* label, const char* value, const char* unit) {
            EXPECT_EQ(case_run::Count_Lines(block, Block_Line(label, Right(value, 12) + " " + unit)), 1) << label;
        };
        has("Equivalent depth of p-y curve", c.Depth, "ft");
        has("Undrained cohesion at curve depth", c.c, "psf");
        has("Average cohesion between ground surface and depth", c.c_avg, "psf");
        has("Average Eff. Unit Weight", c.gamma_avg, "pcf");
        has("pct", c.pct, "lb/in");
        has("pcd", c.pcd, "lb/in");
        has("pc", c.pc, "lb/in");
    }
}

// With the layering correction on, the clay's top lies at an equivalent depth H of its own; the
// wedge at each printed depth is the hand formula at the printed H (ft), the printed average unit
// weight and the hand averages of strength above (H printed to 0.0005 ft: 0.006 in x
// (gamma_avg b + 2.83 c_avg) < 0.2 lb/in).
TEST_F(Buried_Stiff_Clay_Run, WithTheLayeringCorrectionTheWedgeTakesTheEquivalentDepth) {
    const Lines report =
        Report_Of(case_run::Replaced(Fixture_Text(Buried), "UseLayeringCorrection NO", "UseLayeringCorrection YES"));
    const std::vector<double> c_avg_psf = {1500.0, 1510.0, 1540.0};
    const std::vector<double> c_psf = {1500.0, 1520.0, 1550.0};
    const std::vector<double> H = Values(report, "Equivalent depth of p-y curve");
    const std::vector<double> gamma = Values(report, "Average Eff. Unit Weight");
    const std::vector<double> c_avg = Values(report, "Average cohesion between ground surface and depth");
    const std::vector<double> pct = Values(report, "pct");
    const std::vector<double> pc = Values(report, "pc");
    ASSERT_EQ(H.size(), 3u);
    ASSERT_EQ(pc.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // below the physical depth, as sand is stronger than clay near the surface
        EXPECT_GT(H[k], 0.0);
        EXPECT_EQ(c_avg[k], c_avg_psf[k]);
        const double b = 4.0;  // ft
        const double hand_pct = ((gamma[k] * b + 2.83 * c_avg_psf[k]) * H[k] + 2.0 * c_avg_psf[k] * b) / 12.0;
        const double hand_pcd = 11.0 * c_psf[k] * b / 12.0;
        EXPECT_NEAR(pct[k], hand_pct, 0.2);
        EXPECT_NEAR(pc[k], std::fmin(hand_pct, hand_pcd), 0.2);
    }
}

// The same clay, at the ground surface (layer 1, its average from the ground) and under 5 ft of
// sand (layer 2), at depths d below its top on and between the nodes: the buried clay's pc is at
// least the surface clay's at every d, with the layering correction off and on. Below its top the
// buried clay's average, 1490 + 40 d psf (d >= 0.5 ft), is at least the surface's 1500 + 20 d, and
// its depth and unit weight above are larger.
TEST_F(Buried_Stiff_Clay_Run, TheBuriedClayIsNeverWeakerThanAtTheSurface) {
    const std::vector<double> below_top = {0.0, 0.25, 0.5, 0.75, 1.25, 2.0, 3.1, 5.0, 10.0, 20.0, 30.0};
    std::vector<double> buried_depths;
    for (double d : below_top) buried_depths.push_back(5.0 + d);
    const Lines surface = Report_Of(case_run::Replaced(Fixture_Text(Surface), Surface_Depths, Depths_Block(below_top)));
    const std::vector<double> surface_pc = Values(surface, "pc");
    ASSERT_EQ(surface_pc.size(), below_top.size());
    for (const char* correction : {"UseLayeringCorrection NO", "UseLayeringCorrection YES"}) {
        SCOPED_TRACE(correction);
        const std::string input = case_run::Replaced(Fixture_Text(Buried), Buried_Depths, Depths_Block(buried_depths));
        const Lines buried = Report_Of(case_run::Replaced(input, "UseLayeringCorrection NO", correction));
        const std::vector<double> buried_pc = Values(buried, "pc");
        ASSERT_EQ(buried_pc.size(), below_top.size());
        for (std::size_t k = 0; k < below_top.size(); ++k) {
            EXPECT_GE(buried_pc[k], surface_pc[k]) << below_top[k] << " ft below the clay's top";
        }
    }
}

// The average at 6.25 ft is 1540 psf (5.75 ft above: 1530, at the depth 1550) whichever other
// depths are printed, and on sloping ground (10 degrees) in both curve directions.
TEST_F(Buried_Stiff_Clay_Run, TheAverageDoesNotDependOnTheOtherPointsOrTheDirection) {
    const std::string label = "Average cohesion between ground surface and depth";
    const std::vector<std::vector<double>> depth_sets = {{6.25}, {5.5, 6.25}, {5.0, 5.25, 6.0, 6.25}, {6.25, 7.0}};
    for (const std::vector<double>& depths : depth_sets) {
        SCOPED_TRACE(depths.size());
        const Lines report = Report_Of(case_run::Replaced(Fixture_Text(Buried), Buried_Depths, Depths_Block(depths)));
        const std::size_t at = case_run::Find_Line(report, Block_Line("Depth of p-y curve below pile head", "       6.250 ft"));
        ASSERT_NE(at, case_run::Not_Found);
        EXPECT_EQ(case_run::Count_Lines(case_run::Slice(report, at, 20), Block_Line(label, "  1540.00000 psf")), 1);
    }
    const Lines sloping = Report_Of(case_run::Replaced(Fixture_Text(Buried), "SECTIONS\n", "PILE BATTER AND SLOPE\n10.0\n0.0\nSECTIONS\n"));
    const std::vector<double> c_avg = Values(sloping, label);
    EXPECT_EQ(c_avg, (std::vector<double>{1500.0, 1500.0, 1510.0, 1510.0, 1540.0, 1540.0}));
    EXPECT_EQ(case_run::Count_Lines(sloping, Block_Line("Direction of movement", "    Negative")), 3);
}

}  // namespace
