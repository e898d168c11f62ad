#include "echo/echo_fixture.h"

#include <algorithm>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/soil_layer_table.h"
#include "records/unit_labels.h"
#include "base/edit_format.h"
#include "base/run_status.h"
#include "support/reset_records.h"

void Echo_Test::Restart(int units) {
    Reset_All_Records();
    Unit_Report.Memory_Mode = true;
    Unit_Messages.Memory_Mode = true;
    Unit_Plot.Memory_Mode = true;
    Run_Options.i_Units_US = 1;
    Run_Options.i_Units_SI = 2;
    Run_Options.i_Type_EI_Only = 2;
    Run_Options.i_Type_Pile_Analysis = 3;
    Run_Options.IUNITS = units;
    Run_Options.i_Analysis_Type = 3;
    Run_Files.Decimal_Mode = "POINT";
    Run_Files.Version_String = "2019-11.005";
    Set_Unit_Labels(units);
}

void Echo_Test::SetUp() { Restart(); }

Pile_Section_Type& Echo_Test::Single_Section_Pile(int type, double length, double diameter) {
    Pile_Geometry.i_Number_of_Sections = 1;
    Pile_Geometry.Pile_Length = length;
    Pile_Section_Type& section = Pile_Section(1);
    section.i_Section_Type = type;
    section.Section_Length = length;
    Analysis_Scalars.i_Number_of_Property_Points = 2;
    Pile_Property_Points.XProp(1) = 0.0;
    Pile_Property_Points.XProp(2) = length;
    Pile_Property_Points.Prop_Diameter(1) = diameter;
    Pile_Property_Points.Prop_Diameter(2) = diameter;
    return section;
}

void Echo_Test::Use_Plain_Pile() {
    Pile_Section_Type& section = Single_Section_Pile(Section_Rectangular_Concrete, 60.0, 24.0);
    section.Section_Width = 24.0;
    section.Section_Depth = 24.0;
    section.Section_Diameter = 24.0;
    Soil_Layer_Table.i_Number_of_Layers = 1;
    Soil_Layer_Table.XLayerTop(1) = 0.0;
    Soil_Layer_Table.XLayerBottom(1) = 60.0;
    Soil_Layer_Table.i_SoilLayer_py_Type(1) = 1;
    Soil_Layer_Table.XSoilPoint(1) = 0.0;
    Soil_Layer_Table.XSoilPoint(2) = 60.0;
    Soil_Layer_Table.XGamma_Point(1) = 0.0;
    Soil_Layer_Table.XGamma_Point(2) = 60.0;
    Analysis_Scalars.XGround = 0.0;
}

const std::vector<std::string>& Echo_Test::Report() { return Unit_Report.Memory_Lines; }
const std::vector<std::string>& Echo_Test::Messages() { return Unit_Messages.Memory_Lines; }

bool Echo_Test::Has_Line(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

int Echo_Test::Find_Line(const std::vector<std::string>& lines, const std::string& text, int from) {
    for (int k = from; k < static_cast<int>(lines.size()); ++k) {
        if (lines[static_cast<std::size_t>(k)] == text) return k;
    }
    return -1;
}

bool Echo_Test::Has_Block(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
    return std::search(lines.begin(), lines.end(), block.begin(), block.end()) != lines.end();
}

std::vector<std::string> Echo_Test::Lines_After(const std::vector<std::string>& lines, const std::string& text,
                                                int count) {
    const int at = Find_Line(lines, text);
    std::vector<std::string> after;
    if (at < 0) return after;
    for (int k = at + 1; k <= at + count && k < static_cast<int>(lines.size()); ++k) {
        after.push_back(lines[static_cast<std::size_t>(k)]);
    }
    return after;
}

std::vector<std::string> Echo_Test::After_Heading(const std::vector<std::string>& lines, const std::string& title,
                                                  int count) {
    std::vector<std::string> after = Lines_After(lines, Heading(title)[1], count + 1);
    if (!after.empty()) after.erase(after.begin());
    return after;
}

std::string Echo_Test::Value_Line(const std::string& label, const std::string& cell, const std::string& unit) {
    std::string line = label;
    line.resize(55, ' ');
    line += "= " + cell;
    if (!unit.empty()) line += " " + unit;
    return line;
}

std::vector<std::string> Echo_Test::Heading(const std::string& title) {
    const int length = static_cast<int>(title.size());
    const std::string dashes(80, '-');
    return {dashes, std::string(static_cast<std::size_t>(41 - length / 2 - 1), ' ') + title, dashes};
}
