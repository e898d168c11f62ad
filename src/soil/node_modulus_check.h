// The last test of a soil modulus before the finite-difference pass reads it: a modulus that is
// negative would push the pile the way it deflects, and one that is not a number would spread
// through the whole solution. A criterion whose own errors do not cover such a modulus ends with
// Runtime Error 64 instead of storing it.
#pragma once

// False for a negative modulus or one that is not a number.
bool Node_Modulus_Is_Usable(double Es);

// Runtime Error 64 for the modulus Es of node i in layer k, computed by the criterion named in
// words (as "API sand"); to the report, then to the run-message file; records code 264.
void Report_Unusable_Node_Modulus(double Es, int i, int k, const char* criterion);
