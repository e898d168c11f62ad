// The SOIL LAYERS block: the lines each p-y criterion takes, the point numbering, the user p-y
// curves, massive rock's single rock type, and the refusal of codes without a criterion and of
// counts beyond the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "records/node_arrays.h"
#include "input/input_fixture.h"
#include "records/soil_layer_table.h"
#include "input/soil_layers_block.h"
#include "records/user_py_curves.h"
#include "base/run_status.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

const Soil_Layer_Table_Type& T = Soil_Layer_Table;
const User_PY_Curves_Type& U = User_PY_Curves;

// The p-y type codes and their keys, as the table of layer types gives them.
const std::pair<int, const char*> PY_Keys[20] = {
    {1, "SoftClay"},  {2, "SoftClyJ"},  {3, "StfClyBW"},  {4, "StfClyAW"},  {5, "StfClyAK"},
    {6, "Sand"},      {7, "API Sand"},  {8, "Liq Sand"},  {9, "HyLiqSnd"},  {10, "WeakRock"},
    {11, "Vuggy LS"}, {12, "Piedmont"}, {13, "MassRock"}, {14, "KS Loess"}, {15, "Cem Silt"},
    {16, "Elast SG"}, {17, "User p-y"}, {18, "Frz Soil"}, {19, "Undefined"}, {20, "Undefined"},
};

// A key as PY_Type_Names holds it: blank-padded to ten characters.
std::string Padded_Key(const char* key) {
    std::string padded = key;
    padded.resize(10, ' ');
    return padded;
}

class Soil_Layers : public Input_Test {
protected:
    void SetUp() override {
        Input_Test::SetUp();
        Set_Type_Names();
    }
    // A fresh process as the entry point leaves it before reading: the p-y keys in place.
    static void Restart_Run() {
        Restart();
        Set_Type_Names();
    }
    static void Set_Type_Names() {
        for (const auto& [code, key] : PY_Keys) PY_Type_Names(code) = Padded_Key(key);
    }
};

const std::vector<std::string> Next_Only = {"NEXT"};

// The properties a property line can carry, each a field of points 1 (top) and 2 (bottom) of
// layer 1. Kpy stands for the layer's k: Kpy_LayerTop(1) from the top line, Kpy_LayerBottom(1)
// from the bottom line.
enum Property : int {
    Gamma, Cohesion, Phi, Eps50, J, RQD, SPT, Qc, DMT, PMT, Ks, Qu, Mi, GSI, Poisson, Em, Ei, Krm, Sr,
    Rock_Type, Test_Type, Kpy, Property_Count
};
const char* const Property_Names[Property_Count] = {
    "Gamma_Point", "Cohesion_Point", "Phi_Point", "Eps50_Point", "J_Point", "RQD_Point", "SPT_Point", "Qc_Point",
    "DMT_Point", "PMT_Point", "Ks_Point", "Qu_Point", "Mi_Point", "GSI_Point", "Poisson_Point", "Em_Point",
    "Ei_Point", "Krm_Point", "Sr_Point", "i_RockType_Point", "i_TestType_Point", "Kpy_Layer"};

struct Property_Slot {
    double* Real;
    int* Integer;
};

