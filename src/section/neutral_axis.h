// The neutral axis that balances the axial force of the current section with the thrust at the
// current curvature.
// Writes Section_Strain_State (the search fields and the state of the last evaluation) and
// Work_NA_Depth, Work_Axial_Residual of MC_Work_Curves; reads MC_Request, Section_Geometry,
// Section_Codes; records Runtime Error 16.
#pragma once

// Newton's method from the start depth with a central-difference slope, keeping the best
// iterate, at most 1000 iterations. A result is taken only when the section is balanced: an
// axial force within Axial_Balance_Tolerance of the thrust. When Newton ends elsewhere (a zero
// slope, a jump of the force where concrete cracks or crushes), the depth is bracketed and
// bisected. On success Work_NA_Depth(i_MC_Point, j) holds the depth and the strain state is the
// balanced one the moment is taken from; false when no depth balances the section (nothing is
// recorded). The evaluations keep nothing from one search to the next but what each sets, so a
// search from a given depth always ends alike.
bool Search_Neutral_Axis(int& j, double start_depth);

// The search from mid-depth.
bool Search_Neutral_Axis(int& j);

// The search from mid-depth, with Runtime Error 16 when no depth balances the section.
void Find_Neutral_Axis(int& j);

// The depth of point i_MC_Point of curve j on the curve's own branch. Point 1 is the search from
// mid-depth. A later point also searches from the depth of the point before; when both balance
// the section at depths more than Branch_Root_Fraction of the section depth apart, the root
// found from the point before is taken (the strain state left is its own), and so it is when
// only that search balances the section; otherwise the mid-depth search stands as it is.
// Runtime Error 16 when neither balances the section.
void Find_Curve_Neutral_Axis(int& j);

// Two depths closer than this fraction of the section depth are one root.
inline constexpr double Branch_Root_Fraction = 1.0e-3;

// The largest axial residual taken as balance: a small fraction of the section's axial
// capacities (force units of the section analysis).
double Axial_Balance_Tolerance();
