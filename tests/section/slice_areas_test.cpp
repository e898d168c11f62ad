// Slice areas of every component against closed forms: for a table of shapes the slices add up
// to the shape's area, and their second moment about the centroid to its inertia within the
// midpoint rule's error; then hand values of bars, casings, cores, H sections and the confined
// splits.
#include <cmath>
#include <functional>
#include <vector>

#include "records/bar_placement.h"
#include "section/plane_geometry.h"
#include "section/slice_areas.h"
#include "section_geometry_fixture.h"

namespace {

using Slice_Member = Slice_List Section_Geometry_Type::*;

// The segment of a circle of diameter D above a chord at depth t: r^2 (a - sin a cos a) with
// cos a = (r - t) / r; nothing for t <= 0, the whole circle for t >= D.
double Segment(double D, double t) {
    const double r = D / 2.0;
    if (t <= 0.0) return 0.0;
    if (t >= D) return Test_Pi * r * r;
    const double a = std::acos((r - t) / r);
    return r * r * (a - std::sin(a) * std::cos(a));
}

class Slice_Areas : public Section_Geometry_Test {
protected:
    // The sum of the named components in slice i.
    static double Components_In_Slice(const std::vector<Slice_Member>& components, int i) {
        double area = 0.0;
        for (Slice_Member member : components) area += (Section_Geometry.*member)(i);
        return area;
    }
    static double Sum_Of(const std::vector<Slice_Member>& components) {
        double sum = 0.0;
        for (int i = 1; i <= 100; ++i) sum += Components_In_Slice(components, i);
        return sum;
    }
    // Second moment of the components about their centroid, each slice's area at its centre line.
    static double Slice_Inertia(const std::vector<Slice_Member>& components) {
        double area = 0.0;
        double first = 0.0;
        for (int i = 1; i <= 100; ++i) {
            area += Components_In_Slice(components, i);
            first += Components_In_Slice(components, i) * Slice_Centre_Y(i);
        }
        const double yc = first / area;
        double inertia = 0.0;
        for (int i = 1; i <= 100; ++i) {
            const double d = Slice_Centre_Y(i) - yc;
            inertia += Components_In_Slice(components, i) * d * d;
        }
        return inertia;
    }
    static void Load_Circle(double D) {
        Set_Shape(Shape_Drilled_Shaft);
        Section_Geometry.Outer_Depth = D;
    }
    static void Load_Rectangle(double W, double D, int shape = Shape_Square_Pile) {
        Set_Shape(shape);
        Section_Geometry.Outer_Width = W;
        Section_Geometry.Outer_Depth = D;
    }
    static void Load_H(int shape, double D, double B, double tf, double tw) {
        Section_Geometry_Type& g = Section_Geometry;
        g.Outer_Depth = D;
        g.Outer_Width = B;
        g.HP_Flange_Thickness = tf;
        g.HP_Web_Thickness = tw;
        Set_Shape(shape, true);
    }
    // The octagon of an octagonal pile of width D: corners cut from e = 0.2071 D.
    static void Load_Octagon(double D) {
        Section_Geometry_Type& g = Section_Geometry;
        Set_Shape(Shape_Noncircular_Pile);
        g.Outer_Depth = D;
        g.Outer_Width = D;
        const double h = 0.5 * D;
        const double e = 0.2071 * D;
        const double xs[] = {e, h, h, e, -e, -h, -h, -e};
        const double ys[] = {-h, -e, e, h, h, e, -e, -h};
        for (int k = 1; k <= 8; ++k) {
            g.Outline_X(k) = xs[k - 1];
            g.Outline_Y(k) = ys[k - 1];
        }
        g.i_Outline_Points = 8;
    }
    static void Load_Casing_With_H(int shape, double D, double t) {
        Section_Geometry_Type& g = Section_Geometry;
        Set_Shape(shape);
        g.Outer_Depth = D;
        g.Casing_Wall = t;
        g.HP_Core_Depth = 12.0;
        g.HP_Core_Width = 10.0;
        g.HP_Flange_Thickness = 0.5;
        g.HP_Web_Thickness = 0.4;
    }
};

// --- closed forms: a table of shapes ---

// Each slice counted at its centre line leaves out its own h^2/12 per unit area: about
// (h/depth)^2 = 1e-4 of the inertia (4/3 of it for a circle, a little more for the weak H).
constexpr double Midpoint_Rule = 1.5e-4;

struct Closed_Form_Case {
    const char* Name;
    std::function<void()> Load;
    std::vector<Slice_Member> Components;
    double Area;
    double Inertia;
    double Tolerance = Midpoint_Rule;  // relative, of the inertia
};

// The octagon as a D x D square less four right triangles of legs a = h - e in the corners; a
// triangle's second moment about the x axis is A/6 (y1^2 + y2^2 + y3^2 + y1 y2 + y2 y3 + y3 y1).
double Octagon_Area(double D) {
    const double a = 0.5 * D - 0.2071 * D;
    return D * D - 2.0 * a * a;
}
double Octagon_Inertia(double D) {
    const double h = 0.5 * D, e = 0.2071 * D, a = h - e;
    const double corner = a * a / 2.0 * (e * e + h * h + h * h + e * h + h * h + h * e) / 6.0;
    return D * D * D * D / 12.0 - 4.0 * corner;
}

TEST_F(Slice_Areas, ShapesAddUpToTheirAreaAndInertia) {
    const double D = 36.0, B = 10.0, Dh = 12.0, tf = 0.5, tw = 0.4;
    const double Pi = Test_Pi;
    const Closed_Form_Case cases[] = {
        {"circle", [&] { Load_Circle(D); }, {&Section_Geometry_Type::ConcSliceArea}, Pi / 4.0 * D * D,
         Pi / 64.0 * D * D * D * D},
        {"ring (steel pipe)",
         [&] {
             Set_Shape(Shape_Steel_Pipe_Pile, true);
             Section_Geometry.Outer_Depth = 24.0;
             Section_Geometry.Casing_Wall = 0.5;
         },
         {&Section_Geometry_Type::CasingSliceArea}, Pi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0),
         Pi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4))},
        {"rectangle", [&] { Load_Rectangle(24.0, D); }, {&Section_Geometry_Type::ConcSliceArea}, 24.0 * D,
         24.0 * D * D * D / 12.0},
        // The inner flange faces (y = 5.5) lie inside a slice (5.4 to 5.52): the flange's sliver
        // there counts at the slice's centre line, 0.05 lower, some 6e-4 of the inertia.
        {"H strong axis", [&] { Load_H(Shape_Steel_H_Strong_Pile, Dh, B, tf, tw); },
         {&Section_Geometry_Type::HPSliceArea}, 2.0 * B * tf + (Dh - 2.0 * tf) * tw,
         (B * Dh * Dh * Dh - (B - tw) * std::pow(Dh - 2.0 * tf, 3)) / 12.0, 7e-4},
        // with flanges of 0.48 their faces fall on slice boundaries and the rule's own error remains
        {"H strong axis, flange faces on boundaries", [&] { Load_H(Shape_Steel_H_Strong_Pile, Dh, B, 0.48, tw); },
         {&Section_Geometry_Type::HPSliceArea}, 2.0 * B * 0.48 + (Dh - 2.0 * 0.48) * tw,
         (B * Dh * Dh * Dh - (B - tw) * std::pow(Dh - 2.0 * 0.48, 3)) / 12.0},
        {"H weak axis", [&] { Load_H(Shape_Steel_H_Weak_Pile, Dh, B, tf, tw); }, {&Section_Geometry_Type::HPSliceArea},
         2.0 * B * tf + (Dh - 2.0 * tf) * tw, 2.0 * tf * B * B * B / 12.0 + (Dh - 2.0 * tf) * tw * tw * tw / 12.0},
        {"octagon", [&] { Load_Octagon(14.0); }, {&Section_Geometry_Type::ConcSliceArea}, Octagon_Area(14.0),
         Octagon_Inertia(14.0)},
        {"casing with H core, all components",
         [&] { Load_Casing_With_H(Shape_Casing_And_H_Strong_Core, D, 0.5); },
         {&Section_Geometry_Type::ConcSliceArea, &Section_Geometry_Type::CasingSliceArea,
          &Section_Geometry_Type::HPSliceArea},
         Pi / 4.0 * D * D, Pi / 64.0 * D * D * D * D},
    };
    for (const Closed_Form_Case& c : cases) {
        SetUp();
        c.Load();
        Initialize();
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << c.Name;
        EXPECT_NEAR(Sum_Of(c.Components), c.Area, 1e-11 * c.Area) << c.Name;
        EXPECT_NEAR(Slice_Inertia(c.Components), c.Inertia, c.Tolerance * c.Inertia) << c.Name;
    }
}

