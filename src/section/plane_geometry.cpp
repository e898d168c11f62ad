// Exact plane geometry of the slicing: point-list copies and extents, polygon clipping below a
// line, strip areas, circular segments, round and ring areas and the slice search. Reads
// Section_Geometry.SliceY, Section_Codes.i_Number_of_Slices and Section_Codes.Pi; writes only its
// arguments.
#include "section/plane_geometry.h"

#include <cmath>

#include "records/section_codes.h"

namespace {

// Points closer than 1e-4 length units (squared distance 1e-8) are one point after clipping.
constexpr double Near_Point_Squared = 1e-8;

// Removes the clipped point b, moving the points after it up one place.
void Remove_Clipped_Point(Clipped_Polygon& clipped, int b, int& m) {
    for (int k = b; k < m; ++k) {
        clipped.X(k) = clipped.X(k + 1);
        clipped.Y(k) = clipped.Y(k + 1);
    }
    m = m - 1;
}

// Thins near repeats of the clipped list. After a removal the reference point steps back and
// the point moved into place b is passed over; the reference point of every comparison is the
// current point c.
void Remove_Near_Duplicates(Clipped_Polygon& clipped, int& m) {
    int c = 1;
    int b = m <= 1 ? 1 : 2;
    while (true) {
        while (b <= m) {
            const double dx = clipped.X(c) - clipped.X(b);
            const double dy = clipped.Y(c) - clipped.Y(b);
            if (dx * dx + dy * dy < Near_Point_Squared) {
                Remove_Clipped_Point(clipped, b, m);
                if (c > 1) c = c - 1;
            }
            b = b + 1;
        }
        c = c + 1;
        if (c >= m) break;
        b = c + 1;
    }
}

void Append_Clipped_Point(Clipped_Polygon& clipped, int& m, double x, double y) {
    m = m + 1;
    clipped.X(m) = x;
    clipped.Y(m) = y;
}

}  // namespace

void Copy_Polygon(const Point_List& x, const Point_List& y, Point_List& x_to, Point_List& y_to, int n) {
    x_to.Fill(0.0);
    y_to.Fill(0.0);
    for (int k = 1; k <= n; ++k) {
        x_to(k) = x(k);
        y_to(k) = y(k);
    }
}

void Polygon_Y_Range(const Point_List& x, const Point_List& y, int n, double& ymin, double& ymax) {
    if (n < 2) {
        ymin = y(1);
        ymax = y(1);
        return;
    }
    ymin = y(1);
    ymax = y(1);
    for (int k = 2; k <= n; ++k) {
        if (y(k) < ymin) ymin = y(k);
        if (y(k) > ymax) ymax = y(k);
    }
}

void Clip_Edge_Below(const Point_List& x, const Point_List& y, Clipped_Polygon& clipped, int p, int q, int& m,
                     const Inside_Flags& inside, double yc) {
    if (!inside(p) && !inside(q)) return;
    if (inside(p) && inside(q)) {
        if (m == 0) Append_Clipped_Point(clipped, m, x(p), y(p));
        Append_Clipped_Point(clipped, m, x(q), y(q));
        return;
    }
    // the edge crosses the line; a vertical edge crosses it at its own x
    double x_cross = x(p);
    if (x(p) != x(q)) x_cross = x(p) + (yc - y(p)) / ((y(q) - y(p)) / (x(q) - x(p)));
    if (inside(p)) {
        if (m == 0) Append_Clipped_Point(clipped, m, x(p), y(p));
        Append_Clipped_Point(clipped, m, x_cross, yc);
    } else {
        Append_Clipped_Point(clipped, m, x_cross, yc);
        Append_Clipped_Point(clipped, m, x(q), y(q));
    }
}

double Polygon_Area_Below(const Point_List& x, const Point_List& y, int n, double yc) {
    if (n < 1) return 0.0;
    Inside_Flags inside;
    for (int k = 1; k <= n; ++k) inside(k) = y(k) <= yc;

    Clipped_Polygon clipped;
    int m = 0;
    for (int k = 1; k <= n - 1; ++k) Clip_Edge_Below(x, y, clipped, k, k + 1, m, inside, yc);
    Clip_Edge_Below(x, y, clipped, n, 1, m, inside, yc);

    if (m > 0 && clipped.X(m) == clipped.X(1) && clipped.Y(m) == clipped.Y(1)) m = m - 1;
    Remove_Near_Duplicates(clipped, m);

    // The clipped list holds every point clipping can make, so any polygon of three or more
    // points has its area (a bound of 100 points once gave larger polygons a silent zero).
    if (m < 3) return 0.0;
    double sum = 0.0;
    for (int k = 1; k <= m; ++k) {
        const int next = k == m ? 1 : k + 1;
        sum = sum + (clipped.X(k) * clipped.Y(next) - clipped.X(next) * clipped.Y(k));
    }
    return 0.5 * sum;
}

double Polygon_Strip_Area(const Point_List& x, const Point_List& y, int n, double ylow, double yhigh) {
    return Polygon_Area_Below(x, y, n, yhigh) - Polygon_Area_Below(x, y, n, ylow);
}

double Round_Area(double D) { return Section_Codes.Pi * (D * D) / 4.0; }

double Ring_Area(double D, double t) {
    const double d = D - 2.0 * t;
    return Section_Codes.Pi / 4.0 * (D * D - d * d);
}

double Ring_Inertia(double D, double t) {
    const double d = D - 2.0 * t;
    return Section_Codes.Pi / 64.0 * ((D * D) * (D * D) - (d * d) * (d * d));
}

double fn_Circle_Segment_Area(double D, double t) {
    const double Pi = Section_Codes.Pi;
    // c is the cosine of the half angle of the segment, clamped to [-1, 1]
    double c = 1.0 - t / (D / 2.0);
    if (std::abs(c) > 1.0) {
        if (c > 0.99) c = 1.0;
        if (c < -0.99) c = -1.0;
    }
    double theta = 0.0;
    if (std::abs(c) < 1e-12) {
        theta = Pi / 2.0;
    } else if (c > 0.0) {
        theta = std::atan(std::sqrt(std::abs(1.0 - c * c)) / c);
    } else {
        theta = std::atan(std::sqrt(std::abs(1.0 - c * c)) / c) + Pi;
    }
    return D * D * 0.125 * (2.0 * theta - std::sin(2.0 * theta));
}

int fn_FindSliceY(double Yreal) {
    const Section_Geometry_Type& g = Section_Geometry;
    const int n = Section_Codes.i_Number_of_Slices;
    // A y above the section top belongs to the top slice, not to the bottom one.
    if (Yreal > g.SliceY(0)) return 1;
    for (int i = 1; i <= n; ++i) {
        if (g.SliceY(i) < Yreal && Yreal <= g.SliceY(i - 1)) return i;
    }
    return n;
}
