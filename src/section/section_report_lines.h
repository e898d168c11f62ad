// The line forms of the section property blocks: a label from column 1 and "= " at column 56,
// then the value in the form of the line and its unit (a text line alone, form T, is the shared
// Write_Text_Field). The unit words are passed as stored
// (trailing blanks are removed here where the form says so). Also the unit of an input stress
// and the groups of lines that more than one block writes alike.
#pragma once

#include <string>
#include <string_view>

// Heading: a blank line, the title, a line of dashes, a blank line.
void Write_Block_Heading(std::string_view title, int dashes);

// R: the value by Write_Real_Field in 12 columns, a blank and the unit without trailing blanks
// (no blank and no unit when the unit is empty).
void Write_R_Line(std::string_view label, double value, std::string_view unit);

// Rs: as R, with the unit word as stored, its trailing blanks kept (no unit when it is empty).
void Write_Rs_Line(std::string_view label, double value, std::string_view unit);

// Rft: the section length in ft (US, the length in inches over 12) or m (SI), in width columns.
void Write_Rft_Line(std::string_view label, double length, bool us, int width);

// N: the bar count in 12 columns, then " bars   " or, for one bar, " bar    ".
void Write_N_Line(std::string_view label, int bars);

// Nx: the integer in 12 columns.
void Write_Nx_Line(std::string_view label, int value);

// F: the value in F12.2, then the suffix as given (" percent" or nothing).
void Write_F_Line(std::string_view label, double value, std::string_view suffix);

// D3: the dimension in F10.3, a blank and the internal length unit without trailing blanks.
void Write_D3_Line(std::string_view label, double value);

// Z: as R, with the unit without trailing blanks right after the number, then the suffix.
void Write_Z_Line(std::string_view label, double value, std::string_view unit, std::string_view suffix);

// The value lines of the capacity blocks: the value in F12.3, a blank and the unit as given.
void Write_Capacity_Line(std::string_view label, double value, std::string_view unit);

// A unit word without its trailing blanks.
std::string_view Unit_Word(std::string_view unit);

// The unit of a stress as the input gives it: psi (Label_Stress) in US runs, the section stress
// unit (kPa) in SI runs.
const std::string& Input_Stress_Unit();

// R: a stress or modulus as the input gives it, with the unit of Input_Stress_Unit.
void Write_Input_Stress_Line(std::string_view label, double value);

// The spacing lines of bars in a circle: the edge-to-edge spacing, the aggregate size and, when
// the size is above zero, their ratio.
void Write_Bar_Spacing_Lines(double spacing, double aggregate_size);

// The property lines of a steel section from its yield stress and modulus in the working unit:
// Fy, E, area, inertia, the elastic bending stiffness E I, the plastic modulus Z and Fy Z.
void Write_Steel_Property_Lines(double Fy, double E, double area, double inertia, double plastic_modulus);
