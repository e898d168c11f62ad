// Confined concrete after Mander, Priestley and Park (1988): the confinement effectiveness of
// spirals, hoops and rectangular ties, the lateral confining stress, the confined strength and
// strains, and the exponent of the stress-strain curve; the ultimate strain from the energy
// balance of the transverse steel (Priestley, Seible and Calvi 1996: 0.004 + 1.4 rho_s fyh
// eps_su / f'cc).
// Writes Bar_Area_Sum of Section_Geometry, the hardening and confinement values of
// Section_Materials and the report; reads the current Pile_Section, the
// working bar list and the section units.
#include "section/confinement.h"

#include <algorithm>
#include <cmath>

#include "base/message_block.h"
#include "base/report_writer.h"
#include "base/run_status.h"
#include "records/section_codes.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_report_labels.h"
#include "section/section_report_lines.h"
#include "section/sliced_sections.h"

namespace {

constexpr double Quarter_Pi = 0.7853981633974483;
constexpr double Default_Ultimate_Bar_Strain = 0.09;  // eps_su of bars without hardening data

// Confinement data that give no confined law. The reason names which datum.
const Message_Block Confinement_Refused{
    Message_Kind::Runtime_Error, 77, Message_Files::Report_Then_Messages,
    {"", "", "**** Runtime Error No. 77 ****", "",
     "Problem:  The confined concrete of pile section {I0} cannot be computed:", "          {A}", "",
     "Solution: Correct the confinement data of the section in the input file.", ""}};

// label, "= " at column 56, the value in 12 columns; the stresses then a blank and their unit
// word as stored (four characters in US runs, eight in SI runs).
void Write_Value_Line(const char* label, double value) { Write_R_Line(label, value, ""); }

void Write_Stress_Line(const char* label, double value) {
    Write_Rs_Line(label, Section_Units_Are_US() ? value * 1000.0 : value, Input_Stress_Unit());
}

}  // namespace

const char* Confinement_Of(const Pile_Section_Type& sec, double As, bool us, Confinement_Values& v) {
    v = Confinement_Values{};
    v.As = As;
    const double fyh = us ? sec.Transverse_Fy / 1000.0 : sec.Transverse_Fy;
    const double fc = us ? sec.Concrete_Fc / 1000.0 : sec.Concrete_Fc;
    const double s = sec.Transverse_Spacing;
    const double db = sec.Transverse_Bar_Diameter;
    const double Asp = sec.Transverse_Bar_Area;
    const int N = sec.i_Transverse_Bars;
    const double c = sec.Cover;
    const char* const no_core = "the cover leaves no confined core inside the transverse bars.";
    const char* const full_core = "the longitudinal bars fill the whole confined core.";

    if (fc <= 0.0) return "the compressive strength of the concrete is not greater than zero.";
    if (s <= 0.0) return "the spacing of the transverse bars is not greater than zero.";
    v.h_prime = (s - N * db) / 2.0;

    const bool circular = sec.i_Section_Type == Section_Drilled_Shaft || Is_True(sec.b_Rebar_Circle);
    double ke = 0.0;
    if (circular) {
        const double D = sec.Section_Diameter;
        const double ds = sec.i_Section_Type == Section_Drilled_Shaft ? D - 2.0 * c + db
                                                                      : std::min(sec.Section_Depth, D) - 2.0 * c + db;
        v.Core = ds;
        if (ds <= 0.0) return no_core;
        const double rho_cc = As / (Quarter_Pi * (ds * ds));
        if (rho_cc >= 1.0) return full_core;
        const double open = 1.0 - v.h_prime / ds;
        // spirals (Mander et al. 1988, eq. 14); circular hoops lose the arching between hoops twice
        ke = sec.i_Confinement_Type == 1 ? open / (1.0 - rho_cc) : (open * open) / (1.0 - rho_cc);
        v.rho_s = 4.0 * Asp * N / (ds * s);
    } else {
        const int nw = sec.i_Transverse_Legs_X;
        const int nd = sec.i_Transverse_Legs_Y;
        if (nw < 1 || nd < 1) return "the number of tie legs across the width or the depth is less than one.";
        const double bc = sec.Section_Width - 2.0 * c + db;
        const double dc = sec.Section_Depth - 2.0 * c + db;
        if (bc <= 0.0 || dc <= 0.0) return no_core;
        const double rho_cc = As / (bc * dc);
        if (rho_cc >= 1.0) return full_core;
        ke = (1.0 - (nw + nd) / (3.0 * nw * nd)) * (1.0 - v.h_prime / bc) * (1.0 - v.h_prime / dc) / (1.0 - rho_cc);
        v.rho_s = (nw / bc + nd / dc) * N * Asp / s;
    }
    // A spacing wider than the core would make the effectiveness negative: then no confinement.
    v.ke = std::clamp(ke, 0.0, 1.0);
    v.fl = 0.5 * fyh * v.rho_s * v.ke;

    v.fcc = fc * (2.254 * std::sqrt(1.0 + 7.94 * v.fl / fc) - 2.0 * v.fl / fc - 1.254);
    const double eps_su = Is_True(sec.b_Strain_Hardening) ? sec.Ultimate_Steel_Strain : Default_Ultimate_Bar_Strain;
    v.eps_cu = 0.004 + 1.4 * v.rho_s * fyh * eps_su / v.fcc;
    v.eps_cc = 0.002 * (1.0 + 5.0 * (v.fcc / fc - 1.0));
    v.Ec = us ? 57.0 * std::sqrt(1000.0 * fc) : 393001.165710576 * std::sqrt(0.145037738 * fc);
    const double secant = v.fcc / v.eps_cc;
    // Popovics' exponent needs a secant modulus below the initial one (f'c below about 13 ksi).
    if (v.Ec - secant <= 0.0) return "the secant modulus at the confined strength is not below the initial modulus.";
    v.r = v.Ec / (v.Ec - secant);
    return nullptr;
}

