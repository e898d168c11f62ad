// A test that runs whole input files of one folder of tests/data through the entry point, each
// test from a fresh process's records.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/reset_records.h"
#include "support/run_folder.h"

class Data_File_Run_Test : public ::testing::Test {
protected:
    explicit Data_File_Run_Test(std::string data_folder) : Data_Folder(std::move(data_folder)) {}

    void SetUp() override { Reset_All_Records(); }

    // Runs the file `name` of the folder; returns the status of VGO.
    int Run_Fixture(const std::string& name) {
        const std::string input = Test_Data_Text(Data_Folder + "/" + name);
        EXPECT_FALSE(input.empty()) << name;
        return Folder.Run_Input(input);
    }

    std::string Data_Folder;  // below tests/data
    Run_Folder Folder;
};
