// The reset of the records of src/analysis.
#pragma once

// Every result and work record of the lateral analysis to its fresh-process value.
void Reset_Analysis_Records();
