// Output of one load case: the report section "Computed Values of Pile Loading and Deflection"
// (heading, pile-head conditions, node table in the wide or narrow layout, notes and output
// summary) and the plot records Lines 9, 9a and 10.
// Reads Node_Arrays, Analysis_Scalars, Pile_Maxima, Case_Summary, Load_Case_Table and the options.
#include "analysis/load_case_report.h"

#include <cmath>
#include <string>

#include "analysis/case_results.h"
#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "base/edit_format.h"
#include "base/report_writer.h"
#include "base/run_status.h"

namespace {

struct Column_Text {
    const char* Header_1;
    const char* Header_2;
    const char* Unit_US;
    const char* Unit_SI;
};

// Column codes 1..11 of the node table.
const Column_Text Columns[11] = {
    {"   Depth  ", "     X    ", "   feet   ", "  meters  "},
    {" Deflect. ", "     y    ", "  inches  ", "  meters  "},
    {"  Bending ", "  Moment  ", "  in-lbs  ", "   kN-m   "},
    {"   Shear  ", "   Force  ", "    lbs   ", "    kN    "},
    {"   Slope  ", "     S    ", "  radians ", "  radians "},
    {"   Total  ", "  Stress  ", "   psi*   ", "   kPa*   "},
    {"  Bending ", " Stiffness", "  lb-in^2 ", "  kN-m^2  "},
    {" Soil Res.", "     p    ", "  lb/inch ", "   kN/m   "},
    {" Soil Spr.", "   Es*h   ", "  lb/inch ", "   kN/m   "},
    {" Distrib. ", " Lat. Load", "  lb/inch ", "   kN/m   "},
    {"  Eq. DLL ", " Side Res.", "  lb/inch ", "   kN/m   "},
};

struct Head_Value_Line {
    const char* Label;
    const char* Format_US;
    const char* Unit_US;
    const char* Format_SI;
    const char* Unit_SI;
};

struct Head_Condition_Block {
    const char* Title;
    bool Blank_After_Title;
    Head_Value_Line Lines[3];  // first condition, second condition, axial thrust
};

// Pile-head load types 1..5.
const Head_Condition_Block Head_Blocks[5] = {
    {"Pile-head conditions are Shear and Moment (Loading Type 1)", true, {{"Shear force at pile head           ", "F12.1", " lbs", "F12.3", " kN"},
      {"Applied moment at pile head        ", "F12.1", " in-lbs", "F12.3", " kN-m"},
      {"Axial thrust load on pile head     ", "F12.1", " lbs", "F12.3", " kN"}}},
    {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", true, {{"Shear force at pile head", "F12.1", " lbs", "F12.1", " kN"},
      {"Rotation of pile head   ", "E12.3", " radians", "E12.3", " radians"},
      {"Axial load at pile head ", "F12.1", " lbs", "F12.1", " kN"}}},
    {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)", false, {{"Shear force at pile head", "F12.1", " lb", "F12.3", " kN"},
      {"Rotational stiffness    ", "F12.1", " in-lb/rad", "F12.3", " kN-m/rad"},
      {"Axial load at pile head ", "F12.1", " lbs", "F12.3", " kN"}}},
    {"Pile-head conditions are Displacement and Moment (Loading Type 4)", false, {{"Displacement of pile head", "F12.6", " inches", "F12.6", " meters"},
      {"Moment at pile head      ", "F12.1", " in-lbs", "F12.3", " kN-m"},
      {"Axial load at pile head  ", "F12.1", " lbs", "F12.3", " kN"}}},
    {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)", false, {{"Displacement of pile head", "F12.6", " inches", "F12.6", " meters"},
      {"Rotation of pile head    ", "E12.3", " radians", "E12.3", " radians"},
      {"Axial load on pile head  ", "F12.1", " lbs", "F12.3", " kN"}}},
};

struct Node_Table_Layout {
    int Codes[11];
    int Count;
    int Width;
    int Gap;
};

// The columns of the node table: the narrow layout, or the wide one with the side-resistance
// column when that option is on. Taken afresh from the options by the header and by every row.
Node_Table_Layout Node_Table_Layout_Of_Run() {
    if (Is_True(Run_Status.ib_PrintNarrowReport)) return {{1, 2, 3, 4, 8, 7}, 6, 11, 2};
    Node_Table_Layout layout = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, 10, 1};
    if (Is_True(Run_Status.ib_UseSideResistanceMoment)) layout.Codes[layout.Count++] = 11;
    return layout;
}

bool Summary_Only() { return Is_True(Run_Status.ib_PrintSummaryOnly); }

void Write_Dashes() { Write_Formatted(Unit_Report, "(80('-'))"); }

