// The readers of the SECTIONS block and of its per-section parts, and the line reading they
// share. Every reader works on the section Run_Status.i_Current_Section, reads its lines from the
// next line of the input unit, writes its progress line to the run-message file and returns with
// i_Error_Code set after an input error (or a runtime error of the bar placers).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "input/free_form_reader.h"
#include "input/input_ranges.h"
#include "base/message_block.h"
#include "records/pile_section.h"

// sections_block.cpp
void Read_Sections_Block();

// steel_and_user_sections.cpp: the type lines of steel shapes and user curves
void Read_Core_Lines(Pile_Section_Type& section);        // core or insert of type 3
void Read_H_Pile_Lines(Pile_Section_Type& section);      // types 15 and 16
void Read_AISC_Pile_Lines(Pile_Section_Type& section);   // types 17 and 18
void Read_User_Curve_Lines(Pile_Section_Type& section);  // type 13

// concrete_and_bars_input.cpp
void Read_Concrete_Data();
void Read_Rebar_Data();
void Read_Confinement_Data();
void Read_Elastoplastic_Option();
void Read_Softening_Option();

// strand_input.cpp
void Read_Strand_Data();
// Diameter and area of strand k, and the section's strength and modulus, from the strand table.
// A type or size outside the table sets nothing.
void Set_Strand_Properties(int k, int strand_type, int size);

// elastic_section_input.cpp
void Read_Elastic_Section();
void Read_Elastic_Plastic_Section();

// --- shared by the section readers (section_lines.cpp) ---

Pile_Section_Type& Current_Section();
// SI input: the readers turn millimetre dimensions into metres as they read them.
bool Is_SI_Input();
// Divides a value read in mm, mm^2, mm^3 or mm^4 into m, m^2, m^3 or m^4 in SI runs.
void Scale_Length(double& value);
void Scale_Area(double& value);
void Scale_Section_Modulus(double& value);
void Scale_Inertia(double& value);

// Checks values of the current section against range as entered, before their SI scaling; a
// refused value is named with the section (Input Data Error 36 after "END").
void Check_Section_Values(const Input_Range& range, std::initializer_list<double> values);
// The same for bar or strand k of the current section.
void Check_Bar_Value(const Input_Range& range, double value, int k);
// Checks that value is at most limit, another field of the current section in the same unit
// as entered; range names the field and the bound (Input_Range::Upper_Name).
void Check_Section_Relation(const Input_Range& range, double value, double limit);

// Reads each item as a statement of its own (one value per line). False, with i_Error_Code set,
// at the first line that cannot be read.
bool Read_Lines(std::initializer_list<Free_Item> items);
// Reads a text line (at most 256 characters, as it stands). The end of the file stops the run
// with Input Error 99 quoting an empty line.
bool Read_Section_Text(std::string& line);

// "text" followed by the current section number, on the run-message file.
void Write_Section_Progress(std::string_view text);
// Input Error 99 with an explanation: the explanation's block (a notice of the reader that
// raises it), then the Input Error 99 block quoting line on the report and the run-message file,
// and the code 199.
void Report_Input_Error_99(const Message_Block& explanation, const std::string& line);
