// The echo of the input into the report, with the cross-checks and derived data it completes.
#pragma once

void Write_Input_Echo();
