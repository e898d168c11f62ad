// The reset at the start of every call of VGO: every record of every folder back to the value it
// has in a fresh process, the options and run controls included.
#pragma once

#include "platform/logical.h"

// Every record of src/run to its fresh-process value.
void Reset_Run_Records();

// The resets of all folders. VGO calls it before its own set-up.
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
