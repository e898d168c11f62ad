// The summary of input soil properties: the optional columns chosen by the models present, the
// cells of each model ("    --    " where a model has no such property, "  default " where a zero
// asks for the default), the rock columns printed for every layer, the Piedmont test of each
// row, the header units and the two-line model names.
// Cells of width 10 worked out by hand: one blank, then F9.2 for zero, F9.5 from 0.001 to 0.1,
// F9.4 above 0.1 up to 1000, F9.0 above 1000.
#include <initializer_list>
#include <string>
#include <vector>

#include "echo/soil_echo_fixture.h"

namespace {

using Summary = Soil_Echo_Test;

const std::string Gap = "   ";        // after every cell but the last
const std::string Unused = "    --    ";
const std::string Default = "  default ";

std::string Row_1(int layer, const std::string& name) { return "  " + std::to_string(layer) + "     " + name + Gap; }
std::string Row_2(const std::string& name) { return "        " + name + Gap; }

// A header line: its start and the texts of the flagged columns, each followed by three blanks.
std::string Header(const std::string& start, std::initializer_list<const char*> texts) {
    std::string line = start;
    for (const char* text : texts) line += std::string(text) + Gap;
    return line;
}

const std::string Start_1 = "Layer         Soil Type          Layer      Effective   ";
const std::string Start_2 = "Layer           Name             Depth       Unit Wt.   ";
const std::string Start_3_US = " Num.     (p-y Curve Type)        ft           pcf      ";
const std::string Start_3_SI = " Num.     (p-y Curve Type)         m          kN/m3     ";
const char* const Ten_Blanks = "          ";

const std::string Summary_Title = "                        Summary of Input Soil Properties";

// The report from the summary's title on.
std::vector<std::string> Summary_Lines() {
    const std::vector<std::string>& lines = Unit_Report.Memory_Lines;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k] == Summary_Title) return std::vector<std::string>(lines.begin() + static_cast<long>(k), lines.end());
    }
    return {};
}

TEST_F(Summary, ClayOverSandShowsOnlyTheirColumns) {
    Read_Layers("2\n1 0 10\n110 500 0.02\n115 600 0\n6 10 20\n115 32 0\n120 34 0\n", 1, 15.0);
    Echo();
    const std::vector<std::string> expected = {
        Summary_Title,
        std::string(80, '-'),
        "",
        Header(Start_1, {" Undrained", " Angle of ", "    E50   ", Ten_Blanks}),
        Header(Start_2, {" Cohesion ", " Friction ", "    or    ", "    kpy   "}),
        Header(Start_3_US, {"    psf   ", "    deg.  ", "    krm   ", "    pci   "}),
        Header("-----   -------------------   ----------   ----------   ", {"----------", "----------", "----------", "----------"}),
        Row_1(1, "       Soft        ") + "      0.00" + Gap + "  110.0000" + Gap + "  500.0000" + Gap + Unused + Gap +
            "   0.02000" + Gap + Unused + Gap,
        Row_2("       Clay        ") + "   10.0000" + Gap + "  115.0000" + Gap + "  600.0000" + Gap + Unused + Gap + Default +
            Gap + Unused + Gap,
        Row_1(2, "       Sand        ") + "   10.0000" + Gap + "  115.0000" + Gap + Unused + Gap + "   32.0000" + Gap + Unused +
            Gap + Default + Gap,
        Row_2("  (Reese, et al.)  ") + "   20.0000" + Gap + "  120.0000" + Gap + Unused + Gap + "   34.0000" + Gap + Unused +
            Gap + Default + Gap,
        "",
    };
    EXPECT_EQ(Summary_Lines(), expected);
    // The line before the title: two blank lines and the rule.
    EXPECT_TRUE(Has_Block(Report(), {"", "", std::string(80, '-'), Summary_Title}));
    for (int column = 1; column <= Summary_Column_Count; ++column) {
        const bool used = column == 1 || column == 2 || column == 5 || column == 7;
        EXPECT_EQ(Is_True(Summary_Column_Flags.Column_Flag(column)), used) << column;
    }
}

TEST_F(Summary, ZeroKAtTheTopOnlyIsADefaultInTheTopRowOnly) {
    Read_Layers("1\n7 0 10\n115 32 0\n120 34 50\n", 1, 5.0);
    Echo();
    const std::vector<std::string> lines = Summary_Lines();
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[7], Row_1(1, "       API         ") + "      0.00" + Gap + "  115.0000" + Gap + "   32.0000" + Gap + Default + Gap);
    EXPECT_EQ(lines[8], Row_2("       Sand        ") + "   10.0000" + Gap + "  120.0000" + Gap + "   34.0000" + Gap + "   50.0000" + Gap);
}

