#include "soil/soil_work.h"

void Reset_Soil_Records() { Soil_Work = Soil_Work_Type{}; }
