// Slice areas of every component of the current section: concrete by the rectangle formula,
// circular segments or polygon strips, the confined split of shapes 12 and 13, bars, casing,
// cores and the H section, each taken out of the concrete of its slices; and the slice centroids.
// Writes the slice areas, totals and top and bottom slice indices of Section_Geometry and, for
// more than 300 bars, the internal error; reads the rest of Section_Geometry and Section_Codes.
#include "section/slice_areas.h"

#include <cmath>

#include "base/message_block.h"
#include "base/run_status.h"
#include "records/section_codes.h"
#include "section/plane_geometry.h"
#include "section/section_geometry.h"
#include "section/shape_rows.h"

namespace {

// Values: the bar count and the size of the bar lists.
const Message_Block Bar_Count_Out_Of_Range{
    Message_Kind::Internal_Error, 999, Message_Files::Report_Then_Messages,
    {"  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = {I0} (more than {I0} bars)"}};

double Circle_Area(double d) { return Section_Codes.Pi / 4.0 * (d * d); }

// Shares of a circle of diameter d whose top is at y_top over its slices it < ib: the segment
// above the bottom of each slice, the whole circle in slice ib, then differenced in place from
// the bottom up, so the shares add up to the whole exactly.
void Circle_Slice_Shares(Slice_List& work, double d, double y_top, int it, int ib, double whole) {
    const Section_Geometry_Type& g = Section_Geometry;
    for (int i = it; i <= ib - 1; ++i) work(i) = fn_Circle_Segment_Area(d, y_top - g.SliceY(i));
    work(ib) = whole;
    for (int i = ib; i >= it + 1; --i) work(i) = work(i) - work(i - 1);
}

// Differences cumulative areas in place, from the last slice up to the second.
void Difference_Downwards(Slice_List& areas, int n) {
    for (int i = n; i >= 2; --i) areas(i) = areas(i) - areas(i - 1);
}

void Subtract_From_Concrete(const Slice_List& areas) {
    Section_Geometry_Type& g = Section_Geometry;
    for (int i = 1; i <= Section_Codes.i_Number_of_Slices; ++i) g.ConcSliceArea(i) = g.ConcSliceArea(i) - areas(i);
}

void Rectangle_Slice_Areas() {
    Section_Geometry_Type& g = Section_Geometry;
    for (int i = 1; i <= Section_Codes.i_Number_of_Slices; ++i)
        g.ConcSliceArea(i) = g.rd_Depth * g.rd_Width / Section_Codes.Real_Number_of_Slices;
}

// Strips of the outline between boundaries stepped down from its top.
void Polygon_Slice_Areas() {
    Section_Geometry_Type& g = Section_Geometry;
    const double h = g.Slice_Height;
    double upper = g.Outline_Y_Max + h;
    double lower = g.Outline_Y_Max;
    for (int i = 1; i <= Section_Codes.i_Number_of_Slices; ++i) {
        upper = upper - h;
        lower = lower - h;
        g.ConcSliceArea(i) = Polygon_Strip_Area(g.Outline_X_Work, g.Outline_Y_Work, g.i_Outline_Points, lower, upper);
    }
}

// A rectangle whose confined core lies a cover depth inside every side.
void Rectangular_Confined_Split() {
    Section_Geometry_Type& g = Section_Geometry;
    const double B = g.rd_Width;
    const double c = g.Bar_Cover;
    const double Bc = B - 2.0 * c;
    const double yt = g.Outline_Y_Max - c;
    const double yb = g.Outline_Y_Min + c;
    for (int i = 1; i <= Section_Codes.i_Number_of_Slices; ++i) {
        const double u = g.SliceY(i - 1);
        const double l = g.SliceY(i);
        const double total = B * (u - l);
        double core = 0.0;
        if (l >= yt) {
            core = 0.0;
        } else if (u > yt && yt > l) {
            core = (yt - l) * Bc;
        } else if (yt >= u && l >= yb) {
            core = (u - l) * Bc;
        } else if (u > yb && yb > l) {
            core = (u - yb) * Bc;
        } else {
            core = 0.0;
        }
        g.ConfSliceArea(i) = core;
        g.CoverSliceArea(i) = total - core;
        g.ConcSliceArea(i) = total;
    }
}

// A circle whose confined core is the circle a cover depth inside it. The cumulative core area
// stops growing once the boundaries have passed below the core, so the sliver of core below the
// last boundary that cuts it counts as cover. The concrete array keeps the confined core only.
void Round_Confined_Split() {
    Section_Geometry_Type& g = Section_Geometry;
    const int n = Section_Codes.i_Number_of_Slices;
    const double D = g.rd_Depth;
    const double c = g.Bar_Cover;
    const double h = g.Slice_Height;
    const double rc = D / 2.0 - c;
    const double Dc = D - 2.0 * c;
    g.ConfSliceArea.Fill(0.0);
    g.CoverSliceArea.Fill(0.0);
    for (int i = 1; i <= n; ++i) g.ConcSliceArea(i) = fn_Circle_Segment_Area(D, i * h);
    for (int i = 1; i <= n; ++i) {
        if (g.SliceY(i) > rc) {
            g.ConfSliceArea(i) = 0.0;
        } else if (-rc <= g.SliceY(i) && g.SliceY(i) <= rc) {
            g.ConfSliceArea(i) = fn_Circle_Segment_Area(Dc, i * h - c);
        } else {
            // past the core's bottom the cumulative area stays; the first slice has none above it
            g.ConfSliceArea(i) = i > 1 ? g.ConfSliceArea(i - 1) : 0.0;
        }
    }
    Difference_Downwards(g.ConcSliceArea, n);
    Difference_Downwards(g.ConfSliceArea, n);
    for (int i = 1; i <= n; ++i) {
        g.CoverSliceArea(i) = g.ConcSliceArea(i) - g.ConfSliceArea(i);
        g.ConcSliceArea(i) = g.ConfSliceArea(i);
    }
}

void Sum_Totals() {
    Section_Geometry_Type& g = Section_Geometry;
    g.Total_Conc_Area = 0.0;
    g.Total_Rebar_Area = 0.0;
    for (int i = 1; i <= Section_Codes.i_Number_of_Slices; ++i) {
        g.Total_Conc_Area = g.Total_Conc_Area + g.ConcSliceArea(i);
        g.Total_Rebar_Area = g.Total_Rebar_Area + g.RebarSliceArea(i);
    }
}

void First_Core_Slice_Areas() { Compute_Core_Slice_Areas(1); }

void All_Core_Slice_Areas() {
    for (int k = 1; k <= Section_Geometry.i_Number_of_Cores; ++k) Compute_Core_Slice_Areas(k);
}

constexpr int Max_Row_Shapes = 3;
constexpr int Max_Row_Steps = 4;

// The concrete slicing of the shape first, then its components in order, then the totals of
// concrete and bars where the shape has concrete.
struct Slice_Area_Row {
    int Shapes[Max_Row_Shapes];       // the slice shapes of the row, 0 beyond them
    Shape_Step Steps[Max_Row_Steps];  // in order, nullptr beyond them
    bool Totals;
};

const Slice_Area_Row Slice_Area_Rows[] = {
    {{Shape_Square_Pile}, {Rectangle_Slice_Areas, Compute_Rebar_Slice_Areas}, true},
    {{Shape_Square_Pile_With_Core},
     {Rectangle_Slice_Areas, Compute_Rebar_Slice_Areas, First_Core_Slice_Areas},
     true},
    {{Shape_Drilled_Shaft}, {Compute_Circle_Slice_Areas, Compute_Rebar_Slice_Areas}, true},
    {{Shape_Drilled_Shaft_With_Pipe_Insert},
     {Compute_Circle_Slice_Areas, Compute_Rebar_Slice_Areas, First_Core_Slice_Areas},
     true},
    {{Shape_Drilled_Shaft_With_Casing},
     {Compute_Circle_Slice_Areas, Compute_Casing_Slice_Areas, Compute_Rebar_Slice_Areas},
     true},
    {{Shape_Drilled_Shaft_With_Casing_And_Core},
     {Compute_Circle_Slice_Areas, Compute_Casing_Slice_Areas, Compute_Rebar_Slice_Areas, First_Core_Slice_Areas},
     true},
    {{Shape_Steel_Pipe_Pile}, {Compute_Casing_Slice_Areas}, false},
    {{Shape_Noncircular_Pile}, {Polygon_Slice_Areas, Compute_Rebar_Slice_Areas}, true},
    {{Shape_Composite_Pile}, {Polygon_Slice_Areas, Compute_Rebar_Slice_Areas, All_Core_Slice_Areas}, true},
    {{Shape_Rectangular_Pile_Confined}, {Rectangular_Confined_Split, Compute_Rebar_Slice_Areas}, true},
    {{Shape_Drilled_Shaft_Confined}, {Round_Confined_Split, Compute_Rebar_Slice_Areas}, true},
    {{Shape_Casing_And_H_Strong_Core, Shape_Casing_And_H_Weak_Core},
     {Compute_Circle_Slice_Areas, Compute_Casing_Slice_Areas, Compute_Rebar_Slice_Areas, Compute_HP_Slice_Areas},
     true},
    {{Shape_Steel_H_Strong_Pile, Shape_Steel_H_Weak_Pile}, {Compute_HP_Slice_Areas}, false},
};

}  // namespace

