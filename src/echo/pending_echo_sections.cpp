// Stand-ins for the echo sections that are not built yet. Each writes nothing and completes
// nothing, so a run goes on with the data as the readers left them.
// The stand-ins are weak definitions: a real section writer, once its file is built into the
// engine, takes the place of its stand-in without any change here.
#include "echo/echo_sections.h"

#define PENDING_SECTION __attribute__((weak))

PENDING_SECTION void Write_Buckling_Control_Data() {}
PENDING_SECTION void Write_Distributed_Loads() {}
PENDING_SECTION void Write_Pile_Head_Loading() {}
PENDING_SECTION void Write_Tip_Shear_Curve() {}
PENDING_SECTION void Write_Tip_Moment_Curve() {}
PENDING_SECTION void Write_PY_Output_Depths() {}
PENDING_SECTION void Write_Soil_And_Rock_Layering() {}
PENDING_SECTION void Write_LRFD_Loading_Groups() {}
