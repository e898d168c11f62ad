// The driver's branch of the prestressed concrete piles (section types 5 to 10: round, square
// and octagonal, solid or with a round void): their codes, outlines and working data, the
// property block, and the strand details that fill the working bar list with the strands.
// Each works on section s (the current section).
#pragma once

#include "records/pile_section.h"

// Kind, slice shape, material and concrete codes and the two curve flags of a prestressed pile.
void Set_Prestressed_Codes(const Pile_Section_Type& section);

// The working data, the property block and the strand details.
void Load_Prestressed_Pile(int s);

// The strand constants and kind for the stress laws, the working bar list of the strands, and
// the report blocks "Prestressing Strand Details:" and "Prestressing Strand Geometry:".
void Write_Strand_Details();
