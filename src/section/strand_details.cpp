// The strands of a prestressed pile for the section analysis: the strand strength and modulus
// of the stress laws (US strengths from psi to ksi, SI strengths of steel strands from psi to
// kPa), the reinforcement kind of the strand type, the working bar list of the strands, and the
// report blocks "Prestressing Strand Details:" and "Prestressing Strand Geometry:".
// Writes the working bar list, Bar_Cover, the strand values of Section_Materials, the
// reinforcement kind of Section_Codes and the report; reads the current section record, IUNITS
// and the unit labels.
#include <algorithm>
#include <string_view>

#include "base/edit_format.h"
#include "base/run_status.h"
#include "records/pile_section.h"
#include "records/section_codes.h"
#include "records/unit_labels.h"
#include "section/prestressed_sections.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_report_labels.h"
#include "section/section_report_lines.h"

namespace {

// the strength of the strand table in kPa takes the factor rounded one digit shorter
constexpr double Strand_Kpa_Per_Ksi = 6894.75729;
constexpr int Last_Steel_Strand_Type = 5;  // types 0 to 5 are steel; 6 is CFCC
constexpr int Strand_Type_CFCC = 6;

// The texts of the strand types 0 to 6 after column 56.
constexpr const char* Strand_Type_Texts[7] = {
    "=    PCI 250",
    "=    PCI 270",
    "=    PCI 300",
    "= Smooth 145 ksi bars",
    "= Smooth 160 ksi bars",
    "= Deformed bars (150-160 ksi)",
    "= Cable Fiber Composite Cable (CFCC)",
};

// The two lines naming the stress-strain equation of the PCI strand kinds 4, 5 and 6.
struct Equation_Lines {
    const char* Name;
    const char* Equation;
};

constexpr Equation_Lines PCI_Equations[3] = {
    {"Stress-strain curve defined using PCI 250 7-wire Lo-lax equation",
     "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)"},
    {"Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
     "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)"},
    {"Stress-strain curve defined using grade 300 equation",
     "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))"},
};

// The strength of the stress laws: ksi from the table's psi in US runs; in SI runs kPa from the
// psi of the steel strands, the CFCC strength as the table holds it (kPa).
double Working_Strand_Strength(const Pile_Section_Type& section) {
    const int units = Run_Options.IUNITS;
    if (units == MC_Units_US) return section.Strand_Fpu / 1000.0;
    if (units == MC_Units_SI && section.i_Strand_Type >= 0 && section.i_Strand_Type <= Last_Steel_Strand_Type)
        return section.Strand_Fpu * Strand_Kpa_Per_Ksi / 1000.0;
    return section.Strand_Fpu;
}

void Load_Strand_Materials(const Pile_Section_Type& section) {
    Section_Materials_Type& m = Section_Materials;
    m.Bar_Fy = Working_Strand_Strength(section);
    m.Bar_Es = section.Rebar_E;
    m.Initial_Prestress = section.Prestress_Force;
    m.Prestress_Loss_Fraction = section.Prestress_Loss;
    Section_Geometry.Bar_Cover = section.Strand_Cover;
}

void Write_Strand_Type_Lines(int type) {
    const Section_Materials_Type& m = Section_Materials;
    const std::string_view stress = Unit_Word(Section_Report_Labels.Label_Section_Stress);
    Write_Formatted(Unit_Report, "(A,T56,A)", {"Strand Type", Strand_Type_Texts[type]});
    Write_Formatted(Unit_Report, "(A,T56,'= ',F10.0,1X,A)", {"Yield Stress, fpu", m.Bar_Fy, stress});
    Write_Formatted(Unit_Report, "(A,T56,'= ',F10.0,1X,A)", {"Elasticity Modulus, Es", m.Bar_Es, stress});
}

void Write_Strand_Sizes(const Pile_Section_Type& section, int n) {
    const bool us = Run_Options.IUNITS == MC_Units_US;
    const std::string_view area = Unit_Word(Section_Report_Labels.Label_Section_Area);
    const std::string_view length = Unit_Word(Section_Report_Labels.Label_Section_Length);
    Write_Formatted(Unit_Report, "(A,T56,'= ',I10)", {"Number of Reinforcing Strands", n});
    Write_Formatted(Unit_Report, us ? "(A,T56,'= ',F10.3,1X,A)" : "(A,T56,'= ',F10.7,1X,A)",
                    {"Cross-sectional Area of Single Strand", section.Strand_Area, area});
    Write_Formatted(Unit_Report, us ? "(A,T56,'= ',F10.3,1X,A)" : "(A,T56,'= ',F10.5,1X,A)",
                    {"Concrete Cover Thickness Over Strands", section.Strand_Cover, length});
}

void Write_Geometry_Heading() {
    const std::string_view length = Unit_Word(Unit_Labels.Label_Internal_Length);
    Write_Blank_Line(Unit_Report);
    Write_Text_Line(Unit_Report, "Prestressing Strand Geometry:");
    Write_Text_Line(Unit_Report, "-----------------------------");
    Write_Blank_Line(Unit_Report);
    Write_Text_Line(Unit_Report, "Strand     Diameter       Area            X             Y");
    Write_Formatted(Unit_Report, "(A,T12,A,T29,'sq. ',A,T43,A,T57,A)", {"  No.", length, length, length, length});
    Write_Text_Line(Unit_Report, "------    ---------    ----------    ----------    ----------");
}

}  // namespace

void Write_Strand_Details() {
    const Pile_Section_Type& section = Pile_Section(Run_Status.i_Current_Section);
    Section_Geometry_Type& g = Section_Geometry;
    const int type = section.i_Strand_Type;
    const bool known_type = type >= 0 && type <= Strand_Type_CFCC;

    Load_Strand_Materials(section);
    // strand type t is reinforcement kind 4 + t; an unknown type leaves the kind as it was
    if (known_type) Section_Codes.i_Reinforcement_Kind = Reinforcement_First_Strand + type;

    Write_Blank_Line(Unit_Report);
    Write_Text_Line(Unit_Report, "Prestressing Strand Details:");
    Write_Text_Line(Unit_Report, "----------------------------");
    Write_Blank_Line(Unit_Report);
    if (known_type) Write_Strand_Type_Lines(type);
    const int kind = Section_Codes.i_Reinforcement_Kind;
    if (kind >= Reinforcement_First_Strand && kind <= Reinforcement_First_Strand + 2) {
        const Equation_Lines& lines = PCI_Equations[kind - Reinforcement_First_Strand];
        Write_Text_Line(Unit_Report, lines.Name);
        Write_Text_Line(Unit_Report, lines.Equation);
    }

    // the strand reader keeps the count within the bar lists
    const int n = std::clamp(section.i_Number_of_Strands, 0, Max_Section_Bars);
    g.NumBars = n;
    Write_Strand_Sizes(section, section.i_Number_of_Strands);
    Write_Geometry_Heading();
    const bool us = Run_Options.IUNITS == MC_Units_US;
    const bool automatic = Is_True(section.b_Auto_Strands);
    for (int i = 1; i <= n; ++i) {
        g.Dbar(i) = section.Section_Bar_Diameter(i);
        g.Xbar(i) = section.Section_Bar_X(i);
        g.Ybar(i) = section.Section_Bar_Y(i);  // strands have no cage offset
        g.BarArea(i) = automatic ? section.Strand_Area : section.Section_Bar_Area(i);
        Write_Formatted(Unit_Report, us ? "(I4,4F14.3)" : "(I4,4F14.6)", {i, g.Dbar(i), g.BarArea(i), g.Xbar(i), g.Ybar(i)});
    }
}
