// Whole runs with an option line that matches no option: the run goes on without it, as the
// reader ignores such a line, but ends with warning 3800 quoting the line on the run-message file
// and in the report's warning summary, and its status says so.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/case_results.h"
#include "base/error_records.h"
#include "run/case_run_helpers.h"
#include "support/data_file_run.h"

namespace {

class Option_Warning_Run : public Data_File_Run_Test {
protected:
    Option_Warning_Run() : Data_File_Run_Test("input") {}
};

const char* const Fixture = "loading_cyclic_misspelt_si.vin";

// "Loading Cyclic" and the cycle count after it: both quoted, the analysis static (the head
// deflection of the same input with "Loading STATIC"), 25 % short of the cyclic one the user
// meant; status -3800 and the closing lines of a run with warnings.
TEST_F(Option_Warning_Run, MisspeltLoadingLineRunsStaticWithWarning3800) {
    ASSERT_EQ(Run_Fixture(Fixture), -3800) << Folder.Read("messages.txt");
    const double ignored = Case_Summary.Case_Ytop(1);
    const std::vector<std::string> messages = Folder.Lines("messages.txt");
    for (const char* quoted : {"   \"Loading Cyclic\"", "   \"100\""}) {
        const std::size_t at = case_run::Find_Line(messages, quoted);
        ASSERT_NE(at, case_run::Not_Found) << quoted;
        EXPECT_EQ(messages[at - 1], "This line of the OPTIONS block matches no option line and is ignored:");
        EXPECT_EQ(messages[at - 3], "**** Warning ****");
    }
    EXPECT_NE(case_run::Find_Line(messages, "The analysis ended with one or more warning messages. See the output report "
                                            "file for more details."),
              case_run::Not_Found);

    const std::vector<std::string> report = Folder.Lines("report.txt");
    const std::size_t summary = case_run::Find_Line(report, std::string(27, ' ') + "Summary of Warning Messages");
    ASSERT_NE(summary, case_run::Not_Found);
    const std::vector<std::string> expected = {
        "The following warning was reported 2 times",
        "",
        "",
        "**** Warning ****",
        "",
        "A line of the OPTIONS block matches none of the option lines and was ignored:",
        "the setting it was meant to change stands as it was without it. Option lines",
        "are compared exactly, capital letters and blanks included. The lines ignored:",
        "   \"Loading Cyclic\"",
        "   \"100\"",
        "Please check the spelling of these lines for correctness.",
        ""};
    EXPECT_EQ(case_run::Slice(report, summary + 3, expected.size()), expected);
    EXPECT_NE(case_run::Find_Line(report, "The analysis ended normally. "), case_run::Not_Found);

    const std::string input = Test_Data_Text("input/" + std::string(Fixture));
    Reset_All_Records();
    Run_Folder as_static;
    ASSERT_EQ(as_static.Run_Input(case_run::Replaced(input, "Loading Cyclic\n100\n", "Loading STATIC\n")), 0);
    EXPECT_EQ(Case_Summary.Case_Ytop(1), ignored);
    Reset_All_Records();
    Run_Folder as_cyclic;
    ASSERT_EQ(as_cyclic.Run_Input(case_run::Replaced(input, "Loading Cyclic\n", "Loading CYCLIC\n")), 0);
    EXPECT_LT(ignored, 0.8 * Case_Summary.Case_Ytop(1));
}

// The status with the warning beside others: -3800 alone, -300 with another warning number (a
// soft-clay strength above 59.85 kPa, counted in the case), 0 with the line spelt right.
TEST_F(Option_Warning_Run, StatusOfTheWarningBesideOthers) {
    struct Case {
        const char* From;
        const char* To;
        int Status;
    };
    const Case cases[] = {
        {"Loading Cyclic\n100\n", "Loading Cyclic\n100\n", -3800},
        {"8.0 20.0 0.005\n8.0 20.0 0.005\n", "8.0 60.0 0.005\n8.0 60.0 0.005\n", -300},
        {"Loading Cyclic\n", "Loading CYCLIC\n", 0},
        {"Loading Cyclic\n100\n", "Loading STATIC\nComputeKMatrix YES\n", -3800},
    };
    const std::string input = Test_Data_Text("input/" + std::string(Fixture));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.To);
        const std::string text = case_run::Replaced(input, c.From, c.To);
        ASSERT_FALSE(text.empty());
        Reset_All_Records();
        Run_Folder folder;
        EXPECT_EQ(folder.Run_Input(text), c.Status);
        EXPECT_EQ(Warning_Log.Warning_Count(Warning_Option_Line_Ignored) > 0, c.Status != 0);
    }
}

}  // namespace
