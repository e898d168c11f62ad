// The ranges of the numeric input fields, the check that keeps the first value outside its
// range, and Input Data Error 36, which reports it after "END".
// Writes Input_Range_Refusal, the report, the run-message file and i_Error_Code; reads IUNITS and
// the options that use the tip and side curves, the LRFD factors and the studies.
#include "input/input_ranges.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "base/edit_format.h"
#include "base/message_block.h"
#include "records/analysis_controls.h"

namespace {

constexpr Bound_Kind None = Bound_Kind::None;
constexpr Bound_Kind At_Least = Bound_Kind::Inclusive;
constexpr Bound_Kind Above = Bound_Kind::Exclusive;
constexpr Bound_Kind At_Most = Bound_Kind::Inclusive;
constexpr Bound_Kind Below = Bound_Kind::Exclusive;

// A value that must be above zero, or zero or more, in the unit given.
constexpr Input_Range Positive(const char* field, const char* us = "", const char* si = "") {
    return {field, Above, 0.0, None, 0.0, 0.0, us, si};
}
constexpr Input_Range Not_Negative(const char* field, const char* us = "", const char* si = "") {
    return {field, At_Least, 0.0, None, 0.0, 0.0, us, si};
}

// A section dimension bounded by another of the same section; the bound is set when checked.
constexpr Input_Range Relation(const char* field, const char* bound) {
    return {field, None, 0.0, None, 0.0, 0.0, "in", "mm", bound};
}

// Section dimensions are entered in inches, or in millimetres in SI runs.
constexpr Input_Range Dimension(const char* field) { return Positive(field, "in", "mm"); }

// Steel strengths past a million psi and moduli past a thousand million psi are no steel; the
// SI bounds are the same magnitudes rounded up (6.9e6 and 6.9e9 kPa).
constexpr Input_Range Steel_Strength(const char* field) {
    return {field, Above, 0.0, At_Most, 1.0e6, 7.0e6, "psi", "kPa"};
}
constexpr Input_Range Modulus(const char* field) { return {field, Above, 0.0, At_Most, 1.0e9, 7.0e9, "psi", "kPa"}; }

// Rock strengths up to 100000 psi (690 MPa, above the strongest intact rock).
constexpr Input_Range Rock_Strength(const char* field, Bound_Kind lower) {
    return {field, lower, 0.0, At_Most, 100000.0, 700000.0, "psi", "kPa"};
}

// Undrained and residual strengths up to 1e7 psf (479 MPa).
constexpr Input_Range Clay_Strength(const char* field, Bound_Kind lower) {
    return {field, lower, 0.0, At_Most, 1.0e7, 500000.0, "psf", "kPa"};
}

// A strain or a fraction of zero to one.
constexpr Input_Range Fraction(const char* field) { return {field, At_Least, 0.0, At_Most, 1.0, 1.0}; }

// The points or steps of a study: with none the study computes nothing and ends with empty
// tables; its tables hold no more than Max_Study_Points (a larger count is the reader's own
// error, the bound here completes the sentence).
constexpr Input_Range Study_Count(const char* field) {
    return {field, At_Least, 1.0, At_Most, Max_Study_Points, Max_Study_Points};
}

}  // namespace

