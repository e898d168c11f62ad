// The strains of a prestressed section after the loss of prestress: the effective force
// compresses the concrete and stretches the strands, elastically over the net areas. The axial
// capacities and the cracking load follow the PCI design handbook equations; the report block
// "Computation of Loss of Prestress:" is written once per section, with an estimate of the
// nominal moment capacity for comparison.
// Writes Prestress_Steel_Area and Conc_Prestrain of Section_Materials, Initial_Steel_Strain, the
// capacities, the cracking load, the slice strains and i_MC_Point of Section_Strain_State,
// ib_No_Prestress_Report and the report; records Runtime Errors 14 and 15. Reads the slice areas
// and depth of Section_Geometry, the concrete and strand constants of Section_Materials, the
// section kind and type and the report labels.
#include <string>
#include <string_view>

#include "base/edit_format.h"
#include "base/message_block.h"
#include "base/run_status.h"
#include "records/pile_section.h"
#include "records/section_codes.h"
#include "records/unit_labels.h"
#include "section/material_setups.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_report_labels.h"
#include "section/section_report_lines.h"
#include "section/section_strain_state.h"

namespace {

// The refusals of a section whose slices hold no concrete or no strand: neither strain can be
// computed. The value is the area computed.
struct Prestress_Message_Table {
    Message_Block Error_14_No_Concrete;
    Message_Block Error_15_No_Steel;
};

const Prestress_Message_Table Prestress_Messages{
    .Error_14_No_Concrete = {Message_Kind::Runtime_Error, 14, Message_Files::Report_Only,
                             {"**** Runtime Error No. 14 ****", "",
                              "An error occurred in the computation of stresses due to prestressing.",
                              "The computed area of concrete in the section is less than 0.0.",
                              "The computed value is {F0.5}"}},
    .Error_15_No_Steel = {Message_Kind::Runtime_Error, 15, Message_Files::Report_Only,
                          {"**** Runtime Error No. 15 ****", "",
                           "An error occurred in the computation of stresses due to prestressing.",
                           "The computed area of steel in the section is less than 0.0.",
                           "The computed value is {F0.5}"}},
};

// The PCI estimate of the nominal moment capacity, Mn = k D As fpu, by section kind and type.
struct Moment_Estimate {
    int Kind;
    int Type;
    double K;
    const char* Text;
};

constexpr Moment_Estimate Moment_Estimates[] = {
    {6, 5, 0.32, "Mn = 0.32 D As fpu "}, {7, 6, 0.34, "Mn = 0.34 D As fpu"},
    {8, 9, 0.32, "Mn = 0.32 D As fpu"},  {8, 7, 0.37, "Mn = 0.37 D As fpu"},
    {9, 10, 0.34, "Mn = 0.34 D As fpu"}, {9, 8, 0.38, "Mn = 0.38 D As fpu"},
};

const Moment_Estimate* Estimate_Of(int kind, int type) {
    for (const Moment_Estimate& e : Moment_Estimates)
        if (e.Kind == kind && e.Type == type) return &e;
    return nullptr;
}

// The values the report block prints besides those of the records.
struct Prestress_Report_Values {
    double Initial_Force;    // kips or kN
    double Loss;             // fraction, as input
    double Effective_Force;  // kips or kN
    double Ac;
    double As;
    double Fpc;
    double Es;
    double Unfactored_Capacity;
    double Mn;
    std::string_view Mn_Text;
};

void Write_Force_Line(std::string_view label, double value) {
    Write_Capacity_Line(label, value, Section_Report_Labels.Label_Section_Force);
}

void Write_Area_Line(std::string_view label, double value) {
    Write_Formatted(Unit_Report, "(A,T56,'= ',F12.3,' sq.',A)",
                    {label, value, Section_Report_Labels.Label_Section_Length});
}

void Write_Prestress_Report(const Prestress_Report_Values& v) {
    const Section_Strain_State_Type& st = Section_Strain_State;
    const Section_Materials_Type& m = Section_Materials;
    const std::string_view stress = Unit_Word(Section_Report_Labels.Label_Section_Stress);
    Write_Blank_Line(Unit_Report);
    Write_Text_Line(Unit_Report, "Computation of Loss of Prestress:");
    Write_Text_Line(Unit_Report, "---------------------------------");
    Write_Blank_Line(Unit_Report);
    Write_Force_Line("Initial Prestressing Force", v.Initial_Force);
    Write_Formatted(Unit_Report, "(A,T56,'= ',F12.3)", {"Fraction of Loss of Prestress", v.Loss});
    Write_Force_Line("Effective Prestressing Force After Losses", v.Effective_Force);
    Write_Area_Line("Area of Concrete, Ac      ", v.Ac);
    Write_Area_Line("Area of Steel, As         ", v.As);
    Write_Capacity_Line("Stress in Concrete After Losses, f_pc", v.Fpc, stress);
    Write_Capacity_Line("Stress in Steel After Losses", st.Initial_Steel_Strain * v.Es, stress);
    Write_Formatted(Unit_Report, "(A,T56,'= ',F12.7)", {"Compressive Strain in Concrete After Losses", m.Conc_Prestrain});
    Write_Formatted(Unit_Report, "(A,T56,'= ',F12.7)", {"Tensile Strain in Steel After Losses", st.Initial_Steel_Strain});
    Write_Capacity_Line("Axial Tension Load for Cracking of Concrete", st.Cracking_Load,
                        Unit_Word(Section_Report_Labels.Label_Section_Force));
    Write_Blank_Line(Unit_Report);
    Write_Text_Line(Unit_Report, "Estimated Structural Capacities Computed Using PCI Equations:");
    Write_Text_Line(Unit_Report, "-------------------------------------------------------------");
    Write_Blank_Line(Unit_Report);
    Write_Force_Line("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", st.Nominal_Axial_Capacity);
    Write_Force_Line("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", v.Unfactored_Capacity);
    Write_Force_Line("Axial Capacity in Tension, Nt = As fpu", st.Nominal_Tensile_Capacity);
    const std::string label = std::string("Nom. Moment Capacity, ") + std::string(Unit_Word(v.Mn_Text));
    Write_Capacity_Line(label, v.Mn, Unit_Word(Unit_Labels.Label_Moment_8));
    Write_Blank_Line(Unit_Report);
    Write_Text_Line(Unit_Report, "Note:  The estimate of nominal moment capacity is based on equations that    ");
    Write_Text_Line(Unit_Report, "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ");
    Write_Text_Line(Unit_Report, "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ");
    Write_Text_Line(Unit_Report, "zero. When input values for these factors are different, the estimated value ");
    Write_Text_Line(Unit_Report, "of nominal moment capacity will differ from the capacity computed by Veska   ");
    Write_Text_Line(Unit_Report, "and should be considered only as an approximate check.");
}

}  // namespace

