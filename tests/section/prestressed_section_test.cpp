// The prestressed piles: the strand and prestressing-bar laws at hand-computed strains (the PCI
// strand equations, smooth and deformed bars, CFCC), the strains and losses of a 14 in square
// pile against the hand values of the elastic prestress (fpc = Pe/Ac, Pn by the PCI equation),
// a loss of 1, a US and an SI run of the same pile, the report blocks against gfortran's lines
// (tests/section/gfortran_prestress_lines.f90), the outlines of the octagon and the chamfered
// square, the refusals of a pile without concrete or without strands, and the 'Z' end of a
// curve whose compression zone is shallower than a tenth of the depth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/run_status.h"
#include "records/bar_placement.h"
#include "records/mc_curve_tables.h"
#include "records/section_codes.h"
#include "records/unit_labels.h"
#include "section/axial_force.h"
#include "section/mc_work_curves.h"
#include "section/prestressed_sections.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_report_labels.h"
#include "section/section_strain_state.h"
#include "section/section_moment.h"
#include "section/sliced_section_fixture.h"
#include "section/steel_laws.h"

namespace {

using Lines = std::vector<std::string>;

constexpr double Kpa_Per_Ksi = 6894.757291;
constexpr double Metres_Per_Inch = 0.0254;
constexpr double Kn_Per_Kip = 4.4482216152605;

std::string Trimmed(const std::string& line) {
    const std::size_t last = line.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : line.substr(0, last + 1);
}

class Prestressed_Section : public Sliced_Section_Test {
public:
    // A square pile (type 7) of width B (in) with n PCI 270 strands of 0.5 in and 0.153 in^2 on
    // the square at 2 in cover, f'c = 6000 psi, Pi = 247860 lbs, loss 0.2, 30 ft long, as the
    // reader stores it in a US run; in an SI run the same pile in metres, kPa and kN.
    static Pile_Section_Type& Use_Square_Pile(int units, double B = 14.0, int n = 8, double loss = 0.2) {
        Restart(units);
        Set_Unit_Labels(units);  // as the reader sets them
        const bool si = units == 2;
        const double m = si ? Metres_Per_Inch : 1.0;
        Pile_Section_Type& s = Use_Section(1, Section_Square_Prestressed, 0.0, 360.0 * m);
        s.Section_Diameter = B * m;
        s.Corner_Chamfer = 0.0;
        s.Concrete_Fc = si ? 6.0 * Kpa_Per_Ksi : 6000.0;
        s.Max_Aggregate = 0.75 * m;
        s.i_Strand_Type = 1;
        s.Strand_Fpu = 270000.0;  // psi in both systems
        s.Rebar_E = si ? 193053204.0 : 28000.0;
        s.i_Number_of_Strands = n;
        s.Strand_Diameter = 0.5 * m;
        s.Strand_Area = 0.153 * m * m;
        s.Strand_Cover = 2.0 * m;
        s.b_Auto_Strands = L_True;
        s.i_Strand_Layout = 1;
        for (int k = 1; k <= n; ++k) {
            s.i_Strand_Size_Code(k) = 3;
            s.Section_Bar_Diameter(k) = s.Strand_Diameter;
            s.Section_Bar_Area(k) = s.Strand_Area;
        }
        Logical placed = L_False;
        Autoposition_Strands_Square(s.Section_Bar_X, s.Section_Bar_Y, s.Section_Diameter, s.Strand_Cover,
                                    s.Strand_Diameter, n, placed);
        s.Prestress_Force = si ? 247.86 * Kn_Per_Kip : 247860.0;
        s.Prestress_Loss = loss;
        s.b_Adjust_Softening = L_False;
        return s;
    }

    // A round pile (type 5) of diameter D (in) with n PCI 270 strands of 0.5 in and 0.153 in^2 on
    // a circle at 3 in cover, the other values those of the square pile, in a US run.
    static Pile_Section_Type& Use_Round_Pile(double D, int n) {
        Pile_Section_Type& s = Use_Square_Pile(1, D, n);
        s.i_Section_Type = Section_Round_Prestressed;
        s.Strand_Cover = 3.0;
        s.i_Strand_Layout = 0;
        Logical placed = L_False;
        Position_Rebar_Circular(s.Section_Bar_X, s.Section_Bar_Y, D, s.Strand_Cover, s.Strand_Diameter, n, 1, placed);
        return s;
    }

