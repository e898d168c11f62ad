#include "support/reset_records.h"

#include "base/edit_format.h"
#include "base/report_clock.h"
#include "echo/soil_echo.h"
#include "base/error_records.h"
#include "base/run_status.h"
#include "run/vgo.h"

namespace {

// Tests date their reports by a fixed clock, so that two reports of one input compare byte
// for byte whenever the runs take place.
Platform_Date_Time Fixed_Test_Date_Time() { return {2024, 3, 5, 9, 7, 3}; }

}  // namespace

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
    Report_Clock = {Fixed_Test_Date_Time};
    Summary_Column_Flags = {};
}

void Reset_All_Records() {
    Reset_Run_Records();
    Reset_Input_Records();
    Reset_Section_Records();
    Reset_Soil_Records();
    Reset_Analysis_Records();
}
