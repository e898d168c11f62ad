// The reset at the start of every call of VGO: every record of every folder back to the value it
// has in a fresh process, except the option fields that carry over from the previous call.
#pragma once

#include "platform/fixed_array.h"
#include "platform/logical.h"

// Every record of src/run to its fresh-process value.
void Reset_Run_Records();

// The resets of all folders, the carried options kept. VGO calls it before its own set-up.
void Reset_Engine_Records();

// Whether the records may differ from a fresh process's. Static storage starts in exactly the
// state every reset restores, so the first call of a process skips the reset: that saves the
// tens of megabytes of tables it would copy, which cost more than a whole small analysis.
struct Engine_Use_Type {
    Logical b_Records_Written;  // a call (or a test) has written records since the last reset
};
inline Engine_Use_Type Engine_Use;

// Resets the records when a call or a test has written them since the last reset, then marks
// them written: what VGO does before anything else.
void Reset_Engine_Records_If_Written();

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
