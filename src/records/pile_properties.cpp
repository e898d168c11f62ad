// The pile's section values at a depth and the distributed lateral load at a node.
// Writes the values-at-depth fields of Analysis_Scalars; reads Pile_Property_Points, Pile_Section
// (elastic shapes), Distributed_Load_Profiles, Increment_Length and Pile_Length.
#include "records/pile_properties.h"

#include <algorithm>
#include <cmath>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "base/limits.h"

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Pi_Over_4 = 0.7853981633974483;
constexpr double Pi_Over_64 = 0.04908738521234052;
// Areas and inertias given with an elastic section "agree" with its shape within this margin.
constexpr double Agreement = 1.0e-6;

bool Agree(double a, double b) { return std::fabs(a - b) <= Agreement; }

// The values of property point p; the width keeps what it held.
void Take_Point(int p) {
    const Pile_Property_Points_Type& P = Pile_Property_Points;
    Analysis_Scalars.Diameter_at_Depth = P.Prop_Diameter(p);
    Analysis_Scalars.Inertia_at_Depth = P.Prop_Inertia(p);
    Analysis_Scalars.Area_at_Depth = P.Prop_Area(p);
    Analysis_Scalars.EI_at_Depth = P.Prop_Modulus(p) * P.Prop_Inertia(p);
}

// Lines through the top and bottom values of an elastic section over its interval x1..x2, and
// the position of the depth in that interval.
struct Elastic_Interval {
    double X;          // the depth asked
    double Offset;     // x - x1
    double Span;       // x2 - x1
    double EI_Slope, EI_Intercept;
    double W_Slope, W_Intercept;
    double T_Slope, T_Intercept;

    double W() const { return W_Slope * X + W_Intercept; }
    double T() const { return T_Slope * X + T_Intercept; }
    double Between(double top, double bottom) const { return top + (bottom - top) * Offset / Span; }
};

// The values an elastic shape gives at the top and the bottom of its section: area, inertia,
// width and depth (or wall thickness).
struct Shape_Ends {
    double Ai, Ab;  // area
    double Ii, Ib;  // moment of inertia
    double Wt, Wb;  // width or outer diameter
    double tt, tb;  // depth or wall thickness
};

Shape_Ends Ends_Of(const Pile_Section_Type& S) {
    return {S.Shape_Area_Top,  S.Shape_Area_Bottom,  S.Shape_Inertia_Top, S.Shape_Inertia_Bottom,
            S.Shape_Width_Top, S.Shape_Width_Bottom, S.Shape_Depth_Top,   S.Shape_Depth_Bottom};
}

// The tapered shapes below write the area and inertia; their caller has set the width.

// Rectangle of width W and depth t.
void Rectangle_at_Depth(const Pile_Section_Type& S, const Elastic_Interval& L) {
    const auto [Ai, Ab, Ii, Ib, Wt, Wb, tt, tb] = Ends_Of(S);
    const double w = L.W();
    if (Agree(Ai, Wt * tt) && Agree(Ab, Wb * tb) && Agree(Ii, Wt * tt * tt * tt / 12.0) &&
        Agree(Ib, Wb * tb * tb * tb / 12.0)) {
        const double t = L.T();
        Analysis_Scalars.Area_at_Depth = w * t;
        Analysis_Scalars.Inertia_at_Depth = w * t * t * t / 12.0;
        return;
    }
    // Data that do not fit the shape: keep the area as given and the inertia through an
    // equivalent depth at the width of the depth asked.
    const bool wide = w > 0.0;
    Analysis_Scalars.Area_at_Depth = w * L.Between(wide ? Ai / w : 0.0, wide ? Ab / w : 0.0);
    const double te_top = wide ? std::pow(12.0 * Ii / w, 1.0 / 3.0) : 0.0;
    const double te_bottom = wide ? std::pow(12.0 * Ib / w, 1.0 / 3.0) : 0.0;
    const double te = L.Between(te_top, te_bottom);
    Analysis_Scalars.Inertia_at_Depth = w * te * te * te / 12.0;
}

