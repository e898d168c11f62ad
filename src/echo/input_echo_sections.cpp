// The short sections of the input echo that the echo driver writes itself: the controls of the
// stiffness-matrix and pushover analyses, the ground slope and pile batter, the p-y modifiers,
// the lateral soil movements, the loading type (with the range check of the cycles) and the
// side resistance along the pile. Values are printed as the input gave them.
// Reads Analysis_Controls, Pile_Geometry, PY_Modifier_Table, Soil_Movement, Load_Case_Table,
// Tip_And_Side_Curves, Number_of_Cycles and the unit labels; records Input Data Error 28.
#include "echo/input_echo_sections.h"

#include <string>

#include "records/node_arrays.h"
#include "records/analysis_controls.h"
#include "records/pile_geometry.h"
#include "records/problem_data.h"
#include "records/py_input_tables.h"
#include "records/tip_and_side_curves.h"
#include "records/unit_labels.h"
#include "echo/echo_errors.h"
#include "echo/echo_lines.h"
#include "base/edit_format.h"
#include "base/report_writer.h"
#include "records/section_codes.h"

namespace {

void Write_Soil_Movement_Table(int profile) {
    const Soil_Movement_Type& s = Soil_Movement;
    Write_Text_Line(Unit_Report, "Point       Depth X     Soil Movement");
    Write_Formatted(Unit_Report, "(' No.',T16,A,T31,A)",
                    {Trimmed(Unit_Labels.Label_Length), Trimmed(Unit_Labels.Label_Internal_Length)});
    Write_Text_Line(Unit_Report, "-----     ----------    -------------");
    const int points = Count_Within(s.i_Soil_Move_Points(profile), Max_Soil_Move_Points);
    for (int k = 1; k <= points; ++k) {
        Write_Formatted(Unit_Report, "(I3,2X,F15.5,F15.5)",
                        {k, s.Soil_Move_Depth(k, profile), s.Soil_Move_Value(k, profile)});
    }
}

}  // namespace

void Write_Kmatrix_Control_Data() {
    const Analysis_Controls_Type& c = Analysis_Controls;
    Write_Heading("Control Data for Pile-head Stiffness Computations");
    switch (c.i_Kmatrix_Method) {
        case 0:
            Write_Formatted(Unit_Report, "(A,/)", {"  Computation Method 0 - Use loads from Load Case 1"});
            break;
        case 1:
            Write_Formatted(Unit_Report, "(A,/)",
                            {"  Computation Method 1 - Use maximum displacements computed for Load Case 1"});
            break;
        case 2:
            Write_Formatted(Unit_Report, "(A,/)",
                            {"  Computation Method 2 - Use user-specified maximum pile-head displacements"});
            Write_Value_Line("  - Maximum pile-head displacement", c.Kmatrix_Max_Deflection,
                             Trimmed(Unit_Labels.Label_Internal_Length));
            Write_Formatted(Unit_Report, "(A,T56,'= ',$)", {"  - Maximum pile-head rotation    "});
            Write_Real_Field(c.Kmatrix_Max_Rotation, 12);
            Write_Formatted(Unit_Report, "(A)", {" radians"});
            break;
        default:
            break;  // an unknown method has no line of its own
    }
    Write_Count_Line("  Number of K-matrix points to generate", c.i_Kmatrix_Points);
    if (c.i_Kmatrix_Distribution == 0) {
        Write_Text_At_Value_Column("  Point distribution method", "= logarithmic distribution");
    } else if (c.i_Kmatrix_Distribution == 1) {
        Write_Text_At_Value_Column("  Point distribution method", "= arithmetic distribution");
    }
    Write_Formatted(Unit_Report, "(/)");
}

void Write_Pushover_Control_Data() {
    const Analysis_Controls_Type& c = Analysis_Controls;
    Write_Heading("Control Data for Pushover Analysis");
    const char* const fixity[3] = {"= free head", "= fixed head", "= free and fixed head"};
    if (c.i_Pushover_Fixity >= 0 && c.i_Pushover_Fixity <= 2) {
        Write_Text_At_Value_Column("Pile-head fixity condition", fixity[c.i_Pushover_Fixity]);
    }
    if (c.i_Pushover_Distribution < 2) {
        Write_Count_Line("Number of pushover points to generate", c.i_Pushover_Steps);
        if (c.i_Pushover_Distribution == 0) {
            Write_Formatted(Unit_Report, "(A,T56,A,/)", {"Pushover point distribution method", "=  logarithmic"});
        } else if (c.i_Pushover_Distribution == 1) {
            Write_Formatted(Unit_Report, "(A,T56,A,/)", {"Pushover point distribution method", "=   arithmetic"});
        }
        Write_Value_Line("Minimum pushover pile-head deflection", c.Pushover_Min_Deflection,
                         Trimmed(Unit_Labels.Label_Internal_Length));
        Write_Value_Line("Maximum pushover pile-head deflection", c.Pushover_Max_Deflection,
                         Trimmed(Unit_Labels.Label_Internal_Length));
    } else {
        const int steps = Count_Within(c.i_Pushover_Steps, Max_Study_Points);
        Write_Formatted(Unit_Report, "(/,A,I0,/)",
                        {"  Number of user-defined pushover displacement values = ", c.i_Pushover_Steps});
        Write_Text_Line(Unit_Report, "     Point          Displacement");
        Write_Formatted(Unit_Report, "(A,T26,A)", {"      No.", Trimmed(Unit_Labels.Label_Internal_Length)});
        Write_Text_Line(Unit_Report, "  ------------      ------------");
        for (int k = 1; k <= steps; ++k) {
            Write_Integer_Field(k, 9);
            Write_Indent(11);
            Write_Real_Field(c.Pushover_Deflections(k), 12);
            Write_Line_End();
        }
    }
    Write_Formatted(Unit_Report, "(/)");
}

