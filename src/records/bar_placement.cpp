// Generated bar and strand positions of a section: the circle and rectangular bar layouts with
// their Runtime Errors 39 to 44, and the two square strand layouts. Writes the caller's
// coordinate lists, the report (error blocks) and Run_Status.i_Error_Code.
#include "records/bar_placement.h"

#include <cmath>

#include "base/message_block.h"

namespace {

// The blocks of the placers, on the report only. The placers store their code themselves, without
// the report's sentence: they are called from the section analysis as well as from the reader,
// and the error ends the run at the caller's next check.
const Message_Block Bar_Wider_Than_Diameter{
    Message_Kind::Runtime_Error, 39, Message_Files::Report_Only,
    {"**** Runtime Error No. 39 ****", "", "Problem:  Input value for rebar diameter is greater than pile diameter.",
     "Solution: Correct the pile geometry data.", ""},
    {},
    Code_Recording::Code_Only};
const Message_Block Bar_Wider_Than_Width{
    Message_Kind::Runtime_Error, 39, Message_Files::Report_Only,
    {"**** Runtime Error No. 39 ****", "", "Problem:  Input value for rebar diameter is greater than pile width.",
     "Solution: Correct the pile geometry data.", ""},
    {},
    Code_Recording::Code_Only};
const Message_Block Bar_Wider_Than_Depth{
    Message_Kind::Runtime_Error, 39, Message_Files::Report_Only,
    {"**** Runtime Error No. 39 ****", "", "Problem:  Input value for rebar diameter is greater than pile depth.",
     "Solution: Correct the pile geometry data.", ""},
    {},
    Code_Recording::Code_Only};
const Message_Block No_Diameter{
    Message_Kind::Runtime_Error, 40, Message_Files::Report_Only,
    {"**** Runtime Error No. 40 ****", "", "Problem:  Input pile diameter is less than zero.",
     "Solution: Correct the pile geometry data.", ""},
    {},
    Code_Recording::Code_Only};
const Message_Block No_Width{
    Message_Kind::Runtime_Error, 40, Message_Files::Report_Only,
    {"**** Runtime Error No. 40 ****", "", "Problem:  Input pile width is less than zero.",
     "Solution: Correct the pile geometry data.", ""},
    {},
    Code_Recording::Code_Only};
const Message_Block No_Depth{
    Message_Kind::Runtime_Error, 40, Message_Files::Report_Only,
    {"**** Runtime Error No. 40 ****", "", "Problem:  Input pile depth is less than zero.",
     "Solution: Correct the pile geometry data.", ""},
    {},
    Code_Recording::Code_Only};
const Message_Block No_Cover{
    Message_Kind::Runtime_Error, 41, Message_Files::Report_Only,
    {"**** Runtime Error No. 41 ****", "", "Problem:  Clear cover over rebar is less than zero.",
     "Solution: Correct pile geometry data.", ""},
    {},
    Code_Recording::Code_Only};
const Message_Block Bundles_Out_Of_Range{
    Message_Kind::Runtime_Error, 42, Message_Files::Report_Only,
    {"**** Runtime Error No. 42 ****", "", "Problem:  Number of bar bundles is less than zero or greater than 300.",
     "Solution: Correct pile geometry data.", ""},
    {},
    Code_Recording::Code_Only};
const Message_Block Bars_Per_Bundle_Out_Of_Range{
    Message_Kind::Runtime_Error, 43, Message_Files::Report_Only,
    {"**** Runtime Error No. 43 ****", "", "Problem:  Number of bars per bundle is less than zero or greater than 3.",
     "Solution: Correct pile geometry data.", ""},
    {},
    Code_Recording::Code_Only};
const Message_Block No_Circle{
    Message_Kind::Runtime_Error, 44, Message_Files::Report_Only,
    {"**** RUNTIME ERROR NO. 44 ****", "", "Problem:  Computed diameter of rebar circle is less than or equal to zero.",
     "Solution: Correct pile geometry data.", ""},
    {},
    Code_Recording::Code_Only};
const Message_Block No_Layout_Width{
    Message_Kind::Runtime_Error, 44, Message_Files::Report_Only,
    {"**** RUNTIME ERROR NO. 44 ****", "", "Problem:  Computed width of rebar layout is less than or equal to zero.",
     "Solution: Correct pile geometry data.", ""},
    {},
    Code_Recording::Code_Only};
const Message_Block No_Layout_Depth{
    Message_Kind::Runtime_Error, 44, Message_Files::Report_Only,
    {"**** RUNTIME ERROR NO. 44 ****", "", "Problem:  Computed depth of rebar layout is less than or equal to zero.",
     "Solution: Correct pile geometry data.", ""},
    {},
    Code_Recording::Code_Only};

constexpr double Two_Pi = 6.283185307179586;
constexpr double Sqrt_3 = 1.7320508075688772;
constexpr double Half_Sqrt_3 = 0.8660254037844386;  // height of a touching triangle per bar diameter

bool Bundle_Size_In_Range(int bars_per_bundle) { return bars_per_bundle >= 1 && bars_per_bundle <= 3; }
bool Bundle_Count_In_Range(int bundles) { return bundles >= 1 && bundles <= Max_Section_Bars; }

// A layout that cannot be placed at all: the block, and status false for the caller.
void Refuse_Layout(const Message_Block& block, Logical& OK) {
    Report_Message_Block(block);
    OK = L_False;
}

// The checks both bar layouts report but place through anyway; a diameter beyond any real bar
// is taken as no diameter.
void Check_Cover_And_Bundles(double Cover, int N_Bundles, int Bars_per_Bundle, double& Dia) {
    if (Cover <= 0.0) Report_Message_Block(No_Cover);
    if (!Bundle_Count_In_Range(N_Bundles)) Report_Message_Block(Bundles_Out_Of_Range);
    if (!Bundle_Size_In_Range(Bars_per_Bundle)) Report_Message_Block(Bars_Per_Bundle_Out_Of_Range);
    if (std::abs(Dia) > 100.0) Dia = 0.0;
}

// The lists hold Max_Section_Bars entries. The readers refuse layouts of more bars; a layout
// that would still place more is refused here too (Runtime Error 42, status false) rather than
// written past the lists.
bool Fits_Bar_Lists(long long bars) { return bars <= Max_Section_Bars; }

void Place_Circle_Bundles(Section_Bar_List& X, Section_Bar_List& Y, double R, double Dia, double a, int n, int m) {
    const double d_theta = Two_Pi / n;
    if (n == 1 && m == 1) return;  // one bar at the centre, where the cleared lists put it
    if (n == 1 && m == 2) {
        X(1) = -Dia / 2.0;
        X(2) = Dia / 2.0;
        return;
    }
    for (int k = 1; k <= n; ++k) {
        const double theta = (k - 1) * d_theta;
        if (m == 1) {
            X(k) = R * std::cos(theta);
            Y(k) = R * std::sin(theta);
        } else {
            // the first two bars of a bundle side by side across the bundle's axis
            const int first = m * (k - 1) + 1;
            X(first) = R * std::cos(theta - a / 2.0);
            Y(first) = R * std::sin(theta - a / 2.0);
            X(first + 1) = R * std::cos(theta + a / 2.0);
            Y(first + 1) = R * std::sin(theta + a / 2.0);
            if (m == 3) {
                // the third bar of a touching triangle, towards the centre
                const double r3 = R - Half_Sqrt_3 * Dia;
                X(first + 2) = r3 * std::cos(theta);
                Y(first + 2) = r3 * std::sin(theta);
            }
        }
    }
}

// Perimeter positions of an n_x by n_y grid: every position when either side has two or fewer.
long long Perimeter_Positions(int n_x, int n_y) {
    if (n_x < 1 || n_y < 1) return 0;
    if (n_x > 2 && n_y > 2) return 2LL * n_x + 2LL * n_y - 4;
    return static_cast<long long>(n_x) * n_y;
}

void Place_Grid_Bundles(Section_Bar_List& X, Section_Bar_List& Y, double A, double B, double Dia, int n_x, int n_y,
                        int m) {
    const double ax = m == 1 ? A : A - Dia;
    const double ay = m == 3 ? B - 2.0 * Sqrt_3 * Dia / 3.0 : B;
    const double sx = n_x > 1 ? 2.0 * ax / (n_x - 1) : 0.0;
    const double sy = n_y > 1 ? 2.0 * ay / (n_y - 1) : 0.0;
    int bar = 0;
    double y = n_y == 1 ? 0.0 : -ay;
    for (int r = 1; r <= n_y; ++r) {
        double x = n_x == 1 ? 0.0 : -ax;
        for (int c = 1; c <= n_x; ++c) {
            const bool interior = n_x > 2 && n_y > 2 && r > 1 && r < n_y && c > 1 && c < n_x;
            if (!interior) {
                if (m == 1) {
                    ++bar;
                    X(bar) = x;
                    Y(bar) = y;
                } else if (m == 2) {
                    X(bar + 1) = x - Dia / 2.0;
                    Y(bar + 1) = y;
                    X(bar + 2) = x + Dia / 2.0;
                    Y(bar + 2) = y;
                    bar += 2;
                } else {
                    // a touching triangle centred on the grid point, apex towards +y
                    X(bar + 1) = x - Dia / 2.0;
                    Y(bar + 1) = y - Dia * Sqrt_3 / 6.0;
                    X(bar + 2) = x + Dia / 2.0;
                    Y(bar + 2) = y - Dia * Sqrt_3 / 6.0;
                    X(bar + 3) = x;
                    Y(bar + 3) = y + Dia * Sqrt_3 / 3.0;
                    bar += 3;
                }
            }
            x += sx;
        }
        y += sy;
    }
}

// The square layouts differ only in the strands per horizontal side: horizontal_extra rounds half
// of a side pair up (first variant) or down (second).
void Place_Square_Strands(Section_Bar_List& X, Section_Bar_List& Y, double B, double Cover, double Dia, int N,
                          bool horizontal_extra, Logical& OK) {
    OK = L_True;
    if (N < 1 || N > Max_Section_Bars) return;
    const double a = (B - Dia) / 2.0 - Cover;
    int m = N;
    if (N % 2 != 0) {
        X(N) = 0.0;
        Y(N) = 0.0;
        m = N - 1;
    }
    // Fewer than four perimeter strands make no square (its sides would divide by zero); the
    // strand reader refuses such counts, so nothing is placed on the perimeter.
    if (m < 4) return;
    const int h = m / 2;
    const int nb = horizontal_extra ? (h + 1) / 2 + 1 : h / 2 + 1;
    const int nv = h - nb;
    const double step = 2.0 * a / (nb - 1);
    const double w = 2.0 * a / (nv + 1);
    int k = 0;
    for (int i = 0; i < nb; ++i) {  // bottom side, left to right
        ++k;
        X(k) = -a + i * step;
        Y(k) = -a;
    }
    for (int i = 1; i <= nv; ++i) {  // right side, upwards
        ++k;
        X(k) = a;
        Y(k) = -a + i * w;
    }
    for (int i = 0; i < nb; ++i) {  // top side, right to left
        ++k;
        X(k) = a - i * step;
        Y(k) = a;
    }
    for (int i = 1; i <= nv; ++i) {  // left side, downwards
        ++k;
        X(k) = -a;
        Y(k) = a - i * w;
    }
}

}  // namespace

