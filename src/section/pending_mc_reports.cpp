// Stand-ins of the moment-curvature report blocks, plot records and capacity summary, which
// write nothing yet, and of the equivalent elastoplastic curve, which is refused: a section that
// asks for it stops with Runtime Error 63 rather than have its curve replaced by nothing.
#include "base/not_built.h"
#include "section/mc_reports.h"

void Write_Concrete_Properties() {}

void Write_Thrust_List(Thrust_List_Source source, bool dropped) {}

void Write_Run_Message_Definitions(int& mode) {}

void Write_Moment_Curvature_Table(int& mode, int& ep) {}

void Write_Moment_Curvature_Rows(int j) {}

void Compute_Equivalent_Elastoplastic_Curve(int j) {
    Report_Not_Built("the equivalent elastoplastic moment-curvature curves,");
}

void Write_MC_Curve_Records(int s, int j) {}

void Write_Moment_Capacity_Summary() {}
