#include "base/message_lines.h"

std::string Fill_Message_Line(const char* pattern, const std::vector<std::string>& values, std::size_t& next) {
    const std::string text = pattern;
    std::string written;
    std::size_t start = 0;
    for (std::size_t mark = text.find("{}"); mark != std::string::npos; mark = text.find("{}", start)) {
        written += text.substr(start, mark - start);
        if (next < values.size()) written += values[next++];
        start = mark + 2;
    }
    written += text.substr(start);
    return written;
}