void Write_Head_Conditions(int c) {
    const int type = Load_Case_Table.i_Load_Type(c);
    if (type < 1 || type > 5) return;
    const Head_Condition_Block& block = Head_Blocks[type - 1];
    Write_Text_Line(Unit_Report, block.Title);
    if (block.Blank_After_Title) Write_Blank_Line(Unit_Report);
    const int units = Run_Options.IUNITS;
    if (units == 1 || units == 2) {
        const double values[3] = {Load_Case_Table.Load_Condition1(c), Load_Case_Table.Load_Condition2(c),
                                  Load_Case_Table.Axial_Thrust_Load(c)};
        for (int k = 0; k < 3; ++k) {
            const Head_Value_Line& line = block.Lines[k];
            const std::string format =
                std::string("(A,T56,'= ',") + (units == 1 ? line.Format_US : line.Format_SI) + ",A)";
            Write_Formatted(Unit_Report, format, {line.Label, values[k], units == 1 ? line.Unit_US : line.Unit_SI});
        }
    }
    Write_Blank_Line(Unit_Report);
    if (type == 2) {
        if (std::fabs(Load_Case_Table.Load_Condition2(c)) < 1e-10) {
            Write_Text_Line(Unit_Report, "(Zero slope for this load indicates fixed-head conditions)");
        } else {
            Write_Text_Line(Unit_Report, "(Non-zero slope for this load does indicates rotated pile-head condition)");
        }
        Write_Blank_Line(Unit_Report);
    }
}

double Column_Value(int code, const Node_Output_Row& row) {
    const auto& na = Node_Arrays;
    const int i = row.Node;
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    switch (code) {
        case 1: return Run_Options.IUNITS == 1 ? na.X_Node(i) / 12.0 : na.X_Node(i);
        case 2: return row.Deflection;
        case 3: return row.Moment;
        case 4: return row.Shear;
        case 5: return Pile_Maxima.Node_Slope;
        case 6: return Pile_Maxima.Node_Stress;
        case 7: return na.EI_Node(i);
        case 8: return row.Soil_Reaction;
        case 9: {
            // The end nodes carry half an increment of soil.
            double spring = na.Es_Node(i) * Analysis_Scalars.Increment_Length;
            if (i == 1 || i == n) spring = spring / 2.0;
            return spring;
        }
        case 10: return na.W_Copy(i);
        default: return na.W_Node(i) - na.W_Copy(i);
    }
}

void Write_Table_Row(const Node_Output_Row& row) {
    const Node_Table_Layout layout = Node_Table_Layout_Of_Run();
    for (int k = 0; k < layout.Count; ++k) {
        const int code = layout.Codes[k];
        if (code == 11) Write_Indent(layout.Gap);
        Write_Real_Field(Column_Value(code, row), layout.Width);
        if (code <= 9) Write_Indent(layout.Gap);
    }
    Write_Line_End();
}

void Write_Line_10(const Node_Output_Row& row) {
    const auto& na = Node_Arrays;
    const int i = row.Node;
    const char* const fields = Run_Options.IUNITS == 1
                                   ? ") : nodal depth(in), y(in), slope(rad), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
                                   : ") : nodal depth(m), y(m), slope(rad), M(kN-m), V(kN), p(kN/m), EI(kN-m2)";
    const std::string label = Format_Text("(A,I3,A)", {"Line 10(", i, fields});
    Write_Formatted(Unit_Plot, "(7E15.7,I3,T120,A)",
                    {na.X_Node(i), row.Deflection, row.Slope, row.Moment, row.Shear, row.Soil_Reaction,
                     na.EI_Node(i), Is_True(na.b_Node_Yielded(i)) ? 1 : 0, label});
}

void Write_Notes() {
    if (Run_Options.i_Analysis_Type != 3 || Is_True(Run_Status.ib_PrintNarrowReport)) return;
    bool all_elastic = true;
    for (int s = 1; s <= Pile_Geometry.i_Number_of_Sections; ++s)
        if (Pile_Section(s).i_Section_Type != 11) all_elastic = false;
    if (!all_elastic) {
        Write_Formatted(Unit_Report, "(/,A,/,A,/,A,/,A,/,A,/,A,/)",
                        {"* This analysis computed pile response using nonlinear moment-curvature rela-  ",
                         "  tionships. Values of total stress due to combined axial and bending stresses ",
                         "  are computed only for elastic sections only and do not equal the actual      ",
                         "  stresses in concrete and steel. Stresses in concrete and steel may be inter- ",
                         "  polated from the output for nonlinear bending properties relative to the     ",
                         "  magnitude of bending moment developed in the pile."});
    } else {
        Write_Formatted(Unit_Report, "(/,A,/)", {"* The above values of total stress are combined axial and bending stresses. "});
    }
}

void Write_Summary_Value(const char* label, double value, const char* unit) {
    Write_Formatted(Unit_Report, "(A,$)", {label});
    Write_Real_Field(value, 14);
    Write_Formatted(Unit_Report, "(A)", {unit});
}

