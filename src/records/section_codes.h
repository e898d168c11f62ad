// Named constants and flags of the section analysis that the run sequence touches.
#pragma once

#include "platform/logical.h"

struct Section_Codes_Type {
    double Pi;  // set by the input echo before any section is analysed, and by the section driver
    int i_Number_of_Slices;         // 100, set by the section driver at every section
    double Real_Number_of_Slices;   // 100.0, its real copy: the geometry divides depths by it
    int i_Section_Shape;            // slice shape of the current section, 1..17 (section/section_geometry.h)
    int i_Material_Kind;            // 1 steel section, 2 concrete section
    int i_Reinforcement_Kind;       // 1 structural steel, 2 reinforcing bars, 4..10 prestressing strand
    int i_Concrete_Model;           // 1 no concrete, 2 the standard concrete law
    int i_Core_Concrete_Model;      // concrete filling a pipe core: 2 for a cased shaft with core, else 1
    int i_PY_Direction;             // p-y curve direction being built (0 in solution mode)
    int i_Number_of_PY_Directions;  // directions of the curves being built (1 in solution mode)
};
inline Section_Codes_Type Section_Codes;

struct MC_Curve_Tables_Type {
    Logical b_MC_Yield_Curves;
};
inline MC_Curve_Tables_Type MC_Curve_Tables;
