// The unit texts that the p-y report blocks print after their values: the labels of Unit_Labels
// without the blanks that pad them to a fixed width.
#pragma once

#include <string_view>

inline std::string_view PY_Unit_Text(std::string_view label) {
    const std::size_t last = label.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : label.substr(0, last + 1);
}
