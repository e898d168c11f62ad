// The axial force of a trial state: a drilled shaft's force in one pass over the slices (and its
// total alone, as the search's trials take it) is the force its row of laws and sums gives step
// by step, to the last bit, in every state the search
// meets (uncracked, cracked at the extreme fibre, cracked through by axial tension, crushed,
// bars yielded); a pipe's force is the sum of its ring's slice forces; a shape without a row
// leaves the total as it was.
#include <gtest/gtest.h>

#include <cstring>

#include "records/section_codes.h"
#include "section/axial_force.h"
#include "section/concrete_laws.h"
#include "section/sliced_section_fixture.h"
#include "section/steel_laws.h"

namespace {

class Axial_Force : public Sliced_Section_Test {};

bool Same_Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool Same_Bits(const Slice_List& a, const Slice_List& b) {
    for (int k = 1; k <= 100; ++k)
        if (!Same_Bits(a(k), b(k))) return false;
    return true;
}

TEST_F(Axial_Force, OnePassEqualsTheStepsOfTheRow) {
    Use_Acceptance_Shaft();
    ASSERT_TRUE(Compute_For({0.0}));
    Section_Strain_State_Type& st = Section_Strain_State;
    st.i_MC_Point = 1;
    st.i_MC_Thrust = 1;
    struct Case {
        double Curvature, Depth;
        bool Tension_Cracked;
    };
    const Case cases[] = {{1e-7, 18.0, false}, {5e-6, 30.0, false}, {5e-6, 10.0, false}, {1e-4, 8.0, false},
                          {1e-3, 4.0, false},  {2e-5, -5.0, true},  {1e-4, 60.0, false}, {3e-4, 36.0, true}};
    for (const Case& c : cases) {
        MC_Work_Curves.Work_Curvature(1, 1) = c.Curvature;
        st.b_Tension_Cracked = To_Logical(c.Tension_Cracked);
        st.NA_Depth = c.Depth;
        double depth = c.Depth;
        Compute_Axial_Thrust_Force(depth);
        const Section_Strain_State_Type one_pass = st;

        st = Section_Strain_State_Type{};
        st.i_MC_Point = 1;
        st.i_MC_Thrust = 1;
        st.b_Tension_Cracked = To_Logical(c.Tension_Cracked);
        st.NA_Depth = c.Depth;
        double curvature = c.Curvature;
        depth = c.Depth;
        Compute_Slice_Strains(curvature, depth);
        Concrete_Stress();
        Bar_Strand_Stress();
        Compute_Ordinary_Concrete_Force();
        Compute_Rebar_Force();
        const double total = st.Force_Concrete + st.Force_Rebar;

        EXPECT_TRUE(Same_Bits(one_pass.Slice_Strain, st.Slice_Strain)) << c.Curvature << " " << c.Depth;
        EXPECT_TRUE(Same_Bits(one_pass.ConcSliceStress, st.ConcSliceStress)) << c.Curvature << " " << c.Depth;
        EXPECT_TRUE(Same_Bits(one_pass.ConcSliceForce, st.ConcSliceForce)) << c.Curvature << " " << c.Depth;
        EXPECT_TRUE(Same_Bits(one_pass.RebarSliceStress, st.RebarSliceStress)) << c.Curvature << " " << c.Depth;
        EXPECT_TRUE(Same_Bits(one_pass.RebarSliceForce, st.RebarSliceForce)) << c.Curvature << " " << c.Depth;
        EXPECT_TRUE(Same_Bits(one_pass.Force_Concrete, st.Force_Concrete));
        EXPECT_TRUE(Same_Bits(one_pass.Force_Rebar, st.Force_Rebar));
        EXPECT_TRUE(Same_Bits(one_pass.Total_Axial_Force, total)) << c.Curvature << " " << c.Depth;
        EXPECT_EQ(one_pass.b_Concrete_Cracked, st.b_Concrete_Cracked) << c.Curvature << " " << c.Depth;
        EXPECT_EQ(Is_True(one_pass.b_Steel_Yielded), Is_True(st.b_Steel_Yielded)) << c.Curvature << " " << c.Depth;
        // the search's trial evaluations form the same total without keeping the state
        depth = c.Depth;
        EXPECT_TRUE(Same_Bits(Trial_Axial_Force(depth), total)) << c.Curvature << " " << c.Depth;
    }
}

// The ring of a pipe at a uniform strain of 0.001: 29 ksi on every slice of steel, the force 29
// ksi times the ring's area.
TEST_F(Axial_Force, PipeForceIsTheRingTimesItsStress) {
    Use_Steel_Pipe(24.0, 0.5);
    ASSERT_TRUE(Compute_For({0.0}));
    Section_Strain_State_Type& st = Section_Strain_State;
    st.i_MC_Point = 1;
    st.i_MC_Thrust = 1;
    MC_Work_Curves.Work_Curvature(1, 1) = 1e-5;
    double depth = 100.0 + 12.0;  // 1e-5 x 100 = 0.001 at mid-depth
    st.NA_Depth = depth;
    Compute_Axial_Thrust_Force(depth);
    const double ring = 3.141592653589793 / 4.0 * (24.0 * 24.0 - 23.0 * 23.0);
    // strains from 0.00112 to 0.00088 about the mean 0.001: the linear stress sums to the mean
    EXPECT_NEAR(st.Total_Axial_Force, 29.0 * ring, 1e-9 * 29.0 * ring);
    EXPECT_FALSE(Is_True(st.b_Steel_Yielded));
}

// A shape without a row evaluates nothing.
TEST_F(Axial_Force, ShapeWithoutARowKeepsTheTotal) {
    Section_Codes.i_Number_of_Slices = 100;
    Section_Codes.i_Section_Shape = Shape_Drilled_Shaft_With_H_Insert;
    Section_Strain_State.i_MC_Point = 1;
    Section_Strain_State.i_MC_Thrust = 1;
    Section_Strain_State.Total_Axial_Force = 12.5;
    double depth = 1.0;
    Compute_Axial_Thrust_Force(depth);
    EXPECT_EQ(Section_Strain_State.Total_Axial_Force, 12.5);
    EXPECT_FALSE(Shape_Has_Force_Row(Shape_Drilled_Shaft_With_H_Insert));
    EXPECT_TRUE(Shape_Has_Force_Row(Shape_Steel_Pipe_Pile));
}

}  // namespace