TEST_F(Slice_Areas, OctagonOfAnOctagonalPile) {
    Load_Octagon(1.0);
    Initialize();
    EXPECT_NEAR(Section_Geometry.Total_Conc_Area, 0.82842, 5e-6);
}

// --- concrete slicing ---

TEST_F(Slice_Areas, RectangleSlicesAreEqual) {
    Load_Rectangle(24.0, 36.0);
    Initialize();
    for (int i = 1; i <= 100; ++i) EXPECT_NEAR(Section_Geometry.ConcSliceArea(i), 8.64, 1e-12) << i;
    EXPECT_NEAR(Section_Geometry.Total_Conc_Area, 864.0, 1e-10);
    EXPECT_EQ(Section_Geometry.Total_Rebar_Area, 0.0);
}

TEST_F(Slice_Areas, CircleSlicesAreSymmetric) {
    Load_Circle(36.0);
    Initialize();
    const Section_Geometry_Type& g = Section_Geometry;
    EXPECT_NEAR(g.ConcSliceArea(1), g.ConcSliceArea(100), 1e-9);
    EXPECT_NEAR(g.ConcSliceArea(50), g.ConcSliceArea(51), 1e-9);
    for (int i = 2; i <= 99; ++i) {
        EXPECT_GT(g.ConcSliceArea(i), g.ConcSliceArea(1)) << i;
        EXPECT_LT(g.ConcSliceArea(i), g.ConcSliceArea(50) + 1e-9) << i;
    }
    // the top slice is the segment of depth h
    EXPECT_NEAR(g.ConcSliceArea(1), fn_Circle_Segment_Area(36.0, 0.36), 1e-12);
}

