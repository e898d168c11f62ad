// Every point past crushing of every moment-curvature curve of every input under tests/data and
// examples, after the curve's first crack point, lies on the first balance of its branch: no
// depth shallower than the point's own, within the branch's reach of a quarter of the section
// depth about the depth the points before predict, balances the thrust (tests/section/
// balance_scan.h finds the balances apart from the engine's search). A point is past crushing
// when the concrete of its top slice has passed the crushing strain. A curve that does not crush
// keeps the balances its searches find, and is not swept.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/run_status.h"
#include "records/section_codes.h"
#include "section/balance_scan.h"
#include "section/mc_request.h"
#include "section/mc_work_curves.h"
#include "section/moment_curvature.h"
#include "section/section_geometry.h"
#include "section/section_strain_state.h"
#include "section/section_sweep.h"

namespace {

using Balance_Scan::Crushing_Strain;
using Balance_Scan::Slices;

constexpr double Reach = 0.25;        // of the section depth about the predicted depth
constexpr double Same_Root = 1.0e-4;  // of the section depth: the point's own balance

void Check_First_Balances(int s) {
    if (Section_Codes.i_Material_Kind == Material_Steel) return;
    MC_Work_Curves_Type& w = MC_Work_Curves;
    Section_Strain_State_Type& st = Section_Strain_State;
    const double D = std::fabs(Section_Geometry.rd_Depth);
    for (int j = 1; j <= MC_Request.i_MC_Input_Thrust_Count; ++j) {
        SCOPED_TRACE("section " + std::to_string(s) + ", thrust " + std::to_string(j));
        const double P = MC_Request.MC_Input_Thrusts(j);
        // the state of this thrust's set-up: what the computation made before its first point
        st.i_MC_Thrust = j;
        Initialize_EI_Vars(Section_Codes.i_Concrete_Model, Section_Codes.i_Core_Concrete_Model);
        ASSERT_EQ(Run_Status.i_Error_Code, 0);
        Set_Starting_State(P);
        const int cracked_from = Is_True(st.b_Tension_Cracked) ? 1 : w.i_First_Crack_Point(j);
        if (cracked_from == 0) continue;
        for (int i = cracked_from + 1; i <= w.i_Work_Points(j); ++i) {
            st.i_MC_Point = i;
            const double y = w.Work_NA_Depth(i, j);
            if ((y - 0.5 * D / Slices) * w.Work_Curvature(i, j) <= Crushing_Strain) continue;
            const double low = Balance_Scan::Predicted_Depth(i, j, cracked_from) - Reach * D;
            const double shallowest = Balance_Scan::Shallowest_Balance(low, y - Same_Root * D, P);
            EXPECT_GE(shallowest, y - Same_Root * D) << "point " << i << " at " << y << " in reach from " << low;
        }
    }
}

class First_Balance_Sweep : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { Reset_All_Records(); }
};

TEST_P(First_Balance_Sweep, CrackedPointsTakeTheFirstBalanceOfTheirBranch) {
    Section_Sweep::For_Each_Sliced_Section(GetParam(), Check_First_Balances);
}

INSTANTIATE_TEST_SUITE_P(Every_Input, First_Balance_Sweep, ::testing::ValuesIn(Section_Sweep::Input_Names()),
                         Section_Sweep::Test_Name);

}  // namespace
