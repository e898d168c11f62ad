// The edit formatter against strings written by gfortran. Every expected string in the tables
// below was printed by tests/base/gfortran_reference.f90 (GNU Fortran 12.2) for the same edit
// descriptor and value, with the point and with DECIMAL='COMMA'; run it to reproduce them. A
// value the descriptor cannot hold is checked against what gfortran writes with the descriptor
// the fallback takes, named in its row.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "base/edit_format.h"
#include "support/reset_records.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct Real_Case {
    char Kind;  // 'F' or 'E'
    int Width;
    int Decimals;
    double Value;
    const char* Point;  // written with a decimal point
    const char* Comma;  // written with DECIMAL='COMMA'
};

// clang-format off
const Real_Case Real_Cases[] = {
    {'F', 6, 2, 0.125, "  0.12", "  0,12"},
    {'F', 6, 2, 0.375, "  0.38", "  0,38"},
    {'F', 6, 2, 2.675, "  2.67", "  2,67"},
    {'F', 6, 1, 0.15, "   0.1", "   0,1"},
    {'F', 6, 1, 0.25, "   0.2", "   0,2"},
    {'F', 6, 1, 0.35, "   0.3", "   0,3"},
    {'F', 3, 0, 0.5, " 0.", " 0,"},
    {'F', 3, 0, 1.5, " 2.", " 2,"},
    {'F', 3, 0, 2.5, " 2.", " 2,"},
    {'F', 0, 1, -12.25, "-12.2", "-12,2"},
    {'F', 11, 0, 1000.5, "      1000.", "      1000,"},
    {'F', 4, 2, 0.5, "0.50", "0,50"},
    {'F', 3, 2, 0.5, ".50", ",50"},
    {'F', 5, 2, -0.5, "-0.50", "-0,50"},
    {'F', 4, 2, -0.5, "-.50", "-,50"},
    {'F', 2, 0, 0.4, "0.", "0,"},
    {'F', 3, 0, -0.4, "-0.", "-0,"},
    {'F', 5, 2, 0.0, " 0.00", " 0,00"},
    {'F', 5, 2, -0.0, "-0.00", "-0,00"},
    {'F', 5, 2, -0.001, "-0.00", "-0,00"},
    {'F', 4, 2, -0.001, "-.00", "-,00"},
    {'F', 6, 2, 1e-300, "  0.00", "  0,00"},
    {'F', 6, 0, 1234.0, " 1234.", " 1234,"},
    {'F', 5, 0, 1234.0, "1234.", "1234,"},
    {'F', 0, 2, 0.5, ".50", ",50"},
    {'F', 0, 2, -0.5, "-.50", "-,50"},
    {'F', 0, 2, 0.0, ".00", ",00"},
    {'F', 0, 0, 0.0, "0.", "0,"},
    {'F', 0, 3, 1234.5678, "1234.568", "1234,568"},
    {'F', 11, 6, 1000.0, "1000.000000", "1000,000000"},
    {'F', 8, 3, -99.9999, "-100.000", "-100,000"},
    {'F', 40, 2, 1e30, "      1000000000000000019884624838656.00", "      1000000000000000019884624838656,00"},
    {'F', 25, 3, 123456789.123456789, "            123456789.123", "            123456789,123"},
    {'F', 6, 2, NaN, "   NaN", "   NaN"},
    {'F', 3, 1, NaN, "NaN", "NaN"},
    {'F', 0, 1, NaN, "NaN", "NaN"},
    {'F', 8, 1, Inf, "Infinity", "Infinity"},
    {'F', 7, 1, Inf, "    Inf", "    Inf"},
    {'F', 3, 1, Inf, "Inf", "Inf"},
    {'F', 9, 1, -Inf, "-Infinity", "-Infinity"},
    {'F', 8, 1, -Inf, "    -Inf", "    -Inf"},
    {'F', 4, 1, -Inf, "-Inf", "-Inf"},
    {'F', 0, 1, Inf, "Inf", "Inf"},
    {'F', 0, 1, -Inf, "-Inf", "-Inf"},
    {'E', 11, 4, 1234.5678, " 0.1235E+04", " 0,1235E+04"},
    {'E', 11, 4, -1234.5678, "-0.1235E+04", "-0,1235E+04"},
    {'E', 10, 4, 1234.5678, "0.1235E+04", "0,1235E+04"},
    {'E', 9, 4, 1234.5678, ".1235E+04", ",1235E+04"},
    {'E', 10, 4, -1234.5678, "-.1235E+04", "-,1235E+04"},
    {'E', 11, 4, 1234.5, " 0.1234E+04", " 0,1234E+04"},
    {'E', 11, 4, 0.0, " 0.0000E+00", " 0,0000E+00"},
    {'E', 11, 4, -0.0, "-0.0000E+00", "-0,0000E+00"},
    {'E', 10, 4, 0.0, "0.0000E+00", "0,0000E+00"},
    {'E', 9, 4, 0.0, ".0000E+00", ",0000E+00"},
    {'E', 11, 4, 0.99996, " 0.1000E+01", " 0,1000E+01"},
    {'E', 11, 4, 0.99994, " 0.9999E+00", " 0,9999E+00"},
    {'E', 11, 4, -0.99996, "-0.1000E+01", "-0,1000E+01"},
    {'E', 6, 1, 0.96, ".1E+01", ",1E+01"},
    {'E', 11, 4, 1e98, " 0.1000E+99", " 0,1000E+99"},
    {'E', 11, 4, 1e99, " 0.1000+100", " 0,1000+100"},
    {'E', 11, 4, 9.99996e99, " 0.1000+101", " 0,1000+101"},
    {'E', 11, 4, 1e200, " 0.1000+201", " 0,1000+201"},
    {'E', 11, 4, -1e200, "-0.1000+201", "-0,1000+201"},
    {'E', 10, 4, -1e200, "-.1000+201", "-,1000+201"},
    {'E', 11, 4, 1e-99, " 0.1000E-98", " 0,1000E-98"},
    {'E', 11, 4, 1e-100, " 0.1000E-99", " 0,1000E-99"},
    {'E', 11, 4, 1e-101, " 0.1000-100", " 0,1000-100"},
    {'E', 11, 4, 1e-300, " 0.1000-299", " 0,1000-299"},
    {'E', 12, 5, 4.9406564584124654e-324, " 0.49407-323", " 0,49407-323"},
    {'E', 15, 7, 123.456, "  0.1234560E+03", "  0,1234560E+03"},
    {'E', 15, 7, -1e-5, " -0.1000000E-04", " -0,1000000E-04"},
    {'E', 12, 5, 5e-6, " 0.50000E-05", " 0,50000E-05"},
    {'E', 9, 2, 1e7, " 0.10E+08", " 0,10E+08"},
    {'E', 11, 4, NaN, "        NaN", "        NaN"},
    {'E', 11, 4, Inf, "   Infinity", "   Infinity"},
    {'E', 11, 4, -Inf, "  -Infinity", "  -Infinity"},
    {'E', 8, 1, Inf, "Infinity", "Infinity"},
    {'E', 7, 1, Inf, "    Inf", "    Inf"},
    {'F', 90, 75, 0.1, "             0.100000000000000005551115123125782702118158340454101562500000000000000000000", "             0,100000000000000005551115123125782702118158340454101562500000000000000000000"},
    {'F', 90, 75, -2.5, "            -2.500000000000000000000000000000000000000000000000000000000000000000000000000", "            -2,500000000000000000000000000000000000000000000000000000000000000000000000000"},
};

