// The options that carry from one call of VGO to the next: an input that leaves an option line
// out keeps the previous call's value, except for the options that every call sets to their
// defaults (summary only, narrow report, loading type) and the opposite-direction switch that the
// keyword reader sets whenever it starts. Working fields of the run status start afresh.
#include <gtest/gtest.h>

#include <string>

#include "base/run_status.h"
#include "records/node_arrays.h"
#include "records/py_input_tables.h"
#include "run/run_reset.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

namespace {

// Every option line of the OPTIONS block set away from its fresh-process value, and the mode of
// AXIAL THRUST LOADING; no pile, so the run stops in the reader or the echo.
const char* const Every_Option_Set =
    "DUZAVA11\n"
    "OPTIONS\n"
    "Units SI\n"
    "ComputeEIOnly NO\n"
    "Loading CYCLIC\n"
    "100\n"
    "UseLRFD YES\n"
    "UseLayeringCorrection YES\n"
    "UseinSoilsofSameType YES\n"
    "UseOpppositeDirectionLoadforBatterandSoilMovement NO\n"
    "UsePYModifiers YES\n"
    "UseTipShear YES\n"
    "UseTipMoment YES\n"
    "UseSideResistanceMoment YES\n"
    "UseDistributedLoading ALL\n"
    "UseSoilMovement ONE\n"
    "ComputeKmatrix YES\n"
    "ComputePushover YES\n"
    "ComputePileBuckling YES\n"
    "NumberPileIncrements\n"
    "120\n"
    "IterationsLimit\n"
    "250\n"
    "MaxDeflectionLimit\n"
    "1.5\n"
    "ConvergenceTolerance\n"
    "1.0E-9\n"
    "PrintPYCurves YES\n"
    "ExtendPYCurvesMaximumDisp YES\n"
    "PrintSummaryOnly NO\n"
    "5\n"
    "PrintSummaryOnly YES\n"
    "PrintNarrowReport YES\n"
    "ComputeShearCapacity YES\n"
    "ComputeInteraction YES\n"
    "ACI318\n"
    "END OPTIONS\n"
    "AXIAL THRUST LOADING\n"
    "1\n"
    "1\n"
    "1 250.0\n"
    "END\n";

// An input without any option line.
const char* const No_Options = "DUZAVA11\nEND\n";

TEST(Carried_Options, OptionLinesLeftOutKeepThePreviousCallsValues) {
    Reset_All_Records();
    Run_Folder folder;
    folder.Run_Input(Every_Option_Set);
    folder.Run_Input(No_Options);

    const Run_Status_Type& s = Run_Status;
    const Run_Options_Type& o = Run_Options;
    // carried
    EXPECT_EQ(o.IUNITS, 2);
    EXPECT_EQ(o.i_Analysis_Type, 3);
    EXPECT_EQ(Analysis_Scalars.Number_of_Cycles, 100.0);
    for (Logical flag : {s.ib_UseLRFD, s.ib_UseLayeringCorrection, s.ib_UseinSoilsofSameType, s.ib_UsePYModifiers,
                         s.ib_UseTipShear, s.ib_UseTipMoment, s.ib_UseSideResistanceMoment, s.ib_Dist_Load_All,
                         s.ib_Soil_Move_One, s.ib_ComputeKmatrix, s.ib_ComputePushover, s.ib_ComputePileBuckling,
                         s.ib_PrintPYCurves, s.ib_ComputeShearCapacity, s.ib_ComputeInteraction})
        EXPECT_EQ(flag, L_True);
    EXPECT_EQ(s.ib_Dist_Load_One, L_False);
    EXPECT_EQ(s.ib_Soil_Move_All, L_False);
    EXPECT_EQ(PY_Modifier_Table.i_Number_of_PYMod_Points, 1);
    EXPECT_EQ(o.i_Number_of_Pile_Increments, 120);
    EXPECT_EQ(o.i_Iterations_Limit, 250);
    EXPECT_EQ(o.Max_Deflection_Limit, 1.5);
    EXPECT_EQ(o.Convergence_Tolerance, 1.0E-9);
    EXPECT_EQ(o.i_ExtendPYCurves, 1);
    EXPECT_EQ(Analysis_Scalars.i_Print_Increment, 5);
    EXPECT_EQ(o.i_Interaction_Code, 2);
    EXPECT_EQ(o.i_Axial_Thrust_Mode, 1);
    // set at every call
    EXPECT_EQ(s.ib_Cyclic_Loading, L_False);
    EXPECT_EQ(s.ib_PrintSummaryOnly, L_False);
    EXPECT_EQ(s.ib_Full_Output, L_True);
    EXPECT_EQ(s.ib_PrintNarrowReport, L_False);
    // set by the keyword reader when it starts
    EXPECT_EQ(s.ib_Use_Opposite_Direction, L_True);
}

// The working fields of the run status that a solved case leaves are not options: the next call
// starts them afresh.
TEST(Carried_Options, WorkingFieldsOfTheRunStatusStartAfresh) {
    Reset_All_Records();
    Run_Folder folder;
    ASSERT_EQ(folder.Run_Input(Test_Data_Text("run_twice/pile_head_shear.vin")), 0);
    ASSERT_EQ(Run_Status.i_Current_Case, 1);
    ASSERT_EQ(Run_Status.i_Number_of_Cases, 1);
    ASSERT_EQ(Run_Status.ib_Units_Converted, L_True);

    // the header word is refused: nothing is read, and the echo stops the run
    EXPECT_EQ(folder.Run_Input("NOTVESKA\nEND\n"), 117);
    EXPECT_EQ(Run_Status.i_Current_Case, 0);
    EXPECT_EQ(Run_Status.i_Current_Section, 0);
    EXPECT_EQ(Run_Status.i_Number_of_Cases, 0);
    EXPECT_EQ(Run_Status.i_Max_Moment_Imbalance_Node, 0);
    EXPECT_EQ(Run_Status.i_Max_Force_Imbalance_Node, 0);
    // the units carry (SI), so the call sets the guard again as for any SI run
    EXPECT_EQ(Run_Options.IUNITS, 2);
    EXPECT_EQ(Run_Status.ib_Units_Converted, L_True);
}

// The snapshot of the carried options that the run-twice tests restore holds every carried field.
TEST(Carried_Options, SnapshotRestoresEveryCarriedField) {
    Reset_All_Records();
    Run_Folder folder;
    folder.Run_Input(Every_Option_Set);
    const Carried_Options_Type kept = Keep_Carried_Options();
    EXPECT_GT(kept.i_Count, 0);

    Reset_All_Records();
    EXPECT_EQ(Run_Options.IUNITS, 0);
    EXPECT_EQ(Run_Status.ib_UseLRFD, L_False);
    Restore_Carried_Options(kept);
    const Carried_Options_Type again = Keep_Carried_Options();
    ASSERT_EQ(again.i_Count, kept.i_Count);
    for (int k = 1; k <= kept.i_Count; ++k) EXPECT_EQ(again.Value(k), kept.Value(k)) << k;
    EXPECT_EQ(Run_Options.IUNITS, 2);
    EXPECT_EQ(Run_Status.ib_UseLRFD, L_True);
    EXPECT_EQ(Analysis_Scalars.i_Print_Increment, 5);
}

}  // namespace
