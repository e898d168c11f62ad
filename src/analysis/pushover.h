// The pushover analysis: the pile head pushed to a series of prescribed deflections with a pinned
// head (zero moment), a fixed head (zero slope) or both series in turn, each step a trial solved
// to convergence; per step the head shear, the largest moment and shear along the pile with their
// depths, and the steps at which plastic hinges form.
// Internal units: lb and in (US) or kN and m (SI).
#pragma once

#include <string>

#include "analysis/case_results.h"
#include "platform/fixed_array.h"
#include "platform/logical.h"

// The steps of the two series: at most 101 each.
inline constexpr int Max_Pushover_Steps = Max_Case_Summary_Slots;

using Pushover_Array = Fixed_Array<double, 1, Max_Pushover_Steps>;

struct Pushover_Step_Results_Type {
    Pushover_Array PO_Top_Deflection;    // Y_Node(1) of step k
    Pushover_Array PO_Top_Shear;         // shear at node 1, signed
    Pushover_Array PO_Max_Moment;        // largest |moment| over the nodes
    Pushover_Array PO_Max_Shear;         // largest |shear| over the nodes
    Pushover_Array PO_Depth_Max_Moment;  // X_Node of its node (0 at node 1)
    Pushover_Array PO_Depth_Max_Shear;   // X_Node of its node (0 at node 1)
    Fixed_Array<std::string, 1, Max_Pushover_Steps> PO_Hinge_Text;  // 7 characters: blank, "P.Hinge",
                                                                    // "PHinge1" or "PHinge2"
    Fixed_Array<int, 1, Max_Pushover_Steps> i_PO_Hinge_Number;      // 1 or 2 where that hinge of the
                                                                    // series formed, else 0
    Pushover_Array PO_Hinge_Depth;       // X_Node of the node of that hinge
};
inline Pushover_Step_Results_Type Pushover_Step_Results;

// The counts of solved steps and the hinges found in each series (1: steps 1..n, 2: n + 1..2n).
struct Pushover_State_Type {
    int i_Pinned_Steps_Done;  // solved steps of load type 4 (planned count while Line 16po is written)
    int i_Fixed_Steps_Done;   // solved steps of load type 5
    Fixed_Array<Logical, 1, 2> b_Hinge1_Found;
    Fixed_Array<Logical, 1, 2> b_Hinge2_Found;
    Fixed_Array<int, 1, 2> i_Hinge_Last_Node;  // last node of the series' first hinge zone
};
inline Pushover_State_Type Pushover_State;

// Records converged step k of series g from the node forces of the trial just solved: the counts,
// the head and largest values, and the hinges of the series from the yield flags of the latest
// stiffness update.
void Record_Pushover_Step(int k, int g);

// Plot Line 16po from the two counts and the fixity.
void Write_Pushover_Plan();

// Plot Line 9po and the Lines 10po of every node of solved step k (the node forces again).
void Write_Pushover_Step(int k);

// The report section "Results of Push-over Analysis" and plot Lines 16, 17 and 17a.
void Write_Pushover_Results();
