// The note of the first value that is not a finite number written to the report or the plot
// file: the line it stands in (counted from the file's first line), the file and the line's
// text; found in a field of the write, in a report cell or a number set into text before the
// write, and in a line left open by "$" and ended later; not for the run-message file; the
// first note kept; dropped with the lines of a rewound file.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "base/edit_format.h"
#include "base/report_writer.h"
#include "support/reset_records.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Two E15.7 fields, blanks to column 119, the label from column 120.
const std::string Plot_Record_Text = "  0.1000000E+01       Infinity" + std::string(89, ' ') + "Line 4e: moment, EI";

struct Note_Case {
    const char* Name;
    std::function<void()> Writes;
    long Line;          // 0: nothing noted
    const char* File;   // "report" or "plot"
    const char* Text;   // the line without its trailing blanks
};

const Note_Case Note_Cases[] = {
    {"a finite run", [] { Write_Formatted(Unit_Report, "(A,F8.2,/,E12.4)", {"x =", 1.5, 2.5e300}); }, 0, "", ""},
    {"the third line of one write",
     [] {
         Write_Text_Line(Unit_Report, "first");
         Write_Formatted(Unit_Report, "(A,/,/,A,F8.2,A)", {"a", "y =", NaN, " m"});
     },
     4, "report", "y =     NaN m"},
    {"an infinity in an integer field",
     [] { Write_Formatted(Unit_Report, "(A,I5)", {"count", Inf}); }, 1, "report", "count  Inf"},
    {"a report cell in a line ended later",
     [] {
         Write_Formatted(Unit_Report, "(A,$)", {"head"});
         Write_Real_Field(NaN, 16);
         Write_Real_Field(1.0, 10);
         Write_Line_End();
     },
     1, "report", "head    Not-a-Number    1.0000"},
    {"a number set into text before its write",
     [] {
         Write_Blank_Line(Unit_Report);
         Write_Text_Line(Unit_Report, "ratio = " + Stripped_Number("(F10.2)", -Inf));
     },
     2, "report", "ratio = -Infinity"},
    {"the run-message file is not noted",
     [] {
         Write_Formatted(Unit_Messages, "(A,E12.4)", {"dY =", NaN});
         Write_Text_Line(Unit_Report, "no number here");
     },
     0, "", ""},
    {"a plot record",
     [] {
         Write_Formatted(Unit_Plot, "(I5,T120,A)", {2, "Line 3e: count"});
         Write_Formatted(Unit_Plot, "(2E15.7,T120,A)", {1.0, Inf, "Line 4e: moment, EI"});
     },
     2, "plot", Plot_Record_Text.c_str()},
    {"the first note is kept",
     [] {
         Write_Formatted(Unit_Plot, "(E15.7)", {NaN});
         Write_Formatted(Unit_Report, "(E15.7)", {Inf});
     },
     1, "plot", "            NaN"},
    {"a line still open at the close",
     [] {
         Write_Text_Line(Unit_Report, "one");
         Write_Formatted(Unit_Report, "(A,F6.1,$)", {"open", NaN});
         Close_Output_Unit(Unit_Report);
     },
     2, "report", "open   NaN"},
    {"a rewound report drops its note",
     [] {
         Write_Formatted(Unit_Report, "(F6.1)", {NaN});
         Rewind_Output_Unit(Unit_Report);
         Write_Text_Line(Unit_Report, "after the rewind");
         Write_Formatted(Unit_Report, "(F6.1)", {1.0});
     },
     0, "", ""},
};

TEST(Not_Finite_Note, FirstValueNotFiniteInTheReportOrThePlotFile) {
    for (const Note_Case& c : Note_Cases) {
        SCOPED_TRACE(c.Name);
        Reset_All_Records();
        Unit_Report.Memory_Mode = true;
        Unit_Plot.Memory_Mode = true;
        Unit_Messages.Memory_Mode = true;
        c.Writes();
        const Not_Finite_Output_Type& note = Not_Finite_Output;
        EXPECT_EQ(note.Line_Number, c.Line);
        EXPECT_EQ(note.File_Name, c.File);
        EXPECT_EQ(note.Line_Text, c.Text);
        if (c.Line > 0 && std::string(c.File) == "report") {
            ASSERT_GE(static_cast<long>(Unit_Report.Memory_Lines.size()), c.Line);
            EXPECT_EQ(Trimmed(Unit_Report.Memory_Lines[static_cast<std::size_t>(c.Line - 1)]), c.Text);
        }
    }
}

// A value not finite formatted into text that no write takes does not mark a later line of the
// report: the next write to any unit consumes it.
TEST(Not_Finite_Note, TextNotWrittenMarksNoLaterLine) {
    Reset_All_Records();
    Unit_Report.Memory_Mode = true;
    Unit_Messages.Memory_Mode = true;
    const std::string unused = Format_Text("(F8.2)", {NaN});
    Write_Text_Line(Unit_Messages, "Iteration 1");
    Write_Text_Line(Unit_Report, "a title line");
    EXPECT_EQ(Not_Finite_Output.Line_Number, 0);
    EXPECT_EQ(unused, "     NaN");
}

}  // namespace
