// The elastic-plastic section (type 12): the moment and shear capacities of the section's nodes,
// and for every thrust a bilinear curve of 150 points, straight up to the plastic moment Mp at
// point 100 and nearly flat after it, at the section top and, for shapes whose properties may
// vary, at its bottom, with their plot records.
// Writes Mn_Node and Vcap_Node of the section's nodes, MC_Curve_Tables, the plot file, one report
// line and two run messages; reads the section record, X_Node, Section_Node_Map, Pi, the thrust
// counts, MC_Thrust, ib_UseLRFD and the units code.
#include "base/edit_format.h"
#include "base/run_status.h"
#include "records/mc_curve_tables.h"
#include "records/node_arrays.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "records/section_codes.h"
#include "section/section_curves.h"

namespace {

const char* const Label_3f = "Line 3f : Number of axial thrusts for elastic-plastic section";
const char* const Label_4f_US =
    "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section";
const char* const Label_4f_SI =
    "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of section";
const char* const Label_4fb_US =
    "Line 4fb : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at bottom of section";
const char* const Label_4fb_SI =
    "Line 4fb : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at bottom of section";
const char* const Label_5f_US = "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=";
const char* const Label_5f_SI = "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
const char* const Label_5fb_US = "Line 5fb : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=";
const char* const Label_5fb_SI = "Line 5fb: Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
const char* const Report_Elastic_Plastic_Curves =
    "Moment-curvature properties were derived from elastic-plastic section properties";
const char* const Message_Start = "Start of computing elastic-plastic stiffness and moment capacity of Section ";
const char* const Message_End = "Completed computing elastic-plastic stiffness of Section ";

enum Elastic_Shape : int {
    Rectangular = 1,
    Circular = 2,
    Circular_Pipe = 3,
    Strong_H = 4,
    Weak_H = 5,
    Embedded_Pole = 6,
    Strong_AISC = 7,
    Weak_AISC = 8,
    General = 9,
};

// Points 1..100 rise straight to Mp; points 101..150 follow in curvature steps 20 times larger.
constexpr int Elastic_Points = 100;
constexpr int Plastic_Points = 50;

double Cube(double x) { return x * x * x; }
double Fourth_Power(double x) {
    const double square = x * x;
    return square * square;
}

// A value given at the top (qt) and the bottom (qb) of the section, at depth x.
double Along_Section(const Pile_Section_Type& section, double qt, double qb, double x) {
    return qb + (x - section.Section_Bottom_Depth) * (qb - qt) / section.Section_Length;
}

// The values without which a curve or a node capacity would be infinite or not a number.
bool Section_Values_Are_Positive(const Pile_Section_Type& section, int s) {
    const int shape = section.i_Elastic_Shape;
    if (!Require_Positive("section length", section.Section_Length, s)) return false;
    if (!Require_Positive("elastic modulus", section.Elastic_E, s)) return false;
    if (!Require_Positive("moment of inertia at the top", section.Shape_Inertia_Top, s)) return false;
    if (!Require_Positive("plastic moment capacity at the top", section.Mp_Top, s)) return false;
    if (Elastic_Shape_Has_Bottom_Curve(shape)) {
        if (!Require_Positive("moment of inertia at the bottom", section.Shape_Inertia_Bottom, s)) return false;
        if (!Require_Positive("plastic moment capacity at the bottom", section.Mp_Bottom, s)) return false;
    }
    // The node capacities of a varying shape divide by its half depth or half width.
    if (shape == Rectangular) {
        if (!Require_Positive("depth at the top", section.Shape_Depth_Top, s)) return false;
        if (!Require_Positive("depth at the bottom", section.Shape_Depth_Bottom, s)) return false;
    }
    if (shape == Circular || shape == Circular_Pipe || shape == Embedded_Pole) {
        if (!Require_Positive("width at the top", section.Shape_Width_Top, s)) return false;
        if (!Require_Positive("width at the bottom", section.Shape_Width_Bottom, s)) return false;
    }
    return true;
}

// The moment capacity of a node at depth x: the shape's section modulus at x times the extreme
// fibre stress that Mp gives at the top, where the shape varies; else Mp at the top, or Mp
// interpolated for the shapes given by their capacities alone.
double Node_Moment_Capacity(const Pile_Section_Type& section, double sigma, double x) {
    const double pi = Section_Codes.Pi;
    const double wt = section.Shape_Width_Top;
    const double wb = section.Shape_Width_Bottom;
    const double dt = section.Shape_Depth_Top;
    const double db = section.Shape_Depth_Bottom;
    const double w = Along_Section(section, wt, wb, x);
    const double d = Along_Section(section, dt, db, x);
    switch (section.i_Elastic_Shape) {
        case Rectangular:
            if (wt != wb || dt != db) return sigma * w * Cube(d) / 12.0 / (d / 2.0);
            return section.Mp_Top;
        case Circular:
        case Embedded_Pole:
            if (wt != wb) return sigma * pi * Fourth_Power(w) / 64.0 / (w / 2.0);
            return section.Mp_Top;
        case Circular_Pipe:
            if (wt != wb || dt != db) return sigma * pi * (Fourth_Power(w) - Fourth_Power(w - 2.0 * d)) / 64.0 / (w / 2.0);
            return section.Mp_Top;
        case Strong_H:
        case Weak_H:
            return section.Mp_Top;
        default:  // AISC and general sections
            return Along_Section(section, section.Mp_Top, section.Mp_Bottom, x);
    }
}

double Node_Shear_Capacity(const Pile_Section_Type& section, double x) {
    if (Is_True(section.b_Section_Tapered))
        return Along_Section(section, section.Shear_Capacity_Top, section.Shear_Capacity_Bottom, x);
    return section.Shear_Capacity_Top;
}

// Mn_Node and Vcap_Node of the nodes below the section top down to its bottom; a node on the top
// of a section other than the first belongs to the section above. The head node takes the
// values of the top.
void Set_Node_Capacities(const Pile_Section_Type& section, int s) {
    const int shape = section.i_Elastic_Shape;
    double sigma = 0.0;
    if (shape == Rectangular) sigma = section.Mp_Top * (section.Shape_Depth_Top / 2.0) / section.Shape_Inertia_Top;
    if (shape == Circular || shape == Circular_Pipe || shape == Embedded_Pole || shape == General)
        sigma = section.Mp_Top * (section.Shape_Width_Top / 2.0) / section.Shape_Inertia_Top;

    const int first = Section_Node_Map.Section_First_Node(s);
    const int last = Section_Node_Map.Section_Last_Node(s);
    if (first < 1) return;  // no node: a run of bending properties only, or a section shorter than an increment
    for (int k = first; k <= last; ++k) {
        const double x = Node_Arrays.X_Node(k);
        if (!(section.Section_Top_Depth < x && x <= section.Section_Bottom_Depth)) continue;
        Node_Arrays.Vcap_Node(k) = Node_Shear_Capacity(section, x);
        Node_Arrays.Mn_Node(k) = Node_Moment_Capacity(section, sigma, x);
    }
    if (first == 1) {
        Node_Arrays.Mn_Node(1) = section.Mp_Top;
        Node_Arrays.Vcap_Node(1) = Node_Shear_Capacity(section, 0.0);
    }
}

// The bilinear curve of thrust j for stiffness E I and plastic moment mp. Past Mp the moment
// still rises by 2e-8 Mp a point, so the curve stays strictly increasing. Stored in kip units in
// US runs; the nominal moment is the stored moment of point 150.
void Store_Bilinear_Curve(const Curve_End& end, int s, int j, double e, double inertia, double mp, bool us) {
    const double ei_elastic = e * inertia;
    const double dphi = mp / ei_elastic / 100.0;
    const double scale = us ? 1000.0 : 1.0;
    for (int i = 1; i <= Elastic_Points; ++i) {
        const double phi = i * dphi;
        const double moment = Moment_Or_Zero(phi * ei_elastic);
        end.Curvature(s, j, i) = phi;
        end.EI(s, j, i) = ei_elastic / scale;
        end.Moment(s, j, i) = moment / scale;
    }
    for (int k = 1; k <= Plastic_Points; ++k) {
        const double phi = 100.0 * dphi + 20.0 * k * dphi;
        const double moment = mp * (1.0 + 2e-8 * k);
        const double ei = moment / phi;
        end.Curvature(s, j, Elastic_Points + k) = phi;
        end.EI(s, j, Elastic_Points + k) = ei / scale;
        end.Moment(s, j, Elastic_Points + k) = moment / scale;
    }
    end.Points(s, j) = Max_MC_Points;
    end.Mn(s, j) = end.Moment(s, j, Max_MC_Points);
}

// The count line and the point lines of thrust j at one end. In US runs the nominal moment goes
// to the table in in-lbs, and to the plot file in kip-in as its label says.
void Write_End_Records(const Curve_End& end, int s, int j, bool us, const char* count_label, const char* point_label) {
    if (us) end.Mn(s, j) = end.Mn(s, j) * 1000.0;
    Write_Curve_End_Records(end, s, j, us, count_label, point_label, ", Pnt#=");
}

}  // namespace

