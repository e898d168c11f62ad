// A load case, study trial or stiffness step whose pile has lost its lateral stiffness under the
// axial thrust: the finite-difference pass found its solved system not positive definite under a
// compressive thrust, so the thrust is past the critical load and the deflections it gives have
// no physical meaning. Runtime Error 83 ends the case or the study; the run goes on, and its
// status keeps the error.
#pragma once

#include <string>

// Whether the last finite-difference pass solved a system that the thrust left without lateral
// stiffness.
bool Lateral_Stiffness_Lost();

// Runtime Error 83 on the report and then the run-message file for what (the case, trial or
// step, "Load case 2") and its thrust (lb or kN). Records its code, which stands for the caller's
// end of the case, and keeps it for the run's status.
void Report_Lateral_Stiffness_Lost(const std::string& what, double thrust);

// The same for a trial or step of a study: the code is kept for the run's status but does not
// stand, so that the later cases and studies run.
void Report_Study_Stiffness_Lost(const std::string& what, double thrust);
