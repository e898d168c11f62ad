// Stand-ins for the p-y criteria not built yet: each leaves the soil moduli of its layer as they
// stand. So that no run reports those moduli as results, a pile analysis whose profile holds a
// layer of such a criterion is refused before its first load case (Runtime Error 63). Each
// stand-in is replaced by its own file when its criterion is built, and leaves the list below.
#include <string>

#include "records/soil_layer_table.h"
#include "base/not_built.h"
#include "base/run_status.h"
#include "soil/py_criteria.h"
#include "soil/py_keys.h"

namespace {

struct Unbuilt_Criterion {
    const char* Key;
    const char* Name;
};

const Unbuilt_Criterion Unbuilt[] = {
    {Key_Soft_Clay, "soft clay (Matlock)"},
    {Key_Soft_Clay_With_J, "soft clay with J"},
    {Key_Stiff_Clay_Free_Water, "stiff clay with free water"},
    {Key_Stiff_Clay_No_Water, "stiff clay without free water"},
    {Key_Stiff_Clay_No_Water_k, "stiff clay without free water with k"},
    {Key_Reese_Sand, "sand (Reese)"},
    {Key_API_Sand, "API sand"},
    {Key_Cemented_Silt, "cemented silt"},
    {Key_Liquefied_Sand, "liquefied sand"},
    {Key_Hybrid_Liquefied_Sand, "hybrid liquefied sand"},
    {Key_Weak_Rock, "weak rock"},
    {Key_Vuggy_Limestone, "vuggy limestone"},
    {Key_Massive_Rock, "massive rock"},
    {Key_Piedmont_Residual, "Piedmont residual soil"},
    {Key_Loess, "loess"},
    {Key_User_Input, "user-input p-y curves"},
};

}  // namespace

void Refuse_Layers_Without_Criterion() {
    const int layers = Soil_Layer_Table.i_Number_of_Layers;
    for (int l = 1; l <= layers && l <= 40; ++l) {
        const int code = Soil_Layer_Table.i_SoilLayer_py_Type(l);
        if (code < 1 || code > 20) continue;
        std::string key = PY_Type_Names(code);
        key.erase(key.find_last_not_of(' ') + 1);
        for (const Unbuilt_Criterion& c : Unbuilt) {
            if (key != c.Key) continue;
            const std::string what = std::string("p-y curves by the ") + c.Name + " criterion,";
            Report_Not_Built(what.c_str());
            return;
        }
    }
}

void Compute_PY_Soft_Clay(int /*k*/) {}
void Compute_PY_Soft_Clay_With_J(int /*k*/) {}
void Compute_PY_Stiff_Clay_Free_Water(int /*k*/) {}
void Compute_PY_Stiff_Clay_No_Water(int /*k*/) {}
void Compute_PY_Stiff_Clay_No_Water_k(int /*k*/) {}
void Compute_PY_Reese_Sand(int /*k*/) {}
void Compute_PY_API_Sand(int /*k*/) {}
void Compute_PY_Cemented_Silt(int /*k*/) {}
void Compute_PY_Liquefied_Sand(int /*k*/) {}
void Compute_PY_Hybrid_Liquefied_Sand(int /*k*/) {}
void Compute_PY_Weak_Rock(int /*k*/) {}
void Compute_PY_Vuggy_Limestone(int /*k*/) {}
void Compute_PY_Massive_Rock(int /*k*/) {}
void Compute_PY_Piedmont_Residual(int /*k*/) {}
void Compute_PY_Loess(int /*k*/) {}
void Compute_PY_User_Input(int /*k*/) {}
