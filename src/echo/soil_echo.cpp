// The report section "Soil and Rock Layering Information": one block per layer naming its p-y
// criterion and listing its depths and input properties in the units of the input, with notes
// on the defaults the criterion will compute and the depth warning of liquefied sand; the line
// on how far the profile reaches below the pile tip; the plausibility checks of the unit
// weights; the summary table of the input properties.
// On the way it completes what the analysis reads later: every layer top becomes the bottom of
// the layer above (with the layer's top property point), and every massive-rock layer gets the
// Hoek-Brown constant mi of its rock type.
// Writes XLayerTop and the top points through Join_Layer_Tops, Mi_Point, the report and the
// run-message file, warning 354 and Input Errors 73 (rock type outside the table) and 74
// (Piedmont test type outside 1..4).
// Reads Soil_Layer_Table, User_PY_Curves, XGround, Pile_Length, PY_Type_Names, IUNITS, the
// unit labels and the narrow-report option.
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/soil_layer_table.h"
#include "records/unit_labels.h"
#include "records/user_py_curves.h"
#include "echo/echo_sections.h"
#include "base/edit_format.h"
#include "base/message_block.h"
#include "base/report_writer.h"
#include "echo/soil_echo.h"
#include "base/error_records.h"
#include "base/run_status.h"