TEST_F(Summary, SIHeadersUseTheirOwnUnits) {
    Read_Layers("1\n6 0 10\n18 32 0\n19 34 0\n", 2, 5.0);
    Echo();
    EXPECT_TRUE(Has_Line(Report(), Header(Start_3_SI, {"   deg.   ", "   kN/m3  "})));
    EXPECT_TRUE(Has_Line(Report(), Header(Start_2, {" Friction ", "    kpy   "})));
}

TEST_F(Summary, MassiveRockWithoutAModulusIsComputedInternally) {
    Read_Layers("1\n13 0 10\n150 5000 35 0.25 50 2000000 0\n150 6000 35 0.25 50 2500000 0\n", 1, 5.0);
    Echo();
    const std::vector<std::string> lines = Summary_Lines();
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[3], Header(Start_1, {" Uniaxial ", " Rock Mass", " Geologic ", " Int. Rock", "Hoek-Brown", Ten_Blanks}));
    EXPECT_EQ(lines[5], Header(Start_3_US, {"    psi   ", "    psi   ", "   Index  ", "    psi   ", " Index, mi", "   Ratio  "}));
    EXPECT_EQ(lines[7], Row_1(1, "      Massive      ") + "      0.00" + Gap + "  150.0000" + Gap + "     5000." + Gap + "Internally" +
                            Gap + "   50.0000" + Gap + "  2000000." + Gap + "   32.0000" + Gap + "    0.2500");
    EXPECT_EQ(lines[8], Row_2("       Rock        ") + "   10.0000" + Gap + "  150.0000" + Gap + "     6000." + Gap + " Computed " +
                            Gap + "   50.0000" + Gap + "  2500000." + Gap + "   32.0000" + Gap + "    0.2500");
}

TEST_F(Summary, MassiveRockWithAModulusShowsItInTheTopRow) {
    Read_Layers("1\n13 0 10\n150 5000 35 0.25 50 2000000 500000\n150 6000 35 0.25 50 2500000 600000\n", 1, 5.0);
    Echo();
    const std::vector<std::string> lines = Summary_Lines();
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[7].substr(69, 10), "   500000.");
    EXPECT_EQ(lines[8].substr(69, 10), "          ");
}

TEST_F(Summary, RockColumnsPrintEveryLayersOwnPoints) {
    // The sand's intact modulus, mi and Poisson's ratio were never read: zero in a fresh process.
    Read_Layers("2\n6 0 10\n115 32 100\n120 34 100\n13 10 20\n150 5000 12 0.25 50 2000000 0\n150 6000 12 0.25 50 2500000 0\n",
                1, 15.0);
    Echo();
    const std::vector<std::string> lines = Summary_Lines();
    ASSERT_GE(lines.size(), 11u);
    const std::string zeros = "      0.00" + Gap + "      0.00" + Gap + "      0.00";
    EXPECT_EQ(lines[7].substr(lines[7].size() - zeros.size()), zeros);
    EXPECT_EQ(lines[8].substr(lines[8].size() - zeros.size()), zeros);
    EXPECT_EQ(lines[9].substr(lines[9].size() - 10), "    0.2500");
    EXPECT_NE(lines[9].find("    6.0000"), std::string::npos);  // shales: mi = 6
}

TEST_F(Summary, PiedmontRowsShowTheirOwnTests) {
    Read_Layers("1\n12 0 10\n110 2 12 100 200 300\n115 1 15 110 210 310\n", 1, 5.0);
    Echo();
    const std::vector<std::string> lines = Summary_Lines();
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[3], Header(Start_1, {"  In-situ ", "  In-situ "}));
    EXPECT_EQ(lines[5], Header(Start_3_US, {"   Type   ", " Property "}));
    EXPECT_EQ(lines[7], Row_1(1, "     Piedmont      ") + "      0.00" + Gap + "  110.0000" + Gap + "    CPT      " + "  100.0000" + Gap);
    EXPECT_EQ(lines[8], Row_2("   Residual Soil   ") + "   10.0000" + Gap + "  115.0000" + Gap + "    SPT      " + "   15.0000" + Gap);
}

