// Interpreter of the edit notation. Numbers are rounded from their exact binary value, ties to
// even, exactly as the Fortran runtime the layouts were made with, so each printed digit matches
// that runtime. The digits come from std::to_chars, which never looks at the C locale: a host
// whose LC_NUMERIC writes a decimal comma cannot change a field; only the unit's decimal symbol
// does.
#include "base/edit_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

enum class Item_Type { Int, Fixed, Expo, Text, Logical, Literal, Tab, Tab_Right, Tab_Left, Slash, Dollar, Colon, Group };

// A layout is kept flat, a group followed by its own items, so that parsing the layout of a
// table line (done again for every line) allocates nothing for a usual layout.
struct Item {
    Item_Type Type;
    int Repeat = 1;
    int Width = -1;     // -1: no width given (A alone)
    int Decimals = 0;
    std::string_view Literal;   // a quoted text as it stands in the layout, its doubled quotes doubled
    char Quote = 0;             // the quote of Literal
    std::size_t Group_End = 0;  // a group: the index after its last item
};

// The items of a layout: on the stack up to a usual count, on the heap beyond it.
class Item_List {
public:
    std::size_t Size() const { return Count; }
    Item& operator[](std::size_t k) { return k < Local.size() ? Local[k] : More[k - Local.size()]; }
    const Item& operator[](std::size_t k) const { return k < Local.size() ? Local[k] : More[k - Local.size()]; }
    // The index after item k, past its own items for a group.
    std::size_t After(std::size_t k) const {
        const Item& item = (*this)[k];
        return item.Type == Item_Type::Group ? item.Group_End : k + 1;
    }
    void Push(const Item& item) {
        if (Count < Local.size()) Local[Count] = item;
        else More.push_back(item);
        ++Count;
    }

private:
    std::array<Item, 24> Local;
    std::vector<Item> More;
    std::size_t Count = 0;
};

// A malformed layout is a defect of the engine's own code: stop at once and say which.
[[noreturn]] void Bad_Format(std::string_view format, const char* why) {
    std::fprintf(stderr, "Veska internal fault: bad edit format %.*s: %s\n", static_cast<int>(format.size()),
                 format.data(), why);
    std::abort();
}

struct Parser {
    std::string_view Source;
    std::size_t Pos;
    Item_List& Items;

    void Skip_Blanks() {
        while (Pos < Source.size() && (Source[Pos] == ' ' || Source[Pos] == ',')) ++Pos;
    }
    bool At_Digit() const { return Pos < Source.size() && Source[Pos] >= '0' && Source[Pos] <= '9'; }
    int Number() {
        // No layout of the engine needs a count or width near this; a larger one is a typo.
        constexpr int Largest = 100000;
        int n = 0;
        while (At_Digit()) {
            n = n * 10 + (Source[Pos++] - '0');
            if (n > Largest) Bad_Format(Source, "count or width too large");
        }
        return n;
    }
    char Upper() const {
        char c = Source[Pos];
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }

