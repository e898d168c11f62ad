// The labels of plot Lines 7 and 8 of every p-y criterion, as each criterion's description gives
// them in full: a whole run through VGO per criterion and unit system of a pile in one layer with
// one printed curve, on ground sloping at 5 degrees (two curve directions for the wedge criteria,
// "(+)" and "(-)") and, for the wedge criteria, on flat ground (one direction). The texts are
// written out here as the descriptions give them, not composed, so that the one rule the criteria
// compose their labels by is checked against each criterion's own words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/case_run_helpers.h"
#include "support/data_file_run.h"

namespace {

struct Label_Case {
    const char* Name;
    int Code;              // p-y type code of the layer
    const char* Props_US;  // the top and bottom property line of the layer
    const char* Props_SI;
    bool Wedge;  // two curve directions on sloping ground
    const char* Line_7_US;
    const char* Line_7_SI;
    const char* Plus_US;  // wedge criteria on sloping ground
    const char* Minus_US;
    const char* Plus_SI;
    const char* Minus_SI;
    const char* Line_8_US;  // after "Line 8(" and the row number
    const char* Line_8_SI;
};

const Label_Case Cases[] = {
    {"soft clay", 1, "50.0 500.0 0.01", "8.0 24.0 0.01", true,
     "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. ",
     "Line 7:  (+) Soft clay p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  (-) Soft clay p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  (+) Soft clay p-y curve depth (m), no. p-y points on curve no. ",
     "Line 7:  (-) Soft clay p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for soft clay", "): y(m),  p(kN/m),  for soft clay"},
    {"soft clay with J", 2, "50.0 500.0 0.01 0.25", "8.0 24.0 0.01 0.25", true,
     "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. ",
     "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. ",
     "Line 7:  (+) API soft clay p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  (-) API soft clay p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  (+) API soft clay p-y curve depth (m), no. p-y points on curve no. ",
     "Line 7:  (-) API soft clay p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for API soft clay", "): y(m),  p(kN/m),  for API soft clay"},
    {"stiff clay with free water", 3, "60.0 1500.0 0.0 0.0", "9.4 72.0 0.0 0.0", true,
     "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. ",
     "Line 7:  (+) Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  (-) Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  (+) Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. ",
     "Line 7:  (-) Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for static stiff clay w/free water", "): y(m),  p(kN/m),  for static stiff clay w/free water"},
    {"stiff clay without free water", 4, "60.0 2000.0 0.005", "9.4 96.0 0.005", true,
     "Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. ",
     "Line 7:  (+) Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  (-) Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  (+) Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. ",
     "Line 7:  (-) Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for stiff clay w/o water", "): y(m),  p(kN/m),  for stiff clay w/o water"},
    {"stiff clay without free water with k", 5, "60.0 2000.0 0.005 500.0", "9.4 96.0 0.005 136000.0", true,
     "Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. ",
     "Line 7:  (+) Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  (-) Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  (+) Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. ",
     "Line 7:  (-) Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for stiff clay w/o water with k", "): y(m),  p(kN/m),  for stiff clay w/o water with k"},
    {"Reese sand", 6, "60.0 35.0 90.0", "9.4 35.0 24000.0", true,
     "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. ",
     "Line 7:  (+) Reese sand p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  (-) Reese sand p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  (+) Reese sand p-y curve depth (m), no. p-y points on curve no. ",
     "Line 7:  (-) Reese sand p-y curve depth (m), no. p-y points on curve no. ", "): y(in), p(lb/in), for sand",
     "): y(m),  p(kN/m),  for sand"},
    {"API sand", 7, "60.0 35.0 90.0", "9.4 35.0 24000.0", true,
     "Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  API sand p-y curve depth (m), no. p-y points on curve no. ",
     "Line 7:  (+) API sand p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  (-) API sand p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  (+) API sand p-y curve depth (m), no. p-y points on curve no. ",
     "Line 7:  (-) API sand p-y curve depth (m), no. p-y points on curve no. ", "): y(in), p(lb/in), for API sand",
     "): y(m),  p(kN/m),  for API sand"},
    {"liquefied sand", 8, "57.3", "9.0", false,
     "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ",
     "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ", nullptr, nullptr, nullptr, nullptr,
     "): y(in), p(lb/in), for liquefied sand", "): y(m),  p(kN/m),  for liquefied sand"},
    {"hybrid liquefied sand", 9, "57.3 6.0 0.0 0.0", "9.0 6.0 0.0 0.0", false,
     "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
     "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ", nullptr, nullptr,
     nullptr, nullptr, "): y(in), p(lb/in), hybrid model for liquefied sand",
     "): y(m), p(kN/m), hybrid model for liquefied sand"},
    {"weak rock", 10, "108.0 200.0 10000.0 75.0 0.0005", "17.0 1400.0 69000.0 75.0 0.0005", false,
     "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. ", nullptr, nullptr, nullptr, nullptr,
     "): y(in), p(lb/in), for weak rock", "): y(m),  p(kN/m),  for weak rock"},
    {"vuggy limestone", 11, "138.24 2000.0", "21.7 14000.0", false,
     "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. ", nullptr, nullptr, nullptr, nullptr,
     "): y(in), p(lb/in), for vuggy limestone rock", "): y(m),  p(kN/m),  for vuggy limestone rock"},
    {"Piedmont", 12, "115.0 1 10.0 0.0 0.0 0.0", "18.0 1 10.0 0.0 0.0 0.0", false,
     "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. ", nullptr, nullptr, nullptr, nullptr,
     "): y(in), p(lb/in), for Piedmont residual soil", "): y(m),  p(kN/m),  for Piedmont residual soil"},
    {"massive rock", 13, "138.24 1000.0 49 0.25 100.0 200000.0 0.0", "21.7 7000.0 49 0.25 100.0 1400000.0 0.0", false,
     "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
     "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. ", nullptr, nullptr, nullptr, nullptr,
     "): y (in), p (lb/in), for Massive Rock", "): y (m),  p (kN/m),  for Massive Rock"},
    {"loess", 14, "110.0 1000.0", "17.0 50.0", false, "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. ", nullptr, nullptr, nullptr, nullptr,
     "): y(in), p(lb/in), for Loess", "): y(m),  p(kN/m),  for Loess"},
    {"cemented silt", 15, "60.0 720.0 30.0 0.0 100.0", "9.4 34.0 30.0 0.0 27000.0", true,
     "Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Cemented silt p-y curve depth (m), no. p-y points on curve no. ",
     "Line 7:  (+) Cemented silt p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  (-) Cemented silt p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  (+) Cemented silt p-y curve depth (m), no. p-y points on curve no. ",
     "Line 7:  (-) Cemented silt p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for cemented c-phi", "): y(m),  p(kN/m),  for cemented c-phi"},
    {"elastic subgrade", 16, "60.0 500.0", "9.4 20000.0", false,
     "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
     "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. ", nullptr, nullptr, nullptr, nullptr,
     "): y(in), p(lb/in), for elastic subgrade", "): y(m),  p(kN/m),  for elastic subgrade"},
    {"user curves", 17, "", "", false, "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. ", nullptr, nullptr, nullptr, nullptr,
     "): y(in), p(lb/in), for user-input p-y curve", "): y(m),  p(kN/m),  for user-input p-y curve"},
};

// An elastic pile (24 in or 600 mm wide, 40 ft or 12 m long) in one layer of the criterion, the
// curve printed at a quarter of the pile length, one small head shear.
std::string Pile_Input(const Label_Case& c, bool us, double ground_slope, bool cyclic) {
    const std::string length = us ? "40.0" : "12.0";
    std::string text = "DUZAVA11  plot labels of a criterion\nOPTIONS\n";
    text += us ? "Units USCS\n" : "Units SI\n";
    text += "ComputeEIOnly NO\n";
    text += cyclic ? "Loading CYCLIC\n100\n" : "Loading STATIC\n";
    text += "NumberPileIncrements\n100\nIterationsLimit\n200\nMaxDeflectionLimit\n";
    text += us ? "100.0\nConvergenceTolerance\n1.0E-5\n" : "2.54\nConvergenceTolerance\n1.0E-6\n";
    text += "PrintPYCurves YES\nPrintSummaryOnly NO\n10\nEND OPTIONS\nTITLE\nplot labels\n\n\n\n\n";
    text += "PILE BATTER AND SLOPE\n" + std::to_string(ground_slope) + "\n0.0\n";
    text += "SECTIONS\n1\n1\n11\n" + length + "\n9\n";
    text += us ? "29000000.0\n24.0\n24.0\n40.0\n40.0\n3000.0\n3000.0\n"
               : "25000000.0\n600.0\n600.0\n282743.3\n282743.3\n6361725124.0\n6361725124.0\n";
    text += "SOIL LAYERS\n1\n" + std::to_string(c.Code) + " 0.0 " + (us ? "50.0" : "15.0") + "\n";
    if (c.Code == 17) {
        const std::string gamma = us ? "50.0" : "9.0";
        text += gamma + " 3\n0.0 0.0\n0.5 100.0\n2.0 200.0\n" + gamma + " 3\n0.0 0.0\n0.5 300.0\n2.0 600.0\n";
    } else {
        const std::string props = us ? c.Props_US : c.Props_SI;
        text += props + "\n" + props + "\n";
    }
    text += "DEPTHS OF PRINTED P-Y CURVES\n1\n1 " + std::string(us ? "10.0" : "3.0") + "\n";
    text += "LOADING\n1\n1 1 " + std::string(us ? "1000.0" : "10.0") + " 0.0 0.0 1 1\nEND\n";
    return text;
}

// The labels of the plot file from column 120 that start with `start`.
std::vector<std::string> Labels(const std::vector<std::string>& plot, const std::string& start) {
    std::vector<std::string> labels;
    for (const auto& line : plot)
        if (line.size() > 119 && line.compare(119, start.size(), start) == 0) labels.push_back(line.substr(119));
    return labels;
}

// The Line 8 labels of `curves` curves of 17 rows each.
std::vector<std::string> Line_8_Labels(const std::string& words, int curves) {
    std::vector<std::string> labels;
    for (int c = 1; c <= curves; ++c)
        for (int k = 1; k <= 17; ++k) labels.push_back("Line 8(" + std::to_string(k) + words);
    return labels;
}

// The plot file of one run, which must end normally.
std::vector<std::string> Run_Plot(const std::string& input) { return Lines_Of_Fresh_Run(input, "plot.txt"); }

TEST(PY_Plot_Labels, EachCriterionOnSlopingGroundInBothUnitSystems) {
    for (const Label_Case& c : Cases) {
        for (const bool us : {true, false}) {
            SCOPED_TRACE(std::string(c.Name) + (us ? " US" : " SI"));
            const std::vector<std::string> plot = Run_Plot(Pile_Input(c, us, 5.0, false));
            std::vector<std::string> line_7;
            if (c.Wedge) {
                line_7 = {std::string(us ? c.Plus_US : c.Plus_SI) + "1", std::string(us ? c.Minus_US : c.Minus_SI) + "2"};
            } else {
                line_7 = {std::string(us ? c.Line_7_US : c.Line_7_SI) + "1"};
            }
            EXPECT_EQ(Labels(plot, "Line 7:"), line_7);
            EXPECT_EQ(Labels(plot, "Line 8("), Line_8_Labels(us ? c.Line_8_US : c.Line_8_SI, c.Wedge ? 2 : 1));
        }
    }
}

TEST(PY_Plot_Labels, TheWedgeCriteriaOnFlatGroundInBothUnitSystems) {
    for (const Label_Case& c : Cases) {
        if (!c.Wedge) continue;
        for (const bool us : {true, false}) {
            SCOPED_TRACE(std::string(c.Name) + (us ? " US" : " SI"));
            const std::vector<std::string> plot = Run_Plot(Pile_Input(c, us, 0.0, false));
            EXPECT_EQ(Labels(plot, "Line 7:"), std::vector<std::string>{std::string(us ? c.Line_7_US : c.Line_7_SI) + "1"});
            EXPECT_EQ(Labels(plot, "Line 8("), Line_8_Labels(us ? c.Line_8_US : c.Line_8_SI, 1));
        }
    }
}

// Under cyclic loading the stiff clay with free water names its cyclic curve in Line 8.
TEST(PY_Plot_Labels, TheCyclicCurveOfStiffClayWithFreeWater) {
    const Label_Case& c = Cases[2];
    ASSERT_EQ(c.Code, 3);
    const std::vector<std::string> us = Run_Plot(Pile_Input(c, true, 0.0, true));
    EXPECT_EQ(Labels(us, "Line 8("), Line_8_Labels("): y(in), p(lb/in), for cyclic stiff clay w/free water", 1));
    const std::vector<std::string> si = Run_Plot(Pile_Input(c, false, 0.0, true));
    EXPECT_EQ(Labels(si, "Line 8("), Line_8_Labels("): y(m),  p(kN/m),  for cyclic stiff clay w/free water", 1));
}

}  // namespace
