// The reset of the records of src/section.
#include "section/section_reset.h"

#include "base/base_reset.h"
#include "section/mc_request.h"
#include "section/mc_table_layout.h"
#include "section/mc_work_curves.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_report_labels.h"
#include "section/section_strain_state.h"

void Reset_Section_Records() {
    Reset_Record(Section_Geometry);
    Reset_Record(Section_Report_Labels);
    Reset_Record(MC_Request);
    Reset_Record(Section_Materials);
    Reset_Record(Section_Strain_State);
    Reset_Record(MC_Work_Curves);
    Reset_Record(MC_Table_Layout);
}
