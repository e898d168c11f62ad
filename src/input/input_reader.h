// The keyword reader of the input file.
#pragma once

// Reads the input file from the line after the header word through "END" into the problem data.
void Read_Input_File();
