// The reading model of every block of the input file (unit 5).
//
// Numbers are read by statements, each taking a fixed list of values. A statement starts at the
// beginning of the next unread line; values are separated by blanks or a comma (blanks around it
// allowed); when a line holds fewer values than the statement needs, the statement goes on with
// the next line; values left on the last line used are ignored. Integer items refuse reals; real
// items take integer or real literals, with or without an exponent. A word item takes one
// blank- or comma-delimited word.
#pragma once

#include <initializer_list>
#include <string>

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

// Reads one statement into the items. A value that is not a number of the required kind, or the
// end of the file, stops the run with Input Error 99 quoting the line being read (an empty line
// at the end of the file); the function then returns false with i_Error_Code set.
bool Read_Statement(std::initializer_list<Free_Item> items);

// Reads the next line whole, cut to 256 characters, as it stands. Returns false at the end of
// the file (nothing is recorded; the caller decides).
bool Read_Text_Line(std::string& line);

// Input Error 99 for the given line: its block on the report and the run-message file, then the
// code 199.
void Report_Unrecognized_Line(const std::string& line);
