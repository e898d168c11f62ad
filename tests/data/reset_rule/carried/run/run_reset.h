// The engine's reset and the record of its own use.
#pragma once

struct Engine_Use_Type {
    int b_Records_Written;
};
inline Engine_Use_Type Engine_Use;

struct Carried_Options_Type {
    double Value[4];
};

void Reset_Run_Records();
void Reset_Engine_Records();
Carried_Options_Type Keep_Carried_Options();
void Restore_Carried_Options(const Carried_Options_Type& kept);
