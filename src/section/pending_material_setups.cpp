// Stand-in of the prestress strains while prestressed sections are not analysed: the section
// driver refuses their types, so nothing sets up a section with strands.
#include "section/material_setups.h"

void Calc_Bending_Strains_Due_To_Prestressing() {}
