// The property blocks of a confined rectangular pile (with its confinement lines), of a steel
// H-pile, of a shaft with a permanent casing and of one with a casing and a pipe core, against
// the lines gfortran writes for the same values and edit descriptors
// (tests/section/gfortran_concrete_steel_lines.f90); the trailing blanks of the confinement's
// stress units checked apart; the SI rupture stress and confinement units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/section_codes.h"
#include "section/section_analysis.h"
#include "section/sliced_section_fixture.h"

namespace {

using Lines = std::vector<std::string>;

std::string Trimmed(const std::string& line) {
    const std::size_t last = line.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : line.substr(0, last + 1);
}

// The first report lines, trimmed, compared line by line.
void Expect_Report_Starts_With(const Lines& expected) {
    const Lines& report = Section_Test::Report();
    ASSERT_GE(report.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(Trimmed(report[k]), expected[k]) << k;
}

class Concrete_And_Steel_Reports : public Sliced_Section_Test {
public:
    static std::string Line_Of(const std::string& prefix) {
        const Lines found = Lines_Starting(Report(), prefix);
        return found.empty() ? std::string("(none)") : found[0];
    }
};

TEST_F(Concrete_And_Steel_Reports, ConfinedRectangleBlock) {
    Pile_Section_Type& s = Use_Section(1, Section_Rectangular_Concrete, 0.0, 360.0);
    s.Section_Width = 12.0;
    s.Section_Depth = 24.0;
    s.Section_Diameter = 24.0;
    s.Concrete_Fc = 4000.0;
    s.Rebar_Fy = 60000.0;
    s.Rebar_E = 29.0e6;
    s.Cover = 2.0;
    s.b_Rebar_Rectangular = L_True;
    s.i_Number_of_Bars = 4;
    s.i_Number_of_Bundles = 4;
    s.i_Bars_per_Bundle = 1;
    s.Bar_Diameter = 1.0;
    s.Bar_Area = 0.79;
    const double x[] = {-3.5, 3.5, -3.5, 3.5};
    const double y[] = {-9.5, -9.5, 9.5, 9.5};
    for (int k = 1; k <= 4; ++k) {
        s.Section_Bar_X(k) = x[k - 1];
        s.Section_Bar_Y(k) = y[k - 1];
    }
    s.b_Confined = L_True;
    s.i_Confinement_Type = 2;
    s.i_Transverse_Bars = 1;
    s.i_Transverse_Legs_X = 2;
    s.i_Transverse_Legs_Y = 2;
    s.Transverse_Bar_Diameter = 0.375;
    s.Transverse_Bar_Area = 0.11;
    s.Transverse_Fy = 60000.0;
    s.Transverse_Spacing = 4.0;
    ASSERT_TRUE(Compute_For({0.0}));
    const Lines expected{
        "",
        "Dimensions and Properties of Rectangular Concrete Pile:",
        "-------------------------------------------------------",
        "",
        "Length of Section                                      =    30.000000 ft",
        "Depth of Section                                       =    24.000000 in",
        "Width of Section                                       =    12.000000 in",
        "Concrete Cover Thickness (to edge of long. rebar)      =     2.000000 in",
        "Number of Reinforcing Bars                             =            4 bars",
        "Yield Stress of Reinforcing Bars                       =       60000. psi",
        "Modulus of Elasticity of Reinforcing Bars              =    29000000. psi",
        "Compressive Strength of Concrete                       =        4000. psi",
        "Modulus of Rupture of Concrete                         =  -474.341649 psi",
        "Gross Area of Pile                                     =   288.000000 sq. in.",
        "Total Area of Reinforcing Steel                        =     3.160000 sq. in.",
        "Area Ratio of Steel Reinforcement                      =     1.097222 percent",
        "Confined Section",
        "Type: Hoop",
        "Number of Transverse Bars (per spacing)                =            1",
        "Spacing of Transverse Bars                             =     4.000000 in",
        "Yield Stress of Transverse Bars                        =       60000. psi",
        "Total Area of Confinement Steel                        =     0.110000 sq. in.",
        "rho_s                                                  =     0.009267",
        "ke                                                     =     0.484898",
        "f'cc                                                   =        4865. psi",
        "f'l                                                    =   134.799820 psi",
        "Epsilon cc                                             =     0.004163",
        "Epsilon cu                                             =     0.018399",
        "r                                                      =     1.479683",
    };
    Expect_Report_Starts_With(expected);
    // the confinement's stresses keep the four characters of the unit label
    EXPECT_EQ(Report()[24], Trimmed(Report()[24]) + " ");
    EXPECT_EQ(Report()[8], Trimmed(Report()[8]) + "   ");  // " bars   "
}

TEST_F(Concrete_And_Steel_Reports, HPileStrongAxisBlock) {
    Pile_Section_Type& s = Use_Section(1, Section_H_Strong_Axis, 0.0, 360.0);
    s.Section_Width = 14.585;
    s.Section_Depth = 13.61;
    s.Flange_Thickness = 0.505;
    s.Web_Thickness = 0.505;
    s.Steel_Fy = 50000.0;
    s.Steel_E = 29.0e6;
    ASSERT_TRUE(Compute_For({0.0}));
    const Lines expected{
        // H-pile strong axis, US
        "",
        "Dimensions and Properties of Steel H Strong Axis:",
        "---------------------------------------------",
        "",
        "Length of Section                                      =    30.000000 ft",
        "Flange Width                                           =    14.585000 in",
        "Section Depth                                          =    13.610000 in",
        "Flange Thickness                                       =     0.505000 in",
        "Web Thickness                                          =     0.505000 in",
        "Yield Stress of Pipe                                   =    50.000000 ksi",
        "Elastic Modulus                                        =       29000. ksi",
        "Cross-sectional Area                                   =    21.093850 sq. in.",
        "Moment of Inertia                                      =   716.968371 in^4",
        "Elastic Bending Stiffness                              =    20792083. kip-in^2",
        "Plastic Modulus, Z                                     =   116.567345in^3",
        "Plastic Moment Capacity = Fy Z                         =        5828.in-kip",
    };
    Expect_Report_Starts_With(expected);
}

// The cased shaft of the drilled-shaft block: the bars on their circle within the casing.
TEST_F(Concrete_And_Steel_Reports, CasedShaftBlock) {
    Pile_Section_Type& s = Use_Drilled_Shaft(36.0, 12, 1.128, 1.0);
    s.i_Section_Type = Section_Cased_Shaft;
    s.Wall_Thickness = 0.5;
    s.Steel_Fy = 36000.0;
    s.Steel_E = 29.0e6;
    ASSERT_TRUE(Compute_For({0.0}));
    const Lines expected{
        "",
        "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:",
        "------------------------------------------------------------------------------",
        "",
        "Length of Section                                      =    30.000000 ft",
        "Outer Diameter of Casing                               =    36.000000 in",
        "Concrete Cover Thickness Inside Casing                 =     3.000000 in",
        "Casing Wall Thickness                                  =     0.500000 in",
        "Moment of Inertia of Steel Casing                      =        8786. in^4",
        "Yield Stress of Casing                                 =       36000. psi",
        "Elastic Modulus of Casing                              =    29000000. psi",
        "Number of Reinforcing Bars                             =           12 bars",
        "Area of Single Reinforcing Bar                         =     1.000000 sq. in.",
        "Edge-to-Edge Bar Spacing                               =     6.085804 in",
        "Maximum Concrete Aggregate Size                        =     0.750000 in",
        "Ratio of Bar Spacing to Aggregate Size                 =         8.11",
        "Offset of Center of Rebar Cage from Center of Pile     =       0.0000 in",
        "Yield Stress of Reinforcing Bars                       =       60000. psi",
        "Modulus of Elasticity of Reinforcing Bars              =    29000000. psi",
        "Gross Area of Pile                                     =        1018. sq. in.",
        "Area of Concrete                                       =   950.112750 sq. in.",
        "Cross-sectional Area of Steel Casing                   =    55.763270 sq. in.",
        "Area of All Steel (Casing and Bars)                    =    67.763270 sq. in.",
        "Area Ratio of All Steel to Gross Area of Pile          =         6.66 percent",
    };
    Expect_Report_Starts_With(expected);
}

// The same shaft with a filled pipe core: the core's ring is taken out of the concrete.
TEST_F(Concrete_And_Steel_Reports, CoredShaftBlock) {
    Pile_Section_Type& s = Use_Drilled_Shaft(36.0, 12, 1.128, 1.0);
    s.i_Section_Type = Section_Cased_Shaft_With_Core;
    s.Wall_Thickness = 0.5;
    s.Steel_Fy = 36000.0;
    s.Steel_E = 29.0e6;
    s.i_Core_Type = 0;
    s.b_Pipe_Shape = L_True;
    s.b_Core_Filled = L_True;
    s.Core_Diameter = 12.75;
    s.Core_Wall_Thickness = 0.5;
    s.Core_Fy = 50000.0;
    s.Core_E = 29.0e6;
    ASSERT_TRUE(Compute_For({0.0}));
    const Lines expected{
        "",
        "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Pipe Core:",
        "------------------------------------------------------------------------------------",
        "",
        "Length of Section                                      =    30.000000 ft",
        "Outside Diameter of Casing                             =    36.000000 in",
        "Concrete Cover Thickness Inside Casing                 =     3.000000 in",
        "Casing Wall Thickness                                  =     0.500000 in",
        "Moment of Inertia of Steel Casing                      =        8786. in^4",
        "Outside Diameter of Core                               =    12.750000 in",
        "Core Wall Thickness                                    =     0.500000 in",
        "Moment of Inertia of Steel Core/Insert                 =   361.543932 in^4",
        "Yield Stress of Casing                                 =       36000. psi",
        "Elastic Modulus of Casing                              =    29000000. psi",
        "Yield Stress of Core/Insert                            =       50000. psi",
        "Elastic Modulus of Core/Insert                         =    29000000. psi",
        "Number of Reinforcing Bars                             =           12 bars",
        "Area of Single Reinforcing Bar                         =     1.000000 sq. in.",
        "Area of All Reinforcing Bars                           =    12.000000 sq. in.",
        "Edge-to-Edge Bar Spacing                               =     6.085804 in",
        "Maximum Concrete Aggregate Size                        =     0.750000 in",
        "Ratio of Bar Spacing to Aggregate Size                 =         8.11",
        "Offset of Center of Rebar Cage from Center of Pile     =       0.0000 in",
        "Yield Stress of Reinforcing Bars                       =       60000. psi",
        "Modulus of Elasticity of Reinforcing Bars              =    29000000. psi",
        "Gross Area of Pile                                     =        1018. sq. in.",
        "Area of Concrete                                       =   930.870495 sq. in.",
        "Cross-sectional Area of Steel Casing                   =    55.763270 sq. in.",
        "Cross-sectional Area of Steel Core/Insert              =    19.242255 sq. in.",
        "Area of All Steel (Casing, Core/Insert, and Bars)      =    87.005525 sq. in.",
        "Area Ratio of All Steel to Gross Area                  =         8.55 percent",
        "",
        "Note that the core is assumed to be filled with concrete.",
    };
    Expect_Report_Starts_With(expected);
}

// SI: the modulus of rupture -51.7106796825 sqrt(1000 f'c / 6894.757291) kPa (gfortran writes
// -3270.47 in F11.0 as "-3270."), and the confinement's stresses with the eight characters of
// the section stress label.
TEST_F(Concrete_And_Steel_Reports, SIRectangleRuptureAndConfinementUnits) {
    Restart(2);
    Pile_Section_Type& s = Use_Section(1, Section_Rectangular_Concrete, 0.0, 9.0);
    s.Section_Width = 0.3;
    s.Section_Depth = 0.6;
    s.Section_Diameter = 0.3;
    s.Concrete_Fc = 27579.03;
    s.Rebar_Fy = 413685.4;
    s.Rebar_E = 2.0e8;
    s.Cover = 0.05;
    s.i_Number_of_Bars = 4;
    const double x[] = {-0.1, 0.1, -0.1, 0.1};
    const double y[] = {-0.24, -0.24, 0.24, 0.24};
    for (int k = 1; k <= 4; ++k) {
        s.Section_Bar_X(k) = x[k - 1];
        s.Section_Bar_Y(k) = y[k - 1];
        s.Section_Bar_Diameter(k) = 0.025;
        s.Section_Bar_Area(k) = 0.0005;
    }
    s.b_Confined = L_True;
    s.b_Rebar_Rectangular = L_True;
    s.i_Confinement_Type = 2;
    s.i_Transverse_Bars = 1;
    s.i_Transverse_Legs_X = 2;
    s.i_Transverse_Legs_Y = 2;
    s.Transverse_Bar_Diameter = 0.01;
    s.Transverse_Bar_Area = 0.0000785;
    s.Transverse_Fy = 413685.4;
    s.Transverse_Spacing = 0.1;
    ASSERT_TRUE(Compute_For({0.0}));
    EXPECT_EQ(Trimmed(Line_Of("Modulus of Rupture of Concrete")),
              "Modulus of Rupture of Concrete                         =       -3270. kPa");
    const std::string fcc = Line_Of("f'cc");
    ASSERT_GT(fcc.size(), 8u);
    EXPECT_EQ(fcc.substr(fcc.size() - 9), " kPa     ");
}

}  // namespace
