// The report tables of the LRFD echo: the loading groups with their distributed loads, the
// totals by load type, the summary of factors, the factored-load line of each combination and
// the narrow format. Lines built by hand from the field layouts.
#include <string>
#include <vector>

#include "platform/logical.h"
#include "echo/lrfd_echo_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class LRFD_Tables : public LRFD_Echo_Test {
protected:
    static std::string Repeat(const std::string& text, int n) {
        std::string all;
        for (int k = 0; k < n; ++k) all += text;
        return all;
    }
    // A row of the totals by type: the name, three F14.2 fields and the count in 10 columns.
    static std::string Type_Row(const std::string& name, const char* shear, const char* moment, const char* axial,
                                int count) {
        return name + Right(shear, 14) + Right(moment, 14) + Right(axial, 14) + Right(std::to_string(count), 10);
    }
};

const std::string Four_Loads =
    "LRFD LOADS\n4\n"
    "1 1 1000 0 50000 0\n"
    "2 10 200 300 0 2\n"
    "1 0 5\n"
    "2 120 0\n"
    "3 11 50.5 0 10 0\n"
    "4 1 500 -100 25000 0\n";

TEST_F(LRFD_Tables, LoadingGroupsAndTotalsByType) {
    Read_Blocks("USCS", Four_Loads + "LRFD FACTORS AND CASES\n1\n" + "1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0\nBasic\n");
    Write_LRFD_Loading_Groups();
    const Lines groups = {
        "",
        "Number of Loading Groups = 4",
        "",
        "Load           Load        Horiz. Force    Moment      Axial Force   Number of  ",
        "Group          Type            lbs         in-lbs          lbs       Dist. Lds. ",
        "-----  -----------------  ------------  ------------  ------------  ------------",
        "   1    Dead Load   (DL)" + Right("1000.00", 14) + Right("0.00", 14) + Right("50000.00", 14) + Right("0", 9),
        "   2    Rain Load   (Rn)" + Right("200.00", 14) + Right("300.00", 14) + Right("0.00", 14) + Right("2", 9),
        "   3    Snow Load   (Sn)" + Right("50.50", 14) + Right("0.00", 14) + Right("10.00", 14) + Right("0", 9),
        "   4    Dead Load   (DL)" + Right("500.00", 14) + Right("-100.00", 14) + Right("25000.00", 14) + Right("0", 9),
        "",
        "",
        "Number of Distributed Loading Points Input for Load Group 2 = 2",
        "",
        "Point           Depth          Distributed Load",
        "                  in               lb/inch   ",
        "-----     ----------------     ----------------",
        "   1" + Right("0.00", 21) + Right("5.00", 21),
        "   2" + Right("120.00", 21) + Right("0.00", 21),
    };
    EXPECT_EQ(After_Heading_Of("Loading Groups for LRFD Analysis", static_cast<int>(groups.size())), groups);

    const Lines totals = {
        "Totals of Loads by Load Type for LRFD Analyses:",
        "----------------------------------------------------------",
        "",
        "Number of Defined Load Cases = 4",
        "",
        "This table presents the sum of pile-head loads for each load type.",
        "",
        "      Load         Horiz. Force     Moment      Axial Force    Number of ",
        "      Type              lbs         in-lbs         lbs           Loads   ",
        "-----------------  ------------  ------------  ------------  ------------",
        Type_Row("Dead Loads   (DL)", "1500.00", "-100.00", "75000.00", 2),
        Type_Row("Live Loads   (LL)", "0.00", "0.00", "0.00", 0),
        Type_Row("Earthquake   (EQ)", "0.00", "0.00", "0.00", 0),
        Type_Row("Impact Load  (IM)", "0.00", "0.00", "0.00", 0),
        Type_Row("Wind Loads    (W)", "0.00", "0.00", "0.00", 0),
        Type_Row("Water Loads  (HW)", "0.00", "0.00", "0.00", 0),
        Type_Row("Ice Loads   (Ice)", "0.00", "0.00", "0.00", 0),
        Type_Row("Horiz. Soil  (Hs)", "0.00", "0.00", "0.00", 0),
        Type_Row("Live Roof    (Lr)", "0.00", "0.00", "0.00", 0),
        Type_Row("Rain Loads   (Rn)", "200.00", "300.00", "0.00", 1),
        Type_Row("Snow Loads   (Sn)", "50.50", "0.00", "10.00", 1),
        Type_Row("Temperature  (Tm)", "0.00", "0.00", "0.00", 0),
        Type_Row("Special      (Sp)", "0.00", "0.00", "0.00", 0),
        "",
        "",
        "",
        "-----------------------------------------------------------------------------",
        "     Load and Resistance Factors by Load Combinations for LRFD Analyses      ",
        "-----------------------------------------------------------------------------",
        "",
        "Number of Factored Load Combinations = 1",
        "",
    };
    EXPECT_EQ(Lines_From(totals[0], static_cast<int>(totals.size())), totals);
    // The factored forces take the dead-load totals once: 1500, -100 and 75000.
    EXPECT_EQ(LRFD_Factored_Loads.LRFD_Factored_Shear(1), 1500.0);
    EXPECT_EQ(LRFD_Factored_Loads.LRFD_Factored_Moment(1), -100.0);
    EXPECT_EQ(LRFD_Factored_Loads.LRFD_Factored_Axial(1), 75000.0);
}