const Input_Range_Table Input_Ranges{
    // The deflection limit must be above zero (Input Data Error 75); the upper bound keeps the
    // limit a length that the report can print.
    .Max_Deflection_Limit = {"the maximum allowable deflection", None, 0.0, At_Most, 10000.0, 254.0, "in", "m"},
    // The slope and batter enter as tangents and cosines: a right angle has neither.
    .Ground_Slope = {"the ground slope angle", Above, -90.0, Below, 90.0, 90.0, "degrees", "degrees"},
    .Pile_Batter = {"the pile batter angle", Above, -90.0, Below, 90.0, 90.0, "degrees", "degrees"},
    .P_Multiplier = Not_Negative("the p-multiplier"),
    // The y-multiplier divides the deflection: zero is refused later as it must be greater than zero.
    .Y_Multiplier = Positive("the y-multiplier"),
    .Load_Rotational_Stiffness = Not_Negative("the rotational stiffness", "in-lb/rad", "kN-m/rad"),
    // A factor of zero or less takes the default of 0.75; a factor above one would raise the
    // resistance.
    .Resistance_Factor_Moment = {"the resistance factor for moment", None, 0.0, At_Most, 1.0, 1.0},
    .Resistance_Factor_Shear = {"the resistance factor for shear", None, 0.0, At_Most, 1.0, 1.0},
    .Tip_Shear = Not_Negative("the tip shear resistance", "lbs", "kN"),
    .Tip_Moment = Not_Negative("the tip moment resistance", "in-lb", "kN-m"),
    .Side_Resistance = Not_Negative("the side resistance", "psi", "kPa"),
    .Buckling_Rotational_Stiffness = Not_Negative("the rotational stiffness", "in-lb/rad", "kN-m/rad"),
    // A method or a distribution outside its list sets up no head condition or no point, and the
    // study would end with its table empty.
    .Kmatrix_Method = {"the computation method", At_Least, 0.0, At_Most, 2.0, 2.0, "", "", nullptr,
                       "0 (loads of load case 1), 1 (maximum displacements of load case 1) or 2 (displacements given)"},
    .Kmatrix_Points = Study_Count("the number of K-matrix points"),
    .Kmatrix_Distribution = {"the point distribution method", At_Least, 0.0, At_Most, 1.0, 1.0, "", "", nullptr,
                             "0 (logarithmic) or 1 (arithmetic)"},
    .Pushover_Steps = Study_Count("the number of pushover steps"),
    .Buckling_Steps = Study_Count("the number of pile buckling steps"),

    .Section_Length = Positive("the section length", "ft", "m"),
    .Section_Depth = Dimension("the section depth"),
    .Flange_Width = Dimension("the flange width"),
    .Wall_Thickness = Dimension("the wall thickness"),
    .Void_Diameter = Dimension("the void diameter"),
    .Core_Diameter = Dimension("the core diameter"),
    .Core_Wall_Thickness = Dimension("the core wall thickness"),
    .Flange_Thickness = Dimension("the flange thickness"),
    .Web_Thickness = Dimension("the web thickness"),
    .Shape_Area = Positive("the cross-section area", "in^2", "mm^2"),
    .Shape_Inertia = Positive("the moment of inertia", "in^4", "mm^4"),
    .Plastic_Modulus = Positive("the plastic section modulus", "in^3", "mm^3"),
    .Steel_Fy = Steel_Strength("the steel yield stress"),
    .Steel_E = Modulus("the steel elastic modulus"),
    .Core_Fy = Steel_Strength("the core yield stress"),
    .Core_E = Modulus("the core elastic modulus"),
    // Concrete of 100000 psi (690 MPa) is several times the strongest made.
    .Concrete_Fc = {"the concrete compressive strength", Above, 0.0, At_Most, 100000.0, 700000.0, "psi", "kPa"},
    // No aggregate size given is zero; the spacing ratio is then not formed.
    .Max_Aggregate = Not_Negative("the maximum aggregate size", "in", "mm"),
    .Rebar_Fy = Steel_Strength("the bar yield stress"),
    .Rebar_E = Modulus("the bar elastic modulus"),
    .Bar_Diameter = Dimension("the bar diameter"),
    .Bar_Area = Positive("the bar area", "in^2", "mm^2"),
    .Transverse_Fy = Steel_Strength("the transverse bar yield stress"),
    .Transverse_Bar_Diameter = Dimension("the transverse bar diameter"),
    .Transverse_Bar_Area = Positive("the transverse bar area", "in^2", "mm^2"),
    .Transverse_Spacing = Dimension("the transverse bar spacing"),
    // Hardening raises the stress: the ultimate stress is at least the yield stress.
    .Fsu_Fy_Ratio = {"the ratio of ultimate to yield stress", At_Least, 1.0, None, 0.0, 0.0},
    .Hardening_Onset_Strain = {"the strain at the onset of hardening", Above, 0.0, At_Most, 1.0, 1.0},
    .Ultimate_Steel_Strain = {"the ultimate steel strain", Above, 0.0, At_Most, 1.0, 1.0},
    .Prestress_Force = Not_Negative("the prestressing force", "lbs", "kN"),
    .Prestress_Loss = Fraction("the fraction of loss of prestress"),
    .Strand_Cover = Dimension("the strand cover"),
    .Elastic_E = Modulus("the elastic modulus"),
    .Plastic_Moment = Positive("the plastic moment capacity", "in-lb", "kN-m"),
    .Shape_Depth = Dimension("the depth"),
    .Pipe_Wall = Dimension("the wall thickness"),
    .Pole_Diameter = Dimension("the pole diameter"),
    // A wall of half the diameter is a solid round bar, flanges of half the depth and a web as
    // wide as the flanges a solid rectangle: the shafts of helical piles and micropiles, which
    // no other section describes. A wall past half the diameter would leave a hole of a negative
    // diameter, flanges past half the depth a web of a negative height, a web wider than the
    // flanges flanges of a negative width.
    .Wall_Of_Diameter = Relation("the wall thickness", "half the diameter"),
    .Core_Wall_Of_Diameter = Relation("the core wall thickness", "half the core diameter"),
    .Flange_Of_Depth = Relation("the flange thickness", "half the depth"),
    .Web_Of_Width = Relation("the web thickness", "the flange width"),
    // A user bending curve of a negative moment, stiffness or curvature bends the pile against
    // its moment; a zero stiffness is the echo's own error.
    .User_Moment = Not_Negative("the bending moment", "in-lbs", "kN-m"),
    .User_EI = Not_Negative("the bending stiffness", "lb-in2", "kN-m2"),
    .User_Curvature = Not_Negative("the curvature", "radians/inch", "radians/meter"),

    // 1000 pcf and 160 kN/m3 lie far above any soil or rock under water or not.
    .Unit_Weight = {"the effective unit weight", At_Least, 0.0, At_Most, 1000.0, 160.0, "pcf", "kN/m3"},
    // Each criterion of a clay or a silt refuses a cohesion of zero or less below the layer's
    // top with its own message; only the magnitude is bounded here.
    .Cohesion = Clay_Strength("the undrained shear strength", None),
    // Zero asks the criterion for its default.
    .Eps50 = Fraction("the strain eps50"),
    .J = Not_Negative("the factor J"),
    // Zero at top and bottom asks the criterion for its default.
    .Subgrade_K = Not_Negative("the p-y subgrade modulus k", "pci", "kN/m3"),
    // The passive wedge of a sand turns on tan(45 + phi/2): a right angle has none. An angle of
    // zero or less is each criterion's own error.
    .Friction_Angle = {"the friction angle", None, 0.0, Below, 90.0, 90.0, "degrees", "degrees"},
    .Blow_Count = Not_Negative("the blow count", "blows/ft", "blows/0.3 m"),
    // Zero at top and bottom asks for the strength from the blow count.
    .Residual_Strength = Clay_Strength("the residual shear strength", At_Least),
    // Vuggy limestone interpolates its strength between the lines: a zero at one end leaves a
    // positive strength below the top, and a zero at both ends is the criterion's own error.
    .Rock_Qu = Rock_Strength("the uniaxial compressive strength", At_Least),
    // Massive rock forms no curve where its strength is zero, at either line.
    .Massive_Rock_Qu = Rock_Strength("the uniaxial compressive strength", Above),
    // The weak-rock criterion refuses a strength of zero or less with its own message, and its
    // RQD and k rm too.
    .Weak_Rock_Qu = Rock_Strength("the uniaxial compressive strength", None),
    // The initial modulus of the weak-rock curve: zero leaves the curve without a slope.
    .Rock_Er = Positive("the initial rock mass modulus", "psi", "kPa"),
    .Cone_Qc = Not_Negative("the cone tip resistance", "psi", "kPa"),
    .DMT_Modulus = Not_Negative("the dilatometer modulus", "psi", "kPa"),
    .PMT_Modulus = Not_Negative("the pressuremeter modulus", "psi", "kPa"),
    .Ks = Not_Negative("the elastic subgrade modulus", "pci", "kN/m3"),
    // The massive-rock criterion refuses its Poisson's ratio and moduli itself; the index is a
    // rating of zero to 100.
    .GSI = {"the geological strength index", At_Least, 0.0, At_Most, 100.0, 100.0},
    .User_PY_P = Not_Negative("the soil resistance p", "lb/in", "kN/m"),
};

