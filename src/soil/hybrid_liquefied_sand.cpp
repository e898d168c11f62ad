// The hybrid liquefied sand criterion (Franke and Rollins 2013): at every point the lower of the
// dilative curve of liquefied sand and the residual-strength curve. In report mode the way the two
// curves meet (no crossing, one, two) is printed with the crossing points, and the printed
// deflections are chosen so that the crossings appear in the table. The arithmetic is in kN, m
// and kPa; US data are converted on entry and the results converted back.
// Writes Es_Node and W_Node (solution mode), PY_Curve_Work.b (m) and gamma_avg, the report and the
// plot file (report mode); reads Soil_Layer_Table (XLayerTop, XLayerBottom, SPT_Point, Sr_Point,
// the unit weights and eps50), Unit_Labels and the frame's inputs.
#include "soil/hybrid_liquefied_sand.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "records/node_arrays.h"
#include "records/soil_layer_table.h"
#include "records/unit_labels.h"
#include "base/edit_format.h"
#include "base/report_writer.h"
#include "base/run_status.h"
#include "soil/py_criteria.h"
#include "soil/py_curve_work.h"
#include "soil/py_frame.h"
#include "soil/py_output_points.h"
#include "soil/py_unit_text.h"
#include "soil/soil_averages.h"
#include "soil/soil_messages.h"
#include "soil/soil_properties_at_depth.h"

