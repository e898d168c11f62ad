// A fixture for the sliced sections: drilled shafts with bars on a circle and steel pipes, as the
// section readers store them in a US run (lengths in inches after the conversion, stresses in
// psi), computed through the section driver.
#pragma once

#include <initializer_list>

#include "base/run_status.h"
#include "records/mc_curve_tables.h"
#include "section/mc_work_curves.h"
#include "section/section_analysis.h"
#include "section/section_fixture.h"
#include "section/section_strain_state.h"

class Sliced_Section_Test : public Section_Test {
public:
    // A drilled shaft of diameter D (in) with n single bars of diameter db and area ab on a circle
    // at 3 in cover, f'c = 4000 psi, fy = 60000 psi, Es = 29e6 psi, 30 ft long.
    static Pile_Section_Type& Use_Drilled_Shaft(double D, int n, double db, double ab) {
        Pile_Section_Type& s = Use_Section(1, Section_Drilled_Shaft, 0.0, 360.0);
        s.Section_Diameter = D;
        s.Concrete_Fc = 4000.0;
        s.Max_Aggregate = 0.75;
        s.Rebar_Fy = 60000.0;
        s.Rebar_E = 29.0e6;
        s.b_Rebar_Circle = L_True;
        s.i_Number_of_Bundles = n;
        s.i_Bars_per_Bundle = 1;
        s.i_Number_of_Bars = n;
        s.Bar_Diameter = db;
        s.Bar_Area = ab;
        s.Cover = 3.0;
        s.b_Adjust_Softening = L_False;
        return s;
    }

    // The 36 in shaft of twelve #9 bars (1.128 in, 1.0 in^2).
    static Pile_Section_Type& Use_Acceptance_Shaft() { return Use_Drilled_Shaft(36.0, 12, 1.128, 1.0); }

    // A steel pipe of diameter D and wall t (in), Fy = 36000 psi, E = 29e6 psi, 30 ft long.
    static Pile_Section_Type& Use_Steel_Pipe(double D, double t) {
        Pile_Section_Type& s = Use_Section(1, Section_Steel_Pipe, 0.0, 360.0);
        s.Section_Diameter = D;
        s.Wall_Thickness = t;
        s.Steel_Fy = 36000.0;
        s.Steel_E = 29.0e6;
        return s;
    }

    // The curves of section 1 for the thrusts (kips), in a bending-only run that takes them as
    // forces; true when no error was recorded.
    static bool Compute_For(std::initializer_list<double> thrusts) {
        Run_Options.i_Axial_Thrust_Mode = 3;
        Use_Thrusts(thrusts);
        Compute_Section_Properties();
        return Run_Status.i_Error_Code == 0;
    }

    static int Points(int j) { return MC_Curve_Tables.i_MC_Num_Points(1, j); }
};
