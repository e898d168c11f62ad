// Every cracked point of every moment-curvature curve of every input under tests/data and
// examples, after the curve's first crack point, lies on the first balance of its branch: no
// depth shallower than the point's own, within the branch's reach of a quarter of the section
// depth about the depth the points before predict, balances the thrust. The balances are found
// apart from the engine's search, on the force of the section's 100 slices: the force is sampled
// on a grid of a thousandth of the depth and on either side of every depth at which a slice centre
// reaches a strain where a concrete law drops (crushing, the ultimate strain of a confined core,
// the cracking strain with and without the concrete prestrain), and each change of sign is
// bisected; a change of sign across a drop, where no depth balances, is told by its residual.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/run_status.h"
#include "records/section_codes.h"
#include "section/axial_force.h"
#include "section/concrete_laws.h"
#include "section/mc_request.h"
#include "section/mc_work_curves.h"
#include "section/moment_curvature.h"
#include "section/neutral_axis.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_strain_state.h"
#include "section/section_sweep.h"

namespace {

constexpr int Slices = 100;
constexpr double Crushing_Strain = 0.0038;  // the standard law drops to its residual stress past it
constexpr double Reach = 0.25;              // of the section depth about the predicted depth
constexpr double Same_Root = 1.0e-4;        // of the section depth: the point's own balance

double Residual(double y, double P) {
    Section_Strain_State_Type& st = Section_Strain_State;
    st.NA_Depth = y;
    Compute_Axial_Thrust_Force(y);
    return st.Total_Axial_Force - P;
}

// The depth of point i the points before predict: the strain at mid-depth carried on linearly in
// the curvature from the two points before, kept as it was from the first cracked point.
double Predicted_Depth(int i, int j, int first_cracked) {
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    const double half = Section_Geometry.rd_Depth / 2.0;
    const auto mid_strain = [&](int k) { return (w.Work_NA_Depth(k, j) - half) * w.Work_Curvature(k, j); };
    double strain = mid_strain(i - 1);
    if (i - 2 >= first_cracked) {
        strain += (strain - mid_strain(i - 2)) / (w.Work_Curvature(i - 1, j) - w.Work_Curvature(i - 2, j)) *
                  (w.Work_Curvature(i, j) - w.Work_Curvature(i - 1, j));
    }
    return half + strain / w.Work_Curvature(i, j);
}

// The shallowest depth in [low, high) that balances thrust P at the current point, or high when
// there is none.
double Shallowest_Balance(double low, double high, double P) {
    const Section_Materials_Type& m = Section_Materials;
    const double D = std::fabs(Section_Geometry.rd_Depth);
    const double phi = MC_Work_Curves.Work_Curvature(Section_Strain_State.i_MC_Point, Section_Strain_State.i_MC_Thrust);
    std::vector<double> ys;
    for (double y = low; y < high; y += D / 1000.0) ys.push_back(y);
    std::vector<double> drops{Crushing_Strain, m.Conc_Eps_Cr, m.Conc_Eps_Cr - m.Conc_Prestrain};
    if (Confined_Shape(Section_Codes.i_Section_Shape)) drops.push_back(m.Conf_Eps_cu);
    const double side = 1.0e-9 * D;
    for (double e : drops) {
        for (int k = 0; k <= Slices; ++k) {
            // slice centres, and the extreme tension fibre for the cracking strains
            const double centre = k < Slices ? (k + 0.5) * D / Slices : D;
            const double y = centre + e / phi;
            for (double v : {y - side, y + side})
                if (v > low && v < high) ys.push_back(v);
        }
    }
    std::sort(ys.begin(), ys.end());
    const double tolerance = Axial_Balance_Tolerance();
    double ya = ys.empty() ? high : ys.front();
    double ra = Residual(ya, P);
    for (std::size_t k = 1; k < ys.size(); ++k) {
        const double yb = ys[k];
        const double rb = Residual(yb, P);
        if ((ra < 0.0) != (rb < 0.0)) {
            double a = ya, b = yb, r_a = ra;
            for (int it = 0; it < 200 && b - a > 1.0e-13 * D; ++it) {
                const double mid = 0.5 * (a + b);
                const double rm = Residual(mid, P);
                if ((rm < 0.0) == (r_a < 0.0)) {
                    a = mid;
                    r_a = rm;
                } else {
                    b = mid;
                }
            }
            const double y = 0.5 * (a + b);
            if (std::fabs(Residual(y, P)) <= tolerance) return y;
        }
        ya = yb;
        ra = rb;
    }
    return high;
}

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
            const double low = Predicted_Depth(i, j, cracked_from) - Reach * D;
            const double shallowest = Shallowest_Balance(low, y - Same_Root * D, P);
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
