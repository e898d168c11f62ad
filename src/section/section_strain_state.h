// The state of the current evaluation of a section at a curvature and a trial neutral-axis depth:
// slice strains, the stresses and forces of every component in every slice, the component
// forces and moments, the flags behind the run messages, and the axial capacities of the section.
// Slices 1..100 from the compression face down; compression positive. Forces in kips (US) or kN
// (SI), stresses in ksi or kPa, lengths in in or m, moments in in-kips or kN-m.
// Written by the force evaluation and the neutral-axis search, the stress laws, the section
// moment, the moment-curvature computation and the capacities; read by the same.
#pragma once

#include "platform/logical.h"
#include "section/section_geometry.h"

struct Section_Strain_State_Type {
    int i_MC_Point;                  // curvature point i of the curve being computed
    int i_MC_Thrust;                 // thrust j of that curve
    double NA_Depth;                 // neutral-axis depth below the compression face being evaluated
    double NA_Trial;                 // iterate of the search
    double NA_Residual;              // total axial force less the thrust at the iterate
    double NA_Slope;                 // derivative of the axial force with respect to the depth
    double NA_Step;                  // last step of the search
    long long i_NA_Searches;         // searches of the run so far (diagnostics of the search's cost)
    long long i_NA_Newton_Iterations;  // their Newton iterations
    long long i_NA_Bisections;       // searches that Newton did not end balanced
    Slice_List Slice_Strain;         // strain at the centre line of each slice
    Slice_List ConcSliceStress;      // ordinary concrete
    Slice_List CoverSliceStress;     // unconfined cover (confined shapes)
    Slice_List ConfSliceStress;      // confined core (confined shapes)
    Slice_List InnerSliceStress;     // concrete inside a pipe core
    Slice_List RebarSliceStress;     // bars or strands
    Slice_List CasingSliceStress;    // casing or steel pipe
    Slice_List SteelSliceStress;     // core or H-section steel
    Slice_List ConcSliceForce;       // stress times the component's slice area
    Slice_List CoverSliceForce;
    Slice_List ConfSliceForce;
    Slice_List InnerSliceForce;
    Slice_List RebarSliceForce;
    Slice_List CasingSliceForce;
    Slice_List SteelSliceForce;
    double Force_Concrete;           // concrete (cover and core together for confined shapes)
    double Force_Core;               // core steel
    double Force_HP;                 // H-section steel
    double Force_Inner;              // concrete inside the core
    double Force_Rebar;              // bars or strands
    double Force_Casing;             // casing or pipe
    double Total_Axial_Force;        // sum of the components of the shape
    double Moment_Concrete;          // component moments about mid-depth
    double Moment_Core;
    double Moment_HP;
    double Moment_Inner;
    double Moment_Rebar;
    double Moment_Casing;
    Logical b_Concrete_Cracked;      // concrete cracked in tension (run message C)
    Logical b_Steel_Yielded;         // some steel stress was held at its yield stress (run message Y)
    Logical b_Tension_Cracked;       // the thrust cracks the section through: no concrete tension
    Logical b_Uncracked_Trial;       // evaluations of the search of an uncracked balance: the
                                     // tension branch is not cut, the crack flag tells whether
                                     // the law's crack tests would cut it
    Logical b_MC_Stop;               // stop decision of the last curve point
    double Initial_Steel_Strain;     // strand strain after losses, added to the strand strains
    double Nominal_Axial_Capacity;   // compression, positive
    double Nominal_Tensile_Capacity; // tension, negative
    double Cracking_Load;            // axial tension that cracks the concrete, negative
};
inline Section_Strain_State_Type Section_Strain_State;
