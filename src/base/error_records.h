// The run error code and the warning log: recording an error with its report sentence,
// counting warnings, and the warning summary that ends the report.
#pragma once

#include <string_view>

#include "platform/fixed_array.h"
#include "platform/logical.h"
#include "base/limits.h"

struct Warning_Log_Type {
    int i_Warning_Total;  // positive once a warning was raised in the call; after the summary,
                          // the number of distinct warning numbers counted
    Fixed_Array<int, 1, Max_Warning_Number> Warning_Count;  // times each number was raised
    Fixed_Array<Logical, 1, 33> Warning_Printed;            // print-once flag per warning text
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

// Clears the counts and print-once flags (at the start of a call and of every analysed case).
void Clear_Warning_Counts();

// The report's closing list of the warnings counted, each with its count and text.
void Write_Warning_Summary();
