#include "support/run_folder.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "base/edit_format.h"
#include "run/vgo.h"

namespace fs = std::filesystem;

namespace {

// Tries names until one is made: a folder or file left by a killed run keeps its name.
template <class Make>
std::string Make_Scratch(const std::string& stem, Make make) {
    static int count = 0;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string path =
            (fs::temp_directory_path() / (stem + "-" + std::to_string(getpid()) + "-" + std::to_string(++count))).string();
        if (make(path)) return path;
    }
    return "";
}

}  // namespace

std::string Make_Scratch_Folder(const std::string& stem) {
    return Make_Scratch(stem, [](const std::string& path) {
        std::error_code failed;
        return fs::create_directory(path, failed);
    });
}

std::string Make_Scratch_File(const std::string& stem) {
    return Make_Scratch(stem, [](const std::string& path) {
        const int handle = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
        if (handle < 0) return false;
        close(handle);
        return true;
    });
}

Run_Folder::Run_Folder() : Path(Make_Scratch_Folder("veska-test")) {}

Run_Folder::~Run_Folder() {
    std::error_code ignored;
    fs::remove_all(Path, ignored);
}

void Run_Folder::Write_File(const std::string& name, const std::string& text) const {
    std::ofstream out(fs::path(Path) / name, std::ios::binary);
    out << text;
}

void Run_Folder::Write_Names() const {
    const fs::path p(Path);
    Write_File("NAMES.DAT", (p / "input.vin").string() + "\r\n" + (p / "report.txt").string() + "\r\n" +
                                (p / "plot.txt").string() + "\r\n" + (p / "messages.txt").string() +
                                "\r\nTest user\r\nTest company\r\n");
}

int Run_Folder::Run(int key, int decimal_mode) {
    const fs::path before = fs::current_path();
    fs::current_path(Path);
    Unit_Console.Memory_Mode = true;
    Unit_Console.Memory_Lines.clear();
    const int status = VGO(key, decimal_mode, 0);
    Console = Unit_Console.Memory_Lines;
    fs::current_path(before);
    return status;
}

int Run_Folder::Run_Input(const std::string& input) {
    Write_Names();
    Write_File("input.vin", input);
    return Run();
}

std::string Run_Folder::Read(const std::string& name) const {
    std::ifstream in(fs::path(Path) / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Run_Folder::Lines(const std::string& name) const {
    const std::string text = Read(name);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

bool Run_Folder::Exists(const std::string& name) const { return fs::exists(fs::path(Path) / name); }

std::string Test_Data_Text(const std::string& path) {
    std::ifstream in(fs::path(VESKA_TEST_DATA) / path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
