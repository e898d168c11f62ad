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
    // A bar of negative area would pull where it should push: the steel area, the capacities
    // and the curves would mean nothing (an area of -1E308 made them infinite).
    .Error_71_Negative = {Message_Kind::Runtime_Error, 71, Message_Files::Report_Then_Messages,
                          {"", "", "**** Runtime Error No. 71 ****", "",
                           "Problem:  The {A} of pile section {I0} is {E12.4}.",
                           "          The bending curves of the section need a value of zero or more.", "",
                           "Solution: Correct the data of the section in the input file.", ""}},
    // The cracking strain of the concrete law is taken from the root of 1 + fr / f'c: below the
    // strength at which the rupture stress fr equals f'c the law has no cracking strain, and
    // every curve, capacity and cracking load computed from it would be not a number.
    .Error_71_Concrete_Law = {Message_Kind::Runtime_Error, 71, Message_Files::Report_Then_Messages,
                              {"", "", "**** Runtime Error No. 71 ****", "",
                               "Problem:  The compressive strength of concrete of pile section {I0} is {E12.4} {A}.",
                               "          The stress-strain law of the concrete needs a strength of at least",
                               "          {E12.4} {A}, at which the modulus of rupture equals the strength.", "",
                               "Solution: Correct the compressive strength of concrete of the section in the input file.",
                               ""}},
    // The report gives the ratio of the bar spacing to the aggregate size; a size below zero has
    // no meaning, and one so small that the ratio is infinite gives no number.
    .Error_71_Aggregate = {Message_Kind::Runtime_Error, 71, Message_Files::Report_Then_Messages,
                           {"", "", "**** Runtime Error No. 71 ****", "",
                            "Problem:  The maximum aggregate size of pile section {I0} is {E12.4} {A}.",
                            "          The bar spacing is divided by it: the size must be zero (not given)",
                            "          or a positive length large enough for that ratio to be a number.", "",
                            "Solution: Correct the maximum aggregate size of the section in the input file.", ""}},
    // The straight curves of an elastic section reach 1500 times its bending stiffness E I; past
    // the largest number the moments and stiffnesses of the curves are infinite.
    .Error_71_Beyond_Largest = {Message_Kind::Runtime_Error, 71, Message_Files::Report_Then_Messages,
                                {"", "", "**** Runtime Error No. 71 ****", "",
                                 "Problem:  The elastic modulus of pile section {I0}, {E12.4}, times its moment of inertia",
                                 "          {A}, {E12.4}, gives bending curves with moments beyond the largest number.",
                                 "",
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
    // The search for the neutral axis ended without a depth at which the section carries the
    // thrust.
    .Error_16_No_Neutral_Axis = {Message_Kind::Runtime_Error, 16, Message_Files::Report_Only,
                                 {"**** Runtime Error No. 16 ****", "",
                                  "Location of neutral axis was not found within 1,000 iterations.",
                                  "Convergence for location of neutral axis is not possible."}},
    .Error_24_Compression = {Message_Kind::Runtime_Error, 24, Message_Files::Report_Only,
                             {"", "", "**** Runtime Error No. 24 ****", "",
                              "Problem:  The axial thrust load for load case no. {I0} exceeds the axial structural capacity in compression.",
                              "          Axial thrust load                  = {F15.3} {A}",
                              "          Nominal axial compressive capacity = {F15.3} {A}", "",
                              "Solution: Change the properties of the section to increase the axial structural capacity.",
                              ""}},
    .Error_25_Tension = {Message_Kind::Runtime_Error, 25, Message_Files::Report_Only,
                         {"", "", "**** Runtime Error No. 25 ****", "",
                          "Problem:  The axial thrust load for LRFD load case no. {I0} exceeds the axial structural capacity in tension.",
                          "          Axial thrust load              = {F15.3} {A}",
                          "          Nominal axial tensile capacity = {F15.3} {A}", "",
                          "Solution: Change the properties of the section to increase the axial structural capacity.",
                          ""}},
    .Error_26_LRFD_Compression = {Message_Kind::Runtime_Error, 26, Message_Files::Report_Only,
                                  {"", "", "**** Runtime Error No. 26 ****", "",
                                   "Problem:  The axial thrust loading for LRFD load case no. {I0} exceeds the nominal axial compression capacity.",
                                   "          Factored axial thrust loading      = {F15.3} {A}",
                                   "          Nominal axial compression capacity = {F15.3} {A}", "",
                                   "Solution: Change the properties of the section to increase the axial structural capacity.",
                                   ""}},
    .Error_27_LRFD_Tension = {Message_Kind::Runtime_Error, 27, Message_Files::Report_Only,
                              {"", "", "**** Runtime Error No. 27 ****", "",
                               "Problem:  The axial thrust load for LRFD load case no. {I0} exceeds the nominal axial tension capacity.",
                               "          Factored axial thrust load     = {F15.3} {A}",
                               "          Nominal axial tensile capacity = {F15.3} {A}", "",
                               "Solution: Change the properties of the section to increase the axial structural capacity.",
                               ""}},
    .Error_49_Buckling_Minimum = {Message_Kind::Runtime_Error, 49, Message_Files::Report_Only,
                                  {"", "", "**** Runtime Error No. 49 ****", "",
                                   "Problem:  The input value for minimum compresion load for buckling analysis exceeds the axial structural capacity in compression.",
                                   "          Minimum Compression Load, Buckling = {F15.3} {A}",
                                   "          Nominal axial compressive capacity = {F15.3} {A}", "",
                                   "Solution: Enter a value smaller than the structural capacity or change the properties of the section to increase the axial structural capacity.",
                                   ""}},
    .Error_50_Buckling_Maximum = {Message_Kind::Runtime_Error, 50, Message_Files::Report_Only,
                                  {"", "", "**** Runtime Error No. 50 ****", "",
                                   "Problem:  The input value for maximum compresion load for buckling analysis exceeds the axial structural capacity in compression.",
                                   "          Maximum Compression Load, Buckling = {F15.3} {A}",
                                   "          Nominal axial compressive capacity = {F15.3} {A}", "",
                                   "Solution: Enter a value smaller than the structural capacity or change the properties of the section to increase the axial structural capacity.",
                                   ""}},
    // A micropile is read with its length and shear capacity only: no outline, materials or
    // bars from which a moment-curvature curve could be computed.
    .Error_74_Micropile = {Message_Kind::Runtime_Error, 74, Message_Files::Report_Then_Messages,
                           {"", "", "**** Runtime Error No. 74 ****", "",
                            "Problem:  Pile section {I0} is a micropile, whose input gives no dimensions,",
                            "          materials or reinforcement from which to compute its bending curves.", "",
                            "Solution: Describe the section by another section type in the input file.", ""}},
    // The equivalent elastoplastic curve is drawn through the first yield point (the first crack
    // of a prestressed section); a curve without one keeps its computed points.
    .Notice_No_Yield_Point = {Message_Kind::Notice, 0, Message_Files::Report_Then_Messages,
                              {"", "**** Warning ****", "",
                               "The moment-curvature curve for axial thrust {I0} of pile section {I0} has no yield point.",
                               "No equivalent elastoplastic curve was computed for it; the computed curve is used.", ""}},
};
