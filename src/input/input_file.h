// The input file (unit 5) and the reading of its header word.
#pragma once

#include <string>

#include "platform/platform.h"

inline Platform_Input_File Unit_Input;

// The header word: the first free-form item of the file, cut or blank-padded to 8 characters;
// "3" and seven blanks when the file ends before any item or its first item is empty.
std::string Read_Header_Word();