    // Parses items up to the matching ")" (consumed) or the end.
    void List() {
        for (;;) {
            Skip_Blanks();
            if (Pos >= Source.size()) return;
            if (Source[Pos] == ')') {
                ++Pos;
                return;
            }
            int repeat = 1;
            bool has_repeat = false;
            if (At_Digit()) {
                repeat = Number();
                has_repeat = true;
                Skip_Blanks();
            }
            if (Pos >= Source.size()) Bad_Format(Source, "ends after a count");
            Item item{};
            item.Repeat = repeat;
            const char c = Upper();
            if (c == '(') {
                ++Pos;
                item.Type = Item_Type::Group;
                const std::size_t group = Items.Size();
                Items.Push(item);
                List();
                Items[group].Group_End = Items.Size();
                continue;
            } else if (c == '\'' || c == '"') {
                const char quote = Source[Pos++];
                item.Type = Item_Type::Literal;
                item.Quote = quote;
                const std::size_t first = Pos;
                for (;;) {
                    if (Pos >= Source.size()) Bad_Format(Source, "open quote");
                    if (Source[Pos] == quote) {
                        if (Pos + 1 < Source.size() && Source[Pos + 1] == quote) {
                            Pos += 2;
                            continue;
                        }
                        break;
                    }
                    ++Pos;
                }
                item.Literal = Source.substr(first, Pos - first);
                ++Pos;
            } else if (c == 'X') {
                ++Pos;
                item.Type = Item_Type::Tab_Right;
                item.Width = repeat;
                item.Repeat = 1;
            } else if (c == '/') {
                ++Pos;
                item.Type = Item_Type::Slash;
            } else if (c == '$') {
                ++Pos;
                item.Type = Item_Type::Dollar;
            } else if (c == ':') {
                ++Pos;
                item.Type = Item_Type::Colon;
            } else if (c == 'T') {
                ++Pos;
                item.Type = Item_Type::Tab;
                if (Pos < Source.size() && (Upper() == 'R' || Upper() == 'L')) {
                    item.Type = Upper() == 'R' ? Item_Type::Tab_Right : Item_Type::Tab_Left;
                    ++Pos;
                }
                if (!At_Digit()) Bad_Format(Source, "tab without a column");
                item.Width = Number();
            } else if (c == 'I' || c == 'F' || c == 'E' || c == 'A' || c == 'L') {
                ++Pos;
                item.Type = c == 'I'   ? Item_Type::Int
                            : c == 'F' ? Item_Type::Fixed
                            : c == 'E' ? Item_Type::Expo
                            : c == 'A' ? Item_Type::Text
                                       : Item_Type::Logical;
                if (At_Digit()) item.Width = Number();
                if ((c == 'F' || c == 'E') && item.Width < 0) Bad_Format(Source, "real field without width");
                if ((c == 'I' || c == 'L') && item.Width < 0) Bad_Format(Source, "field without width");
                if (Pos < Source.size() && Source[Pos] == '.') {
                    ++Pos;
                    item.Decimals = Number();
                } else if (c == 'F' || c == 'E') {
                    Bad_Format(Source, "real field without decimals");
                }
            } else {
                Bad_Format(Source, "unknown edit descriptor");
            }
            (void)has_repeat;
            Items.Push(item);
        }
    }
};

void Parse(std::string_view format, Item_List& items) {
    Parser p{format, 0, items};
    p.Skip_Blanks();
    if (p.Pos < format.size() && format[p.Pos] == '(') ++p.Pos;
    p.List();
}

// Width 0 is the free form (I0, F0.d): the text as it stands. A text wider than its field is
// kept whole: the callers choose a form that fits before they get here, and only their last
// resort, a value no form of the width can hold, widens the field.
std::string Right_Justify(const std::string& body, int width) {
    if (width <= 0 || static_cast<int>(body.size()) >= width) return body;
    return std::string(static_cast<std::size_t>(width) - body.size(), ' ') + body;
}

bool Fits(const std::string& text, int width) { return width <= 0 || static_cast<int>(text.size()) <= width; }

// Not-a-number and infinities as the Fortran runtime writes them in a real field: "NaN" from 3
// columns; "Infinity" where it fits with its sign, "Inf" where only that does, and the short
// form in a free-width field. A field too narrow for the short form takes it whole.
bool Special_Real(double value, int width, std::string& out) {
    if (!std::isfinite(value)) Note_Not_Finite_Text();
    if (std::isnan(value)) {
        out = Right_Justify("NaN", width);
        return true;
    }
    if (std::isinf(value)) {
        const std::string sign = value < 0 ? "-" : "";
        const int long_form = static_cast<int>(sign.size()) + 8;
        if (width <= 0) out = sign + "Inf";
        else if (width >= long_form) out = Right_Justify(sign + "Infinity", width);
        else out = Right_Justify(sign + "Inf", width);
        return true;
    }
    return false;
}

