// The area of every component of the current section in each of its slices, and the depth of
// each slice's centre line. Components inside the concrete (bars, casing, core, H section) are
// taken out of the concrete of the same slice, so ConcSliceArea is net concrete.
// Reads and writes Section_Geometry; reads Section_Codes.
#pragma once

// The slicing of the shape Section_Codes.i_Section_Shape, then the totals of concrete and bars
// (not for the steel pipe and the steel H sections). An unknown shape code does nothing.
void Compute_Slice_Areas();

// Concrete of a full circle of diameter rd_Depth.
void Compute_Circle_Slice_Areas();

// True when the working bar list fits its tables (at most 300 bars); otherwise writes the
// internal error of the bar slicing and records it.
bool Bar_Count_Fits();

// Bars or strands of the working bar list, taken out of the concrete. More than 300 bars are
// refused with the internal error and nothing is sliced.
void Compute_Rebar_Slice_Areas();

// The ring of a casing or steel pipe of outer diameter rd_Depth and wall Casing_Wall, taken out
// of the concrete of concrete sections.
void Compute_Casing_Slice_Areas();

// Round core k: the concrete loses its whole outer circle; CoreSliceArea keeps the steel ring
// (the circle of a void) and InnerSliceArea the concrete inside a filled core.
void Compute_Core_Slice_Areas(int k);

// The H section, taken out of the concrete of concrete sections.
void Compute_HP_Slice_Areas();

// Slice_Yc: depth of each slice's centre line below the top of the section (shapes 1 to 17).
void Compute_Slice_Centroids();
