// The report banner and the list of files used, in the wide and the narrow layout, and the
// wrapping of long texts at 80 columns.
#include <string>
#include <vector>

#include "echo/echo_fixture.h"
#include "echo/echo_sections.h"
#include "base/edit_format.h"
#include "base/run_status.h"

namespace {

using Lines = std::vector<std::string>;

const std::string Equals_Line(80, '=');

class Echo_Banner : public Echo_Test {};

void Use_Paths() {
    Run_Files.Input_File_Name = "C:/data/piles/pile 1.vin";
    Run_Files.Report_File_Name = "C:/data/piles/pile 1.lp11o";
    Run_Files.Plot_File_Name = "D:\\plots\\pile 1.lp11p";
    Run_Files.Message_File_Name = "/tmp/run.msg";
}

TEST_F(Echo_Banner, TitleIsCentredByTheLengthOfTheVersion) {
    struct Case {
        const char* Version;
        int Column;  // 41 - (V + 27) / 2, V the trimmed length
    };
    const Case cases[] = {
        {"2019-11.005", 22},    // (11 + 27) / 2 = 19
        {"2019-11.005   ", 22}, // trailing blanks do not count
        {"1.0", 26},            // (3 + 27) / 2 = 15
        {"1.0.1", 25},          // (5 + 27) / 2 = 16
    };
    for (const Case& c : cases) {
        Restart();
        Run_Files.Version_String = c.Version;
        Write_Banner_And_Files();
        const Lines& report = Report();
        ASSERT_GE(report.size(), 8u);
        std::string version = c.Version;
        version.erase(version.find_last_not_of(' ') + 1);
        const Lines expected = {
            Equals_Line,
            "",
            std::string(static_cast<std::size_t>(c.Column - 1), ' ') + "Veska for Windows, Version " + version,
            "",
            std::string(17, ' ') + "Analysis of Individual Piles and Drilled Shafts",
            std::string(16, ' ') + "Subjected to Lateral Loading Using the p-y Method",
            Equals_Line,
            "",
        };
        EXPECT_EQ(Lines(report.begin(), report.begin() + 8), expected) << c.Version;
    }
}

TEST_F(Echo_Banner, WideListShowsTheDirectoryAndTheNames) {
    Use_Paths();
    Write_Banner_And_Files();
    const Lines& report = Report();
    Lines expected = {""};
    const Lines heading = Heading("Files Used for Analysis");
    expected.insert(expected.end(), heading.begin(), heading.end());
    expected.push_back("");
    const Lines rest = {
        "Path to file locations:",        "/data/piles/", "",
        "Name of input data file:      ", "pile 1.vin",   "",
        "Name of output report file:   ", "pile 1.lp11o", "",
        "Name of plot output file:     ", "pile 1.lp11p", "",
        "Name of runtime message file: ", "run.msg",      "", "",
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    ASSERT_EQ(report.size(), 8u + expected.size());
    EXPECT_EQ(Lines(report.begin() + 8, report.end()), expected);

    // The run-message file names the drive with the directory, and its report label has one
    // blank fewer.
    const Lines messages_expected = {
        "File Path and Names Used for Analysis:", "",
        "Path to file locations:       ", "C:/data/piles/", "",
        "Name of input data file:      ", "pile 1.vin",     "",
        "Name of output report file:  ",  "pile 1.lp11o",   "",
        "Name of plot output file:     ", "pile 1.lp11p",   "",
        "Name of runtime message file: ", "run.msg",        "", "",
    };
    EXPECT_EQ(Messages(), messages_expected);
}

TEST_F(Echo_Banner, NarrowListWrapsALongDirectory) {
    const std::string folder = "/" + std::string(118, 'd') + "/";  // 120 characters
    Run_Files.Input_File_Name = folder + "pile.vin";
    Run_Files.Report_File_Name = folder + "pile.out";
    Run_Files.Plot_File_Name = folder + "pile.plt";
    Run_Files.Message_File_Name = folder + "pile.msg";
    Run_Status.ib_PrintNarrowReport = L_True;
    Write_Banner_And_Files();
    const Lines path = Lines_After(Report(), "Path to file locations on this computer:", 3);
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0], folder.substr(0, 80));
    // The second piece is the remaining 40 characters, written in a line of 80 columns.
    EXPECT_EQ(path[1], folder.substr(80) + std::string(40, ' '));
    EXPECT_EQ(path[2], "");
    EXPECT_EQ(Lines_After(Report(), "Name of the input data file:      ", 2),
              Lines({"pile.vin" + std::string(72, ' '), ""}));
    EXPECT_EQ(Lines_After(Report(), "Name of the output report file:   ", 1), Lines({"pile.out" + std::string(72, ' ')}));
    // No blank line follows the last name in the report.
    EXPECT_EQ(Report().back(), "pile.msg" + std::string(72, ' '));

    const Lines messages_expected = {
        "File Path and Names Used for Analysis:", "",
        "Path to file locations on this computer:       ", folder, "",
        "Name of the input data file:      ", "pile.vin", "",
        "Name of the output report file:  ", "pile.out", "",
        "Name of the plot output file:     ", "pile.plt", "",
        "Name of the runtime message file: ", "pile.msg", "", "",
    };
    EXPECT_EQ(Messages(), messages_expected);
}

TEST_F(Echo_Banner, WrappedTextTakesFourPiecesAndSkipsBlankOnes) {
    const std::string a(80, 'a'), b(80, 'b'), c(80, 'c'), d(16, 'e');
    struct Case {
        std::string Text;
        int N;
        Lines Expected;
    };
    const Case cases[] = {
        {"short", 5, {"short" + std::string(75, ' ')}},
        {"", 0, {std::string(80, ' ')}},
        {a + b + c + d, 256, {a, b, c, d}},
        // Trailing blanks and the characters past n are no part of the text.
        {a + "bb   ", 85, {a, "bb" + std::string(78, ' ')}},
        {a + "bbbb", 82, {a, "bb" + std::string(78, ' ')}},
        // A blank second piece is skipped; the third is written.
        {a + std::string(80, ' ') + "cc", 162, {a, "cc" + std::string(78, ' ')}},
        // The fourth piece is written without its trailing blanks.
        {a + b + c + "ee", 242, {a, b, c, "ee"}},
    };
    for (const Case& k : cases) {
        Restart();
        Write_Wrapped_80(k.Text, k.N);
        EXPECT_EQ(Report(), k.Expected) << k.Text;
    }
}

}  // namespace
