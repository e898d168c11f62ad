// The reset of the records of src/section.
#pragma once

// Every record of the section analysis to its fresh-process value: the working geometry, the
// report labels and the moment-curvature request. The codes and the bending tables that other
// folders read are in src/records.
void Reset_Section_Records();
