// The report blocks and plot records of the moment-curvature computation: the concrete
// properties, the thrust list with its count record, the legend of the run messages, per thrust
// the table header and rows, and after all thrusts the curve records of the plot file.
// Writes the report, the plot file and MC_Table_Layout; reads MC_Request, MC_Work_Curves,
// Section_Codes, Section_Materials, Section_Geometry, the strain state's capacities, the report
// labels and the report options.
#include "section/mc_reports.h"

#include <array>
#include <string>
#include <vector>

#include "base/edit_format.h"
#include "base/report_writer.h"
#include "base/run_status.h"
#include "records/lrfd_factored_loads.h"
#include "records/problem_data.h"
#include "records/section_codes.h"
#include "section/mc_request.h"
#include "section/mc_table_layout.h"
#include "section/mc_work_curves.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_report_labels.h"
#include "section/section_report_lines.h"
#include "section/section_strain_state.h"

namespace {

constexpr int Run_Message_Column = 9;  // the column code written as three characters, no gap

// The header cells of the column codes 1..14: two name rows, the US units row, the SI units row.
struct Header_Cells {
    const char* Name_1;
    const char* Name_2;
    const char* Units_US;
    const char* Units_SI;
};
constexpr std::array<Header_Cells, MC_Table_Positions> MC_Header_Cells{{
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "},
    {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
    {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
    {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"Run       ", "Msg       ", "          ", "          "},
    {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Conf ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
}};

bool Summary_Only() { return Is_True(Run_Status.ib_PrintSummaryOnly); }

// The columns of the section's table, by its slice shape and reinforcement kind; a narrow report
// shows curvature, moment, stiffness, neutral axis and the run message of every section that has
// a layout. A section without a layout keeps the columns of the one before it.
void Choose_Table_Layout() {
    MC_Table_Layout_Type& layout = MC_Table_Layout;
    const int shape = Section_Codes.i_Section_Shape;
    const int kind = Section_Codes.i_Reinforcement_Kind;
    const bool bars = kind == Reinforcement_Bars;
    const bool strands = kind >= 3;
    std::vector<int> codes;
    if ((shape == Shape_Square_Pile || shape == Shape_Drilled_Shaft) && bars) {
        codes = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    } else if (shape == Shape_Drilled_Shaft_With_Casing && bars) {
        codes = {1, 2, 3, 4, 5, 6, 7, 8, 10, 9};
    } else if (shape == Shape_Drilled_Shaft_With_Casing_And_Core) {
        codes = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9};
    } else if (shape == Shape_Steel_Pipe_Pile) {
        codes = {1, 2, 3, 4, 12, 9};
    } else if (strands && (shape == Shape_Drilled_Shaft || shape == Shape_Drilled_Shaft_With_Pipe_Insert ||
                           shape == Shape_Square_Pile || shape == Shape_Noncircular_Pile ||
                           shape == Shape_Square_Pile_With_Core || shape == Shape_Composite_Pile)) {
        codes = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    } else if (Confined_Shape(shape)) {
        codes = {1, 2, 3, 4, 5, 6, 13, 14, 8, 9};
    } else if (shape == Shape_Casing_And_H_Strong_Core || shape == Shape_Casing_And_H_Weak_Core) {
        codes = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9};
    } else if (shape == Shape_Steel_H_Strong_Pile || shape == Shape_Steel_H_Weak_Pile) {
        codes = {1, 2, 3, 4, 12, 9};
    }
    layout.i_Cell_Width = 13;
    layout.i_Cell_Gap = 1;
    if (codes.empty()) return;
    if (Is_True(Run_Status.ib_PrintNarrowReport)) {
        codes = {1, 2, 3, 4, 9};
        layout.i_Cell_Width = 16;
        layout.i_Cell_Gap = 3;
    }
    layout.i_Column_Code.Fill(0);
    int p = 0;
    for (int code : codes) layout.i_Column_Code(++p) = code;
}

// The value of column code c at point i of thrust j.
double Column_Value(int c, int i, int j) {
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    switch (c) {
        case 1: return w.Work_Curvature(i, j);
        case 2: return w.Work_Moment(i, j);
        case 3: return w.Work_EI(i, j);
        case 4: return w.Work_NA_Depth(i, j);
        case 5: return w.Work_Comp_Strain(i, j);
        case 6: return w.Work_Tens_Strain(i, j);
        case 7: return w.Work_Max_Conc_Stress(i, j);
        case 8: return w.Work_Max_Steel_Stress(i, j);
        case 10: return w.Work_Max_Casing_Stress(i, j);
        case 11: return w.Work_Max_Core_Stress(i, j);
        case 12: return w.Work_Max_Casing_Stress(i, j);
        case 13: return w.Work_Max_Conf_Stress(i, j);
        case 14: return w.Work_Max_Cover_Stress(i, j);
        default: return 0.0;
    }
}

// One of the four header lines over positions 1..last: row 1 and 2 the names, 3 the units of
// the run, 4 the dashes.
void Write_Header_Line(int row, int last) {
    const MC_Table_Layout_Type& layout = MC_Table_Layout;
    const int W = layout.i_Cell_Width;
    const bool us = Run_Options.IUNITS == MC_Units_US;
    for (int p = 1; p <= last; ++p) {
        const int c = layout.i_Column_Code(p);
        if (c < 1 || c > MC_Table_Positions) continue;
        if (c == Run_Message_Column) {
            const char* text = row == 1 ? "Run" : row == 2 ? "Msg" : row == 3 ? "   " : "---";
            Write_Formatted(Unit_Report, "(A,$)", {text});
            continue;
        }
        const Header_Cells& cells = MC_Header_Cells[static_cast<std::size_t>(c - 1)];
        if (row == 4) {
            Write_Formatted(Unit_Report, "(A,$)", {std::string(static_cast<std::size_t>(W), '-')});
        } else {
            const char* cell = row == 1 ? cells.Name_1 : row == 2 ? cells.Name_2 : us ? cells.Units_US : cells.Units_SI;
            Write_Centred_Text_10(cell, W);
        }
        Write_Indent(layout.i_Cell_Gap);
    }
    Write_Line_End();
}

void Write_Count_Line(const char* text, int count) {
    Write_Formatted(Unit_Report, "(/,/,A,I0,/)", {text, count});
}

}  // namespace

void Write_Concrete_Properties() {
    Write_Formatted(Unit_Report, "(/,A,/,A,/)", {"Concrete Properties:", "--------------------"});
    if (Section_Codes.i_Concrete_Model != Concrete_Model_Standard) return;
    const Section_Materials_Type& m = Section_Materials;
    const bool us = Section_Units_Are_US();
    // US stresses as psi, the working ksi times 1000
    const double scale = us ? 1000.0 : 1.0;
    const std::string& stress = Input_Stress_Unit();
    const char* rupture = Section_Codes.i_Reinforcement_Kind == Reinforcement_Bars
                              ? "Modulus of Rupture of Concrete"
                              : "Modulus of Rupture of Prestressed Concrete";
    Write_Rs_Line("Compressive Strength of Concrete", scale * m.Conc_Fc, stress);
    Write_Rs_Line("Modulus of Elasticity of Concrete", scale * m.Conc_Ec, stress);
    Write_Rs_Line(rupture, scale * m.Conc_Fr, stress);
    Write_Rs_Line("Compression Strain at Peak Stress", m.Conc_Eps0, "");
    Write_Rs_Line("Tensile Strain at Fracture of Concrete", m.Conc_Eps_Cr, "");
    Write_Rs_Line("Maximum Coarse Aggregate Size", Section_Geometry.Aggregate_Size,
                  Section_Report_Labels.Label_Section_Length);
}

void Write_Thrust_List(Thrust_List_Source source, bool dropped) {
    const int n = MC_Request.i_MC_Input_Thrust_Count;
    switch (source) {
        case Thrust_List_Source::Bending_Only:
            if (dropped)
                Write_Formatted(Unit_Report, "(/,A)",
                                {"The following computations were performed only for the axial thrust values in the valid range."});
            Write_Formatted(Unit_Report, "(/,/,A,/,A,/)", {"Input Axial Thrust Forces:", "--------------------------"});
            Write_Formatted(Unit_Report, "(A,I0,/)", {"Number of Axial Thrust Force Values Determined from Input Data = ", n});
            Write_Formatted(Unit_Plot, "(I5,T120,A)", {n, "Line 3d : Number of axial thrusts for EI-only computations"});
            break;
        case Thrust_List_Source::LRFD:
            Write_Count_Line("Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = ", n);
            Write_Formatted(Unit_Plot, "(I5,T120,A)",
                            {LRFD_Factored_Loads.i_Number_of_LRFD_Thrusts, "Line 3c : Number of axial thrusts for LRFD analyses"});
            break;
        case Thrust_List_Source::Pile_Analysis:
            Write_Count_Line("Number of Axial Thrust Force Values Determined from Pile-head Loadings = ", n);
            Write_Formatted(Unit_Plot, "(I5,T120,A)",
                            {Axial_Thrust_List.i_Number_of_Thrusts, "Line 3a : Number of axial thrusts for conventional analysis"});
            break;
        case Thrust_List_Source::None:
            break;
    }
    Write_Text_Line(Unit_Report, "   Number     Axial Thrust Force");
    Write_Formatted(Unit_Report, "(T20,A)", {Unit_Word(Section_Report_Labels.Label_Section_Force)});
    Write_Text_Line(Unit_Report, "   ------     ------------------");
    for (int j = 1; j <= n && j <= Max_Thrusts; ++j)
        Write_Formatted(Unit_Report, "(I7,9X,F12.3)", {j, MC_Request.MC_Input_Thrusts(j)});
}

void Write_Run_Message_Definitions(int& mode) {
    if (mode != 1 || Summary_Only()) return;
    if (Section_Codes.i_Material_Kind == Material_Steel) {
        Write_Formatted(Unit_Report, "(/,A,/,/,3X,A)", {"Definition of Run Messages:", "Y = part of pipe section has yielded."});
        return;
    }
    Write_Formatted(Unit_Report, "(/,/,A,/,A,/)",
                    {"Definitions of Run Messages and Notes:", "--------------------------------------"});
    for (const char* line : {"  C = concrete in section has cracked in tension.",
                             "  Y = stress in reinforcing steel has reached yield stress.",
                             "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ",
                             "      reinforcement exceeds 0.005 while simultaneously compressive strain in ",
                             "      concrete more than 0.003. See ACI 318, Section 10.3.4.",
                             "  Z = depth of tensile zone in concrete section is less than 10 percent of ",
                             "      section depth.",
                             "",
                             "Bending Stiffness (EI) = Computed Bending Moment / Curvature.",
                             "Position of neutral axis is measured from edge of compression side of pile.",
                             "Compressive stresses and strains are positive in sign.",
                             "Tensile stresses and strains are negative in sign."})
        Write_Text_Line(Unit_Report, line);
}

void Write_Moment_Curvature_Table(int& mode, int& ep) {
    if (Summary_Only() || (ep != 1 && mode != 1)) return;
    Choose_Table_Layout();
    if (ep == 1) {
        Write_Formatted(Unit_Report, "(/,A,/)", {"Equivalent Elastoplastic (CALTRANS) Moment Curvature "});
    } else {
        const int j = Section_Strain_State.i_MC_Thrust;
        const double P = j >= 1 && j <= Max_Thrusts ? MC_Request.MC_Input_Thrusts(j) : 0.0;
        Write_Formatted(Unit_Report, "(/,/,A,F10.3,1X,A,/)",
                        {"Axial Thrust Force = ", P, Section_Report_Labels.Label_Section_Force});
    }
    Write_Moment_Curvature_Row(ep);
}

void Write_Moment_Curvature_Row(int& ep) {
    const int last = ep == 1 ? 3 : MC_Table_Positions;
    for (int row = 1; row <= 4; ++row) Write_Header_Line(row, last);
}

void Write_Moment_Curvature_Rows(int j) {
    if (Summary_Only()) return;
    const MC_Table_Layout_Type& layout = MC_Table_Layout;
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    for (int i = 1; i <= w.i_Work_Points(j) && i <= Max_MC_Points; ++i) {
        // twelve positions: no layout has more columns
        for (int p = 1; p <= 12; ++p) {
            const int c = layout.i_Column_Code(p);
            if (c == 0) continue;
            if (c == Run_Message_Column) {
                const Run_Message_Text& message = w.Run_Message(i, j);
                Write_Formatted(Unit_Report, "(A,$)", {std::string(message.data(), message.size())});
                continue;
            }
            Write_Real_Field(Column_Value(c, i, j), layout.i_Cell_Width);
            Write_Indent(layout.i_Cell_Gap);
        }
        Write_Line_End();
    }
}

void Write_MC_Curve_Records(int s, int j) {
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    const bool us = Section_Units_Are_US();
    const int n = w.i_Work_Points(j);
    const double P = MC_Request.MC_Input_Thrusts(j);
    Write_Formatted(Unit_Plot, "(I5,10X,3E15.7,T120,A,I0,A,I0)",
                    {n, P, w.Work_Mn(j), Section_Strain_State.Nominal_Axial_Capacity,
                     us ? "Line 4acde : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Axial Compr. Capacity (kips), Section "
                        : "Line 4acde : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Axial Compr. Capacity (kN), Section ",
                     s, ", Thrust ", j});
    const char* point_label = us ? "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                                 : "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
    for (int i = 1; i <= n && i <= Max_MC_Points; ++i)
        Write_Formatted(Unit_Plot, "(3E15.7,T120,A,I0,A,I0,A,I0)",
                        {w.Work_Moment(i, j), w.Work_EI(i, j), w.Work_Curvature(i, j), point_label, s, ", AxLd#=", j,
                         ", CurvPnt#=", i});
    if (!Is_True(MC_Request.b_MC_Elastoplastic) || !Is_True(w.b_EP_Curve_Made(j))) return;
    Write_Formatted(Unit_Plot, "(I5,10X,T120,A,I0,A,I0)",
                    {Max_EP_Points, "Line 4ace : Num. ElastoPlastic M-EI-Crv Points Section ", s, ", Thrust ", j});
    // SI runs label these records as the computed curve's; their place after Line 4ace tells them apart
    const char* ep_label = us ? "Line 5ace : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                              : "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
    for (int k = 1; k <= Max_EP_Points; ++k)
        Write_Formatted(Unit_Plot, "(3E15.7,T120,A,I0,A,I0,A,I0)",
                        {w.EP_Work_Moment(k, j), w.EP_Work_EI(k, j), w.EP_Work_Curvature(k, j), ep_label, s, ", AxLd#=",
                         j, ", CurvPnt#=", k});
}
