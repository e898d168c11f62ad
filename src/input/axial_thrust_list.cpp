// The axial thrust list of the moment-curvature tables, built when the keyword reader reaches
// "END": from the load-case thrusts, the pushover thrust and the buckling loads in a
// conventional run, from the axial forces of the LRFD loads in an LRFD run. Ascending, without
// repeats, in kips (US, the input pounds divided by 1000) or kN (SI).
// Writes Axial_Thrust_List; reads Load_Case_Table, LRFD_Loads, Analysis_Controls, IUNITS,
// i_Analysis_Type, i_Axial_Thrust_Mode and the pushover and buckling flags.
#include <algorithm>

#include "records/analysis_controls.h"
#include "input/input_reader.h"
#include "records/problem_data.h"
#include "platform/list_order.h"
#include "base/run_status.h"

namespace {

// US thrusts go into the list in kips, except in a bending-only run whose thrust mode is 1 or
// less: there the section analysis takes the values as they stand.
double Thrust_In_List_Units(double value) {
    const Run_Options_Type& o = Run_Options;
    if (o.IUNITS != 1) return value;
    if (o.i_Analysis_Type == 2 && o.i_Axial_Thrust_Mode <= 1) return value;
    return value / 1000.0;
}

// Sorts MC_Thrust(1..n) ascending, then keeps each value once; the count becomes the number of
// distinct values and the entries after them are cleared.
void Sort_And_Remove_Repeats(int n) {
    auto& thrust = Axial_Thrust_List.MC_Thrust;
    Exchange_Sort(thrust, n);
    Axial_Thrust_List.i_Number_of_Thrusts = n;
    if (n < 2) return;
    int kept_count = 0;
    for (int i = 1; i <= n; ++i) {
        bool repeated = false;
        for (int k = 1; k <= kept_count; ++k) {
            if (thrust(k) == thrust(i)) repeated = true;
        }
        if (!repeated) {
            ++kept_count;
            thrust(kept_count) = thrust(i);
        }
    }
    for (int i = kept_count + 1; i <= Max_Thrusts; ++i) thrust(i) = 0.0;
    Axial_Thrust_List.i_Number_of_Thrusts = kept_count;
}

// The buckling loads after the n entries already in the list. b loads from the minimum to the
// maximum would overrun the list when n + b > 100; then every s-th load is taken, s rounded up
// so that the loads taken always fit the room left.
int Add_Buckling_Loads(int n) {
    const Analysis_Controls_Type& c = Analysis_Controls;
    const long long b = c.i_Buckling_Steps;
    const long long room = Max_Thrusts - n;
    if (b < 1 || room < 1) return n;
    const long long s = n + b > Max_Thrusts ? (b + room - 1) / room : 1;
    const int k = static_cast<int>((b + s - 1) / s);
    if (k < 1) return n;
    for (int i = 0; i <= k - 1; ++i) {
        double load = c.Buckling_Min_Load;
        if (b >= 2) {
            load = c.Buckling_Min_Load +
                   static_cast<double>(s * i) * (c.Buckling_Max_Load - c.Buckling_Min_Load) / static_cast<double>(b - 1);
        }
        Axial_Thrust_List.MC_Thrust(n + 1 + i) = Thrust_In_List_Units(load);
    }
    return n + k;
}

}  // namespace

void Build_Axial_Thrust_List() {
    Axial_Thrust_List.i_Number_of_Thrusts = 0;
    Axial_Thrust_List.MC_Thrust.Fill(0.0);
    // The readers keep the cases within the list; the bound guards the table all the same.
    const int c = std::min(Load_Case_Table.i_Number_of_Loads, Max_Thrusts);
    int n = 0;
    if (c > 0) {
        for (int i = 1; i <= c; ++i) Axial_Thrust_List.MC_Thrust(i) = Thrust_In_List_Units(Load_Case_Table.Axial_Thrust_Load(i));
        n = c;
    }
    if (Is_True(Run_Status.ib_ComputePushover) && n < Max_Thrusts) {
        Axial_Thrust_List.MC_Thrust(n + 1) = Thrust_In_List_Units(Analysis_Controls.Pushover_Thrust);
        n = n + 1;
    }
    if (Is_True(Run_Status.ib_ComputePileBuckling) && n < Max_Thrusts) n = Add_Buckling_Loads(n);
    Sort_And_Remove_Repeats(n);
}

// No exception for bending-only runs here: an LRFD list is always in kips in US units.
void Build_LRFD_Thrust_List() {
    const int n = std::min(LRFD_Loads.i_Number_of_LRFD_Loads, Max_Thrusts);
    Axial_Thrust_List.i_Number_of_Thrusts = n;
    Axial_Thrust_List.MC_Thrust.Fill(0.0);
    for (int i = 1; i <= n; ++i) {
        const double axial = LRFD_Loads.LRFD_Load_Axial(i);
        Axial_Thrust_List.MC_Thrust(i) = Run_Options.IUNITS == 1 ? axial / 1000.0 : axial;
    }
    Sort_And_Remove_Repeats(n);
}
