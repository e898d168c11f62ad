// Shared report cells. A number's field is chosen by its magnitude so that tables keep their
// columns whatever the values: fixed notation with as many decimals as fit, exponent form
// outside that range, and the zero form for values too small to matter.
#include "base/report_writer.h"

#include <cmath>

#include "base/edit_format.h"

namespace {

Decimal_Symbol Symbol_Of(bool comma) { return comma ? Decimal_Symbol::Comma : Decimal_Symbol::Point; }

bool Report_Uses_Comma() { return Unit_Report.Symbol == Decimal_Symbol::Comma; }

void Write_Cell(const std::string& cell) { Write_Formatted(Unit_Report, "(A,$)", {cell}); }

const char* const Not_A_Number_Text = "  Not-a-Number";

// 10**n as the double nearest the decimal value: whole powers are exact up to 10**22 and a
// negative power is one correctly rounded division, so 10**(-3) is the same double as 0.001
// and a value written as a boundary lands on the side the table says.
double Power_Of_Ten(int n) {
    double p = 1.0;
    for (int k = 0; k < (n < 0 ? -n : n); ++k) p *= 10.0;
    return n < 0 ? 1.0 / p : p;
}

}  // namespace

std::string Real_Field_Text(double x, int width, bool comma) {
    const Decimal_Symbol symbol = Symbol_Of(comma);
    const int w = width;
    const int d_zero = w - 8 > 0 ? w - 8 : 0;
    if (std::isnan(x)) {
        Note_Not_Finite_Text();
        const std::string text(Not_A_Number_Text);
        if (w <= 14) return text.substr(0, static_cast<std::size_t>(w > 0 ? w : 0));
        return std::string(static_cast<std::size_t>(w - 14), ' ') + text;
    }
    double a = std::fabs(x);
    if (a < 1e-12) {
        x = 0.0;
        a = 0.0;
    }
    if (x == 0.0 || a < 1e-25) return " " + Format_Fixed_Field(0.0, w - 1, d_zero, symbol);
    if (a > Power_Of_Ten(w - 3) - 1.0) return " " + Format_Exponent_Field(x, w - 1, d_zero, symbol);
    if (a > 1000.0) return " " + Format_Fixed_Field(x, w - 1, 0, symbol);
    if (a > Power_Of_Ten(9 - w)) return " " + Format_Fixed_Field(x, w - 1, w - 6, symbol);
    if (a >= Power_Of_Ten(7 - w)) return " " + Format_Fixed_Field(x, w - 1, w - 5, symbol);
    return " " + Format_Exponent_Field(x, w - 1, d_zero, symbol);
}

std::string PY_Cell_Text(double v, bool comma) {
    const Decimal_Symbol symbol = Symbol_Of(comma);
    if (std::isnan(v)) {
        Note_Not_Finite_Text();
        return "Not-a-Number";
    }
    double a = std::fabs(v);
    if (a < 1e-12) {
        v = 0.0;
        a = 0.0;
    }
    if (v == 0.0 || a < 1e-25) return " " + Format_Fixed_Field(0.0, 11, 5, symbol);
    if (a > 99999999.99) return Format_Exponent_Field(v, 12, 5, symbol);
    if (a > 99999.99999) return " " + Format_Fixed_Field(v, 11, 0, symbol);
    if (a > 0.001) return " " + Format_Fixed_Field(v, 11, 5, symbol);
    if (a >= 0.00001) return " " + Format_Fixed_Field(v, 11, 8, symbol);
    return Format_Exponent_Field(v, 12, 5, symbol);
}

void Write_Section_Header(std::string_view title, int length) {
    std::string text(title.substr(0, static_cast<std::size_t>(length > 0 ? length : 0)));
    if (static_cast<int>(text.size()) < length) text.resize(static_cast<std::size_t>(length), ' ');
    int column = 41 - length / 2;
    if (column < 1) column = 1;
    const std::string format = "(/,80('-'),/,T" + std::to_string(column) + ",A,/,80('-'),/)";
    Write_Formatted(Unit_Report, format, {text});
}

void Write_Real_Field(double x, int width) { Write_Cell(Real_Field_Text(x, width, Report_Uses_Comma())); }

void Write_Integer_Field(int i, int width) {
    if (width < 1 || width > 16) width = 10;
    Write_Cell(Format_Integer_Field(i, width));
}

void Write_Line_End() { Write_Formatted(Unit_Report, "()"); }

void Write_Text_Field(std::string_view text) { Write_Formatted(Unit_Report, "(A)", {text}); }

void Write_Text_Field_Spaced(std::string_view text) { Write_Formatted(Unit_Report, "(1X,A)", {text}); }

void Write_Text_Field_10(std::string_view text) { Write_Formatted(Unit_Report, "(A10,$)", {text}); }

void Write_Centred_Text_10(std::string_view text, int width) {
    if (width < 10 || width > 20) return;
    const int before = (width - 10 + 1) / 2;
    const int after = (width - 10) / 2;
    std::string cell(static_cast<std::size_t>(before), ' ');
    cell += Format_Text("(A10)", {text});
    cell.append(static_cast<std::size_t>(after), ' ');
    Write_Cell(cell);
}

void Write_Indent(int n) {
    if (n < 1) return;
    Write_Cell(std::string(static_cast<std::size_t>(n), ' '));
}

void Write_PY_Table_Header(int units) {
    if (units == 1) {
        Write_Formatted(Unit_Report, "(/,A)", {"   y, inches         p, lbs/in   "});
    } else if (units == 2) {
        Write_Formatted(Unit_Report, "(/,A)", {"   y, meters          p, kN/m    "});
    }
    Write_Text_Line(Unit_Report, "---------------   ---------------");
}

void Write_PY_Table_Row(double y, double p) {
    const bool comma = Report_Uses_Comma();
    Write_Formatted(Unit_Report, "(2X,A,6X,A)", {PY_Cell_Text(y, comma), PY_Cell_Text(p, comma)});
}
