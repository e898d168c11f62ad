// Stand-ins of the stress laws of confined sections, of concrete inside a pipe core and of core
// and H-section steel while those sections are not analysed: the section driver refuses their
// types, so nothing evaluates them. Each leaves its stresses zero.
#include "section/concrete_laws.h"
#include "section/section_strain_state.h"
#include "section/steel_laws.h"

void Cover_Concrete_Stress() { Section_Strain_State.CoverSliceStress.Fill(0.0); }

void Confined_Concrete_Stress() { Section_Strain_State.ConfSliceStress.Fill(0.0); }

void Inner_Concrete_Stress() { Section_Strain_State.InnerSliceStress.Fill(0.0); }

void Confined_Bar_Stress() { Section_Strain_State.RebarSliceStress.Fill(0.0); }

void Core_Steel_Stress() { Section_Strain_State.SteelSliceStress.Fill(0.0); }

void HP_Steel_Stress() { Section_Strain_State.SteelSliceStress.Fill(0.0); }
