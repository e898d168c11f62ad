// Control files that a careless front end writes: two paths naming one file, the control file as
// an output, a path longer than its buffer, a missing folder, a folder in place of a file, an
// input that cannot be opened. Each is refused before any file is opened, and every file in the
// folder is as it was, the input above all.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/reset_records.h"
#include "support/run_folder.h"

namespace fs = std::filesystem;

namespace {

const std::string Input_Text = "DUZAVA11 the user's only copy\r\nEND\r\n";

class Control_File : public ::testing::Test {
protected:
    void SetUp() override { Reset_All_Records(); }

    // The input and an earlier run's outputs, each with its own text.
    void Write_Earlier_Files() {
        Folder.Write_File("input.vin", Input_Text);
        Folder.Write_File("report.txt", "earlier report\r\n");
        Folder.Write_File("plot.txt", "earlier plot\r\n");
        Folder.Write_File("messages.txt", "earlier messages\r\n");
        fs::create_directory(fs::path(Folder.Path) / "sub");
    }

    void Write_Names(const std::vector<std::string>& paths) {
        std::string text;
        for (const std::string& p : paths) text += p + "\r\n";
        Folder.Write_File("NAMES.DAT", text + "user\r\ncompany\r\n");
    }

    // Every file of the folder (below it too) with its bytes.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(Folder.Path)) {
            const std::string name = fs::relative(entry.path(), Folder.Path).string();
            files[name] = entry.is_directory() ? std::string("<folder>") : Folder.Read(name);
        }
        return files;
    }

    bool Console_Has(const std::string& line) const {
        return std::find(Folder.Console.begin(), Folder.Console.end(), line) != Folder.Console.end();
    }

    Run_Folder Folder;
};

TEST_F(Control_File, RefusedControlFilesLeaveEveryFileAsItWas) {
    const std::string long_name = std::string(300 - 8, 'r') + ".txt";
    struct Case {
        const char* What;
        std::vector<std::string> Paths;  // input, report, plot, run messages (relative to the folder)
        int Status;
        const char* Heading;
    };
    const Case cases[] = {
        {"input = report", {"input.vin", "input.vin", "plot.txt", "messages.txt"}, 251, "**** Runtime Error No. 51 ****"},
        {"input = report, other spelling", {"input.vin", "sub/../input.vin", "plot.txt", "messages.txt"}, 251,
         "**** Runtime Error No. 51 ****"},
        {"report = plot", {"input.vin", "report.txt", "report.txt", "messages.txt"}, 251,
         "**** Runtime Error No. 51 ****"},
        {"report = run messages", {"input.vin", "report.txt", "plot.txt", "./report.txt"}, 251,
         "**** Runtime Error No. 51 ****"},
        {"new report = new run messages", {"input.vin", "sub/new.txt", "plot.txt", "sub/new.txt"}, 251,
         "**** Runtime Error No. 51 ****"},
        {"control file as plot", {"input.vin", "report.txt", "NAMES.DAT", "messages.txt"}, 251,
         "**** Runtime Error No. 51 ****"},
        {"control file as run messages", {"input.vin", "report.txt", "plot.txt", "sub/../NAMES.DAT"}, 251,
         "**** Runtime Error No. 51 ****"},
        {"300-character report path", {"input.vin", long_name, "plot.txt", "messages.txt"}, 280,
         "**** Runtime Error No. 80 ****"},
        {"300-character input path", {long_name, "report.txt", "plot.txt", "messages.txt"}, 280,
         "**** Runtime Error No. 80 ****"},
        {"report in a missing folder", {"input.vin", "no-such-folder/report.txt", "plot.txt", "messages.txt"}, 219,
         "**** Runtime Error No. 19 ****"},
        {"plot in a missing folder", {"input.vin", "report.txt", "no-such-folder/plot.txt", "messages.txt"}, 219,
         "**** Runtime Error No. 19 ****"},
        {"run messages are a folder", {"input.vin", "report.txt", "plot.txt", "sub"}, 219,
         "**** Runtime Error No. 19 ****"},
        {"input is a folder", {"sub", "report.txt", "plot.txt", "messages.txt"}, 218, "**** Runtime Error No. 18 ****"},
        {"input missing", {"no-input.vin", "report.txt", "plot.txt", "messages.txt"}, 218,
         "**** Runtime Error No. 18 ****"},
    };
    for (const Case& c : cases) {
        Reset_All_Records();
        Write_Earlier_Files();
        Write_Names(c.Paths);
        const auto before = Snapshot();
        EXPECT_EQ(Folder.Run(), c.Status) << c.What;
        EXPECT_TRUE(Console_Has(c.Heading)) << c.What;
        EXPECT_EQ(Snapshot(), before) << c.What;
        EXPECT_EQ(Folder.Read("input.vin"), Input_Text) << c.What;
    }
}