Property_Slot Slot(Property f, int j) {
    Soil_Layer_Table_Type& S = Soil_Layer_Table;
    switch (f) {
        case Gamma: return {&S.Gamma_Point(j), nullptr};
        case Cohesion: return {&S.Cohesion_Point(j), nullptr};
        case Phi: return {&S.Phi_Point(j), nullptr};
        case Eps50: return {&S.Eps50_Point(j), nullptr};
        case J: return {&S.J_Point(j), nullptr};
        case RQD: return {&S.RQD_Point(j), nullptr};
        case SPT: return {&S.SPT_Point(j), nullptr};
        case Qc: return {&S.Qc_Point(j), nullptr};
        case DMT: return {&S.DMT_Point(j), nullptr};
        case PMT: return {&S.PMT_Point(j), nullptr};
        case Ks: return {&S.Ks_Point(j), nullptr};
        case Qu: return {&S.Qu_Point(j), nullptr};
        case Mi: return {&S.Mi_Point(j), nullptr};
        case GSI: return {&S.GSI_Point(j), nullptr};
        case Poisson: return {&S.Poisson_Point(j), nullptr};
        case Em: return {&S.Em_Point(j), nullptr};
        case Ei: return {&S.Ei_Point(j), nullptr};
        case Krm: return {&S.Krm_Point(j), nullptr};
        case Sr: return {&S.Sr_Point(j), nullptr};
        case Rock_Type: return {nullptr, &S.i_RockType_Point(j)};
        case Test_Type: return {nullptr, &S.i_TestType_Point(j)};
        case Kpy: return {j == 1 ? &S.Kpy_LayerTop(1) : &S.Kpy_LayerBottom(1), nullptr};
        case Property_Count: break;
    }
    return {nullptr, nullptr};
}

double Get(Property f, int j) {
    const Property_Slot slot = Slot(f, j);
    return slot.Real != nullptr ? *slot.Real : *slot.Integer;
}

void Put(Property f, int j, double value) {
    const Property_Slot slot = Slot(f, j);
    if (slot.Real != nullptr) {
        *slot.Real = value;
    } else {
        *slot.Integer = static_cast<int>(value);
    }
}

// What a property held before the block (from an earlier analysis): a value no line gives.
double Earlier_Value(Property f, int j) { return -1000.0 - 100.0 * j - static_cast<int>(f); }

