// The trial of the studies: the thrust index, the head values by load type, the finiteness test,
// the set-up of nodes and starting moduli, the rock pre-pass of a trial against that of a load
// case, and the five outcomes of the iteration in the order of its tests.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/ei_update.h"
#include "analysis/iteration_steps.h"
#include "analysis/trial_iteration.h"
#include "records/node_arrays.h"
#include "records/problem_data.h"
#include "records/soil_layer_table.h"
#include "soil/py_criteria.h"
#include "trial_test_pile.h"

namespace {

constexpr double Not_A_Number = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// The bracket of a thrust in the ascending list of the bending curves: below the first, equal
// to one, between two, at and above the last; a single thrust takes every thrust, also one below
// it (the bracket search as written leaves 0 there, an index of no curve). A list out of order (a
// user-curve section's thrusts as given) takes the first bracket in list order, else the last
// thrust when the thrust is at or above it, else 1.
TEST(Trial_Iteration, ThrustIndexBracketsTheThrust) {
    struct Case {
        std::vector<double> Thrusts;
        double Q;
        int Expected;
    };
    const Case cases[] = {
        {{100.0, 200.0, 300.0}, 50.0, 1},   {{100.0, 200.0, 300.0}, -50.0, 1}, {{100.0, 200.0, 300.0}, 100.0, 1},
        {{100.0, 200.0, 300.0}, 150.0, 1},  {{100.0, 200.0, 300.0}, 200.0, 2}, {{100.0, 200.0, 300.0}, 299.9, 2},
        {{100.0, 200.0, 300.0}, 300.0, 3},  {{100.0, 200.0, 300.0}, 1.0e9, 3}, {{100.0}, 50.0, 1},
        {{100.0}, 100.0, 1},                {{100.0}, 150.0, 1},
        {{1.0, 3.0, 2.0}, 2.5, 1},          {{1.0, 4.0, 2.0, 3.0}, 3.5, 1}, {{3.0, 1.0, 2.0}, 2.5, 3},
        {{3.0, 1.0, 2.0}, 1.5, 2},          {{3.0, 1.0, 2.0}, 0.5, 1},      {{3.0, 2.0, 1.0}, 2.5, 3},
    };
    for (const Case& c : cases) {
        Reset_All_Records();
        Axial_Thrust_List.i_Number_of_Thrusts = static_cast<int>(c.Thrusts.size());
        for (std::size_t k = 0; k < c.Thrusts.size(); ++k)
            Axial_Thrust_List.MC_Thrust(static_cast<int>(k) + 1) = c.Thrusts[k];
        EXPECT_EQ(Find_Thrust_Index(c.Q), c.Expected) << "Q = " << c.Q << ", " << c.Thrusts.size() << " thrusts";
    }
}

// The curve thrust is in kips in US runs (the head thrust in lb) and in kN in SI runs.
TEST(Trial_Iteration, CurveThrustIsInKipsOrKilonewtons) {
    Reset_All_Records();
    Analysis_Scalars.Head_Thrust = 250000.0;
    Run_Options.IUNITS = 1;
    EXPECT_EQ(Curve_Thrust(), 250.0);
    Run_Options.IUNITS = 2;
    EXPECT_EQ(Curve_Thrust(), 250000.0);
}

// Where each load type puts its two values; the others keep theirs, and an unknown type sets
// none (but is taken as the type).
TEST(Trial_Iteration, HeadValuesGoWhereTheLoadTypeSays) {
    struct Case {
        int Type;
        double Deflection, Shear, Moment, Slope, Rot_Stiffness;
    };
    constexpr double k = -1.0;  // kept
    const Case cases[] = {
        {1, k, 11.0, 22.0, k, k}, {2, k, 11.0, k, 22.0, k}, {3, k, 11.0, k, k, 22.0},
        {4, 11.0, k, 22.0, k, k}, {5, 11.0, k, k, 22.0, k}, {6, k, k, k, k, k},
    };
    for (const Case& c : cases) {
        Reset_All_Records();
        auto& sc = Analysis_Scalars;
        sc.Head_Deflection = sc.Head_Shear = sc.Head_Moment = sc.Head_Slope = sc.Head_Rot_Stiffness = k;
        Set_Head_Values(c.Type, 11.0, 22.0);
        EXPECT_EQ(sc.i_Head_Load_Type, c.Type);
        EXPECT_EQ(sc.Head_Deflection, c.Deflection) << "type " << c.Type;
        EXPECT_EQ(sc.Head_Shear, c.Shear) << "type " << c.Type;
        EXPECT_EQ(sc.Head_Moment, c.Moment) << "type " << c.Type;
        EXPECT_EQ(sc.Head_Slope, c.Slope) << "type " << c.Type;
        EXPECT_EQ(sc.Head_Rot_Stiffness, c.Rot_Stiffness) << "type " << c.Type;
    }
}

// Every node of the pile and the largest change count; slots below the tip do not.
TEST(Trial_Iteration, DeflectionsAreFiniteAtEveryNode) {
    struct Case {
        int Node;  // 0: dY_Max
        double Value;
        bool Finite;
    };
    const Case cases[] = {{1, 0.5, true},          {1, Not_A_Number, false}, {7, Infinity, false},
                          {11, -Infinity, false},  {12, Not_A_Number, true}, {0, Not_A_Number, false},
                          {0, Infinity, false},    {0, 1.0e300, true}};
    for (const Case& c : cases) {
        Reset_All_Records();
        Analysis_Scalars.i_Number_of_Nodes = 11;
        Analysis_Scalars.dY_Max = 1.0e-3;
        for (int i = 1; i <= 12; ++i) Node_Arrays.Y_Node(i) = 0.01 * i;
        if (c.Node == 0) {
            Analysis_Scalars.dY_Max = c.Value;
        } else {
            Node_Arrays.Y_Node(c.Node) = c.Value;
        }
        EXPECT_EQ(Deflections_Are_Finite(), c.Finite) << "node " << c.Node << ", value " << c.Value;
    }
}

// The set-up rebuilds the mesh on the current increment (the tip at the pile length exactly),
// the stiffnesses, the head condition, clears the deflections of all 505 slots, starts the
// moduli at 0 above the ground and 50000 at and below it, and rebuilds the distributed loads only
// when asked; the progress line comes before the deflections are cleared.
TEST(Trial_Iteration, SetUpBuildsTheTrialFromTheCurrentMesh) {
    for (const bool with_loads : {false, true}) {
        SCOPED_TRACE(with_loads ? "with loads" : "without loads");
        trial_test::Pile pile;
        pile.Length = 25.0;   // h = 0.25 m, so the ground at 5 m falls on node 21 exactly
        pile.Ground = 5.0;
        trial_test::Load(pile);
        auto& na = Node_Arrays;
        auto& sc = Analysis_Scalars;
        for (int i = 1; i <= 505; ++i) {
            na.Y_Node(i) = 7.0;
            na.Es_Node(i) = 1.0;
            na.W_Node(i) = 3.0;
            na.W_Copy(i) = 3.0;
        }
        sc.Tip_Shear = 9.0;
        sc.Head_Shear = 4.0;

        ASSERT_TRUE(Set_Up_Trial(4, 0.01, 5.0, 100.0, with_loads, 0, false, "trial 1"));
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        const int n = 101;
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(na.X_Node(i), i == n ? 25.0 : (i - 1) * 0.25) << i;
            EXPECT_EQ(na.Z_Node(i), na.X_Node(i)) << i;
            EXPECT_EQ(na.EI_Node(i), 1.0e6) << i;
            EXPECT_EQ(na.Es_Node(i), i < 21 ? 0.0 : trial_test::Starting_Modulus) << i;
            EXPECT_EQ(na.W_Node(i), with_loads ? 0.0 : 3.0) << i;
            EXPECT_EQ(na.W_Copy(i), with_loads ? 0.0 : 3.0) << i;
        }
        for (int i = 1; i <= 505; ++i) EXPECT_EQ(na.Y_Node(i), 0.0) << i;
        EXPECT_EQ(sc.i_Head_Load_Type, 4);
        EXPECT_EQ(sc.Head_Deflection, 0.01);
        EXPECT_EQ(sc.Head_Moment, 5.0);
        EXPECT_EQ(sc.Head_Shear, 4.0);
        EXPECT_EQ(sc.Head_Thrust, 100.0);
        EXPECT_EQ(sc.Tip_Shear, 0.0);
        EXPECT_EQ(Unit_Messages.Memory_Lines, std::vector<std::string>{"trial 1"});
    }
}

