// The control blocks of the three optional analyses that follow the load cases: the pile-head
// stiffness matrix ("FOUNDATION STIFFNESS"), the pushover analysis
// ("PILE PUSHOVER ANALYSIS  DATA", two blanks before DATA) and the pile buckling analysis
// ("DATA PILE BUCKLING ANALYSIS"). One value per line, stored as entered.
// Counts beyond the 101 points or steps (Input Errors 77 to 79) and codes of the pushover fixity
// and distribution and of the buckling head condition outside 0..2 (Input Error 34) stop the run;
// a count below one, and a stiffness-matrix method or point distribution outside its list, are
// refused after "END" (Input Data Error 36) when the study's option is on.
// Writes Analysis_Controls; reads the pushover and buckling flags of Run_Status.
#include <initializer_list>

#include "records/analysis_controls.h"
#include "input/block_readers.h"
#include "input/free_form_reader.h"
#include "input/input_ranges.h"
#include "base/message_block.h"
#include "base/run_status.h"

namespace {

// A count of points or steps beyond the 101 that each analysis holds. The analyses write their
// steps into 101-entry tables and the report written during reading is discarded when the
// echo begins, so such a count stops the run with a numbered error whose block stands on the
// report and on the run-message file.
// Values: the count, the limit, the limit.
const Message_Block Kmatrix_Points_Error{
    Message_Kind::Input_Error, 77, Message_Files::Report_Then_Messages,
    {"**** INPUT ERROR ****", "", "Problem:  The number of point for K matrix  = {I0} and exceeds the maximum of {I0}", "",
     "Solution: Limit the number of points for K matrix to {I0} or less.", ""}};
const Message_Block Pushover_Steps_Error{
    Message_Kind::Input_Error, 78, Message_Files::Report_Then_Messages,
    {"**** INPUT ERROR ****", "", "Problem:  The number of pushover steps = {I0} and exceeds the maximum of {I0}", "",
     "Solution: Limit the number of pushover steps to {I0} or less.", ""}};
const Message_Block Buckling_Steps_Error{
    Message_Kind::Input_Error, 79, Message_Files::Report_Then_Messages,
    {"**** INPUT ERROR ****", "", "Problem:  The number of pile buckling steps = {I0} and exceeds the maximum of {I0}",
     "", "Solution: Limit the number of pile buckling steps to {I0} or less.", ""}};

// A code outside its list: the analyses would set up no head condition or no deflections and
// solve whatever the load-case slots held. Values: the code.
const Message_Block Pushover_Fixity_Error{
    Message_Kind::Input_Error, 34, Message_Files::Report_Then_Messages,
    {"**** Input Error No. 34 ****", "", "Problem:  The pile-head fixity code for pushover analysis = {I0} is not 0, 1 or 2", "",
     "Solution: Enter 0 for a pinned head, 1 for a fixed head or 2 for both.", ""}};
const Message_Block Pushover_Distribution_Error{
    Message_Kind::Input_Error, 34, Message_Files::Report_Then_Messages,
    {"**** Input Error No. 34 ****", "", "Problem:  The distribution code of pushover deflections = {I0} is not 0, 1 or 2", "",
     "Solution: Enter 0 for a logarithmic or 1 for an arithmetic distribution, or 2 for a list.", ""}};
const Message_Block Buckling_Head_Error{
    Message_Kind::Input_Error, 34, Message_Files::Report_Then_Messages,
    {"**** Input Error No. 34 ****", "", "Problem:  The pile-head condition code for pile buckling analysis = {I0} is not 0, 1 or 2",
     "", "Solution: Enter 0 for shear and moment, 1 for shear and slope or 2 for shear and rotational stiffness.", ""}};

// A line with a code of 0, 1 or 2; one outside them is reported and leaves field as it was.
// Returns false with i_Error_Code set after an error.
bool Read_Code(int& field, const Message_Block& error) {
    int code = 0;
    if (!Read_Statement({code})) return false;
    if (code < 0 || code > 2) {
        Report_Message_Block(error, {code});
        return false;
    }
    field = code;
    return true;
}

// The blocks as the refusals name them.
const Input_Place Kmatrix_Block{"('The FOUNDATION STIFFNESS block')"};
const Input_Place Pushover_Block{"('The PILE PUSHOVER ANALYSIS  DATA block')"};
const Input_Place Buckling_Block{"('The DATA PILE BUCKLING ANALYSIS block')"};

// The count of a study's points or steps: its error beyond the limit, its range, its block and
// the option that runs the study.
struct Study_Count {
    const Message_Block& Limit_Error;
    const Input_Range& Range;
    const Input_Place& Place;
    Range_Use Use;
};

// A line with the count; a count within the limit is stored in field, one beyond it is reported
// and leaves field as it was. A study of no point would end normally with empty tables: a count
// below one is refused when the study runs. Returns false with i_Error_Code set after an error.
bool Read_Study_Count(int& field, const Study_Count& study) {
    int count = 0;
    if (!Read_Statement({count})) return false;
    if (count > Max_Study_Points) {
        Report_Message_Block(study.Limit_Error, {count, Max_Study_Points, Max_Study_Points});
        return false;
    }
    Check_Input_Range(study.Range, count, study.Place, study.Use);
    field = count;
    return true;
}

// Reads the values one line each, stopping at the first line that cannot be read.
bool Read_One_Per_Line(std::initializer_list<double*> values) {
    for (double* value : values) {
        if (!Read_Statement({*value})) return false;
    }
    return true;
}

}  // namespace

