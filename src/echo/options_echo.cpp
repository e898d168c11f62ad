// The date and time of the run and the program options of the OPTIONS block, near the top of
// the report. The options section also gives the convergence tolerance its default when the
// input left it at zero or below, which the iterations rely on.
// Reads Run_Options, the option flags of Run_Status, Decimal_Mode, i_Print_Increment,
// Number_of_Cycles and the length label; writes Convergence_Tolerance.
#include <string>

#include "records/node_arrays.h"
#include "records/unit_labels.h"
#include "echo/echo_lines.h"
#include "echo/echo_sections.h"
#include "base/edit_format.h"
#include "base/report_clock.h"
#include "base/report_writer.h"
#include "base/run_status.h"

namespace {

const char* const Month_Names[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

// The default tolerance is 1e-6 in; SI runs take the same length in metres.
constexpr double Default_Tolerance_US = 1.0e-6;
constexpr double Default_Tolerance_SI = 2.54e-8;

// Bending-properties-only runs have no load cases: the options of the pile analysis are left out.
bool Bending_Only() { return Run_Options.i_Analysis_Type == 2; }

// One of two lines by a flag.
void Write_Choice(Logical flag, const char* on, const char* off) {
    Write_Text_Line(Unit_Report, Is_True(flag) ? on : off);
}

// Minutes and seconds are printed with two digits, a leading zero where needed.
std::string Two_Digits(int value) {
    std::string text = Format_Integer_Field(value, 2);
    for (char& c : text) {
        if (c == ' ') c = '0';
    }
    return text;
}

void Write_Computational_Options() {
    Write_Text_Line(Unit_Report, "Computational Options:");
    if (!Is_True(Run_Status.ib_UseLRFD) && !Bending_Only()) {
        Write_Text_Line(Unit_Report, " - Conventional Analysis");
    }
    if (Is_True(Run_Status.ib_UseLRFD)) {
        Write_Text_Line(Unit_Report, " - Use Load and Resistance Factors (LRFD) in computations");
    }
    if (Bending_Only()) Write_Text_Line(Unit_Report, " - Compute nonlinear bending properties of pile only");
    Write_Text_Line(Unit_Report, "Engineering Units Used for Data Input and Computations:");
    if (Run_Options.IUNITS == 1) {
        Write_Formatted(Unit_Report, "(A,/)", {" - US Customary System Units (pounds, feet, inches)"});
    } else if (Run_Options.IUNITS == 2) {
        Write_Formatted(Unit_Report, "(A,/)", {" - International System Units (kilonewtons, meters, millimeters)"});
    }
}

void Write_Analysis_Control_Options() {
    const std::string length = Trimmed(Unit_Labels.Label_Internal_Length);
    Write_Text_Line(Unit_Report, "Analysis Control Options:");
    Write_Count_Line(" - Maximum number of iterations allowed", Run_Options.i_Iterations_Limit);
    Write_Formatted(Unit_Report, "(A,T56,'= ',E12.4,1X,A)",
                    {" - Deflection tolerance for convergence", Run_Options.Convergence_Tolerance, length});
    Write_Formatted(Unit_Report, "(A,T56,'= ',F12.4,1X,A)",
                    {" - Maximum allowable deflection", Run_Options.Max_Deflection_Limit, length});
    Write_Formatted(Unit_Report, "(A,T56,'= ',I12,/)",
                    {" - Number of pile increments", Run_Options.i_Number_of_Pile_Increments});
}

void Write_Loading_And_Loads_Options() {
    Write_Text_Line(Unit_Report, "Loading Type and Number of Cycles of Loading:");
    if (Is_True(Run_Status.ib_Cyclic_Loading)) {
        Write_Text_Line(Unit_Report, " - Cyclic loading specified");
        // The cycles are a real number, printed cut to an integer.
        Write_Formatted(Unit_Report, "(A,T56,'= ',I12,A)",
                        {" - Number of cycles of loading", Analysis_Scalars.Number_of_Cycles, " cycles "});
    } else {
        Write_Formatted(Unit_Report, "(A,/)", {" - Static loading specified"});
    }
    Write_Choice(Run_Status.ib_UsePYModifiers, " - Analysis uses p-y modification factors for p-y curves",
                 " - Use of p-y modification factors for p-y curves not selected");
    if (Is_True(Run_Status.ib_UseLayeringCorrection)) {
        Write_Text_Line(Unit_Report, " - Analysis uses layering correction (Method of Georgiadis)");
        if (!Is_True(Run_Status.ib_UseinSoilsofSameType)) {
            Write_Text_Line(Unit_Report, " - Layering correction is not computed if soil above is of same type");
        }
    } else {
        Write_Text_Line(Unit_Report, " - Use of layering correction not selected");
    }
    if (Is_True(Run_Status.ib_Dist_Load_One)) {
        Write_Text_Line(Unit_Report, " - Analysis includes loading by one distributed lateral load acting on pile");
    } else if (Is_True(Run_Status.ib_Dist_Load_All)) {
        Write_Text_Line(Unit_Report,
                        " - Analysis includes loading by multiple distributed lateral loads acting on pile");
    } else {
        Write_Text_Line(Unit_Report, " - No distributed lateral loads are entered");
    }
    if (Is_True(Run_Status.ib_Soil_Move_One)) {
        Write_Text_Line(Unit_Report,
                        " - Analysis includes loading by one lateral soil movement profile acting on pile");
    } else if (Is_True(Run_Status.ib_Soil_Move_All)) {
        Write_Text_Line(Unit_Report,
                        " - Analysis includes loading by multiple lateral soil movement profiles acting on pile");
    } else {
        Write_Text_Line(Unit_Report, " - Loading by lateral soil movements acting on pile not selected");
    }
}

void Write_Optional_Analysis_Options() {
    Write_Choice(Run_Status.ib_UseTipShear, " - Analysis includes tip shear resistance for short pile or shaft",
                 " - Input of shear resistance at the pile tip not selected");
    Write_Choice(Run_Status.ib_UseTipMoment, " - Analysis includes tip moment resistance for short pile or shaft",
                 " - Input of moment resistance at the pile tip not selected");
    Write_Choice(Run_Status.ib_UseSideResistanceMoment,
                 " - Analysis includes side resistance moment for short pile or shaft",
                 " - Input of side resistance moment along pile not selected");
    Write_Choice(Run_Status.ib_ComputeKmatrix, " - Compute pile-head foundation stiffness matrix  ",
                 " - Computation of pile-head foundation stiffness matrix not selected");
    Write_Choice(Run_Status.ib_ComputePushover, " - Compute push-over analysis of pile for specified deflections",
                 " - Push-over analysis of pile not selected");
    Write_Choice(Run_Status.ib_ComputePileBuckling, " - Compute buckling analysis of pile for specified loading",
                 " - Buckling analysis of pile not selected");
    Write_Blank_Line(Unit_Report);
}

void Write_Output_Options() {
    Write_Text_Line(Unit_Report, "Output Options:");
    if (Run_Files.Decimal_Mode == "COMMA") {
        Write_Text_Line(Unit_Report, " - Output files use decimal commas to denote decimal symbols.");
    } else {
        Write_Text_Line(Unit_Report, " - Output files use decimal points to denote decimal symbols.");
    }
    if (!Bending_Only()) {
        if (Is_True(Run_Status.ib_PrintSummaryOnly)) {
            Write_Text_Line(Unit_Report,
                            " - Report only summary tables of pile-head deflection, maximum bending moment,");
            Write_Text_Line(Unit_Report, "   and maximum shear force in output report file.");
        } else {
            Write_Text_Line(Unit_Report, " - Values of pile-head deflection, bending moment, shear force, and ");
            Write_Text_Line(Unit_Report, "   soil reaction are printed for full length of pile.");
            Write_Formatted(Unit_Report, "(A,T56,'= ',I0)",
                            {" - Printing Increment (nodal spacing of output points)",
                             Analysis_Scalars.i_Print_Increment});
        }
        if (Run_Options.i_PrintPYCurves != 0) {
            Write_Text_Line(Unit_Report, " - p-y curves computed and reported at user-specified depths");
        } else {
            Write_Text_Line(Unit_Report, " - No p-y curves to be computed and reported for user-specified depths");
        }
    }
    if (Is_True(Run_Status.ib_PrintNarrowReport)) {
        Write_Text_Line(Unit_Report, " - Print using narrow report formats");
        Write_Text_Line(Unit_Report, "   (Note: Some output information is omitted from the narrow report formats)");
    } else {
        Write_Text_Line(Unit_Report, " - Print using wide report formats");
    }
}

// A tolerance of zero or less asks for the default, 1e-6 in or its metric equal.
void Set_Default_Tolerance() {
    if (Run_Options.Convergence_Tolerance > 0.0) return;
    if (Run_Options.IUNITS == 1) {
        Run_Options.Convergence_Tolerance = Default_Tolerance_US;
        Write_Formatted(Unit_Report, "(A,/)",
                        {"(Specified convergence tolerance of 0 reset by program to 0.000001 inches)"});
    } else {
        Run_Options.Convergence_Tolerance = Default_Tolerance_SI;
        Write_Formatted(Unit_Report, "(A,/)",
                        {"(Specified convergence tolerance of 0 reset by program to 2.54E-07 meters)"});
    }
}

}  // namespace

void Write_Date_And_Time() {
    const Platform_Date_Time now = Report_Clock.Source != nullptr ? Report_Clock.Source() : Platform_Local_Date_Time();
    Write_Heading("Date and Time of Analysis");
    if (now.Month < 1 || now.Month > 12) return;
    Write_Formatted(Unit_Report, "(15X,'Date:  ',A,1X,I0,', ',I4,T51,'Time:  ',I2,':',A,':',A,/,/)",
                    {Month_Names[now.Month - 1], now.Day, now.Year, now.Hour, Two_Digits(now.Minute),
                     Two_Digits(now.Second)});
}

void Write_Program_Options() {
    Write_Heading("Program Options and Settings");
    Write_Computational_Options();
    if (!Bending_Only()) {
        Write_Analysis_Control_Options();
        Write_Loading_And_Loads_Options();
        Write_Optional_Analysis_Options();
    }
    Write_Output_Options();
    Set_Default_Tolerance();
    Write_Formatted(Unit_Report, "(/)");
}
