// The reset of the records of src/echo.
#pragma once

// Every record of the echo to its fresh-process value.
void Reset_Echo_Records();
