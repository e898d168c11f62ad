// The five title lines of the problem, read whole by the TITLE block and printed by the echo.
#pragma once

#include <string>

#include "platform/fixed_array.h"

// Each line is held as a 256-character field: the text as read, blank-padded.
inline Fixed_Array<std::string, 1, 5> Title_Lines;
