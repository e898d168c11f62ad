// The engine's reset and the record of its own use.
#pragma once

struct Engine_Use_Type {
    int b_Records_Written;
};
inline Engine_Use_Type Engine_Use;

void Reset_Run_Records();
void Reset_Engine_Records();
void Reset_Engine_Records_If_Written();
