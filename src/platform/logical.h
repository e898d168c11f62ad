// Logical values as the engine stores them: -1 true, 0 false, tested on the lowest bit, so that
// a value written by any caller reads the same way.
#pragma once

#include <cstdint>

using Logical = std::int32_t;

inline constexpr Logical L_True = -1;
inline constexpr Logical L_False = 0;

inline bool Is_True(Logical value) { return (value & 1) != 0; }
inline Logical To_Logical(bool value) { return value ? L_True : L_False; }
