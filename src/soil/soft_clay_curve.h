// Matlock's p-y curve of soft clay (Matlock 1970), shared by the soft-clay criterion with the
// default J and the one with the layer's own J: the default eps50 by strength, the strength
// warning, the transition depth, the bearing factor with the equivalent depth and the sloping
// ground factor, the ultimate resistance, y50, the limiting modulus, the static and cyclic curve,
// the node modulus of solution mode, the deflections of a printed curve and the lines of the
// report block that both criteria print. Internal units: lb, in, psi, pci (US runs) or kN, m, kPa,
// kN/m3 (SI runs).
#pragma once

#include <string_view>

#include "base/message_block.h"
#include "soil/py_frame.h"

// The curve at one point and direction, with every value the report prints.
struct Soft_Clay_Point {
    PY_Point Point;     // depths, width and multipliers
    double c;           // undrained shear strength, psi or kPa
    double gamma;       // average effective unit weight from the ground, pci or kN/m3
    double J;           // Matlock's J
    double eps50;       // strain at half the strength, after the default
    double z_eq;        // depth of the wedge terms below the ground, length
    double Xr;          // transition depth of the cyclic curve, length
    double F_Plus;      // sloping-ground factor for deflections towards the positive side
    double F_Minus;     // the same towards the negative side
    double F;           // the factor applied in this direction (1 when it takes neither side)
    double pu_Flat;     // c b Np on flat ground, without the limit 9 c b, force/length
    double pu_Deep;     // 9 c b, force/length
    double pu;          // ultimate resistance, force/length
    double y50;         // deflection at half the ultimate resistance, length
    double kmax;        // limiting modulus: the slope of the static curve at 1e-5 y50, force/length^2
    double pc;          // plateau of the cyclic curve, force/length
    double pd;          // cyclic resistance far beyond the plateau at depths above Xr, force/length
    bool Cyclic;        // the cyclic curve
};

// The depths and width of point i, then its strength c and average unit weight, as both
// criteria take them first; false when the run error code is set.
bool Take_Soft_Clay_Strength(int i, Soft_Clay_Point& s);

// The default eps50 of strength c by the thresholds of the run's units; false when no default
// applies (units neither US nor SI, or c not a number).
bool Soft_Clay_Default_Eps50(double c, double& eps50);
// An eps50 of zero or less takes the default of the point's strength; false, after the
// criterion's block no_default (with the depth and its unit), when no default applies.
bool Take_Soft_Clay_Default_Eps50(Soft_Clay_Point& s, const Message_Block& no_default);

// Warning 3041 (US) or 3042 (SI) for a strength above the range the criterion was built on,
// except on a layer interface, where the strength is a combination of two layers; then false,
// after the criterion's block no_strength, for a strength below 1e-10 at a point after the
// layer's first (a layer's points after its first need cohesion) or a negative one anywhere.
bool Check_Soft_Clay_Strength(const Soft_Clay_Point& s, const Message_Block& no_strength);

// The depth-dependent terms of layer k at the point in direction d of `directions`: z_eq, Xr,
// the sloping-ground factors, the ultimate resistances, y50, kmax, pc and pd. c, gamma, J,
// eps50 and the point must be set. False, after the criterion's block no_curve (with the depth
// and its unit), when the ultimate resistance is negative or not a number (a negative unit weight
// or J, or a ground slope of 45 degrees or more): no curve can be formed from such data.
bool Build_Soft_Clay_Curve(int k, int d, int directions, Soft_Clay_Point& s, const Message_Block& no_curve);

// The resistance at deflection y >= 0 (before the multipliers), force/length.
double Soft_Clay_Resistance(const Soft_Clay_Point& s, double y);

// Solution mode at node i: the secant modulus pmult p / (ymult y') at the node's deflection
// relative to the soil, or the limiting modulus below 1e-5 y50; then the soil-movement load.
// A modulus that is not a number is left in Es_Node and told by the criterion's block of the
// limiting or of the secant modulus (with the node), no load is stored, and the result is false.
bool Store_Soft_Clay_Modulus(const Soft_Clay_Point& s, const Message_Block& limiting_not_a_number,
                             const Message_Block& secant_not_a_number);

// The 17 deflections of a printed static curve, up to 8.5 y50.
void Soft_Clay_Static_Deflections(double y50, PY_Deflection_Table& y);

// --- the report block ---

// The criterion's own labels of the lines both blocks print, and its words of Line 8.
struct Soft_Clay_Block_Labels {
    const char* Title_Static;
    const char* Title_Cyclic;
    const char* Layer_Number;
    const char* Ground_Slope;
    const char* Batter;
    const char* Effective_Slope;
    const char* Diameter;
    const char* pu_Flat;
    const char* pu_Deep;
    const char* y50;
    const char* P_Multiplier;
    const char* Y_Multiplier;
    const char* pu_Static;
    const char* pu_Cyclic;
    const char* Line_8_Words;
};

// The block is the cyclic one (its title, cycles and cyclic resistance) from two cycles of
// loading on, whatever the loading of the curve.
bool Soft_Clay_Cyclic_Block();

// The start of the block of layer k at the point in direction d of `directions`: the title, the
// layer, the depths of the point, the slope and direction lines and the pile diameter.
void Write_Soft_Clay_Block_Start(int k, int d, int directions, const Soft_Clay_Point& s,
                                 const Soft_Clay_Block_Labels& labels);
// The ultimate resistances on flat ground, y50 and the multipliers.
void Write_Soft_Clay_Curve_Lines(const Soft_Clay_Point& s, const Soft_Clay_Block_Labels& labels);
// The end of the block: the Line 7 record under line_7_label, the sloping-ground factors, pu
// (and pc in a cyclic block), then the table of the static deflections or, under cyclic loading,
// of the criterion's cyclic_deflections(y50, y), stretched under the Extend option, with the
// Line 8 records.
void Write_Soft_Clay_Block_End(std::string_view line_7_label, int d, int directions, const Soft_Clay_Point& s,
                               const Soft_Clay_Block_Labels& labels,
                               void (*cyclic_deflections)(double y50, PY_Deflection_Table& y));

// The number of cycles truncated to a whole number, for the report block.
long long Soft_Clay_Whole_Cycles(double cycles);
