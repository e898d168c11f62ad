// Stand-in for the load-case loop while the finite-difference analysis is not built yet: no case
// is analysed, so a run with load cases ends with "No analysis was performed. ".
#include "run/load_case_loop.h"

void Run_Load_Case_Loop(int& analysed_count, int& converged_count) {
    analysed_count = 0;
    converged_count = 0;
}
