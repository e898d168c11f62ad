// The echo of the tip resistance curves and of the depths of printed p-y curves. The tip curves
// must start at zero and increase (Input Data Error 50); the output depths are kept only when
// they lie between the ground surface and the pile tip (Input Data Errors 29 and 30), and a
// kept depth turns the printing of p-y curves on. Values in input units.
// Writes PY_Output_Depths (kept depths moved to the front, their count) and i_PrintPYCurves;
// reads Tip_And_Side_Curves, XGround, Pile_Length, Pile_Batter_Angle and the unit labels.
#include <cmath>
#include <string>
#include <string_view>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/py_input_tables.h"
#include "records/tip_and_side_curves.h"
#include "records/unit_labels.h"
#include "echo/echo_lines.h"
#include "echo/echo_sections.h"
#include "base/edit_format.h"
#include "echo/load_echo_errors.h"
#include "base/report_writer.h"
#include "base/run_status.h"

namespace {

const char* const Title_Tip_Shear = "Shear Resistance Curve at Pile Tip";
const char* const Header_Tip_Shear = "Point     Displacement     Tip Shear Force";
const char* const Title_Tip_Moment = "Moment Resistance Curve at Pile Tip";
const char* const Header_Tip_Moment = "Point       Rotation             Tip Moment";
const char* const Rule_Tip_Curve = "-----     ------------     ---------------";
const char* const Label_Point_No = " No.";
const char* const Label_Radians = "RAD";

const char* const Title_Output_Depths = "Specified Depths for Output of p-y Curves";
const char* const Text_Depth_Count = "Lateral load-transfer (p-y) curves are computed and output at ";
const char* const Text_Depths = " depths.";
const char* const Note_Depths_1 = "(Note that load-transfer values are computeded at the specified depths and ";
const char* const Note_Depths_2 = "may differ from values computed at nodal points )";
const char* const Header_Depths = "Depth      Depth Below Pile Head      Depth Below Ground Surface";
const char* const Rule_Depths = "-----      ---------------------      --------------------------";
const char* const Label_Ground_Depth = "Depth of ground surface below top of pile = ";

// A curve's abscissas must start at zero and increase strictly; a value that cannot be
// compared (not a number) fails as well. Reports the first failing point and returns false.
template <class Column>
bool Curve_Starts_At_Zero_And_Rises(const Column& x, int n, const Message_Block& first, const Message_Block& later) {
    if (!(x(1) == 0.0)) {
        Report_Message_Block(first);
        return false;
    }
    for (int k = 2; k <= n; ++k) {
        if (!(x(k - 1) < x(k))) {
            Report_Message_Block(later, {k});
            return false;
        }
    }
    return true;
}

}  // namespace

void Write_Tip_Shear_Curve() {
    const Tip_And_Side_Curves_Type& T = Tip_And_Side_Curves;
    Write_Heading(Title_Tip_Shear);
    Write_Text_Line(Unit_Report, Header_Tip_Shear);
    Write_Formatted(Unit_Report, "(A,T16,A,T36,A)",
                    {Label_Point_No, Trimmed(Unit_Labels.Label_Internal_Length), Trimmed(Unit_Labels.Label_Force)});
    Write_Text_Line(Unit_Report, Rule_Tip_Curve);
    for (int k = 1; k <= T.i_Tip_Shear_Points; ++k) {
        Write_Formatted(Unit_Report, "(I4,5X,F10.3,10X,F10.3)", {k, T.Tip_Shear_Y(k), T.Tip_Shear_V(k)});
    }
    // Only the displacements are checked: the finite-difference pass interpolates the force
    // against them.
    if (!Curve_Starts_At_Zero_And_Rises(T.Tip_Shear_Y, T.i_Tip_Shear_Points, Load_Echo_Errors.Error_50_Shear_First,
                                        Load_Echo_Errors.Error_50_Shear_Point))
        return;
    Write_Formatted(Unit_Report, "(/)");
}

