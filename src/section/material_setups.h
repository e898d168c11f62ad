// The material set-ups that the section geometry runs after slicing: the concrete constants and,
// for prestressed sections, the prestress strains and losses.
#pragma once

#include "section/concrete_laws.h"  // Set_Concrete_Model

// Prestress strains of concrete and strands after losses; may record Runtime Error 14 or 15.
void Calc_Bending_Strains_Due_To_Prestressing();