// Room for the digits of one number: on the stack for a usual field, since every field of every
// table line passes here; on the heap only for a field of very many decimals.
class Digit_Room {
public:
    explicit Digit_Room(std::size_t size) : Size(size) {
        if (Size > sizeof Local) {
            Heap.resize(Size);
            First = Heap.data();
        }
    }
    Digit_Room(const Digit_Room&) = delete;  // First may point into Local
    Digit_Room& operator=(const Digit_Room&) = delete;
    char* Begin() { return First; }
    char* End() { return First + Size; }

private:
    char Local[400];
    std::string Heap;
    char* First = Local;
    std::size_t Size;
};

// |value| with the given decimals, as "123.456" ("123" for no decimals).
std::string Fixed_Digits(double magnitude, int decimals) {
    // The largest double has 309 digits before the point.
    Digit_Room room(static_cast<std::size_t>(decimals) + 330);
    const auto r = std::to_chars(room.Begin(), room.End(), magnitude, std::chars_format::fixed, decimals);
    return std::string(room.Begin(), r.ptr);
}

// |value| as digits d1 d2 ... dn of the form 0.d1d2...dn times 10**exponent (value not 0).
void Exponent_Digits(double magnitude, int digits, std::string& mantissa, int& exponent) {
    Digit_Room room(static_cast<std::size_t>(digits) + 20);
    const auto r = std::to_chars(room.Begin(), room.End(), magnitude, std::chars_format::scientific, digits - 1);
    const std::string_view text(room.Begin(), static_cast<std::size_t>(r.ptr - room.Begin()));
    const std::size_t e = text.find('e');
    mantissa.clear();
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] >= '0' && text[i] <= '9') mantissa.push_back(text[i]);
    int power = 0;
    for (std::size_t i = e + 2; i < text.size(); ++i) power = power * 10 + (text[i] - '0');
    exponent = (text[e + 1] == '-' ? -power : power) + 1;
}

void Put_Symbol(std::string& text, Decimal_Symbol symbol) {
    if (symbol != Decimal_Symbol::Comma) return;
    for (char& ch : text)
        if (ch == '.') ch = ',';
}

}  // namespace

namespace {

// The field exactly as the descriptor gives it; its text is wider than the field when the value
// does not fit.
std::string Fixed_As_Given(double value, int width, int decimals, Decimal_Symbol symbol) {
    std::string out;
    if (Special_Real(value, width, out)) return out;
    std::string digits = Fixed_Digits(std::fabs(value), decimals);
    if (decimals == 0) digits += '.';
    const bool negative = std::signbit(value);
    // A lone zero before the point is written only when the field has room for it.
    const bool optional_zero = decimals > 0 && digits.size() > 1 && digits[0] == '0' && digits[1] == '.';
    std::string body = (negative ? "-" : "") + digits;
    if (width == 0 || static_cast<int>(body.size()) > width) {
        if (optional_zero) body = (negative ? "-" : "") + digits.substr(1);
    }
    out = Right_Justify(body, width);
    Put_Symbol(out, symbol);
    return out;
}

std::string Exponent_As_Given(double value, int width, int decimals, Decimal_Symbol symbol) {
    std::string out;
    if (Special_Real(value, width, out)) return out;
    std::string mantissa;
    int exponent = 0;
    if (value == 0.0) {
        mantissa.assign(static_cast<std::size_t>(decimals), '0');
    } else {
        Exponent_Digits(std::fabs(value), decimals, mantissa, exponent);
    }
    // A double's decimal exponent never passes three digits; past two the letter gives way.
    const int magnitude = exponent < 0 ? -exponent : exponent;
    const char sign = exponent < 0 ? '-' : '+';
    std::string exponent_text = std::string(1, sign) + std::to_string(magnitude);
    if (magnitude <= 99)
        exponent_text = std::string("E") + sign + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    const bool negative = std::signbit(value);
    std::string body = (negative ? "-" : "") + std::string("0.") + mantissa + exponent_text;
    if (width == 0 || static_cast<int>(body.size()) > width)
        body = (negative ? "-" : "") + std::string(".") + mantissa + exponent_text;
    out = Right_Justify(body, width);
    Put_Symbol(out, symbol);
    return out;
}

// A value too wide for its field is written in the exponent form with the most decimals, from
// `most` down to one, that fits the width. A field too narrow even for one decimal takes that
// one-digit form whole, wider than the field: a number that shifts its neighbours still reads,
// where asterisks would hide an ordinary value.
std::string Exponent_Fallback(double value, int width, int most, Decimal_Symbol symbol) {
    for (int d = most; d >= 1; --d) {
        std::string text = Exponent_As_Given(value, width, d, symbol);
        if (Fits(text, width)) return text;
    }
    return Exponent_As_Given(value, 0, 1, symbol);
}

// The decimals of the exponent form that takes the place of a fixed or integer field of this
// width: w-7 from eight columns on, which holds any value with its sign and the zero before the
// point; in a narrower field the most that a positive value's ".d...E+xx" could use.
int Exponent_Decimals_For(int width) { return width >= 8 ? width - 7 : width - 5; }

}  // namespace

