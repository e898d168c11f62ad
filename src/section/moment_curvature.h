// The moment-curvature curves of the current section: for every thrust of MC_Request a curve of
// up to 150 points of curvature, moment and stiffness M/phi, its nominal moment capacity, and
// the copy of all curves into MC_Curve_Tables.
// Writes MC_Work_Curves, MC_Curve_Tables, MC_Thrust (and in bending-only runs the thrust count)
// of Axial_Thrust_List, the request's thrust list, the strain state and the report; reads the
// section's working data, Section_Codes, MC_Request and the run options.
#pragma once

// The curves of the section i_Current_Section (mode 1, the only mode). Returns at once after
// an error (a thrust beyond the capacities, a section that cannot be balanced).
void Compute_MC_Curves(int& mode);

// The thrust list of the request for this section: in bending-only runs the entered fractions
// turned into forces and the thrusts outside the capacities dropped; in pile analyses Runtime
// Errors 24 to 27, 49 and 50 for thrusts or buckling loads beyond the capacities. Writes the
// thrust list block. False after an error.
bool Prepare_MC_Thrust_List();

// The flags of a thrust before its first point: a concrete section under an axial tension P
// beyond its cracking load starts cracked through, its bars or strands strained by the thrust.
void Set_Starting_State(double P);

// The nominal moment capacity of thrust j from its finished curve, into Work_Mn and
// Work_Mn_Strain; warning 355 when a compressive thrust's curve does not pass the strain 0.003.
void Compute_Nominal_Moment(int j);

// The first curvature step of a concrete section of diameter (or width) D: 1.25e-6 rad/in for
// up to 36 in, divided by the nearest whole number of 24 in; the same in rad/m in SI runs.
double Initial_Curvature_Step(double D, bool us);
