// A test that runs whole input files of one folder of tests/data through the entry point, each
// test from a fresh process's records.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/reset_records.h"
#include "support/run_folder.h"

class Data_File_Run_Test : public ::testing::Test {
protected:
    explicit Data_File_Run_Test(std::string data_folder) : Data_Folder(std::move(data_folder)) {}

    void SetUp() override { Reset_All_Records(); }

    // The text of the file `name` of the folder.
    std::string Fixture_Text(const std::string& name) const {
        const std::string input = Test_Data_Text(Data_Folder + "/" + name);
        EXPECT_FALSE(input.empty()) << name;
        return input;
    }

    // Runs the file `name` of the folder; returns the status of VGO.
    int Run_Fixture(const std::string& name) { return Folder.Run_Input(Fixture_Text(name)); }

    std::string Data_Folder;  // below tests/data
    Run_Folder Folder;
};

// Runs `input` from fresh records in a folder of its own, expecting it to end normally; the
// lines of its file `name` (report.txt, plot.txt or messages.txt), none when the run failed.
inline std::vector<std::string> Lines_Of_Fresh_Run(const std::string& input, const std::string& name) {
    Reset_All_Records();
    Run_Folder folder;
    EXPECT_FALSE(input.empty());
    const int status = folder.Run_Input(input);
    EXPECT_EQ(status, 0) << folder.Read("messages.txt");
    if (status != 0) return {};
    return folder.Lines(name);
}

struct Input_File {
    std::string Name;  // below the repository root
    std::string Text;
};

// Every input file (*.vin) under tests/data and examples, in the order of their names.
inline std::vector<Input_File> All_Input_Files() {
    namespace fs = std::filesystem;
    const fs::path data(VESKA_TEST_DATA);
    const fs::path root = data.parent_path().parent_path();
    std::vector<Input_File> inputs;
    for (const fs::path& folder : {data, root / "examples"}) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".vin") continue;
            const std::string name = fs::relative(entry.path(), root).generic_string();
            inputs.push_back({name, Test_Data_Text(fs::relative(entry.path(), data).generic_string())});
        }
    }
    std::sort(inputs.begin(), inputs.end(), [](const Input_File& a, const Input_File& b) { return a.Name < b.Name; });
    return inputs;
}
