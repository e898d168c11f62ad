// Runtime Error 64: a soil modulus that is negative or not a number. Writes the report, the
// run-message file and i_Error_Code; reads Z_Node and IUNITS.
#include "soil/node_modulus_check.h"

#include <cmath>

#include "records/node_arrays.h"
#include "base/message_block.h"
#include "soil/py_frame.h"

namespace {

const Message_Block Runtime_64{
    Message_Kind::Runtime_Error, 64, Message_Files::Report_Then_Messages,
    {"**** Runtime Error No. 64 ****", "",
     "Problem:  The soil modulus computed by the {A} criterion is {A} for node number {I0}.",
     "          Depth of node below pile head = {F0.3} {A}",
     "          This usually comes from a negative or extreme value of a soil property,",
     "          of the subgrade modulus or of a p-multiplier in the input data.", "",
     "Solution: Check the soil properties of layer {I0} and the p-y modifiers.", ""}};

const char* const Word_Negative = "negative";
const char* const Word_Not_A_Number = "not a number";

}  // namespace

bool Node_Modulus_Is_Usable(double Es) { return Es >= 0.0; }

void Report_Unusable_Node_Modulus(double Es, int i, int k, const char* criterion) {
    const std::string_view unit = PY_Report_Depth_Unit();
    Report_Message_Block(Runtime_64, {criterion, std::isnan(Es) ? Word_Not_A_Number : Word_Negative, i,
                                      PY_Report_Depth(Node_Arrays.Z_Node(i)), unit, k});
}