void Calc_Bending_Strains_Due_To_Prestressing() {
    const Section_Geometry_Type& g = Section_Geometry;
    Section_Materials_Type& m = Section_Materials;
    Section_Strain_State_Type& st = Section_Strain_State;
    const int n = Section_Codes.i_Number_of_Slices;

    st.i_MC_Point = 1;
    double Ac = 0.0;
    double As = 0.0;
    for (int k = 1; k <= n; ++k) {
        Ac = Ac + g.ConcSliceArea(k);
        As = As + g.RebarSliceArea(k);
    }
    m.Prestress_Steel_Area = As;
    // both strains divide by an area: a section without concrete or without strands has none
    if (!(Ac > 0.0)) {
        Report_Message_Block(Prestress_Messages.Error_14_No_Concrete, {Ac});
        return;
    }
    if (!(As > 0.0)) {
        Report_Message_Block(Prestress_Messages.Error_15_No_Steel, {As});
        return;
    }
    st.Slice_Strain.Fill(0.0);

    const bool us = Section_Codes.i_MC_Units == MC_Units_US;
    const double Pi = m.Initial_Prestress;
    const double Pe = (1.0 - m.Prestress_Loss_Fraction) * Pi;
    const double Es = m.Bar_Es;
    const double Ec = m.Conc_Ec;
    // US forces are in lbs, the moduli in ksi: the 1000 turns the force into kips
    const double eps_ps = us ? -Pe / (1000.0 * As * Es) : -Pe / (As * Es);
    const double eps_c = us ? Pe / (1000.0 * Ac * Ec) : Pe / (Ac * Ec);
    m.Conc_Prestrain = eps_c;
    st.Initial_Steel_Strain = eps_ps;

    const double fpc = eps_c * Ec;
    const double Ag = Ac + As;
    const double fc = m.Conc_Fc;
    const double fpu = m.Bar_Fy;
    st.Nominal_Axial_Capacity = (0.85 * fc - 0.60 * fpc) * Ag;
    st.Nominal_Tensile_Capacity = -As * fpu;
    st.Cracking_Load = Ac * Ec * m.Conc_Eps_Cr + As * Es * (m.Conc_Eps_Cr + eps_ps);

    const int s = Run_Status.i_Current_Section;
    const Moment_Estimate* estimate = Estimate_Of(Run_Status.i_Section_Kind, Pile_Section(s).i_Section_Type);
    const double k = estimate != nullptr ? estimate->K : 0.0;
    const double Mn = k * g.rd_Depth * As * fpu;

    if (Is_True(Run_Status.ib_No_Prestress_Report)) return;
    const double force_scale = us ? 1000.0 : 1.0;
    const Prestress_Report_Values values{Pi / force_scale,
                                         Pile_Section(s).Prestress_Loss,
                                         Pe / force_scale,
                                         Ac,
                                         As,
                                         fpc,
                                         Es,
                                         (0.33 * fc - 0.27 * fpc) * Ag,
                                         Mn,
                                         estimate != nullptr ? estimate->Text : ""};
    Write_Prestress_Report(values);
    Run_Status.ib_No_Prestress_Report = L_True;
}
