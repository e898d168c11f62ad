// The node table of the full report steps through the nodes by the print increment: a pile
// analysis without a usable increment stops at "END" instead of looping.
#include <gtest/gtest.h>

#include <string>

#include "records/node_arrays.h"
#include "input/input_fixture.h"
#include "input/input_reader.h"
#include "records/pile_geometry.h"
#include "base/run_status.h"

namespace {

class Print_Increment : public Input_Test {};

TEST_F(Print_Increment, FullReportNeedsAnIncrementOfAtLeastOne) {
    struct Case {
        const char* Option_Lines;
        bool Full_Output_Default;
        int Status;
    };
    const std::string controls = "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n";
    const Case cases[] = {
        {"", true, 192},                            // first run: no increment yet
        {"PrintSummaryOnly NO\n0\n", true, 192},
        {"PrintSummaryOnly NO\n-5\n", true, 192},
        {"PrintSummaryOnly NO\n1\n", true, 0},
        {"PrintSummaryOnly NO\n5\n", true, 0},
        {"PrintSummaryOnly YES\n", true, 0},       // no node table, no increment needed
    };
    for (const Case& c : cases) {
        Restart();
        Pile_Geometry.i_Number_of_Sections = 1;
        Run_Status.ib_Full_Output = c.Full_Output_Default ? L_True : L_False;
        Use_Input("OPTIONS\n" + controls + c.Option_Lines + "END OPTIONS\nEND\n");
        Read_Input_File();
        EXPECT_EQ(Run_Status.i_Error_Code, c.Status) << c.Option_Lines;
        if (c.Status == 192) {
            EXPECT_TRUE(Has_Line(Report(), "PrintSummaryOnly NO")) << c.Option_Lines;
        }
    }
}

}  // namespace