void Position_Rebar_Circular(Section_Bar_List& X, Section_Bar_List& Y, double D, double Cover, double& Dia,
                             int N_Bundles, int Bars_per_Bundle, Logical& OK) {
    if (Dia > D) {
        Refuse_Layout(Bar_Wider_Than_Diameter, OK);
        return;
    }
    if (D <= 0.0) {
        Refuse_Layout(No_Diameter, OK);
        return;
    }
    Check_Cover_And_Bundles(Cover, N_Bundles, Bars_per_Bundle, Dia);

    const double R = (D - Dia) / 2.0 - Cover;  // radius of the circle of bar centres
    double a = 0.0;  // angular width of one bar on the circle, radians
    if (R <= 0.0) {
        Report_Message_Block(No_Circle);
    } else {
        a = Dia / R;
    }
    X.Fill(0.0);
    Y.Fill(0.0);
    if (Bundle_Count_In_Range(N_Bundles) && Bundle_Size_In_Range(Bars_per_Bundle)) {
        if (!Fits_Bar_Lists(static_cast<long long>(N_Bundles) * Bars_per_Bundle)) {
            Refuse_Layout(Bundles_Out_Of_Range, OK);
            return;
        }
        Place_Circle_Bundles(X, Y, R, Dia, a, N_Bundles, Bars_per_Bundle);
    }
    OK = L_True;
}

