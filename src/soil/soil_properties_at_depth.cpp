// Point profiles at a depth: the friction angle, eps50, J and RQD (the mean of the values
// present at an interface), and k_rm of weak rock (the lower layer's value at an interface).
// Writes i_Error_Code; reads Soil_Layer_Table, Pile_Length and IUNITS.
#include "soil/soil_properties_at_depth.h"

#include "records/pile_geometry.h"
#include "records/soil_layer_table.h"
#include "base/run_status.h"
#include "soil/soil_averages.h"
#include "soil/soil_messages.h"

namespace {

// A profile value below this counts as not given.
constexpr double Missing_Value = 1.0e-20;

int Soil_Point_Count() {
    const int n = Soil_Layer_Table.i_Number_of_Soil_Points;
    return n < 0 ? 0 : (n > Max_Layer_Points ? Max_Layer_Points : n);
}

// The first point from 2 on at or below the depth (exact comparison); 0 below the profile.
int Profile_Point(double x) {
    const int n = Soil_Point_Count();
    for (int j = 2; j <= n; ++j) {
        if (x <= Soil_Layer_Table.XSoilPoint(j)) return j;
    }
    return 0;
}

// The profile P at depth x with its point j: linear inside a layer, the point's own value at a
// layer's top or bottom, the mean of the values given at an interface. At an interface on the
// pile tip the upper layer's value stands when tip_takes_upper.
double Profile_Value(double x, const Point_Real_List& P, int j, bool tip_takes_upper) {
    const Point_Real_List& z = Soil_Layer_Table.XSoilPoint;
    if (x == z(Soil_Point_Count())) return P(j);
    if (x != z(j)) {
        const double dz = z(j) - z(j - 1);
        // Two points at one depth above the asked depth: nothing to interpolate over.
        if (dz == 0.0) return P(j - 1);
        return P(j - 1) + (P(j) - P(j - 1)) * (x - z(j - 1)) / dz;
    }
    if (z(j + 1) != z(j)) return P(j);
    const double upper = P(j);
    const double lower = P(j + 1);
    if (tip_takes_upper && x == Pile_Geometry.Pile_Length) return upper;
    if (upper < Missing_Value) return lower < Missing_Value ? upper : lower;
    if (lower < Missing_Value) return upper;
    return (upper + lower) / 2.0;
}

}  // namespace

double fn_Phi_at_Depth_X(double x) {
    const int j = Profile_Point(x);
    if (j == 0) {
        const int units = Run_Options.IUNITS;
        const double depth = US_Units() ? x / 12.0 : x;
        Report_Message_Block(Soil_Messages.Error_4, {depth, Ending_4_Messages.For(units)},
                             {depth, Ending_4_Report.For(units)});
        return 0.0;
    }
    return Profile_Value(x, Soil_Layer_Table.Phi_Point, j, true);
}

double fn_Eps50_at_Depth_X(double x) {
    // Asked only where the strength was found, so inside the profile.
    const int j = Profile_Point(x);
    if (j == 0) return 0.0;
    return Profile_Value(x, Soil_Layer_Table.Eps50_Point, j, true);
}

double fn_Soil_Data_at_Depth_X(double x) {
    const int j = Profile_Point(x);
    if (j == 0) return 0.0;
    return Profile_Value(x, Soil_Layer_Table.J_Point, j, true);
}

double fn_RQD_at_Depth_X(double x) {
    const int j = Profile_Point(x);
    if (j == 0) {
        Report_Message_Block(Soil_Messages.Error_31, {x});
        return 0.0;
    }
    const double rqd = Profile_Value(x, Soil_Layer_Table.RQD_Point, j, false);
    if (rqd < 0.0 || rqd > 100.0) {
        Report_Message_Block(Soil_Messages.Error_49, {rqd});
        return 0.0;
    }
    return rqd;
}

double fn_k_rm_at_Depth_X(double x, int k) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const int n = Soil_Point_Count();
    if (n < 2) return 0.0;
    int j = n;
    for (int i = 1; i <= n - 1; ++i) {
        if (T.XSoilPoint(i) < x && x <= T.XSoilPoint(i + 1)) {
            j = i + 1;
            break;
        }
    }
    if (x == T.XSoilPoint(n)) return T.Krm_Point(n);
    if (x == T.XSoilPoint(j)) {
        // On an interface the lower layer's value stands when it was given.
        if (j < n && x != Pile_Geometry.Pile_Length && T.XSoilPoint(j + 1) == T.XSoilPoint(j) &&
            T.Krm_Point(j + 1) > 0.0)
            return T.Krm_Point(j + 1);
        return T.Krm_Point(j);
    }
    // Inside the calling criterion's own layer, whatever interval the depth fell in.
    if (!Layer_Has_Thickness(k)) return 0.0;
    const int top = 2 * k - 1, bottom = 2 * k;
    return T.Krm_Point(top) + (x - T.XSoilPoint(top)) * (T.Krm_Point(bottom) - T.Krm_Point(top)) /
                                  (T.XSoilPoint(bottom) - T.XSoilPoint(top));
}
