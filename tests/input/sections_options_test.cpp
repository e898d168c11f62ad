// Option and keyword lines of the section readers that are misspelt or out of range: each stops
// the SECTIONS block with its input error, its block on the report (and, for the errors quoting
// a line, on the run-message file).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/pile_section.h"
#include "input/section_readers.h"
#include "section/section_input_lines.h"

namespace {

class Sections_Options : public Sections_Test {};

const char* const Ended_95 = "Veska ended prematurely due to input error number INP00095";

// A drilled shaft whose sub-reader lines are given whole, after the diameter.
std::string Shaft_With(const std::string& body) {
    return Lines({"1"}) + Section_Head(1, 1, 30) + Lines({"36"}) + body + Lines({"END"});
}

// A round prestressed pile whose strand lines are given.
std::string Prestressed_With(const std::string& strands) {
    return Lines({"1"}) + Section_Head(1, 5, 40) + Lines({"24"}) + Default_Concrete() + strands + Options_Off() +
           Lines({"END"});
}

// An elastic section whose shape lines are given.
std::string Elastic_With(const std::string& shape) { return Lines({"1", "1", "11", "40"}) + shape + Lines({"END"}); }

struct Bad_Line_Case {
    const char* Name;
    std::string Input;
    int Code;
    std::vector<std::string> Report;  // the whole report
};

TEST_F(Sections_Options, LinesOfA95ErrorGoToTheReportOnly) {
    const Bad_Line_Case cases[] = {
        {"continuation typo",
         Shaft_With(Default_Concrete() + Lines({"Rebar Arrangement Not Same as Section Above", "Rebar in circle"})), 195,
         {"", "INPUT ERROR - Unrecognized command for rebar continuation from section above option", "", "", Ended_95}},
        {"layout typo",
         Shaft_With(Default_Concrete() + Lines({"Rebar Arrangement Not Same As Section Above", "Rebar in Circle", "60000"})),
         195, {"", "INPUT ERROR - Unrecognized command for rebar layout option", "", "", Ended_95}},
        {"confinement typo", Shaft_With(Default_Concrete() + Lines({"No rebar", "Confined section", "1"})), 195,
         {"", "INPUT ERROR - Unrecognized command for confined option", "", "", Ended_95}},
        {"elastoplastic typo",
         Shaft_With(Default_Concrete() + Lines({"No rebar", "Unconfined Section", "Do not compute ElastoPlastic Moment Curvature"})),
         195, {"", "INPUT ERROR - Unrecognized command for elastoplastic option", "", "", Ended_95}},
        {"softening typo",
         Shaft_With(Default_Concrete() + Lines({"No rebar", "Unconfined Section", "Compute ElastoPlastic Moment Curvature",
                                                "Adjust softening"})),
         195, {"", "INPUT ERROR - Unrecognized command for adjust softening option", "", "", Ended_95}},
        {"strand typo", Prestressed_With(Lines({"Autoposition Strands", "1"})), 195,
         {"INPUT ERROR - Unrecognized input for strand no. ", "", "", Ended_95}},
        {"manual strands 1, 3",
         Prestressed_With(Lines({"Manually-positioned strands", "1", "2", "100000", "0.1", "1 3 5 0", "3 3 -5 0"})), 195,
         {"INPUT ERROR - Input lines out-of-order for strand no. ", "", "", Ended_95}},
        {"strand type", Prestressed_With(Lines({"Autoposition strands", "7", "3", "8", "100000", "0.1", "3", "0"})), 195,
         {"INPUT ERROR - Unrecognized strand type 7", "", "", Ended_95}},
        {"strand size", Prestressed_With(Lines({"Autoposition strands", "2", "5", "8", "100000", "0.1", "3", "0"})), 195,
         {"INPUT ERROR - Unrecognized strand size 5 for strand type 2", "", "", Ended_95}},
        {"manual strand size",
         Prestressed_With(Lines({"Manually-positioned strands", "0", "2", "100000", "0.1", "1 6 5 0", "2 7 -5 0"})), 195,
         {"INPUT ERROR - Unrecognized strand size 7 for strand type 0", "", "", Ended_95}},
        {"strand layout", Prestressed_With(Lines({"Autoposition strands", "1", "3", "8", "100000", "0.1", "3", "3"})), 195,
         {"INPUT ERROR - Unrecognized strand layout 3", "", "", Ended_95}},
        {"square of three", Prestressed_With(Lines({"Autoposition strands", "1", "3", "3", "100000", "0.1", "3", "2"})), 195,
         {"INPUT ERROR - A square strand layout needs at least 4 strands, number input = 3", "", "", Ended_95}},
        {"elastic shape", Elastic_With(Lines({"10", "29000000"})), 195,
         {"", "INPUT ERROR - Unrecognized cross-sectional shape code 10", "", "", Ended_95}},
        {"elastic shape 0", Lines({"1", "1", "12", "40", "100", "50", "0", "1"}), 195,
         {"", "INPUT ERROR - Unrecognized cross-sectional shape code 0", "", "", Ended_95}},
    };
    for (const Bad_Line_Case& c : cases) {
        Fresh_Run(1);
        Use_Input(c.Input);
        Read_Sections_Block();
        EXPECT_EQ(Run_Status.i_Error_Code, c.Code) << c.Name;
        EXPECT_EQ(Report(), c.Report) << c.Name;
        for (const std::string& line : Messages()) EXPECT_EQ(line.rfind("Reading ", 0), 0u) << c.Name << ": " << line;
    }
}

TEST_F(Sections_Options, LinesOfA99ErrorAreQuoted) {
    struct Case {
        const char* Name;
        std::string Input;
        std::string Quoted;
        std::string Explanation;
        bool Explained_In_Messages;
    };
    const Case cases[] = {
        {"tensile typo",
         Shaft_With(Lines({"4000", "0.75", "Use default concrete tensile strenght", "Use internal stress-strain curve for concrete"})),
         "Use default concrete tensile strenght", "INPUT ERROR - Unrecognized command for concrete tensile strength option", false},
        {"stress-strain typo",
         Shaft_With(Lines({"4000", "0.75", "Override concrete tensile strength", "400", "Use internal curve"})),
         "Use internal curve", "INPUT ERROR - Unrecognized input for concrete stress-strain option", true},
    };
    for (const Case& c : cases) {
        Fresh_Run(1);
        Use_Input(c.Input);
        Read_Sections_Block();
        EXPECT_EQ(Run_Status.i_Error_Code, 199) << c.Name;
        std::vector<std::string> explained = {"", c.Explanation};
        const std::vector<std::string> block = Error_99_Block(c.Quoted);
        explained.insert(explained.end(), block.begin(), block.end());
        EXPECT_TRUE(Has_Block(Report(), explained)) << c.Name;
        EXPECT_TRUE(Has_Block(Messages(), block)) << c.Name;
        EXPECT_EQ(Has_Line(Messages(), c.Explanation), c.Explained_In_Messages) << c.Name;
    }
}

TEST_F(Sections_Options, StrandCountsBeyondTheirTables) {
    struct Case {
        std::string Strands;
        std::string Text;
    };
    const Case cases[] = {
        {Lines({"Autoposition strands", "1", "3", "301"}),
         "The count on the following line is above 300, the largest number of strands of a section:"},
        {Lines({"Manually-positioned strands", "1", "151"}),
         "The count on the following line is above 150, the largest number of manually-positioned strands of a section:"},
    };
    for (const Case& c : cases) {
        Fresh_Run(1);
        Use_Input(Prestressed_With(c.Strands));
        Read_Sections_Block();
        EXPECT_EQ(Run_Status.i_Error_Code, 191) << c.Text;
        EXPECT_TRUE(Has_Line(Report(), c.Text)) << c.Text;
    }
}

}  // namespace
