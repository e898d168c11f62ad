// Stand-ins of the concrete constants and the prestress strains while the concrete laws and the
// prestress computation are not built. Nothing runs the slicing outside its tests until the
// moment-curvature computation that needs both is built, so they only keep the geometry linkable.
#include "section/material_setups.h"

void Set_Concrete_Model(int& model) {}

void Calc_Bending_Strains_Due_To_Prestressing() {}