// A number as a free-form line carries it: the shortest text that reads back to the value.
std::string Number_Text(double value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

std::string Line_Of(const std::vector<double>& values) {
    std::string line;
    for (double value : values) line += (line.empty() ? "" : " ") + Number_Text(value);
    return line + "\n";
}

// One layer of every criterion from 5 to 15 below the head: the fields of its property lines in
// the order the lines give them, the values of the top and the bottom line, and (for the user
// curves and frozen soil) the lines when they are not a top and a bottom property line.
struct Criterion_Case {
    int Code;
    std::vector<Property> Fields;
    std::vector<double> Top;
    std::vector<double> Bottom;
    const char* Lines = nullptr;
};

const Criterion_Case Criterion_Cases[] = {
    {1, {Gamma, Cohesion, Eps50}, {110, 500, 0.02}, {115, 600, 0.01}},
    {2, {Gamma, Cohesion, Eps50, J}, {110, 500, 0.02, 0.25}, {115, 600, 0.01, 0.5}},
    {3, {Gamma, Cohesion, Eps50, Kpy}, {120, 2000, 0.005, 500}, {125, 2500, 0.004, 1000}},
    {4, {Gamma, Cohesion, Eps50}, {120, 2000, 0.005}, {125, 2500, 0.004}},
    {5, {Gamma, Cohesion, Eps50, Kpy}, {121, 2100, 0.006, 600}, {126, 2600, 0.003, 1100}},
    {6, {Gamma, Phi, Kpy}, {110, 32, 90}, {115, 34, 125}},
    {7, {Gamma, Phi, Kpy}, {62.4, 36, 60}, {64, 38, 80}},
    {8, {Gamma}, {105}, {106}},
    {9, {Gamma, SPT, Sr, Eps50}, {110, 12, 250, 0.01}, {112, 14, 300, 0.02}},
    {10, {Gamma, Cohesion, Kpy, RQD, Krm}, {140, 400, 50000, 60, 0.0005}, {145, 500, 60000, 70, 0.0004}},
    {11, {Gamma, Cohesion}, {150, 1500}, {152, 2000}},
    {12, {Gamma, Test_Type, SPT, Qc, DMT, PMT}, {120, 1, 15, 200, 3000, 1500}, {122, 2, 20, 250, 3500, 1800}},
    {13, {Gamma, Qu, Rock_Type, Poisson, GSI, Ei, Em}, {160, 5000, 12, 0.25, 60, 2000000, 0},
     {165, 6000, 12, 0.3, 60, 2500000, 100000}},
    {14, {Gamma, Qc}, {100, 150}, {105, 200}},
    {15, {Gamma, Cohesion, Phi, Eps50, Kpy}, {115, 800, 30, 0.007, 200}, {118, 900, 32, 0.006, 300}},
    {16, {Gamma, Ks}, {110, 250}, {112, 300}},
    {17, {Gamma}, {100}, {105}, "100 2\n0 0\n1.5 400\n105 1\n2.0 600\n"},
    {18, {}, {}, {}, ""},
};

TEST_F(Soil_Layers, EveryCriterionTakesItsOwnLines) {
    for (const Criterion_Case& c : Criterion_Cases) {
        Restart_Run();
        for (int f = 0; f < Property_Count; ++f) {
            for (int j = 1; j <= 2; ++j) Put(Property(f), j, Earlier_Value(Property(f), j));
        }
        const std::string lines = c.Lines != nullptr ? std::string(c.Lines) : Line_Of(c.Top) + Line_Of(c.Bottom);
        Use_Input("1\n" + std::to_string(c.Code) + " 5.0 15.0\n" + lines + "NEXT\n");
        Read_Soil_Layers();
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << c.Code;
        EXPECT_EQ(Rest_Of_Input(), Next_Only) << c.Code;
        EXPECT_EQ(T.i_Number_of_Layers, 1) << c.Code;
        EXPECT_EQ(T.i_SoilLayer_py_Type(1), c.Code);
        EXPECT_EQ(T.i_Number_of_Soil_Points, 2) << c.Code;
        EXPECT_EQ(T.i_Number_of_Gamma_Points, 2) << c.Code;
        EXPECT_EQ(T.XSoilPoint(1), 5.0) << c.Code;
        EXPECT_EQ(T.XSoilPoint(2), 15.0) << c.Code;
        EXPECT_EQ(T.XGamma_Point(1), 5.0) << c.Code;
        EXPECT_EQ(T.XGamma_Point(2), 15.0) << c.Code;
        EXPECT_EQ(Analysis_Scalars.XGround, 5.0) << c.Code;
        // Every field of the criterion's lines holds the value given; every other property,
        // the other models' fields, keeps what it held.
        for (int f = 0; f < Property_Count; ++f) {
            const auto at = std::find(c.Fields.begin(), c.Fields.end(), Property(f));
            for (int j = 1; j <= 2; ++j) {
                const std::vector<double>& given = j == 1 ? c.Top : c.Bottom;
                const double expected =
                    at == c.Fields.end() ? Earlier_Value(Property(f), j) : given[at - c.Fields.begin()];
                EXPECT_EQ(Get(Property(f), j), expected)
                    << "code " << c.Code << ", " << Property_Names[f] << " of point " << j;
            }
        }
    }
}

TEST_F(Soil_Layers, ProgressLineComesFirst) {
    Use_Input("0\n");
    Read_Soil_Layers();
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().front(), "Reading soil layering data");
}

TEST_F(Soil_Layers, FrozenSoilKeepsThePointsAligned) {
    Use_Input("3\n"
              "1 0 10\n110 500 0.02\n115 600 0.01\n"
              "18 10 20\n"
              "6 20 30\n112 33 90\n118 35 110\n"
              "NEXT\n");
    Read_Soil_Layers();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Rest_Of_Input(), Next_Only);
    EXPECT_EQ(T.i_Number_of_Layers, 3);
    EXPECT_EQ(T.i_Number_of_Soil_Points, 6);
    const double depths[6] = {0, 10, 10, 20, 20, 30};
    for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(T.XSoilPoint(j), depths[j - 1]) << j;
        EXPECT_EQ(T.XGamma_Point(j), depths[j - 1]) << j;
    }
    // The sand's top is point 5, its bottom point 6; the frozen layer's points hold nothing.
    EXPECT_EQ(T.Gamma_Point(5), 112);
    EXPECT_EQ(T.Phi_Point(5), 33);
    EXPECT_EQ(T.Phi_Point(6), 35);
    EXPECT_EQ(T.Gamma_Point(3), 0.0);
    EXPECT_EQ(T.Gamma_Point(4), 0.0);
    EXPECT_EQ(T.Kpy_LayerTop(3), 90);
    EXPECT_EQ(T.Kpy_LayerBottom(3), 110);
}

