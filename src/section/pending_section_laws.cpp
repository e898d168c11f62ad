// Stand-in of the strand laws while prestressed sections are not analysed: the section driver
// refuses their types, so nothing evaluates it.
#include "section/steel_laws.h"

void Strand_Stress() {}
