// Runtime Error 63, the block of an analysis this version does not compute. Writes the report
// and the run-message file; records code 263.
#include "base/not_built.h"

#include "base/message_block.h"

namespace {

const Message_Block Not_Built{Message_Kind::Runtime_Error, 63, Message_Files::Report_Then_Messages,
                              {"", "", "**** Runtime Error No. 63 ****", "", "Problem:  The input asks for {A}",
                               "          which this version of the engine does not compute.", "",
                               "Solution: Remove that option or data from the input file.", ""}};

}  // namespace

void Report_Not_Built(const char* what) { Report_Message_Block(Not_Built, {what}); }
