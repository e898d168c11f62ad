// Option lines that an input leaves out take the values of a fresh process, whatever the call
// before set: static storage starts at zero, the set-up of every call gives the summary-only,
// narrow-report and loading options their defaults, and the keyword reader sets the
// opposite-direction switch whenever it starts. Working fields of the run status start afresh too.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

// An option field, its value after the call of Every_Option_Set, and its value after a call that
// reads No_Options in a fresh process: zero (static storage) except where the set-up of the call,
// the keyword reader or the echo sets it.
struct Option_Field {
    const char* Name;
    std::function<double()> Value;
    double Set;
    double Fresh;
};

template <class T>
std::function<double()> Field(const T& field) {
    return [&field] { return static_cast<double>(field); };
}

std::vector<Option_Field> Option_Fields() {
    const Run_Status_Type& s = Run_Status;
    const Run_Options_Type& o = Run_Options;
    return {
        {"IUNITS", Field(o.IUNITS), 2, 0},
        {"i_Analysis_Type", Field(o.i_Analysis_Type), 3, 0},
        {"ib_Cyclic_Loading", Field(s.ib_Cyclic_Loading), L_True, L_False},
        {"Number_of_Cycles", Field(Analysis_Scalars.Number_of_Cycles), 100.0, 0},
        {"ib_UseLRFD", Field(s.ib_UseLRFD), L_True, L_False},
        {"ib_UseLayeringCorrection", Field(s.ib_UseLayeringCorrection), L_True, L_False},
        {"ib_UseinSoilsofSameType", Field(s.ib_UseinSoilsofSameType), L_True, L_False},
        {"ib_Use_Opposite_Direction", Field(s.ib_Use_Opposite_Direction), L_False, L_True},
        {"ib_UsePYModifiers", Field(s.ib_UsePYModifiers), L_True, L_False},
        {"i_Number_of_PYMod_Points", Field(PY_Modifier_Table.i_Number_of_PYMod_Points), 1, 0},
        {"ib_UseTipShear", Field(s.ib_UseTipShear), L_True, L_False},
        {"ib_UseTipMoment", Field(s.ib_UseTipMoment), L_True, L_False},
        {"ib_UseSideResistanceMoment", Field(s.ib_UseSideResistanceMoment), L_True, L_False},
        {"ib_Dist_Load_One", Field(s.ib_Dist_Load_One), L_False, L_False},
        {"ib_Dist_Load_All", Field(s.ib_Dist_Load_All), L_True, L_False},
        {"ib_Soil_Move_One", Field(s.ib_Soil_Move_One), L_True, L_False},
        {"ib_Soil_Move_All", Field(s.ib_Soil_Move_All), L_False, L_False},
        {"ib_ComputeKmatrix", Field(s.ib_ComputeKmatrix), L_True, L_False},
        {"ib_ComputePushover", Field(s.ib_ComputePushover), L_True, L_False},
        {"ib_ComputePileBuckling", Field(s.ib_ComputePileBuckling), L_True, L_False},
        {"i_Number_of_Pile_Increments", Field(o.i_Number_of_Pile_Increments), 120, 0},
        {"i_Iterations_Limit", Field(o.i_Iterations_Limit), 250, 0},
        {"Max_Deflection_Limit", Field(o.Max_Deflection_Limit), 1.5, 0},
        // the echo's default when the input leaves it at zero: 1e-6 in, in metres without US units
        {"Convergence_Tolerance", Field(o.Convergence_Tolerance), 1.0E-9, 2.54E-8},
        // the echo of the output depths clears it when no depth lies on a pile (there is none)
        {"i_PrintPYCurves", Field(o.i_PrintPYCurves), 0, 0},
        {"ib_PrintPYCurves", Field(s.ib_PrintPYCurves), L_True, L_False},
        {"i_ExtendPYCurves", Field(o.i_ExtendPYCurves), 1, 0},
        {"i_Print_Increment", Field(Analysis_Scalars.i_Print_Increment), 5, 0},
        {"ib_PrintSummaryOnly", Field(s.ib_PrintSummaryOnly), L_True, L_False},
        {"ib_Full_Output", Field(s.ib_Full_Output), L_False, L_True},
        {"ib_PrintNarrowReport", Field(s.ib_PrintNarrowReport), L_True, L_False},
        {"ib_ComputeShearCapacity", Field(s.ib_ComputeShearCapacity), L_True, L_False},
        {"ib_ComputeInteraction", Field(s.ib_ComputeInteraction), L_True, L_False},
        {"i_Interaction_Code", Field(o.i_Interaction_Code), 2, 0},
        {"i_Axial_Thrust_Mode", Field(o.i_Axial_Thrust_Mode), 1, 0},
    };
}

TEST(Options_Left_Out, TakeTheFreshProcessValuesAfterAnInputThatSetEveryOption) {
    Reset_All_Records();
    Run_Folder folder;
    folder.Run_Input(Every_Option_Set);
    for (const Option_Field& field : Option_Fields()) EXPECT_EQ(field.Value(), field.Set) << field.Name;

    folder.Run_Input(No_Options);
    for (const Option_Field& field : Option_Fields()) EXPECT_EQ(field.Value(), field.Fresh) << field.Name;
}

// The engine's reset alone, before the set-up of a call and the reader give the few defaults,
// leaves every option at zero, as static storage starts.
TEST(Options_Left_Out, TheEngineResetKeepsNoOption) {
    Reset_All_Records();
    Run_Folder folder;
    folder.Run_Input(Every_Option_Set);
    Reset_Engine_Records();
    for (const Option_Field& field : Option_Fields()) EXPECT_EQ(field.Value(), 0.0) << field.Name;
}

// The working fields of the run status that a solved case leaves are not options: the next call
// starts them afresh, and a header word that is refused leaves the fields the reader would set
// as in a fresh process.
TEST(Options_Left_Out, WorkingFieldsOfTheRunStatusStartAfresh) {
    Reset_All_Records();
    Run_Folder folder;
    ASSERT_EQ(folder.Run_Input(Test_Data_Text("run_twice/pile_head_shear.vin")), 0);
    ASSERT_EQ(Run_Status.i_Current_Case, 1);
    ASSERT_EQ(Run_Status.i_Number_of_Cases, 1);
    ASSERT_EQ(Run_Status.ib_Units_Converted, L_True);
    ASSERT_EQ(Run_Status.ib_Use_Opposite_Direction, L_True);

    // the header word is refused: nothing is read, and the echo stops the run
    EXPECT_EQ(folder.Run_Input("NOTVESKA\nEND\n"), 117);
    EXPECT_EQ(Run_Status.i_Current_Case, 0);
    EXPECT_EQ(Run_Status.i_Current_Section, 0);
    EXPECT_EQ(Run_Status.i_Number_of_Cases, 0);
    EXPECT_EQ(Run_Status.i_Max_Moment_Imbalance_Node, 0);
    EXPECT_EQ(Run_Status.i_Max_Force_Imbalance_Node, 0);
    // no units (code 0): the guard of the conversion stays as a fresh process has it
    EXPECT_EQ(Run_Options.IUNITS, 0);
    EXPECT_EQ(Run_Status.ib_Units_Converted, L_False);
    // the reader never started, so nothing set the switch
    EXPECT_EQ(Run_Status.ib_Use_Opposite_Direction, L_False);
}

}  // namespace