TEST_F(LRFD_Tables, FactorSummaryAndFactoredLoadLines) {
    Read_Blocks("USCS", "LRFD LOADS\n1\n1 1 10 0 100 0\nLRFD FACTORS AND CASES\n2\n" +
                            Combination(1, {1.25, 1.75}, 0.9, 0.75, "Strength I") +
                            Combination(2, {0.0, 1.5, 0.0, 0.0, 1.0, 0, 0, 0, 0, 0, 0, 0, -0.5}, 0.0, 1.0, "Wind"));
    Write_LRFD_Loading_Groups();
    const std::string none = "    -- ";
    const Lines summary = {
        "Summary of Load and Resistance Factors:",
        "---------------------------------------",
        "",
        " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   M Rf   V Rf   Name",
        "----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   "
        "---------------------",
        "  1 " + std::string("   1.25") + "   1.75" + Repeat(none, 11) + "   0.90" + "   0.75" + "   " +
            Name_Field("Strength I"),
        // The flexure factor read as 0 is stored as 0.75; a negative load factor prints as none.
        "  2 " + none + "   1.50" + Repeat(none, 2) + "   1.00" + Repeat(none, 8) + "   0.75" + "   1.00" + "   " +
            Name_Field("Wind"),
        "",
        "",
        "",
        std::string(78, '-'),
        Blank(18) + "Computed Factored Loads for LRFD Analyses",
        std::string(78, '-'),
        "",
        "Factored Load Combination No. 1",
    };
    EXPECT_EQ(Lines_From(summary[0], static_cast<int>(summary.size())), summary);
    EXPECT_TRUE(Has_Line(Report(), "Factored Load =  1.25*DL + 1.75*LL "));
    // Without a dead-load factor the first printed term has its " +" too.
    EXPECT_TRUE(Has_Line(Report(), "Factored Load =  + 1.50*LL + 1.00*W  "));
    EXPECT_TRUE(Has_Line(Report(), "Structural Resistance Factor for Flexure = 0.750"));

    const Lines totals = {
        "Totals of Factored Loads by Load Combination:",
        "---------------------------------------------",
        "",
        "",
        "      Load             Factored           Factored           Factored      ",
        "   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ",
        "     Number               lbs              in-lbs               lbs        ",
        "----------------   ----------------   ----------------   ----------------   "
        "--------------------------------------------------------------",
        // 1.25 x 10 = 12.5 and 1.25 x 100 = 125; the second combination has no dead load.
        "        1" + Blank(7) + Right("12.50", 19) + Right("0.00", 19) + Right("125.00", 19) + "   " +
            Name_Field("Strength I"),
        "        2" + Blank(7) + Right("0.00", 19) + Right("0.00", 19) + Right("0.00", 19) + "   " + Name_Field("Wind"),
        "",
        "",
    };
    EXPECT_EQ(Lines_From(totals[0], static_cast<int>(totals.size())), totals);
}

