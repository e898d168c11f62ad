// The SOIL LAYERS block: the layers with their p-y codes and depths and, per layer, a top and a
// bottom line of properties whose fields depend on the layer's p-y criterion. Values are stored
// as entered; the properties a layer's criterion does not read keep what they held. Each value
// is checked against its range as it is read (Input Data Error 36 after "END").
// Writes Soil_Layer_Table, User_PY_Curves and XGround; reads PY_Type_Names and the input file.
#include "input/soil_layers_block.h"

#include <string>

#include "records/node_arrays.h"
#include "input/free_form_reader.h"
#include "input/input_errors.h"
#include "input/input_ranges.h"
#include "records/soil_layer_table.h"
#include "records/user_py_curves.h"
#include "base/edit_format.h"
#include "base/run_status.h"

namespace {

Soil_Layer_Table_Type& T = Soil_Layer_Table;

// One property line of point j of layer l; k is the layer's top or bottom p-y modulus.
using Property_Line_Reader = bool (*)(int j, double& k);

bool Read_Soft_Clay(int j, double&) {
    return Read_Statement({T.Gamma_Point(j), T.Cohesion_Point(j), T.Eps50_Point(j)});
}
bool Read_Soft_Clay_J(int j, double&) {
    return Read_Statement({T.Gamma_Point(j), T.Cohesion_Point(j), T.Eps50_Point(j), T.J_Point(j)});
}
bool Read_Stiff_Clay_K(int j, double& k) {
    return Read_Statement({T.Gamma_Point(j), T.Cohesion_Point(j), T.Eps50_Point(j), k});
}
bool Read_Sand(int j, double& k) { return Read_Statement({T.Gamma_Point(j), T.Phi_Point(j), k}); }
bool Read_Liquefied_Sand(int j, double&) { return Read_Statement({T.Gamma_Point(j)}); }
bool Read_Hybrid_Liquefied_Sand(int j, double&) {
    return Read_Statement({T.Gamma_Point(j), T.SPT_Point(j), T.Sr_Point(j), T.Eps50_Point(j)});
}
bool Read_Weak_Rock(int j, double& k) {
    return Read_Statement({T.Gamma_Point(j), T.Cohesion_Point(j), k, T.RQD_Point(j), T.Krm_Point(j)});
}
bool Read_Vuggy_Limestone(int j, double&) { return Read_Statement({T.Gamma_Point(j), T.Cohesion_Point(j)}); }
bool Read_Piedmont(int j, double&) {
    return Read_Statement({T.Gamma_Point(j), T.i_TestType_Point(j), T.SPT_Point(j), T.Qc_Point(j),
                           T.DMT_Point(j), T.PMT_Point(j)});
}
bool Read_Cemented_Silt(int j, double& k) {
    return Read_Statement({T.Gamma_Point(j), T.Cohesion_Point(j), T.Phi_Point(j), T.Eps50_Point(j), k});
}
bool Read_Loess(int j, double&) { return Read_Statement({T.Gamma_Point(j), T.Qc_Point(j)}); }
bool Read_Elastic_Subgrade(int j, double&) { return Read_Statement({T.Gamma_Point(j), T.Ks_Point(j)}); }
bool Read_Massive_Rock(int j, double&) {
    return Read_Statement({T.Gamma_Point(j), T.Qu_Point(j), T.i_RockType_Point(j), T.Poisson_Point(j),
                           T.GSI_Point(j), T.Ei_Point(j), T.Em_Point(j)});
}

// The range checks of one property line of point j, in the order of its fields; k is the
// layer's top or bottom modulus, place the line.
using Property_Line_Check = void (*)(int j, double k, const Input_Place& place);

void Check(const Input_Range& range, double value, const Input_Place& place) {
    Check_Input_Range(range, value, place);
}

const Input_Range_Table& R = Input_Ranges;

void Check_Soft_Clay(int j, double, const Input_Place& p) {
    Check(R.Unit_Weight, T.Gamma_Point(j), p);
    Check(R.Cohesion, T.Cohesion_Point(j), p);
    Check(R.Eps50, T.Eps50_Point(j), p);
}
void Check_Soft_Clay_J(int j, double k, const Input_Place& p) {
    Check_Soft_Clay(j, k, p);
    Check(R.J, T.J_Point(j), p);
}
void Check_Stiff_Clay_K(int j, double k, const Input_Place& p) {
    Check_Soft_Clay(j, k, p);
    Check(R.Subgrade_K, k, p);
}
void Check_Sand(int j, double k, const Input_Place& p) {
    Check(R.Unit_Weight, T.Gamma_Point(j), p);
    Check(R.Friction_Angle, T.Phi_Point(j), p);
    Check(R.Subgrade_K, k, p);
}
void Check_Liquefied_Sand(int j, double, const Input_Place& p) { Check(R.Unit_Weight, T.Gamma_Point(j), p); }
void Check_Hybrid_Liquefied_Sand(int j, double, const Input_Place& p) {
    Check(R.Unit_Weight, T.Gamma_Point(j), p);
    Check(R.Blow_Count, T.SPT_Point(j), p);
    Check(R.Residual_Strength, T.Sr_Point(j), p);
    Check(R.Eps50, T.Eps50_Point(j), p);
}
void Check_Weak_Rock(int j, double k, const Input_Place& p) {
    Check(R.Unit_Weight, T.Gamma_Point(j), p);
    Check(R.Weak_Rock_Qu, T.Cohesion_Point(j), p);
    Check(R.Rock_Er, k, p);
}
void Check_Vuggy_Limestone(int j, double, const Input_Place& p) {
    Check(R.Unit_Weight, T.Gamma_Point(j), p);
    Check(R.Rock_Qu, T.Cohesion_Point(j), p);
}
// Only the value of the test type is used; the other three may hold anything. The criterion
// takes the top line's type for both lines (point j is a top line when odd). A test type
// outside 1..4 is the echo's to report.
void Check_Piedmont(int j, double, const Input_Place& p) {
    Check(R.Unit_Weight, T.Gamma_Point(j), p);
    switch (T.i_TestType_Point(j % 2 == 1 ? j : j - 1)) {
        case 1: Check(R.Blow_Count, T.SPT_Point(j), p); break;
        case 2: Check(R.Cone_Qc, T.Qc_Point(j), p); break;
        case 3: Check(R.DMT_Modulus, T.DMT_Point(j), p); break;
        case 4: Check(R.PMT_Modulus, T.PMT_Point(j), p); break;
        default: break;
    }
}
void Check_Cemented_Silt(int j, double k, const Input_Place& p) {
    Check(R.Unit_Weight, T.Gamma_Point(j), p);
    Check(R.Cohesion, T.Cohesion_Point(j), p);
    Check(R.Friction_Angle, T.Phi_Point(j), p);
    Check(R.Eps50, T.Eps50_Point(j), p);
    Check(R.Subgrade_K, k, p);
}
void Check_Loess(int j, double, const Input_Place& p) {
    Check(R.Unit_Weight, T.Gamma_Point(j), p);
    Check(R.Cone_Qc, T.Qc_Point(j), p);
}
void Check_Elastic_Subgrade(int j, double, const Input_Place& p) {
    Check(R.Unit_Weight, T.Gamma_Point(j), p);
    Check(R.Ks, T.Ks_Point(j), p);
}
// The bottom line's GSI gives way to the top line's, so only the top's is checked; Poisson's
// ratio and the two moduli are checked by the criterion.
void Check_Massive_Rock(int j, double, const Input_Place& p) {
    Check(R.Unit_Weight, T.Gamma_Point(j), p);
    Check(R.Massive_Rock_Qu, T.Qu_Point(j), p);
    if (j % 2 == 1) Check(R.GSI, T.GSI_Point(j), p);
}

enum class Layer_Form { Two_Property_Lines, User_Curves, No_Lines };

struct Layer_Key {
    const char* Key;  // blank-padded to ten characters before comparison
    Layer_Form Form;
    Property_Line_Reader Reader;
    Property_Line_Check Checks;
};

// In the order the keys are tested.
const Layer_Key Layer_Keys[] = {
    {"SoftClay", Layer_Form::Two_Property_Lines, Read_Soft_Clay, Check_Soft_Clay},
    {"SoftClyJ", Layer_Form::Two_Property_Lines, Read_Soft_Clay_J, Check_Soft_Clay_J},
    {"StfClyBW", Layer_Form::Two_Property_Lines, Read_Stiff_Clay_K, Check_Stiff_Clay_K},
    {"StfClyAW", Layer_Form::Two_Property_Lines, Read_Soft_Clay, Check_Soft_Clay},
    {"StfClyAK", Layer_Form::Two_Property_Lines, Read_Stiff_Clay_K, Check_Stiff_Clay_K},
    {"Sand", Layer_Form::Two_Property_Lines, Read_Sand, Check_Sand},
    {"API Sand", Layer_Form::Two_Property_Lines, Read_Sand, Check_Sand},
    {"Liq Sand", Layer_Form::Two_Property_Lines, Read_Liquefied_Sand, Check_Liquefied_Sand},
    {"HyLiqSnd", Layer_Form::Two_Property_Lines, Read_Hybrid_Liquefied_Sand, Check_Hybrid_Liquefied_Sand},
    {"WeakRock", Layer_Form::Two_Property_Lines, Read_Weak_Rock, Check_Weak_Rock},
    {"Vuggy LS", Layer_Form::Two_Property_Lines, Read_Vuggy_Limestone, Check_Vuggy_Limestone},
    {"Piedmont", Layer_Form::Two_Property_Lines, Read_Piedmont, Check_Piedmont},
    {"Cem Silt", Layer_Form::Two_Property_Lines, Read_Cemented_Silt, Check_Cemented_Silt},
    {"KS Loess", Layer_Form::Two_Property_Lines, Read_Loess, Check_Loess},
    {"Elast SG", Layer_Form::Two_Property_Lines, Read_Elastic_Subgrade, Check_Elastic_Subgrade},
    {"User p-y", Layer_Form::User_Curves, nullptr, nullptr},
    {"MassRock", Layer_Form::Two_Property_Lines, Read_Massive_Rock, Check_Massive_Rock},
    {"Frz Soil", Layer_Form::No_Lines, nullptr, nullptr},
};

const char* const Top_Line = "('The top line of soil layer ',I0,' of the SOIL LAYERS block')";
const char* const Bottom_Line = "('The bottom line of soil layer ',I0,' of the SOIL LAYERS block')";
const char* const Top_Curve_Point =
    "('Point ',I0,' of the top p-y curve of soil layer ',I0,' of the SOIL LAYERS block')";
const char* const Bottom_Curve_Point =
    "('Point ',I0,' of the bottom p-y curve of soil layer ',I0,' of the SOIL LAYERS block')";

const char* const Massive_Rock_Key = "MassRock";

// The entry of the layer's p-y code, or nullptr for a code that names no criterion (19 and 20
// are "Undefined"; codes outside the key table have no key at all).
const Layer_Key* Find_Layer_Key(int code) {
    if (code < PY_Type_Names.Low || code > PY_Type_Names.High) return nullptr;
    const std::string& name = PY_Type_Names(code);
    for (const Layer_Key& entry : Layer_Keys) {
        std::string key = entry.Key;
        key.resize(10, ' ');
        if (name == key) return &entry;
    }
    return nullptr;
}

// Input Data Error 76: the layer, its code and its line as read.
const Message_Block Undefined_Code{Message_Kind::Input_Error, 76, Message_Files::Messages_Then_Report,
                                   {"**** Input Data Error No. 76 ****", "",
                                    "Problem:  Soil layer {I0} has the p-y curve type code {I0}, which names no p-y criterion.",
                                    "          The line of the layer reads:", "{A}",
                                    "Solution: Give every soil layer a p-y curve type code from 1 to 18.", ""}};

// A code without a criterion would read no property line, so every later line would be taken
// for the wrong layer: the run stops at the layer's own line.
void Report_Undefined_Code(int layer, int code, const std::string& line) {
    Report_Message_Block(Undefined_Code, {layer, code, Trimmed(line)});
}

// A curve of more points than the table holds would be written past its end: Input Error 91,
// as for every count beyond its table.
void Report_Too_Many_Curve_Points(const std::string& line) {
    std::string quoted = line;
    quoted.resize(Input_Line_Length, ' ');
    Report_Message_Block(Input_Errors.Error_91, {Max_User_PY_Points, "points of a user p-y curve", quoted});
}

// One user p-y curve: its depth, a line with the unit weight and the point count, and a line
// of y and p per point. The soil resists: p is zero or more.
bool Read_User_Curve(int c, double depth) {
    const int l = (c + 1) / 2;
    const bool top = c % 2 == 1;
    User_PY_Curves_Type& U = User_PY_Curves;
    U.UserPY_P(c, 0) = depth;
    std::string line;
    const Statement_Result result = Scan_Statement({T.Gamma_Point(c), U.i_UserPY_Num_Points(c)}, line);
    if (result != Statement_Result::Read) {
        Report_Unrecognized_Line(result == Statement_Result::End_Of_File ? std::string() : line);
        return false;
    }
    Check(R.Unit_Weight, T.Gamma_Point(c), {top ? Top_Line : Bottom_Line, 1, l});
    const int count = U.i_UserPY_Num_Points(c);
    if (count > Max_User_PY_Points) {
        Report_Too_Many_Curve_Points(line);
        return false;
    }
    for (int k = 1; k <= count; ++k) {
        if (!Read_Statement({U.UserPY_Y(c, k), U.UserPY_P(c, k)})) return false;
        Check(R.User_PY_P, U.UserPY_P(c, k), {top ? Top_Curve_Point : Bottom_Curve_Point, 2, k, l});
    }
    return true;
}

// The property lines of layer l. Returns false when the run stops.
bool Read_Layer_Properties(int l, const Layer_Key& entry) {
    const int top = 2 * l - 1;
    const int bottom = 2 * l;
    switch (entry.Form) {
        case Layer_Form::Two_Property_Lines:
            if (!entry.Reader(top, T.Kpy_LayerTop(l))) return false;
            entry.Checks(top, T.Kpy_LayerTop(l), {Top_Line, 1, l});
            if (!entry.Reader(bottom, T.Kpy_LayerBottom(l))) return false;
            entry.Checks(bottom, T.Kpy_LayerBottom(l), {Bottom_Line, 1, l});
            if (std::string(entry.Key) == Massive_Rock_Key) {
                // A massive-rock layer has one rock type and one GSI: the top line's.
                T.i_RockType_Point(bottom) = T.i_RockType_Point(top);
                T.GSI_Point(bottom) = T.GSI_Point(top);
            }
            return true;
        case Layer_Form::User_Curves:
            if (!Read_User_Curve(top, T.XLayerTop(l))) return false;
            return Read_User_Curve(bottom, T.XLayerBottom(l));
        case Layer_Form::No_Lines:
            return true;
    }
    return true;
}

// The line of layer l: its code and depths. Returns false when the run stops.
bool Read_Layer_Line(int l, const Layer_Key*& entry) {
    std::string line;
    const Statement_Result result =
        Scan_Statement({T.i_SoilLayer_py_Type(l), T.XLayerTop(l), T.XLayerBottom(l)}, line);
    if (result != Statement_Result::Read) {
        Report_Unrecognized_Line(result == Statement_Result::End_Of_File ? std::string() : line);
        return false;
    }
    entry = Find_Layer_Key(T.i_SoilLayer_py_Type(l));
    if (entry == nullptr) {
        Report_Undefined_Code(l, T.i_SoilLayer_py_Type(l), line);
        return false;
    }
    return true;
}

}  // namespace

void Read_Soil_Layers() {
    Write_Text_Line(Unit_Messages, "Reading soil layering data");
    // More layers than the table holds would be written past its end.
    if (!Read_Table_Count(T.i_Number_of_Layers, Max_Layers, "soil layers")) return;
    const int layers = T.i_Number_of_Layers;
    int n = 0;  // points so far, two per layer
    for (int l = 1; l <= layers; ++l) {
        const Layer_Key* entry = nullptr;
        if (!Read_Layer_Line(l, entry)) return;
        if (!Read_Layer_Properties(l, *entry)) return;
        n += 2;
        T.XSoilPoint(n - 1) = T.XLayerTop(l);
        T.XGamma_Point(n - 1) = T.XLayerTop(l);
        T.XSoilPoint(n) = T.XLayerBottom(l);
        T.XGamma_Point(n) = T.XLayerBottom(l);
    }
    T.i_Number_of_Soil_Points = n;
    T.i_Number_of_Gamma_Points = n;
    T.i_Number_of_Layers = n / 2;
    Analysis_Scalars.XGround = T.XLayerTop(1);
}
