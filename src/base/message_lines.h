// Message blocks keep their texts as data, with "{}" where a value of the case goes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The line with its "{}" marks filled, in order, from values[next], values[next + 1], ...;
// next is advanced past the values used. Marks past the last value are left empty.
std::string Fill_Message_Line(const char* pattern, const std::vector<std::string>& values, std::size_t& next);