namespace {

constexpr double Metres_per_Inch = 0.0254;
constexpr double Metres_per_Foot = 0.3048;
constexpr double Inches_per_Foot = 12.0;
constexpr double kN_per_m3_per_lb_per_in3 = 271.4471312;
constexpr double Psf_per_kPa = 20.8854351212083;
constexpr double Psf_per_Psi = 144.0;
constexpr double Pcf_per_kN_per_m3 = 6.36588050287927;
constexpr double Cubic_Inches_per_Cubic_Foot = 1728.0;
constexpr double Lb_per_In_per_kN_per_M = 5.710146660845636;
constexpr double Lb_per_In_per_kN_per_M_Report = 5.71014666084564;
constexpr double Ten_kN_per_Cubic_Metre = 10.0;
constexpr double Deepest_Normalized_Depth = 6.0;  // m, the data of Rollins et al. (2005)
constexpr double Smallest_Fixed_A = 0.0001;       // a smaller A is printed with an exponent

const char* const Title = "p-y Curve Computed Using the Hybrid Model for Liquefied Sand";
const char* const Title_Rule = "------------------------------------------------------------";
const char* const Label_Layer_Top = "Depth of top of Layer ";
const char* const Label_Below_Head = " below pile head  ";
const char* const Label_Curve_Depth = "Depth of p-y curve below pile head      ";
const char* const Label_Ground_Depth = "Depth of p-y curve below ground surface ";
const char* const Label_Normalized_Depth = "Normalized depth below ground surface in meters";
const char* const Label_Pile_Diameter = "Pile Diameter";
const char* const Label_Diameter_Metres = "Pile Diameter in meters ";
const char* const Label_Unit_Weight = "Average Effective Unit Weight";
const char* const Label_Blowcount = "Input value for SPT blowcount (N1)60-cs";
const char* const Label_Computed_Sr = "Computed value for residual shear strength";
const char* const Label_Eps50_Input = "Input value for Epsilon_50";
const char* const Label_Eps50_Computed = "Value of Epsilon_50 computed from STP blowcount";
const char* const Label_A = "A Coefficient ";
const char* const Label_B = "B Coefficient ";
const char* const Label_C = "C Coefficient ";
const char* const Label_Pd = "Diameter Factor Pd";
const char* const Label_Y50 = "Y50 on Residual Curve";
const char* const Label_Yu_Residual = "Yu on Residual Curve";
const char* const Label_Pu_Residual = "Pu on Residual Curve";
const char* const Label_Yu_Dilative = "Yu on Dilative Curve ";
const char* const Label_Pu_Dilative = "Pu on Dilative Curve";
const char* const Label_Crossings = "Number of intersection points between curves";
const char* const Crossings_Text[] = {"=            0", "=            1", "=            2"};
const char* const Label_Crossing_y = "Intersection point y_i ";
const char* const Label_Crossing_p = "Intersection point p_i ";
const char* const Label_First_y = "First intersection point y_1i ";
const char* const Label_First_p = "First intersection point p_1i ";
const char* const Label_Second_y = "Second intersection point y_2i ";
const char* const Label_Second_p = "Second intersection point p_2i ";
const char* const Label_Upper_Limit = "Upper limit for Pu";
const char* const Label_P_Multiplier = "p-multiplier";
const char* const Label_Y_Multiplier = "y-multiplier";
const char* const Unit_Feet = "ft";
const char* const Unit_Inches = "in";
const char* const Unit_Metres = "m";
const char* const Unit_pci = "pci";
const char* const Unit_pcf = "pcf";
const char* const Unit_lb_per_in = "lb/in";
const char* const Unit_Blows_US = "bl/ft";
const char* const Unit_Blows_SI = "bl/0.3 m";
const char* const Note_Stress_Depth_US[] = {
    "The depth of the p-y curve was normalized to the initial vertical stress divided ",
    "by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)"};
const char* const Note_Stress_Depth_SI[] = {
    "The depth of the p-y curve was normalized to the initial vertical stress divided ",
    "by 10 kN/cu. m., as recommended by Rollins, et al. (2005)"};
const char* const Note_Too_Deep_US[] = {
    "WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ",
    "of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)"};
const char* const Note_Too_Deep_SI[] = {
    "WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ",
    "of 6.0 meters recommended by Rollins, et al. (2005)"};
const char* const Closing_Dilative[] = {
    "NOTE: The dilative curve defines the whole p-y curve for liquefied sand ",
    "because it underlies the residual stress curve."};
const char* const Closing_One_Crossing[] = {
    "NOTE: The lower section of the p-y curve is defined by dilative curve for ",
    "liquefied sand and the upper section is defined by residual stress curve.",
    "The intersection point of the two curves is detailed above."};
const char* const Closing_Plateau_First = "NOTE: The dilative curve for liquefied sand intercepts the residual stress ";
const char* const Closing_Plateau_US = "curve at a pile displacement less than 5.906 inches (150 mm).";
const char* const Closing_Plateau_SI = "curve at a pile displacement less than 0.150 meters (150 mm).";
const char* const Closing_Plateau_Last = "The intersection point of the two curves is detailed above.";
const char* const Closing_Two_Crossings[] = {
    "NOTE: The dilative and residual stress curves used to compute this p-y curve ",
    "cross twice and the hybrid p-y curve is defined by the lower portions of the ",
    "two curves. The first section of the p-y curve is defined by the dilative ",
    "curve for liquefied sand, the middle section of the p-y curve is defined by ",
    "the parabolic section of the residual strength curve, and the upper section ",
    "of the p-y curve is defined by the peak strength of the dilative curve for ",
    "liquefied sand. The intersection points of the two curves are detailed above."};
const char* const Line_7 = "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ";
const char* const Line_8_US = "): y(in), p(lb/in), hybrid model for liquefied sand";
const char* const Line_8_SI = "): y(m), p(kN/m), hybrid model for liquefied sand";

// How the two curves meet, for the report: 1 and 5 no crossing (the dilative curve lies below),
// 2 one crossing of the rising branches, 3 the dilative curve meets the residual plateau, 4 two
// crossings (rising branches, then the residual curve reaching the dilative plateau).
enum Curve_Meeting : int {
    Dilative_Below = 1,
    One_Crossing = 2,
    Meets_Residual_Plateau = 3,
    Two_Crossings = 4,
    Dilative_Below_Shorter = 5,
};

// Everything a point needs, in kN, m and kPa.
struct Hybrid_Point {
    PY_Point point;       // depths, width and multipliers in the run's units
    double b_m;
    double z_m;
    double gamma_kN;
    double N;             // blow count (N1)60-cs at the point
    bool Sr_Computed;     // the layer gives no residual strength: it comes from N
    Residual_Strength S_r;
    double eps50;
    bool Eps50_Input;
    double z_n;
    Hybrid_Curve curve;
    int Configuration;
    double y_2, p_2;      // second point of configurations 3 and 4, m and kN/m
};

// Linear in depth x between the layer's top and bottom values of a point list.
double Layer_Value_at(const Point_Real_List& list, int l, double x) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const double top = list(2 * l - 1);
    const double bottom = list(2 * l);
    return top + (bottom - top) * (x - T.XLayerTop(l)) / (T.XLayerBottom(l) - T.XLayerTop(l));
}

