// What more than one file of the soil and rock layering echo uses: the key of
// a layer's p-y criterion, the rock types of massive rock with their Hoek-Brown constant mi, the
// two-line model names and the summary table of the input soil properties with its optional
// columns. The layering section itself is Write_Soil_And_Rock_Layering (echo_sections.h).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/fixed_array.h"
#include "platform/logical.h"

// --- layer keys (soil_echo.cpp) ---

// The key of layer l's p-y criterion without its trailing blanks ("SoftClay", "Frz Soil", ...),
// or an empty text when the layer's code has no entry among the keys.
std::string Layer_Key(int l);
// True when key is one of keys.
bool Key_Is_One_Of(std::string_view key, std::initializer_list<std::string_view> keys);

// --- checks of the effective unit weights (soil_weight_checks.cpp) ---

// Compares the unit weights of the soil layers and of the rock layers with plausible limits and
// writes a warning to the report and the run-message file when they lie outside.
void Write_Unit_Weight_Checks();

// --- rock types of massive rock (rock_types.cpp) ---

inline constexpr int Rock_Type_Count = 71;
inline constexpr int Named_Rock_Type_Count = 42;  // types above it are user-defined mi values

struct Rock_Type_Row {
    const char* Rock_Class;  // "sedimentary", "metamorphic", "igneous" or "unclassified"
    const char* Rock_Name;   // empty for the user-defined types
    double Mi;               // Hoek-Brown material constant, dimensionless
};

// Row of rock type 1..71 (the caller keeps to that range).
const Rock_Type_Row& Rock_Type_Table(int type);
bool Is_Rock_Type(int type);
// The report line that names the rock type and its mi.
std::string Rock_Type_Line(int type);

// --- model names and the summary of input soil properties (soil_summary_echo.cpp) ---

inline constexpr int Summary_Column_Count = 15;

struct Summary_Column_Flags_Type {
    // One flag per optional column, in column order: cohesion, friction angle, qu, RQD, E50 or
    // krm, J, kpy, rock mass modulus, GSI, test type, test value, elastic subgrade, intact rock
    // modulus, mi, Poisson's ratio. Cleared and set afresh at every summary.
    Fixed_Array<Logical, 1, Summary_Column_Count> Column_Flag;
};
inline Summary_Column_Flags_Type Summary_Column_Flags;

// The 19-character name lines of p-y code `code`, written without ending the line; a code with
// no name (frozen soil, codes outside the table) writes 19 blanks.
void Write_Soil_Model_Name_Line_1(int code);
void Write_Soil_Model_Name_Line_2(int code);

// The "Summary of Input Soil Properties" table: heading and column headers (US and SI units
// only) and two rows per layer.
void Write_Input_Soil_Summary();
