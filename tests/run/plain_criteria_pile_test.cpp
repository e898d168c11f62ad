// Whole runs of a long elastic pile in one layer of liquefied sand, hybrid liquefied sand, loess
// or user-input p-y curves: each case is solved, its soil reaction balances the head shear and
// the head moment (the pile as a free body), and the US run of the liquefied sand gives the SI
// run's results converted. The piles entirely in liquefied sand, hybrid liquefied sand or loess
// are also the cases whose first pass, with every deflection zero, found no soil support (curves
// leaving the origin with zero slope, or a modulus of 0 / 0 set to zero) and stopped with Runtime
// Error 11; the criteria now start such a pass from a finite modulus.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/case_results.h"
#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "run/case_run_helpers.h"
#include "base/run_status.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

struct Pile_Case {
    const char* File;
    double Head_Shear;  // kN or lbs
};

const Pile_Case Cases[] = {
    {"plain_criteria/liquefied_sand_si.vin", 100.0},
    {"plain_criteria/liquefied_sand_us.vin", 22480.89430997105},
    {"plain_criteria/hybrid_liquefied_sand_si.vin", 100.0},
    {"plain_criteria/loess_us.vin", 300000.0},
    {"plain_criteria/user_py_curves_si.vin", 600.0},
};

// The results of case 1 of a solved run.
struct Solved_Case {
    double Y_Top;
    double Max_Moment;
};

// Runs the input and checks the pile as a free body: V + integral of p dx = 0 and the moment of
// the soil reaction about the head, integral of p x dx, equal to the head moment (zero). The
// integrals are trapezoid sums over the nodes; the finite-difference equations summed over the
// nodes telescope into exactly these sums, so what remains is round-off (see the elastic pile
// analysis tests).
Solved_Case Run_And_Check_Equilibrium(const Pile_Case& c) {
    Reset_All_Records();
    Run_Folder folder;
    const int status = folder.Run_Input(Test_Data_Text(c.File));
    EXPECT_EQ(status, 0) << folder.Read("messages.txt");
    EXPECT_EQ(case_run::Count_Prefix(folder.Lines("messages.txt"), "**** "), 0);
    EXPECT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    EXPECT_EQ(n, 101);
    const double h = Pile_Geometry.Pile_Length / 100.0;
    double force = 0.0;
    double moment = 0.0;
    double largest_p = 0.0;
    for (int i = 1; i < n; ++i) {
        const double x1 = (i - 1) * h;
        const double x2 = i * h;
        const double p1 = Case_Node_Results.Case_P(i, 1);
        const double p2 = Case_Node_Results.Case_P(i + 1, 1);
        force += 0.5 * (p1 + p2) * h;
        moment += 0.5 * (p1 * x1 + p2 * x2) * h;
        largest_p = std::fmax(largest_p, std::fabs(p1));
    }
    EXPECT_GT(largest_p, 0.0);
    EXPECT_NEAR(c.Head_Shear + force, 0.0, 1e-6 * c.Head_Shear);
    EXPECT_NEAR(moment, 0.0, 1e-6 * c.Head_Shear * Pile_Geometry.Pile_Length);
    EXPECT_NEAR(Case_Node_Results.Case_V(1, 1), c.Head_Shear, 1e-6 * c.Head_Shear);
    return {Case_Summary.Case_Ytop(1), Case_Summary.Case_Max_Moment(1)};
}

TEST(Plain_Criteria_Pile, SolvedCasesAreInEquilibrium) {
    for (const Pile_Case& c : Cases) {
        SCOPED_TRACE(c.File);
        const Solved_Case solved = Run_And_Check_Equilibrium(c);
        EXPECT_GT(solved.Y_Top, 0.0);
    }
}

// The same pile and layer in US units: the curve is the SI curve converted (25.4 mm per inch,
// 5.710147152 lb/in per kN/m), so the head deflection and the largest moment are the SI ones
// converted, to the round-off of the conversions of the input (1e-9 and less) and the
// convergence tolerance.
TEST(Plain_Criteria_Pile, TheUSRunOfLiquefiedSandIsTheSIRunConverted) {
    const Solved_Case si = Run_And_Check_Equilibrium(Cases[0]);
    const Solved_Case us = Run_And_Check_Equilibrium(Cases[1]);
    EXPECT_NEAR(us.Y_Top * 0.0254, si.Y_Top, 1e-6 * si.Y_Top);
    // in-lbs to kN-m: 0.0254 m per inch, 0.0044482216152605 kN per lb
    EXPECT_NEAR(us.Max_Moment * 0.0254 * 0.0044482216152605, si.Max_Moment, 1e-6 * std::fabs(si.Max_Moment));
}

}  // namespace
