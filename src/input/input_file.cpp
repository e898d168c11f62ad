// The header word of the input file: read free-form like every other item, so it may be followed
// by other text on its line and may itself stand after blank lines.
#include "input/input_file.h"

#include "input/free_form_reader.h"

std::string Read_Header_Word() {
    std::string word;
    std::string line;
    if (Scan_Statement({word}, line) != Statement_Result::Read) return "3       ";
    word.resize(8, ' ');
    return word;
}
