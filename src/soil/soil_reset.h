// The reset of the records of src/soil.
#pragma once

// Every work record of the p-y curves and layers to its fresh-process value.
void Reset_Soil_Records();
