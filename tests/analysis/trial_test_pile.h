// A pile for the tests of the study trials, set straight into the records as the input, the echo
// and the run sequence would leave them: an SI run with one elastic section (type 11, which the
// stiffness update leaves alone) of constant EI, the ground surface at the given depth and no
// soil layers, so the nodes below the ground keep the starting soil modulus of 50000 kN/m2
// through every pass: a linear pile on a Winkler foundation of that modulus. Output units in
// memory mode.
#pragma once

#include "base/edit_format.h"
#include "base/run_status.h"
#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/unit_labels.h"
#include "support/reset_records.h"

namespace trial_test {

inline constexpr double Starting_Modulus = 50000.0;  // kN/m2, the modulus the nodes keep

struct Pile {
    double Length = 20.0;  // m
    int Increments = 100;
    double EI = 1.0e6;     // kN m2
    double Ground = 0.0;   // depth of the ground surface below the head, m
};

inline void Load(const Pile& p) {
    Reset_All_Records();
    Unit_Report.Memory_Mode = true;
    Unit_Messages.Memory_Mode = true;
    Unit_Plot.Memory_Mode = true;
    Run_Options.IUNITS = 2;
    Set_Unit_Labels(2);
    Run_Options.i_Analysis_Type = 3;
    Run_Options.i_Iterations_Limit = 30;
    Run_Options.Convergence_Tolerance = 1.0e-10;
    Run_Options.Max_Deflection_Limit = 2.54;
    Run_Options.i_Max_EI_Changes = 3;
    Run_Options.i_Number_of_Pile_Increments = p.Increments;
    Pile_Geometry.Pile_Length = p.Length;
    Pile_Geometry.i_Number_of_Sections = 1;
    Pile_Section(1).i_Section_Type = 11;  // elastic: the stiffness update leaves it alone
    auto& pp = Pile_Property_Points;
    pp.XProp(1) = 0.0;
    pp.XProp(2) = p.Length;
    for (int k = 1; k <= 2; ++k) {
        pp.Prop_Diameter(k) = 1.0;
        pp.Prop_Inertia(k) = 1.0;
        pp.Prop_Modulus(k) = p.EI;
        pp.Prop_Area(k) = 1.0;
    }
    Analysis_Scalars.i_Number_of_Property_Points = 2;
    Analysis_Scalars.XGround = p.Ground;
    Analysis_Scalars.i_Number_of_Nodes = p.Increments + 1;
    Analysis_Scalars.Increment_Length = p.Length / p.Increments;
}

}  // namespace trial_test
