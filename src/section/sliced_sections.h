// The branches of the section driver for the sections it cuts into slices: the codes of the
// type, its working data with its property block and capacities, and its moment-curvature
// curves. Each works on section s (the current section).
#pragma once

#include "base/run_status.h"
#include "records/pile_section.h"
#include "records/section_codes.h"
#include "section/bar_positions_report.h"

// A stress or modulus of the input in the working unit: psi to ksi in US runs, kPa as it is.
inline double Section_Working_Stress(double input) { return Section_Units_Are_US() ? input / 1000.0 : input; }

// Drilled shaft (type 1), unconfined or confined.
void Set_Drilled_Shaft_Codes(const Pile_Section_Type& section);
void Load_Drilled_Shaft(int s);

// Rectangular reinforced concrete (type 0), unconfined or confined.
void Set_Rectangular_Codes(const Pile_Section_Type& section);
void Load_Rectangular(int s);

// Drilled shafts with a permanent casing (type 2) and with a casing and a core (type 3).
void Set_Cased_Shaft_Codes(const Pile_Section_Type& section);
void Load_Cased_Shaft(int s);
void Set_Cased_Shaft_With_Core_Codes(const Pile_Section_Type& section);
void Load_Cased_Shaft_With_Core(int s);

// Steel H-piles and rolled shapes (types 15 to 18); rolled pipes as steel pipes.
void Set_Steel_Shape_Codes(const Pile_Section_Type& section);
void Load_Steel_Shape(int s);

// Steel pipe (type 4); its codes below with the steel sections'.
void Load_Steel_Pipe(int s);

// The moment-curvature curves of a sliced section.
void Compute_Sliced_Curves(int s);

// --- shared by the sliced concrete sections ---

// The codes of a concrete section reinforced with bars (material, reinforcement, the standard
// concrete law) and the curve options of its input; the shape and core law are the type's own.
void Set_Bar_Concrete_Codes(const Pile_Section_Type& section);

// The working data every concrete section with bars loads alike: aggregate size, bar cover, the
// single bar's area, the bundling of a generated layout, and the concrete and bar strengths in
// the working unit.
void Load_Bar_Concrete_Data(const Pile_Section_Type& section);

// The working bar list (NumBars, Dbar, BarArea, Xbar, Ybar) of a concrete section with bars.
// uniform: every bar has Bar_Diameter and Bar_Area (generated layouts); place_on_circle: the
// bars are placed again on a circle of circle_diameter and shifted by the cage offset, else
// their positions are copied. total_area is the bars' area; spacing the edge-to-edge spacing of
// the circle. False when the section ends: a placement refused (the block is written).
bool Load_Working_Bar_List(Pile_Section_Type& section, bool uniform, bool place_on_circle, double circle_diameter,
                           double& total_area, double& spacing);

// The axial capacities of the section into Pn_Compression and Pn_Tension (lbs in US runs, kN).
void Store_Axial_Capacities(Pile_Section_Type& section);

// The capacity report of a section of types 0 to 4 and 15 to 18: the compression capacity, then
// the tensile capacity, then both stored in the section record.
void Compute_Axial_Capacities(Pile_Section_Type& section);

// The rest of the branch of a concrete section with bars once its working data are loaded: the
// working bar list (as Load_Working_Bar_List; the section ends where it is refused), the
// property block by write_block(total_bar_area, spacing) (the section ends where the block
// refuses a value), the axial capacities and the bar positions.
template <class Block_Writer>
void Report_Bar_Section(Pile_Section_Type& section, bool uniform, bool place_on_circle, double circle_diameter,
                        Block_Writer write_block) {
    double total_bar_area = 0.0;
    double spacing = 0.0;
    if (!Load_Working_Bar_List(section, uniform, place_on_circle, circle_diameter, total_bar_area, spacing)) return;
    write_block(total_bar_area, spacing);
    if (Run_Status.i_Error_Code > 0) return;
    Compute_Axial_Capacities(section);
    Write_Rebar_Positions();
}

// --- shared by the steel sections ---

// The codes of a steel section of the given kind and slice shape (steel, no bars, no core
// concrete) with its curve option and the yield stress and modulus of its first curvature step.
void Set_Steel_Section_Codes(const Pile_Section_Type& section, int kind, int shape);

// The codes of a steel pipe and the ring's area and half depth for its first curvature step;
// rolled shapes of the pipe family take the same.
void Set_Steel_Pipe_Codes(const Pile_Section_Type& section);

// The working data of a steel section without concrete: no concrete law, no bars, the steel's
// yield stress and modulus (as the casing's) in the working unit.
void Load_Steel_Materials(const Pile_Section_Type& section);
