// The section analysis driver: for the current pile section it sets the section codes, the units
// and labels of the section reports and the moment-curvature request, then runs the branch of
// the section's type: its working data and property block, then its bending curves.
// Writes Section_Codes, Section_Report_Labels, three labels of Unit_Labels, MC_Request,
// i_Section_Kind, ib_No_Prestress_Report, Pn_Compression and Pn_Tension of the section, and
// through the branches MC_Curve_Tables, the thrust list and the node capacities; reads
// Pile_Section, IUNITS, ib_UseLRFD, Axial_Thrust_List and the LRFD thrusts.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/run_status.h"
#include "records/lrfd_factored_loads.h"
#include "records/mc_curve_tables.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "records/section_codes.h"
#include "records/unit_labels.h"
#include "base/edit_format.h"
#include "section/concrete_laws.h"
#include "section/mc_request.h"
#include "section/prestressed_sections.h"
#include "section/section_analysis.h"
#include "section/section_curves.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_messages.h"
#include "section/section_report_labels.h"
#include "section/sliced_sections.h"

namespace {

// The concrete whose law a family's curves evaluate, by the rupture stress of its law.
enum class Branch_Concrete { None, Bar_Reinforced, Prestressed };

// The work of one family of section types after the common set-up. A step a family does not
// have is empty (nullptr).
struct Section_Branch {
    void (*Set_Codes)(const Pile_Section_Type& section);  // kind, slice shape, kinds and curve flags
    void (*Load_And_Report)(int s);  // working data, property block, capacities and details
    void (*Compute_Curves)(int s);   // the bending curves into MC_Curve_Tables
    Branch_Concrete Concrete = Branch_Concrete::None;
};

// --- elastic, elastic-plastic and user-curve sections: curves by rule, no property block ---

void Set_Elastic_Codes(const Pile_Section_Type&) { Run_Status.i_Section_Kind = Section_Elastic; }
void Set_Elastic_Plastic_Codes(const Pile_Section_Type&) { Run_Status.i_Section_Kind = Section_Elastic_Plastic; }
void Set_User_Curve_Codes(const Pile_Section_Type&) { Run_Status.i_Section_Kind = Section_User_Curves; }

void Elastic_Plastic_Curves(int s) {
    Compute_Elastic_Plastic_Curves(s);
    if (Run_Status.i_Error_Code > 0) return;
    MC_Curve_Tables.b_MC_Yield_Curves = L_True;
}

// --- the micropile, which has no slice analysis ---

// A micropile carries no outline, materials or bars: its curves would be cut from whatever the
// section before it left in the working data.
void Set_Micropile_Codes(const Pile_Section_Type&) { Run_Status.i_Section_Kind = Section_Micropile; }
void Refuse_Micropile_Section(int s) { Report_Message_Block(Section_Messages.Error_74_Micropile, {s}); }

constexpr Section_Branch Concrete_Branch{Set_Rectangular_Codes, Load_Rectangular, Compute_Sliced_Curves,
                                         Branch_Concrete::Bar_Reinforced};
constexpr Section_Branch Cased_Shaft_Branch{Set_Cased_Shaft_Codes, Load_Cased_Shaft, Compute_Sliced_Curves,
                                            Branch_Concrete::Bar_Reinforced};
constexpr Section_Branch Cored_Shaft_Branch{Set_Cased_Shaft_With_Core_Codes, Load_Cased_Shaft_With_Core,
                                            Compute_Sliced_Curves, Branch_Concrete::Bar_Reinforced};
constexpr Section_Branch Drilled_Shaft_Branch{Set_Drilled_Shaft_Codes, Load_Drilled_Shaft, Compute_Sliced_Curves,
                                              Branch_Concrete::Bar_Reinforced};
constexpr Section_Branch Steel_Pipe_Branch{Set_Steel_Pipe_Codes, Load_Steel_Pipe, Compute_Sliced_Curves};
constexpr Section_Branch Steel_Branch{Set_Steel_Shape_Codes, Load_Steel_Shape, Compute_Sliced_Curves};
constexpr Section_Branch Prestressed_Branch{Set_Prestressed_Codes, Load_Prestressed_Pile, Compute_Sliced_Curves,
                                            Branch_Concrete::Prestressed};
constexpr Section_Branch Micropile_Branch{Set_Micropile_Codes, Refuse_Micropile_Section, nullptr};
constexpr Section_Branch Elastic_Branch{Set_Elastic_Codes, nullptr, Compute_Elastic_Curves};
constexpr Section_Branch Elastic_Plastic_Branch{Set_Elastic_Plastic_Codes, nullptr, Elastic_Plastic_Curves};
constexpr Section_Branch User_Curve_Branch{Set_User_Curve_Codes, nullptr, Copy_User_Curves};
constexpr Section_Branch No_Branch{nullptr, nullptr, nullptr};

// The branch of each section type 0..18, in the order of the types.
constexpr const Section_Branch* Branches[] = {
    &Concrete_Branch,     &Drilled_Shaft_Branch, &Cased_Shaft_Branch, &Cored_Shaft_Branch,
    &Steel_Pipe_Branch,   &Prestressed_Branch,  &Prestressed_Branch,  &Prestressed_Branch,
    &Prestressed_Branch,  &Prestressed_Branch,  &Prestressed_Branch,  &Elastic_Branch,
    &Elastic_Plastic_Branch, &User_Curve_Branch, &Micropile_Branch,   &Steel_Branch,
    &Steel_Branch,        &Steel_Branch,        &Steel_Branch,
};
static_assert(sizeof(Branches) / sizeof(Branches[0]) == Section_AISC_Weak_Axis + 1, "one branch per section type");

// A type outside 0..18 (the reader reads nothing more for it) has no branch and computes nothing.
const Section_Branch& Branch_Of_Type(int type) {
    if (type < 0 || type > Section_AISC_Weak_Axis) return No_Branch;
    return *Branches[type];
}

// The constants of every call and the two curve options before the type decides them.
void Set_Up_Call() {
    Pile_Geometry.i_Number_of_Sections = std::max(1, Pile_Geometry.i_Number_of_Sections);
    Section_Codes.Real_Number_of_Slices = 100.0;
    Section_Codes.Pi = Circle_Pi;
    Section_Codes.i_Number_of_Slices = Number_of_Slices;
    Section_Codes.i_Max_MC_Points = Max_MC_Points;
    Run_Status.ib_No_Prestress_Report = L_False;
    MC_Request.b_MC_Elastoplastic = L_False;
    MC_Request.b_MC_Monotone = L_True;
}

// The units of the section analysis and the unit words of its reports. Returns false after
// refusing a units code that is neither US nor SI: the labels would be those of whatever
// section or run came before.
bool Set_Section_Units() {
    const int units = Run_Options.IUNITS;
    if (units != MC_Units_US && units != MC_Units_SI) {
        Report_Message_Block(Section_Messages.Error_73_Units, {units});
        return false;
    }
    const bool us = units == MC_Units_US;
    Section_Codes.i_MC_Units = units;
    Section_Report_Labels_Type& labels = Section_Report_Labels;
    labels.Label_Section_Length = us ? "in      " : "m       ";
    labels.Label_Section_Stress = us ? "ksi     " : "kPa     ";
    labels.Label_Section_Force = us ? "kips    " : "kN      ";
    labels.Label_Section_Area = us ? "sq. in. " : "sq. m   ";
    labels.Label_Section_Inertia = us ? "in^4    " : "m^4     ";
    labels.Label_Section_EI = us ? "kip-in^2" : "kN-m^2  ";
    // The section reports print moments in kip units; these stay for the rest of the run.
    Unit_Labels.Label_Moment_8 = us ? "in-kip  " : "kN-m    ";
    Unit_Labels.Label_Force = us ? "lbs" : "kN ";
    Unit_Labels.Label_Stress = us ? "psi " : "kPa ";
    return true;
}

// The concrete strength of a section whose curves evaluate the concrete law, refused (Runtime
// Error 71) when the law cannot be formed from it. False after the refusal.
bool Concrete_Strength_Accepted(const Pile_Section_Type& section, int s, Branch_Concrete concrete) {
    if (concrete == Branch_Concrete::None) return true;
    const double fc = section.Concrete_Fc;
    // Without a strength the concrete has no modulus: the prestrain Pe/(Ac Ec), the capacities
    // and the curves would come out infinite or not a number.
    if (!(fc > 0.0)) {
        Report_Message_Block(Section_Messages.Error_71_Not_Positive, {"compressive strength of concrete", s, fc});
        return false;
    }
    const bool bars = concrete == Branch_Concrete::Bar_Reinforced;
    if (Concrete_Law_Can_Be_Formed(Section_Working_Stress(fc), bars)) return true;
    // the strength as entered: psi in US runs, kPa in SI runs
    const double least = Least_Concrete_Strength(bars) * (Section_Units_Are_US() ? 1000.0 : 1.0);
    const std::string unit = Trimmed(Unit_Labels.Label_Stress);
    Report_Message_Block(Section_Messages.Error_71_Concrete_Law, {s, fc, unit, least, unit});
    return false;
}

// The bar layout flags every type's working data carry, then the request's station, the
// standard concrete model, the concrete strength and the capacities that the capacity routines
// of the type store again. No prestrain is carried from an earlier prestressed section: the
// prestress set-up of a prestressed section sets its own.
void Load_Common_Values(Pile_Section_Type& section) {
    Section_Geometry_Type& g = Section_Geometry;
    g.b_Work_Rebar_Circle = section.b_Rebar_Circle;
    g.b_Work_Rebar_Rectangular = section.b_Rebar_Rectangular;
    g.b_Cage_Offset = To_Logical(std::abs(section.Cage_Offset) > 1e-6);
    MC_Request.MC_Loading_Angle = 0.0;
    MC_Request.MC_Station_Depth = 0.0;
    Section_Codes.i_Concrete_Model = Concrete_Model_Standard;
    Section_Materials.Conc_Fc = section.Concrete_Fc;
    Section_Materials.Conc_Prestrain = 0.0;
    Section_Materials.Prestress_Steel_Area = 0.0;
    section.Pn_Compression = 0.0;
    section.Pn_Tension = 0.0;
}

// The thrusts of the request: the factored thrusts in LRFD runs, else the run's list.
void Set_Request_Thrusts() {
    if (Is_True(Run_Status.ib_UseLRFD)) {
        MC_Request.i_MC_Input_Thrust_Count = LRFD_Factored_Loads.i_Number_of_LRFD_Thrusts;
        for (int j = 1; j <= Max_Thrusts; ++j) MC_Request.MC_Input_Thrusts(j) = LRFD_Factored_Loads.LRFD_Thrusts(j);
    } else {
        MC_Request.i_MC_Input_Thrust_Count = Axial_Thrust_List.i_Number_of_Thrusts;
        for (int j = 1; j <= Max_Thrusts; ++j) MC_Request.MC_Input_Thrusts(j) = Axial_Thrust_List.MC_Thrust(j);
    }
    MC_Request.i_MC_Mode = 1;
}

}  // namespace

void Compute_Section_Properties() {
    Set_Up_Call();
    const int s = Run_Status.i_Current_Section;
    Pile_Section_Type& section = Pile_Section(s);
    const Section_Branch& branch = Branch_Of_Type(section.i_Section_Type);
    if (branch.Set_Codes != nullptr) branch.Set_Codes(section);
    if (!Set_Section_Units()) return;
    if (!Concrete_Strength_Accepted(section, s, branch.Concrete)) return;
    Load_Common_Values(section);
    if (branch.Load_And_Report != nullptr) {
        branch.Load_And_Report(s);
        if (Run_Status.i_Error_Code > 0) return;
    }
    Set_Request_Thrusts();
    if (branch.Compute_Curves != nullptr) branch.Compute_Curves(s);
}