// Values the descriptor cannot hold, where gfortran writes asterisks: each takes the next form
// that fits. Every expected string was printed by gfortran_reference.f90 with the descriptor in
// the fifth column given to gfortran (its function fitting() finds that descriptor by trying
// each step of the fallback in gfortran).
struct Fallback_Case {
    char Kind;  // 'F' or 'E'
    int Width;
    int Decimals;
    double Value;
    const char* Given;  // the descriptor gfortran was given
    const char* Point;
    const char* Comma;
};

const Fallback_Case Fallback_Cases[] = {
    {'F', 11, 6, -1000.0, "F11.5", "-1000.00000", "-1000,00000"},
    {'F', 15, 10, -1000.0, "F15.9", "-1000.000000000", "-1000,000000000"},
    {'F', 15, 10, 12345.0, "F15.9", "12345.000000000", "12345,000000000"},
    {'F', 13, 8, -1000.0, "F13.7", "-1000.0000000", "-1000,0000000"},
    {'F', 9, 4, -1000.0, "F9.3", "-1000.000", "-1000,000"},
    {'F', 7, 3, -99.9999, "F7.2", "-100.00", "-100,00"},
    {'F', 3, 2, -0.5, "F3.1", "-.5", "-,5"},
    {'F', 3, 2, -0.001, "F3.1", "-.0", "-,0"},
    {'F', 2, 2, 0.5, "F2.1", ".5", ",5"},
    {'F', 11, 6, 1e9, "F11.0", "1000000000.", "1000000000,"},
    {'F', 11, 6, -1e9, "E11.4", "-0.1000E+10", "-0,1000E+10"},
    {'F', 11, 0, -1e20, "E11.4", "-0.1000E+21", "-0,1000E+21"},
    {'F', 10, 3, 1e30, "E10.3", " 0.100E+31", " 0,100E+31"},
    {'F', 15, 2, 1e20, "E15.8", " 0.10000000E+21", " 0,10000000E+21"},
    {'F', 15, 2, -1e200, "E15.8", "-0.10000000+201", "-0,10000000+201"},
    {'F', 8, 3, -1e20, "E8.1", "-0.1E+21", "-0,1E+21"},
    {'F', 7, 2, -1e20, "E7.1", "-.1E+21", "-,1E+21"},
    {'F', 7, 2, 1e20, "E7.2", ".10E+21", ",10E+21"},
    {'F', 6, 1, 1e20, "E6.1", ".1E+21", ",1E+21"},
    {'F', 5, 2, 1e20, "E6.1", ".1E+21", ",1E+21"},
    {'F', 4, 0, 1234.0, "E6.1", ".1E+04", ",1E+04"},
    {'F', 1, 0, 0.4, "E6.1", ".4E+00", ",4E+00"},
    {'F', 2, 1, NaN, "E3.1", "NaN", "NaN"},
    {'F', 2, 1, Inf, "E3.1", "Inf", "Inf"},
    {'F', 3, 1, -Inf, "E4.1", "-Inf", "-Inf"},
    {'E', 9, 4, -1234.5678, "E9.3", "-.123E+04", "-,123E+04"},
    {'E', 9, 4, -1e200, "E9.3", "-.100+201", "-,100+201"},
    {'E', 5, 1, -1234.5678, "E7.1", "-.1E+04", "-,1E+04"},
    {'E', 3, 1, -Inf, "E4.1", "-Inf", "-Inf"},
};