namespace {

Soil_Layer_Table_Type& T = Soil_Layer_Table;

std::string Trim_Left(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

// A number with `decimals` decimals and no leading blanks, in the report's decimal symbol.
std::string Fixed_Text(double x, int decimals, const Output_Unit& unit) {
    return Trim_Left(Format_Fixed_Field(x, 15, decimals, unit.Symbol));
}

int Top_Point(int l) { return 2 * l - 1; }
int Bottom_Point(int l) { return 2 * l; }

// ---------------------------------------------------------------------------------------------
// Error blocks of the layering echo, written to the run-message file and then to the report.
// Values: the layer and its rock type.
const Message_Block Unknown_Rock_Type{Message_Kind::Input_Error, 73, Message_Files::Messages_Then_Report,
                                      {"", "**** Input Data Error No. 73 ****", "",
                                       "Problem:  Layer {I0} is massive rock with a rock type of {I0}.",
                                       "          The rock types are numbered 1 to 71.",
                                       "Solution: Enter a rock type from 1 to 71 for the layer.", ""}};
// Values: the layer, the test type, "top" or "bottom".
const Message_Block Unknown_Test_Type{
    Message_Kind::Input_Error, 74, Message_Files::Messages_Then_Report,
    {"", "**** Input Data Error No. 74 ****", "",
     "Problem:  Layer {I0} is Piedmont residual soil with a field test type of {I0} at the {A} of the layer.",
     "          The field test types are 1 (SPT), 2 (CPT), 3 (DMT) and 4 (PMT).",
     "Solution: Enter a field test type from 1 to 4 at the top and at the bottom of the layer.", ""}};

// ---------------------------------------------------------------------------------------------
// Labelled value lines: the label, "= " in columns 56-57, the value in a cell of 12 and the unit.

enum class Unit_Kind {
    Length,          // Label_Length
    Unit_Weight,     // Label_Unit_Weight
    Input_Stress,    // Label_Input_Stress: clay strengths as entered
    Stress,          // Label_Stress: rock strengths and moduli
    Subgrade,        // Label_Subgrade
    Degrees,         // " deg."
    Blows,           // " blows/ft" or " blows/0.3 m"
    Percent,         // " %"
    Trailing_Blank,  // no unit; the line ends with one blank
    None,            // no unit; the line ends after the value
};

struct Value_Line {
    const char* Label;
    Point_Real_List Soil_Layer_Table_Type::*Point_List;  // a property point list, or
    Layer_Real_List Soil_Layer_Table_Type::*Layer_List;  // a per-layer list
    bool Bottom;                                          // the layer's bottom point
    Unit_Kind Unit;
};

using S = Soil_Layer_Table_Type;

// clang-format off
const Value_Line D1 = {"   Distance from top of pile to top of layer", nullptr, &S::XLayerTop, false, Unit_Kind::Length};
const Value_Line D2 = {"   Distance from top of pile to bottom of layer", nullptr, &S::XLayerBottom, true, Unit_Kind::Length};
const Value_Line G1 = {"   Effective unit weight at top of layer", &S::Gamma_Point, nullptr, false, Unit_Kind::Unit_Weight};
const Value_Line G2 = {"   Effective unit weight at bottom of layer", &S::Gamma_Point, nullptr, true, Unit_Kind::Unit_Weight};
const Value_Line C1 = {"   Undrained cohesion at top of layer", &S::Cohesion_Point, nullptr, false, Unit_Kind::Input_Stress};
const Value_Line C2 = {"   Undrained cohesion at bottom of layer", &S::Cohesion_Point, nullptr, true, Unit_Kind::Input_Stress};
const Value_Line E1 = {"   Epsilon-50 at top of layer", &S::Eps50_Point, nullptr, false, Unit_Kind::Trailing_Blank};
const Value_Line E2 = {"   Epsilon-50 at bottom of layer", &S::Eps50_Point, nullptr, true, Unit_Kind::Trailing_Blank};
const Value_Line J1 = {"   p-y J factor at top of layer", &S::J_Point, nullptr, false, Unit_Kind::Trailing_Blank};
const Value_Line J2 = {"   p-y J factor at bottom of layer", &S::J_Point, nullptr, true, Unit_Kind::Trailing_Blank};
const Value_Line K1 = {"   Subgrade k at top of layer", nullptr, &S::Kpy_LayerTop, false, Unit_Kind::Subgrade};
const Value_Line K2 = {"   Subgrade k at bottom of layer", nullptr, &S::Kpy_LayerBottom, true, Unit_Kind::Subgrade};
const Value_Line F1 = {"   Friction angle at top of layer", &S::Phi_Point, nullptr, false, Unit_Kind::Degrees};
const Value_Line F2 = {"   Friction angle at bottom of layer", &S::Phi_Point, nullptr, true, Unit_Kind::Degrees};
const Value_Line S1 = {"   SPT (N1)60-cs at top of layer", &S::SPT_Point, nullptr, false, Unit_Kind::Blows};
const Value_Line S2 = {"   SPT (N1)60-cs at bottom of layer", &S::SPT_Point, nullptr, true, Unit_Kind::Blows};
const Value_Line R1 = {"   Residual Strength at top of layer", &S::Sr_Point, nullptr, false, Unit_Kind::Input_Stress};
const Value_Line R2 = {"   Residual Strength at bottom of layer", &S::Sr_Point, nullptr, true, Unit_Kind::Input_Stress};
// Uniaxial compressive strength: weak rock and vuggy limestone keep it in the cohesion list,
// massive rock in a list of its own.
const Value_Line U1c = {"   Uniaxial compressive strength at top of layer", &S::Cohesion_Point, nullptr, false, Unit_Kind::Stress};
const Value_Line U2c = {"   Uniaxial compressive strength at bottom of layer", &S::Cohesion_Point, nullptr, true, Unit_Kind::Stress};
const Value_Line U1q = {"   Uniaxial compressive strength at top of layer", &S::Qu_Point, nullptr, false, Unit_Kind::Stress};
const Value_Line U2q = {"   Uniaxial compressive strength at bottom of layer", &S::Qu_Point, nullptr, true, Unit_Kind::Stress};
const Value_Line M1 = {"   Initial modulus of rock at top of layer", nullptr, &S::Kpy_LayerTop, false, Unit_Kind::Stress};
const Value_Line M2 = {"   Initial modulus of rock at bottom of layer", nullptr, &S::Kpy_LayerBottom, true, Unit_Kind::Stress};
const Value_Line Q1 = {"   RQD of rock at top of layer", &S::RQD_Point, nullptr, false, Unit_Kind::Percent};
const Value_Line Q2 = {"   RQD of rock at bottom of layer", &S::RQD_Point, nullptr, true, Unit_Kind::Percent};
const Value_Line X1 = {"   k rm of rock at top of layer", &S::Krm_Point, nullptr, false, Unit_Kind::None};
const Value_Line X2 = {"   k rm of rock at bottom of layer", &S::Krm_Point, nullptr, true, Unit_Kind::None};
const Value_Line T1 = {"   Cone tip resistance at top of layer", &S::Qc_Point, nullptr, false, Unit_Kind::Stress};
const Value_Line T2 = {"   Cone tip resistance at bottom of layer", &S::Qc_Point, nullptr, true, Unit_Kind::Stress};
const Value_Line N1 = {"   SPT N60 at top of layer", &S::SPT_Point, nullptr, false, Unit_Kind::Blows};
const Value_Line N2 = {"   SPT N60 at bottom of layer", &S::SPT_Point, nullptr, true, Unit_Kind::Blows};
const Value_Line P1 = {"   Dilatometer modulus at top of layer", &S::DMT_Point, nullptr, false, Unit_Kind::Stress};
const Value_Line P2 = {"   Dilatometer modulus at bottom of layer", &S::DMT_Point, nullptr, true, Unit_Kind::Stress};
const Value_Line V1 = {"   Pressuremeter modulus at top of layer", &S::PMT_Point, nullptr, false, Unit_Kind::Stress};
const Value_Line V2 = {"   Pressuremeter modulus at bottom of layer", &S::PMT_Point, nullptr, true, Unit_Kind::Stress};
const Value_Line B1 = {"   Elastic subgrade at top of layer", &S::Ks_Point, nullptr, false, Unit_Kind::Subgrade};
const Value_Line B2 = {"   Elastic subgrade at bottom of layer", &S::Ks_Point, nullptr, true, Unit_Kind::Subgrade};
const Value_Line O1 = {"   Poisson's ratio at top of layer", &S::Poisson_Point, nullptr, false, Unit_Kind::None};
const Value_Line O2 = {"   Poisson's ratio at bottom of layer", &S::Poisson_Point, nullptr, true, Unit_Kind::None};
const Value_Line I1 = {"   Option 1: Intact rock modulus at top of layer", &S::Ei_Point, nullptr, false, Unit_Kind::Stress};
const Value_Line I2 = {"             Intact rock modulus at bottom of layer", &S::Ei_Point, nullptr, true, Unit_Kind::Stress};
const Value_Line H1 = {"   Option 1: Geologic Strength Index for layer ", &S::GSI_Point, nullptr, false, Unit_Kind::None};
const Value_Line W1 = {"   Option 2: Rock mass modulus at top of layer", &S::Em_Point, nullptr, false, Unit_Kind::Stress};
const Value_Line W2 = {"             Rock mass modulus at bottom of layer", &S::Em_Point, nullptr, true, Unit_Kind::Stress};
// clang-format on

double Line_Value(const Value_Line& line, int l) {
    if (line.Layer_List != nullptr) return (T.*line.Layer_List)(l);
    return (T.*line.Point_List)(line.Bottom ? Bottom_Point(l) : Top_Point(l));
}

bool Units_Are(int units) { return Run_Options.IUNITS == units; }

void Write_Unit_Text(Unit_Kind unit) {
    const Unit_Labels_Type& U = Unit_Labels;
    switch (unit) {
    case Unit_Kind::Length: Write_Formatted(Unit_Report, "(1X,A)", {Trimmed(U.Label_Length)}); return;
    case Unit_Kind::Unit_Weight: Write_Formatted(Unit_Report, "(1X,A)", {Trimmed(U.Label_Unit_Weight)}); return;
    case Unit_Kind::Input_Stress: Write_Formatted(Unit_Report, "(1X,A)", {Trimmed(U.Label_Input_Stress)}); return;
    case Unit_Kind::Stress: Write_Formatted(Unit_Report, "(1X,A)", {Trimmed(U.Label_Stress)}); return;
    case Unit_Kind::Subgrade: Write_Formatted(Unit_Report, "(1X,A)", {Trimmed(U.Label_Subgrade)}); return;
    case Unit_Kind::Degrees: Write_Text_Field(" deg."); return;
    case Unit_Kind::Blows:
        Write_Text_Field(Units_Are(Run_Options.i_Units_US) ? " blows/ft" : " blows/0.3 m");
        return;
    case Unit_Kind::Percent: Write_Text_Field(" %"); return;
    case Unit_Kind::Trailing_Blank: Write_Text_Field(" "); return;
    case Unit_Kind::None: Write_Line_End(); return;
    }
}

void Write_Value_Line(const Value_Line& line, int l) {
    Write_Formatted(Unit_Report, "(A,T56,'= ',$)", {line.Label});
    Write_Real_Field(Line_Value(line, l), 12);
    Write_Unit_Text(line.Unit);
}

void Write_Value_Lines(std::initializer_list<const Value_Line*> lines, int l) {
    for (const Value_Line* line : lines) Write_Value_Line(*line, l);
}

// ---------------------------------------------------------------------------------------------
// Notes on the defaults the criteria compute.

const char* const Note_Default_Eps50 = "   NOTE: Default values for Epsilon-50 will be computed for this layer.";
const char* const Note_Default_K = "   NOTE: Default values for subgrade k will be computed for this layer.";

// Only the top value decides: a profile that gives e50 at the bottom alone still asks the
// criterion for its default.
void Write_Eps50_Note(int l, bool blank_after) {
    if (!(std::fabs(T.Eps50_Point(Top_Point(l))) <= 1e-10)) return;
    Write_Text_Line(Unit_Report, Note_Default_Eps50);
    if (blank_after) Write_Blank_Line(Unit_Report);
}

void Write_K_Note(int l) {
    if (!(std::fabs(T.Kpy_LayerTop(l)) <= 1e-10 && std::fabs(T.Kpy_LayerBottom(l)) <= 1e-10)) return;
    Write_Text_Line(Unit_Report, Note_Default_K);
}

// ---------------------------------------------------------------------------------------------
// Liquefied sand: the criteria were calibrated on tests down to 6 m below the ground.

constexpr double Liquefied_Depth_Limit_ft = 19.68503937007874;  // 6 m
constexpr double Liquefied_Depth_Limit_m = 6.0;

bool Below_Liquefied_Depth_Limit(int l) {
    const double depth = T.XLayerBottom(l) - Analysis_Scalars.XGround;
    if (Units_Are(Run_Options.i_Units_US)) return depth > Liquefied_Depth_Limit_ft;
    if (Units_Are(Run_Options.i_Units_SI)) return depth > Liquefied_Depth_Limit_m;
    return false;  // generic units: no limit to compare with
}

constexpr int Warning_Liquefied_Depth = 354;

void Write_Lines(std::initializer_list<const char*> lines) {
    for (const char* line : lines) Write_Text_Line(Unit_Report, line);
}

void Write_Liquefied_Depth_Warning(int l) {
    if (!Below_Liquefied_Depth_Limit(l)) return;
    if (Units_Are(Run_Options.i_Units_US)) {
        Write_Lines({"   Warning : The depth of this layer is deeper than the recommended depth limit ",
                     "             for using the p-y criteria for liquefied sand.", "",
                     "   Please consult the Veska Technical Manual for additional background ",
                     "   information regarding limitations on the use of the liquefied sand criteria.", ""});
    } else {
        Write_Lines({"   Warning : The depth of this layer is deeper than the recommended depth ",
                     "             limit for using the p-y criteria for liquefied sand.", "",
                     "   Please consult the Veska Technical Manual for additional background ",
                     "   information regarding limitations on the use of the liquefied sand ", "   criteria.", ""});
    }
    Record_Warning(-Warning_Liquefied_Depth);
}

void Write_Hybrid_Depth_Warning(int l) {
    if (!Below_Liquefied_Depth_Limit(l)) return;
    Write_Lines({"   Warning: The depth of this layer is deeper than the recommended depth ",
                 "             limit for using the p-y criteria for liquefied sand.", "",
                 "   Please consult the Veska Technical Manual for additional background ",
                 "   information regarding limitations on the use of the hybrid liquefied ", "   sand model.", ""});
    Record_Warning(-Warning_Liquefied_Depth);
}

// The hybrid model takes residual strength before blow counts, and an input e50 before the
// correlation with the blow count; the notes say which inputs it will use.
void Write_Hybrid_Notes(int l) {
    const int top = Top_Point(l);
    const int bottom = Bottom_Point(l);
    if (T.SPT_Point(top) <= 0.0 && T.SPT_Point(bottom) <= 0.0) {
        Write_Lines({"   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
                     "          so values of residual strength and epsilon-50 will be computed ",
                     "          from the correlations documented in the Veska Technical Manual. ", ""});
    }
    if (T.SPT_Point(top) > 0.0 && T.SPT_Point(bottom) > 0.0 && T.Sr_Point(top) > 0.0 && T.Sr_Point(bottom) > 0.0) {
        Write_Lines({"   Note:  Non-zero values were input for both SPT blowcount and residual ",
                     "          shear strength. In this case, the input values for residual shear ",
                     "          will be used in lieu of the values of SPT blowcount in computation ",
                     "          of the hybrid p-y curves for the liquefied sand. ", ""});
    }
    if (T.Eps50_Point(top) > 0.0) {
        Write_Lines({"   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
                     "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
                     "          computing the hybrid p-y curves for liquefied sand. ", ""});
    }
}

// ---------------------------------------------------------------------------------------------
// What each block writes after its common value lines. Each returns false when it refused the
// layer's data (its error is then recorded and the echo of the layers ends).

bool Close_Soft_Clay(int l) {
    Write_Blank_Line(Unit_Report);
    Write_Eps50_Note(l, true);
    return true;
}

bool Close_Stiff_Clay_Free_Water(int l) {
    Write_Blank_Line(Unit_Report);
    Write_Eps50_Note(l, true);
    Write_K_Note(l);
    return true;
}

bool Close_Stiff_Clay_No_Water(int l) {
    Write_Blank_Line(Unit_Report);
    Write_Eps50_Note(l, false);
    return true;
}

bool Close_Eps50_And_K(int l) {
    Write_Blank_Line(Unit_Report);
    Write_Eps50_Note(l, false);
    Write_K_Note(l);
    return true;
}

bool Close_Sand(int l) {
    Write_Blank_Line(Unit_Report);
    Write_K_Note(l);
    return true;
}

bool Close_Liquefied_Sand(int l) {
    Write_Blank_Line(Unit_Report);
    Write_Liquefied_Depth_Warning(l);
    return true;
}

bool Close_Hybrid_Liquefied_Sand(int l) {
    // A residual strength given at either end is what the model uses; otherwise the blow counts.
    // A value that is not a number counts as given.
    const bool residual = T.Sr_Point(Top_Point(l)) != 0.0 || T.Sr_Point(Bottom_Point(l)) != 0.0;
    if (residual) {
        Write_Value_Lines({&R1, &R2}, l);
    } else {
        Write_Value_Lines({&S1, &S2}, l);
    }
    Write_Value_Lines({&E1, &E2}, l);
    Write_Blank_Line(Unit_Report);
    Write_Hybrid_Depth_Warning(l);
    Write_Hybrid_Notes(l);
    return true;
}

bool Close_Plain(int) {
    Write_Blank_Line(Unit_Report);
    return true;
}

const char* const Piedmont_Test_Lines[4] = {
    "   The type of field test is the Standard Penetration Test (SPT)",
    "   The type of field test is the Cone Penetration Test (CPT)",
    "   The type of field test is the Dilatometer Test (DMT)",
    "   The type of field test is the Pressuremeter Test (PMT)",
};

bool Is_Test_Type(int type) { return type >= 1 && type <= 4; }

bool Close_Piedmont(int l) {
    // Both points' test types are used downstream (the summary reads each row's own), so a type
    // without a test is refused at either end rather than shifting the cells.
    const int top_type = T.i_TestType_Point(Top_Point(l));
    const int bottom_type = T.i_TestType_Point(Bottom_Point(l));
    if (!Is_Test_Type(top_type)) {
        Report_Message_Block(Unknown_Test_Type, {l, top_type, "top"});
        return false;
    }
    if (!Is_Test_Type(bottom_type)) {
        Report_Message_Block(Unknown_Test_Type, {l, bottom_type, "bottom"});
        return false;
    }
    Write_Text_Line(Unit_Report, Piedmont_Test_Lines[top_type - 1]);
    switch (top_type) {
    case 1: Write_Value_Lines({&N1, &N2}, l); break;
    case 2: Write_Value_Lines({&T1, &T2}, l); break;
    case 3: Write_Value_Lines({&P1, &P2}, l); break;
    default: Write_Value_Lines({&V1, &V2}, l); break;
    }
    Write_Blank_Line(Unit_Report);
    return true;
}

void Write_User_Curve(int l, int c, const char* title) {
    const User_PY_Curves_Type& U = User_PY_Curves;
    Write_Formatted(Unit_Report, "(/,A,I0,A,A,1X,A,/)",
                    {title, l, " at depth = ", Fixed_Text(U.UserPY_P(c, 0), 4, Unit_Report), Unit_Labels.Label_Length});
    Write_Text_Line(Unit_Report, "Point                y                     p     ");
    if (Units_Are(Run_Options.i_Units_US)) Write_Text_Line(Unit_Report, " No.              inches                lb/inch  ");
    if (Units_Are(Run_Options.i_Units_SI)) Write_Text_Line(Unit_Report, " No.              meters                  kN/m   ");
    Write_Text_Line(Unit_Report, "-----          ------------          ------------");
    // The reader refuses longer curves; the bound keeps the table inside its arrays regardless.
    int count = U.i_UserPY_Num_Points(c);
    if (count > Max_User_PY_Points) count = Max_User_PY_Points;
    for (int k = 1; k <= count; ++k) {
        Write_Integer_Field(k, 3);
        Write_Indent(12);
        Write_Real_Field(U.UserPY_Y(c, k), 12);
        Write_Indent(10);
        Write_Real_Field(U.UserPY_P(c, k), 12);
        Write_Line_End();
    }
}

bool Close_User_Curves(int l) {
    Write_Blank_Line(Unit_Report);
    Write_User_Curve(l, Top_Point(l), "User-specified p-y curve at top of layer ");
    Write_User_Curve(l, Bottom_Point(l), "User-specified p-y curve at bottom of layer ");
    Write_Blank_Line(Unit_Report);
    return true;
}

bool Close_Massive_Rock(int l) {
    const int top = Top_Point(l);
    if (T.Em_Point(top) <= 0.0) {
        Write_Lines({"   Option 1 will be used to compute values of rock mass modulus for the p-y curve ",
                     "            in massive rock."});
    } else {
        Write_Lines({"   Option 2 will use the input value of rock mass modulus to compute the p-y curve ",
                     "            in massive rock."});
    }
    // The massive-rock criterion takes mi from nowhere else: a type without a row would leave it
    // at zero or at a value of an earlier run.
    const int type = T.i_RockType_Point(top);
    if (!Is_Rock_Type(type)) {
        Report_Message_Block(Unknown_Rock_Type, {l, type});
        return false;
    }
    Write_Text_Line(Unit_Report, Rock_Type_Line(type));
    T.Mi_Point(top) = Rock_Type_Table(type).Mi;
    T.Mi_Point(Bottom_Point(l)) = T.Mi_Point(top);
    Write_Blank_Line(Unit_Report);
    return true;
}

// ---------------------------------------------------------------------------------------------
// The blocks, in the order the keys are tested.

struct Layer_Block {
    const char* Key;
    const char* Sentence;  // after "Layer " and the layer number
    std::initializer_list<const Value_Line*> Lines;
    bool (*Close)(int l);
};

// clang-format off
const Layer_Block Layer_Blocks[] = {
    {"SoftClay", " is soft clay, p-y criteria by Matlock, 1970", {&D1, &D2, &G1, &G2, &C1, &C2, &E1, &E2}, Close_Soft_Clay},
    {"SoftClyJ", " is soft clay with user-defined J, p-y criteria by Matlock, 1970", {&D1, &D2, &G1, &G2, &C1, &C2, &E1, &E2, &J1, &J2}, Close_Soft_Clay},
    {"StfClyBW", " is stiff clay with water-induced erosion", {&D1, &D2, &G1, &G2, &C1, &C2, &E1, &E2, &K1, &K2}, Close_Stiff_Clay_Free_Water},
    {"StfClyAW", " is stiff clay without free water", {&D1, &D2, &G1, &G2, &C1, &C2, &E1, &E2}, Close_Stiff_Clay_No_Water},
    {"StfClyAK", " is stiff clay with user-defined k-value", {&D1, &D2, &G1, &G2, &C1, &C2, &E1, &E2, &K1, &K2}, Close_Eps50_And_K},
    {"Sand", " is sand, p-y criteria by Reese et al., 1974", {&D1, &D2, &G1, &G2, &F1, &F2, &K1, &K2}, Close_Sand},
    {"API Sand", " is sand, p-y criteria by API RP-2A, 1987", {&D1, &D2, &G1, &G2, &F1, &F2, &K1, &K2}, Close_Sand},
    {"Liq Sand", " is liquefiable sand, by Rollins et al., 2004", {&D1, &D2, &G1, &G2}, Close_Liquefied_Sand},
    {"HyLiqSnd", " is hybrid liquefied sand, by Franke & Rollins, 2013", {&D1, &D2, &G1, &G2}, Close_Hybrid_Liquefied_Sand},
    {"WeakRock", " is weak rock, p-y criteria by Reese, 1997", {&D1, &D2, &G1, &G2, &U1c, &U2c, &M1, &M2, &Q1, &Q2, &X1, &X2}, Close_Plain},
    {"Vuggy LS", " is strong rock (vuggy limestone)", {&D1, &D2, &G1, &G2, &U1c, &U2c}, Close_Plain},
    {"Cem Silt", " is cemented silt with cohesion and friction", {&D1, &D2, &G1, &G2, &C1, &C2, &F1, &F2, &E1, &E2, &K1, &K2}, Close_Eps50_And_K},
    {"KS Loess", " is loess silt", {&D1, &D2, &G1, &G2, &T1, &T2}, Close_Plain},
    {"Piedmont", " is Piedmont residual soil", {&D1, &D2, &G1, &G2}, Close_Piedmont},
    {"Elast SG", " is modelled using an elastic subgrade modulus", {&D1, &D2, &G1, &G2, &B1, &B2}, Close_Plain},
    {"User p-y", " is modelled using user-specified p-y curves", {&D1, &D2, &G1, &G2}, Close_User_Curves},
    {"MassRock", " is massive rock, p-y criteria by Liang et al., 2009", {&D1, &D2, &G1, &G2, &U1q, &U2q, &O1, &O2, &I1, &I2, &H1, &W1, &W2}, Close_Massive_Rock},
};
// clang-format on

const Layer_Block* Find_Layer_Block(const std::string& key) {
    for (const Layer_Block& block : Layer_Blocks) {
        if (key == block.Key) return &block;
    }
    return nullptr;
}

// One layer's block; frozen soil and codes without a model print nothing. False when the
// layer's data were refused.
bool Write_Layer_Block(int l) {
    const Layer_Block* block = Find_Layer_Block(Layer_Key(l));
    if (block == nullptr) return true;
    Write_Formatted(Unit_Report, "(A,I0,A,/)", {"Layer ", l, block->Sentence});
    Write_Value_Lines(block->Lines, l);
    if (!block->Close(l)) return false;
    Write_Blank_Line(Unit_Report);
    return true;
}

void Write_Lowest_Layer_Line() {
    const int n = T.i_Number_of_Layers;
    const double below_tip = T.XLayerBottom(n) - Pile_Geometry.Pile_Length;
    Write_Formatted(Unit_Report, "(A,A,1X,A,A,/)",
                    {" (Depth of the lowest soil layer extends ", Fixed_Text(below_tip, 3, Unit_Report),
                     Trimmed(Unit_Labels.Label_Length), " below the pile tip)"});
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::string Layer_Key(int l) {
    const int code = T.i_SoilLayer_py_Type(l);
    if (code < PY_Type_Names.Low || code > PY_Type_Names.High) return std::string();
    return Trimmed(PY_Type_Names(code));
}

bool Key_Is_One_Of(std::string_view key, std::initializer_list<std::string_view> keys) {
    for (std::string_view k : keys) {
        if (key == k) return true;
    }
    return false;
}

void Write_Soil_And_Rock_Layering() {
    Write_Formatted(Unit_Report, "(80('-'),/,23X,A,/,80('-'),/)", {"Soil and Rock Layering Information"});
    const int n = T.i_Number_of_Layers;
    Write_Formatted(Unit_Report, "(A,I0,A,/)", {"The soil profile is modelled using ", n, " layers"});
    // Without a layer there is no bottom depth to report and nothing to check or summarise; the
    // echo's cross-checks refuse such a profile once the sections are written.
    if (n < 1) {
        Write_Blank_Line(Unit_Report);
        return;
    }
    Join_Layer_Tops();
    for (int l = 1; l <= n; ++l) {
        if (!Write_Layer_Block(l)) return;
    }
    Write_Lowest_Layer_Line();
    Write_Unit_Weight_Checks();
    if (!Is_True(Run_Status.ib_PrintNarrowReport)) Write_Input_Soil_Summary();
    Write_Blank_Line(Unit_Report);
}
