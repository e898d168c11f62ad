// The pile-head condition as the pile-length and buckling studies report it: a title, a blank
// line, then each value after its label in the form of its kind (forces and moments F15.0,
// deflections and slopes F15.5, the rotational restraint E15.7) with its unit.
#pragma once

enum class Head_Value_Kind { Shear, Deflection, Moment, Slope, Rot_Restraint, Axial_Load };

// A head condition of two values: its title and the kind of each value.
struct Head_Condition_Form {
    const char* Title;
    Head_Value_Kind First;
    Head_Value_Kind Second;
};

// One labelled value, e.g. "Shear      = " with the value and the force unit.
void Write_Head_Value_Line(Head_Value_Kind kind, double value);

// The title, a blank line, and the lines of the first value v1 and the second value v2.
void Write_Head_Condition(const Head_Condition_Form& form, double v1, double v2);
