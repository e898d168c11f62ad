// The printed curves of the liquefied sand, hybrid liquefied sand, loess and user-input p-y
// criteria: each case calls its criterion in report mode at one output point and compares the
// report block, table and plot records with the files that tests/soil/plain_criteria_reference.f90
// writes (gfortran, the same edit descriptors, each curve computed afresh from the published
// equations). The cases are those of the reference program, with the same data.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "records/problem_data.h"
#include "records/py_input_tables.h"
#include "records/user_py_curves.h"
#include "soil/py_criteria.h"
#include "soil/py_output_points.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

using namespace soil_test;

constexpr double Pci_per_Pcf = 1.0 / 1728.0;

std::vector<std::string> Reference_Lines(const std::string& name) {
    const std::string text = Test_Data_Text("plain_criteria_curves/" + name);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Output point i at depth x (along the pile and vertical: a vertical pile), entered as x.
void Print_At(int i, double x) {
    Run_Options.i_PrintPYCurves = 1;
    Node_Arrays.X_Node(i) = x;
    PY_Output_Points.XPYOutput(i) = x;
    PY_Output_Depths.PY_Output_Record(i).Depth = x;
    Analysis_Scalars.i_Current_First_Node = Analysis_Scalars.i_Current_Last_Node = i;
}

void Use_Multipliers(double p, double y) {
    Run_Status.ib_UsePYModifiers = L_True;
    PY_Modifier_Table.i_Number_of_PYMod_Points = 2;
    PY_Modifier_Table.XPYMod(2) = 1000.0;
    PY_Modifier_Table.PMult(1) = PY_Modifier_Table.PMult(2) = p;
    PY_Modifier_Table.YMult(1) = PY_Modifier_Table.YMult(2) = y;
}

struct Hybrid_Layer {
    double N, S_r, eps50;
};

// One hybrid layer 0 .. bottom of unit weight gamma, its point at depth x.
void Hybrid_Case(int units, double b, double x, double bottom, double gamma, Hybrid_Layer layer) {
    Use_Memory_Units(units);
    Set_Layers({{PY_Hybrid_Liquefied_Sand, 0.0, bottom}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{gamma, gamma}});
    Set_Points(Soil_Layer_Table.SPT_Point, {{layer.N, layer.N}});
    Set_Points(Soil_Layer_Table.Sr_Point, {{layer.S_r, layer.S_r}});
    Set_Points(Soil_Layer_Table.Eps50_Point, {{layer.eps50, layer.eps50}});
    Set_Pile_Width(b, bottom);
    Print_At(1, x);
    Compute_PY_Hybrid_Liquefied_Sand(1);
}

void Set_User_Curve(int c, double depth, std::vector<std::pair<double, double>> points) {
    User_PY_Curves.UserPY_P(c, 0) = depth;
    User_PY_Curves.i_UserPY_Num_Points(c) = static_cast<int>(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        User_PY_Curves.UserPY_Y(c, static_cast<int>(k) + 1) = points[k].first;
        User_PY_Curves.UserPY_P(c, static_cast<int>(k) + 1) = points[k].second;
    }
}

struct Report_Case {
    const char* Name;
    std::function<void()> Run;
};

const Report_Case Cases[] = {
    {"liquefied_si_capped",
     [] {
         Use_Memory_Units(2);
         Set_Layers({{PY_Liquefied_Sand, 0.0, 10.0}});
         Set_Points(Soil_Layer_Table.Gamma_Point, {{9.0, 9.0}});
         Set_Pile_Width(0.6, 10.0);
         Print_At(1, 3.0);
         Compute_PY_Liquefied_Sand(1);
     }},
    {"liquefied_si_fixed_list",
     [] {
         Use_Memory_Units(2);
         Set_Layers({{PY_Liquefied_Sand, 0.0, 10.0}});
         Set_Points(Soil_Layer_Table.Gamma_Point, {{9.0, 9.0}});
         Set_Pile_Width(0.3, 10.0);
         Use_Multipliers(0.5, 2.0);
         Print_At(2, 1.0);
         Compute_PY_Liquefied_Sand(1);
     }},
    {"liquefied_us_layer_2",
     [] {
         Use_Memory_Units(1);
         Set_Layers({{PY_Liquefied_Sand, 0.0, 60.0}, {PY_Liquefied_Sand, 60.0, 600.0}});
         const double gamma = 100.0 * Pci_per_Pcf;
         Set_Points(Soil_Layer_Table.Gamma_Point, {{gamma, gamma}, {gamma, gamma}});
         Set_Pile_Width(24.0, 600.0);
         Print_At(1, 180.0);
         Compute_PY_Liquefied_Sand(2);
     }},
    {"hybrid_si_one_crossing", [] { Hybrid_Case(2, 0.6, 2.0, 4.0, 9.0, {0.0, 5.0, 0.02}); }},
    {"hybrid_si_two_crossings", [] { Hybrid_Case(2, 1.0, 2.0, 4.0, 9.0, {0.0, 30.0, 0.05}); }},
    {"hybrid_si_plateau", [] { Hybrid_Case(2, 0.3, 0.5, 4.0, 9.0, {0.0, 2.0, 0.002}); }},
    {"hybrid_si_dilative_below", [] { Hybrid_Case(2, 0.3, 0.5, 4.0, 9.0, {0.0, 10.0, 0.05}); }},
    {"hybrid_si_dilative_below_short", [] { Hybrid_Case(2, 0.3, 0.5, 4.0, 9.0, {0.0, 10.0, 0.002}); }},
    {"hybrid_si_rising_crossing", [] { Hybrid_Case(2, 0.3, 0.5, 4.0, 9.0, {0.0, 2.0, 0.005}); }},
    {"hybrid_us_blowcount",
     [] {
         // The curves stretched to a largest deflection of 40 in found at the point.
         Run_Options.i_ExtendPYCurves = 1;
         PY_Output_Points.PY_Output_YMax(1) = 40.0;
         Hybrid_Case(1, 24.0, 60.0, 240.0, 60.0 * Pci_per_Pcf, {16.0, 0.0, 0.0});
     }},
    {"hybrid_si_no_residual",
     [] {
         // Layer 2 with a blow count below 5 and no residual strength: a curve of zero.
         Use_Memory_Units(2);
         Set_Layers({{PY_Hybrid_Liquefied_Sand, 0.0, 1.0}, {PY_Hybrid_Liquefied_Sand, 1.0, 4.0}});
         Set_Points(Soil_Layer_Table.Gamma_Point, {{9.0, 9.0}, {9.0, 9.0}});
         Set_Points(Soil_Layer_Table.SPT_Point, {{3.0, 3.0}, {3.0, 3.0}});
         Set_Points(Soil_Layer_Table.Eps50_Point, {{0.02, 0.02}, {0.02, 0.02}});
         Set_Pile_Width(0.6, 4.0);
         Print_At(1, 2.0);
         Compute_PY_Hybrid_Liquefied_Sand(2);
     }},
    {"hybrid_us_layer_2_deep",
     [] {
         Use_Memory_Units(1);
         Set_Layers({{PY_Hybrid_Liquefied_Sand, 0.0, 120.0}, {PY_Hybrid_Liquefied_Sand, 120.0, 480.0}});
         const double gamma = 120.0 * Pci_per_Pcf;
         const double S_r = 500.0 / 144.0;  // psf as the US conversion leaves it, psi
         Set_Points(Soil_Layer_Table.Gamma_Point, {{gamma, gamma}, {gamma, gamma}});
         Set_Points(Soil_Layer_Table.SPT_Point, {{10.0, 10.0}, {10.0, 10.0}});
         Set_Points(Soil_Layer_Table.Sr_Point, {{S_r, S_r}, {S_r, S_r}});
         Set_Points(Soil_Layer_Table.Eps50_Point, {{0.01, 0.01}, {0.01, 0.01}});
         Set_Pile_Width(24.0, 480.0);
         Print_At(1, 300.0);
         Compute_PY_Hybrid_Liquefied_Sand(2);
     }},
    {"loess_us_static",
     [] {
         Use_Memory_Units(1);
         Set_Layers({{PY_Loess, 0.0, 240.0}});
         Set_Points(Soil_Layer_Table.Qc_Point, {{1000.0, 1000.0}});
         Set_Pile_Width(24.0, 240.0);
         Analysis_Scalars.Number_of_Cycles = 50.0;  // static loading: one cycle whatever this holds
         Print_At(1, 60.0);
         Compute_PY_Loess(1);
     }},
    {"loess_si_ten_cycles",
     [] {
         Use_Memory_Units(2);
         Set_Layers({{PY_Loess, 0.0, 4.0}});
         Set_Points(Soil_Layer_Table.Qc_Point, {{5000.0, 5000.0}});
         Set_Pile_Width(0.6, 4.0);
         Run_Status.ib_Cyclic_Loading = L_True;
         Analysis_Scalars.Number_of_Cycles = 10.0;
         Print_At(3, 0.6);
         Compute_PY_Loess(1);
     }},
    {"user_us_mid_depth",
     [] {
         Use_Memory_Units(1);
         Set_Layers({{PY_User_Curves, 0.0, 240.0}});
         Set_User_Curve(1, 0.0, {{0.0, 0.0}, {0.5, 500.0}, {2.0, 1000.0}});
         Set_User_Curve(2, 240.0, {{0.0, 0.0}, {1.0, 2000.0}, {3.0, 3000.0}});
         Set_Pile_Width(20.0, 240.0);
         Print_At(1, 120.0);
         Compute_PY_User_Input(1);
     }},
    {"user_si_first_point_above_zero",
     [] {
         Use_Memory_Units(2);
         Set_Layers({{PY_User_Curves, 0.0, 4.0}});
         Set_User_Curve(1, 0.0, {{0.01, 20.0}, {0.02, 30.0}, {0.05, 40.0}});
         Set_User_Curve(2, 4.0, {{0.01, 40.0}, {0.02, 60.0}, {0.05, 80.0}});
         Set_Pile_Width(0.5, 4.0);
         Use_Multipliers(0.5, 2.0);
         Print_At(1, 3.0);
         Compute_PY_User_Input(1);
     }},
};

TEST(Plain_Criteria_Report, BlocksTablesAndPlotRecordsAsTheReferenceWritesThem) {
    for (const Report_Case& c : Cases) {
        SCOPED_TRACE(c.Name);
        Reset_All_Records();
        Set_PY_Type_Names();
        Node_Arrays.Es_Node.Fill(1, 5, 7.0);
        c.Run();
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        const std::vector<std::string> report = Reference_Lines(std::string(c.Name) + ".txt");
        const std::vector<std::string> plot = Reference_Lines(std::string(c.Name) + "_plot.txt");
        ASSERT_FALSE(report.empty());
        EXPECT_EQ(Report(), report);
        EXPECT_EQ(Plot(), plot);
        EXPECT_TRUE(Messages().empty());
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(Node_Arrays.Es_Node(i), 7.0);  // report mode changes no node
    }
}

}  // namespace
