// The reset of the records of src/section.
#pragma once

// Every record of the section analysis to its fresh-process value: Section_Geometry. Its shared
// codes and bending tables are records of src/records.
void Reset_Section_Records();