void Compute_Confinement() {
    const Pile_Section_Type& sec = Pile_Section(Run_Status.i_Current_Section);
    Section_Geometry_Type& g = Section_Geometry;
    Section_Materials_Type& m = Section_Materials;

    double As = 0.0;
    const int bars = std::min(g.NumBars, Max_List_Points);
    for (int k = 1; k <= bars; ++k) As += g.BarArea(k);
    g.Bar_Area_Sum = As;
    m.Hard_Fsu_Ratio = sec.Fsu_Fy_Ratio;
    m.Hard_Esh = sec.Hardening_Onset_Strain;
    m.Hard_Esu = sec.Ultimate_Steel_Strain;
    m.b_Hard_Bars = sec.b_Strain_Hardening;

    Confinement_Values v{};
    const char* refusal = Confinement_Of(sec, As, Section_Units_Are_US(), v);
    if (refusal != nullptr) {
        Report_Message_Block(Confinement_Refused, {Run_Status.i_Current_Section, refusal});
        return;
    }
    m.Conf_Fcc = v.fcc;
    m.Conf_Eps_cc = v.eps_cc;
    m.Conf_r = v.r;
    m.Conf_Eps_cu = v.eps_cu;

    Write_Value_Line("rho_s", v.rho_s);
    Write_Value_Line("ke", v.ke);
    Write_Stress_Line("f'cc", v.fcc);
    Write_Stress_Line("f'l", v.fl);
    Write_Value_Line("Epsilon cc", v.eps_cc);
    Write_Value_Line("Epsilon cu", v.eps_cu);
    Write_Value_Line("r", v.r);
}

void Write_Confinement_Lines(const Pile_Section_Type& section) {
    const Section_Report_Labels_Type& l = Section_Report_Labels;
    Write_Text_Field("Confined Section");
    Write_Text_Field(section.i_Confinement_Type == 1 ? "Type: Spiral" : "Type: Hoop");
    Write_Nx_Line("Number of Transverse Bars (per spacing)", section.i_Transverse_Bars);
    Write_R_Line("Spacing of Transverse Bars", section.Transverse_Spacing, l.Label_Section_Length);
    Write_Input_Stress_Line("Yield Stress of Transverse Bars", section.Transverse_Fy);
    Write_R_Line("Total Area of Confinement Steel", section.i_Transverse_Bars * section.Transverse_Bar_Area,
                 l.Label_Section_Area);
    Compute_Confinement();
}
