// Generated positions of longitudinal bars and prestressing strands: bundles on a circle,
// bundles on the perimeter of a rectangular grid, and strands on the perimeter of a square.
// Coordinates are in the section's length unit (in, or m in SI runs) from the pile centre; y is
// the direction across which the section is bent. The bar placers check their data and report
// Runtime Errors 39 to 44 on the report, storing 200 + n in the run error code themselves.
#pragma once

#include "records/pile_section.h"
#include "platform/logical.h"

// N_Bundles bundles of Bars_per_Bundle bars at equal angles on a circle of radius
// (D - Dia)/2 - Cover. Clears both lists first. OK is false only after Runtime Errors 39 and 40,
// which leave the lists untouched; after 41 to 44 the bars are placed with the data as they are.
// A bar diameter above 100 in magnitude is taken as 0, also in the caller's variable.
void Position_Rebar_Circular(Section_Bar_List& X, Section_Bar_List& Y, double D, double Cover, double& Dia,
                             int N_Bundles, int Bars_per_Bundle, Logical& OK);

// One bundle at every perimeter position of an N_x by N_y grid over the rectangle of half-sizes
// (Width - Dia)/2 - Cover and (Depth - Dia)/2 - Cover; interior positions stay empty. N_Bundles
// is only range-checked. Errors and OK as for the circle.
void Position_Rebar_Rectangular(Section_Bar_List& X, Section_Bar_List& Y, double Width, double Depth, double Cover,
                                double& Dia, int N_Bundles, int N_x, int N_y, int Bars_per_Bundle, Logical& OK);

// True for 1 to 3 bars per bundle; otherwise writes the block of Runtime Error 43 (the placers'
// own) and stores its code: a caller that divides the bar count into bundles refuses the count
// before dividing by it.
bool Bars_Per_Bundle_Accepted(int Bars_per_Bundle);

// N strands on the perimeter of a square of half-side (B - Dia)/2 - Cover, an odd last strand
// at the centre. The first variant gives the horizontal sides the odd strand of a side pair,
// the second the vertical sides. Entries past N are not touched; OK is always true.
void Autoposition_Strands_Square(Section_Bar_List& X, Section_Bar_List& Y, double B, double Cover, double Dia, int N,
                                 Logical& OK);
void Autoposition_Strands_Square_2(Section_Bar_List& X, Section_Bar_List& Y, double B, double Cover, double Dia,
                                   int N, Logical& OK);
