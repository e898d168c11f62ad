// The pile sections from the head down: one Pile_Section record per section and the table of
// section-end values (Pile_Property_Points) that the analysis interpolates with depth.
// Units as the readers store them: US runs keep section lengths and depths in ft and every other
// dimension in in (areas in^2, inertias in^4, section moduli in^3, stresses and moduli in psi,
// forces in lbs, moments in in-lbs); SI runs keep lengths in m, the readers having divided
// millimetre input by 1000, 10^6, 10^9 and 10^12, stresses in kPa, forces in kN, moments in
// kN-m. The US conversion turns section lengths and depths into inches after the echo.
// Written by the SECTIONS block and its sub-readers, the structure echo (user curves), the unit
// conversion and the section analysis; read by the echo, the analysis and the studies.
// The readers never clear a record: a field that a section's type does not read keeps what an
// earlier section or an earlier call left there and has no meaning for that section.
#pragma once

#include <string>

#include "platform/fixed_array.h"
#include "platform/logical.h"
#include "base/limits.h"

inline constexpr int Max_Section_Bars = 300;        // bars or strands of one section
inline constexpr int Max_Strand_Size_Codes = 150;   // strands that carry their own size code
inline constexpr int Max_Conc_Curve_Points = 100;   // points of a concrete stress-strain curve
inline constexpr int Max_User_Curves = 100;         // user bending curves (axial thrusts)
inline constexpr int Max_User_Curve_Points = 150;   // points of one user bending curve

// Section types (i_Section_Type).
enum Section_Type_Code : int {
    Section_Rectangular_Concrete = 0,
    Section_Drilled_Shaft = 1,
    Section_Cased_Shaft = 2,
    Section_Cased_Shaft_With_Core = 3,
    Section_Steel_Pipe = 4,
    Section_Round_Prestressed = 5,
    Section_Round_Prestressed_Void = 6,
    Section_Square_Prestressed = 7,
    Section_Square_Prestressed_Void = 8,
    Section_Octagonal_Prestressed = 9,
    Section_Octagonal_Prestressed_Void = 10,
    Section_Elastic = 11,
    Section_Elastic_Plastic = 12,
    Section_User_Curves = 13,
    Section_Micropile = 14,
    Section_H_Strong_Axis = 15,
    Section_H_Weak_Axis = 16,
    Section_AISC_Strong_Axis = 17,
    Section_AISC_Weak_Axis = 18,
};

// The AISC shape family of a round pipe.
inline constexpr int AISC_Pipe_Family = 12;

// Core or insert types of a type-3 section (i_Core_Type).
enum Core_Type_Code : int {
    Core_Pipe = 0,
    Core_H_Strong = 1,
    Core_H_Weak = 2,
    Core_AISC_Strong = 3,
    Core_AISC_Weak = 4,
};

// Whether the section analysis takes a core's area and moment of inertia as given (Core_Area,
// Core_Inertia): an AISC shape bent about its strong axis, or a pipe bent about its weak axis
// (only an AISC core can be). Every other core has them computed from its dimensions, and the
// given values are read by nothing.
inline bool Core_Constants_Given(int core_type, bool pipe) {
    return pipe ? core_type == Core_H_Weak || core_type == Core_AISC_Weak : core_type == Core_AISC_Strong;
}

using Section_Bar_List = Fixed_Array<double, 1, Max_Section_Bars>;
using User_Curve_Table = Fixed_Array2<double, 1, Max_User_Curve_Points, 1, Max_User_Curves>;

