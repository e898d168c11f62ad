// The working geometry of the pile section being analysed: its outer dimensions, the concrete
// outline and the H outline, the cores, the working bar list, the 100 slice boundaries and the
// area of every component in every slice. Initialize_EI_Vars rebuilds it from the dimensions the
// section driver loads, at the top of the section and in its own orientation.
// Lengths are in (US runs) or m (SI runs); areas in^2 or m^2. y points upward, towards the
// compression face of a positive curvature, from the centre of the section; x across it.
#pragma once

#include "platform/fixed_array.h"
#include "platform/logical.h"
#include "records/pile_section.h"

inline constexpr int Max_Slices = 100;                  // slices of a section
inline constexpr int Max_List_Points = Max_Section_Bars;  // points of a point list (outline, bars, cores)
inline constexpr int Max_Cores = 12;                    // round cores of a composite outline

// One coordinate of a point list; a list is an x list and a y list with the count kept apart.
// The same type as the bar lists of Pile_Section, so the bar placers fill it directly.
using Point_List = Fixed_Array<double, 1, Max_List_Points>;
using Slice_List = Fixed_Array<double, 1, Max_Slices>;

struct Section_Geometry_Type {
    // --- loaded by the section driver ---
    double Outer_Depth;          // across the slices: diameter, rectangle depth, H depth
    double Outer_Width;          // rectangle width, H flange width
    Point_List Outline_X;        // concrete outline, counter-clockwise (shapes 10, 11 from the driver)
    Point_List Outline_Y;
    int i_Outline_Points;        // vertices of the outline of shapes 10, 11, 12
    double HP_Flange_Thickness;  // H section
    double HP_Web_Thickness;
    double HP_Core_Depth;        // H section inside a casing (shapes 14, 15)
    double HP_Core_Width;
    int i_Number_of_Cores;       // round cores (pipe inserts, voids), 0 or 1 from the driver
    Point_List Core_X;           // core centres
    Point_List Core_Y;
    Fixed_Array<double, 1, Max_Cores> Core_Dia;  // outer diameter of core k
    double Core_Wall;            // wall of the cores; 0 for a void
    Logical b_FillCoreWithConcrete;
    double Casing_Wall;          // casing or pipe wall; its outer diameter is rd_Depth
    int NumBars;                 // bars or strands of the working bar list
    Point_List Xbar;             // bar centres (Ybar with the cage offset)
    Point_List Ybar;
    Point_List Dbar;             // nominal bar diameter
    Point_List BarArea;          // bar area
    double Bar_Cover;            // clear cover of bars or strands; shapes 12, 13: depth of the cover
    double Single_Bar_Area;      // one bar of the section, for the bar report
    Logical b_Work_Rebar_Circle;       // bars generated on a circle
    Logical b_Work_Rebar_Rectangular;  // bars generated on a rectangular grid
    Logical b_Cage_Offset;             // the cage is offset from the pile centre
    int i_Work_Bars_per_Bundle;        // of a generated layout
    int i_Work_Bundles;
    double Aggregate_Size;       // largest coarse aggregate
    double Insert_Steel_Area;    // steel area of the core or insert; of the steel pile itself for steel shapes
    // --- derived: written by Initialize_EI_Vars and the slicing ---
    double rd_Depth;             // depth of the section as sliced
    double rd_Width;             // width of the rectangle slicing
    Point_List Outline_X_Work;   // working copy of the outline
    Point_List Outline_Y_Work;
    double Outline_Y_Min;        // y extent of the outline (of the H outline for shapes 16, 17)
    double Outline_Y_Max;
    Point_List Insert_X;         // H outline, 12 vertices counter-clockwise (shapes 14 to 17)
    Point_List Insert_Y;
    int i_Insert_Points;
    Point_List Insert_X_Work;    // working copy of the H outline
    Point_List Insert_Y_Work;
    Point_List Core_X_Work;      // working copy of the core centres
    Point_List Core_Y_Work;
    Point_List Xbar_Work;        // working copy of the bar centres
    Point_List Ybar_Work;
    double Slice_Height;         // h
    Fixed_Array<double, 0, Max_Slices> SliceY;  // slice boundaries: slice i lies between SliceY(i) and SliceY(i-1)
    Slice_List Slice_Yc;         // depth of the centre line of slice i below the top
    Slice_List ConcSliceArea;    // net concrete (shape 13: the confined core)
    Slice_List RebarSliceArea;   // bars or strands
    Slice_List CasingSliceArea;  // casing or pipe steel
    Slice_List CoreSliceArea;    // core steel (a void: the whole core circle)
    Slice_List InnerSliceArea;   // concrete inside the core
    Slice_List HPSliceArea;      // H-section steel
    Slice_List ConfSliceArea;    // confined core concrete (shapes 12, 13)
    Slice_List CoverSliceArea;   // cover concrete (shapes 12, 13)
    double Total_Conc_Area;      // sums over the slices
    double Total_Rebar_Area;
    int i_Core_Top_Slice;        // slices holding the top and bottom of the core's outer circle,
    int i_Core_Bottom_Slice;     // of its inner circle and of the H section
    int i_Inner_Top_Slice;
    int i_Inner_Bottom_Slice;
    int i_HP_Top_Slice;
    int i_HP_Bottom_Slice;
    // --- derived: written by the axial capacities ---
    double Bar_Area_Sum;         // As, the bars of the working list
    double Casing_Area;          // the ring of a casing
    double Net_Concrete_Area;    // concrete of the cracking load
};
inline Section_Geometry_Type Section_Geometry;

// Turns the loaded dimensions of the current section (shape Section_Codes.i_Section_Shape) into
// its outlines, working copies, slice boundaries, slice areas and centroids, then sets up the
// concrete constants and, for strands, the prestress strains. Every call rebuilds everything.
// A working list longer than its table (more than 300 bars, more than 12 cores) or a slice count
// outside 1..100 is refused with the internal error before anything is sliced.
void Initialize_EI_Vars(int& i_Concrete_Model, int& i_Core_Concrete_Model);