TEST_F(Soil_Layers, UserCurvesOfThreeAndFivePointsReadTenLines) {
    Use_Input("1\n17 2.5 12.5\n"
              "100 3\n0 0\n0.5 100\n1.0 150\n"
              "110 5\n0 0\n0.2 50\n0.4 90\n0.8 140\n1.6 160\n"
              "NEXT\n");
    Read_Soil_Layers();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Rest_Of_Input(), Next_Only);
    EXPECT_EQ(U.UserPY_P(1, 0), 2.5);
    EXPECT_EQ(U.UserPY_P(2, 0), 12.5);
    EXPECT_EQ(U.i_UserPY_Num_Points(1), 3);
    EXPECT_EQ(U.i_UserPY_Num_Points(2), 5);
    EXPECT_EQ(U.UserPY_Y(1, 3), 1.0);
    EXPECT_EQ(U.UserPY_P(1, 3), 150);
    EXPECT_EQ(U.UserPY_Y(2, 5), 1.6);
    EXPECT_EQ(U.UserPY_P(2, 5), 160);
    EXPECT_EQ(T.Gamma_Point(1), 100);
    EXPECT_EQ(T.Gamma_Point(2), 110);
}

TEST_F(Soil_Layers, UserCurveCountOfZeroReadsNoPointLine) {
    Use_Input("1\n17 0 10\n100 0\n100 -2\nNEXT\n");
    Read_Soil_Layers();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Rest_Of_Input(), Next_Only);
    EXPECT_EQ(U.i_UserPY_Num_Points(2), -2);
}

TEST_F(Soil_Layers, MassiveRockHasTheTopRockTypeAndGSIThroughout) {
    Use_Input("1\n13 0 20\n160 5000 12 0.25 60 2000000 0\n165 6000 30 0.3 80 2500000 0\nNEXT\n");
    Read_Soil_Layers();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(T.i_RockType_Point(1), 12);
    EXPECT_EQ(T.i_RockType_Point(2), 12);
    EXPECT_EQ(T.GSI_Point(1), 60);
    EXPECT_EQ(T.GSI_Point(2), 60);
    EXPECT_EQ(T.Qu_Point(2), 6000);  // the other bottom values are its own
}

TEST_F(Soil_Layers, CountOfZeroReadsNothingAndKeepsTheGroundAtTheFirstTop) {
    Soil_Layer_Table.XLayerTop(1) = 3.0;
    Use_Input("0\nNEXT\n");
    Read_Soil_Layers();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Rest_Of_Input(), Next_Only);
    EXPECT_EQ(T.i_Number_of_Layers, 0);
    EXPECT_EQ(T.i_Number_of_Soil_Points, 0);
    EXPECT_EQ(Analysis_Scalars.XGround, 3.0);
}

TEST_F(Soil_Layers, SurplusValuesAreIgnoredAndShortLinesContinue) {
    Use_Input("2\n1 0 10 99 99\n110 500\n0.02\n115 600 0.01 7 7\n4 10 20\n120 2000 0.005\n125, 2500, 0.004\nNEXT\n");
    Read_Soil_Layers();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Rest_Of_Input(), Next_Only);
    EXPECT_EQ(T.Eps50_Point(1), 0.02);
    EXPECT_EQ(T.Cohesion_Point(2), 600);
    EXPECT_EQ(T.Cohesion_Point(4), 2500);
}

