// The curves of elastic sections: straight lines M = E I phi at phi = 10, 20, ... 1500 for every
// thrust, at the top and (shapes whose properties may vary) at the bottom, the nominal moments,
// the plot records against gfortran's lines, and the refusal of a section without stiffness.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "records/lrfd_factored_loads.h"
#include "records/mc_curve_tables.h"
#include "section/section_analysis.h"
#include "section/section_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class Elastic_Curves : public Section_Test {
public:
    // The section of the examples: E = 3000, It = 100, Ib = 50, one thrust of 10.
    static Pile_Section_Type& Use_Elastic(int shape) {
        Pile_Section_Type& section = Use_Section(1, Section_Elastic, 0.0, 120.0);
        section.i_Elastic_Shape = shape;
        section.Elastic_E = 3000.0;
        section.Shape_Inertia_Top = 100.0;
        section.Shape_Inertia_Bottom = 50.0;
        Use_Thrusts({10.0});
        return section;
    }
};

// M = EI phi at every point of both curves; US tables in kip units, MC_Mn in in-lbs.
TEST_F(Elastic_Curves, EveryPointIsEIPhi) {
    Use_Elastic(1);
    Compute_Section_Properties();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const MC_Curve_Tables_Type& t = MC_Curve_Tables;
    ASSERT_EQ(t.i_MC_Num_Points(1, 1), 150);
    ASSERT_EQ(t.i_MC_Num_Points_Bot(1, 1), 150);
    for (int i = 1; i <= 150; ++i) {
        const double phi = 10.0 * i;
        EXPECT_EQ(t.MC_Curvature(1, 1, i), phi);
        EXPECT_EQ(t.MC_EI(1, 1, i), 300.0);
        EXPECT_DOUBLE_EQ(t.MC_Moment(1, 1, i), 300.0 * phi);
        EXPECT_EQ(t.MC_Curvature_Bot(1, 1, i), phi);
        EXPECT_EQ(t.MC_EI_Bot(1, 1, i), 150.0);
        EXPECT_DOUBLE_EQ(t.MC_Moment_Bot(1, 1, i), 150.0 * phi);
    }
    EXPECT_EQ(t.MC_Moment(1, 1, 1), 3.0e3);
    EXPECT_EQ(t.MC_Moment(1, 1, 150), 4.5e5);
    EXPECT_EQ(t.MC_Mn(1, 1), 4.5e8);
    EXPECT_EQ(t.MC_Mn_Bot(1, 1), 2.25e8);
    EXPECT_EQ(Run_Status.i_Section_Kind, 11);
    // an elastic section installs no curve with a yield point
    EXPECT_FALSE(Is_True(t.b_MC_Yield_Curves));
}

// The plot records of the US example, as gfortran writes them; the labels start in column 120.
TEST_F(Elastic_Curves, PlotRecordsOfTheUSExample) {
    Use_Elastic(1);
    Compute_Section_Properties();
    const Lines& plot = Plot();
    ASSERT_EQ(plot.size(), 1u + 151u + 151u);
    EXPECT_EQ(plot[0], "    1                                                                                                                  Line 3e : Number of axial thrusts for elastic section");
    EXPECT_EQ(plot[1], "  150            0.1000000E+02  0.4500000E+06                                                                          Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section");
    EXPECT_EQ(plot[2], "  0.3000000E+04  0.3000000E+03  0.1000000E+02                                                                          Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1");
    EXPECT_EQ(plot[151], "  0.4500000E+06  0.3000000E+03  0.1500000E+04                                                                          Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=150");
    EXPECT_EQ(plot[152], "  150            0.1000000E+02  0.2250000E+06                                                                          Line 4eb : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at bottom of section");
    EXPECT_EQ(plot[153], "  0.1500000E+04  0.1500000E+03  0.1000000E+02                                                                          Line 5eb : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1");
    for (const std::string& line : plot) {
        ASSERT_GT(line.size(), 119u);
        EXPECT_EQ(line.substr(119, 5), "Line ") << line;
        EXPECT_EQ(line.find_first_not_of(' ', line.find_last_of("0123456789+-", 118) + 1), 119u) << line;
    }
    EXPECT_EQ(Report(), (Lines{"Moment-curvature properties were derived from elastic section properties", "", ""}));
}

