// Pieces shared by the writers of the pile structure echo: the unit texts of a section's value
// lines, the shear and AISC lines, and the blocks of the elastic and user-curve sections.
#pragma once

#include <string>

#include "records/pile_section.h"

// The unit texts of the value lines, each without trailing blanks.
struct Section_Units {
    std::string Length;     // section lengths: ft or m
    std::string Dimension;  // dimensions: in or m
    std::string Area;       // sq. in or sq. m
    std::string Inertia;    // in^4 or m^4
    std::string Stress;     // elastic moduli: psi or kPa
    std::string Moment;     // in-lb or kN-m
    std::string Stiffness;  // bending stiffness: lbs-in^2 or kN-m^2
    std::string Force;      // lbs or kN
};
Section_Units Echo_Section_Units();

// A value line whose label is printed after three blanks.
void Write_Section_Value(const char* label, double value, const std::string& unit);
// "   Shear capacity of section": the input capacity when above zero, otherwise 0.
void Write_Shear_Capacity_Line(const Pile_Section_Type& section, const Section_Units& units);
// The AISC type and name of the section, each after its label with "= " at column 56, as stored.
void Write_AISC_Lines(const Pile_Section_Type& section, const char* type_label, const char* name_label);
// "   Section s is ..." (the words given start with "is" or with a blank and "is").
void Write_Section_Sentence(int s, const char* words);

// Elastic sections (types 11 and 12), by cross-sectional shape. Type 12 marks its moment
// capacity curve as valid for the section analysis.
void Write_Elastic_Section_Block(int s);
// User-defined bending curves (type 13): completes the column the input did not give and sets
// b_User_Curves_Valid. A curve that cannot be completed records Input Data Error 26.
void Write_User_Curve_Section_Block(int s);
