// The user-input p-y curves: a curve given point by point at the top and at the bottom of a layer,
// and at any depth between them the resistance interpolated in depth from both curves read at
// the same deflection. The functions below are shared with the layering correction, which needs the
// ultimate resistance of these layers.
#pragma once

// False, after an input error, when the two curves of layer l cannot be read as p-y curves:
// Input Data Error 45 for a curve of fewer than two points or whose deflections do not start at
// zero or above and increase, Input Data Error 58 when the bottom curve is not below the top one.
bool User_PY_Curves_Usable(int l);

// Curve c (2l - 1 the top of layer l, 2l its bottom) read at deflection y: linear between its
// points, flat beyond its last point, and on the line from the origin to its first point below a
// first deflection above zero.
double User_PY_Curve_P(int c, double y);

// The largest resistance of curve c, that of its last point.
double User_PY_Curve_Last_P(int c);
