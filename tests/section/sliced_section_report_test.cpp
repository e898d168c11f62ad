// The report blocks of drilled shafts and steel pipes: the property block, the axial capacities
// and the bar positions, against the lines gfortran writes for the same values and edit
// descriptors (tests/section/gfortran_sliced_section_lines.f90); the trailing blanks of fixed
// texts and unit labels checked apart. Also the clear spacing of bars by the worked examples.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/section_codes.h"
#include "section/bar_positions_report.h"
#include "section/section_analysis.h"
#include "section/section_fixture.h"
#include "section/section_geometry.h"

namespace {

using Lines = std::vector<std::string>;

std::string Trimmed(const std::string& line) {
    const std::size_t last = line.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : line.substr(0, last + 1);
}

Lines Trimmed(const Lines& lines) {
    Lines trimmed;
    for (const std::string& line : lines) trimmed.push_back(Trimmed(line));
    return trimmed;
}

// Line by line, so that a difference names its line: the report opens with the expected lines
// (the moment-curvature blocks follow them).
void Expect_Lines(const Lines& actual, const Lines& expected) {
    EXPECT_GE(actual.size(), expected.size());
    for (std::size_t k = 0; k < actual.size() && k < expected.size(); ++k) EXPECT_EQ(actual[k], expected[k]) << k;
}

// The line of the report that starts with prefix.
std::string Line_Starting(const std::string& prefix) {
    for (const std::string& line : Section_Test::Report())
        if (line.rfind(prefix, 0) == 0) return line;
    return "(none)";
}

class Sliced_Section_Report : public Section_Test {
public:
    // The 36 in shaft of twelve #9 bars in a circle (US units as the reader stores them).
    static Pile_Section_Type& Use_Drilled_Shaft() {
        Pile_Section_Type& s = Use_Section(1, Section_Drilled_Shaft, 0.0, 360.0);
        s.Section_Diameter = 36.0;
        s.Concrete_Fc = 4000.0;
        s.Max_Aggregate = 0.75;
        s.Rebar_Fy = 60000.0;
        s.Rebar_E = 29.0e6;
        s.b_Rebar_Circle = L_True;
        s.i_Number_of_Bundles = 12;
        s.i_Bars_per_Bundle = 1;
        s.i_Number_of_Bars = 12;
        s.Bar_Diameter = 1.128;
        s.Bar_Area = 1.0;
        s.Cover = 3.0;
        for (int k = 1; k <= 12; ++k) {
            s.Section_Bar_Diameter(k) = 1.128;
            s.Section_Bar_Area(k) = 1.0;
        }
        return s;
    }
    static Pile_Section_Type& Use_Steel_Pipe(double D, double t, double fy, double e, double length) {
        Pile_Section_Type& s = Use_Section(1, Section_Steel_Pipe, 0.0, length);
        s.Section_Diameter = D;
        s.Wall_Thickness = t;
        s.Steel_Fy = fy;
        s.Steel_E = e;
        return s;
    }
};

TEST_F(Sliced_Section_Report, DrilledShaftBlocksAsGfortranWritesThem) {
    Use_Drilled_Shaft();
    Use_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const Lines expected{
        "",
        "Dimensions and Properties of Drilled Shaft (Bored Pile):",
        "--------------------------------------------------------",
        "",
        "Length of Section                                      =    30.000000 ft",
        "Shaft Diameter                                         =    36.000000 in",
        "Concrete Cover Thickness (to edge of long. rebar)      =     3.000000 in",
        "Number of Reinforcing Bars                             =           12 bars",
        "Yield Stress of Reinforcing Bars                       =       60000. psi",
        "Modulus of Elasticity of Reinforcing Bars              =    29000000. psi",
        "Gross Area of Shaft                                    =        1018. sq. in.",
        "Total Area of Reinforcing Steel                        =    12.000000 sq. in.",
        "Area Ratio of Steel Reinforcement                      =         1.18 percent",
        "Edge-to-Edge Bar Spacing                               =     6.344623 in",
        "Maximum Concrete Aggregate Size                        =     0.750000 in",
        "Ratio of Bar Spacing to Aggregate Size                 =         8.46",
        "Offset of Center of Rebar Cage from Center of Pile     =       0.0000 in",
        "",
        "Axial Structural Capacities:",
        "----------------------------",
        "",
        "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     4139.978 kips",
        "Tensile Load for Cracking of Concrete                  =     -458.502 kips",
        "Nominal Axial Tensile Capacity                         =     -720.000 kips",
        "",
        "",
        "Reinforcing Bar Dimensions and Positions Used in Computations:",
        "",
        "     Bar          Bar Diam.      Bar Area          X              Y",
        "    Number         inches         sq. in.        inches         inches",
        "  ----------     ----------     ----------     ----------     ----------",
        "      1            1.128000       1.000000      14.436000        0.00000",
        "      2            1.128000       1.000000      12.501943       7.218000",
        "      3            1.128000       1.000000       7.218000      12.501943",
        "      4            1.128000       1.000000        0.00000      14.436000",
        "      5            1.128000       1.000000      -7.218000      12.501943",
        "      6            1.128000       1.000000     -12.501943       7.218000",
        "      7            1.128000       1.000000     -14.436000        0.00000",
        "      8            1.128000       1.000000     -12.501943      -7.218000",
        "      9            1.128000       1.000000      -7.218000     -12.501943",
        "     10            1.128000       1.000000        0.00000     -14.436000",
        "     11            1.128000       1.000000       7.218000     -12.501943",
        "     12            1.128000       1.000000      12.501943      -7.218000",
        "",
        "",
        "NOTE: The positions of the above rebars were computed by Veska",
        "",
        "Minimum spacing between any two bars not equal to zero =  6.345 inches",
        "between bars 10 and 11.",
        "",
        "Ratio of bar spacing to maximum aggregate size = 8.46",
        "",
    };
    Expect_Lines(Trimmed(Report()), expected);
    // the count's word and the force label keep their blanks; the table header is 72 wide
    EXPECT_EQ(Line_Starting("Number of Reinforcing Bars").size(), 77u);
    EXPECT_EQ(Line_Starting("Nominal Axial Tensile Capacity").substr(69), " kips    ");
    EXPECT_EQ(Line_Starting("     Bar          Bar Diam.").size(), 72u);
    EXPECT_EQ(Line_Starting("    Number         inches").size(), 72u);
}

TEST_F(Sliced_Section_Report, SteelPipeBlocksAsGfortranWritesThem) {
    struct Case {
        int Units;
        double D, t, Fy, E, Length;  // as the reader stores them
        Lines Expected;
    };
    const Case cases[] = {
        {1, 24.0, 0.5, 36000.0, 29.0e6, 360.0, {
                "",
                "Dimensions and Properties of Steel Pipe Pile:",
                "---------------------------------------------",
                "",
                "Length of Section                                      =    30.000000 ft",
                "Outer Diameter of Pipe                                 =    24.000000 in",
                "Pipe Wall Thickness                                    =     0.500000 in",
                "Yield Stress of Pipe                                   =    36.000000 ksi",
                "Elastic Modulus                                        =       29000. ksi",
                "Cross-sectional Area                                   =    36.913714 sq. in.",
                "Moment of Inertia                                      =        2549. in^4",
                "Elastic Bending Stiffness                              =    73931247. kip-in^2",
                "Plastic Modulus, Z                                     =   276.166667in^3",
                "Plastic Moment Capacity = Fy Z                         =        9942.in-kip",
                "",
                "Axial Structural Capacities:",
                "----------------------------",
                "",
                "Nom. Axial Structural Capacity = Fy As                 =     1328.894 kips",
                "Nominal Axial Tensile Capacity                         =    -1328.894 kips",
                "",
                "",
        }},
        {2, 0.6096, 0.0127, 248211.262476, 199947961.439, 9.144, {
                "",
                "Dimensions and Properties of Steel Pipe Pile:",
                "---------------------------------------------",
                "",
                "Length of Section                                      =     9.144000 m",
                "Outer Diameter of Pipe                                 =     0.609600 m",
                "Pipe Wall Thickness                                    =     0.012700 m",
                "Yield Stress of Pipe                                   =      248211. kPa",
                "Elastic Modulus                                        =   199947961. kPa",
                "Cross-sectional Area                                   =     0.023815 sq. m",
                "Moment of Inertia                                      =     0.001061 m^4",
                "Elastic Bending Stiffness                              =      212169. kN-m^2",
                "Plastic Modulus, Z                                     =     0.004526m^3",
                "Plastic Moment Capacity = Fy Z                         =        1123.kN-m",
                "",
                "Axial Structural Capacities:",
                "----------------------------",
                "",
                "Nom. Axial Structural Capacity = Fy As                 =     5911.214 kN",
                "Nominal Axial Tensile Capacity                         =    -5911.214 kN",
                "",
                "",
        }},
    };
    for (const Case& c : cases) {
        Restart(c.Units);
        Use_Steel_Pipe(c.D, c.t, c.Fy, c.E, c.Length);
        Use_Thrusts({0.0});
        Compute_Section_Properties();
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << c.Units;
        Expect_Lines(Trimmed(Report()), c.Expected);
        EXPECT_EQ(Line_Starting("Nominal Axial Tensile Capacity").size(), 78u) << c.Units;
    }
}

// The bar table of an SI shaft: metres in its header, the spacing in millimetres.
TEST_F(Sliced_Section_Report, SIShaftSpacingInMillimetres) {
    Restart(2);
    Pile_Section_Type& s = Use_Drilled_Shaft();
    s.Section_Diameter = 0.9144;
    s.Section_Length = 9.144;
    s.Bar_Diameter = 0.02865;
    s.Bar_Area = 645.16e-6;
    s.Cover = 0.0762;
    s.Max_Aggregate = 0.01905;
    s.Concrete_Fc = 27579.03;
    s.Rebar_Fy = 413685.4;
    s.Rebar_E = 199947961.0;
    Use_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Trimmed(Line_Starting("    Number")), "    Number         meters         sq. m.         meters         meters");
    EXPECT_EQ(Line_Starting("Minimum spacing"), "Minimum spacing between any two bars not equal to zero = 161.15 millimeters");
    EXPECT_EQ(Line_Starting("between bars"), "between bars 10 and 11.");
    EXPECT_EQ(Line_Starting("Ratio of bar spacing"), "Ratio of bar spacing to maximum aggregate size = 8.46");
}

