// The entry point's run sequence: version check, control file, file errors and the end of run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

class Vgo : public ::testing::Test {
protected:
    void SetUp() override { Reset_All_Records(); }
    Run_Folder Folder;
};

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

TEST_F(Vgo, WrongVersionKeyTouchesNoFile) {
    Folder.Write_File("input.vin", "DUZAVA11\nEND\n");
    EXPECT_EQ(Folder.Run(11004), 99);
    EXPECT_FALSE(Folder.Exists("NAMES.DAT"));
    EXPECT_FALSE(Folder.Exists("report.txt"));
    EXPECT_TRUE(Folder.Console.empty());
}

TEST_F(Vgo, MissingControlFileIsRuntimeError2) {
    EXPECT_EQ(Folder.Run(), 202);
    const std::vector<std::string> expected = {"", "", "**** Runtime Error No. 2 ****", "", "",
                                               "Contents of file NAMES.DAT is corrupted."};
    EXPECT_EQ(Folder.Console, expected);
}

TEST_F(Vgo, ControlFileWithOneLineIsRuntimeError4Only) {
    Folder.Write_File("NAMES.DAT", Folder.Path + "/input.vin\r\n");
    EXPECT_EQ(Folder.Run(), 204);
    const std::vector<std::string> expected = {"", "", "**** Runtime Error No. 4 ****", "", "",
                                               "The name of the output report file is corrupted."};
    EXPECT_EQ(Folder.Console, expected);
}

TEST_F(Vgo, BlankPathIsRuntimeError17) {
    struct Case {
        int Blank_Line;
        const char* Text;
    };
    const Case cases[] = {
        {1, "Input data filename information corrupted. No analysis was performed."},
        {2, "Output filename information is corrupted. No analysis was performed."},
        {3, "Plot output filename information is corrupted. No analysis was performed."},
        {4, "Run message filename information is corrupted. No analysis performed."},
    };
    for (const Case& c : cases) {
        Reset_All_Records();
        std::string names;
        const char* files[4] = {"input.vin", "report.txt", "plot.txt", "messages.txt"};
        for (int k = 1; k <= 4; ++k) names += (k == c.Blank_Line ? std::string("   ") : Folder.Path + "/" + files[k - 1]) + "\n";
        names += "user\ncompany\n";
        Folder.Write_File("NAMES.DAT", names);
        Folder.Write_File("input.vin", "DUZAVA11\nEND\n");
        EXPECT_EQ(Folder.Run(), 217) << c.Blank_Line;
        const std::vector<std::string> expected = {"**** Runtime Error No. 17 ****", "", "", c.Text};
        EXPECT_EQ(Folder.Console, expected) << c.Blank_Line;
        EXPECT_FALSE(Folder.Exists("report.txt"));
    }
}

TEST_F(Vgo, EmptyInputFileIsInputError25) {
    Folder.Write_Names();
    Folder.Write_File("input.vin", "");
    EXPECT_EQ(Folder.Run(), 125);
    const auto messages = Folder.Lines("messages.txt");
    ASSERT_GE(messages.size(), 12u);
    const std::vector<std::string> head(messages.begin(), messages.begin() + 7);
    const std::vector<std::string> expected = {
        "", "", "**** Input Data Error No. 25 ****", "", "",
        "Size of the input data file is 0 bytes. No analysis could be performed.", ""};
    EXPECT_EQ(head, expected);
    EXPECT_TRUE(Contains(messages, "The analysis ended due to input error No. 25."));
    EXPECT_TRUE(Contains(messages, "Runtime in moment-curvature computations = 0.000 seconds"));
    const auto report = Folder.Lines("report.txt");
    EXPECT_TRUE(Contains(report, "Veska ended prematurely due to input error number INP00025"));
    EXPECT_TRUE(Contains(report, "Length of input file is 0 bytes. No analysis can be performed."));
}

TEST_F(Vgo, HeaderWordDecidesWhetherTheFileIsRead) {
    struct Case {
        const char* Input;
        int Status;
    };
    // Without sections the echo refuses the pile (no property points): status 117 after a good
    // header as after a bad one; a good header with an unreadable body stops in the reader.
    const Case cases[] = {
        {"DUZAVA11\nEND\n", 117},
        {"VEDOV-OZ\nEND\n", 117},
        {"VEDOV-OZ some remark\r\nEND\r\n", 117},
        {"duzava11\nEND\n", 117},
        {"DUZAVA11\nNOT A KEYWORD\n", 199},
        {"DUZAVA11\n", 199},
    };
    for (const Case& c : cases) {
        Reset_All_Records();
        Folder.Write_Names();
        Folder.Write_File("input.vin", c.Input);
        EXPECT_EQ(Folder.Run(), c.Status) << c.Input;
    }
}

TEST_F(Vgo, EveryOutputLineEndsWithCrLf) {
    Folder.Write_Names();
    Folder.Write_File("input.vin", "DUZAVA11\nEND\n");
    Folder.Run();
    for (const char* name : {"report.txt", "plot.txt", "messages.txt"}) {
        const std::string text = Folder.Read(name);
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << name;
        for (std::size_t k = 0; k < text.size(); ++k) {
            if (text[k] == '\n') {
                EXPECT_TRUE(k > 0 && text[k - 1] == '\r') << name << " at " << k;
            }
        }
    }
}

