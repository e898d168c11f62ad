// The laws of prestressing strands and prestressing bars (reinforcement kinds 4 to 10): the PCI
// seven-wire strand equations of grades 250, 270 and 300, smooth and deformed bars elastic-
// perfectly-plastic, and carbon fibre composite cable (CFCC) linear to rupture. The strain of a
// strand is the slice strain plus the strand strain after losses (negative, a tension). The
// strand laws never set the yield flag.
// Writes RebarSliceStress of Section_Strain_State; reads Slice_Strain, Initial_Steel_Strain, the
// strand slice areas of Section_Geometry, Section_Codes and the first strand's size code of the
// current section.
#include <algorithm>
#include <cmath>

#include "base/run_status.h"
#include "records/pile_section.h"
#include "records/section_codes.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_strain_state.h"
#include "section/steel_laws.h"

namespace {

constexpr double Strand_E_Ksi = 28500.0;  // modulus of the PCI strand equations, ksi
constexpr double Bar_E_Ksi = 29000.0;     // prestressing bars, ksi

constexpr int Kind_PCI_250 = 4;
constexpr int Kind_PCI_270 = 5;
constexpr int Kind_PCI_300 = 6;
constexpr int Kind_Smooth_145 = 7;
constexpr int Kind_Smooth_160 = 8;
constexpr int Kind_Deformed = 9;
constexpr int Kind_CFCC = 10;

// The PCI design handbook strand equation: elastic to eps_lim, then fpu - a / (eps - b), never
// above fpu (ksi).
struct PCI_Strand {
    double Fpu;
    double Eps_Lim;
    double A;
    double B;
    bool Closed_Below;  // the elastic range includes -eps_lim (grade 270 only)
};

constexpr PCI_Strand PCI_Strands[3] = {
    {250.0, 0.0076, 0.04, 0.0064, false},
    {270.0, 0.0086, 0.04, 0.007, true},
    {300.0, 0.0088846, 0.0835, 0.0071, false},
};

double PCI_Stress(const PCI_Strand& s, double eps) {
    const bool above_lower = s.Closed_Below ? eps >= -s.Eps_Lim : eps > -s.Eps_Lim;
    if (above_lower && eps <= s.Eps_Lim) return Strand_E_Ksi * eps;
    const double sign = eps < 0.0 ? -1.0 : 1.0;
    return sign * std::min(s.Fpu, s.Fpu - s.A / (std::fabs(eps) - s.B));
}

// Elastic-perfectly-plastic bar of yield strain eps_y and strength fy (ksi).
double Bar_Stress(double eps, double eps_y, double fy) {
    if (eps >= -eps_y && eps <= eps_y) return Bar_E_Ksi * eps;
    return eps < 0.0 ? -fy : fy;
}

// Deformed prestressing bars: the yield strength by size code, ksi.
double Deformed_Bar_Fy(int size) {
    switch (size) {
        case 0: return 157.0;
        case 2: return 160.0;
        case 4: return 160.0;
        default: return 150.0;
    }
}

// CFCC by size code: modulus and rupture strength in kPa (SI) and ksi (US).
struct CFCC_Constants {
    double E_SI;
    double Fu_SI;
    double E_US;
    double Fu_US;
};

constexpr CFCC_Constants CFCC_Sizes[11] = {
    {167000000.0, 2500000.0, 24221.42, 362.596}, {155000000.0, 2443730.0, 22480.96, 354.435},
    {155000000.0, 2439446.0, 22480.96, 353.813}, {155000000.0, 2421053.0, 22480.96, 351.146},
    {155000000.0, 2335640.0, 22480.96, 338.758}, {155000000.0, 2316347.0, 22480.96, 335.959},
    {137000000.0, 1532493.0, 19870.26, 222.27},  {137000000.0, 1532655.0, 19870.26, 222.294},
    {137000000.0, 1481297.0, 19870.26, 214.845}, {127000000.0, 1422530.0, 18419.88, 206.322},
    {145000000.0, 1502441.0, 21030.57, 217.912},
};

// The stress of kinds 4 to 9 in ksi at strain eps.
double Strand_Stress_Ksi(int kind, double eps, int size) {
    switch (kind) {
        case Kind_PCI_250:
        case Kind_PCI_270:
        case Kind_PCI_300: return PCI_Stress(PCI_Strands[kind - Kind_PCI_250], eps);
        case Kind_Smooth_145: return Bar_Stress(eps, 0.005, 145.0);
        case Kind_Smooth_160: return Bar_Stress(eps, 0.005517241379310344, 160.0);
        case Kind_Deformed:
        default: {
            const double fy = Deformed_Bar_Fy(size);
            return Bar_Stress(eps, fy / Bar_E_Ksi, fy);
        }
    }
}

// CFCC of a size code: modulus and rupture strength in the run's units; a size outside the table
// gives no modulus and no strength, and every stress zero.
struct CFCC_Law {
    double E = 0.0;
    double Eps_U = 0.0;
    // the cable ruptures beyond its strain in tension and in compression alike
    double Stress(double eps) const { return (eps > -Eps_U && eps <= Eps_U) ? E * eps : 0.0; }
};

CFCC_Law CFCC_Law_Of_Size(int size, bool si) {
    CFCC_Law c;
    if (size < 0 || size > 10) return c;
    c.E = si ? CFCC_Sizes[size].E_SI : CFCC_Sizes[size].E_US;
    const double fu = si ? CFCC_Sizes[size].Fu_SI : CFCC_Sizes[size].Fu_US;
    if (c.E != 0.0) c.Eps_U = fu / c.E;
    return c;
}

}  // namespace

