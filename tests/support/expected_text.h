// Builders of the expected lines of report tests: runs of blanks and right-aligned cells, so
// that a column layout reads as its widths.
#pragma once

#include <cstddef>
#include <string>

inline std::string Blank(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The text right-aligned in a cell of w columns.
inline std::string Right(const std::string& text, int w) { return Blank(w - static_cast<int>(text.size())) + text; }
