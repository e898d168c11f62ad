// The labelled lines of a study's pile-head condition in the report. Reads Unit_Labels.
#include "analysis/head_condition_lines.h"

#include <string>

#include "base/edit_format.h"
#include "records/unit_labels.h"

namespace {

std::string Force_Unit() { return Trimmed(Unit_Labels.Label_Force); }

std::string Length_Unit() { return Trimmed(Unit_Labels.Label_Internal_Length); }

// in-lbs or m-kN: length, dash and force written together
std::string Moment_Unit() { return Length_Unit() + Trimmed(Unit_Labels.Label_Dash) + Force_Unit(); }

}  // namespace

void Write_Head_Value_Line(Head_Value_Kind kind, double value) {
    switch (kind) {
        case Head_Value_Kind::Shear:
            Write_Formatted(Unit_Report, "(A,F15.0,1X,A)", {"Shear      = ", value, Force_Unit()});
            return;
        case Head_Value_Kind::Deflection:
            Write_Formatted(Unit_Report, "(A,F15.5,1X,A)", {"Deflection = ", value, Length_Unit()});
            return;
        case Head_Value_Kind::Moment:
            Write_Formatted(Unit_Report, "(A,F15.0,1X,A)", {"Moment     = ", value, Moment_Unit()});
            return;
        case Head_Value_Kind::Slope:
            Write_Formatted(Unit_Report, "(A,F15.5)", {"Slope      = ", value});
            return;
        case Head_Value_Kind::Rot_Restraint:
            Write_Formatted(Unit_Report, "(A,E15.7,1X,A)", {"Rot. Rest. = ", value, Moment_Unit() + "/Radian"});
            return;
        case Head_Value_Kind::Axial_Load:
            Write_Formatted(Unit_Report, "(A,F15.0,1X,A)", {"Axial Load = ", value, Force_Unit()});
            return;
    }
}

void Write_Head_Condition(const Head_Condition_Form& form, double v1, double v2) {
    Write_Formatted(Unit_Report, "(A,/)", {form.Title});
    Write_Head_Value_Line(form.First, v1);
    Write_Head_Value_Line(form.Second, v2);
}
