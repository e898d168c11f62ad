// The unit texts that the report prints after its values, for US customary (1), SI (2) and
// generic (3) units. Each text has a fixed length, blank-padded; they start blank, so a report
// written before any unit system was chosen prints blanks rather than stray characters.
// Written by Set_Unit_Labels; read by the echo and every report writer.
#pragma once

#include <string>

struct Unit_Labels_Type {
    std::string Label_Length = "  ";              // lengths as entered: ft or m
    std::string Label_Small_Length = "  ";        // section dimensions as entered: in or mm
    std::string Label_Internal_Length = "   ";    // lengths after conversion: in or m
    std::string Label_Force = "   ";
    std::string Label_Stress = "    ";            // psi or kPa
    std::string Label_Input_Stress = "    ";      // clay strengths as entered: psf or kPa
    std::string Label_Force_Per_Length = "     ";
    std::string Label_Unit_Weight = "     ";
    std::string Label_Subgrade = "     ";         // p-y subgrade modulus
    std::string Label_Moment = "     ";
    std::string Label_Moment_8 = "        ";
    std::string Label_Slash = " ";                // composes unit texts such as lb/in
    std::string Label_Dash = " ";                 // composes unit texts such as in-lb
};
inline Unit_Labels_Type Unit_Labels;

// Sets the labels of the unit system `units` (the IUNITS code). The slash and the dash are set
// for every code; the other labels only for 1, 2 and 3, any other code keeping what they held.
void Set_Unit_Labels(int units);
