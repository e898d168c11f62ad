// The shared report cells. The number cells are checked against gfortran: each expected cell
// below was printed by tests/base/gfortran_reference.f90 (GNU Fortran 12.2), which picks the
// edit descriptor by its own transcription of the field choice (named in the third column) and
// writes one blank and the value with it, with the point and with DECIMAL='COMMA'. The layout
// cells (headings, centred text, indents) are checked against their column arithmetic.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "base/edit_format.h"
#include "base/report_writer.h"
#include "support/reset_records.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct Real_Field_Case {
    double Value;
    int Width;
    const char* Field;  // the descriptor the field choice takes, after the blank; for a value
                        // that descriptor cannot hold, the one its fallback takes
    const char* Point;
    const char* Comma;
};

// Values at and on either side of each magnitude boundary, for every width the engine uses.
// clang-format off
const Real_Field_Case Real_Field_Cases[] = {
    {0.0, 10, "F9.2", "      0.00", "      0,00"},
    {1e-26, 10, "F9.2", "      0.00", "      0,00"},
    {1e-13, 10, "F9.2", "      0.00", "      0,00"},
    {9.99999999999999778E-013, 10, "F9.2", "      0.00", "      0,00"},
    {1e-12, 10, "E9.2", "  0.10E-11", "  0,10E-11"},
    {2e-6, 10, "E9.2", "  0.20E-05", "  0,20E-05"},
    {9.99999999999999804E-004, 10, "E9.2", "  0.10E-02", "  0,10E-02"},
    {1.00000000000000002E-003, 10, "F9.5", "   0.00100", "   0,00100"},
    {1.00000000000000024E-003, 10, "F9.5", "   0.00100", "   0,00100"},
    {-1.00000000000000002E-003, 10, "F9.5", "  -0.00100", "  -0,00100"},
    {9.99999999999999917E-002, 10, "F9.5", "   0.10000", "   0,10000"},
    {1.00000000000000006E-001, 10, "F9.5", "   0.10000", "   0,10000"},
    {1.00000000000000019E-001, 10, "F9.4", "    0.1000", "    0,1000"},
    {0.5, 10, "F9.4", "    0.5000", "    0,5000"},
    {-2.25, 10, "F9.4", "   -2.2500", "   -2,2500"},
    {123.456, 10, "F9.4", "  123.4560", "  123,4560"},
    {999.99999999999, 10, "F9.4", " 1000.0000", " 1000,0000"},
    {1000.0, 10, "F9.4", " 1000.0000", " 1000,0000"},
    {-1000.0, 10, "F9.3", " -1000.000", " -1000,000"},
    {1.00000000000000011E+003, 10, "F9.0", "     1000.", "     1000,"},
    {1000.5, 10, "F9.0", "     1000.", "     1000,"},
    {9.99999899999999814E+006, 10, "F9.0", "  9999999.", "  9999999,"},
    {9.99999900000000000E+006, 10, "F9.0", "  9999999.", "  9999999,"},
    {-9.99999900000000000E+006, 10, "F9.0", " -9999999.", " -9999999,"},
    {9.99999900000000186E+006, 10, "E9.2", "  0.10E+08", "  0,10E+08"},
    {1e200, 10, "E9.2", "  0.10+201", "  0,10+201"},
    {-1e200, 10, "E9.2", " -0.10+201", " -0,10+201"},
    {Inf, 10, "E9.2", "  Infinity", "  Infinity"},
    {-Inf, 10, "E9.2", " -Infinity", " -Infinity"},
    {NaN, 10, "A10", "  Not-a-Nu", "  Not-a-Nu"},
    {0.0, 12, "F11.4", "      0.0000", "      0,0000"},
    {1e-26, 12, "F11.4", "      0.0000", "      0,0000"},
    {1e-13, 12, "F11.4", "      0.0000", "      0,0000"},
    {9.99999999999999778E-013, 12, "F11.4", "      0.0000", "      0,0000"},
    {1e-12, 12, "E11.4", "  0.1000E-11", "  0,1000E-11"},
    {2e-6, 12, "E11.4", "  0.2000E-05", "  0,2000E-05"},
    {9.99999999999999912E-006, 12, "E11.4", "  0.1000E-04", "  0,1000E-04"},
    {1.00000000000000008E-005, 12, "F11.7", "   0.0000100", "   0,0000100"},
    {1.00000000000000025E-005, 12, "F11.7", "   0.0000100", "   0,0000100"},
    {-1.00000000000000008E-005, 12, "F11.7", "  -0.0000100", "  -0,0000100"},
    {9.99999999999999804E-004, 12, "F11.7", "   0.0010000", "   0,0010000"},
    {1.00000000000000002E-003, 12, "F11.7", "   0.0010000", "   0,0010000"},
    {1.00000000000000024E-003, 12, "F11.6", "    0.001000", "    0,001000"},
    {0.5, 12, "F11.6", "    0.500000", "    0,500000"},
    {-2.25, 12, "F11.6", "   -2.250000", "   -2,250000"},
    {123.456, 12, "F11.6", "  123.456000", "  123,456000"},
    {999.99999999999, 12, "F11.6", " 1000.000000", " 1000,000000"},
    {1000.0, 12, "F11.6", " 1000.000000", " 1000,000000"},
    {-1000.0, 12, "F11.5", " -1000.00000", " -1000,00000"},
    {1.00000000000000011E+003, 12, "F11.0", "       1000.", "       1000,"},
    {1000.5, 12, "F11.0", "       1000.", "       1000,"},
    {9.99999998999999881E+008, 12, "F11.0", "  999999999.", "  999999999,"},
    {9.99999999000000000E+008, 12, "F11.0", "  999999999.", "  999999999,"},
    {-9.99999999000000000E+008, 12, "F11.0", " -999999999.", " -999999999,"},
    {9.99999999000000119E+008, 12, "E11.4", "  0.1000E+10", "  0,1000E+10"},
    {1e200, 12, "E11.4", "  0.1000+201", "  0,1000+201"},
    {-1e200, 12, "E11.4", " -0.1000+201", " -0,1000+201"},
    {Inf, 12, "E11.4", "    Infinity", "    Infinity"},
    {-Inf, 12, "E11.4", "   -Infinity", "   -Infinity"},
    {NaN, 12, "A12", "  Not-a-Numb", "  Not-a-Numb"},
    {0.0, 14, "F13.6", "      0.000000", "      0,000000"},
    {1e-26, 14, "F13.6", "      0.000000", "      0,000000"},
    {1e-13, 14, "F13.6", "      0.000000", "      0,000000"},
    {9.99999999999999778E-013, 14, "F13.6", "      0.000000", "      0,000000"},
    {1e-12, 14, "E13.6", "  0.100000E-11", "  0,100000E-11"},
    {2e-6, 14, "F13.9", "   0.000002000", "   0,000002000"},
    {9.99999999999999822E-008, 14, "E13.6", "  0.100000E-06", "  0,100000E-06"},
    {9.99999999999999955E-008, 14, "F13.9", "   0.000000100", "   0,000000100"},
    {1.00000000000000009E-007, 14, "F13.9", "   0.000000100", "   0,000000100"},
    {-9.99999999999999955E-008, 14, "F13.9", "  -0.000000100", "  -0,000000100"},
    {9.99999999999999912E-006, 14, "F13.9", "   0.000010000", "   0,000010000"},
    {1.00000000000000008E-005, 14, "F13.9", "   0.000010000", "   0,000010000"},
    {1.00000000000000025E-005, 14, "F13.8", "    0.00001000", "    0,00001000"},
    {0.5, 14, "F13.8", "    0.50000000", "    0,50000000"},
    {-2.25, 14, "F13.8", "   -2.25000000", "   -2,25000000"},
    {123.456, 14, "F13.8", "  123.45600000", "  123,45600000"},
    {999.99999999999, 14, "F13.8", " 1000.00000000", " 1000,00000000"},
    {1000.0, 14, "F13.8", " 1000.00000000", " 1000,00000000"},
    {-1000.0, 14, "F13.7", " -1000.0000000", " -1000,0000000"},
    {1.00000000000000011E+003, 14, "F13.0", "         1000.", "         1000,"},
    {1000.5, 14, "F13.0", "         1000.", "         1000,"},
    {9.99999999989999847E+010, 14, "F13.0", "  99999999999.", "  99999999999,"},
    {9.99999999990000000E+010, 14, "F13.0", "  99999999999.", "  99999999999,"},
    {-9.99999999990000000E+010, 14, "F13.0", " -99999999999.", " -99999999999,"},
    {9.99999999990000153E+010, 14, "E13.6", "  0.100000E+12", "  0,100000E+12"},
    {1e200, 14, "E13.6", "  0.100000+201", "  0,100000+201"},
    {-1e200, 14, "E13.6", " -0.100000+201", " -0,100000+201"},
    {Inf, 14, "E13.6", "      Infinity", "      Infinity"},
    {-Inf, 14, "E13.6", "     -Infinity", "     -Infinity"},
    {NaN, 14, "A14", "  Not-a-Number", "  Not-a-Number"},
    {0.0, 16, "F15.8", "      0.00000000", "      0,00000000"},
    {1e-26, 16, "F15.8", "      0.00000000", "      0,00000000"},
    {1e-13, 16, "F15.8", "      0.00000000", "      0,00000000"},
    {9.99999999999999778E-013, 16, "F15.8", "      0.00000000", "      0,00000000"},
    {1e-12, 16, "E15.8", "  0.10000000E-11", "  0,10000000E-11"},
    {2e-6, 16, "F15.10", "    0.0000020000", "    0,0000020000"},
    {9.99999999999999855E-010, 16, "E15.8", "  0.10000000E-08", "  0,10000000E-08"},
    {1.00000000000000006E-009, 16, "F15.11", "   0.00000000100", "   0,00000000100"},
    {1.00000000000000027E-009, 16, "F15.11", "   0.00000000100", "   0,00000000100"},
    {-1.00000000000000006E-009, 16, "F15.11", "  -0.00000000100", "  -0,00000000100"},
    {9.99999999999999822E-008, 16, "F15.11", "   0.00000010000", "   0,00000010000"},
    {9.99999999999999955E-008, 16, "F15.11", "   0.00000010000", "   0,00000010000"},
    {1.00000000000000009E-007, 16, "F15.10", "    0.0000001000", "    0,0000001000"},
    {0.5, 16, "F15.10", "    0.5000000000", "    0,5000000000"},
    {-2.25, 16, "F15.10", "   -2.2500000000", "   -2,2500000000"},
    {123.456, 16, "F15.10", "  123.4560000000", "  123,4560000000"},
    {999.99999999999, 16, "F15.10", " 1000.0000000000", " 1000,0000000000"},
    {1000.0, 16, "F15.10", " 1000.0000000000", " 1000,0000000000"},
    {-1000.0, 16, "F15.9", " -1000.000000000", " -1000,000000000"},
    {1.00000000000000011E+003, 16, "F15.0", "           1000.", "           1000,"},
    {1000.5, 16, "F15.0", "           1000.", "           1000,"},
    {9.99999999999899805E+012, 16, "F15.0", "  9999999999999.", "  9999999999999,"},
    {9.99999999999900000E+012, 16, "F15.0", "  9999999999999.", "  9999999999999,"},
    {-9.99999999999900000E+012, 16, "F15.0", " -9999999999999.", " -9999999999999,"},
    {9.99999999999900195E+012, 16, "E15.8", "  0.10000000E+14", "  0,10000000E+14"},
    {1e200, 16, "E15.8", "  0.10000000+201", "  0,10000000+201"},
    {-1e200, 16, "E15.8", " -0.10000000+201", " -0,10000000+201"},
    {Inf, 16, "E15.8", "        Infinity", "        Infinity"},
    {-Inf, 16, "E15.8", "       -Infinity", "       -Infinity"},
    {NaN, 16, "A16", "    Not-a-Number", "    Not-a-Number"},
    {0.0, 20, "F19.12", "      0.000000000000", "      0,000000000000"},
    {1e-26, 20, "F19.12", "      0.000000000000", "      0,000000000000"},
    {1e-13, 20, "F19.12", "      0.000000000000", "      0,000000000000"},
    {9.99999999999999778E-013, 20, "F19.12", "      0.000000000000", "      0,000000000000"},
    {1e-12, 20, "F19.15", "   0.000000000001000", "   0,000000000001000"},
    {2e-6, 20, "F19.14", "    0.00000200000000", "    0,00000200000000"},
    {9.99999999999999904E-014, 20, "F19.12", "      0.000000000000", "      0,000000000000"},
    {1.00000000000000003E-013, 20, "F19.12", "      0.000000000000", "      0,000000000000"},
    {1.00000000000000016E-013, 20, "F19.12", "      0.000000000000", "      0,000000000000"},
    {-1.00000000000000003E-013, 20, "F19.12", "      0.000000000000", "      0,000000000000"},
    {9.99999999999999778E-012, 20, "F19.15", "   0.000000000010000", "   0,000000000010000"},
    {9.99999999999999939E-012, 20, "F19.15", "   0.000000000010000", "   0,000000000010000"},
    {1.00000000000000010E-011, 20, "F19.14", "    0.00000000001000", "    0,00000000001000"},
    {0.5, 20, "F19.14", "    0.50000000000000", "    0,50000000000000"},
    {-2.25, 20, "F19.14", "   -2.25000000000000", "   -2,25000000000000"},
    {123.456, 20, "F19.14", "  123.45600000000000", "  123,45600000000000"},
    {999.99999999999, 20, "F19.14", "  999.99999999999000", "  999,99999999999000"},
    {1000.0, 20, "F19.14", " 1000.00000000000000", " 1000,00000000000000"},
    {-1000.0, 20, "F19.13", " -1000.0000000000000", " -1000,0000000000000"},
    {1.00000000000000011E+003, 20, "F19.0", "               1000.", "               1000,"},
    {1000.5, 20, "F19.0", "               1000.", "               1000,"},
    {9.99999999999999840E+016, 20, "F19.0", "  99999999999999984.", "  99999999999999984,"},
    {1.00000000000000000E+017, 20, "F19.0", " 100000000000000000.", " 100000000000000000,"},
    {-1.00000000000000000E+017, 20, "E19.12", " -0.100000000000E+18", " -0,100000000000E+18"},
    {1.00000000000000016E+017, 20, "E19.12", "  0.100000000000E+18", "  0,100000000000E+18"},
    {1e200, 20, "E19.12", "  0.100000000000+201", "  0,100000000000+201"},
    {-1e200, 20, "E19.12", " -0.100000000000+201", " -0,100000000000+201"},
    {Inf, 20, "E19.12", "            Infinity", "            Infinity"},
    {-Inf, 20, "E19.12", "           -Infinity", "           -Infinity"},
    {NaN, 20, "A20", "        Not-a-Number", "        Not-a-Number"},
};

