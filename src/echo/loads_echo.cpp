// The echo of the conventional loading: the control data of the pile buckling analysis, the
// distributed lateral load profiles and the pile-head load cases with their conditions. Values
// are printed as entered, except the depths of the distributed loads, which the reader turned
// into inches in US units. A load case whose type names no pair of head conditions stops the
// run (Input Data Error 54).
// Reads Analysis_Controls, Distributed_Load_Profiles, Load_Case_Table, the distributed-load
// and report-format flags of Run_Status and the unit labels.
#include <string>
#include <string_view>

#include "records/analysis_controls.h"
#include "records/problem_data.h"
#include "records/unit_labels.h"
#include "platform/logical.h"
#include "echo/echo_lines.h"
#include "echo/echo_sections.h"
#include "base/edit_format.h"
#include "echo/load_echo_errors.h"
#include "base/report_writer.h"
#include "base/run_status.h"

namespace {

const char* const Title_Buckling = "Control Data for Pile Buckling Analysis";
const char* const Label_Buckling_Fixity = "Pile-head fixity condition for pile buckling analysis  ";
const char* const Fixity_Shear_Moment = "= shear and moment";
const char* const Fixity_Shear_Slope = "= shear and slope";
const char* const Fixity_Shear_Stiffness = "= shear and rotational stiffness";
const char* const Label_Buckling_Steps = "Number of axial loads for buckling analysis            = ";
const char* const Label_Buckling_Shear = "Pile-head shear force for buckling analysis            = ";
const char* const Label_Buckling_Moment = "Pile-head moment for buckling analysis                 = ";
const char* const Label_Buckling_Slope = "Pile-head slope for buckling analysis                  = ";
const char* const Label_Buckling_Stiffness = "Pile-head rotational stiffness for buckling analysis   = ";
const char* const Label_Buckling_Min_Load = "Minimum compression load for buckling analysis         = ";
const char* const Label_Buckling_Max_Load = "Maximum compression load for buckling analysis         = ";
const char* const Unit_Radians = " radians";
const char* const Unit_Per_Radian = "/radian";

const char* const Title_Load_For_All = "Distributed Lateral Loading Used For All Load Cases";
const char* const Text_Load_For_All = "Distributed lateral load intensity defined using ";
const char* const Title_Load_Per_Case = "Distributed Lateral Loading for Individual Load Cases";
const char* const Text_Load_Per_Case = "Distributed lateral load intensity for Load Case ";
const char* const Text_Defined_Using = " defined using ";
const char* const Text_Points = " points";
const char* const Header_Distributed = "Point           Depth X            Dist. Load";
const char* const Label_Point_No = " No.";
const char* const Rule_Distributed = "-----          ----------          ----------";

const char* const Title_Head_Loading = "Pile-head Loading and Pile-head Fixity Conditions";
const char* const Text_Load_Count = "Number of loads specified = ";
const char* const Header_Wide_1 =
    "Load    Load         Condition               Condition            Axial Thrust      Compute Top y     Run Analysis ";
const char* const Header_Wide_2_US =
    " No.    Type             1                       2                 Force, lbs      vs. Pile Length";
const char* const Header_Wide_2_SI =
    " No.    Type             1                       2                 Force, kN       vs. Pile Length";
const char* const Rule_Wide =
    "-----   ----   --------------------   -----------------------   ----------------   ---------------    ------------ ";
const char* const Header_Narrow_1 = "Load    Load         Condition               Condition            Axial Thrust  ";
const char* const Header_Narrow_2_US = " No.    Type             1                       2                 Force, lbs   ";
const char* const Header_Narrow_2_SI = " No.    Type             1                       2                 Force, kN    ";
const char* const Rule_Narrow = "-----   ----   --------------------   -----------------------   ----------------";
const char* const Column_Yes = " Yes";
const char* const Column_No = " No";
const char* const Column_Not_Applicable = " N.A.";
const char* const Head_Loading_Legend[] = {
    "V = shear force applied normal to pile axis",
    "M = bending moment applied to pile head",
    "y = lateral deflection normal to pile axis",
    "S = pile slope relative to original pile batter angle",
    "R = rotational stiffness applied to pile head",
    "Values of top y vs. pile lengths can be computed only for load types with",
    "specified shear loading (Load Types 1, 2, and 3).",
    "Thrust force is assumed to be acting axially for all pile batter angles.",
};

// label (ending in "= "), the value in a cell of 12 columns, then the unit text as given.
void Write_Buckling_Value(const char* label, double value, const std::string& unit) {
    Write_Formatted(Unit_Report, "(A,$)", {label});
    Write_Real_Field(value, 12);
    Write_Formatted(Unit_Report, "(A)", {unit});
}

// The table of one distributed-load profile: depth (in or m) and load per length.
void Write_Profile_Table(int k) {
    const Distributed_Load_Profiles_Type& P = Distributed_Load_Profiles;
    Write_Text_Line(Unit_Report, Header_Distributed);
    Write_Formatted(Unit_Report, "(A,T20,A,T38,A)",
                    {Label_Point_No, Trimmed(Unit_Labels.Label_Internal_Length),
                     Trimmed(Unit_Labels.Label_Force_Per_Length)});
    Write_Text_Line(Unit_Report, Rule_Distributed);
    for (int i = 1; i <= P.i_DL_Num_Points(k); ++i) {
        Write_Formatted(Unit_Report, "(I3,F20.3,F20.3)", {i, P.DL_Depth(i, k), P.DL_Value(i, k)});
    }
}

// A case's profile is worth printing when it has more than two points, or two points of which
// some depth or load is not zero: the reader leaves two zero points for a case without load.
bool Profile_Is_Printable(int lc) {
    const Distributed_Load_Profiles_Type& P = Distributed_Load_Profiles;
    const int n = P.i_DL_Num_Points(lc);
    if (n > 2) return true;
    if (n != 2) return false;
    for (int i = 1; i <= 2; ++i) {
        if (P.DL_Depth(i, lc) != 0.0 || P.DL_Value(i, lc) != 0.0) return true;
    }
    return false;
}

// The two conditions of a load type: their letters and unit texts.
struct Head_Conditions {
    const char* First;
    std::string First_Unit;
    const char* Second;
    std::string Second_Unit;
};

Head_Conditions Conditions_Of(int type) {
    const Unit_Labels_Type& U = Unit_Labels;
    const std::string force = Trimmed(U.Label_Force);
    const std::string length = Trimmed(U.Label_Internal_Length);
    const std::string moment = length + U.Label_Dash + force;  // as in-lbs
    const std::string slope = length + U.Label_Slash + length;
    Head_Conditions h{};
    const bool shear_given = type <= 3;
    h.First = shear_given ? "V = " : "y = ";
    h.First_Unit = shear_given ? force : length;
    if (type == 1 || type == 4) {
        h.Second = "M = ";
        h.Second_Unit = moment;
    } else if (type == 2 || type == 5) {
        h.Second = "S = ";
        h.Second_Unit = slope;
    } else {
        h.Second = "R = ";
        h.Second_Unit = moment;
    }
    return h;
}

// One row of the pile-head loading table for a case of type 1..5.
void Write_Head_Load_Row(int lc, bool wide) {
    const Load_Case_Table_Type& L = Load_Case_Table;
    const int type = L.i_Load_Type(lc);
    const Head_Conditions h = Conditions_Of(type);
    Write_Formatted(Unit_Report, "(I4,5X,I1,5X,A,$)", {lc, type, h.First});
    Write_Real_Field(L.Load_Condition1(lc), 12);
    Write_Formatted(Unit_Report, "(1X,A,A,$)", {Padded(h.First_Unit, 6), h.Second});
    Write_Real_Field(L.Load_Condition2(lc), 12);
    Write_Formatted(Unit_Report, "(1X,A,$)", {Padded(h.Second_Unit, 8) + " "});
    Write_Real_Field(L.Axial_Thrust_Load(lc), 15);
    if (!wide) {
        Write_Line_End();
        return;
    }
    // The pile-length study needs a given head shear: types 4 and 5 prescribe a deflection.
    const char* study = type >= 4 ? Column_Not_Applicable
                        : Is_True(L.b_Compute_Top_Y_vs_Length(lc)) ? Column_Yes
                                                                     : Column_No;
    const char* run = Is_True(L.b_Run_Analysis(lc)) ? Column_Yes : Column_No;
    Write_Formatted(Unit_Report, "(9X,A,14X,A)", {study, run});
}

}  // namespace

