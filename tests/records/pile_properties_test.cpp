// The pile's values at a depth (property points, tapered elastic shapes) and the distributed
// load at a node, each checked against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_properties.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "support/reset_records.h"

namespace {

Pile_Property_Points_Type& P = Pile_Property_Points;
const Analysis_Scalars_Type& A = Analysis_Scalars;

constexpr double Pi = 3.141592653589793;

class Pile_Properties : public ::testing::Test {
protected:
    void SetUp() override { Reset_All_Records(); }

    static void Set_Point(int p, double x, double diameter, double width, double inertia, double modulus, double area) {
        P.XProp(p) = x;
        P.Prop_Diameter(p) = diameter;
        P.Prop_Width(p) = width;
        P.Prop_Inertia(p) = inertia;
        P.Prop_Modulus(p) = modulus;
        P.Prop_Area(p) = area;
    }

    // Two drilled-shaft sections: 0-120 tapering 30 to 24, 120-300 of 18.
    static void Two_Shafts() {
        Pile_Section(1).i_Section_Type = Section_Drilled_Shaft;
        Pile_Section(2).i_Section_Type = Section_Drilled_Shaft;
        Analysis_Scalars.i_Number_of_Property_Points = 4;
        Set_Point(1, 0.0, 30.0, 0.0, 40000.0, 3.0e6, 700.0);
        Set_Point(2, 120.0, 24.0, 0.0, 16000.0, 3.0e6, 450.0);
        Set_Point(3, 120.0, 18.0, 0.0, 5000.0, 4.0e6, 250.0);
        Set_Point(4, 300.0, 18.0, 0.0, 5000.0, 4.0e6, 250.0);
    }