void Add_Strand_Jump_Strains(Bar_Jump_Strains& jumps) {
    const int kind = Section_Codes.i_Reinforcement_Kind;
    const double offset = Section_Strain_State.Initial_Steel_Strain;
    if (kind == Kind_CFCC) {
        const int size = Pile_Section(Run_Status.i_Current_Section).i_Strand_Size_Code(1);
        const CFCC_Law c = CFCC_Law_Of_Size(size, Section_Codes.i_MC_Units == MC_Units_SI);
        const auto law = [&](double e) { return c.Stress(e); };
        if (c.E != 0.0)
            for (double sign : {-1.0, 1.0}) Add_If_Law_Jumps(jumps, law, sign * c.Eps_U, offset);
        return;
    }
    if (kind < Kind_PCI_250 || kind > Kind_PCI_300) return;
    const PCI_Strand& strand = PCI_Strands[kind - Kind_PCI_250];
    const auto law = [&](double e) { return PCI_Stress(strand, e); };
    for (double sign : {-1.0, 1.0}) Add_If_Law_Jumps(jumps, law, sign * strand.Eps_Lim, offset);
}

void Strand_Stress() {
    const Section_Geometry_Type& g = Section_Geometry;
    Section_Strain_State_Type& st = Section_Strain_State;
    st.RebarSliceStress.Fill(0.0);
    const int kind = Section_Codes.i_Reinforcement_Kind;
    if (kind < Kind_PCI_250 || kind > Kind_CFCC) return;
    const int n = Section_Codes.i_Number_of_Slices;
    const int size = Pile_Section(Run_Status.i_Current_Section).i_Strand_Size_Code(1);
    const bool si = Section_Codes.i_MC_Units == MC_Units_SI;
    if (kind == Kind_CFCC) {
        const CFCC_Law c = CFCC_Law_Of_Size(size, si);
        if (c.E == 0.0) return;
        for (int k = 1; k <= n; ++k) {
            if (!(g.RebarSliceArea(k) > 0.0)) continue;
            st.RebarSliceStress(k) = c.Stress(st.Slice_Strain(k) + st.Initial_Steel_Strain);
        }
        return;
    }
    for (int k = 1; k <= n; ++k) {
        if (!(g.RebarSliceArea(k) > 0.0)) continue;
        const double eps = st.Slice_Strain(k) + st.Initial_Steel_Strain;
        double stress = Strand_Stress_Ksi(kind, eps, size);
        if (si) stress = stress * Kpa_Per_Ksi;
        st.RebarSliceStress(k) = stress;
    }
}
