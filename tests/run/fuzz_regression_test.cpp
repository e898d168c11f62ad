// Inputs that once made the engine misbehave (undefined behaviour, an index out of bounds, a
// result that was not a number printed as one, a hang) and that the fuzzer under fuzz/ keeps in
// its corpus: each runs to the status that its input asks for, and the table names every file
// of tests/data/fuzz, so a new regression input cannot be left without its expected status.
// Under the sanitizer build these are the runs that failed.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/reset_records.h"
#include "support/run_folder.h"

namespace fs = std::filesystem;

namespace {

struct Regression {
    const char* File;  // below tests/data/fuzz
    int Status;
    const char* Why;
};

const Regression Regressions[] = {
    {"section_count_below_int_half.vin", 117,
     "twice a section count below -1.07E9 overflowed; the count is taken as zero and the echo refuses the pile"},
    {"lowest_py_depth_count.vin", 117,
     "the sort of the printed p-y depths took one from a count of -2147483648; the echo refuses the pile without sections"},
    {"bar_area_below_zero.vin", 136,
     "a bar area of -1E308 printed -Infinity and NaN and ended normally; the reader refuses a bar area of zero or "
     "less"},
    {"aggregate_size_subnormal.vin", 271,
     "an aggregate size of 1E-320 printed an infinite ratio and ended normally; a size the spacing cannot be divided by is refused"},
    {"elastic_stiffness_beyond_largest.vin", 136,
     "E I past the largest number wrote infinite curves to the plot file and ended normally; the reader refuses an E "
     "above 1E9 psi"},
    {"bar_area_near_largest.vin", 282,
     "a bar area of 1E308 makes the steel area infinite: the report holds it, and the run ends with Runtime Error 82"},
};

TEST(Fuzz_Regression, EveryInputRunsToItsStatus) {
    for (const Regression& r : Regressions) {
        SCOPED_TRACE(r.File);
        Reset_All_Records();
        const std::string input = Test_Data_Text(std::string("fuzz/") + r.File);
        ASSERT_FALSE(input.empty());
        Run_Folder folder;
        EXPECT_EQ(folder.Run_Input(input), r.Status) << r.Why;
    }
}

TEST(Fuzz_Regression, TableNamesEveryInputOfTheFolder) {
    std::set<std::string> named;
    for (const Regression& r : Regressions) named.insert(r.File);
    std::set<std::string> present;
    for (const auto& entry : fs::directory_iterator(fs::path(VESKA_TEST_DATA) / "fuzz"))
        present.insert(entry.path().filename().string());
    EXPECT_EQ(present, named);
}

}  // namespace
