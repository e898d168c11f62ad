// Linux implementation of the platform layer: stdio files, CR LF line ends, the monotonic and
// local clocks and the path splitting of the front end's platform.
#include "platform/platform.h"

#include <chrono>
#include <climits>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Platform_Output_File Platform_Standard_Error() { return {stderr, true, false, std::string()}; }

namespace {

// Where a path leads when it is a link: the link's text, taken from the link's own folder when it
// is relative, followed again while it names a link. The last target may not exist. False for a
// loop, more links than the system would follow, or a link that cannot be read.
bool Follow_Links(const std::string& path, std::string& target) {
    target = path;
    for (int hops = 0;; ++hops) {
        struct stat info {};
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
        if (hops == Platform_Max_Link_Hops) return false;
        char buffer[PATH_MAX];
        const ssize_t length = readlink(target.c_str(), buffer, sizeof buffer);
        if (length <= 0 || length >= static_cast<ssize_t>(sizeof buffer)) return false;
        std::string next(buffer, static_cast<std::size_t>(length));
        const auto slash = target.find_last_of('/');
        if (next[0] != '/' && slash != std::string::npos) next = target.substr(0, slash + 1) + next;
        target = next;
    }
}

// Empties an open file and puts the next write at its start; a device (a terminal, /dev/null)
// has nothing to take back and is left as it is.
bool Empty_Open_File(const Platform_Output_File& file) {
    struct stat info {};
    if (fstat(fileno(file.Handle), &info) != 0) return false;
    if (!S_ISREG(info.st_mode)) return true;
    return ftruncate(fileno(file.Handle), 0) == 0 && std::fseek(file.Handle, 0, SEEK_SET) == 0;
}

}  // namespace

bool Platform_Open_Output(Platform_Output_File& file, const std::string& path) {
    file = Platform_Output_File{nullptr, false, false, std::string()};
    std::string target;
    if (!Follow_Links(path, target)) return false;
    // Created here only when it is not there: then, and only then, a refused run removes it.
    // O_NONBLOCK makes the open of a pipe without a reader fail instead of waiting for one.
    int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0666);
    const bool created = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const int flags = fcntl(fd, F_GETFL);
    std::FILE* handle = flags == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1 ? nullptr : fdopen(fd, "wb");
    if (handle == nullptr) {
        close(fd);
        if (created) unlink(target.c_str());
        return false;
    }
    file.Handle = handle;
    file.Created = created;
    file.Target = target;
    return true;
}

bool Platform_Empty_Output(Platform_Output_File& file) {
    if (file.Handle == nullptr) return false;
    return Empty_Open_File(file);
}

void Platform_Abandon_Output(Platform_Output_File& file) {
    if (file.Handle == nullptr) return;
    std::fclose(file.Handle);
    file.Handle = nullptr;
    if (file.Created) unlink(file.Target.c_str());
}

bool Platform_Write_Line(Platform_Output_File& file, const std::string& line) {
    // A file not open takes nothing and loses nothing.
    if (file.Handle == nullptr) return true;
    const bool line_written = std::fwrite(line.data(), 1, line.size(), file.Handle) == line.size();
    return line_written && std::fputs(file.Console ? "\n" : "\r\n", file.Handle) != EOF;
}

bool Platform_Rewind_Output(Platform_Output_File& file) {
    if (file.Handle == nullptr) return false;
    if (std::fflush(file.Handle) != 0) return false;
    return Empty_Open_File(file);
}

bool Platform_Flush_Output(Platform_Output_File& file) {
    if (file.Handle == nullptr) return true;
    return std::fflush(file.Handle) == 0 && std::ferror(file.Handle) == 0;
}

bool Platform_Close_Output(Platform_Output_File& file) {
    if (file.Handle == nullptr) return true;
    bool closed = true;
    if (!file.Console) {
        // A write whose failure the buffer hid shows in the error flag or in the last flush.
        const bool no_error = std::ferror(file.Handle) == 0;
        closed = std::fclose(file.Handle) == 0 && no_error;
    }
    file.Handle = nullptr;
    return closed;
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
    // A dangling link names the file that opening it would create, not a new file beside it.
    std::string target;
    if (!Follow_Links(path, target)) {
        id.Link_Loop = true;
        return id;
    }
    const auto slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".")
                               : slash == 0               ? std::string("/")
                                                          : target.substr(0, slash);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    struct stat info {};
    const std::string folder_resolved = Resolved_Path(folder);
    id.Folder_Exists = !folder_resolved.empty() && stat(folder_resolved.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    if (stat(target.c_str(), &info) == 0) {
        id.Exists = true;
        id.Is_Folder = S_ISDIR(info.st_mode);
        id.Is_Regular = S_ISREG(info.st_mode);
        id.Device = static_cast<unsigned long long>(info.st_dev);
        id.Number = static_cast<unsigned long long>(info.st_ino);
        id.Resolved = Resolved_Path(target);
        id.Writable = access(target.c_str(), W_OK) == 0;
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
