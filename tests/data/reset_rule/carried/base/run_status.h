// The options of a run.
#pragma once

struct Run_Options_Type {
    int IUNITS;
    double Convergence_Tolerance;
};
inline Run_Options_Type Run_Options;
