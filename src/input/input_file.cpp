// The header word of the input file: read free-form, so it may be followed by other text on its
// line and may itself stand after blank lines.
#include "input/input_file.h"

std::string Read_Header_Word() {
    std::string line;
    while (Platform_Read_Line(Unit_Input, line)) {
        const auto first = line.find_first_not_of(" \t,");
        if (first == std::string::npos) continue;
        auto last = line.find_first_of(" \t,", first);
        if (last == std::string::npos) last = line.size();
        std::string word = line.substr(first, last - first);
        word.resize(8, ' ');
        return word;
    }
    return "3       ";
}
