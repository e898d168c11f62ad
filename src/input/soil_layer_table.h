// The soil and rock layers of the profile. Depths in feet (US) or metres (SI) as read, inches
// after the US conversion.
#pragma once

#include "platform/fixed_array.h"
#include "platform/logical.h"
#include "run/limits.h"

struct Soil_Layer_Table_Type {
    int i_Number_of_Layers;
    Fixed_Array<double, 1, Max_Layer_Slots> XLayerTop;
    Fixed_Array<double, 1, Max_Layer_Slots> XLayerBottom;
    Fixed_Array<int, 1, Max_Layer_Slots> i_SoilLayer_py_Type;  // index into PY_Type_Names
};
inline Soil_Layer_Table_Type Soil_Layer_Table;

