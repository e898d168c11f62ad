// The material set-ups that the section geometry runs after slicing: the concrete constants and,
// for prestressed sections, the prestress strains and losses.
#pragma once

// Concrete constants of the model code (1 no concrete, 2 the standard law) for the current
// section's concrete strength and reinforcement kind.
void Set_Concrete_Model(int& model);

// Prestress strains of concrete and strands after losses; may record Runtime Error 14 or 15.
void Calc_Bending_Strains_Due_To_Prestressing();
