// Ordinary values the report's field choice cannot hold: minus one thousand takes six decimals
// in a 12-column cell and needs 12 characters for them. Each case sets one input field to -1000
// in a fixture and runs it whole; no line of the report, plot file or run messages may then hold
// a field of asterisks, and the report prints the value as a number: echoed, or named by the
// input error that refuses a value out of the field's range.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "run/case_run_helpers.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

struct Wide_Value_Case {
    const char* What;
    const char* Fixture;  // below tests/data
    const char* Line;     // the input text changed (its first occurrence)
    const char* Becomes;
    int Status;           // the status VGO returns
    const char* Shown;    // how the report prints the value: echoed with its decimals, or named
                          // by the refusal of a value out of the field's range
};

// The long elastic pile in SI units (kN, m), the soft-clay pile in US units and a bending-only
// section whose thrusts are read in pounds and tabled in kips.
const Wide_Value_Case Wide_Value_Cases[] = {
    {"head shear of -1000 kN", "analysis/elastic_subgrade_si.vin", "1 1 100.0 0.0 0.0 1 1",
     "1 1 -1000.0 0.0 0.0 1 1", 0, "-1000."},
    {"head moment of -1000 kN-m", "analysis/elastic_subgrade_si.vin", "1 1 100.0 0.0 0.0 1 1",
     "1 1 100.0 -1000.0 0.0 1 1", 0, "-1000."},
    {"thrust of -1000 kN", "analysis/elastic_subgrade_si.vin", "1 1 100.0 0.0 0.0 1 1", "1 1 100.0 0.0 -1000.0 1 1", 0,
     "-1000."},
    {"layer top at -1000 m", "analysis/elastic_subgrade_si.vin", "16 0.0 40.0", "16 -1000.0 40.0", 0, "-1000."},
    {"unit weight of -1000 kN/m3", "analysis/elastic_subgrade_si.vin", "10.0 20000.0", "-1000.0 20000.0", 136,
     "as -1000 kN/m3."},
    {"subgrade modulus of -1000 kN/m3", "analysis/elastic_subgrade_si.vin", "10.0 20000.0", "10.0 -1000.0", 136,
     "as -1000 kN/m3."},
    {"eps50 of -1000", "soft_clay/pile_in_soft_clay_us.vin", "50.0 500.0 0.01", "50.0 500.0 -1000.0", 136,
     "as -1000."},
    {"section-table thrust of -1000 kips", "section/steel_pipe_bending_only.vin", "\n1 0\n", "\n1 -1000000\n", 0, "-1000."},
};

// A run of three or more asterisks that is a number's field, not the frame of a message heading
// such as "**** Runtime Error No. 9 ****" or "***** Warning *****".
bool Holds_Field_Of_Asterisks(const std::string& line) {
    static const std::regex heading(R"(^\s*\*{3,}\s+\S.*\S\s+\*{3,}\s*$)");
    return line.find("***") != std::string::npos && !std::regex_match(line, heading);
}

TEST(Wide_Value_Run, MinusOneThousandInEachFieldPrintsAsANumber) {
    for (const Wide_Value_Case& c : Wide_Value_Cases) {
        SCOPED_TRACE(c.What);
        Reset_All_Records();
        const std::string input = case_run::Replaced(Test_Data_Text(c.Fixture), c.Line, c.Becomes);
        ASSERT_FALSE(input.empty()) << c.Fixture << " has no line " << c.Line;
        Run_Folder folder;
        EXPECT_EQ(folder.Run_Input(input), c.Status) << folder.Read("messages.txt");
        for (const char* file : {"report.txt", "plot.txt", "messages.txt"}) {
            for (const std::string& line : folder.Lines(file))
                EXPECT_FALSE(Holds_Field_Of_Asterisks(line)) << file << ": " << line;
        }
        EXPECT_NE(folder.Read("report.txt").find(c.Shown), std::string::npos);
    }
}

// The heading frames are told apart from fields: the check above would miss nothing it should see.
TEST(Wide_Value_Run, AsteriskFieldsAreToldFromHeadings) {
    EXPECT_FALSE(Holds_Field_Of_Asterisks("**** Runtime Error No. 9 ****"));
    EXPECT_FALSE(Holds_Field_Of_Asterisks("  ****  Runtime Error No. 10  ****  "));
    EXPECT_FALSE(Holds_Field_Of_Asterisks("***** Warning *****"));
    EXPECT_TRUE(Holds_Field_Of_Asterisks("Maximum shear force = *************"));
    EXPECT_TRUE(Holds_Field_Of_Asterisks("   1     1     V =  *********** kN    M =       0.0000 m-kN"));
}

}  // namespace
