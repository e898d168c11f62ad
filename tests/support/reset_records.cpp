#include "support/reset_records.h"

#include "report/edit_format.h"
#include "run/error_records.h"
#include "run/run_status.h"
#include "run/vgo.h"

void Reset_Run_Records() {
    Run_Status = {};
    Run_Options = {};
    Run_Files = {};
    PY_Type_Names = {};
    Warning_Log = {};
    Run_Sequence = {};
    Unit_Report = {};
    Unit_Plot = {};
    Unit_Messages = {};
    Unit_Console = {};
}

void Reset_All_Records() {
    Reset_Run_Records();
    Reset_Input_Records();
    Reset_Section_Records();
    Reset_Soil_Records();
    Reset_Analysis_Records();
}
