// A fixture for the soil and rock layering echo: reads a SOIL LAYERS block with the engine's own
// reader, sets the unit system and the pile length as the entry point does, runs the echo and
// keeps the report and run-message lines in memory.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "records/node_arrays.h"
#include "input/input_fixture.h"
#include "records/pile_geometry.h"
#include "records/soil_layer_table.h"
#include "input/soil_layers_block.h"
#include "records/unit_labels.h"
#include "echo/echo_sections.h"
#include "base/edit_format.h"
#include "echo/soil_echo.h"
#include "base/error_records.h"
#include "base/run_status.h"

class Soil_Echo_Test : public Input_Test {
protected:
    void SetUp() override {
        Input_Test::SetUp();
        Set_Up_Run();
    }

    // A fresh process with the p-y keys and unit codes the entry point sets at every call.
    static void Set_Up_Run() {
        const char* const keys[20] = {"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "Sand",     "API Sand",
                                      "Liq Sand", "HyLiqSnd", "WeakRock", "Vuggy LS", "Piedmont", "MassRock", "KS Loess",
                                      "Cem Silt", "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};
        for (int k = 1; k <= 20; ++k) {
            std::string key = keys[k - 1];
            key.resize(10, ' ');
            PY_Type_Names(k) = key;
        }
        Run_Options.i_Units_US = 1;
        Run_Options.i_Units_SI = 2;
    }

    void Restart_Run() {
        Restart();
        Set_Up_Run();
    }

    // Reads the block (the lines after "SOIL LAYERS", starting with the layer count) in the given
    // unit system, with a pile of the given length, and clears what the reader wrote.
    void Read_Layers(const std::string& block, int units = 1, double pile_length = 100.0) {
        Run_Options.IUNITS = units;
        Set_Unit_Labels(units);
        Pile_Geometry.Pile_Length = pile_length;
        Use_Input(block);
        Read_Soil_Layers();
        ASSERT_EQ(Run_Status.i_Error_Code, 0);
        Unit_Report.Memory_Lines.clear();
        Unit_Messages.Memory_Lines.clear();
    }

    // A fault fixture of tests/data/soil_echo: a whole input file whose SOIL LAYERS block is read.
    void Read_Layers_From_File(const std::string& name, int units = 1, double pile_length = 100.0) {
        std::ifstream in(std::string(VESKA_TEST_DATA) + "/soil_echo/" + name, std::ios::binary);
        ASSERT_TRUE(in.good()) << name;
        std::stringstream text;
        text << in.rdbuf();
        const std::string whole = text.str();
        const std::string keyword = "SOIL LAYERS\n";
        const std::size_t at = whole.find(keyword);
        ASSERT_NE(at, std::string::npos) << name;
        Read_Layers(whole.substr(at + keyword.size()), units, pile_length);
    }

    static void Echo() { Write_Soil_And_Rock_Layering(); }

    // The report lines from the first one equal to `first`, `count` of them.
    static std::vector<std::string> Lines_From(const std::string& first, std::size_t count) {
        const std::vector<std::string>& lines = Report();
        auto at = std::find(lines.begin(), lines.end(), first);
        if (at == lines.end()) return {};
        const std::size_t left = static_cast<std::size_t>(lines.end() - at);
        return std::vector<std::string>(at, at + static_cast<long>(std::min(count, left)));
    }

    static int Count_Lines(const std::vector<std::string>& lines, const std::string& text) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }
};

// A labelled value line: the label padded to column 55, "= " in columns 56-57, the cell and the
// unit text as it ends the line.
inline std::string Labelled(const std::string& label, const std::string& cell, const std::string& tail) {
    std::string line = label;
    line.resize(55, ' ');
    return line + "= " + cell + tail;
}
