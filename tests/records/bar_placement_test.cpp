// The generated bar and strand layouts against hand-computed coordinates, and the Runtime Errors
// 39 to 44 of the bar placers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/edit_format.h"
#include "base/run_status.h"
#include "records/bar_placement.h"
#include "support/reset_records.h"

namespace {

constexpr double Tolerance = 1e-9;

struct Point {
    double X;
    double Y;
};

class Bar_Placement : public ::testing::Test {
protected:
    void SetUp() override { Restart(); }
    void Restart() {
        Reset_All_Records();
        Unit_Report.Memory_Mode = true;
        X.Fill(99.0);
        Y.Fill(99.0);
        OK = L_False;
    }
    void Expect_Points(const std::vector<Point>& expected, double tolerance = Tolerance) const {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const long k = static_cast<long>(i) + 1;
            EXPECT_NEAR(X(k), expected[i].X, tolerance) << "bar " << k;
            EXPECT_NEAR(Y(k), expected[i].Y, tolerance) << "bar " << k;
        }
    }
    Section_Bar_List X;
    Section_Bar_List Y;
    Logical OK;
};

// --- circle ---

TEST_F(Bar_Placement, EightSingleBarsOnACircle) {
    double dia = 1.0;
    Position_Rebar_Circular(X, Y, 24.0, 3.0, dia, 8, 1, OK);
    EXPECT_TRUE(Is_True(OK));
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    // R = (24 - 1)/2 - 3 = 8.5; bars every 45 degrees from +x towards +y
    const double d = 8.5 / std::sqrt(2.0);
    Expect_Points({{8.5, 0.0}, {d, d}, {0.0, 8.5}, {-d, d}, {-8.5, 0.0}, {-d, -d}, {0.0, -8.5}, {d, -d}});
    EXPECT_NEAR(X(8), 6.0104076, 1e-6);
    // the rest of the lists is cleared
    EXPECT_EQ(X(9), 0.0);
    EXPECT_EQ(Y(300), 0.0);
    EXPECT_TRUE(Unit_Report.Memory_Lines.empty());
}

TEST_F(Bar_Placement, TwelveBarsInAShaftLieOnTheCageCircle) {
    double dia = 1.128;
    Position_Rebar_Circular(X, Y, 36.0, 3.0, dia, 12, 1, OK);
    EXPECT_TRUE(Is_True(OK));
    for (long k = 1; k <= 12; ++k) {
        EXPECT_NEAR(std::hypot(X(k), Y(k)), 14.436, 1e-12) << k;
        const double angle = std::atan2(Y(k), X(k));
        const double expected = (k - 1) * 30.0 * std::acos(-1.0) / 180.0;
        EXPECT_NEAR(std::remainder(angle - expected, 2.0 * std::acos(-1.0)), 0.0, 1e-12) << k;
    }
}

TEST_F(Bar_Placement, BundlesOfTwoSitSideBySideAcrossTheirAxis) {
    double dia = 1.0;
    Position_Rebar_Circular(X, Y, 24.0, 3.0, dia, 6, 2, OK);
    const double half_angle = (1.0 / 8.5) / 2.0;  // a/2 = 3.3703 degrees
    EXPECT_NEAR(half_angle * 180.0 / std::acos(-1.0), 3.3703, 1e-4);
    Expect_Points({{8.5 * std::cos(half_angle), -8.5 * std::sin(half_angle)},
                   {8.5 * std::cos(half_angle), 8.5 * std::sin(half_angle)}});
    // bundle 2 about 60 degrees
    const double theta = std::acos(-1.0) / 3.0;
    EXPECT_NEAR(X(3), 8.5 * std::cos(theta - half_angle), Tolerance);
    EXPECT_NEAR(Y(4), 8.5 * std::sin(theta + half_angle), Tolerance);
    EXPECT_EQ(X(13), 0.0);
}

