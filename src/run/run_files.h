// The control file and the four files of a run: reading NAMES.DAT, the checks of the four paths
// before any file is opened, and the opening of the input, report, run-message and plot files.
#pragma once

// Reads NAMES.DAT into Run_Files and checks the four paths: none blank, none longer than the
// path buffer or holding a NUL character, no two naming one file and none of the outputs naming
// NAMES.DAT. Returns false, with the code recorded and the block on the standard error stream,
// when the run ends here; nothing has then been opened or emptied.
bool Read_Control_File();

// Opens the input file, then creates the report, run-message and plot files, then checks that
// the input is not empty. Returns false with the code recorded when the run ends here.
bool Open_Run_Files();

// Discards what the reader wrote to the report. Returns false with the code recorded when the
// report cannot be created again.
bool Rewind_Report_File();
