// The section writers of the input echo, in the order the echo calls them. Each takes no
// argument, writes its report section in the units of the input and may complete derived data
// the analysis reads later; a section that finds bad data writes its error block and records
// the code, and the echo decides whether to go on.
#pragma once

#include <string_view>

// Banner, files used, date and options (banner_echo.cpp, options_echo.cpp).
void Write_Banner_And_Files();
void Write_Wrapped_80(std::string_view text, int n);
void Write_Date_And_Time();
void Write_Program_Options();

// Pile structure with the completion of the user bending curves (structure_echo.cpp,
// user_curve_echo.cpp).
void Write_Pile_Structure_Echo();

// Buckling controls, distributed loads, pile-head loads, tip curves and the depths of printed
// p-y curves; the output-depth section drops depths outside the embedded pile and sets
// i_PrintPYCurves.
void Write_Buckling_Control_Data();
void Write_Distributed_Loads();
void Write_Pile_Head_Loading();
void Write_Tip_Shear_Curve();
void Write_Tip_Moment_Curve();
void Write_PY_Output_Depths();

// Soil and rock layering: makes every layer top the bottom of the layer above and sets the
// massive-rock constants Mi_Point.
void Write_Soil_And_Rock_Layering();

// LRFD loads and combinations: the factored loads, the thrust list and each combination's
// thrust position.
void Write_LRFD_Loading_Groups();
