// The equivalent elastoplastic (CALTRANS) curve of a computed moment-curvature curve: straight
// from the origin through the first yield point with the cracked stiffness, then flat at the
// plastic moment that encloses the same area as the computed curve beyond yield, found by
// bisection; four points, with their report block.
// Writes EP_Work_Curvature, EP_Work_Moment, EP_Work_EI, Work_Crack_Moment and b_EP_Curve_Made of
// MC_Work_Curves and the report; reads the computed curve, Section_Codes, Section_Materials and
// the table layout.
#include <algorithm>
#include <cmath>

#include "base/edit_format.h"
#include "base/message_block.h"
#include "base/report_writer.h"
#include "base/run_status.h"
#include "records/section_codes.h"
#include "section/mc_reports.h"
#include "section/mc_table_layout.h"
#include "section/mc_work_curves.h"
#include "section/section_materials.h"
#include "section/section_messages.h"

namespace {

constexpr double Area_Tolerance = 1.0e-4;  // of the area under the curve beyond yield
constexpr int Bisection_Limit = 50;        // evaluations of the area difference

// The elastoplastic moment at curvature x.
double Elastoplastic_Moment(double x, double EIcr, double Mp) { return x < Mp / EIcr ? EIcr * x : Mp; }

// The area difference between the elastoplastic and the computed curve beyond the first point
// after yield: half the width of each interval times the difference at its upper point.
double Area_Difference(int j, int iy, int n, double EIcr, double Mp) {
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    double D = 0.0;
    for (int k = iy + 1; k <= n - 1; ++k) {
        const double width = w.Work_Curvature(k + 1, j) - w.Work_Curvature(k, j);
        D = D + 0.5 * width * (Elastoplastic_Moment(w.Work_Curvature(k + 1, j), EIcr, Mp) - w.Work_Moment(k + 1, j));
    }
    return D;
}

// The plastic moment of equal area, by bisection between the smallest and largest moment from
// yield on (the point just after yield left out).
double Equal_Area_Moment(int j, int iy, int n, double EIcr) {
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    double sum = w.Work_Moment(iy, j);
    double lo = sum;
    double hi = sum;
    for (int k = iy + 2; k <= n; ++k) {
        const double M = w.Work_Moment(k, j);
        sum = sum + M;
        lo = std::min(lo, M);
        hi = std::max(hi, M);
    }
    double Mp = sum / (n <= iy + 1 ? 1 : n - iy);
    double A = 0.0;
    for (int k = iy + 1; k <= n - 1; ++k)
        A = A + 0.5 * (w.Work_Moment(k, j) + w.Work_Moment(k + 1, j)) *
                    (w.Work_Curvature(k + 1, j) - w.Work_Curvature(k, j));
    for (int it = 1;; ++it) {
        const double D = Area_Difference(j, iy, n, EIcr, Mp);
        // No area beyond yield (yield at the next-to-last point): nothing to balance, and the
        // relative difference 0/0 would never pass; Mp stays at its start, the yield moment.
        const bool balanced = A != 0.0 ? std::fabs(D) / A < Area_Tolerance : D == 0.0;
        if (balanced || it >= Bisection_Limit) break;
        if (D > 0.0) {
            hi = Mp;
            Mp = (Mp + lo) / 2.0;
        } else {
            lo = Mp;
            Mp = (Mp + hi) / 2.0;
        }
    }
    return Mp;
}

void Write_Value_Line(const char* label, double value, int width, const char* unit) {
    Write_Formatted(Unit_Report, "(5X,A,$)", {label});
    Write_Real_Field(value, width);
    Write_Formatted(Unit_Report, "(A)", {unit});
}

void Write_Elastoplastic_Block(int j, double EIcr) {
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    const int W = MC_Table_Layout.i_Cell_Width;
    const int X = MC_Table_Layout.i_Cell_Gap;
    const bool us = Section_Codes.i_MC_Units == MC_Units_US;
    for (int k = 1; k <= Max_EP_Points; ++k) {
        for (double value : {w.EP_Work_Curvature(k, j), w.EP_Work_Moment(k, j), w.EP_Work_EI(k, j)}) {
            Write_Real_Field(value, W);
            Write_Indent(X);
        }
        Write_Line_End();
    }
    Write_Blank_Line(Unit_Report);
    const double Mp = w.EP_Work_Moment(3, j);
    const double shown = us ? Mp / 12.0 : Mp;  // kip-ft from in-kips
    Write_Formatted(Unit_Report, "(5X,A,$)", {"Mp     = "});
    if (shown >= 1000.0) {
        Write_Real_Field(shown, W);
    } else {
        Write_Indent(4);
        Write_Real_Field(shown, W - 4);
    }
    Write_Formatted(Unit_Report, "(A)", {us ? " kip-ft" : " kN-m  "});
    if (w.Work_Crack_Moment(j) > 0.0) {
        // a concrete without strength has no modulus: no inertia to show
        const double Ec = Section_Materials.Conc_Ec;
        const double Icr = Ec != 0.0 ? EIcr / Ec : 0.0;
        Write_Value_Line("Icr    = ", us ? Icr / (12.0 * 12.0 * 12.0 * 12.0) : Icr, W, us ? " ft^4  " : " m^4   ");
    }
    const double phi_p = w.EP_Work_Curvature(3, j);
    const int n = w.i_Work_Points(j);
    Write_Value_Line("Phi yi = ", phi_p, W, us ? " rad/in " : " rad/m ,");
    Write_Value_Line("Phi p  = ", w.Work_Curvature(n, j) - phi_p, W, us ? " rad/in " : " rad/m ,");
}

}  // namespace

