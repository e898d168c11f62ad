// Gaussian elimination of the pile-head system and its failure dump (Runtime Error 11).
// Writes the report, the run-message file and the run error code; reads only its arguments.
#include "analysis/dense_solver.h"

#include <cmath>

#include "base/edit_format.h"
#include "base/message_block.h"

namespace {

// Below this the head system is taken as singular: the pile has lost its lateral support.
constexpr double Smallest_Pivot = 1e-50;

// Runtime Error 11, on the report and then the run-message file, each followed by the dump of
// the system. Values: the pivot's row and the pivot.
const Message_Block Small_Pivot{
    Message_Kind::Runtime_Error, 11, Message_Files::Report_Then_Messages,
    {"", "", "**** Runtime Error No. 11 ****", "", "Problem:  Solution failed due to small pivot value.",
     "          Node number = {I0}", "          Pivot value = {E12.5}", "",
     "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ",
     "          Reduce the load on the pile and repeat the analysis.",
     "          You may also consider increasing pile diameter or pile length."},
    {"", "", "**** Runtime Error No. 11 ****", "", "Problem:  Solution failed due to small pivot value in Gauss solver.",
     "          Node number = {I0}", "          Pivot value = {E12.5}", "",
     "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ",
     "          Reduce the load on the pile and repeat the analysis.",
     "          You may also consider increasing pile diameter or pile length."}};

const char* const Label_Matrix = "[A] matrix ";
const char* const Label_B_Vector = "{b} vector ";
const char* const Label_X_Vector = "{x} vector ";

// The whole 5 x 5 block is printed whatever the order, as the elimination left it.
void Write_System_Dump(Output_Unit& unit, Head_Matrix& a, const Head_Vector& b, const Head_Vector& x) {
    Write_Formatted(unit, "(/,/,A,/)", {Label_Matrix});
    for (int i = 1; i <= 5; ++i) {
        Write_Formatted(unit, "(5(A,I0,A,I0,A,E12.4,5X))",
                        {"A[", i, ",", 1, "] = ", Head_Element(a, i, 1), "A[", i, ",", 2, "] = ",
                         Head_Element(a, i, 2), "A[", i, ",", 3, "] = ", Head_Element(a, i, 3), "A[", i, ",", 4,
                         "] = ", Head_Element(a, i, 4), "A[", i, ",", 5, "] = ", Head_Element(a, i, 5)});
    }
    Write_Blank_Line(unit);
    Write_Formatted(unit, "(/,/,A,/)", {Label_B_Vector});
    for (int i = 1; i <= 5; ++i) Write_Formatted(unit, "(A,I0,A,E12.4)", {"b{", i, "} = ", b(i)});
    Write_Blank_Line(unit);
    Write_Formatted(unit, "(/,/,A,/)", {Label_X_Vector});
    for (int i = 1; i <= 5; ++i) Write_Formatted(unit, "(A,I0,A,E12.4)", {"x{", i, "} = ", x(i)});
    Write_Blank_Line(unit);
}

}  // namespace

void Solve_Gauss(Head_Matrix& a, Head_Vector& b, Head_Vector& x, int n) {
    for (int d = 1; d <= n - 1; ++d) {
        const double pivot = Head_Element(a, d, d);
        if (std::fabs(pivot) < Smallest_Pivot) {
            // Each file gets the block and then the dump of the system.
            Write_Message_Block(Small_Pivot, {d, pivot});
            Write_System_Dump(Unit_Report, a, b, x);
            Write_System_Dump(Unit_Messages, a, b, x);
            Record_Message_Code(Small_Pivot);
            return;
        }
        for (int i = d + 1; i <= n; ++i) {
            if (Head_Element(a, i, d) == 0.0) continue;
            // The entry under the pivot is left as it is; it is never read again.
            const double f = Head_Element(a, i, d) / pivot;
            for (int j = d + 1; j <= n; ++j) Head_Element(a, i, j) -= f * Head_Element(a, d, j);
            b(i) -= f * b(d);
        }
    }
    // The last pivot is not tested: a zero there gives a non-finite deflection, which the
    // caller's not-a-number test reports.
    x(n) = b(n) / Head_Element(a, n, n);
    for (int i = n - 1; i >= 1; --i) {
        double sum = 0.0;
        for (int j = i + 1; j <= n; ++j) sum += Head_Element(a, i, j) * x(j);
        x(i) = (b(i) - sum) / Head_Element(a, i, i);
    }
}
