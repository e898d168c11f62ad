// Restores every static record of the engine to the state of a fresh process. Tests only: the
// engine itself never calls it, because option flags carry over between calls of VGO.
#pragma once

void Reset_All_Records();

// One reset per subsystem's records, each in its own file beside this one.
void Reset_Run_Records();       // reset_records.cpp
void Reset_Input_Records();     // reset_input.cpp
void Reset_Section_Records();   // reset_section.cpp
void Reset_Soil_Records();      // reset_soil.cpp
void Reset_Analysis_Records();  // reset_analysis.cpp
