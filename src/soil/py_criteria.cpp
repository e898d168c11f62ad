// The table of the p-y criteria: one line per criterion with its code, key, name, routine, rock
// role and kind. Building a criterion is its own file defining its routine, and its routine in
// its line here; until then the line holds no routine and the layer dispatch refuses a layer of
// that criterion. The layer-type keys of every call are filled from this table.
// Writes PY_Type_Names; reads Soil_Layer_Table (the layer's code).
#include "soil/py_criteria.h"

#include <iterator>

#include "base/run_status.h"
#include "records/soil_layer_table.h"

namespace {

using Role = PY_Rock_Role;

// The keys are unique, so the order of the lines decides no match; they follow the codes.
const PY_Criterion Criteria_Table[] = {
    // code, key, name, routine, rock role, wedge, rock pre-pass
    {PY_Soft_Clay, "SoftClay", "soft clay (Matlock)", Compute_PY_Soft_Clay, Role::Soil, true, false},
    {PY_Soft_Clay_J, "SoftClyJ", "soft clay with J", Compute_PY_Soft_Clay_With_J, Role::Soil, true, false},
    {PY_Stiff_Clay_Free_Water, "StfClyBW", "stiff clay with free water",
     Compute_PY_Stiff_Clay_Free_Water, Role::Soil, true, false},
    {PY_Stiff_Clay_No_Water, "StfClyAW", "stiff clay without free water",
     Compute_PY_Stiff_Clay_No_Water, Role::Soil, true, false},
    {PY_Stiff_Clay_No_Water_K, "StfClyAK", "stiff clay without free water with k",
     Compute_PY_Stiff_Clay_No_Water_k, Role::Soil, true, false},
    {PY_Sand, "Sand", "sand (Reese)", Compute_PY_Reese_Sand, Role::Soil, true, false},
    {PY_API_Sand, "API Sand", "API sand", Compute_PY_API_Sand, Role::Soil, true, false},
    {PY_Liquefied_Sand, "Liq Sand", "liquefied sand", Compute_PY_Liquefied_Sand, Role::Soil, false, false},
    {PY_Hybrid_Liquefied_Sand, "HyLiqSnd", "hybrid liquefied sand", Compute_PY_Hybrid_Liquefied_Sand, Role::Soil, false, false},
    {PY_Weak_Rock, "WeakRock", "weak rock", Compute_PY_Weak_Rock, Role::Weak_Rock, false, false},
    {PY_Vuggy_Limestone, "Vuggy LS", "vuggy limestone", Compute_PY_Vuggy_Limestone, Role::Rock, false, true},
    {PY_Piedmont, "Piedmont", "Piedmont residual soil", Compute_PY_Piedmont_Residual, Role::Rock, false, false},
    {PY_Massive_Rock, "MassRock", "massive rock", Compute_PY_Massive_Rock, Role::Rock, false, true},
    {PY_Loess, "KS Loess", "loess", Compute_PY_Loess, Role::Soil, false, false},
    {PY_Cemented_Silt, "Cem Silt", "cemented silt", Compute_PY_Cemented_Silt, Role::Soil, true, false},
    {PY_Elastic_Subgrade, "Elast SG", "elastic subgrade", Compute_PY_Elastic_Subgrade, Role::Rock, false, false},
    {PY_User_Curves, "User p-y", "user-input p-y curves", Compute_PY_User_Input, Role::User_Curves, false, false},
};

// The layer types without a criterion: their layers keep the soil modulus the load case starts with.
struct PY_Layer_Type {
    int Code;
    const char* Key;
};
const PY_Layer_Type Types_Without_Criterion[] = {
    {PY_Frozen_Soil, "Frz Soil"},
    {19, "Undefined"},
    {20, "Undefined"},
};

static_assert(std::size(Criteria_Table) + std::size(Types_Without_Criterion) ==
                  static_cast<std::size_t>(decltype(PY_Type_Names)::High - decltype(PY_Type_Names)::Low + 1),
              "every layer-type code has one key");

constexpr std::size_t Key_Width = 10;  // the keys are blank-padded to ten characters

std::string Padded_Key(const char* key) {
    std::string padded = key;
    padded.resize(Key_Width, ' ');
    return padded;
}

}  // namespace

std::span<const PY_Criterion> PY_Criteria_Table() { return Criteria_Table; }

void Fill_PY_Type_Names() {
    for (const PY_Criterion& criterion : Criteria_Table) PY_Type_Names(criterion.Code) = Padded_Key(criterion.Key);
    for (const PY_Layer_Type& type : Types_Without_Criterion) PY_Type_Names(type.Code) = Padded_Key(type.Key);
}

std::string Layer_PY_Key(int k) {
    const int code = Soil_Layer_Table.i_SoilLayer_py_Type(k);
    if (code < PY_Type_Names.Low || code > PY_Type_Names.High) return std::string();
    std::string key = PY_Type_Names(code);
    const std::size_t last = key.find_last_not_of(' ');
    key.erase(last == std::string::npos ? 0 : last + 1);
    return key;
}

const PY_Criterion* Find_PY_Criterion(int k, std::span<const PY_Criterion> criteria) {
    const std::string key = Layer_PY_Key(k);
    for (const PY_Criterion& criterion : criteria) {
        if (key == criterion.Key) return &criterion;
    }
    return nullptr;
}