bool Bar_Count_Fits() {
    if (Section_Geometry.NumBars <= Max_List_Points) return true;
    Report_Message_Block(Bar_Count_Out_Of_Range, {Section_Geometry.NumBars, Max_List_Points});
    return false;
}

void Compute_Slice_Areas() {
    const Slice_Area_Row* row = Row_Of_Shape(Slice_Area_Rows, Section_Codes.i_Section_Shape);
    if (row == nullptr) return;
    for (Shape_Step step : row->Steps) {
        if (step == nullptr) break;
        step();
        // bars beyond their tables end the slicing: nothing after them reads a bar list cut short
        if (Run_Status.i_Error_Code > 0) return;
    }
    if (row->Totals) Sum_Totals();
}

void Compute_Circle_Slice_Areas() {
    Section_Geometry_Type& g = Section_Geometry;
    const int n = Section_Codes.i_Number_of_Slices;
    // cumulative areas above the bottom of each slice; the descending differencing keeps the
    // value of the slice above until it has been used
    for (int i = 1; i <= n; ++i) g.ConcSliceArea(i) = fn_Circle_Segment_Area(g.rd_Depth, i * g.Slice_Height);
    Difference_Downwards(g.ConcSliceArea, n);
}

void Compute_Rebar_Slice_Areas() {
    Section_Geometry_Type& g = Section_Geometry;
    const double Pi = Section_Codes.Pi;
    Slice_List segment_work;
    g.RebarSliceArea.Fill(0.0);
    segment_work.Fill(0.0);
    if (g.NumBars < 0) return;
    // a longer list than the bar tables hold is refused, never sliced past their end
    if (!Bar_Count_Fits()) return;

    for (int b = 1; b <= g.NumBars; ++b) {
        // The extent follows the nominal diameter, the shares the circle of the bar's own area,
        // centred on the bar's centre. Hung from the nominal top, that circle would put the
        // steel's centroid (Dbar - de) / 2 above the centre (0.029 in for a 0.5 in strand of
        // 0.153 in^2) whatever the bending direction, and a symmetric pile would carry a moment
        // at zero curvature. A circle wider than the nominal one (de > Dbar) pokes out of the
        // extent: the cumulative segments fold what lies above the top slice into it and what
        // lies below the bottom slice into that one, so the shares stay in slices it..ib and
        // still add up to the area exactly.
        const double de = std::sqrt(4.0 * g.BarArea(b) / Pi);
        const double ytop = g.Ybar_Work(b) + g.Dbar(b) / 2.0;
        const double ybot = ytop - g.Dbar(b);
        const double share_top = g.Ybar_Work(b) + de / 2.0;
        const int it = fn_FindSliceY(ytop);
        const int ib = fn_FindSliceY(ybot);
        if (it == ib) {
            g.RebarSliceArea(it) = g.RebarSliceArea(it) + g.BarArea(b);
            continue;
        }
        if (it > ib) {
            // a negative diameter puts the top below the bottom: the shares would read what an
            // earlier bar left in the scratch, so the whole area goes to the slice of the centre
            const int ic = fn_FindSliceY(g.Ybar_Work(b));
            g.RebarSliceArea(ic) = g.RebarSliceArea(ic) + g.BarArea(b);
            continue;
        }
        Circle_Slice_Shares(segment_work, de, share_top, it, ib, g.BarArea(b));
        for (int i = ib; i >= it; --i) g.RebarSliceArea(i) = g.RebarSliceArea(i) + segment_work(i);
    }
    Subtract_From_Concrete(g.RebarSliceArea);
}

