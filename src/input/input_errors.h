// The message blocks of the input readers' errors, and the reading of a count that must fit its
// table. Each block is written line by line from its entry in one table of texts.
#pragma once

#include <initializer_list>
#include <string>

#include "base/edit_format.h"

enum class Input_Error_Block {
    Error_53,        // soil movement profile with fewer than 2 or more than 100 points
    Error_55,        // fewer than 40 pile increments
    Error_56,        // more than 500 pile increments
    Error_65,        // convergence tolerance too small, US units
    Error_66,        // convergence tolerance too large, US units
    Error_67,        // convergence tolerance too small, SI units
    Error_68,        // convergence tolerance too large, SI units
    Error_75,        // deflection limit zero or less
    Error_81_Below,  // iterations limit below 30
    Error_81_Above,  // iterations limit above 1000
    Error_91,        // a count above the size of its table
    Error_92,        // a pile analysis without a value it needs from the OPTIONS block
    Error_99,        // a line the reader cannot take
};

// Writes the block to the unit; each "{}" of its lines takes the next of the values in turn.
void Write_Input_Error_Block(Output_Unit& unit, Input_Error_Block block,
                             std::initializer_list<std::string> values = {});

// Reads a statement of one count. A count above limit writes Input Error 91 (naming the limit
// and what is counted, and quoting the line) to the report and the run-message file and records
// code 191. Returns false with i_Error_Code set after that or after a bad line.
bool Read_Table_Count(int& count, int limit, const char* counted);
