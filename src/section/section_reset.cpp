// The reset of the records declared in the headers of src/section: none yet.
#include "section/section_reset.h"

void Reset_Section_Records() {}