// --- bars ---

// A bar of diameter 1 at the centre of a 36-inch circle spans slices 49 to 52; its area is not
// the nominal circle's, yet its shares add up to it.
TEST_F(Slice_Areas, BarSharesAddUpToItsArea) {
    Load_Circle(36.0);
    Add_Bar(0.0, 0.0, 1.0, 0.79);
    Initialize();
    const Section_Geometry_Type& g = Section_Geometry;
    for (int i = 1; i <= 100; ++i) {
        if (i >= 49 && i <= 52) {
            EXPECT_GT(g.RebarSliceArea(i), 0.0) << i;
        } else {
            EXPECT_EQ(g.RebarSliceArea(i), 0.0) << i;
        }
    }
    EXPECT_DOUBLE_EQ(g.RebarSliceArea(49) + g.RebarSliceArea(50) + g.RebarSliceArea(51) + g.RebarSliceArea(52), 0.79);
    // the circle of the bar's own area is centred on the bar: its top at de/2, and what lies below
    // the boundary above the nominal bottom falls into the bottom slice
    const double de = std::sqrt(4.0 * 0.79 / Test_Pi);
    const double top = de / 2.0;
    EXPECT_NEAR(g.RebarSliceArea(49), Segment(de, top - 0.36), 1e-14);
    EXPECT_NEAR(g.RebarSliceArea(50), Segment(de, top) - Segment(de, top - 0.36), 1e-14);
    EXPECT_NEAR(g.RebarSliceArea(51), Segment(de, top + 0.36) - Segment(de, top), 1e-14);
    EXPECT_NEAR(g.RebarSliceArea(52), 0.79 - Segment(de, top + 0.36), 1e-14);
    // the net concrete of those slices drops by the same amounts
    for (int i = 49; i <= 52; ++i) {
        const double gross = fn_Circle_Segment_Area(36.0, i * 0.36) - fn_Circle_Segment_Area(36.0, (i - 1) * 0.36);
        EXPECT_NEAR(g.ConcSliceArea(i), gross - g.RebarSliceArea(i), 1e-9) << i;
    }
    EXPECT_DOUBLE_EQ(g.Total_Rebar_Area, 0.79);
    EXPECT_NEAR(g.Total_Conc_Area, Test_Pi / 4.0 * 36.0 * 36.0 - 0.79, 1e-9);
}

