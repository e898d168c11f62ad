// Run-twice tests: an input run after a different input in the same process writes the report,
// plot and run-message files and returns the status that it writes and returns in a fresh process
// (apart from the date and the run times), since every call of VGO starts from a fresh process's
// records, options included. The second input is always run as it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/case_results.h"
#include "base/run_status.h"
#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "run/case_run_helpers.h"
#include "support/data_file_run.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

namespace fs = std::filesystem;

struct Run_Files_Text {
    int Status;
    std::vector<std::string> Report;
    std::vector<std::string> Plot;
    std::vector<std::string> Messages;
};

// The lines that tell when a run took place, not what it computed.
bool Is_Clock_Line(const std::string& line) {
    const char* const prefixes[] = {"               Date:  ", "Runtime in moment-curvature computations = ",
                                    "Total runtime for analysis               = "};
    for (const char* prefix : prefixes)
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}

std::vector<std::string> Without_Clock_Lines(std::vector<std::string> lines) {
    lines.erase(std::remove_if(lines.begin(), lines.end(), Is_Clock_Line), lines.end());
    return lines;
}

// One call of VGO on the input text in the folder; the records stand as the call left them.
Run_Files_Text Run_Text(Run_Folder& folder, const std::string& input) {
    Run_Files_Text files;
    files.Status = folder.Run_Input(input);
    files.Report = Without_Clock_Lines(folder.Lines("report.txt"));
    files.Plot = Without_Clock_Lines(folder.Lines("plot.txt"));
    files.Messages = Without_Clock_Lines(folder.Lines("messages.txt"));
    return files;
}

std::string First_Difference(const char* file, const std::vector<std::string>& a, const std::vector<std::string>& b) {
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t k = 0; k < n; ++k) {
        const std::string x = k < a.size() ? a[k] : "(no line)";
        const std::string y = k < b.size() ? b[k] : "(no line)";
        if (x != y) return std::string(file) + " line " + std::to_string(k + 1) + ": \"" + x + "\" against \"" + y + "\"";
    }
    return {};
}

// Empty when the two runs wrote the same files and returned the same status.
std::string First_Difference(const Run_Files_Text& a, const Run_Files_Text& b) {
    if (a.Status != b.Status) return "status " + std::to_string(a.Status) + " against " + std::to_string(b.Status);
    for (const std::string& difference : {First_Difference("report", a.Report, b.Report),
                                          First_Difference("plot file", a.Plot, b.Plot),
                                          First_Difference("run messages", a.Messages, b.Messages)})
        if (!difference.empty()) return difference;
    return {};
}

// The strides of the rotations: 1 (each input after the one before it in the order of names,
// mostly a neighbour of its own folder) and one near half the count, prime to it (each input
// after one of another folder as a rule). Each rotation runs every input once after another.
std::vector<std::size_t> Rotation_Strides(std::size_t n) {
    std::vector<std::size_t> strides = {1};
    for (std::size_t s = n / 2; s + 1 < n; ++s) {
        if (s > 1 && std::gcd(s, n) == 1) {
            strides.push_back(s);
            break;
        }
    }
    return strides;
}

// Every input is run in a fresh process; then, in each rotation, the inputs are run one after
// another in one process without any reset in between, each as it stands: every one of them
// must write the files and return the status of its fresh run.
TEST(Run_Twice, EveryInputAfterAnotherWritesTheFilesOfAFreshProcess) {
    const std::vector<Input_File> inputs = All_Input_Files();
    ASSERT_GE(inputs.size(), 2u);
    Run_Folder folder;
    const std::size_t n = inputs.size();
    std::vector<Run_Files_Text> fresh;
    fresh.reserve(n);
    for (const Input_File& input : inputs) {
        Reset_All_Records();
        fresh.push_back(Run_Text(folder, input.Text));
    }
    for (const std::size_t stride : Rotation_Strides(n)) {
        Reset_All_Records();
        std::size_t before = 0;
        Run_Text(folder, inputs[before].Text);
        for (std::size_t step = 1; step <= n; ++step) {
            const std::size_t b = (step * stride) % n;
            const Run_Files_Text twice = Run_Text(folder, inputs[b].Text);
            EXPECT_EQ(First_Difference(twice, fresh[b]), "") << inputs[b].Name << " after " << inputs[before].Name;
            before = b;
        }
    }
}

