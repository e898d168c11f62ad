// Every balance of a section's 100 slices at the current point, found apart from the engine's
// search on the force of the slices alone: the force is sampled on a grid of a thousandth of the
// depth and on either side of every depth at which a slice centre reaches a strain where a
// concrete law drops (crushing, the ultimate strain of a confined core, the cracking strain with
// and without the concrete prestrain) or the law of its bars or strands jumps, and each change of
// sign is bisected; a change of sign across a drop, where no depth balances, is told by its
// residual. Also the depth the points before a cracked point predict for it.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "records/section_codes.h"
#include "section/axial_force.h"
#include "section/mc_work_curves.h"
#include "section/neutral_axis.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_strain_state.h"
#include "section/steel_laws.h"

namespace Balance_Scan {

inline constexpr int Slices = 100;
inline constexpr double Crushing_Strain = 0.0038;  // the standard law drops to its residual stress past it

inline double Residual(double y, double P) {
    Section_Strain_State_Type& st = Section_Strain_State;
    st.NA_Depth = y;
    Compute_Axial_Thrust_Force(y);
    return st.Total_Axial_Force - P;
}

// The depth of point i the points before predict: the strain at mid-depth carried on linearly in
// the curvature from the two points before, kept as it was from the first cracked point.
inline double Predicted_Depth(int i, int j, int first_cracked) {
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    const double half = Section_Geometry.rd_Depth / 2.0;
    const auto mid_strain = [&](int k) { return (w.Work_NA_Depth(k, j) - half) * w.Work_Curvature(k, j); };
    double strain = mid_strain(i - 1);
    if (i - 2 >= first_cracked) {
        strain += (strain - mid_strain(i - 2)) / (w.Work_Curvature(i - 1, j) - w.Work_Curvature(i - 2, j)) *
                  (w.Work_Curvature(i, j) - w.Work_Curvature(i - 1, j));
    }
    return half + strain / w.Work_Curvature(i, j);
}

// The shallowest depth in [low, high) that balances thrust P at the current point, or high when
// there is none.
inline double Shallowest_Balance(double low, double high, double P) {
    const Section_Materials_Type& m = Section_Materials;
    const double D = std::fabs(Section_Geometry.rd_Depth);
    const double phi = MC_Work_Curves.Work_Curvature(Section_Strain_State.i_MC_Point, Section_Strain_State.i_MC_Thrust);
    std::vector<double> ys;
    for (double y = low; y < high; y += D / 1000.0) ys.push_back(y);
    std::vector<double> drops{Crushing_Strain, m.Conc_Eps_Cr, m.Conc_Eps_Cr - m.Conc_Prestrain};
    if (Confined_Shape(Section_Codes.i_Section_Shape)) drops.push_back(m.Conf_Eps_cu);
    const Bar_Jump_Strains bars = Section_Bar_Jump_Strains();
    drops.insert(drops.end(), bars.Strain, bars.Strain + bars.Count);
    const double side = 1.0e-9 * D;
    for (double e : drops) {
        for (int k = 0; k <= Slices; ++k) {
            // slice centres, and the extreme tension fibre for the cracking strains
            const double centre = k < Slices ? (k + 0.5) * D / Slices : D;
            const double y = centre + e / phi;
            for (double v : {y - side, y + side})
                if (v > low && v < high) ys.push_back(v);
        }
    }
    std::sort(ys.begin(), ys.end());
    const double tolerance = Axial_Balance_Tolerance();
    double ya = ys.empty() ? high : ys.front();
    double ra = Residual(ya, P);
    for (std::size_t k = 1; k < ys.size(); ++k) {
        const double yb = ys[k];
        const double rb = Residual(yb, P);
        if ((ra < 0.0) != (rb < 0.0)) {
            double a = ya, b = yb, r_a = ra;
            for (int it = 0; it < 200 && b - a > 1.0e-13 * D; ++it) {
                const double mid = 0.5 * (a + b);
                const double rm = Residual(mid, P);
                if ((rm < 0.0) == (r_a < 0.0)) {
                    a = mid;
                    r_a = rm;
                } else {
                    b = mid;
                }
            }
            const double y = 0.5 * (a + b);
            if (std::fabs(Residual(y, P)) <= tolerance) return y;
        }
        ya = yb;
        ra = rb;
    }
    return high;
}

}  // namespace Balance_Scan
