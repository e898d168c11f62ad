// Drilled shafts with a permanent steel casing (section type 2) and with a casing and a steel
// core or insert (type 3): their codes, working data (US stresses in ksi), the bars placed on the
// circle inside the casing, the property blocks, the axial capacities and the bar positions.
// Writes Section_Codes, MC_Request flags, i_Section_Kind, Section_Geometry, Section_Materials,
// the section's capacities and bar positions, and the report; reads the section record.
#include "base/edit_format.h"
#include "base/report_writer.h"
#include "base/run_status.h"
#include "records/section_codes.h"
#include "section/mc_request.h"
#include "section/plane_geometry.h"
#include "section/section_geometry.h"
#include "section/section_materials.h"
#include "section/section_report_labels.h"
#include "section/section_report_lines.h"
#include "section/sliced_sections.h"

namespace {

constexpr int Kind_Cased_Shaft = 3;
constexpr int Kind_Cased_Shaft_With_Core = 4;

// The casing, the concrete and the bars both cased types load alike.
void Load_Casing_And_Concrete(const Pile_Section_Type& section) {
    Section_Geometry_Type& g = Section_Geometry;
    Section_Materials_Type& m = Section_Materials;
    g.Outer_Depth = section.Section_Diameter;
    g.Casing_Wall = section.Wall_Thickness;
    m.Casing_Fy = Section_Working_Stress(section.Steel_Fy);
    m.Casing_E = Section_Working_Stress(section.Steel_E);
    Load_Bar_Concrete_Data(section);
}

// The bars of a cased shaft, on their circle inside the casing with "Rebar in circle", then the
// block, the capacities and the bar positions.
template <class Block_Writer>
void Report_Cased_Section(Pile_Section_Type& section, Block_Writer write_block) {
    const bool circle = Is_True(section.b_Rebar_Circle);
    const double inner = section.Section_Diameter - 2.0 * section.Wall_Thickness;
    Report_Bar_Section(section, circle, circle, inner, write_block);
}

// The lines of both cased blocks after the casing diameter: the cover inside the casing (bars in
// a circle), the wall thickness and the casing's inertia.
void Write_Casing_Wall_Lines(const Pile_Section_Type& section) {
    const Section_Report_Labels_Type& l = Section_Report_Labels;
    const double t = section.Wall_Thickness;
    if (Is_True(section.b_Rebar_Circle))
        Write_R_Line("Concrete Cover Thickness Inside Casing", section.Cover, l.Label_Section_Length);
    Write_R_Line("Casing Wall Thickness", t, l.Label_Section_Length);
    Write_R_Line("Moment of Inertia of Steel Casing", Ring_Inertia(section.Section_Diameter, t), l.Label_Section_Inertia);
}

void Write_Casing_Steel_Lines(const Pile_Section_Type& section) {
    Write_Input_Stress_Line("Yield Stress of Casing", section.Steel_Fy);
    Write_Input_Stress_Line("Elastic Modulus of Casing", section.Steel_E);
}

// The lines of both cased blocks after the bar areas: the spacing lines (bars in a circle), the
// cage offset and the bars' yield stress and modulus.
void Write_Cage_Lines(const Pile_Section_Type& section, double spacing) {
    if (Is_True(section.b_Rebar_Circle)) Write_Bar_Spacing_Lines(spacing, section.Max_Aggregate);
    Write_R_Line("Offset of Center of Rebar Cage from Center of Pile", section.Cage_Offset,
                 Section_Report_Labels.Label_Section_Length);
    Write_Input_Stress_Line("Yield Stress of Reinforcing Bars", section.Rebar_Fy);
    Write_Input_Stress_Line("Modulus of Elasticity of Reinforcing Bars", section.Rebar_E);
}

void Write_Casing_Block(const Pile_Section_Type& section, double total_bar_area, double spacing) {
    const Section_Report_Labels_Type& l = Section_Report_Labels;
    const double gross = Round_Area(section.Section_Diameter);
    const double casing = Ring_Area(section.Section_Diameter, section.Wall_Thickness);
    Write_Block_Heading("Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:", 78);
    Write_Rft_Line("Length of Section", section.Section_Length, Section_Units_Are_US(), 12);
    Write_R_Line("Outer Diameter of Casing", section.Section_Diameter, l.Label_Section_Length);
    Write_Casing_Wall_Lines(section);
    Write_Casing_Steel_Lines(section);
    Write_N_Line("Number of Reinforcing Bars", section.i_Number_of_Bars);
    Write_R_Line("Area of Single Reinforcing Bar", section.Bar_Area, l.Label_Section_Area);
    Write_Cage_Lines(section, spacing);
    Write_R_Line("Gross Area of Pile", gross, l.Label_Section_Area);
    Write_R_Line("Area of Concrete", gross - casing - total_bar_area, l.Label_Section_Area);
    Write_R_Line("Cross-sectional Area of Steel Casing", casing, l.Label_Section_Area);
    Write_R_Line("Area of All Steel (Casing and Bars)", casing + total_bar_area, l.Label_Section_Area);
    Write_F_Line("Area Ratio of All Steel to Gross Area of Pile", 100.0 * (casing + total_bar_area) / gross, " percent");
}

// --- the core or insert of a type-3 section ---

struct Core_Properties {
    double Area;        // the core area of the working data (input area for some core types)
    double Inertia;     // for the report
    double Steel_Area;  // the steel of the core as the concrete and steel sums of the report take it
    double Full_Area;   // what the core takes out of the concrete when it is not filled
};

Core_Properties Load_Core(const Pile_Section_Type& section) {
    Section_Geometry_Type& g = Section_Geometry;
    const int type = section.i_Core_Type;
    const bool pipe = Is_True(section.b_Pipe_Shape);
    const bool weak = type == Core_H_Weak || type == Core_AISC_Weak;
    Core_Properties p{};
    if (pipe) {
        const double Dc = section.Core_Diameter;
        const double tc = section.Core_Wall_Thickness;
        g.Core_Dia(1) = Dc;
        g.Core_Wall = tc;
        p.Steel_Area = Ring_Area(Dc, tc);
        p.Area = p.Steel_Area;
        p.Inertia = Ring_Inertia(Dc, tc);
        p.Full_Area = Round_Area(Dc);
    } else {
        const double b = section.Section_Width;
        const double d = section.Section_Depth;
        const double tf = section.Flange_Thickness;
        const double tw = section.Web_Thickness;
        g.HP_Core_Width = b;
        g.HP_Core_Depth = d;
        g.HP_Flange_Thickness = tf;
        g.HP_Web_Thickness = tw;
        const double d_web = d - 2.0 * tf;
        p.Steel_Area = 2.0 * b * tf + tw * d_web;
        p.Area = p.Steel_Area;
        if (weak) {
            p.Inertia = 2.0 * tf * (b * b * b) / 12.0 + d_web * (tw * tw * tw) / 12.0;
        } else {
            p.Inertia = (b * (d * d * d) - (b - tw) * (d_web * d_web * d_web)) / 12.0;
        }
        p.Full_Area = p.Steel_Area;
    }
    if (Core_Constants_Given(type, pipe)) {
        p.Area = section.Core_Area;
        p.Inertia = section.Core_Inertia;
    }
    g.Insert_Steel_Area = p.Area;
    return p;
}

const char* Core_Title(int core_type) {
    switch (core_type) {
        case Core_H_Strong:
            return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Strong Axis Core/Insert:";
        case Core_H_Weak:
            return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Weak Axis Core/Insert:";
        case Core_AISC_Strong:
            return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Strong Axis Core/Insert:";
        case Core_AISC_Weak:
            return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Weak Axis Core/Insert:";
        case Core_Pipe:
        default: return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Pipe Core:";
    }
}

void Write_Core_Block(const Pile_Section_Type& section, const Core_Properties& core, double total_bar_area,
                      double spacing) {
    const Section_Report_Labels_Type& l = Section_Report_Labels;
    const double gross = Round_Area(section.Section_Diameter);
    const double casing = Ring_Area(section.Section_Diameter, section.Wall_Thickness);
    Write_Block_Heading(Core_Title(section.i_Core_Type), 84);
    Write_Rft_Line("Length of Section", section.Section_Length, Section_Units_Are_US(), 12);
    Write_R_Line("Outside Diameter of Casing", section.Section_Diameter, l.Label_Section_Length);
    Write_Casing_Wall_Lines(section);
    if (Is_True(section.b_Pipe_Shape)) {
        Write_R_Line("Outside Diameter of Core", section.Core_Diameter, l.Label_Section_Length);
        Write_R_Line("Core Wall Thickness", section.Core_Wall_Thickness, l.Label_Section_Length);
    } else {
        Write_R_Line("Width Flange of Core/Insert", section.Section_Width, l.Label_Section_Length);
        Write_R_Line("Depth of Core/Insert       ", section.Section_Depth, l.Label_Section_Length);
        Write_R_Line("Flange Thickness of Core/Insert", section.Flange_Thickness, l.Label_Section_Length);
        Write_R_Line("Web Thickness of Core/Insert", section.Web_Thickness, l.Label_Section_Length);
    }
    Write_R_Line("Moment of Inertia of Steel Core/Insert", core.Inertia, l.Label_Section_Inertia);
    Write_Casing_Steel_Lines(section);
    Write_Input_Stress_Line("Yield Stress of Core/Insert", section.Core_Fy);
    Write_Input_Stress_Line("Elastic Modulus of Core/Insert", section.Core_E);
    Write_N_Line("Number of Reinforcing Bars", section.i_Number_of_Bars);
    if (section.i_Number_of_Bars >= 1) {
        Write_R_Line("Area of Single Reinforcing Bar", section.Bar_Area, l.Label_Section_Area);
        Write_R_Line("Area of All Reinforcing Bars", total_bar_area, l.Label_Section_Area);
        Write_Cage_Lines(section, spacing);
    }
    const double core_term = Is_True(section.b_Core_Filled) ? core.Steel_Area : core.Full_Area;
    const double all_steel = casing + total_bar_area + core.Steel_Area;
    Write_R_Line("Gross Area of Pile", gross, l.Label_Section_Area);
    Write_R_Line("Area of Concrete", gross - total_bar_area - casing - core_term, l.Label_Section_Area);
    Write_R_Line("Cross-sectional Area of Steel Casing", casing, l.Label_Section_Area);
    Write_R_Line("Cross-sectional Area of Steel Core/Insert", core.Area, l.Label_Section_Area);
    Write_R_Line("Area of All Steel (Casing, Core/Insert, and Bars)", all_steel, l.Label_Section_Area);
    Write_F_Line("Area Ratio of All Steel to Gross Area", 100.0 * all_steel / gross, " percent");
    Write_Blank_Line(Unit_Report);
    Write_Text_Field(Is_True(section.b_Core_Filled) ? "Note that the core is assumed to be filled with concrete."
                                                    : "Note that the core is assumed to be void of concrete.");
}

}  // namespace

