// The unit labels of the three unit systems, their fixed lengths, and what a unit code outside
// them leaves.
#include <gtest/gtest.h>

#include <string>

#include "records/unit_labels.h"
#include "base/run_status.h"
#include "support/reset_records.h"

namespace {

class Unit_Labels_Test : public ::testing::Test {
protected:
    void SetUp() override { Reset_All_Records(); }
};

struct Label_Case {
    std::string Unit_Labels_Type::*Field;
    const char* Name;
    const char* Texts[3];  // US customary, SI, generic
};

const Label_Case Label_Cases[] = {
    {&Unit_Labels_Type::Label_Length, "Label_Length", {"ft", "m ", "L "}},
    {&Unit_Labels_Type::Label_Small_Length, "Label_Small_Length", {"in", "mm", "L "}},
    {&Unit_Labels_Type::Label_Internal_Length, "Label_Internal_Length", {"in ", "m  ", "L  "}},
    {&Unit_Labels_Type::Label_Force, "Label_Force", {"lbs", "kN ", "F  "}},
    {&Unit_Labels_Type::Label_Stress, "Label_Stress", {"psi ", "kPa ", "F/L2"}},
    {&Unit_Labels_Type::Label_Input_Stress, "Label_Input_Stress", {"psf ", "kPa ", "F/L2"}},
    {&Unit_Labels_Type::Label_Force_Per_Length, "Label_Force_Per_Length", {"lb/in", "kN/m ", "F/L  "}},
    {&Unit_Labels_Type::Label_Unit_Weight, "Label_Unit_Weight", {"pcf  ", "kN/m3", "F/L3 "}},
    {&Unit_Labels_Type::Label_Subgrade, "Label_Subgrade", {"pci  ", "kN/m3", "F/L3 "}},
    {&Unit_Labels_Type::Label_Moment, "Label_Moment", {"in-lb", "kN-m ", "F-L  "}},
    {&Unit_Labels_Type::Label_Moment_8, "Label_Moment_8", {"in-lb   ", "kN-m    ", "F-L     "}},
    {&Unit_Labels_Type::Label_Slash, "Label_Slash", {"/", "/", "/"}},
    {&Unit_Labels_Type::Label_Dash, "Label_Dash", {"-", "-", "-"}},
};

TEST_F(Unit_Labels_Test, EachUnitSystemHasItsTexts) {
    for (int units = 1; units <= 3; ++units) {
        Unit_Labels = {};
        Set_Unit_Labels(units);
        for (const Label_Case& c : Label_Cases) EXPECT_EQ(Unit_Labels.*c.Field, c.Texts[units - 1]) << c.Name << " " << units;
    }
}

TEST_F(Unit_Labels_Test, LabelsStartBlankAtTheirFullLength) {
    for (const Label_Case& c : Label_Cases) {
        const std::string& label = Unit_Labels.*c.Field;
        EXPECT_EQ(label, std::string(std::string(c.Texts[0]).size(), ' ')) << c.Name;
    }
}

TEST_F(Unit_Labels_Test, OtherCodesSetOnlyTheSlashAndTheDash) {
    const int codes[] = {0, 4, -1};
    for (int code : codes) {
        Unit_Labels = {};
        Set_Unit_Labels(2);
        Unit_Labels.Label_Slash = " ";
        Unit_Labels.Label_Dash = " ";
        Set_Unit_Labels(code);
        for (const Label_Case& c : Label_Cases) EXPECT_EQ(Unit_Labels.*c.Field, c.Texts[1]) << c.Name << " " << code;
    }
    // Never set before: the blanks stay.
    Unit_Labels = {};
    Set_Unit_Labels(0);
    EXPECT_EQ(Unit_Labels.Label_Length, "  ");
    EXPECT_EQ(Unit_Labels.Label_Slash, "/");
}

}  // namespace
