// The free-form reading of the input file: statements of blank- or comma-separated values that
// may run over several lines, whole text lines, and the Input Error 99 block for any line the
// reader cannot take. Reads Unit_Input; records the code of that block.
#include "input/free_form_reader.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>

#include "input/input_errors.h"
#include "input/input_file.h"

namespace {

bool Is_Blank_Char(char c) { return c == ' ' || c == '\t'; }
bool Is_Separator(char c) { return Is_Blank_Char(c) || c == ','; }
bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// Walks the values of the lines of one statement. The comma state carries from line to line, so
// "1," followed by a line "2" reads as "1, 2", while two commas with nothing between them are
// an empty value.
struct Value_Scanner {
    std::string_view Line;
    std::size_t Position = 0;
    bool Comma_Pending = false;  // a comma was passed and no value has followed it yet
    bool Any_Value = false;      // a value of this statement was taken already

    enum class Step { Value, End_Of_Line, Empty_Value };

    Step Next(std::string_view& value) {
        while (Position < Line.size()) {
            const char c = Line[Position];
            if (Is_Blank_Char(c)) {
                ++Position;
            } else if (c == ',') {
                if (Comma_Pending || !Any_Value) return Step::Empty_Value;
                Comma_Pending = true;
                ++Position;
            } else {
                const std::size_t start = Position;
                while (Position < Line.size() && !Is_Separator(Line[Position])) ++Position;
                value = Line.substr(start, Position - start);
                Comma_Pending = false;
                Any_Value = true;
                return Step::Value;
            }
        }
        return Step::End_Of_Line;
    }
};

// An integer literal: an optional sign and digits, within the 32-bit range.
bool Parse_Integer(std::string_view text, int& result) {
    std::size_t k = 0;
    bool negative = false;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) negative = text[k++] == '-';
    if (k == text.size()) return false;
    long long value = 0;
    for (; k < text.size(); ++k) {
        if (!Is_Digit(text[k])) return false;
        value = value * 10 + (text[k] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return false;
    result = static_cast<int>(value);
    return true;
}

// A real literal: optional sign, digits with an optional decimal point (at least one digit),
// optional exponent E, e, D or d with an optional sign and at least one digit.
bool Parse_Real(std::string_view text, double& result) {
    std::string normal;
    std::size_t k = 0;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
        if (text[k] == '-') normal.push_back('-');
        ++k;
    }
    int mantissa_digits = 0;
    while (k < text.size() && Is_Digit(text[k])) {
        normal.push_back(text[k++]);
        ++mantissa_digits;
    }
    if (k < text.size() && text[k] == '.') {
        normal.push_back(text[k++]);
        while (k < text.size() && Is_Digit(text[k])) {
            normal.push_back(text[k++]);
            ++mantissa_digits;
        }
    }
    if (mantissa_digits == 0) return false;
    if (k < text.size() && (text[k] == 'E' || text[k] == 'e' || text[k] == 'D' || text[k] == 'd')) {
        normal.push_back('e');
        ++k;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) normal.push_back(text[k++]);
        int exponent_digits = 0;
        while (k < text.size() && Is_Digit(text[k])) {
            normal.push_back(text[k++]);
            ++exponent_digits;
        }
        if (exponent_digits == 0) return false;
    }
    if (k != text.size()) return false;
    double value = 0.0;
    const auto outcome = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (outcome.ec != std::errc() || outcome.ptr != normal.data() + normal.size()) return false;
    if (!std::isfinite(value)) return false;
    result = value;
    return true;
}

bool Store_Value(const Free_Item& item, std::string_view text) {
    switch (item.Item_Kind) {
        case Free_Item::Kind::Integer:
            return Parse_Integer(text, *item.Integer);
        case Free_Item::Kind::Real:
            return Parse_Real(text, *item.Real);
        case Free_Item::Kind::Word:
            *item.Word = std::string(text);
            return true;
    }
    return false;
}

std::string Cut_Line(const std::string& line) {
    return line.size() > static_cast<std::size_t>(Input_Line_Length) ? line.substr(0, Input_Line_Length) : line;
}

}  // namespace

Statement_Result Scan_Statement(std::initializer_list<Free_Item> items, std::string& line) {
    line.clear();
    if (items.size() == 0) {
        // A statement without items still takes its line.
        if (!Read_Text_Line(line)) return Statement_Result::End_Of_File;
        return Statement_Result::Read;
    }
    Value_Scanner scanner;
    std::string current;
    bool have_line = false;
    for (const Free_Item& item : items) {
        for (;;) {
            if (!have_line) {
                // Numbers may stand anywhere on a line: only text items and keyword lines are
                // cut to 256 characters.
                if (!Platform_Read_Line(Unit_Input, current)) {
                    line.clear();
                    return Statement_Result::End_Of_File;
                }
                have_line = true;
                scanner.Line = current;
                scanner.Position = 0;
            }
            std::string_view value;
            const Value_Scanner::Step step = scanner.Next(value);
            if (step == Value_Scanner::Step::End_Of_Line) {
                have_line = false;
                continue;
            }
            if (step == Value_Scanner::Step::Empty_Value || !Store_Value(item, value)) {
                line = current;
                return Statement_Result::Bad_Value;
            }
            break;
        }
    }
    line = current;
    return Statement_Result::Read;
}

bool Read_Statement(std::initializer_list<Free_Item> items) {
    std::string line;
    const Statement_Result result = Scan_Statement(items, line);
    if (result == Statement_Result::Read) return true;
    Report_Unrecognized_Line(result == Statement_Result::End_Of_File ? std::string() : line);
    return false;
}

bool Read_Text_Line(std::string& line) {
    std::string whole;
    if (!Platform_Read_Line(Unit_Input, whole)) {
        line.clear();
        return false;
    }
    line = Cut_Line(whole);
    return true;
}

void Report_Unrecognized_Line(const std::string& line) {
    std::string quoted = Cut_Line(line);
    quoted.resize(Input_Line_Length, ' ');
    Report_Message_Block(Input_Errors.Error_99, {quoted});
}

