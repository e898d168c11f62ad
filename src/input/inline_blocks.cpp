// The small blocks that the keyword reader reads itself: TITLE, AXIAL THRUST LOADS, AXIAL THRUST
// LOADING, PILE BATTER AND SLOPE, GROUPEFF (alias GROUP EFFECT FACTORS) and DEPTHS OF PRINTED
// P-Y CURVES.
// Writes Title_Lines, the thrusts and count of Load_Case_Table, Run_Options.i_Axial_Thrust_Mode,
// the angles of Pile_Geometry, PY_Modifier_Table and PY_Output_Depths; clears MC_Thrust.
#include <string>

#include "input/block_readers.h"
#include "input/free_form_reader.h"
#include "input/input_errors.h"
#include "input/input_ranges.h"
#include "records/pile_geometry.h"
#include "records/problem_data.h"
#include "records/py_input_tables.h"
#include "records/title_lines.h"
#include "platform/list_order.h"
#include "base/edit_format.h"
#include "base/run_status.h"

namespace {

const double Pi_Angles = 3.141592653589793;

// The thrust lines of both axial thrust blocks, from the count on. A count of zero or less
// makes one load case and reads no line; its thrust keeps what an earlier block left.
void Read_Thrust_Lines(int count) {
    Load_Case_Table_Type& t = Load_Case_Table;
    t.i_Number_of_Loads = count;
    if (count > 0) {
        Write_Text_Line(Unit_Messages, "Reading axial thrust force data for EI-only computations");
        for (int i = 1; i <= count; ++i) {
            int number = 0;
            if (!Read_Statement({number, t.Axial_Thrust_Load(i)})) return;
        }
    } else {
        t.i_Number_of_Loads = 1;
    }
    Exchange_Sort(t.Axial_Thrust_Load, t.i_Number_of_Loads);
}

// Sorts the output records 1..n by depth, then removes every record within 1e-6 of a kept one.
void Sort_And_Thin_Output_Depths(int n) {
    auto& record = PY_Output_Depths.PY_Output_Record;
    const auto depth = [](const PY_Output_Record_Type& r) { return r.Depth; };
    Exchange_Sort(record, n, depth);
    PY_Output_Depths.i_Number_of_PY_Output_Depths = Remove_Near_Repeats(record, n, depth, 1e-6);
}

}  // namespace

void Read_Title_Block() {
    Write_Text_Line(Unit_Messages, "Reading title data");
    for (int k = 1; k <= 5; ++k) {
        std::string line;
        if (!Read_Text_Line(line)) {
            Report_Unrecognized_Line("");
            return;
        }
        line.resize(Input_Line_Length, ' ');
        Title_Lines(k) = line;
    }
}

void Read_Axial_Thrust_Loads() {
    Axial_Thrust_List.MC_Thrust.Fill(0.0);
    int count = 0;
    if (!Read_Table_Count(count, Max_Load_Cases, "axial thrust loads")) return;
    Read_Thrust_Lines(count);
}

void Read_Axial_Thrust_Loading() {
    Axial_Thrust_List.MC_Thrust.Fill(0.0);
    if (!Read_Statement({Run_Options.i_Axial_Thrust_Mode})) return;
    int count = 0;
    if (!Read_Table_Count(count, Max_Load_Cases, "axial thrust loads")) return;
    const int mode = Run_Options.i_Axial_Thrust_Mode;
    if (mode == 0 || mode == 2) {
        // Three values of the front end's own that the engine does not use.
        for (int k = 1; k <= 3; ++k) {
            double unused = 0.0;
            if (!Read_Statement({unused})) return;
        }
    }
    Read_Thrust_Lines(count);
}

void Read_Pile_Batter_And_Slope() {
    Write_Text_Line(Unit_Messages, "Reading pile batter and ground slope angles");
    double slope = 0.0;
    double batter = 0.0;
    if (!Read_Statement({slope})) return;
    if (!Read_Statement({batter})) return;
    const Input_Place place{"('The PILE BATTER AND SLOPE block')"};
    Check_Input_Range(Input_Ranges.Ground_Slope, slope, place);
    Check_Input_Range(Input_Ranges.Pile_Batter, batter, place);
    Pile_Geometry.Ground_Slope_Angle = slope * Pi_Angles / 180.0;
    Pile_Geometry.Pile_Batter_Angle = batter * Pi_Angles / 180.0;
    Pile_Geometry.Effective_Slope_Angle = Pile_Geometry.Ground_Slope_Angle - Pile_Geometry.Pile_Batter_Angle;
}

// Without "UsePYModifiers YES" the count is kept but no point line is read: the point lines then
// meet the keyword test and stop the run.
void Read_PY_Modifier_Block() {
    PY_Modifier_Table_Type& t = PY_Modifier_Table;
    int count = 0;
    if (!Read_Table_Count(count, Max_PYMod_Points, "p-y modifier points")) return;
    t.i_Number_of_PYMod_Points = count;
    if (!Is_True(Run_Status.ib_UsePYModifiers)) return;
    Write_Text_Line(Unit_Messages, "Reading p-y multiplier data");
    for (int k = 1; k <= t.i_Number_of_PYMod_Points; ++k) {
        int number = 0;
        if (!Read_Statement({number, t.XPYMod(k), t.PMult(k), t.YMult(k)})) return;
        const Input_Place place{"('Point ',I0,' of the GROUPEFF or GROUP EFFECT FACTORS block')", 1, k};
        Check_Input_Range(Input_Ranges.P_Multiplier, t.PMult(k), place);
        Check_Input_Range(Input_Ranges.Y_Multiplier, t.YMult(k), place);
    }
}

// Without "PrintPYCurves YES" nothing is read, not even the count.
void Read_PY_Output_Depths_Block() {
    PY_Output_Depths_Type& t = PY_Output_Depths;
    for (int k = 1; k <= Max_PY_Output_Depths; ++k) {
        t.PY_Output_Record(k).YValue.Fill(0.0);
        t.PY_Output_Record(k).i_Num_YValues = 0;
        t.PY_Output_Record(k).i_Spare = 0;
    }
    if (Run_Options.i_PrintPYCurves > 0) {
        Write_Text_Line(Unit_Messages, "Reading p-y output depths and optional y-values data");
        int count = 0;
        if (!Read_Table_Count(count, Max_PY_Output_Depths, "depths of printed p-y curves")) return;
        t.i_Number_of_PY_Output_Depths = count;
        for (int k = 1; k <= t.i_Number_of_PY_Output_Depths; ++k) {
            int number = 0;
            if (!Read_Statement({number, t.PY_Output_Record(k).Depth})) return;
        }
    }
    Sort_And_Thin_Output_Depths(t.i_Number_of_PY_Output_Depths);
}
