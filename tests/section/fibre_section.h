// An independent strip model of a reinforced concrete section, written from the published
// material laws and the section geometry alone (nothing of the engine's search): the concrete cut
// into horizontal strips whose exact areas come from chord widths, fine ones by default and a
// coarse cut of the engine's own count where its steps are the point; the bars as points, or
// spread over a coarse cut's strips as round sections of their own area; the neutral-axis depth
// that balances a thrust found by bisection, or every depth that balances it by a scan. Used to
// check the engine's moment-curvature points against a second, unrelated calculation.
//
// Sign convention as in the engine: strains and stresses positive in compression. Depths are
// measured down from the compression face. Units are those of the run: kips, inches and ksi in
// US runs; kN, metres and kPa in SI runs (the concrete constants are worked in ksi and converted).
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Fibre {

inline constexpr double Ksi_To_Kpa = 6894.757291;
inline constexpr double Pi = 3.141592653589793;
inline constexpr double Crushing_Strain = 0.0038;  // end of the descending branch
inline constexpr double Crushed_Stress_Ksi = 0.001;

// The standard concrete law for bar-reinforced concrete (Hognestad's parabola in compression, a
// linear descent to 0.85 f'c at 0.0038), with its tension branch mirrored and not cut at the
// rupture stress: uncracked balances are sought on it, and whether they are is judged by the
// extreme fibre against eps_cr afterwards. A cracked section carries no tension at all.
struct Concrete {
    double Fc_Ksi;   // f'c
    double Scale;    // stress unit per ksi: 1 in US runs, ksi to kPa in SI runs
    double Ec_Ksi;   // 57 sqrt(f'c in psi)
    double Fr_Ksi;   // modulus of rupture, 7.5 sqrt(f'c in psi), negative
    double Eps0;     // strain at the peak, 1.7 f'c / Ec
    double Eps_Cr;   // tensile strain at which the mirrored parabola reaches fr

    static Concrete From_Ksi(double fc_ksi, double scale) {
        Concrete c{};
        c.Fc_Ksi = fc_ksi;
        c.Scale = scale;
        const double root_psi = std::sqrt(1000.0 * fc_ksi);
        c.Ec_Ksi = 57.0 * root_psi;
        c.Fr_Ksi = -0.0075 * root_psi;
        c.Eps0 = 1.7 * fc_ksi / c.Ec_Ksi;
        c.Eps_Cr = -(1.0 - std::sqrt(1.0 + c.Fr_Ksi / fc_ksi)) * c.Eps0;
        return c;
    }
    static Concrete Us(double fc_ksi) { return From_Ksi(fc_ksi, 1.0); }
    static Concrete Si(double fc_kpa) { return From_Ksi(fc_kpa / Ksi_To_Kpa, Ksi_To_Kpa); }

    // Tension: the parabola mirrored, held at its peak beyond eps0 so the force stays monotone;
    // none at all once the section has cracked.
    bool Cracked = false;
    double Tension(double e) const {
        if (Cracked) return 0.0;
        const double r = std::min(std::fabs(e / Eps0), 1.0);
        return -Fc_Ksi * (2.0 * r - r * r) * Scale;
    }
    double Stress(double e) const {
        if (e <= 0.0) return Tension(e);
        if (e > Crushing_Strain) return Crushed_Stress_Ksi * Scale;
        const double r = e / Eps0;
        if (r < 1.0) return Fc_Ksi * (2.0 * r - r * r) * Scale;
        return (Fc_Ksi - 0.15 * Fc_Ksi * (e - Eps0) / (Crushing_Strain - Eps0)) * Scale;
    }
};

// Mander's confined concrete (Mander, Priestley and Park 1988) with Popovics' curve in
// compression; its tension is the standard law's.
struct Confined {
    double Fcc_Ksi, Eps_cc, R, Eps_cu;
    double Rho_s, Ke, Fl_Ksi;

    // The lateral pressure f'l = 0.5 fyh rho_s ke, then f'cc, eps_cc, eps_cu and Popovics' r.
    // Ec is 57 sqrt(f'c in psi): the confined sections checked here are US runs.
    static Confined From_Lateral(const Concrete& c, double rho_s, double ke, double fyh_ksi) {
        Confined k{};
        k.Rho_s = rho_s;
        k.Ke = ke;
        k.Fl_Ksi = 0.5 * fyh_ksi * rho_s * ke;
        const double fc = c.Fc_Ksi;
        const double q = k.Fl_Ksi / fc;
        k.Fcc_Ksi = fc * (2.254 * std::sqrt(1.0 + 7.94 * q) - 2.0 * q - 1.254);
        k.Eps_cu = 0.004 + 1.4 * rho_s * fyh_ksi * 0.09 / k.Fcc_Ksi;  // no strain hardening: esu 0.09
        k.Eps_cc = 0.002 * (1.0 + 5.0 * (k.Fcc_Ksi / fc - 1.0));
        const double ec = 57.0 * std::sqrt(1000.0 * fc);
        k.R = ec / (ec - k.Fcc_Ksi / k.Eps_cc);
        return k;
    }
    // A circle of bars tied by spirals (spiral) or circular hoops: ds is the core diameter
    // between the centres of the transverse bar, D - 2 cover + its diameter.
    static Confined Circular(const Concrete& c, double diameter, double cover, double bar_area_sum,
                             double tie_dia, double tie_area, double pitch, int ties_per_pitch,
                             double fyh_ksi, bool spiral) {
        const double h_half = (pitch - ties_per_pitch * tie_dia) / 2.0;  // half the clear spacing
        const double ds = diameter - 2.0 * cover + tie_dia;
        const double rho_cc = bar_area_sum / (Pi / 4.0 * ds * ds);
        const double arch = 1.0 - h_half / ds;
        const double ke = (spiral ? arch : arch * arch) / (1.0 - rho_cc);
        const double rho_s = 4.0 * tie_area * ties_per_pitch / (ds * pitch);
        return From_Lateral(c, rho_s, ke, fyh_ksi);
    }
    // Rectangular hoops with nw legs across the core width and nd across its depth.
    static Confined Rectangular(const Concrete& c, double width, double depth, double cover,
                                double bar_area_sum, double tie_dia, double tie_area, double spacing,
                                int ties_per_spacing, int nw, int nd, double fyh_ksi) {
        const double h_half = (spacing - ties_per_spacing * tie_dia) / 2.0;
        const double bc = width - 2.0 * cover + tie_dia;
        const double dc = depth - 2.0 * cover + tie_dia;
        const double ke = (1.0 - (nw + nd) / (3.0 * nw * nd)) * (1.0 - h_half / bc) * (1.0 - h_half / dc) /
                          (1.0 - bar_area_sum / (bc * dc));
        const double rho_s = (nw / bc + nd / dc) * ties_per_spacing * tie_area / spacing;
        return From_Lateral(c, rho_s, ke, fyh_ksi);
    }

    double Stress(const Concrete& c, double e) const {
        if (e <= 0.0) return c.Tension(e);
        if (e > Eps_cu) return Crushed_Stress_Ksi * c.Scale;
        const double x = e / Eps_cc;
        return Fcc_Ksi * x * R / (R - 1.0 + std::pow(x, R)) * c.Scale;
    }
};

// Elastic-perfectly-plastic bars.
struct Steel {
    double Fy, Es;  // ksi or kPa
    double Stress(double e) const { return std::clamp(Es * e, -Fy, Fy); }
};

struct Strip {
    double Depth;         // of the strip's centre line below the compression face
    double Plain_Area;    // concrete under the standard law (the whole section, or the cover)
    double Core_Area;     // confined core concrete
    double Bar_Area = 0;  // bars spread over the strips, strained at the strip's centre line
};
struct Bar {
    double Depth, Area;
};

struct Section {
    double D = 0.0;  // depth across the strips
    Concrete Conc{};
    std::optional<Confined> Core;
    Steel Bars_Law{};
    std::vector<Strip> Strips;
    std::vector<Bar> Bars;
    // A plain section's concrete is net of the bars: a bar takes its own area out of the concrete
    // at its depth. A confined section's core and cover laws act on the gross core and cover
    // areas, the bars inside them not taken out.
    bool Bars_Take_Concrete = true;

    struct State {
        double Force = 0.0, Moment = 0.0;  // moment about mid-depth, compression above it positive
    };
    State Evaluate(double na_depth, double phi) const {
        State st;
        for (const Strip& s : Strips) {
            const double e = phi * (na_depth - s.Depth);
            double f = Conc.Stress(e) * s.Plain_Area;
            if (Core) f += Core->Stress(Conc, e) * s.Core_Area;
            if (s.Bar_Area != 0.0) {
                f += Bars_Law.Stress(e) * s.Bar_Area;
                if (Bars_Take_Concrete) f -= Conc.Stress(e) * s.Bar_Area;
            }
            st.Force += f;
            st.Moment += f * (D / 2.0 - s.Depth);
        }
        for (const Bar& b : Bars) {
            const double e = phi * (na_depth - b.Depth);
            double f = Bars_Law.Stress(e) * b.Area;
            if (Bars_Take_Concrete) f -= Conc.Stress(e) * b.Area;
            st.Force += f;
            st.Moment += f * (D / 2.0 - b.Depth);
        }
        return st;
    }

    struct Balance {
        double NA_Depth, Moment, Tens_Strain;
    };
    // The neutral-axis depth at which the section carries the thrust at curvature phi, searched
    // by bisection over the depths that keep every fibre within +-eps0 (there every law rises with
    // the strain, so the force rises with the depth and the root is unique). None when the thrust
    // lies outside that range.
    std::optional<Balance> Balance_At(double phi, double thrust) const {
        const double reach = Conc.Eps0 / phi;
        double lo = D - reach, hi = reach;
        if (lo >= hi) return std::nullopt;
        if (Evaluate(lo, phi).Force > thrust || Evaluate(hi, phi).Force < thrust) return std::nullopt;
        for (int it = 0; it < 200 && hi - lo > 1e-14 * D; ++it) {
            const double mid = 0.5 * (lo + hi);
            (Evaluate(mid, phi).Force < thrust ? lo : hi) = mid;
        }
        const double c = 0.5 * (lo + hi);
        return Balance{c, Evaluate(c, phi).Moment, phi * (c - D)};
    }

    // The strains past which a strip's concrete drops to the crushed stress.
    std::vector<double> Drop_Strains() const {
        std::vector<double> drops{Crushing_Strain};
        if (Core) drops.push_back(Core->Eps_cu);
        return drops;
    }

    // Every depth in [lo, hi] at which the section carries the thrust at curvature phi, ascending.
    // The force is continuous but where a strip's concrete drops (crushing), so it is sampled on a
    // grid of a thousandth of the depth and on either side of every depth at which a strip drops,
    // and each change of sign bisected; a change across a drop, where no depth balances the thrust,
    // is told by its residual and left out.
    std::vector<Balance> Balances_Between(double phi, double thrust, double lo, double hi) const {
        std::vector<double> ys;
        for (double y = lo; y < hi; y += D / 1000.0) ys.push_back(y);
        ys.push_back(hi);
        const double side = 1e-9 * D;
        for (double e : Drop_Strains()) {
            for (const Strip& s : Strips) {
                const double y = s.Depth + e / phi;
                if (y - side > lo && y + side < hi) {
                    ys.push_back(y - side);
                    ys.push_back(y + side);
                }
            }
        }
        std::sort(ys.begin(), ys.end());
        const double tolerance = 1e-7 * Capacity_Scale();
        std::vector<Balance> balances;
        double ya = ys[0], ra = Evaluate(ya, phi).Force - thrust;
        for (std::size_t k = 1; k < ys.size(); ++k) {
            const double yb = ys[k], rb = Evaluate(yb, phi).Force - thrust;
            if ((ra < 0.0) != (rb < 0.0)) {
                double a = ya, b = yb, r_a = ra;
                for (int it = 0; it < 200 && b - a > 1e-15 * D; ++it) {
                    const double m = 0.5 * (a + b);
                    const double rm = Evaluate(m, phi).Force - thrust;
                    if ((rm < 0.0) == (r_a < 0.0)) {
                        a = m;
                        r_a = rm;
                    } else {
                        b = m;
                    }
                }
                const double c = 0.5 * (a + b);
                const State st = Evaluate(c, phi);
                if (std::fabs(st.Force - thrust) <= tolerance) balances.push_back({c, st.Moment, phi * (c - D)});
            }
            ya = yb;
            ra = rb;
        }
        return balances;
    }

    // A force of the order of the section's capacity: every strip at f'c, every bar at its yield.
    double Capacity_Scale() const {
        double sum = 0.0;
        for (const Strip& s : Strips) sum += (s.Plain_Area + s.Core_Area) * Conc.Fc_Ksi * Conc.Scale + s.Bar_Area * Bars_Law.Fy;
        for (const Bar& b : Bars) sum += b.Area * Bars_Law.Fy;
        return sum;
    }
};

// Area of a circle of diameter d above a chord at depth t below its top.
inline double Segment_Area(double d, double t) {
    const double r = d / 2.0;
    if (t <= 0.0) return 0.0;
    if (t >= d) return Pi * r * r;
    const double a = r - t;  // distance of the chord from the centre, positive above it
    return r * r * std::acos(a / r) - a * std::sqrt(r * r - a * a);
}

inline constexpr int Strip_Count = 2000;

// A round section of diameter d; with a core, the concrete inside a circle cover in from the face
// is the confined core and the ring outside it the cover.
inline void Cut_Circle(Section& s, double d, std::optional<double> core_cover, int strips = Strip_Count) {
    s.D = d;
    const double h = d / strips;
    for (int k = 0; k < strips; ++k) {
        const double t0 = k * h, t1 = (k + 1) * h;
        const double whole = Segment_Area(d, t1) - Segment_Area(d, t0);
        double core = 0.0;
        if (core_cover) {
            const double c = *core_cover, dc = d - 2.0 * c;
            core = Segment_Area(dc, t1 - c) - Segment_Area(dc, t0 - c);
        }
        s.Strips.push_back({(k + 0.5) * h, whole - core, core});
    }
}

// A rectangle of the given depth (across the strips) and width; with a core, the rectangle cover
// in from every face is the confined core.
inline void Cut_Rectangle(Section& s, double depth, double width, std::optional<double> core_cover,
                          int strips = Strip_Count) {
    s.D = depth;
    const double h = depth / strips;
    for (int k = 0; k < strips; ++k) {
        const double t0 = k * h, t1 = (k + 1) * h;
        double core = 0.0;
        if (core_cover) {
            const double c = *core_cover;
            const double band = std::max(0.0, std::min(t1, depth - c) - std::max(t0, c));
            core = band * (width - 2.0 * c);
        }
        s.Strips.push_back({(k + 0.5) * h, width * h - core, core});
    }
}

// The bars of a coarse cut spread over its strips as round sections of their own area: each strip
// takes the part of the circle between its boundaries, strained at the strip's centre line, as a
// cut of the section into slices strains them.
inline void Spread_Bars_Over_Strips(Section& s) {
    const double h = s.D / static_cast<double>(s.Strips.size());
    for (const Bar& b : s.Bars) {
        const double de = std::sqrt(4.0 * b.Area / Pi);
        const double top = b.Depth - de / 2.0;
        for (std::size_t k = 0; k < s.Strips.size(); ++k) {
            const double t0 = k * h, t1 = (k + 1) * h;
            s.Strips[k].Bar_Area += Segment_Area(de, t1 - top) - Segment_Area(de, t0 - top);
        }
    }
    s.Bars.clear();
}

// n bars evenly on a circle whose centres lie cover + bar diameter / 2 in from the face of a
// round section of diameter d, the first on the axis of no bending (the +x axis) and the others
// counter-clockwise from it.
inline void Place_Bar_Circle(Section& s, double d, double cover, double bar_dia, double bar_area, int n) {
    const double r = (d - bar_dia) / 2.0 - cover;
    for (int k = 0; k < n; ++k) {
        const double y = r * std::sin(2.0 * Pi * k / n);
        s.Bars.push_back({d / 2.0 - y, bar_area});
    }
}

}  // namespace Fibre
