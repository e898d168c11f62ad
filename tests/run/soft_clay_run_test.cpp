// Whole runs of a pile in soft clay (Matlock 1970): the response softens as the head shear grows,
// the soil reaction carries the head shear, the curve printed at 5 ft is Matlock's curve of the
// hand values, the criterion with J gives its own curve (and the default one's at J = 0.5), the
// same problem in SI units gives the same response, and with the Extend option
// the curves are printed after the load cases, stretched to the deflection envelope.
//
// The pile: 12 in wide, EI = 29E6 x 300 lb-in2, 40 ft long, 80 increments of 6 in, in soft clay
// of c = 500 psf, gamma' = 50 pcf, eps50 = 0.01 from the head (the ground surface) to 50 ft;
// head shears 2000, 4000 and 8000 lbs without moment. At 5 ft Np = 6, pu = 250 lb/in,
// y50 = 0.30 in, and the printed static curve has y(k) = y50 (2 (k - 1) / 15)^3 with
// p(k) = 0.5 pu (y(k) / y50)^(1/3) = 125 x 2 (k - 1) / 15 for k = 1 .. 15, then pu at 8 y50 and
// 8.5 y50.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/case_results.h"
#include "records/node_arrays.h"
#include "run/case_run_helpers.h"
#include "soil/py_output_points.h"
#include "support/data_file_run.h"

namespace {

constexpr double Increment = 6.0;            // in
constexpr int Nodes = 81;
const double Head_Shears[] = {2000.0, 4000.0, 8000.0};  // lbs

class Soft_Clay_Run : public Data_File_Run_Test {
protected:
    Soft_Clay_Run() : Data_File_Run_Test("soft_clay") {}

    // The two values of a plot record (E15.7 each).
    static std::pair<double, double> Values(const std::string& record) {
        return {std::strtod(record.substr(0, 15).c_str(), nullptr), std::strtod(record.substr(15, 15).c_str(), nullptr)};
    }
    // The records from the Line 7 of the curve with the given depth field to its 17th Line 8.
    static std::vector<std::string> Curve_Records(const std::vector<std::string>& plot, const std::string& depth) {
        for (std::size_t k = 0; k < plot.size(); ++k) {
            if (plot[k].compare(0, 15, depth) == 0 && plot[k].size() > 119 && plot[k].compare(119, 7, "Line 7:") == 0)
                return case_run::Slice(plot, k, 18);
        }
        return {};
    }
    // The soil reaction of case c over the pile, by trapezoids between the nodes, lbs.
    static double Soil_Force(int c) {
        double force = 0.0;
        for (int i = 1; i < Nodes; ++i)
            force += 0.5 * (Case_Node_Results.Case_P(i, c) + Case_Node_Results.Case_P(i + 1, c)) * Increment;
        return force;
    }
};

TEST_F(Soft_Clay_Run, TheResponseSoftensAndTheSoilCarriesTheHeadShear) {
    ASSERT_EQ(Run_Fixture("pile_in_soft_clay_us.vin"), 0) << Folder.Read("messages.txt");
    ASSERT_EQ(Analysis_Scalars.i_Number_of_Nodes, Nodes);
    double y_before = 0.0;
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        ASSERT_TRUE(Is_True(Case_Summary.b_Case_Solved(c)));
        const double y = Case_Summary.Case_Ytop(c);
        EXPECT_GT(y, 0.0);
        // each doubling of the shear more than doubles the deflection: the clay softens
        if (c > 1) {
            EXPECT_GT(y, 2.05 * y_before);
        }
        y_before = y;
        // V + integral of p dx = 0 over the pile as a free body: summed over the nodes the
        // difference equations telescope into this sum, whatever the soil moduli
        EXPECT_NEAR(Head_Shears[c - 1] + Soil_Force(c), 0.0, 1.0e-6 * Head_Shears[c - 1]);
    }
}

