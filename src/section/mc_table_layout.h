// The layout of the moment-curvature tables: the column code of each table position (0 empty),
// the cell width and the gap after each cell. Chosen for each section by its slice shape and
// reinforcement kind and by the narrow-report option; a section that matches no layout keeps the
// columns of the section before it.
// Written and read by the moment-curvature reports (the table header, its rows and the
// equivalent elastoplastic rows).
#pragma once

#include "platform/fixed_array.h"

inline constexpr int MC_Table_Positions = 14;

struct MC_Table_Layout_Type {
    Fixed_Array<int, 1, MC_Table_Positions> i_Column_Code;  // column code of each position, 0 none
    int i_Cell_Width;                                       // W: 13, or 16 in a narrow report
    int i_Cell_Gap;                                         // X: blanks after a cell, 1 or 3
};
inline MC_Table_Layout_Type MC_Table_Layout;
