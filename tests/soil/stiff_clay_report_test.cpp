// The printed stiff-clay curves (report mode): the blocks, the 17-row tables and the plot records
// of each criterion, static and cyclic, on level and sloping ground, in US and SI units, checked
// line by line against tests/soil/stiff_clay_reference.f90, which computes the same hand-value
// cases from the published equations on its own and writes them with gfortran in the same edit
// descriptors (its output pasted unchanged). Report mode changes no node value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/pile_geometry.h"
#include "soil/layer_work.h"
#include "soil/py_criteria.h"
#include "stiff_clay_profile.h"

namespace {

using namespace stiff_clay_test;

using Lines = std::vector<std::string>;

Lines Slice(const Lines& lines, std::size_t from, std::size_t count) {
    Lines slice;
    for (std::size_t k = from; k < lines.size() && k < from + count; ++k) slice.push_back(lines[k]);
    return slice;
}

bool Has_Line(const Lines& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line == text) return true;
    return false;
}

const Lines Table_Header = {"", "   y, inches         p, lbs/in   ", "---------------   ---------------"};

// ---- below free water: b = 24 in, c = 1500 psf, 60 pcf, 4 ft, defaults eps50 0.007, k 500 pci ----

TEST(Stiff_Clay_Report, FreeWaterStaticBlockTableAndPlot) {
    Start();
    One_Layer(PY_Stiff_Clay_Free_Water, 1500.0, 0.0);
    Print_At(48.0);
    Node_Arrays.Es_Node(1) = 7.0;
    Compute_PY_Stiff_Clay_Free_Water(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Node_Arrays.Es_Node(1), 7.0);
    const Lines head = {
        "",
        "",
        "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water",
        "",
        "Soil Layer Number                                      =            1",
        "Depth of top of Layer 1 below pile head                =        0.000 ft",
        "Depth of p-y curve below pile head                     =        4.000 ft",
        "Depth of p-y curve below ground surface                =        4.000 ft",
        "Equivalent depth of p-y curve                          =        4.000 ft",
        "Pile diameter                                          =       24.000 in",
        "Undrained cohesion at curve depth                      =     1500.000 psf",
        "Average cohesion between ground surface and depth      =   1500.00000 psf",
        "Average Eff. Unit Weight                               =       60.000 pcf",
        "Ground slope angle                                     =        0.000 degrees",
        "Pile batter angle                                      =        0.000 degrees",
        "Effective slope angle                                  =        0.000 degrees",
        "k                                                      =      500.000 pci",
        "Epsilon50                                              =      0.00700",
        "y50                                                    =        0.168 in",
        "As                                                     =      0.56700",
        "Ac (not used)                                          =      0.30000",
        "pct                                                    =     1955.000 lb/in",
        "pcd                                                    =     2750.000 lb/in",
        "pc                                                     =     1955.000 lb/in",
        "pu                                                     =      168.082 lb/in",
        "p-multiplier                                           =      1.00000",
        "y-multiplier                                           =      1.00000",
        "Sloping Ground Factor                                  =        1.000",
    };
    const Lines rows = {
        "       0.00000           0.00000",
        "       0.04763         520.46694",
        "       0.09526         736.05140",
        "       0.14288         856.26648",
        "       0.19051         933.40887",
        "       0.23814         985.30549",
        "       0.28577        1019.13943",
        "       0.33340        1039.01225",
        "       0.38102        1047.57022",
        "       0.42865        1046.65300",
        "       0.47628        1037.60771",
        "       0.52391        1021.45975",
        "       0.57154         999.01346",
        "       0.95256         722.32430",
        "       1.33358         445.20324",
        "       1.71461         168.08219",
        "       1.80986         168.08219",
    };
    ASSERT_EQ(Report().size(), head.size() + 3 + 17);
    EXPECT_EQ(Slice(Report(), 0, head.size()), head);
    EXPECT_EQ(Slice(Report(), head.size(), 3), Table_Header);
    EXPECT_EQ(Slice(Report(), head.size() + 3, 17), rows);
    // the hand values as printed: pc 1955.0, y50 0.168; p(As y50) = 736.05, p(6 As y50) = 999.01,
    // p(18 As y50) = 168.08 (rows 3, 13 and 16)
    const Lines plot = {
        "  0.9525593E-01  0.7360514E+03                                                                                         Line 8(3): y(in), p(lb/in), for static stiff clay w/free water",
        "  0.1809863E+01  0.1680822E+03                                                                                         Line 8(17): y(in), p(lb/in), for static stiff clay w/free water",
        "  0.4800000E+02   17                                                                                                   Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. 1",
    };
    ASSERT_EQ(Plot().size(), 18u);
    EXPECT_EQ(Plot()[3], plot[0]);
    EXPECT_EQ(Plot()[17], plot[1]);
    EXPECT_EQ(Plot()[0], plot[2]);
}

