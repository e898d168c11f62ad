// Helpers of the whole-run tests of the load cases: a changed copy of an input, and searches in
// the lines of the report, plot and run-message files.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace case_run {

// The input text with its first occurrence of `from` replaced by `to`; empty when `from` is
// missing, so that a test whose fixture changed fails instead of running the wrong input.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos) return {};
    text.replace(at, from.size(), to);
    return text;
}

inline constexpr std::size_t Not_Found = static_cast<std::size_t>(-1);

// Index of the first line equal to `text` at or after `from`.
inline std::size_t Find_Line(const std::vector<std::string>& lines, const std::string& text, std::size_t from = 0) {
    for (std::size_t k = from; k < lines.size(); ++k)
        if (lines[k] == text) return k;
    return Not_Found;
}

// Index of the first line starting with `prefix` at or after `from`.
inline std::size_t Find_Prefix(const std::vector<std::string>& lines, const std::string& prefix,
                               std::size_t from = 0) {
    for (std::size_t k = from; k < lines.size(); ++k)
        if (lines[k].compare(0, prefix.size(), prefix) == 0) return k;
    return Not_Found;
}

inline int Count_Lines(const std::vector<std::string>& lines, const std::string& text) {
    int count = 0;
    for (const auto& line : lines)
        if (line == text) ++count;
    return count;
}

inline int Count_Prefix(const std::vector<std::string>& lines, const std::string& prefix) {
    int count = 0;
    for (const auto& line : lines)
        if (line.compare(0, prefix.size(), prefix) == 0) ++count;
    return count;
}

// The lines [from, from + count) of `lines` (fewer when the file ends first).
inline std::vector<std::string> Slice(const std::vector<std::string>& lines, std::size_t from, std::size_t count) {
    std::vector<std::string> slice;
    for (std::size_t k = from; k < lines.size() && k < from + count; ++k) slice.push_back(lines[k]);
    return slice;
}

// The plot records of one kind: the values (columns 1..119) of every line whose label,
// from column 120, starts with `label`.
inline std::vector<std::string> Plot_Records(const std::vector<std::string>& plot, const std::string& label) {
    std::vector<std::string> values;
    for (const auto& line : plot)
        if (line.size() > 119 && line.compare(119, label.size(), label) == 0) values.push_back(line.substr(0, 119));
    return values;
}

}  // namespace case_run
