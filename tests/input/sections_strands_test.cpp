// Prestressing strands: every row of the strand table in US and SI runs, automatic layouts on a
// circle and on a square read through the SECTIONS block, manual strands, and counts past the
// size-code list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/pile_section.h"
#include "input/section_readers.h"
#include "section/section_input_lines.h"

namespace {

class Sections_Strands : public Sections_Test {
protected:
    void Read_Prestressed(int type, double width, const std::string& strands) {
        Use_Input(Lines({"1"}) + Section_Head(1, type, 40) + Lines({std::to_string(width)}) +
                  (type == 7 ? Lines({"1"}) : std::string()) + Default_Concrete() + strands + Options_Off() + Lines({"END"}));
        Read_Sections_Block();
    }
};

struct Strand_Row {
    int Type, Size;
    double Diameter, Area;  // in, in^2
    double Fpu;             // psi
    double E_US, E_SI;      // ksi, kPa
};

// The strand table of types 0 to 5, one row per size code.
const Strand_Row Strand_Rows[] = {
    {0, 0, 0.34, 0.058, 250000, 28000, 193053204},      {0, 1, 0.25, 0.036, 250000, 28000, 193053204},
    {0, 2, 0.3125, 0.058, 250000, 28000, 193053204},    {0, 3, 0.375, 0.08, 250000, 28000, 193053204},
    {0, 4, 0.4375, 0.108, 250000, 28000, 193053204},    {0, 5, 0.5, 0.144, 250000, 28000, 193053204},
    {0, 6, 0.6, 0.216, 250000, 28000, 193053204},       {1, 0, 0.34, 0.058, 270000, 28000, 193053204},
    {1, 1, 0.375, 0.085, 270000, 28000, 193053204},     {1, 2, 0.4375, 0.115, 270000, 28000, 193053204},
    {1, 3, 0.5, 0.153, 270000, 28000, 193053204},       {1, 4, 0.5, 0.167, 270000, 28000, 193053204},
    {1, 5, 0.5625, 0.192, 270000, 28000, 193053204},    {1, 6, 0.6, 0.217, 270000, 28000, 193053204},
    {1, 7, 0.7, 0.294, 270000, 28000, 193053204},       {2, 0, 0.375, 0.085, 300000, 28000, 193053204},
    {2, 1, 0.438, 0.115, 300000, 28000, 193053204},     {2, 2, 0.5, 0.153, 300000, 28000, 193053204},
    {2, 3, 0.5, 0.167, 300000, 28000, 193053204},       {2, 4, 0.6, 0.217, 300000, 28000, 193053204},
    {3, 0, 0.75, 0.442, 145000, 29000, 199947761.3},    {3, 1, 0.875, 0.601, 145000, 29000, 199947761.3},
    {3, 2, 1.0, 0.785, 145000, 29000, 199947761.3},     {3, 3, 1.125, 0.994, 145000, 29000, 199947761.3},
    {3, 4, 1.25, 1.227, 145000, 29000, 199947761.3},    {3, 5, 1.375, 1.485, 145000, 29000, 199947761.3},
    {4, 0, 0.75, 0.442, 160000, 29000, 199947761.3},    {4, 1, 0.875, 0.601, 160000, 29000, 199947761.3},
    {4, 2, 1.0, 0.785, 160000, 29000, 199947761.3},     {4, 3, 1.125, 0.994, 160000, 29000, 199947761.3},
    {4, 4, 1.25, 1.227, 160000, 29000, 199947761.3},    {4, 5, 1.375, 1.485, 160000, 29000, 199947761.3},
    {5, 0, 0.625, 0.28, 157000, 29000, 199947761.3},    {5, 1, 1.0, 0.85, 150000, 29000, 199947761.3},
    {5, 2, 1.0, 0.85, 160000, 29000, 199947761.3},      {5, 3, 1.25, 1.25, 150000, 29000, 199947761.3},
    {5, 4, 1.25, 1.25, 160000, 29000, 199947761.3},     {5, 5, 1.375, 1.58, 150000, 29000, 199947761.3},
};

struct CFCC_Row {
    int Size;
    double Fpu_US, E_US, Diameter_US, Area_US;
    double Fpu_SI, E_SI, Diameter_SI, Area_SI;
};

const CFCC_Row CFCC_Rows[] = {
    {0, 362596, 24221.42, 0.2, 0.0236, 2500000, 1.67E8, 0.005, 1.52E-5},
    {1, 354435, 22480.96, 0.3, 0.0482, 2443730, 1.55E8, 0.0075, 3.11E-5},
    {2, 353813, 22480.96, 0.4, 0.0896, 2439446, 1.55E8, 0.0105, 5.78E-5},
    {3, 351146, 22480.96, 0.5, 0.1178, 2421053, 1.55E8, 0.0125, 7.6E-5},
    {4, 338758, 22480.96, 0.6, 0.1792, 2335640, 1.55E8, 0.0152, 1.156E-4},
    {5, 335959, 22480.96, 0.7, 0.2342, 2316347, 1.55E8, 0.0172, 1.511E-4},
    {6, 222270, 19870.26, 0.8, 0.3196, 1532493, 1.37E8, 0.0205, 2.062E-4},
    {7, 222294, 19870.26, 1.0, 0.4723, 1532655, 1.37E8, 0.0255, 3.047E-4},
    {8, 214845, 19870.26, 1.1, 0.6216, 1481297, 1.37E8, 0.0285, 4.01E-4},
    {9, 206322, 18419.88, 1.4, 0.9164, 1422530, 1.27E8, 0.0355, 5.912E-4},
    {10, 217912, 21030.57, 1.6, 1.238, 1502441, 1.45E8, 0.04, 7.087E-4},
};

TEST_F(Sections_Strands, StrandTableInUSAndSIRuns) {
    for (const Strand_Row& row : Strand_Rows) {
        for (int units = 1; units <= 2; ++units) {
            Fresh_Run(units);
            Run_Status.i_Current_Section = 1;
            Set_Strand_Properties(4, row.Type, row.Size);
            const Pile_Section_Type& S = Pile_Section(1);
            SCOPED_TRACE("type " + std::to_string(row.Type) + " size " + std::to_string(row.Size) + " units " +
                         std::to_string(units));
            // SI runs: inches to metres, 1 in = 0.0254 m; the strength stays in psi
            const double length = units == 1 ? 1.0 : 0.0254;
            EXPECT_DOUBLE_EQ(S.Section_Bar_Diameter(4), row.Diameter * length);
            EXPECT_DOUBLE_EQ(S.Section_Bar_Area(4), row.Area * length * length);
            EXPECT_EQ(S.Strand_Fpu, row.Fpu);
            EXPECT_EQ(S.Rebar_E, units == 1 ? row.E_US : row.E_SI);
            EXPECT_EQ(S.Section_Bar_Diameter(3), 0.0);  // other strands untouched
        }
    }
    for (const CFCC_Row& row : CFCC_Rows) {
        for (int units = 1; units <= 2; ++units) {
            Fresh_Run(units);
            Run_Status.i_Current_Section = 1;
            Set_Strand_Properties(1, 6, row.Size);
            const Pile_Section_Type& S = Pile_Section(1);
            SCOPED_TRACE("CFCC size " + std::to_string(row.Size) + " units " + std::to_string(units));
            // each unit system has its own complete table, taken without conversion
            EXPECT_EQ(S.Strand_Fpu, units == 1 ? row.Fpu_US : row.Fpu_SI);
            EXPECT_EQ(S.Rebar_E, units == 1 ? row.E_US : row.E_SI);
            EXPECT_EQ(S.Section_Bar_Diameter(1), units == 1 ? row.Diameter_US : row.Diameter_SI);
            EXPECT_EQ(S.Section_Bar_Area(1), units == 1 ? row.Area_US : row.Area_SI);
        }
    }
}

TEST_F(Sections_Strands, SizeOutsideTheTableSetsNoDimension) {
    Run_Status.i_Current_Section = 1;
    Pile_Section(1).Section_Bar_Diameter(1) = 7.0;
    Set_Strand_Properties(1, 2, 5);
    EXPECT_EQ(Pile_Section(1).Section_Bar_Diameter(1), 7.0);
    EXPECT_EQ(Pile_Section(1).Strand_Fpu, 300000.0);  // the type's strength all the same
    Set_Strand_Properties(1, 6, 11);
    EXPECT_EQ(Pile_Section(1).Strand_Fpu, 300000.0);
}

TEST_F(Sections_Strands, AutopositionedStrandsOnACircle) {
    struct Case {
        int Units;
        double Diameter, Area, E;
    };
    const Case cases[] = {{1, 0.5, 0.153, 28000.0}, {2, 0.0127, 0.153 * 0.0254 * 0.0254, 193053204.0}};
    for (const Case& c : cases) {
        Fresh_Run(c.Units);
        const double width = c.Units == 1 ? 24.0 : 600.0;
        const double cover = c.Units == 1 ? 3.0 : 75.0;
        Read_Prestressed(5, width, Lines({"Autoposition strands", "1", "3", "8", "150000", "0.15", std::to_string(cover), "0"}));
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << c.Units;
        EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"END"}));
        const Pile_Section_Type& S = Pile_Section(1);
        EXPECT_TRUE(Is_True(S.b_Auto_Strands));
        EXPECT_EQ(S.i_Number_of_Strands, 8);
        EXPECT_EQ(S.Prestress_Force, 150000.0);
        EXPECT_EQ(S.Prestress_Loss, 0.15);
        EXPECT_EQ(S.Strand_Fpu, 270000.0);  // psi in both unit systems
        EXPECT_EQ(S.Rebar_E, c.E);
        for (int k = 1; k <= 8; ++k) {
            EXPECT_DOUBLE_EQ(S.Section_Bar_Diameter(k), c.Diameter) << k;
            EXPECT_DOUBLE_EQ(S.Section_Bar_Area(k), c.Area) << k;
            EXPECT_EQ(S.i_Strand_Size_Code(k), 3) << k;
        }
        EXPECT_DOUBLE_EQ(S.Strand_Diameter, c.Diameter);
        EXPECT_DOUBLE_EQ(S.Strand_Area, c.Area);
        // one strand per bundle on radius (B - d)/2 - cover
        const double scale = c.Units == 1 ? 1.0 : 0.001;
        const double radius = (width * scale - c.Diameter) / 2.0 - cover * scale;
        EXPECT_NEAR(S.Section_Bar_X(1), radius, 1e-12);
        EXPECT_NEAR(S.Section_Bar_Y(3), radius, 1e-12);
    }
}

