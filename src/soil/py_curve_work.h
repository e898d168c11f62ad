// Values of the p-y curve being built at the current point.
#pragma once

struct PY_Curve_Work_Type {
    double J_Default;  // default J factor of the soft-clay criteria (0.5)
};
inline PY_Curve_Work_Type PY_Curve_Work;
