// The section driver's branches of drilled shafts and steel pipes: the codes and curve options
// of the type, the working data loaded from the section record (US stresses in ksi), the bars
// placed again on their circle with the cage offset, and the refusals: a bar
// count that cannot be divided into bundles, a failed placement, the elastoplastic option.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/section_codes.h"
#include "section/mc_request.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/sliced_section_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class Sliced_Section_Driver : public Sliced_Section_Test {};

TEST_F(Sliced_Section_Driver, DrilledShaftCodesAndWorkingData) {
    Pile_Section_Type& s = Use_Acceptance_Shaft();
    s.b_Adjust_Softening = L_True;
    s.Cage_Offset = 1.5;
    Section_Materials.Conc_Prestrain = 1e-3;  // left by an earlier prestressed section
    ASSERT_TRUE(Compute_For({0.0}));
    const Section_Codes_Type& c = Section_Codes;
    EXPECT_EQ(Run_Status.i_Section_Kind, 2);
    EXPECT_EQ(c.i_Section_Shape, Shape_Drilled_Shaft);
    EXPECT_EQ(c.i_Material_Kind, Material_Concrete);
    EXPECT_EQ(c.i_Reinforcement_Kind, Reinforcement_Bars);
    EXPECT_EQ(c.i_Concrete_Model, Concrete_Model_Standard);
    EXPECT_EQ(c.i_Core_Concrete_Model, Concrete_Model_None);
    EXPECT_TRUE(Is_True(MC_Request.b_MC_Monotone));
    EXPECT_FALSE(Is_True(MC_Request.b_MC_Elastoplastic));
    const Section_Materials_Type& m = Section_Materials;
    EXPECT_EQ(m.Conc_Fc, 4.0);
    EXPECT_EQ(m.Bar_Fy, 60.0);
    EXPECT_EQ(m.Bar_Es, 29000.0);
    EXPECT_EQ(m.Conc_Prestrain, 0.0);
    const Section_Geometry_Type& g = Section_Geometry;
    EXPECT_EQ(g.Outer_Depth, 36.0);
    EXPECT_EQ(g.NumBars, 12);
    EXPECT_EQ(g.Aggregate_Size, 0.75);
    EXPECT_EQ(g.Single_Bar_Area, 1.0);
    EXPECT_EQ(g.i_Work_Bars_per_Bundle, 1);
    EXPECT_TRUE(Is_True(g.b_Work_Rebar_Circle));
    EXPECT_TRUE(Is_True(g.b_Cage_Offset));
    // bars on radius (36 - 1.128)/2 - 3; the working list carries the offset, the record not
    const double R = (36.0 - 1.128) / 2.0 - 3.0;
    for (int k = 1; k <= 12; ++k) {
        const double theta = (k - 1) * 6.283185307179586 / 12.0;
        EXPECT_NEAR(s.Section_Bar_Y(k), R * std::sin(theta), 1e-12) << k;
        EXPECT_NEAR(g.Ybar(k), R * std::sin(theta) + 1.5, 1e-12) << k;
        EXPECT_NEAR(g.Xbar(k), R * std::cos(theta), 1e-12) << k;
        EXPECT_EQ(g.Dbar(k), 1.128);
        EXPECT_EQ(g.BarArea(k), 1.0);
    }
}

// SI strengths stay in kPa; the concrete set-up takes the strength to ksi and back, so that
// 27579.03 becomes 27579.029999999995, while the bar values come back as they were.
TEST_F(Sliced_Section_Driver, DrilledShaftInSIKeepsKilopascals) {
    Restart(2);
    Pile_Section_Type& s = Use_Drilled_Shaft(0.9144, 12, 0.02865, 645.16e-6);
    s.Concrete_Fc = 27579.03;
    s.Rebar_Fy = 413685.4;
    s.Rebar_E = 199947961.0;
    s.Cover = 0.0762;
    s.Section_Length = 9.144;
    ASSERT_TRUE(Compute_For({0.0}));
    EXPECT_EQ(Section_Materials.Conc_Fc, 27579.029999999995);
    EXPECT_EQ(Section_Materials.Bar_Fy, 413685.4);
    EXPECT_NEAR(Section_Strain_State.Nominal_Tensile_Capacity, -413685.4 * 12 * 645.16e-6, 1e-6);
    EXPECT_GT(Points(1), 1);
}

TEST_F(Sliced_Section_Driver, SteelPipeCodesAndWorkingData) {
    Use_Steel_Pipe(24.0, 0.5);
    Section_Geometry.NumBars = 7;  // left by an earlier section
    ASSERT_TRUE(Compute_For({0.0}));
    const Section_Codes_Type& c = Section_Codes;
    EXPECT_EQ(Run_Status.i_Section_Kind, 5);
    EXPECT_EQ(c.i_Section_Shape, Shape_Steel_Pipe_Pile);
    EXPECT_EQ(c.i_Material_Kind, Material_Steel);
    EXPECT_EQ(c.i_Reinforcement_Kind, Reinforcement_Structural_Steel);
    EXPECT_EQ(c.i_Concrete_Model, Concrete_Model_None);
    EXPECT_EQ(MC_Request.MC_Steel_Area, 0.7853981633974483 * (24.0 * 24.0 - 23.0 * 23.0));
    EXPECT_EQ(MC_Request.MC_Steel_Half_Depth, 12.0);
    EXPECT_EQ(MC_Request.MC_Steel_Fy, 36000.0);
    EXPECT_EQ(MC_Request.MC_Steel_E, 29.0e6);
    EXPECT_EQ(Section_Materials.Casing_Fy, 36.0);
    EXPECT_EQ(Section_Materials.Casing_E, 29000.0);
    EXPECT_EQ(Section_Geometry.Casing_Wall, 0.5);
    EXPECT_EQ(Section_Geometry.NumBars, 0);
    EXPECT_NEAR(Pile_Section(1).Pn_Compression, 36.913714 * 36000.0, 1.0);
    EXPECT_EQ(Pile_Section(1).Pn_Tension, -Pile_Section(1).Pn_Compression);
}

