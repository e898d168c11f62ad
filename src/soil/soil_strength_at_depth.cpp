// The strength at a depth: fn_c (undrained shear strength, or the compressive strength of weak
// rock and vuggy limestone) and fn_HB_qu_at_Depth_X (massive rock), with the rules that combine
// the two layers' values on an interface by their soil categories.
// Writes Soil_Property_Work (b_AtNode) and i_Error_Code; reads Soil_Layer_Table, PY_Type_Names,
// Pile_Length and the internal length label.
#include <cmath>
#include <string>

#include "records/pile_geometry.h"
#include "records/soil_layer_table.h"
#include "records/unit_labels.h"
#include "base/run_status.h"
#include "soil/py_criteria.h"
#include "soil/soil_messages.h"
#include "soil/soil_properties_at_depth.h"

namespace {

// A depth within this distance of a point lies on that point.
constexpr double Point_Tolerance = 1.0e-6;

int Soil_Point_Count() {
    const int n = Soil_Layer_Table.i_Number_of_Soil_Points;
    return n < 0 ? 0 : (n > Max_Layer_Points ? Max_Layer_Points : n);
}

int Layer_Count() {
    const int n = Soil_Layer_Table.i_Number_of_Layers;
    return n < 0 ? 0 : (n > Max_Layers ? Max_Layers : n);
}

// The key of layer k as stored, trailing blanks included, for the notices.
std::string Stored_Key(int k) {
    const int code = Soil_Layer_Table.i_SoilLayer_py_Type(k);
    if (code < 1 || code > 20) return std::string();
    return PY_Type_Names(code);
}

// What to do with the values a (bottom of the upper layer) and b (top of the lower layer).
enum class Interface_Rule { Mean, Upper, Lower, Zero, Upper_Twice, Lower_Twice, No_Rule };

// Rows: category above; columns: category below (none, cohesive, cohesionless, rock, user
// curves, elastic subgrade). The weighted forms halve, they do not divide by three.
constexpr Interface_Rule M = Interface_Rule::Mean, U = Interface_Rule::Upper, L = Interface_Rule::Lower,
                         Z = Interface_Rule::Zero, U2 = Interface_Rule::Upper_Twice,
                         L2 = Interface_Rule::Lower_Twice, X = Interface_Rule::No_Rule;
constexpr Interface_Rule Strength_Rules[6][6] = {
    {X, X, X, X, X, X},    // none above
    {X, M, U, U2, U, U},   // cohesive above
    {X, L, Z, L, X, X},    // cohesionless above
    {X, L2, U, M, U, U},   // rock above
    {X, L, X, L, X, X},    // user curves above
    {X, L, X, L, X, X},    // elastic subgrade above
};

// Where a depth lies in a strength profile, steps shared by both strength functions.
struct Strength_Position {
    bool At_Tip = false;
    int J = 0;           // first point at or below the depth
    bool Settled = false;  // Value holds the result (or a failure was recorded)
    double Value = 0.0;
};

void Write_Below_Profile(bool rock, double x, double deepest) {
    const std::string& unit = Unit_Labels.Label_Internal_Length;
    Report_Message_Block(rock ? Soil_Messages.Error_5_Rock : Soil_Messages.Error_5_Strength, {x, unit, deepest, unit});
}

// The depth's point j, the value inside a layer or at the deepest point, and b_AtNode.
Strength_Position Locate_Strength(double x, const Point_Real_List& S, bool rock) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const int n = Soil_Point_Count();
    Strength_Position p;
    bool on_point = false;
    for (int j = 2; j <= n - 1; ++j) {
        if (std::fabs(x - T.XSoilPoint(j)) <= Point_Tolerance) on_point = true;
    }
    Soil_Property_Work.b_AtNode = To_Logical(on_point);
    p.At_Tip = x == Pile_Geometry.Pile_Length;
    for (int j = 2; j <= n && p.J == 0; ++j) {
        if (T.XSoilPoint(j) + Point_Tolerance >= x) p.J = j;
    }
    p.Settled = true;
    if (p.J == 0) {
        Write_Below_Profile(rock, x, n >= 1 ? T.XSoilPoint(n) : 0.0);
        return p;
    }
    if (std::fabs(x - T.XSoilPoint(n)) <= Point_Tolerance) {
        p.Value = S(n);
        return p;
    }
    if (!on_point) {
        const int j = p.J;
        const double dz = T.XSoilPoint(j) - T.XSoilPoint(j - 1);
        if (dz <= 0.0) {
            const std::string& unit = Unit_Labels.Label_Internal_Length;
            Report_Message_Block(Soil_Messages.Error_60, {x, unit});
            return p;
        }
        p.Value = S(j - 1) + (S(j) - S(j - 1)) * (x - T.XSoilPoint(j - 1)) / dz;
        return p;
    }
    p.Settled = false;
    return p;
}

// The interface the depth lies on: layer k above, k + 1 below; 0 when there is none. The facts
// keep the last pair tried, for the internal-error notice.
int Find_Interface(double x, Strength_Interface_Facts& facts) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    for (int k = 1; k <= Layer_Count() - 1; ++k) {
        facts.Layer_Above = k;
        facts.Layer_Below = k + 1;
        facts.Gap_Above = std::fabs(x - T.XLayerBottom(k));
        facts.Gap_Below = std::fabs(x - T.XLayerTop(k + 1));
        if (facts.Gap_Above < Point_Tolerance && facts.Gap_Below < Point_Tolerance) return k;
    }
    return 0;
}