void Write_Buckling_Control_Data() {
    const Analysis_Controls_Type& A = Analysis_Controls;
    const std::string force = " " + Trimmed(Unit_Labels.Label_Force);
    const std::string moment = " " + Trimmed(Unit_Labels.Label_Moment);
    Write_Heading(Title_Buckling);
    const int head = A.i_Buckling_Head;
    if (head >= 0 && head <= 2) {
        const char* fixity = head == 0 ? Fixity_Shear_Moment : head == 1 ? Fixity_Shear_Slope : Fixity_Shear_Stiffness;
        Write_Formatted(Unit_Report, "(A,A)", {Label_Buckling_Fixity, fixity});
        Write_Formatted(Unit_Report, "(A,I12)", {Label_Buckling_Steps, A.i_Buckling_Steps});
        Write_Buckling_Value(Label_Buckling_Shear, A.Buckling_Shear, force);
        if (head == 0) {
            Write_Buckling_Value(Label_Buckling_Moment, A.Buckling_Moment, moment);
        } else if (head == 1) {
            Write_Buckling_Value(Label_Buckling_Slope, A.Buckling_Slope, Unit_Radians);
        } else {
            Write_Buckling_Value(Label_Buckling_Stiffness, A.Buckling_Rot_Stiffness, moment + Unit_Per_Radian);
        }
        Write_Buckling_Value(Label_Buckling_Min_Load, A.Buckling_Min_Load, force);
        Write_Buckling_Value(Label_Buckling_Max_Load, A.Buckling_Max_Load, force);
    }
    Write_Formatted(Unit_Report, "(/)");
}

