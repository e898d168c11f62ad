// The small layer that stands in for the desktop platform the engine was made for: text files
// with CR LF line ends, the size of a file, the working folder, the clock and the splitting of
// file paths into drive, folder, base name and extension.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// A text file written line by line. Every line ends with CR LF whatever the host system.
struct Platform_Output_File {
    std::FILE* Handle;
    bool Console;        // the standard error stream: plain LF line ends for the terminal
    bool Created;        // the open created the file: it did not exist before the run
    std::string Target;  // the file the path leads to, links followed
};

// The standard error stream as an output file, for the few messages written before the
// engine's own files exist.
Platform_Output_File Platform_Standard_Error();

// Opens the file a path leads to for writing, creating it when it does not exist, without
// emptying it: a run that is refused after this open leaves an earlier file as it was. A pipe
// without a reader is refused rather than waited for.
bool Platform_Open_Output(Platform_Output_File& file, const std::string& path);
// Empties a file opened by Platform_Open_Output; a device is left as it is.
bool Platform_Empty_Output(Platform_Output_File& file);
// Closes a file opened by Platform_Open_Output and not written to, and removes it when the open
// created it.
void Platform_Abandon_Output(Platform_Output_File& file);
// False when the line could not be written in full (a full disk, a limit on the file size).
bool Platform_Write_Line(Platform_Output_File& file, const std::string& line);
// Discards everything written so far; the next line written is the file's first. False when what
// was written could not be flushed or the file not emptied.
bool Platform_Rewind_Output(Platform_Output_File& file);
// Writes out the lines still buffered. False when they could not be written.
bool Platform_Flush_Output(Platform_Output_File& file);
// False when the lines still buffered could not be written or the close failed.
bool Platform_Close_Output(Platform_Output_File& file);

// A text file read line by line. A line may end with LF or CR LF; the end is not returned.
struct Platform_Input_File {
    std::FILE* Handle;
    std::string Path;
    long Line_Number;  // lines read so far
};

// Opens an existing plain file; a folder, a device or a pipe is refused (a pipe without a writer
// would wait for ever).
bool Platform_Open_Input(Platform_Input_File& file, const std::string& path);
// Reads the next line into line; false at the end of the file (line is then empty).
bool Platform_Read_Line(Platform_Input_File& file, std::string& line);
// Size in bytes of the open file, -1 when it cannot be told.
long long Platform_File_Size(const Platform_Input_File& file);
bool Platform_Rewind_Input(Platform_Input_File& file);
void Platform_Close_Input(Platform_Input_File& file);

bool Platform_File_Exists(const std::string& path);

// What a path names, so that two paths naming one file can be told apart from two files before
// anything is opened. A path that is a link is followed to where it leads, link after link,
// whether or not the last one exists, since opening it for writing creates that file. Then the
// folder resolved (links, "." and ".." followed) with the file's name after it, and, for an entry
// that exists, its device and file number, which two links to one file share.
struct Platform_File_Identity {
    bool Folder_Exists;      // the path's folder is an existing folder
    bool Exists;             // the path names an existing entry
    bool Is_Folder;          // that entry is a folder
    bool Is_Regular;         // that entry is a plain file (not a device, pipe or socket)
    bool Writable;           // the file, or where it does not exist its folder, may be written
    bool Link_Loop;          // links that lead round in a loop, or more than Platform_Max_Link_Hops
    std::string Resolved;    // resolved folder and name; empty when the folder does not exist
    unsigned long long Device;
    unsigned long long Number;
};
// The links followed from one path at most, as the system itself follows.
inline constexpr int Platform_Max_Link_Hops = 40;
Platform_File_Identity Platform_Identify_File(const std::string& path);
// True when the two paths name one file, existing or still to be created.
bool Platform_Same_File(const Platform_File_Identity& a, const Platform_File_Identity& b);
// The current working folder, at most 256 characters.
std::string Platform_Current_Directory();

// Wall-clock seconds since an arbitrary origin, for run times.
double Platform_Wall_Seconds();

struct Platform_Date_Time {
    int Year, Month, Day, Hour, Minute, Second;
};
Platform_Date_Time Platform_Local_Date_Time();

// A file path split as the front end's platform splits it: drive ("C:" or empty), folder
// (with its trailing separator), base name and extension (with its leading point).
// Both "/" and "\" separate folders.
struct Platform_Path_Parts {
    std::string Drive;
    std::string Directory;
    std::string Base_Name;
    std::string Extension;
};
Platform_Path_Parts Platform_Split_Path(const std::string& path);
