// The reset of the records declared in the headers of src/echo: Summary_Column_Flags.
#include "echo/echo_reset.h"

#include "base/base_reset.h"
#include "echo/soil_echo.h"

void Reset_Echo_Records() { Reset_Record(Summary_Column_Flags); }
