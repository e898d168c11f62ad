// The reset of the records of src/input.
#pragma once

// The input unit closed and back to its fresh-process value; no value refused.
void Reset_Input_Records();
