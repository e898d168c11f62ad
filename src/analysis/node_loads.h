// Loads at the nodes beyond the distributed lateral load: side-resistance couples, soil
// movements and the LRFD distributed loads by load category.
#pragma once

#include "platform/fixed_array.h"
#include "base/limits.h"
#include "records/problem_data.h"

// The distributed lateral load of every LRFD load category averaged over each node's tributary
// length, force per length (lb/in or kN/m): entry (i, t) for node i and category t.
struct LRFD_Category_Loads_Type {
    Fixed_Array2<double, 1, Max_Nodes, 1, LRFD_Load_Types> LRFD_Category_Loads;
};
inline LRFD_Category_Loads_Type LRFD_Category_Loads;

// The side resistance of the table at depth x (psi or kPa): linear between the points, 0 outside
// the table's depths.
double fn_Side_Resistance_at_Depth_X(double x);

// Clears Side_Couple_Node (505 nodes); unless LRFD is on or the side-resistance option is off,
// places on the node pairs (k - 1, k), k = 3, 5, ..., the couple of the vertical side resistance
// of the current mesh (Increment_Length, i_Number_of_Nodes), as a distributed load.
void Compute_Side_Resistance_Moments();

// Node_Soil_Movement(1..n) from soil-movement profile k (0 the one profile for all cases):
// linear in depth along the pile between the profile's points, 0 outside them, and 0 at every
// node when the profile has fewer than two points. A k outside 0..Max_DL_Profiles (no profile
// for the case) places nothing.
void Assign_Soil_Movement_To_Nodes(int n, int k);

// The soil-movement profile load case lc places: 0 under "UseSoilMovement ONE", lc under "ALL",
// -1 when soil movements are off. The studies that repeat a case's loading place the same one.
int Case_Soil_Movement_Profile(int lc);

// LRFD_Category_Loads of the current mesh: every LRFD load's distributed-load profile averaged
// over the tributary length of each node and summed by load category.
void Sum_LRFD_Distributed_Loads();

// Sum_LRFD_Distributed_Loads, then the report of the sums of every category that carries a load.
// The load-case loop calls it once per combination, and every study trial once in LRFD runs.
void Compute_LRFD_Distributed_Loads();

// The distributed load of combination c at node i: the category sums times the combination's
// load factors, force per length.
double fn_LRFD_Distributed_Load_at_Node(int i, int c);