void Compute_Elastic_Plastic_Curves(int s) {
    const Pile_Section_Type& section = Pile_Section(s);
    if (!Section_Values_Are_Positive(section, s)) return;
    const bool bottom = Elastic_Shape_Has_Bottom_Curve(section.i_Elastic_Shape);
    const bool us = Section_Units_Are_US();

    Write_Formatted(Unit_Messages, "(A,I0)", {Message_Start, s});
    Set_Node_Capacities(section, s);

    const int n = Number_of_Section_Curves();
    for (int j = 1; j <= n; ++j) {
        Store_Bilinear_Curve(Top_Curve_End(), s, j, section.Elastic_E, section.Shape_Inertia_Top, section.Mp_Top, us);
        if (bottom)
            Store_Bilinear_Curve(Bottom_Curve_End(), s, j, section.Elastic_E, section.Shape_Inertia_Bottom, section.Mp_Bottom, us);
    }

    Write_Formatted(Unit_Plot, "(I5,T120,A)", {Axial_Thrust_List.i_Number_of_Thrusts, Label_3f});
    for (int j = 1; j <= n; ++j) {
        Write_End_Records(Top_Curve_End(), s, j, us, us ? Label_4f_US : Label_4f_SI, us ? Label_5f_US : Label_5f_SI);
        if (bottom) Write_End_Records(Bottom_Curve_End(), s, j, us, us ? Label_4fb_US : Label_4fb_SI, us ? Label_5fb_US : Label_5fb_SI);
    }
    Write_Formatted(Unit_Report, "(A,/,/)", {Report_Elastic_Plastic_Curves});
    Write_Formatted(Unit_Messages, "(A,I0)", {Message_End, s});
}
