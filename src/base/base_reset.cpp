// The reset of the records of src/base: Run_Status, Run_Options, Run_Files, PY_Type_Names,
// Warning_Log, Report_Clock, the output units Unit_Report, Unit_Plot, Unit_Messages and
// Unit_Console, and Not_Finite_Output.
#include "base/base_reset.h"

#include "base/edit_format.h"
#include "base/error_records.h"
#include "base/report_clock.h"
#include "base/run_status.h"

namespace {

// A unit left open by an interrupted caller is closed, not written to: a line left open by "$"
// belongs to the call that wrote it.
void Reset_Output_Unit(Output_Unit& unit) {
    const bool memory_mode = unit.Memory_Mode;
    Platform_Close_Output(unit.File);
    Reset_Record(unit);
    unit.Memory_Mode = memory_mode;
}

}  // namespace

void Reset_Base_Records() {
    Reset_Record(Run_Status);
    Reset_Record(Run_Options);
    Reset_Record(Run_Files);
    Reset_Record(PY_Type_Names);
    Reset_Record(Warning_Log);
    // The report clock is a hook of the embedding (a test's fixed clock): kept as it was set.
    const auto clock = Report_Clock.Source;
    Reset_Record(Report_Clock);
    Report_Clock.Source = clock;
    Reset_Output_Unit(Unit_Report);
    Reset_Output_Unit(Unit_Plot);
    Reset_Output_Unit(Unit_Messages);
    Reset_Output_Unit(Unit_Console);
    Reset_Record(Not_Finite_Output);
}
