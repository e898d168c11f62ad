// The blocks "TIP SHEAR", "TIP MOMENT" and "SIDE RESISTANCE": a count, then one line per point
// with its number (not used) and two values. They are read whatever the options say; the
// finite-difference pass uses them only when their option is on. Side-resistance depths are
// entered in feet in US units and stored in inches; everything else stays as entered.
// Writes Tip_And_Side_Curves; reads IUNITS.
#include "input/block_readers.h"
#include "input/free_form_reader.h"
#include "input/input_errors.h"
#include "input/input_ranges.h"
#include "records/tip_and_side_curves.h"
#include "base/edit_format.h"
#include "base/run_status.h"

namespace {

using Curve_Column = Fixed_Array<double, 1, Max_Tip_Side_Points>;

// The count line, then, for a positive count, the progress line and the point lines. A count
// beyond the table would be written past its end: Input Error 91, like every count beyond its
// table. The resistances, y, cannot be below zero when the option that uses them is on; place
// names the point of the block.
// Returns false with i_Error_Code set after an error.
bool Read_Curve_Points(int& points, Curve_Column& x, Curve_Column& y, const char* progress, const char* counted,
                       const Input_Range& range, Range_Use use, const char* place) {
    int n = 0;
    if (!Read_Table_Count(n, Max_Tip_Side_Points, counted)) return false;
    points = n;
    if (n <= 0) return true;
    Write_Text_Line(Unit_Messages, progress);
    for (int k = 1; k <= n; ++k) {
        int number = 0;
        if (!Read_Statement({number, x(k), y(k)})) return false;
        Check_Input_Range(range, y(k), {place, 1, k}, use);
    }
    return true;
}

}  // namespace

void Read_Tip_Shear_Block() {
    Tip_And_Side_Curves_Type& T = Tip_And_Side_Curves;
    Read_Curve_Points(T.i_Tip_Shear_Points, T.Tip_Shear_Y, T.Tip_Shear_V, "Reading tip shear data",
                      "points of the tip shear curve", Input_Ranges.Tip_Shear, Range_Use::Tip_Shear,
                      "('Point ',I0,' of the TIP SHEAR block')");
}

void Read_Tip_Moment_Block() {
    Tip_And_Side_Curves_Type& T = Tip_And_Side_Curves;
    Read_Curve_Points(T.i_Tip_Moment_Points, T.Tip_Moment_Rotation, T.Tip_Moment_M, "Reading tip moment data",
                      "points of the tip moment curve", Input_Ranges.Tip_Moment, Range_Use::Tip_Moment,
                      "('Point ',I0,' of the TIP MOMENT block')");
}

// The side-resistance couples are built per node in the internal length unit, so US depths
// are turned from feet into inches once, here.
void Read_Side_Resistance_Block() {
    Tip_And_Side_Curves_Type& T = Tip_And_Side_Curves;
    if (!Read_Curve_Points(T.i_Side_Resistance_Points, T.Side_Resistance_Depth, T.Side_Resistance_Value,
                           "Reading Side Resistance Data", "points of the side resistance table",
                           Input_Ranges.Side_Resistance, Range_Use::Side_Resistance,
                           "('Point ',I0,' of the SIDE RESISTANCE block')"))
        return;
    const int n = T.i_Side_Resistance_Points;
    if (Run_Options.IUNITS == 1 && n > 0) {
        for (int k = 1; k <= n; ++k) T.Side_Resistance_Depth(k) = T.Side_Resistance_Depth(k) * 12.0;
    }
}
