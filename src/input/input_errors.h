// The message blocks that the input readers share, and the reading of a count that must fit its
// table. Each block is one entry of the table Input_Errors; its fields take the values named
// beside it.
#pragma once

#include "base/message_block.h"

struct Input_Error_Table {
    Message_Block Error_28;        // fewer than one cycle of cyclic loading: the cycles
    Message_Block Error_53;        // soil movement profile with fewer than 2 or more than 100 points: the count
    Message_Block Error_55;        // fewer than 40 pile increments
    Message_Block Error_56;        // more than 500 pile increments
    Message_Block Error_65;        // convergence tolerance too small, US units
    Message_Block Error_66;        // convergence tolerance too large, US units
    Message_Block Error_67;        // convergence tolerance too small, SI units
    Message_Block Error_68;        // convergence tolerance too large, SI units
    Message_Block Error_75;        // deflection limit zero or less
    Message_Block Error_81_Below;  // iterations limit below 30: the limit
    Message_Block Error_81_Above;  // iterations limit above 1000: the limit
    Message_Block Error_91;        // a count above the size of its table: the size, what is counted, the line
    Message_Block Error_92;        // a pile analysis without a value it needs from the OPTIONS block: the option
    Message_Block Error_99;        // a line the reader cannot take: the line
};
extern const Input_Error_Table Input_Errors;

// Reads a statement of one count. A count above limit writes Input Error 91 (naming the limit
// and what is counted, and quoting the line) to the report and the run-message file and records
// code 191. Returns false with i_Error_Code set after that or after a bad line.
bool Read_Table_Count(int& count, int limit, const char* counted);
