// The results of the pushover analysis: the report section "Results of Push-over Analysis" with
// the methods, the controls and a table of up to ten columns (eight without yield curves, six in
// a narrow report), and plot Lines 16, 17 and 17a.
// Reads Pushover_Step_Results, Pushover_State, Analysis_Controls, the load types of
// Load_Case_Table, b_MC_Yield_Curves, the options and the unit labels.
#include <string>

#include "analysis/analysis_phases.h"
#include "analysis/pushover.h"
#include "base/edit_format.h"
#include "base/report_writer.h"
#include "base/run_status.h"
#include "records/analysis_controls.h"
#include "records/mc_curve_tables.h"
#include "records/problem_data.h"
#include "records/unit_labels.h"

namespace {

constexpr int Max_Columns = 10;

struct Column_List {
    int Codes[Max_Columns];
    int Count;
    int Indent;  // blanks between two cells
};

// The columns: step, fixity, head deflection, head shear, largest moment and shear, their depths,
// then the hinge text and depth where some section's curve has a yield point; a narrow report
// keeps the first six with wider gaps.
Column_List Columns_Of_Run() {
    if (Is_True(Run_Status.ib_PrintNarrowReport)) return {{1, 2, 3, 4, 5, 6}, 6, 4};
    if (Is_True(MC_Curve_Tables.b_MC_Yield_Curves)) return {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, 1};
    return {{1, 2, 3, 4, 5, 6, 7, 8}, 8, 1};
}


// Header cells by code, rows 1 to 3; row 3 has a US customary and an SI text.
struct Header_Cell {
    const char* Row1;
    const char* Row2;
    const char* Row3_US;
    const char* Row3_SI;
};

const Header_Cell Header_Cells[Max_Columns] = {
    {"Pushover", "  Point ", " Number ", " Number "},
    {" Pile-head", "  Fixity  ", " Condition", " Condition"},
    {" Pile-head", "Deflection", "  inches  ", "  meters  "},
    {" Pile-head", "   Shear  ", "    lbs   ", "    kN    "},
    {"Max Moment", "  in Pile ", "in-lb(abs)", "kN-m (abs)"},
    {" Max Shear", "  in Pile ", " lbs (abs)", " kN (abs) "},
    {" Depth to ", "Max Moment", "   feet   ", "  meters  "},
    {" Depth to ", " Max Shear", "   feet   ", "  meters  "},
    {"  Run   ", "  Msg   ", "        ", "        "},
    {" Depth to ", " P. Hinge ", "   feet   ", "  meters  "},
};

// Cells of codes 1 and 9 are 8 characters, written as they are; the others go through the
// centred 10-character cell.
void Write_Header_Row(const Column_List& columns, int row) {
    for (int c = 0; c < columns.Count; ++c) {
        if (c > 0) Write_Indent(columns.Indent);
        const int code = columns.Codes[c];
        const Header_Cell& cell = Header_Cells[code - 1];
        const char* text = row == 1 ? cell.Row1 : (row == 2 ? cell.Row2 : (US_Units() ? cell.Row3_US : cell.Row3_SI));
        if (code == 1 || code == 9) {
            Write_Formatted(Unit_Report, "(A,$)", {std::string(text).substr(0, 8)});
        } else {
            Write_Centred_Text_10(text, 10);
        }
    }
    Write_Line_End();
}

void Write_Dash_Row(const Column_List& columns) {
    for (int c = 0; c < columns.Count; ++c) {
        if (c > 0) Write_Indent(columns.Indent);
        const int code = columns.Codes[c];
        const std::size_t dashes = code == 1 ? 8 : (code == 9 ? 7 : 10);
        Write_Formatted(Unit_Report, "(A,$)", {std::string(dashes, '-')});
    }
    Write_Line_End();
}

// Depths of the table: feet in US customary runs.
double Report_Depth(double x) { return US_Units() ? x / 12.0 : x; }

// Row of step k; second_series: the fixity cell says "Fixed-head" whatever the slot's type.
void Write_Row(const Column_List& columns, int k, bool second_series) {
    const auto& po = Pushover_Step_Results;
    for (int c = 0; c < columns.Count; ++c) {
        const int code = columns.Codes[c];
        // the hinge depth stands only at the step where its hinge formed, indent included
        if (code == 10 && po.i_PO_Hinge_Number(k) <= 0) continue;
        if (c > 0) Write_Indent(columns.Indent);
        switch (code) {
            case 1: Write_Formatted(Unit_Report, "(I5,A,$)", {k, "   "}); break;  // blanks, not a skip
            case 2: {
                const bool pinned = !second_series && Load_Case_Table.i_Load_Type(k) == 4;
                Write_Formatted(Unit_Report, "(A,$)", {pinned ? " Pin-head " : "Fixed-head"});
                break;
            }
            case 3: Write_Real_Field(po.PO_Top_Deflection(k), 10); break;
            case 4: Write_Real_Field(po.PO_Top_Shear(k), 10); break;
            case 5: Write_Real_Field(po.PO_Max_Moment(k), 10); break;
            case 6: Write_Real_Field(po.PO_Max_Shear(k), 10); break;
            case 7: Write_Real_Field(Report_Depth(po.PO_Depth_Max_Moment(k)), 10); break;
            case 8: Write_Real_Field(Report_Depth(po.PO_Depth_Max_Shear(k)), 10); break;
            case 9: Write_Formatted(Unit_Report, "(A7,$)", {po.PO_Hinge_Text(k)}); break;
            case 10: Write_Real_Field(Report_Depth(po.PO_Hinge_Depth(k)), 10); break;
            default: break;
        }
    }
    Write_Line_End();
}

void Write_Row_Record(int k) {
    const auto& po = Pushover_Step_Results;
    const char* label = US_Units()
                            ? "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft"
                            : "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)";
    Write_Formatted(Unit_Plot, "(2I5,6E15.7,T120,A)",
                    {k, Load_Case_Table.i_Load_Type(k), po.PO_Top_Deflection(k), po.PO_Top_Shear(k),
                     po.PO_Max_Moment(k), po.PO_Max_Shear(k), po.PO_Depth_Max_Moment(k), po.PO_Depth_Max_Shear(k),
                     label});
}

// Rows first..last, each with its Line 17, then Line 17a of the series' first and second hinge.
void Write_Series(const Column_List& columns, int first, int last, bool second_series) {
    int first_hinge = 0;
    int second_hinge = 0;
    for (int k = first; k <= last; ++k) {
        Write_Row(columns, k, second_series);
        Write_Row_Record(k);
        const int number = Pushover_Step_Results.i_PO_Hinge_Number(k);
        if (number == 1 && first_hinge == 0) first_hinge = k;
        if (number == 2 && second_hinge == 0) second_hinge = k;
    }
    if (first_hinge > 0) Write_Formatted(Unit_Plot, "(I5,T120,A)", {first_hinge, "Line 17a: yieldpoint#"});
    if (second_hinge > 0) Write_Formatted(Unit_Plot, "(I5,T120,A)", {second_hinge, "Line 17a: yieldsecondpoint#"});
}

// A label, blanks to column 56 and "= ", left open for its value.
void Write_Value_Label(const char* label) { Write_Formatted(Unit_Report, "(A,T56,'= ',$)", {label}); }

void Write_Methods_And_Controls() {
    const auto& ac = Analysis_Controls;
    Write_Text_Line(Unit_Report, "Computation Methods Used for Push-over Analyses:");
    switch (ac.i_Pushover_Fixity) {
        case 0: Write_Text_Line(Unit_Report, " - Computations use pinned-head conditions"); break;
        case 1: Write_Text_Line(Unit_Report, " - Computations use fixed-head conditions"); break;
        case 2: Write_Text_Line(Unit_Report, " - Computations use both pinned-head and fixed-head conditions"); break;
        default: break;
    }
    switch (ac.i_Pushover_Distribution) {
        case 0:
            Write_Formatted(Unit_Report, "(A,/)", {" - Computations use a logarithmic distribution of pile-head deflections"});
            break;
        case 1:
            Write_Formatted(Unit_Report, "(A,/)", {" - Computations use an arithmetic distribution of pile-head deflections"});
            break;
        case 2:
            Write_Formatted(Unit_Report, "(A,/)", {" - Computations use user-defined pile-head deflections"});
            break;
        default: break;
    }
    const std::string length = Trimmed(Unit_Labels.Label_Internal_Length);
    const std::string force = Trimmed(Unit_Labels.Label_Force);
    Write_Value_Label("Number of push-over steps");
    Write_Formatted(Unit_Report, "(I12)", {ac.i_Pushover_Steps});
    Write_Value_Label("Minimum pushover deflection");
    Write_Real_Field(ac.Pushover_Min_Deflection, 12);
    Write_Formatted(Unit_Report, "(1X,A)", {length});
    Write_Value_Label("Maximum pushover deflection");
    Write_Real_Field(ac.Pushover_Max_Deflection, 12);
    Write_Formatted(Unit_Report, "(1X,A)", {length});
    Write_Value_Label("Axial thrust force for pushover analysis");
    Write_Real_Field(ac.Pushover_Thrust, 12);
    Write_Formatted(Unit_Report, "(1X,A,/,/)", {force});
}

}  // namespace

void Write_Pushover_Results() {
    if (!Is_True(Run_Status.ib_ComputePushover)) return;
    Write_Section_Header("Results of Push-over Analysis", 29);
    Write_Methods_And_Controls();

    const Column_List columns = Columns_Of_Run();
    for (int row = 1; row <= 3; ++row) Write_Header_Row(columns, row);
    Write_Dash_Row(columns);

    const auto& st = Pushover_State;
    const int fixity = Analysis_Controls.i_Pushover_Fixity;
    Write_Formatted(Unit_Plot, "(3I5,T120,A)",
                    {st.i_Pinned_Steps_Done, st.i_Fixed_Steps_Done, fixity,
                     "Line 16: # pinned-head pushover steps computed, # fixed-head pushover steps computed, "
                     "pushover BC type"});
    const int pinned = st.i_Pinned_Steps_Done;
    const int fixed = st.i_Fixed_Steps_Done;
    if (fixity == 0 || fixity == 2) Write_Series(columns, 1, pinned, false);
    if (fixity == 1) Write_Series(columns, 1, fixed, false);
    if (fixity == 2) Write_Series(columns, pinned + 1, pinned + fixed, true);
}
