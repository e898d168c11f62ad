// The reset of the records declared in the headers of src/input: the input unit Unit_Input and
// the refusal of a value outside its range.
#include "input/input_reset.h"

#include "base/base_reset.h"
#include "input/input_file.h"
#include "input/input_ranges.h"

void Reset_Input_Records() {
    // A call that ended before its last step leaves the file open; close it, not leak it.
    Platform_Close_Input(Unit_Input);
    Reset_Record(Unit_Input);
    Reset_Record(Input_Range_Refusal);
}