    // The lines of the report from the first that starts with first, count of them, trimmed.
    static Lines Report_From(const std::string& first, std::size_t count) {
        Lines found;
        const Lines& report = Report();
        for (std::size_t k = 0; k < report.size(); ++k) {
            if (report[k].rfind(first, 0) != 0) continue;
            for (std::size_t i = k; i < report.size() && found.size() < count; ++i) found.push_back(Trimmed(report[i]));
            break;
        }
        return found;
    }
};

// ---------------------------------------------------------------- strand laws

class Strand_Laws : public Section_Test {
public:
    // One slice of strands at the strain, with the strand strain after losses.
    static double Stress_At(int kind, int units, double strain, double initial = 0.0, int size = 0) {
        Restart(units);
        Section_Codes.i_Number_of_Slices = 2;
        Section_Codes.i_MC_Units = units;
        Section_Codes.i_Reinforcement_Kind = kind;
        Section_Geometry.RebarSliceArea(1) = 1.0;
        Section_Geometry.RebarSliceArea(2) = 0.0;
        Section_Strain_State.Slice_Strain(1) = strain;
        Section_Strain_State.Slice_Strain(2) = strain;
        Section_Strain_State.Initial_Steel_Strain = initial;
        Pile_Section(1).i_Strand_Size_Code(1) = size;
        Bar_Strand_Stress();
        EXPECT_EQ(Section_Strain_State.RebarSliceStress(2), 0.0);  // a slice without strands
        EXPECT_FALSE(Is_True(Section_Strain_State.b_Steel_Yielded));
        return Section_Strain_State.RebarSliceStress(1);
    }
};

// PCI 270 (PCI design handbook): 28500 x 0.0086 = 245.1 ksi at the end of the elastic range,
// 270 - 0.04/(0.01 - 0.007) = 256.667 ksi at 0.01; the grade 250 range is open below, that of
// grade 270 closed; bars are elastic-perfectly-plastic at 29000 ksi; a CFCC strand carries E eps
// up to rupture and nothing beyond, in compression too.
TEST_F(Strand_Laws, StressesAtHandComputedStrains) {
    struct Case {
        const char* Name;
        int Kind, Size;
        double Strain, Initial, Expected;
    };
    const double eps_u0 = 362.596 / 24221.42;
    const Case cases[] = {
        {"PCI 270 end of elastic range", 5, 0, 0.0086, 0.0, 245.1},
        {"PCI 270 at 0.01", 5, 0, 0.01, 0.0, 270.0 - 0.04 / (0.01 - 0.007)},
        {"PCI 270 closed below", 5, 0, -0.0086, 0.0, -245.1},
        {"PCI 270 caps at fpu", 5, 0, 0.5, 0.0, 270.0 - 0.04 / (0.5 - 0.007)},
        {"PCI 270 strain after losses", 5, 0, 0.0, -0.005, -28500.0 * 0.005},
        {"PCI 250 closed above", 4, 0, 0.0076, 0.0, 28500.0 * 0.0076},
        {"PCI 250 open below", 4, 0, -0.0076, 0.0, -(250.0 - 0.04 / (0.0076 - 0.0064))},
        {"PCI 300 beyond", 6, 0, 0.012, 0.0, 300.0 - 0.0835 / (0.012 - 0.0071)},
        {"smooth 145 elastic", 7, 0, 0.004, 0.0, 116.0},
        {"smooth 145 yielded", 7, 0, -0.006, 0.0, -145.0},
        {"smooth 160 yielded", 8, 0, 0.006, 0.0, 160.0},
        {"deformed code 0", 9, 0, 0.01, 0.0, 157.0},
        {"deformed code 2", 9, 2, -0.01, 0.0, -160.0},
        {"deformed code 6", 9, 6, 0.01, 0.0, 150.0},
        {"deformed code 0 elastic", 9, 0, 0.005, 0.0, 145.0},
        {"CFCC elastic", 10, 0, 0.01, 0.0, 242.2142},
        {"CFCC at rupture", 10, 0, eps_u0, 0.0, 362.596},
        {"CFCC beyond rupture in compression", 10, 0, -eps_u0 - 1e-6, 0.0, 0.0},
        {"CFCC size outside the table", 10, 11, 0.001, 0.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Stress_At(c.Kind, 1, c.Strain, c.Initial, c.Size), c.Expected, 1e-9) << c.Name;
}

// Where the strand laws jump, as slice strains (the strand's strain less its strain after losses,
// here -0.005): a CFCC cable at its rupture strain fu / E both ways (size 3: 351.146 / 22480.96);
// the PCI equations at +-eps_lim, where they take over from the elastic line a little off it
// (grade 270: 28500 x 0.0086 = 245.1 against 270 - 0.04 / 0.0016 = 245.0 ksi; grade 250: 216.6
// against 216.667; grade 300: 253.2111 against 253.2109); elastic-plastic bars nowhere, nor a
// CFCC size outside the table.
TEST_F(Strand_Laws, JumpStrains) {
    struct Case {
        const char* Name;
        int Kind, Size;
        double Jump;  // 0: none
    };
    const Case cases[] = {
        {"CFCC size 3", 10, 3, 351.146 / 22480.96}, {"PCI 250", 4, 0, 0.0076},
        {"PCI 270", 5, 0, 0.0086},                  {"PCI 300", 6, 0, 0.0088846},
        {"smooth 145", 7, 0, 0.0},                  {"deformed", 9, 0, 0.0},
        {"CFCC size outside the table", 10, 11, 0.0},
    };
    const double initial = -0.005;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart(1);
        Section_Codes.i_MC_Units = 1;
        Section_Codes.i_Reinforcement_Kind = c.Kind;
        Section_Strain_State.Initial_Steel_Strain = initial;
        Pile_Section(1).i_Strand_Size_Code(1) = c.Size;
        const Bar_Jump_Strains jumps = Section_Bar_Jump_Strains();
        if (c.Jump == 0.0) {
            EXPECT_EQ(jumps.Count, 0);
            continue;
        }
        ASSERT_EQ(jumps.Count, 2);
        EXPECT_NEAR(jumps.Strain[0], -c.Jump - initial, 1e-15);
        EXPECT_NEAR(jumps.Strain[1], c.Jump - initial, 1e-15);
    }
}

// SI runs: the stresses of the steel strands and bars in kPa (ksi times 6894.757291), CFCC from
// its SI columns.
TEST_F(Strand_Laws, SIStresses) {
    EXPECT_NEAR(Stress_At(5, 2, 0.0086), 245.1 * Kpa_Per_Ksi, 1e-6);
    EXPECT_NEAR(Stress_At(9, 2, 0.01, 0.0, 4), 160.0 * Kpa_Per_Ksi, 1e-6);
    EXPECT_NEAR(Stress_At(10, 2, 0.01, 0.0, 0), 1670000.0, 1e-6);
    EXPECT_EQ(Stress_At(10, 2, 0.0151, 0.0, 0), 0.0);  // 2500000 / 1.67e8 = 0.01497
}

// ---------------------------------------------------------------- strains and losses

// The 14 in square pile of eight 0.153 in^2 strands: Pe = 0.8 x 247.86 = 198.288 kips over
// Ac = 196 - 1.224 = 194.776 in^2 gives fpc = 1.018 ksi; the strains are Pe/(Ac Ec) and
// -Pe/(As Es) with Ec = 57 sqrt(6000) ksi and the strand modulus 28000 ksi; Pn = (0.85 x 6 -
// 0.60 fpc) x 196 = 880 kips, stored in lbs.
TEST_F(Prestressed_Section, SquarePileStrainsAndCapacities) {
    Pile_Section_Type& s = Use_Square_Pile(1);
    ASSERT_TRUE(Compute_For({0.0}));
    const Section_Materials_Type& m = Section_Materials;
    const Section_Strain_State_Type& st = Section_Strain_State;
    const double Ac = 196.0 - 8.0 * 0.153;
    const double As = 8.0 * 0.153;
    const double Pe = 0.8 * 247.86;
    const double Ec = 57.0 * std::sqrt(6000.0);
    EXPECT_NEAR(Section_Geometry.Total_Conc_Area, Ac, 1e-9);
    EXPECT_NEAR(m.Prestress_Steel_Area, As, 1e-12);
    EXPECT_NEAR(m.Conc_Prestrain * m.Conc_Ec, 1.018, 5e-4);
    EXPECT_NEAR(m.Conc_Prestrain, Pe / (Ac * Ec), 1e-12);
    EXPECT_NEAR(st.Initial_Steel_Strain, -Pe / (As * 28000.0), 1e-12);
    EXPECT_NEAR(st.Nominal_Axial_Capacity, 880.0, 0.5);
    EXPECT_NEAR(st.Nominal_Tensile_Capacity, -As * 270.0, 1e-9);
    EXPECT_NEAR(s.Pn_Compression, 1000.0 * st.Nominal_Axial_Capacity, 1e-6);
    EXPECT_NEAR(s.Pn_Tension, -1000.0 * As * 270.0, 1e-6);
    EXPECT_EQ(Section_Codes.i_Reinforcement_Kind, 5);
    EXPECT_EQ(Section_Codes.i_Section_Shape, Shape_Square_Pile);
    EXPECT_EQ(Run_Status.i_Section_Kind, 8);
    EXPECT_GT(Points(1), 2);
}

// A loss of 1 leaves no prestress: zero strains, fpc = 0, Pn = 0.85 f'c Ag and a cracking load
// of (Ac Ec + As Es) eps_cr.
TEST_F(Prestressed_Section, LossOfOneLeavesNoPrestrain) {
    Use_Square_Pile(1, 14.0, 8, 1.0);
    ASSERT_TRUE(Compute_For({0.0}));
    const Section_Materials_Type& m = Section_Materials;
    const Section_Strain_State_Type& st = Section_Strain_State;
    EXPECT_EQ(m.Conc_Prestrain, 0.0);
    EXPECT_EQ(st.Initial_Steel_Strain, 0.0);
    EXPECT_NEAR(st.Nominal_Axial_Capacity, 0.85 * 6.0 * 196.0, 1e-9);
    const double Ac = 196.0 - 8.0 * 0.153;
    EXPECT_NEAR(st.Cracking_Load, (Ac * m.Conc_Ec + 8.0 * 0.153 * 28000.0) * m.Conc_Eps_Cr, 1e-9);
}

// The same pile in a US run (lbs, in, ksi) and an SI run (kN, m, kPa): equal strains.
TEST_F(Prestressed_Section, USAndSIRunsGiveEqualStrains) {
    Use_Square_Pile(1);
    ASSERT_TRUE(Compute_For({0.0}));
    const double eps_c = Section_Materials.Conc_Prestrain;
    const double eps_ps = Section_Strain_State.Initial_Steel_Strain;
    const double pn_kips = Section_Strain_State.Nominal_Axial_Capacity;
    Use_Square_Pile(2);
    ASSERT_TRUE(Compute_For({0.0}));
    EXPECT_NEAR(Section_Materials.Conc_Prestrain / eps_c, 1.0, 1e-8);
    EXPECT_NEAR(Section_Strain_State.Initial_Steel_Strain / eps_ps, 1.0, 1e-8);
    EXPECT_NEAR(Section_Strain_State.Nominal_Axial_Capacity / (pn_kips * Kn_Per_Kip), 1.0, 1e-8);
}

// The property block, the strand details and the loss-of-prestress block of the 14 in pile,
// written once although the section is set up again for its second thrust.
TEST_F(Prestressed_Section, ReportBlocksOfASquarePile) {
    Use_Square_Pile(1);
    ASSERT_TRUE(Compute_For({0.0, 50.0}));
    const Lines block{"Dimensions of Square Prestressed Pile Section:",
                      "----------------------------------------------",
                      "",
                      "Length of Section                                      =    30.0000 ft",
                      "Pile Width                                             =     14.000 in",
                      "Corner Chamfer                                         =      0.000 in",
                      "",
                      "",
                      "Prestressing Strand Details:",
                      "----------------------------",
                      "",
                      "Strand Type                                            =    PCI 270",
                      "Yield Stress, fpu                                      =       270. ksi",
                      "Elasticity Modulus, Es                                 =     28000. ksi",
                      "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
                      "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)",
                      "Number of Reinforcing Strands                          =          8",
                      "Cross-sectional Area of Single Strand                  =      0.153 sq. in.",
                      "Concrete Cover Thickness Over Strands                  =      2.000 in",
                      "",
                      "Prestressing Strand Geometry:",
                      "-----------------------------",
                      "",
                      "Strand     Diameter       Area            X             Y",
                      "  No.      in               sq. in        in            in",
                      "------    ---------    ----------    ----------    ----------",
                      "   1         0.500         0.153        -4.750        -4.750",
                      "   2         0.500         0.153         0.000        -4.750",
                      "   3         0.500         0.153         4.750        -4.750",
                      "   4         0.500         0.153         4.750         0.000",
                      "   5         0.500         0.153         4.750         4.750",
                      "   6         0.500         0.153         0.000         4.750",
                      "   7         0.500         0.153        -4.750         4.750",
                      "   8         0.500         0.153        -4.750         0.000"};
    EXPECT_EQ(Report_From("Dimensions of Square Prestressed Pile Section:", block.size()), block);
    const Lines losses{"Computation of Loss of Prestress:",
                       "---------------------------------",
                       "",
                       "Initial Prestressing Force                             =      247.860 kips",
                       "Fraction of Loss of Prestress                          =        0.200",
                       "Effective Prestressing Force After Losses              =      198.288 kips",
                       "Area of Concrete, Ac                                   =      194.776 sq.in",
                       "Area of Steel, As                                      =        1.224 sq.in",
                       "Stress in Concrete After Losses, f_pc                  =        1.018 ksi",
                       "Stress in Steel After Losses                           =     -162.000 ksi",
                       "Compressive Strain in Concrete After Losses            =    0.0002306",
                       "Tensile Strain in Steel After Losses                   =   -0.0057857",
                       "Axial Tension Load for Cracking of Concrete            =     -252.336 kips",
                       "",
                       "Estimated Structural Capacities Computed Using PCI Equations:",
                       "-------------------------------------------------------------",
                       "",
                       "Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag        =      879.880 kips",
                       "Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag  =      334.206 kips",
                       "Axial Capacity in Tension, Nt = As fpu                 =     -330.480 kips",
                       "Nom. Moment Capacity, Mn = 0.37 D As fpu               =     1711.886 in-kip",
                       "",
                       "Note:  The estimate of nominal moment capacity is based on equations that",
                       "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value",
                       "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is",
                       "zero. When input values for these factors are different, the estimated value",
                       "of nominal moment capacity will differ from the capacity computed by Veska",
                       "and should be considered only as an approximate check."};
    EXPECT_EQ(Report_From("Computation of Loss of Prestress:", losses.size()), losses);
    EXPECT_EQ(Lines_Starting(Report(), "Computation of Loss of Prestress:").size(), 1u);
    // the fixed label widths and the eight-character units keep their blanks
    EXPECT_EQ(Lines_Starting(Report(), "Area of Concrete, Ac")[0].size(), 55u + 2u + 12u + 4u + 8u);
    EXPECT_EQ(Lines_Starting(Report(), "Note:  The estimate")[0].size(), 77u);
}

// A labelled line: the label, "= " at column 56, the value text.
std::string Labelled(const std::string& label, const std::string& value) {
    return label + std::string(55 - label.size(), ' ') + "= " + value;
}

// The property block of each type, up to the strand details: the title and its dashes, the
// length (F11.6 by magnitude for types 5 and 6, F9.4 in the narrower field of 7 to 10), type 5's
// diameter by magnitude, the other dimensions in F10.3, and the blank lines where the type has
// them.
TEST_F(Prestressed_Section, PropertyBlocksByType) {
    struct Case {
        int Type;
        double Chamfer, Void;
        Lines Expected;
    };
    const std::string Length_12 = Labelled("Length of Section", "   30.000000 ft");
    const std::string Length_10 = Labelled("Length of Section", "   30.0000 ft");
    const std::string Details = "Prestressing Strand Details:";
    const Case cases[] = {
        {5, 0.0, 0.0,
         {"Dimensions and Properties of Circular Prestressed Pile:", std::string(55, '-'), "", Length_12,
          Labelled("Diameter", "   20.000000 in"), "", Details}},
        {6, 0.0, 8.0,
         {"Dimensions and Properties of Hollow Core Circular Prestressed Pile:", std::string(67, '-'), "", Length_12,
          Labelled("Outside Diameter", "    20.000 in"), Labelled("Inside Diameter ", "     8.000 in"), "", "", Details}},
        {8, 1.5, 8.0,
         {"Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:", std::string(78, '-'), "",
          Length_10, Labelled("Pile Width", "    20.000 in"), Labelled("Corner Chamfer", "     1.500 in"), "",
          Labelled("Inside Void Diameter", "     8.000 in"), "", Details}},
        {9, 0.0, 0.0,
         {"Dimensions and Properties of Octagonal Prestressed Pile:", std::string(56, '-'), "", Length_10,
          Labelled("Pile Width", "    20.000 in"), "", Details}},
        {10, 0.0, 8.0,
         {"Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:", std::string(81, '-'), "",
          Length_10, Labelled("Pile Width", "    20.000 in"), Labelled("Inside Void Diameter", "     8.000 in"), "",
          Details}},
    };
    for (const Case& c : cases) {
        Pile_Section_Type& s = Use_Square_Pile(1, 20.0, 8);
        s.i_Section_Type = c.Type;
        s.Corner_Chamfer = c.Chamfer;
        s.Void_Diameter = c.Void;
        ASSERT_TRUE(Compute_For({0.0})) << c.Type;
        EXPECT_EQ(Report_From(c.Expected[0], c.Expected.size()), c.Expected) << c.Type;
    }
}

// Strand details by strand type: CFCC in an SI run keeps the strength as the table holds it
// (kPa) and has no equation lines; in a US run the strength is the table's psi over 1000; SI
// sizes in F10.7 and F10.5 (the fields as gfortran writes them); a strand type outside 0..6 writes no type lines and keeps the
// reinforcement kind it found.
TEST_F(Prestressed_Section, StrandDetailsByType) {
    Pile_Section_Type& si = Use_Square_Pile(2);
    si.i_Strand_Type = 6;
    si.Strand_Fpu = 2421053.0;
    si.Rebar_E = 1.55e8;
    si.Strand_Area = 7.6e-5;
    Section_Codes.i_MC_Units = 2;
    Section_Report_Labels.Label_Section_Stress = "kPa     ";  // as the driver sets them
    Section_Report_Labels.Label_Section_Area = "sq. m   ";
    Section_Report_Labels.Label_Section_Length = "m       ";
    Write_Strand_Details();
    EXPECT_EQ(Section_Codes.i_Reinforcement_Kind, 10);
    EXPECT_EQ(Section_Materials.Bar_Fy, 2421053.0);
    const Lines cfcc{"Strand Type                                            = Cable Fiber Composite Cable (CFCC)",
                     "Yield Stress, fpu                                      =   2421053. kPa",
                     "Elasticity Modulus, Es                                 = 155000000. kPa",
                     "Number of Reinforcing Strands                          =          8",
                     "Cross-sectional Area of Single Strand                  =  0.0000760 sq. m",
                     "Concrete Cover Thickness Over Strands                  =    0.05080 m"};
    EXPECT_EQ(Report_From("Strand Type", cfcc.size()), cfcc);

    Pile_Section_Type& us = Use_Square_Pile(1);
    us.i_Strand_Type = 6;
    us.Strand_Fpu = 351146.0;
    Write_Strand_Details();
    EXPECT_DOUBLE_EQ(Section_Materials.Bar_Fy, 351.146);

    Pile_Section_Type& odd = Use_Square_Pile(1);
    odd.i_Strand_Type = 7;
    Section_Codes.i_Reinforcement_Kind = 9;
    Write_Strand_Details();
    EXPECT_EQ(Section_Codes.i_Reinforcement_Kind, 9);
    EXPECT_TRUE(Lines_Starting(Report(), "Strand Type").empty());
    EXPECT_TRUE(Lines_Starting(Report(), "Yield Stress, fpu").empty());
    EXPECT_EQ(Lines_Starting(Report(), "Number of Reinforcing Strands").size(), 1u);
}

// ---------------------------------------------------------------- outlines

// The octagon of width D (vertices at 0.2071 D from the axes) holds 0.82842 D^2; a square of
// width B with corners chamfered by c holds B^2 - 2 c^2; a round void takes Pi d^2/4 out of
// either. The concrete and strand slice areas add up to the outline less the void.
TEST_F(Prestressed_Section, OutlinesOfOctagonsAndChamferedSquares) {
    struct Case {
        int Type;
        double Chamfer, Void, Expected;
        int Shape;
    };
    const double D = 20.0;
    const double octagon = D * D - 2.0 * std::pow(D * (0.5 - 0.2071), 2.0);
    const double hole = Circle_Pi * 8.0 * 8.0 / 4.0;
    const Case cases[] = {
        {Section_Octagonal_Prestressed, 0.0, 0.0, octagon, Shape_Noncircular_Pile},
        {Section_Octagonal_Prestressed_Void, 0.0, 8.0, octagon - hole, Shape_Composite_Pile},
        {Section_Square_Prestressed, 1.5, 0.0, D * D - 2.0 * 1.5 * 1.5, Shape_Noncircular_Pile},
        {Section_Square_Prestressed_Void, 1.5, 8.0, D * D - 2.0 * 1.5 * 1.5 - hole, Shape_Composite_Pile},
        {Section_Square_Prestressed_Void, 0.0, 8.0, D * D - hole, Shape_Square_Pile_With_Core},
        {Section_Round_Prestressed_Void, 0.0, 8.0, Circle_Pi * D * D / 4.0 - hole, Shape_Drilled_Shaft_With_Pipe_Insert},
    };
    EXPECT_NEAR(octagon / (D * D), 0.82842, 5e-6);
    for (const Case& c : cases) {
        Pile_Section_Type& s = Use_Square_Pile(1, D, 8);
        s.i_Section_Type = c.Type;
        s.Corner_Chamfer = c.Chamfer;
        s.Void_Diameter = c.Void;
        ASSERT_TRUE(Compute_For({0.0})) << c.Type;
        EXPECT_EQ(Section_Codes.i_Section_Shape, c.Shape) << c.Type;
        const Section_Geometry_Type& g = Section_Geometry;
        EXPECT_NEAR(g.Total_Conc_Area + g.Total_Rebar_Area, c.Expected, 1e-9 * D * D) << c.Type;
        EXPECT_NEAR(g.Total_Rebar_Area, 8.0 * 0.153, 1e-12) << c.Type;
        EXPECT_NEAR(g.rd_Depth, D, 1e-12) << c.Type;
        EXPECT_GT(Points(1), 2) << c.Type;
    }
}

// ---------------------------------------------------------------- refusals and the 'Z' end

// A pile of no width has no concrete (its slices hold nothing but the strands): Runtime Error
// 14 before any strain divides by the area; a pile without strands Runtime Error 15. Neither
// writes the loss block nor a curve.
TEST_F(Prestressed_Section, NoConcreteOrNoStrandsAreRefused) {
    struct Case {
        double Width;
        int Strands;
        int Code;
        const char* Line;
    };
    const Case cases[] = {
        {0.0, 8, 214, "The computed area of concrete in the section is less than 0.0."},
        {14.0, 0, 215, "The computed area of steel in the section is less than 0.0."},
    };
    for (const Case& c : cases) {
        Use_Square_Pile(1, c.Width, c.Strands);
        Compute_For({0.0});
        EXPECT_EQ(Run_Status.i_Error_Code, c.Code);
        const Lines block = Report_From(c.Code == 214 ? "**** Runtime Error No. 14 ****" : "**** Runtime Error No. 15 ****", 5);
        ASSERT_EQ(block.size(), 5u);
        EXPECT_EQ(block[2], "An error occurred in the computation of stresses due to prestressing.");
        EXPECT_EQ(block[3], c.Line);
        EXPECT_EQ(block[4].rfind("The computed value is ", 0), 0u);
        // F0.5, as gfortran writes it: no digit before the point
        if (c.Code == 215) {
            EXPECT_EQ(block[4], "The computed value is .00000");
        }
        for (const std::string& line : Report()) EXPECT_EQ(line.find("Not-a-Number"), std::string::npos);
        EXPECT_TRUE(Lines_Starting(Report(), "Computation of Loss of Prestress:").empty());
        EXPECT_EQ(MC_Curve_Tables.i_MC_Num_Points(1, 1), 0);
    }
}

// Under an axial tension near the strands' capacity the section is cracked through and its
// compression zone at the first curvature is far shallower than a tenth of the depth: the
// run message ends in 'Z' and the curve stops at that point.
TEST_F(Prestressed_Section, ShallowCompressionZoneEndsTheCurveWithZ) {
    Use_Square_Pile(1);
    ASSERT_TRUE(Compute_For({-320.0}));
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    ASSERT_EQ(w.i_Work_Points(1), 1);
    EXPECT_LT(w.Work_NA_Depth(1, 1), 0.1 * 14.0);
    EXPECT_EQ(w.Run_Message(1, 1)[2], 'Z');
    EXPECT_EQ(Points(1), 1);
}

}  // namespace

