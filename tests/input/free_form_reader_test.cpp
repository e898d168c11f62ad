// The free-form reading model: statements over lines, separators, kinds of items, text lines and
// the Input Error 99 block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/free_form_reader.h"
#include "input/input_file.h"
#include "input/input_fixture.h"
#include "base/run_status.h"

namespace {

class Free_Form : public Input_Test {};

struct Three_Values {
    int First = -7;
    double Second = -7.0;
    double Third = -7.0;
};

TEST_F(Free_Form, CommasAndContinuationLinesReadAlike) {
    const char* const inputs[] = {
        "1, 2.5 ,3\nNEXT\n",
        "1 2.5\n3\nNEXT\n",
        "1,2.5,3\nNEXT\n",
        "1\t2.5\t3\nNEXT\n",
        "1,\n2.5,\n3\nNEXT\n",
        "1 2.5\n\n3\nNEXT\n",
        "1, 2.5 ,3 4\nNEXT\n",          // a fourth value is ignored
        "1 2.5 3 trailing remark\nNEXT\n",  // so is any text after the last value
        "1 2.5 3\r\nNEXT\r\n",
    };
    for (const char* input : inputs) {
        Use_Input(input);
        Three_Values v;
        EXPECT_TRUE(Read_Statement({v.First, v.Second, v.Third})) << input;
        EXPECT_EQ(v.First, 1) << input;
        EXPECT_EQ(v.Second, 2.5) << input;
        EXPECT_EQ(v.Third, 3.0) << input;
        EXPECT_EQ(Run_Status.i_Error_Code, 0) << input;
        // The next statement starts on the line after the last one used.
        EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"NEXT"})) << input;
    }
}

TEST_F(Free_Form, RealLiterals) {
    struct Case {
        const char* Text;
        double Value;
    };
    const Case cases[] = {
        {"7", 7.0},        {"-7", -7.0},      {"+7", 7.0},         {"2.5", 2.5},        {".5", 0.5},
        {"5.", 5.0},       {"1e-15", 1e-15},  {"1.5E+3", 1500.0},  {"2.54d-2", 0.0254}, {"-1.25D2", -125.0},
        {"1E3", 1000.0},   {"0.003", 0.003},  {"10.0000005", 10.0000005},
    };
    for (const Case& c : cases) {
        Use_Input(std::string(c.Text) + "\n");
        double value = -1.0;
        EXPECT_TRUE(Read_Statement({value})) << c.Text;
        EXPECT_EQ(value, c.Value) << c.Text;
    }
}

TEST_F(Free_Form, IntegerLiterals) {
    struct Case {
        const char* Text;
        int Value;
    };
    const Case cases[] = {{"40", 40}, {"-3", -3}, {"+12", 12}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}};
    for (const Case& c : cases) {
        Use_Input(std::string(c.Text) + "\n");
        int value = -1;
        EXPECT_TRUE(Read_Statement({value})) << c.Text;
        EXPECT_EQ(value, c.Value) << c.Text;
    }
}

TEST_F(Free_Form, BadValuesStopWithInputError99QuotingTheLine) {
    struct Case {
        const char* Line;
        bool Integer;  // read into an integer item, else a real item
    };
    const Case cases[] = {
        {"2.5", true},   {"2.", true},     {"1e3", true},      {"2147483648", true}, {"abc", true},
        {"abc", false},  {"1.2.3", false}, {"1e", false},      {"e5", false},        {".", false},
        {"3*0", false},  {"/", false},     {"NaN", false},     {"Infinity", false},  {"1e999", false},
        {", 5", false},  {"-", false},     {"1.5x", false},
    };
    for (const Case& c : cases) {
        Restart();
        Use_Input(std::string(c.Line) + "\nNEXT\n");
        int integer = 0;
        double real = 0.0;
        const bool read = c.Integer ? Read_Statement({integer}) : Read_Statement({real});
        EXPECT_FALSE(read) << c.Line;
        EXPECT_EQ(Run_Status.i_Error_Code, 199) << c.Line;
        EXPECT_TRUE(Has_Block(Report(), Error_99_Block(c.Line))) << c.Line;
        EXPECT_TRUE(Has_Block(Messages(), Error_99_Block(c.Line))) << c.Line;
        EXPECT_TRUE(Has_Line(Report(), "Veska ended prematurely due to input error number INP00099")) << c.Line;
    }
}