namespace {

// Input Data Error 36. Values: the record, the field, the value with its unit, the range, the
// correction ("to lie in that range.", or "to one of those codes." for a code of a list).
const Message_Block Value_Out_Of_Range{
    Message_Kind::Input_Error, 36, Message_Files::Report_Then_Messages,
    {"", "**** Input Data Error No. 36 ****", "", "Problem:  {A}", "          gives {A} as {A}.", "          {A}", "",
     "Solution: Correct the value in the input file {A}", ""}};

bool Units_Known(int units) { return units == 1 || units == 2; }

// A bound in units is one whose unit differs between the systems; it holds only in a known one.
bool Bound_In_Units(const Input_Range& range) { return std::string_view(range.Unit_US) != range.Unit_SI; }

// A bound set by another field holds in whatever unit both are entered.
bool Is_Relation(const Input_Range& range) { return range.Upper_Name != nullptr; }

bool Upper_Holds(const Input_Range& range, int units) {
    if (range.Upper_Kind == Bound_Kind::None) return false;
    return Is_Relation(range) || !Bound_In_Units(range) || Units_Known(units);
}

// The check of a bound in units waits for the final units of the run.
bool Waits_For_Units(const Input_Range& range) {
    return range.Upper_Kind != Bound_Kind::None && !Is_Relation(range) && Bound_In_Units(range);
}

const char* Unit_Of(const Input_Range& range, int units) {
    if (units == 2) return range.Unit_SI;
    if (units == 1 || !Bound_In_Units(range)) return range.Unit_US;
    return "";
}

bool Value_In_Range(const Input_Range& range, double value, int units) {
    if (range.Lower_Kind == Bound_Kind::Inclusive && !(value >= range.Lower)) return false;
    if (range.Lower_Kind == Bound_Kind::Exclusive && !(value > range.Lower)) return false;
    if (!Upper_Holds(range, units)) return true;
    const double upper = units == 2 ? range.Upper_SI : range.Upper_US;
    if (range.Upper_Kind == Bound_Kind::Inclusive) return value <= upper;
    return value < upper;
}

bool In_Use(Range_Use use) {
    const Run_Status_Type& s = Run_Status;
    switch (use) {
    case Range_Use::Tip_Shear: return Is_True(s.ib_UseTipShear);
    case Range_Use::Tip_Moment: return Is_True(s.ib_UseTipMoment);
    case Range_Use::Side_Resistance: return Is_True(s.ib_UseSideResistanceMoment);
    case Range_Use::LRFD: return Is_True(s.ib_UseLRFD);
    case Range_Use::Kmatrix: return Is_True(s.ib_ComputeKmatrix);
    case Range_Use::Pushover: return Is_True(s.ib_ComputePushover);
    case Range_Use::Buckling: return Is_True(s.ib_ComputePileBuckling);
    case Range_Use::Always: break;
    }
    return true;
}

void Keep_Refusal(const Input_Range& range, double value, int units, const Input_Place& place, int order) {
    Input_Range_Refusal_Type& r = Input_Range_Refusal;
    r.b_Refused = L_True;
    r.Range = range;
    r.Value = value;
    r.i_Units = units;
    r.Place = place;
    r.i_Order = order;
}

std::string With_Unit(const std::string& number, const char* unit) {
    return *unit == '\0' ? number : number + " " + unit;
}

std::string Place_Text(const Input_Place& place) {
    if (place.Count >= 3) return Format_Text(place.Format, {place.Number_1, place.Number_2, place.Number_3});
    if (place.Count >= 2) return Format_Text(place.Format, {place.Number_1, place.Number_2});
    if (place.Count == 1) return Format_Text(place.Format, {place.Number_1});
    return Format_Text(place.Format);
}

// F0.d or the mantissa of E0.d as the formatter writes it, with the zero before the point that
// the zero-width form leaves out: "-.02" becomes "-0.02".
std::string With_Leading_Zero(std::string text) {
    const std::size_t at = text[0] == '-' ? 1 : 0;
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) text.insert(at, "0");
    return text;
}

