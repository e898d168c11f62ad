// The reset of the records declared in the headers of src/section.
#include "section/section_reset.h"

#include "base/base_reset.h"
#include "section/mc_request.h"
#include "section/section_report_labels.h"

void Reset_Section_Records() {
    Reset_Record(Section_Report_Labels);
    Reset_Record(MC_Request);
}
