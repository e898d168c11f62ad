// The thrusts a section's curves are computed for. A bending-properties-only run may give the
// thrusts as fractions of the section's axial capacities and keeps only thrusts the section can
// carry; a pile analysis stops on a thrust or buckling load beyond the capacities.
// Writes MC_Request's thrust list, i_Number_of_Thrusts in bending-only runs, the report (error
// blocks, through the thrust list block); reads the capacities of Section_Strain_State, the run
// options, the LRFD flag and the buckling loads.
#include <algorithm>
#include <cmath>

#include "base/message_block.h"
#include "base/run_status.h"
#include "records/analysis_controls.h"
#include "records/problem_data.h"
#include "records/section_codes.h"
#include "section/mc_reports.h"
#include "section/mc_request.h"
#include "section/moment_curvature.h"
#include "section/section_messages.h"
#include "section/section_report_labels.h"
#include "section/section_strain_state.h"

namespace {

int Request_Count() { return std::clamp(MC_Request.i_MC_Input_Thrust_Count, 0, Max_Thrusts); }

// Fractions of the capacities become forces (mode 1 or less), then only the thrusts strictly
// between the tensile and the compressive capacity stay, in their order.
void Keep_Thrusts_Within_Capacities() {
    MC_Request_Type& r = MC_Request;
    const double Pc = Section_Strain_State.Nominal_Axial_Capacity;
    const double Pt = Section_Strain_State.Nominal_Tensile_Capacity;
    const int n = Request_Count();
    if (Run_Options.i_Axial_Thrust_Mode <= 1) {
        for (int j = 1; j <= n; ++j) {
            const double P = r.MC_Input_Thrusts(j);
            r.MC_Input_Thrusts(j) = P >= 0.0 ? P * Pc : std::fabs(P) * Pt;
        }
    }
    int kept = 0;
    for (int j = 1; j <= n; ++j) {
        const double P = r.MC_Input_Thrusts(j);
        if (Pt < P && P < Pc) r.MC_Input_Thrusts(++kept) = P;
    }
    for (int j = kept + 1; j <= Max_Thrusts; ++j) r.MC_Input_Thrusts(j) = 0.0;
    r.i_MC_Input_Thrust_Count = kept;
    Axial_Thrust_List.i_Number_of_Thrusts = kept;
    Write_Thrust_List(Thrust_List_Source::Bending_Only, kept < n);
}

// The first thrust beyond a capacity stops the computation with its block.
bool Thrusts_Within(const Message_Block& compression, const Message_Block& tension) {
    const double Pc = Section_Strain_State.Nominal_Axial_Capacity;
    const double Pt = Section_Strain_State.Nominal_Tensile_Capacity;
    const std::string& force = Section_Report_Labels.Label_Section_Force;
    for (int j = 1; j <= Request_Count(); ++j) {
        const double P = MC_Request.MC_Input_Thrusts(j);
        if (P > Pc) {
            Report_Message_Block(compression, {j, P, force, Pc, force});
            return false;
        }
        if (P < Pt) {
            Report_Message_Block(tension, {j, P, force, Pt, force});
            return false;
        }
    }
    return true;
}

// The compression loads of the buckling analysis, in the force unit of the section analysis.
bool Buckling_Loads_Within() {
    const double Pc = Section_Strain_State.Nominal_Axial_Capacity;
    const double scale = Section_Codes.i_MC_Units == MC_Units_US ? 1000.0 : 1.0;
    const double minimum = Analysis_Controls.Buckling_Min_Load / scale;
    const double maximum = Analysis_Controls.Buckling_Max_Load / scale;
    const std::string& force = Section_Report_Labels.Label_Section_Force;
    if (minimum > Pc) {
        Report_Message_Block(Section_Messages.Error_49_Buckling_Minimum, {minimum, force, Pc, force});
        return false;
    }
    if (maximum > Pc) {
        Report_Message_Block(Section_Messages.Error_50_Buckling_Maximum, {maximum, force, Pc, force});
        return false;
    }
    return true;
}

}  // namespace

bool Prepare_MC_Thrust_List() {
    const int analysis = Run_Options.i_Analysis_Type;
    if (analysis == 2) {
        Keep_Thrusts_Within_Capacities();
        return true;
    }
    if (analysis != 3) {
        Write_Thrust_List(Thrust_List_Source::None, false);
        return true;
    }
    if (Is_True(Run_Status.ib_UseLRFD)) {
        if (!Thrusts_Within(Section_Messages.Error_26_LRFD_Compression, Section_Messages.Error_27_LRFD_Tension))
            return false;
        Write_Thrust_List(Thrust_List_Source::LRFD, false);
        return true;
    }
    if (Is_True(Run_Status.ib_ComputePileBuckling) && !Buckling_Loads_Within()) return false;
    if (!Thrusts_Within(Section_Messages.Error_24_Compression, Section_Messages.Error_25_Tension)) return false;
    Write_Thrust_List(Thrust_List_Source::Pile_Analysis, false);
    return true;
}
