// The run error code and the warning log: recording an error with its report sentence,
// counting warnings, and the warning summary that ends the report.
#pragma once

#include <string>
#include <string_view>

#include "platform/fixed_array.h"
#include "platform/logical.h"
#include "base/limits.h"

// The engine's own warning of a line of the OPTIONS block that matches no option line. It is a
// warning of the input: it stands for the whole run, not only for the load case being solved.
inline constexpr int Warning_Option_Line_Ignored = 3800;

struct Warning_Log_Type {
    int i_Warning_Total;  // positive once a warning was raised in the call; after the summary,
                          // the number of distinct warning numbers counted
    Fixed_Array<int, 1, Max_Warning_Number> Warning_Count;  // times each number was raised
    Fixed_Array<Logical, 1, 34> Warning_Printed;            // print-once flag per warning text
    // The option lines of warning 3800 as read, trailing blanks removed: the first
    // Max_Ignored_Option_Lines of them, which its text in the summary quotes.
    Fixed_Array<std::string, 1, Max_Ignored_Option_Lines> Ignored_Option_Line;
    int i_Ignored_Option_Lines;
};
inline Warning_Log_Type Warning_Log;

// Records the run error code and writes the report's one-sentence notice of it. The detailed
// message block is the detecting routine's own and is written before this call.
void Record_Error(std::string_view code_string, int code);

// The line that says which input or runtime error ended the run or the case, with a blank line
// before and after it, on the run-message file and then the report; nothing for other codes.
void Write_Error_End_Line(int code);

// Counts the warning numbered -n (raisers pass the number negated). Returns n.
int Record_Warning(int n);

// Counts warning 3800 for an option line that matches no option and keeps the line for the
// summary's text.
void Record_Ignored_Option_Line(std::string_view line);

// Clears the counts and print-once flags at the start of every analysed case, all but the count
// of warning 3800, which the input raised for the whole run.
void Clear_Warning_Counts();

// The report's closing list of the warnings counted, each with its count and text.
void Write_Warning_Summary();
