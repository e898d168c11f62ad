// The curves, loads and output-depth echo and the LRFD echo through the entry point, on whole
// input files: each fault of the sections ends the run with its status after the echo, a file
// using every section passes the echo, and an LRFD file gives the factored loads and thrusts of
// a battered pile, byte for byte the same when run twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/problem_data.h"
#include "echo/echo_fixture.h"
#include "records/lrfd_factored_loads.h"
#include "support/data_file_run.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

using Lines = std::vector<std::string>;

class Loads_Echo_Run : public Data_File_Run_Test {
protected:
    Loads_Echo_Run() : Data_File_Run_Test("loads_echo") {}
};

TEST_F(Loads_Echo_Run, EachFaultEndsTheRunWithItsStatus) {
    struct Fault {
        const char* File;
        int Status;
        const char* Message_Line;  // a line of the error block in the run-message file
    };
    const Fault faults[] = {
        {"load_type_7.vin", 154, "Problem:  The pile-head load type of load case 2 is 7."},
        {"depth_below_tip.vin", 130,
         "Input Point 3 at 61.00 ft was not printed because it is below the pile tip, at 60.00 ft"},
        {"tip_shear_not_from_zero.vin", 150, "           error at point 1."},
    };
    for (const Fault& f : faults) {
        Reset_All_Records();
        EXPECT_EQ(Run_Fixture(f.File), f.Status) << f.File;
        const Lines messages = Folder.Lines("messages.txt");
        EXPECT_TRUE(Echo_Test::Has_Line(messages, f.Message_Line)) << f.File;
        // The echo goes on after the section's error and completes.
        EXPECT_TRUE(Echo_Test::Has_Line(messages, "Output of input data completed")) << f.File;
    }
}

TEST_F(Loads_Echo_Run, EverySectionPassesTheEcho) {
    const int status = Run_Fixture("all_sections.vin");
    EXPECT_FALSE(status >= 100 && status < 200) << status;
    // The run after the echo: the pile-length study of case 2 (100 kips of thrust) shortens the
    // pile to 6 ft at its last trial, past the critical load of so short a pile, which ends the
    // study with Runtime Error 83 that the status keeps.
    EXPECT_EQ(status, 283);
    const Lines report = Folder.Lines("report.txt");
    for (const char* title : {"Control Data for Pile Buckling Analysis",
                              "Distributed Lateral Loading Used For All Load Cases",
                              "Pile-head Loading and Pile-head Fixity Conditions", "Shear Resistance Curve at Pile Tip",
                              "Moment Resistance Curve at Pile Tip", "Specified Depths for Output of p-y Curves"}) {
        EXPECT_GE(Echo_Test::Find_Line(report, Echo_Test::Heading(title)[1]), 0) << title;
    }
    // The distributed load of 5 ft was stored in inches; both output depths lie in the pile.
    EXPECT_TRUE(Echo_Test::Has_Line(report, "  2" + std::string(14, ' ') + "60.000" + std::string(15, ' ') + "0.000"));
    EXPECT_TRUE(
        Echo_Test::Has_Line(report, "Lateral load-transfer (p-y) curves are computed and output at 2 depths."));
}

TEST_F(Loads_Echo_Run, LRFDOnABatteredPileTwiceTheSame) {
    // No sections: the echo runs whole, then its check of the property points ends the run. The
    // file sets the convergence tolerance, whose default the echo would otherwise leave to the
    // second call.
    EXPECT_EQ(Run_Fixture("lrfd_battered.vin"), 117);
    const std::string first = Folder.Read("report.txt");
    const LRFD_Factored_Loads_Type& F = LRFD_Factored_Loads;
    // Horizontal and vertical forces: combination 1 takes 1.25 x dead, H = 125, V = 1250;
    // combination 2 takes 0.9 x dead and 1.0 x wind, H = 90 + 50 = 140, V = 900.
    // With c = cos 10 deg = 0.9848077530 and s = sin 10 deg = 0.1736481777:
    //   1: shear 125 c + 1250 s = 123.1009691 + 217.0602221 = 340.1611912,
    //      axial -125 s + 1250 c = -21.7060222 + 1231.0096913 = 1209.3036691
    //   2: shear 140 c + 900 s = 137.8730854 + 156.2833599 = 294.1564453,
    //      axial -140 s + 900 c = -24.3107449 + 886.3269777 = 862.0162328
    EXPECT_NEAR(F.LRFD_Factored_Shear(1), 340.1611912, 1e-6);
    EXPECT_NEAR(F.LRFD_Factored_Axial(1), 1209.3036691, 1e-6);
    EXPECT_NEAR(F.LRFD_Factored_Shear(2), 294.1564453, 1e-6);
    EXPECT_NEAR(F.LRFD_Factored_Axial(2), 862.0162328, 1e-6);
    EXPECT_EQ(F.LRFD_Factored_Moment(2), 2000.0);
    // Thrusts 862.0162328 / 0.9 = 957.7958142 and 1209.3036691 / 0.9 = 1343.6707434 lbs, in kips.
    EXPECT_EQ(Axial_Thrust_List.i_Number_of_Thrusts, 2);
    EXPECT_NEAR(Axial_Thrust_List.MC_Thrust(1), 0.9577958142, 1e-9);
    EXPECT_NEAR(Axial_Thrust_List.MC_Thrust(2), 1.3436707434, 1e-9);
    EXPECT_EQ(F.LRFD_Thrust_Index(1), 2);
    EXPECT_EQ(F.LRFD_Thrust_Index(2), 1);
    const Lines report = Folder.Lines("report.txt");
    EXPECT_TRUE(Echo_Test::Has_Line(report, "Pile PileBatter =  10.000 degrees"));
    EXPECT_TRUE(Echo_Test::Has_Line(report, "Factored Load =  0.90*DL + 1.00*W  "));

    EXPECT_EQ(Run_Fixture("lrfd_battered.vin"), 117);
    EXPECT_EQ(Folder.Read("report.txt"), first);
}

}  // namespace
