// The SOIL MOVEMENTS block: lateral soil movement against depth, one profile for all cases or
// one per load case. Movements entered in millimetres in SI units are turned into metres here;
// depths stay as entered.
// Writes Soil_Movement (counts, depths, movements); reads IUNITS, i_Number_of_Loads and the
// soil-movement flags of Run_Status.
#include "input/block_readers.h"
#include "input/free_form_reader.h"
#include "input/input_errors.h"
#include "records/problem_data.h"
#include "base/edit_format.h"
#include "base/run_status.h"

namespace {

// Profile k: its count line, the check of 2..100 points, the point lines and the SI conversion.
// Returns false with i_Error_Code set after an error.
bool Read_Movement_Profile(int k) {
    Soil_Movement_Type& s = Soil_Movement;
    int m = 0;
    if (!Read_Statement({m})) return false;
    if (m < 2 || m > Max_Soil_Move_Points) {
        Report_Message_Block(Input_Errors.Error_53, {m});
        return false;
    }
    s.i_Soil_Move_Points(k) = m;
    for (int i = 1; i <= m; ++i) {
        int number = 0;
        if (!Read_Statement({number, s.Soil_Move_Depth(i, k), s.Soil_Move_Value(i, k)})) return false;
    }
    if (Run_Options.IUNITS == 2) {
        for (int i = 1; i <= m; ++i) s.Soil_Move_Value(i, k) = s.Soil_Move_Value(i, k) / 1000.0;
    }
    return true;
}

}  // namespace

// Without "UseSoilMovement ONE" or "ALL" nothing is read; the block's lines then meet the
// keyword test.
void Read_Soil_Movements() {
    if (Is_True(Run_Status.ib_Soil_Move_One)) {
        Write_Text_Line(Unit_Messages, "Reading soil movement data");
        if (!Read_Movement_Profile(0)) return;
    }
    if (Is_True(Run_Status.ib_Soil_Move_All)) {
        Write_Text_Line(Unit_Messages, "Reading multiple soil movement profile data");
        for (int lc = 1; lc <= Load_Case_Table.i_Number_of_Loads; ++lc) {
            if (!Read_Movement_Profile(lc)) return;
        }
    }
}
