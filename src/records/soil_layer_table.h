// The soil and rock layers of the profile as the SOIL LAYERS block gives them. Every property
// list holds two points per layer: point 2l - 1 at the top of layer l, point 2l at its bottom,
// linear in between. Values are stored as entered (US customary or SI); the US conversion turns
// depths into inches, clay strengths into psi and unit weights into pci afterwards.
// Written by the SOIL LAYERS reader, Join_Layer_Tops (the entry point and the soil echo), the soil
// echo (Mi_Point), the unit conversion and a few p-y criteria (k values); read by the echo and the
// whole soil subsystem.
#pragma once

#include "platform/fixed_array.h"
#include "base/limits.h"

using Layer_Real_List = Fixed_Array<double, 1, Max_Layer_Slots>;
using Point_Real_List = Fixed_Array<double, 1, Max_Layer_Points>;
using Point_Integer_List = Fixed_Array<int, 1, Max_Layer_Points>;

struct Soil_Layer_Table_Type {
    // --- per layer l ---
    Layer_Real_List XLayerTop;       // top below the pile head, ft or m (in after conversion);
                                     // joined: later tops become the bottom of the layer above
    Layer_Real_List XLayerBottom;    // bottom below the pile head, ft or m (in after conversion)
    Layer_Real_List Kpy_LayerTop;    // p-y subgrade modulus k at the top, pci or kN/m3; weak
                                     // rock: initial rock-mass modulus Er, psi or kPa; 0 default
    Layer_Real_List Kpy_LayerBottom; // the same at the bottom
    Fixed_Array<int, 1, Max_Layer_Slots> i_SoilLayer_py_Type;  // p-y code 1..18, index into PY_Type_Names
    // --- per point j (2l - 1 top, 2l bottom) ---
    Point_Real_List XSoilPoint;      // depth of the point, ft or m (in after conversion); as
                                     // entered, then joined as the layer tops are
    Point_Real_List Cohesion_Point;  // clay c, psf or kPa (psi after conversion); weak rock and
                                     // vuggy limestone qu, psi or kPa
    Point_Real_List Phi_Point;       // friction angle, degrees
    Point_Real_List Eps50_Point;     // strain at half the strength; 0 asks for the default
    Point_Real_List J_Point;         // J factor of soft clay with input J
    Point_Real_List RQD_Point;       // rock quality designation, percent
    Point_Real_List SPT_Point;       // blow count (N1)60-cs or N60, per ft or per 0.3 m
    Point_Real_List Qc_Point;        // cone tip resistance, psi or kPa
    Point_Real_List DMT_Point;       // dilatometer modulus, psi or kPa
    Point_Real_List PMT_Point;       // pressuremeter modulus, psi or kPa
    Point_Real_List Ks_Point;        // elastic subgrade modulus, pci or kN/m3
    Point_Real_List Qu_Point;        // massive rock uniaxial compressive strength, psi or kPa
    Point_Real_List Mi_Point;        // Hoek-Brown mi of massive rock, from the rock type (echo)
    Point_Real_List GSI_Point;       // geological strength index
    Point_Real_List Poisson_Point;   // Poisson's ratio of massive rock
    Point_Real_List Em_Point;        // rock mass modulus, psi or kPa; > 0 selects its use
    Point_Real_List Ei_Point;        // intact rock modulus, psi or kPa
    Point_Real_List Krm_Point;       // k rm of weak rock, dimensionless
    Point_Real_List XGamma_Point;    // depth of the point in the unit-weight list, as XSoilPoint
    Point_Real_List Gamma_Point;     // effective unit weight, pcf or kN/m3 (pci after conversion)
    Point_Real_List Sr_Point;        // residual shear strength, psf or kPa (psi after conversion)
    Point_Integer_List i_RockType_Point;  // massive rock type 1..71
    Point_Integer_List i_TestType_Point;  // Piedmont field test: 1 SPT, 2 CPT, 3 DMT, 4 PMT
    // --- counts ---
    int i_Number_of_Layers;          // layers read, at most 40
    int i_Number_of_Soil_Points;     // twice the layers
    int i_Number_of_Gamma_Points;    // the same count, for the unit-weight list
};
inline Soil_Layer_Table_Type Soil_Layer_Table;

// Makes the profile continuous as the run takes it: the top of every layer below the first
// becomes the bottom of the layer above, in XLayerTop and in the layer's top property point
// (XSoilPoint, XGamma_Point, and the depth of a "User p-y" layer's top curve), so that the
// layer tops, the layering correction and the soil properties at a depth all see one profile
// whatever gap or overlap the input left between two layers. XLayerTop(n + 1) takes the bottom of
// the last layer. Idempotent.
void Join_Layer_Tops();

// The p-y codes of the layers (index into PY_Type_Names).
enum PY_Type_Code : int {
    PY_Soft_Clay = 1,
    PY_Soft_Clay_J = 2,
    PY_Stiff_Clay_Free_Water = 3,
    PY_Stiff_Clay_No_Water = 4,
    PY_Stiff_Clay_No_Water_K = 5,
    PY_Sand = 6,
    PY_API_Sand = 7,
    PY_Liquefied_Sand = 8,
    PY_Hybrid_Liquefied_Sand = 9,
    PY_Weak_Rock = 10,
    PY_Vuggy_Limestone = 11,
    PY_Piedmont = 12,
    PY_Massive_Rock = 13,
    PY_Loess = 14,
    PY_Cemented_Silt = 15,
    PY_Elastic_Subgrade = 16,
    PY_User_Curves = 17,
    PY_Frozen_Soil = 18,
};
