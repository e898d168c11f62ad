// The echo of the input into the report: the sections in their fixed order, the cross-checks
// of data from more than one block (Input Data Errors 17 to 22, 24 and 69), and the circle
// constant of the section analysis. Runs once per call, after the reader and before the unit
// conversion, so every value is printed as the input gave it.
// Writes Section_Codes.Pi and the run error code; the section writers it calls complete the
// derived data the analysis reads (tolerance default, user bending curves, layer tops, LRFD
// thrusts, output depths).
#include "echo/input_echo.h"

#include <cmath>
#include <string>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/py_input_tables.h"
#include "records/soil_layer_table.h"
#include "records/title_lines.h"
#include "records/unit_labels.h"
#include "echo/echo_errors.h"
#include "echo/echo_lines.h"
#include "echo/echo_sections.h"
#include "base/edit_format.h"
#include "echo/input_echo_sections.h"
#include "base/limits.h"
#include "base/message_block.h"
#include "base/run_status.h"
#include "records/section_codes.h"

namespace {

void Write_Problem_Title() {
    Write_Heading("Problem Title");
    for (int k = 1; k <= 5; ++k) {
        // Each title line is a 256-character text, printed whole.
        Write_Text_Line(Unit_Report, Padded(Title_Lines(k), Stored_Text_Length));
    }
    Write_Formatted(Unit_Report, "(/)");
}

// The sections of a pile analysis between the pile structure and the checks.
void Write_Analysis_Sections() {
    const Run_Status_Type& r = Run_Status;
    if (Is_True(r.ib_ComputeKmatrix)) Write_Kmatrix_Control_Data();
    if (Is_True(r.ib_ComputePushover)) Write_Pushover_Control_Data();
    if (Is_True(r.ib_ComputePileBuckling)) Write_Buckling_Control_Data();
    Write_Slope_And_Batter();
    Write_Soil_And_Rock_Layering();
    if (Is_True(r.ib_UsePYModifiers)) Write_PY_Modifiers();
    if (Is_True(r.ib_Soil_Move_One)) Write_Soil_Movements_All_Cases();
    if (Is_True(r.ib_Soil_Move_All)) Write_Soil_Movements_Each_Case();
    if (Is_True(r.ib_Cyclic_Loading)) {
        Write_Cyclic_Loading();
    } else {
        Write_Static_Loading();
    }
    if (Is_True(r.ib_Dist_Load_One) || Is_True(r.ib_Dist_Load_All)) Write_Distributed_Loads();
    if (Is_True(r.ib_UseLRFD)) {
        Write_LRFD_Loading_Groups();
    } else {
        Write_Pile_Head_Loading();
    }
    if (Is_True(r.ib_UseTipShear)) Write_Tip_Shear_Curve();
    if (Is_True(r.ib_UseTipMoment)) Write_Tip_Moment_Curve();
    if (Is_True(r.ib_UseSideResistanceMoment)) Write_Side_Resistance();
    if (Run_Options.i_PrintPYCurves == 1) Write_PY_Output_Depths();
}

// Returns false after recording an error.
bool Check_Property_Points() {
    const int count = Analysis_Scalars.i_Number_of_Property_Points;
    if (count >= 2 && count <= Max_Property_Points) return true;
    Write_Message_Block(Echo_Errors.Error_17, {count});
    if (count == 1) Write_Message_Block(Echo_Errors.Error_17_One_Point);
    Record_Message_Code(Echo_Errors.Error_17);
    return false;
}

// The checks of a pile analysis on the soil profile, the p-multipliers and the cycles.
// Returns false after recording an error.
bool Check_Soil_Profile() {
    const Soil_Layer_Table_Type& soil = Soil_Layer_Table;
    const double pile_length = Pile_Geometry.Pile_Length;
    const double ground = Analysis_Scalars.XGround;
    const int layers = soil.i_Number_of_Layers;
    // Without layers there is no lowest layer to compare with the tip.
    if (layers < 1) {
        Report_Message_Block(Echo_Errors.Error_24, {pile_length});
        return false;
    }
    const int entered = Count_Within(layers, Max_Layers);
    for (int l = 1; l <= entered; ++l) {
        if (soil.XLayerBottom(l) < soil.XLayerTop(l)) {
            const std::string unit = Trimmed(Unit_Labels.Label_Length);
            Report_Message_Block(Echo_Errors.Error_35, {l, soil.XLayerBottom(l), unit, soil.XLayerTop(l), unit});
            return false;
        }
    }
    const double bottom = soil.XLayerBottom(entered);
    if (pile_length > bottom) {
        Report_Message_Block(Echo_Errors.Error_18, {bottom, pile_length});
        return false;
    }
    // The nodes are placed by their vertical depth, so the tip is compared at its vertical depth.
    const double tip = std::cos(Pile_Geometry.Pile_Batter_Angle) * pile_length;
    if (tip < ground) {
        Report_Message_Block(Tip_Above_Ground_Error, {ground, tip});
        return false;
    }
    const double first_gamma = soil.XGamma_Point(1);
    if (first_gamma > ground) {
        Report_Message_Block(Echo_Errors.Error_19, {first_gamma, ground});
        return false;
    }
    if (!(first_gamma == ground)) {  // shallower, or not comparable
        Report_Message_Block(Echo_Errors.Error_20, {first_gamma, ground});
        return false;
    }
    if (Is_True(Run_Status.ib_UsePYModifiers) && ground > PY_Modifier_Table.XPYMod(1)) {
        Report_Message_Block(Echo_Errors.Error_21, {PY_Modifier_Table.XPYMod(1), ground});
        return false;
    }
    const double cycles = Analysis_Scalars.Number_of_Cycles;
    if (Is_True(Run_Status.ib_Cyclic_Loading) && cycles < 2.0) {
        Report_Message_Block(Echo_Errors.Error_22, {cycles});
        return false;
    }
    return true;
}

}  // namespace

void Write_Input_Echo() {
    Section_Codes.Pi = 3.141592653589793;
    Write_Formatted(Unit_Messages, "(A,/)", {"Output of input data begun"});
    Write_Banner_And_Files();
    Write_Date_And_Time();
    Write_Problem_Title();
    Write_Program_Options();
    Write_Pile_Structure_Echo();
    // The sections report their own errors and the echo goes on; the checks below stop it.
    const bool bending_only = Run_Options.i_Analysis_Type == 2;
    if (!bending_only) Write_Analysis_Sections();

    if (!Check_Property_Points()) return;
    if (!bending_only && !Check_Soil_Profile()) return;
    Write_Formatted(Unit_Messages, "(A,/)", {"Output of input data completed"});
}
