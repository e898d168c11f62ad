// Control files that a careless front end writes: two paths naming one file, the control file as
// an output, a path longer than its buffer, a missing folder, a folder in place of a file, an
// input that cannot be opened. Each is refused before any file is opened, and every file in the
// folder is as it was, the input above all. Then outputs that pass those checks and still cannot
// be opened, or that cannot be written in full (a full device, a limit on the file size).
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "support/reset_records.h"
#include "support/run_folder.h"

namespace fs = std::filesystem;

namespace {

const std::string Input_Text = "DUZAVA11 the user's only copy\r\nEND\r\n";

// The file descriptors the process holds: a call of VGO, refused or not, gives back every one it
// opened.
std::size_t Open_Descriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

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

    // Every file of the folder (below it too) with its bytes; a link with where it leads, a pipe
    // as a pipe (reading it would wait for a writer).
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(Folder.Path)) {
            const std::string name = entry.path().lexically_relative(Folder.Path).string();
            files[name] = entry.is_symlink()     ? "<link to " + fs::read_symlink(entry.path()).string() + ">"
                          : entry.is_fifo()      ? std::string("<pipe>")
                          : entry.is_directory() ? std::string("<folder>")
                                                 : Folder.Read(name);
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
        const std::size_t descriptors = Open_Descriptors();
        EXPECT_EQ(Folder.Run(), c.Status) << c.What;
        EXPECT_EQ(Open_Descriptors(), descriptors) << c.What;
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

// VGO in a child process whose files may not grow beyond limit bytes. SIGXFSZ is ignored there,
// so a write past the limit fails as on a full disk instead of ending the process. The status
// comes back through a pipe; -1 when the child did not report one.
int Run_Under_File_Size_Limit(Run_Folder& folder, rlim_t limit) {
    int ends[2];
    if (pipe(ends) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit bound{limit, limit};
        int status = -1;
        if (setrlimit(RLIMIT_FSIZE, &bound) == 0) status = folder.Run();
        const bool sent = write(ends[1], &status, sizeof status) == static_cast<ssize_t>(sizeof status);
        _exit(sent ? 0 : 1);
    }
    close(ends[1]);
    int status = -1;
    const bool received = child > 0 && read(ends[0], &status, sizeof status) == static_cast<ssize_t>(sizeof status);
    close(ends[0]);
    int ended = 0;
    if (child > 0) waitpid(child, &ended, 0);
    return received && WIFEXITED(ended) && WEXITSTATUS(ended) == 0 ? status : -1;
}

// Outputs that pass the checks of the control file and still cannot be opened are refused before
// any output is emptied: every file of the folder stays as it was. Outputs that open and then
// cannot be written in full end the run with Runtime Error 81, never with 0 or a warning status,
// and the files that still take lines say which file is incomplete.
TEST_F(Control_File, OutputsThatCannotBeOpenedOrWrittenInFull) {
    const std::string input = Test_Data_Text("analysis/elastic_subgrade_si.vin");
    ASSERT_FALSE(input.empty());
    const std::string long_plot_name = std::string(256 - 4, 'p') + ".txt";  // one name over the 255 of the file system
    using Links = std::vector<std::pair<std::string, std::string>>;  // link, where it leads
    struct Failed_File {
        const char* Role;
        const char* Path;
    };
    struct Case {
        const char* What;
        Links Made;
        std::vector<std::string> Paths;       // input, report, plot, run messages
        rlim_t File_Size_Limit;               // bytes, 0 for none; the call then runs in a child process
        int Status;
        std::vector<std::string> Unchanged;   // files as they were; empty: every file of the folder
        Failed_File Failed;                   // the file Runtime Error 81 names
        std::vector<std::string> Told_In;     // outputs that must hold that block
    };
    const std::vector<std::string> input_and_names = {"input.vin", "NAMES.DAT"};
    const Case cases[] = {
        {"nothing in the way", {}, {"input.vin", "report.txt", "plot.txt", "messages.txt"}, 0, 0, input_and_names,
         {}, {}},
        {"dangling link from the report to the plot path", {{"rlink", "new-plot.txt"}},
         {"input.vin", "rlink", "new-plot.txt", "messages.txt"}, 0, 251, {}, {}, {}},
        {"dangling link from the report to the run-message path", {{"rlink", "new-messages.txt"}},
         {"input.vin", "rlink", "plot.txt", "new-messages.txt"}, 0, 251, {}, {}, {}},
        {"two dangling links, one relative to its own folder", {{"sub/rlink", "../rlink2"}, {"rlink2", "new-plot.txt"}},
         {"input.vin", "sub/rlink", "new-plot.txt", "messages.txt"}, 0, 251, {}, {}, {}},
        {"256-character plot name", {}, {"input.vin", "report.txt", long_plot_name, "messages.txt"}, 0, 219, {}, {}, {}},
        {"link into a missing folder", {{"plink", "no-such-folder/plot.txt"}},
         {"input.vin", "report.txt", "plink", "messages.txt"}, 0, 219, {}, {}, {}},
        {"links in a loop", {{"loop1", "loop2"}, {"loop2", "loop1"}}, {"input.vin", "report.txt", "loop1", "messages.txt"},
         0, 219, {}, {}, {}},
        {"pipe without a reader", {}, {"input.vin", "report.txt", "pipe", "messages.txt"}, 0, 219, {}, {}, {}},
        {"/dev/full as the report", {}, {"input.vin", "/dev/full", "plot.txt", "messages.txt"}, 0, 281, input_and_names,
         {"output report file", "/dev/full"}, {"messages.txt"}},
        {"/dev/full as the plot", {}, {"input.vin", "report.txt", "/dev/full", "messages.txt"}, 0, 281, input_and_names,
         {"plot output file", "/dev/full"}, {"report.txt", "messages.txt"}},
        {"/dev/full as the run messages", {}, {"input.vin", "report.txt", "plot.txt", "/dev/full"}, 0, 281,
         input_and_names, {"runtime message file", "/dev/full"}, {"report.txt"}},
        // The report (about 14 KB) and the run messages fit; the plot (about 88 KB) does not.
        {"files limited to 20 KB", {}, {"input.vin", "report.txt", "plot.txt", "messages.txt"}, 20480, 281,
         input_and_names, {"plot output file", "plot.txt"}, {"report.txt", "messages.txt"}},
    };
    for (const Case& c : cases) {
        Reset_All_Records();
        fs::remove_all(Folder.Path);
        fs::create_directory(Folder.Path);
        Write_Earlier_Files();
        Folder.Write_File("input.vin", input);
        for (const auto& [link, target] : c.Made) fs::create_symlink(target, fs::path(Folder.Path) / link);
        if (c.Paths[2] == "pipe") {
            ASSERT_EQ(mkfifo((Folder.Path + "/pipe").c_str(), 0666), 0);
        }
        Write_Names(c.Paths);
        const auto before = Snapshot();

        const std::size_t descriptors = Open_Descriptors();
        const int status = c.File_Size_Limit > 0 ? Run_Under_File_Size_Limit(Folder, c.File_Size_Limit) : Folder.Run();
        EXPECT_EQ(status, c.Status) << c.What;
        EXPECT_EQ(Open_Descriptors(), descriptors) << c.What;

        const auto after = Snapshot();
        if (c.Unchanged.empty()) {
            EXPECT_EQ(after, before) << c.What;
        } else {
            for (const std::string& name : c.Unchanged) EXPECT_EQ(after.at(name), before.at(name)) << c.What << ": " << name;
        }
        const std::string heading = "**** Runtime Error No. " + std::to_string(c.Status - 200) + " ****";
        if (c.Status > 200 && c.File_Size_Limit == 0) {
            EXPECT_TRUE(Console_Has(heading)) << c.What;
        }
        for (const std::string& name : c.Told_In) {
            const std::vector<std::string> lines = Folder.Lines(name);
            const std::vector<std::string> block = {
                "", "", "**** Runtime Error No. 81 ****",
                std::string("Problem:  A write or close of the ") + c.Failed.Role + " failed; the file is incomplete.",
                std::string("          File: ") + c.Failed.Path,
                "Solution: Free space on its disk, or raise the limit on the size of files, and run the",
                "          analysis again.", ""};
            EXPECT_NE(std::search(lines.begin(), lines.end(), block.begin(), block.end()), lines.end())
                << c.What << ": " << name;
        }
        if (c.File_Size_Limit > 0) {
            EXPECT_LE(fs::file_size(fs::path(Folder.Path) / c.Failed.Path), c.File_Size_Limit) << c.What;
        }
    }
}

}  // namespace
