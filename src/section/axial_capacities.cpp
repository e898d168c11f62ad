// Nominal axial capacities by shape (ACI 318: 0.85 f'c on the net concrete plus fy on the steel
// in compression; the steel alone in tension) and the axial tension that cracks the concrete,
// from the transformed section at the cracking strain of the standard concrete law.
// Writes the capacities of Section_Strain_State, the concrete constants of Section_Materials,
// Bar_Area_Sum, Casing_Area, Net_Concrete_Area and the report; reads Section_Geometry,
// Section_Materials, Section_Codes and Section_Report_Labels.
#include "section/axial_capacities.h"

#include <cmath>

#include "base/edit_format.h"
#include "records/section_codes.h"
#include "section/plane_geometry.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_report_labels.h"
#include "section/section_report_lines.h"
#include "section/section_strain_state.h"

namespace {

const char* const Label_Concrete_Capacity = "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As";
const char* const Label_Steel_Capacity = "Nom. Axial Structural Capacity = Fy As";
const char* const Label_Cracking_Load = "Tensile Load for Cracking of Concrete";
const char* const Label_Tensile_Capacity = "Nominal Axial Tensile Capacity";

double Sum_Of_Bar_Areas() {
    const Section_Geometry_Type& g = Section_Geometry;
    double sum = 0.0;
    for (int k = 1; k <= g.NumBars && k <= Max_List_Points; ++k) sum += g.BarArea(k);
    return sum;
}

double Pi() { return Section_Codes.Pi; }

// Ag, the circle of the outer diameter.
double Gross_Circle() { return Round_Area(Section_Geometry.Outer_Depth); }

// Aint, inside the casing.
double Casing_Interior() { return Round_Area(Section_Geometry.Outer_Depth - 2.0 * Section_Geometry.Casing_Wall); }

// Ac, the ring of the casing.
double Casing_Ring() {
    const double D = Section_Geometry.Outer_Depth;
    const double d = D - 2.0 * Section_Geometry.Casing_Wall;
    return Pi() * (D * D - d * d) / 4.0;
}

bool Round_Bar_Shape(int shape) {
    return (shape == Shape_Drilled_Shaft || shape == Shape_Drilled_Shaft_Confined) &&
           Section_Codes.i_Reinforcement_Kind == Reinforcement_Bars;
}

bool Steel_Shape(int shape) {
    return shape == Shape_Steel_Pipe_Pile || shape == Shape_Steel_H_Strong_Pile || shape == Shape_Steel_H_Weak_Pile;
}

// Pn of the shape; false for a shape without a formula.
bool Compression_Capacity(int shape, double As, double& Pn) {
    const Section_Geometry_Type& g = Section_Geometry;
    const Section_Materials_Type& m = Section_Materials;
    const double fc = m.Conc_Fc;
    const double fy = m.Bar_Fy;
    switch (shape) {
        case Shape_Square_Pile:
        case Shape_Rectangular_Pile_Confined:
            Pn = 0.85 * fc * (g.Outer_Depth * g.Outer_Width - As) + fy * As;
            return true;
        case Shape_Drilled_Shaft_With_Casing:
            Pn = (Gross_Circle() - Casing_Interior()) * m.Casing_Fy + 0.85 * fc * (Casing_Interior() - As) + fy * As;
            return true;
        case Shape_Drilled_Shaft_With_Casing_And_Core: {
            const double core = Is_True(g.b_FillCoreWithConcrete)
                                    ? Casing_Interior() - g.Insert_Steel_Area
                                    : Casing_Interior() - Round_Area(g.Core_Dia(1));
            Pn = (Gross_Circle() - Casing_Interior()) * m.Casing_Fy + g.Insert_Steel_Area * m.Insert_Fy + fy * As +
                 0.85 * fc * (core - As);
            return true;
        }
        case Shape_Casing_And_H_Strong_Core:
        case Shape_Casing_And_H_Weak_Core:
            Pn = (Gross_Circle() - Casing_Interior()) * m.Casing_Fy + g.Insert_Steel_Area * m.Insert_Fy +
                 0.85 * fc * (Casing_Interior() - g.Insert_Steel_Area - As) + fy * As;
            return true;
        default: break;
    }
    if (Round_Bar_Shape(shape)) {
        Pn = 0.85 * fc * (Gross_Circle() - As) + fy * As;
        return true;
    }
    if (Steel_Shape(shape)) {
        Pn = g.Insert_Steel_Area * m.Casing_Fy;
        return true;
    }
    return false;
}

// The constants of the standard concrete law from f'c, as the concrete set-up computes them for
// bar-reinforced concrete. A section without concrete strength (steel) gets zero constants.
void Set_Concrete_Constants() {
    Section_Materials_Type& m = Section_Materials;
    const double fc = m.Conc_Fc;
    double s = 0.0;
    if (Section_Codes.i_MC_Units == MC_Units_US) {
        s = std::sqrt(1000.0 * fc);
        m.Conc_Fr = -0.0075 * s;
        m.Conc_Ec = 57.0 * s;
    } else {
        s = std::sqrt(0.145037738 * fc);
        m.Conc_Fr = -51.71067969876 * s;
        m.Conc_Ec = 393001.165710576 * s;
    }
    if (!(fc > 0.0)) {
        m.Conc_Eps0 = 0.0;
        m.Conc_Eps_Cr = 0.0;
        return;
    }
    m.Conc_Eps0 = 1.7 * fc / m.Conc_Ec;
    m.Conc_Eps_Cr = -(1.0 - std::sqrt(m.Conc_Fr / fc + 1.0)) * m.Conc_Eps0;
}

}  // namespace

