// The curve of Reese, Cox and Koop (1974) from its ultimate resistance, its resistance at a
// deflection, its printed deflections, and what both sand criteria share: the first data of a
// point and the slope lines of their report blocks.
// Writes PY_Curve_Work.b (through the frame) and the report (slope lines); reads PY_Output_Points,
// the unit weights and friction angles at a depth and the frame's inputs.
#include "soil/sand_curves.h"

#include <cmath>

#include "base/run_status.h"
#include "soil/py_output_points.h"
#include "soil/soil_averages.h"
#include "soil/soil_properties_at_depth.h"

namespace {

const char* const Label_Ground_Slope = "Ground slope angle         ";
const char* const Label_Pile_Batter = "Pile batter angle          ";
const char* const Label_Effective_Slope = "Effective slope angle      ";

// The resistance before the initial line caps it.
double Uncapped_Resistance(const Reese_Sand_Curve& c, double y) {
    if (y <= c.yk && y < c.ym) return c.kz * y;
    if (y > c.ym) return y > c.yu ? c.pu : c.pm + c.m * (y - c.ym);
    return c.n == 0.0 ? 0.0 : c.C * std::pow(y, 1.0 / c.n);
}

int Shape_Of(const Reese_Sand_Curve& c) {
    if (c.yk < c.ym && c.ym < c.yu) return 1;
    if (c.ym < c.yk && c.yk < c.yu) return 2;
    if (c.ym < c.yu && c.yu < c.yk) return 3;
    return 0;
}

}  // namespace

Reese_Sand_Curve Reese_Sand_Curve_At(double ps, Sand_A_B coefficients, double b, double kz, double z_g) {
    Reese_Sand_Curve c{};
    c.kz = kz;
    c.pu = coefficients.A * ps;
    c.pm = coefficients.B * ps;
    c.ym = b / 60.0;
    c.yu = 3.0 * b / 80.0;
    // A pile without width has no second line to slope.
    c.m = c.yu > c.ym ? (c.pu - c.pm) / (c.yu - c.ym) : 0.0;
    // At the ground surface, and where the soil offers no resistance (pm = pu = 0, so that m = 0
    // and n would be 0 / 0), the parabola carries nothing: n = C = yk = pk = 0.
    if (z_g != 0.0 && c.pm > 0.0 && c.m > 0.0) {
        c.n = c.pm / (c.m * c.ym);
        c.C = c.pm / std::pow(c.ym, 1.0 / c.n);
        if (z_g < 0.0) {
            c.yk = 2.0 * b;
        } else if (!(kz > 0.0)) {
            // Without initial stiffness the initial line caps the whole curve.
            c.yk = 0.0;
        } else if (c.n == 1.0) {
            // The parabola is the line C y through the origin: it meets the initial line nowhere
            // else, and the lower of the two governs from the start.
            c.yk = c.C < kz ? 0.0 : c.ym;
        } else {
            c.yk = std::pow(c.C / kz, c.n / (c.n - 1.0));
        }
        c.pk = c.C * std::pow(c.yk, 1.0 / c.n);
    }
    c.shape = Shape_Of(c);
    return c;
}

double Reese_Sand_Resistance(const Reese_Sand_Curve& c, double y) {
    const double p = Uncapped_Resistance(c, y);
    return p > c.kz * y ? c.kz * y : p;
}

int Reese_Sand_Tabulated_Shape(const Reese_Sand_Curve& c) {
    if (c.shape != 0) return c.shape;
    return c.yk <= c.ym ? 1 : 3;
}

PY_Deflection_Table Reese_Sand_Deflection_Table(const Reese_Sand_Curve& c, int shape, double b) {
    PY_Deflection_Table y{};
    y(1) = 0.0;
    if (shape == 3) {
        for (int j = 2; j <= 15; ++j) y(j) = (j - 1) * (c.pu / c.kz) / 14.0;
        y(16) = 1.2 * c.pu / c.kz;
        y(17) = 1.4 * c.pu / c.kz;
        return y;
    }
    if (shape == 2) {
        const double S = (c.pu - c.pk) / (c.yu - c.yk);
        // Where the initial line meets the line through (yk, pk) and (yu, pu); the two coincide
        // when their slopes are equal, and the meeting is then taken at yk.
        const double yi = c.kz == S ? c.yk : (c.pu - S * c.yu) / (c.kz - S);
        y(2) = yi;
        for (int j = 3; j <= 14; ++j) y(j) = yi + (j - 2) * (c.yu - yi) / 13.0;
    } else {
        y(2) = c.yk;
        for (int j = 3; j <= 12; ++j) y(j) = c.yk + (j - 2) * (c.ym - c.yk) / 11.0;
        y(13) = c.ym;
        y(14) = 13.0 * b / 480.0;
    }
    y(15) = c.yu;
    y(16) = 1.2 * c.yu;
    y(17) = 1.4 * c.yu;
    return y;
}

void Stretch_Reese_Sand_Deflections(PY_Deflection_Table& y, const Reese_Sand_Curve& c, int shape, int i) {
    if (!PY_Extend_Mode()) return;
    const double largest = PY_Output_Points.PY_Output_YMax(i);
    if (!(largest > y(PY_Table_Points))) return;
    const double reference = shape == 3 ? c.yu + 0.4 * c.pu / c.kz : 1.4 * c.yu;
    const double factor = largest / reference;
    for (int j = 1; j <= PY_Table_Points; ++j) y(j) = y(j) * factor;
}

Reese_Sand_Row Reese_Sand_Table_Row(const Reese_Sand_Curve& c, double y, int j) {
    const double p = Uncapped_Resistance(c, y);
    if (!(p > c.kz * y)) return {y, p};
    // Capped by the initial line; without initial stiffness there is nowhere to move the rows.
    if (c.kz > 0.0 && j == 16) return {c.pu / c.kz, c.pu};
    if (c.kz > 0.0 && j == 17) return {c.yu + 0.025 * c.yu + c.pu / c.kz, c.pu};
    return {y, c.kz * y};
}

bool Take_Sand_Point(int i, PY_Point& point, double& gamma_avg, double& phi_deg, Sand_Wedge_Angles& angles) {
    point = PY_Point_Depths(i);
    if (!Take_PY_Pile_Width(point)) return false;
    gamma_avg = fn_Avg_Eff_Unit_Weight_at_Depth_X(point.z);
    if (Run_Status.i_Error_Code > 0) return false;
    phi_deg = fn_Phi_at_Depth_X(point.z);
    if (Run_Status.i_Error_Code > 0) return false;
    angles = Sand_Angles(PY_Radians(phi_deg));
    return Take_PY_Multipliers(point);
}

void Write_Sand_Slope_Lines(int d, int directions) {
    Write_PY_Slope_Lines(Label_Ground_Slope, Label_Pile_Batter, Label_Effective_Slope, d, directions);
}