// The shares of one bar whose area-equivalent circle (de) differs from its nominal diameter: the
// nominal extent chooses the slices, the circle centred on the bar gives the shares, and a circle
// wider than the nominal one keeps its parts beyond the extent in the end slices. A 24 by 36 in
// rectangle has boundaries at y = 18 - 0.36 i. The segment areas by their closed form.
TEST_F(Slice_Areas, BarSharesAreThoseOfTheCircleCentredOnTheBar) {
    struct Case {
        double Y, Dbar, Area;
        int First, Last;  // slices of the nominal extent
    };
    const Case cases[] = {
        {0.0, 0.5, 0.153, 50, 51},    // a strand across a boundary: two equal halves
        {-0.18, 0.5, 0.153, 50, 52},  // a strand amid slice 51, its extent into 50 and 52
        {-0.18, 0.5, 0.4, 50, 52},    // de = 0.714 > Dbar: past the extent at both ends, in 50 to 52
        {0.0, 0.5, 0.3, 50, 51},      // de = 0.618 > Dbar across a boundary
        {0.5, 1.128, 0.6, 48, 51},    // a bar of 1.128 in holding less than its circle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Area);
        SetUp();
        Load_Rectangle(24.0, 36.0);
        Add_Bar(0.0, c.Y, c.Dbar, c.Area);
        Initialize();
        const Section_Geometry_Type& g = Section_Geometry;
        const double de = std::sqrt(4.0 * c.Area / Test_Pi);
        const double top = c.Y + de / 2.0;
        double above = 0.0;  // the circle's area above the top of slice i
        double sum = 0.0;
        double first_moment = 0.0;  // about the bar's centre, each share at its slice's centre line
        for (int i = 1; i <= 100; ++i) {
            double expected = 0.0;
            if (i >= c.First && i < c.Last) {
                const double below = Segment(de, top - (18.0 - 0.36 * i));
                expected = below - above;
                above = below;
            } else if (i == c.Last) {
                expected = c.Area - above;
            }
            EXPECT_NEAR(g.RebarSliceArea(i), expected, 1e-14) << i;
            sum += g.RebarSliceArea(i);
            first_moment += g.RebarSliceArea(i) * (18.0 - 0.36 * (i - 0.5) - c.Y);
        }
        EXPECT_DOUBLE_EQ(sum, c.Area);
        // across a boundary the two halves mirror each other about the bar's centre
        if (c.Last - c.First == 1 && c.Y == 0.0) {
            EXPECT_NEAR(first_moment, 0.0, 1e-14);
        }
    }
}

TEST_F(Slice_Areas, SmallBarLiesInOneSlice) {
    Load_Circle(36.0);
    Add_Bar(0.0, 0.18, 0.2, 0.0314);
    Initialize();
    EXPECT_EQ(Section_Geometry.RebarSliceArea(50), 0.0314);
    EXPECT_EQ(Section_Geometry.Total_Rebar_Area, 0.0314);
}

// Twelve bars placed on the cage circle by the placer: their area, and their second moment
// 6 R^2 A_b about the centre plus each bar's own A_b^2 / (4 Pi).
TEST_F(Slice_Areas, PlacedBarsOfADrilledShaft) {
    Load_Circle(36.0);
    Section_Geometry_Type& g = Section_Geometry;
    double dia = 1.128;
    Logical placed = L_False;
    Position_Rebar_Circular(g.Xbar, g.Ybar, 36.0, 3.0, dia, 12, 1, placed);
    ASSERT_TRUE(Is_True(placed));
    g.NumBars = 12;
    g.Dbar.Fill(1.128);
    g.BarArea.Fill(1.0);
    Initialize();
    EXPECT_NEAR(g.Total_Rebar_Area, 12.0, 1e-12);
    EXPECT_NEAR(g.Total_Conc_Area, Test_Pi / 4.0 * 36.0 * 36.0 - 12.0, 1e-9);
    const double R = 14.436;
    const double inertia = 6.0 * R * R + 12.0 / (4.0 * Test_Pi);
    EXPECT_NEAR(Slice_Inertia({&Section_Geometry_Type::RebarSliceArea}), inertia, 2e-4 * inertia);
}