struct PY_Cell_Case {
    double Value;
    const char* Field;
    const char* Point;
    const char* Comma;
};

const PY_Cell_Case PY_Cell_Cases[] = {
    {0.0, "1X,F11.5", "     0.00000", "     0,00000"},
    {-0.0, "1X,F11.5", "     0.00000", "     0,00000"},
    {1e-13, "1X,F11.5", "     0.00000", "     0,00000"},
    {1e-12, "E12.5", " 0.10000E-11", " 0,10000E-11"},
    {-5e-6, "E12.5", "-0.50000E-05", "-0,50000E-05"},
    {5e-6, "E12.5", " 0.50000E-05", " 0,50000E-05"},
    {9.99999999999999912E-006, "E12.5", " 0.10000E-04", " 0,10000E-04"},
    {1e-5, "1X,F11.8", "  0.00001000", "  0,00001000"},
    {2.5e-4, "1X,F11.8", "  0.00025000", "  0,00025000"},
    {0.001, "1X,F11.8", "  0.00100000", "  0,00100000"},
    {1.00000000000000024E-003, "1X,F11.5", "     0.00100", "     0,00100"},
    {0.5, "1X,F11.5", "     0.50000", "     0,50000"},
    {-0.5, "1X,F11.5", "    -0.50000", "    -0,50000"},
    {123.456789, "1X,F11.5", "   123.45679", "   123,45679"},
    {99999.99999, "1X,F11.5", " 99999.99999", " 99999,99999"},
    {9.99999999900000112E+004, "1X,F11.0", "     100000.", "     100000,"},
    {123456.7, "1X,F11.0", "     123457.", "     123457,"},
    {-99999999.99, "1X,F11.0", " -100000000.", " -100000000,"},
    {99999999.99, "1X,F11.0", "  100000000.", "  100000000,"},
    {9.99999999900000095E+007, "E12.5", " 0.10000E+09", " 0,10000E+09"},
    {1e9, "E12.5", " 0.10000E+10", " 0,10000E+10"},
    {-1e9, "E12.5", "-0.10000E+10", "-0,10000E+10"},
    {Inf, "E12.5", "    Infinity", "    Infinity"},
    {NaN, "A12", "Not-a-Number", "Not-a-Number"},
};
// clang-format on