TEST_F(Soil_Layers, PointDepthsKeepATopAsEntered) {
    Use_Input("2\n1 0 10\n110 500 0.02\n115 600 0.01\n17 12 20\n100 0\n100 0\nNEXT\n");
    Read_Soil_Layers();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(T.XSoilPoint(3), 12.0);
    EXPECT_EQ(T.XGamma_Point(3), 12.0);
    EXPECT_EQ(T.XLayerTop(2), 12.0);
    EXPECT_EQ(U.UserPY_P(3, 0), 12.0);
}

TEST_F(Soil_Layers, PropertiesTheLayersDoNotReadKeepTheirValues) {
    Soil_Layer_Table.Cohesion_Point(1) = 777.0;
    Soil_Layer_Table.Ks_Point(2) = 55.0;
    Use_Input("1\n6 0 10\n110 32 0\n115 34 0\nNEXT\n");
    Read_Soil_Layers();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(T.Cohesion_Point(1), 777.0);
    EXPECT_EQ(T.Ks_Point(2), 55.0);
}

TEST_F(Soil_Layers, FortyLayersAndFiftyCurvePointsFit) {
    std::string input = "40\n";
    for (int l = 1; l < 40; ++l) input += "18 " + std::to_string(l - 1) + " " + std::to_string(l) + "\n";
    input += "17 39 40\n100 50\n";
    for (int k = 1; k <= 50; ++k) input += std::to_string(0.1 * k) + " " + std::to_string(10 * k) + "\n";
    input += "100 0\nNEXT\n";
    Use_Input(input);
    Read_Soil_Layers();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Rest_Of_Input(), Next_Only);
    EXPECT_EQ(T.i_Number_of_Layers, 40);
    EXPECT_EQ(T.i_Number_of_Soil_Points, 80);
    EXPECT_EQ(T.XSoilPoint(80), 40.0);
    EXPECT_EQ(U.i_UserPY_Num_Points(79), 50);
    EXPECT_EQ(U.UserPY_P(79, 50), 500.0);
}

// The input-error blocks, as the run-message file and then the report carry them.
std::vector<std::string> Undefined_Code_Block(int layer, int code, const std::string& line) {
    return {"**** Input Data Error No. 76 ****",
            "",
            "Problem:  Soil layer " + std::to_string(layer) + " has the p-y curve type code " + std::to_string(code) +
                ", which names no p-y criterion.",
            "          The line of the layer reads:",
            line,
            "Solution: Give every soil layer a p-y curve type code from 1 to 18.",
            ""};
}

TEST_F(Soil_Layers, CodesWithoutACriterionAreRefusedQuotingTheLine) {
    const int codes[] = {0, -1, 19, 20, 21, 2147483647};
    for (int code : codes) {
        Restart_Run();
        const std::string line = std::to_string(code) + "  10.0  20.0";
        Use_Input("2\n1 0 10\n110 500 0.02\n115 600 0.01\n" + line + "   \n150 1500\n150 1500\nNEXT\n");
        Read_Soil_Layers();
        EXPECT_EQ(Run_Status.i_Error_Code, 176) << code;
        const auto block = Undefined_Code_Block(2, code, line);
        EXPECT_TRUE(Has_Block(Messages(), block)) << code;
        EXPECT_TRUE(Has_Block(Report(), block)) << code;
        EXPECT_TRUE(Has_Line(Report(), "Veska ended prematurely due to input error number INP00076")) << code;
        // Reading stops at the layer's line.
        EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"150 1500", "150 1500", "NEXT"})) << code;
    }
}

// A count beyond its table: Input Error 91 quoting the count's line, as every reader gives it.
std::vector<std::string> Error_91_Block(const char* limit, const char* counted, const std::string& line) {
    std::string quoted = line;
    quoted.resize(256, ' ');
    return {"", "", "***** Input Error No. 91 *****", "",
            std::string("The count on the following line is above ") + limit + ", the largest number of " + counted + ":",
            "", quoted, "", ""};
}

