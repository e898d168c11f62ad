// The reset of the records declared in the headers of src/analysis: Pile_Maxima,
// Case_Node_Results, Section_Case_Maxima, Case_Summary, Kmatrix_Case1, FD_Pass_Work,
// Length_Study_Points, Kmatrix_Values, Summary_Column_Codes, LRFD_Column_Codes,
// Head_Response_Extremes, LRFD_Performance, Yield_Zone_State, LRFD_Category_Loads,
// Pushover_Step_Results, Pushover_State, Buckling_Points and Buckling_Fit.
#include "analysis/analysis_reset.h"

#include "analysis/buckling.h"
#include "analysis/case_results.h"
#include "analysis/ei_update.h"
#include "analysis/fd_pass.h"
#include "analysis/head_summary.h"
#include "analysis/lrfd_tables.h"
#include "analysis/node_loads.h"
#include "analysis/pile_length_study.h"
#include "analysis/pushover.h"
#include "analysis/stiffness_matrix.h"
#include "base/base_reset.h"

void Reset_Analysis_Records() {
    Reset_Record(Pile_Maxima);
    Reset_Record(Case_Node_Results);
    Reset_Record(Section_Case_Maxima);
    Reset_Record(Case_Summary);
    Reset_Record(Kmatrix_Case1);
    Reset_Record(FD_Pass_Work);
    Reset_Record(Length_Study_Points);
    Reset_Record(Kmatrix_Values);
    Reset_Record(Summary_Column_Codes);
    Reset_Record(LRFD_Column_Codes);
    Reset_Record(Head_Response_Extremes);
    Reset_Record(LRFD_Performance);
    Reset_Record(Yield_Zone_State);
    Reset_Record(LRFD_Category_Loads);
    Reset_Record(Pushover_Step_Results);
    Reset_Record(Pushover_State);
    Reset_Record(Buckling_Points);
    Reset_Record(Buckling_Fit);
}
