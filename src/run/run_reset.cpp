// The reset at the start of every call: the resets of all folders, the record of the run
// sequence, and the one list of the option fields that keep the previous call's value.
#include "run/run_reset.h"

#include <type_traits>

#include "analysis/analysis_reset.h"
#include "base/base_reset.h"
#include "base/run_status.h"
#include "echo/echo_reset.h"
#include "input/input_reset.h"
#include "records/node_arrays.h"
#include "records/py_input_tables.h"
#include "records/records_reset.h"
#include "run/vgo.h"
#include "section/section_reset.h"
#include "soil/soil_reset.h"

namespace {

// The option fields that carry over from one call to the next. An option has no default unless
// the OPTIONS block, the keyword reader or the set-up of the call gives it one, so a line that an
// input leaves out keeps the value the previous call left (zero in the first call). Everything
// else, working fields of Run_Status included, starts every call as in a fresh process.
template <class Visit>
void For_Each_Carried_Option(Visit&& carry) {
    // The OPTIONS switches. PrintSummaryOnly, PrintNarrowReport and Loading are not here: the
    // set-up of every call gives them their defaults.
    carry(Run_Status.ib_UseLRFD);
    carry(Run_Status.ib_UseLayeringCorrection);
    carry(Run_Status.ib_UseinSoilsofSameType);
    carry(Run_Status.ib_UsePYModifiers);
    carry(Run_Status.ib_UseTipShear);
    carry(Run_Status.ib_UseTipMoment);
    carry(Run_Status.ib_UseSideResistanceMoment);
    carry(Run_Status.ib_Dist_Load_One);
    carry(Run_Status.ib_Dist_Load_All);
    carry(Run_Status.ib_Soil_Move_One);
    carry(Run_Status.ib_Soil_Move_All);
    carry(Run_Status.ib_ComputeKmatrix);
    carry(Run_Status.ib_ComputePushover);
    carry(Run_Status.ib_ComputePileBuckling);
    carry(Run_Status.ib_PrintPYCurves);
    carry(Run_Status.ib_ComputeShearCapacity);
    carry(Run_Status.ib_ComputeInteraction);
    // Set true by the keyword reader when it starts; a file whose header word is refused is
    // never read, and the flag keeps the previous call's value.
    carry(Run_Status.ib_Use_Opposite_Direction);
    // The OPTIONS values. The units and the analysis type carry too: an input without its
    // "Units" or "ComputeEIOnly" line is read as the previous call's.
    carry(Run_Options.Convergence_Tolerance);
    carry(Run_Options.Max_Deflection_Limit);
    carry(Run_Options.i_Interaction_Code);
    carry(Run_Options.i_Analysis_Type);
    carry(Run_Options.IUNITS);
    carry(Run_Options.i_Iterations_Limit);
    carry(Run_Options.i_Number_of_Pile_Increments);
    carry(Run_Options.i_PrintPYCurves);
    // Set to 0 when an OPTIONS block begins; an input without the block keeps it.
    carry(Run_Options.i_ExtendPYCurves);
    // The mode of "AXIAL THRUST LOADING", an option of the input that only that block sets.
    carry(Run_Options.i_Axial_Thrust_Mode);
    // Run controls that OPTIONS lines set without a default, kept in the records that use them.
    carry(Analysis_Scalars.i_Print_Increment);
    carry(Analysis_Scalars.Number_of_Cycles);
    carry(PY_Modifier_Table.i_Number_of_PYMod_Points);
}

template <class T>
constexpr void Check_Carried_Type() {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, double>, "a carried option is an integer or a real");
}

}  // namespace

void Reset_Run_Records() { Reset_Record(Run_Sequence); }

Carried_Options_Type Keep_Carried_Options() {
    Carried_Options_Type kept{};
    For_Each_Carried_Option([&kept](auto& field) {
        Check_Carried_Type<std::remove_reference_t<decltype(field)>>();
        ++kept.i_Count;
        kept.Value(kept.i_Count) = static_cast<double>(field);
    });
    return kept;
}

void Restore_Carried_Options(const Carried_Options_Type& kept) {
    int k = 0;
    For_Each_Carried_Option([&kept, &k](auto& field) {
        ++k;
        field = static_cast<std::remove_reference_t<decltype(field)>>(kept.Value(k));
    });
}

void Clear_Carried_Options() {
    For_Each_Carried_Option([](auto& field) { field = 0; });
}

void Reset_Engine_Records() {
    const Carried_Options_Type kept = Keep_Carried_Options();
    Reset_Base_Records();
    Reset_Records_Records();
    Reset_Input_Records();
    Reset_Echo_Records();
    Reset_Soil_Records();
    Reset_Section_Records();
    Reset_Analysis_Records();
    Reset_Run_Records();
    Restore_Carried_Options(kept);
    Engine_Use.b_Records_Written = L_False;
}

void Reset_Engine_Records_If_Written() {
    if (Is_True(Engine_Use.b_Records_Written)) Reset_Engine_Records();
    Engine_Use.b_Records_Written = L_True;
}
