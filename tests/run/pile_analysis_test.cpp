// Whole pile analyses through VGO checked against closed-form solutions.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/case_results.h"
#include "analysis/node_arrays.h"
#include "input/soil_layer_table.h"
#include "report/edit_format.h"
#include "run/run_status.h"
#include "soil/layer_work.h"
#include "soil/soil_phases.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

std::string Read_Data_File(const std::string& name) {
    std::ifstream in(std::string(VESKA_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A pile of beta L = 7.6 behaves as infinitely long: with a head shear V and no moment the
// beam on an elastic foundation (Hetenyi 1946) gives y(0) = 2 V beta / k and the largest
// moment 0.3224 V / beta at beta x = pi/4, with beta = (k / 4 EI)^(1/4).
TEST(Pile_Analysis, LongElasticPileMatchesTheBeamOnElasticFoundation) {
    Reset_All_Records();
    Run_Folder folder;
    folder.Write_Names();
    folder.Write_File("input.vin", Read_Data_File("analysis/elastic_subgrade_si.vin"));
    const int status = folder.Run();
    EXPECT_EQ(status, 0) << folder.Read("messages.txt");

    const double ei = 25000000.0 * 0.0490873852123;  // kN m2
    const double k = 20000.0 * 1.0;                  // Ks b, kN/m2
    const double v = 100.0;
    const double beta = std::pow(k / (4.0 * ei), 0.25);
    const double y0 = 2.0 * v * beta / k;
    const double m_max = 0.3224 * v / beta;

    ASSERT_TRUE(Is_True(Case_Summary.b_Case_Solved(1)));
    EXPECT_NEAR(Case_Summary.Case_Ytop(1), y0, 0.01 * y0);
    EXPECT_NEAR(std::fabs(Case_Summary.Case_Max_Moment(1)), m_max, 0.01 * m_max);
    // beta x = pi / 4 for the depth of the largest moment, within one increment of 0.3 m
    EXPECT_NEAR(Case_Summary.Case_Depth_Max_Moment(1), 3.141592653589793 / 4.0 / beta, 0.3);
}

// A layer whose p-y criterion this version does not compute stops the run before the first
// case, instead of keeping the starting soil modulus as if it were a result.
TEST(Pile_Analysis, LayerOfACriterionNotBuiltStopsTheRun) {
    Reset_All_Records();
    Run_Folder folder;
    folder.Write_Names();
    std::string input = Read_Data_File("analysis/elastic_subgrade_si.vin");
    const std::string subgrade = "16 0.0 40.0\n10.0 20000.0\n10.0 20000.0\n";
    const auto at = input.find(subgrade);
    ASSERT_NE(at, std::string::npos);
    input.replace(at, subgrade.size(), "1 0.0 40.0\n8.0 20.0 0.02\n8.0 20.0 0.02\n");
    folder.Write_File("input.vin", input);
    EXPECT_EQ(folder.Run(), 263);
    const std::string messages = folder.Read("messages.txt");
    EXPECT_NE(messages.find("p-y curves by the soft clay (Matlock) criterion,"), std::string::npos);
    EXPECT_NE(messages.find("The analysis ended due to runtime error No. 63."), std::string::npos);
}

// Without the correction the equivalent depth of a layer top is its depth below the ground.
TEST(Pile_Analysis, EquivalentDepthsWithoutTheCorrectionArePhysicalDepths) {
    Reset_All_Records();
    Unit_Messages.Memory_Mode = true;
    Unit_Report.Memory_Mode = true;
    Soil_Layer_Table.i_Number_of_Layers = 3;
    Analysis_Scalars.XGround = 12.0;
    Soil_Layer_Table.XLayerTop(1) = 12.0;
    Soil_Layer_Table.XLayerTop(2) = 60.0;
    Soil_Layer_Table.XLayerTop(3) = 150.0;
    Layering_Correction_Arrays.XLayerTop_Eq.Fill(Not_Computed_Depth);
    Compute_Layering_Correction();
    EXPECT_EQ(Layering_Correction_Arrays.XLayerTop_Eq(2), 48.0);
    EXPECT_EQ(Layering_Correction_Arrays.XLayerTop_Eq(3), 138.0);
    EXPECT_EQ(Layering_Correction_Arrays.XLayerTop_Eq(4), Not_Computed_Depth);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Unit_Messages.Memory_Lines,
              (std::vector<std::string>{"Starting computations of layering depth corrections", ""}));

    Run_Status.ib_UseLayeringCorrection = L_True;
    Compute_Layering_Correction();
    EXPECT_EQ(Run_Status.i_Error_Code, 263);
}

}  // namespace
