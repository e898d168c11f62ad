// Stand-ins for the block readers that are not built yet. Each refuses its block as Input
// Error 99 quoting its keyword line, so a file that needs the block stops clearly instead of
// running on without its data.
// The stand-ins are weak definitions: a real reader, once its file is built into the engine,
// takes the place of its stand-in without any change here.
#include "input/block_readers.h"
#include "input/free_form_reader.h"

#define PENDING_READER __attribute__((weak))

PENDING_READER void Read_Tip_Shear_Block() { Report_Unrecognized_Line("TIP SHEAR"); }
PENDING_READER void Read_Tip_Moment_Block() { Report_Unrecognized_Line("TIP MOMENT"); }
PENDING_READER void Read_Side_Resistance_Block() { Report_Unrecognized_Line("SIDE RESISTANCE"); }
PENDING_READER void Read_Foundation_Stiffness_Block() { Report_Unrecognized_Line("FOUNDATION STIFFNESS"); }
PENDING_READER void Read_Pushover_Block() { Report_Unrecognized_Line("PILE PUSHOVER ANALYSIS  DATA"); }
PENDING_READER void Read_Buckling_Block() { Report_Unrecognized_Line("DATA PILE BUCKLING ANALYSIS"); }