// One layer of the given p-y code over the whole pile (elastic subgrade data of the starting
// modulus, for the one criterion this version computes).
void One_Layer(int code) {
    Fill_PY_Type_Names();
    Soil_Layer_Table.i_Number_of_Layers = 1;
    Soil_Layer_Table.i_SoilLayer_py_Type(1) = code;
    Soil_Layer_Table.XLayerTop(1) = 0.0;
    Soil_Layer_Table.XLayerBottom(1) = 100.0;
    Soil_Layer_Table.i_Number_of_Soil_Points = Soil_Layer_Table.i_Number_of_Gamma_Points = 2;
    for (int p = 1; p <= 2; ++p) {
        Soil_Layer_Table.XSoilPoint(p) = Soil_Layer_Table.XGamma_Point(p) = p == 1 ? 0.0 : 100.0;
        Soil_Layer_Table.Ks_Point(p) = trial_test::Starting_Modulus;  // elastic subgrade, b = 1 m
    }
}

// The pre-pass of a trial evaluates vuggy-limestone layers only, that of a load case also the
// massive-rock ones; a trial meets its massive rock in the first p-y pass. The layers have no rock
// data, so the criterion that is evaluated refuses its layer, and the error shows where.
TEST(Trial_Iteration, TrialPrePassEvaluatesVuggyLimestoneOnly) {
    struct Case {
        int Code;
        bool Set_Up_Fails;     // the trial's set-up (its pre-pass) meets the criterion
        bool Case_Pre_Pass_Fails;
    };
    const Case cases[] = {{PY_Vuggy_Limestone, true, true}, {PY_Massive_Rock, false, true},
                          {PY_Elastic_Subgrade, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        trial_test::Load({});
        One_Layer(c.Code);
        EXPECT_EQ(Set_Up_Trial(1, 100.0, 0.0, 0.0, false, 0, false), !c.Set_Up_Fails);
        EXPECT_EQ(Run_Status.i_Error_Code > 0, c.Set_Up_Fails);
        if (!c.Set_Up_Fails) {
            int countdown = 0;
            const Trial_Result r = Iterate_Trial(6, countdown);
            const bool fails_in_pass = c.Code == PY_Massive_Rock;
            EXPECT_EQ(r.Outcome, fails_in_pass ? Trial_Outcome::Error_Raised : Trial_Outcome::Converged);
            EXPECT_EQ(r.Iterations, fails_in_pass ? 1 : 6);
        }
        Run_Status.i_Error_Code = 0;
        Set_Starting_Moduli(Analysis_Scalars.i_Number_of_Nodes, Rock_Pre_Pass_Layers::Vuggy_And_Massive);
        EXPECT_EQ(Run_Status.i_Error_Code > 0, c.Case_Pre_Pass_Fails);
    }
}

// The outcomes in the order of the tests of a pass: not a finite number first, then
// convergence (equality with the tolerance accepted, never before pass 6, not while the damping
// countdown stands above 3), then the deflection limit (equality included) from the first tested
// pass on, and the iteration limit after the last pass.
TEST(Trial_Iteration, OutcomesComeInTheOrderOfTheTests) {
    struct Case {
        const char* Name;
        double Tolerance;
        double Deflection_Limit;  // 0: the head deflection of the converged trial exactly
        int First_Test;
        int Countdown;
        double Modulus;  // E of the section (I = 1)
        double Shear;
        Trial_Outcome Outcome;
        int Iterations;
    };
    const Case cases[] = {
        {"converges at the sixth pass", 1e-10, 2.54, 6, 0, 1e6, 100.0, Trial_Outcome::Converged, 6},
        {"equality with the tolerance converges", 0.0, 2.54, 6, 0, 1e6, 100.0, Trial_Outcome::Converged, 6},
        {"converges before the deflection test", 1e-10, 1e-9, 6, 0, 1e6, 100.0, Trial_Outcome::Converged, 6},
        {"deflection limit from pass 6", -1.0, 1e-9, 6, 0, 1e6, 100.0, Trial_Outcome::Deflection_Limit, 6},
        {"deflection limit from pass 11", -1.0, 1e-9, 11, 0, 1e6, 100.0, Trial_Outcome::Deflection_Limit, 11},
        {"deflection equal to the limit", -1.0, 0.0, 6, 0, 1e6, 100.0, Trial_Outcome::Deflection_Limit, 6},
        {"iteration limit", -1.0, 2.54, 6, 0, 1e6, 100.0, Trial_Outcome::Iteration_Limit, 31},
        {"countdown above 3 holds convergence off", 1e-10, 2.54, 6, 4, 1e6, 100.0, Trial_Outcome::Iteration_Limit, 31},
        {"countdown of 3 converges", 1e-10, 2.54, 6, 3, 1e6, 100.0, Trial_Outcome::Converged, 6},
        {"stiffness not a number", 1e-10, 2.54, 6, 0, Not_A_Number, 100.0, Trial_Outcome::Not_A_Number, 1},
        {"deflections beyond the largest number", 1e-10, 2.54, 6, 0, 1e6, std::numeric_limits<double>::max(), Trial_Outcome::Not_A_Number, 1},
        {"zero stiffness refused by the pass", 1e-10, 2.54, 6, 0, 0.0, 100.0, Trial_Outcome::Error_Raised, 1},
    };
    double converged_head_deflection = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        trial_test::Pile pile;
        pile.EI = c.Modulus;
        trial_test::Load(pile);
        Run_Options.Convergence_Tolerance = c.Tolerance;
        Run_Options.Max_Deflection_Limit = c.Deflection_Limit == 0.0 ? converged_head_deflection : c.Deflection_Limit;
        ASSERT_TRUE(Set_Up_Trial(1, c.Shear, 0.0, 0.0, false, 0, false));
        int countdown = c.Countdown;
        const Trial_Result r = Iterate_Trial(c.First_Test, countdown);
        EXPECT_EQ(r.Outcome, c.Outcome);
        EXPECT_EQ(r.Iterations, c.Iterations);
        EXPECT_EQ(Run_Status.i_Error_Code, c.Outcome == Trial_Outcome::Error_Raised ? 261 : 0);
        EXPECT_EQ(countdown, c.Countdown);  // damping acts only under tension after pass 100
        if (r.Outcome == Trial_Outcome::Converged && converged_head_deflection == 0.0)
            converged_head_deflection = std::fabs(Node_Arrays.Y_Node(1));
    }
}

