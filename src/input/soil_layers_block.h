// The reader of the SOIL LAYERS block.
#pragma once

// Reads the block from the line after "SOIL LAYERS" into Soil_Layer_Table, User_PY_Curves and
// XGround. Returns with i_Error_Code set when a line cannot be read, when more than 40 layers or
// a user p-y curve of more than 50 points are given, or when a layer's p-y code names no
// criterion.
void Read_Soil_Layers();
