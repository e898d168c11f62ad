// Exact plane geometry of the slicing: copying and measuring point lists, the area of a polygon
// below a horizontal line and between two lines, the area of a circular segment, of a round
// section and of a ring with its inertia, and the slice that holds a y. Polygons are closed
// implicitly and run counter-clockwise (positive area).
// Reads Section_Geometry.SliceY and Section_Codes (slice count, Pi); writes no record, no report.
#pragma once

#include <cstddef>

#include "section/section_geometry.h"

// Points 1..N of a point list from the vertex tables xs and ys (the count is the caller's).
template <std::size_t N>
void Set_Point_List(Point_List& x, Point_List& y, const double (&xs)[N], const double (&ys)[N]) {
    for (int k = 1; k <= static_cast<int>(N); ++k) {
        x(k) = xs[k - 1];
        y(k) = ys[k - 1];
    }
}

// Clears all entries of the destination lists, then copies points 1..n (none when n < 1).
void Copy_Polygon(const Point_List& x, const Point_List& y, Point_List& x_to, Point_List& y_to, int n);

// The y extent of points 1..n; with n < 2 both are y(1).
void Polygon_Y_Range(const Point_List& x, const Point_List& y, int n, double& ymin, double& ymax);

// The part of a polygon at or below a line. Clipping an n-point polygon appends at most one
// point per edge plus one per edge that enters from above and the first point: 1 + 3n/2.
inline constexpr int Max_Clipped_Points = 2 * Max_List_Points + 1;
using Clipped_List = Fixed_Array<double, 1, Max_Clipped_Points>;
using Inside_Flags = Fixed_Array<bool, 1, Max_List_Points>;
struct Clipped_Polygon {
    Clipped_List X;
    Clipped_List Y;
};

// Signed area of the part of the polygon 1..n with y <= yc.
double Polygon_Area_Below(const Point_List& x, const Point_List& y, int n, double yc);

// Appends to the clipped list what the edge from point p to point q keeps at or below yc.
void Clip_Edge_Below(const Point_List& x, const Point_List& y, Clipped_Polygon& clipped, int p, int q, int& m,
                     const Inside_Flags& inside, double yc);

// Area of the polygon between the lines ylow and yhigh.
double Polygon_Strip_Area(const Point_List& x, const Point_List& y, int n, double ylow, double yhigh);

// The area Pi D^2 / 4 of a solid round section, multiplied in that order.
double Round_Area(double D);

// The area Pi/4 (D^2 - d^2) and the inertia Pi/64 (D^4 - d^4) of a ring of outer diameter D and
// wall t (d = D - 2t): casings, pipe cores and steel pipes.
double Ring_Area(double D, double t);
double Ring_Inertia(double D, double t);

// Area of a circle of diameter D above a chord at depth t below its top: 0 for t <= 0, the
// whole circle for t >= D.
double fn_Circle_Segment_Area(double D, double t);

// The slice i with SliceY(i) < Yreal <= SliceY(i-1): a value on an inner boundary belongs to the
// slice below it. Above the top it is slice 1, at or below the bottom the last slice.
int fn_FindSliceY(double Yreal);
