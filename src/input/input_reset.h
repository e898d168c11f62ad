// The reset of the records of src/input.
#pragma once

// The input unit closed and back to its fresh-process value.
void Reset_Input_Records();
