// A scratch working folder for one call of VGO: writes the input file and NAMES.DAT, enters the
// folder for the call and reads the output files back.
#pragma once

#include <string>
#include <vector>

struct Run_Folder {
    std::string Path;

    Run_Folder();
    ~Run_Folder();
    Run_Folder(const Run_Folder&) = delete;
    Run_Folder& operator=(const Run_Folder&) = delete;

    void Write_File(const std::string& name, const std::string& text) const;
    // NAMES.DAT naming input.vin, report.txt, plot.txt and messages.txt in this folder.
    void Write_Names() const;
    // Calls VGO inside the folder; the engine's standard-error lines are kept in Console.
    int Run(int key = 11005, int decimal_mode = 1);
    // NAMES.DAT, input.vin holding the text, and the call; returns the status of VGO.
    int Run_Input(const std::string& input);
    std::string Read(const std::string& name) const;
    std::vector<std::string> Lines(const std::string& name) const;  // split at CR LF
    bool Exists(const std::string& name) const;

    std::vector<std::string> Console;
};

// A new scratch folder (or empty file) in the temporary folder, named by the stem, the process
// and a count. The name is digits past the stem, so no text a test looks for in a report can
// come from the path the report echoes.
std::string Make_Scratch_Folder(const std::string& stem);
std::string Make_Scratch_File(const std::string& stem);

// The text of a file below tests/data as it stands; empty when there is no such file.
std::string Test_Data_Text(const std::string& path);