struct Integer_Case {
    int Width;
    long long Value;
    const char* Expected;
};

const Integer_Case Integer_Cases[] = {
    {5, 42, "   42"},
    {5, -42, "  -42"},
    {5, 0, "    0"},
    {3, -12, "-12"},
    {3, 999, "999"},
    {1, 0, "0"},
    {0, -5, "-5"},
    {0, 0, "0"},
    {0, 1234567, "1234567"},
    {10, 2147483647, "2147483647"},
    {11, -2147483648, "-2147483648"},
};

// Integers too wide for Iw, as gfortran writes them with I0.
struct Integer_Fallback_Case {
    int Width;
    long long Value;
    const char* Given;
    const char* Expected;
};

const Integer_Fallback_Case Integer_Fallback_Cases[] = {
    {2, -12, "I0", "-12"},
    {3, 1000, "I0", "1000"},
    {1, -1, "I0", "-1"},
    {10, -2147483648, "I0", "-2147483648"},
};

// Reals in an integer field: beyond every integer as gfortran writes the fallback of a fixed
// field of that width (here E10.3), not finite as gfortran writes F5.0 and E3.1.
struct Real_In_Integer_Case {
    const char* Format;
    double Value;
    const char* Expected;
};

const Real_In_Integer_Case Real_In_Integer_Cases[] = {
    {"(I10)", 1e20, " 0.100E+21"},
    {"(I5)", Inf, "  Inf"},
    {"(I2)", NaN, "NaN"},
};