// Refusals that end the section before its block: a
// circle of bars with no bars per bundle would be divided by zero (Runtime Error 43, the placer's
// block); a bar wider than the pile fails its placement (Runtime Error 39).
TEST_F(Sliced_Section_Driver, RefusalsEndTheSectionBeforeItsBlock) {
    struct Case {
        const char* Name;
        int Code;
        std::string First_Line;  // of the report
    };
    const Case cases[] = {
        {"bundle", 243, "**** Runtime Error No. 43 ****"},
        {"wide bar", 239, "**** Runtime Error No. 39 ****"},
    };
    for (const Case& c : cases) {
        Restart(1);
        Pile_Section_Type& s = Use_Acceptance_Shaft();
        const std::string name = c.Name;
        if (name == "bundle") s.i_Bars_per_Bundle = 0;
        if (name == "wide bar") s.Bar_Diameter = 40.0;
        EXPECT_FALSE(Compute_For({0.0})) << c.Name;
        EXPECT_EQ(Run_Status.i_Error_Code, c.Code) << c.Name;
        ASSERT_FALSE(Report().empty()) << c.Name;
        EXPECT_EQ(Report()[0], c.First_Line) << c.Name;
        for (const std::string& line : Report()) EXPECT_EQ(line.find("Dimensions and Properties"), std::string::npos);
        EXPECT_EQ(Points(1), 0) << c.Name;
    }
}

// A concrete strength from which the concrete law cannot be formed (below 56.25 psi with bars)
// ends the section with Runtime Error 71 before its block, naming the strength as entered and
// the least one; a strength not above zero with the block of a value not above zero.
TEST_F(Sliced_Section_Driver, ConcreteStrengthWithoutALawIsRefused) {
    struct Case {
        double Fc;  // psi
        Lines Problem;
    };
    const Case cases[] = {
        {50.0,
         {"Problem:  The compressive strength of concrete of pile section 1 is   0.5000E+02 psi.",
          "          The stress-strain law of the concrete needs a strength of at least",
          "            0.5625E+02 psi, at which the modulus of rupture equals the strength."}},
        {0.0, {"Problem:  The compressive strength of concrete of pile section 1 is   0.0000E+00.",
               "          The bending curves of the section need a value greater than zero."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fc);
        Restart(1);
        Pile_Section_Type& s = Use_Acceptance_Shaft();
        s.Concrete_Fc = c.Fc;
        EXPECT_FALSE(Compute_For({0.0}));
        EXPECT_EQ(Run_Status.i_Error_Code, 271);
        ASSERT_GE(Report().size(), 4 + c.Problem.size());
        EXPECT_EQ(Report()[2], "**** Runtime Error No. 71 ****");
        EXPECT_EQ(Lines(Report().begin() + 4, Report().begin() + 4 + static_cast<long>(c.Problem.size())), c.Problem);
        for (const std::string& line : Report()) EXPECT_EQ(line.find("Dimensions and Properties"), std::string::npos);
        EXPECT_EQ(Points(1), 0);
    }
    // 56.25 psi itself forms the law
    Restart(1);
    Use_Acceptance_Shaft().Concrete_Fc = 56.25;
    Compute_For({0.0});
    EXPECT_NE(Run_Status.i_Error_Code, 271);
}

// A bar of negative area, and an aggregate size below zero or too small to divide the bar spacing
// by (a subnormal 1E-320 in), end the section with Runtime Error 71 before its block.
TEST_F(Sliced_Section_Driver, BarAreaAndAggregateSizeWithoutMeaningAreRefused) {
    struct Case {
        const char* Name;
        double Bar_Area, Aggregate;
        std::string Problem;
    };
    const Case cases[] = {
        {"negative bar area", -1.0, 0.75, "Problem:  The area of each reinforcing bar of pile section 1 is  -0.1000E+01."},
        {"bar area of -1E308", -1e308, 0.75, "Problem:  The area of each reinforcing bar of pile section 1 is  -0.1000+309."},
        {"negative aggregate", 1.0, -0.75, "Problem:  The maximum aggregate size of pile section 1 is  -0.7500E+00 in."},
        {"subnormal aggregate", 1.0, 1e-320, "Problem:  The maximum aggregate size of pile section 1 is   0.1000-319 in."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart(1);
        Pile_Section_Type& s = Use_Acceptance_Shaft();
        s.Bar_Area = c.Bar_Area;
        s.Max_Aggregate = c.Aggregate;
        EXPECT_FALSE(Compute_For({0.0}));
        EXPECT_EQ(Run_Status.i_Error_Code, 271);
        ASSERT_GE(Report().size(), 5u);
        EXPECT_EQ(Report()[2], "**** Runtime Error No. 71 ****");
        EXPECT_EQ(Report()[4], c.Problem);
        for (const std::string& line : Report()) EXPECT_EQ(line.find("Dimensions and Properties"), std::string::npos);
    }
    // no aggregate size given: no ratio, and the section runs; so does a bar of no area
    Restart(1);
    Use_Acceptance_Shaft().Max_Aggregate = 0.0;
    EXPECT_TRUE(Compute_For({0.0}));
    Restart(1);
    Use_Acceptance_Shaft().Bar_Area = 0.0;
    EXPECT_TRUE(Compute_For({0.0}));
}

}  // namespace