// With J = 0.25 the wedge is smaller (pu = 197.92 lb/in at 5 ft); the pile still carries each
// shear by its soil reaction, and the printed curve is p(k) = 0.5 pu (y(k) / y50)^(1/3).
// With J = 0.5 the criterion with J gives the responses of the default criterion.
TEST_F(Soft_Clay_Run, ThePileInSoftClayWithJ) {
    ASSERT_EQ(Run_Fixture("pile_in_soft_clay_with_j_us.vin"), 0) << Folder.Read("messages.txt");
    std::vector<double> quarter_y;
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        ASSERT_TRUE(Is_True(Case_Summary.b_Case_Solved(c)));
        quarter_y.push_back(Case_Summary.Case_Ytop(c));
        if (c > 1) {
            EXPECT_GT(quarter_y[c - 1], 2.05 * quarter_y[c - 2]);
        }
        EXPECT_NEAR(Head_Shears[c - 1] + Soil_Force(c), 0.0, 1.0e-6 * Head_Shears[c - 1]);
    }
    const std::vector<std::string> curve = Curve_Records(Folder.Lines("plot.txt"), "  0.6000000E+02");
    ASSERT_EQ(curve.size(), 18u);
    EXPECT_EQ(curve[0].substr(119), "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. 1");
    const double pu = 4.75 * 500.0 / 144.0 * 12.0;
    for (int k = 1; k <= 17; ++k) {
        const double t = 2.0 * (k - 1) / 15.0;
        const double p = k <= 15 ? 0.5 * pu * t : pu;
        EXPECT_NEAR(Values(curve[k]).second, p, 5e-7 * std::fmax(p, 1e-6)) << k;
    }

    std::vector<double> default_y;
    Reset_All_Records();
    {
        Run_Folder soft_clay;
        ASSERT_EQ(soft_clay.Run_Input(Test_Data_Text("soft_clay/pile_in_soft_clay_us.vin")), 0);
        for (int c = 1; c <= 3; ++c) default_y.push_back(Case_Summary.Case_Ytop(c));
    }
    Reset_All_Records();
    Run_Folder half_J;
    const std::string input = case_run::Replaced(Test_Data_Text("soft_clay/pile_in_soft_clay_with_j_us.vin"),
                                                 "50.0 500.0 0.01 0.25\n50.0 500.0 0.01 0.25\n",
                                                 "50.0 500.0 0.01 0.5\n50.0 500.0 0.01 0.5\n");
    ASSERT_FALSE(input.empty());
    ASSERT_EQ(half_J.Run_Input(input), 0);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(Case_Summary.Case_Ytop(c), default_y[c - 1]) << c;
        EXPECT_GT(quarter_y[c - 1], default_y[c - 1]) << c;  // the smaller wedge gives way more
    }
}

TEST_F(Soft_Clay_Run, TheCurvePrintedAtFiveFeetIsMatlocksCurve) {
    ASSERT_EQ(Run_Fixture("pile_in_soft_clay_us.vin"), 0);
    const std::vector<std::string> plot = Folder.Lines("plot.txt");
    EXPECT_EQ(case_run::Plot_Records(plot, "Line 6 :"), std::vector<std::string>{"    2" + std::string(114, ' ')});
    const std::vector<std::string> curve = Curve_Records(plot, "  0.6000000E+02");
    ASSERT_EQ(curve.size(), 18u);
    EXPECT_EQ(curve[0].substr(119), "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1");
    for (int k = 1; k <= 17; ++k) {
        SCOPED_TRACE(k);
        const double t = 2.0 * (k - 1) / 15.0;
        const double y = k <= 15 ? 0.30 * t * t * t : (k == 16 ? 2.40 : 2.55);
        const double p = k <= 15 ? 125.0 * t : 250.0;
        const auto [y_printed, p_printed] = Values(curve[k]);
        EXPECT_NEAR(y_printed, y, 5e-7 * std::fmax(y, 1e-6));
        EXPECT_NEAR(p_printed, p, 5e-7 * std::fmax(p, 1e-6));
        EXPECT_EQ(curve[k].substr(119), "Line 8(" + std::to_string(k) + "): y(in), p(lb/in), for soft clay");
    }
    // the report's block of that curve, printed before the first load case
    const std::vector<std::string> report = Folder.Lines("report.txt");
    const std::size_t section = case_run::Find_Line(report, std::string(20, ' ') + "p-y Curves Reported for Specified Depths");
    ASSERT_NE(section, case_run::Not_Found);
    const std::size_t pu = case_run::Find_Prefix(report, "Static pu_s for flat ground", section);
    ASSERT_NE(pu, case_run::Not_Found);
    EXPECT_EQ(report[pu].substr(55), "=      250.000 lb/in");
    const std::size_t first_case = case_run::Find_Prefix(report, "Output Summary for Load Case No. 1:");
    ASSERT_NE(first_case, case_run::Not_Found);
    EXPECT_LT(section, first_case);
    // the regular mesh was back in place for the load cases
    EXPECT_EQ(Node_Arrays.X_Node(Nodes), 480.0);
    EXPECT_EQ(Node_Arrays.X_Node(11), 60.0);
}

