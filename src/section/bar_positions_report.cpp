// The smallest clear spacing between the bars of the current section and the report block of
// their dimensions and positions.
// Writes the report; reads the working bar list, layout flags, aggregate size of
// Section_Geometry and i_MC_Units.
#include "section/bar_positions_report.h"

#include <cmath>

#include "base/edit_format.h"
#include "base/report_writer.h"
#include "records/section_codes.h"
#include "section/section_geometry.h"

namespace {

const char* const Title_Bar_Positions = "Reinforcing Bar Dimensions and Positions Used in Computations:";
const char* const Header_Names = "     Bar          Bar Diam.      Bar Area          X              Y     ";
const char* const Header_Units_US = "    Number         inches         sq. in.        inches         inches  ";
const char* const Header_Units_SI = "    Number         meters         sq. m.         meters         meters  ";
const char* const Header_Dashes = "  ----------     ----------     ----------     ----------     ----------";
const char* const Note_Computed = "NOTE: The positions of the above rebars were computed by Veska";
const char* const Note_Offset = "NOTE: The positions of the above rebars were input by the user and offset was applied";
const char* const Note_Input = "NOTE: The positions of the above rebars were input by the user";

constexpr double Smallest_Spacing = 0.0001;  // a pair closer than this is taken as touching

int Bar_Count() {
    const int n = Section_Geometry.NumBars;
    return n < Max_List_Points ? n : Max_List_Points;
}

double Clear_Spacing(int p, int q) {
    const Section_Geometry_Type& g = Section_Geometry;
    const double dx = g.Xbar(p) - g.Xbar(q);
    const double dy = g.Ybar(p) - g.Ybar(q);
    return std::sqrt(dx * dx + dy * dy) - (g.Dbar(p) + g.Dbar(q)) / 2.0;
}

bool Generated_Layout() {
    const Section_Geometry_Type& g = Section_Geometry;
    return Is_True(g.b_Work_Rebar_Circle) || Is_True(g.b_Work_Rebar_Rectangular);
}

// A coordinate within 1e-5 of the centre is written as 0.0 in F12.5.
void Write_Coordinate(double v) {
    if (std::fabs(v) > 9.9999e-6) {
        Write_Real_Field(v, 12);
    } else {
        Write_Formatted(Unit_Report, "(F12.5,$)", {0.0});
    }
}

}  // namespace

void fn_Min_Bar_Clear_Spacing(double& S, int& I, int& J) {
    const Section_Geometry_Type& g = Section_Geometry;
    const int n = Bar_Count();
    if (n < 2) {
        S = 0.0;
        I = J = g.NumBars;
        return;
    }
    const int m = g.i_Work_Bars_per_Bundle;
    const bool bundles = Generated_Layout() && m > 1;
    // the first pair of the order of visit stands when no pair is apart
    I = 1;
    J = bundles ? m + 1 : 2;
    if (J > n) J = n;
    S = Clear_Spacing(I, J);
    bool found = false;
    for (int p = 1; p <= n; ++p) {
        for (int q = 1; q <= n; ++q) {
            if (q == p) continue;
            if (bundles && (p - 1) / m == (q - 1) / m) continue;
            const double c = Clear_Spacing(p, q);
            if (c > Smallest_Spacing && (!found || c < S)) {
                S = c;
                I = p;
                J = q;
                found = true;
            }
        }
    }
}

void Write_Rebar_Positions() {
    const Section_Geometry_Type& g = Section_Geometry;
    const int n = Bar_Count();
    if (n < 1) return;
    const int units = Section_Codes.i_MC_Units;
    if (units == MC_Units_US || units == MC_Units_SI) {
        Write_Text_Line(Unit_Report, Title_Bar_Positions);
        Write_Blank_Line(Unit_Report);
        Write_Text_Line(Unit_Report, Header_Names);
        Write_Text_Line(Unit_Report, units == MC_Units_US ? Header_Units_US : Header_Units_SI);
        Write_Text_Line(Unit_Report, Header_Dashes);
    }
    const bool circle = Is_True(g.b_Work_Rebar_Circle);
    for (int i = 1; i <= n; ++i) {
        Write_Integer_Field(i, 7);
        Write_Indent(8);
        Write_Real_Field(g.Dbar(i), 12);
        Write_Indent(3);
        Write_Real_Field(circle ? g.Single_Bar_Area : g.BarArea(i), 12);
        Write_Indent(3);
        Write_Coordinate(g.Xbar(i));
        Write_Indent(3);
        Write_Coordinate(g.Ybar(i));
        Write_Line_End();
    }
    Write_Blank_Line(Unit_Report);
    Write_Blank_Line(Unit_Report);
    const char* note = Generated_Layout() ? Note_Computed : Is_True(g.b_Cage_Offset) ? Note_Offset : Note_Input;
    Write_Text_Line(Unit_Report, note);
    Write_Blank_Line(Unit_Report);
    if (n < 2) return;
    double S = 0.0;
    int I = 0;
    int J = 0;
    fn_Min_Bar_Clear_Spacing(S, I, J);
    if (units == MC_Units_US) {
        Write_Formatted(Unit_Report, "(A,F6.3,A)", {"Minimum spacing between any two bars not equal to zero = ", S, " inches"});
    } else {
        Write_Formatted(Unit_Report, "(A,F6.2,A)",
                        {"Minimum spacing between any two bars not equal to zero = ", 1000.0 * S, " millimeters"});
    }
    Write_Formatted(Unit_Report, "(A,I0,A,I0,A)", {"between bars ", I, " and ", J, "."});
    Write_Blank_Line(Unit_Report);
    if (g.Aggregate_Size != 0.0) {
        Write_Formatted(Unit_Report, "(A,F0.2)", {"Ratio of bar spacing to maximum aggregate size = ", S / g.Aggregate_Size});
        Write_Blank_Line(Unit_Report);
    }
}