// The pile of the elastic-subgrade inputs: b = 1 m, EI = E pi b^4 / 64, Ks = 20000 kN/m3. A long
// pile under a head shear V and a uniform load w along it (Hetenyi 1946, by superposition):
// y(0) = 2 V beta / k + w / k with beta = (k / 4 EI)^(1/4).
const double Pile_EI = 25000000.0 * 0.0490873852123;  // kN m2
const double Subgrade_k = 20000.0 * 1.0;              // Ks b, kN/m2
const double Beta = std::pow(Subgrade_k / (4.0 * Pile_EI), 0.25);

double Head_Deflection_Closed_Form(double shear, double load_per_length) {
    return 2.0 * shear * Beta / Subgrade_k + load_per_length / Subgrade_k;
}

class Run_Twice_Fault : public ::testing::Test {
protected:
    void SetUp() override { Reset_All_Records(); }

    static std::string Fixture(const std::string& name) {
        const std::string text = Test_Data_Text("run_twice/" + name);
        EXPECT_FALSE(text.empty()) << name;
        return text;
    }

    // Runs `second` after `first` in this process and checks it against a fresh process.
    Run_Files_Text Run_After(const std::string& first, const std::string& second) {
        Reset_All_Records();
        const Run_Files_Text fresh = Run_Text(Folder, Fixture(second));
        Reset_All_Records();
        Run_Text(Folder, Fixture(first));
        const Run_Files_Text twice = Run_Text(Folder, Fixture(second));
        EXPECT_EQ(First_Difference(twice, fresh), "") << second << " after " << first;
        return twice;
    }

    Run_Folder Folder;
};

bool Has_Line_Containing(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// A distributed load of 50 kN/m in the first call must not load the pile of a second input
// whose options switch distributed loads off.
TEST_F(Run_Twice_Fault, DistributedLoadOfTheCallBeforeIsNotApplied) {
    Run_Text(Folder, Fixture("distributed_load_one.vin"));
    ASSERT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));
    const double loaded = Head_Deflection_Closed_Form(100.0, 50.0);
    EXPECT_NEAR(Case_Summary.Case_Ytop(1), loaded, 0.01 * loaded);

    const Run_Files_Text twice = Run_After("distributed_load_one.vin", "pile_head_shear.vin");
    EXPECT_EQ(twice.Status, 0);
    EXPECT_EQ(case_run::Count_Lines(twice.Report, " - No distributed lateral loads are entered"), 1);
    ASSERT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));
    const double unloaded = Head_Deflection_Closed_Form(100.0, 0.0);
    EXPECT_NEAR(Case_Summary.Case_Ytop(1), unloaded, 0.01 * unloaded);
    int loaded_nodes = 0;
    for (int i = 1; i <= Analysis_Scalars.i_Number_of_Nodes; ++i)
        if (Node_Arrays.W_Node(i) != 0.0) ++loaded_nodes;
    EXPECT_EQ(loaded_nodes, 0);
}

// The same file without its SOIL LAYERS block is a pile analysis without soil: Input Data
// Error 24 whatever the call before read.
TEST_F(Run_Twice_Fault, SoilLayersOfTheCallBeforeDoNotStandInForMissingOnes) {
    const std::string soil_layers = "SOIL LAYERS\n1\n16 0.0 40.0\n10.0 20000.0\n10.0 20000.0\n";
    const std::string with_soil = Fixture("pile_head_shear.vin");
    const std::string without_soil = Fixture("pile_without_soil_layers.vin");
    const auto after_header = [](const std::string& text) { return text.substr(text.find('\n')); };
    ASSERT_EQ(after_header(case_run::Replaced(with_soil, soil_layers, "")), after_header(without_soil));

    const Run_Files_Text twice = Run_After("pile_head_shear.vin", "pile_without_soil_layers.vin");
    EXPECT_EQ(twice.Status, 124);
    EXPECT_EQ(case_run::Count_Lines(twice.Messages, "The analysis ended due to input error No. 24."), 1);
    EXPECT_EQ(case_run::Count_Lines(twice.Messages, "The analysis ended normally. "), 0);
}