// E0.d with the letter always: past two exponent digits the formatter drops it ("0.1000+101").
std::string With_Exponent_Letter(std::string text) {
    if (text.find('E') != std::string::npos) return text;
    const std::size_t sign = text.find_last_of("+-");
    if (sign != std::string::npos && sign > 0) text.insert(sign, "E");
    return text;
}

bool Reads_Back(const std::string& text, double value) {
    return std::fabs(std::strtod(text.c_str(), nullptr) - value) <= 1.0e-12 * std::fabs(value);
}

// The power of ten of a magnitude above zero: 1 for 31.75, -3 for 0.002.
int Decimal_Exponent(double magnitude) { return static_cast<int>(std::floor(std::log10(magnitude))); }

// The usual digits of a number of the message: the form of Range_Value_Text.
constexpr int Usual_Digits = 7;

// A number of the message with the given significant digits: the form of Range_Value_Text at the
// usual digits, otherwise the same form with more.
std::string Number_Text(double value, int digits, Decimal_Symbol symbol) {
    if (digits <= Usual_Digits) return Range_Value_Text(value, symbol);
    const double magnitude = std::fabs(value);
    if (magnitude >= 0.001 && magnitude < 1.0e10) {
        const int decimals = std::max(1, digits - 1 - Decimal_Exponent(magnitude));
        return With_Leading_Zero(Format_Fixed_Field(value, 0, decimals, symbol));
    }
    return With_Exponent_Letter(With_Leading_Zero(Format_Exponent_Field(value, 0, digits, symbol)));
}

