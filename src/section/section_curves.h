// The bending curves of the section types that are not cut into slices, and what their routines
// share. Each routine works on section s, writes MC_Curve_Tables and its plot records, and leaves
// a refusal in the run error code.
#pragma once

#include "records/mc_curve_tables.h"

// Elastic section (type 11): straight-line curves of 150 points per thrust, at the top and, for
// shapes whose properties may vary, at the bottom; plot Lines 3e, 4e, 5e, 4eb, 5eb.
void Compute_Elastic_Curves(int s);

// Elastic-plastic section (type 12): the moment and shear capacities of the section's nodes and
// bilinear curves of 150 points per thrust; plot Lines 3f, 4f, 5f, 4fb, 5fb.
void Compute_Elastic_Plastic_Curves(int s);

// Section with user bending curves (type 13): the curves densified to at most 150 points, the
// run's thrust list replaced by the section's thrusts; plot Lines 3b, 4b, 5b.
void Copy_User_Curves(int s);

// --- shared by the elastic and elastic-plastic curves ---

// Shapes 1, 2, 3, 6 and 9 may vary along the section and get curves at the bottom as well.
bool Elastic_Shape_Has_Bottom_Curve(int shape);

// The curves of a section: one per LRFD thrust in LRFD runs, else one per thrust of the run's
// list; at most the tables' 100.
int Number_of_Section_Curves();

// False after refusing (Runtime Error 71) a value of section s that is not above zero; name is
// the value's name in the message.
bool Require_Positive(const char* name, double value, int s);

// A moment of magnitude below 9.9999e-99 (a zero stiffness) is stored as exactly 0.
double Moment_Or_Zero(double moment);

// One end of a section's curves in MC_Curve_Tables: the top tables or the bottom tables.
struct Curve_End {
    MC_Curve_Table& Curvature;
    MC_Curve_Table& Moment;
    MC_Curve_Table& EI;
    MC_Section_Counts& Points;
    MC_Section_Reals& Mn;
};
Curve_End Top_Curve_End();
Curve_End Bottom_Curve_End();

// The plot records of thrust j at one end: the count line (the point count, the thrust and the
// nominal moment in the unit of its label, kip-in in US runs), then a line per point (moment,
// EI and curvature as stored) with s, j and the point after point_word (", CurvPnt#=" or
// ", Pnt#=").
void Write_Curve_End_Records(const Curve_End& end, int s, int j, bool us, const char* count_label,
                             const char* point_label, const char* point_word);