int Classify(const Hybrid_Curve& c) {
    const bool F1 = c.y_u_res > c.y_u_dil;
    const bool F2 = c.p_u_dil > c.p_u_res;
    const bool F3 = c.y_i > c.y_u_dil;
    if (F1 && !F2 && F3) return Dilative_Below;
    if (F1 && F2 && !F3) return One_Crossing;
    if (!F1 && F2 && F3) return Meets_Residual_Plateau;
    if (F1 && !F2 && !F3) return Two_Crossings;
    if (!F1 && !F2) return Dilative_Below_Shorter;  // the dilative curve lies below everywhere
    // One crossing: on the rising branches while the residual curve still rises, else where the
    // dilative curve reaches the residual plateau (and the combination that does not arise).
    if (!F1 && F2 && !F3 && c.y_i <= c.y_u_res) return One_Crossing;
    return Meets_Residual_Plateau;
}

// Steps 1 to 8 of a point: units, diameter factor, residual strength, eps50, the residual and the
// dilative curves and their crossing. False when the run error code is set.
bool Take_Point_Values(int l, double gamma, Hybrid_Point& h) {
    const PY_Point& point = h.point;
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const bool us = US_Units();
    h.b_m = us ? Metres_per_Inch * point.b : point.b;
    h.z_m = us ? Metres_per_Inch * point.z_g : point.z_g;
    h.gamma_kN = us ? kN_per_m3_per_lb_per_in3 * gamma : gamma;
    h.N = Layer_Value_at(T.SPT_Point, l, point.z);
    h.Sr_Computed = !(T.Sr_Point(2 * l - 1) > 0.0 || T.Sr_Point(2 * l) > 0.0);
    if (h.Sr_Computed) {
        h.S_r = Residual_Strength_From_Blowcount(h.N);
    } else {
        const double S_r = Layer_Value_at(T.Sr_Point, l, point.z);
        if (us) {
            h.S_r.psi = S_r;
            h.S_r.kPa = S_r * Psf_per_Psi / Psf_per_kPa;
        } else {
            h.S_r.kPa = S_r;
            h.S_r.psi = S_r * Psf_per_kPa / Psf_per_Psi;
        }
        h.S_r.psf = h.S_r.psi * Psf_per_Psi;
    }
    const double eps50 = fn_Eps50_at_Depth_X(point.z);
    if (Run_Status.i_Error_Code > 0) return false;
    h.Eps50_Input = eps50 > 0.0;
    h.eps50 = h.Eps50_Input ? eps50 : Hybrid_Default_Eps50(h.N);
    const double p_u_res = Residual_Ultimate_Resistance(h.S_r.kPa, h.b_m, h.gamma_kN, h.z_m);
    const double y50 = 2.5 * h.eps50 * h.b_m;
    h.z_n = l <= 1 ? h.z_m : h.z_m * h.gamma_kN / Ten_kN_per_Cubic_Metre;
    h.curve = Hybrid_Curve_at(h.b_m, h.z_n, p_u_res, y50);
    h.Configuration = Classify(h.curve);
    const Hybrid_Curve& c = h.curve;
    h.y_2 = 0.0;
    h.p_2 = 0.0;
    if (h.Configuration == Meets_Residual_Plateau) {
        h.y_2 = std::pow(c.p_u_res / (c.P_d * c.k.A * std::pow(c.k.B, c.k.C)), 1.0 / c.k.C) / 1000.0;
        h.p_2 = c.p_u_res;
    } else if (h.Configuration == Two_Crossings) {
        const double r = 2.0 * c.p_u_dil / c.p_u_res;
        h.y_2 = c.y50 * (r * r * r);
        h.p_2 = c.p_u_dil;
    }
    return true;
}