// A bound of the sentence: a bound that the usual form gives back exactly keeps it whatever the
// digits (31.75, not 31.75000000000); one set by another field can need more (31.7499996).
std::string Bound_Text(double bound, int digits, Decimal_Symbol symbol) {
    const std::string usual = Range_Value_Text(bound, Decimal_Symbol::Point);
    if (std::strtod(usual.c_str(), nullptr) == bound) return Range_Value_Text(bound, symbol);
    return Number_Text(bound, digits, symbol);
}

// The significant digits of the refused value and its bound. Seven can round a value just past
// its bound onto the bound ("a wall of 31.75000 mm; it must be at most half the diameter,
// 31.75 mm"), or a bound set by another field past the value; such a message takes the digits it
// needs for the value to read past the bound as printed, at most 17. A value at an exclusive
// bound reads as the bound and is left so.
int Refusal_Digits(const Input_Range& range, double value, int units) {
    if (!std::isfinite(value)) return Usual_Digits;
    const bool below = (range.Lower_Kind == Bound_Kind::Inclusive && !(value >= range.Lower)) ||
                       (range.Lower_Kind == Bound_Kind::Exclusive && !(value > range.Lower));
    const double bound = below ? range.Lower : (units == 2 ? range.Upper_SI : range.Upper_US);
    if (value == bound) return Usual_Digits;
    const auto reads_past = [&](int digits) {
        const double read_value = std::strtod(Number_Text(value, digits, Decimal_Symbol::Point).c_str(), nullptr);
        const double read_bound = std::strtod(Bound_Text(bound, digits, Decimal_Symbol::Point).c_str(), nullptr);
        return below ? read_value < read_bound : read_value > read_bound;
    };
    int digits = Usual_Digits;
    while (digits < 17 && !reads_past(digits)) ++digits;
    return digits;
}

// "It must be zero or more and at most 1000 pcf."; "It must be at most half the diameter, 24 in.";
// "It must be 0 (logarithmic) or 1 (arithmetic)."
std::string Range_Sentence(const Input_Range& range, int units, int digits, Decimal_Symbol symbol) {
    if (range.Codes != nullptr) return "It must be " + std::string(range.Codes) + ".";
    const char* unit = Unit_Of(range, units);
    const bool upper = Upper_Holds(range, units);
    std::string lower;
    if (range.Lower_Kind != Bound_Kind::None) {
        const std::string bound = range.Lower == 0.0 ? std::string("zero") : Bound_Text(range.Lower, digits, symbol);
        lower = range.Lower_Kind == Bound_Kind::Inclusive ? bound + " or more" : "more than " + bound;
        // a bound other than zero takes its unit unless the upper bound names it
        if (range.Lower != 0.0 && !upper) lower = With_Unit(lower, unit);
    }
    std::string text = "It must be " + lower;
    if (upper) {
        const std::string bound = Bound_Text(units == 2 ? range.Upper_SI : range.Upper_US, digits, symbol);
        if (!lower.empty()) text += " and ";
        const char* relation = range.Upper_Kind == Bound_Kind::Inclusive ? "at most " : "less than ";
        if (Is_Relation(range)) {
            text += relation + std::string(range.Upper_Name) + ", " + With_Unit(bound, unit);
        } else {
            text += With_Unit(relation + bound, unit);
        }
    }
    return text + ".";
}

}  // namespace

