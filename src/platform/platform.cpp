// Linux implementation of the platform layer: stdio files, CR LF line ends, the monotonic and
// local clocks and the path splitting of the front end's platform.
#include "platform/platform.h"

#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

Platform_Output_File Platform_Standard_Error() { return {stderr, "", true}; }

bool Platform_Create_Output(Platform_Output_File& file, const std::string& path) {
    file.Path = path;
    file.Console = false;
    file.Handle = std::fopen(path.c_str(), "wb");
    return file.Handle != nullptr;
}

void Platform_Write_Line(Platform_Output_File& file, const std::string& line) {
    if (file.Handle == nullptr) return;
    std::fwrite(line.data(), 1, line.size(), file.Handle);
    std::fputs(file.Console ? "\n" : "\r\n", file.Handle);
}

bool Platform_Rewind_Output(Platform_Output_File& file) {
    if (file.Handle == nullptr) return false;
    file.Handle = std::freopen(file.Path.c_str(), "wb", file.Handle);
    return file.Handle != nullptr;
}

void Platform_Close_Output(Platform_Output_File& file) {
    if (file.Handle != nullptr && !file.Console) std::fclose(file.Handle);
    file.Handle = nullptr;
}

bool Platform_Open_Input(Platform_Input_File& file, const std::string& path) {
    file.Path = path;
    file.Line_Number = 0;
    file.Handle = nullptr;
    struct stat info {};
    // A folder opens under stdio on Linux but is no input file.
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    file.Handle = std::fopen(path.c_str(), "rb");
    return file.Handle != nullptr;
}

bool Platform_Read_Line(Platform_Input_File& file, std::string& line) {
    line.clear();
    if (file.Handle == nullptr) return false;
    int c = std::fgetc(file.Handle);
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        line.push_back(static_cast<char>(c));
        c = std::fgetc(file.Handle);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++file.Line_Number;
    return true;
}

long long Platform_File_Size(const Platform_Input_File& file) {
    if (file.Handle == nullptr) return -1;
    struct stat info {};
    if (fstat(fileno(file.Handle), &info) != 0) return -1;
    return static_cast<long long>(info.st_size);
}

bool Platform_Rewind_Input(Platform_Input_File& file) {
    if (file.Handle == nullptr) return false;
    std::rewind(file.Handle);
    file.Line_Number = 0;
    return true;
}

void Platform_Close_Input(Platform_Input_File& file) {
    if (file.Handle != nullptr) std::fclose(file.Handle);
    file.Handle = nullptr;
}

bool Platform_File_Exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

namespace {

// The canonical form of an existing path, empty when it cannot be resolved.
std::string Resolved_Path(const std::string& path) {
    char buffer[PATH_MAX];
    if (realpath(path.c_str(), buffer) == nullptr) return std::string();
    return std::string(buffer);
}

}  // namespace

Platform_File_Identity Platform_Identify_File(const std::string& path) {
    Platform_File_Identity id{};
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".")
                               : slash == 0               ? std::string("/")
                                                          : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    struct stat info {};
    const std::string folder_resolved = Resolved_Path(folder);
    id.Folder_Exists = !folder_resolved.empty() && stat(folder_resolved.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    if (stat(path.c_str(), &info) == 0) {
        id.Exists = true;
        id.Is_Folder = S_ISDIR(info.st_mode);
        id.Is_Regular = S_ISREG(info.st_mode);
        id.Device = static_cast<unsigned long long>(info.st_dev);
        id.Number = static_cast<unsigned long long>(info.st_ino);
        id.Resolved = Resolved_Path(path);
        id.Writable = access(path.c_str(), W_OK) == 0;
    } else if (id.Folder_Exists) {
        // Not there yet: the name in its resolved folder is the file it will be.
        id.Resolved = folder_resolved == "/" ? "/" + name : folder_resolved + "/" + name;
        id.Writable = access(folder_resolved.c_str(), W_OK) == 0;
    }
    return id;
}

bool Platform_Same_File(const Platform_File_Identity& a, const Platform_File_Identity& b) {
    if (a.Exists && b.Exists) return a.Device == b.Device && a.Number == b.Number;
    return !a.Resolved.empty() && a.Resolved == b.Resolved;
}

std::string Platform_Current_Directory() {
    char buffer[4096];
    if (getcwd(buffer, sizeof buffer) == nullptr) return std::string();
    std::string dir(buffer);
    if (dir.size() > 256) dir.resize(256);
    return dir;
}

double Platform_Wall_Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Platform_Date_Time Platform_Local_Date_Time() {
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour, local.tm_min, local.tm_sec};
}

Platform_Path_Parts Platform_Split_Path(const std::string& path) {
    Platform_Path_Parts parts;
    std::string rest = path;
    if (rest.size() >= 2 && rest[1] == ':' &&
        ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= 'a' && rest[0] <= 'z'))) {
        parts.Drive = rest.substr(0, 2);
        rest = rest.substr(2);
    }
    const auto slash = rest.find_last_of("/\\");
    std::string name = rest;
    if (slash != std::string::npos) {
        parts.Directory = rest.substr(0, slash + 1);
        name = rest.substr(slash + 1);
    }
    const auto dot = name.find_last_of('.');
    if (dot != std::string::npos) {
        parts.Base_Name = name.substr(0, dot);
        parts.Extension = name.substr(dot);
    } else {
        parts.Base_Name = name;
    }
    return parts;
}
