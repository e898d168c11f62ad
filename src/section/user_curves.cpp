// The section with user bending curves (type 13): each input curve of moment and bending
// stiffness becomes a curve of the bending tables, densified to nearly 150 points by straight
// steps between the input points (with a point of zero moment in front when the first input
// moment is not zero). A section whose curves are all elastic-perfectly-plastic (three points)
// keeps its three points with the yield at the second. The section's thrusts replace the run's
// thrust list for the later sections and the load cases.
// Writes MC_Curve_Tables, MC_Thrust and i_Number_of_Thrusts, the plot file and the report; reads
// the section's user curves as the echo completed them and the units code.
#include <algorithm>

#include "base/edit_format.h"
#include "base/run_status.h"
#include "platform/fixed_array.h"
#include "records/mc_curve_tables.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "records/section_codes.h"
#include "section/section_curves.h"
#include "section/section_messages.h"

namespace {

const char* const Label_3b = "Line 3b : Number of axial thrusts for input M-EI section";
const char* const Label_4b_US =
    "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section ";
const char* const Label_4b_SI =
    "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ";
const char* const Label_5b_US = "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=";
const char* const Label_5b_SI = "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=";
const char* const Report_User_Curves_1 = "Moment-Curvature properties for Section ";
const char* const Report_User_Curves_2 = " were determined from input nonlinear ";
const char* const Report_User_Curves_3 =
    "M-EI properties. Bending stiffness values for computations will be determined by ";
const char* const Report_User_Curves_4 =
    "interpolation along and in between curves using curvature and axial thrust values. ";

// One curve as built: moment and bending stiffness of each point, in the units of the tables.
struct Built_Curve {
    Fixed_Array<double, 1, Max_MC_Points> Moment;
    Fixed_Array<double, 1, Max_MC_Points> EI;
    int Points;
};

// The input points of curve j with a point of zero moment in front when the first moment is not
// zero; moments and stiffnesses in kip units in US runs. Up to 151 points.
struct Point_List {
    Fixed_Array<double, 1, Max_User_Curve_Points + 1> Moment;
    Fixed_Array<double, 1, Max_User_Curve_Points + 1> EI;
    int Points;
    bool Zero_Point;
};

int Input_Points(const Pile_Section_Type& section, int j) {
    return std::clamp(section.i_User_Curve_Points(j), 0, Max_User_Curve_Points);
}

void Make_Point_List(const Pile_Section_Type& section, int j, bool us, Point_List& list) {
    const double scale = us ? 1000.0 : 1.0;
    const int n = Input_Points(section, j);
    list.Zero_Point = n >= 1 && section.User_Moment(1, j) != 0.0;
    list.Points = 0;
    if (list.Zero_Point) {
        list.Points = 1;
        list.Moment(1) = 0.0;
        list.EI(1) = section.User_EI(1, j) / scale;
    }
    for (int i = 1; i <= n; ++i) {
        ++list.Points;
        list.Moment(list.Points) = section.User_Moment(i, j) / scale;
        list.EI(list.Points) = section.User_EI(i, j) / scale;
    }
}

// The curve of a list of at least two points. With K intervals between the list points, each
// interval gets m = (150 - n) div K points (its start and m - 1 even steps to the next point) and
// the last list point closes the curve: K m + 1 points. When m is 0 (76 input points or more) the
// curve is the input points alone.
void Build_Curve(const Pile_Section_Type& section, int j, bool us, const Point_List& list, Built_Curve& curve) {
    const int n = Input_Points(section, j);
    const int intervals = list.Points - 1;
    const int m = (Max_MC_Points - n) / intervals;
    curve.Points = 0;
    if (m > 0) {
        for (int c = 1; c <= intervals; ++c) {
            const double step_moment = (list.Moment(c + 1) - list.Moment(c)) / m;
            const double step_ei = (list.EI(c + 1) - list.EI(c)) / m;
            for (int k = 0; k <= m - 1; ++k) {
                ++curve.Points;
                curve.Moment(curve.Points) = list.Moment(c) + k * step_moment;
                curve.EI(curve.Points) = list.EI(c) + k * step_ei;
            }
        }
        ++curve.Points;
        curve.Moment(curve.Points) = list.Moment(list.Points);
        curve.EI(curve.Points) = list.EI(list.Points);
        return;
    }
    const double scale = us ? 1000.0 : 1.0;
    for (int i = 1; i <= n; ++i) {
        ++curve.Points;
        curve.Moment(curve.Points) = section.User_Moment(i, j) / scale;
        curve.EI(curve.Points) = section.User_EI(i, j) / scale;
    }
}

// Every curve is checked before anything is written. Returns false after refusing a curve with
// fewer than two list points, which has no interval to divide, or a point of zero stiffness,
// whose curvature M / EI does not exist.
bool Curves_Can_Be_Built(const Pile_Section_Type& section, int s, int curves, bool us) {
    Point_List list{};
    Built_Curve curve{};
    for (int j = 1; j <= curves; ++j) {
        Make_Point_List(section, j, us, list);
        if (list.Points < 2) {
            Report_Message_Block(Section_Messages.Error_72_Too_Few_Points, {j, s, section.i_User_Curve_Points(j)});
            return false;
        }
        Build_Curve(section, j, us, list, curve);
        for (int i = 1; i <= curve.Points; ++i) {
            if (curve.EI(i) == 0.0) {
                Report_Message_Block(Section_Messages.Error_72_Zero_EI, {i, j, s});
                return false;
            }
        }
    }
    return true;
}

// Curve j into the tables: curvature M / EI of every point; the nominal moment is the largest
// moment of the curve, in in-lbs in US runs like that of every other section.
void Store_Curve(int s, int j, const Built_Curve& curve, bool us) {
    MC_Curve_Tables_Type& t = MC_Curve_Tables;
    double largest = curve.Moment(1);
    for (int i = 1; i <= curve.Points; ++i) {
        t.MC_Moment(s, j, i) = curve.Moment(i);
        t.MC_EI(s, j, i) = curve.EI(i);
        t.MC_Curvature(s, j, i) = curve.Moment(i) / curve.EI(i);
        largest = std::max(largest, curve.Moment(i));
    }
    t.i_MC_Num_Points(s, j) = curve.Points;
    t.MC_Mn(s, j) = us ? largest * 1000.0 : largest;
}

// An elastic-perfectly-plastic curve stays as its three input points, the curvatures as input,
// with the yield at point 2.
void Store_Three_Points(const Pile_Section_Type& section, int s, int j, bool us) {
    MC_Curve_Tables_Type& t = MC_Curve_Tables;
    const double scale = us ? 1000.0 : 1.0;
    for (int i = 1; i <= 3; ++i) {
        t.MC_Moment(s, j, i) = section.User_Moment(i, j) / scale;
        t.MC_EI(s, j, i) = section.User_EI(i, j) / scale;
        t.MC_Curvature(s, j, i) = section.User_Curvature(i, j);
    }
    t.i_MC_Num_Points(s, j) = 3;
    t.i_MC_Yield_Flag(s, j) = 1;
    t.i_MC_Yield_Point(s, j) = 2;
    t.b_MC_Yield_Curves = L_True;
}

void Write_Curve_Records(int s, int curves, bool us) {
    const MC_Curve_Tables_Type& t = MC_Curve_Tables;
    for (int j = 1; j <= curves; ++j) {
        const double mn = us ? t.MC_Mn(s, j) / 1000.0 : t.MC_Mn(s, j);
        Write_Formatted(Unit_Plot, "(I5,10X,2E15.7,T120,A,I0)",
                        {t.i_MC_Num_Points(s, j), Axial_Thrust_List.MC_Thrust(j), mn, us ? Label_4b_US : Label_4b_SI, s});
        for (int i = 1; i <= t.i_MC_Num_Points(s, j); ++i) {
            Write_Formatted(Unit_Plot, "(3E15.7,T120,A,I0,A,I0,A,I0)",
                            {t.MC_Moment(s, j, i), t.MC_EI(s, j, i), t.MC_Curvature(s, j, i),
                             us ? Label_5b_US : Label_5b_SI, s, ", AxLd#=", j, ", CurvPnt#=", i});
        }
    }
}

}  // namespace

