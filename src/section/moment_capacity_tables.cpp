// The summary of a section's moment capacities, written once its curves are stored: for concrete
// sections the nominal capacities with the compression strain each was taken at, then the
// capacities factored by the common ACI 318 resistance factors with the bending stiffness at the
// factored moment; for steel sections the nominal capacities alone.
// Writes the report; reads MC_Request, MC_Work_Curves, the strain state's axial capacity,
// Section_Codes and the unit labels.
#include <string>

#include "base/edit_format.h"
#include "base/report_writer.h"
#include "base/run_status.h"
#include "records/problem_data.h"
#include "records/section_codes.h"
#include "records/unit_labels.h"
#include "section/mc_reports.h"
#include "section/mc_request.h"
#include "section/mc_work_curves.h"
#include "section/section_moment.h"
#include "section/section_report_labels.h"
#include "section/section_report_lines.h"
#include "section/section_strain_state.h"

namespace {

// ACI 318 resistance factors of tied (0.65) and spiral (0.75) columns and of flexure (0.90), with
// the caps on the factored thrust that allow for accidental eccentricity: 0.80 x 0.65 and
// 0.85 x 0.75 of the nominal axial capacity.
struct Resistance_Factor {
    double Factor;
    double Thrust_Cap;  // fraction of the nominal axial capacity; 0 for no cap
};
constexpr Resistance_Factor Tied{0.65, 0.52};
constexpr Resistance_Factor Spiral{0.75, 0.6375};
constexpr Resistance_Factor Flexure{0.90, 0.0};

int Thrust_Count() {
    const int n = MC_Request.i_MC_Input_Thrust_Count;
    return n < 0 ? 0 : n > Max_Thrusts ? Max_Thrusts : n;
}

void Write_Summary_Title() {
    Write_Formatted(Unit_Report, "(/,/,80('-'),/,3X,A,I0,/,80('-'),/)",
                    {"Summary of Results for Nominal Moment Capacity for Section ", Run_Status.i_Current_Section});
}

void Write_Lines(std::initializer_list<const char*> lines) {
    for (const char* line : lines) Write_Text_Line(Unit_Report, line);
}

void Write_Nominal_Table() {
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    Write_Lines({"Moment values interpolated at maximum compressive strain = 0.003",
                 "or maximum developed moment if pile fails at smaller strains."});
    Write_Blank_Line(Unit_Report);
    Write_Text_Line(Unit_Report, " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
    Write_Formatted(Unit_Report, "(A,T20,A,T41,A,T62,A)",
                    {"  No.", Unit_Word(Section_Report_Labels.Label_Section_Force), Unit_Word(Unit_Labels.Label_Moment_8),
                     "Strain"});
    Write_Text_Line(Unit_Report, " ----         ----------------     ------------------     ------------");
    for (int j = 1; j <= Thrust_Count(); ++j)
        Write_Formatted(Unit_Report, "(I4,F22.3,F22.3,F21.8)",
                        {j, MC_Request.MC_Input_Thrusts(j), w.Work_Mn(j), w.Work_Mn_Strain(j)});
}

void Write_Nominal_Notes() {
    Write_Blank_Line(Unit_Report);
    Write_Lines({"Note that the values of moment capacity in the table above are not ",
                 "factored by a strength reduction factor (phi-factor)."});
    Write_Blank_Line(Unit_Report);
    Write_Lines({"In ACI 318, the value of the strength reduction factor depends on whether ",
                 "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.75)."});
    Write_Blank_Line(Unit_Report);
    Write_Lines({"The above values should be multiplied by the appropriate strength reduction ",
                 "factor to compute ultimate moment capacity according to ACI 318, ",
                 "or the value required by the design standard being followed."});
    Write_Blank_Line(Unit_Report);
    Write_Lines({"The following table presents factored moment capacities and corresponding ",
                 "bending stiffnesses computed for common resistance factor values used for ",
                 "reinforced concrete sections."});
}

void Write_Factored_Header() {
    Write_Blank_Line(Unit_Report);
    Write_Lines({"Axial     Resist.       Nominal        Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.",
                 "Load      Factor       Ax. Thrust    Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom "});
    Write_Text_Line(Unit_Report, Run_Options.IUNITS == MC_Units_SI
                                     ? " No.                       kN           kN-m           kN            kN-m        kN-m^2   "
                                     : " No.                      kips         in-kips        kips         in-kips      kip-in^2  ");
    Write_Text_Line(Unit_Report, "-----  ------------   ------------  ------------  ------------  ------------  ------------");
}

// The rows of one resistance factor; returns the number of rows whose factored thrust was capped.
int Write_Factored_Rows(const Resistance_Factor& f) {
    MC_Work_Curves_Type& w = MC_Work_Curves;
    const double Pc = Section_Strain_State.Nominal_Axial_Capacity;
    int capped = 0;
    for (int j = 1; j <= Thrust_Count(); ++j) {
        const double P = MC_Request.MC_Input_Thrusts(j);
        const double Mn = w.Work_Mn(j);
        double Mu = f.Factor * Mn;
        double Pu = f.Factor * P;
        bool marked = false;
        if (f.Thrust_Cap > 0.0 && Pu > f.Thrust_Cap * Pc) {
            Pu = f.Thrust_Cap * Pc;
            marked = true;
            ++capped;
        }
        // the stiffness at the factored moment on the computed curve of the unfactored thrust
        double EIu = 0.0;
        int thrust = j;
        int n = w.i_Work_Points(j);
        fn_EI_at_Moment(thrust, Mu, EIu, w.Work_Moment, w.Work_EI, n);
        // blanks written as a cell: a trailing X before "$" writes nothing
        Write_Formatted(Unit_Report, "(I4,T11,F5.2,$)", {j, f.Factor});
        Write_Indent(7);
        Write_Real_Field(P, 12);
        Write_Indent(2);
        Write_Real_Field(Mn, 12);
        Write_Indent(2);
        Write_Real_Field(Pu, 12);
        if (f.Thrust_Cap > 0.0) {
            Write_Formatted(Unit_Report, "(A,$)", {marked ? "*" : " "});
            Write_Indent(1);
        } else {
            Write_Indent(2);
        }
        Write_Real_Field(Mu, 12);
        Write_Indent(2);
        Write_Real_Field(EIu, 12);
        Write_Line_End();
    }
    return capped;
}

void Write_Concrete_Summary() {
    Write_Summary_Title();
    Write_Nominal_Table();
    Write_Nominal_Notes();
    Write_Factored_Header();
    int capped = Write_Factored_Rows(Tied);
    Write_Text_Line(Unit_Report, " ");
    capped += Write_Factored_Rows(Spiral);
    Write_Text_Line(Unit_Report, " ");
    Write_Factored_Rows(Flexure);
    if (capped > 0) {
        Write_Blank_Line(Unit_Report);
        Write_Text_Line(Unit_Report, "* Maximum axial load including effects of accidental eccentricity (ACI 318) ");
        Write_Text_Line(Unit_Report, " ");
    }
    Write_Blank_Line(Unit_Report);
    Write_Blank_Line(Unit_Report);
}

void Write_Steel_Summary() {
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    Write_Summary_Title();
    Write_Lines({"                                            Nominal    ",
                 "Load               Axial                    Moment     ",
                 " No.              Thrust                   Capacity    "});
    Write_Text_Line(Unit_Report, Run_Options.IUNITS == MC_Units_SI ? "                    kN                       kN-m      "
                                                                   : "                   kips                     in-kips    ");
    Write_Text_Line(Unit_Report, "----         ----------------          ----------------");
    for (int j = 1; j <= Thrust_Count(); ++j) {
        Write_Formatted(Unit_Report, "(I3,$)", {j});
        Write_Indent(10);
        Write_Real_Field(MC_Request.MC_Input_Thrusts(j), 16);
        Write_Indent(10);
        Write_Real_Field(w.Work_Mn(j), 16);
        Write_Line_End();
    }
    Write_Blank_Line(Unit_Report);
    Write_Lines({"Note that the values in the above table are not factored by a strength",
                 "reduction factor for LRFD."});
    Write_Blank_Line(Unit_Report);
    Write_Lines({"The value of the strength reduction factor depends on the provisions of the ",
                 "LRFD code being followed."});
    Write_Blank_Line(Unit_Report);
    Write_Lines({"The above values should be multiplied by the appropriate strength reduction ",
                 "factor to compute ultimate moment capacity according to the LRFD structural ",
                 "design standard being followed."});
    for (int k = 1; k <= 4; ++k) Write_Blank_Line(Unit_Report);
}

}  // namespace

void Write_Moment_Capacity_Summary() {
    if (Section_Codes.i_Material_Kind == Material_Steel) {
        Write_Steel_Summary();
    } else {
        Write_Concrete_Summary();
    }
}