TEST_F(Vgo, ReportIsRewoundAfterReadingAndPlotStartsWithLine1) {
    Folder.Write_Names();
    Folder.Write_File("input.vin", "DUZAVA11\nEND\n");
    EXPECT_EQ(Folder.Run(), 117);
    EXPECT_EQ(Folder.Lines("plot.txt"), std::vector<std::string>({"    0    0    0"}));
    const auto messages = Folder.Lines("messages.txt");
    const std::vector<std::string> head(messages.begin(), messages.begin() + 6);
    EXPECT_EQ(head, std::vector<std::string>({"Input of data begun", "", "Reading of input data completed", "",
                                              "Output of input data begun", ""}));
}

TEST_F(Vgo, InputFileThatCannotBeOpenedEndsBeforeAnyOutputIsCreated) {
    Folder.Write_Names();  // names input.vin, which does not exist
    EXPECT_EQ(Folder.Run(), 218);
    const std::vector<std::string> expected = {
        "", "", "**** Runtime Error No. 18 ****", "Problem:  The input data file cannot be opened for reading.",
        "          File: " + Folder.Path + "/input.vin",
        "Solution: Check the file path in NAMES.DAT and the access rights of its folder.", ""};
    EXPECT_EQ(Folder.Console, expected);
    for (const char* name : {"report.txt", "plot.txt", "messages.txt"}) EXPECT_FALSE(Folder.Exists(name)) << name;
}

TEST_F(Vgo, OutputFileThatCannotBeCreatedEndsBeforeAnyOutputIsCreated) {
    Folder.Write_File("NAMES.DAT", Folder.Path + "/input.vin\n" + Folder.Path + "/no-such-folder/report.txt\n" +
                                       Folder.Path + "/plot.txt\n" + Folder.Path + "/messages.txt\nu\nc\n");
    Folder.Write_File("input.vin", "DUZAVA11\nEND\n");
    EXPECT_EQ(Folder.Run(), 219);
    EXPECT_TRUE(Contains(Folder.Console, "**** Runtime Error No. 19 ****"));
    EXPECT_TRUE(Contains(Folder.Console, "          File: " + Folder.Path + "/no-such-folder/report.txt"));
    for (const char* name : {"plot.txt", "messages.txt"}) EXPECT_FALSE(Folder.Exists(name)) << name;
}

TEST_F(Vgo, TrailingBlanksOfControlFileLinesAreNoPartOfThePaths) {
    Folder.Write_File("NAMES.DAT", "input.vin   \nreport.txt \nplot.txt  \nmessages.txt  \r\nuser\ncompany\n");
    Folder.Write_File("input.vin", "DUZAVA11\nEND\n");
    EXPECT_EQ(Folder.Run(), 117);
    for (const char* name : {"report.txt", "plot.txt", "messages.txt"}) EXPECT_TRUE(Folder.Exists(name)) << name;
}

TEST_F(Vgo, RefusedCountDoesNotReachTheNextRun) {
    Folder.Write_Names();
    Folder.Write_File("input.vin", "DUZAVA11\nSOIL LAYERS\n1000\nEND\n");
    EXPECT_EQ(Folder.Run(), 191);
    Folder.Write_File("input.vin", "DUZAVA11\nEND\n");
    EXPECT_EQ(Folder.Run(), 117);
}

TEST_F(Vgo, SecondCallInOneProcessGivesTheSameFiles) {
    Folder.Write_Names();
    // The input sets the tolerance: one left at zero takes its default in the first call and
    // keeps it in the second, whose options echo then differs.
    Folder.Write_File("input.vin", "DUZAVA11\nOPTIONS\nConvergenceTolerance\n1.0E-5\nEND OPTIONS\nEND\n");
    const int first = Folder.Run();
    const std::string report = Folder.Read("report.txt");
    const std::string plot = Folder.Read("plot.txt");
    const int second = Folder.Run();
    EXPECT_EQ(first, second);
    EXPECT_EQ(report, Folder.Read("report.txt"));
    EXPECT_EQ(plot, Folder.Read("plot.txt"));
}

// A load-case count below zero reads no case line, as zero does, and the run ends as a run of no
// case does: "The analysis ended normally. " and status 0 (not "No analysis was performed. ",
// which belongs to cases that were all switched off, with status -502).
TEST_F(Vgo, LoadCaseCountBelowZeroIsZero) {
    const std::string input = Test_Data_Text("analysis/elastic_subgrade_si.vin");
    const std::string cases = "LOADING\n1\n1 1 100.0 0.0 0.0 1 1\n";
    const auto at = input.find(cases);
    ASSERT_NE(at, std::string::npos);
    std::vector<std::string> messages[2];
    const char* counts[2] = {"0", "-2147483648"};
    for (int k = 0; k < 2; ++k) {
        Reset_All_Records();
        std::string changed = input;
        changed.replace(at, cases.size(), std::string("LOADING\n") + counts[k] + "\n");
        Folder.Write_Names();
        Folder.Write_File("input.vin", changed);
        EXPECT_EQ(Folder.Run(), 0) << counts[k];
        messages[k] = Folder.Lines("messages.txt");
        EXPECT_TRUE(Contains(messages[k], "The analysis ended normally. ")) << counts[k];
        messages[k].resize(messages[k].size() - 2);  // the run times
    }
    EXPECT_EQ(messages[0], messages[1]);
}

}  // namespace