void Compute_Casing_Slice_Areas() {
    Section_Geometry_Type& g = Section_Geometry;
    const int n = Section_Codes.i_Number_of_Slices;
    const double D = g.rd_Depth;
    const double t = g.Casing_Wall;
    Slice_List segment_work;
    g.CasingSliceArea.Fill(0.0);
    segment_work.Fill(0.0);

    Circle_Slice_Shares(segment_work, D, D / 2.0, 1, n, Circle_Area(D));
    for (int i = 1; i <= n; ++i) g.CasingSliceArea(i) = segment_work(i);

    // a casing of no thickness has no area and leaves the concrete whole
    if (t <= 0.0) {
        g.CasingSliceArea.Fill(0.0);
        return;
    }

    const double Di = D - 2.0 * t;
    const double top = D / 2.0 - t;
    const int it = fn_FindSliceY(top);
    const int ib = fn_FindSliceY(t - D / 2.0);
    segment_work.Fill(0.0);
    if (it == ib) {
        g.CasingSliceArea(it) = g.CasingSliceArea(it) - Circle_Area(Di);
    } else {
        Circle_Slice_Shares(segment_work, Di, top, it, ib, Circle_Area(Di));
        for (int i = 1; i <= n; ++i) g.CasingSliceArea(i) = g.CasingSliceArea(i) - segment_work(i);
    }
    // a steel pipe has no concrete to take the ring from
    if (Section_Codes.i_Material_Kind != 1) Subtract_From_Concrete(g.CasingSliceArea);
}

