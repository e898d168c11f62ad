// The reset of every record declared in the headers of src/records.
#include "records/records_reset.h"

#include "base/base_reset.h"
#include "records/analysis_controls.h"
#include "records/lrfd_factored_loads.h"
#include "records/mc_curve_tables.h"
#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "records/py_input_tables.h"
#include "records/section_codes.h"
#include "records/soil_layer_table.h"
#include "records/tip_and_side_curves.h"
#include "records/title_lines.h"
#include "records/unit_labels.h"
#include "records/user_py_curves.h"

void Reset_Records_Records() {
    Reset_Record(Analysis_Controls);
    Reset_Record(LRFD_Factored_Loads);
    Reset_Record(Node_Arrays);
    Reset_Record(Analysis_Scalars);
    Reset_Record(Section_Node_Map);
    Reset_Record(Pile_Geometry);
    Reset_Record(Pile_Section);
    Reset_Record(Pile_Property_Points);
    Reset_Record(Load_Case_Table);
    Reset_Record(LRFD_Loads);
    Reset_Record(LRFD_Combinations);
    Reset_Record(Distributed_Load_Profiles);
    Reset_Record(Soil_Movement);
    Reset_Record(Axial_Thrust_List);
    Reset_Record(PY_Modifier_Table);
    Reset_Record(PY_Output_Depths);
    Reset_Record(Section_Codes);
    Reset_Record(MC_Curve_Tables);
    Reset_Record(Soil_Layer_Table);
    Reset_Record(Tip_And_Side_Curves);
    Reset_Record(Title_Lines);
    Reset_Record(Unit_Labels);
    Reset_Record(User_PY_Curves);
}