void Write_Distributed_Loads() {
    const Distributed_Load_Profiles_Type& P = Distributed_Load_Profiles;
    if (Is_True(Run_Status.ib_Dist_Load_One)) {
        Write_Heading(Title_Load_For_All);
        Write_Formatted(Unit_Report, "(A,I0,A,/)", {Text_Load_For_All, P.i_DL_Num_Points(0), Text_Points});
        Write_Profile_Table(0);
        Write_Formatted(Unit_Report, "(/)");
        return;
    }
    if (!Is_True(Run_Status.ib_Dist_Load_All)) return;
    const int cases = Load_Case_Table.i_Number_of_Loads;
    bool any_printable = false;
    for (int lc = 1; lc <= cases; ++lc) {
        if (Profile_Is_Printable(lc)) any_printable = true;
    }
    if (!any_printable) return;
    Write_Heading(Title_Load_Per_Case);
    for (int lc = 1; lc <= cases; ++lc) {
        if (!Profile_Is_Printable(lc)) continue;
        Write_Formatted(Unit_Report, "(A,I0,A,I0,A,/)",
                        {Text_Load_Per_Case, lc, Text_Defined_Using, P.i_DL_Num_Points(lc), Text_Points});
        Write_Profile_Table(lc);
        Write_Blank_Line(Unit_Report);
    }
    Write_Formatted(Unit_Report, "(/)");
}

void Write_Pile_Head_Loading() {
    const Load_Case_Table_Type& L = Load_Case_Table;
    const bool wide = !Is_True(Run_Status.ib_PrintNarrowReport);
    const bool us = Input_Is_US();
    Write_Heading(Title_Head_Loading);
    Write_Formatted(Unit_Report, "(A,I0,/)", {Text_Load_Count, L.i_Number_of_Loads});
    if (wide) {
        Write_Text_Line(Unit_Report, Header_Wide_1);
        Write_Text_Line(Unit_Report, us ? Header_Wide_2_US : Header_Wide_2_SI);
        Write_Text_Line(Unit_Report, Rule_Wide);
    } else {
        Write_Text_Line(Unit_Report, Header_Narrow_1);
        Write_Text_Line(Unit_Report, us ? Header_Narrow_2_US : Header_Narrow_2_SI);
        Write_Text_Line(Unit_Report, Rule_Narrow);
    }
    for (int lc = 1; lc <= L.i_Number_of_Loads; ++lc) {
        const int type = L.i_Load_Type(lc);
        if (type < 1 || type > 5) {
            // No head conditions to print or to analyse: the run stops after the echo.
            Report_Message_Block(Load_Echo_Errors.Error_54, {lc, type});
            return;
        }
        Write_Head_Load_Row(lc, wide);
    }
    Write_Blank_Line(Unit_Report);
    for (const char* line : Head_Loading_Legend) Write_Text_Line(Unit_Report, line);
    Write_Formatted(Unit_Report, "(/)");
}