TEST_F(Control_File, SameFileBlockNamesBothFilesAndThePath) {
    Write_Earlier_Files();
    Write_Names({"input.vin", "input.vin", "plot.txt", "messages.txt"});
    EXPECT_EQ(Folder.Run(), 251);
    const std::vector<std::string> expected = {
        "", "", "**** Runtime Error No. 51 ****",
        "Problem:  The input data file and the output report file in NAMES.DAT are the same file.",
        "          File: input.vin",
        "Solution: Give the input, report, plot and run-message files four different paths,",
        "          none of them the control file NAMES.DAT.", ""};
    EXPECT_EQ(Folder.Console, expected);
}

TEST_F(Control_File, LinksToOneFileAreOneFile) {
    Write_Earlier_Files();
    fs::create_symlink(fs::path(Folder.Path) / "input.vin", fs::path(Folder.Path) / "sub" / "soft.txt");
    fs::create_hard_link(fs::path(Folder.Path) / "report.txt", fs::path(Folder.Path) / "sub" / "hard.txt");
    for (const auto& paths : {std::vector<std::string>{"input.vin", "sub/soft.txt", "plot.txt", "messages.txt"},
                              std::vector<std::string>{"input.vin", "report.txt", "sub/hard.txt", "messages.txt"}}) {
        Reset_All_Records();
        Write_Names(paths);
        const auto before = Snapshot();
        EXPECT_EQ(Folder.Run(), 251) << paths[1] << " " << paths[2];
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(Control_File, PathOf256CharactersFitsAndOf257IsRefused) {
    Write_Earlier_Files();
    const std::string folder = Folder.Path + "/";
    for (std::size_t length : {std::size_t{256}, std::size_t{257}}) {
        Reset_All_Records();
        const std::string report = folder + std::string(length - folder.size() - 4, 'r') + ".txt";
        ASSERT_EQ(report.size(), length);
        // Blanks after the path are no part of it, however many.
        Write_Names({"input.vin", report + "          ", "plot.txt", "messages.txt"});
        const int status = Folder.Run();
        if (length == 256) {
            EXPECT_EQ(status, 117);  // the input has no sections: the echo stops it, after the files
            EXPECT_TRUE(fs::exists(report));
        } else {
            EXPECT_EQ(status, 280);
            EXPECT_FALSE(fs::exists(report));
            EXPECT_FALSE(fs::exists(report.substr(0, 256)));
            EXPECT_TRUE(Console_Has("Problem:  The path of the output report file in NAMES.DAT is longer than 256 characters."));
        }
    }
}

TEST_F(Control_File, PathHoldingANulCharacterIsRefused) {
    Write_Earlier_Files();
    Folder.Write_File("NAMES.DAT", std::string("input.vin\r\nreport.txt\r\nplot.txt") + '\0' +
                                       "x\r\nmessages.txt\r\nuser\r\ncompany\r\n");
    const auto before = Snapshot();
    EXPECT_EQ(Folder.Run(), 280);
    EXPECT_TRUE(Console_Has("Problem:  The path of the plot output file in NAMES.DAT holds a NUL character."));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Control_File, OutputsOnOneDeviceAreNotOneFile) {
    Write_Earlier_Files();
    Write_Names({"input.vin", "report.txt", "/dev/null", "/dev/null"});
    EXPECT_EQ(Folder.Run(), 117);
}

TEST_F(Control_File, ControlFileMayBeReadAsTheInput) {
    // Reading it changes nothing; its first word is no header word, so the echo ends the run.
    Write_Earlier_Files();
    Write_Names({"NAMES.DAT", "report.txt", "plot.txt", "messages.txt"});
    EXPECT_EQ(Folder.Run(), 117);
}

}  // namespace