TEST_F(Sections_Strands, AutopositionedStrandsOnASquare) {
    const double a = 5.75;  // (18 - 0.5)/2 - 3
    struct Case {
        int Strands, Layout;
        std::vector<double> Bottom_X;  // strands 1.. along the bottom side, y = -a
        std::vector<double> Right_Y;   // the strands that follow on the right side, x = a
    };
    const Case cases[] = {
        {12, 1, {-a, -a / 3, a / 3, a}, {-a / 3, a / 3}},
        {14, 1, {-a, -a / 2, 0.0, a / 2, a}, {-a / 3, a / 3}},
        {14, 2, {-a, -a / 3, a / 3, a}, {-a / 2, 0.0, a / 2}},
    };
    for (const Case& c : cases) {
        Fresh_Run(1);
        Read_Prestressed(7, 18, Lines({"Autoposition strands", "1", "3", std::to_string(c.Strands), "150000", "0.15", "3",
                                       std::to_string(c.Layout)}));
        ASSERT_EQ(Run_Status.i_Error_Code, 0);
        const Pile_Section_Type& S = Pile_Section(1);
        SCOPED_TRACE(std::to_string(c.Strands) + " strands, layout " + std::to_string(c.Layout));
        EXPECT_EQ(S.Corner_Chamfer, 1.0);
        int k = 0;
        for (double x : c.Bottom_X) {
            ++k;
            EXPECT_NEAR(S.Section_Bar_X(k), x, 1e-12) << k;
            EXPECT_NEAR(S.Section_Bar_Y(k), -a, 1e-12) << k;
        }
        for (double y : c.Right_Y) {
            ++k;
            EXPECT_NEAR(S.Section_Bar_X(k), a, 1e-12) << k;
            EXPECT_NEAR(S.Section_Bar_Y(k), y, 1e-12) << k;
        }
        // the top side runs back from the right-hand corner
        EXPECT_NEAR(S.Section_Bar_X(k + 1), a, 1e-12);
        EXPECT_NEAR(S.Section_Bar_Y(k + 1), a, 1e-12);
        EXPECT_NEAR(S.Section_Bar_X(c.Strands), -a, 1e-12);
    }
}

