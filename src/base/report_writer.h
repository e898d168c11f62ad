// The report-writing routines every subsystem shares: section headings, number cells chosen by
// magnitude, integer and text cells, indents, line ends and the p-y table. All write to the
// report and go through the one edit formatter.
#pragma once

#include <string>
#include <string_view>

void Write_Section_Header(std::string_view title, int length);
void Write_Real_Field(double x, int width);
void Write_Integer_Field(int i, int width);
void Write_Line_End();
void Write_Text_Field(std::string_view text);
void Write_Text_Field_Spaced(std::string_view text);
void Write_Text_Field_10(std::string_view text);
void Write_Centred_Text_10(std::string_view text, int width);
void Write_Indent(int n);
void Write_PY_Table_Header(int units);
void Write_PY_Table_Row(double y, double p);

// The cell texts behind Write_Real_Field and Write_PY_Table_Row, for writers that place a cell
// in a line of their own.
std::string Real_Field_Text(double x, int width, bool comma);
std::string PY_Cell_Text(double v, bool comma);
