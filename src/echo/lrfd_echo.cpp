// The LRFD loading groups: the echo of the LRFD loads and load combinations, the totals of the
// loads by load type, the factored pile-head loads of every combination with their transform
// into shear and axial force along a battered pile, and the ascending list of distinct thrusts
// (factored axial force over the flexure resistance factor) for the moment-curvature tables.
// Report values in input units (lbs, in-lbs or kN, kN-m).
// Writes LRFD_Factored_Loads and Axial_Thrust_List; reads LRFD_Loads, LRFD_Combinations,
// Pile_Batter_Angle, IUNITS and ib_PrintNarrowReport.
#include <cmath>
#include <string>
#include <string_view>

#include "records/pile_geometry.h"
#include "records/problem_data.h"
#include "platform/list_order.h"
#include "platform/logical.h"
#include "echo/echo_lines.h"
#include "echo/echo_sections.h"
#include "base/edit_format.h"
#include "echo/load_echo_errors.h"
#include "records/lrfd_factored_loads.h"
#include "base/report_writer.h"
#include "base/run_status.h"

namespace {

constexpr double Circle_Pi = 3.141592653589793;
// Thrusts closer than this are one entry of the list.
constexpr double Thrust_Repeat_Tolerance = 1e-15;
// Batter angles (radians) at or below this leave the factored loads as summed.
constexpr double Batter_Tolerance = 1e-6;

// The pile-head loads summed by load type, before any factor.
struct Type_Totals {
    Fixed_Array<double, 1, LRFD_Load_Types> Shear;   // lbs or kN
    Fixed_Array<double, 1, LRFD_Load_Types> Moment;  // in-lbs or kN-m
    Fixed_Array<double, 1, LRFD_Load_Types> Axial;   // lbs or kN
    Fixed_Array<int, 1, LRFD_Load_Types> Count;      // loads of the type
};

const char* const Load_Type_Names[LRFD_Load_Types] = {
    "Dead Load   (DL)", "Live Load   (LL)", "Earthquake  (EQ)", "Impact Load (IM)", "Wind Load    (W)",
    "Water Load  (HW)", "Ice Load   (Ice)", "Horiz. Soil (Hs)", "Live Roof   (Lr)", "Rain Load   " "(Rn)",
    "Snow Load   " "(Sn)", "Temperature (Tm)", "Special     (Sp)"};
const char* const Load_Type_Total_Names[LRFD_Load_Types] = {
    "Dead Loads   (DL)", "Live Loads   (LL)", "Earthquake   (EQ)", "Impact Load  (IM)", "Wind Loads    (W)",
    "Water Loads  (HW)", "Ice Loads   (Ice)", "Horiz. Soil  (Hs)", "Live Roof    (Lr)", "Rain Loads   (Rn)",
    "Snow Loads   (Sn)", "Temperature  (Tm)", "Special      (Sp)"};
const char* const Load_Type_Codes[LRFD_Load_Types] = {"DL", "LL", "EQ", "IM", "W ", "HW", "Ice",
                                                      "Hs", "Lr", "Rn", "Sn", "Tm", "Sp"};

const char* const Title_Groups = "Loading Groups for LRFD Analysis";
const char* const Text_Group_Count = "Number of Loading Groups = ";
const char* const Header_Groups_1 = "Load           Load        Horiz. Force    Moment      Axial Force   Number of  ";
const char* const Header_Groups_2_US = "Group          Type            lbs         in-lbs          lbs       Dist. Lds. ";
const char* const Header_Groups_2_SI = "Group          Type            kN           kN-m           kN        Dist. Lds. ";
const char* const Rule_Groups = "-----  -----------------  ------------  ------------  ------------  ------------";

const char* const Text_Distributed_Count = "Number of Distributed Loading Points Input for Load Group ";
const char* const Header_Distributed_1 = "Point           Depth          Distributed Load";
const char* const Header_Distributed_2_US = "                  in               lb/inch   ";
const char* const Header_Distributed_2_SI = "                  m                kN/m      ";
const char* const Rule_Distributed = "-----     ----------------     ----------------";

const char* const Title_Type_Totals = "Totals of Loads by Load Type for LRFD Analyses:";
const char* const Rule_Type_Totals_Title = "----------------------------------------------------------";
const char* const Text_Defined_Cases = "Number of Defined Load Cases = ";
const char* const Text_Type_Totals = "This table presents the sum of pile-head loads for each load type.";
const char* const Header_Type_Totals_1 = "      Load         Horiz. Force     Moment      Axial Force    Number of ";
const char* const Header_Type_Totals_2_US = "      Type              lbs         in-lbs         lbs           Loads   ";
const char* const Header_Type_Totals_2_SI = "      Type              kN           kN-M           kN           Loads   ";
const char* const Rule_Type_Totals = "-----------------  ------------  ------------  ------------  ------------";

const char* const Rule_Factors_Title = "-----------------------------------------------------------------------------";
const char* const Title_Factors = "     Load and Resistance Factors by Load Combinations for LRFD Analyses      ";
const char* const Text_Combination_Count = "Number of Factored Load Combinations = ";
const char* const Title_Factor_Summary = "Summary of Load and Resistance Factors:";
const char* const Rule_Factor_Summary = "---------------------------------------";
const char* const Header_Factor_Summary =
    " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   M Rf   V Rf   Name";
const char* const Rule_Factor_Table =
    "----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   "
    "---------------------";
const char* const Cell_No_Factor = "    -- ";


const char* const Title_Factored = "Computed Factored Loads for LRFD Analyses";
const char* const Text_Combination_No = "Factored Load Combination No. ";
const char* const Rule_Combination_No = "---------------------------------";
const char* const Text_Combination_Name = "Load Combination Name = ";
const char* const Text_Flexure_Factor = "Structural Resistance Factor for Flexure = ";
const char* const Text_Shear_Factor = "Structural Resistance Factor for Shear   = ";
const char* const Text_Factored_Load = "Factored Load = ";
const char* const Text_Term_Joint = " +";
const char* const Text_Term_Times = "*";
const char* const Text_Factored_Horizontal = "Factored Horizontal Force = ";
const char* const Text_Factored_Vertical = "Factored Vertical Force   = ";
const char* const Text_Factored_Moment = "Factored Moment           = ";

const char* const Title_Combination_Totals = "Totals of Factored Loads by Load Combination:";
const char* const Rule_Combination_Totals = "---------------------------------------------";
const char* const Header_Totals_Wide_1 = "      Load             Factored           Factored           Factored      ";
const char* const Header_Totals_Wide_2 =
    "   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ";
const char* const Header_Totals_Wide_3_US = "     Number               lbs              in-lbs               lbs        ";
const char* const Header_Totals_Wide_3_SI = "     Number               kN                kN-m                kN         ";
const char* const Rule_Totals_Wide =
    "----------------   ----------------   ----------------   ----------------   "
    "--------------------------------------------------------------";
const char* const Header_Totals_Narrow_1 = "      Load             Factored           Factored           Factored    ";
const char* const Header_Totals_Narrow_2 = "   Combination       Horiz. Force          Moment           Vert. Force  ";
const char* const Header_Totals_Narrow_3_US = "     Number               lbs              in-lbs               lbs      ";
const char* const Header_Totals_Narrow_3_SI = "     Number               kN                kN-m                kN       ";
const char* const Rule_Totals_Narrow = "----------------   ----------------   ----------------   ----------------";

const char* const Title_Batter = "Factored Loads Transformed for Pile Batter by Load Combination:";
const char* const Rule_Batter = "---------------------------------------------------------------";
const char* const Text_Batter_1 = "Horizontal and vertical loads are transformed into transverse shear and axial loads";
const char* const Text_Batter_2 = "using the following:";
const char* const Text_Batter_Angle = "Pile PileBatter = ";
const char* const Text_Degrees = " degrees";
const char* const Text_Matrix = "Transformation Matrix and Equations:";
const char* const Text_T11 = "   T(1,1) =  Cos(PileBatter) = ";
const char* const Text_T12 = "   T(1,2) = Sin(PileBatter) = ";
const char* const Text_T21 = "   T(2,1) = -Sin(PileBatter) = ";
const char* const Text_T22 = "   T(2,2) = Cos(PileBatter) = ";
const char* const Text_Shear_Equation = "   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force";
const char* const Text_Axial_Equation = "   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force";
const char* const Header_Batter_1 = "      Load             Factored           Factored          Factored";
const char* const Header_Batter_2 =
    "  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ";

const char* const Title_Thrusts = "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:";
const char* const Rule_Thrusts_Title = "------------------------------------------------------------------";
const char* const Text_Thrust_Count = "Number of Unique Axial Thrust Values = ";
const char* const Header_Thrusts = "Number   Factored Axial Thrust";
const char* const Rule_Thrusts = "------   ---------------------";

// The names of a type 1..13; another type, which the reader refuses, prints blanks.
const char* Type_Name(int type) {
    if (type < 1 || type > LRFD_Load_Types) return "                ";
    return Load_Type_Names[type - 1];
}

// Loading groups: one row per load, then the distributed loads of the loads that have one.
void Write_Load_Table() {
    const LRFD_Loads_Type& L = LRFD_Loads;
    const bool us = Input_Is_US();
    Write_Heading(Title_Groups);
    Write_Formatted(Unit_Report, "(A,I0,/)", {Text_Group_Count, L.i_Number_of_LRFD_Loads});
    Write_Text_Line(Unit_Report, Header_Groups_1);
    Write_Text_Line(Unit_Report, us ? Header_Groups_2_US : Header_Groups_2_SI);
    Write_Text_Line(Unit_Report, Rule_Groups);
    for (int j = 1; j <= L.i_Number_of_LRFD_Loads; ++j) {
        Write_Formatted(Unit_Report, "(I4,4X,A,3F14.2,I9)",
                        {j, Type_Name(L.LRFD_Load_Type(j)), L.LRFD_Load_Shear(j), L.LRFD_Load_Moment(j),
                         L.LRFD_Load_Axial(j), L.LRFD_Load_Dist_Points(j)});
    }
    for (int j = 1; j <= L.i_Number_of_LRFD_Loads; ++j) {
        const int m = L.LRFD_Load_Dist_Points(j);
        if (m <= 0) continue;
        Write_Formatted(Unit_Report, "(/,/,A,I0,A,I0,/)", {Text_Distributed_Count, j, " = ", m});
        Write_Text_Line(Unit_Report, Header_Distributed_1);
        Write_Text_Line(Unit_Report, us ? Header_Distributed_2_US : Header_Distributed_2_SI);
        Write_Text_Line(Unit_Report, Rule_Distributed);
        for (int i = 1; i <= m; ++i) {
            Write_Formatted(Unit_Report, "(I4,2F21.2)", {i, L.LRFD_Dist_Depth(i, j), L.LRFD_Dist_Load(i, j)});
        }
    }
}

// The loads summed by type. A type outside 1..13 can only be left over from an earlier call
// whose reading stopped at it; such a load joins no total.
void Sum_Loads_By_Type(Type_Totals& totals) {
    const LRFD_Loads_Type& L = LRFD_Loads;
    for (int j = 1; j <= L.i_Number_of_LRFD_Loads; ++j) {
        const int t = L.LRFD_Load_Type(j);
        if (t < 1 || t > LRFD_Load_Types) continue;
        totals.Shear(t) = totals.Shear(t) + L.LRFD_Load_Shear(j);
        totals.Moment(t) = totals.Moment(t) + L.LRFD_Load_Moment(j);
        totals.Axial(t) = totals.Axial(t) + L.LRFD_Load_Axial(j);
        totals.Count(t) = totals.Count(t) + 1;
    }
}

void Write_Type_Totals(const Type_Totals& totals) {
    const bool us = Input_Is_US();
    Write_Formatted(Unit_Report, "(/,/,A,/,A,/)", {Title_Type_Totals, Rule_Type_Totals_Title});
    Write_Formatted(Unit_Report, "(A,I0,/)", {Text_Defined_Cases, LRFD_Loads.i_Number_of_LRFD_Loads});
    Write_Formatted(Unit_Report, "(A,/)", {Text_Type_Totals});
    Write_Text_Line(Unit_Report, Header_Type_Totals_1);
    Write_Text_Line(Unit_Report, us ? Header_Type_Totals_2_US : Header_Type_Totals_2_SI);
    Write_Text_Line(Unit_Report, Rule_Type_Totals);
    for (int t = 1; t <= LRFD_Load_Types; ++t) {
        Write_Formatted(Unit_Report, "(A,3F14.2,I10)",
                        {Load_Type_Total_Names[t - 1], totals.Shear(t), totals.Moment(t), totals.Axial(t),
                         totals.Count(t)});
    }
    Write_Formatted(Unit_Report, "(/,/)");
}

// The factors of every combination in one table (wide reports only).
void Write_Factor_Summary() {
    const LRFD_Combinations_Type& C = LRFD_Combinations;
    Write_Formatted(Unit_Report, "(A,/,A,/)", {Title_Factor_Summary, Rule_Factor_Summary});
    Write_Text_Line(Unit_Report, Header_Factor_Summary);
    Write_Text_Line(Unit_Report, Rule_Factor_Table);
    for (int c = 1; c <= C.i_Number_of_LRFD_Combinations; ++c) {
        Write_Formatted(Unit_Report, "(I3,A,$)", {c, " "});
        for (int t = 1; t <= LRFD_Load_Types; ++t) {
            const double factor = C.LRFD_Load_Factor(t, c);
            if (factor > 0.0) {
                Write_Formatted(Unit_Report, "(F7.2,$)", {factor});
            } else {
                Write_Formatted(Unit_Report, "(A,$)", {Cell_No_Factor});
            }
        }
        Write_Formatted(Unit_Report, "(2F7.2,3X,A)",
                        {C.LRFD_Resist_Factor_Moment(c), C.LRFD_Resist_Factor_Shear(c), C.LRFD_Combination_Name(c)});
    }
}

// "Factored Load = " and a term factor*code for each type with a positive factor, every term
// after the dead-load one joined by " +".
std::string Factored_Load_Text(int c) {
    std::string text = Text_Factored_Load;
    for (int t = 1; t <= LRFD_Load_Types; ++t) {
        const double factor = LRFD_Combinations.LRFD_Load_Factor(t, c);
        if (!(factor > 0.0)) continue;
        if (t > 1) text += Text_Term_Joint;
        text += Format_Fixed_Field(factor, 5, 2, Unit_Report.Symbol);
        text += Text_Term_Times;
        text += Load_Type_Codes[t - 1];
    }
    return text + " ";
}

// One combination: its factors, then its factored forces summed over the load types.
void Factor_Combination(int c, const Type_Totals& totals) {
    const LRFD_Combinations_Type& C = LRFD_Combinations;
    LRFD_Factored_Loads_Type& F = LRFD_Factored_Loads;
    const bool us = Input_Is_US();
    Write_Formatted(Unit_Report, "(A,I0)", {Text_Combination_No, c});
    Write_Formatted(Unit_Report, "(A,/)", {Rule_Combination_No});
    Write_Formatted(Unit_Report, "(A,A,/)", {Text_Combination_Name, C.LRFD_Combination_Name(c)});
    Write_Formatted(Unit_Report, "(A,F5.3)", {Text_Flexure_Factor, C.LRFD_Resist_Factor_Moment(c)});
    Write_Formatted(Unit_Report, "(A,F5.3,/)", {Text_Shear_Factor, C.LRFD_Resist_Factor_Shear(c)});
    Write_Formatted(Unit_Report, "(A,/)", {Factored_Load_Text(c)});
    for (int t = 1; t <= LRFD_Load_Types; ++t) {
        const double factor = C.LRFD_Load_Factor(t, c);
        F.LRFD_Factored_Shear(c) = F.LRFD_Factored_Shear(c) + factor * totals.Shear(t);
        F.LRFD_Factored_Moment(c) = F.LRFD_Factored_Moment(c) + factor * totals.Moment(t);
        F.LRFD_Factored_Axial(c) = F.LRFD_Factored_Axial(c) + factor * totals.Axial(t);
    }
    Write_Formatted(Unit_Report, "(A,F24.2,A)", {Text_Factored_Horizontal, F.LRFD_Factored_Shear(c), us ? " lbs" : " kN"});
    Write_Formatted(Unit_Report, "(A,F24.2,A)", {Text_Factored_Vertical, F.LRFD_Factored_Axial(c), us ? " lbs" : " kN"});
    Write_Formatted(Unit_Report, "(A,F24.2,A,/)",
                    {Text_Factored_Moment, F.LRFD_Factored_Moment(c), us ? " in-lbs" : " kN-m"});
}

void Write_Combination_Totals() {
    const LRFD_Combinations_Type& C = LRFD_Combinations;
    const LRFD_Factored_Loads_Type& F = LRFD_Factored_Loads;
    const bool us = Input_Is_US();
    const bool wide = !Is_True(Run_Status.ib_PrintNarrowReport);
    Write_Formatted(Unit_Report, "(/,A,/,A,/,/)", {Title_Combination_Totals, Rule_Combination_Totals});
    if (wide) {
        Write_Text_Line(Unit_Report, Header_Totals_Wide_1);
        Write_Text_Line(Unit_Report, Header_Totals_Wide_2);
        Write_Text_Line(Unit_Report, us ? Header_Totals_Wide_3_US : Header_Totals_Wide_3_SI);
        Write_Text_Line(Unit_Report, Rule_Totals_Wide);
    } else {
        Write_Text_Line(Unit_Report, Header_Totals_Narrow_1);
        Write_Text_Line(Unit_Report, Header_Totals_Narrow_2);
        Write_Text_Line(Unit_Report, us ? Header_Totals_Narrow_3_US : Header_Totals_Narrow_3_SI);
        Write_Text_Line(Unit_Report, Rule_Totals_Narrow);
    }
    for (int c = 1; c <= C.i_Number_of_LRFD_Combinations; ++c) {
        if (wide) {
            Write_Formatted(Unit_Report, "(I9,7X,3F19.2,3X,A)",
                            {c, F.LRFD_Factored_Shear(c), F.LRFD_Factored_Moment(c), F.LRFD_Factored_Axial(c),
                             C.LRFD_Combination_Name(c)});
        } else {
            Write_Formatted(Unit_Report, "(I9,7X,3F19.2)",
                            {c, F.LRFD_Factored_Shear(c), F.LRFD_Factored_Moment(c), F.LRFD_Factored_Axial(c)});
        }
    }
}

// The horizontal force H and vertical force V become the shear normal to the pile axis and the
// axial force along it: shear = cos b H + sin b V, axial = -sin b H + cos b V. The moment stays.
void Transform_For_Batter(double batter) {
    const LRFD_Combinations_Type& C = LRFD_Combinations;
    LRFD_Factored_Loads_Type& F = LRFD_Factored_Loads;
    const double s = std::sin(batter);
    const double c = std::cos(batter);
    Write_Formatted(Unit_Report, "(/,/,A,/,A,/)", {Title_Batter, Rule_Batter});
    Write_Text_Line(Unit_Report, Text_Batter_1);
    Write_Formatted(Unit_Report, "(A,/)", {Text_Batter_2});
    Write_Formatted(Unit_Report, "(A,F7.3,A,/)", {Text_Batter_Angle, 180.0 * batter / Circle_Pi, Text_Degrees});
    Write_Formatted(Unit_Report, "(A,/)", {Text_Matrix});
    Write_Formatted(Unit_Report, "(A,F8.4,A,F8.4,/)", {Text_T11, c, Text_T12, s});
    Write_Formatted(Unit_Report, "(A,F8.4,A,F8.4,/,/)", {Text_T21, -s, Text_T22, c});
    Write_Text_Line(Unit_Report, Text_Shear_Equation);
    Write_Formatted(Unit_Report, "(A,/,/)", {Text_Axial_Equation});
    Write_Text_Line(Unit_Report, Header_Batter_1);
    Write_Text_Line(Unit_Report, Header_Batter_2);
    Write_Text_Line(Unit_Report, Rule_Totals_Wide);
    for (int k = 1; k <= C.i_Number_of_LRFD_Combinations; ++k) {
        const double h = F.LRFD_Factored_Shear(k);
        const double v = F.LRFD_Factored_Axial(k);
        F.LRFD_Factored_Shear(k) = c * h + s * v;
        F.LRFD_Factored_Axial(k) = -s * h + c * v;
        Write_Formatted(Unit_Report, "(I9,7X,3F19.2,3X,A)",
                        {k, F.LRFD_Factored_Shear(k), F.LRFD_Factored_Moment(k), F.LRFD_Factored_Axial(k),
                         C.LRFD_Combination_Name(k)});
    }
}

// The thrust of a combination's moment-curvature table: its factored axial force over its
// flexure resistance factor, in input units.
double Combination_Thrust(int c) {
    return LRFD_Factored_Loads.LRFD_Factored_Axial(c) / LRFD_Combinations.LRFD_Resist_Factor_Moment(c);
}

// A combination whose factored loads overflowed has no thrust that a list entry could match.
bool Factored_Loads_Are_Finite() {
    const LRFD_Factored_Loads_Type& F = LRFD_Factored_Loads;
    for (int c = 1; c <= LRFD_Combinations.i_Number_of_LRFD_Combinations; ++c) {
        if (std::isfinite(F.LRFD_Factored_Shear(c)) && std::isfinite(F.LRFD_Factored_Moment(c)) &&
            std::isfinite(F.LRFD_Factored_Axial(c)) && std::isfinite(Combination_Thrust(c)))
            continue;
        Report_Message_Block(Load_Echo_Errors.Error_52, {c});
        return false;
    }
    return true;
}

// The thrusts of the combinations, ascending, each near repeat removed by the entry it repeats.
void Build_Thrust_List() {
    LRFD_Factored_Loads_Type& F = LRFD_Factored_Loads;
    auto& T = F.LRFD_Thrusts;
    const int n = LRFD_Combinations.i_Number_of_LRFD_Combinations;
    for (int c = 1; c <= n; ++c) T(c) = Combination_Thrust(c);
    Exchange_Sort(T, n);
    const int count = Remove_Near_Repeats(T, n, Thrust_Repeat_Tolerance);
    // Entries past the count are cleared, as the thrust list of a conventional run leaves them.
    for (int k = count + 1; k <= Max_LRFD_Combinations; ++k) T(k) = 0.0;
    F.i_Number_of_LRFD_Thrusts = count;
}

// Each combination's thrust position: the first entry within the tolerance of its thrust, which
// is the entry itself or the one that removed it as a near repeat.
void Index_Combination_Thrusts() {
    LRFD_Factored_Loads_Type& F = LRFD_Factored_Loads;
    for (int c = 1; c <= LRFD_Combinations.i_Number_of_LRFD_Combinations; ++c) {
        const double thrust = Combination_Thrust(c);
        for (int j = 1; j <= F.i_Number_of_LRFD_Thrusts; ++j) {
            if (std::fabs(F.LRFD_Thrusts(j) - thrust) < Thrust_Repeat_Tolerance) {
                F.LRFD_Thrust_Index(c) = j;
                break;
            }
        }
    }
}

void Write_Thrust_List() {
    const LRFD_Factored_Loads_Type& F = LRFD_Factored_Loads;
    Write_Formatted(Unit_Report, "(/,/,A,/,A,/)", {Title_Thrusts, Rule_Thrusts_Title});
    Write_Formatted(Unit_Report, "(A,I0,/)", {Text_Thrust_Count, F.i_Number_of_LRFD_Thrusts});
    Write_Text_Line(Unit_Report, Header_Thrusts);
    Write_Text_Line(Unit_Report, Rule_Thrusts);
    for (int j = 1; j <= F.i_Number_of_LRFD_Thrusts; ++j) {
        Write_Formatted(Unit_Report, "(I4,F16.3)", {j, F.LRFD_Thrusts(j)});
    }
}

// The moment-curvature tables are computed for these thrusts, in kips in US units.
void Replace_Axial_Thrust_List() {
    LRFD_Factored_Loads_Type& F = LRFD_Factored_Loads;
    if (Input_Is_US()) {
        for (int j = 1; j <= F.i_Number_of_LRFD_Thrusts; ++j) F.LRFD_Thrusts(j) = F.LRFD_Thrusts(j) / 1000.0;
    }
    for (int j = 1; j <= Max_Thrusts; ++j) Axial_Thrust_List.MC_Thrust(j) = F.LRFD_Thrusts(j);
    Axial_Thrust_List.i_Number_of_Thrusts = F.i_Number_of_LRFD_Thrusts;
}

}  // namespace