// A bar whose top pokes above the section top is sliced from slice 1 down, not from the bottom.
TEST_F(Slice_Areas, BarAboveTheTopStartsInTheTopSlice) {
    Load_Rectangle(24.0, 36.0);
    Add_Bar(0.0, 17.9, 1.0, 0.79);
    Initialize();
    const Section_Geometry_Type& g = Section_Geometry;
    EXPECT_GT(g.RebarSliceArea(1), 0.0);
    EXPECT_GT(g.RebarSliceArea(2), 0.0);
    EXPECT_EQ(g.RebarSliceArea(100), 0.0);
    EXPECT_DOUBLE_EQ(g.Total_Rebar_Area, 0.79);
}

// A negative bar diameter puts the bar's top below its bottom; its area stays whole, in the slice
// of its centre, and no share of an earlier bar is read again.
TEST_F(Slice_Areas, NegativeBarDiameterKeepsTheArea) {
    Load_Circle(36.0);
    Add_Bar(0.0, 10.0, 1.0, 0.79);
    Add_Bar(0.0, 0.1, -1.0, 0.6);
    Initialize();
    const Section_Geometry_Type& g = Section_Geometry;
    EXPECT_DOUBLE_EQ(g.Total_Rebar_Area, 0.79 + 0.6);
    EXPECT_EQ(g.RebarSliceArea(50), 0.6);
    for (int i = 51; i <= 100; ++i) EXPECT_EQ(g.RebarSliceArea(i), 0.0) << i;
}

TEST_F(Slice_Areas, NegativeBarCountSkipsTheBars) {
    Load_Rectangle(24.0, 36.0);
    Section_Geometry.NumBars = -1;
    Section_Geometry.RebarSliceArea.Fill(5.0);
    Initialize();
    EXPECT_EQ(Section_Geometry.Total_Rebar_Area, 0.0);
    EXPECT_NEAR(Section_Geometry.Total_Conc_Area, 864.0, 1e-10);
}

// --- casing, pipe, cores ---

TEST_F(Slice_Areas, SteelPipeLeavesTheConcreteAlone) {
    Set_Shape(Shape_Steel_Pipe_Pile, true);
    Section_Geometry.Outer_Depth = 24.0;
    Section_Geometry.Casing_Wall = 0.5;
    Section_Geometry.ConcSliceArea.Fill(7.0);
    Initialize();
    EXPECT_NEAR(Sum(Section_Geometry.CasingSliceArea), Test_Pi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0), 1e-10);
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(Section_Geometry.ConcSliceArea(i), 7.0) << i;
}

TEST_F(Slice_Areas, CasingTakesItsRingFromTheConcrete) {
    struct Case {
        double Wall;
        double Casing_Area;
    };
    const Case cases[] = {{0.5, Test_Pi / 4.0 * (36.0 * 36.0 - 35.0 * 35.0)}, {0.0, 0.0}, {-0.2, 0.0}};
    for (const Case& c : cases) {
        SetUp();
        Set_Shape(Shape_Drilled_Shaft_With_Casing);
        Section_Geometry.Outer_Depth = 36.0;
        Section_Geometry.Casing_Wall = c.Wall;
        Initialize();
        EXPECT_NEAR(Sum(Section_Geometry.CasingSliceArea), c.Casing_Area, 1e-10) << c.Wall;
        EXPECT_NEAR(Section_Geometry.Total_Conc_Area, Test_Pi / 4.0 * 36.0 * 36.0 - c.Casing_Area, 1e-9) << c.Wall;
        if (c.Wall <= 0.0) {
            for (int i = 1; i <= 100; ++i) EXPECT_EQ(Section_Geometry.CasingSliceArea(i), 0.0);
        }
    }
}

