// The LOADING block: the pile-head load cases and, when the options ask for them, the
// distributed lateral load profiles that follow the cases. Depths of the profiles are turned
// from feet into inches here in US units; everything else stays as entered.
// Writes Load_Case_Table and Distributed_Load_Profiles; reads IUNITS and the distributed-load
// flags of Run_Status.
#include "input/block_readers.h"
#include "input/free_form_reader.h"
#include "input/input_errors.h"
#include "input/input_ranges.h"
#include "records/problem_data.h"
#include "base/edit_format.h"
#include "base/run_status.h"

namespace {

// One case line: number, load type, the two head conditions, the thrust, the study item and
// the run item. The two items read in opposite senses: 1 in the study item means no pile-length
// study, 1 in the run item means analyse the case.
bool Read_Case_Line(int lc) {
    Load_Case_Table_Type& t = Load_Case_Table;
    int number = 0;
    int study = 0;
    int run = 0;
    if (!Read_Statement({number, t.i_Load_Type(lc), t.Load_Condition1(lc), t.Load_Condition2(lc),
                         t.Axial_Thrust_Load(lc), study, run}))
        return false;
    // A head held by a rotational spring of negative stiffness is driven by it, not held.
    if (t.i_Load_Type(lc) == 3) {
        Check_Input_Range(Input_Ranges.Load_Rotational_Stiffness, t.Load_Condition2(lc),
                          {"('Load case ',I0,' of the LOADING block')", 1, lc});
    }
    t.b_Compute_Top_Y_vs_Length(lc) = To_Logical(study != 1);
    t.b_Run_Analysis(lc) = To_Logical(run == 1);
    return true;
}

// The point lines of profile k after its count m (m > 0), depths to inches in US units.
bool Read_Profile_Points(int k, int m) {
    Distributed_Load_Profiles_Type& p = Distributed_Load_Profiles;
    for (int i = 1; i <= m; ++i) {
        int number = 0;
        if (!Read_Statement({number, p.DL_Depth(i, k), p.DL_Value(i, k)})) return false;
    }
    if (Run_Options.IUNITS == 1) {
        for (int i = 1; i <= m; ++i) p.DL_Depth(i, k) = p.DL_Depth(i, k) * 12.0;
    }
    return true;
}

bool Read_Profile_Count(int k, int& m) {
    if (!Read_Table_Count(m, Max_DL_Points, "points of a distributed-load profile")) return false;
    Distributed_Load_Profiles.i_DL_Num_Points(k) = m;
    return true;
}

// "UseDistributedLoading ONE": profile 0 serves every case. A count of zero or less clears all
// profiles.
void Read_Single_Profile() {
    Distributed_Load_Profiles_Type& p = Distributed_Load_Profiles;
    int m = 0;
    if (!Read_Profile_Count(0, m)) return;
    if (m > 0) {
        Read_Profile_Points(0, m);
    } else {
        p.DL_Depth.Fill(0.0);
        p.DL_Value.Fill(0.0);
    }
}

// "UseDistributedLoading ALL": one profile per load case. A count of zero or less clears the
// first two points of that profile and keeps the count as read.
void Read_Case_Profiles() {
    Distributed_Load_Profiles_Type& p = Distributed_Load_Profiles;
    for (int lc = 1; lc <= Load_Case_Table.i_Number_of_Loads; ++lc) {
        int m = 0;
        if (!Read_Profile_Count(lc, m)) return;
        if (m > 0) {
            if (!Read_Profile_Points(lc, m)) return;
        } else {
            for (int i = 1; i <= 2; ++i) {
                p.DL_Depth(i, lc) = 0.0;
                p.DL_Value(i, lc) = 0.0;
            }
        }
    }
}

}  // namespace

void Read_Loading_Block() {
    Write_Text_Line(Unit_Messages, "Reading pile head loading data");
    int n = 0;
    if (!Read_Table_Count(n, Max_Load_Cases, "load cases")) return;
    // A count below zero reads no case, as zero does; kept as read, it would end the run with
    // "No analysis was performed." and the status of a normal end.
    if (n < 0) n = 0;
    Load_Case_Table.i_Number_of_Loads = n;
    for (int lc = 1; lc <= n; ++lc) {
        if (!Read_Case_Line(lc)) return;
    }
    if (Is_True(Run_Status.ib_Dist_Load_One)) {
        Read_Single_Profile();
        if (Run_Status.i_Error_Code > 0) return;
    }
    if (Is_True(Run_Status.ib_Dist_Load_All)) Read_Case_Profiles();
}
