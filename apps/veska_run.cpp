// Command-line runner, standing in for the desktop front end: writes NAMES.DAT beside the input
// file, runs the engine there and tells where the report, plot file and run messages are.
//
//   veska_run [--comma] INPUT_FILE
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "run/vgo.h"

namespace fs = std::filesystem;

namespace {

std::string Status_Meaning(int status) {
    if (status == 0) return "the analysis ended normally";
    if (status == 99) return "wrong version key";
    if (status == 999) return "internal error";
    if (status > 100 && status < 200) return "input error " + std::to_string(status - 100);
    if (status > 200 && status < 300) return "runtime error " + std::to_string(status - 200);
    if (status == -502) return "no load case was analysed";
    if (status == -500) return "one or more load cases found no solution";
    if (status == -300) return "warnings of several numbers were raised";
    if (status < 0) return "warning " + std::to_string(-status) + " was raised";
    return "unknown status";
}

int Usage() {
    std::fprintf(stderr, "usage: veska_run [--comma] INPUT_FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool comma = false;
    std::string input;
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--comma") == 0) comma = true;
        else if (input.empty()) input = argv[k];
        else return Usage();
    }
    if (input.empty()) return Usage();

    const fs::path input_path = fs::weakly_canonical(fs::absolute(input));
    if (!fs::is_regular_file(input_path)) {
        std::fprintf(stderr, "veska_run: no input file %s\n", input_path.c_str());
        return 2;
    }
    const fs::path folder = input_path.parent_path();
    const std::string stem = input_path.stem().string();
    const fs::path report = folder / (stem + ".report.txt");
    const fs::path plot = folder / (stem + ".plot.txt");
    const fs::path messages = folder / (stem + ".messages.txt");
    {
        std::ofstream names(folder / "NAMES.DAT", std::ios::binary);
        // Full paths, as the front end writes them, while they fit the engine's 256 characters a
        // line; in a deeper folder the plain names, since the engine runs in this folder.
        const fs::path* const paths[4] = {&input_path, &report, &plot, &messages};
        bool fit = true;
        for (const fs::path* p : paths) fit = fit && p->string().size() <= 256;
        for (const fs::path* p : paths) names << (fit ? p->string() : p->filename().string()) << "\r\n";
        names << "Veska user\r\n" << "Veska\r\n";
        if (!names) {
            std::fprintf(stderr, "veska_run: cannot write %s\n", (folder / "NAMES.DAT").c_str());
            return 2;
        }
    }
    if (chdir(folder.c_str()) != 0) {
        std::fprintf(stderr, "veska_run: cannot enter %s\n", folder.c_str());
        return 2;
    }

    // A write past a limit on the file size must fail, as on a full disk, so that the engine's
    // checked write ends the run with its own error block (Runtime Error 81); left to its default,
    // the signal would end the process with the report cut short and no word why. The library
    // leaves the signal to its host: this host ignores it.
    std::signal(SIGXFSZ, SIG_IGN);
    const int status = VGO(11005, comma ? 2 : 1, 0);

    std::printf("Status %d: %s\n", status, Status_Meaning(status).c_str());
    std::printf("Report:       %s\n", report.c_str());
    std::printf("Plot file:    %s\n", plot.c_str());
    std::printf("Run messages: %s\n", messages.c_str());
    return (status > 0) ? 1 : 0;
}
