// The reset of the records of src/section.
#pragma once

// Every record of the section analysis to its fresh-process value. The section analysis keeps
// no record of its own yet (its shared codes and flags are in records/section_codes.h); its
// tables go here when it is built.
void Reset_Section_Records();