// Cyclic loading: the cyclic labels and fields, the rows written as Write_Real_Field cells, and the
// Extend option stretching the cyclic curve as the static one.
TEST(Stiff_Clay_Report, FreeWaterCyclicLinesRowsAndStretch) {
    Start();
    One_Layer(PY_Stiff_Clay_Free_Water, 1500.0, 0.0);
    Run_Status.ib_Cyclic_Loading = L_True;
    Analysis_Scalars.Number_of_Cycles = 100.7;  // printed cut to 100
    Print_At(48.0);
    Compute_PY_Stiff_Clay_Free_Water(1);
    EXPECT_EQ(Report()[2], "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water");
    EXPECT_EQ(Report()[4], Block_Line("Soil Layer Number", "           1"));
    EXPECT_EQ(Report()[8], Block_Line("Equivalent Depth of p-y curve", "       4.000 ft"));
    EXPECT_EQ(Report()[10], Block_Line("c (at curve depth)", "    1500.000 psf"));
    const Lines lines = {
        "k                                                      =      200.000 pci",
        "As                                                     =        0.567",
        "Ac                                                     =      0.30000",
        "pu                                                     =       85.396 lb/in",
        "Number of Cycles of Loading                            =         100. cycles",
    };
    for (const std::string& line : lines) EXPECT_TRUE(Has_Line(Report(), line)) << line;
    const Lines rows = {
        "         0.0000           0.0000",
        "       0.019527       149.595306",
        "       0.039055       273.599078",
        "       0.058582       373.666558",
        "       0.078110       451.576762",
        "       0.097637       509.265432",
        "       0.117165       548.876007",
        "       0.136692       572.846728",
        "       0.156220       584.086420",
        "       0.175747       586.500000",
        "       0.195275       584.086420",
        "       0.214802       572.846728",
        "       0.234330       548.964000",
        "       0.390549       394.441300",
        "       0.546769       239.918600",
        "       0.702989        85.395900",
        "       0.742044        85.395900",
    };
    ASSERT_EQ(Report().size(), 29u + 3 + 17);
    EXPECT_EQ(Slice(Report(), 29, 3), Table_Header);
    EXPECT_EQ(Slice(Report(), 32, 17), rows);
    EXPECT_EQ(Plot()[1].substr(119), "Line 8(1): y(in), p(lb/in), for cyclic stiff clay w/free water");

    // stretched to twice its last deflection (2 x 1.9 yp), every row by the same factor
    const Lines stretched = {
        "       0.039055       273.599078",
        "       1.484087        85.395900",
    };
    Start();
    One_Layer(PY_Stiff_Clay_Free_Water, 1500.0, 0.0);
    Run_Status.ib_Cyclic_Loading = L_True;
    Analysis_Scalars.Number_of_Cycles = 100.0;
    Print_At(48.0);
    Run_Options.i_ExtendPYCurves = 1;
    PY_Output_Points.PY_Output_YMax(1) = 2.0 * 1.9 * 4.1 * 0.5669996 * 0.168;
    Compute_PY_Stiff_Clay_Free_Water(1);
    EXPECT_EQ(Report()[33], stretched[0]);
    EXPECT_EQ(Report()[48], stretched[1]);
}

