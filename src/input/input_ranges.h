// The ranges of the numeric input fields whose meaning needs a sign or a bound: dimensions,
// areas, moduli, strengths, unit weights, strains, angles, factors. Each reader checks a value
// as it reads it; the first value outside its range is kept here and the reading goes on, so that
// a file is read to "END" as far as its grammar allows. After "END" the refusal stops the run
// with Input Data Error 36 (code 136), which names the record, the field, the value and the
// range, before anything is echoed or analysed.
// Values are checked as entered (millimetres before their scaling in SI runs). A value whose
// range has a bound in units is stored as entered and converted with the units of the run as
// they stand after "END", so it is checked then, against those units; a run without a units
// line has no scale and its bounds in units are not checked. The data of an option that is off
// (the tip and side curves, the resistance factors, the counts of the studies) is not used and
// is checked only when the option is on. The refusal reported is still the first in the order
// of reading.
// A value is checked only where the analysis reads it: a field that is only echoed, or read by
// nothing, cannot change a result and is taken as it stands (each reader says which of its
// fields these are).
#pragma once

#include <string>
#include <vector>

#include "base/edit_format.h"
#include "base/run_status.h"

enum class Bound_Kind {
    None,
    Inclusive,  // the bound itself is accepted
    Exclusive,  // the bound itself is refused
};

struct Input_Range {
    const char* Field;  // the field as the message names it: "the effective unit weight"
    Bound_Kind Lower_Kind;
    double Lower;       // the same in both unit systems
    Bound_Kind Upper_Kind;
    double Upper_US;    // in the unit of Unit_US
    double Upper_SI;    // in the unit of Unit_SI
    const char* Unit_US = "";  // the unit as entered, "" for a number without unit
    const char* Unit_SI = "";
    // A bound set by another field of the same record ("half the diameter"): the upper bound is
    // that field's value, in the unit of the value, and the sentence names it.
    const char* Upper_Name = nullptr;
    // A code of a list (0, 1 or 2): the sentence names the codes and their meanings in place of
    // the bounds, which hold the first and the last code.
    const char* Codes = nullptr;
};

// The ranges, one entry per field and meaning.
struct Input_Range_Table {
    // OPTIONS, PILE BATTER AND SLOPE, GROUPEFF, LOADING, LRFD, tip and side curves, studies
    Input_Range Max_Deflection_Limit;
    Input_Range Ground_Slope;
    Input_Range Pile_Batter;
    Input_Range P_Multiplier;
    Input_Range Y_Multiplier;
    Input_Range Load_Rotational_Stiffness;
    Input_Range Resistance_Factor_Moment;
    Input_Range Resistance_Factor_Shear;
    Input_Range Tip_Shear;
    Input_Range Tip_Moment;
    Input_Range Side_Resistance;
    Input_Range Buckling_Rotational_Stiffness;
    Input_Range Kmatrix_Method;
    Input_Range Kmatrix_Points;
    Input_Range Kmatrix_Distribution;
    Input_Range Pushover_Steps;
    Input_Range Buckling_Steps;
    // SECTIONS
    Input_Range Section_Length;
    Input_Range Section_Depth;
    Input_Range Flange_Width;
    Input_Range Wall_Thickness;
    Input_Range Void_Diameter;
    Input_Range Core_Diameter;
    Input_Range Core_Wall_Thickness;
    Input_Range Flange_Thickness;
    Input_Range Web_Thickness;
    Input_Range Shape_Area;
    Input_Range Shape_Inertia;
    Input_Range Plastic_Modulus;
    Input_Range Steel_Fy;
    Input_Range Steel_E;
    Input_Range Core_Fy;
    Input_Range Core_E;
    Input_Range Concrete_Fc;
    Input_Range Max_Aggregate;
    Input_Range Rebar_Fy;
    Input_Range Rebar_E;
    Input_Range Bar_Diameter;
    Input_Range Bar_Area;
    Input_Range Transverse_Fy;
    Input_Range Transverse_Bar_Diameter;
    Input_Range Transverse_Bar_Area;
    Input_Range Transverse_Spacing;
    Input_Range Fsu_Fy_Ratio;
    Input_Range Hardening_Onset_Strain;
    Input_Range Ultimate_Steel_Strain;
    Input_Range Prestress_Force;
    Input_Range Prestress_Loss;
    Input_Range Strand_Cover;
    Input_Range Elastic_E;
    Input_Range Plastic_Moment;
    Input_Range Shape_Depth;
    Input_Range Pipe_Wall;
    Input_Range Pole_Diameter;
    // relations between the fields of a section
    Input_Range Wall_Of_Diameter;
    Input_Range Core_Wall_Of_Diameter;
    Input_Range Flange_Of_Depth;
    Input_Range Web_Of_Width;
    Input_Range User_Moment;
    Input_Range User_EI;
    Input_Range User_Curvature;
    // SOIL LAYERS
    Input_Range Unit_Weight;
    Input_Range Cohesion;
    Input_Range Eps50;
    Input_Range J;
    Input_Range Subgrade_K;
    Input_Range Friction_Angle;
    Input_Range Blow_Count;
    Input_Range Residual_Strength;
    Input_Range Rock_Qu;
    Input_Range Massive_Rock_Qu;
    Input_Range Weak_Rock_Qu;
    Input_Range Rock_Er;
    Input_Range Cone_Qc;
    Input_Range DMT_Modulus;
    Input_Range PMT_Modulus;
    Input_Range Ks;
    Input_Range GSI;
    Input_Range User_PY_P;
};
extern const Input_Range_Table Input_Ranges;

