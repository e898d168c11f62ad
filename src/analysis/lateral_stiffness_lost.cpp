// Runtime Error 83, a pile that has lost its lateral stiffness under the axial thrust.
// Writes the report, the run-message file, Run_Status (i_Error_Code, i_Kept_Error_Code); reads
// FD_Pass_Work and the force label.
#include "analysis/lateral_stiffness_lost.h"

#include "analysis/fd_pass.h"
#include "base/edit_format.h"
#include "base/message_block.h"
#include "base/run_status.h"
#include "records/unit_labels.h"

namespace {

// Values: what lost its stiffness, the thrust and the force label.
const Message_Block Stiffness_Lost{
    Message_Kind::Runtime_Error, 83, Message_Files::Report_Then_Messages,
    {"", "", "**** Runtime Error No. 83 ****", "", "An error in the analysis was detected by the program. ", "",
     "Problem:  The axial thrust has taken away the lateral stiffness of the pile.", "",
     "          {A}", "          Axial thrust = {E12.4} {A}",
     "          The thrust is above the critical (buckling) load of the pile in this soil:",
     "          the solved system of the pile is not positive definite, and a solution",
     "          past this load has no physical meaning, whatever deflection it gives.", "",
     "Solution: Please check the axial thrust and the soil properties for accuracy, ",
     "          and reduce the thrust or increase the stiffness of the pile if necessary.", ""}};

}  // namespace

bool Lateral_Stiffness_Lost() { return Is_True(FD_Pass_Work.b_Lateral_Stiffness_Lost); }

void Report_Lateral_Stiffness_Lost(const std::string& what, double thrust) {
    Report_Message_Block(Stiffness_Lost, {what, thrust, Trimmed(Unit_Labels.Label_Force)});
    Run_Status.i_Kept_Error_Code = Run_Status.i_Error_Code;
}

void Report_Study_Stiffness_Lost(const std::string& what, double thrust) {
    Report_Lateral_Stiffness_Lost(what, thrust);
    Run_Status.i_Error_Code = 0;
}
