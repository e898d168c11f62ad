// The elastic-plastic sections: the bilinear curves (straight to Mp at point 100, then steps 20
// times larger with the moment rising by 2e-8 Mp a point), the node capacities along tapered and
// prismatic sections by hand, the plot records against gfortran's lines, and the refusal of
// values that would make the curves infinite or not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/mc_curve_tables.h"
#include "records/node_arrays.h"
#include "section/section_analysis.h"
#include "section/section_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class Elastic_Plastic_Curves : public Section_Test {
public:
    // E = 3000, It = Ib = 100, Mp = 500 at both ends, 100 long, one thrust of 10.
    static Pile_Section_Type& Use_Elastic_Plastic(int shape) {
        Pile_Section_Type& section = Use_Section(1, Section_Elastic_Plastic, 0.0, 100.0);
        section.i_Elastic_Shape = shape;
        section.Elastic_E = 3000.0;
        section.Shape_Inertia_Top = 100.0;
        section.Shape_Inertia_Bottom = 100.0;
        section.Mp_Top = 500.0;
        section.Mp_Bottom = 500.0;
        section.Shape_Width_Top = 12.0;
        section.Shape_Width_Bottom = 12.0;
        section.Shape_Depth_Top = 12.0;
        section.Shape_Depth_Bottom = 12.0;
        section.Shear_Capacity_Top = 20.0;
        section.Shear_Capacity_Bottom = 10.0;
        Use_Thrusts({10.0});
        return section;
    }
    // A pile analysis's nodes: one section, n nodes equally spaced over its length.
    static void Use_Nodes(int n, double length) {
        Analysis_Scalars.i_Number_of_Nodes = n;
        for (int i = 1; i <= n; ++i) {
            Node_Arrays.X_Node(i) = (i - 1) * length / (n - 1);
            Section_Node_Map.Node_Section(i) = 1;
        }
        Section_Node_Map.Section_First_Node(1) = 1;
        Section_Node_Map.Section_Last_Node(1) = n;
    }
};

// d(phi) = Mp / EI / 100 = 500 / 3e5 / 100 = 1/6e4; points 1, 100, 101 and 150 by hand.
TEST_F(Elastic_Plastic_Curves, BilinearCurveOfTheUSExample) {
    Use_Elastic_Plastic(4);
    Compute_Section_Properties();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const MC_Curve_Tables_Type& t = MC_Curve_Tables;
    const double dphi = 1.0 / 6.0e4;
    ASSERT_EQ(t.i_MC_Num_Points(1, 1), 150);
    EXPECT_NEAR(t.MC_Curvature(1, 1, 1), dphi, 1e-15 * dphi);
    EXPECT_EQ(t.MC_EI(1, 1, 1), 300.0);
    EXPECT_NEAR(t.MC_Moment(1, 1, 1), 0.005, 1e-15);
    EXPECT_NEAR(t.MC_Moment(1, 1, 100), 0.5, 1e-15);
    EXPECT_NEAR(t.MC_Curvature(1, 1, 101), 0.002, 1e-15);
    EXPECT_NEAR(t.MC_EI(1, 1, 101), 250.0 * (1.0 + 2e-8), 1e-9);
    EXPECT_NEAR(t.MC_Curvature(1, 1, 150), 1100.0 * dphi, 1e-15);
    EXPECT_NEAR(t.MC_Moment(1, 1, 150), 0.5 * (1.0 + 1e-6), 1e-15);
    EXPECT_NEAR(t.MC_Mn(1, 1), 500.0 * (1.0 + 1e-6), 1e-10);
    // straight up to point 100, strictly rising after it
    for (int i = 1; i <= 100; ++i) EXPECT_NEAR(t.MC_Moment(1, 1, i), t.MC_EI(1, 1, i) * t.MC_Curvature(1, 1, i), 1e-14);
    for (int i = 101; i <= 150; ++i) EXPECT_GT(t.MC_Moment(1, 1, i), t.MC_Moment(1, 1, i - 1));
    // the driver marks the run as one with yield curves
    EXPECT_TRUE(Is_True(t.b_MC_Yield_Curves));
    EXPECT_EQ(Run_Status.i_Section_Kind, 12);

    const Lines plot = Plot();
    ASSERT_EQ(plot.size(), 152u);  // shape 4: no bottom curve
    EXPECT_EQ(plot[0], "    1                                                                                                                  Line 3f : Number of axial thrusts for elastic-plastic section");
    EXPECT_EQ(plot[1], "  150            0.1000000E+02  0.5000005E+00                                                                          Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section");
    EXPECT_EQ(plot[2], "  0.5000000E-02  0.3000000E+03  0.1666667E-04                                                                          Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=1");
    EXPECT_EQ(plot[101], "  0.5000000E+00  0.3000000E+03  0.1666667E-02                                                                          Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=100");
    EXPECT_EQ(plot[102], "  0.5000000E+00  0.2500000E+03  0.2000000E-02                                                                          Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=101");
    EXPECT_EQ(plot[151], "  0.5000005E+00  0.2727275E+02  0.1833333E-01                                                                          Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=150");
    EXPECT_EQ(Report(), (Lines{"Moment-curvature properties were derived from elastic-plastic section properties", "", ""}));
    EXPECT_EQ(Messages(), (Lines{"Start of computing elastic-plastic stiffness and moment capacity of Section 1",
                                 "Completed computing elastic-plastic stiffness of Section 1"}));
}

