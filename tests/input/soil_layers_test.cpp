// The SOIL LAYERS block: the lines each p-y criterion takes, the point numbering, the user p-y
// curves, massive rock's single rock type, and the refusal of codes without a criterion and of
// counts beyond the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/node_arrays.h"
#include "input/input_fixture.h"
#include "input/soil_layer_table.h"
#include "input/soil_layers_block.h"
#include "input/user_py_curves.h"
#include "run/run_status.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

const Soil_Layer_Table_Type& T = Soil_Layer_Table;
const User_PY_Curves_Type& U = User_PY_Curves;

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
        const char* const keys[20] = {"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "Sand",     "API Sand",
                                      "Liq Sand", "HyLiqSnd", "WeakRock", "Vuggy LS", "Piedmont", "MassRock", "KS Loess",
                                      "Cem Silt", "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};
        for (int k = 1; k <= 20; ++k) {
            std::string key = keys[k - 1];
            key.resize(10, ' ');
            PY_Type_Names(k) = key;
        }
    }
};

const std::vector<std::string> Next_Only = {"NEXT"};

// One layer of every criterion from 5 to 15 below the head: the lines after the layer line, and
// where each value must land (point 1 the top, point 2 the bottom of layer 1).
struct Criterion_Case {
    int Code;
    const char* Property_Lines;
    std::function<void()> Check;
};

void Expect_Clay(double g1, double c1, double e1, double g2, double c2, double e2) {
    EXPECT_EQ(T.Gamma_Point(1), g1);
    EXPECT_EQ(T.Cohesion_Point(1), c1);
    EXPECT_EQ(T.Eps50_Point(1), e1);
    EXPECT_EQ(T.Gamma_Point(2), g2);
    EXPECT_EQ(T.Cohesion_Point(2), c2);
    EXPECT_EQ(T.Eps50_Point(2), e2);
}

void Expect_K(double top, double bottom) {
    EXPECT_EQ(T.Kpy_LayerTop(1), top);
    EXPECT_EQ(T.Kpy_LayerBottom(1), bottom);
}

