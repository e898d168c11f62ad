// The type lines of the steel sections of the SECTIONS block: the core or insert of a cased
// shaft (type 3), H piles (types 15, 16) and AISC shapes (types 17, 18); and the user bending
// curves of type 13 (input codes 13 and -13).
// Writes the current Pile_Section record; reads Run_Options (units).
#include <string>

#include "input/input_errors.h"
#include "input/section_readers.h"
#include "base/run_status.h"

namespace {

// The report's explanation before the Input Error 99 block of an unknown core.
const Message_Block Unknown_Core{Message_Kind::Input_Error, 99, Message_Files::Report_Only,
                                 {"", "INPUT ERROR - Unrecognized command for core or insert type"}};

// Indexed by i_Core_Type.
const char* const Core_Texts[5] = {
    "Steel Pipe Section Core",
    "Steel H Strong Axis Section Core",
    "Steel H Weak Axis Section Core",
    "Steel AISC Strong Axis Section Core",
    "Steel AISC Weak Axis Section Core",
};

// Which dimension of a steel shape faces the soil: that one is the p-y diameter, which the echo
// checks (Input Data Error 27); a core faces none.
enum class Soil_Face { None, Width, Depth };

// Flange width, section depth, flange and web thickness of an H or AISC shape.
bool Read_Flanged_Shape(Pile_Section_Type& section, Soil_Face face) {
    if (!Read_Lines({section.Section_Width, section.Section_Depth, section.Flange_Thickness, section.Web_Thickness}))
        return false;
    if (face != Soil_Face::Width) Check_Section_Values(Input_Ranges.Flange_Width, {section.Section_Width});
    if (face != Soil_Face::Depth) Check_Section_Values(Input_Ranges.Section_Depth, {section.Section_Depth});
    Check_Section_Values(Input_Ranges.Flange_Thickness, {section.Flange_Thickness});
    Check_Section_Values(Input_Ranges.Web_Thickness, {section.Web_Thickness});
    Check_Section_Relation(Input_Ranges.Flange_Of_Depth, section.Flange_Thickness, section.Section_Depth / 2.0);
    Check_Section_Relation(Input_Ranges.Web_Of_Width, section.Web_Thickness, section.Section_Width);
    Scale_Length(section.Section_Width);
    Scale_Length(section.Section_Depth);
    Scale_Length(section.Flange_Thickness);
    Scale_Length(section.Web_Thickness);
    return true;
}

// The family, index, type and name lines of an AISC shape.
bool Read_AISC_Identity(Pile_Section_Type& section) {
    if (!Read_Lines({section.i_AISC_Family, section.i_AISC_Index})) return false;
    if (!Read_Section_Text(section.AISC_Type)) return false;
    return Read_Section_Text(section.AISC_Name);
}

// Area, inertia and section modulus of an AISC shape, in the order given; the modulus is the
// plastic one of a pile and the elastic one of a core. Each is checked only where the section
// analysis reads it: area and inertia when checked, the modulus against modulus_range unless it
// is nullptr.
bool Read_Section_Constants(double& area, double& inertia, double& modulus, bool checked,
                            const Input_Range* modulus_range) {
    if (!Read_Lines({area, inertia, modulus})) return false;
    if (checked) {
        Check_Section_Values(Input_Ranges.Shape_Area, {area});
        Check_Section_Values(Input_Ranges.Shape_Inertia, {inertia});
    }
    if (modulus_range != nullptr) Check_Section_Values(*modulus_range, {modulus});
    Scale_Area(area);
    Scale_Inertia(inertia);
    Scale_Section_Modulus(modulus);
    return true;
}

bool Read_Core_Pipe(Pile_Section_Type& section) {
    if (!Read_Lines({section.Core_Diameter, section.Core_Wall_Thickness})) return false;
    Check_Section_Values(Input_Ranges.Core_Diameter, {section.Core_Diameter});
    Check_Section_Values(Input_Ranges.Core_Wall_Thickness, {section.Core_Wall_Thickness});
    Check_Section_Relation(Input_Ranges.Core_Wall_Of_Diameter, section.Core_Wall_Thickness,
                           section.Core_Diameter / 2.0);
    Scale_Length(section.Core_Diameter);
    Scale_Length(section.Core_Wall_Thickness);
    return true;
}

// The yield stress and modulus of an H or AISC pile.
bool Read_Pile_Steel(Pile_Section_Type& section) {
    if (!Read_Lines({section.Steel_Fy, section.Steel_E})) return false;
    Check_Section_Values(Input_Ranges.Steel_Fy, {section.Steel_Fy});
    Check_Section_Values(Input_Ranges.Steel_E, {section.Steel_E});
    return true;
}

// Bent about the weak axis, a pile faces the soil with its depth.
Soil_Face Face_Of(const Pile_Section_Type& section) {
    const int type = section.i_Section_Type;
    return type == Section_H_Weak_Axis || type == Section_AISC_Weak_Axis ? Soil_Face::Depth : Soil_Face::Width;
}

}  // namespace

