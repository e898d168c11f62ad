// The message blocks of the section analysis's own refusals, one entry of Section_Messages per
// block.
#include "section/section_messages.h"

const Section_Message_Table Section_Messages{
    // A zero stiffness or moment capacity makes the curvature steps of an elastic-plastic curve
    // zero or infinite, and a zero length leaves nothing to interpolate along.
    .Error_71_Not_Positive = {Message_Kind::Runtime_Error, 71, Message_Files::Report_Then_Messages,
                              {"", "", "**** Runtime Error No. 71 ****", "",
                               "Problem:  The {A} of pile section {I0} is {E12.4}.",
                               "          The bending curves of the section need a value greater than zero.", "",
                               "Solution: Correct the data of the section in the input file.", ""}},
    // A curve is drawn through at least two points: the input points, with a point of zero
    // moment before a first point of non-zero moment.
    .Error_72_Too_Few_Points = {Message_Kind::Runtime_Error, 72, Message_Files::Report_Then_Messages,
                                {"", "", "**** Runtime Error No. 72 ****", "",
                                 "Problem:  User-defined bending curve {I0} of pile section {I0} has {I0} points.",
                                 "          A bending curve needs two points, or one point of non-zero moment.", "",
                                 "Solution: Enter at least two points on every user-defined bending curve.", ""}},
    // The curvature of a curve point is its moment over its bending stiffness.
    .Error_72_Zero_EI = {Message_Kind::Runtime_Error, 72, Message_Files::Report_Then_Messages,
                         {"", "", "**** Runtime Error No. 72 ****", "",
                          "Problem:  Point {I0} of the bending curve built from user-defined curve {I0}",
                          "          of pile section {I0} has a bending stiffness of zero, so its curvature",
                          "          cannot be computed.", "",
                          "Solution: Enter a bending stiffness other than zero for every point of the curve.", ""}},
    // Bending curves are computed in kips and inches or in kN and metres; without a units line
    // the section values have neither.
    .Error_73_Units = {Message_Kind::Runtime_Error, 73, Message_Files::Report_Then_Messages,
                       {"", "", "**** Runtime Error No. 73 ****", "",
                        "Problem:  The pile sections cannot be analysed in the system of units of code {I0}.",
                        "          Bending curves are computed in US customary units or in SI units.", "",
                        "Solution: Add the line \"Units USCS\" or \"Units SI\" to the OPTIONS block.", ""}},
};
