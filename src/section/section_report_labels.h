// The unit words of the section reports, eight characters each, blank-padded: the units of the
// section analysis (kips, inches, ksi in US runs; kN, metres, kPa in SI runs).
// Written by the section analysis driver for every section from the units code; read by the
// section reports.
#pragma once

#include <string>

struct Section_Report_Labels_Type {
    std::string Label_Section_Length = "        ";   // "in" or "m"
    std::string Label_Section_Stress = "        ";   // "ksi" or "kPa"
    std::string Label_Section_Force = "        ";    // "kips" or "kN"
    std::string Label_Section_Area = "        ";     // "sq. in." or "sq. m"
    std::string Label_Section_Inertia = "        ";  // "in^4" or "m^4"
    std::string Label_Section_EI = "        ";       // "kip-in^2" or "kN-m^2"
};
inline Section_Report_Labels_Type Section_Report_Labels;