void Copy_User_Curves(int s) {
    const Pile_Section_Type& section = Pile_Section(s);
    const bool us = Section_Units_Are_US();
    const int curves = std::min(section.i_Number_of_User_Curves, Max_Thrusts);
    if (!Curves_Can_Be_Built(section, s, curves, us)) return;

    Write_Formatted(Unit_Plot, "(I5,T120,A)", {section.i_Number_of_User_Curves, Label_3b});
    Axial_Thrust_List.i_Number_of_Thrusts = section.i_Number_of_User_Curves;
    Point_List list{};
    Built_Curve curve{};
    for (int j = 1; j <= curves; ++j) {
        Axial_Thrust_List.MC_Thrust(j) = us ? section.User_Thrust(j) / 1000.0 : section.User_Thrust(j);
        Make_Point_List(section, j, us, list);
        Build_Curve(section, j, us, list, curve);
        Store_Curve(s, j, curve, us);
        if (j == 1) {
            Write_Formatted(Unit_Report, "(A,I0,A)", {Report_User_Curves_1, s, Report_User_Curves_2});
            Write_Text_Line(Unit_Report, Report_User_Curves_3);
            Write_Text_Line(Unit_Report, Report_User_Curves_4);
            Write_Blank_Line(Unit_Report);
        }
        if (Is_True(section.b_User_Curves_Valid)) Store_Three_Points(section, s, j, us);
    }
    Write_Curve_Records(s, curves, us);
}