// An input without a TITLE block prints no title of the call before.
TEST_F(Run_Twice_Fault, TitleOfTheCallBeforeIsNotPrinted) {
    const Run_Files_Text twice = Run_After("pile_head_shear.vin", "no_title.vin");
    EXPECT_EQ(twice.Status, 0);
    EXPECT_FALSE(Has_Line_Containing(twice.Report, "Head shear 100 kN, no distributed load"));
    EXPECT_FALSE(Has_Line_Containing(twice.Report, "Closed form: y(0) = 2 V beta / k"));
}

// An LRFD combination after a conventional run: the pile-head conditions of the conventional
// case are not printed above the combination, which is solved with its own factored shear.
TEST_F(Run_Twice_Fault, LrfdRunPrintsNoHeadConditionsOfTheConventionalRunBefore) {
    const Run_Files_Text twice = Run_After("pile_head_shear.vin", "lrfd_combination.vin");
    EXPECT_EQ(twice.Status, 0);
    EXPECT_EQ(case_run::Count_Prefix(twice.Report, "Pile-head conditions are"), 0);
    ASSERT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));
    // 1.25 times the dead-load shear of 80 kN
    const double expected = Head_Deflection_Closed_Form(1.25 * 80.0, 0.0);
    EXPECT_NEAR(Case_Summary.Case_Ytop(1), expected, 0.01 * expected);
}

// An input without LOADING has no load case to analyse, whatever the call before analysed.
TEST_F(Run_Twice_Fault, LoadCasesOfTheCallBeforeAreNotAnalysed) {
    const Run_Files_Text twice = Run_After("pile_head_shear.vin", "no_loading.vin");
    EXPECT_EQ(twice.Status, 0);
    EXPECT_EQ(Run_Status.i_Number_of_Cases, 0);
    EXPECT_FALSE(Has_Line_Containing(twice.Report, "Computed Values of Pile Loading and Deflection"));
    EXPECT_FALSE(Has_Line_Containing(twice.Report, "Output Summary for Load Case No. 1:"));
}

// An input without SECTIONS has no pile: Input Data Error 17, not the sections of the call before.
TEST_F(Run_Twice_Fault, SectionsOfTheCallBeforeAreNotEchoed) {
    const Run_Files_Text twice = Run_After("pile_head_shear.vin", "no_sections.vin");
    EXPECT_EQ(twice.Status, 117);
    EXPECT_EQ(Pile_Geometry.i_Number_of_Sections, 0);
    EXPECT_FALSE(Has_Line_Containing(twice.Report, "Section No. 1"));
}

// A US input after an SI one prints US units only, in the echo of conventional and of LRFD
// loads and in the results.
TEST_F(Run_Twice_Fault, UsInputAfterAnSiInputPrintsNoSiUnits) {
    for (const char* input : {"us_units.vin", "us_lrfd_combination.vin"}) {
        const Run_Files_Text twice = Run_After("lrfd_combination.vin", input);
        EXPECT_EQ(twice.Status, 0) << input;
        EXPECT_TRUE(Has_Line_Containing(twice.Report, "20000.0")) << input;
        EXPECT_FALSE(Has_Line_Containing(twice.Report, "kN")) << input;
        EXPECT_FALSE(Has_Line_Containing(twice.Report, " meters")) << input;
        EXPECT_EQ(case_run::Count_Prefix(twice.Report, "Maximum shear force              =         20000. lbs"), 1)
            << input;
    }
}

// The points (y, p) of the first p-y curve printed in the report: the rows of two numbers below
// the heading of its columns, up to the first blank line.
std::vector<std::pair<double, double>> First_Printed_Curve(const std::vector<std::string>& report) {
    std::vector<std::pair<double, double>> points;
    std::size_t k = 0;
    while (k < report.size() && report[k].find("y, inches") == std::string::npos) ++k;
    for (k += 2; k < report.size() && report[k].find_first_not_of(' ') != std::string::npos; ++k) {
        std::istringstream row(report[k]);
        double y = 0.0;
        double p = 0.0;
        if (!(row >> y >> p)) break;
        points.emplace_back(y, p);
    }
    return points;
}