// Solid circle of diameter W.
void Circle_at_Depth(const Pile_Section_Type& S, const Elastic_Interval& L) {
    const auto [Ai, Ab, Ii, Ib, Wt, Wb, tt, tb] = Ends_Of(S);
    const double w = L.W();
    if (Agree(Ai, Pi_Over_4 * Wt * Wt) && Agree(Ab, Pi_Over_4 * Wb * Wb) && Agree(Ii, Pi_Over_64 * std::pow(Wt, 4)) &&
        Agree(Ib, Pi_Over_64 * std::pow(Wb, 4))) {
        Analysis_Scalars.Area_at_Depth = Pi_Over_4 * w * w;
        Analysis_Scalars.Inertia_at_Depth = Pi_Over_64 * std::pow(w, 4);
        return;
    }
    // Equivalent diameters of the given areas and inertias.
    const double da = L.Between(std::sqrt(4.0 * Ai / Pi), std::sqrt(4.0 * Ab / Pi));
    Analysis_Scalars.Area_at_Depth = Pi_Over_4 * da * da;
    const double di = L.Between(std::pow(64.0 * Ii / Pi, 0.25), std::pow(64.0 * Ib / Pi, 0.25));
    Analysis_Scalars.Inertia_at_Depth = Pi_Over_64 * std::pow(di, 4);
}

double Ring_Area(double d, double t) { return Pi_Over_4 * (d * d - (d - 2.0 * t) * (d - 2.0 * t)); }
double Ring_Inertia(double d, double t) { return Pi_Over_64 * (std::pow(d, 4) - std::pow(d - 2.0 * t, 4)); }

// Hollow circle of outer diameter W and wall thickness t.
void Pipe_at_Depth(const Pile_Section_Type& S, const Elastic_Interval& L, int p) {
    const auto [Ai, Ab, Ii, Ib, Wt, Wb, tt, tb] = Ends_Of(S);
    const double w = L.W();
    if (Agree(Ai, Ring_Area(Wt, tt)) && Agree(Ab, Ring_Area(Wb, tb)) && Agree(Ii, Ring_Inertia(Wt, tt)) &&
        Agree(Ib, Ring_Inertia(Wb, tb))) {
        const double t = L.T();
        Analysis_Scalars.Area_at_Depth = Ring_Area(w, t);
        Analysis_Scalars.Inertia_at_Depth = Ring_Inertia(w, t);
        return;
    }
    // Equivalent outer diameters of the given areas and inertias at the wall ratios of the ends.
    const double rt = Wt > 0.0 ? tt / Wt : 0.0;
    const double rb = Wb > 0.0 ? tb / Wb : 0.0;
    const double solid_top = 1.0 - (1.0 - 2.0 * rt) * (1.0 - 2.0 * rt);
    const double solid_bottom = 1.0 - (1.0 - 2.0 * rb) * (1.0 - 2.0 * rb);
    if (solid_top <= 0.0 || solid_bottom <= 0.0) {
        // An end without a wall (thickness zero, or a wall as thick as the whole diameter) has
        // no equivalent diameter: the area and inertia given at the section's two ends are
        // interpolated instead.
        const Pile_Property_Points_Type& P = Pile_Property_Points;
        Analysis_Scalars.Area_at_Depth = L.Between(P.Prop_Area(p - 1), P.Prop_Area(p));
        Analysis_Scalars.Inertia_at_Depth = L.Between(P.Prop_Inertia(p - 1), P.Prop_Inertia(p));
        return;
    }
    const double r = L.Between(rt, rb);
    const double da = L.Between(std::sqrt((4.0 * Ai / Pi) / solid_top), std::sqrt((4.0 * Ab / Pi) / solid_bottom));
    Analysis_Scalars.Area_at_Depth = Pi_Over_4 * (da * da - (da - 2.0 * r * da) * (da - 2.0 * r * da));
    const double ring_top = 1.0 - std::pow(1.0 - 2.0 * rt, 4);
    const double ring_bottom = 1.0 - std::pow(1.0 - 2.0 * rb, 4);
    const double di =
        L.Between(std::pow((64.0 * Ii / Pi) / ring_top, 0.25), std::pow((64.0 * Ib / Pi) / ring_bottom, 0.25));
    Analysis_Scalars.Inertia_at_Depth = Pi_Over_64 * (std::pow(di, 4) - std::pow(di - 2.0 * r * di, 4));
}

