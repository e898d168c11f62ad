// Whole runs of inputs with a value outside the range its meaning allows: the run stops after
// reading with Input Data Error 36 (status 136), its block on the report and the run-message
// file, before anything is echoed or analysed, also when the units line comes after the value;
// an input of zero and negative loads, kept on purpose, runs to its normal end, also right after
// a refused run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/case_run_helpers.h"
#include "support/data_file_run.h"

namespace {

class Input_Ranges_Run : public Data_File_Run_Test {
protected:
    Input_Ranges_Run() : Data_File_Run_Test("input_ranges") {}
};

struct Refused_Run {
    const char* File;
    const char* Place;
    const char* Gives;
    const char* Range;
};

TEST_F(Input_Ranges_Run, RefusedValuesStopTheRunBeforeTheEcho) {
    const Refused_Run runs[] = {
        {"negative_subgrade_modulus.vin", "The top line of soil layer 1 of the SOIL LAYERS block",
         "the elastic subgrade modulus as -20000 kN/m3", "It must be zero or more."},
        {"negative_eps50.vin", "The top line of soil layer 1 of the SOIL LAYERS block", "the strain eps50 as -0.02",
         "It must be zero or more and at most 1."},
        {"negative_bar_diameter.vin", "Pile section 1 of the SECTIONS block", "the bar diameter as -1.27 in",
         "It must be more than zero."},
        {"deflection_limit_2147483648.vin", "The MaxDeflectionLimit line of the OPTIONS block",
         "the maximum allowable deflection as 2147483648 in", "It must be at most 10000 in."},
        {"steel_fy_1e20.vin", "Pile section 1 of the SECTIONS block", "the steel yield stress as 0.1000E+21 kPa",
         "It must be more than zero and at most 7000000 kPa."},
        {"unit_weight_1e20.vin", "The bottom line of soil layer 2 of the SOIL LAYERS block",
         "the effective unit weight as 0.1000E+21 kN/m3", "It must be zero or more and at most 160 kN/m3."},
        // bounds in units held to the units given after the value
        {"deflection_limit_before_units.vin", "The MaxDeflectionLimit line of the OPTIONS block",
         "the maximum allowable deflection as 2147483648 in", "It must be at most 10000 in."},
        {"unit_weight_1e20_before_options.vin", "The bottom line of soil layer 2 of the SOIL LAYERS block",
         "the effective unit weight as 0.1000E+21 kN/m3", "It must be zero or more and at most 160 kN/m3."},
    };
    for (const Refused_Run& run : runs) {
        SCOPED_TRACE(run.File);
        Reset_All_Records();
        EXPECT_EQ(Run_Fixture(run.File), 136);
        const std::vector<std::string> block = {"**** Input Data Error No. 36 ****",
                                                "",
                                                std::string("Problem:  ") + run.Place,
                                                std::string("          gives ") + run.Gives + ".",
                                                std::string("          ") + run.Range,
                                                "",
                                                "Solution: Correct the value in the input file to lie in that range."};
        for (const char* file : {"report.txt", "messages.txt"}) {
            const std::vector<std::string> lines = Folder.Lines(file);
            const std::size_t at = case_run::Find_Line(lines, block[0]);
            ASSERT_NE(at, case_run::Not_Found) << file;
            EXPECT_EQ(case_run::Slice(lines, at, block.size()), block) << file;
        }
        // nothing was echoed or analysed
        EXPECT_EQ(case_run::Find_Line(Folder.Lines("messages.txt"), "Output of input data begun"), case_run::Not_Found);
        for (const std::string& line : Folder.Lines("report.txt"))
            EXPECT_EQ(line.find("Program Options and Settings"), std::string::npos);
    }
}

TEST_F(Input_Ranges_Run, ZeroAndNegativeLoadsRunToTheirEnd) {
    EXPECT_EQ(Run_Fixture("zero_and_negative_loads.vin"), 0) << Folder.Read("messages.txt");
    EXPECT_EQ(case_run::Find_Line(Folder.Lines("report.txt"), "**** Input Data Error No. 36 ****"),
              case_run::Not_Found);
}

// A refusal leaves nothing behind for the next call: a valid input run right after a refused one,
// with no reset between but the one of VGO, ends normally.
TEST_F(Input_Ranges_Run, AValidRunAfterARefusedOneEndsNormally) {
    ASSERT_EQ(Run_Fixture("deflection_limit_before_units.vin"), 136);
    EXPECT_EQ(Run_Fixture("zero_and_negative_loads.vin"), 0) << Folder.Read("messages.txt");
    EXPECT_EQ(case_run::Find_Line(Folder.Lines("report.txt"), "**** Input Data Error No. 36 ****"),
              case_run::Not_Found);
}

}  // namespace
