#include "records/analysis_controls.h"
#include "input/input_file.h"
#include "records/pile_geometry.h"
#include "records/problem_data.h"
#include "records/py_input_tables.h"
#include "records/soil_layer_table.h"
#include "records/tip_and_side_curves.h"
#include "records/title_lines.h"
#include "records/unit_labels.h"
#include "records/user_py_curves.h"
#include "records/lrfd_factored_loads.h"
#include "support/reset_records.h"

void Reset_Input_Records() {
    LRFD_Factored_Loads = {};
    Platform_Close_Input(Unit_Input);
    Unit_Input = {};
    Pile_Geometry = {};
    Soil_Layer_Table = {};
    Load_Case_Table = {};
    LRFD_Combinations = {};
    Axial_Thrust_List = {};
    LRFD_Loads = {};
    Distributed_Load_Profiles = {};
    Soil_Movement = {};
    PY_Modifier_Table = {};
    PY_Output_Depths = {};
    Title_Lines = {};
    Analysis_Controls = {};
    User_PY_Curves = {};
    Unit_Labels = {};
    Tip_And_Side_Curves = {};
}