class Report_Writer : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Unit_Report.Memory_Mode = true;
    }
    void Use_Comma(bool comma) { Unit_Report.Symbol = comma ? Decimal_Symbol::Comma : Decimal_Symbol::Point; }
    const std::vector<std::string>& Report() const { return Unit_Report.Memory_Lines; }
};

TEST_F(Report_Writer, RealFieldTextMatchesGfortran) {
    for (const Real_Field_Case& c : Real_Field_Cases) {
        SCOPED_TRACE(std::to_string(c.Value) + " in " + std::to_string(c.Width) + " as " + c.Field);
        EXPECT_EQ(Real_Field_Text(c.Value, c.Width, false), c.Point);
        EXPECT_EQ(Real_Field_Text(c.Value, c.Width, true), c.Comma);
    }
}

// Write_Real_Field leaves the line open and takes the report's decimal symbol.
TEST_F(Report_Writer, WriteRealFieldMatchesGfortranInBothModes) {
    for (const bool comma : {false, true}) {
        for (const Real_Field_Case& c : Real_Field_Cases) {
            SCOPED_TRACE(std::to_string(c.Value) + " in " + std::to_string(c.Width) + (comma ? " COMMA" : " POINT"));
            Unit_Report.Memory_Lines.clear();
            Use_Comma(comma);
            Write_Real_Field(c.Value, c.Width);
            EXPECT_TRUE(Unit_Report.Has_Open_Line);
            EXPECT_TRUE(Report().empty());
            Write_Line_End();
            EXPECT_EQ(Report(), std::vector<std::string>{comma ? c.Comma : c.Point});
        }
    }
}

