// A fixture for the input readers: writes an input text to a scratch file, opens it as the input
// unit and keeps the report and run-message lines in memory.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

class Input_Test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A fresh process again (records reset, output kept in memory), for tables of cases.
    static void Restart();

    // Replaces the input unit by a file holding text (lines as written, LF or CR LF).
    void Use_Input(const std::string& text);
    // The input lines not yet read, each without its line end.
    std::vector<std::string> Rest_Of_Input();

    static const std::vector<std::string>& Report();
    static const std::vector<std::string>& Messages();
    // True when some line of lines equals text.
    static bool Has_Line(const std::vector<std::string>& lines, const std::string& text);
    // The Input Error 99 block as it quotes line, ready to look for in the report.
    static std::vector<std::string> Error_99_Block(const std::string& line);
    // True when block stands in lines as consecutive lines.
    static bool Has_Block(const std::vector<std::string>& lines, const std::vector<std::string>& block);

    std::string Path;
};