// --- report mode ---

// The 17 printed deflections, m, chosen by the configuration so that the crossings are rows.
PY_Deflection_Table Report_Deflections(const Hybrid_Point& h) {
    const Hybrid_Curve& c = h.curve;
    PY_Deflection_Table y{};
    switch (h.Configuration) {
        case One_Crossing: {
            // Rows up to the crossing in proportion to its share of the residual limit, the rest up
            // to the residual limit's deflection. A zero residual limit (no strength) or a crossing
            // below a seventeenth of it leaves one row for the rise to the crossing, so that the table
            // stays within its 17 rows and starts at zero.
            const double share = 17.0 * c.p_i / c.p_u_res;
            int n = 1;
            if (c.p_u_res > 0.0 && std::isfinite(share)) {
                const double rows = std::trunc(share) - 1.0;
                n = rows < 1.0 ? 1 : (rows > 15.0 ? 15 : static_cast<int>(rows));
            }
            y(1) = 0.0;
            if (n > 1) {
                for (int k = 2; k <= n; ++k) y(k) = (k - 1) * c.y_i / (n - 1);
            }
            if (n < 15) {
                for (int j = 1; j <= 15 - n; ++j) y(n + j) = c.y_i + j * (c.y_u_res - c.y_i) / (16 - n);
            }
            y(16) = std::max(c.y_u_dil, c.y_u_res);
            y(17) = 1.5 * y(16);
            break;
        }
        case Meets_Residual_Plateau:
            for (int k = 1; k <= 16; ++k) y(k) = (k - 1) * h.y_2 / 15.0;
            y(17) = 1.5 * h.y_2;
            break;
        case Two_Crossings:
            for (int k = 1; k <= 9; ++k) y(k) = (k - 1) * c.y_i / 8.0;
            for (int j = 1; j <= 6; ++j) y(9 + j) = c.y_i + j * (h.y_2 - c.y_i) / 7.0;
            y(16) = h.y_2;
            y(17) = 1.5 * h.y_2;
            break;
        default:
            for (int k = 1; k <= 16; ++k) y(k) = (k - 1) * c.y_u_dil / 15.0;
            y(17) = 1.5 * c.y_u_dil;
            break;
    }
    return y;
}

// Under the Extend option, the frame's stretch with the envelope taken in metres.
void Stretch_Deflections_m(PY_Deflection_Table& y, int i) {
    if (!PY_Extend_Mode()) return;
    const double envelope = PY_Output_Points.PY_Output_YMax(i);
    const double largest = US_Units() ? envelope * Metres_per_Inch : envelope;
    const double last = y(PY_Table_Points);
    if (!(largest > last)) return;
    const double factor = largest / last;
    for (int k = 1; k <= PY_Table_Points; ++k) y(k) = y(k) * factor;
}

// Lengths and forces of the report in the run's units.
double Report_Length(double metres) { return US_Units() ? metres / Metres_per_Inch : metres; }
double Report_Force(double kN_per_m) { return US_Units() ? kN_per_m * Lb_per_In_per_kN_per_M_Report : kN_per_m; }

void Write_Configuration_Lines(const Hybrid_Point& h) {
    const Unit_Labels_Type& U = Unit_Labels;
    const std::string_view y_unit = US_Units() ? Unit_Inches : PY_Unit_Text(U.Label_Internal_Length);
    const std::string_view p_unit = PY_Unit_Text(U.Label_Force_Per_Length);
    const Hybrid_Curve& c = h.curve;
    auto crossings = [](int count) { Write_Formatted(Unit_Report, "(A,T56,A)", {Label_Crossings, Crossings_Text[count]}); };
    switch (h.Configuration) {
        case One_Crossing:
            crossings(1);
            Write_PY_Value_Line(Label_Crossing_y, Report_Length(c.y_i), "F12.5", y_unit);
            Write_PY_Value_Line(Label_Crossing_p, Report_Force(c.p_i), "F12.3", p_unit);
            break;
        case Meets_Residual_Plateau:
            crossings(1);
            Write_PY_Value_Line(Label_Crossing_y, Report_Length(h.y_2), "F12.5", y_unit);
            Write_PY_Value_Line(Label_Crossing_p, Report_Force(h.p_2), "F12.3", p_unit);
            break;
        case Two_Crossings:
            crossings(2);
            Write_PY_Value_Line(Label_First_y, Report_Length(c.y_i), "F12.5", y_unit);
            Write_PY_Value_Line(Label_First_p, Report_Force(c.p_i), "F12.3", p_unit);
            Write_PY_Value_Line(Label_Second_y, Report_Length(h.y_2), "F12.5", y_unit);
            Write_PY_Value_Line(Label_Second_p, Report_Force(h.p_2), "F12.3", p_unit);
            break;
        default:
            crossings(0);
            break;
    }
}

