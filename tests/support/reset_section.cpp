#include "records/pile_section.h"
#include "records/section_codes.h"
#include "support/reset_records.h"

void Reset_Section_Records() {
    Section_Codes = {};
    MC_Curve_Tables = {};
    // One record at a time from a zero record in static storage: a whole table of sections is
    // too large for a temporary on the stack.
    static const Pile_Section_Type empty_section{};
    for (long s = 1; s <= Max_Sections; ++s) Pile_Section(s) = empty_section;
    Pile_Property_Points = {};
}
