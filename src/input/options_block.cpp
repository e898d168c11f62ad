// The OPTIONS block: units, analysis type, loading type, iteration controls and the switches of
// the optional features, one option line each, through "END OPTIONS". A line that matches no
// option changes nothing, but is not passed over unseen: warning 3800 quotes it on the
// run-message file at once and in the report's warning summary (lines of blanks and tabs say
// nothing). An option that is not given keeps the value the call's reset and set-up gave it, the
// same whatever ran before in the process.
// Writes Run_Options (units, analysis type, controls), the option flags of Run_Status,
// Analysis_Scalars.Number_of_Cycles (Input Data Error 28 for fewer than one) and
// i_Print_Increment, PY_Modifier_Table.i_Number_of_PYMod_Points, and the warning log.
#include <string>

#include "records/node_arrays.h"
#include "input/block_readers.h"
#include "input/free_form_reader.h"
#include "input/input_errors.h"
#include "input/input_ranges.h"
#include "records/py_input_tables.h"
#include "base/edit_format.h"
#include "base/error_records.h"
#include "base/message_block.h"
#include "base/run_status.h"

namespace {

using Flag = Logical Run_Status_Type::*;

// A YES/NO switch that sets one flag of Run_Status.
struct Switch_Line {
    const char* Text;
    Flag Target;
    Logical Value;
};

const Switch_Line Switch_Lines[] = {
    {"UseLRFD YES", &Run_Status_Type::ib_UseLRFD, L_True},
    {"UseLRFD NO", &Run_Status_Type::ib_UseLRFD, L_False},
    {"UseLayeringCorrection YES", &Run_Status_Type::ib_UseLayeringCorrection, L_True},
    {"UseLayeringCorrection NO", &Run_Status_Type::ib_UseLayeringCorrection, L_False},
    {"UseinSoilsofSameType YES", &Run_Status_Type::ib_UseinSoilsofSameType, L_True},
    {"UseinSoilsofSameType NO", &Run_Status_Type::ib_UseinSoilsofSameType, L_False},
    {"UseOpppositeDirectionLoadforBatterandSoilMovement YES", &Run_Status_Type::ib_Use_Opposite_Direction, L_True},
    {"UseOpppositeDirectionLoadforBatterandSoilMovement NO", &Run_Status_Type::ib_Use_Opposite_Direction, L_False},
    {"Loading STATIC", &Run_Status_Type::ib_Cyclic_Loading, L_False},
    {"UseTipShear YES", &Run_Status_Type::ib_UseTipShear, L_True},
    {"UseTipShear NO", &Run_Status_Type::ib_UseTipShear, L_False},
    {"UseTipMoment YES", &Run_Status_Type::ib_UseTipMoment, L_True},
    {"UseTipMoment NO", &Run_Status_Type::ib_UseTipMoment, L_False},
    {"UseSideResistanceMoment YES", &Run_Status_Type::ib_UseSideResistanceMoment, L_True},
    {"UseSideResistanceMoment NO", &Run_Status_Type::ib_UseSideResistanceMoment, L_False},
    {"ComputeKmatrix YES", &Run_Status_Type::ib_ComputeKmatrix, L_True},
    {"ComputeKmatrix NO", &Run_Status_Type::ib_ComputeKmatrix, L_False},
    {"ComputePushover YES", &Run_Status_Type::ib_ComputePushover, L_True},
    {"ComputePushover NO", &Run_Status_Type::ib_ComputePushover, L_False},
    {"ComputePileBuckling YES", &Run_Status_Type::ib_ComputePileBuckling, L_True},
    {"ComputePileBuckling NO", &Run_Status_Type::ib_ComputePileBuckling, L_False},
    {"PrintNarrowReport YES", &Run_Status_Type::ib_PrintNarrowReport, L_True},
    {"PrintNarrowReport NO", &Run_Status_Type::ib_PrintNarrowReport, L_False},
    {"ComputeShearCapacity YES", &Run_Status_Type::ib_ComputeShearCapacity, L_True},
    {"ComputeShearCapacity NO", &Run_Status_Type::ib_ComputeShearCapacity, L_False},
    {"ComputeInteraction NO", &Run_Status_Type::ib_ComputeInteraction, L_False},
};

// Value: the line as read, trailing blanks removed.
const Message_Block Option_Line_Ignored{Message_Kind::Notice, Warning_Option_Line_Ignored, Message_Files::Messages_Only,
                                        {"", "**** Warning ****", "",
                                         "This line of the OPTIONS block matches no option line and is ignored:",
                                         "   \"{A}\"", ""}};

// The line the report gets before the Input Error 99 block of a bad interaction code.
const Message_Block Unknown_Interaction_Code{Message_Kind::Input_Error, 99, Message_Files::Report_Only,
                                            {"INPUT ERROR - Unrecognized command for interaction code option"}};

void Read_Pile_Increments() {
    int& n = Run_Options.i_Number_of_Pile_Increments;
    if (!Read_Statement({n})) return;
    if (n < 40) {
        Report_Message_Block(Input_Errors.Error_55);
    } else if (n > 500) {
        Report_Message_Block(Input_Errors.Error_56);
    }
}

void Read_Iterations_Limit() {
    int& n = Run_Options.i_Iterations_Limit;
    if (!Read_Statement({n})) return;
    if (n < 30 || n > 1000) {
        Report_Message_Block(n < 30 ? Input_Errors.Error_81_Below : Input_Errors.Error_81_Above, {n});
    }
}

void Read_Deflection_Limit() {
    if (!Read_Statement({Run_Options.Max_Deflection_Limit})) return;
    if (Run_Options.Max_Deflection_Limit <= 0.0) {
        Report_Message_Block(Input_Errors.Error_75);
        return;
    }
    Check_Input_Range(Input_Ranges.Max_Deflection_Limit, Run_Options.Max_Deflection_Limit,
                      {"('The MaxDeflectionLimit line of the OPTIONS block')"});
}

// The stiff-clay curves stretch their deflections by log10 of the cycles: fewer than one cycle
// would shorten them, and fewer than 0.0215 turn them negative, under static loading too once
// the value is stored. Such a value is refused before it is stored; from 1 to 2 and above 5000
// the echo refuses it for cyclic loading.
void Read_Number_of_Cycles() {
    double cycles = 0.0;
    if (!Read_Statement({cycles})) return;
    if (!(cycles >= 1.0)) {
        Report_Message_Block(Input_Errors.Error_28, {cycles});
        return;
    }
    Analysis_Scalars.Number_of_Cycles = cycles;
}

// Checked in the units set so far: a units line after the value does not check it again, and
// with no units line yet there is no check. The US bound is 1e-20 in, the SI bound 2.54e-22 m.
void Read_Convergence_Tolerance() {
    const double& tolerance = Run_Options.Convergence_Tolerance;
    if (!Read_Statement({Run_Options.Convergence_Tolerance})) return;
    if (Run_Options.IUNITS == 1) {
        if (tolerance < 1e-20) {
            Report_Message_Block(Input_Errors.Error_65);
        } else if (tolerance > 0.1) {
            Report_Message_Block(Input_Errors.Error_66);
        }
    } else if (Run_Options.IUNITS == 2) {
        if (tolerance < 2.54e-22) {
            Report_Message_Block(Input_Errors.Error_67);
        } else if (tolerance > 0.00254) {
            Report_Message_Block(Input_Errors.Error_68);
        }
    }
}

// The code word is the first word of the next line; a word other than the three codes stops the
// run with Input Error 99 quoting the option line.
void Read_Interaction_Code(const std::string& option_line) {
    Run_Status.ib_ComputeInteraction = L_True;
    std::string word;
    if (!Read_Statement({word})) return;
    const char* const codes[3] = {"AASHTO", "ACI318", "Eurocode2"};
    for (int k = 1; k <= 3; ++k) {
        if (word == codes[k - 1]) {
            Run_Options.i_Interaction_Code = k;
            return;
        }
    }
    Write_Message_Block(Unknown_Interaction_Code);
    Report_Unrecognized_Line(option_line);
}

bool Apply_Switch(const std::string& text) {
    for (const Switch_Line& option : Switch_Lines) {
        if (text == option.Text) {
            Run_Status.*option.Target = option.Value;
            return true;
        }
    }
    return false;
}

// A line that matches no option: a misspelt option ("Loading Cyclic") would otherwise run the
// analysis without it and without a word. A line of nothing but blanks and tabs asks for nothing.
void Report_Ignored_Line(const std::string& text) {
    if (text.find_first_not_of(" \t") == std::string::npos) return;
    Write_Message_Block(Option_Line_Ignored, {text});
    Record_Ignored_Option_Line(text);
}

// The option lines that set more than one field or read a value. Unknown lines change nothing.
void Apply_Option(const std::string& text, const std::string& line) {
    Run_Status_Type& s = Run_Status;
    Run_Options_Type& o = Run_Options;
    if (Apply_Switch(text)) return;
    if (text == "Units USCS") {
        o.IUNITS = 1;
    } else if (text == "Units SI") {
        o.IUNITS = 2;
    } else if (text == "ComputeEIOnly YES") {
        o.i_Analysis_Type = 2;
    } else if (text == "ComputeEIOnly NO") {
        o.i_Analysis_Type = 3;
    } else if (text == "Loading CYCLIC") {
        s.ib_Cyclic_Loading = L_True;
        Read_Number_of_Cycles();
    } else if (text == "UsePYModifiers YES") {
        s.ib_UsePYModifiers = L_True;
        PY_Modifier_Table.i_Number_of_PYMod_Points = 1;
    } else if (text == "UsePYModifiers NO") {
        s.ib_UsePYModifiers = L_False;
        PY_Modifier_Table.i_Number_of_PYMod_Points = 0;
    } else if (text == "UseDistributedLoading ONE") {
        s.ib_Dist_Load_One = L_True;
        s.ib_Dist_Load_All = L_False;
    } else if (text == "UseDistributedLoading ALL") {
        s.ib_Dist_Load_One = L_False;
        s.ib_Dist_Load_All = L_True;
    } else if (text == "UseDistributedLoading NO") {
        s.ib_Dist_Load_One = L_False;
        s.ib_Dist_Load_All = L_False;
    } else if (text == "UseSoilMovement ONE") {
        s.ib_Soil_Move_One = L_True;
        s.ib_Soil_Move_All = L_False;
    } else if (text == "UseSoilMovement ALL") {
        s.ib_Soil_Move_One = L_False;
        s.ib_Soil_Move_All = L_True;
    } else if (text == "UseSoilMovement NO") {
        s.ib_Soil_Move_One = L_False;
        s.ib_Soil_Move_All = L_False;
    } else if (text == "NumberPileIncrements") {
        Read_Pile_Increments();
    } else if (text == "IterationsLimit") {
        Read_Iterations_Limit();
    } else if (text == "MaxDeflectionLimit") {
        Read_Deflection_Limit();
    } else if (text == "ConvergenceTolerance") {
        Read_Convergence_Tolerance();
    } else if (text == "PrintPYCurves YES") {
        o.i_PrintPYCurves = 1;
        s.ib_PrintPYCurves = L_True;
    } else if (text == "PrintPYCurves NO") {
        o.i_PrintPYCurves = 0;
        s.ib_PrintPYCurves = L_False;
    } else if (text == "ExtendPYCurvesMaximumDisp YES") {
        o.i_ExtendPYCurves = 1;
    } else if (text == "PrintSummaryOnly YES") {
        s.ib_PrintSummaryOnly = L_True;
        s.ib_Full_Output = L_False;
    } else if (text == "PrintSummaryOnly NO") {
        s.ib_PrintSummaryOnly = L_False;
        s.ib_Full_Output = L_True;
        Read_Statement({Analysis_Scalars.i_Print_Increment});
    } else if (text == "ComputeInteraction YES") {
        Read_Interaction_Code(line);
    } else {
        Report_Ignored_Line(text);
    }
}

}  // namespace

void Read_Options_Block() {
    Write_Text_Line(Unit_Messages, "Reading analysis options");
    Run_Options.i_ExtendPYCurves = 0;
    std::string line;
    for (;;) {
        if (!Read_Text_Line(line)) {
            Report_Unrecognized_Line("");
            return;
        }
        const std::string text = Trimmed(line);
        if (text == "END OPTIONS") return;
        Apply_Option(text, line);
        if (Run_Status.i_Error_Code > 0) return;
    }
}