struct Text_Case {
    int Width;  // -1: A without a width
    const char* Text;
    const char* Expected;
};

const Text_Case Text_Cases[] = {
    {5, "ab", "   ab"},
    {2, "abcdef", "ab"},
    {6, "abcdef", "abcdef"},
    {10, "", "          "},
    {10, "   Depth  ", "   Depth  "},
    {-1, "abc", "abc"},
    {-1, " a b ", " a b "},
};

struct Write_Step {
    std::string Format;
    std::vector<Edit_Value> Values;
};

// A sequence of writes to one file, then a write of "<end>" with "(A)", so that a line left
// open shows as the marker at its end; Lines is the file's content.
struct Line_Case {
    const char* Name;
    bool Comma;
    std::vector<Write_Step> Writes;
    std::vector<std::string> Lines;
};

const std::vector<Line_Case> Line_Cases = {
    {"two_fields", false, {{"(I5,I5)", {1, 2}}},
     {"    1    2", "<end>"}},
    {"fewer_values_end_the_line", false, {{"(4I5,T120,A)", {1, 2, 3}}},
     {"    1    2    3", "<end>"}},
    {"label_from_column_120", false, {{"(4I5,T120,A)", {1, 2, 3, 4, "Line 9 : four counts"}}},
     {"    1    2    3    4                                                                                                   Line 9 : four counts", "<end>"}},
    {"blank_text_blank", false, {{"(/,A,/)", {"text"}}},
     {"", "text", "", "<end>"}},
    {"empty_format", false, {{"()", {}}},
     {"", "<end>"}},
    {"hyphens", false, {{"(80('-'))", {}}},
     {"--------------------------------------------------------------------------------", "<end>"}},
    {"group_with_literals", false, {{"(2(I3,'x'),A)", {1, 2, "end"}}},
     {"  1x  2xend", "<end>"}},
    {"nested_groups", false, {{"(2(A,2(I2)))", {"a", 1, 2, "b", 3, 4}}},
     {"a 1 2b 3 4", "<end>"}},
    {"reversion_to_start", false, {{"('head',3I4)", {1, 2, 3, 4, 5, 6, 7}}},
     {"head   1   2   3", "head   4   5   6", "head   7", "<end>"}},
    {"reversion_to_last_group", false, {{"(A,2(I3,I3))", {"x", 1, 2, 3, 4, 5, 6}}},
     {"x  1  2  3  4", "  5  6", "<end>"}},
    {"reversion_keeps_group_count", false, {{"(A,2(I3))", {"x", 1, 2, 3, 4, 5}}},
     {"x  1  2", "  3  4", "  5", "<end>"}},
    {"reversion_then_rest", false, {{"(I2,(I3,I3),I4)", {1, 2, 3, 4, 5, 6, 7}}},
     {" 1  2  3   4", "  5  6   7", "<end>"}},
    {"reversion_with_slash", false, {{"(I3,/,I3)", {1, 2, 3}}},
     {"  1", "  2", "  3", "", "<end>"}},
    {"tabs_and_skips", false, {{"(A,T10,A,TR2,A,3X,A)", {"ab", "cd", "ef", "gh"}}},
     {"ab       cd  ef   gh", "<end>"}},
    {"tab_back_overwrites", false, {{"(A,T3,A)", {"abcdef", "XY"}}},
     {"abXYef", "<end>"}},
    {"tab_left", false, {{"(A,TL2,A)", {"abcd", "XY"}}},
     {"abXY", "<end>"}},
    {"tab_past_end_then_literal", false, {{"(A,T6,'x')", {"ab"}}},
     {"ab   x", "<end>"}},
    {"trailing_skip_writes_nothing", false, {{"(A,5X)", {"ab"}}},
     {"ab", "<end>"}},
    {"double_slash", false, {{"(A,//,A)", {"a", "b"}}},
     {"a", "", "b", "<end>"}},
    {"trailing_slash", false, {{"(A,/)", {"a"}}},
     {"a", "", "<end>"}},
    {"doubled_quote", false, {{"('it''s',A)", {"x"}}},
     {"it'sx", "<end>"}},
    {"literal_after_last_value", false, {{"(I5,' units',I5,' more')", {1}}},
     {"    1 units", "<end>"}},
    {"colon_stops", false, {{"(I5,:,' units')", {1}}},
     {"    1", "<end>"}},
    {"label_number", false, {{"('Case ',I0)", {12}}},
     {"Case 12", "<end>"}},
    {"many_items_reversion_past_them", false, {{"(I2,'a',I2,'b',I2,'c',I2,'d',I2,'e',I2,'f',I2,'g',I2,'h',I2,'i',I2,'j',I2,'k',I2,'l',2(I2,'z'))", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}},
     {" 1a 2b 3c 4d 5e 6f 7g 8h 9i10j11k12l13z14z", "15z", "<end>"}},
    {"plot_record", false, {{"(I5,E15.7,I3,T120,A)", {3, 1234.5678, 1, "Line 9 : a record"}}},
     {"    3  0.1234568E+04  1                                                                                                Line 9 : a record", "<end>"}},
    {"dollar_continues", false, {{"(A,$)", {"abc"}}, {"(A)", {"def"}}},
     {"abcdef", "<end>"}},
    {"dollar_left_open", false, {{"(A,$)", {"abc"}}},
     {"abc<end>"}},
    {"dollar_tab_from_write_start", false, {{"(A,$)", {"abc"}}, {"(T5,A)", {"X"}}},
     {"abc    X", "<end>"}},
    {"dollar_tab_left_limit", false, {{"(A,$)", {"abcdef"}}, {"(TL3,A)", {"X"}}},
     {"abcdefX", "<end>"}},
    {"dollar_tab_one", false, {{"(A,$)", {"abcdef"}}, {"(T1,A)", {"X"}}},
     {"abcdefX", "<end>"}},
    {"dollar_three_writes", false, {{"(A,T10,A,$)", {"ab", "cd"}}, {"(T3,A,$)", {"x"}}, {"(T2,A)", {"y"}}},
     {"ab       cd  x y", "<end>"}},
    {"dollar_trailing_skip", false, {{"(A,3X,$)", {"ab"}}, {"(A)", {"c"}}},
     {"abc", "<end>"}},
    {"dollar_trailing_tab", false, {{"(A,T10,$)", {"ab"}}, {"(A)", {"c"}}},
     {"abc", "<end>"}},
    {"dollar_ended_by_empty_write", false, {{"(A,$)", {"abc"}}, {"()", {}}},
     {"abc", "<end>"}},
    {"empty_write_twice", false, {{"(A,$)", {"abc"}}, {"()", {}}, {"()", {}}},
     {"abc", "", "<end>"}},
    {"dollar_not_reached_without_values", false, {{"(I5,$)", {}}, {"(A)", {"x"}}},
     {"", "x", "<end>"}},
    {"dollar_not_reached", false, {{"(I3,A,$)", {1}}},
     {"  1", "<end>"}},
    {"dollar_then_stop", false, {{"(I3,$,I3)", {1}}},
     {"  1<end>"}},
    {"dollar_reversion_same_line", false, {{"(2I3,$)", {1, 2, 3, 4, 5}}},
     {"  1  2  3  4  5<end>"}},
    {"dollar_suppresses_slash", false, {{"(A,$,/,A)", {"a", "b"}}},
     {"ab<end>"}},
    {"slash_after_open_line", false, {{"(A,$)", {"abc"}}, {"(/,A)", {"x"}}},
     {"abc", "x", "<end>"}},
    {"tab_after_slash_from_column_one", false, {{"(A,$)", {"ab"}}, {"(A,/,T3,A)", {"c", "d"}}},
     {"abc", "  d", "<end>"}},
    {"comma_fields", true, {{"(F8.3,E12.4,I4)", {1.5, -0.00125, 7}}},
     {"   1,500 -0,1250E-02   7", "<end>"}},
    {"comma_dollar", true, {{"(F6.2,$)", {0.5}}, {"(F6.2)", {-0.25}}},
     {"  0,50 -0,25", "<end>"}},
};
// clang-format on

