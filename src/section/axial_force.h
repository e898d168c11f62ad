// The axial force of the current section at a curvature and a trial neutral-axis depth: the
// slice strains, the stress laws of the shape's components in their order, the force of every
// component and the total.
// Writes Section_Strain_State; reads Section_Geometry, Section_Materials, Section_Codes and the
// current curvature of MC_Work_Curves.
#pragma once

// Evaluates the state at na_depth for Work_Curvature(i_MC_Point, i_MC_Thrust) and leaves the sum
// in Total_Axial_Force. A shape without a row evaluates nothing: the total keeps its value.
void Compute_Axial_Thrust_Force(double& na_depth);

// The total axial force at na_depth, Total_Axial_Force's value, for an evaluation whose state
// the next one replaces: sections of concrete with bars form the total alone.
double Trial_Axial_Force(double& na_depth);

// Component forces, each with its per-slice products.
void Compute_Ordinary_Concrete_Force();
void Compute_Rebar_Force();
void Compute_Casing_Force();
void Compute_Concrete_Force();             // confined core and cover of the confined shapes
void Compute_Core_Force();
void Compute_Concrete_Force_Inside_Core();

// True when the shape has a row of stress laws and force sums.
bool Shape_Has_Force_Row(int shape);
