// The summary of the pile-head responses written after the load cases: the column lists of the
// conventional summary table and of the LRFD performance tables, and the largest pile-head
// deflection and rotation of the run. All three are rebuilt at every call of the summary.
// Internal units: lb and in (US) or kN and m (SI).
#pragma once

#include "platform/fixed_array.h"
#include "base/run_status.h"

inline constexpr int Summary_Column_Slots = 10;
inline constexpr int LRFD_Column_Slots = 16;

// Columns of the conventional summary table: a column code 1..11 per slot, 0 for no column.
struct Summary_Column_Codes_Type {
    Fixed_Array<int, 1, Summary_Column_Slots> Code;
    int Width;    // w, the columns of a number cell
    int Spacing;  // s, the blanks before every column but the first
};
inline Summary_Column_Codes_Type Summary_Column_Codes;

// Columns of the LRFD performance table: a column code 1..15 per slot, or the place holders 16
// and 17, which write nothing. Only slots 1..15 are written.
struct LRFD_Column_Codes_Type {
    Fixed_Array<int, 1, LRFD_Column_Slots> Code;
    int Width;    // w, the columns of a cell other than codes 1, 2 and 11
    int Spacing;  // the blanks before every written column but the first
};
inline LRFD_Column_Codes_Type LRFD_Column_Codes;

// Signed values of greatest magnitude over the solved cases; the first case wins a tie.
struct Head_Response_Extremes_Type {
    double Max_Head_Deflection;  // length
    double Max_Head_Rotation;    // radians
};
inline Head_Response_Extremes_Type Head_Response_Extremes;

inline bool Summary_In_SI_Units() { return Run_Options.IUNITS == 2; }
