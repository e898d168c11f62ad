// The bars of the working list as the report shows them: the smallest clear spacing between two
// bars and the block "Reinforcing Bar Dimensions and Positions Used in Computations".
// Reads Section_Geometry and Section_Codes; writes the report.
#pragma once

// S: the smallest clear spacing above 0.0001 between two bars (centre distance less the mean
// diameter); I and J the two bars, the first such pair in the order of visit on ties. Bars of
// one bundle of a generated layout are not compared with each other.
void fn_Min_Bar_Clear_Spacing(double& S, int& I, int& J);

// The block of the current section's bars, when it has any.
void Write_Rebar_Positions();
