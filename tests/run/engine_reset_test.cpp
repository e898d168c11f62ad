// The reset at the start of every call: records back to a fresh process's values (zero, or the
// default member values of the unit labels), files left open closed without a further line, and
// the hooks of the embedding (memory mode, report clock) left as the embedding set them.
#include <gtest/gtest.h>

#include <string>

#include "analysis/case_results.h"
#include "base/edit_format.h"
#include "base/report_clock.h"
#include "input/input_file.h"
#include "records/pile_section.h"
#include "records/unit_labels.h"
#include "run/run_reset.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

Platform_Date_Time Other_Clock() { return {2001, 2, 3, 4, 5, 6}; }

TEST(Engine_Reset, RecordsReturnToTheirFreshValues) {
    Reset_All_Records();
    Case_Node_Results.Case_Y(Max_Nodes, Max_Load_Cases) = 1.5;
    Pile_Section(Max_Sections).AISC_Name = "W14X89";
    Set_Unit_Labels(2);
    ASSERT_EQ(Unit_Labels.Label_Force, "kN ");

    Reset_Engine_Records();
    EXPECT_EQ(Case_Node_Results.Case_Y(Max_Nodes, Max_Load_Cases), 0.0);
    EXPECT_EQ(Pile_Section(Max_Sections).AISC_Name, "");
    // the labels start blank-padded, as in a fresh process
    EXPECT_EQ(Unit_Labels.Label_Force, "   ");
    EXPECT_EQ(Unit_Labels.Label_Moment_8, "        ");
}

TEST(Engine_Reset, OpenFilesAreClosedWithoutAFurtherLine) {
    Reset_All_Records();
    Run_Folder folder;
    const std::string report = folder.Path + "/report.txt";
    ASSERT_TRUE(Open_Output_Unit(Unit_Report, report, Decimal_Symbol::Point));
    Write_Text_Line(Unit_Report, "first line");
    Write_Formatted(Unit_Report, "(A,$)", {"left open"});
    folder.Write_File("input.vin", "DUZAVA11\nEND\n");
    ASSERT_TRUE(Platform_Open_Input(Unit_Input, folder.Path + "/input.vin"));

    Reset_Engine_Records();
    EXPECT_EQ(Unit_Report.File.Handle, nullptr);
    EXPECT_FALSE(Unit_Report.Has_Open_Line);
    EXPECT_EQ(Unit_Input.Handle, nullptr);
    EXPECT_EQ(folder.Read("report.txt"), "first line\r\n");
}

TEST(Engine_Reset, HooksOfTheEmbeddingStay) {
    Reset_All_Records();
    Unit_Messages.Memory_Mode = true;
    Write_Text_Line(Unit_Messages, "a line of the call before");
    Report_Clock.Source = Other_Clock;

    Reset_Engine_Records();
    EXPECT_TRUE(Unit_Messages.Memory_Mode);
    EXPECT_TRUE(Unit_Messages.Memory_Lines.empty());
    EXPECT_EQ(Report_Clock.Source, &Other_Clock);

    // a fresh process for the tests has neither
    Reset_All_Records();
    EXPECT_FALSE(Unit_Messages.Memory_Mode);
    EXPECT_NE(Report_Clock.Source, &Other_Clock);
}

}  // namespace

// Right after a reset the records are a fresh process's, as they are in a process that never
// called VGO: the next call need not reset again, but every call after one that ran must.
TEST(Engine_Reset, ACallResetsOnlyRecordsWrittenSinceTheLastReset) {
    Reset_All_Records();
    Reset_Engine_Records();
    EXPECT_FALSE(Is_True(Engine_Use.b_Records_Written));
    Pile_Section(3).Section_Length = 12.5;  // stands for what a run writes
    Reset_Engine_Records_If_Written();      // the first call of a process
    EXPECT_EQ(Pile_Section(3).Section_Length, 12.5);
    EXPECT_TRUE(Is_True(Engine_Use.b_Records_Written));
    Reset_Engine_Records_If_Written();      // every later call
    EXPECT_EQ(Pile_Section(3).Section_Length, 0.0);
    EXPECT_TRUE(Is_True(Engine_Use.b_Records_Written));
}

// A test that writes records after Reset_All_Records and then calls VGO gets VGO's reset.
TEST(Engine_Reset, TestsLeaveTheRecordsMarkedWritten) {
    Reset_All_Records();
    EXPECT_TRUE(Is_True(Engine_Use.b_Records_Written));
}