Strength_Interface_Facts Start_Facts(bool rock, double x, const Strength_Position& p) {
    Strength_Interface_Facts facts{};
    facts.Rock_Strength = rock;
    facts.X = x;
    facts.At_Tip = p.At_Tip;
    facts.JBot = p.J;
    return facts;
}

void No_Interface(Strength_Interface_Facts& facts) {
    Write_Strength_Internal_Error(facts);
    Record_Message_Code(Soil_Messages.Internal_Strength);
}

void No_Rule(Strength_Interface_Facts& facts, int above, int below) {
    facts.Category_Above = Layer_Soil_Category(above, Soil_Layer_Table.Cohesion_Point(facts.JBot));
    facts.Category_Below = Layer_Soil_Category(below, Soil_Layer_Table.Cohesion_Point(facts.JBot + 1));
    facts.Key_Above = Stored_Key(above);
    facts.Key_Below = Stored_Key(below);
    facts.Type_Above = Soil_Layer_Table.i_SoilLayer_py_Type(facts.JBot / 2);
    facts.Type_Below = Soil_Layer_Table.i_SoilLayer_py_Type(facts.JBot / 2 + 1);
    Write_Strength_Runtime_Error_30(facts);
    Record_Message_Code(Soil_Messages.Runtime_30);
}

}  // namespace

Soil_Category Layer_Soil_Category(int k, double interface_strength) {
    const PY_Criterion* criterion = Find_PY_Criterion(k);
    if (criterion == nullptr) return Category_None;
    switch (criterion->Code) {
        case PY_Soft_Clay:
        case PY_Soft_Clay_J:
        case PY_Stiff_Clay_Free_Water:
        case PY_Stiff_Clay_No_Water:
        case PY_Stiff_Clay_No_Water_K:
            return Category_Cohesive;
        case PY_Cemented_Silt:
            return interface_strength > 0.0 ? Category_Cohesive : Category_Cohesionless;
        case PY_Sand:
        case PY_API_Sand:
        case PY_Liquefied_Sand:
        case PY_Loess:
        case PY_Hybrid_Liquefied_Sand:
        case PY_Piedmont:
            return Category_Cohesionless;
        case PY_Weak_Rock:
        case PY_Vuggy_Limestone:
        case PY_Massive_Rock:
            return Category_Rock;
        case PY_User_Curves:
            return Category_User_Curves;
        case PY_Elastic_Subgrade:
            return Category_Elastic_Subgrade;
        default:
            return Category_None;
    }
}

double fn_c(double x) {
    const Point_Real_List& S = Soil_Layer_Table.Cohesion_Point;
    const Strength_Position p = Locate_Strength(x, S, false);
    if (p.Settled) return p.Value;
    Strength_Interface_Facts facts = Start_Facts(false, x, p);
    const int k = Find_Interface(x, facts);
    if (k == 0) {
        No_Interface(facts);
        return 0.0;
    }
    const double a = S(p.J);
    const double b = S(p.J + 1);
    if (p.At_Tip) return a;
    switch (Strength_Rules[Layer_Soil_Category(k, a)][Layer_Soil_Category(k + 1, b)]) {
        case Interface_Rule::Mean:
            return (a + b) / 2.0;
        case Interface_Rule::Upper:
            return a;
        case Interface_Rule::Lower:
            return b;
        case Interface_Rule::Zero:
            return 0.0;
        case Interface_Rule::Upper_Twice:
            return (2.0 * a + b) / 2.0;
        case Interface_Rule::Lower_Twice:
            return (a + 2.0 * b) / 2.0;
        case Interface_Rule::No_Rule:
            break;
    }
    No_Rule(facts, k, k + 1);
    return 0.0;
}

double fn_HB_qu_at_Depth_X(double x) {
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const Strength_Position p = Locate_Strength(x, T.Qu_Point, true);
    if (p.Settled) return p.Value;
    Strength_Interface_Facts facts = Start_Facts(true, x, p);
    const int k = Find_Interface(x, facts);
    if (k == 0) {
        No_Interface(facts);
        return 0.0;
    }
    const int j = p.J;
    if (p.At_Tip) return T.Qu_Point(j);
    const double a_q = T.Qu_Point(j), b_q = T.Qu_Point(j + 1);
    const double a_c = T.Cohesion_Point(j), b_c = T.Cohesion_Point(j + 1);
    const Soil_Category above = Layer_Soil_Category(k, a_c);
    const Soil_Category below = Layer_Soil_Category(k + 1, b_c);
    const bool plain_below = below == Category_Cohesionless || below == Category_User_Curves ||
                             below == Category_Elastic_Subgrade;
    const bool plain_above = above == Category_Cohesionless || above == Category_User_Curves ||
                             above == Category_Elastic_Subgrade;
    if (above != Category_None && below != Category_None) {
        if (above == Category_Rock) {
            if (below == Category_Cohesive) return (a_q + 2.0 * b_c) / 2.0;
            if (plain_below) return a_q;
            return (a_q + b_q) / 2.0;
        }
        if (below == Category_Rock) {
            if (above == Category_Cohesive) return (2.0 * a_c + b_q) / 2.0;
            if (plain_above) return b_q;
        }
    }
    // A side without a category, or (never asked by the massive-rock criterion) no rock side.
    No_Rule(facts, k, k + 1);
    return 0.0;
}
