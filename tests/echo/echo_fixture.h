// A fixture for the writers of the input echo: a fresh process with the report and the
// run-message file kept in memory, the engine's named constants and the unit labels set, and
// helpers that build the lines the echo is expected to write.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/pile_section.h"

class Echo_Test : public ::testing::Test {
protected:
    void SetUp() override;

public:
    // A fresh process again, for tables of cases; units 1 (US) or 2 (SI).
    static void Restart(int units = 1);

    // A pile analysis that passes every check: one rectangular section 60 ft long and 24 in
    // wide, one soil layer from the ground at the pile head down to 60 ft, static loading.
    static void Use_Plain_Pile();
    // A pile of one section of the given type and length whose two property points carry the
    // diameter; the other section values are left to the test.
    static Pile_Section_Type& Single_Section_Pile(int type, double length, double diameter);

    static const std::vector<std::string>& Report();
    static const std::vector<std::string>& Messages();
    static bool Has_Line(const std::vector<std::string>& lines, const std::string& text);
    // Position of the first line equal to text at or after from, or -1.
    static int Find_Line(const std::vector<std::string>& lines, const std::string& text, int from = 0);
    // True when block stands in lines as consecutive lines.
    static bool Has_Block(const std::vector<std::string>& lines, const std::vector<std::string>& block);
    // The lines after the first line equal to text (count of them).
    static std::vector<std::string> Lines_After(const std::vector<std::string>& lines, const std::string& text,
                                                int count);

    // The count lines that follow the heading of the section titled title (its closing line
    // of hyphens excluded: the first is the heading's empty line).
    static std::vector<std::string> After_Heading(const std::vector<std::string>& lines, const std::string& title,
                                                  int count);

    // A labelled value line: the label blank-padded to 55 columns, "= ", the cell as written
    // by hand and, when given, a blank and the unit.
    static std::string Value_Line(const std::string& label, const std::string& cell, const std::string& unit);
    // The three lines of a section heading (without the blank line before it): 80 hyphens,
    // the title from column 41 - L/2, 80 hyphens.
    static std::vector<std::string> Heading(const std::string& title);
};
