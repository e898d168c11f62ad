// The engine's single entry point and the state of the run sequence.
#pragma once

#include <cstdint>

#if defined(_WIN32)
#define VESKA_EXPORT __declspec(dllexport)
#else
#define VESKA_EXPORT __attribute__((visibility("default")))
#endif

extern "C" VESKA_EXPORT std::int32_t VGO(std::int32_t version_key, std::int32_t decimal_mode, std::int32_t unused);

// What the run sequence keeps between its steps.
struct Run_Sequence_Type {
    double Start_Time;         // wall-clock seconds at the start of the call
    double MC_End_Time;        // end of the moment-curvature computations
    double Run_Pile_Length;    // the pile length of the run, restored before every case
    int i_Analysed_Cases;
    int i_Converged_Cases;
};
inline Run_Sequence_Type Run_Sequence;

// The end of a run that wrote a value that is not a finite number to the report or the plot file
// (Not_Finite_Output): Runtime Error 82 on the report and the run-message file, naming the line
// and the file, unless an error already ends the run.
void End_Run_With_Not_Finite_Output();
