// The plane geometry of the slicing against closed forms: circular segments, the area of a
// polygon below a line and between two lines, point-list copies and extents, and the slice that
// holds a y; with the two faults mended here (clipped polygons of many points, a y above the
// section top).
#include <cmath>
#include <vector>

#include "section/plane_geometry.h"
#include "section_geometry_fixture.h"

namespace {

class Plane_Geometry : public Section_Geometry_Test {
protected:
    void Set_Polygon(const std::vector<double>& xs, const std::vector<double>& ys) {
        X.Fill(0.0);
        Y.Fill(0.0);
        N = static_cast<int>(xs.size());
        for (int k = 1; k <= N; ++k) {
            X(k) = xs[static_cast<std::size_t>(k - 1)];
            Y(k) = ys[static_cast<std::size_t>(k - 1)];
        }
    }
    // The 24 x 36 rectangle sliced by Initialize_EI_Vars: h = 0.36, SliceY(k) = 18 - 0.36 k.
    static void Slice_Rectangle_24_By_36() {
        Set_Shape(Shape_Square_Pile);
        Section_Geometry.Outer_Width = 24.0;
        Section_Geometry.Outer_Depth = 36.0;
        Initialize();
    }
    Point_List X;
    Point_List Y;
    int N = 0;
};

// --- circular segments ---

TEST_F(Plane_Geometry, CircleSegmentsOfClosedForm) {
    struct Case {
        double D, t, expected;
    };
    const double D = 36.0;
    // a chord at depth t = D/2 - r cos(theta) cuts r^2 (theta - sin theta cos theta)
    const double r = D / 2.0;
    const double theta = std::acos(9.0 / 18.0);  // t = 9
    const Case cases[] = {
        {D, 0.0, 0.0},
        {D, -3.0, 0.0},
        {D, D / 2.0, Test_Pi * D * D / 8.0},
        {D, D, Test_Pi * D * D / 4.0},
        {D, 1.5 * D, Test_Pi * D * D / 4.0},
        {D, 9.0, r * r * (theta - std::sin(theta) * std::cos(theta))},
        {D, 27.0, Test_Pi * r * r - r * r * (theta - std::sin(theta) * std::cos(theta))},
        {1.0, 0.5, Test_Pi / 8.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(fn_Circle_Segment_Area(c.D, c.t), c.expected, 1e-12 * c.D * c.D) << "D " << c.D << " t " << c.t;
}

// Round and ring areas and the ring's inertia: with whole-number diameters D^2 - d^2 and
// D^4 - d^4 are exact, and Pi/4 and Pi/64 only scale by powers of two, so the closed forms hold
// to the last digit (a casing or pipe of D = 24, t = 0.5 has d = 23).
TEST_F(Plane_Geometry, RoundAndRingAreasOfClosedForm) {
    EXPECT_EQ(Round_Area(24.0), 144.0 * Test_Pi);
    EXPECT_EQ(Round_Area(0.0), 0.0);
    EXPECT_EQ(Ring_Area(24.0, 0.5), 47.0 * Test_Pi / 4.0);          // 576 - 529
    EXPECT_EQ(Ring_Inertia(24.0, 0.5), 51935.0 * Test_Pi / 64.0);   // 331776 - 279841
    // a wall of half the diameter leaves no hole: the ring is the round section
    EXPECT_EQ(Ring_Area(12.0, 6.0), Round_Area(12.0));
    EXPECT_EQ(Ring_Inertia(12.0, 6.0), 20736.0 * Test_Pi / 64.0);
    EXPECT_EQ(Ring_Area(12.0, 0.0), 0.0);
}

// --- polygons ---

TEST_F(Plane_Geometry, RectangleBelowLinesAndBetweenThem) {
    Set_Polygon({-12.0, 12.0, 12.0, -12.0}, {-18.0, -18.0, 18.0, 18.0});
    EXPECT_DOUBLE_EQ(Polygon_Area_Below(X, Y, N, 18.0), 864.0);   // at the top: the whole area
    EXPECT_DOUBLE_EQ(Polygon_Area_Below(X, Y, N, 40.0), 864.0);   // above it
    EXPECT_EQ(Polygon_Area_Below(X, Y, N, -18.0), 0.0);           // at the bottom: two points, no area
    EXPECT_EQ(Polygon_Area_Below(X, Y, N, -20.0), 0.0);
    EXPECT_NEAR(Polygon_Area_Below(X, Y, N, 0.0), 432.0, 1e-12);
    EXPECT_NEAR(Polygon_Strip_Area(X, Y, N, 18.0 - 0.36, 18.0), 24.0 * 0.36, 1e-12);
}

TEST_F(Plane_Geometry, ClockwisePolygonHasNegativeArea) {
    Set_Polygon({-1.0, -1.0, 1.0, 1.0}, {-1.0, 1.0, 1.0, -1.0});
    EXPECT_DOUBLE_EQ(Polygon_Area_Below(X, Y, N, 5.0), -4.0);
}

// The octagon of an octagonal pile of width 1 (half-width h, corners cut from e), with vertical
// and horizontal sides: lines through the band of the vertical sides, through the slanted sides
// (the half-width there is h + e - y) and exactly through a corner.
TEST_F(Plane_Geometry, OctagonClipsOnItsVerticalSides) {
    const double h = 0.5;
    const double e = 0.2071;
    Set_Polygon({e, h, h, e, -e, -h, -h, -e}, {-h, -e, e, h, h, e, -e, -h});
    const double whole = 1.0 - 2.0 * (h - e) * (h - e);
    EXPECT_NEAR(Polygon_Area_Below(X, Y, N, 0.6), whole, 1e-14);
    EXPECT_NEAR(Polygon_Area_Below(X, Y, N, 0.0), whole / 2.0, 1e-14);
    // the band of the vertical sides: width 1 between -e and e
    EXPECT_NEAR(Polygon_Strip_Area(X, Y, N, -0.1, 0.15), 0.25, 1e-14);
    // through the slanted sides at y = 0.3: the top cap above is a trapezoid of widths
    // 2 e and 2 (e + 0.2) over a height 0.2
    EXPECT_NEAR(Polygon_Area_Below(X, Y, N, 0.3), whole - 0.2 * (2.0 * e + 0.2), 1e-14);
    // exactly through a corner (y = e)
    EXPECT_NEAR(Polygon_Area_Below(X, Y, N, e), whole / 2.0 + 2.0 * h * e, 1e-14);
}

// Strips come out the same whatever the order of the calls: nothing is kept between them.
TEST_F(Plane_Geometry, StripsDoNotDependOnTheOrderOfCalls) {
    const double D = 12.0, B = 10.0, tf = 0.5, tw = 0.4;
    Set_Polygon({-B / 2, B / 2, B / 2, tw / 2, tw / 2, B / 2, B / 2, -B / 2, -B / 2, -tw / 2, -tw / 2, -B / 2},
                {-D / 2, -D / 2, -D / 2 + tf, -D / 2 + tf, D / 2 - tf, D / 2 - tf, D / 2, D / 2, D / 2 - tf,
                 D / 2 - tf, -D / 2 + tf, -D / 2 + tf});
    std::vector<double> forward, backward(40);
    for (int i = 0; i < 40; ++i) forward.push_back(Polygon_Strip_Area(X, Y, N, 6.0 - 0.3 * (i + 1), 6.0 - 0.3 * i));
    for (int i = 39; i >= 0; --i)
        backward[static_cast<std::size_t>(i)] = Polygon_Strip_Area(X, Y, N, 6.0 - 0.3 * (i + 1), 6.0 - 0.3 * i);
    EXPECT_EQ(forward, backward);
    double sum = 0.0;
    for (double a : forward) sum += a;
    EXPECT_NEAR(sum, 2.0 * B * tf + (D - 2.0 * tf) * tw, 1e-12);
    // a strip of the web only, and one across the inner face of a flange
    EXPECT_NEAR(forward[10], 0.3 * tw, 1e-14);
    EXPECT_NEAR(Polygon_Strip_Area(X, Y, N, 5.3, 5.6), 0.1 * B + 0.2 * tw, 1e-13);
}

TEST_F(Plane_Geometry, FewerThanThreeClippedPointsHaveNoArea) {
    Set_Polygon({0.0, 1.0, 0.0}, {0.0, 1.0, 2.0});
    EXPECT_EQ(Polygon_Area_Below(X, Y, N, 0.0), 0.0);  // only the bottom vertex lies on the line
    Set_Polygon({0.0, 1.0}, {0.0, 1.0});
    EXPECT_EQ(Polygon_Area_Below(X, Y, N, 5.0), 0.0);
    EXPECT_EQ(Polygon_Area_Below(X, Y, 0, 5.0), 0.0);
}

// Fault mended: clipped polygons of more than 100 points used to get area 0, and a polygon that
// crosses the line at many edges overran the clipped list of 300 points. A comb of 297 teeth of
// height 2 between y = -1 and 1 on a base from y = -2: each tooth edge of width 1 has a triangle
// of 1/4 between it and y = 0, so below y = 0 lies 2 x 297 - 297/4, some 450 clipped points.
TEST_F(Plane_Geometry, ManyPointPolygonsKeepTheirAreaBelowALine) {
    std::vector<double> xs{0.0, 297.0}, ys{-2.0, -2.0};
    for (int j = 297; j >= 0; --j) {
        xs.push_back(j);
        ys.push_back(j % 2 == 0 ? 1.0 : -1.0);
    }
    ASSERT_EQ(xs.size(), 300u);
    Set_Polygon(xs, ys);
    EXPECT_NEAR(Polygon_Area_Below(X, Y, N, 10.0), 2.0 * 297.0, 1e-9);
    EXPECT_NEAR(Polygon_Area_Below(X, Y, N, 0.0), 1.75 * 297.0, 1e-9);

    // a regular 240-gon: below its horizontal diameter lies half its area
    std::vector<double> cx, cy;
    for (int k = 0; k < 240; ++k) {
        cx.push_back(10.0 * std::cos(2.0 * Test_Pi * k / 240.0));
        cy.push_back(10.0 * std::sin(2.0 * Test_Pi * k / 240.0));
    }
    Set_Polygon(cx, cy);
    const double whole = 240.0 / 2.0 * 100.0 * std::sin(2.0 * Test_Pi / 240.0);
    EXPECT_NEAR(Polygon_Area_Below(X, Y, N, 0.0), whole / 2.0, 1e-9);
}

// --- point lists ---

TEST_F(Plane_Geometry, CopyClearsTheWholeDestination) {
    Set_Polygon({1.0, 2.0, 3.0}, {4.0, 5.0, 6.0});
    Point_List to_x, to_y;
    to_x.Fill(9.0);
    to_y.Fill(9.0);
    Copy_Polygon(X, Y, to_x, to_y, 2);
    EXPECT_EQ(to_x(1), 1.0);
    EXPECT_EQ(to_y(2), 5.0);
    EXPECT_EQ(to_x(3), 0.0);
    EXPECT_EQ(to_y(300), 0.0);
    Copy_Polygon(X, Y, to_x, to_y, 0);
    EXPECT_EQ(to_x(1), 0.0);
}

TEST_F(Plane_Geometry, YRangeOfAList) {
    Set_Polygon({0.0, 0.0, 0.0, 0.0}, {3.0, -7.0, 11.0, 2.0});
    double ymin = 0.0, ymax = 0.0;
    Polygon_Y_Range(X, Y, N, ymin, ymax);
    EXPECT_EQ(ymin, -7.0);
    EXPECT_EQ(ymax, 11.0);
    Polygon_Y_Range(X, Y, 1, ymin, ymax);
    EXPECT_EQ(ymin, 3.0);
    EXPECT_EQ(ymax, 3.0);
}

// --- the slice of a y ---

TEST_F(Plane_Geometry, SliceOfAValue) {
    Slice_Rectangle_24_By_36();
    const Section_Geometry_Type& g = Section_Geometry;
    struct Case {
        double y;
        int slice;
    };
    const Case cases[] = {
        {g.SliceY(0), 1},           // the top belongs to slice 1
        {g.SliceY(50), 51},         // an inner boundary belongs to the slice below it
        {g.SliceY(50) + 1e-9, 50},
        {0.5, 49},
        {-0.5, 52},
        {g.SliceY(100), 100},       // the bottom and below: the last slice
        {-40.0, 100},
        {18.5, 1},                  // fault mended: above the top is slice 1, not the bottom slice
        {1e30, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(fn_FindSliceY(c.y), c.slice) << "y " << c.y;
}

}  // namespace
