// The bending moment of a balanced section about its mid-depth, its stiffness M/phi and the
// strains of its extreme fibres, and the stiffness of a finished curve at a given moment.
// Writes the component moments of Section_Strain_State and Work_Moment, Work_EI,
// Work_Comp_Strain, Work_Tens_Strain of MC_Work_Curves; reads the strain state, Section_Geometry,
// Section_Codes, MC_Request and Section_Materials.
#pragma once

#include "section/mc_work_curves.h"

// Moment of point i_MC_Point of thrust j from the state the neutral-axis search left, with the
// monotone adjustment of concrete shapes when the request asks for it.
void Compute_Section_Moment(int& j);

// Component moments about mid-depth: compressive forces above it and tensile forces below it
// give positive moment.
void Compute_Concrete_Moment();
void Compute_Confined_Concrete_Moment();
void Compute_Inner_Concrete_Moment();
void Compute_Rebar_Moment();
void Compute_Core_Moment();
void Compute_Casing_Moment();
void Compute_HP_Moment();
void Compute_Pipe_Moment();

// The stiffness of curve j (n points of the tables) at moment m, interpolated linearly against
// the moment; the last point's stiffness above the next-to-last moment. A curve of fewer than two
// points gives its first point's stiffness (0 for a curve without points).
void fn_EI_at_Moment(int& j, double& m, double& ei, const MC_Work_Table& moments, const MC_Work_Table& stiffnesses,
                     int& n);
