// The pile as a whole: its length and angles and the number of its sections.
// Lengths in feet (US) or metres (SI) as read, inches after the US conversion.
#pragma once

#include "platform/fixed_array.h"
#include "platform/logical.h"
#include "base/limits.h"

struct Pile_Geometry_Type {
    double Pile_Length;            // sum of the section lengths
    double Ground_Slope_Angle;     // radians
    double Pile_Batter_Angle;      // radians
    double Effective_Slope_Angle;  // ground slope minus batter, radians
    int i_Number_of_Sections;
};
inline Pile_Geometry_Type Pile_Geometry;