const Criterion_Case Criterion_Cases[] = {
    {1, "110 500 0.02\n115 600 0.01\n", [] { Expect_Clay(110, 500, 0.02, 115, 600, 0.01); }},
    {2, "110 500 0.02 0.25\n115 600 0.01 0.5\n",
     [] {
         Expect_Clay(110, 500, 0.02, 115, 600, 0.01);
         EXPECT_EQ(T.J_Point(1), 0.25);
         EXPECT_EQ(T.J_Point(2), 0.5);
     }},
    {3, "120 2000 0.005 500\n125 2500 0.004 1000\n",
     [] {
         Expect_Clay(120, 2000, 0.005, 125, 2500, 0.004);
         Expect_K(500, 1000);
     }},
    {4, "120 2000 0.005\n125 2500 0.004\n", [] { Expect_Clay(120, 2000, 0.005, 125, 2500, 0.004); }},
    {5, "120 2000 0.005 500\n125 2500 0.004 1000\n",
     [] {
         Expect_Clay(120, 2000, 0.005, 125, 2500, 0.004);
         Expect_K(500, 1000);
     }},
    {6, "110 32 90\n115 34 125\n",
     [] {
         EXPECT_EQ(T.Gamma_Point(1), 110);
         EXPECT_EQ(T.Phi_Point(1), 32);
         EXPECT_EQ(T.Gamma_Point(2), 115);
         EXPECT_EQ(T.Phi_Point(2), 34);
         Expect_K(90, 125);
     }},
    {7, "62.4 36 60\n64 38 80\n",
     [] {
         EXPECT_EQ(T.Gamma_Point(1), 62.4);
         EXPECT_EQ(T.Phi_Point(2), 38);
         Expect_K(60, 80);
     }},
    {8, "105\n106\n",
     [] {
         EXPECT_EQ(T.Gamma_Point(1), 105);
         EXPECT_EQ(T.Gamma_Point(2), 106);
     }},
    {9, "110 12 250 0.01\n112 14 300 0.02\n",
     [] {
         EXPECT_EQ(T.Gamma_Point(1), 110);
         EXPECT_EQ(T.SPT_Point(1), 12);
         EXPECT_EQ(T.Sr_Point(1), 250);
         EXPECT_EQ(T.Eps50_Point(1), 0.01);
         EXPECT_EQ(T.SPT_Point(2), 14);
         EXPECT_EQ(T.Sr_Point(2), 300);
         EXPECT_EQ(T.Eps50_Point(2), 0.02);
     }},
    {10, "140 400 50000 60 0.0005\n145 500 60000 70 0.0004\n",
     [] {
         EXPECT_EQ(T.Gamma_Point(1), 140);
         EXPECT_EQ(T.Cohesion_Point(1), 400);
         EXPECT_EQ(T.RQD_Point(1), 60);
         EXPECT_EQ(T.Krm_Point(1), 0.0005);
         EXPECT_EQ(T.Cohesion_Point(2), 500);
         EXPECT_EQ(T.RQD_Point(2), 70);
         EXPECT_EQ(T.Krm_Point(2), 0.0004);
         Expect_K(50000, 60000);
     }},
    {11, "150 1500\n152 2000\n",
     [] {
         EXPECT_EQ(T.Gamma_Point(1), 150);
         EXPECT_EQ(T.Cohesion_Point(1), 1500);
         EXPECT_EQ(T.Gamma_Point(2), 152);
         EXPECT_EQ(T.Cohesion_Point(2), 2000);
     }},
    {12, "120 1 15 200 3000 1500\n122 2 20 250 3500 1800\n",
     [] {
         EXPECT_EQ(T.Gamma_Point(1), 120);
         EXPECT_EQ(T.i_TestType_Point(1), 1);
         EXPECT_EQ(T.SPT_Point(1), 15);
         EXPECT_EQ(T.Qc_Point(1), 200);
         EXPECT_EQ(T.DMT_Point(1), 3000);
         EXPECT_EQ(T.PMT_Point(1), 1500);
         EXPECT_EQ(T.i_TestType_Point(2), 2);
         EXPECT_EQ(T.PMT_Point(2), 1800);
     }},
    {13, "160 5000 12 0.25 60 2000000 0\n165 6000 12 0.3 60 2500000 100000\n",
     [] {
         EXPECT_EQ(T.Gamma_Point(1), 160);
         EXPECT_EQ(T.Qu_Point(1), 5000);
         EXPECT_EQ(T.i_RockType_Point(1), 12);
         EXPECT_EQ(T.Poisson_Point(1), 0.25);
         EXPECT_EQ(T.GSI_Point(1), 60);
         EXPECT_EQ(T.Ei_Point(1), 2000000);
         EXPECT_EQ(T.Em_Point(1), 0);
         EXPECT_EQ(T.Qu_Point(2), 6000);
         EXPECT_EQ(T.Poisson_Point(2), 0.3);
         EXPECT_EQ(T.Ei_Point(2), 2500000);
         EXPECT_EQ(T.Em_Point(2), 100000);
     }},
    {14, "100 150\n105 200\n",
     [] {
         EXPECT_EQ(T.Qc_Point(1), 150);
         EXPECT_EQ(T.Qc_Point(2), 200);
     }},
    {15, "115 800 30 0.007 200\n118 900 32 0.006 300\n",
     [] {
         EXPECT_EQ(T.Gamma_Point(1), 115);
         EXPECT_EQ(T.Cohesion_Point(1), 800);
         EXPECT_EQ(T.Phi_Point(1), 30);
         EXPECT_EQ(T.Eps50_Point(1), 0.007);
         EXPECT_EQ(T.Phi_Point(2), 32);
         Expect_K(200, 300);
     }},
    {16, "110 250\n112 300\n",
     [] {
         EXPECT_EQ(T.Ks_Point(1), 250);
         EXPECT_EQ(T.Ks_Point(2), 300);
     }},
    {17, "100 2\n0 0\n1.5 400\n105 1\n2.0 600\n",
     [] {
         EXPECT_EQ(T.Gamma_Point(1), 100);
         EXPECT_EQ(T.Gamma_Point(2), 105);
         EXPECT_EQ(U.i_UserPY_Num_Points(1), 2);
         EXPECT_EQ(U.i_UserPY_Num_Points(2), 1);
         EXPECT_EQ(U.UserPY_Y(1, 2), 1.5);
         EXPECT_EQ(U.UserPY_P(1, 2), 400);
         EXPECT_EQ(U.UserPY_Y(2, 1), 2.0);
         EXPECT_EQ(U.UserPY_P(2, 1), 600);
     }},
    {18, "", [] { EXPECT_EQ(T.Gamma_Point(1), 0.0); }},
};

TEST_F(Soil_Layers, EveryCriterionTakesItsOwnLines) {
    for (const Criterion_Case& c : Criterion_Cases) {
        Restart_Run();
        Use_Input("1\n" + std::to_string(c.Code) + " 5.0 15.0\n" + c.Property_Lines + "NEXT\n");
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
        SCOPED_TRACE(c.Code);
        c.Check();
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