// A void (no wall, not filled) takes its whole circle from the concrete and is CoreSliceArea.
TEST_F(Slice_Areas, VoidOfAHollowRoundPile) {
    Set_Shape(Shape_Drilled_Shaft_With_Pipe_Insert);
    Section_Geometry_Type& g = Section_Geometry;
    g.Outer_Depth = 36.0;
    g.i_Number_of_Cores = 1;
    g.Core_Dia(1) = 12.0;
    g.Core_Wall = 0.0;
    g.InnerSliceArea.Fill(3.0);
    Initialize();
    EXPECT_NEAR(Sum(g.CoreSliceArea), Test_Pi / 4.0 * 144.0, 1e-10);
    EXPECT_NEAR(g.Total_Conc_Area, Test_Pi / 4.0 * (36.0 * 36.0 - 144.0), 1e-9);
    EXPECT_EQ(Sum(g.InnerSliceArea), 0.0);
    EXPECT_EQ(g.i_Core_Top_Slice, 34);  // the core's top y = 6 lies between SliceY(34) and SliceY(33)
    EXPECT_EQ(g.i_Core_Bottom_Slice, 67);
}

// A cased shaft with a pipe core: the ring in CoreSliceArea, the concrete inside it in
// InnerSliceArea when it is filled and has a core concrete model; all parts make the circle.
TEST_F(Slice_Areas, PipeCoreOfACasedShaft) {
    struct Case {
        bool Filled;
        int Core_Model;
        double Inner_Area;
    };
    const double inner = Test_Pi / 4.0 * 11.0 * 11.0;
    const Case cases[] = {{true, 2, inner}, {true, 1, 0.0}, {false, 2, 0.0}};
    for (const Case& c : cases) {
        SetUp();
        Set_Shape(Shape_Drilled_Shaft_With_Casing_And_Core);
        Section_Geometry_Type& g = Section_Geometry;
        Section_Codes.i_Core_Concrete_Model = c.Core_Model;
        g.Outer_Depth = 36.0;
        g.Casing_Wall = 0.5;
        g.i_Number_of_Cores = 1;
        g.Core_Dia(1) = 12.0;
        g.Core_Wall = 0.5;
        g.b_FillCoreWithConcrete = c.Filled ? L_True : L_False;
        Initialize();
        EXPECT_NEAR(Sum(g.CoreSliceArea), Test_Pi / 4.0 * (144.0 - 121.0), 1e-10);
        EXPECT_NEAR(Sum(g.InnerSliceArea), c.Inner_Area, 1e-10);
        // the concrete loses the whole core circle
        EXPECT_NEAR(g.Total_Conc_Area, Test_Pi / 4.0 * (35.0 * 35.0 - 144.0), 1e-9);
        if (c.Inner_Area > 0.0) {
            const double all = g.Total_Conc_Area + Sum(g.CasingSliceArea) + Sum(g.CoreSliceArea) + Sum(g.InnerSliceArea);
            EXPECT_NEAR(all, Test_Pi / 4.0 * 36.0 * 36.0, 1e-9);
        }
    }
}

TEST_F(Slice_Areas, SquarePileWithAVoid) {
    Load_Rectangle(24.0, 24.0, Shape_Square_Pile_With_Core);
    Section_Geometry.i_Number_of_Cores = 1;
    Section_Geometry.Core_Dia(1) = 10.0;
    Initialize();
    EXPECT_NEAR(Section_Geometry.Total_Conc_Area, 576.0 - Test_Pi / 4.0 * 100.0, 1e-9);
}

// With no core the composite outline copies no core centre and slices no core.
TEST_F(Slice_Areas, CompositeOutlineWithoutCore) {
    Load_Octagon(14.0);
    Set_Shape(Shape_Composite_Pile);
    Section_Geometry_Type& g = Section_Geometry;
    g.i_Number_of_Cores = 0;
    g.Core_X_Work.Fill(4.0);
    g.CoreSliceArea.Fill(4.0);
    Initialize();
    EXPECT_EQ(g.Core_X_Work(1), 4.0);
    EXPECT_EQ(g.CoreSliceArea(50), 4.0);
    EXPECT_NEAR(g.Total_Conc_Area, Octagon_Area(14.0), 1e-9);

    // with one core of 6 at the centre
    SetUp();
    Load_Octagon(14.0);
    Set_Shape(Shape_Composite_Pile);
    g.i_Number_of_Cores = 1;
    g.Core_Dia(1) = 6.0;
    Initialize();
    EXPECT_NEAR(g.Total_Conc_Area, Octagon_Area(14.0) - Test_Pi / 4.0 * 36.0, 1e-9);
}

