// The line forms of the section property blocks: a label from column 1 and "= " at column 56,
// then the value in the form of the line and its unit. The unit words are passed as stored
// (trailing blanks are removed here where the form says so).
#pragma once

#include <string_view>

// Heading: a blank line, the title, a line of dashes, a blank line.
void Write_Block_Heading(std::string_view title, int dashes);

// R: the value by Write_Real_Field in 12 columns, a blank and the unit without trailing blanks
// (no blank and no unit when the unit is empty).
void Write_R_Line(std::string_view label, double value, std::string_view unit);

// Rft: the section length in ft (US, the length in inches over 12) or m (SI), in width columns.
void Write_Rft_Line(std::string_view label, double length, bool us, int width);

// N: the bar count in 12 columns, then " bars   " or, for one bar, " bar    ".
void Write_N_Line(std::string_view label, int bars);

// Nx: the integer in 12 columns.
void Write_Nx_Line(std::string_view label, int value);

// F: the value in F12.2, then the suffix as given (" percent" or nothing).
void Write_F_Line(std::string_view label, double value, std::string_view suffix);

// T: the text from column 1.
void Write_T_Line(std::string_view text);

// Z: as R, with the unit without trailing blanks right after the number, then the suffix.
void Write_Z_Line(std::string_view label, double value, std::string_view unit, std::string_view suffix);

// The value lines of the capacity blocks: the value in F12.3, a blank and the unit as given.
void Write_Capacity_Line(std::string_view label, double value, std::string_view unit);

// A unit word without its trailing blanks.
std::string_view Unit_Word(std::string_view unit);