// The cases the routine's description singles out, written as it describes them.
TEST_F(Report_Writer, DescribedEdgeCases) {
    // A blank and F11.4: six blanks in all before the six characters of 0.0000, so that the
    // cell keeps its 12 columns.
    EXPECT_EQ(Real_Field_Text(0.0, 12, false), std::string(6, ' ') + "0.0000");
    EXPECT_EQ(Real_Field_Text(1.0e-13, 12, false), Real_Field_Text(0.0, 12, false));
    // Minus one thousand does not fit six decimals: it takes five (a blank and F11.5, as gfortran
    // writes it in the table above).
    EXPECT_EQ(Real_Field_Text(-1000.0, 12, false), " -1000.00000");
    EXPECT_EQ(Real_Field_Text(NaN, 12, false), "  Not-a-Numb");
    EXPECT_EQ(Real_Field_Text(NaN, 14, false), "  Not-a-Number");
    EXPECT_EQ(Real_Field_Text(0.5, 12, true), "    0,500000");
}

TEST_F(Report_Writer, PYCellTextMatchesGfortran) {
    for (const PY_Cell_Case& c : PY_Cell_Cases) {
        SCOPED_TRACE(std::to_string(c.Value) + " as " + c.Field);
        EXPECT_EQ(PY_Cell_Text(c.Value, false), c.Point);
        EXPECT_EQ(PY_Cell_Text(c.Value, true), c.Comma);
    }
}

