#include "base/run_status.h"

void Reset_Base_Records() { Run_Options = Run_Options_Type{}; }