TEST_F(LRFD_Tables, NarrowFormatSI) {
    Read_Blocks("SI", "LRFD LOADS\n1\n1 2 3.5 -1.25 40 0\nLRFD FACTORS AND CASES\n1\n" +
                          Combination(1, {0.0, 2.0}, 0.9, 0.9, "Live only"));
    Run_Status.ib_PrintNarrowReport = L_True;
    Write_LRFD_Loading_Groups();
    EXPECT_FALSE(Has_Line(Report(), "Summary of Load and Resistance Factors:"));
    EXPECT_TRUE(Has_Line(Report(), "Group          Type            kN           kN-m           kN        Dist. Lds. "));
    EXPECT_TRUE(Has_Line(Report(), "      Type              kN           kN-M           kN           Loads   "));
    EXPECT_TRUE(Has_Line(Report(), "Factored Horizontal Force = " + Right("7.00", 24) + " kN"));
    EXPECT_TRUE(Has_Line(Report(), "Factored Vertical Force   = " + Right("80.00", 24) + " kN"));
    EXPECT_TRUE(Has_Line(Report(), "Factored Moment           = " + Right("-2.50", 24) + " kN-m"));
    const Lines totals = {
        "      Load             Factored           Factored           Factored    ",
        "   Combination       Horiz. Force          Moment           Vert. Force  ",
        "     Number               kN                kN-m                kN       ",
        "----------------   ----------------   ----------------   ----------------",
        "        1" + Blank(7) + Right("7.00", 19) + Right("-2.50", 19) + Right("80.00", 19),
        "",
        "",
    };
    EXPECT_EQ(Lines_From(totals[0], static_cast<int>(totals.size())), totals);
    // 80 / 0.9 = 88.888... kN, kept in kN
    EXPECT_NEAR(LRFD_Factored_Loads.LRFD_Thrusts(1), 88.88888888888889, 1e-12);
}

TEST_F(LRFD_Tables, LoadTypeLeftFromAnEarlierCallJoinsNoTotal) {
    // The reader refuses a type outside 1..13 before storing it, but a call whose reading
    // stopped there leaves the load count standing, and a later call without an LRFD LOADS
    // block meets whatever the slot held: 0 in a fresh process. 14 stands for any other value.
    Read_Blocks("SI", "LRFD LOADS\n2\n1 1 10 0 100 0\n2 1 20 0 200 0\nLRFD FACTORS AND CASES\n1\n" +
                          Combination(1, {1.0}, 1.0, 1.0, "dead"));
    for (int stale : {0, 14}) {
        LRFD_Loads.LRFD_Load_Type(2) = stale;
        Unit_Report.Memory_Lines.clear();
        Write_LRFD_Loading_Groups();
        EXPECT_EQ(Run_Status.i_Error_Code, 0) << stale;
        EXPECT_TRUE(Has_Line(Report(), "   2    " + Blank(16) + Right("20.00", 14) + Right("0.00", 14) +
                                           Right("200.00", 14) + Right("0", 9)))
            << stale;
        EXPECT_TRUE(Has_Line(Report(), Type_Row("Dead Loads   (DL)", "10.00", "0.00", "100.00", 1))) << stale;
        EXPECT_EQ(LRFD_Factored_Loads.LRFD_Factored_Shear(1), 10.0) << stale;
        EXPECT_EQ(LRFD_Factored_Loads.LRFD_Factored_Axial(1), 100.0) << stale;
    }
}

}  // namespace