void Position_Rebar_Rectangular(Section_Bar_List& X, Section_Bar_List& Y, double Width, double Depth, double Cover,
                                double& Dia, int N_Bundles, int N_x, int N_y, int Bars_per_Bundle, Logical& OK) {
    if (Dia > Width) {
        Refuse_Layout(Bar_Wider_Than_Width, OK);
        return;
    }
    if (Dia > Depth) {
        Refuse_Layout(Bar_Wider_Than_Depth, OK);
        return;
    }
    if (Width <= 0.0) {
        Refuse_Layout(No_Width, OK);
        return;
    }
    if (Depth <= 0.0) {
        Refuse_Layout(No_Depth, OK);
        return;
    }
    Check_Cover_And_Bundles(Cover, N_Bundles, Bars_per_Bundle, Dia);

    // half-sizes of the rectangle of bar centres
    const double A = (Width - Dia) / 2.0 - Cover;
    if (A <= 0.0) Report_Message_Block(No_Layout_Width);
    const double B = (Depth - Dia) / 2.0 - Cover;
    if (B <= 0.0) Report_Message_Block(No_Layout_Depth);
    X.Fill(0.0);
    Y.Fill(0.0);
    if (Bundle_Size_In_Range(Bars_per_Bundle)) {
        if (!Fits_Bar_Lists(Perimeter_Positions(N_x, N_y) * Bars_per_Bundle)) {
            Refuse_Layout(Bundles_Out_Of_Range, OK);
            return;
        }
        Place_Grid_Bundles(X, Y, A, B, Dia, N_x, N_y, Bars_per_Bundle);
    }
    OK = L_True;
}

void Autoposition_Strands_Square(Section_Bar_List& X, Section_Bar_List& Y, double B, double Cover, double Dia, int N,
                                 Logical& OK) {
    Place_Square_Strands(X, Y, B, Cover, Dia, N, true, OK);
}

void Autoposition_Strands_Square_2(Section_Bar_List& X, Section_Bar_List& Y, double B, double Cover, double Dia,
                                   int N, Logical& OK) {
    Place_Square_Strands(X, Y, B, Cover, Dia, N, false, OK);
}

bool Bars_Per_Bundle_Accepted(int Bars_per_Bundle) {
    if (Bundle_Size_In_Range(Bars_per_Bundle)) return true;
    Report_Message_Block(Bars_Per_Bundle_Out_Of_Range);
    return false;
}