// SI tables are unscaled; the bottom points of an SI run carry the top label.
TEST_F(Elastic_Curves, SIValuesAreStoredAsComputed) {
    Restart(2);
    Use_Elastic(1);
    Compute_Section_Properties();
    const MC_Curve_Tables_Type& t = MC_Curve_Tables;
    EXPECT_EQ(t.MC_EI(1, 1, 1), 3.0e5);
    EXPECT_EQ(t.MC_EI_Bot(1, 1, 1), 1.5e5);
    EXPECT_EQ(t.MC_Mn(1, 1), 4.5e8);
    EXPECT_EQ(Records("Line 4e :")[0], "  150            0.1000000E+02  0.4500000E+09                                                                          Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section");
    const Lines points = Records("Line 5e :");
    ASSERT_EQ(points.size(), 300u);
    EXPECT_EQ(points[150], "  0.1500000E+07  0.1500000E+06  0.1000000E+02                                                                          Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1");
    EXPECT_TRUE(Records("Line 5eb").empty());
}

// Shapes 1, 2, 3, 6 and 9 get bottom curves; the H and AISC shapes only top curves.
TEST_F(Elastic_Curves, BottomCurvesByShape) {
    for (int shape = 1; shape <= 9; ++shape) {
        Restart(1);
        Use_Elastic(shape);
        Compute_Section_Properties();
        const bool bottom = shape == 1 || shape == 2 || shape == 3 || shape == 6 || shape == 9;
        EXPECT_EQ(MC_Curve_Tables.i_MC_Num_Points_Bot(1, 1), bottom ? 150 : 0) << shape;
        EXPECT_EQ(MC_Curve_Tables.MC_Mn_Bot(1, 1), bottom ? 2.25e8 : 0.0) << shape;
        EXPECT_EQ(Records("Line 4eb").size(), bottom ? 1u : 0u) << shape;
        EXPECT_EQ(Records("Line 5eb").size(), bottom ? 150u : 0u) << shape;
        EXPECT_EQ(Records("Line 4e :").size(), 1u) << shape;
    }
}

// One curve per thrust, each the same line, in the section's row of the tables; LRFD runs
// count the LRFD thrusts while Line 3e carries the run's count.
TEST_F(Elastic_Curves, OneCurvePerThrust) {
    Use_Elastic(4);
    Use_Section(2, Section_Elastic, 120.0, 60.0) = Pile_Section(1);
    Pile_Section(2).Section_Top_Depth = 120.0;
    Run_Status.i_Current_Section = 2;
    Use_Thrusts({0.0, 10.0, 25.0});
    Compute_Section_Properties();
    const MC_Curve_Tables_Type& t = MC_Curve_Tables;
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(t.i_MC_Num_Points(2, j), 150);
        EXPECT_EQ(t.MC_Moment(2, j, 7), 21000.0);
    }
    EXPECT_EQ(t.i_MC_Num_Points(1, 1), 0);
    EXPECT_EQ(t.i_MC_Num_Points(2, 4), 0);
    const Lines counts = Records("Line 4e :");
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts[2].substr(0, 45), "  150            0.2500000E+02  0.4500000E+06");
    EXPECT_EQ(Records("Line 5e :")[150].substr(119), "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=1");

    Restart(1);
    Use_Elastic(4);
    Run_Status.ib_UseLRFD = L_True;
    LRFD_Factored_Loads.i_Number_of_LRFD_Thrusts = 2;
    Use_Thrusts({5.0, 7.0});
    Compute_Section_Properties();
    EXPECT_EQ(Records("Line 4e :").size(), 2u);
    EXPECT_EQ(Plot()[0].substr(0, 5), "    2");
}

