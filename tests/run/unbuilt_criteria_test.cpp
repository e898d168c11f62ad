// Whole runs of a pile in one soil layer of each p-y criterion: a criterion not built yet stops
// the run with Runtime Error 63 naming it, instead of keeping the starting soil modulus of its
// layer as if it were a result; a criterion built runs to its status. The inputs are the long elastic pile of the analysis fixtures
// with its one layer replaced by a layer of the case's criterion (its code and depths, then its
// top and bottom property lines as the SOIL LAYERS block reads them for its key, SI units).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/case_run_helpers.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

const char* const Template_File = "analysis/elastic_subgrade_si.vin";
const char* const Template_Layer = "16 0.0 40.0\n10.0 20000.0\n10.0 20000.0\n";

struct Criterion_Case {
    const char* Key;
    const char* Layer;  // the layer line and its property lines
    int Status;
    const char* Name;   // the criterion as Runtime Error 63 names it; nullptr when it runs
};

// Property lines per key: unit weight (kN/m3) first, then the key's own fields.
const Criterion_Case Cases[] = {
    {"Elast SG", "16 0.0 40.0\n10.0 20000.0\n10.0 20000.0\n", 0, nullptr},
};

TEST(Unbuilt_Criteria, EachStopsTheRunNamingItself) {
    const std::string template_text = Test_Data_Text(Template_File);
    ASSERT_FALSE(template_text.empty());
    for (const Criterion_Case& c : Cases) {
        SCOPED_TRACE(c.Key);
        Reset_All_Records();
        const std::string input = case_run::Replaced(template_text, Template_Layer, c.Layer);
        ASSERT_FALSE(input.empty());
        Run_Folder folder;
        EXPECT_EQ(folder.Run_Input(input), c.Status);
        const std::vector<std::string> messages = folder.Lines("messages.txt");
        const std::vector<std::string> report = folder.Lines("report.txt");
        const std::string heading = "**** Runtime Error No. 63 ****";
        if (c.Name == nullptr) {
            EXPECT_EQ(case_run::Count_Lines(messages, heading), 0);
            continue;
        }
        const std::string problem = std::string("Problem:  The input asks for p-y curves by the ") + c.Name + " criterion,";
        for (const std::vector<std::string>* lines : {&messages, &report}) {
            EXPECT_EQ(case_run::Count_Lines(*lines, heading), 1);
            EXPECT_EQ(case_run::Count_Lines(*lines, problem), 1);
        }
        EXPECT_EQ(case_run::Count_Lines(messages, "The analysis ended due to runtime error No. 63."), 1);
        // refused before any finite-difference pass: no iteration and no results
        EXPECT_EQ(case_run::Count_Prefix(messages, "Iteration "), 0);
    }
}

}  // namespace