TEST_F(Bar_Placement, BundlesOfThreeHaveTheirThirdBarTowardsTheCentre) {
    double dia = 1.0;
    Position_Rebar_Circular(X, Y, 24.0, 3.0, dia, 4, 3, OK);
    EXPECT_NEAR(X(3), 8.5 - std::sqrt(3.0) / 2.0, 1e-12);  // 7.63
    EXPECT_NEAR(Y(3), 0.0, 1e-12);
    EXPECT_NEAR(X(6), 0.0, 1e-12);  // bundle 2 at 90 degrees
    EXPECT_NEAR(Y(6), 8.5 - std::sqrt(3.0) / 2.0, 1e-12);
}

TEST_F(Bar_Placement, OneBundleOnACircle) {
    struct Case {
        int Bars;
        std::vector<Point> Expected;
    };
    const double s = 8.5 * std::sin(1.0 / 17.0);
    const double c = 8.5 * std::cos(1.0 / 17.0);
    const Case cases[] = {
        {1, {{0.0, 0.0}}},
        {2, {{-0.5, 0.0}, {0.5, 0.0}}},
        {3, {{c, -s}, {c, s}, {8.5 - std::sqrt(3.0) / 2.0, 0.0}}},  // about (8.49, -0.500), (8.49, 0.500), (7.63, 0)
    };
    for (const Case& one : cases) {
        Restart();
        double dia = 1.0;
        Position_Rebar_Circular(X, Y, 24.0, 3.0, dia, 1, one.Bars, OK);
        EXPECT_TRUE(Is_True(OK)) << one.Bars;
        Expect_Points(one.Expected);
    }
    EXPECT_NEAR(c, 8.49, 0.005);
    EXPECT_NEAR(s, 0.500, 0.0005);
}

TEST_F(Bar_Placement, ZeroCoverIsReportedAndTheBarsArePlacedAllTheSame) {
    double dia = 1.0;
    Position_Rebar_Circular(X, Y, 24.0, 0.0, dia, 4, 1, OK);
    EXPECT_TRUE(Is_True(OK));
    EXPECT_EQ(Run_Status.i_Error_Code, 241);
    Expect_Points({{11.5, 0.0}, {0.0, 11.5}, {-11.5, 0.0}, {0.0, -11.5}});
}

