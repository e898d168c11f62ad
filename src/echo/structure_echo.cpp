// The report section "Pile Structural Properties and Geometry": the pile summary, the p-y
// diameters against depth, and for each section the input values that identify it; then the
// check that every p-y diameter is above zero (Input Data Error 27).
// Reads Pile_Section, Pile_Geometry, Pile_Property_Points, XGround, IUNITS and the unit labels;
// sets i_Current_Section; the elastic and user-curve blocks complete the user bending curves.
#include "echo/structure_echo.h"

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/unit_labels.h"
#include "echo/echo_errors.h"
#include "echo/echo_lines.h"
#include "echo/echo_sections.h"
#include "base/edit_format.h"
#include "base/report_writer.h"
#include "base/run_status.h"

namespace {

enum class Unit_Kind { Length, Dimension };

struct Section_Value {
    const char* Label;
    double Pile_Section_Type::*Field;
    Unit_Kind Unit;
};

// The concrete, prestressed and H-pile sections, whose blocks are a sentence, value lines and
// the shear line.
struct Plain_Block {
    int Type;
    const char* Sentence;
    std::initializer_list<Section_Value> Values;
};

const Section_Value Length_Value = {"Length of section", &Pile_Section_Type::Section_Length, Unit_Kind::Length};

const Plain_Block Plain_Blocks[] = {
    {0, "is a rectangular concrete pile", {Length_Value}},
    {1, "is a round drilled shaft, bored pile, or CIDH pile",
     {Length_Value, {"Shaft Diameter", &Pile_Section_Type::Section_Diameter, Unit_Kind::Dimension}}},
    {2, "is a drilled shaft with permanent casing",
     {Length_Value, {"Casing outside diameter", &Pile_Section_Type::Section_Diameter, Unit_Kind::Dimension}}},
    {4, "is a steel pipe pile",
     {Length_Value, {"Pile diameter", &Pile_Section_Type::Section_Diameter, Unit_Kind::Dimension}}},
    {5, "is a round prestressed concrete pile",
     {Length_Value, {"Pile Diameter", &Pile_Section_Type::Section_Diameter, Unit_Kind::Dimension}}},
    {6, "is a circular prestressed concrete pile with void",
     {Length_Value, {"Pile Diameter", &Pile_Section_Type::Section_Diameter, Unit_Kind::Dimension},
      {"Void Diameter", &Pile_Section_Type::Void_Diameter, Unit_Kind::Dimension}}},
    {7, "is a square prestressed concrete pile",
     {Length_Value, {"Pile Width", &Pile_Section_Type::Section_Diameter, Unit_Kind::Dimension},
      {"Corner Chamfer", &Pile_Section_Type::Corner_Chamfer, Unit_Kind::Dimension}}},
    {8, "is a square prestressed concrete pile with void",
     {Length_Value, {"Pile Width", &Pile_Section_Type::Section_Diameter, Unit_Kind::Dimension},
      {"Void Diameter", &Pile_Section_Type::Void_Diameter, Unit_Kind::Dimension},
      {"Corner Chamfer", &Pile_Section_Type::Corner_Chamfer, Unit_Kind::Dimension}}},
    {9, "is an octagonal prestressed concrete pile",
     {Length_Value, {"Pile Width", &Pile_Section_Type::Section_Diameter, Unit_Kind::Dimension}}},
    {10, "is an octagonal prestressed concrete pile with void",
     {Length_Value, {"Pile Width", &Pile_Section_Type::Section_Diameter, Unit_Kind::Dimension},
      {"Void Diameter", &Pile_Section_Type::Void_Diameter, Unit_Kind::Dimension}}},
    {15, "is a H strong axis steel pile",
     {Length_Value, {"Pile width", &Pile_Section_Type::Section_Width, Unit_Kind::Dimension}}},
    {16, "is a H weak axis steel pile",
     {Length_Value, {"Pile width", &Pile_Section_Type::Section_Depth, Unit_Kind::Dimension}}},
};

void Write_Values(const Pile_Section_Type& section, std::initializer_list<Section_Value> values,
                  const Section_Units& units) {
    for (const Section_Value& v : values) {
        Write_Section_Value(v.Label, section.*v.Field, v.Unit == Unit_Kind::Length ? units.Length : units.Dimension);
    }
}

// Type 3: the sentence names the kind of core; an AISC core adds its type and name.
void Write_Cased_Shaft_With_Core(int s, const Pile_Section_Type& section, const Section_Units& units) {
    const int core = section.i_Core_Type;
    if (core == 0) {
        Write_Section_Sentence(s, "is a drilled shaft with casing and pipe core");
    } else if (core == 1 || core == 2) {
        Write_Section_Sentence(s, "is a drilled shaft with casing and H section core/insert");
    } else if (core == 3 || core == 4) {
        Write_Section_Sentence(s, "is a drilled shaft with casing and AISC section core/insert");
    }
    Write_Values(section,
                 {Length_Value, {"Section Diameter", &Pile_Section_Type::Section_Diameter, Unit_Kind::Dimension}},
                 units);
    Write_Shear_Capacity_Line(section, units);
    if (core == 3 || core == 4) {
        Write_AISC_Lines(section, "   Core/Insert AISC Section Type      ", "   Core/Insert AISC Section Name      ");
    }
}

// Types 17 and 18: AISC shapes, a round pipe printed by its diameter.
void Write_AISC_Pile(int s, const Pile_Section_Type& section, const Section_Units& units) {
    const bool pipe = section.i_AISC_Family == AISC_Pipe_Family;
    const bool strong = section.i_Section_Type == Section_AISC_Strong_Axis;
    if (pipe) {
        Write_Section_Sentence(s, "is a AISC pipe steel pile");
    } else {
        Write_Section_Sentence(s, strong ? "is a AISC strong axis steel pile" : "is a AISC weak axis steel pile");
    }
    Write_Values(section, {Length_Value}, units);
    Write_AISC_Lines(section, "   AISC Section Type          ", "   AISC Section Name          ");
    if (pipe) {
        Write_Section_Value("Pile diameter", section.Section_Diameter, units.Dimension);
    } else {
        // About the weak axis the pile faces the soil with its depth.
        Write_Section_Value("Pile width", strong ? section.Section_Width : section.Section_Depth, units.Dimension);
    }
    Write_Shear_Capacity_Line(section, units);
}

void Write_Section_Block(int s) {
    const Pile_Section_Type& section = Pile_Section(s);
    const Section_Units units = Echo_Section_Units();
    const int type = section.i_Section_Type;
    for (const Plain_Block& block : Plain_Blocks) {
        if (block.Type != type) continue;
        Write_Section_Sentence(s, block.Sentence);
        Write_Values(section, block.Values, units);
        Write_Shear_Capacity_Line(section, units);
        return;
    }
    switch (type) {
        case Section_Cased_Shaft_With_Core:
            Write_Cased_Shaft_With_Core(s, section, units);
            break;
        case Section_Elastic:
        case Section_Elastic_Plastic:
            Write_Elastic_Section_Block(s);
            break;
        case Section_User_Curves:
            Write_User_Curve_Section_Block(s);
            break;
        case Section_Micropile:
            // The micropile has no sentence and no shear line.
            Write_Text_At_Value_Column("   Section type", "= Micropile");
            Write_Values(section,
                         {Length_Value, {"Section Width", &Pile_Section_Type::Section_Diameter, Unit_Kind::Dimension}},
                         units);
            break;
        case Section_AISC_Strong_Axis:
        case Section_AISC_Weak_Axis:
            Write_AISC_Pile(s, section, units);
            break;
        default:
            break;  // a type without a block
    }
}

void Write_Pile_Summary() {
    Write_Heading("Pile Structural Properties and Geometry");
    Write_Count_Line("Number of pile sections defined ", Pile_Geometry.i_Number_of_Sections);
    Write_Formatted(Unit_Report, "(A,T56,'= ',F12.3,1X,A)",
                    {"Total length of pile ", Pile_Geometry.Pile_Length, Unit_Labels.Label_Length});
    Write_Formatted(Unit_Report, "(A,T56,'= ',F12.4,1X,A,/)",
                    {"Depth of ground surface below top of pile", Analysis_Scalars.XGround,
                     Trimmed(Unit_Labels.Label_Length)});
}

// The count of property points as far as the table holds them.
int Printed_Property_Points() {
    return Count_Within(Analysis_Scalars.i_Number_of_Property_Points, Max_Property_Points);
}

void Write_Diameter_Table() {
    const Pile_Property_Points_Type& points = Pile_Property_Points;
    Write_Formatted(Unit_Report, "(A,I0,A,/)",
                    {"Pile diameters used for p-y curve computations are defined using ",
                     Analysis_Scalars.i_Number_of_Property_Points, " points."});
    Write_Text_Line(Unit_Report, "p-y curves are computed using pile diameter values interpolated with depth over ");
    Write_Formatted(Unit_Report, "(A,/)",
                    {"the length of the pile. A summary of values of pile diameter vs. depth follows."});
    Write_Text_Line(Unit_Report, "            Depth Below           Pile    ");
    Write_Text_Line(Unit_Report, "Point        Pile Head          Diameter  ");
    const bool us = Input_Is_US();
    Write_Text_Line(Unit_Report, us ? " No.            feet             inches   " : "               meters         millimeters ");
    Write_Text_Line(Unit_Report, "-----      -------------     -------------");
    for (int p = 1; p <= Printed_Property_Points(); ++p) {
        Write_Integer_Field(p, 3);
        Write_Indent(8);
        Write_Formatted(Unit_Report, "(F10.3,$)", {points.XProp(p)});
        Write_Indent(5);
        // SI diameters are held in metres and printed in millimetres.
        if (us) {
            Write_Formatted(Unit_Report, "(F13.4)", {points.Prop_Diameter(p)});
        } else {
            Write_Formatted(Unit_Report, "(F13.2)", {points.Prop_Diameter(p) * 1000.0});
        }
    }
}

// Returns false after recording Input Data Error 27. A diameter that is not a number fails
// like a zero one: the p-y curves cannot be built on it.
bool Check_Diameters() {
    for (int p = 1; p <= Printed_Property_Points(); ++p) {
        if (Pile_Property_Points.Prop_Diameter(p) > 0.0) continue;
        Report_Message_Block(Echo_Errors.Error_27);
        return false;
    }
    return true;
}

}  // namespace

