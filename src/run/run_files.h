// The control file and the four files of a run: reading NAMES.DAT, the checks of the four paths
// before any file is opened, the opening of the input, report, run-message and plot files, and
// the failed writes and closes of the three outputs.
#pragma once

// Reads NAMES.DAT into Run_Files and checks the four paths: none blank, none longer than the
// path buffer or holding a NUL character, no two naming one file and none of the outputs naming
// NAMES.DAT. Returns false, with the code recorded and the block on the standard error stream,
// when the run ends here; nothing has then been opened or emptied.
bool Read_Control_File();

// Opens the input file, then opens the report, run-message and plot files and empties them once
// all three are open, then checks that the input is not empty. Returns false with the code
// recorded when the run ends here; a run refused before the outputs are emptied leaves every
// file as it was, and its block is on the standard error stream only.
bool Open_Run_Files();

// Discards what the reader wrote to the report. Returns false with Runtime Error 81 recorded when
// the report cannot be emptied.
bool Rewind_Report_File();

// Writes out what the report, plot and run-message files hold in their buffers, then tells
// whether a write, rewind or close of any of them has failed in this call. Each such file not yet
// named gets the block of Runtime Error 81, on the standard error stream and in the outputs that
// can still take it, and the code 281 is recorded.
bool Output_Files_Failed();

// Closes the report, plot and run-message files in that order. A close that fails is named as
// above in the files still open after it.
void Close_Output_Files();

// The status of the call: the one of Runtime Error 81 when any output is incomplete, whatever
// the analysis found, else the status given.
int Status_After_Writes(int status);
