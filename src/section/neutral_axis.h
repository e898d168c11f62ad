// The neutral axis that balances the axial force of the current section with the thrust at the
// current curvature.
// Writes Section_Strain_State (the search fields and the state of the last evaluation) and
// Work_NA_Depth, Work_Axial_Residual of MC_Work_Curves; reads MC_Request, Section_Geometry,
// Section_Codes; records Runtime Error 16.
#pragma once

#include <limits>

// The depths a search may take its balance at: the whole line, or a window about a depth.
struct Depth_Window {
    double Low = -std::numeric_limits<double>::infinity();
    double High = std::numeric_limits<double>::infinity();
    bool Holds(double y) const { return y >= Low && y <= High; }
};

// Newton's method from the start depth with a central-difference slope, keeping the best
// iterate, at most 1000 iterations. A result is taken only when the section is balanced: an
// axial force within Axial_Balance_Tolerance of the thrust, at a depth within the window. When
// Newton ends elsewhere (a zero slope, a jump of the force where concrete cracks or crushes, a
// balance outside the window), the depth is bracketed within the window and bisected. On success
// Work_NA_Depth(i_MC_Point, j) holds the depth and the strain state is the balanced one the
// moment is taken from; false when no depth balances the section (nothing is recorded). The
// evaluations keep nothing from one search to the next but what each sets, so a search from a
// given depth always ends alike.
bool Search_Neutral_Axis(int& j, double start_depth, const Depth_Window& window = Depth_Window{});

// The search from mid-depth.
bool Search_Neutral_Axis(int& j);

// The search from mid-depth, with Runtime Error 16 when no depth balances the section.
void Find_Neutral_Axis(int& j);

// How the balance of a curve's point was found.
enum class Curve_Balance {
    Uncracked,     // a balance whose concrete has not cracked
    Cracked,       // a balance at or past the curve's first crack point
    Branch_Ended,  // a cracked curve without a balance on the branch of the point before
    None           // no balance at all: Runtime Error 16 is recorded
};

// The balance of point i_MC_Point of curve j in the crack state the curve has reached, so that the
// crack state follows the loading and not where a search happens to start. cracked_from is the
// first cracked point of the curve, 0 while it is uncracked (1 for a section cracked through by
// the thrust). An uncracked curve stays uncracked while a balance exists at which the concrete
// law finds no crack: first the search from mid-depth, then, on the tension branch of the law
// without its cut, the search from the depth of the point before. The first point without one
// cracks the curve (cracked_from is set to it) and takes any cracked balance, from mid-depth, then
// from the depth of the point before; none is Runtime Error 16, as it is for a section without
// concrete. A later point of a cracked curve takes the balance on the branch of the points before
// it, past crushing the first one as the axis deepens within the branch's reach; none ends the
// branch. A cracked point keeps the crack flag set, whatever its own state.
Curve_Balance Find_Curve_Neutral_Axis(int& j, int& cracked_from);

// A cracked point's balance lies on the branch of the points before it within this fraction of
// the section depth about the depth they predict: a balance beyond is another branch's, reached
// only where the branch of the points before has ended (its force falls short of the thrust as
// crushing slices drop to the residual stress), at a fraction of the moment or below zero.
inline constexpr double Branch_Reach = 0.25;

// A balance from mid-depth within this fraction of the section depth (one slice) of the
// predicted depth is on the branch; a balance farther off may lie on another step of the force
// than the branch's own. Past crushing the first balance of the branch is taken in its place.
inline constexpr double Branch_Near = 0.01;

// Two depths closer than this fraction of the section depth are one root.
inline constexpr double Branch_Root_Fraction = 1.0e-3;

// The largest axial residual taken as balance: a small fraction of the section's axial
// capacities (force units of the section analysis).
double Axial_Balance_Tolerance();