// An integer too wide for its field is written whole (the I0 form).
std::string Format_Integer_Field(long long value, int width) {
    char buffer[24];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return Right_Justify(std::string(buffer, r.ptr), width);
}

// A value the descriptor cannot hold takes fewer decimals, then the exponent form of the same
// width: E(w).(w-7) keeps the zero before the point and the sign of any value, and narrower
// fields take the widest exponent form that fits. A value that fits is written as the
// descriptor gives it.
std::string Format_Fixed_Field(double value, int width, int decimals, Decimal_Symbol symbol) {
    if (decimals < 0) decimals = 0;
    std::string text = Fixed_As_Given(value, width, decimals, symbol);
    if (Fits(text, width) || !std::isfinite(value)) return text;
    for (int d = decimals - 1; d >= 0; --d) {
        text = Fixed_As_Given(value, width, d, symbol);
        if (Fits(text, width)) return text;
    }
    return Exponent_Fallback(value, width, Exponent_Decimals_For(width), symbol);
}

// A value the descriptor cannot hold takes fewer decimals.
std::string Format_Exponent_Field(double value, int width, int decimals, Decimal_Symbol symbol) {
    if (decimals < 1) decimals = 1;
    const std::string text = Exponent_As_Given(value, width, decimals, symbol);
    if (Fits(text, width) || !std::isfinite(value)) return text;
    return Exponent_Fallback(value, width, decimals - 1, symbol);
}

namespace {

struct Writer {
    const Edit_Value* Next;
    const Edit_Value* End;
    Decimal_Symbol Symbol;
    std::string_view Format;
    Edit_Result Result;
    std::string Record;
    std::size_t Position = 0;  // next column, 0-based
    std::size_t Tab_Base = 0;  // the left tab limit of this write
    bool Stopped = false;
    bool Data_Used = false;
    bool Dollar_Seen = false;  // after a "$" the write ends no more lines
    bool Text_Not_Finite = false;  // a value not finite was set into text before this write

    // Room for a usual line at once, so that the fields do not grow the line one by one.
    static constexpr std::size_t Usual_Line = 256;

    void Put(std::string_view text) {
        if (Record.size() < Position) Record.resize(Position, ' ');
        Record.replace(Position, std::min(text.size(), Record.size() - Position), text);
        Position += text.size();
    }
    void End_Record() {
        Result.Lines.push_back(std::move(Record));
        Record = std::string();
        Record.reserve(Usual_Line);
        Position = Tab_Base = 0;
    }