void Write_Summary_Count(const char* label, int value) {
    Write_Formatted(Unit_Report, "(A,$)", {label});
    Write_Integer_Field(value, 14);
    Write_Line_End();
}

void Write_Output_Summary(int c, int iterations) {
    const int units = Run_Options.IUNITS;
    if (units != 1 && units != 2) return;
    const bool us = units == 1;
    const double depth_scale = us ? 12.0 : 1.0;
    Write_Formatted(Unit_Report, "(/,A,I0,A,/)", {"Output Summary for Load Case No. ", c, ":"});
    Write_Summary_Value("Pile-head deflection             = ", Node_Arrays.Y_Node(1), us ? " inches" : " meters");
    Write_Summary_Value("Computed slope at pile head      = ", Pile_Maxima.Pile_Head_Slope, " radians");
    Write_Summary_Value("Maximum bending moment           = ", Pile_Maxima.Max_Moment, us ? " inch-lbs" : " kN-m");
    Write_Summary_Value("Maximum shear force              = ", Pile_Maxima.Max_Shear, us ? " lbs" : " kN");
    Write_Summary_Value("Depth of maximum bending moment  = ", us ? Pile_Maxima.Depth_Max_Moment / depth_scale
                                                                   : Pile_Maxima.Depth_Max_Moment,
                        us ? " feet below pile head" : " meters below pile head");
    Write_Summary_Value("Depth of maximum shear force     = ", us ? Pile_Maxima.Depth_Max_Shear / depth_scale
                                                                   : Pile_Maxima.Depth_Max_Shear,
                        us ? " feet below pile head" : " meters below pile head");
    Write_Summary_Count("Number of iterations             = ", iterations);
    Write_Summary_Count("Number of zero deflection points = ", Case_Summary.i_Zero_Deflection_Points);
    Write_Blank_Line(Unit_Report);
}

}  // namespace

void Write_Case_Plot_Header(int c, int completion) {
    if (c == 1) {
        Write_Formatted(Unit_Plot, "(3I5,T120,A)",
                        {Load_Case_Table.i_Number_of_Loads, Analysis_Scalars.i_Number_of_Nodes, Run_Options.IUNITS,
                         "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI"});
    }
    Write_Formatted(Unit_Plot, "(2I5,T120,A)",
                    {c, completion, "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed, 2 = not analyzed"});
}

void Write_Case_Heading(int c) {
    if (Summary_Only()) return;
    Write_Formatted(Unit_Report, "(/,/,80('-'))");
    if (Is_True(Run_Status.ib_UseLRFD)) {
        Write_Formatted(Unit_Report, "(17X,A,/,17X,A,I0)",
                        {"Computed Values of Pile Loading and Deflection", "for Lateral Loading for LRFD Load Case Number ", c});
        Write_Dashes();
        Write_Formatted(Unit_Report, "(/,/,A,I0,A,A,/,/)",
                        {"Load Case No. ", c, ":  ", LRFD_Combinations.LRFD_Combination_Name(c)});
    } else {
        Write_Formatted(Unit_Report, "(17X,A,/,19X,A,I0)",
                        {"Computed Values of Pile Loading and Deflection", "for Lateral Loading for Load Case Number ", c});
        Write_Dashes();
        Write_Blank_Line(Unit_Report);
    }
    Write_Head_Conditions(c);
}

void Write_Node_Table_Header() {
    if (Summary_Only() || Run_Options.i_Analysis_Type < 3) return;
    const Node_Table_Layout layout = Node_Table_Layout_Of_Run();
    const int units = Run_Options.IUNITS;
    for (int line = 1; line <= 4; ++line) {
        if (line == 3 && units != 1 && units != 2) continue;
        for (int k = 0; k < layout.Count; ++k) {
            const Column_Text& text = Columns[layout.Codes[k] - 1];
            if (line == 4) {
                Write_Formatted(Unit_Report, "(A,$)", {std::string(static_cast<std::size_t>(layout.Width), '-')});
            } else {
                const char* cell = line == 1 ? text.Header_1 : line == 2 ? text.Header_2
                                                : units == 1 ? text.Unit_US : text.Unit_SI;
                Write_Centred_Text_10(cell, layout.Width);
            }
            Write_Indent(layout.Gap);
        }
        Write_Line_End();
    }
}

void Write_Node_Output(const Node_Output_Row& row) {
    Write_Line_10(row);
    if (Summary_Only() || Run_Options.i_Analysis_Type < 3) return;
    const int step = Analysis_Scalars.i_Print_Increment;
    if (step >= 1 && (row.Node - 1) % step == 0) Write_Table_Row(row);
}

void Write_Case_Notes_And_Summary(int c, int iterations) {
    if (Summary_Only()) return;
    Write_Notes();
    Write_Output_Summary(c, iterations);
}
