#include "support/reset_records.h"

#include "analysis/case_results.h"
#include "analysis/node_arrays.h"
#include "input/pile_geometry.h"
#include "input/problem_data.h"
#include "input/soil_layer_table.h"
#include "report/edit_format.h"
#include "run/error_records.h"
#include "run/run_status.h"
#include "run/vgo.h"
#include "section/section_codes.h"
#include "soil/layer_work.h"
#include "soil/py_curve_work.h"

void Reset_All_Records() {
    Run_Status = {};
    Run_Options = {};
    Run_Files = {};
    PY_Type_Names = {};
    Warning_Log = {};
    Run_Sequence = {};
    Node_Arrays = {};
    Analysis_Scalars = {};
    Section_Node_Map = {};
    Case_Node_Results = {};
    Section_Case_Maxima = {};
    Pile_Maxima = {};
    Kmatrix_Case1 = {};
    Layer_Rock_Flags = {};
    Layering_Correction_Arrays = {};
    Layer_Node_Ranges = {};
    PY_Curve_Work = {};
    Pile_Geometry = {};
    Soil_Layer_Table = {};
    Load_Case_Table = {};
    LRFD_Combinations = {};
    Axial_Thrust_List = {};
    Section_Codes = {};
    MC_Curve_Tables = {};
    Unit_Report = {};
    Unit_Plot = {};
    Unit_Messages = {};
    Unit_Console = {};
}