    std::string Field(const Item& item, const Edit_Value& v) {
        switch (item.Type) {
            case Item_Type::Int: {
                if (v.Value_Kind == Edit_Value::Kind::Text) Bad_Format(Format, "text given to an integer field");
                if (v.Value_Kind == Edit_Value::Kind::Integer) return Format_Integer_Field(v.Integer, item.Width);
                // A real in an integer field is cut toward zero; one beyond every integer is
                // written in the exponent form of the field's width, and one not finite as a
                // real field writes it.
                if (!std::isfinite(v.Real)) return Format_Fixed_Field(v.Real, item.Width, 0, Symbol);
                if (!(std::fabs(v.Real) < 9.0e18))
                    return Exponent_Fallback(v.Real, item.Width, Exponent_Decimals_For(item.Width), Symbol);
                return Format_Integer_Field(static_cast<long long>(v.Real), item.Width);
            }
            case Item_Type::Fixed:
            case Item_Type::Expo: {
                double x = v.Real;
                if (v.Value_Kind == Edit_Value::Kind::Integer) x = static_cast<double>(v.Integer);
                if (v.Value_Kind == Edit_Value::Kind::Text) Bad_Format(Format, "text given to a real field");
                return item.Type == Item_Type::Fixed ? Format_Fixed_Field(x, item.Width, item.Decimals, Symbol)
                                                     : Format_Exponent_Field(x, item.Width, item.Decimals, Symbol);
            }
            case Item_Type::Text: {
                if (v.Value_Kind != Edit_Value::Kind::Text) Bad_Format(Format, "number given to a text field");
                std::string text(v.Text);
                if (item.Width < 0) return text;
                const auto w = static_cast<std::size_t>(item.Width);
                if (text.size() >= w) return text.substr(0, w);
                return std::string(w - text.size(), ' ') + text;
            }
            case Item_Type::Logical: {
                if (v.Value_Kind != Edit_Value::Kind::Integer) Bad_Format(Format, "non-logical given to a logical field");
                // Logicals are stored as -1 and 0 and tested on their lowest bit.
                const bool truth = (v.Integer & 1) != 0;
                return Right_Justify(truth ? "T" : "F", item.Width);
            }
            default:
                return std::string();
        }
    }

    // A text that fills its field goes in as it stands; every other value through Field.
    void Put_Field(const Item& item, const Edit_Value& v) {
        const bool whole_text = item.Type == Item_Type::Text && v.Value_Kind == Edit_Value::Kind::Text &&
                                (item.Width < 0 || v.Text.size() >= static_cast<std::size_t>(item.Width));
        if (!whole_text) {
            Put(Field(item, v));
            return;
        }
        Put(item.Width < 0 ? v.Text : v.Text.substr(0, static_cast<std::size_t>(item.Width)));
    }

    bool Not_Finite(const Edit_Value& v) {
        if (v.Value_Kind == Edit_Value::Kind::Real) return !std::isfinite(v.Real);
        if (v.Value_Kind != Edit_Value::Kind::Text || !Text_Not_Finite) return false;
        Text_Not_Finite = false;
        return true;
    }

    // A quoted text with each doubled quote written once.
    void Put_Literal(const Item& item) {
        const char doubled[2] = {item.Quote, item.Quote};
        if (item.Literal.find(std::string_view(doubled, 2)) == std::string_view::npos) {
            Put(item.Literal);
            return;
        }
        std::string text;
        for (std::size_t i = 0; i < item.Literal.size(); ++i) {
            text.push_back(item.Literal[i]);
            if (item.Literal[i] == item.Quote) ++i;
        }
        Put(text);
    }

    // Runs the items first to end (exclusive) of the list; a group runs its own items and the
    // loop goes on after them.
    void Run(const Item_List& items, std::size_t first, std::size_t end) {
        for (std::size_t k = first; k < end && !Stopped; k = items.After(k)) {
            const Item& item = items[k];
            for (int r = 0; r < item.Repeat && !Stopped; ++r) {
                switch (item.Type) {
                    case Item_Type::Group: Run(items, k + 1, item.Group_End); break;
                    case Item_Type::Literal: Put_Literal(item); break;
                    case Item_Type::Tab:
                        Position = Tab_Base + static_cast<std::size_t>(item.Width > 0 ? item.Width - 1 : 0);
                        break;
                    case Item_Type::Tab_Right: Position += static_cast<std::size_t>(item.Width); break;
                    case Item_Type::Tab_Left: {
                        const auto n = static_cast<std::size_t>(item.Width);
                        Position = (Position >= Tab_Base + n) ? Position - n : Tab_Base;
                        break;
                    }
                    case Item_Type::Slash:
                        if (!Dollar_Seen) End_Record();
                        break;
                    case Item_Type::Dollar: Dollar_Seen = true; break;
                    case Item_Type::Colon:
                        if (Next == End) Stopped = true;
                        break;
                    default:
                        if (Next == End) {
                            Stopped = true;
                            break;
                        }
                        Put_Field(item, *Next);
                        if (Result.Not_Finite_Line < 0 && Not_Finite(*Next))
                            Result.Not_Finite_Line = static_cast<int>(Result.Lines.size());
                        ++Next;
                        Data_Used = true;
                        break;
                }
            }
        }
    }
};

// Format reversion restarts at the last group of the top level, or at the start.
std::size_t Reversion_Point(const Item_List& items) {
    std::size_t point = 0;
    for (std::size_t k = 0; k < items.Size(); k = items.After(k))
        if (items[k].Type == Item_Type::Group) point = k;
    return point;
}

}  // namespace

