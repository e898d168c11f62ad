// The p-y curve of Reese, Cox and Koop (1974) at one point, given its ultimate resistance: the
// curve constants, the resistance at a deflection (the one routine of both modes), the shapes
// and the deflections of the printed table; and the first data of a point and the report lines
// the two sand criteria share.
#pragma once

#include "soil/py_frame.h"
#include "soil/sand_resistance.h"

struct Reese_Sand_Curve {
    double kz;     // initial modulus k z, force per length squared
    double pu;     // ultimate resistance A ps, force per length
    double pm;     // B ps at ym
    double ym;     // b / 60
    double yu;     // 3 b / 80
    double m;      // slope of the line from (ym, pm) to (yu, pu)
    double n;      // exponent of the parabola p = C y^(1/n); 0 where the parabola carries nothing
    double C;
    double yk;     // where the parabola meets the initial line
    double pk;
    int shape;     // 1 normal, 2 tri-linear, 3 bi-linear, 0 none of them
};

// The curve of a point whose resistance is ps (the smaller of the wedge and flow resistances),
// with the coefficients A and B, pile width b, initial modulus kz and depth below ground z_g.
Reese_Sand_Curve Reese_Sand_Curve_At(double ps, Sand_A_B coefficients, double b, double kz, double z_g);

// Resistance at deflection y >= 0, capped by the initial line.
double Reese_Sand_Resistance(const Reese_Sand_Curve& c, double y);

// The shape whose deflection table a printed curve uses: its own, or for none of the three the
// nearest (the normal shape for Yk at or below Ym, the bi-linear shape otherwise).
int Reese_Sand_Tabulated_Shape(const Reese_Sand_Curve& c);
// The 17 deflections of the printed curve of the given shape (b the pile width).
PY_Deflection_Table Reese_Sand_Deflection_Table(const Reese_Sand_Curve& c, int shape, double b);
// Under the Extend option, the stretch of the table to the largest deflection found at output
// point i, measured against the table's own reference deflection of the shape.
void Stretch_Reese_Sand_Deflections(PY_Deflection_Table& y, const Reese_Sand_Curve& c, int shape, int i);

// Row j of the printed table at deflection y: where the initial line caps the last two rows,
// they move to where that line reaches pu and a little beyond, on the plateau.
struct Reese_Sand_Row {
    double y;
    double p;
};
Reese_Sand_Row Reese_Sand_Table_Row(const Reese_Sand_Curve& c, double y, int j);

// --- shared by the two sand criteria ---

// The first data of a point of either sand criterion: the depths and width of point i, the average
// effective unit weight and the friction angle (degrees) at its depth with the wedge angles, then
// the multipliers. False when the run error code is set.
bool Take_Sand_Point(int i, PY_Point& point, double& gamma_avg, double& phi_deg, Sand_Wedge_Angles& angles);

// The ground slope, pile batter and effective slope lines of the report block under the labels of
// the two sand criteria and, with two directions, the direction of movement of direction d.
void Write_Sand_Slope_Lines(int d, int directions);