TEST_F(Soil_Layers, MoreThanFortyLayersAreRefused) {
    Use_Input("41\n18 0 1\nNEXT\n");
    Read_Soil_Layers();
    EXPECT_EQ(Run_Status.i_Error_Code, 191);
    const auto block = Error_91_Block("40", "soil layers", "41");
    EXPECT_TRUE(Has_Block(Messages(), block));
    EXPECT_TRUE(Has_Block(Report(), block));
    EXPECT_TRUE(Has_Line(Report(), "Veska ended prematurely due to input error number INP00091"));
    EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"18 0 1", "NEXT"}));
}

TEST_F(Soil_Layers, UserCurvesOfMoreThanFiftyPointsAreRefused) {
    struct Case {
        const char* Input;
        const char* Count_Line;
    };
    const Case cases[] = {
        {"1\n17 0 10\n100 51\n", "100 51"},
        {"2\n18 0 5\n17 5 10\n100 1\n0 0\n100, 60\n", "100, 60"},
    };
    for (const Case& c : cases) {
        Restart_Run();
        Use_Input(std::string(c.Input) + "NEXT\n");
        Read_Soil_Layers();
        EXPECT_EQ(Run_Status.i_Error_Code, 191) << c.Input;
        const auto block = Error_91_Block("50", "points of a user p-y curve", c.Count_Line);
        EXPECT_TRUE(Has_Block(Messages(), block)) << c.Input;
        EXPECT_TRUE(Has_Block(Report(), block)) << c.Input;
        // No point line is read.
        EXPECT_EQ(Rest_Of_Input(), Next_Only) << c.Input;
    }
}

TEST_F(Soil_Layers, UnreadableValueStopsWithInputError99) {
    Use_Input("1\n1 0 10\n110 soft 0.02\n115 600 0.01\nNEXT\n");
    Read_Soil_Layers();
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    EXPECT_TRUE(Has_Block(Report(), Error_99_Block("110 soft 0.02")));
}

TEST_F(Soil_Layers, EndOfFileInsideTheBlockStopsWithInputError99) {
    const char* const inputs[] = {"2\n1 0 10\n110 500 0.02\n115 600 0.01\n", "1\n17 0 10\n100 3\n0 0\n"};
    for (const char* input : inputs) {
        Restart_Run();
        Use_Input(input);
        Read_Soil_Layers();
        EXPECT_EQ(Run_Status.i_Error_Code, 199) << input;
        EXPECT_TRUE(Has_Block(Report(), Error_99_Block(""))) << input;
    }
}

TEST_F(Soil_Layers, ASecondBlockStartsAgainAtLayerOne) {
    Use_Input("2\n1 0 10\n110 500 0.02\n115 600 0.01\n6 10 30\n112 33 90\n118 35 110\n"
              "1\n4 2 8\n120 2000 0.005\n125 2500 0.004\n"
              "NEXT\n");
    Read_Soil_Layers();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(T.i_Number_of_Layers, 2);
    EXPECT_EQ(T.i_Number_of_Soil_Points, 4);
    Read_Soil_Layers();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Rest_Of_Input(), Next_Only);
    EXPECT_EQ(T.i_Number_of_Layers, 1);
    EXPECT_EQ(T.i_Number_of_Soil_Points, 2);
    EXPECT_EQ(T.i_Number_of_Gamma_Points, 2);
    EXPECT_EQ(T.i_SoilLayer_py_Type(1), 4);
    EXPECT_EQ(T.XLayerTop(1), 2.0);
    EXPECT_EQ(T.XLayerBottom(1), 8.0);
    EXPECT_EQ(T.XSoilPoint(1), 2.0);
    EXPECT_EQ(T.XGamma_Point(2), 8.0);
    EXPECT_EQ(Analysis_Scalars.XGround, 2.0);
    EXPECT_EQ(T.Gamma_Point(1), 120.0);
    EXPECT_EQ(T.Cohesion_Point(2), 2500.0);
    // Nothing is cleared: the first block's second layer is still there, only no longer counted.
    EXPECT_EQ(T.i_SoilLayer_py_Type(2), 6);
    EXPECT_EQ(T.XSoilPoint(4), 30.0);
    EXPECT_EQ(T.Phi_Point(3), 33.0);
    EXPECT_EQ(std::count(Messages().begin(), Messages().end(), "Reading soil layering data"), 2);
}

