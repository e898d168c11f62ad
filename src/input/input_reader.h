// The keyword reader of the input file and the axial thrust list it has built after "END".
#pragma once

// Reads the input file from the line after the header word through "END" into the problem data.
void Read_Input_File();

// The thrust list of a conventional run: the load-case thrusts, the pushover thrust and the
// buckling loads, ascending without repeats, in kips (US) or kN (SI).
void Build_Axial_Thrust_List();

// The thrust list of an LRFD run: the axial forces of the LRFD loads, ascending without repeats.
void Build_LRFD_Thrust_List();
