// Faults of the soil data that the layering echo must meet soundly: a profile without layers
// (no bottom depth is read; the echo's cross-checks refuse the profile), a massive-rock type
// outside the 71 types (Input Data Error 73, mi left alone), a Piedmont field test outside 1..4
// (Input Data Error 74, no shifted cells) and frozen soil, which has no model name.
// Each fixture of tests/data/soil_echo shows one fault; the whole-file runs go through VGO.
#include <algorithm>
#include <string>
#include <vector>

#include "echo/soil_echo_fixture.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

using Faults = Soil_Echo_Test;

// Runs a whole input file through the entry point; returns the status.
int Run_File(Run_Folder& folder, const std::string& name) {
    Reset_All_Records();
    const std::string input = Test_Data_Text("soil_echo/" + name);
    EXPECT_FALSE(input.empty()) << name;
    return folder.Run_Input(input);
}

std::vector<std::string> Error_73(int layer, int type) {
    return {"", "**** Input Data Error No. 73 ****", "",
            "Problem:  Layer " + std::to_string(layer) + " is massive rock with a rock type of " + std::to_string(type) + ".",
            "          The rock types are numbered 1 to 71.", "Solution: Enter a rock type from 1 to 71 for the layer.", ""};
}

std::vector<std::string> Error_74(int layer, int type, const std::string& end) {
    return {"", "**** Input Data Error No. 74 ****", "",
            "Problem:  Layer " + std::to_string(layer) + " is Piedmont residual soil with a field test type of " +
                std::to_string(type) + " at the " + end + " of the layer.",
            "          The field test types are 1 (SPT), 2 (CPT), 3 (DMT) and 4 (PMT).",
            "Solution: Enter a field test type from 1 to 4 at the top and at the bottom of the layer.", ""};
}

TEST_F(Faults, NoLayerEndsTheSectionWithoutReadingABottomDepth) {
    Read_Layers("0\n", 1, 30.0);
    Echo();
    const std::vector<std::string> expected = {std::string(80, '-'), "                       Soil and Rock Layering Information",
                                               std::string(80, '-'), "", "The soil profile is modelled using 0 layers", "", ""};
    EXPECT_EQ(Report(), expected);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);  // the echo's cross-checks refuse the profile
}

TEST_F(Faults, NoLayerThroughTheEntryPointIsAnInputError) {
    Run_Folder folder;
    const int status = Run_File(folder, "no_soil_layers.vin");
    EXPECT_GT(status, 100);
    EXPECT_LT(status, 200);
    const auto report = folder.Lines("report.txt");
    EXPECT_TRUE(std::find(report.begin(), report.end(), "The soil profile is modelled using 0 layers") != report.end());
    for (const std::string& line : report) EXPECT_EQ(line.find(" (Depth of the lowest soil layer extends "), std::string::npos);
}

struct Rock_Type_Case {
    const char* File;
    int Layer;
    int Type;
};

const Rock_Type_Case Rock_Type_Cases[] = {
    {"massive_rock_type_72.vin", 2, 72},
    {"massive_rock_type_0.vin", 1, 0},
};

TEST_F(Faults, RockTypeOutsideTheTableIsRefused) {
    for (const Rock_Type_Case& c : Rock_Type_Cases) {
        Restart_Run();
        Read_Layers_From_File(c.File, 1, 30.0);
        // A value left from an earlier run must neither be used nor be overwritten.
        Soil_Layer_Table.Mi_Point(2 * c.Layer - 1) = 7.0;
        Soil_Layer_Table.Mi_Point(2 * c.Layer) = 9.0;
        Echo();
        EXPECT_EQ(Run_Status.i_Error_Code, 173) << c.File;
        EXPECT_TRUE(Has_Block(Messages(), Error_73(c.Layer, c.Type))) << c.File;
        EXPECT_TRUE(Has_Block(Report(), Error_73(c.Layer, c.Type))) << c.File;
        EXPECT_TRUE(Has_Line(Report(), "Veska ended prematurely due to input error number INP00073")) << c.File;
        EXPECT_EQ(Soil_Layer_Table.Mi_Point(2 * c.Layer - 1), 7.0) << c.File;
        EXPECT_EQ(Soil_Layer_Table.Mi_Point(2 * c.Layer), 9.0) << c.File;
        // The section stops at the refused layer: no summary built on it.
        EXPECT_FALSE(Has_Line(Report(), "                        Summary of Input Soil Properties")) << c.File;
        for (const std::string& line : Report()) EXPECT_EQ(line.find("The rock type is"), std::string::npos);
    }
}

TEST_F(Faults, RockTypeOutsideTheTableEndsTheRunWithItsStatus) {
    Run_Folder folder;
    EXPECT_EQ(Run_File(folder, "massive_rock_type_72.vin"), 173);
    const auto messages = folder.Lines("messages.txt");
    const std::vector<std::string> block = Error_73(2, 72);
    EXPECT_TRUE(std::search(messages.begin(), messages.end(), block.begin(), block.end()) != messages.end());
}

TEST_F(Faults, PiedmontTestTypeOutsideOneToFourIsRefusedAtEitherEnd) {
    Read_Layers_From_File("piedmont_test_type_5.vin", 1, 30.0);
    Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 174);
    EXPECT_TRUE(Has_Block(Messages(), Error_74(1, 5, "top")));
    EXPECT_TRUE(Has_Block(Report(), Error_74(1, 5, "top")));
    EXPECT_FALSE(Has_Line(Report(), "                        Summary of Input Soil Properties"));

    Restart_Run();
    Read_Layers_From_File("piedmont_bottom_test_type_0.vin", 1, 30.0);
    Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 174);
    EXPECT_TRUE(Has_Block(Report(), Error_74(1, 0, "bottom")));
    // Nothing of the layer's test is printed before the refusal.
    for (const std::string& line : Report()) EXPECT_EQ(line.find("The type of field test"), std::string::npos);
}

TEST_F(Faults, PiedmontTestTypeEndsTheRunWithItsStatus) {
    Run_Folder folder;
    EXPECT_EQ(Run_File(folder, "piedmont_test_type_5.vin"), 174);
}

TEST_F(Faults, FrozenSoilHasBlankNamesAndNoBlock) {
    Read_Layers_From_File("frozen_soil_layer.vin", 1, 30.0);
    Echo();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    const std::string blank_name(19, ' ');
    EXPECT_TRUE(std::any_of(Report().begin(), Report().end(),
                            [&](const std::string& line) { return line.rfind("  2     " + blank_name + "   ", 0) == 0; }));
    EXPECT_TRUE(std::any_of(Report().begin(), Report().end(),
                            [&](const std::string& line) { return line.rfind("        " + blank_name + "   ", 0) == 0; }));
    // Its unread unit weights are zero and count as soil: the soil check names layer 2.
    EXPECT_TRUE(Has_Line(Report(), "The minimum input value, in layer   2, for effective unit weight = 0.00 pcf"));
}

}  // namespace
