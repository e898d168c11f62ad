// The engine's one writer of formatted lines. Every line of the report, the plot file and the
// run-message file is described in Fortran edit notation and built here:
//   Iw I0 Fw.d F0.d Ew.d Aw A Lw Tc TRn TLn nX 'text' "text" / $ : and n(...) groups.
// A value too wide for its field takes the next form that fits instead of asterisks (fewer
// decimals, then the exponent form, an integer written whole); a write with fewer values than fields
// ends its line before the first field without a value; a write with more values starts a new
// line and reuses the last top-level group (format reversion). Output is locale-independent;
// the decimal symbol is a point or a comma per unit.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

enum class Decimal_Symbol { Point, Comma };

struct Edit_Value {
    enum class Kind { Integer, Real, Text };
    Kind Value_Kind;
    long long Integer = 0;
    double Real = 0.0;
    std::string_view Text;

    Edit_Value(int v) : Value_Kind(Kind::Integer), Integer(v) {}
    Edit_Value(long v) : Value_Kind(Kind::Integer), Integer(v) {}
    Edit_Value(long long v) : Value_Kind(Kind::Integer), Integer(v) {}
    Edit_Value(double v) : Value_Kind(Kind::Real), Real(v) {}
    Edit_Value(const char* v) : Value_Kind(Kind::Text), Text(v) {}
    Edit_Value(std::string_view v) : Value_Kind(Kind::Text), Text(v) {}
    Edit_Value(const std::string& v) : Value_Kind(Kind::Text), Text(v) {}
};

using Edit_Values = std::initializer_list<Edit_Value>;

// The lines a write produces. Line_Left_Open is true when the write passed a "$": its last line
// is then not yet complete. As with the Fortran runtime, once a "$" has been passed the write
// ends no further line: a later "/" or a format reversion goes on in the same line.
struct Edit_Result {
    std::vector<std::string> Lines;
    bool Line_Left_Open = false;
    int Not_Finite_Line = -1;  // the first of Lines holding a value not finite, -1 for none
};

// Renders one write. Continue_Line is the text of a line left open by an earlier "$" write;
// the new write goes on from its end, and tab positions count from there.
Edit_Result Format_Edit(std::string_view format, Edit_Values values, Decimal_Symbol symbol,
                        const std::string& continue_line = std::string());
// The same for a list of values built at run time (a row of a table of any length).
Edit_Result Format_Edit_List(std::string_view format, std::span<const Edit_Value> values, Decimal_Symbol symbol,
                             const std::string& continue_line = std::string());

// The text of a one-line write prepared in memory (always with a decimal point), as the run
// times and the labels ending in a number are.
std::string Format_Text(std::string_view format, Edit_Values values = {});

// A number written by a one-field format in memory (a decimal point, the next form that fits when
// too wide),
// with its leading and trailing blanks removed, as numbers set inside a sentence are printed.
std::string Stripped_Number(std::string_view format, double value);

// A text without its trailing blanks: unit labels and names are kept padded to a fixed width
// and printed without the padding.
std::string Trimmed(std::string_view text);

// Single fields, for callers that assemble a cell themselves. A width of 0 is the I0/F0.d form
// (no blanks); a negative width or decimal count is a fault of the caller and is taken as 0.
// A value the descriptor cannot hold: Fw.d tries Fw.(d-1) down to Fw.0, then Ew.(w-7) (in a
// field under 8 columns the widest Ew.d that fits); Ew.d tries fewer decimals down to Ew.1; an
// integer is written as I0. A value no form of the width holds is written in the one-digit
// exponent form, wider than its field; not-a-number and infinities in their short forms.
std::string Format_Integer_Field(long long value, int width);
std::string Format_Fixed_Field(double value, int width, int decimals, Decimal_Symbol symbol);
std::string Format_Exponent_Field(double value, int width, int decimals, Decimal_Symbol symbol);

// An output file of the engine (report, plot file, run messages). Lines written while the file
// is not open go nowhere; a unit in memory mode keeps its lines for the tests.
struct Output_Unit {
    Platform_Output_File File;
    Decimal_Symbol Symbol;
    std::string Open_Line;   // a line left open by "$"
    bool Has_Open_Line;
    bool Memory_Mode;
    std::vector<std::string> Memory_Lines;
    bool Write_Failed;            // a write, rewind or close failed: the file is incomplete, and
                                  // nothing more is written to it
    bool Write_Failure_Reported;  // the run's driver has named the file in an error block
    long Lines_Written;          // since the file was opened or rewound
    bool Open_Line_Not_Finite;   // the open line holds a value not finite
};

inline Output_Unit Unit_Report;    // the report (unit 6)
inline Output_Unit Unit_Plot;      // the plot file (unit 7)
inline Output_Unit Unit_Messages;  // the run-message file (unit 8)
inline Output_Unit Unit_Console;   // the standard error stream, before the files exist

// The first value that is not a finite number (not a number, or infinite) written to the report
// or the plot file, noted where it is written: such a number is no result, and the run that
// wrote it must not end as if it were one. Values set into text before their write (the report
// cells, numbers inside a sentence) are counted as they are formatted and belong to the first
// text field of the next write.
struct Not_Finite_Output_Type {
    int i_Values_Pending;   // values not finite set into text since the last write to a unit
    long Line_Number;       // the line of the first in its file, from 1; 0 while none was written
    std::string File_Name;  // "report" or "plot"
    std::string Line_Text;  // that line, without its trailing blanks
};
inline Not_Finite_Output_Type Not_Finite_Output;

// Counts a value not finite set into text outside the formatter's fields ("Not-a-Number").
void Note_Not_Finite_Text();

void Write_Formatted(Output_Unit& unit, std::string_view format, Edit_Values values = {});
void Write_Formatted_List(Output_Unit& unit, std::string_view format, std::span<const Edit_Value> values);
// Writes one complete line of text as it stands (an "(A)" write).
void Write_Text_Line(Output_Unit& unit, std::string_view text);
void Write_Blank_Line(Output_Unit& unit);

// Opens the file for writing, creating it when missing, without emptying it: the run empties its
// outputs only once all of them are known to open, so a refused run leaves earlier files as they
// were.
bool Open_Output_Unit(Output_Unit& unit, const std::string& path, Decimal_Symbol symbol);
// Empties a unit just opened. Returns false when the file could not be emptied.
bool Empty_Output_Unit(Output_Unit& unit);
// Closes a unit opened and not written to; a file the open created is removed.
void Abandon_Output_Unit(Output_Unit& unit);
// Writes out what the file holds in its buffer, so that a write the buffer hid fails now.
// Returns false when the file is incomplete.
bool Flush_Output_Unit(Output_Unit& unit);
// Ends a line left open, then closes the file. Returns false when the file is incomplete: this
// close, or a write or rewind before it, failed.
bool Close_Output_Unit(Output_Unit& unit);
// Discards everything written to the unit so far.
// Returns false, and marks the unit, when the file could not be emptied.
bool Rewind_Output_Unit(Output_Unit& unit);
bool Output_Unit_Is_Open(const Output_Unit& unit);
