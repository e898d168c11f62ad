// The working data of one section as the section driver would load it, for the tests of the
// geometry and the slicing: a fresh engine, the slice count, Pi and the section's codes, and
// report and run-message lines kept in memory.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "base/edit_format.h"
#include "base/run_status.h"
#include "records/section_codes.h"
#include "section/section_geometry.h"
#include "support/reset_records.h"

inline constexpr double Test_Pi = 3.141592653589793;

class Section_Geometry_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Unit_Report.Memory_Mode = true;
        Unit_Messages.Memory_Mode = true;
        Section_Codes.Pi = Test_Pi;
        Section_Codes.i_Number_of_Slices = 100;
        Section_Codes.Real_Number_of_Slices = 100.0;
        Section_Codes.i_Concrete_Model = 2;
        Section_Codes.i_Core_Concrete_Model = 1;
    }

    // A concrete section with bars (material kind 2, reinforcement kind 2) or a steel one.
    static void Set_Shape(int shape, bool steel = false) {
        Section_Codes.i_Section_Shape = shape;
        Section_Codes.i_Material_Kind = steel ? 1 : 2;
        Section_Codes.i_Reinforcement_Kind = steel ? 1 : 2;
        Section_Codes.i_Concrete_Model = steel ? 1 : 2;
    }

    static void Add_Bar(double x, double y, double diameter, double area) {
        Section_Geometry_Type& g = Section_Geometry;
        g.NumBars = g.NumBars + 1;
        g.Xbar(g.NumBars) = x;
        g.Ybar(g.NumBars) = y;
        g.Dbar(g.NumBars) = diameter;
        g.BarArea(g.NumBars) = area;
    }

    static void Initialize() { Initialize_EI_Vars(Section_Codes.i_Concrete_Model, Section_Codes.i_Core_Concrete_Model); }

    static double Sum(const Slice_List& areas) {
        double sum = 0.0;
        for (int i = 1; i <= 100; ++i) sum += areas(i);
        return sum;
    }

    // y of the centre line of slice i, from the top of the slices and the slice centroid.
    static double Slice_Centre_Y(int i) { return Section_Geometry.SliceY(0) - Section_Geometry.Slice_Yc(i); }
};