// Elastic sections (types 11 and 12) take their area and inertia from their shape between the
// property points p - 1 and p; the interpolation of the property points stands otherwise.
void Elastic_Section_at_Depth(double x, int p) {
    const Pile_Section_Type& S = Pile_Section(p / 2);
    const Pile_Property_Points_Type& P = Pile_Property_Points;
    const double E = S.Elastic_E;
    const double x1 = P.XProp(p - 1);
    const double x2 = P.XProp(p);
    Elastic_Interval L{};
    L.X = x;
    L.Offset = x - x1;
    L.Span = x2 - x1;
    Line_Through_Two_Points(x1, x2, E * S.Shape_Inertia_Top, E * S.Shape_Inertia_Bottom, L.EI_Slope, L.EI_Intercept);
    Line_Through_Two_Points(x1, x2, S.Shape_Width_Top, S.Shape_Width_Bottom, L.W_Slope, L.W_Intercept);
    Line_Through_Two_Points(x1, x2, S.Shape_Depth_Top, S.Shape_Depth_Bottom, L.T_Slope, L.T_Intercept);
    const bool ei_slopes = L.EI_Slope != 0.0;
    const bool width_slopes = L.W_Slope != 0.0;
    const bool depth_slopes = L.T_Slope != 0.0;

    const int shape = S.i_Elastic_Shape;
    switch (shape) {
        case 1:
        case 2:
        case 3: {
            const bool tapered = shape == 2 ? ei_slopes || width_slopes : ei_slopes || width_slopes || depth_slopes;
            Analysis_Scalars.Diameter_at_Depth = L.W();
            if (!tapered) {
                Analysis_Scalars.Area_at_Depth = P.Prop_Area(p - 1);
                Analysis_Scalars.Inertia_at_Depth = P.Prop_Inertia(p - 1);
            } else if (shape == 1) {
                Rectangle_at_Depth(S, L);
            } else if (shape == 2) {
                Circle_at_Depth(S, L);
            } else {
                Pipe_at_Depth(S, L, p);
            }
            break;
        }
        case 4:
        case 5:
            Analysis_Scalars.Area_at_Depth = S.Shape_Area_Top;
            Analysis_Scalars.Diameter_at_Depth = shape == 4 ? S.Shape_Width_Top : S.Shape_Depth_Top;
            Analysis_Scalars.Inertia_at_Depth = S.Shape_Inertia_Top;
            break;
        case 6:
            // Embedded pole: the p-y width is the drilled hole's, the pole's own width is kept apart.
            Analysis_Scalars.Width_at_Depth = S.Shape_Width_Top;
            Analysis_Scalars.Diameter_at_Depth = S.Section_Diameter;
            if (!(ei_slopes || width_slopes)) {
                Analysis_Scalars.Area_at_Depth = P.Prop_Area(p - 1);
                Analysis_Scalars.Inertia_at_Depth = P.Prop_Inertia(p - 1);
            }
            break;
        default:
            return;
    }
    Analysis_Scalars.EI_at_Depth = E * Analysis_Scalars.Inertia_at_Depth;
}

}  // namespace

void Line_Through_Two_Points(double x1, double x2, double y1, double y2, double& slope, double& intercept) {
    if (y1 != y2) {
        slope = (y2 - y1) / (x2 - x1);
        intercept = y2 - slope * x2;
    } else {
        slope = 0.0;
        intercept = y1;
    }
}