void Write_Tip_Moment_Curve() {
    const Tip_And_Side_Curves_Type& T = Tip_And_Side_Curves;
    Write_Heading(Title_Tip_Moment);
    Write_Text_Line(Unit_Report, Header_Tip_Moment);
    Write_Formatted(Unit_Report, "(A,T15,A,T35,A)",
                    {Label_Point_No, Label_Radians, Trimmed(Unit_Labels.Label_Moment)});
    Write_Text_Line(Unit_Report, Rule_Tip_Curve);
    for (int k = 1; k <= T.i_Tip_Moment_Points; ++k) {
        Write_Formatted(Unit_Report, "(I4,2X,F13.6,8X,F12.3)", {k, T.Tip_Moment_Rotation(k), T.Tip_Moment_M(k)});
    }
    if (!Curve_Starts_At_Zero_And_Rises(T.Tip_Moment_Rotation, T.i_Tip_Moment_Points,
                                        Load_Echo_Errors.Error_50_Moment_First, Load_Echo_Errors.Error_50_Moment_Point))
        return;
    Write_Formatted(Unit_Report, "(/)");
}

void Write_PY_Output_Depths() {
    PY_Output_Depths_Type& P = PY_Output_Depths;
    const double ground = Analysis_Scalars.XGround;
    const std::string length = Trimmed(Unit_Labels.Label_Length);
    Write_Heading(Title_Output_Depths);

    // Depths stay as entered (ft or m), so the tip is compared as a vertical depth below the
    // head in the same unit.
    const int n = P.i_Number_of_PY_Output_Depths;
    Run_Options.i_PrintPYCurves = 0;
    P.i_Number_of_PY_Output_Depths = 0;
    const double tip = std::cos(Pile_Geometry.Pile_Batter_Angle) * Pile_Geometry.Pile_Length;
    for (int k = 1; k <= n; ++k) {
        const double d = P.PY_Output_Record(k).Depth;
        if (d >= ground && d >= 0.0 && d <= tip) {
            P.i_Number_of_PY_Output_Depths = P.i_Number_of_PY_Output_Depths + 1;
            P.PY_Output_Record(P.i_Number_of_PY_Output_Depths).Depth = d;
            Run_Options.i_PrintPYCurves = 1;
        } else if (d > tip) {
            Report_Message_Block(Load_Echo_Errors.Error_30, {k, d, length, tip, length});
            return;
        } else {
            // Above the ground surface, above the pile head, or not a number.
            Report_Message_Block(Load_Echo_Errors.Error_29);
            return;
        }
    }

    Write_Formatted(Unit_Report, "(A,I0,A)", {Text_Depth_Count, P.i_Number_of_PY_Output_Depths, Text_Depths});
    Write_Text_Line(Unit_Report, Note_Depths_1);
    Write_Formatted(Unit_Report, "(A,/,/)", {Note_Depths_2});
    Write_Text_Line(Unit_Report, Header_Depths);
    Write_Formatted(Unit_Report, "(A,T22,A,T49,A)", {Label_Point_No, length, length});
    Write_Text_Line(Unit_Report, Rule_Depths);
    for (int k = 1; k <= P.i_Number_of_PY_Output_Depths; ++k) {
        const double d = P.PY_Output_Record(k).Depth;
        Write_Formatted(Unit_Report, "(I3,F22.3,F27.3)", {k, d, d - ground});
    }
    // The ground depth is written left-adjusted, as its F15.4 field without the leading blanks.
    const std::string field = Format_Fixed_Field(ground, 15, 4, Unit_Report.Symbol);
    const std::size_t first = field.find_first_not_of(' ');
    const std::string ground_text = first == std::string::npos ? std::string() : field.substr(first);
    Write_Formatted(Unit_Report, "(/,A,A,1X,A)", {Label_Ground_Depth, Trimmed(ground_text), length});
    Write_Formatted(Unit_Report, "(/)");
}