TEST_F(Free_Form, EmptyValueBetweenCommasIsRefused) {
    Use_Input("1,,3\n");
    Three_Values v;
    EXPECT_FALSE(Read_Statement({v.First, v.Second, v.Third}));
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    EXPECT_TRUE(Has_Block(Report(), Error_99_Block("1,,3")));
}

TEST_F(Free_Form, BadValueOnAContinuationLineQuotesThatLine) {
    Use_Input("1 2.5\n3x\n");
    Three_Values v;
    EXPECT_FALSE(Read_Statement({v.First, v.Second, v.Third}));
    EXPECT_TRUE(Has_Block(Report(), Error_99_Block("3x")));
}

TEST_F(Free_Form, EndOfFileQuotesAnEmptyLine) {
    const char* const inputs[] = {"", "1 2.5\n", "1\n\n\n"};
    for (const char* input : inputs) {
        Restart();
        Use_Input(input);
        Three_Values v;
        EXPECT_FALSE(Read_Statement({v.First, v.Second, v.Third})) << input;
        EXPECT_EQ(Run_Status.i_Error_Code, 199) << input;
        EXPECT_TRUE(Has_Block(Report(), Error_99_Block(""))) << input;
        EXPECT_TRUE(Has_Block(Messages(), Error_99_Block(""))) << input;
    }
}

TEST_F(Free_Form, ErrorBlockGoesToTheReportBeforeTheNotice) {
    Report_Unrecognized_Line("title");
    const auto block = Error_99_Block("title");
    std::vector<std::string> expected = block;
    expected.push_back("");
    expected.push_back("");
    expected.push_back("Veska ended prematurely due to input error number INP00099");
    EXPECT_EQ(Report(), expected);
    EXPECT_EQ(Messages(), block);
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
}

TEST_F(Free_Form, LongTextLinesAreCutTo256CharactersNumbersAreNot) {
    const std::string long_line = std::string(250, ' ') + "123456789";
    Use_Input(long_line + "\n" + long_line + "\n");
    std::string text;
    ASSERT_TRUE(Read_Text_Line(text));
    EXPECT_EQ(text, long_line.substr(0, 256));
    // Numbers are read from the whole line: the cut applies to text lines only.
    int value = 0;
    EXPECT_TRUE(Read_Statement({value}));
    EXPECT_EQ(value, 123456789);
}

TEST_F(Free_Form, TextLinesAreTakenAsTheyStand) {
    Use_Input("  Pile A, test 1  \r\n\nlast");
    std::string line;
    ASSERT_TRUE(Read_Text_Line(line));
    EXPECT_EQ(line, "  Pile A, test 1  ");
    ASSERT_TRUE(Read_Text_Line(line));
    EXPECT_EQ(line, "");
    ASSERT_TRUE(Read_Text_Line(line));
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(Read_Text_Line(line));
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

TEST_F(Free_Form, WordItemsTakeOneWord) {
    Use_Input("ACI318 remark\n  Eurocode2,AASHTO\n");
    std::string first, second;
    EXPECT_TRUE(Read_Statement({first}));
    EXPECT_TRUE(Read_Statement({second}));
    EXPECT_EQ(first, "ACI318");
    EXPECT_EQ(second, "Eurocode2");
}

TEST_F(Free_Form, TrailingBlanksAreRemovedForComparison) {
    EXPECT_EQ(Trimmed("TITLE   "), "TITLE");
    EXPECT_EQ(Trimmed(" TITLE"), " TITLE");
    EXPECT_EQ(Trimmed("TITLE\t"), "TITLE\t");
    EXPECT_EQ(Trimmed("    "), "");
}

TEST_F(Free_Form, HeaderWordUsesTheSameItems) {
    struct Case {
        const char* Input;
        const char* Word;
    };
    const Case cases[] = {
        {"DUZAVA11\n", "DUZAVA11"},         {"VEDOV-OZ some remark\r\n", "VEDOV-OZ"},
        {"\n  DUZAVA11,x\n", "DUZAVA11"},   {"DUZAVA11X\n", "DUZAVA11"},
        {"ABC\n", "ABC     "},              {"", "3       "},
        {"\n\n", "3       "},               {",DUZAVA11\n", "3       "},
    };
    for (const Case& c : cases) {
        Use_Input(c.Input);
        EXPECT_EQ(Read_Header_Word(), c.Word) << c.Input;
        EXPECT_EQ(Run_Status.i_Error_Code, 0) << c.Input;
    }
}

}  // namespace