Edit_Result Format_Edit_List(std::string_view format, std::span<const Edit_Value> values, Decimal_Symbol symbol,
                             const std::string& continue_line) {
    Item_List items;
    Parse(format, items);
    Writer w{values.data(), values.data() + values.size(), symbol, format, {}, continue_line};
    w.Record.reserve(Writer::Usual_Line);
    w.Position = w.Tab_Base = continue_line.size();
    w.Text_Not_Finite = Not_Finite_Output.i_Values_Pending > 0;
    w.Run(items, 0, items.Size());
    const std::size_t restart = Reversion_Point(items);
    while (!w.Stopped && w.Next != w.End && w.Data_Used) {
        // A reversion starts a new line, except after a "$" (the Fortran runtime's rule).
        if (!w.Dollar_Seen) w.End_Record();
        w.Data_Used = false;
        w.Run(items, restart, items.Size());
    }
    w.Result.Line_Left_Open = w.Dollar_Seen;
    w.Result.Lines.push_back(std::move(w.Record));
    // moved, not copied: a member is not returned in place
    return std::move(w.Result);
}

Edit_Result Format_Edit(std::string_view format, Edit_Values values, Decimal_Symbol symbol,
                        const std::string& continue_line) {
    return Format_Edit_List(format, std::span<const Edit_Value>(values.begin(), values.size()), symbol,
                            continue_line);
}

std::string Format_Text(std::string_view format, Edit_Values values) {
    Edit_Result r = Format_Edit(format, values, Decimal_Symbol::Point);
    std::string joined;
    for (std::size_t i = 0; i < r.Lines.size(); ++i) {
        if (i > 0) joined += '\n';
        joined += r.Lines[i];
    }
    return joined;
}

void Note_Not_Finite_Text() { ++Not_Finite_Output.i_Values_Pending; }

namespace {
const char* Result_File_Name(const Output_Unit& unit) {
    if (&unit == &Unit_Report) return "report";
    if (&unit == &Unit_Plot) return "plot";
    return nullptr;
}

// Every line of a unit passes here; not_finite: the line holds a value that is not finite.
void Emit(Output_Unit& unit, const std::string& line, bool not_finite) {
    ++unit.Lines_Written;
    const char* file = Result_File_Name(unit);
    if (not_finite && file != nullptr && Not_Finite_Output.Line_Number == 0) {
        Not_Finite_Output.Line_Number = unit.Lines_Written;
        Not_Finite_Output.File_Name = file;
        Not_Finite_Output.Line_Text = Trimmed(line);
    }
    if (unit.Memory_Mode) {
        unit.Memory_Lines.push_back(line);
        return;
    }
    // After a failed write the file is incomplete: a later line would only hide the gap.
    if (unit.Write_Failed) return;
    if (!Platform_Write_Line(unit.File, line)) unit.Write_Failed = true;
}
}  // namespace

void Write_Formatted(Output_Unit& unit, std::string_view format, Edit_Values values) {
    Write_Formatted_List(unit, format, std::span<const Edit_Value>(values.begin(), values.size()));
}

