// Every moment-curvature curve of every input under tests/data and examples follows its crack
// state: each point before the curve's first crack point is uncracked (no run message C, the
// extreme tension fibre, with the concrete prestrain, within the cracking strain), each point
// from it on is cracked (C), and at the first crack point no uncracked balance exists: every depth
// at which the concrete law without its tension cut balances the thrust is one the law's crack
// tests crack. The depths are found apart from the engine's search: a scan of the force over
// fifty section depths on either side of the section, each change of sign bisected.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/run_status.h"
#include "records/section_codes.h"
#include "section/axial_force.h"
#include "section/concrete_laws.h"
#include "section/mc_request.h"
#include "section/mc_work_curves.h"
#include "section/section_analysis.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_strain_state.h"
#include "section/section_sweep.h"

namespace {

// The axial force less the thrust at depth y on the law without its tension cut; cracked tells
// whether the law's crack tests crack that state.
double Uncracked_Residual(double y, double P, bool& cracked) {
    Section_Strain_State_Type& st = Section_Strain_State;
    st.b_Uncracked_Trial = L_True;
    st.NA_Depth = y;
    Compute_Axial_Thrust_Force(y);
    st.b_Uncracked_Trial = L_False;
    cracked = Is_True(st.b_Concrete_Cracked);
    return st.Total_Axial_Force - P;
}

// Whether some depth balances thrust j at point i on the law without its tension cut while the
// law's crack tests leave it uncracked, short of the compression strain that ends a curve: deeper
// axes put the whole section past crushing, where the residual stress of the concrete can balance
// the thrust again in states no curve reaches.
bool Uncracked_Balance_Exists(int i, int j) {
    Section_Strain_State_Type& st = Section_Strain_State;
    st.i_MC_Point = i;
    st.i_MC_Thrust = j;
    st.b_Tension_Cracked = L_False;
    const double P = MC_Request.MC_Input_Thrusts(j);
    const double D = std::fabs(Section_Geometry.rd_Depth);
    const double h = D / 50.0;
    const double tolerance = 1.0e-9 * std::max(1.0, std::fabs(st.Nominal_Axial_Capacity));
    const Section_Materials_Type& m = Section_Materials;
    const double crushing = Confined_Shape(Section_Codes.i_Section_Shape) ? m.Conf_Eps_cu : Concrete_Crushing_Strain;
    const double deepest = std::min(51.0 * D, (crushing - m.Conc_Prestrain) / MC_Work_Curves.Work_Curvature(i, j));
    bool cracked = false;
    double y0 = -50.0 * D;
    double r0 = Uncracked_Residual(y0, P, cracked);
    for (double y1 = y0 + h; y1 <= deepest; y1 += h) {
        const double r1 = Uncracked_Residual(y1, P, cracked);
        if ((r0 < 0.0) != (r1 < 0.0) || r1 == 0.0) {
            double a = y0, ra = r0, b = y1;
            for (int k = 0; k < 200 && b - a > 1.0e-12 * D; ++k) {
                const double middle = 0.5 * (a + b);
                const double rm = Uncracked_Residual(middle, P, cracked);
                if ((rm < 0.0) == (ra < 0.0)) {
                    a = middle;
                    ra = rm;
                } else {
                    b = middle;
                }
            }
            const double r = Uncracked_Residual(0.5 * (a + b), P, cracked);
            if (std::fabs(r) <= tolerance + 1.0e-6 * std::fabs(P) && !cracked) return true;
        }
        y0 = y1;
        r0 = r1;
    }
    return false;
}

// The crack state of each curve of the section just computed, against the section's thrusts.
void Check_Crack_State(int s) {
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    const Section_Materials_Type& m = Section_Materials;
    const bool steel = Section_Codes.i_Material_Kind == Material_Steel;
    const int thrusts = MC_Request.i_MC_Input_Thrust_Count;
    for (int j = 1; j <= thrusts; ++j) {
        SCOPED_TRACE("section " + std::to_string(s) + ", thrust " + std::to_string(j));
        const int n = w.i_Work_Points(j);
        const int c = w.i_First_Crack_Point(j);
        const double P = MC_Request.MC_Input_Thrusts(j);
        const bool cracked_through = !steel && P < 0.0 && Section_Strain_State.Cracking_Load > P;
        for (int i = 1; i <= n; ++i) {
            const bool before_crack = !steel && !cracked_through && (c == 0 || i < c);
            if (steel || before_crack) {
                EXPECT_EQ(w.Run_Message(i, j)[0], ' ') << "point " << i;
                if (before_crack) {
                    EXPECT_GE(w.Work_Tens_Strain(i, j) + m.Conc_Prestrain, m.Conc_Eps_Cr - 1.0e-12) << i;
                }
            } else {
                EXPECT_EQ(w.Run_Message(i, j)[0], 'C') << "point " << i;
            }
        }
        if (steel || cracked_through || c == 0) continue;
        if (j > 1) {
            // the state of this thrust's set-up: what the computation made before its first point
            Initialize_EI_Vars(Section_Codes.i_Concrete_Model, Section_Codes.i_Core_Concrete_Model);
            ASSERT_EQ(Run_Status.i_Error_Code, 0);
        }
        EXPECT_FALSE(Uncracked_Balance_Exists(c, j)) << "first crack point " << c;
    }
}

class Crack_State_Sweep : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { Reset_All_Records(); }
};

TEST_P(Crack_State_Sweep, CurvesFollowTheirCrackState) {
    Section_Sweep::For_Each_Sliced_Section(GetParam(), Check_Crack_State);
}

INSTANTIATE_TEST_SUITE_P(Every_Input, Crack_State_Sweep, ::testing::ValuesIn(Section_Sweep::Input_Names()),
                         Section_Sweep::Test_Name);

}  // namespace
