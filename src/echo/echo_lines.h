// Line helpers shared by the writers of the input echo: labelled value lines with "= " at
// column 56, unit texts without their trailing blanks, texts at their stored length, and the
// unit system of the input.
#pragma once

#include <string>
#include <string_view>

#include "base/edit_format.h"

// The column where "= " of a labelled value line starts.
inline constexpr int Value_Column = 56;
// Stored length of titles, file names and AISC texts.
inline constexpr int Stored_Text_Length = 256;

// The text cut or blank-padded to n characters, as a fixed-length text is stored.
std::string Padded(std::string_view text, int n);

// A section heading over the whole title.
void Write_Heading(std::string_view title);

// label, "= " at column 56, the value in a cell of 12 columns, one blank and the unit.
void Write_Value_Line(std::string_view label, double value, std::string_view unit);
// label, "= " at column 56 and the integer in width columns (12 unless said).
void Write_Count_Line(std::string_view label, int value, int width = 12);
// label and, from column 56, the text as it stands.
void Write_Text_At_Value_Column(std::string_view label, std::string_view text);

// A table's count held within the table (0 to limit), so that a count the readers let through
// cannot lead the echo past the table's end.
int Count_Within(int count, int limit);

// True when the input is in US customary units (IUNITS 1).
bool Input_Is_US();