// A converged trial is the linear pile on the Winkler foundation of the starting modulus: its
// head deflection is Hetenyi's 2 V beta / k, beta = (k / 4 EI)^(1/4), within the difference error
// (beta h = 0.067 here, about 0.5 (beta h)^2 = 0.2 %).
TEST(Trial_Iteration, ConvergedTrialIsTheBeamOnElasticFoundation) {
    trial_test::Load({});
    ASSERT_TRUE(Set_Up_Trial(1, 100.0, 0.0, 0.0, false, 0, true));
    int countdown = 0;
    const Trial_Result r = Iterate_Trial(11, countdown);
    ASSERT_EQ(r.Outcome, Trial_Outcome::Converged);
    const double k = trial_test::Starting_Modulus;
    const double beta = std::pow(k / (4.0 * 1.0e6), 0.25);
    const double y0 = 2.0 * 100.0 * beta / k;
    EXPECT_NEAR(Node_Arrays.Y_Node(1), y0, 0.005 * y0);
}

// A run without the section analysis (no ComputeEIOnly line leaves the analysis type 0) has no
// bending curves: its trials, like its load cases, keep the elastic stiffness of the section
// data, here a drilled shaft whose curves were never computed, and the converged head deflection
// is Hetenyi's 2 V beta / k as above.
TEST(Trial_Iteration, RunWithoutSectionAnalysisKeepsTheElasticStiffness) {
    trial_test::Load({});
    Pile_Section(1).i_Section_Type = 1;
    Run_Options.i_Analysis_Type = 0;
    ASSERT_TRUE(Set_Up_Trial(1, 100.0, 0.0, 0.0, false, 0, true));
    int countdown = 0;
    const Trial_Result r = Iterate_Trial(11, countdown);
    ASSERT_EQ(r.Outcome, Trial_Outcome::Converged);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    for (int i = 1; i <= Analysis_Scalars.i_Number_of_Nodes; ++i) EXPECT_EQ(Node_Arrays.EI_Node(i), 1.0e6) << i;
    const double k = trial_test::Starting_Modulus;
    const double beta = std::pow(k / (4.0 * 1.0e6), 0.25);
    const double y0 = 2.0 * 100.0 * beta / k;
    EXPECT_NEAR(Node_Arrays.Y_Node(1), y0, 0.005 * y0);
}

}  // namespace