    // One elastic section of type 11 from 0 to 100 with the given shape and end values; the
    // property points carry the end areas and inertias, as the section reader leaves them.
    static Pile_Section_Type& Elastic_Section(int shape, double wt, double wb, double tt, double tb, double ai, double ab,
                                              double ii, double ib) {
        Pile_Section_Type& s = Pile_Section(1);
        s.i_Section_Type = Section_Elastic;
        s.i_Elastic_Shape = shape;
        s.Elastic_E = 2.0e6;
        s.Shape_Width_Top = wt;
        s.Shape_Width_Bottom = wb;
        s.Shape_Depth_Top = tt;
        s.Shape_Depth_Bottom = tb;
        s.Shape_Area_Top = ai;
        s.Shape_Area_Bottom = ab;
        s.Shape_Inertia_Top = ii;
        s.Shape_Inertia_Bottom = ib;
        Analysis_Scalars.i_Number_of_Property_Points = 2;
        Set_Point(1, 0.0, wt, 0.0, ii, 2.0e6, ai);
        Set_Point(2, 100.0, wb, 0.0, ib, 2.0e6, ab);
        return s;
    }
};

TEST_F(Pile_Properties, ASectionBoundaryGivesTheUpperSectionsBottom) {
    Two_Shafts();
    Analysis_Scalars.Width_at_Depth = -5.0;
    Get_Pile_Properties_at_Depth(120.0);
    EXPECT_EQ(A.Diameter_at_Depth, 24.0);
    EXPECT_EQ(A.Inertia_at_Depth, 16000.0);
    EXPECT_EQ(A.Area_at_Depth, 450.0);
    EXPECT_EQ(A.EI_at_Depth, 3.0e6 * 16000.0);
    EXPECT_EQ(A.Width_at_Depth, -5.0);  // a point's values leave the width alone
}

TEST_F(Pile_Properties, InsideASectionTheValuesAreLinear) {
    Two_Shafts();
    Get_Pile_Properties_at_Depth(30.0);  // a quarter of the way down section 1
    EXPECT_DOUBLE_EQ(A.Diameter_at_Depth, 28.5);
    EXPECT_DOUBLE_EQ(A.Inertia_at_Depth, 34000.0);
    EXPECT_DOUBLE_EQ(A.Area_at_Depth, 637.5);
    EXPECT_DOUBLE_EQ(A.EI_at_Depth, 3.0e6 * 34000.0);
    EXPECT_EQ(A.Width_at_Depth, 0.0);
}

TEST_F(Pile_Properties, BelowTheTipAndAtTheTipTheLastPointStands) {
    Two_Shafts();
    const double depths[] = {300.0, 400.0};
    for (double x : depths) {
        Analysis_Scalars.Width_at_Depth = -5.0;
        Get_Pile_Properties_at_Depth(x);
        EXPECT_EQ(A.Diameter_at_Depth, 18.0) << x;
        EXPECT_EQ(A.EI_at_Depth, 4.0e6 * 5000.0) << x;
        EXPECT_EQ(A.Width_at_Depth, -5.0) << x;
    }
}

TEST_F(Pile_Properties, NoPropertyPointsMeansNoPile) {
    Two_Shafts();
    Analysis_Scalars.i_Number_of_Property_Points = 0;
    Get_Pile_Properties_at_Depth(50.0);
    EXPECT_EQ(A.Diameter_at_Depth, 0.0);
    EXPECT_EQ(A.Inertia_at_Depth, 0.0);
    EXPECT_EQ(A.Area_at_Depth, 0.0);
    EXPECT_EQ(A.EI_at_Depth, 0.0);
}

TEST_F(Pile_Properties, TaperedRectangleFollowsItsShape) {
    // 12 x 10 at the top, 24 x 20 at the bottom: A = W t, I = W t^3 / 12 at both ends.
    Elastic_Section(1, 12.0, 24.0, 10.0, 20.0, 120.0, 480.0, 1000.0, 16000.0);
    Get_Pile_Properties_at_Depth(50.0);
    // Mid-length: W = 18, t = 15; A = 270, I = 18 x 3375 / 12 = 5062.5 (the interpolation
    // of the end inertias would give 8500).
    EXPECT_DOUBLE_EQ(A.Diameter_at_Depth, 18.0);
    EXPECT_DOUBLE_EQ(A.Area_at_Depth, 270.0);
    EXPECT_DOUBLE_EQ(A.Inertia_at_Depth, 5062.5);
    EXPECT_DOUBLE_EQ(A.EI_at_Depth, 2.0e6 * 5062.5);
}

TEST_F(Pile_Properties, TaperedRectangleOffItsShapeKeepsAreasAndEquivalentDepths) {
    // Inertias not W t^3 / 12: equivalent depths (12 I / W(x))^(1/3) at W(x) = 18.
    Elastic_Section(1, 12.0, 24.0, 10.0, 20.0, 120.0, 480.0, 1200.0, 15000.0);
    Get_Pile_Properties_at_Depth(50.0);
    const double te = (std::cbrt(12.0 * 1200.0 / 18.0) + std::cbrt(12.0 * 15000.0 / 18.0)) / 2.0;
    EXPECT_DOUBLE_EQ(A.Diameter_at_Depth, 18.0);
    EXPECT_DOUBLE_EQ(A.Area_at_Depth, 18.0 * (120.0 / 18.0 + 480.0 / 18.0) / 2.0);
    EXPECT_NEAR(A.Inertia_at_Depth, 18.0 * te * te * te / 12.0, 1e-9 * A.Inertia_at_Depth);
}

TEST_F(Pile_Properties, TaperedPipeGivesTheRingInertia) {
    // Outer diameter 24 to 36, wall 0.5 throughout, end values of the ring formulas.
    auto area = [](double d, double t) { return Pi / 4.0 * (d * d - (d - 2 * t) * (d - 2 * t)); };
    auto inertia = [](double d, double t) { return Pi / 64.0 * (std::pow(d, 4) - std::pow(d - 2 * t, 4)); };
    Elastic_Section(3, 24.0, 36.0, 0.5, 0.5, area(24, 0.5), area(36, 0.5), inertia(24, 0.5), inertia(36, 0.5));
    Get_Pile_Properties_at_Depth(50.0);
    // Mid-length: D = 30, t = 0.5: A = pi/4 (900 - 841) = 46.338, I = pi/64 (810000 - 707281).
    EXPECT_DOUBLE_EQ(A.Diameter_at_Depth, 30.0);
    EXPECT_NEAR(A.Area_at_Depth, Pi / 4.0 * 59.0, 1e-9);
    EXPECT_NEAR(A.Inertia_at_Depth, Pi / 64.0 * 102719.0, 1e-7);
    EXPECT_NEAR(A.Inertia_at_Depth, 5042.2, 0.05);
    EXPECT_NEAR(A.EI_at_Depth, 2.0e6 * Pi / 64.0 * 102719.0, 1e-1);
}

TEST_F(Pile_Properties, PipeWithoutAWallIsInterpolatedNotDividedByZero) {
    // A zero wall at the top with an area given: no equivalent diameter exists there.
    Elastic_Section(3, 24.0, 36.0, 0.0, 0.5, 20.0, 60.0, 1500.0, 9000.0);
    Get_Pile_Properties_at_Depth(25.0);
    EXPECT_TRUE(std::isfinite(A.Area_at_Depth));
    EXPECT_TRUE(std::isfinite(A.Inertia_at_Depth));
    EXPECT_DOUBLE_EQ(A.Diameter_at_Depth, 27.0);
    EXPECT_DOUBLE_EQ(A.Area_at_Depth, 30.0);
    EXPECT_DOUBLE_EQ(A.Inertia_at_Depth, 3375.0);
    EXPECT_DOUBLE_EQ(A.EI_at_Depth, 2.0e6 * 3375.0);
}

TEST_F(Pile_Properties, CircleOffItsShapeUsesEquivalentDiameters) {
    // Width 10 throughout; the inertia grows, so the section counts as tapered; the areas
    // disagree with pi/4 x 100 = 78.54.
    Elastic_Section(2, 10.0, 10.0, 0.0, 0.0, 70.0, 80.0, 400.0, 800.0);
    Get_Pile_Properties_at_Depth(50.0);
    const double da = (std::sqrt(4.0 * 70.0 / Pi) + std::sqrt(4.0 * 80.0 / Pi)) / 2.0;
    const double di = (std::pow(64.0 * 400.0 / Pi, 0.25) + std::pow(64.0 * 800.0 / Pi, 0.25)) / 2.0;
    EXPECT_DOUBLE_EQ(A.Diameter_at_Depth, 10.0);
    EXPECT_NEAR(A.Area_at_Depth, Pi / 4.0 * da * da, 1e-10);
    EXPECT_NEAR(A.Inertia_at_Depth, Pi / 64.0 * std::pow(di, 4), 1e-9);
}

TEST_F(Pile_Properties, UntaperedElasticSectionTakesTheTopPoint) {
    Elastic_Section(2, 10.0, 10.0, 0.0, 0.0, 78.0, 78.0, 490.0, 490.0);
    P.Prop_Area(2) = 99.0;  // not read: an untapered section is uniform
    Get_Pile_Properties_at_Depth(40.0);
    EXPECT_EQ(A.Diameter_at_Depth, 10.0);
    EXPECT_EQ(A.Area_at_Depth, 78.0);
    EXPECT_EQ(A.Inertia_at_Depth, 490.0);
    EXPECT_EQ(A.EI_at_Depth, 2.0e6 * 490.0);
}

TEST_F(Pile_Properties, OtherElasticShapesTakeTheirTopValues) {
    struct Case {
        int Shape;
        double Diameter;
        double Width;  // Width_at_Depth after the call
    };
    // H and AISC-like shapes 4 and 5 use the top width or depth; the embedded pole (6) the hole's
    // diameter, with the pole's width apart.
    const Case cases[] = {{4, 14.0, 0.0}, {5, 13.5, 0.0}, {6, 36.0, 14.0}};
    for (const Case& c : cases) {
        Reset_All_Records();
        Pile_Section_Type& s = Elastic_Section(c.Shape, 14.0, 16.0, 13.5, 15.0, 20.0, 30.0, 900.0, 1200.0);
        s.Section_Diameter = 36.0;
        P.Prop_Width(1) = 0.0;
        P.Prop_Width(2) = 0.0;
        Get_Pile_Properties_at_Depth(50.0);
        EXPECT_EQ(A.Diameter_at_Depth, c.Diameter) << c.Shape;
        EXPECT_EQ(A.Width_at_Depth, c.Width) << c.Shape;
        if (c.Shape == 6) {
            // Tapered pole: area and inertia interpolated between the points.
            EXPECT_DOUBLE_EQ(A.Area_at_Depth, 25.0);
            EXPECT_DOUBLE_EQ(A.Inertia_at_Depth, 1050.0);
        } else {
            EXPECT_EQ(A.Area_at_Depth, 20.0) << c.Shape;
            EXPECT_EQ(A.Inertia_at_Depth, 900.0) << c.Shape;
        }
        EXPECT_DOUBLE_EQ(A.EI_at_Depth, 2.0e6 * A.Inertia_at_Depth) << c.Shape;
    }
}

TEST_F(Pile_Properties, TaperedCircleFollowsItsShapeWhenTheDataFit) {
    // Diameter 10 at the top, 20 at the bottom. The top area and inertia lie within the margin
    // of 1E-6 of pi/4 D^2 and pi/64 D^4 without being equal to them, so only the shape's own
    // formulas give the exact values below; the equivalent diameters would be off by ~1E-8.
    Elastic_Section(2, 10.0, 20.0, 0.0, 0.0, Pi / 4.0 * 100.0 + 5.0e-7, Pi / 4.0 * 400.0, Pi / 64.0 * 1.0e4 + 9.0e-7,
                    Pi / 64.0 * 1.6e5);
    Get_Pile_Properties_at_Depth(50.0);
    // Mid-length: D = 15; A = pi/4 x 225, I = pi/64 x 50625.
    EXPECT_DOUBLE_EQ(A.Diameter_at_Depth, 15.0);
    EXPECT_DOUBLE_EQ(A.Area_at_Depth, Pi / 4.0 * 225.0);
    EXPECT_NEAR(A.Area_at_Depth, 176.7146, 5e-5);
    EXPECT_DOUBLE_EQ(A.Inertia_at_Depth, Pi / 64.0 * 50625.0);
    EXPECT_NEAR(A.Inertia_at_Depth, 2485.049, 5e-4);
    EXPECT_DOUBLE_EQ(A.EI_at_Depth, 2.0e6 * Pi / 64.0 * 50625.0);
}

TEST_F(Pile_Properties, RectangleWithoutPositiveWidthHasNoAreaOrInertia) {
    struct Case {
        double Width_Top, Width_Bottom, X;
        double Width_at_X;  // W(x) by hand
    };
    // Data off the rectangle's shape (A is not W t), so the equivalent depths are used; where
    // W(x) <= 0 they are 0, and the area W(x) x 0 is 0 too.
    const Case cases[] = {
        {0.0, -10.0, 0.0, 0.0},   // the top width is 0
        {0.0, -10.0, 50.0, -5.0},
        {8.0, -8.0, 75.0, -4.0},  // the width line crosses 0 at mid-length
    };
    for (const Case& c : cases) {
        Reset_All_Records();
        Elastic_Section(1, c.Width_Top, c.Width_Bottom, 10.0, 10.0, 100.0, 50.0, 900.0, 700.0);
        Get_Pile_Properties_at_Depth(c.X);
        EXPECT_DOUBLE_EQ(A.Diameter_at_Depth, c.Width_at_X) << c.X;
        EXPECT_EQ(A.Area_at_Depth, 0.0) << c.X;
        EXPECT_EQ(A.Inertia_at_Depth, 0.0) << c.X;
        EXPECT_EQ(A.EI_at_Depth, 0.0) << c.X;
    }
}

TEST_F(Pile_Properties, UntaperedEmbeddedPoleTakesTheTopPoint) {
    // Width 14 and inertia 900 at both ends: neither the EI line nor the width line slopes, so the
    // pole is uniform although its depth and area change.
    Pile_Section_Type& s = Elastic_Section(6, 14.0, 14.0, 10.0, 12.0, 20.0, 30.0, 900.0, 900.0);
    s.Section_Diameter = 36.0;
    P.Prop_Inertia(2) = 1100.0;  // not read: the top point stands
    Get_Pile_Properties_at_Depth(50.0);
    EXPECT_EQ(A.Diameter_at_Depth, 36.0);
    EXPECT_EQ(A.Width_at_Depth, 14.0);
    EXPECT_EQ(A.Area_at_Depth, 20.0);
    EXPECT_EQ(A.Inertia_at_Depth, 900.0);
    EXPECT_EQ(A.EI_at_Depth, 2.0e6 * 900.0);
}

TEST_F(Pile_Properties, BothElasticSectionTypesFollowTheirShape) {
    struct Case {
        int Type;
        double Area, Inertia, EI;
    };
    // The tapered rectangle 12 x 10 to 24 x 20 at mid-length: W = 18, t = 15, A = 270,
    // I = 18 x 15^3 / 12 = 5062.5. Any other section type interpolates the points instead:
    // A = (120 + 480) / 2 = 300, I = (1000 + 16000) / 2 = 8500, EI = 2E6 x 8500.
    const Case cases[] = {
        {Section_Elastic, 270.0, 5062.5, 2.0e6 * 5062.5},
        {Section_Elastic_Plastic, 270.0, 5062.5, 2.0e6 * 5062.5},
        {Section_Drilled_Shaft, 300.0, 8500.0, 2.0e6 * 8500.0},
        {Section_User_Curves, 300.0, 8500.0, 2.0e6 * 8500.0},
    };
    for (const Case& c : cases) {
        Reset_All_Records();
        Elastic_Section(1, 12.0, 24.0, 10.0, 20.0, 120.0, 480.0, 1000.0, 16000.0).i_Section_Type = c.Type;
        Get_Pile_Properties_at_Depth(50.0);
        EXPECT_DOUBLE_EQ(A.Diameter_at_Depth, 18.0) << c.Type;
        EXPECT_DOUBLE_EQ(A.Area_at_Depth, c.Area) << c.Type;
        EXPECT_DOUBLE_EQ(A.Inertia_at_Depth, c.Inertia) << c.Type;
        EXPECT_DOUBLE_EQ(A.EI_at_Depth, c.EI) << c.Type;
    }
}

TEST_F(Pile_Properties, UnknownElasticShapeKeepsTheInterpolation) {
    // A quarter of the way down: every value a quarter of the way from the top point to the
    // bottom one, EI between the points' own products (3E6 x 1000 and 5E6 x 16000), not the
    // section's E times the inertia.
    const int shapes[] = {0, 7, 8, 9, -1};
    for (int shape : shapes) {
        Reset_All_Records();
        Elastic_Section(shape, 12.0, 24.0, 10.0, 20.0, 120.0, 480.0, 1000.0, 16000.0);
        P.Prop_Modulus(1) = 3.0e6;
        P.Prop_Modulus(2) = 5.0e6;
        P.Prop_Width(1) = 2.0;
        P.Prop_Width(2) = 6.0;
        Get_Pile_Properties_at_Depth(25.0);
        EXPECT_DOUBLE_EQ(A.Diameter_at_Depth, 15.0) << shape;
        EXPECT_DOUBLE_EQ(A.Width_at_Depth, 3.0) << shape;
        EXPECT_DOUBLE_EQ(A.Inertia_at_Depth, 4750.0) << shape;
        EXPECT_DOUBLE_EQ(A.Area_at_Depth, 210.0) << shape;
        EXPECT_DOUBLE_EQ(A.EI_at_Depth, 2.225e10) << shape;
    }
}

TEST_F(Pile_Properties, AboveTheFirstPointTheFirstSectionIsExtrapolated) {
    // Section 1 from 10 to 110, section 2 from 110 to 200. At the head f = -10, d = 100.
    Pile_Section(1).i_Section_Type = Section_Drilled_Shaft;
    Pile_Section(2).i_Section_Type = Section_Drilled_Shaft;
    Analysis_Scalars.i_Number_of_Property_Points = 4;
    Set_Point(1, 10.0, 30.0, 4.0, 40000.0, 3.0e6, 700.0);
    Set_Point(2, 110.0, 20.0, 2.0, 16000.0, 3.0e6, 450.0);
    Set_Point(3, 110.0, 18.0, 0.0, 5000.0, 4.0e6, 250.0);
    Set_Point(4, 200.0, 18.0, 0.0, 5000.0, 4.0e6, 250.0);
    Get_Pile_Properties_at_Depth(0.0);
    EXPECT_DOUBLE_EQ(A.Diameter_at_Depth, 31.0);     // 30 + (20 - 30)(-0.1)
    EXPECT_DOUBLE_EQ(A.Width_at_Depth, 4.2);         // 4 + (2 - 4)(-0.1)
    EXPECT_DOUBLE_EQ(A.Inertia_at_Depth, 42400.0);   // 40000 + (16000 - 40000)(-0.1)
    EXPECT_DOUBLE_EQ(A.Area_at_Depth, 725.0);        // 700 + (450 - 700)(-0.1)
    EXPECT_DOUBLE_EQ(A.EI_at_Depth, 3.0e6 * 42400.0);
}

TEST_F(Pile_Properties, OnePropertyPointServesEveryDepth) {
    Pile_Section(1).i_Section_Type = Section_Drilled_Shaft;
    Analysis_Scalars.i_Number_of_Property_Points = 1;
    Set_Point(1, 0.0, 24.0, 3.0, 5000.0, 4.0e6, 450.0);
    const double depths[] = {-5.0, 0.0, 50.0};
    for (double x : depths) {
        Analysis_Scalars.Width_at_Depth = -5.0;
        Get_Pile_Properties_at_Depth(x);
        EXPECT_EQ(A.Diameter_at_Depth, 24.0) << x;
        EXPECT_EQ(A.Inertia_at_Depth, 5000.0) << x;
        EXPECT_EQ(A.Area_at_Depth, 450.0) << x;
        EXPECT_EQ(A.EI_at_Depth, 4.0e6 * 5000.0) << x;
        EXPECT_EQ(A.Width_at_Depth, -5.0) << x;
    }
}

TEST_F(Pile_Properties, AboveAFirstSectionOfNoLengthThePointBelowStands) {
    // Section 1 is a point at 10; above it the interval has no length to interpolate over.
    Pile_Section(1).i_Section_Type = Section_Drilled_Shaft;
    Pile_Section(2).i_Section_Type = Section_Drilled_Shaft;
    Analysis_Scalars.i_Number_of_Property_Points = 4;
    Set_Point(1, 10.0, 30.0, 4.0, 40000.0, 3.0e6, 700.0);
    Set_Point(2, 10.0, 24.0, 2.0, 16000.0, 3.5e6, 450.0);
    Set_Point(3, 10.0, 18.0, 0.0, 5000.0, 4.0e6, 250.0);
    Set_Point(4, 100.0, 18.0, 0.0, 5000.0, 4.0e6, 250.0);
    const double depths[] = {5.0, 10.0};
    for (double x : depths) {
        Analysis_Scalars.Width_at_Depth = -5.0;
        Get_Pile_Properties_at_Depth(x);
        EXPECT_EQ(A.Diameter_at_Depth, 24.0) << x;
        EXPECT_EQ(A.Inertia_at_Depth, 16000.0) << x;
        EXPECT_EQ(A.Area_at_Depth, 450.0) << x;
        EXPECT_EQ(A.EI_at_Depth, 3.5e6 * 16000.0) << x;
        EXPECT_EQ(A.Width_at_Depth, -5.0) << x;
    }
}

TEST_F(Pile_Properties, PointCountBeyondTheTableUsesItsFortyPoints) {
    // Twenty sections of 10 each (point p at 10 x (p / 2)), p-y width p at point p.
    for (int p = 1; p <= 40; ++p) Set_Point(p, 10.0 * (p / 2), p, 0.0, 100.0 * p, 1.0e6, 10.0 * p);
    for (int s = 1; s <= 20; ++s) Pile_Section(s).i_Section_Type = Section_Drilled_Shaft;
    const int counts[] = {41, 45, 1000};
    for (int count : counts) {
        Analysis_Scalars.i_Number_of_Property_Points = count;
        Analysis_Scalars.Width_at_Depth = -5.0;
        Get_Pile_Properties_at_Depth(250.0);  // below point 40 at 200
        EXPECT_EQ(A.Diameter_at_Depth, 40.0) << count;
        EXPECT_EQ(A.Inertia_at_Depth, 4000.0) << count;
        EXPECT_EQ(A.Area_at_Depth, 400.0) << count;
        EXPECT_EQ(A.EI_at_Depth, 4.0e9) << count;
        EXPECT_EQ(A.Width_at_Depth, -5.0) << count;
        Get_Pile_Properties_at_Depth(195.0);  // halfway between points 39 and 40
        EXPECT_DOUBLE_EQ(A.Diameter_at_Depth, 39.5) << count;
        EXPECT_DOUBLE_EQ(A.Inertia_at_Depth, 3950.0) << count;
    }
}

TEST_F(Pile_Properties, NoPropertyPointsLeaveTheWidthAlone) {
    Analysis_Scalars.i_Number_of_Property_Points = 0;
    Analysis_Scalars.Width_at_Depth = -5.0;
    Get_Pile_Properties_at_Depth(50.0);
    EXPECT_EQ(A.Width_at_Depth, -5.0);
}

TEST(Line_Through_Two_Points_Test, SlopeAndIntercept) {
    double slope = -1.0;
    double intercept = -1.0;
    Line_Through_Two_Points(10.0, 20.0, 5.0, 25.0, slope, intercept);
    EXPECT_EQ(slope, 2.0);
    EXPECT_EQ(intercept, -15.0);
    // Equal ordinates: flat, even over no length.
    Line_Through_Two_Points(10.0, 10.0, 7.0, 7.0, slope, intercept);
    EXPECT_EQ(slope, 0.0);
    EXPECT_EQ(intercept, 7.0);
}

// --- distributed load at a node: a pile of 1200 in in 100 increments of 12 in ---

class Distributed_Load : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Pile_Geometry.Pile_Length = 1200.0;
        Analysis_Scalars.Increment_Length = 12.0;
    }
    static void Profile(int k, std::initializer_list<std::pair<double, double>> points) {
        int j = 0;
        for (const auto& [depth, value] : points) {
            ++j;
            Distributed_Load_Profiles.DL_Depth(j, k) = depth;
            Distributed_Load_Profiles.DL_Value(j, k) = value;
        }
        Distributed_Load_Profiles.i_DL_Num_Points(k) = j;
    }
};

