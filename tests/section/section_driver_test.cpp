// The section analysis driver: the constants and codes it sets for every section, the units and
// report labels, the refusal of a unit system it cannot label, the moment-curvature request,
// and the section types whose slice analysis this version does not compute.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/run_status.h"
#include "records/lrfd_factored_loads.h"
#include "records/mc_curve_tables.h"
#include "records/section_codes.h"
#include "records/unit_labels.h"
#include "section/mc_request.h"
#include "section/section_analysis.h"
#include "section/section_fixture.h"
#include "section/section_report_labels.h"

namespace {

using Lines = std::vector<std::string>;

class Section_Driver : public Section_Test {
public:
    // An elastic H-pile section: nothing but its curves.
    static Pile_Section_Type& Use_Elastic_Section() {
        Pile_Section_Type& section = Use_Section(1, Section_Elastic, 0.0, 120.0);
        section.i_Elastic_Shape = 4;
        section.Elastic_E = 29.0e6;
        section.Shape_Inertia_Top = 1000.0;
        Use_Thrusts({0.0});
        return section;
    }
};

TEST_F(Section_Driver, ConstantsAndRequestOfEveryCall) {
    Pile_Section_Type& section = Use_Elastic_Section();
    Pile_Geometry.i_Number_of_Sections = 0;
    Run_Status.ib_No_Prestress_Report = L_True;
    MC_Request.b_MC_Elastoplastic = L_True;
    MC_Request.b_MC_Monotone = L_False;
    MC_Request.MC_Loading_Angle = 45.0;
    MC_Request.MC_Station_Depth = 3.0;
    section.Pn_Compression = 1.0e6;
    section.Pn_Tension = -1.0e5;
    Use_Thrusts({0.0, 50.0, 100.0});
    Compute_Section_Properties();
    ASSERT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_EQ(Pile_Geometry.i_Number_of_Sections, 1);
    EXPECT_EQ(Section_Codes.i_Number_of_Slices, 100);
    EXPECT_EQ(Section_Codes.Real_Number_of_Slices, 100.0);
    EXPECT_EQ(Section_Codes.i_Max_MC_Points, 150);
    EXPECT_EQ(Section_Codes.Pi, 3.141592653589793);
    EXPECT_EQ(Section_Codes.i_Concrete_Model, Concrete_Model_Standard);
    EXPECT_FALSE(Is_True(Run_Status.ib_No_Prestress_Report));
    EXPECT_FALSE(Is_True(MC_Request.b_MC_Elastoplastic));
    EXPECT_TRUE(Is_True(MC_Request.b_MC_Monotone));
    EXPECT_EQ(MC_Request.MC_Loading_Angle, 0.0);
    EXPECT_EQ(MC_Request.MC_Station_Depth, 0.0);
    EXPECT_EQ(section.Pn_Compression, 0.0);
    EXPECT_EQ(section.Pn_Tension, 0.0);
    EXPECT_EQ(MC_Request.i_MC_Mode, 1);
    EXPECT_EQ(MC_Request.i_MC_Input_Thrust_Count, 3);
    EXPECT_EQ(MC_Request.MC_Input_Thrusts(3), 100.0);
}

// LRFD runs hand the factored thrusts to the request.
TEST_F(Section_Driver, RequestTakesTheLRFDThrustsInLRFDRuns) {
    Use_Elastic_Section();
    Run_Status.ib_UseLRFD = L_True;
    LRFD_Factored_Loads.i_Number_of_LRFD_Thrusts = 2;
    LRFD_Factored_Loads.LRFD_Thrusts(1) = 12.5;
    LRFD_Factored_Loads.LRFD_Thrusts(2) = 40.0;
    Use_Thrusts({1.0, 2.0, 3.0});
    Compute_Section_Properties();
    EXPECT_EQ(MC_Request.i_MC_Input_Thrust_Count, 2);
    EXPECT_EQ(MC_Request.MC_Input_Thrusts(1), 12.5);
    EXPECT_EQ(MC_Request.MC_Input_Thrusts(2), 40.0);
}

// The units code and the unit words of the section reports, and the three run labels that the
// section reports change for the rest of the run.
TEST_F(Section_Driver, UnitsAndLabels) {
    struct Case {
        int Units;
        Lines Section_Labels;  // length, stress, force, area, inertia, EI
        Lines Run_Labels;      // moment (8), force, stress
    };
    const Case cases[] = {
        {1, {"in      ", "ksi     ", "kips    ", "sq. in. ", "in^4    ", "kip-in^2"}, {"in-kip  ", "lbs", "psi "}},
        {2, {"m       ", "kPa     ", "kN      ", "sq. m   ", "m^4     ", "kN-m^2  "}, {"kN-m    ", "kN ", "kPa "}},
    };
    for (const Case& c : cases) {
        Restart(c.Units);
        Use_Elastic_Section();
        Compute_Section_Properties();
        ASSERT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_EQ(Section_Codes.i_MC_Units, c.Units);
        const Section_Report_Labels_Type& l = Section_Report_Labels;
        EXPECT_EQ((Lines{l.Label_Section_Length, l.Label_Section_Stress, l.Label_Section_Force, l.Label_Section_Area,
                         l.Label_Section_Inertia, l.Label_Section_EI}),
                  c.Section_Labels);
        EXPECT_EQ((Lines{Unit_Labels.Label_Moment_8, Unit_Labels.Label_Force, Unit_Labels.Label_Stress}), c.Run_Labels);
    }
}

// A units code other than US or SI (no "Units" line in the first run of a process) has no labels
// of its own: the section would be reported with the labels of whatever came before. It is
// refused before anything is written or computed.
TEST_F(Section_Driver, UnitsNeitherUSNorSIAreRefused) {
    for (int units : {0, 3}) {
        Restart(units);
        Use_Elastic_Section();
        Compute_Section_Properties();
        EXPECT_EQ(Run_Status.i_Error_Code, 273) << units;
        EXPECT_TRUE(Plot().empty());
        EXPECT_EQ(MC_Curve_Tables.i_MC_Num_Points(1, 1), 0);
        EXPECT_EQ(Section_Report_Labels.Label_Section_Force, "        ");
        const Lines expected{"",
                             "",
                             "**** Runtime Error No. 73 ****",
                             "",
                             "Problem:  The pile sections cannot be analysed in the system of units of code " +
                                 std::to_string(units) + ".",
                             "          Bending curves are computed in US customary units or in SI units.",
                             "",
                             "Solution: Add the line \"Units USCS\" or \"Units SI\" to the OPTIONS block.",
                             ""};
        EXPECT_EQ(Messages(), expected);
        // the report's copy of the block is followed by the line of the code recorded
        ASSERT_GE(Report().size(), 9u);
        EXPECT_EQ(Lines(Report().begin(), Report().begin() + 9), expected);
    }
}

// A type outside 0..18 (its section reads no data) gets no branch: nothing is computed and
// nothing written.
TEST_F(Section_Driver, TypeWithoutBranchComputesNothing) {
    Use_Section(1, 19, 0.0, 120.0);
    Use_Thrusts({0.0});
    Compute_Section_Properties();
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
    EXPECT_TRUE(Plot().empty());
    EXPECT_TRUE(Report().empty());
}

}  // namespace
