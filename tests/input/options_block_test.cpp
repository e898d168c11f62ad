// The OPTIONS block: option lines compared exactly, the value options and their checks, the
// units order of the tolerance check, the interaction code and a second block in one file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/node_arrays.h"
#include "input/input_fixture.h"
#include "input/input_reader.h"
#include "records/py_input_tables.h"
#include "base/error_records.h"
#include "base/run_status.h"

namespace {

class Options_Block : public Input_Test {
protected:
    // Reads an OPTIONS block holding lines, then "END".
    void Read_Options(const std::string& lines) {
        Use_Input("OPTIONS\n" + lines + "END OPTIONS\nEND\n");
        Read_Input_File();
    }
};

TEST_F(Options_Block, ValueChecksAtTheirBoundaries) {
    struct Case {
        const char* Lines;
        int Status;
    };
    const Case cases[] = {
        {"NumberPileIncrements\n39\n", 155},   {"NumberPileIncrements\n40\n", 0},
        {"NumberPileIncrements\n500\n", 0},    {"NumberPileIncrements\n501\n", 156},
        {"IterationsLimit\n29\n", 181},        {"IterationsLimit\n30\n", 0},
        {"IterationsLimit\n1000\n", 0},        {"IterationsLimit\n1001\n", 181},
        {"MaxDeflectionLimit\n0\n", 175},      {"MaxDeflectionLimit\n-1\n", 175},
        {"MaxDeflectionLimit\n1e-30\n", 0},
        {"Units SI\nConvergenceTolerance\n0.003\n", 168},
        {"Units SI\nConvergenceTolerance\n0.00254\n", 0},
        {"Units SI\nConvergenceTolerance\n2.54e-22\n", 0},
        {"Units SI\nConvergenceTolerance\n2.5e-22\n", 167},
        {"Units USCS\nConvergenceTolerance\n1e-15\n", 0},
        {"Units USCS\nConvergenceTolerance\n0.1\n", 0},
        {"Units USCS\nConvergenceTolerance\n0.2\n", 166},
        {"Units USCS\nConvergenceTolerance\n1e-21\n", 165},
        {"ConvergenceTolerance\n0.2\nUnits USCS\n", 0},
        {"ConvergenceTolerance\n-5\nUnits SI\n", 0},
        {"NumberPileIncrements\n100.5\n", 199},
    };
    for (const Case& c : cases) {
        Restart();
        Read_Options(c.Lines);
        EXPECT_EQ(Run_Status.i_Error_Code, c.Status) << c.Lines;
    }
}

TEST_F(Options_Block, ErrorBlocksGoToTheirFilesInOrder) {
    struct Case {
        const char* Lines;
        std::vector<std::string> Report_Block;    // as it stands in the report
        std::vector<std::string> Messages_Block;  // as it stands in the run-message file
    };
    const std::vector<std::string> block_55 = {
        "**** Input Data Error No. 55 ****", "", "Problem:  The number of pile increments is less than 40.", "",
        "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments."};
    const std::vector<std::string> block_56 = {
        "**** Input Data Error No. 56 ****", "", "Problem:  The number of pile increments is more than 500.", "",
        "Solution: Limit the number of pile increments to 500 or less."};
    const std::vector<std::string> block_81_below = {
        "***** Input Data Error No. 81 *****", "",
        "Problem: Input value for iterations limit = 29 and is less than 30 iteractions",
        "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""};
    const std::vector<std::string> block_81_above = {
        "***** Input Data Error No. 81 *****", "",
        "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions",
        "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""};
    const std::vector<std::string> block_75 = {
        "", "**** Input Data Error No. 75 ****", "",
        "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
        "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.", ""};
    const std::vector<std::string> block_65 = {
        "", "**** Input Data Error No. 65 ****", "",
        "Input value for convergence tolerance is too small (less than 1E-10 inches).",
        "The recommended value for convergence tolerance is 0.00001 inches.", ""};
    const std::vector<std::string> block_66 = {
        "", "**** Input Data Error No. 66 ****", "",
        "Input value for convergence tolerance is too large (more than 0.1 inches). ",
        "The recommended value for convergence tolerance is 0.00001 inches.", ""};
    const std::vector<std::string> block_67 = {
        "", "**** Input Data Error No. 67 ****", "",
        "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
        "The recommended value for convergence tolerance is 2.54E-7 meters.", ""};
    const std::vector<std::string> block_68 = {
        "", "**** Input Data Error No. 68 ****", "",
        "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
        "The recommended value for convergence tolerance is 2.54E-7 meters.", ""};
    const Case cases[] = {
        {"NumberPileIncrements\n39\n", block_55, block_55},
        {"NumberPileIncrements\n501\n", block_56, block_56},
        {"IterationsLimit\n29\n", block_81_below, {}},
        {"IterationsLimit\n1001\n", block_81_above, {}},
        {"MaxDeflectionLimit\n0\n", block_75, block_75},
        {"Units USCS\nConvergenceTolerance\n1e-21\n", block_65, block_65},
        {"Units USCS\nConvergenceTolerance\n0.2\n", block_66, block_66},
        {"Units SI\nConvergenceTolerance\n1e-23\n", block_67, block_67},
        {"Units SI\nConvergenceTolerance\n0.003\n", block_68, block_68},
    };
    for (const Case& c : cases) {
        Restart();
        Read_Options(c.Lines);
        // The report holds the block, then the notice of the error.
        std::vector<std::string> report_tail = c.Report_Block;
        report_tail.insert(report_tail.end(), {"", "", ""});
        const auto& report = Report();
        ASSERT_GE(report.size(), report_tail.size()) << c.Lines;
        EXPECT_TRUE(Has_Block(report, c.Report_Block)) << c.Lines;
        EXPECT_EQ(report.back(), std::string("Veska ended prematurely due to input error number INP000") +
                                     std::to_string(Run_Status.i_Error_Code - 100))
            << c.Lines;
        std::vector<std::string> messages = {"Input of data begun", "", "Reading analysis options"};
        messages.insert(messages.end(), c.Messages_Block.begin(), c.Messages_Block.end());
        EXPECT_EQ(Messages(), messages) << c.Lines;
    }
}

TEST_F(Options_Block, SwitchLinesSetTheirFlags) {
    Read_Options(
        "Units SI\nUseLRFD YES\nUseLayeringCorrection YES\nUseinSoilsofSameType YES\n"
        "UseOpppositeDirectionLoadforBatterandSoilMovement NO\nComputeEIOnly YES\nLoading CYCLIC\n100\n"
        "UsePYModifiers YES\nUseTipShear YES\nUseTipMoment YES\nUseSideResistanceMoment YES\n"
        "UseDistributedLoading ALL\nUseSoilMovement ONE\nComputeKmatrix YES\nComputePushover YES\n"
        "ComputePileBuckling YES\nNumberPileIncrements\n100\nIterationsLimit\n200\nMaxDeflectionLimit\n100\n"
        "ConvergenceTolerance\n2.54e-7\nPrintPYCurves YES\nExtendPYCurvesMaximumDisp YES\nPrintSummaryOnly NO\n5\n"
        "PrintNarrowReport YES\nComputeShearCapacity YES\nComputeInteraction YES\nACI318 and a remark\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const Run_Status_Type& s = Run_Status;
    const Run_Options_Type& o = Run_Options;
    EXPECT_EQ(o.IUNITS, 2);
    EXPECT_EQ(s.ib_UseLRFD, L_True);
    EXPECT_EQ(s.ib_UseLayeringCorrection, L_True);
    EXPECT_EQ(s.ib_UseinSoilsofSameType, L_True);
    EXPECT_EQ(s.ib_Use_Opposite_Direction, L_False);
    EXPECT_EQ(o.i_Analysis_Type, 2);
    EXPECT_EQ(s.ib_Cyclic_Loading, L_True);
    EXPECT_EQ(Analysis_Scalars.Number_of_Cycles, 100.0);
    EXPECT_EQ(s.ib_UsePYModifiers, L_True);
    EXPECT_EQ(PY_Modifier_Table.i_Number_of_PYMod_Points, 1);
    EXPECT_EQ(s.ib_UseTipShear, L_True);
    EXPECT_EQ(s.ib_UseTipMoment, L_True);
    EXPECT_EQ(s.ib_UseSideResistanceMoment, L_True);
    EXPECT_EQ(s.ib_Dist_Load_One, L_False);
    EXPECT_EQ(s.ib_Dist_Load_All, L_True);
    EXPECT_EQ(s.ib_Soil_Move_One, L_True);
    EXPECT_EQ(s.ib_Soil_Move_All, L_False);
    EXPECT_EQ(s.ib_ComputeKmatrix, L_True);
    EXPECT_EQ(s.ib_ComputePushover, L_True);
    EXPECT_EQ(s.ib_ComputePileBuckling, L_True);
    EXPECT_EQ(o.i_Number_of_Pile_Increments, 100);
    EXPECT_EQ(o.i_Iterations_Limit, 200);
    EXPECT_EQ(o.Max_Deflection_Limit, 100.0);
    EXPECT_EQ(o.Convergence_Tolerance, 2.54e-7);
    EXPECT_EQ(o.i_PrintPYCurves, 1);
    EXPECT_EQ(s.ib_PrintPYCurves, L_True);
    EXPECT_EQ(o.i_ExtendPYCurves, 1);
    EXPECT_EQ(s.ib_PrintSummaryOnly, L_False);
    EXPECT_EQ(s.ib_Full_Output, L_True);
    EXPECT_EQ(Analysis_Scalars.i_Print_Increment, 5);
    EXPECT_EQ(s.ib_PrintNarrowReport, L_True);
    EXPECT_EQ(s.ib_ComputeShearCapacity, L_True);
    EXPECT_EQ(s.ib_ComputeInteraction, L_True);
    EXPECT_EQ(o.i_Interaction_Code, 2);
}

TEST_F(Options_Block, OppositeLinesClearTheirFlags) {
    Run_Status_Type& s = Run_Status;
    s.ib_UseLRFD = s.ib_UseLayeringCorrection = s.ib_UseinSoilsofSameType = L_True;
    s.ib_Cyclic_Loading = s.ib_UsePYModifiers = s.ib_UseTipShear = s.ib_UseTipMoment = L_True;
    s.ib_UseSideResistanceMoment = s.ib_Dist_Load_One = s.ib_Soil_Move_All = L_True;
    s.ib_ComputeKmatrix = s.ib_ComputePushover = s.ib_ComputePileBuckling = s.ib_PrintPYCurves = L_True;
    s.ib_PrintNarrowReport = s.ib_ComputeShearCapacity = s.ib_ComputeInteraction = L_True;
    Run_Options.i_PrintPYCurves = 1;
    Read_Options(
        "Units USCS\nUseLRFD NO\nUseLayeringCorrection NO\nUseinSoilsofSameType NO\n"
        "UseOpppositeDirectionLoadforBatterandSoilMovement YES\nComputeEIOnly NO\nLoading STATIC\n"
        "UsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\nUseSideResistanceMoment NO\n"
        "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
        "ComputePileBuckling NO\nPrintPYCurves NO\nPrintSummaryOnly YES\nPrintNarrowReport NO\n"
        "ComputeShearCapacity NO\nComputeInteraction NO\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Run_Options.IUNITS, 1);
    EXPECT_EQ(Run_Options.i_Analysis_Type, 3);
    EXPECT_EQ(Run_Options.i_PrintPYCurves, 0);
    EXPECT_EQ(PY_Modifier_Table.i_Number_of_PYMod_Points, 0);
    EXPECT_EQ(s.ib_PrintSummaryOnly, L_True);
    EXPECT_EQ(s.ib_Full_Output, L_False);
    EXPECT_EQ(s.ib_Use_Opposite_Direction, L_True);
    const Logical cleared[] = {s.ib_UseLRFD, s.ib_UseLayeringCorrection, s.ib_UseinSoilsofSameType,
                               s.ib_Cyclic_Loading, s.ib_UsePYModifiers, s.ib_UseTipShear, s.ib_UseTipMoment,
                               s.ib_UseSideResistanceMoment, s.ib_Dist_Load_One, s.ib_Dist_Load_All,
                               s.ib_Soil_Move_One, s.ib_Soil_Move_All, s.ib_ComputeKmatrix, s.ib_ComputePushover,
                               s.ib_ComputePileBuckling, s.ib_PrintPYCurves, s.ib_PrintNarrowReport,
                               s.ib_ComputeShearCapacity, s.ib_ComputeInteraction};
    for (Logical flag : cleared) EXPECT_EQ(flag, L_False);
}

// A line that matches no option line changes nothing and is counted as warning 3800, its block
// quoting the line (trailing blanks removed, leading ones kept) on the run-message file; the
// report gets it in the warning summary at the end of the run. A blank line is no option and says
// nothing; an option's value line is read as the value, not compared.
TEST_F(Options_Block, UnknownLinesAreIgnoredWithWarning3800) {
    Read_Options("UseLRFD  YES\nuselrfd yes\nUseLRFD YES please\n Units SI\nsomething else\n\nUnits SI   \n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Run_Status.ib_UseLRFD, L_False);
    EXPECT_EQ(Run_Options.IUNITS, 2);
    EXPECT_TRUE(Report().empty());
    const std::vector<std::string> quoted = {"UseLRFD  YES", "uselrfd yes", "UseLRFD YES please", " Units SI",
                                             "something else"};
    EXPECT_EQ(Warning_Log.Warning_Count(3800), 5);
    ASSERT_EQ(Warning_Log.i_Ignored_Option_Lines, 5);
    for (int k = 1; k <= 5; ++k) {
        const std::string& line = quoted[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(Warning_Log.Ignored_Option_Line(k), line);
        EXPECT_TRUE(Has_Block(Messages(), {"", "**** Warning ****", "",
                                           "This line of the OPTIONS block matches no option line and is ignored:",
                                           "   \"" + line + "\"", ""}))
            << line;
    }
}

// Which lines are warned of: only those the block compares and finds no option for. The lines
// that end the run with an input error (a bad interaction code) or are read as values are not.
TEST_F(Options_Block, WarningOnlyForLinesComparedAndMatchingNothing) {
    struct Case {
        const char* Lines;
        std::vector<std::string> Quoted;
        int Status;
    };
    const Case cases[] = {
        {"Loading Cyclic\n", {"Loading Cyclic"}, 0},
        {"Loading CYCLIC\n100\n", {}, 0},
        {"Loading Cyclic\n100\n", {"Loading Cyclic", "100"}, 0},
        {"ComputeKMatrix YES\n", {"ComputeKMatrix YES"}, 0},
        {"ComputeKmatrix YES\n", {}, 0},
        {"NumberPileIncrements\n100\n", {}, 0},
        {"NumberPileIncrements 100\n", {"NumberPileIncrements 100"}, 0},
        {"PrintSummaryOnly NO\n10\n", {}, 0},
        {"PrintSummaryOnly YES\n10\n", {"10"}, 0},
        {"\n   \n\t\n", {}, 0},
        {"Units SI\t\n", {"Units SI\t"}, 0},
        {"ComputeInteraction YES\nACI318\n", {}, 0},
        {"ComputeInteraction YES\nACI 318\n", {}, 199},
        {"ComputeInteraction yes\n", {"ComputeInteraction yes"}, 0},
        {"Units Metric\nNumberPileIncrements\n39\nLoading Cyclic\n", {"Units Metric"}, 155},
        {"END OPTIONS.\n", {"END OPTIONS."}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lines);
        Restart();
        Read_Options(c.Lines);
        EXPECT_EQ(Run_Status.i_Error_Code, c.Status);
        const int count = static_cast<int>(c.Quoted.size());
        EXPECT_EQ(Warning_Log.Warning_Count(3800), count);
        ASSERT_EQ(Warning_Log.i_Ignored_Option_Lines, count);
        for (int k = 1; k <= count; ++k) EXPECT_EQ(Warning_Log.Ignored_Option_Line(k), c.Quoted[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(Run_Status.ib_Cyclic_Loading, To_Logical(std::string(c.Lines).rfind("Loading CYCLIC", 0) == 0));
    }
}

TEST_F(Options_Block, EmptyBlockOnlyClearsTheExtendFlag) {
    Run_Options.i_ExtendPYCurves = 1;
    Run_Options.IUNITS = 2;
    Run_Options.i_Analysis_Type = 3;
    Read_Options("");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Run_Options.i_ExtendPYCurves, 0);
    EXPECT_EQ(Run_Options.IUNITS, 2);
    EXPECT_EQ(Run_Options.i_Analysis_Type, 3);
}

TEST_F(Options_Block, InteractionCodeWords) {
    struct Case {
        const char* Word;
        int Code;
        int Status;
    };
    const Case cases[] = {{"AASHTO", 1, 0}, {"ACI318", 2, 0}, {"Eurocode2", 3, 0}, {"  ACI318,x", 2, 0},
                          {"aci318", 0, 199}, {"ACI 318", 0, 199}, {"EUROCODE2", 0, 199}};
    for (const Case& c : cases) {
        Restart();
        Read_Options(std::string("ComputeInteraction YES\n") + c.Word + "\n");
        EXPECT_EQ(Run_Status.i_Error_Code, c.Status) << c.Word;
        EXPECT_EQ(Run_Options.i_Interaction_Code, c.Code) << c.Word;
        if (c.Status == 0) continue;
        std::vector<std::string> report = {"INPUT ERROR - Unrecognized command for interaction code option"};
        const auto block = Error_99_Block("ComputeInteraction YES");
        report.insert(report.end(), block.begin(), block.end());
        EXPECT_TRUE(Has_Block(Report(), report)) << c.Word;
        EXPECT_TRUE(Has_Block(Messages(), block)) << c.Word;
        EXPECT_FALSE(Has_Line(Messages(), "INPUT ERROR - Unrecognized command for interaction code option"));
    }
}

TEST_F(Options_Block, EndOfFileInsideTheBlockStops) {
    Use_Input("OPTIONS\nUnits SI\n");
    Read_Input_File();
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    EXPECT_TRUE(Has_Block(Report(), Error_99_Block("")));
}

TEST_F(Options_Block, ValueLinesAreNotTakenForOptionLines) {
    // The value of "Loading CYCLIC" is read as a number; a value line that is not a number stops
    // the run instead of being compared with the option lines.
    Read_Options("Loading CYCLIC\nUnits SI\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    EXPECT_TRUE(Has_Block(Report(), Error_99_Block("Units SI")));
}

// The cyclic stiff-clay curves stretch their deflections by 1 + 0.6 log10(N): fewer than one
// cycle would shorten them, and fewer than 10^(-1/0.6) = 0.0215 turn them negative. The reader
// refuses such a value with Input Data Error 28 and keeps the value it had (from an earlier
// cyclic line of the file); one cycle and more go on to the echo's range check.
TEST_F(Options_Block, FewerThanOneCycleIsRefusedWhereItIsRead) {
    struct Case {
        const char* Value;
        int Status;
        double Stored;
    };
    const Case cases[] = {
        {"0.5", 128, 100.0}, {"0.02", 128, 100.0}, {"0", 128, 100.0},   {"-3", 128, 100.0},
        {"0.999", 128, 100.0}, {"1", 0, 1.0},      {"1.5", 0, 1.5},     {"6000", 0, 6000.0},
    };
    for (const Case& c : cases) {
        Restart();
        Analysis_Scalars.Number_of_Cycles = 100.0;  // as an earlier cyclic line left it
        Read_Options(std::string("Loading CYCLIC\n") + c.Value + "\nUnits SI\n");
        EXPECT_EQ(Run_Status.i_Error_Code, c.Status) << c.Value;
        EXPECT_EQ(Analysis_Scalars.Number_of_Cycles, c.Stored) << c.Value;
        // the block ends the block's reading: the units line after it is not read
        EXPECT_EQ(Run_Options.IUNITS, c.Status == 0 ? 2 : 0) << c.Value;
    }
    Restart();
    Read_Options("Loading CYCLIC\n0.5\n");
    const std::vector<std::string> block = {
        "", "", "**** Input Data Error No. 28 ****", "",
        "Problem:  Cyclic loading type was specified and the number of cycles of loading",
        "are outside the valid range of 2 to 5,000.", "",
        "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
        "or specify static loading.", "Number of cycles of loading = 0", "", ""};
    EXPECT_TRUE(Has_Block(Messages(), block));
    EXPECT_TRUE(Has_Block(Report(), block));
}

// A file may hold the block twice: the second one changes only the options it names, except the
// extension of the printed curves, which every block starts at 0.
TEST_F(Options_Block, OptionsLeftOutOfASecondBlockKeepTheFirstBlocksValues) {
    Read_Options("Units SI\nComputeEIOnly NO\nNumberPileIncrements\n120\nUseLRFD YES\nExtendPYCurvesMaximumDisp YES\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    Read_Options("IterationsLimit\n300\n");
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Run_Options.IUNITS, 2);
    EXPECT_EQ(Run_Options.i_Analysis_Type, 3);
    EXPECT_EQ(Run_Options.i_Number_of_Pile_Increments, 120);
    EXPECT_EQ(Run_Options.i_Iterations_Limit, 300);
    EXPECT_EQ(Run_Status.ib_UseLRFD, L_True);
    EXPECT_EQ(Run_Options.i_ExtendPYCurves, 0);
}

}  // namespace
