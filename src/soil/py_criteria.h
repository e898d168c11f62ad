// The seventeen p-y criteria, one routine per layer type, each called with the layer number k
// for the points i_Current_First_Node .. i_Current_Last_Node: in solution mode they store the
// secant soil modulus of each node (Es_Node, and W_Node with soil movements), in report mode
// they print the curve at each output point. A failure is told through i_Error_Code only.
// The table below joins each criterion to its layer-type key for the layer dispatch.
#pragma once

#include <string>

void Compute_PY_Soft_Clay(int k);
void Compute_PY_Soft_Clay_With_J(int k);
void Compute_PY_Stiff_Clay_Free_Water(int k);
void Compute_PY_Stiff_Clay_No_Water(int k);
void Compute_PY_Stiff_Clay_No_Water_k(int k);
void Compute_PY_Reese_Sand(int k);
void Compute_PY_API_Sand(int k);
void Compute_PY_Cemented_Silt(int k);
void Compute_PY_Liquefied_Sand(int k);
void Compute_PY_Hybrid_Liquefied_Sand(int k);
void Compute_PY_Weak_Rock(int k);
void Compute_PY_Vuggy_Limestone(int k);
void Compute_PY_Massive_Rock(int k);
void Compute_PY_Piedmont_Residual(int k);
void Compute_PY_Elastic_Subgrade(int k);
void Compute_PY_Loess(int k);
void Compute_PY_User_Input(int k);

// How a layer counts for the rock layers met in a dispatch pass: weak rock counts and flags
// itself; the other rock layers flag themselves only below an earlier rock layer and then
// count; user curves neither count nor are flagged; every other soil is flagged below rock.
enum class PY_Rock_Role { Soil, User_Curves, Weak_Rock, Rock };

struct PY_Criterion {
    const char* Key;           // layer-type key without trailing blanks
    void (*Compute)(int k);
    PY_Rock_Role Rock_Role;
    bool Wedge;                // equivalent depth and two curve directions on sloping ground
};

// The key of layer k (its PY_Type_Names text without trailing blanks); empty for a layer whose
// type code lies outside the table of keys.
std::string Layer_PY_Key(int k);

// The criterion of layer k, or nullptr when its key has none ("Frz Soil", "Undefined").
const PY_Criterion* Find_PY_Criterion(int k);

// Refuses, with Runtime Error 63, a profile holding a layer whose criterion is not built yet.
void Refuse_Layers_Without_Criterion();
