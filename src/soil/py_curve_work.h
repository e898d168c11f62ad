// Values of the p-y curve being built at the current point, shared by the criteria and the
// layering correction; every value is overwritten at each point. Each criterion sets the fields
// its curve needs. Internal units: in and lb (US runs) or m and kN (SI runs).
// J_Default is set by the entry point at every call; the rest by the criteria.
#pragma once

struct PY_Curve_Work_Type {
    double b;          // p-y width of the pile at the depth, length
    double c;          // undrained shear strength at the depth (rock: the strength fn_c gives), psi or kPa
    double c_avg;      // average undrained shear strength from the ground down, psi or kPa
    double gamma_avg;  // average effective unit weight from the ground down, pci or kN/m3
    double phi_deg;    // friction angle, degrees
    double phi;        // friction angle, radians
    double alpha;      // wedge angles of the sand-type criteria, radians
    double beta;
    double K0;         // earth pressure at rest (0.4)
    double Ka;         // active earth pressure, tan^2(pi/4 - phi/2)
    double tan2beta;   // tan^2(beta)
    double J_Default;  // default J factor of the soft-clay criteria (0.5)
    double J;          // J in use by the soft-clay criteria
    double spare;      // API sand: the depth of the point below the ground surface, length
    double field_test; // field-test value at the depth (loess: cone tip resistance), psi or kPa
};
inline PY_Curve_Work_Type PY_Curve_Work;
