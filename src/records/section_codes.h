// Named constants and current codes of the section analysis, which every routine of the section
// analysis reads and the run sequence touches: the slice and curve-point counts, the circle
// constant, the codes of the slice shapes and of the material, reinforcement and concrete-model
// kinds, and the codes of the section being analysed.
// Written by the input echo (Pi) and by the section analysis driver for every section; read by
// the section analysis and by the p-y pass (the curve direction fields).
#pragma once

#include "platform/logical.h"

// Slice shapes (i_Section_Shape): the outline that the section is cut from. Codes 4 and 8 are named
// but no section type gives them.
enum Slice_Shape_Code : int {
    Shape_Square_Pile = 1,
    Shape_Square_Pile_With_Core = 2,
    Shape_Drilled_Shaft = 3,
    Shape_Drilled_Shaft_With_H_Insert = 4,
    Shape_Drilled_Shaft_With_Pipe_Insert = 5,
    Shape_Drilled_Shaft_With_Casing = 6,
    Shape_Drilled_Shaft_With_Casing_And_Core = 7,
    Shape_Drilled_Shaft_With_Casing_And_H_Pile = 8,
    Shape_Steel_Pipe_Pile = 9,
    Shape_Noncircular_Pile = 10,
    Shape_Composite_Pile = 11,
    Shape_Rectangular_Pile_Confined = 12,
    Shape_Drilled_Shaft_Confined = 13,
    Shape_Casing_And_H_Strong_Core = 14,
    Shape_Casing_And_H_Weak_Core = 15,
    Shape_Steel_H_Strong_Pile = 16,
    Shape_Steel_H_Weak_Pile = 17,
};

// The shapes whose concrete is a confined core inside an unconfined cover.
inline bool Confined_Shape(int shape) {
    return shape == Shape_Rectangular_Pile_Confined || shape == Shape_Drilled_Shaft_Confined;
}

// Material kinds (i_Material_Kind).
enum Material_Kind_Code : int {
    Material_Steel = 1,     // steel section
    Material_Concrete = 2,  // concrete section
};

// Reinforcement kinds (i_Reinforcement_Kind): strand type t (0..6) is kind 4 + t; 3 is never
// given.
enum Reinforcement_Kind_Code : int {
    Reinforcement_Structural_Steel = 1,  // no bars
    Reinforcement_Bars = 2,
    Reinforcement_First_Strand = 4,      // strand type 0
    Reinforcement_Last_Strand = 10,      // strand type 6
};

// Concrete models (i_Concrete_Model, i_Core_Concrete_Model).
enum Concrete_Model_Code : int {
    Concrete_Model_None = 1,      // no concrete: every concrete stress is zero
    Concrete_Model_Standard = 2,  // the standard concrete law
};

// Units of the section analysis (i_MC_Units), the IUNITS codes.
enum MC_Units_Code : int {
    MC_Units_US = 1,  // kips, inches, ksi
    MC_Units_SI = 2,  // kN, metres, kPa
};

inline constexpr int Number_of_Slices = 100;  // slices of every section
inline constexpr double Circle_Pi = 3.141592653589793;

struct Section_Codes_Type {
    int i_Number_of_Slices;         // 100, set for every section
    double Real_Number_of_Slices;   // 100.0, set for every section: the slice height is the depth over it
    int i_Max_MC_Points;            // 150, set for every section: the most points of one bending curve
    double Pi;                      // set by the input echo before any section, and for every section
    int i_Section_Shape;            // Slice_Shape_Code of the current section
    int i_Material_Kind;            // Material_Kind_Code of the current section
    int i_Reinforcement_Kind;       // Reinforcement_Kind_Code of the current section
    int i_Concrete_Model;           // Concrete_Model_Code of the section's concrete
    int i_Core_Concrete_Model;      // Concrete_Model_Code of concrete inside a pipe core
    int i_MC_Units;                 // MC_Units_Code, from IUNITS
    int i_PY_Direction;             // p-y curve direction being built (0 in solution mode)
    int i_Number_of_PY_Directions;  // directions of the curves being built (1 in solution mode)
};
inline Section_Codes_Type Section_Codes;

// True when the section is analysed in US units (kips, inches, ksi).
inline bool Section_Units_Are_US() { return Section_Codes.i_MC_Units == MC_Units_US; }
