// The fuzz target: each input the fuzzer makes is written as the input file of a run in a
// scratch folder, and VGO is called there as a front end would call it. Built with the address
// and undefined-behaviour sanitizers and the index checks of the fixed-bounds arrays, so that an
// overrun, an overflow or an index out of range stops the fuzzer with the input that caused it.
//
// Every call starts from the records of a process that never ran (VGO's own reset), so a failing
// input fails again on its own.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/edit_format.h"
#include "run/vgo.h"

namespace fs = std::filesystem;

namespace {

// The scratch folder of this process, made on the first input and removed at exit.
std::string& Scratch_Folder() {
    static std::string folder;
    return folder;
}

void Remove_Scratch_Folder() {
    std::error_code ignored;
    if (!Scratch_Folder().empty()) fs::remove_all(Scratch_Folder(), ignored);
}

void Make_Scratch_Folder() {
    std::string pattern = (fs::temp_directory_path() / "veska-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("veska fuzz: no scratch folder");
        std::abort();
    }
    Scratch_Folder() = pattern;
    std::atexit(Remove_Scratch_Folder);
    std::ofstream names(fs::path(pattern) / "NAMES.DAT", std::ios::binary);
    names << "input.vin\r\nreport.txt\r\nplot.txt\r\nmessages.txt\r\nfuzz\r\nveska\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (Scratch_Folder().empty()) Make_Scratch_Folder();
    const fs::path folder(Scratch_Folder());
    {
        std::ofstream input(folder / "input.vin", std::ios::binary | std::ios::trunc);
        input.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // The engine's standard-error lines stay in memory: they are not what is fuzzed.
    Unit_Console.Memory_Mode = true;
    Unit_Console.Memory_Lines.clear();

    // The fuzzer's own paths may be relative to the folder it was started in: come back to it.
    const fs::path started = fs::current_path();
    fs::current_path(folder);
    // Odd sizes take the decimal comma, so its formatting is fuzzed too.
    VGO(11005, size % 2 == 1 ? 2 : 1, 0);
    fs::current_path(started);
    return 0;
}
