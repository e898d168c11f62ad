// The block of a pile section with user-defined nonlinear bending properties in the pile
// structure echo. Each curve gives moment with bending stiffness or moment with curvature; the
// echo completes the other column before any use, prints the curves, and marks the section's
// curves valid when they are elastic-perfectly-plastic: three points, the origin, the yield
// point and a plateau of equal moment, which the section analysis takes as they stand.
// Writes User_Curvature or User_EI and b_User_Curves_Valid of the section; records Input Data
// Error 26 for a curve that cannot be completed.
#include "records/node_arrays.h"
#include "echo/echo_errors.h"
#include "echo/echo_lines.h"
#include "base/edit_format.h"
#include "base/report_writer.h"
#include "echo/structure_echo.h"

namespace {

// Moment and bending stiffness given: the curvature is the moment over the stiffness. Returns
// false after refusing a point of zero stiffness, whose curvature does not exist.
bool Complete_Curvatures(Pile_Section_Type& section, int s, int j, int points) {
    for (int i = 1; i <= points; ++i) {
        if (section.User_EI(i, j) == 0.0) {
            Report_Message_Block(Echo_Errors.Error_26_Zero_EI, {i, j, s});
            return false;
        }
    }
    for (int i = 1; i <= points; ++i) section.User_Curvature(i, j) = section.User_Moment(i, j) / section.User_EI(i, j);
    return true;
}

// Moment and curvature given: the stiffness is the moment over the curvature, 0 where the
// curvature is 0; a first point without stiffness (the origin) takes the second point's.
// Returns false after refusing a one-point curve that would need a second point.
bool Complete_Stiffnesses(Pile_Section_Type& section, int s, int j, int points) {
    for (int i = 1; i <= points; ++i) {
        const double curvature = section.User_Curvature(i, j);
        section.User_EI(i, j) = curvature != 0.0 ? section.User_Moment(i, j) / curvature : 0.0;
    }
    if (points < 1 || section.User_EI(1, j) != 0.0) return true;
    if (points < 2) {
        Report_Message_Block(Echo_Errors.Error_26_No_Second, {j, s});
        return false;
    }
    section.User_EI(1, j) = section.User_EI(2, j);
    return true;
}

void Write_Curve_Header(const char* count_label, int j, int points, bool stiffness_given) {
    Write_Formatted(Unit_Report, "(A,I0,T56,'= ',I15,/)", {count_label, j, points});
    const bool us = Input_Is_US();
    if (stiffness_given) {
        Write_Text_Line(Unit_Report,
                        "   Point         Bending Moment         Bending Stiffness        Computed Curvature ");
        Write_Text_Line(Unit_Report,
                        us ? "    No.              in-lbs                  lb-in2                  radians/inch   "
                           : "    No.            kN-meters                 kN-m2                  radians/meter   ");
    } else {
        Write_Text_Line(Unit_Report,
                        "   Point         Bending Moment            Computed EI            Bending Curvature ");
        Write_Text_Line(Unit_Report,
                        us ? "    No.              in-lbs                   lb-in2                 radians/inch   "
                           : "    No.            kN-meters                  kN-m2                 radians/meter   ");
    }
    Write_Text_Line(Unit_Report,
                    "   -----      --------------------     --------------------     --------------------");
}

void Write_Curve_Rows(const Pile_Section_Type& section, int j, int points) {
    for (int i = 1; i <= points; ++i) {
        Write_Indent(3);
        Write_Integer_Field(i, 4);
        Write_Indent(7);
        Write_Real_Field(section.User_Moment(i, j), 20);
        Write_Indent(5);
        Write_Real_Field(section.User_EI(i, j), 20);
        Write_Indent(5);
        Write_Real_Field(section.User_Curvature(i, j), 20);
        Write_Line_End();
    }
}

// Three points: the origin, a yield point of positive curvature and a plateau of the same
// moment at a larger curvature.
bool Is_Elastic_Perfectly_Plastic(const Pile_Section_Type& section, int j) {
    if (section.i_User_Curve_Points(j) != 3) return false;
    return section.User_Moment(1, j) == 0.0 && section.User_Curvature(1, j) == 0.0 &&
           section.User_Moment(2, j) == section.User_Moment(3, j) && section.User_Curvature(2, j) != 0.0 &&
           section.User_Curvature(2, j) < section.User_Curvature(3, j);
}

}  // namespace

void Write_User_Curve_Section_Block(int s) {
    Pile_Section_Type& section = Pile_Section(s);
    const Section_Units units = Echo_Section_Units();
    Write_Section_Sentence(s, "is a pile with user-defined nonlinear bending properties");
    Write_Section_Value("Length of section", section.Section_Length, units.Length);
    Write_Section_Value("Section diameter", section.Section_Diameter, units.Dimension);
    Write_Shear_Capacity_Line(section, units);
    const int curves = section.i_Number_of_User_Curves;
    Write_Count_Line("   Number of axial thrust force values", curves);

    const bool stiffness_given = Is_True(section.b_MEI_Input);
    const bool curvature_given = Is_True(section.b_MCurv_Input);
    bool valid = curvature_given && curves >= 1;
    for (int j = 1; j <= Count_Within(curves, Max_User_Curves); ++j) {
        const int points = Count_Within(section.i_User_Curve_Points(j), Max_User_Curve_Points);
        Write_Blank_Line(Unit_Report);
        Write_Value_Line("   Axial Thrust Force No. (" + Format_Text("(I0)", {j}) + ")", section.User_Thrust(j),
                         units.Force);
        if (stiffness_given) {
            if (!Complete_Curvatures(section, s, j, points)) {
                section.b_User_Curves_Valid = L_False;
                return;
            }
            Write_Curve_Header("   Number of Moment-vs.-EI Points on Curve ", j, section.i_User_Curve_Points(j), true);
            Write_Curve_Rows(section, j, points);
        } else if (curvature_given) {
            if (!Complete_Stiffnesses(section, s, j, points)) {
                section.b_User_Curves_Valid = L_False;
                return;
            }
            Write_Curve_Header("   Number of Moment-vs.-Curvature Points on Curve ", j, section.i_User_Curve_Points(j),
                               false);
            Write_Curve_Rows(section, j, points);
        }
        valid = valid && Is_Elastic_Perfectly_Plastic(section, j);
    }
    section.b_User_Curves_Valid = valid ? L_True : L_False;
    Write_Formatted(Unit_Report, "(/)");
}