TEST_F(Distributed_Load, UniformLoadAtHeadInteriorAndTip) {
    Profile(0, {{0.0, 2.0}, {1200.0, 2.0}});
    const double nodes[] = {0.0, 12.0, 600.0, 1188.0, 1200.0};
    for (double x : nodes) EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Node(x, 0), 2.0) << x;
}

TEST_F(Distributed_Load, LinearProfileGivesItsValueAtTheNode) {
    // w = 1.5 + 0.01 z: the mean over a symmetric interval is the value at its middle.
    Profile(5, {{0.0, 1.5}, {1200.0, 13.5}});
    EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Node(600.0, 5), 7.5);
    EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Node(240.0, 5), 3.9);
    // At the head the half interval 0..6 averages to w(3).
    EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Node(0.0, 5), 1.53);
}

TEST_F(Distributed_Load, PartialCoverIsDividedByTheWholeIncrement) {
    Profile(0, {{120.0, 4.0}, {240.0, 4.0}});
    EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Node(120.0, 0), 2.0);   // 6 in of 4 over 12 in
    EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Node(240.0, 0), 2.0);
    EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Node(180.0, 0), 4.0);
    EXPECT_EQ(fn_Distributed_Load_at_Node(108.0, 0), 0.0);          // 102..114: above the profile
    EXPECT_EQ(fn_Distributed_Load_at_Node(252.0, 0), 0.0);          // 246..258: below it
    EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Node(114.0, 0), 0.0);   // 108..120 touches its top only
}