// Without thrusts nothing is computed, but Line 3e and the report line are still written.
TEST_F(Elastic_Curves, NoThrustNoCurve) {
    Use_Elastic(1);
    Axial_Thrust_List.i_Number_of_Thrusts = 0;
    Compute_Section_Properties();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    ASSERT_EQ(Plot().size(), 1u);
    EXPECT_EQ(Plot()[0].substr(0, 5), "    0");
    EXPECT_EQ(MC_Curve_Tables.i_MC_Num_Points(1, 1), 0);
    EXPECT_EQ(Report().size(), 3u);
}

// A stiffness of zero would give a pile without bending stiffness and curves of zero moment:
// the section is refused before any record is written.
TEST_F(Elastic_Curves, ZeroStiffnessIsRefused) {
    struct Case {
        const char* Name;
        double Pile_Section_Type::*Field;
        int Shape;
    };
    const Case cases[] = {
        {"elastic modulus", &Pile_Section_Type::Elastic_E, 1},
        {"moment of inertia at the top", &Pile_Section_Type::Shape_Inertia_Top, 4},
        {"moment of inertia at the bottom", &Pile_Section_Type::Shape_Inertia_Bottom, 2},
    };
    for (const Case& c : cases) {
        Restart(1);
        Pile_Section_Type& section = Use_Elastic(c.Shape);
        section.*c.Field = 0.0;
        Compute_Section_Properties();
        EXPECT_EQ(Run_Status.i_Error_Code, 271) << c.Name;
        EXPECT_TRUE(Plot().empty()) << c.Name;
        EXPECT_EQ(MC_Curve_Tables.i_MC_Num_Points(1, 1), 0) << c.Name;
        const Lines expected{"",
                             "",
                             "**** Runtime Error No. 71 ****",
                             "",
                             std::string("Problem:  The ") + c.Name + " of pile section 1 is   0.0000E+00.",
                             "          The bending curves of the section need a value greater than zero.",
                             "",
                             "Solution: Correct the data of the section in the input file.",
                             ""};
        EXPECT_EQ(Messages(), expected) << c.Name;
    }
    // the bottom inertia of a shape without bottom curves is not read
    Restart(1);
    Use_Elastic(4).Shape_Inertia_Bottom = 0.0;
    Compute_Section_Properties();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

// The curves reach 1500 E I: a stiffness whose moments pass the largest number, about 1.8E308
// (1E300 x 1E9 itself; 1E300 x 1E6 x 1500 = 1.5E309; not 1E300 x 1E-4 x 1500), is refused before
// any record is written, naming the modulus and the inertia of the end; infinite curves would
// otherwise reach the plot file.
TEST_F(Elastic_Curves, StiffnessBeyondTheLargestNumberIsRefused) {
    struct Case {
        double E, Top, Bottom;
        int Shape;
        int Code;
        const char* Problem;
    };
    const Case cases[] = {
        {1e300, 1e9, 50.0, 1, 271, "Problem:  The elastic modulus of pile section 1,   0.1000+301, times its moment of inertia"},
        {1e300, 1e-4, 1e6, 2, 271, "          at the bottom,   0.1000E+07, gives bending curves with moments beyond the largest number."},
        {1e300, 1e6, 1e6, 4, 271, "          at the top,   0.1000E+07, gives bending curves with moments beyond the largest number."},
        {1e300, 1e-4, 1e-4, 1, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Top) + " " + std::to_string(c.Bottom));
        Restart(1);
        Pile_Section_Type& section = Use_Elastic(c.Shape);
        section.Elastic_E = c.E;
        section.Shape_Inertia_Top = c.Top;
        section.Shape_Inertia_Bottom = c.Bottom;
        Compute_Section_Properties();
        EXPECT_EQ(Run_Status.i_Error_Code, c.Code);
        if (c.Code == 0) continue;
        EXPECT_TRUE(Plot().empty());
        EXPECT_EQ(MC_Curve_Tables.i_MC_Num_Points(1, 1), 0);
        EXPECT_NE(std::find(Messages().begin(), Messages().end(), c.Problem), Messages().end());
    }
}

}  // namespace
