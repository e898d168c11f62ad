// One trial of the studies that solve the pile many times over (pile length, pile-head stiffness
// matrix, pushover, buckling): a complete nonlinear solution for one pile-head condition and one
// axial thrust. Set_Up_Trial builds the nodes and the starting soil moduli, Iterate_Trial repeats
// the iteration of a load case on them until the trial converges or fails; what a study does
// with the outcome is the study's own.
#pragma once

#include <string_view>

enum class Trial_Outcome {
    Converged,         // the convergence test passed
    Deflection_Limit,  // |Y_Node(1)| reached Max_Deflection_Limit before convergence
    Iteration_Limit,   // i_Iterations_Limit passes ran without convergence
    Not_A_Number,      // a deflection or dY_Max is not a finite number after a pass
    Error_Raised,      // a called routine set the run error code
};

struct Trial_Result {
    Trial_Outcome Outcome;
    int Iterations;  // the pass of the outcome; i_Iterations_Limit + 1 after Iteration_Limit,
                     // 0 when the stiffness update before the first pass raised an error
};

// Sets up a trial of head load type t (1..5) with head values c1, c2 (placed as for a load
// case) and axial thrust p (lb or kN), on the mesh of i_Number_of_Nodes nodes at
// Increment_Length that the caller has set: node depths, section stiffnesses, maps to sections
// and layers, soil movements of profile movement_profile when it has more than one point,
// cleared deflections and the starting soil moduli with the vuggy-limestone pre-pass.
// with_loads rebuilds the distributed loads (W_Node, W_Copy) of conventional runs, otherwise
// they keep what the last load case left; with_first_pass runs a p-y pass before the first
// finite-difference pass. progress_line, when not empty, goes to the run-message file after the
// soil movements and before the deflections are cleared. Returns false when an error was raised
// (i_Error_Code set).
bool Set_Up_Trial(int t, double c1, double c2, double p, bool with_loads, int movement_profile, bool with_first_pass,
                  std::string_view progress_line = {});

// Iterates the trial that Set_Up_Trial prepared: one stiffness update for the head thrust, then
// per pass the finite-difference solution, the test for deflections that are not finite numbers
// (always made: a trial that goes wrong ends at once instead of running to the iteration limit),
// the convergence test, the deflection-limit test from pass first_deflection_test on (6 or 11),
// the p-y pass and the stiffness update. countdown is the study's stiffness-damping countdown:
// set to 0 before every trial, or once per study so that it carries from step to step.
Trial_Result Iterate_Trial(int first_deflection_test, int& countdown);

// The end of a trial of the studies that tabulate their converged trials (pile length, buckling).
enum class Recorded_Trial_End {
    Recorded,      // converged within the deflection limit and strictly within the tolerance
    Skipped,       // converged, but beyond the deflection limit or at the tolerance: the next trial runs
    Stopped,       // failed, or a node's moment or shear is not finite: no later trial runs
    Stiffness_Lost,  // converged on a system the thrust left without lateral stiffness
    Error_Raised,  // a called routine set the run error code
};

struct Recorded_Trial {
    Recorded_Trial_End End;
    double Max_Moment;  // of a recorded trial: the node moment of largest magnitude, with its sign
    double Max_Shear;   // likewise the node shear; the first node wins a tie
};

// What a converged trial past the critical load is to the study: the pile-length study ends
// with it, the buckling study goes past that load on purpose and judges its trials by its own
// rule.
enum class Thrust_Rule { Stiffness_Lost_Ends, Study_Own_Rule };

// One trial of the pile-length and buckling studies: Set_Up_Trial with the distributed loads
// rebuilt and a first p-y pass, Iterate_Trial with its own countdown and the deflection test from
// pass 11, and of a converged trial within the limits its largest node forces. The caller clears
// the loads and deflections and sets the mesh before.
Recorded_Trial Run_Recorded_Trial(int t, double c1, double c2, double p, int movement_profile,
                                  std::string_view progress_line, Thrust_Rule rule);