TEST_F(Sections_Strands, ManuallyPositionedStrands) {
    Read_Prestressed(5, 24, Lines({"Manually-positioned strands", "5", "3", "200000", "0.2", "1 0 8 0", "2 3 -8 0",
                                   "3 2 0 8"}));
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Rest_Of_Input(), std::vector<std::string>({"END"}));
    const Pile_Section_Type& S = Pile_Section(1);
    EXPECT_FALSE(Is_True(S.b_Auto_Strands));
    EXPECT_EQ(S.i_Strand_Size_Code(2), 3);
    EXPECT_EQ(S.Section_Bar_Diameter(1), 0.625);
    EXPECT_EQ(S.Section_Bar_Diameter(2), 1.25);
    EXPECT_EQ(S.Section_Bar_X(2), -8.0);
    EXPECT_EQ(S.Section_Bar_Y(3), 8.0);
    EXPECT_EQ(S.Strand_Fpu, 160000.0);  // deformed bars of size 2, the last strand
}

TEST_F(Sections_Strands, SICFCCStrandsAreNotScaledAgain) {
    Use_Units(2);
    Read_Prestressed(5, 600, Lines({"Manually-positioned strands", "6", "2", "700", "0.1", "1 0 250 0", "2 0 -250 0"}));
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const Pile_Section_Type& S = Pile_Section(1);
    EXPECT_EQ(S.Section_Bar_Diameter(2), 0.005);
    EXPECT_EQ(S.Section_Bar_Area(2), 1.52E-5);
    EXPECT_EQ(S.Strand_Fpu, 2500000.0);
    EXPECT_EQ(S.Rebar_E, 1.67E8);
    EXPECT_DOUBLE_EQ(S.Section_Bar_X(2), -0.25);
}