// A shaft whose bars were placed by the user shows each bar's own area and the user's note; with
// a cage offset, the offset note.
TEST_F(Sliced_Section_Report, UserBarsHaveTheirOwnAreasAndNote) {
    for (double offset : {0.0, 2.0}) {
        Restart(1);
        Pile_Section_Type& s = Use_Drilled_Shaft();
        s.b_Rebar_Circle = L_False;
        s.i_Number_of_Bars = 2;
        s.Cage_Offset = offset;
        s.Section_Bar_Area(2) = 0.79;
        s.Section_Bar_X(1) = -10.0;
        s.Section_Bar_X(2) = 10.0;
        Use_Thrusts({0.0});
        Compute_Section_Properties();
        ASSERT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_EQ(Trimmed(Line_Starting("      2")), "      2            1.128000       0.790000      10.000000        0.00000");
        EXPECT_EQ(Line_Starting("NOTE:"), offset == 0.0 ? "NOTE: The positions of the above rebars were input by the user"
                                                        : "NOTE: The positions of the above rebars were input by the user and offset was applied");
        EXPECT_EQ(Line_Starting("Total Area of Reinforcing Steel"),
                  "Total Area of Reinforcing Steel                        =     1.790000 sq. in.");
        // no circle: no cover, spacing or aggregate lines
        EXPECT_EQ(Line_Starting("Edge-to-Edge"), "(none)");
        EXPECT_EQ(Line_Starting("Concrete Cover"), "(none)");
    }
}

