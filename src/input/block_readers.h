// The readers of the keyword blocks of the input file. Each takes no argument, reads its block
// from the line after its keyword with the free-form reader, writes its progress line to the
// run-message file and returns with i_Error_Code set after an input error.
#pragma once

// Blocks read by the keyword reader itself (inline_blocks.cpp).
void Read_Title_Block();                 // TITLE
void Read_Axial_Thrust_Loads();          // AXIAL THRUST LOADS
void Read_Axial_Thrust_Loading();        // AXIAL THRUST LOADING
void Read_Pile_Batter_And_Slope();       // PILE BATTER AND SLOPE
void Read_PY_Modifier_Block();           // GROUPEFF, GROUP EFFECT FACTORS
void Read_PY_Output_Depths_Block();      // DEPTHS OF PRINTED P-Y CURVES

void Read_Options_Block();               // OPTIONS, through "END OPTIONS"
void Read_Loading_Block();               // LOADING, with the distributed loads
void Read_Soil_Movements();              // SOIL MOVEMENTS

void Read_Sections_Block();              // SECTIONS
void Read_Soil_Layers();                 // SOIL LAYERS
void Read_LRFD_Loads();                  // LRFD LOADS
void Read_LRFD_Factors();                // LRFD FACTORS AND CASES
void Read_Tip_Shear_Block();             // TIP SHEAR
void Read_Tip_Moment_Block();            // TIP MOMENT
void Read_Side_Resistance_Block();       // SIDE RESISTANCE
void Read_Foundation_Stiffness_Block();  // FOUNDATION STIFFNESS
void Read_Pushover_Block();              // PILE PUSHOVER ANALYSIS  DATA
void Read_Buckling_Block();              // DATA PILE BUCKLING ANALYSIS
