// Whole runs through VGO of a steel pipe pile (24 in, 40 ft, 80 increments of 6 in, head shear
// 80000 lbs, no moment) in one layer of each stiff clay, entered in US customary units: the soil
// reaction of the converged case balances the head shear and moment, and the soil reaction at the
// hand-value depth is the curve worked by hand from the published equations at the deflection
// found there. And the input with fewer than one cycle of loading, refused where it is read.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/case_results.h"
#include "records/node_arrays.h"
#include "run/case_run_helpers.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

constexpr double Head_Shear = 80000.0;  // lbs
constexpr double h = 6.0;               // in, 480 in / 80

// Stiff clay below free water at 4 ft, static: c = 1500 psf, defaults eps50 0.007 and k 500 pci;
// pc = 1955.0, y50 = 0.168, As = As(2) = 0.5669996, k z = 500 x 48 (Reese, Cox and Koop 1975).
double Free_Water_p(double y) {
    const double pc = 1955.0, y50 = 0.168, As = 0.5669996;
    const double p0 = 0.5 * pc * std::sqrt(y / y50);
    double p;
    if (y <= As * y50) {
        p = p0;
    } else if (y <= 6.0 * As * y50) {
        p = p0 - 0.055 * pc * std::pow(y / (As * y50) - 1.0, 1.25);
    } else if (y <= 18.0 * As * y50) {
        p = 0.5 * pc * std::sqrt(6.0 * As) - 0.411 * pc - 0.0625 * pc * (y - 6.0 * As * y50) / y50;
    } else {
        p = 0.5 * pc * std::sqrt(6.0 * As) - 0.75 * As * pc - 0.411 * pc;
    }
    return std::fmin(p, 500.0 * 48.0 * y);
}

// Stiff clay above free water at 5 ft (Welch and Reese 1972): c = 2000 psf, eps50 = 0.005;
// pu = 1466.667, y50 = 0.3. Cyclic with 100 cycles: y50 stretched by 1 + 0.6 x 2 = 2.2.
constexpr double pu = 1466.6666666666667;
double No_Water_Cyclic_p(double y) { return std::fmin(pu, 0.5 * pu * std::pow(y / (2.2 * 0.3), 0.25)); }
// With k = 500 pci, static: capped by k z y = 500 x 60 y.
double No_Water_k_p(double y) {
    if (y > 16.0 * 0.3) return pu;
    return std::fmin(0.5 * pu * std::pow(y / 0.3, 0.25), 500.0 * 60.0 * y);
}

struct Pile_Case {
    const char* File;
    int Node;             // the node at the hand-value depth
    double (*p)(double);  // the hand curve there
};

TEST(Stiff_Clay_Pile, SoilReactionBalancesTheHeadAndFollowsTheHandCurve) {
    const Pile_Case cases[] = {
        {"stiff_clay/pile_free_water_us.vin", 9, Free_Water_p},
        {"stiff_clay/pile_no_water_cyclic_us.vin", 11, No_Water_Cyclic_p},
        {"stiff_clay/pile_no_water_k_us.vin", 11, No_Water_k_p},
    };
    for (const Pile_Case& c : cases) {
        SCOPED_TRACE(c.File);
        Reset_All_Records();
        Run_Folder folder;
        ASSERT_EQ(folder.Run_Input(Test_Data_Text(c.File)), 0) << folder.Read("messages.txt");
        ASSERT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));
        const int n = Analysis_Scalars.i_Number_of_Nodes;
        ASSERT_EQ(n, 81);

        // The pile as a free body: V + integral of p dx = 0 and integral of p x dx = M(0) = 0,
        // trapezoid sums over the increments, which the difference equations telescope into
        // (round-off of the 81 node equations only).
        double force = 0.0, moment = 0.0;
        for (int i = 1; i < n; ++i) {
            const double p1 = Case_Node_Results.Case_P(i, 1), p2 = Case_Node_Results.Case_P(i + 1, 1);
            force += 0.5 * (p1 + p2) * h;
            moment += 0.5 * (p1 * (i - 1) * h + p2 * i * h) * h;
        }
        EXPECT_NEAR(Head_Shear + force, 0.0, 1e-6 * Head_Shear);
        EXPECT_NEAR(moment, 0.0, 1e-6 * Head_Shear * 480.0);

        // The reaction at the hand-value depth is the hand curve at the deflection found there;
        // the modulus comes from the pass before the last, within the convergence tolerance.
        const double y = Case_Node_Results.Case_Y(c.Node, 1);
        ASSERT_GT(y, 0.1);
        EXPECT_NEAR(-Case_Node_Results.Case_P(c.Node, 1), c.p(y), 1e-4 * c.p(y)) << "y = " << y;
    }
}

// "Loading CYCLIC" with 0.5 cycles, then "Loading STATIC": the value would have reached the
// curves of the stiff clay with k (which keeps values between 0 and 1) and shortened them; it is
// refused where it is read, before anything is echoed.
TEST(Stiff_Clay_Pile, FewerThanOneCycleIsRefused) {
    Reset_All_Records();
    Run_Folder folder;
    EXPECT_EQ(folder.Run_Input(Test_Data_Text("stiff_clay/cycles_below_one.vin")), 128);
    const std::vector<std::string> messages = folder.Lines("messages.txt");
    EXPECT_EQ(case_run::Count_Lines(messages, "**** Input Data Error No. 28 ****"), 1);
    EXPECT_EQ(case_run::Count_Lines(messages, "The analysis ended due to input error No. 28."), 1);
    EXPECT_EQ(case_run::Count_Prefix(messages, "Iteration "), 0);
}

}  // namespace