void Write_Block(int l, const Hybrid_Point& h) {
    const PY_Point& point = h.point;
    const Unit_Labels_Type& U = Unit_Labels;
    const bool us = US_Units();
    const Hybrid_Curve& c = h.curve;
    const std::string_view depth_unit = us ? Unit_Feet : PY_Unit_Text(U.Label_Internal_Length);
    const std::string_view y_unit = us ? Unit_Inches : PY_Unit_Text(U.Label_Internal_Length);
    const std::string_view p_unit = PY_Unit_Text(U.Label_Force_Per_Length);
    const std::string_view pu_unit = us ? Unit_lb_per_in : p_unit;
    Write_Formatted(Unit_Report, "(/,/,A,/,A,/)", {Title, Title_Rule});
    const double top = Soil_Layer_Table.XLayerTop(l);
    Write_PY_Layer_Top_Line(Label_Layer_Top, l, Label_Below_Head, us ? top / Inches_per_Foot : top, "F12.3",
                            PY_Unit_Text(U.Label_Length));
    Write_PY_Value_Line(Label_Curve_Depth, us ? point.z / Inches_per_Foot : point.z, "F12.3", depth_unit);
    Write_PY_Value_Line(Label_Ground_Depth, us ? h.z_m / Metres_per_Foot : point.z_g, "F12.3", depth_unit);
    if (l > 1) Write_PY_Value_Line(Label_Normalized_Depth, h.z_n, "F12.3", Unit_Metres);
    if (us) {
        Write_PY_Value_Line(Label_Pile_Diameter, point.b, "F12.3", Unit_Inches);
    } else {
        Write_PY_Value_Line(Label_Pile_Diameter, point.b * 1000.0, "F12.3", PY_Unit_Text(U.Label_Small_Length));
    }
    Write_PY_Value_Line(Label_Diameter_Metres, h.b_m, "F12.3", Unit_Metres);
    if (us) {
        const double pcf = h.gamma_kN * Pcf_per_kN_per_m3;
        Write_PY_Value_Line(Label_Unit_Weight, pcf / Cubic_Inches_per_Cubic_Foot, "F12.5", Unit_pci);
        Write_PY_Value_Line(Label_Unit_Weight, pcf, "F12.3", Unit_pcf);
    } else {
        Write_PY_Value_Line(Label_Unit_Weight, h.gamma_kN, "F12.5", PY_Unit_Text(U.Label_Subgrade));
    }
    if (h.Sr_Computed) {
        Write_PY_Value_Line(Label_Blowcount, h.N, "F12.1", us ? Unit_Blows_US : Unit_Blows_SI);
        Write_PY_Value_Line(Label_Computed_Sr, us ? h.S_r.psf : h.S_r.kPa, "F12.4",
                            PY_Unit_Text(U.Label_Input_Stress));
    }
    Write_PY_Value_Line(h.Eps50_Input ? Label_Eps50_Input : Label_Eps50_Computed, h.eps50, "F12.4");
    Write_PY_Value_Line(Label_A, c.k.A, c.k.A <= Smallest_Fixed_A ? "E12.5" : "F12.6");
    Write_PY_Value_Line(Label_B, c.k.B, "F12.6");
    Write_PY_Value_Line(Label_C, c.k.C, "F12.6");
    Write_PY_Value_Line(Label_Pd, c.P_d, "F12.6");
    Write_PY_Value_Line(Label_Y50, Report_Length(c.y50), "F12.5", y_unit);
    Write_PY_Value_Line(Label_Yu_Residual, Report_Length(c.y_u_res), "F12.5", y_unit);
    Write_PY_Value_Line(Label_Pu_Residual, Report_Force(c.p_u_res), "F12.3", pu_unit);
    Write_PY_Value_Line(Label_Yu_Dilative, Report_Length(c.y_u_dil), "F12.5", y_unit);
    Write_PY_Value_Line(Label_Pu_Dilative, Report_Force(c.p_u_dil), "F12.3", pu_unit);
    Write_Configuration_Lines(h);
    Write_PY_Value_Line(Label_Upper_Limit, Report_Force(c.p_u_dil), "F12.3", p_unit);
    Write_PY_Value_Line(Label_P_Multiplier, point.pmult, "F12.5");
    Write_PY_Value_Line(Label_Y_Multiplier, point.ymult, "F12.5");
    Write_Blank_Line(Unit_Report);
    if (l > 1) {
        for (const char* line : us ? Note_Stress_Depth_US : Note_Stress_Depth_SI) Write_Text_Line(Unit_Report, line);
        if (us) Write_Blank_Line(Unit_Report);
    }
    if (h.z_n > Deepest_Normalized_Depth) {
        for (const char* line : us ? Note_Too_Deep_US : Note_Too_Deep_SI) Write_Text_Line(Unit_Report, line);
        if (us) Write_Blank_Line(Unit_Report);
    }
}