void Write_Formatted_List(Output_Unit& unit, std::string_view format, std::span<const Edit_Value> values) {
    const std::string carried = unit.Has_Open_Line ? unit.Open_Line : std::string();
    Edit_Result r = Format_Edit_List(format, values, unit.Symbol, carried);
    Not_Finite_Output.i_Values_Pending = 0;  // this write's values, and the text set before it
    // a line carried open (line 0 here) keeps what was noted when it was written
    const int not_finite = (unit.Has_Open_Line && unit.Open_Line_Not_Finite) ? 0 : r.Not_Finite_Line;
    const std::size_t complete = r.Line_Left_Open ? r.Lines.size() - 1 : r.Lines.size();
    if (!Output_Unit_Is_Open(unit)) {
        unit.Has_Open_Line = false;
        unit.Open_Line.clear();
        unit.Open_Line_Not_Finite = false;
        return;
    }
    for (std::size_t i = 0; i < complete; ++i) Emit(unit, r.Lines[i], static_cast<int>(i) == not_finite);
    unit.Has_Open_Line = r.Line_Left_Open;
    unit.Open_Line = r.Line_Left_Open ? r.Lines.back() : std::string();
    unit.Open_Line_Not_Finite = r.Line_Left_Open && not_finite == static_cast<int>(r.Lines.size()) - 1;
}

void Write_Text_Line(Output_Unit& unit, std::string_view text) { Write_Formatted(unit, "(A)", {text}); }

void Write_Blank_Line(Output_Unit& unit) { Write_Formatted(unit, "()"); }

bool Open_Output_Unit(Output_Unit& unit, const std::string& path, Decimal_Symbol symbol) {
    unit.Symbol = symbol;
    unit.Has_Open_Line = false;
    unit.Open_Line.clear();
    unit.Open_Line_Not_Finite = false;
    unit.Lines_Written = 0;
    unit.Memory_Mode = false;
    unit.Write_Failed = false;
    unit.Write_Failure_Reported = false;
    return Platform_Open_Output(unit.File, path);
}

bool Empty_Output_Unit(Output_Unit& unit) { return Platform_Empty_Output(unit.File); }

void Abandon_Output_Unit(Output_Unit& unit) { Platform_Abandon_Output(unit.File); }

bool Flush_Output_Unit(Output_Unit& unit) {
    if (!unit.Memory_Mode && !unit.Write_Failed && !Platform_Flush_Output(unit.File)) unit.Write_Failed = true;
    return !unit.Write_Failed;
}

bool Close_Output_Unit(Output_Unit& unit) {
    if (unit.Has_Open_Line && Output_Unit_Is_Open(unit)) Emit(unit, unit.Open_Line, unit.Open_Line_Not_Finite);
    unit.Has_Open_Line = false;
    unit.Open_Line.clear();
    unit.Open_Line_Not_Finite = false;
    if (!Platform_Close_Output(unit.File)) unit.Write_Failed = true;
    return !unit.Write_Failed;
}

bool Rewind_Output_Unit(Output_Unit& unit) {
    unit.Has_Open_Line = false;
    unit.Open_Line.clear();
    unit.Open_Line_Not_Finite = false;
    unit.Lines_Written = 0;
    // what was noted in the lines discarded is no longer in the file
    const char* file = Result_File_Name(unit);
    if (file != nullptr && Not_Finite_Output.File_Name == file) {
        Not_Finite_Output.Line_Number = 0;
        Not_Finite_Output.File_Name.clear();
        Not_Finite_Output.Line_Text.clear();
    }
    if (unit.Memory_Mode) {
        unit.Memory_Lines.clear();
        return true;
    }
    if (!Platform_Rewind_Output(unit.File)) unit.Write_Failed = true;
    return !unit.Write_Failed;
}

bool Output_Unit_Is_Open(const Output_Unit& unit) { return unit.Memory_Mode || unit.File.Handle != nullptr; }

std::string Trimmed(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Stripped_Number(std::string_view format, double value) {
    const std::string text = Format_Text(format, {value});
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
