// The two-line names of the p-y models and the "Summary of Input Soil Properties": two rows per
// layer (top and bottom) with the layer depths and unit weights and the optional columns that
// the models present in the profile use; a model that does not use a column shows "    --    ".
// Writes Summary_Column_Flags and the report; reads Soil_Layer_Table, PY_Type_Names and IUNITS.
#include <initializer_list>
#include <string>
#include <string_view>

#include "records/soil_layer_table.h"
#include "base/edit_format.h"
#include "base/report_writer.h"
#include "echo/soil_echo.h"
#include "base/run_status.h"

namespace {

const Soil_Layer_Table_Type& T = Soil_Layer_Table;

// --- model names -------------------------------------------------------------------------------

struct Model_Name {
    int Code;
    const char* Line_1;  // 19 characters each
    const char* Line_2;
};

// clang-format off
const Model_Name Model_Names[] = {
    {1, "       Soft        ", "       Clay        "},  // "SoftClay"
    {2, "     Soft Clay     ", "with User-defined J"},  // "SoftClyJ"
    {3, "    Stiff Clay     ", "  with Free Water  "},  // "StfClyBW"
    {4, "    Stiff Clay     ", "  w/o Free Water   "},  // "StfClyAW"
    {5, "  Stiff Clay w/o   ", "Free Water, using k"},  // "StfClyAK"
    {6, "       Sand        ", "  (Reese, et al.)  "},  // "Sand"
    {7, "       API         ", "       Sand        "},  // "API Sand"
    {8, "     Liquefied     ", "       Sand        "},  // "Liq Sand"
    {9, "     Liq. Sand     ", "    Hybrid Model   "},  // "HyLiqSnd"
    {10, "       Weak        ", "       Rock        "},  // "WeakRock"
    {11, "    Strong Rock    ", " (Vuggy Limestone) "},  // "Vuggy LS"
    {12, "     Piedmont      ", "   Residual Soil   "},  // "Piedmont"
    {13, "      Massive      ", "       Rock        "},  // "MassRock"
    {14, "       Loess       ", "                   "},  // "KS Loess"
    {15, "     Cemented      ", "       Silt        "},  // "Cem Silt"
    {16, "      Elastic      ", "      Subgrade     "},  // "Elast SG"
    {17, "     User Input    ", "     p-y Curves    "},  // "User p-y"
};
// clang-format on

// Frozen soil has no model and so no name; it still has its rows, with blank names.
const char* const No_Model_Name = "                   ";

const Model_Name* Find_Model_Name(int code) {
    for (const Model_Name& name : Model_Names) {
        if (name.Code == code) return &name;
    }
    return nullptr;
}

// --- columns -----------------------------------------------------------------------------------

struct Summary_Column {
    std::initializer_list<std::string_view> Keys;  // the models that use the column
    const char* Header_1;                           // ten characters each
    const char* Header_2;
    const char* Header_3_US;
    const char* Header_3_SI;
};

// clang-format off
const Summary_Column Summary_Columns[Summary_Column_Count] = {
    {{"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "SoftClyJ", "HyLiqSnd"}, " Undrained", " Cohesion ", "    psf   ", "    kPa   "},  // 1 cohesion
    {{"Sand", "API Sand", "Cem Silt"}, " Angle of ", " Friction ", "    deg.  ", "   deg.   "},  // 2 friction
    {{"Vuggy LS", "WeakRock", "MassRock"}, " Uniaxial ", "    qu    ", "    psi   ", "    kPa   "},  // 3 qu
    {{"WeakRock"}, "          ", "   RQD %  ", "          ", "          "},  // 4 RQD
    {{"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "WeakRock", "HyLiqSnd"}, "    E50   ", "    or    ", "    krm   ", "    krm   "},  // 5 E50 or krm
    {{"SoftClyJ"}, "          ", "     J    ", "  Factor  ", "  Factor  "},  // 6 J
    {{"Sand", "API Sand", "StfClyBW", "StfClyAK", "Cem Silt"}, "          ", "    kpy   ", "    pci   ", "   kN/m3  "},  // 7 kpy
    {{"WeakRock", "MassRock"}, " Rock Mass", "  Modulus ", "    psi   ", "    kPa   "},  // 8 rock mass modulus
    {{"MassRock"}, " Geologic ", " Strength ", "   Index  ", "   Index  "},  // 9 GSI
    {{"Piedmont", "KS Loess", "HyLiqSnd"}, "  In-situ ", "   Test   ", "   Type   ", "   Type   "},  // 10 test type
    {{"Piedmont", "KS Loess", "HyLiqSnd"}, "  In-situ ", "   Test   ", " Property ", " Property "},  // 11 test value
    {{"Elast SG"}, "  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3"},  // 12 elastic subgrade
    {{"MassRock"}, " Int. Rock", "  Modulus ", "    psi   ", "    kPa   "},  // 13 intact rock modulus
    {{"MassRock"}, "Hoek-Brown", " Material ", " Index, mi", " Index, mi"},  // 14 mi
    {{"MassRock"}, "          ", " Poisson's", "   Ratio  ", "   Ratio  "},  // 15 Poisson's ratio
};
// clang-format on

enum Column : int {
    Col_Cohesion = 1,
    Col_Friction = 2,
    Col_Qu = 3,
    Col_RQD = 4,
    Col_E50_Or_Krm = 5,
    Col_J = 6,
    Col_Kpy = 7,
    Col_Rock_Mass_Modulus = 8,
    Col_GSI = 9,
    Col_Test_Type = 10,
    Col_Test_Value = 11,
    Col_Elastic_Subgrade = 12,
    Col_Intact_Modulus = 13,
};

const char* const Not_Used_Cell = "    --    ";
const char* const Default_Cell = "  default ";
const char* const Computed_Cell_1 = "Internally";
const char* const Computed_Cell_2 = " Computed ";
const char* const Blank_Cell = "          ";

bool Flagged(int column) { return Is_True(Summary_Column_Flags.Column_Flag(column)); }

void Set_Column_Flags() {
    Summary_Column_Flags.Column_Flag.Fill(L_False);
    for (int l = 1; l <= T.i_Number_of_Layers; ++l) {
        const std::string key = Layer_Key(l);
        for (int column = 1; column <= Summary_Column_Count; ++column) {
            if (Key_Is_One_Of(key, Summary_Columns[column - 1].Keys)) Summary_Column_Flags.Column_Flag(column) = L_True;
        }
    }
}

// A header line: the fixed start and the flagged columns' texts, each followed by three blanks.
void Write_Header_Line(const char* start, const char* Summary_Column::*text) {
    std::string line = start;
    for (int column = 1; column <= Summary_Column_Count; ++column) {
        if (!Flagged(column)) continue;
        line += Summary_Columns[column - 1].*text;
        line += "   ";
    }
    Write_Text_Line(Unit_Report, line);
}

void Write_Rule_Line() {
    std::string line = "-----   -------------------   ----------   ----------   ";
    for (int column = 1; column <= Summary_Column_Count; ++column) {
        if (Flagged(column)) line += std::string("----------") + "   ";
    }
    Write_Text_Line(Unit_Report, line);
}

void Write_Summary_Heading() {
    const bool us = Run_Options.IUNITS == 1;
    Write_Formatted(Unit_Report, "(/,/,80('-'),/,T25,A,/,80('-'),/)", {"Summary of Input Soil Properties"});
    Write_Header_Line("Layer         Soil Type          Layer      Effective   ", &Summary_Column::Header_1);
    Write_Header_Line("Layer           Name             Depth       Unit Wt.   ", &Summary_Column::Header_2);
    if (us) {
        Write_Header_Line(" Num.     (p-y Curve Type)        ft           pcf      ", &Summary_Column::Header_3_US);
    } else {
        Write_Header_Line(" Num.     (p-y Curve Type)         m          kN/m3     ", &Summary_Column::Header_3_SI);
    }
    Write_Rule_Line();
}

// --- cells -------------------------------------------------------------------------------------

void Value_Cell(double x) { Write_Real_Field(x, 10); }
void Text_Cell(const char* text) { Write_Text_Field_10(text); }
// A value, or the default marker when the input asked for the criterion's default with zero.
void Value_Or_Default_Cell(double x) {
    if (x == 0.0) {
        Text_Cell(Default_Cell);
    } else {
        Value_Cell(x);
    }
}

struct Row {
    std::string Key;
    int Layer;
    int Point;    // 2l - 1 in the top row, 2l in the bottom row
    bool Bottom;  // the bottom row
};

double Layer_K(const Row& row) { return row.Bottom ? T.Kpy_LayerBottom(row.Layer) : T.Kpy_LayerTop(row.Layer); }

// The cell of one of the columns 1 to 9 and 12.
void Write_Single_Cell(int column, const Row& row) {
    const std::string& key = row.Key;
    const int j = row.Point;
    switch (column) {
    case Col_Cohesion:
        if (Key_Is_One_Of(key, {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "SoftClyJ"}))
            return Value_Cell(T.Cohesion_Point(j));
        // The hybrid model reads no cohesion: its undrained strength is the residual strength.
        if (key == "HyLiqSnd") return Value_Cell(T.Sr_Point(j));
        break;
    case Col_Friction:
        if (Key_Is_One_Of(key, {"Sand", "API Sand", "Cem Silt"})) return Value_Cell(T.Phi_Point(j));
        break;
    case Col_Qu:
        if (key == "MassRock") return Value_Cell(T.Qu_Point(j));
        if (Key_Is_One_Of(key, {"Vuggy LS", "WeakRock"})) return Value_Cell(T.Cohesion_Point(j));
        break;
    case Col_RQD:
        if (key == "WeakRock") return Value_Cell(T.RQD_Point(j));
        break;
    case Col_E50_Or_Krm:
        if (Key_Is_One_Of(key, {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "HyLiqSnd"}))
            return Value_Or_Default_Cell(T.Eps50_Point(j));
        if (key == "WeakRock") return Value_Cell(T.Krm_Point(j));
        break;
    case Col_J:
        if (key == "SoftClyJ") return Value_Cell(T.J_Point(j));
        break;
    case Col_Kpy:
        if (Key_Is_One_Of(key, {"Sand", "API Sand", "StfClyBW", "StfClyAK", "Cem Silt"}))
            return Value_Or_Default_Cell(Layer_K(row));
        break;
    case Col_Rock_Mass_Modulus:
        if (key == "WeakRock") return Value_Or_Default_Cell(Layer_K(row));
        if (key == "MassRock") {
            // Option 2 (an input modulus) is decided by the top value alone.
            const double em_top = T.Em_Point(2 * row.Layer - 1);
            if (!row.Bottom) return em_top > 0.0 ? Value_Cell(em_top) : Text_Cell(Computed_Cell_1);
            return Text_Cell(em_top <= 0.0 ? Computed_Cell_2 : Blank_Cell);
        }
        break;
    case Col_GSI:
        if (key == "MassRock") return Value_Cell(T.GSI_Point(j));
        break;
    case Col_Elastic_Subgrade:
        if (key == "Elast SG") return Value_Cell(T.Ks_Point(j));
        break;
    default: break;
    }
    Text_Cell(Not_Used_Cell);
}

// The test type (13 characters, spanning the type column and the blanks after it) and the test
// value of columns 10 and 11.
void Write_Test_Cells(const Row& row) {
    const int j = row.Point;
    const char* type_text = nullptr;
    double value = 0.0;
    if (row.Key == "Piedmont") {
        switch (T.i_TestType_Point(j)) {
        case 1: type_text = "    SPT      "; value = T.SPT_Point(j); break;
        case 2: type_text = "    CPT      "; value = T.Qc_Point(j); break;
        case 3: type_text = "    DMT      "; value = T.DMT_Point(j); break;
        case 4: type_text = "    PMT      "; value = T.PMT_Point(j); break;
        default: break;  // the echo refuses other types; the cells then stay in place
        }
    } else if (row.Key == "KS Loess") {
        type_text = "    CPT      ";
        value = T.Qc_Point(j);
    } else if (row.Key == "HyLiqSnd") {
        type_text = " (N1)60-cs   ";
        value = T.SPT_Point(j);
    }
    if (type_text == nullptr) {
        Text_Cell(Not_Used_Cell);
        Write_Indent(3);
        Text_Cell(Not_Used_Cell);
        return;
    }
    Write_Formatted(Unit_Report, "(A,$)", {type_text});
    Value_Cell(value);
}

// Intact rock modulus, mi and Poisson's ratio: the point values of every layer, massive rock or not.
void Write_Rock_Cells(const Row& row) {
    Value_Cell(T.Ei_Point(row.Point));
    Write_Indent(3);
    Value_Cell(T.Mi_Point(row.Point));
    Write_Indent(3);
    Value_Cell(T.Poisson_Point(row.Point));
}

void Write_Optional_Cells(const Row& row) {
    for (int column = 1; column < Col_Intact_Modulus; ++column) {
        if (!Flagged(column) || column == Col_Test_Value) continue;
        if (column == Col_Test_Type) {
            Write_Test_Cells(row);
        } else {
            Write_Single_Cell(column, row);
        }
        Write_Indent(3);
    }
    if (Flagged(Col_Intact_Modulus)) Write_Rock_Cells(row);
}

// The cells after the model name, the same on the top and the bottom row of a layer, and the
// end of the row.
void Write_Point_Cells(double depth, const Row& row) {
    Write_Indent(3);
    Value_Cell(depth);
    Write_Indent(3);
    Value_Cell(T.Gamma_Point(row.Point));
    Write_Indent(3);
    Write_Optional_Cells(row);
    Write_Line_End();
}

void Write_Layer_Rows(int l) {
    const int code = T.i_SoilLayer_py_Type(l);
    const Row top = {Layer_Key(l), l, 2 * l - 1, false};
    Write_Integer_Field(l, 3);
    Write_Indent(5);
    Write_Soil_Model_Name_Line_1(code);
    Write_Point_Cells(T.XLayerTop(l), top);

    const Row bottom = {top.Key, l, 2 * l, true};
    Write_Indent(8);
    Write_Soil_Model_Name_Line_2(code);
    Write_Point_Cells(T.XLayerBottom(l), bottom);
}

}  // namespace

void Write_Soil_Model_Name_Line_1(int code) {
    const Model_Name* name = Find_Model_Name(code);
    Write_Formatted(Unit_Report, "(A,$)", {name != nullptr ? name->Line_1 : No_Model_Name});
}

void Write_Soil_Model_Name_Line_2(int code) {
    const Model_Name* name = Find_Model_Name(code);
    Write_Formatted(Unit_Report, "(A,$)", {name != nullptr ? name->Line_2 : No_Model_Name});
}

void Write_Input_Soil_Summary() {
    Set_Column_Flags();
    // Generic units have no unit texts for the headers: the rows stand alone.
    if (Run_Options.IUNITS == 1 || Run_Options.IUNITS == 2) Write_Summary_Heading();
    for (int l = 1; l <= T.i_Number_of_Layers; ++l) Write_Layer_Rows(l);
}
