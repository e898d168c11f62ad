// The keyword reader: takes the input file from the line after the header word through "END",
// hands each keyword block to its reader, and after "END" reports the first value outside its
// range (Input Data Error 36), checks that a pile analysis has its mesh and iteration controls
// and has the axial thrust list built.
// Writes Run_Status.ib_Use_Opposite_Direction and, through the block readers, the problem data.
#include <string>

#include "records/node_arrays.h"
#include "input/block_readers.h"
#include "input/free_form_reader.h"
#include "input/input_errors.h"
#include "input/input_ranges.h"
#include "input/input_reader.h"
#include "records/pile_geometry.h"
#include "base/edit_format.h"
#include "base/run_status.h"

namespace {

struct Keyword_Entry {
    const char* Keyword;
    void (*Reader)();  // nullptr for "END"
};

// Tested in this order; the first keyword equal to the line wins.
const Keyword_Entry Keyword_Table[] = {
    {"TITLE", Read_Title_Block},
    {"OPTIONS", Read_Options_Block},
    {"SECTIONS", Read_Sections_Block},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    {"AXIAL THRUST LOADING", Read_Axial_Thrust_Loading},
    {"SOIL LAYERS", Read_Soil_Layers},
    {"TIP SHEAR", Read_Tip_Shear_Block},
    {"TIP MOMENT", Read_Tip_Moment_Block},
    {"SIDE RESISTANCE", Read_Side_Resistance_Block},
    {"PILE BATTER AND SLOPE", Read_Pile_Batter_And_Slope},
    {"GROUPEFF", Read_PY_Modifier_Block},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors},
    {"LOADING", Read_Loading_Block},
    {"SOIL MOVEMENTS", Read_Soil_Movements},
    {"GROUP EFFECT FACTORS", Read_PY_Modifier_Block},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths_Block},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness_Block},
    {"PILE PUSHOVER ANALYSIS  DATA", Read_Pushover_Block},
    {"DATA PILE BUCKLING ANALYSIS", Read_Buckling_Block},
    {"END", nullptr},
};

const Keyword_Entry* Find_Keyword(const std::string& text) {
    for (const Keyword_Entry& entry : Keyword_Table) {
        if (text == entry.Keyword) return &entry;
    }
    return nullptr;
}

// The mesh, the iteration loop and the deflection test of a pile analysis divide by or compare
// with these three values, and nothing gives them a default: a run whose OPTIONS block leaves one
// out holds zero. Each one missing gets its own block; the run then stops.
void Check_Pile_Analysis_Controls() {
    const Run_Options_Type& o = Run_Options;
    const bool increments_valid = o.i_Number_of_Pile_Increments >= 40 && o.i_Number_of_Pile_Increments <= 500;
    const bool iterations_valid = o.i_Iterations_Limit >= 30 && o.i_Iterations_Limit <= 1000;
    const bool limit_valid = o.Max_Deflection_Limit > 0.0;
    // The node table of the full report steps through the nodes by the print increment.
    const bool increment_valid = !Is_True(Run_Status.ib_Full_Output) || Analysis_Scalars.i_Print_Increment >= 1;
    const struct {
        bool Valid;
        const char* Option;
    } controls[4] = {
        {increments_valid, "NumberPileIncrements"},
        {iterations_valid, "IterationsLimit"},
        {limit_valid, "MaxDeflectionLimit"},
        {increment_valid, "PrintSummaryOnly NO"},
    };
    bool any_missing = false;
    for (const auto& control : controls) {
        if (control.Valid) continue;
        Write_Message_Block(Input_Errors.Error_92, {control.Option});
        any_missing = true;
    }
    if (any_missing) Record_Message_Code(Input_Errors.Error_92);
}

// After "END": a value refused while reading, the checks of a pile analysis, then the thrust
// list of the moment-curvature tables. Without sections there is no pile to analyse; the echo
// reports that case.
void Finish_Reading() {
    Report_Input_Range_Refusal();
    if (Run_Status.i_Error_Code > 0) return;
    if (Pile_Geometry.i_Number_of_Sections <= 0) return;
    if (Run_Options.i_Analysis_Type != 2) {
        Check_Pile_Analysis_Controls();
        if (Run_Status.i_Error_Code > 0) return;
    }
    if (Is_True(Run_Status.ib_ComputeInteraction)) return;
    if (Is_True(Run_Status.ib_UseLRFD)) {
        Build_LRFD_Thrust_List();
    } else {
        Build_Axial_Thrust_List();
    }
}

}  // namespace

void Read_Input_File() {
    Write_Formatted(Unit_Messages, "(A,/)", {"Input of data begun"});
    Run_Status.ib_Use_Opposite_Direction = L_True;
    std::string line;
    for (;;) {
        if (!Read_Text_Line(line)) {
            // The file ended before "END".
            Report_Unrecognized_Line("");
            return;
        }
        const Keyword_Entry* entry = Find_Keyword(Trimmed(line));
        if (entry == nullptr) {
            Report_Unrecognized_Line(line);
            return;
        }
        if (entry->Reader == nullptr) break;
        entry->Reader();
        if (Run_Status.i_Error_Code > 0) return;
    }
    Finish_Reading();
}
