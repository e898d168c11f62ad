// The nominal axial capacities of the current section by closed formulas of its slice shape:
// compression, the tensile load that cracks the concrete and the tensile capacity, with their
// report lines. Forces in kips (US) or kN (SI).
// Write Nominal_Axial_Capacity, Nominal_Tensile_Capacity and Cracking_Load of
// Section_Strain_State, the concrete constants of Section_Materials, Bar_Area_Sum, Casing_Area
// and Net_Concrete_Area of Section_Geometry, and the report; read the working data of the section.
#pragma once

// "Axial Structural Capacities:" and the nominal compression capacity.
void Compute_Axial_Capacity();

// The concrete constants from f'c, the cracking load and the tensile capacity.
void Compute_Tensile_Capacity();
