// The reading model of every block of the input file (unit 5).
//
// Numbers are read by statements, each taking a fixed list of values. A statement starts at the
// beginning of the next unread line; values are separated by blanks or a comma (blanks around it
// allowed); when a line holds fewer values than the statement needs, the statement goes on with
// the next line; values left on the last line used are ignored. Integer items refuse reals; real
// items take integer or real literals, with or without an exponent. A word item takes one
// blank- or comma-delimited word.
//
// Not accepted (each stops the run as a bad value): an empty value between two commas or before
// the first value, repeat counts such as "3*0", a slash that would end a statement early, and the
// words Infinity and NaN.
#pragma once

#include <initializer_list>
#include <string>

#include "base/edit_format.h"  // Trimmed: keyword and option lines are compared without their blanks

struct Free_Item {
    enum class Kind { Integer, Real, Word };
    Kind Item_Kind;
    int* Integer = nullptr;
    double* Real = nullptr;
    std::string* Word = nullptr;

    Free_Item(int& v) : Item_Kind(Kind::Integer), Integer(&v) {}
    Free_Item(double& v) : Item_Kind(Kind::Real), Real(&v) {}
    Free_Item(std::string& v) : Item_Kind(Kind::Word), Word(&v) {}
};

// The longest line the reader keeps; longer lines are cut.
inline constexpr int Input_Line_Length = 256;

// Reads one statement into the items. A value that is not a number of the required kind, or the
// end of the file, stops the run with Input Error 99 quoting the line being read (an empty line
// at the end of the file); the function then returns false with i_Error_Code set.
bool Read_Statement(std::initializer_list<Free_Item> items);

// Reads the next line whole, cut to 256 characters, as it stands. Returns false at the end of
// the file (nothing is recorded; the caller decides).
bool Read_Text_Line(std::string& line);

// Input Error 99 for the given line: its block on the report and the run-message file, then the
// code 199. The line is quoted as a 256-character field.
void Report_Unrecognized_Line(const std::string& line);

// The quiet core of Read_Statement, shared with the header word: reads one statement's items and
// records nothing. Bad_Value leaves the offending line in line; End_Of_File leaves it empty.
// Items before the failing one keep the values already read.
enum class Statement_Result { Read, Bad_Value, End_Of_File };
Statement_Result Scan_Statement(std::initializer_list<Free_Item> items, std::string& line);