void Compute_Axial_Capacity() {
    Section_Geometry_Type& g = Section_Geometry;
    g.Bar_Area_Sum = 0.0;
    Write_Block_Heading("Axial Structural Capacities:", 28);
    const int shape = Section_Codes.i_Section_Shape;
    const double As = Sum_Of_Bar_Areas();
    g.Bar_Area_Sum = As;
    double Pn = 0.0;
    if (!Compression_Capacity(shape, As, Pn)) return;
    Section_Strain_State.Nominal_Axial_Capacity = Pn;
    Write_Capacity_Line(Steel_Shape(shape) ? Label_Steel_Capacity : Label_Concrete_Capacity, Pn,
                        Section_Report_Labels.Label_Section_Force);
}

void Compute_Tensile_Capacity() {
    Section_Geometry_Type& g = Section_Geometry;
    const Section_Materials_Type& m = Section_Materials;
    Section_Strain_State_Type& st = Section_Strain_State;
    Set_Concrete_Constants();
    const int shape = Section_Codes.i_Section_Shape;
    const double As = Sum_Of_Bar_Areas();
    g.Bar_Area_Sum = As;
    const double fy = m.Bar_Fy;
    const double Ec = m.Conc_Ec;
    const double eps_cr = m.Conc_Eps_Cr;
    st.Cracking_Load = 0.0;
    double An = 0.0;
    double Tn = 0.0;
    double Tcr = 0.0;
    switch (shape) {
        case Shape_Square_Pile:
        case Shape_Rectangular_Pile_Confined:
            An = g.Outer_Depth * g.Outer_Width - As;
            Tn = -fy * As;
            Tcr = (m.Bar_Es * As + Ec * An) * eps_cr;
            break;
        case Shape_Drilled_Shaft_With_Casing:
            g.Casing_Area = Casing_Ring();
            An = Gross_Circle() - g.Casing_Area - As;
            Tn = -(m.Casing_Fy * g.Casing_Area + fy * As);
            Tcr = (m.Casing_E * g.Casing_Area + m.Bar_Es * As + Ec * An) * eps_cr;
            break;
        case Shape_Drilled_Shaft_With_Casing_And_Core:
        case Shape_Casing_And_H_Strong_Core:
        case Shape_Casing_And_H_Weak_Core: {
            g.Casing_Area = Casing_Ring();
            const double D = g.Outer_Depth;
            const double Dc = g.Core_Dia(1);
            const bool open_core = shape == Shape_Drilled_Shaft_With_Casing_And_Core && !Is_True(g.b_FillCoreWithConcrete);
            An = open_core ? Pi() * (D * D - Dc * Dc) / 4.0 - g.Casing_Area - As
                           : Gross_Circle() - g.Insert_Steel_Area - g.Casing_Area - As;
            Tn = -(m.Insert_Fy * g.Insert_Steel_Area + m.Casing_Fy * g.Casing_Area + fy * As);
            Tcr = (m.Insert_E * g.Insert_Steel_Area + m.Casing_E * g.Casing_Area + m.Bar_Es * As + Ec * An) * eps_cr;
            break;
        }
        default:
            if (Round_Bar_Shape(shape)) {
                An = Gross_Circle() - As;
                Tn = -fy * As;
                Tcr = (m.Bar_Es * As + Ec * An) * eps_cr;
            } else if (Steel_Shape(shape)) {
                Tn = -g.Insert_Steel_Area * m.Casing_Fy;
            } else {
                return;  // no formula: nothing written, the capacities stay
            }
            break;
    }
    g.Net_Concrete_Area = An;
    st.Nominal_Tensile_Capacity = Tn;
    const std::string& force = Section_Report_Labels.Label_Section_Force;
    if (!Steel_Shape(shape)) {
        st.Cracking_Load = Tcr;
        Write_Capacity_Line(Label_Cracking_Load, Tcr, force);
    }
    Write_Capacity_Line(Label_Tensile_Capacity, Tn, force);
    Write_Blank_Line(Unit_Report);
    Write_Blank_Line(Unit_Report);
}