namespace {

// A thrust that cracks the pile through by tension strains the strands by the thrust alone
// (P / As / Es); the set-up of the next, different thrust restores the strain after losses.
TEST_F(Prestressed_Section, TensionCrackedThrustThenTheStrainAfterLosses) {
    Use_Square_Pile(1);
    const double As = 8.0 * 0.153;
    ASSERT_TRUE(Compute_For({-320.0}));
    EXPECT_NEAR(Section_Strain_State.Initial_Steel_Strain, -320.0 / As / 28000.0, 1e-15);
    Use_Square_Pile(1);
    ASSERT_TRUE(Compute_For({-320.0, 0.0}));
    EXPECT_NEAR(Section_Strain_State.Initial_Steel_Strain, -0.8 * 247.86 / (As * 28000.0), 1e-15);
    EXPECT_EQ(Points(1), 1);
    EXPECT_GT(Points(2), 2);
}

}  // namespace

namespace {

// A prestressed pile without concrete strength has no concrete modulus to take its prestrain
// and capacities from: Runtime Error 71 names the value, before the property block, instead of
// capacities that are not numbers and a run that drops every thrust and ends normally.
TEST_F(Prestressed_Section, NoConcreteStrengthIsRefused) {
    for (double fc : {0.0, -4000.0}) {
        Pile_Section_Type& s = Use_Square_Pile(1);
        s.Concrete_Fc = fc;
        Compute_For({0.0});
        EXPECT_EQ(Run_Status.i_Error_Code, 271) << fc;
        EXPECT_EQ(Lines_Starting(Report(), "Problem:  The compressive strength of concrete of pile section 1 is").size(), 1u);
        EXPECT_TRUE(Lines_Starting(Report(), "Dimensions of Square Prestressed Pile Section:").empty());
        EXPECT_EQ(s.Pn_Compression, 0.0);
        EXPECT_EQ(MC_Curve_Tables.i_MC_Num_Points(1, 1), 0);
    }
}

}  // namespace

