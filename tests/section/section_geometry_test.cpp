// Initialize_EI_Vars: the depth and width as sliced, the outlines it builds, the top and height
// of the slices for every shape, a second call giving the same geometry, and the refusal of
// working lists longer than their tables.
#include <string>
#include <vector>

#include "section/plane_geometry.h"
#include "section/slice_areas.h"
#include "section_geometry_fixture.h"

namespace {

class Section_Geometry_Setup : public Section_Geometry_Test {
protected:
    static void Load_H_Pile(int shape) {
        Section_Geometry_Type& g = Section_Geometry;
        Set_Shape(shape, true);
        g.Outer_Depth = 12.0;
        g.Outer_Width = 10.0;
        g.HP_Flange_Thickness = 0.5;
        g.HP_Web_Thickness = 0.4;
    }
    static double H_Outline_Area() {
        const Section_Geometry_Type& g = Section_Geometry;
        return Polygon_Area_Below(g.Insert_X_Work, g.Insert_Y_Work, g.i_Insert_Points, 1e6);
    }
};

TEST_F(Section_Geometry_Setup, RectangleOf24By36) {
    Set_Shape(Shape_Square_Pile);
    Section_Geometry.Outer_Width = 24.0;
    Section_Geometry.Outer_Depth = 36.0;
    Initialize();
    const Section_Geometry_Type& g = Section_Geometry;
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(g.rd_Width, 24.0);
    EXPECT_EQ(g.rd_Depth, 36.0);
    EXPECT_NEAR(g.Slice_Height, 0.36, 1e-15);
    EXPECT_EQ(g.SliceY(0), 18.0);
    EXPECT_NEAR(g.SliceY(100), -18.0, 1e-12);
    // every boundary straight from its index
    for (int k = 0; k <= 100; ++k) EXPECT_EQ(g.SliceY(k), 18.0 - k * g.Slice_Height) << k;
    // the outline from the lower left, counter-clockwise
    const double xs[] = {-12.0, 12.0, 12.0, -12.0}, ys[] = {-18.0, -18.0, 18.0, 18.0};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(g.Outline_X_Work(k), xs[k - 1]) << k;
        EXPECT_EQ(g.Outline_Y_Work(k), ys[k - 1]) << k;
    }
    EXPECT_EQ(g.Outline_Y_Min, -18.0);
    EXPECT_EQ(g.Outline_Y_Max, 18.0);
    // centre lines from h/2 below the top, a slice apart
    EXPECT_NEAR(g.Slice_Yc(1), 0.18, 1e-15);
    EXPECT_NEAR(g.Slice_Yc(100), 35.82, 1e-10);
}

// Both H outlines of B = 10, D = 12, tf = 0.5, tw = 0.4 enclose 2 B tf + (D - 2 tf) tw = 14.4.
TEST_F(Section_Geometry_Setup, HPilesAboutBothAxes) {
    struct Case {
        int Shape;
        double Top;  // yT and half the depth as sliced
    };
    for (const Case& c : {Case{Shape_Steel_H_Strong_Pile, 6.0}, Case{Shape_Steel_H_Weak_Pile, 5.0}}) {
        SetUp();
        Load_H_Pile(c.Shape);
        Initialize();
        const Section_Geometry_Type& g = Section_Geometry;
        EXPECT_EQ(g.i_Insert_Points, 12) << c.Shape;
        EXPECT_NEAR(H_Outline_Area(), 14.4, 1e-12) << c.Shape;
        EXPECT_NEAR(Sum(g.HPSliceArea), 14.4, 1e-10) << c.Shape;
        EXPECT_EQ(g.SliceY(0), c.Top) << c.Shape;
        EXPECT_EQ(g.rd_Depth, 2.0 * c.Top) << c.Shape;
        EXPECT_EQ(g.Outline_Y_Max, c.Top) << c.Shape;
        EXPECT_NEAR(g.Slice_Height, 2.0 * c.Top / 100.0, 1e-15) << c.Shape;
        EXPECT_EQ(g.i_HP_Top_Slice, 1) << c.Shape;
        EXPECT_EQ(g.i_HP_Bottom_Slice, 100) << c.Shape;
    }
    // the weak-axis outline has its flanges upright at x = -6 and 6
    EXPECT_EQ(Section_Geometry.Insert_X_Work(1), -6.0);
    EXPECT_EQ(Section_Geometry.Insert_Y_Work(1), -5.0);
}