bool Input_In_Range(const Input_Range& range, double value) {
    return Value_In_Range(range, value, Run_Options.IUNITS);
}

void Check_Input_Range(const Input_Range& range, double value, const Input_Place& place, Range_Use use) {
    Input_Range_Refusal_Type& r = Input_Range_Refusal;
    // After a refusal no later check can come first.
    if (Is_True(r.b_Refused)) return;
    const int order = ++r.i_Checks;
    if (use != Range_Use::Always || Waits_For_Units(range)) {
        r.Pending.push_back({range, value, place, use, order});
        return;
    }
    if (Input_In_Range(range, value)) return;
    Keep_Refusal(range, value, Run_Options.IUNITS, place, order);
}

void Check_Input_Relation(const Input_Range& range, double value, double limit, const Input_Place& place) {
    Input_Range bound = range;
    bound.Upper_Kind = Bound_Kind::Inclusive;
    bound.Upper_US = limit;
    bound.Upper_SI = limit;
    Check_Input_Range(bound, value, place);
}

void Report_Input_Range_Refusal() {
    Input_Range_Refusal_Type& r = Input_Range_Refusal;
    const int units = Run_Options.IUNITS;
    // The waiting checks are in the order of reading; the first refused comes before a refusal
    // kept while reading only if it was read before it.
    for (const Pending_Range_Check& c : r.Pending) {
        if (Is_True(r.b_Refused) && c.i_Order > r.i_Order) break;
        if (!In_Use(c.Use) || Value_In_Range(c.Range, c.Value, units)) continue;
        Keep_Refusal(c.Range, c.Value, units, c.Place, c.i_Order);
        break;
    }
    r.Pending.clear();
    if (!Is_True(r.b_Refused)) return;
    const std::string place = Place_Text(r.Place);
    const char* unit = Unit_Of(r.Range, r.i_Units);
    const Decimal_Symbol messages = Unit_Messages.Symbol;
    const Decimal_Symbol report = Unit_Report.Symbol;
    const int digits = Refusal_Digits(r.Range, r.Value, r.i_Units);
    const std::string value_messages = With_Unit(Number_Text(r.Value, digits, messages), unit);
    const std::string value_report = With_Unit(Number_Text(r.Value, digits, report), unit);
    const std::string range_messages = Range_Sentence(r.Range, r.i_Units, digits, messages);
    const std::string range_report = Range_Sentence(r.Range, r.i_Units, digits, report);
    const char* correction = r.Range.Codes != nullptr ? "to one of those codes." : "to lie in that range.";
    Report_Message_Block(Value_Out_Of_Range, {place, r.Range.Field, value_messages, range_messages, correction},
                         {place, r.Range.Field, value_report, range_report, correction});
}

std::string Range_Value_Text(double value, Decimal_Symbol symbol) {
    const double magnitude = std::fabs(value);
    if (magnitude < 1.0e10 && value == std::trunc(value)) {
        return Format_Integer_Field(static_cast<long long>(value), 0);
    }
    if (magnitude >= 0.001 && magnitude < 1.0e10) {
        // up to seven significant digits
        const int most = std::max(1, 6 - Decimal_Exponent(magnitude));
        int decimals = 1;
        while (decimals < most &&
               !Reads_Back(With_Leading_Zero(Format_Fixed_Field(value, 0, decimals, Decimal_Symbol::Point)), value))
            ++decimals;
        return With_Leading_Zero(Format_Fixed_Field(value, 0, decimals, symbol));
    }
    int decimals = 4;
    while (decimals < 7 &&
           !Reads_Back(With_Exponent_Letter(Format_Exponent_Field(value, 0, decimals, Decimal_Symbol::Point)), value))
        ++decimals;
    return With_Exponent_Letter(With_Leading_Zero(Format_Exponent_Field(value, 0, decimals, symbol)));
}
