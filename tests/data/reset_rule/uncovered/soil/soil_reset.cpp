#include "soil/soil_work.h"

// Layer_Flags is left out.
void Reset_Soil_Records() { Soil_Work = Soil_Work_Type{}; }