void Write_LRFD_Loading_Groups() {
    LRFD_Factored_Loads_Type& F = LRFD_Factored_Loads;
    const LRFD_Combinations_Type& C = LRFD_Combinations;
    F.LRFD_Factored_Shear.Fill(0.0);
    F.LRFD_Factored_Moment.Fill(0.0);
    F.LRFD_Factored_Axial.Fill(0.0);
    Type_Totals totals{};

    Write_Load_Table();
    Sum_Loads_By_Type(totals);
    Write_Type_Totals(totals);

    Write_Formatted(Unit_Report, "(A,/,A,/,A,/)", {Rule_Factors_Title, Title_Factors, Rule_Factors_Title});
    Write_Formatted(Unit_Report, "(A,I0,/)", {Text_Combination_Count, C.i_Number_of_LRFD_Combinations});
    if (!Is_True(Run_Status.ib_PrintNarrowReport)) Write_Factor_Summary();

    Write_Formatted(Unit_Report, "(/,/,/,78('-'),/,18X,A,/,78('-'),/)", {Title_Factored});
    for (int c = 1; c <= C.i_Number_of_LRFD_Combinations; ++c) Factor_Combination(c, totals);
    Write_Combination_Totals();

    const double batter = Pile_Geometry.Pile_Batter_Angle;
    if (std::fabs(batter) > Batter_Tolerance) Transform_For_Batter(batter);

    if (!Factored_Loads_Are_Finite()) return;
    Build_Thrust_List();
    Write_Thrust_List();
    Index_Combination_Thrusts();
    Replace_Axial_Thrust_List();
}
