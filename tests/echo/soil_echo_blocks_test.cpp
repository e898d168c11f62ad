// The layer blocks of the soil and rock layering echo: every model's lines in order, the notes
// on defaults, the hybrid liquefied-sand choices, the Piedmont test lines, the user p-y curve
// tables, the massive-rock option sentence, continuous layer tops and the lowest-layer line.
// Expected cells are worked out by hand from the field rule of the number cells (width 12: one
// blank, then F11.4 for zero, F11.6 above 0.001 up to 1000, F11.0 above 1000).
#include <cstdio>
#include <string>
#include <vector>

#include "echo/soil_echo_fixture.h"

namespace {

using Blocks = Soil_Echo_Test;

// The labels of the value lines.
const std::string D1 = "   Distance from top of pile to top of layer";
const std::string D2 = "   Distance from top of pile to bottom of layer";
const std::string G1 = "   Effective unit weight at top of layer";
const std::string G2 = "   Effective unit weight at bottom of layer";
const std::string C1 = "   Undrained cohesion at top of layer";
const std::string C2 = "   Undrained cohesion at bottom of layer";
const std::string E1 = "   Epsilon-50 at top of layer";
const std::string E2 = "   Epsilon-50 at bottom of layer";
const std::string J1 = "   p-y J factor at top of layer";
const std::string J2 = "   p-y J factor at bottom of layer";
const std::string K1 = "   Subgrade k at top of layer";
const std::string K2 = "   Subgrade k at bottom of layer";
const std::string F1 = "   Friction angle at top of layer";
const std::string F2 = "   Friction angle at bottom of layer";
const std::string S1 = "   SPT (N1)60-cs at top of layer";
const std::string S2 = "   SPT (N1)60-cs at bottom of layer";
const std::string R1 = "   Residual Strength at top of layer";
const std::string R2 = "   Residual Strength at bottom of layer";
const std::string U1 = "   Uniaxial compressive strength at top of layer";
const std::string U2 = "   Uniaxial compressive strength at bottom of layer";
const std::string M1 = "   Initial modulus of rock at top of layer";
const std::string M2 = "   Initial modulus of rock at bottom of layer";
const std::string Q1 = "   RQD of rock at top of layer";
const std::string Q2 = "   RQD of rock at bottom of layer";
const std::string X1 = "   k rm of rock at top of layer";
const std::string X2 = "   k rm of rock at bottom of layer";
const std::string T1 = "   Cone tip resistance at top of layer";
const std::string T2 = "   Cone tip resistance at bottom of layer";
const std::string N1 = "   SPT N60 at top of layer";
const std::string N2 = "   SPT N60 at bottom of layer";
const std::string P1 = "   Dilatometer modulus at top of layer";
const std::string P2 = "   Dilatometer modulus at bottom of layer";
const std::string V1 = "   Pressuremeter modulus at top of layer";
const std::string V2 = "   Pressuremeter modulus at bottom of layer";
const std::string B1 = "   Elastic subgrade at top of layer";
const std::string B2 = "   Elastic subgrade at bottom of layer";
const std::string O1 = "   Poisson's ratio at top of layer";
const std::string O2 = "   Poisson's ratio at bottom of layer";
const std::string I1 = "   Option 1: Intact rock modulus at top of layer";
const std::string I2 = "             Intact rock modulus at bottom of layer";
const std::string H1 = "   Option 1: Geologic Strength Index for layer ";
const std::string W1 = "   Option 2: Rock mass modulus at top of layer";
const std::string W2 = "             Rock mass modulus at bottom of layer";

const std::vector<std::string> All_Labels = {D1, D2, G1, G2, C1, C2, E1, E2, J1, J2, K1, K2, F1, F2, S1, S2, R1, R2, U1, U2, M1, M2,
                                             Q1, Q2, X1, X2, T1, T2, N1, N2, P1, P2, V1, V2, B1, B2, O1, O2, I1, I2, H1, W1, W2};

const std::string Note_Eps50 = "   NOTE: Default values for Epsilon-50 will be computed for this layer.";
const std::string Note_K = "   NOTE: Default values for subgrade k will be computed for this layer.";
const std::string Lowest_Line_Start = " (Depth of the lowest soil layer extends ";

// The report lines of layer 1's block, from its first line to the line before the lowest-layer
// line, with each value line cut to its label (so a table can name the lines in order).
std::vector<std::string> Block_Shape() {
    std::vector<std::string> shape;
    bool inside = false;
    for (const std::string& line : Unit_Report.Memory_Lines) {
        if (line.rfind("Layer 1 ", 0) == 0) inside = true;
        if (!inside) continue;
        if (line.rfind(Lowest_Line_Start, 0) == 0) break;
        shape.push_back(line);
        if (line.size() < 57 || line.compare(55, 2, "= ") != 0) continue;
        for (const std::string& label : All_Labels) {
            std::string padded = label;
            padded.resize(55, ' ');
            if (line.compare(0, 55, padded) == 0) shape.back() = label;
        }
    }
    return shape;
}

TEST_F(Blocks, SoftClayBlockLineByLine) {
    Read_Layers("1\n1 0 10\n110 500 0.02\n115 600 0.01\n", 1, 8.0);
    Echo();
    const std::vector<std::string> expected = {
        std::string(80, '-'),
        "                       Soil and Rock Layering Information",
        std::string(80, '-'),
        "",
        "The soil profile is modelled using 1 layers",
        "",
        "Layer 1 is soft clay, p-y criteria by Matlock, 1970",
        "",
        "   Distance from top of pile to top of layer           =       0.0000 ft",
        "   Distance from top of pile to bottom of layer        =    10.000000 ft",
        "   Effective unit weight at top of layer               =   110.000000 pcf",
        "   Effective unit weight at bottom of layer            =   115.000000 pcf",
        "   Undrained cohesion at top of layer                  =   500.000000 psf",
        "   Undrained cohesion at bottom of layer               =   600.000000 psf",
        "   Epsilon-50 at top of layer                          =     0.020000 ",
        "   Epsilon-50 at bottom of layer                       =     0.010000 ",
        "",
        "",
        " (Depth of the lowest soil layer extends 2.000 ft below the pile tip)",
        "",
    };
    ASSERT_GE(Report().size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(Report().begin(), Report().begin() + static_cast<long>(expected.size())), expected);
    for (std::size_t k = 8; k < 16; ++k) {
        EXPECT_EQ(Report()[k].find("= "), 55u) << Report()[k];  // "= " in columns 56 and 57
    }
    EXPECT_EQ(Report().back(), "");
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

// One layer of a model from 0 to 10 ft below the head, and its block from the first line on.
struct Block_Case {
    const char* Layer_Lines;  // the layer line and its property lines
    std::vector<std::string> Shape;
};

// clang-format off
const Block_Case Block_Cases[] = {
    {"1 0 10\n110 500 0\n115 600 0\n",
     {"Layer 1 is soft clay, p-y criteria by Matlock, 1970", "", D1, D2, G1, G2, C1, C2, E1, E2, "", Note_Eps50, "", ""}},
    {"2 0 10\n110 500 0.02 0.25\n115 600 0.01 0.5\n",
     {"Layer 1 is soft clay with user-defined J, p-y criteria by Matlock, 1970", "", D1, D2, G1, G2, C1, C2, E1, E2, J1, J2, "", ""}},
    {"3 0 10\n120 2000 0 0\n125 2500 0 0\n",
     {"Layer 1 is stiff clay with water-induced erosion", "", D1, D2, G1, G2, C1, C2, E1, E2, K1, K2, "", Note_Eps50, "", Note_K, ""}},
    {"3 0 10\n120 2000 0.005 500\n125 2500 0.004 0\n",
     {"Layer 1 is stiff clay with water-induced erosion", "", D1, D2, G1, G2, C1, C2, E1, E2, K1, K2, "", ""}},
    {"4 0 10\n120 2000 0\n125 2500 0.004\n",
     {"Layer 1 is stiff clay without free water", "", D1, D2, G1, G2, C1, C2, E1, E2, "", Note_Eps50, ""}},
    {"5 0 10\n120 2000 0 0\n125 2500 0 0\n",
     {"Layer 1 is stiff clay with user-defined k-value", "", D1, D2, G1, G2, C1, C2, E1, E2, K1, K2, "", Note_Eps50, Note_K, ""}},
    {"6 0 10\n115 32 0\n120 34 0\n",
     {"Layer 1 is sand, p-y criteria by Reese et al., 1974", "", D1, D2, G1, G2, F1, F2, K1, K2, "", Note_K, ""}},
    {"7 0 10\n115 32 100\n120 34 0\n",
     {"Layer 1 is sand, p-y criteria by API RP-2A, 1987", "", D1, D2, G1, G2, F1, F2, K1, K2, "", ""}},
    {"8 0 10\n115\n120\n",
     {"Layer 1 is liquefiable sand, by Rollins et al., 2004", "", D1, D2, G1, G2, "", ""}},
    {"10 0 10\n130 300 50000 50 0.0005\n135 350 60000 60 0.0005\n",
     {"Layer 1 is weak rock, p-y criteria by Reese, 1997", "", D1, D2, G1, G2, U1, U2, M1, M2, Q1, Q2, X1, X2, "", ""}},
    {"11 0 10\n140 1500\n145 2000\n",
     {"Layer 1 is strong rock (vuggy limestone)", "", D1, D2, G1, G2, U1, U2, "", ""}},
    {"15 0 10\n110 300 30 0 0\n115 350 32 0 0\n",
     {"Layer 1 is cemented silt with cohesion and friction", "", D1, D2, G1, G2, C1, C2, F1, F2, E1, E2, K1, K2, "", Note_Eps50, Note_K, ""}},
    {"14 0 10\n100 200\n105 250\n",
     {"Layer 1 is loess silt", "", D1, D2, G1, G2, T1, T2, "", ""}},
    {"16 0 10\n110 200\n115 250\n",
     {"Layer 1 is modelled using an elastic subgrade modulus", "", D1, D2, G1, G2, B1, B2, "", ""}},
    {"13 0 10\n150 5000 35 0.25 50 2000000 0\n150 6000 35 0.25 50 2500000 0\n",
     {"Layer 1 is massive rock, p-y criteria by Liang et al., 2009", "", D1, D2, G1, G2, U1, U2, O1, O2, I1, I2, H1, W1, W2,
      "   Option 1 will be used to compute values of rock mass modulus for the p-y curve ",
      "            in massive rock.",
      "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32", "", ""}},
    {"13 0 10\n150 5000 35 0.25 50 2000000 500000\n150 6000 35 0.25 50 2500000 600000\n",
     {"Layer 1 is massive rock, p-y criteria by Liang et al., 2009", "", D1, D2, G1, G2, U1, U2, O1, O2, I1, I2, H1, W1, W2,
      "   Option 2 will use the input value of rock mass modulus to compute the p-y curve ",
      "            in massive rock.",
      "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32", "", ""}},
};
// clang-format on

TEST_F(Blocks, EveryModelWritesItsLinesInOrder) {
    for (const Block_Case& c : Block_Cases) {
        Restart_Run();
        Read_Layers(std::string("1\n") + c.Layer_Lines, 1, 8.0);
        Echo();
        EXPECT_EQ(Block_Shape(), c.Shape) << c.Layer_Lines;
        EXPECT_EQ(Run_Status.i_Error_Code, 0) << c.Layer_Lines;
    }
}

// The unit that ends a value line, by unit system (US 1, SI 2, generic 3).
struct Tail_Case {
    int Units;
    const char* Layer_Lines;
    std::string Label;
    std::string Line;
};

// clang-format off
const Tail_Case Tail_Cases[] = {
    {1, "6 0 10\n115 32 0\n120 34 0\n", F1, Labelled(F1, "   32.000000", " deg.")},
    {1, "6 0 10\n115 32 0\n120 34 0\n", K1, Labelled(K1, "      0.0000", " pci")},
    {2, "6 0 10\n18 32 0\n19 34 0\n", K2, Labelled(K2, "      0.0000", " kN/m3")},
    {2, "6 0 10\n18 32 0\n19 34 0\n", G1, Labelled(G1, "   18.000000", " kN/m3")},
    {2, "6 0 10\n18 32 0\n19 34 0\n", D2, Labelled(D2, "   10.000000", " m")},
    {3, "6 0 10\n18 32 0\n19 34 0\n", D2, Labelled(D2, "   10.000000", " L")},
    {1, "1 0 10\n110 500 0\n115 600 0\n", C1, Labelled(C1, "  500.000000", " psf")},
    {2, "1 0 10\n17 25 0\n18 30 0\n", C2, Labelled(C2, "   30.000000", " kPa")},
    {1, "10 0 10\n130 300 50000 50 0.0005\n135 350 60000 60 0.0005\n", U1, Labelled(U1, "  300.000000", " psi")},
    {1, "10 0 10\n130 300 50000 50 0.0005\n135 350 60000 60 0.0005\n", M2, Labelled(M2, "      60000.", " psi")},
    {1, "10 0 10\n130 300 50000 50 0.0005\n135 350 60000 60 0.0005\n", Q1, Labelled(Q1, "   50.000000", " %")},
    {1, "10 0 10\n130 300 50000 50 0.0005\n135 350 60000 60 0.0005\n", X1, Labelled(X1, "   0.0005000", "")},
    {2, "10 0 10\n20 2000 300000 50 0.0005\n21 2500 400000 60 0.0005\n", U2, Labelled(U2, "       2500.", " kPa")},
    {1, "12 0 10\n110 1 12 0 0 0\n115 1 15 0 0 0\n", N1, Labelled(N1, "   12.000000", " blows/ft")},
    {2, "12 0 10\n17 1 12 0 0 0\n18 1 15 0 0 0\n", N2, Labelled(N2, "   15.000000", " blows/0.3 m")},
    {1, "9 0 10\n115 10 0 0\n120 12 0 0\n", S1, Labelled(S1, "   10.000000", " blows/ft")},
    {2, "9 0 10\n18 10 0 0\n19 12 0 0\n", S2, Labelled(S2, "   12.000000", " blows/0.3 m")},
    {1, "9 0 10\n115 10 500 0\n120 12 700 0\n", R2, Labelled(R2, "  700.000000", " psf")},
    {1, "16 0 10\n110 200\n115 250\n", B1, Labelled(B1, "  200.000000", " pci")},
    {1, "13 0 10\n150 5000 35 0.25 50 2000000 0\n150 6000 35 0.25 50 2500000 0\n", O1, Labelled(O1, "    0.250000", "")},
    {1, "13 0 10\n150 5000 35 0.25 50 2000000 0\n150 6000 35 0.25 50 2500000 0\n", H1, Labelled(H1, "   50.000000", "")},
    {1, "13 0 10\n150 5000 35 0.25 50 2000000 0\n150 6000 35 0.25 50 2500000 0\n", I2, Labelled(I2, "    2500000.", " psi")},
    {1, "13 0 10\n150 5000 35 0.25 50 2000000 0\n150 6000 35 0.25 50 2500000 0\n", W1, Labelled(W1, "      0.0000", " psi")},
    {1, "2 0 10\n110 500 0.02 0.25\n115 600 0.01 0.5\n", J2, Labelled(J2, "    0.500000", " ")},
};
// clang-format on

TEST_F(Blocks, ValueLinesEndWithTheirUnits) {
    for (const Tail_Case& c : Tail_Cases) {
        Restart_Run();
        Read_Layers(std::string("1\n") + c.Layer_Lines, c.Units, 8.0);
        Echo();
        std::string found;
        for (const std::string& line : Report()) {
            if (line.rfind(c.Label, 0) == 0 && line.size() > 55 && line.compare(55, 2, "= ") == 0) found = line;
        }
        EXPECT_EQ(found, c.Line) << c.Units << " " << c.Label;
    }
}

TEST_F(Blocks, HybridLiquefiedSandWithZeroInputsUsesBlowCountsAndCorrelations) {
    Read_Layers("1\n9 0 10\n115 0 0 0\n120 0 0 0\n", 1, 8.0);
    Echo();
    EXPECT_EQ(Block_Shape(), (std::vector<std::string>{
                                 "Layer 1 is hybrid liquefied sand, by Franke & Rollins, 2013", "", D1, D2, G1, G2, S1, S2, E1, E2, "",
                                 "   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
                                 "          so values of residual strength and epsilon-50 will be computed ",
                                 "          from the correlations documented in the Veska Technical Manual. ", "", ""}));
}

TEST_F(Blocks, HybridLiquefiedSandWithResidualStrengthAndBlowCounts) {
    Read_Layers("1\n9 0 10\n115 10 500 0.01\n120 12 700 0\n", 1, 8.0);
    Echo();
    EXPECT_EQ(Block_Shape(), (std::vector<std::string>{
                                 "Layer 1 is hybrid liquefied sand, by Franke & Rollins, 2013", "", D1, D2, G1, G2, R1, R2, E1, E2, "",
                                 "   Note:  Non-zero values were input for both SPT blowcount and residual ",
                                 "          shear strength. In this case, the input values for residual shear ",
                                 "          will be used in lieu of the values of SPT blowcount in computation ",
                                 "          of the hybrid p-y curves for the liquefied sand. ", "",
                                 "   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
                                 "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
                                 "          computing the hybrid p-y curves for liquefied sand. ", "", ""}));
}

TEST_F(Blocks, HybridResidualStrengthAtTheBottomOnlyStillSelectsIt) {
    Read_Layers("1\n9 0 10\n115 10 0 0\n120 12 700 0\n", 1, 8.0);
    Echo();
    EXPECT_EQ(Block_Shape(), (std::vector<std::string>{"Layer 1 is hybrid liquefied sand, by Franke & Rollins, 2013", "", D1,
                                                       D2, G1, G2, R1, R2, E1, E2, "", ""}));
}

struct Piedmont_Case {
    int Test_Type;
    std::string Test_Line;
    std::string First, Second;
};

const Piedmont_Case Piedmont_Cases[] = {
    {1, "   The type of field test is the Standard Penetration Test (SPT)", N1, N2},
    {2, "   The type of field test is the Cone Penetration Test (CPT)", T1, T2},
    {3, "   The type of field test is the Dilatometer Test (DMT)", P1, P2},
    {4, "   The type of field test is the Pressuremeter Test (PMT)", V1, V2},
};

TEST_F(Blocks, PiedmontPrintsTheLinesOfItsFieldTest) {
    for (const Piedmont_Case& c : Piedmont_Cases) {
        Restart_Run();
        const std::string t = std::to_string(c.Test_Type);
        Read_Layers("1\n12 0 10\n110 " + t + " 12 100 200 300\n115 " + t + " 15 110 210 310\n", 1, 8.0);
        Echo();
        EXPECT_EQ(Block_Shape(), (std::vector<std::string>{"Layer 1 is Piedmont residual soil", "", D1, D2, G1, G2, c.Test_Line,
                                                           c.First, c.Second, "", ""}))
            << c.Test_Type;
    }
}

TEST_F(Blocks, UserCurvesArePrintedAsTwoTables) {
    Read_Layers("1\n17 0 10\n110 3\n0 0\n0.5 100\n1.5 250\n115 2\n0 0\n2 1500\n", 1, 8.0);
    Echo();
    const std::vector<std::string> expected = {
        "Layer 1 is modelled using user-specified p-y curves", "", D1, D2, G1, G2, "",
        "",
        "User-specified p-y curve at top of layer 1 at depth = 0.0000 ft",
        "",
        "Point                y                     p     ",
        " No.              inches                lb/inch  ",
        "-----          ------------          ------------",
        "  1                  0.0000                0.0000",
        "  2                0.500000            100.000000",
        "  3                1.500000            250.000000",
        "",
        "User-specified p-y curve at bottom of layer 1 at depth = 10.0000 ft",
        "",
        "Point                y                     p     ",
        " No.              inches                lb/inch  ",
        "-----          ------------          ------------",
        "  1                  0.0000                0.0000",
        "  2                2.000000                 1500.",
        "",
        "",
    };
    EXPECT_EQ(Block_Shape(), expected);
}

TEST_F(Blocks, UserCurveHeadersInSIAndGenericUnits) {
    Read_Layers("1\n17 1.5 4\n18 1\n0.01 20\n19 1\n0.02 30\n", 2, 3.0);
    Echo();
    EXPECT_TRUE(Has_Line(Report(), "User-specified p-y curve at top of layer 1 at depth = 1.5000 m "));
    EXPECT_TRUE(Has_Line(Report(), " No.              meters                  kN/m   "));
    Restart_Run();
    Read_Layers("1\n17 1.5 4\n18 1\n0.01 20\n19 1\n0.02 30\n", 3, 3.0);
    Echo();
    EXPECT_TRUE(Has_Line(Report(), "User-specified p-y curve at top of layer 1 at depth = 1.5000 L "));
    EXPECT_TRUE(Has_Block(Report(), {"Point                y                     p     ",
                                     "-----          ------------          ------------"}));
}

TEST_F(Blocks, LayerTopsBecomeTheBottomOfTheLayerAbove) {
    // The input gives layer 2 a top of 12 and layer 3 a top of 30 below bottoms of 10 and 25.
    Read_Layers("3\n1 0 10\n110 500 0.02\n115 600 0.01\n6 12 25\n115 32 0\n120 34 0\n"
                "1 30 40\n110 500 0.02\n115 600 0.01\n",
                1, 35.0);
    Echo();
    EXPECT_EQ(Soil_Layer_Table.XLayerTop(2), 10.0);
    EXPECT_EQ(Soil_Layer_Table.XLayerTop(3), 25.0);
    EXPECT_EQ(Soil_Layer_Table.XLayerTop(4), 40.0);
    EXPECT_EQ(Soil_Layer_Table.XLayerTop(2), Soil_Layer_Table.XLayerBottom(1));
    EXPECT_TRUE(Has_Block(Report(), {"Layer 2 is sand, p-y criteria by Reese et al., 1974", "", Labelled(D1, "   10.000000", " ft")}));
    EXPECT_TRUE(Has_Block(Report(), {"Layer 3 is soft clay, p-y criteria by Matlock, 1970", "", Labelled(D1, "   25.000000", " ft")}));
    // The top points follow the joined tops, so the properties read at a depth agree with the
    // layers the echo shows: no depth between two layers, none in two.
    EXPECT_EQ(Soil_Layer_Table.XSoilPoint(3), 10.0);
    EXPECT_EQ(Soil_Layer_Table.XGamma_Point(3), 10.0);
    EXPECT_EQ(Soil_Layer_Table.XSoilPoint(5), 25.0);
    EXPECT_EQ(Soil_Layer_Table.XSoilPoint(6), 40.0);
}

TEST_F(Blocks, FrozenSoilWritesNoBlockButCountsAsALayer) {
    Read_Layers("3\n1 0 10\n110 500 0.02\n115 600 0.01\n18 10 20\n6 20 30\n115 32 0\n120 34 0\n", 1, 25.0);
    Echo();
    EXPECT_TRUE(Has_Line(Report(), "The soil profile is modelled using 3 layers"));
    EXPECT_FALSE(std::any_of(Report().begin(), Report().end(), [](const std::string& line) { return line.rfind("Layer 2 ", 0) == 0; }));
    // The closing blank line of layer 1 is followed directly by layer 3's block.
    EXPECT_TRUE(Has_Block(Report(), {"", "", "Layer 3 is sand, p-y criteria by Reese et al., 1974"}));
    EXPECT_EQ(Soil_Layer_Table.XLayerTop(3), 20.0);
}

struct Lowest_Case {
    int Units;
    double Pile_Length;
    bool Comma;
    std::string Line;
};

const Lowest_Case Lowest_Cases[] = {
    {1, 8.0, false, " (Depth of the lowest soil layer extends 2.000 ft below the pile tip)"},
    {1, 15.5, false, " (Depth of the lowest soil layer extends -5.500 ft below the pile tip)"},
    {1, 10.0, false, " (Depth of the lowest soil layer extends 0.000 ft below the pile tip)"},
    {2, 9.8765, false, " (Depth of the lowest soil layer extends 0.123 m below the pile tip)"},
    {2, 7.75, true, " (Depth of the lowest soil layer extends 2,250 m below the pile tip)"},
};

TEST_F(Blocks, LowestLayerLineGivesTheDepthBelowTheTip) {
    for (const Lowest_Case& c : Lowest_Cases) {
        Restart_Run();
        if (c.Comma) Unit_Report.Symbol = Decimal_Symbol::Comma;
        Read_Layers("1\n8 0 10\n115\n120\n", c.Units, c.Pile_Length);
        Echo();
        EXPECT_TRUE(Has_Block(Report(), {c.Line, ""})) << c.Line;
    }
}

TEST_F(Blocks, NarrowReportEndsTheSectionWithoutTheSummary) {
    Read_Layers("1\n1 0 10\n110 500 0.02\n115 600 0.01\n", 1, 8.0);
    Run_Status.ib_PrintNarrowReport = L_True;
    Echo();
    EXPECT_FALSE(Has_Line(Report(), "                        Summary of Input Soil Properties"));
    const std::vector<std::string> tail(Report().end() - 3, Report().end());
    EXPECT_EQ(tail, (std::vector<std::string>{" (Depth of the lowest soil layer extends 2.000 ft below the pile tip)", "", ""}));
}

TEST_F(Blocks, EchoingTwiceStoresTheSameData) {
    Read_Layers("2\n13 0 10\n150 5000 12 0.25 50 2000000 0\n150 6000 12 0.25 50 2500000 0\n"
                "1 11 20\n110 500 0.02\n115 600 0.01\n",
                1, 15.0);
    Echo();
    const std::vector<std::string> first = Report();
    const Soil_Layer_Table_Type after_first = Soil_Layer_Table;
    Unit_Report.Memory_Lines.clear();
    Echo();
    EXPECT_EQ(Report(), first);
    EXPECT_EQ(Soil_Layer_Table.XLayerTop(2), after_first.XLayerTop(2));
    EXPECT_EQ(Soil_Layer_Table.Mi_Point(1), after_first.Mi_Point(1));
    EXPECT_EQ(Soil_Layer_Table.Mi_Point(2), after_first.Mi_Point(2));
}

}  // namespace