void Compute_Equivalent_Elastoplastic_Curve(int j) {
    MC_Work_Curves_Type& w = MC_Work_Curves;
    int mode = 1;
    int ep = 1;
    Write_Moment_Curvature_Table(mode, ep);
    w.b_EP_Curve_Made(j) = L_False;
    const int n = std::min(w.i_Work_Points(j), Max_MC_Points);
    const int crack = w.i_First_Crack_Point(j);
    w.Work_Crack_Moment(j) = crack >= 1 && crack <= n ? w.Work_Moment(crack, j) : 0.0;
    // prestressed sections take the first cracking as their yield point
    const int iy = Section_Codes.i_Reinforcement_Kind >= 3 ? crack : w.i_First_Yield_Point(j);
    // Without a yield point on the curve, or with one that carries no moment, there is no
    // cracked stiffness to draw the curve with: the computed curve stays.
    if (iy < 1 || iy > n || !(w.Work_Moment(iy, j) > 0.0)) {
        Write_Message_Block(Section_Messages.Notice_No_Yield_Point, {j, Run_Status.i_Current_Section});
        return;
    }
    const double My = w.Work_Moment(iy, j);
    const double phi_y = w.Work_Curvature(iy, j);
    const double EIcr = My / phi_y;
    const double Mp = Equal_Area_Moment(j, iy, n, EIcr);
    w.EP_Work_Curvature(1, j) = 0.0;
    w.EP_Work_Moment(1, j) = 0.0;
    w.EP_Work_EI(1, j) = EIcr;
    w.EP_Work_Curvature(2, j) = phi_y;
    w.EP_Work_Moment(2, j) = My;
    w.EP_Work_EI(2, j) = EIcr;
    w.EP_Work_Curvature(3, j) = Mp / EIcr;
    w.EP_Work_Moment(3, j) = Mp;
    w.EP_Work_EI(3, j) = EIcr;
    w.EP_Work_Curvature(4, j) = w.Work_Curvature(n, j);
    w.EP_Work_Moment(4, j) = Mp;
    w.EP_Work_EI(4, j) = Mp / w.Work_Curvature(n, j);
    w.b_EP_Curve_Made(j) = L_True;
    if (!Is_True(Run_Status.ib_PrintSummaryOnly)) Write_Elastoplastic_Block(j, EIcr);
}