// The record that a refused value belongs to, as a one-line format of the edit notation with
// up to three integer fields (the layer, the section, the point), rendered only when reported:
// Input_Place{"('The top line of soil layer ',I0,' of the SOIL LAYERS block')", 1, 3}.
struct Input_Place {
    const char* Format;
    int Count = 0;  // integer fields in Format, 0 to 3
    int Number_1 = 0;
    int Number_2 = 0;
    int Number_3 = 0;
};

// When a value is used, and so checked.
enum class Range_Use {
    Always,
    Tip_Shear,        // "UseTipShear YES"
    Tip_Moment,       // "UseTipMoment YES"
    Side_Resistance,  // "UseSideResistanceMoment YES"
    LRFD,             // "UseLRFD YES"
    Kmatrix,          // "ComputeKmatrix YES"
    Pushover,         // "ComputePushover YES"
    Buckling,         // "ComputePileBuckling YES"
};

// A check that waits for "END": its bound is in units, or its use depends on an option.
struct Pending_Range_Check {
    Input_Range Range;
    double Value;
    Input_Place Place;
    Range_Use Use;
    int i_Order;  // its place in the order of reading
};

// The first refusal of the reading, kept until "END", and the checks that wait for it.
struct Input_Range_Refusal_Type {
    Logical b_Refused;    // a value was refused
    Input_Range Range;    // its range
    double Value;         // the value as entered
    int i_Units;          // IUNITS when it was read
    Input_Place Place;    // its record
    int i_Order;          // its place in the order of reading
    int i_Checks;         // the checks taken so far
    std::vector<Pending_Range_Check> Pending;
};
inline Input_Range_Refusal_Type Input_Range_Refusal;

// True when value lies in range for the units of the run as they stand.
bool Input_In_Range(const Input_Range& range, double value);

// Checks value against range; the first value outside any range is kept in
// Input_Range_Refusal. Later refusals are not kept: the run stops on the first. A bound in units
// and a value used under an option wait for "END".
void Check_Input_Range(const Input_Range& range, double value, const Input_Place& place,
                       Range_Use use = Range_Use::Always);

// Checks that value is at most limit, the value of the field that range.Upper_Name names, in the
// same unit as value; range holds the field, the units and the name of the bound.
void Check_Input_Relation(const Input_Range& range, double value, double limit, const Input_Place& place);

// After "END": the waiting checks are taken against the final units and options; the first
// refusal in the order of reading writes Input Data Error 36 to the report and the run-message
// file and records code 136. Nothing happens when every value lay in its range.
void Report_Input_Range_Refusal();

// A number set inside a sentence of the message, in a form that fits it: an integer without
// decimals up to ten digits, otherwise the fewest decimals (up to seven significant digits) that
// give the value back, with the zero before the point, and E notation (four to seven decimals,
// always with its letter) for magnitudes of ten digits and more or below 0.001.
std::string Range_Value_Text(double value, Decimal_Symbol symbol);
