// The unit texts of the three unit systems and their setting.
// Writes Unit_Labels.
#include "records/unit_labels.h"

namespace {

struct Label_Entry {
    std::string Unit_Labels_Type::*Field;
    const char* Texts[3];  // US customary, SI, generic
};

const Label_Entry Label_Table[] = {
    {&Unit_Labels_Type::Label_Length, {"ft", "m ", "L "}},
    {&Unit_Labels_Type::Label_Small_Length, {"in", "mm", "L "}},
    {&Unit_Labels_Type::Label_Internal_Length, {"in ", "m  ", "L  "}},
    {&Unit_Labels_Type::Label_Force, {"lbs", "kN ", "F  "}},
    {&Unit_Labels_Type::Label_Stress, {"psi ", "kPa ", "F/L2"}},
    {&Unit_Labels_Type::Label_Input_Stress, {"psf ", "kPa ", "F/L2"}},
    {&Unit_Labels_Type::Label_Force_Per_Length, {"lb/in", "kN/m ", "F/L  "}},
    {&Unit_Labels_Type::Label_Unit_Weight, {"pcf  ", "kN/m3", "F/L3 "}},
    {&Unit_Labels_Type::Label_Subgrade, {"pci  ", "kN/m3", "F/L3 "}},
    {&Unit_Labels_Type::Label_Moment, {"in-lb", "kN-m ", "F-L  "}},
    {&Unit_Labels_Type::Label_Moment_8, {"in-lb   ", "kN-m    ", "F-L     "}},
};

}  // namespace

void Set_Unit_Labels(int units) {
    Unit_Labels.Label_Slash = "/";
    Unit_Labels.Label_Dash = "-";
    if (units < 1 || units > 3) return;
    for (const Label_Entry& entry : Label_Table) Unit_Labels.*entry.Field = entry.Texts[units - 1];
}

