// Soil and rock properties at a depth from the point lists of Soil_Layer_Table (two points per
// layer, linear inside a layer). At a layer interface (two points at one depth) the strengths
// combine by the soil categories of the two layers and the other profiles take the mean of the
// values present. Depths are vertical depths below the pile head in internal units. A failure
// writes its message block, records the error and returns 0.
#pragma once

#include "platform/logical.h"

struct Soil_Property_Work_Type {
    Logical b_AtNode;  // the last depth given to a strength function lay on a layer interface
};
inline Soil_Property_Work_Type Soil_Property_Work;

// Soil categories of a layer, which decide the strength at an interface.
enum Soil_Category : int {
    Category_None = 0,
    Category_Cohesive = 1,
    Category_Cohesionless = 2,
    Category_Rock = 3,
    Category_User_Curves = 4,
    Category_Elastic_Subgrade = 5,
};

// The category of layer k; interface_strength is the layer's Cohesion_Point value on the
// interface side, which makes cemented silt cohesive (> 0) or cohesionless.
Soil_Category Layer_Soil_Category(int k, double interface_strength);

double fn_c(double x);                  // undrained shear strength (weak rock, vuggy limestone: qu)
double fn_HB_qu_at_Depth_X(double x);   // uniaxial compressive strength of massive rock
double fn_Phi_at_Depth_X(double x);     // friction angle, degrees
double fn_Eps50_at_Depth_X(double x);   // strain at half the strength
double fn_Soil_Data_at_Depth_X(double x);  // J of soft clay with input J
double fn_RQD_at_Depth_X(double x);     // rock quality designation, percent
double fn_k_rm_at_Depth_X(double x, int k);  // k_rm of weak-rock layer k
