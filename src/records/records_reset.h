// The reset of the shared problem and analysis records of src/records.
#pragma once

// Every record of src/records to its fresh-process value: the pile, its sections and property
// points, the soil layers, loads, LRFD data, p-y input tables, titles, unit labels, analysis
// controls, the node arrays and scalars, the section codes and the bending tables.
void Reset_Records_Records();