// Shapes 1, 2, 3, 6 and 9 have bottom curves from Mp_Bottom and Ib; the SI bottom label has no
// blank before its colon.
TEST_F(Elastic_Plastic_Curves, BottomCurvesByShape) {
    for (int shape = 1; shape <= 9; ++shape) {
        Restart(2);
        Pile_Section_Type& section = Use_Elastic_Plastic(shape);
        section.Shape_Inertia_Bottom = 50.0;
        const bool bottom = shape == 1 || shape == 2 || shape == 3 || shape == 6 || shape == 9;
        Compute_Section_Properties();
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << shape;
        EXPECT_EQ(MC_Curve_Tables.i_MC_Num_Points_Bot(1, 1), bottom ? 150 : 0) << shape;
        EXPECT_EQ(Records("Line 4fb").size(), bottom ? 1u : 0u) << shape;
        const Lines points = Records("Line 5fb");
        EXPECT_EQ(points.size(), bottom ? 150u : 0u) << shape;
        if (bottom) {
            EXPECT_NEAR(MC_Curve_Tables.MC_Mn_Bot(1, 1), 500.0 * (1.0 + 1e-6), 1e-10);
            EXPECT_EQ(points[0], "  0.5000000E+01  0.1500000E+06  0.3333333E-04                                                                          Line 5fb: Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=1");
        }
    }
}

// The rectangle 12 by 12 at the top and 10 by 10 at the bottom, It = 100, Mp = 500, 100 long:
// sigma = Mp (d/2) / It = 30; a node at depth x gets sigma w d^3 / 12 / (d/2) with w and d
// interpolated, 5e3 at the bottom and 30 x 11 x 11^3 / 12 / 5.5 = 6655 at mid-length. The shear
// capacity of the tapered section goes from 20 at the top to 10 at the bottom, 15 at mid-length.
TEST_F(Elastic_Plastic_Curves, TaperedRectangleNodeCapacities) {
    Pile_Section_Type& section = Use_Elastic_Plastic(1);
    section.Shape_Width_Bottom = 10.0;
    section.Shape_Depth_Bottom = 10.0;
    section.Shape_Inertia_Bottom = 50.0;
    section.b_Section_Tapered = L_True;
    Use_Nodes(5, 100.0);
    Compute_Section_Properties();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_NEAR(Node_Arrays.Mn_Node(5), 5.0e3, 1e-9);
    EXPECT_NEAR(Node_Arrays.Mn_Node(3), 6655.0, 1e-9);
    EXPECT_NEAR(Node_Arrays.Vcap_Node(3), 15.0, 1e-12);
    EXPECT_NEAR(Node_Arrays.Vcap_Node(5), 10.0, 1e-12);
    // the head node takes the top values
    EXPECT_EQ(Node_Arrays.Mn_Node(1), 500.0);
    EXPECT_EQ(Node_Arrays.Vcap_Node(1), 20.0);
}

// Where the shape does not vary, or for the H shapes, every node has Mp_Top, also when Mp_Bottom
// differs; AISC and general sections interpolate Mp. An untapered section gives every node
// the top shear capacity.
TEST_F(Elastic_Plastic_Curves, PrismaticShapesAndInterpolatedCapacities) {
    struct Case {
        int Shape;
        double Mid_Mn;  // at mid-length with Mp 500 at the top and 300 at the bottom
    };
    const Case cases[] = {{1, 500.0}, {2, 500.0}, {3, 500.0}, {4, 500.0}, {5, 500.0},
                          {6, 500.0}, {7, 400.0}, {8, 400.0}, {9, 400.0}};
    for (const Case& c : cases) {
        Restart(1);
        Use_Elastic_Plastic(c.Shape).Mp_Bottom = 300.0;
        Use_Nodes(5, 100.0);
        Compute_Section_Properties();
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << c.Shape;
        EXPECT_NEAR(Node_Arrays.Mn_Node(3), c.Mid_Mn, 1e-12) << c.Shape;
        EXPECT_EQ(Node_Arrays.Vcap_Node(3), 20.0) << c.Shape;
        EXPECT_EQ(Node_Arrays.Vcap_Node(5), 20.0) << c.Shape;
    }
}