TEST_F(Summary, LoessAndHybridSandFillTheTestColumns) {
    Read_Layers("3\n14 0 5\n100 200\n105 250\n9 5 10\n115 10 500 0\n120 12 700 0.01\n1 10 20\n110 500 0.02\n115 600 0.01\n", 1,
                15.0);
    Echo();
    const std::vector<std::string> lines = Summary_Lines();
    ASSERT_GE(lines.size(), 13u);
    // Columns: cohesion, E50, test type and value.
    EXPECT_EQ(lines[7], Row_1(1, "       Loess       ") + "      0.00" + Gap + "  100.0000" + Gap + Unused + Gap + Unused + Gap +
                            "    CPT      " + "  200.0000" + Gap);
    // The hybrid model's undrained strength is its residual strength; its e50 of zero is a default.
    EXPECT_EQ(lines[9], Row_1(2, "     Liq. Sand     ") + "    5.0000" + Gap + "  115.0000" + Gap + "  500.0000" + Gap + Default +
                            Gap + " (N1)60-cs   " + "   10.0000" + Gap);
    EXPECT_EQ(lines[10], Row_2("    Hybrid Model   ") + "   10.0000" + Gap + "  120.0000" + Gap + "  700.0000" + Gap +
                             "   0.01000" + Gap + " (N1)60-cs   " + "   12.0000" + Gap);
    EXPECT_EQ(lines[11], Row_1(3, "       Soft        ") + "   10.0000" + Gap + "  110.0000" + Gap + "  500.0000" + Gap +
                             "   0.02000" + Gap + Unused + Gap + Unused + Gap);
}

TEST_F(Summary, GenericUnitsWriteRowsWithoutHeadings) {
    Read_Layers("1\n6 0 10\n1 32 0\n1 34 0\n", 3, 5.0);
    Echo();
    EXPECT_FALSE(Has_Line(Report(), Summary_Title));
    EXPECT_TRUE(Has_Line(Report(), Row_1(1, "       Sand        ") + "      0.00" + Gap + "    1.0000" + Gap + "   32.0000" + Gap +
                                        Default + Gap));
}

TEST_F(Summary, FrozenSoilRowsHaveBlankNames) {
    Read_Layers("2\n1 0 10\n110 500 0.02\n115 600 0.01\n18 10 20\n", 1, 15.0);
    Echo();
    const std::vector<std::string> lines = Summary_Lines();
    ASSERT_GE(lines.size(), 11u);
    const std::string blank_name(19, ' ');
    EXPECT_EQ(lines[9], Row_1(2, blank_name) + "   10.0000" + Gap + "      0.00" + Gap + Unused + Gap + Unused + Gap);
    EXPECT_EQ(lines[10], Row_2(blank_name) + "   20.0000" + Gap + "      0.00" + Gap + Unused + Gap + Unused + Gap);
}

// The name lines of every code, each 19 characters.
struct Name_Case {
    int Code;
    std::string Line_1, Line_2;
};

const Name_Case Name_Cases[] = {
    {1, "       Soft        ", "       Clay        "},  {2, "     Soft Clay     ", "with User-defined J"},
    {5, "  Stiff Clay w/o   ", "Free Water, using k"},  {11, "    Strong Rock    ", " (Vuggy Limestone) "},
    {14, "       Loess       ", "                   "}, {17, "     User Input    ", "     p-y Curves    "},
    {18, "                   ", "                   "}, {0, "                   ", "                   "},
    {99, "                   ", "                   "},
};

TEST_F(Summary, ModelNamesAreNineteenCharactersForEveryCode) {
    for (const Name_Case& c : Name_Cases) {
        Restart_Run();
        Unit_Report.Memory_Mode = true;
        Write_Soil_Model_Name_Line_1(c.Code);
        Write_Formatted(Unit_Report, "()");
        Write_Soil_Model_Name_Line_2(c.Code);
        Write_Formatted(Unit_Report, "()");
        EXPECT_EQ(Report(), (std::vector<std::string>{c.Line_1, c.Line_2})) << c.Code;
    }
    for (int code = 1; code <= 18; ++code) {
        Restart_Run();
        Write_Soil_Model_Name_Line_1(code);
        Write_Formatted(Unit_Report, "()");
        Write_Soil_Model_Name_Line_2(code);
        Write_Formatted(Unit_Report, "()");
        ASSERT_EQ(Report().size(), 2u);
        EXPECT_EQ(Report()[0].size(), 19u) << code;
        EXPECT_EQ(Report()[1].size(), 19u) << code;
    }
}

}  // namespace
