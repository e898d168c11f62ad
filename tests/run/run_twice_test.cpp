// Run-twice tests: an input run after a different input in the same process writes the report,
// plot and run-message files that it writes in a fresh process (apart from the date and the run
// times), since every call of VGO starts from a fresh process's records and only the option
// fields carry over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/case_results.h"
#include "base/run_status.h"
#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "run/case_run_helpers.h"
#include "run/run_reset.h"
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

struct Input_File {
    std::string Name;  // below the repository root
    std::string Text;
};

// Every input file (*.vin) under tests/data and examples, in the order of their names.
std::vector<Input_File> All_Inputs() {
    const fs::path data(VESKA_TEST_DATA);
    const fs::path root = data.parent_path().parent_path();
    std::vector<Input_File> inputs;
    for (const fs::path& folder : {data, root / "examples"}) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".vin") continue;
            const std::string name = fs::relative(entry.path(), root).generic_string();
            inputs.push_back({name, Test_Data_Text(fs::relative(entry.path(), data).generic_string())});
        }
    }
    std::sort(inputs.begin(), inputs.end(), [](const Input_File& a, const Input_File& b) { return a.Name < b.Name; });
    return inputs;
}

// Inputs that leave out an option line whose value every other input sets otherwise, so that no
// input before them leaves the carried options of a fresh process; each with its reason. They
// are still run after every other input and compared with a fresh process holding that input's
// options. None at present: every input finds a predecessor whose options it does not read.
struct Carried_Option_Input {
    const char* Name;
    const char* Reason;
};
const std::vector<Carried_Option_Input> Carried_Option_Inputs = {};

const Carried_Option_Input* Find_Carried_Option_Input(const std::string& name) {
    for (const Carried_Option_Input& entry : Carried_Option_Inputs)
        if (name == entry.Name) return &entry;
    return nullptr;
}

// Every input B is run after other inputs A in turn. B after A must equal B in a fresh process
// that holds the options A left (everything else starts afresh). The first A whose options do
// not change B's files (the options B reads it sets itself, or A leaves them as a fresh process
// has them) is the predecessor of the test proper: B after it must equal B in a fresh process.
TEST(Run_Twice, EveryInputAfterAnotherWritesTheFilesOfAFreshProcess) {
    const std::vector<Input_File> inputs = All_Inputs();
    ASSERT_GE(inputs.size(), 2u);
    Run_Folder folder;
    const std::size_t n = inputs.size();
    for (std::size_t b = 0; b < n; ++b) {
        const Input_File& input = inputs[b];
        SCOPED_TRACE(input.Name);
        Reset_All_Records();
        const Run_Files_Text fresh = Run_Text(folder, input.Text);

        std::string predecessor;
        for (std::size_t step = 1; step < n && predecessor.empty(); ++step) {
            const Input_File& before = inputs[(b + step) % n];
            Reset_All_Records();
            Run_Text(folder, before.Text);
            const Carried_Options_Type carried = Keep_Carried_Options();
            const Run_Files_Text twice = Run_Text(folder, input.Text);

            Reset_All_Records();
            Restore_Carried_Options(carried);
            const Run_Files_Text fresh_with_options = Run_Text(folder, input.Text);
            const std::string leak = First_Difference(twice, fresh_with_options);
            EXPECT_EQ(leak, "") << "after " << before.Name << " something other than the options carried over";
            if (!leak.empty()) break;
            if (First_Difference(fresh_with_options, fresh).empty()) predecessor = before.Name;
        }

        const Carried_Option_Input* listed = Find_Carried_Option_Input(input.Name);
        if (listed == nullptr) {
            EXPECT_NE(predecessor, "") << "every other input changes an option that this input leaves out: set it "
                                          "in the input, or list the input with its reason in Carried_Option_Inputs";
        } else {
            EXPECT_EQ(predecessor, "") << "listed in Carried_Option_Inputs (" << listed->Reason
                                       << ") but runs as in a fresh process after " << predecessor;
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

}  // namespace