// A circular pile whose diameter tapers from 12 to 10 with the top stress sigma = Mp (w/2) / It
// = 30: at the bottom sigma pi 10^4 / 64 / 5 = 30 pi x 31.25; a pipe with a wall of 1 gets
// sigma pi (10^4 - 8^4) / 64 / 5.
TEST_F(Elastic_Plastic_Curves, TaperedRoundShapes) {
    const double pi = 3.141592653589793;
    Pile_Section_Type& pile = Use_Elastic_Plastic(2);
    pile.Shape_Width_Bottom = 10.0;
    Use_Nodes(5, 100.0);
    Compute_Section_Properties();
    EXPECT_NEAR(Node_Arrays.Mn_Node(5), 30.0 * pi * 10000.0 / 64.0 / 5.0, 1e-9);

    Restart(1);
    Pile_Section_Type& pipe = Use_Elastic_Plastic(3);
    pipe.Shape_Width_Bottom = 10.0;
    pipe.Shape_Depth_Top = 1.0;
    pipe.Shape_Depth_Bottom = 1.0;
    Use_Nodes(5, 100.0);
    Compute_Section_Properties();
    EXPECT_NEAR(Node_Arrays.Mn_Node(5), 30.0 * pi * (10000.0 - 4096.0) / 64.0 / 5.0, 1e-9);
}

// A node exactly on the top of a section other than the first belongs to the section above.
TEST_F(Elastic_Plastic_Curves, NodeOnTheTopOfALowerSectionIsNotWritten) {
    Use_Section(1, Section_Elastic, 0.0, 100.0);
    Pile_Section_Type& lower = Use_Elastic_Plastic(1);
    Use_Section(2, Section_Elastic_Plastic, 100.0, 100.0) = lower;
    Pile_Section(2).Section_Top_Depth = 100.0;
    Pile_Section(2).Section_Bottom_Depth = 200.0;
    Pile_Section(1).i_Section_Type = Section_Elastic;
    Pile_Geometry.i_Number_of_Sections = 2;
    for (int i = 1; i <= 5; ++i) Node_Arrays.X_Node(i) = (i - 1) * 50.0;
    Section_Node_Map.Section_First_Node(1) = 1;
    Section_Node_Map.Section_Last_Node(1) = 3;
    Section_Node_Map.Section_First_Node(2) = 3;  // as a map may give it: node 3 on the boundary
    Section_Node_Map.Section_Last_Node(2) = 5;
    Node_Arrays.Mn_Node.Fill(-1.0);
    Run_Status.i_Current_Section = 2;
    Compute_Section_Properties();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Node_Arrays.Mn_Node(3), -1.0);
    EXPECT_EQ(Node_Arrays.Mn_Node(4), 500.0);
    EXPECT_EQ(Node_Arrays.Mn_Node(5), 500.0);
    EXPECT_EQ(Node_Arrays.Mn_Node(1), -1.0);
}

// A zero stiffness or capacity makes the curvature step zero or infinite (M / phi = 0 / 0 past
// point 100), a zero length leaves nothing to interpolate along, and a zero half depth or width
// divides a node capacity by zero: each is refused before anything is written.
TEST_F(Elastic_Plastic_Curves, ValuesWithoutACurveAreRefused) {
    struct Case {
        const char* Name;
        double Pile_Section_Type::*Field;
        int Shape;
    };
    const Case cases[] = {
        {"section length", &Pile_Section_Type::Section_Length, 4},
        {"elastic modulus", &Pile_Section_Type::Elastic_E, 4},
        {"moment of inertia at the top", &Pile_Section_Type::Shape_Inertia_Top, 4},
        {"plastic moment capacity at the top", &Pile_Section_Type::Mp_Top, 4},
        {"moment of inertia at the bottom", &Pile_Section_Type::Shape_Inertia_Bottom, 9},
        {"plastic moment capacity at the bottom", &Pile_Section_Type::Mp_Bottom, 9},
        {"depth at the bottom", &Pile_Section_Type::Shape_Depth_Bottom, 1},
        {"width at the bottom", &Pile_Section_Type::Shape_Width_Bottom, 6},
    };
    for (const Case& c : cases) {
        Restart(1);
        Pile_Section_Type& section = Use_Elastic_Plastic(c.Shape);
        section.*c.Field = 0.0;
        Use_Nodes(5, 100.0);
        Compute_Section_Properties();
        EXPECT_EQ(Run_Status.i_Error_Code, 271) << c.Name;
        EXPECT_TRUE(Plot().empty()) << c.Name;
        EXPECT_EQ(Node_Arrays.Mn_Node(3), 0.0) << c.Name;
        ASSERT_GE(Report().size(), 5u);
        EXPECT_EQ(Report()[4], std::string("Problem:  The ") + c.Name + " of pile section 1 is   0.0000E+00.");
        EXPECT_FALSE(Is_True(MC_Curve_Tables.b_MC_Yield_Curves)) << c.Name;
    }
    // a value that is not a number is no value above zero either
    Restart(1);
    Use_Elastic_Plastic(4).Mp_Top = std::nan("");
    Compute_Section_Properties();
    EXPECT_EQ(Run_Status.i_Error_Code, 271);
}

}  // namespace