void Report_Point(int l, const Hybrid_Point& h) {
    const PY_Point& point = h.point;
    Write_Block(l, h);
    PY_Deflection_Table y = Report_Deflections(h);
    Stretch_Deflections_m(y, point.i);
    const bool us = US_Units();
    Write_PY_Table_Header(Run_Options.IUNITS);
    Write_PY_Plot_Line_7(Line_7, point.i);
    for (int k = 1; k <= PY_Table_Points; ++k) {
        const double p = Hybrid_P(h.curve, y(k));
        const double y_used = point.ymult * (us ? y(k) / Metres_per_Inch : y(k));
        const double p_used = point.pmult * (us ? p * Lb_per_In_per_kN_per_M : p);
        Write_PY_Table_Row(y_used, p_used);
        Write_PY_Plot_Line_8(y_used, p_used, k, us ? Line_8_US : Line_8_SI);
    }
    Write_Line_End();
}

// The note after the last table of the call, by the configuration of its last point.
void Write_Closing_Note(int configuration) {
    auto lines = [](std::initializer_list<const char*> texts) {
        for (const char* line : texts) Write_Text_Line(Unit_Report, line);
    };
    switch (configuration) {
        case One_Crossing:
            lines({Closing_One_Crossing[0], Closing_One_Crossing[1], Closing_One_Crossing[2]});
            break;
        case Meets_Residual_Plateau:
            lines({Closing_Plateau_First, US_Units() ? Closing_Plateau_US : Closing_Plateau_SI, Closing_Plateau_Last});
            break;
        case Two_Crossings:
            for (const char* line : Closing_Two_Crossings) Write_Text_Line(Unit_Report, line);
            break;
        default:
            lines({Closing_Dilative[0], Closing_Dilative[1]});
            break;
    }
}

// The point i of layer l and its values; false when the run error code is set.
bool Take_Point(int l, int i, Hybrid_Point& h) {
    if (!Take_PY_Point(i, h.point)) return false;
    const double gamma = fn_Avg_Eff_Unit_Weight_at_Depth_X(h.point.z);
    if (Run_Status.i_Error_Code > 0) return false;
    if (!Take_Point_Values(l, gamma, h)) return false;
    PY_Curve_Work.b = h.b_m;
    PY_Curve_Work.gamma_avg = gamma;
    return true;
}

