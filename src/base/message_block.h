// Message blocks as data. Every error block of the engine is one entry of a table kept by the
// subsystem that raises it: its kind and number, the files it goes to in their order, and its
// lines, with the report's own lines where the two files word it differently. One renderer
// writes the lines, one call writes a block to its files and records the code that follows from
// the number, so a block's heading and the code it records cannot disagree.
//
// A line is a literal text in which "{...}" is a field in edit notation ("{F0.4}", "{E12.4}",
// "{I0}", "{A}") that takes the next value; an empty line "" is a blank line. Each file's lines
// take the values from the first one again. A field without a value left is written empty.
#pragma once

#include <initializer_list>

#include "base/edit_format.h"

enum class Message_Kind {
    Input_Error,    // Input Data Error n (and Input Error n): code 100 + n, "INP" and five digits
    Runtime_Error,  // Runtime Error n: code 200 + n, "RUN" and five digits
    Internal_Error, // the internal error: code 999, "RUN00999"
    Notice,         // written only: no code is recorded
};

enum class Message_Files {
    Messages_Then_Report,
    Report_Then_Messages,
    Report_Only,
    Messages_Only,
    Console_Only,   // the standard error stream, before the run's files exist
    Console_Messages_Report,  // the standard error stream, then whichever of the run's files are open
};

enum class Code_Recording {
    With_Code_String,  // Record_Error: the code and the report's sentence naming the code string
    Code_Only,         // the few raisers that store the code directly, without the sentence
};

using Message_Lines = std::initializer_list<const char*>;

struct Message_Block {
    Message_Kind Kind;
    int Number;                 // the error's number n (999 for the internal error)
    Message_Files Files;
    Message_Lines Lines;        // the block as the run-message file has it (and the report, unless below)
    Message_Lines Report_Lines = {};  // the report's wording, where it differs
    Code_Recording Recording = Code_Recording::With_Code_String;
};

// The code a block records: 100 + n, 200 + n, 999, or 0 for a notice.
int Message_Code(const Message_Block& block);

// Writes lines to one unit with their fields filled from the values, in the unit's decimal symbol.
void Write_Message_Lines(Output_Unit& unit, Message_Lines lines, Edit_Values values = {});

// Writes the block to its files in order, then records its code. The report lines take
// report_values when given (a value worded differently in the report), else the values.
void Report_Message_Block(const Message_Block& block, Edit_Values values = {});
void Report_Message_Block(const Message_Block& block, Edit_Values values, Edit_Values report_values);

// Writes the block to its files in order and records nothing: for a block written more than once
// before the code is recorded, or a notice.
void Write_Message_Block(const Message_Block& block, Edit_Values values = {});
void Write_Message_Block(const Message_Block& block, Edit_Values values, Edit_Values report_values);

// Records the block's code as Report_Message_Block does, without writing it again.
void Record_Message_Code(const Message_Block& block);
