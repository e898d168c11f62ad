// A fixture for the section analysis: a fresh process with the report, the plot file and the
// run-message file kept in memory, one pile section of a chosen type, the unit system and the
// thrust list, and the call of the driver for section 1.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/edit_format.h"
#include "base/run_status.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "support/reset_records.h"

class Section_Test : public ::testing::Test {
protected:
    void SetUp() override { Restart(1); }

public:
    // A fresh process again, for tables of cases: units 1 (US) or 2 (SI), files in memory, one
    // section, section 1 current and no thrust.
    static void Restart(int units) {
        Reset_All_Records();
        Unit_Report.Memory_Mode = true;
        Unit_Plot.Memory_Mode = true;
        Unit_Messages.Memory_Mode = true;
        Run_Options.IUNITS = units;
        Run_Options.i_Analysis_Type = 2;
        Pile_Geometry.i_Number_of_Sections = 1;
        Run_Status.i_Current_Section = 1;
    }

    // The run's thrusts, kips or kN.
    static void Use_Thrusts(std::initializer_list<double> thrusts) {
        int j = 0;
        for (double thrust : thrusts) Axial_Thrust_List.MC_Thrust(++j) = thrust;
        Axial_Thrust_List.i_Number_of_Thrusts = j;
    }

    // Section s of the type, from depth top to top + length (internal units).
    static Pile_Section_Type& Use_Section(int s, int type, double top, double length) {
        Pile_Section_Type& section = Pile_Section(s);
        section.i_Section_Type = type;
        section.Section_Length = length;
        section.Section_Top_Depth = top;
        section.Section_Bottom_Depth = top + length;
        return section;
    }

    static const std::vector<std::string>& Plot() { return Unit_Plot.Memory_Lines; }
    static const std::vector<std::string>& Report() { return Unit_Report.Memory_Lines; }
    static const std::vector<std::string>& Messages() { return Unit_Messages.Memory_Lines; }

    // The lines that start with prefix, in order.
    static std::vector<std::string> Lines_Starting(const std::vector<std::string>& lines, const std::string& prefix) {
        std::vector<std::string> found;
        for (const std::string& line : lines)
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        return found;
    }
    // The plot records whose label (from column 120) starts with label.
    static std::vector<std::string> Records(const std::string& label) {
        std::vector<std::string> found;
        for (const std::string& line : Plot())
            if (line.size() > 119 && line.compare(119, label.size(), label) == 0) found.push_back(line);
        return found;
    }
};