TEST_F(Distributed_Load, StepTakesEachSidesValue) {
    Profile(0, {{0.0, 1.0}, {600.0, 1.0}, {600.0, 3.0}, {1200.0, 3.0}});
    // 6 in of 1 and 6 in of 3 over 12 in.
    EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Node(600.0, 0), 2.0);
    EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Node(588.0, 0), 1.0);
    EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Node(612.0, 0), 3.0);
}

TEST_F(Distributed_Load, ProfilesWithoutLengthGiveNoLoad) {
    struct Case {
        int Count;
        const char* Why;
    };
    Profile(0, {{600.0, 5.0}, {700.0, 5.0}});
    // One point covers no length; a count of zero or less has no points to read.
    const Case cases[] = {{1, "one point"}, {0, "no point"}, {-3, "negative count"}};
    for (const Case& c : cases) {
        Distributed_Load_Profiles.i_DL_Num_Points(0) = c.Count;
        const double nodes[] = {0.0, 600.0, 606.0, 1200.0};
        for (double x : nodes) EXPECT_EQ(fn_Distributed_Load_at_Node(x, 0), 0.0) << c.Why << " " << x;
    }
}

TEST_F(Distributed_Load, CountBeyondTheTableUsesItsFiftyPoints) {
    // 50 points 24 in apart from 0 to 1176, all 2 lb/in.
    for (int j = 1; j <= 50; ++j) {
        Distributed_Load_Profiles.DL_Depth(j, 3) = 24.0 * (j - 1);
        Distributed_Load_Profiles.DL_Value(j, 3) = 2.0;
    }
    const int counts[] = {51, 75, 1000};
    for (int count : counts) {
        Distributed_Load_Profiles.i_DL_Num_Points(3) = count;
        EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Node(600.0, 3), 2.0) << count;
        EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Node(1176.0, 3), 1.0) << count;  // 1170..1176 covered: 6 x 2 / 12
        EXPECT_EQ(fn_Distributed_Load_at_Node(1188.0, 3), 0.0) << count;         // 1182..1194 below point 50
        EXPECT_EQ(fn_Distributed_Load_at_Node(1200.0, 3), 0.0) << count;
    }
}

TEST_F(Distributed_Load, IncrementOfNoLengthGivesNoLoad) {
    Profile(0, {{0.0, 2.0}, {1200.0, 2.0}});
    const double increments[] = {0.0, -12.0};
    for (double h : increments) {
        Analysis_Scalars.Increment_Length = h;
        const double nodes[] = {0.0, 600.0, 1200.0};
        for (double x : nodes) {
            const double w = fn_Distributed_Load_at_Node(x, 0);
            EXPECT_EQ(w, 0.0) << h << " " << x;
        }
    }
}

}  // namespace
