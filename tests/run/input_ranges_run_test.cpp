// Whole runs of inputs with a value outside the range its meaning allows: the run stops after
// reading with Input Data Error 36 (status 136), its block on the report and the run-message
// file, before anything is echoed or analysed, also when the units line comes after the value;
// an input of zero and negative loads, kept on purpose, runs to its normal end, also right after
// a refused run; solid steel sections entered at the edge of their relations (a wall of half the
// diameter, flanges of half the depth and a web as wide as them) run as the solid bar or
// rectangle they are, and a wall past half the diameter is still refused; a bottom area that
// only the echo reads is not checked; a study asked for with no point is refused, and a
// stiffness matrix asked for with a method or distribution outside its list too; a value just
// past its bound prints with the digits that show it past.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "run/case_run_helpers.h"
#include "support/data_file_run.h"

namespace {

class Input_Ranges_Run : public Data_File_Run_Test {
protected:
    Input_Ranges_Run() : Data_File_Run_Test("input_ranges") {}

    // The block stands whole on the report and on the run-message file of the last run.
    void Expect_Block_On_Both_Files(const std::vector<std::string>& block) {
        for (const char* file : {"report.txt", "messages.txt"}) {
            const std::vector<std::string> lines = Folder.Lines(file);
            const std::size_t at = case_run::Find_Line(lines, block[0]);
            ASSERT_NE(at, case_run::Not_Found) << file;
            EXPECT_EQ(case_run::Slice(lines, at, block.size()), block) << file;
        }
    }
};

constexpr double Pi = 3.141592653589793;

// The block of Input Data Error 36 as it stands on both files, from its first line.
std::vector<std::string> Error_36_Lines(const std::string& place, const std::string& gives, const std::string& range,
                                        const std::string& solution = "to lie in that range.") {
    return {"**** Input Data Error No. 36 ****",
            "",
            "Problem:  " + place,
            "          gives " + gives + ".",
            "          " + range,
            "",
            "Solution: Correct the value in the input file " + solution};
}

struct Refused_Run {
    const char* File;
    const char* Place;
    const char* Gives;
    const char* Range;
};

TEST_F(Input_Ranges_Run, RefusedValuesStopTheRunBeforeTheEcho) {
    const Refused_Run runs[] = {
        {"negative_subgrade_modulus.vin", "The top line of soil layer 1 of the SOIL LAYERS block",
         "the elastic subgrade modulus as -20000 kN/m3", "It must be zero or more."},
        {"negative_eps50.vin", "The top line of soil layer 1 of the SOIL LAYERS block", "the strain eps50 as -0.02",
         "It must be zero or more and at most 1."},
        {"negative_bar_diameter.vin", "Pile section 1 of the SECTIONS block", "the bar diameter as -1.27 in",
         "It must be more than zero."},
        {"deflection_limit_2147483648.vin", "The MaxDeflectionLimit line of the OPTIONS block",
         "the maximum allowable deflection as 2147483648 in", "It must be at most 10000 in."},
        {"steel_fy_1e20.vin", "Pile section 1 of the SECTIONS block", "the steel yield stress as 0.1000E+21 kPa",
         "It must be more than zero and at most 7000000 kPa."},
        {"unit_weight_1e20.vin", "The bottom line of soil layer 2 of the SOIL LAYERS block",
         "the effective unit weight as 0.1000E+21 kN/m3", "It must be zero or more and at most 160 kN/m3."},
        // bounds in units held to the units given after the value
        {"deflection_limit_before_units.vin", "The MaxDeflectionLimit line of the OPTIONS block",
         "the maximum allowable deflection as 2147483648 in", "It must be at most 10000 in."},
        {"unit_weight_1e20_before_options.vin", "The bottom line of soil layer 2 of the SOIL LAYERS block",
         "the effective unit weight as 0.1000E+21 kN/m3", "It must be zero or more and at most 160 kN/m3."},
        // a study asked for with no point or step
        {"kmatrix_points_0.vin", "The FOUNDATION STIFFNESS block", "the number of K-matrix points as 0",
         "It must be 1 or more and at most 101."},
        {"kmatrix_points_minus_1000.vin", "The FOUNDATION STIFFNESS block", "the number of K-matrix points as -1000",
         "It must be 1 or more and at most 101."},
        {"pushover_steps_minus_1000.vin", "The PILE PUSHOVER ANALYSIS  DATA block",
         "the number of pushover steps as -1000", "It must be 1 or more and at most 101."},
    };
    for (const Refused_Run& run : runs) {
        SCOPED_TRACE(run.File);
        Reset_All_Records();
        EXPECT_EQ(Run_Fixture(run.File), 136);
        const std::vector<std::string> block = Error_36_Lines(run.Place, run.Gives, run.Range);
        Expect_Block_On_Both_Files(block);
        // nothing was echoed or analysed
        EXPECT_EQ(case_run::Find_Line(Folder.Lines("messages.txt"), "Output of input data begun"), case_run::Not_Found);
        for (const std::string& line : Folder.Lines("report.txt"))
            EXPECT_EQ(line.find("Program Options and Settings"), std::string::npos);
    }
}

TEST_F(Input_Ranges_Run, ZeroAndNegativeLoadsRunToTheirEnd) {
    EXPECT_EQ(Run_Fixture("zero_and_negative_loads.vin"), 0) << Folder.Read("messages.txt");
    EXPECT_EQ(case_run::Find_Line(Folder.Lines("report.txt"), "**** Input Data Error No. 36 ****"),
              case_run::Not_Found);
}

// A refusal leaves nothing behind for the next call: a valid input run right after a refused one,
// with no reset between but the one of VGO, ends normally.
TEST_F(Input_Ranges_Run, AValidRunAfterARefusedOneEndsNormally) {
    ASSERT_EQ(Run_Fixture("deflection_limit_before_units.vin"), 136);
    EXPECT_EQ(Run_Fixture("zero_and_negative_loads.vin"), 0) << Folder.Read("messages.txt");
    EXPECT_EQ(case_run::Find_Line(Folder.Lines("report.txt"), "**** Input Data Error No. 36 ****"),
              case_run::Not_Found);
}

// The number after the last "= " of the first report line that starts with label; not a
// number when there is none.
double Report_Value(const std::vector<std::string>& report, const std::string& label) {
    const std::size_t at = case_run::Find_Prefix(report, label + " ");
    if (at == case_run::Not_Found) return std::nan("");
    const std::size_t equals = report[at].rfind("= ");
    if (equals == std::string::npos) return std::nan("");
    return std::strtod(report[at].c_str() + equals + 2, nullptr);
}

struct Property_Line {
    const char* Label;  // the report's label, without the blanks before "="
    double Expected;    // the closed form
    double Tolerance;   // half a unit of the last digit printed
};

struct Solid_Section_Run {
    const char* File;
    std::vector<Property_Line> Lines;
};

// A solid round bar of diameter D: A = pi D^2 / 4, I = pi D^4 / 64, Z = D^3 / 6, Mp = Fy Z; a
// solid rectangle b by d bent about the axis across d: A = b d, I = b d^3 / 12, Z = b d^2 / 4.
TEST_F(Input_Ranges_Run, SolidSteelSectionsRunAsTheSolidSection) {
    const double D = 3.0;         // in; Fy = 50 ksi
    const double D_SI = 0.0635;   // m; Fy = 500000 kPa
    const double Dc = 6.0;        // in, the solid core
    const double b = 1.5;         // in, the square; Fy = 50 ksi
    const Solid_Section_Run runs[] = {
        {"solid_bar_as_pipe.vin",
         {{"Cross-sectional Area", Pi * D * D / 4.0, 5e-7},
          {"Moment of Inertia", Pi * std::pow(D, 4) / 64.0, 5e-7},
          {"Plastic Modulus, Z", D * D * D / 6.0, 5e-7},
          {"Plastic Moment Capacity = Fy Z", 50.0 * D * D * D / 6.0, 5e-7}}},
        {"solid_bar_as_pipe_si.vin",
         {{"Cross-sectional Area", Pi * D_SI * D_SI / 4.0, 5e-7},
          {"Moment of Inertia", Pi * std::pow(D_SI, 4) / 64.0, 5e-11},
          {"Plastic Modulus, Z", D_SI * D_SI * D_SI / 6.0, 5e-8},
          {"Plastic Moment Capacity = Fy Z", 500000.0 * D_SI * D_SI * D_SI / 6.0, 5e-7}}},
        {"cased_shaft_solid_core.vin",
         {{"Cross-sectional Area of Steel Core/Insert", Pi * Dc * Dc / 4.0, 5e-7},
          {"Moment of Inertia of Steel Core/Insert", Pi * std::pow(Dc, 4) / 64.0, 5e-7}}},
        {"solid_square_as_h_pile.vin",
         {{"Cross-sectional Area", b * b, 5e-7},
          {"Moment of Inertia", b * b * b * b / 12.0, 5e-7},
          {"Plastic Modulus, Z", b * b * b / 4.0, 5e-7},
          {"Plastic Moment Capacity = Fy Z", 50.0 * b * b * b / 4.0, 5e-7}}},
    };
    for (const Solid_Section_Run& run : runs) {
        SCOPED_TRACE(run.File);
        Reset_All_Records();
        EXPECT_EQ(Run_Fixture(run.File), 0) << Folder.Read("messages.txt");
        const std::vector<std::string> report = Folder.Lines("report.txt");
        for (const Property_Line& line : run.Lines) {
            SCOPED_TRACE(line.Label);
            EXPECT_NEAR(Report_Value(report, line.Label), line.Expected, line.Tolerance);
        }
    }
}

// Past the edge the relation still refuses: a wall of 1.6 in on the bar of 3 in.
TEST_F(Input_Ranges_Run, AWallPastHalfTheDiameterIsStillRefused) {
    const std::string input =
        case_run::Replaced(Fixture_Text("solid_bar_as_pipe.vin"), "\n1.5\n50000.0\n", "\n1.6\n50000.0\n");
    ASSERT_FALSE(input.empty());
    EXPECT_EQ(Folder.Run_Input(input), 136);
    const std::vector<std::string> block =
        Error_36_Lines("Pile section 1 of the SECTIONS block", "the wall thickness as 1.6 in",
                       "It must be at most half the diameter, 1.5 in.");
    Expect_Block_On_Both_Files(block);
}

struct Near_Bound_Wall {
    const char* Diameter;
    const char* Wall;
    const char* Gives;
    const char* Range;
};

// The printed value must read past its bound: at seven digits 31.750000000031754 mm would read
// as the bound 31.75 itself, and 31.7499998 as its bound 31.7499996, half a diameter of
// 63.4999992 mm, both 31.75000; the bound keeps its own form where that gives it back exactly.
TEST_F(Input_Ranges_Run, AValueJustPastItsBoundPrintsPastIt) {
    const Near_Bound_Wall walls[] = {
        {"63.5", "31.750000000031754", "the wall thickness as 31.75000000003 mm",
         "It must be at most half the diameter, 31.75 mm."},
        {"63.4999992", "31.7499998", "the wall thickness as 31.7499998 mm",
         "It must be at most half the diameter, 31.7499996 mm."},
    };
    for (const Near_Bound_Wall& wall : walls) {
        SCOPED_TRACE(wall.Wall);
        const std::string input =
            case_run::Replaced(Fixture_Text("solid_bar_as_pipe_si.vin"), "\n63.5\n31.75\n500000.0\n",
                               "\n" + std::string(wall.Diameter) + "\n" + wall.Wall + "\n500000.0\n");
        ASSERT_FALSE(input.empty());
        Reset_All_Records();
        EXPECT_EQ(Folder.Run_Input(input), 136);
        Expect_Block_On_Both_Files(Error_36_Lines("Pile section 1 of the SECTIONS block", wall.Gives, wall.Range));
    }
}

struct Kmatrix_Codes {
    int Method;
    int Distribution;
    const char* Gives;  // the field and value of the refusal
    const char* Range;
};

// A stiffness matrix whose method or distribution lies outside its list would compute no point
// and end normally with its table empty: with "ComputeKmatrix YES" the code is refused after
// reading; with "ComputeKmatrix NO" the block is read, its codes are not used and the run ends
// normally.
TEST_F(Input_Ranges_Run, AStiffnessMatrixCodeOutsideItsListIsRefusedWhenTheMatrixIsAskedFor) {
    const char* method_range =
        "It must be 0 (loads of load case 1), 1 (maximum displacements of load case 1) or 2 (displacements given).";
    const char* distribution_range = "It must be 0 (logarithmic) or 1 (arithmetic).";
    const Kmatrix_Codes cases[] = {
        {3, 0, "the computation method as 3", method_range},
        {-1, 0, "the computation method as -1", method_range},
        {99, 1, "the computation method as 99", method_range},
        {0, 2, "the point distribution method as 2", distribution_range},
        {1, -1, "the point distribution method as -1", distribution_range},
        {0, 99, "the point distribution method as 99", distribution_range},
        // both outside: the method is read first
        {3, 2, "the computation method as 3", method_range},
    };
    const std::string valid = Fixture_Text("kmatrix_codes.vin");
    for (const Kmatrix_Codes& c : cases) {
        SCOPED_TRACE(std::to_string(c.Method) + " " + std::to_string(c.Distribution));
        const std::string on =
            case_run::Replaced(valid, "FOUNDATION STIFFNESS\n0\n5\n0\n",
                               "FOUNDATION STIFFNESS\n" + std::to_string(c.Method) + "\n5\n" +
                                   std::to_string(c.Distribution) + "\n");
        ASSERT_FALSE(on.empty());
        Reset_All_Records();
        EXPECT_EQ(Folder.Run_Input(on), 136);
        const std::vector<std::string> block =
            Error_36_Lines("The FOUNDATION STIFFNESS block", c.Gives, c.Range, "to one of those codes.");
        Expect_Block_On_Both_Files(block);
        const std::string off = case_run::Replaced(on, "ComputeKmatrix YES", "ComputeKmatrix NO");
        ASSERT_FALSE(off.empty());
        Reset_All_Records();
        EXPECT_EQ(Folder.Run_Input(off), 0) << Folder.Read("messages.txt");
    }
    // the codes in their lists run the matrix
    Reset_All_Records();
    EXPECT_EQ(Folder.Run_Input(valid), 0) << Folder.Read("messages.txt");
    EXPECT_NE(case_run::Find_Line(Folder.Lines("messages.txt"), "Computing pile-head stiffness matrix components"),
              case_run::Not_Found);
}

// The general shape of an elastic pile takes its top area at both ends: a bottom area of zero is
// only echoed, and every result, the plot file whole, is that of the bottom area equal to the
// top one.
TEST_F(Input_Ranges_Run, AnElasticGeneralSectionRunsWhateverItsBottomArea) {
    const std::string zero = Fixture_Text("elastic_general_bottom_area_0.vin");
    const std::string equal = case_run::Replaced(zero, "\n785398.16\n0.0\n", "\n785398.16\n785398.16\n");
    ASSERT_FALSE(equal.empty());
    ASSERT_EQ(Folder.Run_Input(zero), 0) << Folder.Read("messages.txt");
    std::vector<std::string> report = Folder.Lines("report.txt");
    const std::vector<std::string> plot = Folder.Lines("plot.txt");
    // the same folder: the report echoes the paths of the files
    Reset_All_Records();
    ASSERT_EQ(Folder.Run_Input(equal), 0) << Folder.Read("messages.txt");
    std::vector<std::string> equal_report = Folder.Lines("report.txt");
    // the echo's line of the bottom area is the one difference
    const std::string label = "   Bottom Area                                         = ";
    const std::size_t at = case_run::Find_Prefix(report, label);
    ASSERT_NE(at, case_run::Not_Found);
    EXPECT_EQ(report[at], label + "      0.0000 sq. m");
    EXPECT_EQ(equal_report[at], label + "    0.785398 sq. m");
    report.erase(report.begin() + static_cast<std::ptrdiff_t>(at));
    equal_report.erase(equal_report.begin() + static_cast<std::ptrdiff_t>(at));
    EXPECT_EQ(report, equal_report);
    EXPECT_EQ(plot, Folder.Lines("plot.txt"));
}

}  // namespace
