// The reset at the start of every call: the resets of all folders and the record of the run
// sequence. Nothing is kept across it, options and run controls included: an input file means the
// same thing whatever ran before it in the process.
#include "run/run_reset.h"

#include "analysis/analysis_reset.h"
#include "base/base_reset.h"
#include "echo/echo_reset.h"
#include "input/input_reset.h"
#include "records/records_reset.h"
#include "run/vgo.h"
#include "section/section_reset.h"
#include "soil/soil_reset.h"

void Reset_Run_Records() { Reset_Record(Run_Sequence); }

void Reset_Engine_Records() {
    Reset_Base_Records();
    Reset_Records_Records();
    Reset_Input_Records();
    Reset_Echo_Records();
    Reset_Soil_Records();
    Reset_Section_Records();
    Reset_Analysis_Records();
    Reset_Run_Records();
    Engine_Use.b_Records_Written = L_False;
}

void Reset_Engine_Records_If_Written() {
    if (Is_True(Engine_Use.b_Records_Written)) Reset_Engine_Records();
    Engine_Use.b_Records_Written = L_True;
}