std::string Descriptor(char kind, int width, int decimals) {
    return "(" + std::string(1, kind) + std::to_string(width) + "." + std::to_string(decimals) + ")";
}

std::string Real_Field(const Real_Case& c, Decimal_Symbol symbol) {
    return c.Kind == 'F' ? Format_Fixed_Field(c.Value, c.Width, c.Decimals, symbol)
                         : Format_Exponent_Field(c.Value, c.Width, c.Decimals, symbol);
}

class Edit_Format : public ::testing::Test {
protected:
    void SetUp() override { Reset_All_Records(); }
};

TEST_F(Edit_Format, RealFieldsAsGfortranWritesThem) {
    for (const Real_Case& c : Real_Cases) {
        const std::string format = Descriptor(c.Kind, c.Width, c.Decimals);
        SCOPED_TRACE(format + " of " + std::to_string(c.Value));
        EXPECT_EQ(Real_Field(c, Decimal_Symbol::Point), c.Point);
        EXPECT_EQ(Real_Field(c, Decimal_Symbol::Comma), c.Comma);
        EXPECT_EQ(Format_Text(format, {c.Value}), c.Point);
        const Edit_Result comma = Format_Edit(format, {c.Value}, Decimal_Symbol::Comma);
        EXPECT_EQ(comma.Lines, std::vector<std::string>{c.Comma});
        EXPECT_FALSE(comma.Line_Left_Open);
    }
}

