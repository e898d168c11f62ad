// The command-line runner as a user starts it: the program itself, in a child process.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/run_folder.h"

namespace {

// The runner is built in the folder of the test program.
std::string Runner_Path() {
    std::error_code failed;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? std::string("veska_run") : (self.parent_path() / "veska_run").string();
}

struct Runner_Outcome {
    bool Exited = false;    // ended by exit, not by a signal
    int Exit_Code = -1;
    int Signal = 0;         // the signal that ended it, 0 for none
    std::string Output;     // its standard output and standard error
};

// veska_run on input.vin in the folder, its files bounded to limit bytes. The child restores
// the default action of SIGXFSZ before it starts the runner, so whatever the runner does with
// the signal it does itself.
Runner_Outcome Run_Runner_Under_File_Size_Limit(const std::string& folder, rlim_t limit) {
    Runner_Outcome outcome;
    int ends[2];
    if (pipe(ends) != 0) return outcome;
    const std::string input = folder + "/input.vin";
    const std::string runner = Runner_Path();
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        close(ends[1]);
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit bound{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &bound) != 0) _exit(126);
        execl(runner.c_str(), runner.c_str(), input.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ends[1]);
    char buffer[4096];
    ssize_t n = 0;
    while (child > 0 && (n = read(ends[0], buffer, sizeof buffer)) > 0)
        outcome.Output.append(buffer, static_cast<std::size_t>(n));
    close(ends[0]);
    int ended = 0;
    if (child <= 0 || waitpid(child, &ended, 0) != child) return outcome;
    outcome.Exited = WIFEXITED(ended);
    outcome.Exit_Code = outcome.Exited ? WEXITSTATUS(ended) : -1;
    outcome.Signal = WIFSIGNALED(ended) ? WTERMSIG(ended) : 0;
    return outcome;
}

// Under a limit of 10 KiB on the size of files ("ulimit -f 20" of sh, which counts blocks of 512
// bytes), a run whose report is longer than that ends with Runtime Error 81 (status 281): the runner is not ended by
// SIGXFSZ, it says the status, and the error block names the report as incomplete.
TEST(Runner, FileSizeLimitEndsWithRuntimeError81) {
    const std::string input = Test_Data_Text("analysis/elastic_subgrade_si.vin");
    ASSERT_FALSE(input.empty());
    Run_Folder folder;
    folder.Write_File("input.vin", input);

    // Without the limit the report is longer than the limit, so the limit is met.
    const Runner_Outcome free_run = Run_Runner_Under_File_Size_Limit(folder.Path, RLIM_INFINITY);
    ASSERT_TRUE(free_run.Exited) << free_run.Output;
    ASSERT_EQ(free_run.Exit_Code, 0) << free_run.Output;
    constexpr rlim_t Limit = 20 * 512;
    ASSERT_GT(folder.Read("input.report.txt").size(), Limit);

    const Runner_Outcome limited = Run_Runner_Under_File_Size_Limit(folder.Path, Limit);
    EXPECT_EQ(limited.Signal, 0) << "ended by signal " << limited.Signal;
    ASSERT_TRUE(limited.Exited) << limited.Output;
    EXPECT_EQ(limited.Exit_Code, 1);  // the runner's code for a run that ended with an error
    EXPECT_NE(limited.Output.find("Status 281: runtime error 81"), std::string::npos) << limited.Output;
    EXPECT_NE(limited.Output.find("**** Runtime Error No. 81 ****"), std::string::npos) << limited.Output;
    const std::string problem = "Problem:  A write or close of the output report file failed; the file is incomplete.";
    EXPECT_NE(limited.Output.find(problem), std::string::npos) << limited.Output;
    const std::string messages = folder.Read("input.messages.txt");
    EXPECT_NE(messages.find("**** Runtime Error No. 81 ****"), std::string::npos);
    EXPECT_LE(folder.Read("input.report.txt").size(), Limit);
}

}  // namespace