// The two runs follow the same iterations in their own units and agree to round-off (about
// 1e-11); a limiting modulus of soft clay scaled by the kN/m of one lb/in in SI runs would make
// them differ by some 7e-5.
TEST_F(Soft_Clay_Run, TheSameProblemInSIUnitsGivesTheSameResponse) {
    ASSERT_EQ(Run_Fixture("pile_in_soft_clay_us.vin"), 0);
    std::vector<double> us_y, us_m;
    for (int c = 1; c <= 3; ++c) {
        us_y.push_back(Case_Summary.Case_Ytop(c));
        us_m.push_back(Case_Summary.Case_Max_Moment(c));
    }
    const std::vector<std::string> us_plot = Folder.Lines("plot.txt");
    Reset_All_Records();
    Run_Folder si;
    ASSERT_EQ(si.Run_Input(Test_Data_Text("soft_clay/pile_in_soft_clay_si.vin")), 0) << si.Read("messages.txt");
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        // 0.0254 m to the inch, 1.129848E-4 kN-m to the in-lb
        EXPECT_NEAR(Case_Summary.Case_Ytop(c) / 0.0254, us_y[c - 1], 1e-8 * us_y[c - 1]);
        EXPECT_NEAR(Case_Summary.Case_Max_Moment(c) / 1.129848290276167e-4, us_m[c - 1], 1e-8 * std::fabs(us_m[c - 1]));
    }
    // the printed curves agree point by point: 1 lb/in = 0.175126835 kN/m
    const std::vector<std::string> us_curve = Curve_Records(us_plot, "  0.6000000E+02");
    const std::vector<std::string> si_curve = Curve_Records(si.Lines("plot.txt"), "  0.1524000E+01");
    ASSERT_EQ(us_curve.size(), 18u);
    ASSERT_EQ(si_curve.size(), 18u);
    for (int k = 2; k <= 17; ++k) {
        const auto [y_us, p_us] = Values(us_curve[k]);
        const auto [y_si, p_si] = Values(si_curve[k]);
        EXPECT_NEAR(y_si / 0.0254, y_us, 1e-6 * y_us) << k;
        EXPECT_NEAR(p_si / 0.175126835246, p_us, 1e-6 * p_us) << k;
    }
}

TEST_F(Soft_Clay_Run, WithExtendTheCurvesFollowTheCasesStretchedToTheEnvelope) {
    ASSERT_EQ(Run_Fixture("extend_to_envelope_us.vin"), 0) << Folder.Read("messages.txt");
    const std::vector<std::string> report = Folder.Lines("report.txt");
    const std::vector<std::string> plot = Folder.Lines("plot.txt");
    // printed once, after the load cases
    const std::size_t section = case_run::Find_Line(report, std::string(20, ' ') + "p-y Curves Reported for Specified Depths");
    ASSERT_NE(section, case_run::Not_Found);
    EXPECT_EQ(case_run::Find_Line(report, report[section], section + 1), case_run::Not_Found);
    const std::size_t last_case = case_run::Find_Prefix(report, "Output Summary for Load Case No. 3:");
    ASSERT_NE(last_case, case_run::Not_Found);
    EXPECT_GT(section, last_case);
    EXPECT_EQ(case_run::Plot_Records(plot, "Line 6 :").size(), 1u);
    // At the head the envelope is the head deflection of the largest shear, beyond the curve's
    // 8.5 y50 = 2.55 in: the curve ends there at pu = 3 c b = 125 lb/in.
    const double envelope = Case_Node_Results.Deflection_Envelope(1);
    ASSERT_GT(envelope, 2.55);
    EXPECT_EQ(envelope, std::fabs(Case_Summary.Case_Ytop(3)));
    EXPECT_EQ(PY_Output_Points.PY_Output_YMax(1), envelope);
    const std::vector<std::string> head = Curve_Records(plot, "  0.0000000E+00");
    ASSERT_EQ(head.size(), 18u);
    const auto [y_last, p_last] = Values(head[17]);
    EXPECT_NEAR(y_last, envelope, 5e-7 * envelope);
    EXPECT_NEAR(p_last, 125.0, 1e-4);
    // every point scaled alike: y(16) = 8 y50 x envelope / 8.5 y50
    EXPECT_NEAR(Values(head[16]).first, 8.0 / 8.5 * envelope, 5e-7 * envelope);
    // at 10 ft the envelope stays within the curve, which keeps its own deflections
    const std::vector<std::string> deep = Curve_Records(plot, "  0.1200000E+03");
    ASSERT_EQ(deep.size(), 18u);
    EXPECT_LT(PY_Output_Points.PY_Output_YMax(2), 2.55);
    EXPECT_NEAR(Values(deep[17]).first, 2.55, 1e-6);
}

}  // namespace