// A row is 2 blanks, the y cell, 6 blanks and the p cell, and ends its line.
TEST_F(Report_Writer, PYTableRowsPairEveryCell) {
    const std::size_t n = std::size(PY_Cell_Cases);
    for (const bool comma : {false, true}) {
        Unit_Report.Memory_Lines.clear();
        Use_Comma(comma);
        std::vector<std::string> expected;
        for (std::size_t k = 0; k < n; ++k) {
            const PY_Cell_Case& y = PY_Cell_Cases[k];
            const PY_Cell_Case& p = PY_Cell_Cases[n - 1 - k];
            Write_PY_Table_Row(y.Value, p.Value);
            expected.push_back(std::string("  ") + (comma ? y.Comma : y.Point) + "      " + (comma ? p.Comma : p.Point));
        }
        EXPECT_EQ(Report(), expected) << (comma ? "COMMA" : "POINT");
        EXPECT_FALSE(Unit_Report.Has_Open_Line);
    }
}

TEST_F(Report_Writer, PYTableHeaderPerUnits) {
    const std::string hyphens = "---------------   ---------------";
    struct Case {
        int Units;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {1, {"", "   y, inches         p, lbs/in   ", hyphens}},
        {2, {"", "   y, meters          p, kN/m    ", hyphens}},
        {0, {hyphens}},
        {3, {hyphens}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Units);
        Unit_Report.Memory_Lines.clear();
        Write_PY_Table_Header(c.Units);
        EXPECT_EQ(Report(), c.Lines);
    }
}

