// The loop over the load cases (or LRFD combinations) with the iteration of each case.
#pragma once

// Analyses cases 1..i_Number_of_Cases. Returns with the counts of analysed and converged cases;
// a positive i_Error_Code on return is a run-ending error.
void Run_Load_Case_Loop(int& analysed_count, int& converged_count);