TEST_F(Soil_Layers, NegativeCountReadsNothing) {
    const char* const counts[] = {"-1", "-3", "-41"};
    for (const char* count : counts) {
        Restart_Run();
        Soil_Layer_Table.XLayerTop(1) = 3.0;
        Use_Input(std::string(count) + "\n1 0 10\nNEXT\n");
        Read_Soil_Layers();
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << count;
        EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"1 0 10", "NEXT"})) << count;
        EXPECT_EQ(T.i_Number_of_Layers, 0) << count;
        EXPECT_EQ(T.i_Number_of_Soil_Points, 0) << count;
        EXPECT_EQ(T.i_Number_of_Gamma_Points, 0) << count;
        EXPECT_EQ(Analysis_Scalars.XGround, 3.0) << count;
    }
}

TEST_F(Soil_Layers, RefusedCountNeverReachesTheLayerCount) {
    // Whatever follows the refusal (a conversion, an echo in a later call) loops over the layer
    // count: it must stay within the 40 layers of the table.
    const char* const counts[] = {"41", "80", "2147483647"};
    for (const char* count : counts) {
        Restart_Run();
        Use_Input("1\n1 0 10\n110 500 0.02\n115 600 0.01\n" + std::string(count) + "\n18 0 1\nNEXT\n");
        Read_Soil_Layers();
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << count;
        Read_Soil_Layers();
        EXPECT_EQ(Run_Status.i_Error_Code, 191) << count;
        EXPECT_GE(T.i_Number_of_Layers, 0) << count;
        EXPECT_LE(T.i_Number_of_Layers, 40) << count;
        // A fresh table as well.
        Restart_Run();
        Use_Input(std::string(count) + "\nNEXT\n");
        Read_Soil_Layers();
        EXPECT_EQ(Run_Status.i_Error_Code, 191) << count;
        EXPECT_GE(T.i_Number_of_Layers, 0) << count;
        EXPECT_LE(T.i_Number_of_Layers, 40) << count;
    }
}

// The keys the layers' codes are looked up with, as the entry point sets them at the start of
// every call: a call that stops at once (no NAMES.DAT in its folder) has set them all the same.
TEST(Soil_Layers_Run, EntryPointSetsTheKeyOfEveryCode) {
    Reset_All_Records();
    ASSERT_EQ(PY_Type_Names(1), "");
    Run_Folder folder;
    EXPECT_EQ(folder.Run(), 202);
    for (const auto& [code, key] : PY_Keys) EXPECT_EQ(PY_Type_Names(code), Padded_Key(key)) << code;
}

// Through the entry point: the keyword reader hands the block over, and the run ends with the
// layer's error.
TEST(Soil_Layers_Run, UndefinedCodeEndsTheRun) {
    Reset_All_Records();
    Run_Folder folder;
    folder.Write_Names();
    std::ifstream fixture(std::string(VESKA_TEST_DATA) + "/soil/undefined_code.vin", std::ios::binary);
    ASSERT_TRUE(fixture.good());
    std::ostringstream text;
    text << fixture.rdbuf();
    folder.Write_File("input.vin", text.str());
    EXPECT_EQ(folder.Run(), 176);
    const auto messages = folder.Lines("messages.txt");
    const auto block = Undefined_Code_Block(2, 19, "19 10 20");
    EXPECT_NE(std::search(messages.begin(), messages.end(), block.begin(), block.end()), messages.end());
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Reading soil layering data"), messages.end());
}

}  // namespace
