// The reset at the start of every call of VGO: every record of every folder back to the value it
// has in a fresh process, except the option fields that carry over from the previous call.
#pragma once

#include "platform/fixed_array.h"

// Every record of src/run to its fresh-process value.
void Reset_Run_Records();

// The resets of all folders, the carried options kept. VGO calls it before its own set-up.
void Reset_Engine_Records();

inline constexpr int Max_Carried_Options = 40;

// The values of the carried option fields, in the order of their list (run_reset.cpp). Integers
// and logicals are held as reals, which keep every 32-bit value exactly.
struct Carried_Options_Type {
    Fixed_Array<double, 1, Max_Carried_Options> Value;
    int i_Count;
};

Carried_Options_Type Keep_Carried_Options();
void Restore_Carried_Options(const Carried_Options_Type& kept);
// The carried fields to their fresh-process value too (zero): with Reset_Engine_Records, the
// state of a process that never called VGO.
void Clear_Carried_Options();
