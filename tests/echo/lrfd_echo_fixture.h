// A fixture for the LRFD echo: reads LRFD LOADS and LRFD FACTORS AND CASES blocks with the
// engine's own readers, then runs the echo section with the report kept in memory.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "input/input_fixture.h"
#include "input/input_reader.h"
#include "records/problem_data.h"
#include "echo/echo_sections.h"
#include "base/edit_format.h"
#include "records/lrfd_factored_loads.h"
#include "base/run_status.h"
#include "support/expected_text.h"

class LRFD_Echo_Test : public Input_Test {
protected:
    // The blocks (and any further input lines) after an OPTIONS block that sets the units
    // ("USCS" or "SI") and LRFD; the reading must pass. The report lines of the reading are
    // dropped, so the report then holds the echo only.
    void Read_Blocks(const std::string& units, const std::string& blocks) {
        Use_Input("OPTIONS\nUnits " + units + "\nUseLRFD YES\nEND OPTIONS\n" + blocks + "END\n");
        Read_Input_File();
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << blocks;
        Unit_Report.Memory_Lines.clear();
        Unit_Messages.Memory_Lines.clear();
    }

    // A combination line: number, the 13 load factors, the flexure and shear resistance
    // factors, then the name line.
    static std::string Combination(int number, const std::vector<double>& factors, double moment_factor,
                                   double shear_factor, const std::string& name) {
        std::string line = std::to_string(number);
        for (int t = 0; t < 13; ++t) {
            line += " " + Number(t < static_cast<int>(factors.size()) ? factors[static_cast<std::size_t>(t)] : 0.0);
        }
        return line + " " + Number(moment_factor) + " " + Number(shear_factor) + "\n" + name + "\n";
    }

    // A number as the reader takes it back exactly.
    static std::string Number(double v) {
        std::ostringstream text;
        text << std::setprecision(17) << v;
        return text.str();
    }

    // A combination name as stored: the whole name line of 256 characters.
    static std::string Name_Field(const std::string& name) {
        std::string field = name;
        field.resize(256, ' ');
        return field;
    }

    // The count lines that follow the heading of the section titled title, the first being the
    // heading's empty line.
    static std::vector<std::string> After_Heading_Of(const std::string& title, int count) {
        const std::vector<std::string> from = Lines_From(Padded_Title(title), count + 2);
        if (from.size() < 2) return {};
        return std::vector<std::string>(from.begin() + 2, from.end());
    }
    // A heading's title line: the title from column 41 - L/2.
    static std::string Padded_Title(const std::string& title) {
        return Blank(40 - static_cast<int>(title.size()) / 2) + title;
    }

    // The count lines from the first line equal to text, that line included.
    static std::vector<std::string> Lines_From(const std::string& text, int count) {
        const std::vector<std::string>& lines = Report();
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (lines[k] != text) continue;
            const std::size_t end = std::min(lines.size(), k + static_cast<std::size_t>(count));
            return std::vector<std::string>(lines.begin() + static_cast<long>(k), lines.begin() + static_cast<long>(end));
        }
        return {};
    }
};