TEST_F(Bar_Placement, AHugeBarDiameterIsTakenAsZero) {
    double dia = 150.0;
    Position_Rebar_Circular(X, Y, 200.0, 3.0, dia, 2, 1, OK);
    EXPECT_EQ(dia, 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    Expect_Points({{97.0, 0.0}, {-97.0, 0.0}});
}

// --- rectangular grid ---

TEST_F(Bar_Placement, RectangularGridOfSingleBars) {
    double dia = 1.0;
    Position_Rebar_Rectangular(X, Y, 24.0, 18.0, 3.0, dia, 10, 4, 3, 1, OK);
    EXPECT_TRUE(Is_True(OK));
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    // half-sizes 8.5 and 5.5; the middle row holds only its two ends
    const double t = 17.0 / 6.0;
    Expect_Points({{-8.5, -5.5}, {-t, -5.5}, {t, -5.5}, {8.5, -5.5}, {-8.5, 0.0}, {8.5, 0.0},
                   {-8.5, 5.5}, {-t, 5.5}, {t, 5.5}, {8.5, 5.5}});
    EXPECT_EQ(X(11), 0.0);
}

TEST_F(Bar_Placement, RectangularGridOfPairs) {
    double dia = 1.0;
    Position_Rebar_Rectangular(X, Y, 24.0, 18.0, 3.0, dia, 10, 4, 3, 2, OK);
    // bundle centres at x = -7.5, -2.5, 2.5, 7.5, each bar half a diameter to either side
    Expect_Points({{-8.0, -5.5}, {-7.0, -5.5}, {-3.0, -5.5}, {-2.0, -5.5}, {2.0, -5.5}, {3.0, -5.5},
                   {7.0, -5.5}, {8.0, -5.5}, {-8.0, 0.0}, {-7.0, 0.0}, {7.0, 0.0}, {8.0, 0.0},
                   {-8.0, 5.5}, {-7.0, 5.5}, {-3.0, 5.5}, {-2.0, 5.5}, {2.0, 5.5}, {3.0, 5.5},
                   {7.0, 5.5}, {8.0, 5.5}});
    EXPECT_EQ(X(21), 0.0);
}

TEST_F(Bar_Placement, RectangularGridOfTriangles) {
    double dia = 1.0;
    Position_Rebar_Rectangular(X, Y, 24.0, 18.0, 3.0, dia, 10, 4, 3, 3, OK);
    const double row = 5.5 - 2.0 / std::sqrt(3.0);  // 4.35
    EXPECT_NEAR(row, 4.35, 0.005);
    const double below = 1.0 / (2.0 * std::sqrt(3.0));
    const double above = 1.0 / std::sqrt(3.0);
    // bundle 1 at (-7.5, -row); bundle 5 (first of the middle row) at (-7.5, 0)
    Expect_Points({{-8.0, -row - below}, {-7.0, -row - below}, {-7.5, -row + above}});
    EXPECT_NEAR(X(13), -8.0, Tolerance);
    EXPECT_NEAR(Y(13), -below, Tolerance);
    EXPECT_NEAR(Y(15), above, Tolerance);
    EXPECT_NEAR(X(30), 7.5, Tolerance);
    EXPECT_NEAR(Y(30), row + above, Tolerance);
}

TEST_F(Bar_Placement, ASingleColumnOrRowSitsOnTheAxis) {
    double dia = 1.0;
    Position_Rebar_Rectangular(X, Y, 24.0, 18.0, 3.0, dia, 3, 1, 3, 1, OK);
    Expect_Points({{0.0, -5.5}, {0.0, 0.0}, {0.0, 5.5}});
    Restart();
    Position_Rebar_Rectangular(X, Y, 24.0, 18.0, 3.0, dia, 3, 3, 1, 1, OK);
    Expect_Points({{-8.5, 0.0}, {0.0, 0.0}, {8.5, 0.0}});
}

// --- runtime errors ---

TEST_F(Bar_Placement, RuntimeErrorsOfThePlacers) {
    struct Case {
        const char* Name;
        std::function<void(Section_Bar_List&, Section_Bar_List&, Logical&)> Call;
        int Code;
        bool OK_After;
        std::vector<std::string> Block;
    };
    const std::string fix_data = "Solution: Correct the pile geometry data.";
    const std::string fix = "Solution: Correct pile geometry data.";
    auto circle = [](double d, double cover, double dia, int n, int m) {
        return [=](Section_Bar_List& x, Section_Bar_List& y, Logical& ok) {
            double bar = dia;
            Position_Rebar_Circular(x, y, d, cover, bar, n, m, ok);
        };
    };
    auto grid = [](double w, double d, double cover, double dia, int n, int nx, int ny, int m) {
        return [=](Section_Bar_List& x, Section_Bar_List& y, Logical& ok) {
            double bar = dia;
            Position_Rebar_Rectangular(x, y, w, d, cover, bar, n, nx, ny, m, ok);
        };
    };
    const Case cases[] = {
        {"39 circle", circle(24, 3, 30, 8, 1), 239, false,
         {"**** Runtime Error No. 39 ****", "", "Problem:  Input value for rebar diameter is greater than pile diameter.", fix_data, ""}},
        {"39 width", grid(24, 36, 3, 30, 10, 4, 3, 1), 239, false,
         {"**** Runtime Error No. 39 ****", "", "Problem:  Input value for rebar diameter is greater than pile width.", fix_data, ""}},
        {"39 depth", grid(36, 24, 3, 30, 10, 4, 3, 1), 239, false,
         {"**** Runtime Error No. 39 ****", "", "Problem:  Input value for rebar diameter is greater than pile depth.", fix_data, ""}},
        {"40 circle", circle(0, 3, 0, 8, 1), 240, false,
         {"**** Runtime Error No. 40 ****", "", "Problem:  Input pile diameter is less than zero.", fix_data, ""}},
        {"40 width", grid(-2, 24, 3, -3, 10, 4, 3, 1), 240, false,
         {"**** Runtime Error No. 40 ****", "", "Problem:  Input pile width is less than zero.", fix_data, ""}},
        {"40 depth", grid(24, 0, 3, 0, 10, 4, 3, 1), 240, false,
         {"**** Runtime Error No. 40 ****", "", "Problem:  Input pile depth is less than zero.", fix_data, ""}},
        {"41", circle(24, -1, 1, 8, 1), 241, true,
         {"**** Runtime Error No. 41 ****", "", "Problem:  Clear cover over rebar is less than zero.", fix, ""}},
        {"42 none", circle(24, 3, 1, 0, 1), 242, true,
         {"**** Runtime Error No. 42 ****", "", "Problem:  Number of bar bundles is less than zero or greater than 300.", fix, ""}},
        {"42 many", grid(24, 18, 3, 1, 301, 4, 3, 1), 242, true,
         {"**** Runtime Error No. 42 ****", "", "Problem:  Number of bar bundles is less than zero or greater than 300.", fix, ""}},
        {"43", circle(24, 3, 1, 8, 4), 243, true,
         {"**** Runtime Error No. 43 ****", "", "Problem:  Number of bars per bundle is less than zero or greater than 3.", fix, ""}},
        {"44 circle", circle(10, 5, 1, 8, 1), 244, true,
         {"**** RUNTIME ERROR NO. 44 ****", "", "Problem:  Computed diameter of rebar circle is less than or equal to zero.", fix, ""}},
        {"44 width", grid(10, 24, 5, 1, 10, 4, 3, 1), 244, true,
         {"**** RUNTIME ERROR NO. 44 ****", "", "Problem:  Computed width of rebar layout is less than or equal to zero.", fix, ""}},
        {"44 depth", grid(24, 10, 5, 1, 10, 4, 3, 1), 244, true,
         {"**** RUNTIME ERROR NO. 44 ****", "", "Problem:  Computed depth of rebar layout is less than or equal to zero.", fix, ""}},
    };
    for (const Case& c : cases) {
        Restart();
        OK = L_True;
        c.Call(X, Y, OK);
        EXPECT_EQ(Run_Status.i_Error_Code, c.Code) << c.Name;
        EXPECT_EQ(Is_True(OK), c.OK_After) << c.Name;
        EXPECT_EQ(Unit_Report.Memory_Lines, c.Block) << c.Name;
        // errors 39 and 40 leave the lists as they were; the others clear them and go on
        EXPECT_EQ(X(300), c.OK_After ? 0.0 : 99.0) << c.Name;
    }
}

TEST_F(Bar_Placement, SeveralErrorsOfOneCallEachWriteTheirBlock) {
    double dia = 1.0;
    Position_Rebar_Circular(X, Y, 24.0, 0.0, dia, 0, 5, OK);
    EXPECT_EQ(Run_Status.i_Error_Code, 243);
    const std::vector<std::string>& report = Unit_Report.Memory_Lines;
    ASSERT_EQ(report.size(), 15u);
    EXPECT_EQ(report[0], "**** Runtime Error No. 41 ****");
    EXPECT_EQ(report[5], "**** Runtime Error No. 42 ****");
    EXPECT_EQ(report[10], "**** Runtime Error No. 43 ****");
    EXPECT_TRUE(Unit_Messages.Memory_Lines.empty());
}

TEST_F(Bar_Placement, LayoutsLargerThanTheBarListsAreRefused) {
    double dia = 0.5;
    Position_Rebar_Circular(X, Y, 200.0, 3.0, dia, 300, 3, OK);  // 900 bars
    EXPECT_FALSE(Is_True(OK));
    EXPECT_EQ(X(1), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 242);
    Restart();
    Position_Rebar_Rectangular(X, Y, 200.0, 200.0, 3.0, dia, 300, 100, 100, 2, OK);  // 396 positions
    EXPECT_FALSE(Is_True(OK));
    EXPECT_EQ(X(1), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 242);
}

// --- square strand layouts ---

struct Square_Case {
    int N;
    bool First_Variant;
    std::vector<Point> Expected;
};

TEST_F(Bar_Placement, SquareStrandLayouts) {
    const double a = 5.75;  // (18 - 0.5)/2 - 3
    const std::vector<Point> twelve = {{-a, -a},    {-a / 3, -a}, {a / 3, -a}, {a, -a},      {a, -a / 3}, {a, a / 3},
                                       {a, a},      {a / 3, a},   {-a / 3, a}, {-a, a},      {-a, a / 3}, {-a, -a / 3}};
    std::vector<Point> thirteen = twelve;
    thirteen.push_back({0.0, 0.0});
    const Square_Case cases[] = {
        {12, true, twelve},
        {12, false, twelve},
        {13, true, thirteen},
        {14, true, {{-a, -a}, {-a / 2, -a}, {0.0, -a}, {a / 2, -a}, {a, -a}, {a, -a / 3}, {a, a / 3},
                    {a, a}, {a / 2, a}, {0.0, a}, {-a / 2, a}, {-a, a}, {-a, a / 3}, {-a, -a / 3}}},
        {14, false, {{-a, -a}, {-a / 3, -a}, {a / 3, -a}, {a, -a}, {a, -a / 2}, {a, 0.0}, {a, a / 2},
                     {a, a}, {a / 3, a}, {-a / 3, a}, {-a, a}, {-a, a / 2}, {-a, 0.0}, {-a, -a / 2}}},
        {4, true, {{-a, -a}, {a, -a}, {a, a}, {-a, a}}},
        {4, false, {{-a, -a}, {a, -a}, {a, a}, {-a, a}}},
        {5, false, {{-a, -a}, {a, -a}, {a, a}, {-a, a}, {0.0, 0.0}}},
        {6, true, {{-a, -a}, {0.0, -a}, {a, -a}, {a, a}, {0.0, a}, {-a, a}}},
        {6, false, {{-a, -a}, {a, -a}, {a, 0.0}, {a, a}, {-a, a}, {-a, 0.0}}},
        {1, true, {{0.0, 0.0}}},
    };
    for (const Square_Case& c : cases) {
        Restart();
        if (c.First_Variant) {
            Autoposition_Strands_Square(X, Y, 18.0, 3.0, 0.5, c.N, OK);
        } else {
            Autoposition_Strands_Square_2(X, Y, 18.0, 3.0, 0.5, c.N, OK);
        }
        SCOPED_TRACE(std::to_string(c.N) + (c.First_Variant ? " first" : " second"));
        EXPECT_TRUE(Is_True(OK));
        Expect_Points(c.Expected, 1e-12);
        // strands past N keep their old positions
        EXPECT_EQ(X(c.N + 1), 99.0);
        EXPECT_EQ(Y(300), 99.0);
    }
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_TRUE(Unit_Report.Memory_Lines.empty());
}

TEST_F(Bar_Placement, FewerThanFourPerimeterStrandsPlaceNothingOnThePerimeter) {
    for (int variant = 1; variant <= 2; ++variant) {
        for (int n = 2; n <= 3; ++n) {
            Restart();
            if (variant == 1) {
                Autoposition_Strands_Square(X, Y, 18.0, 3.0, 0.5, n, OK);
            } else {
                Autoposition_Strands_Square_2(X, Y, 18.0, 3.0, 0.5, n, OK);
            }
            EXPECT_TRUE(Is_True(OK));
            EXPECT_EQ(X(1), 99.0) << n;
            EXPECT_EQ(X(2), 99.0) << n;
            EXPECT_EQ(X(3), n == 3 ? 0.0 : 99.0) << n;
            EXPECT_TRUE(std::isfinite(X(1)));
        }
    }
}

}  // namespace