void Write_Slope_And_Batter() {
    const double pi = Section_Codes.Pi;
    Write_Heading("Ground Slope and Pile Batter Angles");
    const double slope = Pile_Geometry.Ground_Slope_Angle;
    const double batter = Pile_Geometry.Pile_Batter_Angle;
    Write_Formatted(Unit_Report, "(A,T56,'= ',F12.3,A)", {"Ground Slope Angle", 180.0 * slope / pi, " degrees"});
    Write_Formatted(Unit_Report, "(T56,'= ',F12.3,A,/)", {slope, " radians"});
    Write_Formatted(Unit_Report, "(A,T56,'= ',F12.3,A)", {"Pile Batter Angle", 180.0 * batter / pi, " degrees"});
    Write_Formatted(Unit_Report, "(T56,'= ',F12.3,A,/,/)", {batter, " radians"});
}

void Write_PY_Modifiers() {
    const PY_Modifier_Table_Type& t = PY_Modifier_Table;
    Write_Heading("p-y Modification Factors for Group Action");
    Write_Formatted(Unit_Report, "(A,I0,A,/)",
                    {"Distribution of p-y modifiers with depth defined using ", t.i_Number_of_PYMod_Points, " points"});
    Write_Text_Line(Unit_Report, "Point      Depth X         p-mult         y-mult");
    Write_Formatted(Unit_Report, "(A,A)", {" No.          ", Trimmed(Unit_Labels.Label_Length)});
    Write_Text_Line(Unit_Report, "-----     ----------     ----------     ----------");
    const int points = Count_Within(t.i_Number_of_PYMod_Points, Max_PYMod_Points);
    for (int k = 1; k <= points; ++k) {
        Write_Formatted(Unit_Report, "(I3,F17.3,F15.4,F15.4)", {k, t.XPYMod(k), t.PMult(k), t.YMult(k)});
    }
    Write_Formatted(Unit_Report, "(/)");
}

void Write_Soil_Movements_All_Cases() {
    Write_Heading("Lateral Soil Movements Applied to All Load Cases");
    Write_Formatted(Unit_Report, "(A,I0,A,/)", {"Profile of soil movement with depth defined using ",
                                                Soil_Movement.i_Soil_Move_Points(0), " points"});
    Write_Soil_Movement_Table(0);
    Write_Formatted(Unit_Report, "(/)");
}

void Write_Soil_Movements_Each_Case() {
    Write_Heading("Lateral Soil Movements Applied to Individual Load Cases");
    const int cases = Count_Within(Load_Case_Table.i_Number_of_Loads, Max_DL_Profiles);
    for (int lc = 1; lc <= cases; ++lc) {
        Write_Formatted(Unit_Report, "(A,I0,A,I0,A,/)",
                        {"Profile of soil movement with depth for load case ", lc, " defined using ",
                         Soil_Movement.i_Soil_Move_Points(lc), " points"});
        Write_Soil_Movement_Table(lc);
        Write_Blank_Line(Unit_Report);
    }
    Write_Blank_Line(Unit_Report);
}

void Write_Cyclic_Loading() {
    const double cycles = Analysis_Scalars.Number_of_Cycles;
    Write_Heading("Cyclic Loading Type");
    Write_Formatted(Unit_Report, "(A,/)",
                    {"Cyclic loading criteria were used for computation of p-y curves for all analyses."});
    // The cycles are a real number, printed cut to an integer.
    Write_Formatted(Unit_Report, "(A,I0,/)", {"Number of cycles of loading = ", cycles});
    // Not-a-number cycles fail as well: they lie in no range.
    if (!(cycles >= 2.0 && cycles <= 5000.0)) {
        Report_Message_Block(Echo_Errors.Error_28, {cycles});
    }
}

void Write_Static_Loading() {
    Write_Heading("Static Loading Type");
    Write_Formatted(Unit_Report, "(A,/,/)",
                    {"Static loading criteria were used when computing p-y curves for all analyses."});
}

void Write_Side_Resistance() {
    const Tip_And_Side_Curves_Type& t = Tip_And_Side_Curves;
    Write_Heading("Side Resistance Data along Pile");
    // The column words stand where the tip-moment table has its own.
    Write_Formatted(Unit_Report, "('Point',T13,'Depth',T34,'Side Resistance')");
    Write_Formatted(Unit_Report, "(' No.',T15,A,T35,A)",
                    {Trimmed(Unit_Labels.Label_Internal_Length), Trimmed(Unit_Labels.Label_Stress)});
    Write_Text_Line(Unit_Report, "-----     ------------     ---------------");
    const int points = Count_Within(t.i_Side_Resistance_Points, Max_Tip_Side_Points);
    for (int k = 1; k <= points; ++k) {
        Write_Formatted(Unit_Report, "(I4,2X,F13.6,8X,F12.3)",
                        {k, t.Side_Resistance_Depth(k), t.Side_Resistance_Value(k)});
    }
    Write_Formatted(Unit_Report, "(/)");
}
