// The message blocks of the rock and residual-soil criteria, one entry of the table
// Rock_Messages per block, and the writer of the block of a curve that cannot be formed.
// Writes the report, the run messages and the run error code (Input Data Error 64); reads
// Unit_Labels.
#include "soil/rock_messages.h"

#include <string>

#include "records/unit_labels.h"
#include "base/edit_format.h"

namespace {

constexpr Message_Kind Input = Message_Kind::Input_Error;
constexpr Message_Files Messages_Report = Message_Files::Messages_Then_Report;
constexpr Message_Files Report_Messages = Message_Files::Report_Then_Messages;
// The massive-rock criterion stores its input error codes without the report's sentence.
constexpr Code_Recording Direct = Code_Recording::Code_Only;

}  // namespace

const Rock_Message_Table Rock_Messages{
    .Error_16 = {Input, 16, Messages_Report,
                 {"**** Input Data Error No. 16 ****", "",
                  "An error was detected when computing the p-y curve for weak rock.",
                  "Problem:   The input value for the compressive strength of a weak rock was ",
                  "           input as negative or zero (0).", "",
                  "Solution:  Check the depth values for soil layering and soil shear strength ",
                  "           values and correct the input data.", ""}},
    .Error_62 = {Input, 62, Messages_Report,
                 {"**** Input Data Error No. 62 ****", "",
                  "Problem:   The input value for compressive strength is less than or equal to zero.", "",
                  "Solution:  Check the input values for layer {I0}"}},
    .Error_63 = {Input, 63, Messages_Report,
                 {"**** Input Data Error No. 63 ****", "",
                  "Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
                  "          or greater than 0.01 at depth = {F0.3}{A}"},
                 {"**** Input Data Error No. 63 ****", "",
                  "Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
                  "          or greater than 0.01 at depth = {F0.3}{A}",
                  "Solution: Check the input values for layer {I0}", "", "", "The input data are:", "",
                  "   Depth        k_rm   ", "   {A}", "----------   ----------"}},
    .Runtime_22 = {Message_Kind::Runtime_Error, 22, Report_Messages,
                   {"**** Runtime Error No. 22 ****", "",
                    "An error was detected when computing the p-y curve for weak rock. ",
                    "Problem:  The input value for k_rm is less than or equal to zero. ",
                    "Solution: Check the input values for weak rock properties in soil layer {I0}", ""}},
    .Error_82 = {Input, 82, Report_Messages,
                 {"**** Input Data Error No. 82 ****", "",
                  "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus ",
                  "          for massive rock properties are both equal to zero.", "",
                  "Solution: Correct the input data so that the input data for either Option ",
                  "          1 or 2 input is valid."},
                 {"**** Input Data Error No. 82 ****", "",
                  "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus ",
                  "          for massive rock properties are both equal to zero.", "",
                  "Solution: Correct the input data so that the input data for either Option ",
                  "          1 or 2 input is valid."},
                 Direct},
    .Error_83 = {Input, 83, Report_Messages,
                 {"", "", "***** Input Error No. 83 *****", "",
                  "The nodal point depth is out-of-range for Poisson's ratio for layer {I0}.", "",
                  "Top depth of layer         = ,{F0.3} {A}", "Bottom depth of layer      = ,{F0.3} {A}",
                  "Nodal point depth of layer = ,{F0.3} {A}", "Please revise the input data for this layer.", ""},
                 {},
                 Direct},
    .Error_84 = {Input, 84, Report_Messages,
                 {"", "", "***** Input Error No. 84 *****", "",
                  "The depth range for Poisson's ratio is less than or equal to zero for layer {I0}.", "",
                  "Top depth of layer         = ,{F0.3} {A}", "Bottom depth of layer      = ,{F0.3} {A}", "",
                  "Please revise the input data for this layer."},
                 {},
                 Direct},
    .Error_85 = {Input, 85, Report_Messages,
                 {"", "", "***** Input Error No. 85 *****", "",
                  "The interpolated value for Poisson's ratio is less than or equal to zero for layer {I0}.", "",
                  "Interpolated value of Poisson's ratio = {E10.3}", "Please revise the input data for this layer."},
                 {},
                 Direct},
    .Error_86 = {Input, 86, Report_Messages,
                 {"", "", "***** Input Error No. 86 *****", "",
                  "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer {I0}.", "",
                  "Interpolated value of Poisson's ratio = {E10.3}", "Please revise the input data for this layer."},
                 {},
                 Direct},
    .Error_87 = {Input, 87, Report_Messages,
                 {"", "", "***** Input Error No. 87 *****", "",
                  "The nodal point depth is out-of-range for rock mass modulus for layer {I0}.", "",
                  "Top depth of layer         = ,{F0.3} {A}", "Bottom depth of layer      = ,{F0.3} {A}",
                  "Nodal point depth of layer = ,{F0.3} {A}", "Please revise the input data for this layer.", ""},
                 {},
                 Direct},
    .Error_88 = {Input, 88, Report_Messages,
                 {"", "", "***** Input Error No. 88 *****", "",
                  "The depth range for rock mass modulus is less than or equal to zero for layer {I0}.", "",
                  "Top depth of layer         = ,{F0.3} {A}", "Bottom depth of layer      = ,{F0.3} {A}", "",
                  "Please revise the input data for this layer."},
                 {},
                 Direct},
    .Error_89 = {Input, 89, Report_Messages,
                 {"", "", "***** Input Error No. 89 *****", "",
                  "The interpolated value for rock mass modulus is less than zero for layer {I0}.", "",
                  "Interpolated value of rock mass modulus = {E10.3}", "Please revise the input data for this layer."},
                 {},
                 Direct},
    .Error_64 = {Input, 64, Report_Messages,
                 {"**** Input Data Error No. 64 ****", "",
                  "Problem:  The p-y curve of {A} cannot be formed in layer {I0} at a depth of {F0.3} {A}:",
                  "          {A}.", "",
                  "Solution: Check the input values for layer {I0}.", ""}},
    .Error_74 = {Input, 74, Messages_Report,
                 {"", "**** Input Data Error No. 74 ****", "",
                  "Problem:  Layer {I0} is Piedmont residual soil with a field test type of {I0} at the {A} of the layer.",
                  "          The field test types are 1 (SPT), 2 (CPT), 3 (DMT) and 4 (PMT).",
                  "Solution: Enter a field test type from 1 to 4 at the top and at the bottom of the layer.", ""}},
};

void Report_Rock_Curve_Not_Formed(std::string_view criterion, int k, double z, std::string_view reason) {
    Report_Message_Block(Rock_Messages.Error_64,
                         {criterion, k, z, Trimmed(Unit_Labels.Label_Internal_Length), reason, k});
}
