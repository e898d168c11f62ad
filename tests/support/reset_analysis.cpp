#include "analysis/case_results.h"
#include "analysis/fd_pass.h"
#include "records/node_arrays.h"
#include "support/reset_records.h"

void Reset_Analysis_Records() {
    Node_Arrays = {};
    Analysis_Scalars = {};
    Section_Node_Map = {};
    Case_Node_Results = {};
    Section_Case_Maxima = {};
    Pile_Maxima = {};
    Case_Summary = {};
    Kmatrix_Case1 = {};
    FD_Pass_Work = {};
}
