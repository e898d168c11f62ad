#include "section/section_codes.h"
#include "support/reset_records.h"

void Reset_Section_Records() {
    Section_Codes = {};
    MC_Curve_Tables = {};
}