// The worked examples of the clear spacing.
TEST_F(Sliced_Section_Report, ClearSpacingOfTheWorkedExamples) {
    struct Case {
        std::vector<double> X, Y;
        bool Bundles;
        double S;
        int I, J;
    };
    const Case cases[] = {
        {{0.0, 20.0, 5.0, 6.5}, {0.0, 0.0, 0.0, 0.0}, false, 0.5, 3, 4},
        {{0.0, 5.0, 10.0, 15.0}, {0.0, 0.0, 0.0, 0.0}, false, 4.0, 1, 2},
        // three bundles of two touching bars: the pairs within a bundle are never taken
        {{0.0, 1.0, 10.0, 11.0, 20.0, 21.0}, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}, true, 8.0, 2, 3},
        // all bars on one point: the first pair of the order of visit
        {{0.0, 0.0}, {0.0, 0.0}, false, -1.0, 1, 2},
    };
    for (const Case& c : cases) {
        Restart(1);
        Section_Geometry_Type& g = Section_Geometry;
        g.NumBars = static_cast<int>(c.X.size());
        g.b_Work_Rebar_Circle = c.Bundles ? L_True : L_False;
        g.i_Work_Bars_per_Bundle = c.Bundles ? 2 : 1;
        for (int k = 1; k <= g.NumBars; ++k) {
            g.Xbar(k) = c.X[k - 1];
            g.Ybar(k) = c.Y[k - 1];
            g.Dbar(k) = 1.0;
        }
        double S = 0.0;
        int I = 0;
        int J = 0;
        fn_Min_Bar_Clear_Spacing(S, I, J);
        EXPECT_DOUBLE_EQ(S, c.S);
        EXPECT_EQ(I, c.I);
        EXPECT_EQ(J, c.J);
    }
}

}  // namespace
