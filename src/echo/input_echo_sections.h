// The short sections of the input echo that the echo driver writes itself. Each starts with its
// section heading; the cyclic-loading section records Input Data Error 28 for cycles outside
// 2..5000 and lets the echo go on.
#pragma once

void Write_Kmatrix_Control_Data();       // "Control Data for Pile-head Stiffness Computations"
void Write_Pushover_Control_Data();      // "Control Data for Pushover Analysis"
void Write_Slope_And_Batter();           // "Ground Slope and Pile Batter Angles"
void Write_PY_Modifiers();               // "p-y Modification Factors for Group Action"
void Write_Soil_Movements_All_Cases();   // "Lateral Soil Movements Applied to All Load Cases"
void Write_Soil_Movements_Each_Case();   // "Lateral Soil Movements Applied to Individual Load Cases"
void Write_Cyclic_Loading();             // "Cyclic Loading Type"
void Write_Static_Loading();             // "Static Loading Type"
void Write_Side_Resistance();            // "Side Resistance Data along Pile"
