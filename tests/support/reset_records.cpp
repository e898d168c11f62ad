#include "support/reset_records.h"

#include "base/edit_format.h"
#include "base/report_clock.h"
#include "run/run_reset.h"

namespace {

// Tests date their reports by a fixed clock, so that two reports of one input compare byte
// for byte whenever the runs take place.
Platform_Date_Time Fixed_Test_Date_Time() { return {2024, 3, 5, 9, 7, 3}; }

}  // namespace

void Reset_All_Records() {
    Reset_Engine_Records();
    for (Output_Unit* unit : {&Unit_Report, &Unit_Plot, &Unit_Messages, &Unit_Console}) unit->Memory_Mode = false;
    Report_Clock.Source = Fixed_Test_Date_Time;
    // Tests write records directly before they call VGO: its own reset must still run.
    Engine_Use.b_Records_Written = L_True;
}
