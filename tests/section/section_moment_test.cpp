// The section moment about mid-depth from the state of a balanced section: hand sums of forces
// times lever arms, the monotone adjustment of concrete curves, the strains of the extreme
// fibres, and the stiffness of a finished curve at a moment.
#include <gtest/gtest.h>

#include "records/section_codes.h"
#include "section/mc_request.h"
#include "section/section_fixture.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_moment.h"
#include "section/section_strain_state.h"

namespace {

class Section_Moment : public Section_Test {
public:
    // Four slices of a 4 in deep section (centres 0.5, 1.5, 2.5, 3.5 in below the top, lever arms
    // 1.5, 0.5, -0.5, -1.5 in), point i of thrust 1 at curvature phi with the axis at depth c.
    static void Use_Slices(int shape, int i, double phi, double c) {
        Section_Codes.i_Number_of_Slices = 4;
        Section_Codes.i_Section_Shape = shape;
        Section_Codes.i_Material_Kind = shape == Shape_Steel_Pipe_Pile ? Material_Steel : Material_Concrete;
        Section_Geometry.rd_Depth = 4.0;
        for (int k = 1; k <= 4; ++k) Section_Geometry.Slice_Yc(k) = k - 0.5;
        Section_Strain_State.i_MC_Point = i;
        MC_Work_Curves.Work_Curvature(i, 1) = phi;
        MC_Work_Curves.Work_NA_Depth(i, 1) = c;
    }
};

// Concrete stresses 2, 1, 0, 0 ksi on 10 in^2 slices and bar forces 0, 0, 0, -30 kips: M = 2 x 10
// x 1.5 + 1 x 10 x 0.5 + 30 x 1.5 = 80 in-kips; EI = M / phi; the compression strain phi c plus
// the prestrain of the concrete, the tension strain phi (c - D).
TEST_F(Section_Moment, ConcreteAndBarsByHand) {
    Use_Slices(Shape_Drilled_Shaft, 1, 1e-4, 1.2);
    Section_Materials.Conc_Prestrain = 2e-4;
    const double stress[] = {2.0, 1.0, 0.0, 0.0};
    for (int k = 1; k <= 4; ++k) {
        Section_Geometry.ConcSliceArea(k) = 10.0;
        Section_Strain_State.ConcSliceStress(k) = stress[k - 1];
        Section_Strain_State.RebarSliceForce(k) = k == 4 ? -30.0 : 0.0;
    }
    int j = 1;
    Compute_Section_Moment(j);
    EXPECT_DOUBLE_EQ(MC_Work_Curves.Work_Moment(1, 1), 80.0);
    EXPECT_DOUBLE_EQ(MC_Work_Curves.Work_EI(1, 1), 80.0 / 1e-4);
    EXPECT_DOUBLE_EQ(MC_Work_Curves.Work_Comp_Strain(1, 1), 1e-4 * 1.2 + 2e-4);
    EXPECT_DOUBLE_EQ(MC_Work_Curves.Work_Tens_Strain(1, 1), 1e-4 * (1.2 - 4.0));
    EXPECT_DOUBLE_EQ(Section_Strain_State.Moment_Concrete, 35.0);
    EXPECT_DOUBLE_EQ(Section_Strain_State.Moment_Rebar, 45.0);
}

// No stress, no moment and no stiffness.
TEST_F(Section_Moment, ZeroStressesGiveZeroMoment) {
    Use_Slices(Shape_Drilled_Shaft, 1, 1e-4, 2.0);
    int j = 1;
    Compute_Section_Moment(j);
    EXPECT_EQ(MC_Work_Curves.Work_Moment(1, 1), 0.0);
    EXPECT_EQ(MC_Work_Curves.Work_EI(1, 1), 0.0);
}

// With the monotone option a concrete point whose moment falls keeps the previous moment, its
// stiffness that moment over its own curvature; a steel pipe keeps its own moment and adds no
// prestrain.
TEST_F(Section_Moment, MonotoneAdjustmentOfConcreteCurvesOnly) {
    for (int shape : {Shape_Drilled_Shaft, Shape_Steel_Pipe_Pile}) {
        Restart(1);
        MC_Request.b_MC_Monotone = L_True;
        Section_Materials.Conc_Prestrain = 2e-4;
        Use_Slices(shape, 2, 2e-4, 2.0);
        MC_Work_Curves.Work_Moment(1, 1) = 100.0;
        Section_Geometry.ConcSliceArea(1) = 10.0;
        Section_Strain_State.ConcSliceStress(1) = 2.0;          // 30 in-kips of concrete
        Section_Strain_State.CasingSliceForce(1) = 20.0;        // 30 in-kips of pipe
        int j = 1;
        Compute_Section_Moment(j);
        const bool steel = shape == Shape_Steel_Pipe_Pile;
        EXPECT_DOUBLE_EQ(MC_Work_Curves.Work_Moment(2, 1), steel ? 30.0 : 100.0) << shape;
        EXPECT_DOUBLE_EQ(MC_Work_Curves.Work_EI(2, 1), (steel ? 30.0 : 100.0) / 2e-4) << shape;
        EXPECT_DOUBLE_EQ(MC_Work_Curves.Work_Comp_Strain(2, 1), steel ? 4e-4 : 6e-4) << shape;
    }
}

// Stiffness at a moment: linear in the moment between points, the last point's stiffness above
// the next-to-last moment, the first segment extended below the first point; a curve of one
// point gives its stiffness.
TEST_F(Section_Moment, StiffnessAtAMoment) {
    MC_Work_Table& M = MC_Work_Curves.Work_Moment;
    MC_Work_Table& EI = MC_Work_Curves.Work_EI;
    M(1, 2) = 10.0;
    M(2, 2) = 20.0;
    M(3, 2) = 25.0;
    EI(1, 2) = 1000.0;
    EI(2, 2) = 800.0;
    EI(3, 2) = 500.0;
    struct Case {
        double m;
        int n;
        double ei;
    };
    for (const Case& c : {Case{15.0, 3, 900.0}, Case{20.0, 3, 800.0}, Case{21.0, 3, 500.0}, Case{5.0, 3, 1100.0},
                          Case{15.0, 2, 800.0}, Case{15.0, 1, 1000.0}, Case{15.0, 0, 0.0}}) {
        int j = 2;
        int n = c.n;
        double m = c.m;
        double ei = -1.0;
        fn_EI_at_Moment(j, m, ei, M, EI, n);
        EXPECT_DOUBLE_EQ(ei, c.ei) << c.m << " " << c.n;
    }
}

}  // namespace
