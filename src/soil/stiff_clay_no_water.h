// The point of stiff clay above free water (Welch and Reese 1972) that the criterion and its
// variant with an initial k share: properties, defaults, resistances, and the quarter-power curve
// with its printed deflections.
#pragma once

#include <string_view>

#include "soil/py_frame.h"
#include "soil/stiff_clay.h"

// What differs between the two criteria before their curves part.
struct No_Water_Variant {
    const Message_Block* Error_13;  // the zero-strength block in the criterion's own words
    Stiff_Clay_Warnings Warnings;
    double Root_Half;               // sqrt(1/2) of the slope factor
};

struct No_Water_Point {
    PY_Point Point;
    double c, c_avg, gamma_avg, eps50;
    double H;    // equivalent depth below ground
    double Fs;   // sloping-ground factor
    double Pct;  // wedge resistance after the sloping-ground factor
    double Pcd;  // flow resistance, 9 c b
    double pu;   // the smaller of the two
    double y50;  // 2.5 eps50 b
    double y_t;  // 2e-5 b, below which the first criterion takes its small-deflection modulus
    double N;    // number of cycles
    bool Cyclic;
};

// Point i of layer k in direction d: strength (Input Data Error 13 for a zero strength below the
// layer's first point), warnings off the interfaces, averages, eps50 (default by class), the
// equivalent depth, the resistances with the sloping-ground factor. False when the run error
// code is set.
bool Take_No_Water_Point(int k, int i, int d, int directions, const No_Water_Variant& v, No_Water_Point& w);

// 0.5 pu (y / y50)^0.25, or under cyclic loading the same with y50 stretched by 1 + 0.6 log10(N)
// and capped at pu.
double No_Water_Quarter_Power(const No_Water_Point& w, double y);

// The lines both report blocks print after eps50: Pct (after the sloping-ground factor), Pcd, pu,
// y50 in the criterion's field, the multipliers and the sloping-ground factor.
void Write_No_Water_Resistance_Lines(const No_Water_Point& w, std::string_view y50_field);

// The printed deflections: y50 t^4 (16 + 9.6 log10(N)) for t = 0, 1/15 .. 1, then 1.25 times the
// last reach.
PY_Deflection_Table No_Water_Deflections(const No_Water_Point& w);