// Inside a casing the H is built from the core's own dimensions and the slices span the casing.
TEST_F(Section_Geometry_Setup, HCoreSlicesTheWholeCasing) {
    for (int shape : {Shape_Casing_And_H_Strong_Core, Shape_Casing_And_H_Weak_Core}) {
        SetUp();
        Set_Shape(shape);
        Section_Geometry_Type& g = Section_Geometry;
        g.Outer_Depth = 36.0;
        g.Outer_Width = 99.0;
        g.Casing_Wall = 0.5;
        g.HP_Core_Depth = 12.0;
        g.HP_Core_Width = 10.0;
        g.HP_Flange_Thickness = 0.5;
        g.HP_Web_Thickness = 0.4;
        Initialize();
        EXPECT_EQ(g.SliceY(0), 18.0) << shape;
        EXPECT_EQ(g.rd_Depth, 36.0) << shape;
        EXPECT_EQ(g.rd_Width, 36.0) << shape;
        EXPECT_NEAR(H_Outline_Area(), 14.4, 1e-12) << shape;
    }
}

// The round shapes slice their diameter; the steel pipe takes it as its depth.
TEST_F(Section_Geometry_Setup, RoundShapesSliceTheirDiameter) {
    for (int shape : {Shape_Drilled_Shaft, Shape_Drilled_Shaft_With_Pipe_Insert, Shape_Drilled_Shaft_With_Casing,
                      Shape_Drilled_Shaft_With_Casing_And_Core, Shape_Steel_Pipe_Pile, Shape_Drilled_Shaft_Confined}) {
        SetUp();
        Set_Shape(shape, shape == Shape_Steel_Pipe_Pile);
        Section_Geometry_Type& g = Section_Geometry;
        g.Outer_Depth = 30.0;
        g.Outer_Width = 7.0;
        g.Casing_Wall = 0.5;
        g.Core_Dia(1) = 10.0;
        g.Bar_Cover = 3.0;
        Initialize();
        EXPECT_EQ(g.rd_Depth, 30.0) << shape;
        EXPECT_EQ(g.rd_Width, 30.0) << shape;
        EXPECT_EQ(g.SliceY(0), 15.0) << shape;
        EXPECT_EQ(g.Slice_Height, 0.3) << shape;
        EXPECT_NEAR(g.SliceY(100), -15.0, 1e-12) << shape;
    }
}

// A second call with the same data rebuilds the same geometry, to the last bit; for a steel H
// pile too, whose unused concrete array used to lose the H again at every call.
TEST_F(Section_Geometry_Setup, SecondCallGivesTheSameGeometry) {
    const std::vector<Slice_List Section_Geometry_Type::*> arrays = {
        &Section_Geometry_Type::Slice_Yc,        &Section_Geometry_Type::ConcSliceArea,
        &Section_Geometry_Type::RebarSliceArea,  &Section_Geometry_Type::CasingSliceArea,
        &Section_Geometry_Type::CoreSliceArea,   &Section_Geometry_Type::InnerSliceArea,
        &Section_Geometry_Type::HPSliceArea,     &Section_Geometry_Type::ConfSliceArea,
        &Section_Geometry_Type::CoverSliceArea};
    for (int shape : {1, 2, 3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17}) {
        SetUp();
        const bool steel = shape == 9 || shape == 16 || shape == 17;
        Set_Shape(shape, steel);
        Section_Codes.i_Core_Concrete_Model = 2;
        Section_Geometry_Type& g = Section_Geometry;
        g.Outer_Depth = 30.0;
        g.Outer_Width = 20.0;
        g.Casing_Wall = 0.5;
        g.i_Number_of_Cores = 1;
        g.Core_Dia(1) = 8.0;
        g.Core_Wall = 0.4;
        g.b_FillCoreWithConcrete = L_True;
        g.Bar_Cover = 3.0;
        g.HP_Core_Depth = 12.0;
        g.HP_Core_Width = 10.0;
        g.HP_Flange_Thickness = 0.5;
        g.HP_Web_Thickness = 0.4;
        const double xs[] = {-10.0, 10.0, 10.0, -10.0}, ys[] = {-15.0, -15.0, 15.0, 15.0};
        for (int k = 1; k <= 4; ++k) {
            g.Outline_X(k) = xs[k - 1];
            g.Outline_Y(k) = ys[k - 1];
        }
        g.i_Outline_Points = 4;
        Add_Bar(0.0, 11.0, 1.0, 0.79);
        Add_Bar(0.0, -11.0, 1.0, 0.79);
        Initialize();
        std::vector<std::vector<double>> first;
        for (auto member : arrays) {
            const Slice_List& a = g.*member;
            first.emplace_back(std::begin(a.Items), std::end(a.Items));
        }
        const double conc = g.Total_Conc_Area, rebar = g.Total_Rebar_Area;
        Initialize();
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << shape;
        for (std::size_t j = 0; j < arrays.size(); ++j) {
            const Slice_List& a = g.*arrays[j];
            EXPECT_EQ(std::vector<double>(std::begin(a.Items), std::end(a.Items)), first[j])
                << "shape " << shape << " array " << j;
        }
        EXPECT_EQ(g.Total_Conc_Area, conc) << shape;
        EXPECT_EQ(g.Total_Rebar_Area, rebar) << shape;
    }
}

