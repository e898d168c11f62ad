// A folder whose reset leaves one record out: Layer_Flags is named only in a comment there.
#pragma once

struct Soil_Work_Type {
    double Depth[10];
};
inline Soil_Work_Type Soil_Work;

struct Layer_Flags_Type {
    int Flag[40];
};
inline Layer_Flags_Type Layer_Flags{};
