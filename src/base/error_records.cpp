// Error recording, warning bookkeeping and the summary of warnings, with the texts of the
// warnings that have one.
#include "base/error_records.h"

#include <string>

#include "base/edit_format.h"
#include "base/message_block.h"
#include "base/report_writer.h"
#include "base/run_status.h"

namespace {

// The texts of the summary, one notice per warning number that has one.
const Message_Block Warning_Texts[] = {
    {Message_Kind::Notice, 302, Message_Files::Report_Only, {"", "**** Warning ****", "", "An unreasonable value was input for friction angle has been specified", "for a soil layer defined using the sand criteria. The input value is", "either smaller than 20 degrees or higher than 48 degrees. The input", "data should be checked for correctness.", ""}},
    {Message_Kind::Notice, 303, Message_Files::Report_Only, {"**** Warning ****", "", "An unreasonable value was input for friction angle has been specified for a", "soil layer defined using the API sand criteria. The input value is either", "smaller than 20 degrees or higher than 48 degrees. The input data should", "be checked for correctness.", ""}},
    {Message_Kind::Notice, 305, Message_Files::Report_Only, {"***** Warning *****", "", "Too many values were calculated for moment-curvature.", "This may indicate that the pile is too weak or is under-reinforced, ", "where all reinforcing steel has yielded. Please examine your input ", "data and increase the amount of steel reinforcement if necessary."}},
    {Message_Kind::Notice, 308, Message_Files::Report_Only, {"", "**** Warning ****", "", "This warning is for an input value for uniaxial compressive strength that ", "has been specified for a soil defined using the vuggy limestone criteria.", "The input value is outside of the range of 1,000 to 2,500 psi ", "(6,895 to 17,237 kPa) which were used in actual field tests", "on which this theory is based. Higher or lower values may be applicable", "but the user is warned about the theoretical and testing limitations.", ""}},
    {Message_Kind::Notice, 316, Message_Files::Report_Only, {"***** Warning *****", "", "The input value for k_rm used by the weak rock criteria is smaller than ", "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.", "Please check your input data for accuracy.", ""}},
    {Message_Kind::Notice, 317, Message_Files::Report_Only, {"**** Warning - Possible Input Data Error ****", "", "The input value for k_rm used by the weak rock criteria is greater than ", "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.", "Please check your input data for accuracy.", ""}},
    {Message_Kind::Notice, 330, Message_Files::Report_Only, {"WARNING:  The ratio of rock mass modulus to uniaxial compressive strength ", "          for massive rock appears to be outside the usual range of values. ", ""}},
    {Message_Kind::Notice, 331, Message_Files::Report_Only, {"WARNING:  The ratio of intact rock modulus to uniaxial compressive strength ", "          for massive rock appears to be outside the usual range of values. ", ""}},
    {Message_Kind::Notice, 354, Message_Files::Report_Only, {"**** Warning - Possible Modelling Error ****", "", "The depth of this liquefied sand layer is deeper than the recommended depth ", "limit of 6 meters for using the p-y criteria for liquefied sand.", "Please consult the Veska Technical Manual for additional background ", "information regarding limitations on the use of the liquefied sand criteria.", ""}},
    {Message_Kind::Notice, 355, Message_Files::Report_Only, {"", "**** Warning - Possible Design Error ****", "", "Maximum moment capacity was reached at maximum compressive strains that are", "smaller than 0.003. This usually indicates that the pile section is under-", "reinforced. The user should carefully examine the moment-curve results to", "determine if additional reinforcement or higher prestressing force is needed", "to achieve the necessary moment capacity.", ""}},
    {Message_Kind::Notice, 356, Message_Files::Report_Only, {"WARNING:  The maximum compression loading specified for the pile buckling ", "          analysis exceeds the structural capacity of the pile. The maximum ", "          compression loading has been reduced to the axial compression ", "          capacity of the pile.", ""}},
    {Message_Kind::Notice, 400, Message_Files::Report_Only, {"", "**** Warning - Failure for One or More LRFD Load Cases ****", "", "This warning message is provided to alert the user that one or more of ", "LRFD load cases has overloaded the moment capacity of the pile."}},
    {Message_Kind::Notice, 3020, Message_Files::Report_Only, {"**** Warning ****", "", "The input value for friction angle is either smaller than 29 degrees or", "higher than 41 degrees and no value of k has been specified for a soil layer ", "defined using the sand criteria. Program will assume an internal default value, ", "for k, but the friction angle is outside the range of data available. ", "Please check your input data for correctness.", ""}},
    {Message_Kind::Notice, 3030, Message_Files::Report_Only, {"**** Warning ****", "", "The input value for friction angle is either smaller than 29 degrees or", "higher than 41 degrees and no value of k has been specified for a soil layer ", "defined using the API sand criteria. Program will assume an internal default value, ", "for k, but the friction angle is outside the range of data available. ", "Please check your input data for correctness.", ""}},
    {Message_Kind::Notice, 3041, Message_Files::Report_Only, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a soil", "defined using the soft clay criteria. The input value is greater than 1250 psf. ", "Please check your input data for correctness.", ""}},
    {Message_Kind::Notice, 3042, Message_Files::Report_Only, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a soil", "defined using the soft clay criteria. The input value is greater than 59.85 kPa. ", "Please check your input data for correctness.", ""}},
    {Message_Kind::Notice, 3051, Message_Files::Report_Only, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay with free water criteria. The input value is ", "less than 500 psf. Please check your input data for correctness.", ""}},
    {Message_Kind::Notice, 3052, Message_Files::Report_Only, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay with free water criteria. The input value is ", "greater than 8000 psf. Please check your input data for", "correctness.", ""}},
    {Message_Kind::Notice, 3053, Message_Files::Report_Only, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay with free water criteria. The input value is ", "less than 23.94kPa. Please check your input data for correctness.", ""}},
    {Message_Kind::Notice, 3054, Message_Files::Report_Only, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer. ", "defined using the stiff clay with free water criteria. The input value is ", "greater than 383.04 kPa. Please check your input data for correctness.", ""}},
    {Message_Kind::Notice, 3061, Message_Files::Report_Only, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer. ", "defined using the stiff clay without free water criteria. The input value is ", "less than 500 psf. Please check your input data for correctness.", ""}},
    {Message_Kind::Notice, 3062, Message_Files::Report_Only, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria. The input value is ", "greater than 8000 psf. Please check your input data for correctness.", ""}},
    {Message_Kind::Notice, 3063, Message_Files::Report_Only, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria. The input value is ", "less than 23.94 kPa. Please check your input data for correctness.", ""}},
    {Message_Kind::Notice, 3064, Message_Files::Report_Only, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria. The input value is ", "greater than 383.04 kPa. Please check your input data for correctness.", ""}},
    {Message_Kind::Notice, 3071, Message_Files::Report_Only, {"", "**** Warning ****", "", "An unreasonable input value for compressive strength has been specified", "for a soil defined using the weak rock criteria. The input value is less ", "than 100 psi. Please check your input data for correctness.", ""}},
    {Message_Kind::Notice, 3072, Message_Files::Report_Only, {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been ", "specified for a soil defined using the weak rock criteria. The input value", "is greater than 500 psi. Please check your input data for correctness.", ""}},
    {Message_Kind::Notice, 3073, Message_Files::Report_Only, {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been ", "specified for a soil defined using the weak rock criteria. The input value", "is less than 689.5 kPa. Please check your input data for correctness.", ""}},
    {Message_Kind::Notice, 3074, Message_Files::Report_Only, {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been", "specified for a soil defined using the weak rock criteria. The input value", "is greater than 3447.5 kPa. Please check your input data for correctness.", ""}},
    {Message_Kind::Notice, 3261, Message_Files::Report_Only, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is less than 500 psf.", "Please check your input data for correctness.", ""}},
    {Message_Kind::Notice, 3262, Message_Files::Report_Only, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is greater than 8,000 psf.", "Please check your input data for correctness.", ""}},
    {Message_Kind::Notice, 3263, Message_Files::Report_Only, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is less than 23.94 kPa.", "Please check your input data for correctness.", ""}},
    {Message_Kind::Notice, 3264, Message_Files::Report_Only, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is greater than 383.04 kPa.", "Please check your input data for correctness.", ""}},
    // The layering correction's own: the search of an equivalent depth that stopped at its bound.
    {Message_Kind::Notice, 3700, Message_Files::Report_Only, {"", "**** Warning ****", "", "The layering correction could not find the equivalent depth of the top of a", "soil layer: the ultimate resistance of the layer's soil stays zero or is not", "a number, or the units of the input are neither US customary nor SI. The", "depth of the layer top below the ground surface was used for that layer.", "Please check the soil properties of the layers for correctness.", ""}},
    // The options reader's own: option lines that match no option, quoted after this text.
    {Message_Kind::Notice, Warning_Option_Line_Ignored, Message_Files::Report_Only, {"", "**** Warning ****", "", "A line of the OPTIONS block matches none of the option lines and was ignored:", "the setting it was meant to change stands as it was without it. Option lines", "are compared exactly, capital letters and blanks included. The lines ignored:"}},
};

// The closing lines of warning 3800's text, after the lines it quotes.
const Message_Block Ignored_Option_Lines_End{Message_Kind::Notice, Warning_Option_Line_Ignored,
                                             Message_Files::Report_Only,
                                             {"Please check the spelling of these lines for correctness.", ""}};

// The report's own block of an empty input file, which the recording of its code writes after
// the sentence; the run-message file has the detecting routine's wording.
const Message_Block Empty_Input_File{Message_Kind::Input_Error, 25, Message_Files::Report_Only,
                                     {"", "**** Input Data Error No. 25 ****", "",
                                      "Length of input file is 0 bytes. No analysis can be performed."}};

// The lines warning 3800 quotes, each in double quotes (leading blanks are part of a line), and
// the count of those beyond the ones kept.
void Write_Ignored_Option_Lines() {
    const Warning_Log_Type& w = Warning_Log;
    for (int k = 1; k <= w.i_Ignored_Option_Lines; ++k)
        Write_Message_Lines(Unit_Report, {"   \"{A}\""}, {w.Ignored_Option_Line(k)});
    const int more = w.Warning_Count(Warning_Option_Line_Ignored) - w.i_Ignored_Option_Lines;
    if (more > 0) Write_Message_Lines(Unit_Report, {"   and {I0} more"}, {more});
    Write_Message_Block(Ignored_Option_Lines_End);
}

constexpr int Warning_Text_Count = static_cast<int>(sizeof Warning_Texts / sizeof Warning_Texts[0]);
static_assert(Warning_Text_Count == 34, "one print-once flag per warning text");

}  // namespace

void Record_Error(std::string_view code_string, int code) {
    if (code >= 1 && code <= 199) {
        Write_Formatted(Unit_Report, "(/,/,A,A)",
                        {"Veska ended prematurely due to input error number ", code_string});
    } else if (code >= 200) {
        Write_Formatted(Unit_Report, "(/,/,A,A)",
                        {"Veska ended prematurely due to runtime error number ", code_string});
    }
    if (code == Message_Code(Empty_Input_File)) Write_Message_Block(Empty_Input_File);
    Run_Status.i_Error_Code = code;
}

void Write_Error_End_Line(int code) {
    std::string line;
    if (code >= 100 && code <= 199) line = Format_Text("(A,I0,A)", {"The analysis ended due to input error No. ", code - 100, "."});
    if (code >= 200 && code <= 299) line = Format_Text("(A,I0,A)", {"The analysis ended due to runtime error No. ", code - 200, "."});
    if (line.empty()) return;
    Write_Formatted(Unit_Messages, "(/,A,/)", {line});
    Write_Formatted(Unit_Report, "(/,A,/)", {line});
}

int Record_Warning(int n) {
    const int number = n < 0 ? -n : n;
    // A number outside the log is a defect of its raiser; it is not counted rather than
    // written past the table.
    if (number < 1 || number > Max_Warning_Number) return n;
    const int k = Warning_Log.Warning_Count(number);
    if (k < Max_Warning_Count) {
        Warning_Log.Warning_Count(number) = k + 1;
        Warning_Log.i_Warning_Total = k + 1;
    } else {
        Warning_Log.i_Warning_Total = k;
    }
    return n;
}

void Record_Ignored_Option_Line(std::string_view line) {
    Warning_Log_Type& w = Warning_Log;
    if (w.i_Ignored_Option_Lines < Max_Ignored_Option_Lines) {
        ++w.i_Ignored_Option_Lines;
        w.Ignored_Option_Line(w.i_Ignored_Option_Lines) = std::string(line);
    }
    Record_Warning(-Warning_Option_Line_Ignored);
}

void Clear_Warning_Counts() {
    // An option the input lost is lost for every case: its warning outlives the cases' clearing.
    const int ignored_lines = Warning_Log.Warning_Count(Warning_Option_Line_Ignored);
    Warning_Log.Warning_Count.Fill(0);
    Warning_Log.Warning_Count(Warning_Option_Line_Ignored) = ignored_lines;
    Warning_Log.Warning_Printed.Fill(L_False);
}

void Write_Warning_Summary() {
    int distinct = 0;
    for (int i = 1; i <= Max_Warning_Number; ++i)
        if (Warning_Log.Warning_Count(i) != 0) ++distinct;
    Warning_Log.i_Warning_Total = distinct;
    if (distinct == 0) {
        Write_Formatted(Unit_Report, "(/,/,A,/)", {"No error or warning messages were generated by this analysis."});
        return;
    }
    Write_Section_Header("Summary of Warning Messages", 27);
    for (int i = 1; i <= Max_Warning_Number; ++i) {
        const int count = Warning_Log.Warning_Count(i);
        if (count == 0) continue;
        Write_Formatted(Unit_Report, "(A,I0,A,/)", {"The following warning was reported ", count, " times"});
        for (int t = 0; t < Warning_Text_Count; ++t) {
            if (Warning_Texts[t].Number != i) continue;
            if (!Is_True(Warning_Log.Warning_Printed(t + 1))) {
                Write_Message_Block(Warning_Texts[t]);
                if (i == Warning_Option_Line_Ignored) Write_Ignored_Option_Lines();
            }
            Warning_Log.Warning_Printed(t + 1) = L_True;
        }
    }
}
