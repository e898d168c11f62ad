// Sweeps over the moment-curvature curves of every input under tests/data and examples: each
// sliced section of an input's run, with the working curves of its own computation. A run leaves
// the working curves of its last section; the sections before it are computed again after the
// run, from the thrust list the run gave them, and must give the run's own curves.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "base/run_status.h"
#include "input/input_reader.h"
#include "records/mc_curve_tables.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "section/mc_request.h"
#include "section/mc_work_curves.h"
#include "section/section_analysis.h"
#include "support/data_file_run.h"

namespace Section_Sweep {

inline bool Sliced(int type) { return (type >= 0 && type <= 10) || (type >= 15 && type <= 18); }

// A curve's stored points, as the run left them in the bending tables.
struct Stored_Curve {
    int Points;
    std::vector<double> Moments;
};

inline std::vector<std::vector<Stored_Curve>> Stored_Curves(int sections) {
    std::vector<std::vector<Stored_Curve>> curves(sections + 1);
    for (int s = 1; s <= sections; ++s) {
        for (int j = 1; j <= Max_Thrusts; ++j) {
            const int n = MC_Curve_Tables.i_MC_Num_Points(s, j);
            Stored_Curve c{n, {}};
            for (int i = 1; i <= n; ++i) c.Moments.push_back(MC_Curve_Tables.MC_Moment(s, j, i));
            curves[s].push_back(c);
        }
    }
    return curves;
}

// Runs the input `name` and calls check(s) for every sliced section s whose curves the run
// computed, with the section's working curves and set-up in place.
inline void For_Each_Sliced_Section(const std::string& name, const std::function<void(int)>& check) {
    std::string text;
    for (const Input_File& input : All_Input_Files())
        if (input.Name == name) text = input.Text;
    ASSERT_FALSE(text.empty());
    Run_Folder folder;
    const int status = folder.Run_Input(text);
    const int sections = Pile_Geometry.i_Number_of_Sections;
    // an input refused before its sections were analysed has no curve
    if (sections < 1 || Run_Status.i_Current_Section < 1 || (status >= 99 && status < 200)) return;
    // a later failure of the run leaves the curves it computed; they are computed again without it
    Run_Status.i_Error_Code = 0;
    const int last = Run_Status.i_Current_Section;
    const std::vector<std::vector<Stored_Curve>> stored = Stored_Curves(sections);
    // the last section computed: its working curves are the run's own
    if (Sliced(Pile_Section(last).i_Section_Type) && MC_Work_Curves.i_Work_Points(1) > 0) check(last);

    // the sections before it, again from the thrust list the run gave each
    const bool bending_only = Run_Options.i_Analysis_Type == 2;
    if (bending_only && !Is_True(Run_Status.ib_ComputeInteraction)) {
        if (Is_True(Run_Status.ib_UseLRFD)) {
            Build_LRFD_Thrust_List();
        } else {
            Build_Axial_Thrust_List();
        }
    }
    Axial_Thrust_List_Type kept = Axial_Thrust_List;
    for (int s = 1; s < last; ++s) {
        if (bending_only) Axial_Thrust_List = kept;
        Run_Status.i_Current_Section = s;
        Compute_Section_Properties();
        ASSERT_EQ(Run_Status.i_Error_Code, 0) << "section " << s;
        if (bending_only && Pile_Section(s).i_Section_Type == Section_User_Curves && Run_Options.i_Axial_Thrust_Mode > 1)
            kept = Axial_Thrust_List;
        if (!Sliced(Pile_Section(s).i_Section_Type)) continue;
        for (int j = 1; j <= MC_Request.i_MC_Input_Thrust_Count; ++j) {
            const Stored_Curve& run = stored[s][j - 1];
            ASSERT_EQ(MC_Curve_Tables.i_MC_Num_Points(s, j), run.Points) << "section " << s << ", thrust " << j;
            for (int i = 1; i <= run.Points; ++i) ASSERT_EQ(MC_Curve_Tables.MC_Moment(s, j, i), run.Moments[i - 1]);
        }
        check(s);
    }
}

inline std::vector<std::string> Input_Names() {
    std::vector<std::string> names;
    for (const Input_File& input : All_Input_Files()) names.push_back(input.Name);
    return names;
}

// "tests/data/section/x.vin" as "tests_data_section_x_vin", a name GoogleTest takes.
inline std::string Test_Name(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char ch : info.param) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

}  // namespace Section_Sweep