// --- H sections ---

TEST_F(Slice_Areas, HCoreInACasing) {
    for (int shape : {Shape_Casing_And_H_Strong_Core, Shape_Casing_And_H_Weak_Core}) {
        SetUp();
        Load_Casing_With_H(shape, 36.0, 0.5);
        Initialize();
        const Section_Geometry_Type& g = Section_Geometry;
        EXPECT_NEAR(Sum(g.HPSliceArea), 14.4, 1e-10) << shape;
        EXPECT_NEAR(g.Total_Conc_Area, Test_Pi / 4.0 * 35.0 * 35.0 - 14.4, 1e-9) << shape;
        // the H of depth 12 (strong) or width 10 (weak) about the centre of a 36-inch casing
        const double half = shape == Shape_Casing_And_H_Strong_Core ? 6.0 : 5.0;
        EXPECT_EQ(g.i_HP_Top_Slice, fn_FindSliceY(half)) << shape;
        EXPECT_EQ(g.i_HP_Bottom_Slice, fn_FindSliceY(-half)) << shape;
    }
}

// --- confined splits ---

// A 24 x 36 rectangle with a cover of 3: slices inside the core band have 18 h of core and 6 h of
// cover; the slices holding the core's top (y = 15) and bottom (y = -15) have 0.24 x 18.
TEST_F(Slice_Areas, RectangularConfinedSplit) {
    Load_Rectangle(24.0, 36.0, Shape_Rectangular_Pile_Confined);
    Section_Geometry.Bar_Cover = 3.0;
    Initialize();
    const Section_Geometry_Type& g = Section_Geometry;
    EXPECT_EQ(g.i_Outline_Points, 4);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(g.ConfSliceArea(i), 0.0) << i;
    EXPECT_NEAR(g.ConfSliceArea(9), 0.24 * 18.0, 1e-10);
    for (int i = 10; i <= 91; ++i) {
        EXPECT_NEAR(g.ConfSliceArea(i), 18.0 * 0.36, 1e-10) << i;
        EXPECT_NEAR(g.CoverSliceArea(i), 6.0 * 0.36, 1e-10) << i;
    }
    EXPECT_NEAR(g.ConfSliceArea(92), 0.24 * 18.0, 1e-10);
    for (int i = 93; i <= 100; ++i) EXPECT_EQ(g.ConfSliceArea(i), 0.0) << i;
    EXPECT_NEAR(Sum(g.ConfSliceArea), 18.0 * 30.0, 1e-9);
    EXPECT_NEAR(g.Total_Conc_Area, 864.0, 1e-9);
}

// A 36-inch circle with a cover of 3: the core circle of 30 less the cap of depth 0.24 below the
// last boundary that cuts it (y = -14.76), which is counted as cover.
TEST_F(Slice_Areas, RoundConfinedSplit) {
    Load_Circle(36.0);
    Set_Shape(Shape_Drilled_Shaft_Confined);
    Section_Geometry.Bar_Cover = 3.0;
    Initialize();
    const Section_Geometry_Type& g = Section_Geometry;
    const double r = 15.0, d = 0.24;
    const double cap = r * r * std::acos((r - d) / r) - (r - d) * std::sqrt(2.0 * r * d - d * d);
    EXPECT_NEAR(Sum(g.ConfSliceArea), Test_Pi / 4.0 * 900.0 - cap, 1e-9);
    EXPECT_NEAR(Sum(g.ConfSliceArea) + Sum(g.CoverSliceArea), Test_Pi / 4.0 * 36.0 * 36.0, 1e-9);
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(g.ConcSliceArea(i), g.ConfSliceArea(i)) << i;
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(g.ConfSliceArea(i), 0.0) << i;
    for (int i = 93; i <= 100; ++i) EXPECT_EQ(g.ConfSliceArea(i), 0.0) << i;
}

}  // namespace
