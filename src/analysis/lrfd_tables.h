// The LRFD performance of every pile section in every load combination: the factored moment and
// shear capacities, the developed moment and shear, their fractions, the nodes that govern a
// tapered elastic-plastic section, and the combination and section of the greatest fractions.
// Rebuilt at every call of the performance table; read by the governing-case block.
// Units of the run: moments in in-lb (US) or kN-m (SI), shears in lb or kN.
#pragma once

#include "platform/fixed_array.h"
#include "platform/logical.h"
#include "base/limits.h"
#include "records/problem_data.h"

using LRFD_Section_Reals = Fixed_Array2<double, 1, Max_Sections, 1, Max_LRFD_Combinations>;
using LRFD_Section_Integers = Fixed_Array2<int, 1, Max_Sections, 1, Max_LRFD_Combinations>;
using LRFD_Section_Flags = Fixed_Array2<Logical, 1, Max_Sections, 1, Max_LRFD_Combinations>;

// (s, c): pile section s in load combination c.
struct LRFD_Performance_Type {
    LRFD_Section_Reals LRFD_Moment_Developed;  // developed moment, signed
    LRFD_Section_Reals LRFD_Moment_Capacity;   // factored moment capacity
    LRFD_Section_Reals LRFD_Moment_Fraction;   // |developed / capacity|; 0 where no fraction is formed
    LRFD_Section_Reals LRFD_Shear_Developed;   // developed shear, signed
    LRFD_Section_Reals LRFD_Shear_Capacity;    // factored shear capacity
    LRFD_Section_Reals LRFD_Shear_Fraction;    // |developed / capacity|; 0 where no fraction is formed
    LRFD_Section_Integers i_LRFD_Moment_Node;  // node governing a tapered elastic-plastic section; 0 none
    LRFD_Section_Integers i_LRFD_Shear_Node;   // the same for shear; 1 otherwise
    int i_Governing_Moment_Case;               // combination and section of the greatest moment fraction
    int i_Governing_Moment_Section;
    int i_Governing_Shear_Case;                // combination and section of the greatest shear fraction
    int i_Governing_Shear_Section;
    int i_LRFD_Fail_Count;                     // FAIL verdicts written in the current table
    // --- cells without a computed value ---
    // The capacity cell holds a value of this call. False for elastic sections (no capacity), for
    // sections without a shear capacity, for capacities taken at a node of a combination without
    // a solution, and for sections whose capacity has no table or node to come from.
    LRFD_Section_Flags b_Moment_Capacity_Set;
    LRFD_Section_Flags b_Shear_Capacity_Set;
    int i_LRFD_Unsolved_Count;  // combinations without a solution in the current table
};
inline LRFD_Performance_Type LRFD_Performance;

// The capacities, developed values, fractions, governing nodes and governing pairs of every
// combination and section (the computing half of the performance table).
void Compute_LRFD_Performance();

// Computes LRFD_Performance and writes the table chosen by LRFD_Column_Codes: header, one row per
// combination and section, the verdicts (warning 400 for each FAIL) and the count line.
void Write_LRFD_Performance_Table();

// The report lines naming the combination and section of the greatest moment fraction and,
// when section 1 has a shear capacity, of the greatest shear fraction.
void Write_LRFD_Governing_Cases();
