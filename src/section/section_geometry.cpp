// Initialize_EI_Vars: the working geometry of the current section, rebuilt in full for every
// axial thrust that needs it: the rectangle and H outlines, the working copies that the slicing
// reads, the top of the slices and their height, the 101 slice boundaries, then the slice areas
// and centroids and the material set-ups. Writes Section_Geometry (and, through the set-ups, the
// materials); reads Section_Codes; records the internal error for working lists beyond their
// tables.
#include "section/section_geometry.h"

#include <cmath>

#include "base/message_block.h"
#include "base/run_status.h"
#include "records/section_codes.h"
#include "section/material_setups.h"
#include "section/plane_geometry.h"
#include "section/slice_areas.h"

namespace {

// Values: the slice count, the outline points and the cores of the section.
const Message_Block Working_Counts_Out_Of_Range{
    Message_Kind::Internal_Error, 999, Message_Files::Report_Then_Messages,
    {"", "Internal error in the section geometry: number of slices = {I0}, outline points = {I0}, cores = {I0}",
     ""}};

constexpr int H_Outline_Points = 12;

bool Shape_Has_Bars(int shape) {
    switch (shape) {
        case Shape_Square_Pile:
        case Shape_Square_Pile_With_Core:
        case Shape_Drilled_Shaft:
        case Shape_Drilled_Shaft_With_Pipe_Insert:
        case Shape_Drilled_Shaft_With_Casing:
        case Shape_Drilled_Shaft_With_Casing_And_Core:
        case Shape_Noncircular_Pile:
        case Shape_Composite_Pile:
        case Shape_Rectangular_Pile_Confined:
        case Shape_Drilled_Shaft_Confined:
        case Shape_Casing_And_H_Strong_Core:
        case Shape_Casing_And_H_Weak_Core: return true;
        default: return false;
    }
}

// The lists the shape copies and slices must fit their tables, or nothing is sliced: a longer
// list would be read and written past its end.
bool Working_Counts_Fit(int shape) {
    const Section_Geometry_Type& g = Section_Geometry;
    if (Shape_Has_Bars(shape) && !Bar_Count_Fits()) return false;
    const int slices = Section_Codes.i_Number_of_Slices;
    bool fit = slices >= 1 && slices <= Max_Slices;
    if (shape == Shape_Noncircular_Pile || shape == Shape_Composite_Pile)
        fit = fit && g.i_Outline_Points <= Max_List_Points;
    if (shape == Shape_Composite_Pile) fit = fit && g.i_Number_of_Cores <= Max_Cores;
    if (fit) return true;
    Report_Message_Block(Working_Counts_Out_Of_Range, {slices, g.i_Outline_Points, g.i_Number_of_Cores});
    return false;
}

// Width rd_Width by depth rd_Depth about the centre, counter-clockwise from the lower left.
void Build_Rectangle_Outline() {
    Section_Geometry_Type& g = Section_Geometry;
    const double W = g.rd_Width;
    const double D = g.rd_Depth;
    const double xs[] = {-W / 2.0, W / 2.0, W / 2.0, -W / 2.0};
    const double ys[] = {-D / 2.0, -D / 2.0, D / 2.0, D / 2.0};
    Set_Point_List(g.Outline_X, g.Outline_Y, xs, ys);
}

void Set_H_Outline(const double (&xs)[H_Outline_Points], const double (&ys)[H_Outline_Points]) {
    Section_Geometry_Type& g = Section_Geometry;
    Set_Point_List(g.Insert_X, g.Insert_Y, xs, ys);
    g.i_Insert_Points = H_Outline_Points;
}

// Flanges of width B at the top and bottom of depth D, the web vertical.
void Build_H_Strong_Outline(double D, double B) {
    const Section_Geometry_Type& g = Section_Geometry;
    const double tf = g.HP_Flange_Thickness;
    const double tw = g.HP_Web_Thickness;
    const double xs[] = {-B / 2.0, B / 2.0,  B / 2.0,  tw / 2.0, tw / 2.0,  B / 2.0,
                         B / 2.0,  -B / 2.0, -B / 2.0, -tw / 2.0, -tw / 2.0, -B / 2.0};
    const double ys[] = {-D / 2.0,      -D / 2.0,      -D / 2.0 + tf, -D / 2.0 + tf, D / 2.0 - tf,  D / 2.0 - tf,
                         D / 2.0,       D / 2.0,       D / 2.0 - tf,  D / 2.0 - tf,  -D / 2.0 + tf, -D / 2.0 + tf};
    Set_H_Outline(xs, ys);
}

// Flanges vertical at x = -D/2 and D/2, the web horizontal: bent across the flange width B.
void Build_H_Weak_Outline(double D, double B) {
    const Section_Geometry_Type& g = Section_Geometry;
    const double tf = g.HP_Flange_Thickness;
    const double tw = g.HP_Web_Thickness;
    const double xs[] = {-D / 2.0,      -D / 2.0 + tf, -D / 2.0 + tf, D / 2.0 - tf,  D / 2.0 - tf,  D / 2.0,
                         D / 2.0,       D / 2.0 - tf,  D / 2.0 - tf,  -D / 2.0 + tf, -D / 2.0 + tf, -D / 2.0};
    const double ys[] = {-B / 2.0, -B / 2.0,  -tw / 2.0, -tw / 2.0, -B / 2.0, -B / 2.0,
                         B / 2.0,  B / 2.0,   tw / 2.0,  tw / 2.0,  B / 2.0,  B / 2.0};
    Set_H_Outline(xs, ys);
}

void Build_H_Outline(bool strong, double D, double B) {
    if (strong) {
        Build_H_Strong_Outline(D, B);
    } else {
        Build_H_Weak_Outline(D, B);
    }
}

void Copy_Bars() {
    Section_Geometry_Type& g = Section_Geometry;
    Copy_Polygon(g.Xbar, g.Ybar, g.Xbar_Work, g.Ybar_Work, g.NumBars);
}

void Copy_Cores(int n) {
    Section_Geometry_Type& g = Section_Geometry;
    Copy_Polygon(g.Core_X, g.Core_Y, g.Core_X_Work, g.Core_Y_Work, n);
}

void Copy_Outline(int n) {
    Section_Geometry_Type& g = Section_Geometry;
    Copy_Polygon(g.Outline_X, g.Outline_Y, g.Outline_X_Work, g.Outline_Y_Work, n);
}

void Copy_H_Outline() {
    Section_Geometry_Type& g = Section_Geometry;
    Copy_Polygon(g.Insert_X, g.Insert_Y, g.Insert_X_Work, g.Insert_Y_Work, H_Outline_Points);
}

// The y extent of a working outline becomes the depth as sliced.
void Take_Depth_From(const Point_List& x, const Point_List& y, int n) {
    Section_Geometry_Type& g = Section_Geometry;
    Polygon_Y_Range(x, y, n, g.Outline_Y_Min, g.Outline_Y_Max);
    g.rd_Depth = g.Outline_Y_Max - g.Outline_Y_Min;
}

// Slices across a span centred on the section's mid-depth: top yT = span / 2, height h = span
// over the slice count.
void Slice_Span(double span, double& yT, double& h) {
    yT = span / 2.0;
    h = span / Section_Codes.Real_Number_of_Slices;
}

// Slices from the top of the working outline down its measured depth.
void Slice_Outline_Depth(double& yT, double& h) {
    const Section_Geometry_Type& g = Section_Geometry;
    yT = g.Outline_Y_Max;
    h = std::abs(g.rd_Depth) / Section_Codes.Real_Number_of_Slices;
}

// Outlines and working copies of the shape, and the top yT and height h of the slices. False
// for a shape code without slices.
bool Build_Shape(int shape, double& yT, double& h) {
    Section_Geometry_Type& g = Section_Geometry;
    switch (shape) {
        case Shape_Square_Pile:
        case Shape_Square_Pile_With_Core:
        case Shape_Rectangular_Pile_Confined:
            Build_Rectangle_Outline();
            if (shape == Shape_Rectangular_Pile_Confined) g.i_Outline_Points = 4;
            Copy_Outline(4);
            Copy_Bars();
            if (shape == Shape_Square_Pile_With_Core) Copy_Cores(1);
            Take_Depth_From(g.Outline_X_Work, g.Outline_Y_Work, 4);
            Slice_Outline_Depth(yT, h);
            return true;
        case Shape_Drilled_Shaft:
        case Shape_Drilled_Shaft_Confined:
            Copy_Bars();
            Slice_Span(g.rd_Depth, yT, h);
            return true;
        case Shape_Drilled_Shaft_With_Pipe_Insert:
        case Shape_Drilled_Shaft_With_Casing:
        case Shape_Drilled_Shaft_With_Casing_And_Core:
            Copy_Bars();
            if (shape != Shape_Drilled_Shaft_With_Casing) Copy_Cores(1);
            Slice_Span(g.Outer_Depth, yT, h);
            return true;
        case Shape_Steel_Pipe_Pile:
            g.rd_Depth = g.Outer_Depth;
            Slice_Span(g.Outer_Depth, yT, h);
            return true;
        case Shape_Noncircular_Pile:
        case Shape_Composite_Pile:
            Copy_Outline(g.i_Outline_Points);
            Copy_Bars();
            if (shape == Shape_Composite_Pile && g.i_Number_of_Cores > 0) Copy_Cores(g.i_Number_of_Cores);
            Take_Depth_From(g.Outline_X_Work, g.Outline_Y_Work, g.i_Outline_Points);
            Slice_Outline_Depth(yT, h);
            return true;
        case Shape_Casing_And_H_Strong_Core:
        case Shape_Casing_And_H_Weak_Core:
            // the H lies inside the casing; the slices cover the whole casing diameter
            Build_H_Outline(shape == Shape_Casing_And_H_Strong_Core, g.HP_Core_Depth, g.HP_Core_Width);
            Copy_H_Outline();
            Copy_Bars();
            Slice_Span(g.Outer_Depth, yT, h);
            return true;
        case Shape_Steel_H_Strong_Pile:
        case Shape_Steel_H_Weak_Pile: {
            const bool strong = shape == Shape_Steel_H_Strong_Pile;
            Build_H_Outline(strong, g.Outer_Depth, g.Outer_Width);
            Copy_H_Outline();
            Take_Depth_From(g.Insert_X_Work, g.Insert_Y_Work, H_Outline_Points);
            // bent across the flange width, the weak axis's slices span the width
            Slice_Span(strong ? g.Outer_Depth : g.Outer_Width, yT, h);
            return true;
        }
        default: return false;
    }
}

// Each boundary straight from its index, so no rounding accumulates down the section.
void Set_Slice_Boundaries(double yT, double h) {
    Section_Geometry_Type& g = Section_Geometry;
    g.Slice_Height = h;
    for (int k = 0; k <= Section_Codes.i_Number_of_Slices; ++k) g.SliceY(k) = yT - k * h;
}

}  // namespace