TEST_F(Sections_Strands, MoreStrandsThanSizeCodes) {
    // 200 strands of one size on a circle: all take the size, the code list holds 150
    Read_Prestressed(5, 200, Lines({"Autoposition strands", "1", "3", "200", "150000", "0.15", "3", "0"}));
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    const Pile_Section_Type& S = Pile_Section(1);
    EXPECT_EQ(S.i_Strand_Size_Code(150), 3);
    EXPECT_EQ(S.Section_Bar_Diameter(200), 0.5);
    EXPECT_NE(S.Section_Bar_X(200), 0.0);
}

// The corners of a square pile are cut by the chamfer along each side: a chamfer below zero or
// of half the width or more makes corners that cross, and the reader refuses it (Input Data
// Error 80, code 180) with the values as entered; zero (a plain square) and anything in between
// are read. Types 7 and 8 (the second with a void line), US and SI (millimetres).
TEST_F(Sections_Strands, ChamferOfHalfTheWidthOrBelowZeroIsRefused) {
    struct Case {
        int Units, Type;
        double Width, Chamfer;
        int Code;
        const char* Problem;  // the report's problem line, when refused
    };
    const Case cases[] = {
        {1, 7, 14.0, 7.0, 180,
         "Problem:  The corner chamfer of pile section 1 is   0.7000E+01 in and the pile width is   0.1400E+02 in."},
        {1, 7, 14.0, 9.0, 180, nullptr},
        {1, 7, 14.0, -1.0, 180, nullptr},
        {1, 7, 14.0, 6.99, 0, nullptr},
        {1, 7, 14.0, 0.0, 0, nullptr},
        {1, 8, 14.0, 7.0, 180, nullptr},
        {2, 7, 356.0, 178.0, 180,
         "Problem:  The corner chamfer of pile section 1 is   0.1780E+03 mm and the pile width is   0.3560E+03 mm."},
        {2, 7, 356.0, 25.0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Units) + " type " + std::to_string(c.Type) + " chamfer " + std::to_string(c.Chamfer));
        Fresh_Run(c.Units);
        const std::string strands = Lines({"Autoposition strands", "1", "3", "8", "247860", "0.2", "2", "1"});
        Use_Input(Lines({"1"}) + Section_Head(1, c.Type, 40) + Lines({std::to_string(c.Width)}) +
                  (c.Type == 8 ? Lines({"4"}) : std::string()) + Lines({std::to_string(c.Chamfer)}) +
                  Default_Concrete() + strands + Options_Off() + Lines({"END"}));
        Read_Sections_Block();
        EXPECT_EQ(Run_Status.i_Error_Code, c.Code);
        if (c.Code == 0) continue;
        EXPECT_TRUE(Has_Line(Report(), "**** Input Data Error No. 80 ****"));
        if (c.Problem == nullptr) continue;
        EXPECT_TRUE(Has_Line(Report(), c.Problem));
    }
}

}  // namespace
