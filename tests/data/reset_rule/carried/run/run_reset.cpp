// An engine reset that keeps options across the resets, in a local and through a pair of hooks,
// and leaves the reset of the soil folder out.
#include "run/run_reset.h"

#include "base/run_status.h"

void Reset_Base_Records();

void Reset_Run_Records() { Engine_Use = Engine_Use_Type{}; }

void Reset_Engine_Records() {
    const int units = Run_Options.IUNITS;
    const Carried_Options_Type kept = Keep_Carried_Options();
    Reset_Base_Records();
    Reset_Run_Records();
    Run_Options.IUNITS = units;
    Restore_Carried_Options(kept);
    Engine_Use.b_Records_Written = 0;
}