// The title starts at column 41 - L/2 between two rules of 80 hyphens.
TEST_F(Report_Writer, SectionHeaderCentresTheTitle) {
    const std::string rule(80, '-');
    const std::string title_27 = "Summary of Warning Messages";
    const std::string title_71 = "Heading of seventy-one characters: long enough to test where it starts.";
    ASSERT_EQ(title_27.size(), 27u);
    ASSERT_EQ(title_71.size(), 71u);
    struct Case {
        std::string Title;
        int Column;
    };
    const Case cases[] = {{title_27, 28}, {title_71, 6}, {"X", 41}, {"AB", 40}, {std::string(80, 'T'), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title);
        Unit_Report.Memory_Lines.clear();
        Write_Section_Header(c.Title, static_cast<int>(c.Title.size()));
        const std::vector<std::string> expected = {
            "", rule, std::string(static_cast<std::size_t>(c.Column - 1), ' ') + c.Title, rule, ""};
        EXPECT_EQ(Report(), expected);
    }
}

// Blanks before and after a 10-character text for each width; 9 and 21 write nothing.
TEST_F(Report_Writer, CentredTextTenForEveryWidth) {
    const std::string text = "   Depth  ";
    struct Case {
        int Width;
        int Before;
        int After;
    };
    const Case cases[] = {{10, 0, 0}, {11, 1, 0}, {12, 1, 1}, {13, 2, 1}, {14, 2, 2}, {15, 3, 2},
                          {16, 3, 3}, {17, 4, 3}, {18, 4, 4}, {19, 5, 4}, {20, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Width);
        Unit_Report.Memory_Lines.clear();
        Write_Centred_Text_10(text, c.Width);
        EXPECT_TRUE(Unit_Report.Has_Open_Line);
        Write_Text_Field("|");
        const std::string cell = std::string(static_cast<std::size_t>(c.Before), ' ') + text +
                                 std::string(static_cast<std::size_t>(c.After), ' ');
        ASSERT_EQ(cell.size(), static_cast<std::size_t>(c.Width));
        EXPECT_EQ(Report(), std::vector<std::string>{cell + "|"});
    }
    for (const int width : {9, 21, 0, -3}) {
        SCOPED_TRACE(width);
        Unit_Report.Memory_Lines.clear();
        Write_Centred_Text_10(text, width);
        EXPECT_FALSE(Unit_Report.Has_Open_Line);
        EXPECT_TRUE(Report().empty());
    }
}

TEST_F(Report_Writer, IntegerFieldWidths) {
    struct Case {
        int Value;
        int Width;
        std::string Cell;
    };
    const Case cases[] = {
        {7, 0, std::string(9, ' ') + "7"},   {7, 17, std::string(9, ' ') + "7"}, {7, -1, std::string(9, ' ') + "7"},
        {7, 16, std::string(15, ' ') + "7"}, {7, 1, "7"},                        {-7, 1, "-7"},
        {-123, 5, " -123"},
    };  // -7 is too wide for I1: it is written whole, as I0 writes it
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Value) + " in " + std::to_string(c.Width));
        Unit_Report.Memory_Lines.clear();
        Write_Integer_Field(c.Value, c.Width);
        EXPECT_TRUE(Unit_Report.Has_Open_Line);
        Write_Line_End();
        EXPECT_EQ(Report(), std::vector<std::string>{c.Cell});
    }
}

// Cells written one after another make one line, which Write_Line_End ends; with no line open
// Write_Line_End writes a blank line.
TEST_F(Report_Writer, CellsBuildOneLine) {
    Write_Line_End();
    Write_Indent(3);
    Write_Text_Field_10("abc");
    Write_Integer_Field(42, 5);
    Write_Real_Field(0.5, 12);
    Write_Centred_Text_10("0123456789", 12);
    Write_Line_End();
    Write_Indent(2);
    Write_Line_End();
    Write_Indent(0);
    Write_Line_End();
    const std::vector<std::string> expected = {
        "", "   " + std::string(7, ' ') + "abc" + "   42" + "    0.500000" + " 0123456789 ", "  ", ""};
    EXPECT_EQ(Report(), expected);
    EXPECT_FALSE(Unit_Report.Has_Open_Line);
}

TEST_F(Report_Writer, TextFields) {
    Write_Text_Field("plain text");
    Write_Text_Field_Spaced("spaced");
    Write_Text_Field_10("a text longer than ten");
    Write_Text_Field_10("short");
    Write_Line_End();
    const std::vector<std::string> expected = {"plain text", " spaced", "a text lon     short"};
    EXPECT_EQ(Report(), expected);
}

}  // namespace
