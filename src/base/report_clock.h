// The clock that dates the report. The engine reads the platform's local clock; a test puts a
// fixed date and time in its place so that two reports of one input compare byte for byte.
#pragma once

#include "platform/platform.h"

struct Report_Clock_Type {
    Platform_Date_Time (*Source)();  // the clock to read; none: the platform's local clock
};
inline Report_Clock_Type Report_Clock;
