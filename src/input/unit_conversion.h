// Unit labels of the report and the one-time conversion of the problem data to internal units.
#pragma once

void Set_Unit_Labels();
void Convert_Units_US();
void Convert_Units_SI();