// Read whatever "ComputeKmatrix" says; its method, count and distribution are checked only when
// it is on.
void Read_Foundation_Stiffness_Block() {
    Analysis_Controls_Type& A = Analysis_Controls;
    if (!Read_Statement({A.i_Kmatrix_Method})) return;
    Check_Input_Range(Input_Ranges.Kmatrix_Method, A.i_Kmatrix_Method, Kmatrix_Block, Range_Use::Kmatrix);
    if (!Read_Study_Count(A.i_Kmatrix_Points,
                          {Kmatrix_Points_Error, Input_Ranges.Kmatrix_Points, Kmatrix_Block, Range_Use::Kmatrix}))
        return;
    if (!Read_Statement({A.i_Kmatrix_Distribution})) return;
    Check_Input_Range(Input_Ranges.Kmatrix_Distribution, A.i_Kmatrix_Distribution, Kmatrix_Block,
                      Range_Use::Kmatrix);
    if (A.i_Kmatrix_Method == 2) Read_One_Per_Line({&A.Kmatrix_Max_Deflection, &A.Kmatrix_Max_Rotation});
}

// Without "ComputePushover YES" nothing is read; the block's lines then meet the keyword test.
// A fixity or a distribution other than 0, 1 or 2 stops the run (Input Error 34).
void Read_Pushover_Block() {
    if (!Is_True(Run_Status.ib_ComputePushover)) return;
    Analysis_Controls_Type& A = Analysis_Controls;
    if (!Read_Code(A.i_Pushover_Fixity, Pushover_Fixity_Error)) return;
    if (!Read_Code(A.i_Pushover_Distribution, Pushover_Distribution_Error)) return;
    A.i_Pushover_Direction = 0;
    if (!Read_Study_Count(A.i_Pushover_Steps,
                          {Pushover_Steps_Error, Input_Ranges.Pushover_Steps, Pushover_Block, Range_Use::Pushover}))
        return;
    if (A.i_Pushover_Distribution == 0 || A.i_Pushover_Distribution == 1) {
        if (!Read_One_Per_Line({&A.Pushover_Max_Deflection, &A.Pushover_Min_Deflection})) return;
        if (!Read_Statement({A.i_Pushover_Direction})) return;
    } else if (A.i_Pushover_Distribution == 2) {
        for (int k = 1; k <= A.i_Pushover_Steps; ++k) {
            if (!Read_Statement({A.Pushover_Deflections(k)})) return;
        }
    }
    Read_Statement({A.Pushover_Thrust});
}

// Without "ComputePileBuckling YES" nothing is read. All six values are read whatever the head
// condition; the analysis takes the one its condition names. A head condition other than 0, 1 or
// 2 stops the run (Input Error 34).
void Read_Buckling_Block() {
    if (!Is_True(Run_Status.ib_ComputePileBuckling)) return;
    Analysis_Controls_Type& A = Analysis_Controls;
    if (!Read_Code(A.i_Buckling_Head, Buckling_Head_Error)) return;
    if (!Read_Study_Count(A.i_Buckling_Steps,
                          {Buckling_Steps_Error, Input_Ranges.Buckling_Steps, Buckling_Block, Range_Use::Buckling}))
        return;
    if (!Read_One_Per_Line({&A.Buckling_Shear, &A.Buckling_Moment, &A.Buckling_Slope, &A.Buckling_Rot_Stiffness,
                            &A.Buckling_Min_Load, &A.Buckling_Max_Load}))
        return;
    // The stiffness of the other head conditions is read and not used.
    if (A.i_Buckling_Head == 2) {
        Check_Input_Range(Input_Ranges.Buckling_Rotational_Stiffness, A.Buckling_Rot_Stiffness, Buckling_Block,
                          Range_Use::Buckling);
    }
}
