// Message blocks: the fields of a line, the files and their order, the report's own wording and
// the code each kind of block records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/edit_format.h"
#include "base/message_block.h"
#include "base/run_status.h"
#include "support/reset_records.h"

namespace {

using Lines = std::vector<std::string>;

class Message_Blocks : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Unit_Report.Memory_Mode = true;
        Unit_Messages.Memory_Mode = true;
        Unit_Console.Memory_Mode = true;
        Unit_Messages.Symbol = Decimal_Symbol::Comma;
    }
};

const Message_Block Depth_Block{Message_Kind::Input_Error, 5, Message_Files::Messages_Then_Report,
                                {"**** Input Data Error No. 5 ****", "", "Depth {F0.4} {A}, point {I0}.", "It's {E12.4}"},
                                {"Report: {F8.2}"}};

TEST_F(Message_Blocks, FieldsTakeTheValuesInTurnInEachFilesDecimalSymbol) {
    Report_Message_Block(Depth_Block, {12.5, "ft", 3, 0.25});
    EXPECT_EQ(Unit_Messages.Memory_Lines,
              (Lines{"**** Input Data Error No. 5 ****", "", "Depth 12,5000 ft, point 3.", "It's   0,2500E+00"}));
    // The report's own line starts again from the first value, in the report's symbol.
    EXPECT_EQ(Unit_Report.Memory_Lines[0], "Report:    12.50");
    EXPECT_EQ(Run_Status.i_Error_Code, 105);
    EXPECT_EQ(Unit_Report.Memory_Lines.back(), "Veska ended prematurely due to input error number INP00005");
}

TEST_F(Message_Blocks, FieldsWithoutAValueAreWrittenEmpty) {
    Write_Message_Lines(Unit_Report, {"a{I5}b{A}c"}, {7});
    EXPECT_EQ(Unit_Report.Memory_Lines, (Lines{"a    7bc"}));
}

struct Kind_Case {
    Message_Kind Kind;
    int Number;
    Code_Recording Recording;
    int Code;
    const char* Sentence;  // the report's last line, or "" when no sentence is written
};

TEST_F(Message_Blocks, EachKindRecordsTheCodeOfItsNumber) {
    const Kind_Case cases[] = {
        {Message_Kind::Input_Error, 91, Code_Recording::With_Code_String, 191,
         "Veska ended prematurely due to input error number INP00091"},
        {Message_Kind::Runtime_Error, 9, Code_Recording::With_Code_String, 209,
         "Veska ended prematurely due to runtime error number RUN00009"},
        {Message_Kind::Internal_Error, 999, Code_Recording::With_Code_String, 999,
         "Veska ended prematurely due to runtime error number RUN00999"},
        {Message_Kind::Input_Error, 84, Code_Recording::Code_Only, 184, "x"},
        {Message_Kind::Notice, 0, Code_Recording::With_Code_String, 0, "x"},
    };
    for (const Kind_Case& c : cases) {
        SCOPED_TRACE(c.Code);
        Reset_All_Records();
        Unit_Report.Memory_Mode = true;
        Unit_Messages.Memory_Mode = true;
        const Message_Block block{c.Kind, c.Number, Message_Files::Report_Only, {"x"}, {}, c.Recording};
        Report_Message_Block(block);
        EXPECT_EQ(Run_Status.i_Error_Code, c.Code);
        EXPECT_EQ(Unit_Report.Memory_Lines.back(), c.Sentence);
        EXPECT_TRUE(Unit_Messages.Memory_Lines.empty());
    }
}

TEST_F(Message_Blocks, EachFileGetsItsOwnLines) {
    const Message_Block report_first{Message_Kind::Notice, 0, Message_Files::Report_Then_Messages, {"messages"},
                                     {"report"}};
    Write_Message_Block(report_first);
    EXPECT_EQ(Unit_Report.Memory_Lines, (Lines{"report"}));
    EXPECT_EQ(Unit_Messages.Memory_Lines, (Lines{"messages"}));
    const Message_Block console{Message_Kind::Runtime_Error, 2, Message_Files::Console_Only, {"", "c"}};
    Report_Message_Block(console);
    EXPECT_EQ(Unit_Console.Memory_Lines, (Lines{"", "c"}));
    EXPECT_EQ(Run_Status.i_Error_Code, 202);
}

TEST_F(Message_Blocks, AFileErrorGoesToTheConsoleAndToBothFiles) {
    const Message_Block file_error{Message_Kind::Runtime_Error, 18, Message_Files::Console_Messages_Report,
                                   {"File: {A}"}, {"Report file: {A}"}};
    Report_Message_Block(file_error, {"in.vin"});
    EXPECT_EQ(Unit_Console.Memory_Lines, (Lines{"File: in.vin"}));
    EXPECT_EQ(Unit_Messages.Memory_Lines, (Lines{"File: in.vin"}));
    EXPECT_EQ(Unit_Report.Memory_Lines,
              (Lines{"Report file: in.vin", "", "", "Veska ended prematurely due to runtime error number RUN00018"}));
    EXPECT_EQ(Run_Status.i_Error_Code, 218);
}

TEST_F(Message_Blocks, QuotesInTheTextAreWrittenAsTheyStand) {
    Write_Message_Lines(Unit_Report, {"Don't {I0}"}, {2});
    EXPECT_EQ(Unit_Report.Memory_Lines, (Lines{"Don't 2"}));
}

}  // namespace
