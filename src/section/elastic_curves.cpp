// The bending curves of an elastic section (type 11): for every thrust a straight line M = EI phi
// of 150 points at the curvatures 10, 20, ... 1500 (the same numbers in both unit systems), at the
// section top and, for shapes whose properties may vary, at its bottom, with their plot records.
// The lateral analysis takes the nodes' stiffness of such a section from the property points;
// these curves serve the reports, the plot file and the tables that read every section's curves.
// Also the helpers that the elastic-plastic curves share.
// Writes MC_Curve_Tables, Section_Codes.Pi, the plot file and one report line; reads the section
// record, the thrust counts, MC_Thrust, ib_UseLRFD and the units code.
#include <algorithm>
#include <cmath>

#include "base/edit_format.h"
#include "base/run_status.h"
#include "records/lrfd_factored_loads.h"
#include "records/mc_curve_tables.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "records/section_codes.h"
#include "section/section_curves.h"
#include "section/section_messages.h"

namespace {

const char* const Label_3e = "Line 3e : Number of axial thrusts for elastic section";
const char* const Label_4e_US =
    "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section";
const char* const Label_4e_SI =
    "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section";
const char* const Label_4eb_US =
    "Line 4eb : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at bottom of section";
const char* const Label_4eb_SI =
    "Line 4eb : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at bottom of section";
const char* const Label_5e_US = "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=";
const char* const Label_5e_SI = "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
// SI bottom points carry the top label.
const char* const Label_5eb_US = "Line 5eb : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=";
const char* const Report_Elastic_Curves = "Moment-curvature properties were derived from elastic section properties";

const char* const Point_Word = ", CurvPnt#=";

constexpr double Curvature_Step = 10.0;  // the curvature of point i is 10 i

// The largest moment of the line, as Store_Line computes it, and its stiffness are numbers.
bool Line_Is_Finite(double e, double inertia, const char* end, int s) {
    const double phi = Curvature_Step * Max_MC_Points;
    if (std::isfinite(e * inertia) && std::isfinite(phi * e * inertia)) return true;
    Report_Message_Block(Section_Messages.Error_71_Beyond_Largest, {s, e, end, inertia});
    return false;
}

// The straight line of thrust j: curvature 10 i, stiffness E I and moment phi E I, stored in kip
// units in US runs; the nominal moment is the moment of point 150, in in-lbs in US runs.
void Store_Line(const Curve_End& end, int s, int j, double e, double inertia, bool us) {
    for (int i = 1; i <= Max_MC_Points; ++i) {
        const double phi = Curvature_Step * i;
        const double ei = e * inertia;
        const double moment = Moment_Or_Zero(phi * e * inertia);
        end.Curvature(s, j, i) = phi;
        end.EI(s, j, i) = us ? ei / 1000.0 : ei;
        end.Moment(s, j, i) = us ? moment / 1000.0 : moment;
    }
    end.Points(s, j) = Max_MC_Points;
    end.Mn(s, j) = end.Moment(s, j, Max_MC_Points);
    if (us) end.Mn(s, j) = end.Mn(s, j) * 1000.0;
}

}  // namespace

Curve_End Top_Curve_End() {
    MC_Curve_Tables_Type& t = MC_Curve_Tables;
    return {t.MC_Curvature, t.MC_Moment, t.MC_EI, t.i_MC_Num_Points, t.MC_Mn};
}

Curve_End Bottom_Curve_End() {
    MC_Curve_Tables_Type& t = MC_Curve_Tables;
    return {t.MC_Curvature_Bot, t.MC_Moment_Bot, t.MC_EI_Bot, t.i_MC_Num_Points_Bot, t.MC_Mn_Bot};
}

void Write_Curve_End_Records(const Curve_End& end, int s, int j, bool us, const char* count_label,
                             const char* point_label, const char* point_word) {
    const double mn = us ? end.Mn(s, j) / 1000.0 : end.Mn(s, j);
    Write_Formatted(Unit_Plot, "(I5,10X,2E15.7,T120,A)",
                    {end.Points(s, j), Axial_Thrust_List.MC_Thrust(j), mn, count_label});
    for (int i = 1; i <= end.Points(s, j); ++i) {
        Write_Formatted(Unit_Plot, "(3E15.7,T120,A,I0,A,I0,A,I0)",
                        {end.Moment(s, j, i), end.EI(s, j, i), end.Curvature(s, j, i), point_label, s, ", AxLd#=", j,
                         point_word, i});
    }
}

bool Elastic_Shape_Has_Bottom_Curve(int shape) {
    return shape == 1 || shape == 2 || shape == 3 || shape == 6 || shape == 9;
}

int Number_of_Section_Curves() {
    const int n = Is_True(Run_Status.ib_UseLRFD) ? LRFD_Factored_Loads.i_Number_of_LRFD_Thrusts
                                                 : Axial_Thrust_List.i_Number_of_Thrusts;
    return std::min(n, Max_Thrusts);
}

bool Require_Positive(const char* name, double value, int s) {
    if (value > 0.0) return true;
    Report_Message_Block(Section_Messages.Error_71_Not_Positive, {name, s, value});
    return false;
}

double Moment_Or_Zero(double moment) { return std::fabs(moment) < 9.9999e-99 ? 0.0 : moment; }

void Compute_Elastic_Curves(int s) {
    Section_Codes.Pi = Circle_Pi;
    const Pile_Section_Type& section = Pile_Section(s);
    const bool bottom = Elastic_Shape_Has_Bottom_Curve(section.i_Elastic_Shape);
    // A zero stiffness gives a pile without bending stiffness and curves of zero moment.
    if (!Require_Positive("elastic modulus", section.Elastic_E, s)) return;
    if (!Require_Positive("moment of inertia at the top", section.Shape_Inertia_Top, s)) return;
    if (bottom && !Require_Positive("moment of inertia at the bottom", section.Shape_Inertia_Bottom, s)) return;
    if (!Line_Is_Finite(section.Elastic_E, section.Shape_Inertia_Top, "at the top", s)) return;
    if (bottom && !Line_Is_Finite(section.Elastic_E, section.Shape_Inertia_Bottom, "at the bottom", s)) return;

    const bool us = Section_Units_Are_US();
    const int n = Number_of_Section_Curves();
    for (int j = 1; j <= n; ++j) {
        Store_Line(Top_Curve_End(), s, j, section.Elastic_E, section.Shape_Inertia_Top, us);
        if (bottom) Store_Line(Bottom_Curve_End(), s, j, section.Elastic_E, section.Shape_Inertia_Bottom, us);
    }

    Write_Formatted(Unit_Plot, "(I5,T120,A)", {Axial_Thrust_List.i_Number_of_Thrusts, Label_3e});
    for (int j = 1; j <= n; ++j) {
        Write_Curve_End_Records(Top_Curve_End(), s, j, us, us ? Label_4e_US : Label_4e_SI,
                                us ? Label_5e_US : Label_5e_SI, Point_Word);
        if (bottom) {
            Write_Curve_End_Records(Bottom_Curve_End(), s, j, us, us ? Label_4eb_US : Label_4eb_SI,
                                    us ? Label_5eb_US : Label_5e_SI, Point_Word);
        }
    }
    Write_Formatted(Unit_Report, "(A,/,/)", {Report_Elastic_Curves});
}