namespace {

// ---------------------------------------------------------------- bars centred on their centres

// A section whose steel lies symmetrically about mid-depth has its steel's centroid at mid-depth
// and, at zero curvature, no moment: every strand carries the same prestress and the concrete
// the same prestrain, so only a steel centroid off mid-depth would leave a moment. The strands of
// 0.5 in hold 0.153 in^2, a circle of 0.4414 in; the bars of the shaft, 1 in nominal, 0.6 in^2,
// a circle of 0.874 in: hung from the nominal top those circles sat 0.029 and 0.063 in high.
TEST_F(Prestressed_Section, SymmetricSectionHasNoMomentAtZeroCurvature) {
    struct Case {
        const char* Name;
        void (*Use)();
        double Depth;
        bool Prestressed;
    };
    const Case cases[] = {
        {"18 in square, 12 strands", [] { Use_Square_Pile(1, 18.0, 12); }, 18.0, true},
        {"24 in round, 10 strands", [] { Use_Round_Pile(24.0, 10); }, 24.0, true},
        {"24 in shaft, 8 bars", [] { Use_Drilled_Shaft(24.0, 8, 1.0, 0.6); }, 24.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart(1);
        c.Use();
        ASSERT_TRUE(Compute_For({0.0}));
        const Section_Geometry_Type& g = Section_Geometry;
        // the first moment of the steel's slice areas about mid-depth, against its second
        double first = 0.0;
        double second = 0.0;
        for (int k = 1; k <= 100; ++k) {
            const double a = c.Depth / 2.0 - g.Slice_Yc(k);
            first += g.RebarSliceArea(k) * a;
            second += g.RebarSliceArea(k) * a * a;
        }
        EXPECT_LE(std::fabs(first), 1e-12 * std::sqrt(second * g.Total_Rebar_Area));
        if (!c.Prestressed) continue;
        // the state of zero curvature at any depth: the prestress alone
        Section_Strain_State_Type& st = Section_Strain_State;
        st.i_MC_Point = 1;
        st.i_MC_Thrust = 1;
        MC_Work_Curves.Work_Curvature(1, 1) = 0.0;
        double depth = c.Depth / 2.0;
        Compute_Axial_Thrust_Force(depth);
        Compute_Concrete_Moment();
        Compute_Rebar_Moment();
        const double steel_force = std::fabs(st.Force_Rebar);
        EXPECT_GT(steel_force, 100.0);  // kips: the strands are stressed
        EXPECT_LE(std::fabs(st.Moment_Concrete + st.Moment_Rebar), 1e-12 * steel_force * c.Depth);
    }
}

// Without a moment at zero curvature the first points of a prestressed pile's curve, all before
// cracking, lie on one line through the origin: the 18 in square pile of twelve strands keeps
// its first eight stiffnesses within 1 % of each other, without thrust and under 300 kips.
TEST_F(Prestressed_Section, UncrackedStiffnessOfASymmetricPileIsFlat) {
    Use_Square_Pile(1, 18.0, 12);
    ASSERT_TRUE(Compute_For({0.0, 300.0}));
    const MC_Work_Curves_Type& w = MC_Work_Curves;
    for (int j = 1; j <= 2; ++j) {
        SCOPED_TRACE(j);
        ASSERT_GE(w.i_Work_Points(j), 8);
        double least = w.Work_EI(1, j);
        double most = w.Work_EI(1, j);
        for (int i = 1; i <= 8; ++i) {
            EXPECT_EQ(w.Run_Message(i, j)[0], ' ') << i;  // not cracked
            least = std::min(least, w.Work_EI(i, j));
            most = std::max(most, w.Work_EI(i, j));
        }
        EXPECT_GT(least, 0.0);
        EXPECT_LE(most / least, 1.01);
    }
}

}  // namespace