void Get_Pile_Properties_at_Depth(double x) {
    const Pile_Property_Points_Type& P = Pile_Property_Points;
    const int n = std::min(Analysis_Scalars.i_Number_of_Property_Points, Max_Property_Points);
    if (n < 1) {
        // No section read: there is no pile to describe, and no point to read.
        Analysis_Scalars.Diameter_at_Depth = 0.0;
        Analysis_Scalars.Inertia_at_Depth = 0.0;
        Analysis_Scalars.Area_at_Depth = 0.0;
        Analysis_Scalars.EI_at_Depth = 0.0;
        return;
    }
    int p = 2;
    while (p <= n && !(x <= P.XProp(p))) ++p;
    if (p > n || x == P.XProp(n)) {
        Take_Point(n);
        return;
    }
    if (x == P.XProp(p)) {
        Take_Point(p);
        return;
    }
    const double f = x - P.XProp(p - 1);
    const double d = P.XProp(p) - P.XProp(p - 1);
    if (d == 0.0) {
        // Above a first section of no length: nothing to interpolate over.
        Take_Point(p);
        return;
    }
    auto between = [&](double top, double bottom) { return top + (bottom - top) * f / d; };
    Analysis_Scalars.Diameter_at_Depth = between(P.Prop_Diameter(p - 1), P.Prop_Diameter(p));
    Analysis_Scalars.Width_at_Depth = between(P.Prop_Width(p - 1), P.Prop_Width(p));
    Analysis_Scalars.Inertia_at_Depth = between(P.Prop_Inertia(p - 1), P.Prop_Inertia(p));
    Analysis_Scalars.Area_at_Depth = between(P.Prop_Area(p - 1), P.Prop_Area(p));
    Analysis_Scalars.EI_at_Depth =
        between(P.Prop_Modulus(p - 1) * P.Prop_Inertia(p - 1), P.Prop_Modulus(p) * P.Prop_Inertia(p));

    const int type = Pile_Section(p / 2).i_Section_Type;
    if (type == Section_Elastic || type == Section_Elastic_Plastic) Elastic_Section_at_Depth(x, p);
}

double fn_Distributed_Load_at_Node(double x, int k) {
    const Distributed_Load_Profiles_Type& D = Distributed_Load_Profiles;
    // A count of zero or less is a profile without points (nothing before the table is read); a
    // count beyond the table is refused by the reader.
    const int n = std::min(D.i_DL_Num_Points(k), Max_DL_Points);
    if (n <= 0) return 0.0;
    const double h = Analysis_Scalars.Increment_Length;
    if (h <= 0.0) return 0.0;
    const double length = Pile_Geometry.Pile_Length;
    const double lo = std::max(0.0, x - h / 2.0);
    const double hi = std::min(length, x + h / 2.0);
    const double first = D.DL_Depth(1, k);
    const double last = D.DL_Depth(n, k);
    if (first >= hi || last < lo) return 0.0;
    const double from = std::max(lo, first);
    const double to = std::min(hi, last);

    // Trapezoids over the parts of the profile's segments inside from..to. A step (two points at
    // one depth) is a segment of no length: the part above ends with the first point's value,
    // the part below starts with the second's.
    double integral = 0.0;
    for (int j = 1; j < n; ++j) {
        const double z1 = D.DL_Depth(j, k);
        const double z2 = D.DL_Depth(j + 1, k);
        if (!(z2 > z1)) continue;
        const double a = std::max(from, z1);
        const double b = std::min(to, z2);
        if (!(b > a)) continue;
        const double w1 = D.DL_Value(j, k);
        const double w2 = D.DL_Value(j + 1, k);
        const double wa = w1 + (w2 - w1) * (a - z1) / (z2 - z1);
        const double wb = w1 + (w2 - w1) * (b - z1) / (z2 - z1);
        integral += 0.5 * (wa + wb) * (b - a);
    }
    if (x == 0.0 || x == length) return integral / (h / 2.0);
    return integral / h;
}