struct Pile_Section_Type {
    double Section_Length;          // ft or m (in after the US conversion)
    double Section_Width;           // rectangle width (type 0); flange width bf of H and AISC piles and cores
    double Section_Depth;           // rectangle depth (type 0); section depth d of H and AISC piles and cores
    double Section_Diameter;        // outside diameter (round, casing, pipe); width of square and octagonal
                                    // prestressed piles; user-curve sections; drilled hole of an embedded
                                    // pole; type 0: copy of Section_Width
    double Corner_Chamfer;          // square prestressed piles (types 7, 8)
    double Section_Top_Depth;       // top below the pile head, ft or m (in after conversion)
    double Section_Bottom_Depth;    // bottom below the pile head, as above
    double Steel_Fy;                // casing, pipe, H or AISC steel yield stress
    double Steel_E;                 // that steel's elastic modulus
    double Wall_Thickness;          // casing or pipe wall
    double Core_Diameter;           // pipe core outside diameter (type 3)
    double Core_Wall_Thickness;     // pipe core wall
    double Void_Diameter;           // hollow prestressed piles (types 6, 8, 10)
    double Core_Fy;                 // core or insert steel yield stress (type 3)
    double Core_E;                  // core or insert steel elastic modulus
    double Rebar_Fy;                // longitudinal bar yield stress
    double Rebar_E;                 // longitudinal bar modulus; prestressed sections: strand modulus from
                                    // the strand table, ksi (US) or kPa (SI)
    double Bar_Diameter;            // one longitudinal bar (circle and rectangular layouts)
    double Bar_Area;                // one longitudinal bar
    double Cover;                   // clear cover to the longitudinal bars
    double Transverse_Bar_Area;     // one confinement bar
    double Transverse_Bar_Diameter; // one confinement bar
    double Transverse_Fy;           // confinement bar yield stress
    double Fsu_Fy_Ratio;            // ultimate over yield stress of the longitudinal steel
    double Hardening_Onset_Strain;  // strain where strain hardening begins
    double Ultimate_Steel_Strain;   // ultimate strain of the longitudinal steel
    double Transverse_Spacing;      // spacing of the confinement bars
    double Strand_Fpu;              // strand ultimate strength from the strand table: psi for strand types
                                    // 0 to 5 in both unit systems; type 6 psi (US) or kPa (SI)
    double Strand_Diameter;         // one strand (auto-positioned strands)
    double Strand_Area;             // one strand (auto-positioned strands)
    double Strand_Cover;            // concrete cover over the strands
    Section_Bar_List Section_Bar_Diameter;  // bar or strand k
    Section_Bar_List Section_Bar_Area;      // bar or strand k
    Section_Bar_List Section_Bar_X;         // centre of bar or strand k from the section centre
    Section_Bar_List Section_Bar_Y;         // the same, across which the section is bent
    double Cage_Offset;             // cage centre offset from the pile centre, added to every bar y
    double Concrete_Fc;             // concrete compressive strength f'c
    double Concrete_Ft;             // concrete tensile strength when given instead of the default
    double Max_Aggregate;           // largest coarse aggregate size
    Fixed_Array<double, 1, Max_Conc_Curve_Points> Conc_Curve_Strain;  // user concrete curve point k
    Fixed_Array<double, 1, Max_Conc_Curve_Points> Conc_Curve_Stress;  // stress of that point
    double Prestress_Force;         // initial prestressing force
    double Prestress_Loss;          // loss of prestress, fraction
    double Shape_Depth_Top;         // elastic shapes at the top: rectangle depth, pipe wall, H or AISC depth
    double Shape_Depth_Bottom;      // the same at the bottom
    double Flange_Thickness;        // H and AISC shapes (piles, cores, elastic shapes)
    double Web_Thickness;           // H and AISC shapes
    double Elastic_E;               // elastic modulus of an elastic or elastic-plastic section
    double Shape_Width_Top;         // elastic shapes at the top: width or diameter; flange width or pipe
                                    // diameter of their H and AISC shapes
    double Shape_Width_Bottom;      // the same at the bottom
    double Shape_Area_Top;          // elastic sections at the top; AISC piles: the section area
    double Shape_Area_Bottom;       // at the bottom
    double Shape_Inertia_Top;       // elastic sections at the top; AISC piles: the section inertia
    double Shape_Inertia_Bottom;    // at the bottom
    double Core_Inertia;            // AISC core or insert
    double Core_Area;               // AISC core or insert
    double Core_Modulus;            // section modulus of an AISC core or insert
    double Plastic_Modulus;         // plastic section modulus Z of an AISC pile
    double Mp_Top;                  // plastic moment capacity at the top (type 12)
    double Mp_Bottom;               // at the bottom (type 12)
    double Shear_Capacity_Top;      // shear capacity as input (type 12: at the top)
    double Shear_Capacity_Bottom;   // at the bottom (type 12)
    User_Curve_Table User_EI;       // bending stiffness of point i of user curve j (type 13)
    User_Curve_Table User_Moment;   // bending moment of point i of user curve j
    Fixed_Array<double, 1, Max_User_Curves> User_Thrust;  // axial thrust of user curve j
    User_Curve_Table User_Curvature;  // curvature of point i of user curve j
    // --- derived: written by the section analysis ---
    double Pn_Compression;          // nominal axial compression capacity
    double Pn_Tension;              // nominal axial tension capacity
    // --- codes and counts ---
    int i_Section_Type;             // Section_Type_Code
    int i_Elastic_Shape;            // 1..9 for types 11 and 12
    int i_Core_Type;                // type 3: Core_Type_Code
    int i_Number_of_Bars;           // longitudinal bars, 0 none
    int i_Rebar_Reserved;           // integer line of the generated layouts; stored only
    int i_Bars_per_Bundle;          // 1..3
    int i_Bundles_Along_Width;      // grid positions along the width of a rectangular layout
    int i_Bundles_Along_Depth;      // grid positions along the depth
    int i_Number_of_Bundles;        // bundles of a generated layout
    Fixed_Array<int, 1, Max_Section_Bars> i_Bar_Size_Code;  // size code of manual bar k, stored only
    int i_AISC_Family;              // AISC shape family; AISC_Pipe_Family is the pipe family
    int i_AISC_Index;               // shape within its family
    int i_Confinement_Type;         // 1 spiral, any other value hoops
    int i_Confinement_Reserved;     // second integer line of the confinement data; stored only
    int i_Transverse_Bars;          // confinement bars per spacing
    int i_Transverse_Legs_X;        // confinement legs in the first direction (rectangular layout)
    int i_Transverse_Legs_Y;        // confinement legs in the second direction
    int i_Number_of_Strands;
    int i_Strand_Type;              // 0..6
    int i_Strand_Size;              // size code of auto-positioned strands
    int i_Strand_Layout;            // auto-positioned strands: 0 circle, 1 and 2 square perimeter
    Fixed_Array<int, 1, Max_Strand_Size_Codes> i_Strand_Size_Code;  // size code of strand k
    int i_Conc_Curve_Points;        // points of the concrete curve
    int i_Number_of_User_Curves;    // user curves of type 13
    Fixed_Array<int, 1, Max_User_Curves> i_User_Curve_Points;  // points of user curve j
    // --- option flags ---
    Logical b_Auto_Strands;         // strands placed automatically
    Logical b_Core_Filled;          // the pipe core is filled with concrete
    Logical b_Input_Conc_Curve;     // the concrete follows the user stress-strain curve
    Logical b_Shear_Capacity_Given; // the shear capacity input is above zero
    Logical b_MCurv_Input;          // user curves give moment against curvature (input code -13)
    Logical b_User_Curves;          // the section has user bending curves
    Logical b_MEI_Input;            // user curves give moment against bending stiffness (input code 13)
    Logical b_Rebar_Same_As_Above;  // declared the same as the section above; stored only
    Logical b_Confined;             // analysed as confined
    Logical b_Strain_Hardening;     // strain-hardening data of the longitudinal steel given
    Logical b_Rebar_Rectangular;    // bars in the rectangular layout
    Logical b_Pipe_Shape;           // the AISC shape (types 17, 18) or the core (type 3) is a round pipe
    Logical b_Rebar_Circle;         // bars in the circle layout
    Logical b_Section_Tapered;      // elastic section with different top and bottom inertias
    Logical b_Default_Tensile;      // the concrete takes the default tensile strength
    Logical b_Elastoplastic;        // an equivalent elastoplastic moment-curvature curve is computed
    Logical b_Adjust_Softening;     // the softening branch of the moment-curvature curve is adjusted
    Logical b_User_Curves_Valid;    // set by the echo: three-point elastic-perfectly-plastic user curves,
                                    // or a type 12 section
    std::string AISC_Name;          // as read, at most 256 characters
    std::string AISC_Type;          // as read, at most 256 characters
};
inline Fixed_Array<Pile_Section_Type, 1, Max_Sections> Pile_Section;

// Two points per section: point 2s - 1 at the top of section s and point 2s at its bottom. The
// count of points is Analysis_Scalars.i_Number_of_Property_Points.
struct Pile_Property_Points_Type {
    Fixed_Array<double, 1, Max_Property_Points> XProp;          // depth below the pile head, ft or m
                                                                // (in after the US conversion)
    Fixed_Array<double, 1, Max_Property_Points> Prop_Diameter;  // p-y width, in or m
    Fixed_Array<double, 1, Max_Property_Points> Prop_Width;     // pole width (embedded pole only)
    Fixed_Array<double, 1, Max_Property_Points> Prop_Inertia;   // moment of inertia, in^4 or m^4
    Fixed_Array<double, 1, Max_Property_Points> Prop_Modulus;   // elastic modulus E, psi or kPa
    Fixed_Array<double, 1, Max_Property_Points> Prop_Area;      // cross-section area, in^2 or m^2
};
inline Pile_Property_Points_Type Pile_Property_Points;
