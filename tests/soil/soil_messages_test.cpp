// List-directed lines of the strength notices, compared with the lines gfortran's PRINT * gives
// for the same items (gfortran 12: integers in 12 columns, reals as G25.17E3 after a blank,
// logicals as T or F, no blank between two texts).
#include <gtest/gtest.h>

#include <string>

#include "soil/soil_messages.h"
#include "support/reset_records.h"

namespace {

class List_Directed : public ::testing::Test {
protected:
    void SetUp() override { Reset_All_Records(); }
};

TEST_F(List_Directed, RealsAsGfortranWritesThem) {
    const struct {
        double Value;
        const char* Line;
    } cases[] = {
        {0.0, " x =    0.0000000000000000     "},
        {1.0e20, " x =    1.0000000000000000E+020"},
        {12345678.9, " x =    12345678.900000000     "},
        {0.05, " x =    5.0000000000000003E-002"},
        {-3.5, " x =   -3.5000000000000000     "},
        {1.0e16, " x =    10000000000000000.     "},
        {1.0e15, " x =    1000000000000000.0     "},
        {0.1, " x =   0.10000000000000001     "},
        {0.09, " x =    8.9999999999999997E-002"},
        {-1.0e-300, " x =   -1.0000000000000000E-300"},
        {0.5, " x =   0.50000000000000000     "},
        {1.0e17, " x =    1.0000000000000000E+017"},
        {99999999999999999.0, " x =    1.0000000000000000E+017"},
        {250.0, " x =    250.00000000000000     "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(List_Directed_Line({"x = ", c.Value}, Decimal_Symbol::Point), c.Line) << c.Value;
}

TEST_F(List_Directed, IntegersLogicalsAndTexts) {
    EXPECT_EQ(List_Directed_Line({"n = ", -7, "k"}, Decimal_Symbol::Point), " n =           -7 k");
    EXPECT_EQ(List_Directed_Line({"f = ", false}, Decimal_Symbol::Point), " f =  F");
    EXPECT_EQ(List_Directed_Line({"a= ", 3, "x", "y"}, Decimal_Symbol::Point), " a=            3 xy");
    EXPECT_EQ(List_Directed_Line({"a= ", 3, 4}, Decimal_Symbol::Point), " a=            3           4");
    EXPECT_EQ(List_Directed_Line({"a= ", 1.5, "x"}, Decimal_Symbol::Point), " a=    1.5000000000000000      x");
    EXPECT_EQ(List_Directed_Line({"text only"}, Decimal_Symbol::Point), " text only");
}

TEST_F(List_Directed, TheDecimalSymbolOfTheUnit) {
    EXPECT_EQ(List_Directed_Line({"x = ", 250.0}, Decimal_Symbol::Comma), " x =    250,00000000000000     ");
}

}  // namespace