TEST_F(Edit_Format, IntegerFieldsAsGfortranWritesThem) {
    for (const Integer_Case& c : Integer_Cases) {
        const std::string format = "(I" + std::to_string(c.Width) + ")";
        SCOPED_TRACE(format + " of " + std::to_string(c.Value));
        EXPECT_EQ(Format_Integer_Field(c.Value, c.Width), c.Expected);
        EXPECT_EQ(Format_Text(format, {c.Value}), c.Expected);
    }
}

TEST_F(Edit_Format, ValuesThatDoNotFitTakeTheNextFormThatFits) {
    for (const Fallback_Case& c : Fallback_Cases) {
        const std::string format = Descriptor(c.Kind, c.Width, c.Decimals);
        SCOPED_TRACE(format + " of " + std::to_string(c.Value) + " as " + c.Given);
        auto field = [&c](Decimal_Symbol symbol) {
            return c.Kind == 'F' ? Format_Fixed_Field(c.Value, c.Width, c.Decimals, symbol)
                                 : Format_Exponent_Field(c.Value, c.Width, c.Decimals, symbol);
        };
        const std::string point = field(Decimal_Symbol::Point);
        const std::string comma = field(Decimal_Symbol::Comma);
        EXPECT_EQ(point, c.Point);
        EXPECT_EQ(comma, c.Comma);
        EXPECT_EQ(Format_Text(format, {c.Value}), c.Point);
        EXPECT_EQ(Format_Edit(format, {c.Value}, Decimal_Symbol::Comma).Lines, std::vector<std::string>{c.Comma});
        EXPECT_EQ(point.find('*'), std::string::npos);
    }
    for (const Integer_Fallback_Case& c : Integer_Fallback_Cases) {
        const std::string format = "(I" + std::to_string(c.Width) + ")";
        SCOPED_TRACE(format + " of " + std::to_string(c.Value));
        EXPECT_EQ(Format_Integer_Field(c.Value, c.Width), c.Expected);
        EXPECT_EQ(Format_Text(format, {c.Value}), c.Expected);
    }
    for (const Real_In_Integer_Case& c : Real_In_Integer_Cases) {
        SCOPED_TRACE(std::string(c.Format) + " of " + std::to_string(c.Value));
        EXPECT_EQ(Format_Text(c.Format, {c.Value}), c.Expected);
    }
    // A field that moves, in a line: the text after a widened field keeps its own width.
    EXPECT_EQ(Format_Text("(I3,I3)", {12345, 1}), "12345  1");
}