void Initialize_EI_Vars(int& i_Concrete_Model, int& i_Core_Concrete_Model) {
    Section_Geometry_Type& g = Section_Geometry;
    const int shape = Section_Codes.i_Section_Shape;
    if (!Working_Counts_Fit(shape)) return;

    g.rd_Depth = g.Outer_Depth;
    const bool rectangle = shape == Shape_Square_Pile || shape == Shape_Square_Pile_With_Core ||
                           shape == Shape_Rectangular_Pile_Confined;
    g.rd_Width = rectangle ? g.Outer_Width : g.Outer_Depth;

    double yT = 0.0;
    double h = 0.0;
    if (Build_Shape(shape, yT, h)) Set_Slice_Boundaries(yT, h);

    Compute_Slice_Areas();
    if (Run_Status.i_Error_Code > 0) return;
    Compute_Slice_Centroids();

    Set_Concrete_Model(i_Concrete_Model);
    // the set-up of the concrete inside a pipe insert; its constants are those of the law itself
    if (shape == Shape_Drilled_Shaft_With_Pipe_Insert && i_Core_Concrete_Model != 1)
        Set_Concrete_Model(i_Core_Concrete_Model);
    // strand kinds are 4 to 10 (3 is never given)
    if (Section_Codes.i_Reinforcement_Kind >= 3) Calc_Bending_Strains_Due_To_Prestressing();
}