Section_Units Echo_Section_Units() {
    Section_Units units;
    units.Length = Trimmed(Unit_Labels.Label_Length);
    units.Dimension = Trimmed(Unit_Labels.Label_Internal_Length);
    units.Area = "sq. " + units.Dimension;
    units.Inertia = units.Dimension + "^4";
    units.Stress = Trimmed(Unit_Labels.Label_Stress);
    units.Moment = Trimmed(Unit_Labels.Label_Moment);
    units.Force = Trimmed(Unit_Labels.Label_Force);
    units.Stiffness = units.Force + "-" + units.Dimension + "^2";
    return units;
}

void Write_Section_Value(const char* label, double value, const std::string& unit) {
    Write_Value_Line(std::string("   ") + label, value, unit);
}

void Write_Shear_Capacity_Line(const Pile_Section_Type& section, const Section_Units& units) {
    const double capacity = section.Shear_Capacity_Top > 0.0 ? section.Shear_Capacity_Top : 0.0;
    Write_Value_Line("   Shear capacity of section", capacity, units.Force);
}

void Write_AISC_Lines(const Pile_Section_Type& section, const char* type_label, const char* name_label) {
    Write_Formatted(Unit_Report, "(A,T56,'= ',A)", {type_label, Padded(section.AISC_Type, Stored_Text_Length)});
    Write_Formatted(Unit_Report, "(A,T56,'= ',A)", {name_label, Padded(section.AISC_Name, Stored_Text_Length)});
}

void Write_Section_Sentence(int s, const char* words) {
    Write_Formatted(Unit_Report, "('   Section ',I0,1X,A)", {s, words});
}

void Write_Pile_Structure_Echo() {
    Write_Pile_Summary();
    Write_Diameter_Table();
    Write_Formatted(Unit_Report, "(/,/,A)", {"Input Structural Properties for Pile Sections:"});
    Write_Text_Line(Unit_Report, "----------------------------------------------");
    const int sections = Pile_Geometry.i_Number_of_Sections;
    for (int s = 1; s <= (sections < Max_Sections ? sections : Max_Sections); ++s) {
        Run_Status.i_Current_Section = s;
        Write_Formatted(Unit_Report, "(/,'Pile Section No. ',I0,':',/)", {s});
        Write_Section_Block(s);
        // A section whose curves cannot be completed ends the echo of the structure.
        if (Run_Status.i_Error_Code > 0) return;
    }
    if (!Check_Diameters()) return;
    Write_Formatted(Unit_Report, "(/,/)");
}