TEST_F(Edit_Format, TextFieldsAsGfortranWritesThem) {
    for (const Text_Case& c : Text_Cases) {
        const std::string format = c.Width < 0 ? "(A)" : "(A" + std::to_string(c.Width) + ")";
        SCOPED_TRACE(format + " of '" + c.Text + "'");
        EXPECT_EQ(Format_Text(format, {c.Text}), c.Expected);
    }
}

TEST_F(Edit_Format, LinesAsGfortranWritesThem) {
    for (const Line_Case& c : Line_Cases) {
        SCOPED_TRACE(c.Name);
        Unit_Report = {};
        Unit_Report.Memory_Mode = true;
        Unit_Report.Symbol = c.Comma ? Decimal_Symbol::Comma : Decimal_Symbol::Point;
        for (const Write_Step& step : c.Writes) Write_Formatted_List(Unit_Report, step.Format, step.Values);
        Write_Formatted(Unit_Report, "(A)", {"<end>"});
        EXPECT_EQ(Unit_Report.Memory_Lines, c.Lines);
        EXPECT_FALSE(Unit_Report.Has_Open_Line);
    }
}

// The same rules seen through Format_Edit itself: the line it leaves open, and a write going on
// from a line an earlier write left open.
TEST_F(Edit_Format, OpenLineAndContinuation) {
    const Edit_Result open = Format_Edit("(A,I3,$)", {"n =", 5}, Decimal_Symbol::Point);
    EXPECT_EQ(open.Lines, std::vector<std::string>{"n =  5"});
    EXPECT_TRUE(open.Line_Left_Open);

    const Edit_Result go_on = Format_Edit("(T5,A)", {"X"}, Decimal_Symbol::Point, "abc");
    EXPECT_EQ(go_on.Lines, std::vector<std::string>{"abc    X"});
    EXPECT_FALSE(go_on.Line_Left_Open);

    const Edit_Result stopped = Format_Edit("(I3,A,$)", {1}, Decimal_Symbol::Point);
    EXPECT_EQ(stopped.Lines, std::vector<std::string>{"  1"});
    EXPECT_FALSE(stopped.Line_Left_Open);

    EXPECT_EQ(Format_Text("(A,/,A)", {"a", "b"}), "a\nb");
}

// A unit that is not open swallows its writes and keeps no open line.
TEST_F(Edit_Format, ClosedUnitWritesNothing) {
    Write_Formatted(Unit_Report, "(A,$)", {"abc"});
    EXPECT_FALSE(Unit_Report.Has_Open_Line);
    EXPECT_TRUE(Unit_Report.Memory_Lines.empty());
}

// The host's numeric locale must not reach a field: only the unit's decimal symbol decides.
// Run under a locale whose C library writes a decimal comma, where one is installed.
TEST_F(Edit_Format, FieldsDoNotFollowTheHostLocale) {
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char* const comma_locales[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"};
    const char* chosen = nullptr;
    for (const char* name : comma_locales) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    EXPECT_STREQ(probe, "0,5") << chosen << " does not write a decimal comma";
    for (const Real_Case& c : Real_Cases) {
        SCOPED_TRACE(Descriptor(c.Kind, c.Width, c.Decimals) + " under " + chosen);
        EXPECT_EQ(Real_Field(c, Decimal_Symbol::Point), c.Point);
        EXPECT_EQ(Real_Field(c, Decimal_Symbol::Comma), c.Comma);
    }
    EXPECT_EQ(Format_Text("(I0,F8.3,E12.4)", {-1234567, 1.5, -0.00125}), "-1234567   1.500 -0.1250E-02");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