void Compute_Core_Slice_Areas(int k) {
    Section_Geometry_Type& g = Section_Geometry;
    const int n = Section_Codes.i_Number_of_Slices;
    const double Dk = g.Core_Dia(k);
    const double yk = g.Core_Y_Work(k);
    const double tc = g.Core_Wall;
    Slice_List segment_work;
    g.CoreSliceArea.Fill(0.0);
    g.InnerSliceArea.Fill(0.0);
    segment_work.Fill(0.0);

    const double top = yk + Dk / 2.0;
    const double bottom = top - Dk;
    g.i_Core_Top_Slice = fn_FindSliceY(top);
    g.i_Core_Bottom_Slice = fn_FindSliceY(bottom);
    if (g.i_Core_Top_Slice == g.i_Core_Bottom_Slice) {
        g.CoreSliceArea(g.i_Core_Top_Slice) = g.CoreSliceArea(g.i_Core_Top_Slice) + Circle_Area(Dk);
    } else {
        Circle_Slice_Shares(segment_work, Dk, top, g.i_Core_Top_Slice, g.i_Core_Bottom_Slice, Circle_Area(Dk));
        for (int i = 1; i <= n; ++i) g.CoreSliceArea(i) = segment_work(i);
    }
    Subtract_From_Concrete(g.CoreSliceArea);

    // a void: the concrete has lost the circle, and CoreSliceArea holds it
    if (tc <= 0.0 && !Is_True(g.b_FillCoreWithConcrete)) return;

    const double Di = Dk - 2.0 * tc;
    const double inner_top = yk + Dk / 2.0 - tc;
    g.i_Inner_Top_Slice = fn_FindSliceY(inner_top);
    g.i_Inner_Bottom_Slice = fn_FindSliceY(yk - Dk / 2.0 + tc);
    segment_work.Fill(0.0);
    if (g.i_Inner_Top_Slice == g.i_Inner_Bottom_Slice) {
        g.CoreSliceArea(g.i_Inner_Top_Slice) = g.CoreSliceArea(g.i_Inner_Top_Slice) - Circle_Area(Di);
    } else {
        Circle_Slice_Shares(segment_work, Di, inner_top, g.i_Inner_Top_Slice, g.i_Inner_Bottom_Slice, Circle_Area(Di));
        for (int i = 1; i <= n; ++i) g.CoreSliceArea(i) = g.CoreSliceArea(i) - segment_work(i);
    }
    if (Section_Codes.i_Core_Concrete_Model != 1) {
        for (int i = 1; i <= n; ++i) g.InnerSliceArea(i) = segment_work(i);
    }
    if (!Is_True(g.b_FillCoreWithConcrete)) g.InnerSliceArea.Fill(0.0);
}

void Compute_HP_Slice_Areas() {
    Section_Geometry_Type& g = Section_Geometry;
    g.HPSliceArea.Fill(0.0);
    double ymin = 0.0;
    double ymax = 0.0;
    Polygon_Y_Range(g.Insert_X_Work, g.Insert_Y_Work, g.i_Insert_Points, ymin, ymax);
    g.i_HP_Top_Slice = fn_FindSliceY(ymax);
    g.i_HP_Bottom_Slice = fn_FindSliceY(ymin);
    for (int i = g.i_HP_Top_Slice; i <= g.i_HP_Bottom_Slice; ++i)
        g.HPSliceArea(i) =
            Polygon_Strip_Area(g.Insert_X_Work, g.Insert_Y_Work, g.i_Insert_Points, g.SliceY(i), g.SliceY(i - 1));
    // A steel H pile has no concrete: taking the H from the concrete array there would only drive
    // the unused values further below zero at every thrust.
    if (Section_Codes.i_Material_Kind != 1) Subtract_From_Concrete(g.HPSliceArea);
}

void Compute_Slice_Centroids() {
    Section_Geometry_Type& g = Section_Geometry;
    const int shape = Section_Codes.i_Section_Shape;
    if (shape < 1 || shape > 17) return;
    const int n = Section_Codes.i_Number_of_Slices;
    g.Slice_Yc(1) = g.rd_Depth / (2.0 * n);
    for (int i = 2; i <= n; ++i) g.Slice_Yc(i) = g.Slice_Yc(i - 1) + g.rd_Depth / n;
}
