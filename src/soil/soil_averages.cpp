// Averages from the ground surface (effective unit weight, undrained shear strength), values of
// one layer at a depth (weak-rock and intact rock moduli, cone resistance) and the interpolation
// of 10-point coefficient tables.
// Writes i_Error_Code; reads Soil_Layer_Table, XGround, Increment_Length, IUNITS and the internal
// length label.
#include "soil/soil_averages.h"

#include <string>

#include "records/node_arrays.h"
#include "records/soil_layer_table.h"
#include "records/unit_labels.h"
#include "base/edit_format.h"
#include "base/run_status.h"
#include "soil/soil_messages.h"
#include "soil/soil_properties_at_depth.h"

namespace {

// A depth closer than this to the ground surface is at the surface; a segment shorter than this
// below the depth adds nothing.
constexpr double Surface_Tolerance = 1.0e-6;
// A depth below the last point by less than this fraction of the node spacing is accepted.
constexpr double Below_Data_Fraction = 1.0e-6;

// The internal length unit without the blanks that pad it to a fixed width.
std::string Length_Unit() { return Trimmed(Unit_Labels.Label_Internal_Length); }

int Clamp_Points(int n) { return n < 0 ? 0 : (n > Max_Layer_Points ? Max_Layer_Points : n); }

// The trapezoids of the profile (z, v) from the first point down to depth x, each divided by D,
// the depth of x below the ground.
double Sum_Trapezoids(double x, double D, const Point_Real_List& z, const Point_Real_List& v, int n) {
    double sum = 0.0;
    for (int i = 2; i <= n; ++i) {
        if (z(i) <= x) {
            sum += (v(i - 1) + v(i)) / 2.0 * (z(i) - z(i - 1)) / D;
            continue;
        }
        const double dz = z(i) - z(i - 1);
        if (dz < Surface_Tolerance) break;
        const double v_x = v(i - 1) + (v(i) - v(i - 1)) * (x - z(i - 1)) / dz;
        sum += (v(i - 1) + v_x) / 2.0 * (x - z(i - 1)) / D;
        break;
    }
    return sum;
}

bool Below_Data(double x, const Point_Real_List& z, int n) {
    if (n < 1) return true;
    const double h = Analysis_Scalars.Increment_Length;
    return x > z(n) && x - z(n) >= h * Below_Data_Fraction;
}

}  // namespace

double fn_Avg_Eff_Unit_Weight_at_Depth_X(double x) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const double ground = Analysis_Scalars.XGround;
    const int n = Clamp_Points(T.i_Number_of_Gamma_Points);
    if (ground > x) return 0.0;
    const double D = x - ground;
    if (D < Surface_Tolerance) {
        for (int i = 1; i <= n; ++i) {
            if (T.Gamma_Point(i) > 0.0) return T.Gamma_Point(i);
        }
        return n >= 1 ? T.Gamma_Point(n) : 0.0;
    }
    const double average = Sum_Trapezoids(x, D, T.XGamma_Point, T.Gamma_Point, n);
    if (Below_Data(x, T.XGamma_Point, n)) {
        const int units = Run_Options.IUNITS;
        const double depth = units == 1 ? x / 12.0 : x;
        Report_Message_Block(Soil_Messages.Error_15, {depth, Ending_15_Messages.For(units)},
                             {depth, Ending_15_Report.For(units)});
    }
    return average;
}

double fn_Avg_Shear_Strength_at_Depth_X(double x) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const double ground = Analysis_Scalars.XGround;
    const int n = Clamp_Points(T.i_Number_of_Soil_Points);
    if (ground > x) return 0.0;
    const double D = x - ground;
    if (D < Surface_Tolerance) return fn_c(x);
    const double average = Sum_Trapezoids(x, D, T.XSoilPoint, T.Cohesion_Point, n);
    if (Below_Data(x, T.XSoilPoint, n)) {
        const double beyond = n >= 1 ? x - T.XSoilPoint(n) : x;
        Report_Message_Block(Soil_Messages.Error_3, {x, beyond});
    }
    return average;
}

double fn_Weak_Rock_Modulus_at_Depth_X(int k, double x) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const double t = T.XLayerTop(k);
    const double d = T.XLayerBottom(k);
    if (d == t) {
        Record_Message_Code(Soil_Messages.Runtime_20);
        Write_Message_Block(Soil_Messages.Runtime_20);
        return 0.0;
    }
    return T.Kpy_LayerTop(k) + (x - t) * (T.Kpy_LayerBottom(k) - T.Kpy_LayerTop(k)) / (d - t);
}

bool Layer_Has_Thickness(int k) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const double t = T.XSoilPoint(2 * k - 1);
    const double d = T.XSoilPoint(2 * k);
    if (d - t > 0.0) return true;
    const std::string unit = Length_Unit();
    Report_Message_Block(Soil_Messages.Error_58, {k, d, unit, t, unit});
    return false;
}

double fn_Ei_at_Depth_X(int k, double x) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    if (!Layer_Has_Thickness(k)) return 0.0;
    const double t = T.XSoilPoint(2 * k - 1);
    const double d = T.XSoilPoint(2 * k);
    if (x > d) {
        const std::string unit = Length_Unit();
        Report_Message_Block(Soil_Messages.Error_59, {k, x, unit, d, unit});
        return 0.0;
    }
    return T.Ei_Point(2 * k - 1) + (x - t) * (T.Ei_Point(2 * k) - T.Ei_Point(2 * k - 1)) / (d - t);
}

double fn_Layer_Property_at_Depth_X(int k, double x) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    if (!Layer_Has_Thickness(k)) return 0.0;
    const double t = T.XSoilPoint(2 * k - 1);
    const double d = T.XSoilPoint(2 * k);
    return T.Qc_Point(2 * k - 1) + (x - t) / (d - t) * (T.Qc_Point(2 * k) - T.Qc_Point(2 * k - 1));
}

double fn_Interpolate_Table_10(double p, double q, const Table_10& Y, const Table_10& X) {
    const double r = p / q;
    if (r > X(10)) return Y(10);
    int i = 10;
    for (int m = 2; m <= 10; ++m) {
        if (r < X(m)) {
            i = m;
            break;
        }
    }
    return Y(i - 1) + (r - X(i - 1)) * (Y(i) - Y(i - 1)) / (X(i) - X(i - 1));
}
