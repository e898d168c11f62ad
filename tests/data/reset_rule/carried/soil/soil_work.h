// A record of a folder whose reset the engine's reset leaves out.
#pragma once

struct Soil_Work_Type {
    double Depth[10];
};
inline Soil_Work_Type Soil_Work;