void Store_Node_Modulus(int, const Hybrid_Point& h) {
    const PY_Point& point = h.point;
    const int i = point.i;
    const bool us = US_Units();
    const double y = PY_Relative_Deflection(i, point.ymult);
    const double factor = point.pmult / point.ymult;
    if (y != 0.0) {
        const double p = Hybrid_P(h.curve, us ? Metres_per_Inch * y : y);
        Node_Arrays.Es_Node(i) = (us ? p * Lb_per_In_per_kN_per_M : p) / y * factor;
    } else {
        // The dilative branch leaves the origin with zero slope, and a pile entirely in this
        // sand would have no soil support on the first pass of a case, when every deflection
        // is zero: the pass starts from the secant modulus to the end of the dilative rise.
        const double p = Hybrid_P(h.curve, h.curve.y_u_dil);
        const double y_u = us ? h.curve.y_u_dil / Metres_per_Inch : h.curve.y_u_dil;
        Node_Arrays.Es_Node(i) = (us ? p * Lb_per_In_per_kN_per_M : p) / y_u * factor;
    }
    Store_Soil_Movement_Load(i);
}

}  // namespace

Residual_Strength Residual_Strength_From_Blowcount(double N) {
    Residual_Strength S{};
    if (N < 5.0) return S;
    if (N <= 16.0) {
        S.psf = 0.083467 * (N * N * N) + 2.000777 * (N * N) - 12.642774 * N + 90.689977;
        S.psi = S.psf / Psf_per_Psi;
        S.kPa = S.psf / Psf_per_kPa;
        return S;
    }
    S.psi = 5.15614817361111;
    S.kPa = 35.55038871304321;
    S.psf = S.psi * Psf_per_Psi;
    return S;
}

double Hybrid_Default_Eps50(double N) { return std::clamp(0.1537 * std::exp(-0.229 * N), 0.0005, 0.05); }

double Residual_Ultimate_Resistance(double S_r, double b_m, double gamma_kN, double z_m) {
    if (S_r <= 0.0) return 0.0;
    return std::min(9.0 * S_r * b_m, S_r * b_m * (3.0 + gamma_kN * z_m / S_r + 0.5 * z_m / b_m));
}

Hybrid_Curve Hybrid_Curve_at(double b_m, double z_n, double p_u_res, double y50) {
    Hybrid_Curve c{};
    c.P_d = Hybrid_Diameter_Factor(b_m);
    c.p_u_res = p_u_res;
    c.y50 = y50;
    c.y_u_res = 8.0 * y50;
    c.k = Rollins_Coefficients_at(z_n);
    const double p_150 = Rollins_P_150(c.k);
    c.p_u_dil = c.P_d * std::min(p_150, Rollins_P_Limit);
    c.y_u_dil = p_150 < Rollins_P_Limit ? 0.15 : Rollins_Limit_Deflection_mm(c.k) / 1000.0;
    const double third = 1.0 / 3.0;
    c.y_i = std::pow(p_u_res / (2.0 * c.P_d * c.k.A * std::pow(1000.0 * c.k.B, c.k.C) * std::pow(y50, third)),
                     1.0 / (c.k.C - third));
    c.p_i = c.P_d * c.k.A * std::pow(1000.0 * c.k.B * c.y_i, c.k.C);
    return c;
}

double Hybrid_P(const Hybrid_Curve& c, double y) {
    const double dilative = y <= c.y_u_dil ? c.P_d * c.k.A * std::pow(1000.0 * c.k.B * y, c.k.C) : c.p_u_dil;
    const double residual = y <= c.y_u_res ? 0.5 * c.p_u_res * std::pow(y / c.y50, 1.0 / 3.0) : c.p_u_res;
    return std::min(dilative, residual);
}

void Compute_PY_Hybrid_Liquefied_Sand(int l) {
    // The closing note follows the last table of the call.
    int last_configuration = 0;
    auto report = [&last_configuration](int layer, const Hybrid_Point& h) {
        Report_Point(layer, h);
        last_configuration = h.Configuration;
    };
    // The blow count and the residual strength are interpolated over the layer's thickness.
    if (!Sweep_PY_Plain_Points<Hybrid_Point>(l, PY_Layer_Has_Thickness, Take_Point, report, Store_Node_Modulus)) return;
    if (PY_Report_Mode() && last_configuration != 0) Write_Closing_Note(last_configuration);
}
