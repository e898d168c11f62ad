// The tables of rows per slice shape behind the slice areas, the axial force and the section
// moment: a row names its slice shapes (0 beyond them), the steps it runs in order (nullptr
// beyond them) and, for the force and the moment, the component fields of Section_Strain_State
// it adds in order (nullptr beyond them). The lookup, the running of the steps and the sum read
// the same way for every table.
#pragma once

#include <cstddef>

#include "section/section_strain_state.h"

using Shape_Step = void (*)();
using Component_Field = double Section_Strain_State_Type::*;

// The row that lists the shape, nullptr for a shape without one.
template <class Row, std::size_t N>
const Row* Row_Of_Shape(const Row (&rows)[N], int shape) {
    for (const Row& row : rows)
        for (int s : row.Shapes)
            if (s != 0 && s == shape) return &row;
    return nullptr;
}

template <std::size_t N>
void Run_Shape_Steps(const Shape_Step (&steps)[N]) {
    for (Shape_Step step : steps) {
        if (step == nullptr) break;
        step();
    }
}

// The components added in the row's order, the first one first: the sum is the one the row
// prescribes, to the last digit.
template <std::size_t N>
double Sum_Components(const Component_Field (&fields)[N]) {
    const Section_Strain_State_Type& st = Section_Strain_State;
    double total = st.*(fields[0]);
    for (std::size_t c = 1; c < N && fields[c] != nullptr; ++c) total += st.*(fields[c]);
    return total;
}
