// The blocks "LRFD LOADS" and "LRFD FACTORS AND CASES": the unfactored loads, each of one of the
// 13 load types with its pile-head forces and an optional distributed lateral load, and the load
// combinations, each with a load factor per type, two resistance factors and a name. Everything
// is stored as entered (depths of the distributed loads in inches or metres).
// Writes LRFD_Loads and LRFD_Combinations. Error blocks go to the report only.
#include <string>

#include "input/block_readers.h"
#include "input/free_form_reader.h"
#include "input/input_ranges.h"
#include "records/problem_data.h"
#include "base/edit_format.h"
#include "base/message_block.h"
#include "base/run_status.h"

namespace {

// The range of distributed-load point counts that the message of the bad count states; counts
// within it but past the 50 points of a column get a block of their own.
constexpr int Stated_Point_Count_Limit = 100;

// The message blocks of the two blocks, on the report only; their fields take the values named.
// 98: fewer than 1 or more than 100 loads: the count.
const Message_Block Load_Count_Error{Message_Kind::Input_Error, 98, Message_Files::Report_Only,
                                     {"", "", "***** Input Data Error No. 98 *****", "",
                                      "Number of LRFD loads specified is {I0}",
                                      "This is outside of the valid range to 1 to 100", "", ""}};
// 97: a load line out of order: the number read, the number expected.
const Message_Block Load_Number_Error{Message_Kind::Input_Error, 97, Message_Files::Report_Only,
                                      {"", "", "***** Input Data Error No. 97 *****", "",
                                       "Input appears to be out-of-order for LRFD loading", "",
                                       "Input load number is {I0} and the expected load number is {I0}", "", ""}};
// 96: a distributed-load point out of order: the load, the point read, the point expected.
const Message_Block Point_Number_Error{Message_Kind::Input_Error, 96, Message_Files::Report_Only,
                                       {"", "", "***** Input Data Error No. 96 *****", "",
                                        "Input appears to be out-of-order for LRFD distributed load {I0}", "",
                                        "Input distributed load point is {I0}",
                                        " and the expected point number is {I0}", "", ""}};
// 95: a point count other than 0 or 2..100: the load, the count.
const Message_Block Point_Count_Error{
    Message_Kind::Input_Error, 95, Message_Files::Report_Only,
    {"", "", "***** Input Data Error No. 95 *****", "",
     "Number of distributed load points for LRFD load number {I0} is outside of the valid range of 0 or 2 to 100.", "",
     "The input number of distributed load points is {I0}", "", ""}};
// 95: a point count of 51..100, more than a load's column holds: the load, the count.
const Message_Block Point_Table_Error{
    Message_Kind::Input_Error, 95, Message_Files::Report_Only,
    {"", "", "***** Input Data Error No. 95 *****", "",
     "Number of distributed load points for LRFD load number {I0} is more than the 50 points that one load can hold.",
     "", "The input number of distributed load points is {I0}", "", ""}};
// 93: a load type outside 1..13: the load, the type.
const Message_Block Load_Type_Error{Message_Kind::Input_Error, 93, Message_Files::Report_Only,
                                    {"", "", "***** Input Data Error No. 93 *****", "",
                                     "Load type of LRFD load number {I0} is outside of the valid range of 1 to 13.",
                                     "", "The input load type is {I0}", "", ""}};
// 94: fewer than 1 or more than 100 combinations: the count.
const Message_Block Combination_Count_Error{Message_Kind::Input_Error, 94, Message_Files::Report_Only,
                                            {"", "", "***** Input Data Error No. 94 *****", "",
                                             "Number of LRFD load combinations outside of the valid range of 1 to 100.",
                                             "", "Number of LRFD load combinations input is {I0}", "", ""}};
// 72: load factors of a combination summing to zero or less: the combination.
const Message_Block Zero_Factors_Error{Message_Kind::Input_Error, 72, Message_Files::Report_Only,
                                       {"", "", "***** Input Data Error No. 72 *****", "",
                                        "All input load factors for LRFD analysis are zero.", "",
                                        "The number of the LRFD load combination in error is {I0}", "", ""}};

// The m point lines of load j's distributed load, each numbered in turn from 1.
bool Read_Distributed_Points(int j, int m) {
    LRFD_Loads_Type& L = LRFD_Loads;
    for (int i = 1; i <= m; ++i) {
        int p = 0;
        if (!Read_Statement({p, L.LRFD_Dist_Depth(i, j), L.LRFD_Dist_Load(i, j)})) return false;
        if (p != i) {
            Report_Message_Block(Point_Number_Error, {j, p, i});
            return false;
        }
    }
    return true;
}

// Load j: its line, then its distributed load. The type indexes the 13-entry tables of the echo
// and of the summing per type, and a column holds 50 points, so both are refused here rather
// than overrun later.
bool Read_LRFD_Load(int j) {
    LRFD_Loads_Type& L = LRFD_Loads;
    int k = 0;
    int type = 0;
    int m = 0;
    if (!Read_Statement({k, type, L.LRFD_Load_Shear(j), L.LRFD_Load_Moment(j), L.LRFD_Load_Axial(j), m})) return false;
    if (k != j) {
        Report_Message_Block(Load_Number_Error, {k, j});
        return false;
    }
    if (type < 1 || type > LRFD_Load_Types) {
        Report_Message_Block(Load_Type_Error, {j, type});
        return false;
    }
    L.LRFD_Load_Type(j) = type;
    if (m != 0 && (m < 2 || m > Stated_Point_Count_Limit)) {
        Report_Message_Block(Point_Count_Error, {j, m});
        return false;
    }
    if (m > Max_LRFD_Dist_Points) {
        Report_Message_Block(Point_Table_Error, {j, m});
        return false;
    }
    L.LRFD_Load_Dist_Points(j) = m;
    return Read_Distributed_Points(j, m);
}

// Combination c: its 16 values (number, 13 load factors, the two resistance factors), then its
// name line whole. Returns false only when the run stops on a line that cannot be read.
bool Read_LRFD_Combination(int c) {
    LRFD_Combinations_Type& C = LRFD_Combinations;
    auto& f = C.LRFD_Load_Factor;
    int number = 0;
    if (!Read_Statement({number, f(1, c), f(2, c), f(3, c), f(4, c), f(5, c), f(6, c), f(7, c), f(8, c), f(9, c),
                         f(10, c), f(11, c), f(12, c), f(13, c), C.LRFD_Resist_Factor_Moment(c),
                         C.LRFD_Resist_Factor_Shear(c)}))
        return false;
    std::string name;
    if (!Read_Text_Line(name)) {
        // The file ended where the name should stand.
        Report_Unrecognized_Line(std::string());
        return false;
    }
    name.resize(Input_Line_Length, ' ');
    C.LRFD_Combination_Name(c) = name;
    const Input_Place place{"('Load combination ',I0,' of the LRFD FACTORS AND CASES block')", 1, c};
    Check_Input_Range(Input_Ranges.Resistance_Factor_Moment, C.LRFD_Resist_Factor_Moment(c), place, Range_Use::LRFD);
    Check_Input_Range(Input_Ranges.Resistance_Factor_Shear, C.LRFD_Resist_Factor_Shear(c), place, Range_Use::LRFD);
    // Structural resistance factors left at zero or negative take the common default.
    if (C.LRFD_Resist_Factor_Moment(c) <= 0.0) C.LRFD_Resist_Factor_Moment(c) = 0.75;
    if (C.LRFD_Resist_Factor_Shear(c) <= 0.0) C.LRFD_Resist_Factor_Shear(c) = 0.75;
    double sum = 0.0;
    for (int t = 1; t <= LRFD_Load_Types; ++t) sum = sum + f(t, c);
    // A combination that factors every load to nothing: reported, and the reading goes on so
    // that every such combination gets its own block.
    if (sum <= 0.0) Report_Message_Block(Zero_Factors_Error, {c});
    return true;
}

// The progress line, the line with the count n (1..max, else the count's error block), stored in
// count, then items 1..n, stopping at the first that fails.
void Read_Counted_Items(const char* progress, int max, const Message_Block& count_error, int& count,
                        bool (*read_item)(int)) {
    Write_Text_Line(Unit_Messages, progress);
    int n = 0;
    if (!Read_Statement({n})) return;
    if (n < 1 || n > max) {
        Report_Message_Block(count_error, {n});
        return;
    }
    count = n;
    for (int k = 1; k <= n; ++k) {
        if (!read_item(k)) return;
    }
}

}  // namespace

void Read_LRFD_Loads() {
    Read_Counted_Items("Reading LRFD load data", Max_LRFD_Loads, Load_Count_Error, LRFD_Loads.i_Number_of_LRFD_Loads,
                       Read_LRFD_Load);
}

void Read_LRFD_Factors() {
    Read_Counted_Items("Reading LRFD load and resistance factor data ", Max_LRFD_Combinations,
                       Combination_Count_Error, LRFD_Combinations.i_Number_of_LRFD_Combinations,
                       Read_LRFD_Combination);
}
