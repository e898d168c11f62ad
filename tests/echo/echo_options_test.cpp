// The date and time of the run and the program options, with the default of the convergence
// tolerance.
#include <string>
#include <vector>

#include "records/node_arrays.h"
#include "platform/platform.h"
#include "echo/echo_fixture.h"
#include "echo/echo_sections.h"
#include "base/report_clock.h"
#include "base/run_status.h"

namespace {

using Lines = std::vector<std::string>;

class Echo_Options : public Echo_Test {};

Platform_Date_Time Fifth_Of_March() { return {2024, 3, 5, 9, 7, 3}; }
Platform_Date_Time Last_Second_Of_A_Year() { return {1999, 12, 31, 23, 59, 59}; }
Platform_Date_Time Thirteenth_Month() { return {2024, 13, 1, 10, 0, 0}; }

TEST_F(Echo_Options, DateLineNamesTheMonthAndPlacesTheTimeAtColumn51) {
    struct Case {
        Platform_Date_Time (*Clock)();
        std::string Date;  // from column 16
        std::string Time;  // from column 51
    };
    const Case cases[] = {
        {Fifth_Of_March, "Date:  March 5, 2024", "Time:   9:07:03"},
        {Last_Second_Of_A_Year, "Date:  December 31, 1999", "Time:  23:59:59"},
    };
    for (const Case& c : cases) {
        Restart();
        Report_Clock.Source = c.Clock;
        Write_Date_And_Time();
        Lines expected = {""};
        const Lines heading = Heading("Date and Time of Analysis");
        expected.insert(expected.end(), heading.begin(), heading.end());
        std::string line = std::string(15, ' ') + c.Date;
        line.resize(50, ' ');
        expected.insert(expected.end(), {"", line + c.Time, "", ""});
        EXPECT_EQ(Report(), expected) << c.Date;
    }
}

TEST_F(Echo_Options, MonthOutsideTheYearWritesNoDateLine) {
    Report_Clock.Source = Thirteenth_Month;
    Write_Date_And_Time();
    EXPECT_EQ(Report().size(), 5u);  // the heading alone
}

TEST_F(Echo_Options, PlatformClockDatesTheReportWhenNoneIsSet) {
    Report_Clock.Source = nullptr;
    const Platform_Date_Time before = Platform_Local_Date_Time();
    Write_Date_And_Time();
    const Platform_Date_Time after = Platform_Local_Date_Time();
    ASSERT_EQ(Report().size(), 8u);
    const std::string& line = Report()[5];
    const bool year_found = line.find(", " + std::to_string(before.Year)) != std::string::npos ||
                            line.find(", " + std::to_string(after.Year)) != std::string::npos;
    EXPECT_TRUE(year_found) << line;
    EXPECT_EQ(line.substr(50, 7), "Time:  ");
}

TEST_F(Echo_Options, ConventionalUsAnalysisWithEveryOptionOff) {
    Run_Options.i_Iterations_Limit = 500;
    Run_Options.Convergence_Tolerance = 1.0e-5;
    Run_Options.Max_Deflection_Limit = 100.0;
    Run_Options.i_Number_of_Pile_Increments = 100;
    Analysis_Scalars.i_Print_Increment = 2;
    Write_Program_Options();
    Lines expected = {""};
    const Lines heading = Heading("Program Options and Settings");
    expected.insert(expected.end(), heading.begin(), heading.end());
    const Lines rest = {
        "",
        "Computational Options:",
        " - Conventional Analysis",
        "Engineering Units Used for Data Input and Computations:",
        " - US Customary System Units (pounds, feet, inches)",
        "",
        "Analysis Control Options:",
        Value_Line(" - Maximum number of iterations allowed", "         500", ""),
        Value_Line(" - Deflection tolerance for convergence", "  0.1000E-04", "in"),
        Value_Line(" - Maximum allowable deflection", "    100.0000", "in"),
        Value_Line(" - Number of pile increments", "         100", ""),
        "",
        "Loading Type and Number of Cycles of Loading:",
        " - Static loading specified",
        "",
        " - Use of p-y modification factors for p-y curves not selected",
        " - Use of layering correction not selected",
        " - No distributed lateral loads are entered",
        " - Loading by lateral soil movements acting on pile not selected",
        " - Input of shear resistance at the pile tip not selected",
        " - Input of moment resistance at the pile tip not selected",
        " - Input of side resistance moment along pile not selected",
        " - Computation of pile-head foundation stiffness matrix not selected",
        " - Push-over analysis of pile not selected",
        " - Buckling analysis of pile not selected",
        "",
        "Output Options:",
        " - Output files use decimal points to denote decimal symbols.",
        " - Values of pile-head deflection, bending moment, shear force, and ",
        "   soil reaction are printed for full length of pile.",
        Value_Line(" - Printing Increment (nodal spacing of output points)", "2", ""),
        " - No p-y curves to be computed and reported for user-specified depths",
        " - Print using wide report formats",
        "",
        "",
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(Report(), expected);
    EXPECT_EQ(Run_Options.Convergence_Tolerance, 1.0e-5);  // a given tolerance stays
}

TEST_F(Echo_Options, EveryOptionOnPrintsItsOwnLine) {
    Run_Status.ib_UseLRFD = L_True;
    Run_Status.ib_Cyclic_Loading = L_True;
    Analysis_Scalars.Number_of_Cycles = 100.7;  // cut to 100
    Run_Status.ib_UsePYModifiers = L_True;
    Run_Status.ib_UseLayeringCorrection = L_True;
    Run_Status.ib_UseinSoilsofSameType = L_False;
    Run_Status.ib_Dist_Load_All = L_True;
    Run_Status.ib_Soil_Move_One = L_True;
    Run_Status.ib_UseTipShear = L_True;
    Run_Status.ib_UseTipMoment = L_True;
    Run_Status.ib_UseSideResistanceMoment = L_True;
    Run_Status.ib_ComputeKmatrix = L_True;
    Run_Status.ib_ComputePushover = L_True;
    Run_Status.ib_ComputePileBuckling = L_True;
    Run_Status.ib_PrintSummaryOnly = L_True;
    Run_Status.ib_PrintNarrowReport = L_True;
    Run_Options.i_PrintPYCurves = 1;
    Run_Options.Convergence_Tolerance = 1.0e-5;
    Run_Files.Decimal_Mode = "COMMA";
    Write_Program_Options();
    const Lines& r = Report();
    EXPECT_FALSE(Has_Line(r, " - Conventional Analysis"));
    const Lines expected_after_loading = {
        " - Cyclic loading specified",
        Value_Line(" - Number of cycles of loading", "         100", "").substr(0, 69) + " cycles ",
        " - Analysis uses p-y modification factors for p-y curves",
        " - Analysis uses layering correction (Method of Georgiadis)",
        " - Layering correction is not computed if soil above is of same type",
        " - Analysis includes loading by multiple distributed lateral loads acting on pile",
        " - Analysis includes loading by one lateral soil movement profile acting on pile",
        " - Analysis includes tip shear resistance for short pile or shaft",
        " - Analysis includes tip moment resistance for short pile or shaft",
        " - Analysis includes side resistance moment for short pile or shaft",
        " - Compute pile-head foundation stiffness matrix  ",
        " - Compute push-over analysis of pile for specified deflections",
        " - Compute buckling analysis of pile for specified loading",
        "",
        "Output Options:",
        " - Output files use decimal commas to denote decimal symbols.",
        " - Report only summary tables of pile-head deflection, maximum bending moment,",
        "   and maximum shear force in output report file.",
        " - p-y curves computed and reported at user-specified depths",
        " - Print using narrow report formats",
        "   (Note: Some output information is omitted from the narrow report formats)",
        "",
        "",
    };
    EXPECT_EQ(Lines_After(r, "Loading Type and Number of Cycles of Loading:", 23), expected_after_loading);
    EXPECT_TRUE(Has_Line(r, " - Use Load and Resistance Factors (LRFD) in computations"));
}

TEST_F(Echo_Options, LayeringCorrectionInSoilsOfTheSameTypePrintsOneLine) {
    Run_Status.ib_UseLayeringCorrection = L_True;
    Run_Status.ib_UseinSoilsofSameType = L_True;
    Run_Options.Convergence_Tolerance = 1.0e-5;
    Write_Program_Options();
    EXPECT_TRUE(Has_Line(Report(), " - Analysis uses layering correction (Method of Georgiadis)"));
    EXPECT_FALSE(Has_Line(Report(), " - Layering correction is not computed if soil above is of same type"));
    EXPECT_TRUE(Has_Line(Report(), " - Use of p-y modification factors for p-y curves not selected"));
}

TEST_F(Echo_Options, BendingOnlyRunPrintsUnitsAndOutputOptionsOnly) {
    Restart(2);
    Run_Options.i_Analysis_Type = 2;
    Run_Options.Convergence_Tolerance = 1.0e-5;
    Write_Program_Options();
    const Lines expected = {
        "",
        "Computational Options:",
        " - Compute nonlinear bending properties of pile only",
        "Engineering Units Used for Data Input and Computations:",
        " - International System Units (kilonewtons, meters, millimeters)",
        "",
        "Output Options:",
        " - Output files use decimal points to denote decimal symbols.",
        " - Print using wide report formats",
        "",
        "",
    };
    const Lines& r = Report();
    ASSERT_EQ(r.size(), 4u + expected.size());
    EXPECT_EQ(Lines(r.begin() + 4, r.end()), expected);
}

TEST_F(Echo_Options, ToleranceOfZeroTakesItsDefault) {
    struct Case {
        int Units;
        double Given;
        double Expected;
        const char* Note;  // "" when no note is printed
    };
    const Case cases[] = {
        {1, 0.0, 1.0e-6, "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)"},
        {1, -1.0, 1.0e-6, "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)"},
        // 1e-6 in is 2.54e-8 m.
        {2, 0.0, 2.54e-8, "(Specified convergence tolerance of 0 reset by program to 2.54E-07 meters)"},
        {1, 2.0e-5, 2.0e-5, ""},
        {2, 2.0e-7, 2.0e-7, ""},
    };
    for (const Case& c : cases) {
        Restart(c.Units);
        Run_Options.Convergence_Tolerance = c.Given;
        Write_Program_Options();
        EXPECT_EQ(Run_Options.Convergence_Tolerance, c.Expected) << c.Given;
        const Lines& r = Report();
        if (c.Note[0] == '\0') {
            EXPECT_EQ(r[r.size() - 3], " - Print using wide report formats");
        } else {
            // The note follows the report-format line, with its empty line, before the two
            // closing empty lines.
            EXPECT_EQ(Lines(r.end() - 5, r.end()), Lines({" - Print using wide report formats", c.Note, "", "", ""}));
        }
    }
}

}  // namespace
