// The working curves of the section being computed: for every thrust j and curvature point i the
// curvature, neutral-axis depth, moment, stiffness, extreme-fibre strains, the extremes shown in
// the moment-curvature table and the run message; per thrust the point count, nominal moment,
// first yield and crack points and the equivalent elastoplastic curve. Copied into
// MC_Curve_Tables when the section is done.
// Units of the section analysis: rad/in, in, in-kips, kip-in^2, ksi (US) or rad/m, m, kN-m,
// kN-m^2, kPa (SI).
// Written and read by the moment-curvature computation and its reports.
#pragma once

#include <array>

#include "platform/fixed_array.h"
#include "platform/logical.h"
#include "base/limits.h"
#include "records/mc_curve_tables.h"

using MC_Work_Table = Fixed_Array2<double, 1, Max_MC_Points, 1, Max_Thrusts>;  // (point, thrust)
using MC_Work_Reals = Fixed_Array<double, 1, Max_Thrusts>;
using MC_Work_Counts = Fixed_Array<int, 1, Max_Thrusts>;
using MC_Work_EP_Table = Fixed_Array2<double, 1, Max_EP_Points, 1, Max_Thrusts>;
using Run_Message_Text = std::array<char, 3>;  // C, T and Y or Z, each a blank when not set

struct MC_Work_Curves_Type {
    MC_Work_Table Work_Curvature;          // phi
    MC_Work_Table Work_NA_Depth;           // neutral axis below the compression edge
    MC_Work_Table Work_Moment;             // M
    MC_Work_Table Work_EI;                 // M / phi
    MC_Work_Table Work_Comp_Strain;        // extreme compression fibre (with the concrete prestrain)
    MC_Work_Table Work_Tens_Strain;        // extreme tension fibre
    MC_Work_Table Work_Axial_Residual;     // axial force of the balanced state less the thrust
    MC_Work_Table Work_Max_Conc_Stress;    // extremes of the point, for the table only
    MC_Work_Table Work_Max_Steel_Stress;
    MC_Work_Table Work_Max_Casing_Stress;  // casing or pipe; H section of the steel H piles
    MC_Work_Table Work_Max_Core_Stress;
    MC_Work_Table Work_Max_Conf_Stress;
    MC_Work_Table Work_Max_Cover_Stress;
    MC_Work_Table Work_Min_Bar_Strain;     // the most tensile bar
    Fixed_Array2<Run_Message_Text, 1, Max_MC_Points, 1, Max_Thrusts> Run_Message;
    MC_Work_Counts i_Work_Points;          // points of curve j
    MC_Work_Reals Work_Mn;                 // nominal moment capacity
    MC_Work_Reals Work_Mn_Strain;          // compression strain at which it was taken
    MC_Work_Counts i_First_Yield_Point;    // point at which steel first yielded, 0 when never
    MC_Work_Counts i_First_Crack_Point;    // point at which concrete first cracked, 0 when never
    MC_Work_Reals Work_Crack_Moment;       // moment at the first crack point, 0 when none
    MC_Work_EP_Table EP_Work_Curvature;    // (k, j): the equivalent elastoplastic curve
    MC_Work_EP_Table EP_Work_Moment;
    MC_Work_EP_Table EP_Work_EI;
    Fixed_Array<Logical, 1, Max_Thrusts> b_EP_Curve_Made;  // thrust j has an elastoplastic curve
};
inline MC_Work_Curves_Type MC_Work_Curves;