TEST(Stiff_Clay_Report, FreeWaterInSIUnits) {
    // b = 0.6 m, c = 100 kPa, 9 kN/m3, z = 1.2 m; defaults eps50 0.005, k 271447.1 kN/m3
    Start(2);
    Set_Layers({{PY_Stiff_Clay_Free_Water, 0, 3}});
    Set_Points(Soil_Layer_Table.Cohesion_Point, {{100.0, 100.0}});
    Set_Points(Soil_Layer_Table.Gamma_Point, {{9.0, 9.0}});
    Set_Pile_Width(0.6, 3.0);
    Print_At(1.2);
    Compute_PY_Stiff_Clay_Free_Water(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    const Lines lines = {
        "Depth of top of Layer 1 below pile head                =        0.000 m",
        "Depth of p-y curve below pile head                     =        1.200 m",
        "Pile diameter                                          =      600.000 mm",
        "Undrained cohesion at curve depth                      =      100.000 kPa",
        "Average cohesion between ground surface and depth      =    100.00000 kPa",
        "Average Eff. Unit Weight                               =      9.00000 kN/m3",
        "k                                                      =   271447.100 kN/m3",
        "y50                                                    =        0.003 m",
        "pct                                                    =      466.080 kN/m",
        "pc                                                     =      466.080 kN/m",
        "pu                                                     =       40.071 kN/m",
    };
    for (const std::string& line : lines) EXPECT_TRUE(Has_Line(Report(), line)) << line;
    EXPECT_EQ(Report()[29], "   y, meters          p, kN/m    ");
    EXPECT_EQ(Report()[33], "       0.00170         175.47767");
    EXPECT_EQ(Plot()[3], "  0.1700999E-02  0.1754777E+03                                                                                         Line 8(3): y(m),  p(kN/m),  for static stiff clay w/free water");
    EXPECT_EQ(Plot()[0], "  0.1200000E+01   17                                                                                                   Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. 1");
}

// ---- above free water: b = 24 in, c = 2000 psf, 60 pcf, eps50 0.005, 5 ft ----

// Static loading with one cycle: the printed deflections are y50 (2t)^4, so the rows run through
// p = pu t and reach pu at row 16.
TEST(Stiff_Clay_Report, NoWaterStaticBlockAndTable) {
    Start();
    One_Layer(PY_Stiff_Clay_No_Water, 2000.0, 0.005);
    Print_At(60.0);
    Compute_PY_Stiff_Clay_No_Water(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    const Lines head = {
        "",
        "",
        "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water",
        "",
        "Soil Layer Number                                      =            1",
        "Depth of p-y curve below pile head                     =        5.000 ft",
        "Depth of p-y curve below ground surface                =        5.000 ft",
        "Depth of top of layer 1 below pile head                =        0.000 ft",
        "Equiv. depth of p-y curve below ground surface         =        5.000 ft",
        "Pile diameter                                          =       24.000 in",
        "Ground slope angle                                     =        0.000 degrees",
        "Pile batter angle                                      =        0.000 degrees",
        "Effective slope angle                                  =        0.000 degrees",
        "Undrained cohesion                                     =       13.889 psi",
        "Undrained cohesion                                     =     2000.000 psf",
        "Average effective unit weight                          =      0.03472 pci",
        "Average effective unit weight                          =       60.000 pcf",
        "Epsilon-50                                             =      0.00500",
        "Pct                                                    =     1466.667 lb/in",
        "Pcd                                                    =     3000.000 lb/in",
        "Pu                                                     =     1466.667 lb/in",
        "y50                                                    =      0.30000 in",
        "p-multiplier                                           =      1.00000",
        "y-multiplier                                           =      1.00000",
        "Sloping Ground Factor                                  =        1.000",
    };
    const Lines rows = {
        "       0.00000           0.00000",
        "    0.00009481          97.77778",
        "       0.00152         195.55556",
        "       0.00768         293.33333",
        "       0.02427         391.11111",
        "       0.05926         488.88889",
        "       0.12288         586.66667",
        "       0.22765         684.44444",
        "       0.38836         782.22222",
        "       0.62208         880.00000",
        "       0.94815         977.77778",
        "       1.38818        1075.55556",
        "       1.96608        1173.33333",
        "       2.70801        1271.11111",
        "       3.64241        1368.88889",
        "       4.80000        1466.66667",
        "       6.00000        1466.66667",
    };
    ASSERT_EQ(Report().size(), head.size() + 3 + 17);
    EXPECT_EQ(Slice(Report(), 0, head.size()), head);
    EXPECT_EQ(Slice(Report(), head.size() + 3, 17), rows);
    EXPECT_EQ(Plot()[0].substr(119), "Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(Plot()[17].substr(119), "Line 8(17): y(in), p(lb/in), for stiff clay w/o water");
}

// Cyclic loading with N = 100: every deflection of the static curve times 1 + 0.6 x 2 = 2.2.
TEST(Stiff_Clay_Report, NoWaterCyclicTable) {
    Start();
    One_Layer(PY_Stiff_Clay_No_Water, 2000.0, 0.005);
    Run_Status.ib_Cyclic_Loading = L_True;
    Analysis_Scalars.Number_of_Cycles = 100.0;
    Print_At(60.0);
    Compute_PY_Stiff_Clay_No_Water(1);
    const Lines head = {
        "",
        "",
        "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water",
        "",
        "Number of cycles of loading                            =         100. cycles",
    };
    const Lines rows = {
        "       0.00000           0.00000",
        "    0.00020859          97.77778",
        "       0.00334         195.55556",
        "       0.01690         293.33333",
        "       0.05340         391.11111",
        "       0.13037         488.88889",
        "       0.27034         586.66667",
        "       0.50083         684.44444",
        "       0.85440         782.22222",
        "       1.36858         880.00000",
        "       2.08593         977.77778",
        "       3.05400        1075.55556",
        "       4.32538        1173.33333",
        "       5.95761        1271.11111",
        "       8.01329        1368.88889",
        "      10.56000        1466.66667",
        "      13.20000        1466.66667",
    };
    EXPECT_EQ(Slice(Report(), 0, 4), Slice(head, 0, 4));
    EXPECT_EQ(Report()[25], head[4]);
    EXPECT_EQ(Slice(Report(), 29, 17), rows);
}

// With k = 500 pci: the cap k z y below 0.0106 in (rows 2 to 4), the quarter power above.
TEST(Stiff_Clay_Report, NoWaterWithKStaticBlockAndTable) {
    Start();
    One_Layer(PY_Stiff_Clay_No_Water_K, 2000.0, 0.005, 500.0, 500.0);
    Print_At(60.0);
    Compute_PY_Stiff_Clay_No_Water_k(1);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    const Lines head = {
        "",
        "",
        "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water",
        "with Option of Defining Initial k",
        "",
        "Soil Layer Number                                      =            1",
        "Depth of top of Layer 1 below pile head                =        0.000 ft",
        "Depth of p-y curve below pile head                     =        5.000 ft",
        "Depth of p-y curve below ground surface                =        5.000 ft",
        "Equivalent depth of p-y curve                          =        5.000 ft",
        "Pile diameter                                          =       24.000 in",
        "Undrained cohesion                                     =     2000.000 psf",
        "Average eff. unit weight                               =       60.000 pcf",
        "Ground slope angle                                     =        0.000 degrees",
        "Pile batter angle                                      =        0.000 degrees",
        "Effective slope angle                                  =        0.000 degrees",
        "k_py                                                   =         500. pci",
        "Epsilon_50                                             =      0.00500",
        "Pct                                                    =     1466.667 lb/in",
        "Pcd                                                    =     3000.000 lb/in",
        "Pu                                                     =     1466.667 lb/in",
        "y50                                                    =        0.300 in",
        "p-multiplier                                           =      1.00000",
        "y-multiplier                                           =      1.00000",
        "Sloping Ground Factor                                  =        1.000",
    };
    const Lines rows = {
        "       0.00000           0.00000",
        "    0.00009481           2.84444",
        "       0.00152          45.51111",
        "       0.00768         230.40000",
        "       0.02427         391.11111",
        "       0.05926         488.88889",
        "       0.12288         586.66667",
        "       0.22765         684.44444",
        "       0.38836         782.22222",
        "       0.62208         880.00000",
        "       0.94815         977.77778",
        "       1.38818        1075.55556",
        "       1.96608        1173.33333",
        "       2.70801        1271.11111",
        "       3.64241        1368.88889",
        "       4.80000        1466.66667",
        "       6.00000        1466.66667",
    };
    ASSERT_EQ(Report().size(), head.size() + 3 + 17);
    EXPECT_EQ(Slice(Report(), 0, head.size()), head);
    EXPECT_EQ(Slice(Report(), head.size() + 3, 17), rows);
    EXPECT_EQ(Plot()[17].substr(119), "Line 8(17): y(in), p(lb/in), for stiff clay w/o water with k");
    // the cyclic block's own labels
    Start();
    One_Layer(PY_Stiff_Clay_No_Water_K, 2000.0, 0.005, 500.0, 500.0);
    Run_Status.ib_Cyclic_Loading = L_True;
    Analysis_Scalars.Number_of_Cycles = 100.0;
    Print_At(60.0);
    Compute_PY_Stiff_Clay_No_Water_k(1);
    EXPECT_EQ(Report()[2], "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water");
    EXPECT_EQ(Report()[3], "with Option of Defining Initial k");
    EXPECT_EQ(Report()[9], Block_Line("Equivalent Depth of p-y curve", "       5.000 ft"));
    EXPECT_EQ(Report()[12], Block_Line("Average Eff. Unit Weight", "      60.000 pcf"));
    EXPECT_EQ(Report()[16], Block_Line("kpy", "        500. pci"));
    EXPECT_EQ(Report()[17], Block_Line("Epsilon-50", "     0.00500"));
    EXPECT_EQ(Report()[25], Block_Line("Number of Cycles of Loading", "        100. cycles"));
}

// ---- sloping ground: two curves per depth, one per direction ----

// Effective slope 10 degrees: a pile moving with the slope takes 1 / (1 + tan 10) = 0.850, one
// moving against it cos(10) 0.7071 / cos(55) = 1.214 (the constant 0.70710678119 without free
// water, 0.7071067811865476 with it; both print 1.214).
TEST(Stiff_Clay_Report, TwoDirectionsOnSlopingGround) {
    const Lines expected = {
        "Effective slope angle                                  =       10.000 degrees",
        "Sloping Ground Factor                                  =        0.850",
        "Sloping Ground Factor                                  =        1.214",
        "Sloping Ground Factor                                  =        1.214",
        "Pct                                                    =     1780.642 lb/in",
        "  0.6000000E+02   17    1                                                                                              Line 7:  (+) Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. 1",
        "  0.6000000E+02   17    2                                                                                              Line 7:  (-) Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. 2",
        "  0.4800000E+02   17    2                                                                                              Line 7:  (-) Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. 2",
        "  0.6000000E+02   17    1                                                                                              Line 7:  (+) Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. 1",
    };
    const double slope = 10.0 * 3.141592653589793 / 180.0;
    struct Case {
        int Code;
        double z;
    };
    const Case cases[] = {{PY_Stiff_Clay_No_Water, 60.0}, {PY_Stiff_Clay_Free_Water, 48.0}, {PY_Stiff_Clay_No_Water_K, 60.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        Start();
        One_Layer(c.Code, 2000.0, 0.005, 500.0, 500.0);
        Pile_Geometry.Effective_Slope_Angle = slope;
        Print_At(c.z, 2);
        Find_PY_Criterion(1)->Compute(1);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_EQ(Section_Codes.i_PY_Direction, 2);
        const Lines& r = Report();
        const std::size_t half = r.size() / 2;  // two blocks of the same length
        EXPECT_TRUE(Has_Line(Slice(r, 0, half), expected[0]));
        EXPECT_TRUE(Has_Line(Slice(r, 0, half), Block_Line("Direction of movement", "    Positive")));
        EXPECT_TRUE(Has_Line(Slice(r, half, half), Block_Line("Direction of movement", "    Negative")));
        EXPECT_TRUE(Has_Line(Slice(r, 0, half), expected[1]));
        EXPECT_TRUE(Has_Line(Slice(r, half, half), c.Code == PY_Stiff_Clay_Free_Water ? expected[2] : expected[3]));
        ASSERT_EQ(Plot().size(), 36u);
    }
    // the Pct of the direction against the slope, and the Line 7 records of the two directions
    Start();
    One_Layer(PY_Stiff_Clay_No_Water, 2000.0, 0.005);
    Pile_Geometry.Effective_Slope_Angle = slope;
    Print_At(60.0, 2);
    Compute_PY_Stiff_Clay_No_Water(1);
    EXPECT_TRUE(Has_Line(Slice(Report(), Report().size() / 2, Report().size() / 2), expected[4]));
    EXPECT_EQ(Plot()[0], expected[5]);
    EXPECT_EQ(Plot()[18], expected[6]);
    Start();
    One_Layer(PY_Stiff_Clay_Free_Water, 1500.0, 0.0);
    Pile_Geometry.Effective_Slope_Angle = slope;
    Print_At(48.0, 2);
    Compute_PY_Stiff_Clay_Free_Water(1);
    EXPECT_EQ(Plot()[18], expected[7]);
    Start();
    One_Layer(PY_Stiff_Clay_No_Water_K, 2000.0, 0.005, 500.0, 500.0);
    Pile_Geometry.Effective_Slope_Angle = slope;
    Print_At(60.0, 2);
    Compute_PY_Stiff_Clay_No_Water_k(1);
    EXPECT_EQ(Plot()[0], expected[8]);
}

// Where the flow resistance 9 c b governs, the criterion without free water shows the depth below
// ground as the equivalent depth; the one with k shows the equivalent depth whichever governs.
// Layer 2 from 60 in with an equivalent top at 600 in: at 84 in H = 84 - 60 + 600 = 624 in and
// Pct = (72 + 312) 13.889 + 0.034722 x 624 x 24 = 5853.3 > Pcd = 3000.
TEST(Stiff_Clay_Report, TheEquivalentDepthShown) {
    for (int code : {PY_Stiff_Clay_No_Water, PY_Stiff_Clay_No_Water_K}) {
        Start();
        One_Layer(code, 2000.0, 0.005, 500.0, 500.0);
        Set_Layers({{code, 0, 60}, {code, 60, 120}});
        Set_Points(Soil_Layer_Table.Cohesion_Point, {{Psf(2000), Psf(2000)}, {Psf(2000), Psf(2000)}});
        Set_Points(Soil_Layer_Table.Gamma_Point, {{Unit_Weight, Unit_Weight}, {Unit_Weight, Unit_Weight}});
        Set_Points(Soil_Layer_Table.Eps50_Point, {{0.005, 0.005}, {0.005, 0.005}});
        Soil_Layer_Table.Kpy_LayerTop(2) = Soil_Layer_Table.Kpy_LayerBottom(2) = 500.0;
        Layering_Correction_Arrays.XLayerTop_Eq(2) = 600.0;
        Print_At(84.0);
        Find_PY_Criterion(2)->Compute(2);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        const bool shows_ground = code == PY_Stiff_Clay_No_Water;
        const std::string label = shows_ground ? "Equiv. depth of p-y curve below ground surface"
                                               : "Equivalent depth of p-y curve";
        EXPECT_TRUE(Has_Line(Report(), Block_Line(label, shows_ground ? "       7.000 ft" : "      52.000 ft"))) << code;
        EXPECT_TRUE(Has_Line(Report(), Block_Line("Pct", "    5853.333 lb/in"))) << code;
    }
}

}  // namespace
