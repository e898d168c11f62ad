// The net under every result: a run that writes a value that is not a finite number to the report
// or the plot file ends with Runtime Error 82 (code 282), whose block on the report and the
// run-message file names the file, the line and its text; a run that already ends with an error
// keeps it.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "base/edit_format.h"
#include "base/run_status.h"
#include "run/case_run_helpers.h"
#include "run/vgo.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

using case_run::Find_Line;
using case_run::Not_Found;
using case_run::Slice;

// Twelve bars of 1E308 sq. in.: their total area, 12 x 1E308, is infinite, and the first line
// that shows it is the steel area of the shaft's property block.
TEST(Not_Finite_Output, RunThatWritesAnInfiniteValueEndsWithRuntimeError82) {
    Reset_All_Records();
    Run_Folder folder;
    const std::string input = Test_Data_Text("fuzz/bar_area_near_largest.vin");
    ASSERT_FALSE(input.empty());
    EXPECT_EQ(folder.Run_Input(input), 282);
    const std::vector<std::string> report = folder.Lines("report.txt");
    const std::vector<std::string> messages = folder.Lines("messages.txt");

    const std::string steel = "Total Area of Reinforcing Steel                        =     Infinity sq. in.";
    const std::size_t at = Find_Line(report, steel);
    ASSERT_NE(at, Not_Found);
    const std::vector<std::string> block = {
        "**** Runtime Error No. 82 ****", "", "An error in the analysis was detected by the program. ", "",
        "Problem:  A computed value that is not a finite number (Not-a-Number or infinite)",
        "          was written in line " + std::to_string(at + 1) + " of the report file:", "          " + steel,
        "          Results that hold such a value cannot be used.", "",
        "Solution: Please check the input data for values that are too large, too small or out of",
        "          proportion (dimensions, areas, strengths, loads), and repeat the analysis."};
    for (const auto* lines : {&report, &messages}) {
        const std::size_t k = Find_Line(*lines, block[0]);
        ASSERT_NE(k, Not_Found);
        EXPECT_EQ(Slice(*lines, k, block.size()), block);
        EXPECT_NE(Find_Line(*lines, "The analysis ended due to runtime error No. 82.", k), Not_Found);
    }
    EXPECT_NE(Find_Line(report, "Veska ended prematurely due to runtime error number RUN00082"), Not_Found);
}

// A plot record names its label from column 120; an error that already ends the run is kept.
TEST(Not_Finite_Output, PlotLabelNamedAndAnEarlierErrorKept) {
    Reset_All_Records();
    Unit_Report.Memory_Mode = true;
    Unit_Plot.Memory_Mode = true;
    Unit_Messages.Memory_Mode = true;
    Write_Formatted(Unit_Plot, "(I5,T120,A)", {1, "Line 2 : Total number of sections"});
    Write_Formatted(Unit_Plot, "(E15.7,T120,A)", {std::numeric_limits<double>::infinity(), "Line 4e : EI"});
    End_Run_With_Not_Finite_Output();
    EXPECT_EQ(Run_Status.i_Error_Code, 282);
    EXPECT_NE(Find_Line(Unit_Report.Memory_Lines, "          was written in line 2 of the plot file:"), Not_Found);
    EXPECT_NE(Find_Line(Unit_Report.Memory_Lines, "          Line 4e : EI"), Not_Found);

    Reset_All_Records();
    Unit_Report.Memory_Mode = true;
    Unit_Messages.Memory_Mode = true;
    Write_Formatted(Unit_Report, "(F8.2)", {std::numeric_limits<double>::quiet_NaN()});
    Run_Status.i_Error_Code = 271;
    End_Run_With_Not_Finite_Output();
    EXPECT_EQ(Run_Status.i_Error_Code, 271);
    EXPECT_EQ(Find_Line(Unit_Report.Memory_Lines, "**** Runtime Error No. 82 ****"), Not_Found);
}

}  // namespace
