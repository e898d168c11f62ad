// An engine reset that calls the reset of every folder: this tree breaks the rule elsewhere.
#include "run/run_reset.h"

void Reset_Soil_Records();

void Reset_Run_Records() { Engine_Use = Engine_Use_Type{}; }

void Reset_Engine_Records() {
    // Comments, blank lines and the mark of Engine_Use are no carry-over.

    Reset_Soil_Records();
    Reset_Run_Records ( );
    Engine_Use.b_Records_Written = 0;
}

void Reset_Engine_Records_If_Written() {
    if (Engine_Use.b_Records_Written != 0) Reset_Engine_Records();
    Engine_Use.b_Records_Written = 1;
}