void Read_Core_Lines(Pile_Section_Type& section) {
    Write_Section_Progress("Reading core property data for Section ");
    std::string line;
    if (!Read_Section_Text(line)) return;
    const std::string text = Trimmed(line);
    int core = -1;
    for (int k = 0; k < 5; ++k) {
        if (text == Core_Texts[k]) core = k;
    }
    // An unknown core would be read as a pipe and every later line taken for the wrong field.
    if (core < 0) {
        Report_Input_Error_99(Unknown_Core, line);
        return;
    }
    section.i_Core_Type = core;
    bool pipe = core == Core_Pipe;
    if (core == Core_Pipe) {
        if (!Read_Core_Pipe(section)) return;
    } else if (core <= Core_H_Weak) {
        if (!Read_Flanged_Shape(section, Soil_Face::None)) return;
    } else {
        if (!Read_AISC_Identity(section)) return;
        if (section.i_AISC_Family == AISC_Pipe_Family) {
            pipe = true;
            if (!Read_Core_Pipe(section)) return;
        } else {
            if (!Read_Flanged_Shape(section, Soil_Face::None)) return;
        }
        // a core's elastic modulus is read by nothing, its area and inertia only where the
        // analysis takes them as given instead of computing them from the dimensions
        if (!Read_Section_Constants(section.Core_Area, section.Core_Inertia, section.Core_Modulus,
                                    Core_Constants_Given(core, pipe), nullptr))
            return;
    }
    if (!Read_Lines({section.Core_Fy, section.Core_E})) return;
    Check_Section_Values(Input_Ranges.Core_Fy, {section.Core_Fy});
    Check_Section_Values(Input_Ranges.Core_E, {section.Core_E});
    section.b_Core_Filled = L_False;
    if (pipe) {
        if (!Read_Section_Text(line)) return;
        if (Trimmed(line) == "Core filled with concrete") section.b_Core_Filled = L_True;
    }
    section.b_Pipe_Shape = To_Logical(pipe);
}

void Read_H_Pile_Lines(Pile_Section_Type& section) {
    if (!Read_Flanged_Shape(section, Face_Of(section))) return;
    if (!Read_Pile_Steel(section)) return;
    Read_Elastoplastic_Option();
}

void Read_AISC_Pile_Lines(Pile_Section_Type& section) {
    if (!Read_AISC_Identity(section)) return;
    if (section.i_AISC_Family == AISC_Pipe_Family) {
        if (!Read_Lines({section.Section_Diameter, section.Wall_Thickness})) return;
        Check_Section_Values(Input_Ranges.Wall_Thickness, {section.Wall_Thickness});
        Check_Section_Relation(Input_Ranges.Wall_Of_Diameter, section.Wall_Thickness,
                               section.Section_Diameter / 2.0);
        Scale_Length(section.Section_Diameter);
        Scale_Length(section.Wall_Thickness);
        section.b_Pipe_Shape = L_True;
    } else {
        if (!Read_Flanged_Shape(section, Face_Of(section))) return;
    }
    if (!Read_Section_Constants(section.Shape_Area_Top, section.Shape_Inertia_Top, section.Plastic_Modulus, true,
                                &Input_Ranges.Plastic_Modulus))
        return;
    if (!Read_Pile_Steel(section)) return;
    Read_Elastoplastic_Option();
}

// Moments, bending stiffnesses and curvatures are stored as read in both unit systems; the
// column the input does not give is completed by the structure echo. None of them may be
// negative; a zero stiffness is the echo's to refuse.
void Read_User_Curve_Lines(Pile_Section_Type& section) {
    if (!Read_Lines({section.Section_Diameter})) return;
    Scale_Length(section.Section_Diameter);
    int curves = 0;
    if (!Read_Table_Count(curves, Max_User_Curves, "user-defined bending curves of a section")) return;
    section.i_Number_of_User_Curves = curves;
    const bool curvature_given = Is_True(section.b_MCurv_Input);
    for (int j = 1; j <= curves; ++j) {
        if (!Read_Lines({section.User_Thrust(j)})) return;
        int points = 0;
        if (!Read_Table_Count(points, Max_User_Curve_Points, "points of a user-defined bending curve")) return;
        section.i_User_Curve_Points(j) = points;
        for (int i = 1; i <= points; ++i) {
            double& second = curvature_given ? section.User_Curvature(i, j) : section.User_EI(i, j);
            if (!Read_Lines({section.User_Moment(i, j), second})) return;
            const Input_Place place{
                "('Point ',I0,' of bending curve ',I0,' of pile section ',I0,' of the SECTIONS block')", 3, i, j,
                Run_Status.i_Current_Section};
            Check_Input_Range(Input_Ranges.User_Moment, section.User_Moment(i, j), place);
            Check_Input_Range(curvature_given ? Input_Ranges.User_Curvature : Input_Ranges.User_EI, second, place);
        }
    }
}