// The deflection at which the printed curve first reaches its largest resistance.
double Deflection_At_Ultimate(const std::vector<std::pair<double, double>>& curve) {
    double p_max = 0.0;
    for (const auto& point : curve) p_max = std::max(p_max, point.second);
    for (const auto& point : curve)
        if (point.second >= p_max * (1.0 - 1.0e-9)) return point.first;
    return -1.0;
}

// Stiff clay without free water, eps50 = 0.005, b = 12 in: y50 = 2.5 eps50 b = 0.15 in. Static
// loading reaches the ultimate resistance at 16 y50 = 2.4 in; 100 cycles stretch that by
// 9.6 y50 log10(100) to 35.2 y50 = 5.28 in (Welch and Reese 1972). A static input after a cyclic
// one is static with no cycles of the call before.
TEST_F(Run_Twice_Fault, StaticInputAfterACyclicOneTakesNoCycles) {
    const Run_Files_Text cyclic = Run_Text(Folder, Fixture("cyclic_stiff_clay_us.vin"));
    ASSERT_EQ(cyclic.Status, 0);
    EXPECT_NEAR(Deflection_At_Ultimate(First_Printed_Curve(cyclic.Report)), 35.2 * 0.15, 1.0e-4);

    const Run_Files_Text twice = Run_After("cyclic_stiff_clay_us.vin", "static_stiff_clay_us.vin");
    EXPECT_EQ(twice.Status, 0);
    EXPECT_NEAR(Deflection_At_Ultimate(First_Printed_Curve(twice.Report)), 16.0 * 0.15, 1.0e-4);
}

// The input that leaves out every option line a pile analysis can do without (analysis type,
// loading, LRFD, tolerance, the optional loads and analyses) analyses its head shear as the
// closed form has it and ends normally, whatever ran before it.
void Check_Options_Left_Out_Run(const Run_Files_Text& twice) {
    EXPECT_EQ(twice.Status, 0);
    EXPECT_EQ(Run_Status.i_Number_of_Cases, 1);
    EXPECT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));
    const double expected = Head_Deflection_Closed_Form(100.0, 0.0);
    EXPECT_NEAR(Case_Summary.Case_Ytop(1), expected, 0.01 * expected);
    EXPECT_FALSE(Has_Line_Containing(twice.Report, "Pile Buckling"));
    EXPECT_FALSE(Has_Line_Containing(twice.Messages, "Input Error"));
    EXPECT_EQ(case_run::Count_Lines(twice.Messages, "The analysis ended normally. "), 1);
}

// No UseLRFD line after an LRFD input: a conventional analysis of the load case.
TEST_F(Run_Twice_Fault, InputWithoutAnLrfdLineAfterAnLrfdInputAnalysesItsLoadCase) {
    Check_Options_Left_Out_Run(Run_After("lrfd_combination.vin", "options_left_out.vin"));
}

// No study after a buckling study: no buckling trials, so no Runtime Error 47.
TEST_F(Run_Twice_Fault, InputWithoutAStudyAfterABucklingStudyEndsNormally) {
    Check_Options_Left_Out_Run(Run_After("buckling_study.vin", "options_left_out.vin"));
}

// After an input that switched on printed p-y curves, tip curves, a distributed load and
// buckling, an input without those blocks is read to its END line as in a fresh process.
TEST_F(Run_Twice_Fault, InputWithoutOptionalBlocksAfterOneWithThemIsReadToItsEnd) {
    Check_Options_Left_Out_Run(Run_After("every_optional_block.vin", "options_left_out.vin"));
}

// An input without a units line cannot have its sections analysed in a fresh process (no units,
// code 0): it stops with Runtime Error 73, and does so after an SI input too.
TEST_F(Run_Twice_Fault, InputWithoutAUnitsLineTakesNoUnitsOfTheCallBefore) {
    const Run_Files_Text twice = Run_After("pile_head_shear.vin", "no_units_line.vin");
    EXPECT_EQ(twice.Status, 273);
    EXPECT_EQ(Run_Options.IUNITS, 0);
    EXPECT_EQ(case_run::Count_Lines(twice.Messages, "**** Runtime Error No. 73 ****"), 1);
    EXPECT_FALSE(Has_Line_Containing(twice.Report, "Computed Values of Pile Loading and Deflection"));
}

}  // namespace