// A shape code without slices sets the depth and width as sliced and nothing else.
TEST_F(Section_Geometry_Setup, ShapeWithoutSlices) {
    for (int shape : {0, 4, 8, 18}) {
        SetUp();
        Set_Shape(shape);
        Section_Geometry_Type& g = Section_Geometry;
        g.Outer_Depth = 30.0;
        g.Outer_Width = 20.0;
        g.SliceY.Fill(-1.0);
        g.ConcSliceArea.Fill(-1.0);
        Initialize();
        EXPECT_EQ(Run_Status.i_Error_Code, 0) << shape;
        EXPECT_EQ(g.rd_Depth, 30.0) << shape;
        EXPECT_EQ(g.rd_Width, 30.0) << shape;
        EXPECT_EQ(g.SliceY(0), -1.0) << shape;
        EXPECT_EQ(g.ConcSliceArea(1), -1.0) << shape;
    }
}

// Fault mended: more than 300 bars used to give a message and a loop past the 300-entry lists.
// The list is refused before anything is copied or sliced, with the internal error.
TEST_F(Section_Geometry_Setup, MoreThan300BarsAreRefused) {
    Set_Shape(Shape_Drilled_Shaft);
    Section_Geometry_Type& g = Section_Geometry;
    g.Outer_Depth = 36.0;
    g.NumBars = 301;
    g.SliceY.Fill(-1.0);
    g.Xbar_Work.Fill(-1.0);
    Initialize();
    EXPECT_EQ(Run_Status.i_Error_Code, 999);
    EXPECT_EQ(g.SliceY(0), -1.0);
    EXPECT_EQ(g.Xbar_Work(1), -1.0);
    const std::string line = "  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = 301 (more than 300 bars)";
    ASSERT_FALSE(Unit_Report.Memory_Lines.empty());
    EXPECT_EQ(Unit_Report.Memory_Lines.front(), line);
    ASSERT_FALSE(Unit_Messages.Memory_Lines.empty());
    EXPECT_EQ(Unit_Messages.Memory_Lines.front(), line);

    // the bar slicing on its own refuses the list too and leaves the concrete alone
    SetUp();
    Set_Shape(Shape_Drilled_Shaft);
    g.NumBars = 300;
    g.Outer_Depth = 36.0;
    Initialize();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const double concrete = g.ConcSliceArea(50);
    g.NumBars = 301;
    Compute_Rebar_Slice_Areas();
    EXPECT_EQ(Run_Status.i_Error_Code, 999);
    EXPECT_EQ(g.ConcSliceArea(50), concrete);
}

// A steel pipe or H pile slices no bars: a bar count left by an earlier section does not matter.
TEST_F(Section_Geometry_Setup, SteelShapesIgnoreABarCount) {
    Set_Shape(Shape_Steel_Pipe_Pile, true);
    Section_Geometry.Outer_Depth = 24.0;
    Section_Geometry.Casing_Wall = 0.5;
    Section_Geometry.NumBars = 400;
    Initialize();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_TRUE(Unit_Report.Memory_Lines.empty());
}

TEST_F(Section_Geometry_Setup, OutlineOrCoreListsBeyondTheirTablesAreRefused) {
    struct Case {
        int Shape, Outline_Points, Cores, Slices;
    };
    const Case cases[] = {{Shape_Noncircular_Pile, 301, 0, 100},
                          {Shape_Composite_Pile, 8, 13, 100},
                          {Shape_Drilled_Shaft, 0, 0, 0},
                          {Shape_Drilled_Shaft, 0, 0, 101}};
    for (const Case& c : cases) {
        SetUp();
        Set_Shape(c.Shape);
        Section_Geometry.Outer_Depth = 30.0;
        Section_Geometry.i_Outline_Points = c.Outline_Points;
        Section_Geometry.i_Number_of_Cores = c.Cores;
        Section_Codes.i_Number_of_Slices = c.Slices;
        Initialize();
        EXPECT_EQ(Run_Status.i_Error_Code, 999) << c.Shape << " " << c.Outline_Points << " " << c.Cores;
        ASSERT_GE(Unit_Report.Memory_Lines.size(), 2u);
        EXPECT_EQ(Unit_Report.Memory_Lines[1],
                  "Internal error in the section geometry: number of slices = " + std::to_string(c.Slices) +
                      ", outline points = " + std::to_string(c.Outline_Points) +
                      ", cores = " + std::to_string(c.Cores));
    }
}

}  // namespace
