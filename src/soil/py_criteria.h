// The seventeen p-y criteria, one routine per layer type, each called with the layer number k
// for the points i_Current_First_Node .. i_Current_Last_Node: in solution mode they store the
// secant soil modulus of each node (Es_Node, and W_Node with soil movements), in report mode
// they print the curve at each output point. A failure is told through i_Error_Code only.
// One table (py_criteria.cpp) holds each criterion's code, key, name, routine and role; the
// layer-type keys of PY_Type_Names are filled from it, and the layer dispatch reads it.
#pragma once

#include <span>
#include <string>

// Each routine is defined in the file of its criterion. A criterion not built yet has no
// definition and its table line holds no routine.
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
    int Code;                  // p-y type code of the SOIL LAYERS block, index into PY_Type_Names
    const char* Key;           // layer-type key without trailing blanks
    const char* Name;          // the criterion in words, for the refusal of one not built yet
    void (*Compute)(int k);    // nullptr while the criterion is not built
    PY_Rock_Role Rock_Role;
    bool Wedge;                // equivalent depth and two curve directions on sloping ground
    bool Rock_Pre_Pass;        // evaluated again before the first pass of a load case
};

// The criteria of the engine, in the order of their codes, 1 to 17.
std::span<const PY_Criterion> PY_Criteria_Table();

// Fills the 20 layer-type keys of PY_Type_Names, each blank-padded to ten characters: the keys
// of the criteria, "Frz Soil" (18, soil without a criterion) and "Undefined" (19, 20).
void Fill_PY_Type_Names();

// The key of layer k (its PY_Type_Names text without trailing blanks); empty for a layer whose
// type code lies outside the table of keys.
std::string Layer_PY_Key(int k);

// The criterion of layer k in the table, or nullptr when its key has none ("Frz Soil",
// "Undefined").
const PY_Criterion* Find_PY_Criterion(int k, std::span<const PY_Criterion> criteria = PY_Criteria_Table());
