// Stand-ins for the conversion to internal units while it is not built yet: the problem data
// stay in input units.
#include "input/unit_conversion.h"

void Convert_Units_US() {}
void Convert_Units_SI() {}