void Set_Cased_Shaft_Codes(const Pile_Section_Type& section) {
    Run_Status.i_Section_Kind = Kind_Cased_Shaft;
    Section_Codes.i_Section_Shape = Shape_Drilled_Shaft_With_Casing;
    Section_Codes.i_Core_Concrete_Model = Concrete_Model_None;
    Set_Bar_Concrete_Codes(section);
}

void Load_Cased_Shaft(int s) {
    Pile_Section_Type& section = Pile_Section(s);
    Load_Casing_And_Concrete(section);
    Report_Cased_Section(section, [&](double total_bar_area, double spacing) {
        Write_Casing_Block(section, total_bar_area, spacing);
    });
}

void Set_Cased_Shaft_With_Core_Codes(const Pile_Section_Type& section) {
    Run_Status.i_Section_Kind = Kind_Cased_Shaft_With_Core;
    const int core = section.i_Core_Type;
    // A rolled core of the pipe family (core types 3 and 4) is loaded as a pipe, so it is sliced
    // as one: the H shapes would slice an H section whose plates it never loads.
    int shape = Shape_Drilled_Shaft_With_Casing_And_Core;
    if (!Is_True(section.b_Pipe_Shape)) {
        if (core == Core_H_Strong || core == Core_AISC_Strong) shape = Shape_Casing_And_H_Strong_Core;
        if (core == Core_H_Weak || core == Core_AISC_Weak) shape = Shape_Casing_And_H_Weak_Core;
    }
    Section_Codes.i_Section_Shape = shape;
    Section_Codes.i_Core_Concrete_Model = Concrete_Model_Standard;
    Set_Bar_Concrete_Codes(section);
}

void Load_Cased_Shaft_With_Core(int s) {
    Pile_Section_Type& section = Pile_Section(s);
    Section_Geometry_Type& g = Section_Geometry;
    Section_Materials_Type& m = Section_Materials;
    Load_Casing_And_Concrete(section);
    const double D = section.Section_Diameter;
    g.Casing_Area = Ring_Area(D, section.Wall_Thickness);
    g.i_Number_of_Cores = 1;
    g.Core_X(1) = 0.0;
    g.Core_Y(1) = 0.0;
    g.b_FillCoreWithConcrete = section.b_Core_Filled;
    m.Insert_Fy = Section_Working_Stress(section.Core_Fy);
    m.Insert_E = Section_Working_Stress(section.Core_E);
    const Core_Properties core = Load_Core(section);
    Report_Cased_Section(section, [&](double total_bar_area, double spacing) {
        Write_Core_Block(section, core, total_bar_area, spacing);
    });
}
